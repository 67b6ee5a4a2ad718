#include "DesktopHostSettings.h"
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>
#include "base/Console.h"

namespace host {

namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < -2147483647L - 1 || v > 2147483647L) return false;
    out = int(v);
    return true;
}

bool parseBool(const std::string& text, bool& out) {
    if (text == "1" || text == "true")
        out = true;
    else if (text == "0" || text == "false")
        out = false;
    else
        return false;
    return true;
}

}  // namespace

DeviceBaseInfo DesktopHostSettings::defaultDevice() {
    DeviceBaseInfo d;
    d.t1 = "desktop-device";
    d.t2 = "linux";
    d.t3 = "desktop";
    d.t4 = "";  // no SIM card
    d.n1 = 1920;
    d.n2 = 1080;
    d.n3 = 0;
    d.t7 = "wifi";
    return d;
}

bool DesktopHostSettings::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        eng::log("DesktopHost: settings file %s could not be read", path.c_str());
        return false;
    }
    std::string* deviceTexts[] = {&device.t1, &device.t2, &device.t3, &device.t4, &device.t5,
                                  &device.t6, &device.t7, &device.t8, &device.t9, &device.t10};
    int* deviceNumbers[] = {&device.n1, &device.n2, &device.n3};
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        size_t eq = t.find('=');
        if (eq == std::string::npos) {
            eng::log("DesktopHost: settings line without '=' ignored");
            continue;
        }
        std::string key = trim(t.substr(0, eq));
        std::string value = trim(t.substr(eq + 1));
        bool ok = true;
        if (key == "writable_path")
            writablePath = value;
        else if (key.compare(0, 8, "device.t") == 0 && key.size() > 8) {
            int n = 0;
            ok = parseInt(key.substr(8), n) && n >= 1 && n <= 10;
            if (ok) *deviceTexts[n - 1] = value;
        } else if (key.compare(0, 8, "device.n") == 0 && key.size() > 8) {
            int n = 0;
            ok = parseInt(key.substr(8), n) && n >= 1 && n <= 3 && parseInt(value, *deviceNumbers[n - 1]);
        } else if (key == "battery")
            ok = parseInt(value, battery);
        else if (key == "net_type")
            netType = value;
        else if (key == "net_level")
            ok = parseInt(value, netLevel);
        else if (key == "channel")
            channel = value;
        else if (key == "date_cannot_format")
            ok = parseBool(value, dateCannotFormat);
        else if (key == "download_folder")
            downloadFolder = value;
        else if (key == "facebook.id")
            facebookId = value;
        else if (key == "facebook.token")
            facebookToken = value;
        else if (key == "facebook.email")
            facebookEmail = value;
        else if (key == "facebook.name")
            facebookName = value;
        else if (key == "ad_ready")
            ok = parseBool(value, adReady);
        else if (key == "location") {
            std::vector<std::string> parts;
            size_t start = 0;
            for (;;) {
                size_t comma = value.find(',', start);
                parts.push_back(
                    trim(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            ok = parts.size() == 4;
            if (ok) {
                hasLocation = true;
                province = parts[0];
                city = parts[1];
                country = parts[2];
                countryCode = parts[3];
            }
        } else if (key == "billing_supported")
            ok = parseBool(value, billingSupported);
        else if (key.compare(0, 6, "price.") == 0 && key.size() > 6)
            prices[key.substr(6)] = value;
        else if (key == "pay_code")
            payCode = value;
        else {
            eng::log("DesktopHost: unknown settings key %s ignored", key.c_str());
            continue;
        }
        if (!ok) eng::log("DesktopHost: bad value for settings key %s ignored", key.c_str());
    }
    return true;
}

}  // namespace host
