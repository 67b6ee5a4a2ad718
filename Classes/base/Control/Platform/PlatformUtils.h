#pragma once
#include <string>

// Calls into the host application for device, Facebook, advertisement, location and date
// services. Every call looks its host method up at the time of the call; a host without it gives
// the default (nothing, -1, false or ""), after the console line "JNI CALL <operation> but not
// found this method" for the operations that report a miss. No token, secret or personal text of
// the player reaches the console.
class PlatformUtils {
public:
    // ---- device service ----
    static void getDeviceBaseInfo();
    static int getBatteryPersent();
    static std::string getNetType();
    static int getNetStatus();
    static std::string getSdcardPath();
    static void phoneVibrate();
    static void makePhoneCall(const std::string& number);
    static std::string getLocalDate(const std::string& pattern, const std::string& date);
    static std::string formatDate(const std::string& pattern, const std::string& date);
    static std::string getUmengChannel();
    static std::string getUmengAppKey();
    static std::string getUmengMessageSecret();
    static void showNotification();
    static void launchAppDetail();
    static void launchAppDetail2();

    // ---- Facebook ----
    static void sendLogin();
    static void sendLoginOut();
    // The Facebook user id and access token joined by ","; "" without a Facebook log-in.
    static std::string getFacebookToken();
    static std::string getFacebookName();

    // ---- advertisements ----
    static void showInterstitialAd();
    static void createAdmob();
    static void hideAdmob();
    static void onAdmobDestroy();
    static void showFANInterstitialAd();
    static void showFANInterstitialAd2();
    static void showFANInterstitialAd3();
    static void showHengFuAD();
    static void showFBVideoAd();
    static void showNativeAd();
    static void initAppLovinSDK();
    static void showVideoAd();
    static void showVideoAd2(const std::string& placement);
    static bool isAdReadyToDisplay();

    // ---- other services ----
    static bool hasNotchInScreen();
    static void getLocation();
    static std::string GetDownloadDataDirectory();

    // The local wall-clock time as "HH:MM", with ":SS" when asked; computed without the host.
    static std::string getFormatCurTime(bool withSeconds);

    // What a console line shows of a personal or secret text: nothing of its contents.
    static std::string maskForLog(const std::string& text);
};
