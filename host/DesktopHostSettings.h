#pragma once
#include <map>
#include <string>
#include "NativeCallbacks.h"

namespace host {

// Everything the desktop host answers, in one place. The defaults are those of a plain desktop:
// full battery on Wi-Fi, no Facebook account, no ads ready, no location, billing that works.
struct DesktopHostSettings {
    // Folder under which getSdcardPath makes its "sdcard" folder; "" is the engine's writable folder.
    std::string writablePath;

    DeviceBaseInfo device = defaultDevice();
    int battery = 100;
    std::string netType = "wifi";
    int netLevel = 4;
    std::string channel = "desktop";

    // Test mode: getLocalDate answers "" (the host could not format).
    bool dateCannotFormat = false;

    std::string downloadFolder;

    // A Facebook test account; none when the id is empty. The token is a secret.
    std::string facebookId, facebookToken, facebookEmail, facebookName;

    bool adReady = false;

    bool hasLocation = false;
    std::string province, city, country, countryCode;

    bool billingSupported = true;
    std::map<std::string, std::string> prices;  // product id -> price text

    // Posted through returnPayCode after every pay call; none when empty.
    std::string payCode;

    static DeviceBaseInfo defaultDevice();

    // Reads "key = value" lines ("#" starts a comment) over the current values. Keys: writable_path,
    // device.t1 ... device.t10, device.n1 ... device.n3, battery, net_type, net_level, channel,
    // date_cannot_format, download_folder, facebook.id, facebook.token, facebook.email, facebook.name,
    // ad_ready, location (province,city,country,code), billing_supported, price.<product id>,
    // pay_code. Bools are 1/0 or true/false. An unknown key or a bad number gives one log line
    // naming the key, never the value. False when the file cannot be read.
    bool loadFile(const std::string& path);
};

}  // namespace host
