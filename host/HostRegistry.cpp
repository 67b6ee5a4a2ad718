/*
 * Routes a host call to the handler registered for its class path, method and signature, and
 * offers it to the fallback when there is none. Static and instance handlers live in separate maps
 * built on the same key, so one triple can have a handler in each without conflict. A single mutex
 * guards both maps and the fallback, but it is held only while they are read or changed, not while
 * a handler or the fallback runs.
 */
#include "HostRegistry.h"

namespace host {

HostRegistry* HostRegistry::getInstance() {
    static HostRegistry instance;
    return &instance;
}

std::string HostRegistry::keyOf(const std::string& classPath, const std::string& method, const std::string& signature) {
    // NUL never occurs in a class path, a method name or a signature.
    std::string key;
    // The 2 is for the two separators, so the key is built with one allocation at most.
    key.reserve(classPath.size() + method.size() + signature.size() + 2);
    key.append(classPath).push_back('\0');
    key.append(method).push_back('\0');
    key.append(signature);
    return key;
}

void HostRegistry::registerStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                                  Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Registering an empty handler removes the entry. Without this an empty function would be
    // stored, and call() would find the key, skip the fallback and report a miss.
    if (handler)
        m_static[keyOf(classPath, method, signature)] = std::move(handler);
    else
        m_static.erase(keyOf(classPath, method, signature));
}

void HostRegistry::registerInstance(const std::string& classPath, const std::string& method,
                                    const std::string& signature, InstanceHandler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (handler)
        m_instance[keyOf(classPath, method, signature)] = std::move(handler);
    else
        m_instance.erase(keyOf(classPath, method, signature));
}

void HostRegistry::unregisterStatic(const std::string& classPath, const std::string& method,
                                    const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_static.erase(keyOf(classPath, method, signature));
}

void HostRegistry::unregisterInstance(const std::string& classPath, const std::string& method,
                                      const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_instance.erase(keyOf(classPath, method, signature));
}

void HostRegistry::setFallback(Fallback fallback) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // There is one fallback slot: a new fallback replaces the previous one, and nullptr empties
    // it.
    m_fallback = std::move(fallback);
}

void HostRegistry::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_static.clear();
    m_instance.clear();
    m_fallback = nullptr;
}

bool HostRegistry::hasStatic(const std::string& classPath, const std::string& method,
                             const std::string& signature) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Looks at registered static handlers only; a method that just the fallback would answer gives
    // false.
    return m_static.count(keyOf(classPath, method, signature)) != 0;
}

size_t HostRegistry::handlerCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_static.size() + m_instance.size();
}

HostCallResult HostRegistry::call(const std::string& classPath, const std::string& method, const std::string& signature,
                                  const HostArgs& args) {
    // These are copies, so a handler that unregisters or replaces itself while it runs does not
    // destroy the function being executed.
    Handler handler;
    Fallback fallback;
    {
        // Copied out so that a handler may use the registry itself.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_static.find(keyOf(classPath, method, signature));
        // The fallback is taken only on a miss, so a registered handler hides its calls from the
        // fallback, and with it from a recording fake.
        if (it != m_static.end())
            handler = it->second;
        else
            fallback = m_fallback;
    }
    HostCallResult result;
    if (handler) {
        // A handler's answer always counts as found, even a void value; the typed reads of the
        // result then give the defaults of HostValue, such as -1 for an int.
        result.found = true;
        result.value = handler(args);
    } else if (fallback) {
        // The fallback writes to a local value, so whatever it leaves there when it returns false
        // is dropped and the result stays void.
        HostValue value;
        // HostCallInfo holds references to the caller's arguments, so a fallback that wants to
        // keep the call must copy them before it returns. The nullptr marks the call as static.
        if (fallback(HostCallInfo{classPath, method, signature, args, nullptr}, value)) {
            result.found = true;
            result.value = std::move(value);
        }
    }
    return result;
}

HostCallResult HostRegistry::callInstance(const HostValue& object, const std::string& classPath,
                                          const std::string& method, const std::string& signature,
                                          const HostArgs& args) {
    HostCallResult result;
    // Returns before the lookup, so neither a handler nor the fallback sees such a call. Texts,
    // ints and void values are refused as well as null, since only an object handle passes.
    if (!object.isObject()) return result;
    InstanceHandler handler;
    Fallback fallback;
    {
        // The lock ends with this block because std::mutex cannot be locked again by the thread
        // that holds it, and a handler may call back into the registry.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_instance.find(keyOf(classPath, method, signature));
        if (it != m_instance.end())
            handler = it->second;
        else
            fallback = m_fallback;
    }
    if (handler) {
        result.found = true;
        result.value = handler(object, args);
    } else if (fallback) {
        HostValue value;
        // A non-null object pointer is how the fallback tells this call from a static one; it is
        // valid only during the call.
        if (fallback(HostCallInfo{classPath, method, signature, args, &object}, value)) {
            result.found = true;
            result.value = std::move(value);
        }
    }
    return result;
}

}  // namespace host
