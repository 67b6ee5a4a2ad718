#pragma once
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>
#include "HostRegistry.h"

namespace host {

// One call that reached the fake: found tells whether the script answered it.
struct HostCall {
    std::string classPath, method, signature;
    HostArgs args;
    bool instance = false;
    bool found = false;

    // Texts are shown only by their length.
    std::string toString() const;
};
void PrintTo(const HostCall& call, std::ostream* os);

// A recording host for tests. It records every call that reaches the registry without a handler of
// its own (static and instance calls, answered or not) and answers from its script. With an empty
// script every lookup misses, as on a host without any of the classes. Native entries are injected
// by calling them (see NativeEntries.h), from the main thread or through onOtherThread.
class FakeHost {
public:
    using Answer = std::function<HostValue(const HostArgs& args)>;

    explicit FakeHost(HostRegistry* registry = HostRegistry::getInstance());
    // Leaves the registry without the fake.
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // Queues an answer for a method (static or instance, the same keys). Each call takes the next
    // queued answer; the last one keeps answering. A void method is answered with HostValue().
    void answer(const std::string& classPath, const std::string& method, const std::string& signature, HostValue value);
    // Answers every call of a method by a function of its arguments (replaces queued answers).
    void answerWith(const std::string& classPath, const std::string& method, const std::string& signature,
                    Answer answer);
    // The method is missing again.
    void forget(const std::string& classPath, const std::string& method, const std::string& signature);
    void clearScript();

    const std::vector<HostCall>& calls() const { return m_calls; }
    std::vector<HostCall> callsOf(const std::string& method) const;
    size_t countOf(const std::string& classPath, const std::string& method) const;
    void clearCalls() { m_calls.clear(); }

    // Runs fn on a new thread and waits for it: an entry called from the host's own thread.
    static void onOtherThread(const std::function<void()>& fn);

private:
    struct Script {
        std::deque<HostValue> queue;
        Answer function;
    };
    bool handle(const HostCallInfo& call, HostValue& result);
    static std::string keyOf(const std::string& classPath, const std::string& method, const std::string& signature);

    HostRegistry* m_registry;
    std::map<std::string, Script> m_script;
    std::vector<HostCall> m_calls;
};

}  // namespace host
