/*
 * Turns each wrapper into a single host call: callHost passes the class path, method name,
 * signature and arguments to the registry, and the wrapper converts the result to a number, text
 * or flag. The wrappers keep no state, so each answer is as fresh as the host's. Most of the
 * device and Facebook wrappers stay silent when the host lacks the method, while most
 * advertisement wrappers name themselves in the console. The time formatting and the log masking
 * at the end work without the host.
 */
#include "Control/Platform/PlatformUtils.h"
#include <cstdio>
#include "HostClasses.h"
#include "HostRegistry.h"
#include "HostSignatures.h"
#include "base/Clock.h"
#include "base/Console.h"

namespace {

using namespace host::sig;

// One host call by the calling rule; `logName` set means a miss is reported under that name.
host::HostCallResult callHost(const char* classPath, const char* method, const char* signature,
                              const host::HostArgs& args = {}, const char* logName = nullptr) {
    // The signature has to match both the argument list and the host method, since the lookup is
    // given all of them together.
    host::HostCallResult r = host::HostRegistry::getInstance()->call(classPath, method, signature, args);
    // A miss is only reported, not treated as an error: the result is returned either way, and
    // callers convert it or test `found` themselves.
    if (!r.found && logName) eng::log("JNI CALL %s but not found this method", logName);
    return r;
}

// Appends the prefix and the number, padded with a zero up to 9: with prefix ":" a 7 adds ":07"
// and a 12 adds ":12". The prefixes used here are at most one character, so any int fits the
// buffer.
void twoDigits(std::string& out, int v, const char* prefix) {
    char buf[16];
    snprintf(buf, sizeof buf, v > 9 ? "%s%d" : "%s0%d", prefix, v);
    out += buf;
}

}  // namespace

// ---- device service ----

void PlatformUtils::getDeviceBaseInfo() { callHost(host::kPlatformUtilsClass, "getDeviceBaseInfo", kVoid); }

// No log name is passed, so -1 is the only sign that the host has no such method.
int PlatformUtils::getBatteryPersent() {
    return callHost(host::kPlatformUtilsClass, "getBatteryPersent", kInt).asInt();
}

std::string PlatformUtils::getNetType() { return callHost(host::kPlatformUtilsClass, "checkNetState", kText).asText(); }

int PlatformUtils::getNetStatus() { return callHost(host::kPlatformUtilsClass, "getNetStatus", kInt).asInt(); }

std::string PlatformUtils::getSdcardPath() {
    return callHost(host::kPlatformUtilsClass, "getSdcardPath", kText).asText();
}

void PlatformUtils::phoneVibrate() { callHost(host::kPlatformUtilsClass, "phoneVibrate", kVoid); }

// The braces build a list of one text, as kTextToVoid requires. The number is not logged here.
void PlatformUtils::makePhoneCall(const std::string& number) {
    callHost(host::kPlatformUtilsClass, "makePhoneCall", kTextToVoid, {number});
}

// The host takes the pattern first and the date second; both are texts, so swapping them would
// still compile.
std::string PlatformUtils::getLocalDate(const std::string& pattern, const std::string& date) {
    host::HostCallResult r =
        callHost(host::kPlatformUtilsClass, "getLocalDate", kTwoTextsToObject, {pattern, date}, "getLocalDate");
    // Leaves before the "====" line, so a miss prints just the report from callHost and no empty
    // result.
    if (!r.found) return "";
    std::string text = r.asText();
    eng::log("==== %s", text.c_str());
    return text;
}

// Takes the same steps as getLocalDate(), with its own host method and its own name in the miss
// report.
std::string PlatformUtils::formatDate(const std::string& pattern, const std::string& date) {
    host::HostCallResult r =
        callHost(host::kPlatformUtilsClass, "formatDate", kTwoTextsToObject, {pattern, date}, "formatDate");
    if (!r.found) return "";
    std::string text = r.asText();
    eng::log("==== %s", text.c_str());
    return text;
}

std::string PlatformUtils::getUmengChannel() {
    return callHost(host::kPlatformUtilsClass, "getUmengChannel", kText).asText();
}

std::string PlatformUtils::getUmengAppKey() {
    return callHost(host::kPlatformUtilsClass, "getUmengAppKey", kText).asText();
}

// Passed straight to the caller; this wrapper logs neither the secret nor a miss.
std::string PlatformUtils::getUmengMessageSecret() {
    return callHost(host::kPlatformUtilsClass, "getUmengMessageSecret", kText).asText();
}

void PlatformUtils::showNotification() { callHost(host::kPlatformUtilsClass, "showNotification", kVoid); }
void PlatformUtils::launchAppDetail() { callHost(host::kPlatformUtilsClass, "launchAppDetail", kVoid); }
void PlatformUtils::launchAppDetail2() { callHost(host::kPlatformUtilsClass, "launchAppDetail2", kVoid); }

// ---- Facebook ----

void PlatformUtils::sendLogin() { callHost(host::kFacebookHelperClass, "sendLogin", kVoid); }

void PlatformUtils::sendLoginOut() { callHost(host::kFacebookHelperClass, "sendLoginOut", kVoid); }

// Holds an access token, so unlike getFacebookName() it writes no console line about its result.
std::string PlatformUtils::getFacebookToken() {
    return callHost(host::kFacebookHelperClass, "getFacebookToken", kText).asText();
}

std::string PlatformUtils::getFacebookName() {
    std::string name = callHost(host::kFacebookHelperClass, "getFacebookName", kText).asText();
    // The console keeps no personal data: the line tells the call, not the name.
    eng::log("getFacebookName==== %s", maskForLog(name).c_str());
    // The caller gets the real name; only the console line is masked.
    return name;
}

// ---- advertisements ----

void PlatformUtils::showInterstitialAd() {
    callHost(host::kAdmobHelperClass, "showInterstitialAd", kVoid, {}, "showInterstitialAd");
}
void PlatformUtils::createAdmob() { callHost(host::kAdmobHelperClass, "createAdmob", kVoid, {}, "createAdmob"); }
void PlatformUtils::hideAdmob() { callHost(host::kAdmobHelperClass, "hideAdmob", kVoid, {}, "hideAdmob"); }
void PlatformUtils::onAdmobDestroy() {
    callHost(host::kAdmobHelperClass, "onAdmobDestroy", kVoid, {}, "onAdmobDestroy");
}
void PlatformUtils::showFANInterstitialAd() {
    callHost(host::kFANHelperClass, "showFANInterstitialAd", kVoid, {}, "showFANInterstitialAd");
}
void PlatformUtils::showFANInterstitialAd2() {
    callHost(host::kFANHelperClass, "showFANInterstitialAd2", kVoid, {}, "showFANInterstitialAd2");
}
void PlatformUtils::showFANInterstitialAd3() {
    callHost(host::kFANHelperClass, "showFANInterstitialAd3", kVoid, {}, "showFANInterstitialAd3");
}
void PlatformUtils::showHengFuAD() { callHost(host::kFANHelperClass, "showHengFuAD", kVoid, {}, "showHengFuAD"); }
void PlatformUtils::showFBVideoAd() { callHost(host::kFANHelperClass, "showFBVideoAd", kVoid, {}, "showFBVideoAd"); }
void PlatformUtils::showNativeAd() {
    callHost(host::kFANNativeADHelperClass, "showNativeAd", kVoid, {}, "showNativeAd");
}
void PlatformUtils::initAppLovinSDK() {
    callHost(host::kAppLovinHelperClass, "initAppLovinSDK", kVoid, {}, "initAppLovinSDK");
}
void PlatformUtils::showVideoAd() { callHost(host::kAppLovinHelperClass, "showVideoAd", kVoid, {}, "showVideoAd"); }
// Passes no log name, unlike the other calls in this group, so a miss here leaves no console line.
void PlatformUtils::showVideoAd2(const std::string& placement) {
    callHost(host::kAppLovinHelperClass, "showVideoAd2", kTextToVoid, {placement});
}
// False can mean that no ad is ready or that the host has no such method; only the console line
// tells them apart.
bool PlatformUtils::isAdReadyToDisplay() {
    return callHost(host::kAppLovinHelperClass, "isAdReadyToDisplay", kBool, {}, "isAdReadyToDisplay").asBool();
}

// ---- other services ----

bool PlatformUtils::hasNotchInScreen() {
    return callHost(host::kNotchUtilsClass, "hasNotchInScreen", kBool, {}, "hasNotchInScreen").asBool();
}

// Only starts the request: the host method returns nothing, so no position comes back through this
// call.
void PlatformUtils::getLocation() { callHost(host::kBDLocationManagerClass, "OpenBDLocation", kVoid); }

std::string PlatformUtils::GetDownloadDataDirectory() {
    return callHost(host::kActivityClass, "GetDataWorkDirectory", kText).asText();
}

std::string PlatformUtils::getFormatCurTime(bool withSeconds) {
    eng::Clock* clock = eng::Clock::getInstance();
    // The clock is read once, so hour, minute and second belong to the same moment. Separate reads
    // could straddle a minute change and give a time that never was.
    std::tm t = clock->localTime(clock->wallSecondsWhole());
    std::string out;
    // The hour has no prefix and the later parts bring their own colon, so leaving out the seconds
    // leaves no trailing one. Five past nine and 7 seconds gives "09:05:07", or "09:05" without
    // seconds.
    twoDigits(out, t.tm_hour, "");
    twoDigits(out, t.tm_min, ":");
    if (withSeconds) twoDigits(out, t.tm_sec, ":");
    return out;
}

// An empty text stays empty, so the console still shows whether there was a value. The fixed word
// hides the length as well as the contents.
std::string PlatformUtils::maskForLog(const std::string& text) { return text.empty() ? "" : "<hidden>"; }
