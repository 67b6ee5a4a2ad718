#pragma once
#include <string>
#include "NativeCallbacks.h"

// What the host's native entries do once their effect reaches the main thread: the pay result,
// the device information, the location, the ad rewards, the Facebook e-mail, name and log-in,
// and the lobby music. registerAll() hands these to the host layer at start; the entries copy
// their arguments on the host's thread and post, so every effect runs on the main thread in call
// order. No token, e-mail, name or SIM serial reaches the console.
class PlatformCallbacks {
public:
    static void registerAll();

    static void returnPayCode(const std::string& code);
    static void showProTips(const std::string& tip);
    static void getDeviceBaseInfoCallBack(const host::DeviceBaseInfo& info);
    static void sendLocationInfo(const std::string& province, const std::string& city, const std::string& country,
                                 const std::string& countryCode);
    static void sendNoticeInfo();
    static void sendFANNoticeInfo();
    static void openBGM();
    static void pauseBGM();
    static void setFBEmail(const std::string& email);
    static void setFBName(const std::string& name);
    // A binding of the signed-in player ("is_bindFB_key", default true) or, on the login scene,
    // a Facebook log-on.
    static void sendFBLogin(const std::string& facebookId, const std::string& token);

    static constexpr const char* kLobbyMusic = "res/Audio/mp3/hall_bg.mp3";
};
