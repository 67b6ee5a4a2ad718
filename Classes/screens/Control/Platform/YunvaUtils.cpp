/*
 * Turns each voice operation into one callVoice() with a host method name and its signature
 * constant. The host object is fetched anew on every call and nothing is remembered between calls,
 * so the caller alone decides the order of init, login, mic and logout.
 */
#include "Control/Platform/YunvaUtils.h"
#include "HostClasses.h"
#include "HostRegistry.h"
#include "HostSignatures.h"

namespace {

using namespace host::sig;

// The voice object, then the instance method on it; a miss anywhere is not found.
host::HostCallResult callVoice(const char* method, const char* signature, const host::HostArgs& args = {}) {
    host::HostRegistry* registry = host::HostRegistry::getInstance();
    host::HostValue object = registry->call(host::kYunvaUtilsClass, "getObject", kObject).asObject();
    if (object.isNull()) return host::HostCallResult();
    return registry->callInstance(object, host::kYunvaUtilsClass, method, signature, args);
}

}  // namespace

YunvaUtils* YunvaUtils::m_pInstance = nullptr;

YunvaUtils* YunvaUtils::getInstance() {
    if (!m_pInstance) m_pInstance = new YunvaUtils();
    return m_pInstance;
}

void YunvaUtils::destroyInstance() {
    // Deleting a null pointer does nothing, so this may run before the first getInstance().
    delete m_pInstance;
    m_pInstance = nullptr;
}

void YunvaUtils::login(const std::string& userId, const std::string& nickname, const std::string& password,
                       int number) {
    // The arguments must stay in the order and types that kVoiceLogin describes: three texts, then
    // a 32-bit integer.
    callVoice("login", kVoiceLogin, {userId, nickname, password, int32_t(number)});
}

void YunvaUtils::mic() { callVoice("mic", kVoid); }
void YunvaUtils::unMic() { callVoice("unMic", kVoid); }
void YunvaUtils::logout() { callVoice("logout", kVoid); }
bool YunvaUtils::isPausePlayAudio() { return callVoice("isPausePlayAudio", kBool).asBool(); }
void YunvaUtils::init() { callVoice("init", kVoid); }
void YunvaUtils::destroy() { callVoice("destroy", kVoid); }
void YunvaUtils::setPausePlayAudio(bool paused) { callVoice("setPausePlayAudio", kBoolToVoid, {paused}); }
