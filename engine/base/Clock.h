#pragma once
#include <cstdint>
#include <ctime>

namespace eng {

// The one source of time. Durations read monotonicSeconds() (on Linux the boot-time clock, which
// keeps counting while the device sleeps and ignores wall-clock changes); dates and texts read the
// wall clock. Tests install a ManualClock and move it with each step.
class Clock {
public:
    virtual ~Clock() = default;
    static Clock* getInstance();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void setInstance(Clock* clock);
    // Counts setInstance calls: a reading kept from before the last one came from another clock
    // and cannot be compared with a new reading.
    static unsigned getInstanceGeneration();

    virtual double monotonicSeconds();
    virtual double wallSeconds();
    int64_t wallSecondsWhole() { return int64_t(wallSeconds()); }
    // Broken-down local time of a wall-clock second, in the configured zone.
    virtual std::tm localTime(int64_t wallSecond);
    // Local zone as a POSIX TZ string ("" = the process default).
    void setTimeZone(const char* tz);
};

// A clock that moves only when told: tests and the fixed-step driver.
class ManualClock : public Clock {
public:
    ManualClock(double monotonic = 1000.0, double wall = 1767225600.0) : m_mono(monotonic), m_wall(wall) {}
    double monotonicSeconds() override { return m_mono; }
    double wallSeconds() override { return m_wall; }
    void advance(double seconds) {
        m_mono += seconds;
        m_wall += seconds;
    }
    // A changed wall clock: moves dates only, never durations.
    void setWall(double wall) { m_wall = wall; }
    void advanceMonotonicOnly(double seconds) { m_mono += seconds; }

private:
    double m_mono;
    double m_wall;
};

}  // namespace eng
