/*
 * Keeps one process-wide table with a handler slot for each native effect. Setters fill a slot,
 * and the run methods fetch a copy of it and call that copy if it is not empty. Both go through
 * the get and set templates, which take the shared mutex, so handlers can be set on one thread
 * while another runs an effect. The lock is released before a handler is called.
 */
#include "NativeCallbacks.h"

namespace host {

bool DeviceBaseInfo::operator==(const DeviceBaseInfo& o) const {
    return t1 == o.t1 && t2 == o.t2 && t3 == o.t3 && t4 == o.t4 && n1 == o.n1 && n2 == o.n2 && n3 == o.n3 &&
           t5 == o.t5 && t6 == o.t6 && t7 == o.t7 && t8 == o.t8 && t9 == o.t9 && t10 == o.t10;
}

// Built on first use, so a setter called during another file's static initialization still finds a
// ready table. Access it only with mutex() held.
NativeCallbacks::Handlers& NativeCallbacks::handlers() {
    static Handlers h;
    return h;
}

std::mutex& NativeCallbacks::mutex() {
    static std::mutex m;
    return m;
}

// The slot is named by a member pointer, so one body serves handlers of every type. It returns by
// value on purpose: a reference would be read after the lock is gone.
template <class F>
F NativeCallbacks::get(F Handlers::*member) {
    std::lock_guard<std::mutex> lock(mutex());
    return handlers().*member;
}

template <class F>
void NativeCallbacks::set(F Handlers::*member, F handler) {
    std::lock_guard<std::mutex> lock(mutex());
    handlers().*member = std::move(handler);
}

// Passing an empty function or nullptr to a setter empties its slot, and the effect is dropped
// from then on.
void NativeCallbacks::setReturnPayCode(OneText h) { set(&Handlers::returnPayCode, std::move(h)); }
void NativeCallbacks::setShowProTips(OneText h) { set(&Handlers::showProTips, std::move(h)); }
void NativeCallbacks::setGetDeviceBaseInfoCallBack(Device h) {
    set(&Handlers::getDeviceBaseInfoCallBack, std::move(h));
}
void NativeCallbacks::setSendLocationInfo(Location h) { set(&Handlers::sendLocationInfo, std::move(h)); }
void NativeCallbacks::setSendNoticeInfo(NoArgs h) { set(&Handlers::sendNoticeInfo, std::move(h)); }
void NativeCallbacks::setSendFANNoticeInfo(NoArgs h) { set(&Handlers::sendFANNoticeInfo, std::move(h)); }
void NativeCallbacks::setOpenBGM(NoArgs h) { set(&Handlers::openBGM, std::move(h)); }
void NativeCallbacks::setPauseBGM(NoArgs h) { set(&Handlers::pauseBGM, std::move(h)); }
void NativeCallbacks::setSetFBEmail(OneText h) { set(&Handlers::setFBEmail, std::move(h)); }
void NativeCallbacks::setSetFBName(OneText h) { set(&Handlers::setFBName, std::move(h)); }
void NativeCallbacks::setSendFBLogin(TwoTexts h) { set(&Handlers::sendFBLogin, std::move(h)); }

void NativeCallbacks::clearAll() {
    std::lock_guard<std::mutex> lock(mutex());
    // Assigning a fresh table empties the slots together under one lock. A handler already running
    // continues, because it runs from its own copy.
    handlers() = Handlers();
}

// Each run copies the handler out first, so a handler may replace handlers while it runs.
void NativeCallbacks::runReturnPayCode(const std::string& code) {
    // The test matters: calling an empty std::function throws std::bad_function_call. The copy in
    // h lives until the handler returns, even if its slot is changed meanwhile.
    if (auto h = get(&Handlers::returnPayCode)) h(code);
}
void NativeCallbacks::runShowProTips(const std::string& tip) {
    if (auto h = get(&Handlers::showProTips)) h(tip);
}
void NativeCallbacks::runGetDeviceBaseInfoCallBack(const DeviceBaseInfo& info) {
    if (auto h = get(&Handlers::getDeviceBaseInfoCallBack)) h(info);
}
void NativeCallbacks::runSendLocationInfo(const std::string& province, const std::string& city,
                                          const std::string& country, const std::string& countryCode) {
    // All four are strings, so the compiler cannot catch a swapped pair; keep this order the same
    // in the entry, here and in the Location type.
    if (auto h = get(&Handlers::sendLocationInfo)) h(province, city, country, countryCode);
}
void NativeCallbacks::runSendNoticeInfo() {
    if (auto h = get(&Handlers::sendNoticeInfo)) h();
}
void NativeCallbacks::runSendFANNoticeInfo() {
    if (auto h = get(&Handlers::sendFANNoticeInfo)) h();
}
void NativeCallbacks::runOpenBGM() {
    if (auto h = get(&Handlers::openBGM)) h();
}
void NativeCallbacks::runPauseBGM() {
    if (auto h = get(&Handlers::pauseBGM)) h();
}
void NativeCallbacks::runSetFBEmail(const std::string& email) {
    if (auto h = get(&Handlers::setFBEmail)) h(email);
}
void NativeCallbacks::runSetFBName(const std::string& name) {
    if (auto h = get(&Handlers::setFBName)) h(name);
}
void NativeCallbacks::runSendFBLogin(const std::string& facebookId, const std::string& token) {
    // The id comes first, then the token; both are strings, so a swap would compile.
    if (auto h = get(&Handlers::sendFBLogin)) h(facebookId, token);
}

}  // namespace host
