#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include "HostValue.h"

namespace host {

// What a host method is asked: the class path, the method's name and its type signature, verbatim
// as the platform's lookup takes them; `object` is set for an instance call.
struct HostCallInfo {
    const std::string& classPath;
    const std::string& method;
    const std::string& signature;
    const HostArgs& args;
    const HostValue* object;  // nullptr for a static call
};

// The answer of one call. `found` is false when the host has no such class, method or signature
// (or the object of an instance call is null); the value is then void and the typed reads give the
// calling rule's defaults.
struct HostCallResult {
    bool found = false;
    HostValue value;

    int32_t asInt() const { return found ? value.intValue() : -1; }
    bool asBool() const { return found && value.boolValue(); }
    // A returned string object, or an object result that is a string; null and other objects give "".
    std::string asText() const { return found ? value.textValue() : std::string(); }
    // The returned object, or the null object.
    HostValue asObject() const { return found && value.isObject() ? value : HostValue::null(); }
};

// The one registry every host call goes through. Handlers are looked up at every call: a handler
// registered or removed later takes effect at the next call. Main thread only. The registry keeps
// no record of arguments or results and writes nothing anywhere.
class HostRegistry {
public:
    using Handler = std::function<HostValue(const HostArgs& args)>;
    using InstanceHandler = std::function<HostValue(const HostValue& object, const HostArgs& args)>;
    // Consulted when no handler is registered; no answer is a miss. The recording fake uses it.
    using Fallback = std::function<bool(const HostCallInfo& call, HostValue& result)>;

    static HostRegistry* getInstance();

    void registerStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                        Handler handler);
    void registerInstance(const std::string& classPath, const std::string& method, const std::string& signature,
                          InstanceHandler handler);
    void unregisterStatic(const std::string& classPath, const std::string& method, const std::string& signature);
    void unregisterInstance(const std::string& classPath, const std::string& method, const std::string& signature);
    void setFallback(Fallback fallback);
    // Removes every handler and the fallback: a host without any class.
    void clear();

    bool hasStatic(const std::string& classPath, const std::string& method, const std::string& signature) const;
    size_t handlerCount() const;

    HostCallResult call(const std::string& classPath, const std::string& method, const std::string& signature,
                        const HostArgs& args = {});
    // An instance method on an object returned by a static call; a null object is a miss.
    HostCallResult callInstance(const HostValue& object, const std::string& classPath, const std::string& method,
                                const std::string& signature, const HostArgs& args = {});

private:
    static std::string keyOf(const std::string& classPath, const std::string& method, const std::string& signature);

    mutable std::mutex m_mutex;
    std::map<std::string, Handler> m_static;
    std::map<std::string, InstanceHandler> m_instance;
    Fallback m_fallback;
};

}  // namespace host
