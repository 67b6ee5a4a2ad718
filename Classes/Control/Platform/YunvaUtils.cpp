/*
 * Forwards each voice operation to a method of the Java-side voice object through the host
 * registry. The member functions all go through callVoice, which asks for the object anew on each
 * call, so no handle is kept here between calls. The instance is made on first use and lives until
 * destroyInstance.
 */
#include "Control/Platform/YunvaUtils.h"
#include "HostClasses.h"
#include "HostRegistry.h"

namespace {

// The voice object, then the instance method on it; a miss anywhere is not found.
host::HostCallResult callVoice(const char* method, const char* signature, const host::HostArgs& args = {}) {
    host::HostRegistry* registry = host::HostRegistry::getInstance();
    host::HostValue object = registry->call(host::kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;").asObject();
    // Without the object the default result is returned and no instance method is tried.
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
    // Deleting null does nothing, so a repeated call is harmless; a later getInstance builds a new
    // object.
    delete m_pInstance;
    m_pInstance = nullptr;
}

void YunvaUtils::login(const std::string& userId, const std::string& nickname, const std::string& password,
                       int number) {
    // The argument list must follow the signature in order and type: three strings, then a 32-bit
    // integer for I.
    callVoice("login", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
              {userId, nickname, password, int32_t(number)});
}

void YunvaUtils::mic() { callVoice("mic", "()V"); }
void YunvaUtils::unMic() { callVoice("unMic", "()V"); }
void YunvaUtils::logout() { callVoice("logout", "()V"); }
bool YunvaUtils::isPausePlayAudio() { return callVoice("isPausePlayAudio", "()Z").asBool(); }
void YunvaUtils::init() { callVoice("init", "()V"); }
void YunvaUtils::destroy() { callVoice("destroy", "()V"); }
void YunvaUtils::setPausePlayAudio(bool paused) { callVoice("setPausePlayAudio", "(Z)V", {paused}); }
