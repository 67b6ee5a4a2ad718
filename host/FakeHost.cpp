/*
 * Stands in for the host by installing itself as the registry's fallback, so it sees just the
 * calls that have no registered handler. Each such call is looked up in a script keyed by class
 * path, method and signature, answered by a function or from a queue, and then recorded, whether
 * or not an answer was found. The script and the record are independent: clearing one leaves the
 * other. Nothing here takes a lock.
 */
#include "FakeHost.h"
#include <thread>

namespace host {

std::string HostCall::toString() const {
    std::string out = classPath + "." + method + signature + (instance ? " on object" : "") + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += describe(args[i]);
    }
    out += found ? ") answered" : ") missing";
    return out;
}

void PrintTo(const HostCall& call, std::ostream* os) { *os << call.toString(); }

FakeHost::FakeHost(HostRegistry* registry) : m_registry(registry) {
    // The stored lambda holds this object's address, which is why the class cannot be copied and
    // why the destructor clears the fallback. The registry must outlive the fake.
    m_registry->setFallback([this](const HostCallInfo& call, HostValue& result) { return handle(call, result); });
}

FakeHost::~FakeHost() { m_registry->setFallback(nullptr); }

// The NUL separators keep the parts apart: without them "ab" + "c" and "a" + "bc" would give the
// same key.
std::string FakeHost::keyOf(const std::string& classPath, const std::string& method, const std::string& signature) {
    return classPath + '\0' + method + '\0' + signature;
}

void FakeHost::answer(const std::string& classPath, const std::string& method, const std::string& signature,
                      HostValue value) {
    Script& s = m_script[keyOf(classPath, method, signature)];
    // handle() prefers a function to the queue, so a leftover function would hide the value queued
    // here.
    s.function = nullptr;
    s.queue.push_back(std::move(value));
}

void FakeHost::answerWith(const std::string& classPath, const std::string& method, const std::string& signature,
                          Answer answer) {
    Script& s = m_script[keyOf(classPath, method, signature)];
    s.queue.clear();
    // An empty function leaves neither a function nor a queue, so the method counts as missing.
    s.function = std::move(answer);
}

void FakeHost::forget(const std::string& classPath, const std::string& method, const std::string& signature) {
    m_script.erase(keyOf(classPath, method, signature));
}

void FakeHost::clearScript() { m_script.clear(); }

bool FakeHost::handle(const HostCallInfo& call, HostValue& result) {
    HostCall record{call.classPath, call.method, call.signature, call.args, call.object != nullptr, false};
    auto it = m_script.find(keyOf(call.classPath, call.method, call.signature));
    if (it != m_script.end()) {
        Script& s = it->second;
        if (s.function) {
            record.found = true;
            result = s.function(call.args);
        } else if (!s.queue.empty()) {
            record.found = true;
            result = s.queue.front();
            // The last value is never popped: with 1 and 2 queued, three calls get 1, 2 and 2.
            if (s.queue.size() > 1) s.queue.pop_front();
        }
    }
    // Recorded after the answer is computed, so a host call made from inside an answer function is
    // listed before the call that caused it.
    m_calls.push_back(std::move(record));
    return m_calls.back().found;
}

std::vector<HostCall> FakeHost::callsOf(const std::string& method) const {
    std::vector<HostCall> out;
    for (const auto& c : m_calls)
        if (c.method == method) out.push_back(c);
    return out;
}

size_t FakeHost::countOf(const std::string& classPath, const std::string& method) const {
    size_t n = 0;
    for (const auto& c : m_calls)
        if (c.classPath == classPath && c.method == method) ++n;
    return n;
}

// An exception that leaves fn on the new thread ends the program, as with any std::thread; it does
// not reach the caller.
void FakeHost::onOtherThread(const std::function<void()>& fn) {
    std::thread t(fn);
    t.join();
}

}  // namespace host
