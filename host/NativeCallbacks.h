#pragma once
#include <functional>
#include <mutex>
#include <string>

namespace host {

// The device record the host delivers: texts T1 to T4, integers N1 to N3, texts T5 to T10.
struct DeviceBaseInfo {
    std::string t1, t2, t3, t4;  // t4: the SIM card serial
    int n1 = 0, n2 = 0, n3 = 0;
    std::string t5, t6, t7, t8, t9, t10;

    bool operator==(const DeviceBaseInfo& o) const;
};

// What each native entry does once its effect reaches the main thread. The system fills these at
// start; an entry whose handler is not set has its effect dropped. A handler is looked up when the
// effect runs, not when the entry was called.
class NativeCallbacks {
public:
    using NoArgs = std::function<void()>;
    using OneText = std::function<void(const std::string&)>;
    using TwoTexts = std::function<void(const std::string&, const std::string&)>;
    using Location = std::function<void(const std::string& province, const std::string& city,
                                        const std::string& country, const std::string& countryCode)>;
    using Device = std::function<void(const DeviceBaseInfo&)>;

    static void setReturnPayCode(OneText handler);  // pay code
    static void setShowProTips(OneText handler);    // tip text
    static void setGetDeviceBaseInfoCallBack(Device handler);
    static void setSendLocationInfo(Location handler);
    static void setSendNoticeInfo(NoArgs handler);
    static void setSendFANNoticeInfo(NoArgs handler);
    static void setOpenBGM(NoArgs handler);
    static void setPauseBGM(NoArgs handler);
    static void setSetFBEmail(OneText handler);    // e-mail
    static void setSetFBName(OneText handler);     // name
    static void setSendFBLogin(TwoTexts handler);  // Facebook id, token
    // Forgets every handler (tests start clean).
    static void clearAll();

    // Main thread: run the effect with the handler set now, if any. The entries post these.
    static void runReturnPayCode(const std::string& code);
    static void runShowProTips(const std::string& tip);
    static void runGetDeviceBaseInfoCallBack(const DeviceBaseInfo& info);
    static void runSendLocationInfo(const std::string& province, const std::string& city, const std::string& country,
                                    const std::string& countryCode);
    static void runSendNoticeInfo();
    static void runSendFANNoticeInfo();
    static void runOpenBGM();
    static void runPauseBGM();
    static void runSetFBEmail(const std::string& email);
    static void runSetFBName(const std::string& name);
    static void runSendFBLogin(const std::string& facebookId, const std::string& token);

private:
    struct Handlers {
        OneText returnPayCode, showProTips, setFBEmail, setFBName;
        Device getDeviceBaseInfoCallBack;
        Location sendLocationInfo;
        NoArgs sendNoticeInfo, sendFANNoticeInfo, openBGM, pauseBGM;
        TwoTexts sendFBLogin;
    };
    static Handlers& handlers();
    static std::mutex& mutex();
    template <class F>
    static F get(F Handlers::*member);
    template <class F>
    static void set(F Handlers::*member, F handler);
};

}  // namespace host
