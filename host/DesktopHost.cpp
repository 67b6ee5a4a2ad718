#include "DesktopHost.h"
#include <cctype>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include "HostClasses.h"
#include "HostSignatures.h"
#include "NativeEntries.h"
#include "base/Clock.h"
#include "base/Console.h"
#include "platform/FileUtils.h"

namespace host {

namespace {

using namespace sig;

std::string textArg(const HostArgs& args, size_t i) { return i < args.size() ? args[i].textValue() : std::string(); }
int32_t intArg(const HostArgs& args, size_t i) { return i < args.size() && args[i].isInt() ? args[i].intValue() : 0; }

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

bool digitsAt(const std::string& s, size_t pos, size_t count, int& out) {
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (!std::isdigit((unsigned char)s[i])) return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

// "yyyy-MM-dd HH:mm:ss" read as UTC, or decimal epoch seconds.
bool parseServerDate(const std::string& date, int64_t& epoch) {
    if (date.size() == 19 && date[4] == '-' && date[7] == '-' && date[10] == ' ' && date[13] == ':' &&
        date[16] == ':') {
        int y, mo, d, h, mi, s;
        if (!digitsAt(date, 0, 4, y) || !digitsAt(date, 5, 2, mo) || !digitsAt(date, 8, 2, d) ||
            !digitsAt(date, 11, 2, h) || !digitsAt(date, 14, 2, mi) || !digitsAt(date, 17, 2, s))
            return false;
        if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return false;
        epoch = daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
        return true;
    }
    if (date.empty() || date.size() > 12) return false;
    epoch = 0;
    for (char c : date) {
        if (!std::isdigit((unsigned char)c)) return false;
        epoch = epoch * 10 + (c - '0');
    }
    return true;
}

void makeFolders(const std::string& folder) {
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            std::string part = folder.substr(0, i);
            struct stat st;
            if (!part.empty() && stat(part.c_str(), &st) != 0) mkdir(part.c_str(), 0755);
        }
    }
}

}  // namespace

DesktopHost::DesktopHost(DesktopHostSettings settings, HostRegistry* registry)
    : m_settings(std::move(settings)), m_registry(registry), m_voiceObject(HostValue::newObject()) {
    registerAll();
}

DesktopHost::~DesktopHost() {
    for (const Key& k : m_keys) {
        if (k.instance)
            m_registry->unregisterInstance(k.classPath, k.method, k.signature);
        else
            m_registry->unregisterStatic(k.classPath, k.method, k.signature);
    }
}

void DesktopHost::on(const char* classPath, const char* method, const char* signature, HostRegistry::Handler handler) {
    m_registry->registerStatic(classPath, method, signature, std::move(handler));
    m_keys.push_back(Key{classPath, method, signature, false});
}

void DesktopHost::onInstance(const char* classPath, const char* method, const char* signature,
                             HostRegistry::InstanceHandler handler) {
    m_registry->registerInstance(classPath, method, signature, std::move(handler));
    m_keys.push_back(Key{classPath, method, signature, true});
}

bool DesktopHost::isFacebookLoggedIn() const { return !m_settings.facebookId.empty() && !m_facebookLoggedOut; }

std::string DesktopHost::sdcardPath() {
    std::string base = m_settings.writablePath;
    if (base.empty()) base = eng::FileUtils::getInstance()->getWritablePath();
    if (base.empty()) return std::string();
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string path = base == "/" ? "/sdcard" : base + "/sdcard";
    makeFolders(path);
    return path;
}

std::string DesktopHost::formatLocalDate(const std::string& pattern, const std::string& date) {
    int64_t epoch = 0;
    if (!parseServerDate(date, epoch)) return date;
    std::tm t = eng::Clock::getInstance()->localTime(epoch);
    std::string out;
    char buf[16];
    for (size_t i = 0; i < pattern.size();) {
        auto at = [&](const char* token) { return pattern.compare(i, strlen(token), token) == 0; };
        int value = -1, width = 2;
        size_t len = 2;
        if (at("yyyy"))
            value = t.tm_year + 1900, width = 4, len = 4;
        else if (at("MM"))
            value = t.tm_mon + 1;
        else if (at("dd"))
            value = t.tm_mday;
        else if (at("HH"))
            value = t.tm_hour;
        else if (at("mm"))
            value = t.tm_min;
        else if (at("ss"))
            value = t.tm_sec;
        if (value < 0) {
            out.push_back(pattern[i++]);
            continue;
        }
        snprintf(buf, sizeof buf, "%0*d", width, value);
        out += buf;
        i += len;
    }
    return out;
}

void DesktopHost::registerAll() {
    // Device service.
    on(kPlatformUtilsClass, "getDeviceBaseInfo", kVoid, [this](const HostArgs&) {
        const DeviceBaseInfo& d = m_settings.device;
        Java_com_zoqa_pmklq_utils_PlatformUtils_getDeviceBaseInfoCallBack(
            nullptr, d.t1.c_str(), d.t2.c_str(), d.t3.c_str(), d.t4.c_str(), d.n1, d.n2, d.n3, d.t5.c_str(),
            d.t6.c_str(), d.t7.c_str(), d.t8.c_str(), d.t9.c_str(), d.t10.c_str());
        return HostValue();
    });
    on(kPlatformUtilsClass, "getBatteryPersent", kInt,
       [this](const HostArgs&) { return HostValue(m_settings.battery); });
    on(kPlatformUtilsClass, "checkNetState", kText, [this](const HostArgs&) { return HostValue(m_settings.netType); });
    on(kPlatformUtilsClass, "getNetStatus", kInt, [this](const HostArgs&) { return HostValue(m_settings.netLevel); });
    on(kPlatformUtilsClass, "getSdcardPath", kText, [this](const HostArgs&) { return HostValue(sdcardPath()); });
    on(kPlatformUtilsClass, "phoneVibrate", kVoid, [](const HostArgs&) {
        eng::log("DesktopHost: phoneVibrate");
        return HostValue();
    });
    on(kPlatformUtilsClass, "makePhoneCall", kTextToVoid, [](const HostArgs& args) {
        eng::log("DesktopHost: makePhoneCall %s", textArg(args, 0).c_str());
        return HostValue();
    });
    on(kPlatformUtilsClass, "getLocalDate", kTwoTextsToObject, [this](const HostArgs& args) {
        if (m_settings.dateCannotFormat) return HostValue(std::string());
        return HostValue(formatLocalDate(textArg(args, 0), textArg(args, 1)));
    });
    on(kPlatformUtilsClass, "getUmengChannel", kText,
       [this](const HostArgs&) { return HostValue(m_settings.channel); });

    // Facebook.
    on(kFacebookHelperClass, "sendLogin", kVoid, [this](const HostArgs&) {
        if (m_settings.facebookId.empty()) return HostValue();
        m_facebookLoggedOut = false;
        Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBEmail(m_settings.facebookEmail.c_str());
        Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBName(m_settings.facebookName.c_str());
        Java_com_zoqa_pmklq_sdk_FacebookHelper_sendFBLogin(m_settings.facebookId.c_str(),
                                                           m_settings.facebookToken.c_str());
        return HostValue();
    });
    on(kFacebookHelperClass, "sendLoginOut", kVoid, [this](const HostArgs&) {
        m_facebookLoggedOut = true;
        return HostValue();
    });
    on(kFacebookHelperClass, "getFacebookToken", kText, [this](const HostArgs&) {
        if (!isFacebookLoggedIn()) return HostValue(std::string());
        return HostValue(m_settings.facebookId + "," + m_settings.facebookToken);
    });

    // Ads.
    on(kAdmobHelperClass, "showInterstitialAd", kVoid, [](const HostArgs&) {
        eng::log("DesktopHost: showInterstitialAd");
        return HostValue();
    });
    on(kAppLovinHelperClass, "isAdReadyToDisplay", kBool,
       [this](const HostArgs&) { return HostValue(m_settings.adReady); });
    on(kAppLovinHelperClass, "showVideoAd2", kTextToVoid, [this](const HostArgs& args) {
        m_videoAds.push_back(textArg(args, 0));
        if (m_settings.adReady) Java_com_zoqa_pmklq_sdk_AppLovinHelper_sendNoticeInfo();
        return HostValue();
    });

    // Location.
    on(kGoogleLocationHelpClass, "getLocation", kVoid, [this](const HostArgs&) {
        if (m_settings.hasLocation)
            Java_com_zoqa_pmklq_sdk_GoogleLocationManger_sendLocationInfo(
                m_settings.province.c_str(), m_settings.city.c_str(), m_settings.country.c_str(),
                m_settings.countryCode.c_str());
        return HostValue();
    });

    // Activity.
    on(kActivityClass, "GetDataWorkDirectory", kText,
       [this](const HostArgs&) { return HostValue(m_settings.downloadFolder); });

    // Billing.
    on(kGooglePlayBillingClass, "isSupported", kBool,
       [this](const HostArgs&) { return HostValue(m_settings.billingSupported); });
    on(kGooglePlayBillingClass, "getPriceInfo", kTextToObject, [this](const HostArgs& args) {
        auto it = m_settings.prices.find(textArg(args, 0));
        return HostValue(it == m_settings.prices.end() ? std::string() : it->second);
    });

    // Pay tool.
    on(kPayToolClass, "pay", kTwoTextsToVoid, [this](const HostArgs& args) {
        m_payCalls.push_back(PayCall{textArg(args, 0), textArg(args, 1)});
        if (!m_settings.payCode.empty()) Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode(m_settings.payCode.c_str());
        return HostValue();
    });

    // Voice chat: a static getObject, then instance methods on that object.
    on(kYunvaUtilsClass, "getObject", kObject, [this](const HostArgs&) { return m_voiceObject; });
    onInstance(kYunvaUtilsClass, "login", kVoiceLogin, [this](const HostValue&, const HostArgs& args) {
        m_voiceLogins.push_back(VoiceLogin{textArg(args, 0), textArg(args, 1), textArg(args, 2), intArg(args, 3)});
        m_voiceCalls.push_back("login");
        return HostValue();
    });
    for (const char* method : {"mic", "unMic", "logout"}) {
        onInstance(kYunvaUtilsClass, method, kVoid, [this, method](const HostValue&, const HostArgs&) {
            m_voiceCalls.push_back(method);
            return HostValue();
        });
    }
    onInstance(kYunvaUtilsClass, "isPausePlayAudio", kBool,
               [](const HostValue&, const HostArgs&) { return HostValue(false); });
}

void PrintTo(const DesktopHost::PayCall& call, std::ostream* os) {
    *os << "pay(json of " << call.json.size() << " bytes, order of " << call.order.size() << " bytes)";
}

void PrintTo(const DesktopHost::VoiceLogin& login, std::ostream* os) {
    *os << "login(user id of " << login.userId.size() << " bytes, nickname of " << login.nickname.size()
        << " bytes, password of " << login.password.size() << " bytes, " << login.number << ")";
}

}  // namespace host
