#pragma once
#include <string>

// Local date texts, random characters, URL decoding, the screen size and wrappers around the
// host's device tool class. Host wrappers answer -1, false or "" when the host lacks the method.
class PhoneTool {
public:
    virtual ~PhoneTool() = default;

    // ---- local ----
    // Today as year-month-day, month and day on two digits.
    static std::string getFormatDayTime();
    static std::string getFormatCurTime(bool withSeconds);
    // Today minus the date "y-m-d"; 0 for "", for today or for a text that is not three parts.
    static int getDifferDays(const std::string& date);
    // `to` minus `from`, both "y-m-d"; 0 when from is empty, equal to `to`, or either is not
    // three parts.
    static int getDifferDays(const std::string& from, const std::string& to);
    // One of "0"-"9", "A"-"Z", "a"-"z", uniformly.
    static std::string getRandomChar();
    static std::string randomAsciiString(int n);
    // URL decoding into the caller's buffer, which holds at least strlen(source) + 1 bytes:
    // "%" and two hex digits give that byte, "%" without them gives "?" and skips at most the two
    // characters after it, "+" gives a space.
    static void decodeChar(const char* source, char* target);
    static float getScreenWidth();
    static float getScreenHeight();
    // The frame size as "%dX%d".
    static std::string getMobileModel();
    static void phoneVibrate(int) {}
    static void setScreenBrightness(float) {}

    // ---- host device tool "com/zq/platform/utils/PhoneTool" ----
    static void updateLatestApkPackage(const std::string& url);
    static int getNetworkOperatorCode();
    static int getBatteryStatus();
    static int getVersionCode();
    static int getWifiState();
    static int getPhoneNetState();
    static bool isSdcardExist();
    static bool getSimCardState();
    static bool isMobileConnected();
    static bool isLTOperator();
    static bool isDXOperator();
    static bool isYDOperator();
    static std::string getApnType();
    static std::string getIdCode();
    static std::string getSDkVersion();
    static std::string getPhoneModel();
    static std::string getPhoneHost();
    static std::string getPhoneMANUFACTURER();
    static std::string getPhoneDeviceId();
    static std::string getSdcardPath();
    static std::string getMacAddress();
    static std::string getIMEI();
    static std::string checkNetState();
    static std::string getIpAddress();
    static std::string getSimOperator();
    static std::string getVersionName();
    static std::string getPhoneUA();
    static void openPhotoAndSavePic(int kind);
    static void openCameraAndSavePic(int kind);
    static void makePhoneCall(const std::string& number);
    static void appUpdate(const std::string& url);
    static void openLive800(const std::string& url);
    static void loadActWapActivity(const std::string& url, const std::string& title);
    static void openNetSetting();
    static void cancelVibrate();
};
