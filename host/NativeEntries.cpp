/*
 * Receives the host's calls into native code and turns each into an effect for the main thread. An
 * entry copies its arguments into a lambda and hands it to the Director, and the lambda later
 * calls the matching run method of NativeCallbacks, which looks up the handler. The entries keep
 * no state of their own. Their names and C linkage are how the platform finds them, so renaming
 * one breaks its link to the host class.
 */
#include "NativeEntries.h"
#include <string>
#include "NativeCallbacks.h"
#include "base/Director.h"

using host::NativeCallbacks;

namespace {

// Building a std::string from a null pointer is undefined, so null is turned into "" here.
// Handlers therefore cannot tell a null text from an empty one.
std::string copyText(const char* text) { return text ? std::string(text) : std::string(); }

void post(std::function<void()> effect) { eng::Director::getInstance()->runOnMainThread(std::move(effect)); }

}  // namespace

extern "C" {

void Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode(const char* payCode) {
    // The capture makes its copy before the entry returns, so the caller's buffer need not live
    // until the effect runs. Capturing the pointer itself would leave it dangling.
    post([code = copyText(payCode)] { NativeCallbacks::runReturnPayCode(code); });
}

void Java_com_zoqa_pmklq_sdk_PayTool_showProTips(const char* tip) {
    post([text = copyText(tip)] { NativeCallbacks::runShowProTips(text); });
}

void Java_com_zoqa_pmklq_utils_PlatformUtils_getDeviceBaseInfoCallBack(const void* /*unused*/, const char* t1,
                                                                       const char* t2, const char* t3, const char* t4,
                                                                       int n1, int n2, int n3, const char* t5,
                                                                       const char* t6, const char* t7, const char* t8,
                                                                       const char* t9, const char* t10) {
    // Ten texts and three integers travel as one record, filled in parameter order; the integers
    // sit between t4 and t5.
    host::DeviceBaseInfo info;
    info.t1 = copyText(t1);
    info.t2 = copyText(t2);
    info.t3 = copyText(t3);
    info.t4 = copyText(t4);
    info.n1 = n1;
    info.n2 = n2;
    info.n3 = n3;
    info.t5 = copyText(t5);
    info.t6 = copyText(t6);
    info.t7 = copyText(t7);
    info.t8 = copyText(t8);
    info.t9 = copyText(t9);
    info.t10 = copyText(t10);
    // Moving the record avoids copying its strings again; info is not to be read after this point.
    post([info = std::move(info)] { NativeCallbacks::runGetDeviceBaseInfoCallBack(info); });
}

void Java_com_zoqa_pmklq_sdk_GoogleLocationManger_sendLocationInfo(const char* province, const char* city,
                                                                   const char* country, const char* countryCode) {
    // The short names stand for province, city, country and country code, and are passed on in
    // that same order.
    post([p = copyText(province), c = copyText(city), n = copyText(country), k = copyText(countryCode)] {
        NativeCallbacks::runSendLocationInfo(p, c, n, k);
    });
}

void Java_com_zoqa_pmklq_sdk_AppLovinHelper_sendNoticeInfo() {
    // With no arguments there is nothing to capture; each call still posts its own effect, so two
    // calls run the handler twice.
    post([] { NativeCallbacks::runSendNoticeInfo(); });
}

void Java_com_zoqa_pmklq_sdk_FANHelper_sendFANNoticeInfo() {
    post([] { NativeCallbacks::runSendFANNoticeInfo(); });
}

void Java_com_zoqa_pmklq_AppActivity_openBGM() {
    post([] { NativeCallbacks::runOpenBGM(); });
}

void Java_com_zoqa_pmklq_AppActivity_pauseBGM() {
    post([] { NativeCallbacks::runPauseBGM(); });
}

void Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBEmail(const char* email) {
    post([text = copyText(email)] { NativeCallbacks::runSetFBEmail(text); });
}

void Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBName(const char* name) {
    post([text = copyText(name)] { NativeCallbacks::runSetFBName(text); });
}

void Java_com_zoqa_pmklq_sdk_FacebookHelper_sendFBLogin(const char* facebookId, const char* token) {
    // Both texts travel in one effect, so the handler gets the id and token of the same call
    // together.
    post([id = copyText(facebookId), tok = copyText(token)] { NativeCallbacks::runSendFBLogin(id, tok); });
}

}  // extern "C"
