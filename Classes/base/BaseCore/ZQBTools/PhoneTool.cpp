/*
 * Answers questions about the device and carries out device actions, mostly by calling named
 * methods of one host class through the host registry. The host getters go through intCall,
 * boolCall or textCall, while the actions use callTool directly and drop its result. Date texts,
 * random strings, percent-decoding and screen size are worked out here instead, from the engine's
 * clock, random source and director. The day differences parse year-month-day texts into MyDate
 * objects and subtract them.
 */
#include "BaseCore/ZQBTools/PhoneTool.h"
#include <cstdio>
#include <cstring>
#include "BaseCore/ZQBTools/MyDate.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Platform/PlatformUtils.h"
#include "HostClasses.h"
#include "HostRegistry.h"
#include "HostSignatures.h"
#include "base/Clock.h"
#include "base/Director.h"
#include "base/Random.h"

namespace {

using namespace host::sig;

// The method name and signature are what the registry is given, so each string below has to keep
// the host's spelling, which can differ from the C++ name: getWifiState asks for "getWifistatus".
host::HostCallResult callTool(const char* method, const char* signature, const host::HostArgs& args = {}) {
    return host::HostRegistry::getInstance()->call(host::kPhoneToolClass, method, signature, args);
}

// Each helper pairs a signature with the reader for its result type; the two have to change
// together.
int intCall(const char* method) { return callTool(method, kInt).asInt(); }
bool boolCall(const char* method) { return callTool(method, kBool).asBool(); }
std::string textCall(const char* method) { return callTool(method, kText).asText(); }

std::tm today() {
    eng::Clock* clock = eng::Clock::getInstance();
    return clock->localTime(clock->wallSecondsWhole());
}

// Needs exactly three parts around the dashes, taken as year, month and day; otherwise returns
// false and leaves out untouched.
bool readDate(const std::string& text, MyDate& out) {
    std::vector<std::string> parts = StringTool::split(text, "-");
    if (parts.size() != 3) return false;
    out.Reset(StringTool::stringToint(parts[0]), StringTool::stringToint(parts[1]), StringTool::stringToint(parts[2]));
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string PhoneTool::getFormatDayTime() {
    std::tm t = today();
    char buf[32];
    // tm_mon counts from 0 and tm_year from 1900. The leading zero comes from the chosen format:
    // month 3 and day 7 of 2024 give "2024-03" and then "-07".
    int month = t.tm_mon + 1, day = t.tm_mday;
    snprintf(buf, sizeof buf, month > 9 ? "%d-%d" : "%d-0%d", t.tm_year + 1900, month);
    std::string out = buf;
    snprintf(buf, sizeof buf, day > 9 ? "-%d" : "-0%d", day);
    return out + buf;
}

std::string PhoneTool::getFormatCurTime(bool withSeconds) { return PlatformUtils::getFormatCurTime(withSeconds); }

int PhoneTool::getDifferDays(const std::string& date) {
    if (date.empty() || date == getFormatDayTime()) return 0;
    MyDate then;
    if (!readDate(date, then)) return 0;
    std::tm t = today();
    MyDate now(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    // A past date gives a positive count, yesterday 1; a future date gives the subtraction's code
    // -1, -2 or -3, which isn't a number of days.
    return now - then;
}

int PhoneTool::getDifferDays(const std::string& from, const std::string& to) {
    if (from.empty() || from == to) return 0;
    MyDate a, b;
    if (!readDate(from, a) || !readDate(to, b)) return 0;
    return b - a;
}

// The engine's random source stands in for the C generator reseeded from the wall clock: two
// strings asked for within one second would otherwise be the same, and tests could not replay them.
std::string PhoneTool::getRandomChar() {
    // The index covers 0-9, then A-Z, then a-z: a draw of 0.5 gives 31, which is 'A' + 21, or 'V'.
    int k = int(eng::Random::getInstance()->nextDouble() * 62);
    // A draw of exactly 1.0 would give 62 and run past 'z'.
    if (k > 61) k = 61;
    char c;
    if (k < 10)
        c = char('0' + k);
    else if (k < 36)
        c = char('A' + (k - 10));
    else
        c = char('a' + (k - 36));
    return std::string(1, c);
}

std::string PhoneTool::randomAsciiString(int n) {
    // Takes one draw per character; zero or a negative n gives an empty text.
    std::string out;
    for (int i = 0; i < n; ++i) out += getRandomChar();
    return out;
}

// Decodes form-encoded text: "a%41+b" becomes "aA b". The output never outgrows the input, so
// target needs room for strlen(source) + 1 bytes; a null source yields an empty text.
void PhoneTool::decodeChar(const char* source, char* target) {
    if (!target) return;
    size_t o = 0;
    if (source) {
        size_t len = strlen(source);
        for (size_t i = 0; i < len; ++i) {
            char c = source[i];
            if (c == '%') {
                // A missing digit counts as invalid, like a bad one. "%zz" becomes a single '?',
                // and so does "%4" at the end, where the skip below stops at the last character.
                int hi = i + 1 < len ? hexValue(source[i + 1]) : -1;
                int lo = i + 2 < len ? hexValue(source[i + 2]) : -1;
                if (hi >= 0 && lo >= 0)
                    target[o++] = char(hi * 16 + lo);
                else
                    target[o++] = '?';
                // Never past the end of the text.
                i += i + 2 < len ? 2 : len - 1 - i;
            } else if (c == '+') {
                target[o++] = ' ';
            } else {
                target[o++] = c;
            }
        }
    }
    target[o] = '\0';
}

float PhoneTool::getScreenWidth() { return eng::Director::getInstance()->getOpenGLView()->getFrameSize().width; }
float PhoneTool::getScreenHeight() { return eng::Director::getInstance()->getOpenGLView()->getFrameSize().height; }

// Describes the screen, for example "1080X1920", with fractions dropped by the casts;
// getPhoneModel is the one that asks the host.
std::string PhoneTool::getMobileModel() {
    char buf[64];
    snprintf(buf, sizeof buf, "%dX%d", int(getScreenWidth()), int(getScreenHeight()));
    return buf;
}

void PhoneTool::updateLatestApkPackage(const std::string& url) { callTool("updateVersion", kTextToVoid, {url}); }
int PhoneTool::getNetworkOperatorCode() { return intCall("getNetworkOperatorCode"); }
int PhoneTool::getBatteryStatus() { return intCall("getBatteryStatus"); }
int PhoneTool::getVersionCode() { return intCall("getVersionCode"); }
int PhoneTool::getWifiState() { return intCall("getWifistatus"); }
int PhoneTool::getPhoneNetState() { return intCall("getPhoneNetState"); }
bool PhoneTool::isSdcardExist() { return boolCall("isSdcardExist"); }
bool PhoneTool::getSimCardState() { return boolCall("getSimCardState"); }
bool PhoneTool::isMobileConnected() { return boolCall("isMobileConnected"); }
bool PhoneTool::isLTOperator() { return boolCall("isLTOperator"); }
bool PhoneTool::isDXOperator() { return boolCall("isDXOperator"); }
bool PhoneTool::isYDOperator() { return boolCall("isYDOperator"); }
std::string PhoneTool::getApnType() { return textCall("getApnType"); }
std::string PhoneTool::getIdCode() { return textCall("getIdCode"); }
std::string PhoneTool::getSDkVersion() { return textCall("getSDkVersion"); }
std::string PhoneTool::getPhoneModel() { return textCall("getPhoneModel"); }
std::string PhoneTool::getPhoneHost() { return textCall("getPhoneHost"); }
std::string PhoneTool::getPhoneMANUFACTURER() { return textCall("getPhoneMANUFACTURER"); }
std::string PhoneTool::getPhoneDeviceId() { return textCall("getPhoneDeviceId"); }
std::string PhoneTool::getSdcardPath() { return textCall("getSdcardPath"); }
std::string PhoneTool::getMacAddress() { return textCall("getMacAddress"); }
std::string PhoneTool::getIMEI() { return textCall("getIMEI"); }
std::string PhoneTool::checkNetState() { return textCall("checkNetState"); }
std::string PhoneTool::getIpAddress() { return textCall("getIpAddress"); }
std::string PhoneTool::getSimOperator() { return textCall("getSimOperator"); }
std::string PhoneTool::getVersionName() { return textCall("getVersionName"); }
std::string PhoneTool::getPhoneUA() { return textCall("getPhoneUA"); }
void PhoneTool::openPhotoAndSavePic(int kind) { callTool("pickHeadFromAlbum", kIntToVoid, {int32_t(kind)}); }
void PhoneTool::openCameraAndSavePic(int kind) { callTool("pickHeadFromCamera", kIntToVoid, {int32_t(kind)}); }
void PhoneTool::makePhoneCall(const std::string& number) { callTool("makePhoneCall", kTextToVoid, {number}); }
void PhoneTool::appUpdate(const std::string& url) { callTool("appUpdate", kTextToVoid, {url}); }
void PhoneTool::openLive800(const std::string& url) { callTool("loadWapActivity", kTextToVoid, {url}); }
void PhoneTool::loadActWapActivity(const std::string& url, const std::string& title) {
    // Both arguments are plain texts, so the signature can't tell them apart: the order, address
    // first and title second, has to be kept.
    callTool("loadActWapActivity", kTwoTextsToVoid, {url, title});
}
void PhoneTool::openNetSetting() { callTool("openNetSetting", kVoid); }
void PhoneTool::cancelVibrate() { callTool("cancelVibrate", kVoid); }
