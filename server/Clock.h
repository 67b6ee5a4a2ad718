#pragma once
#include <chrono>
#include <cstdint>

namespace ddzserver {

// Where the server takes "now" from, in milliseconds of a monotonic clock. Tests drive their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMs() = 0;
};

class SteadyClock : public Clock {
public:
    int64_t nowMs() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t start = 1000000) : m_now(start) {}
    int64_t nowMs() override { return m_now; }
    void advance(int64_t ms) { m_now += ms; }

private:
    int64_t m_now;
};

}  // namespace ddzserver
