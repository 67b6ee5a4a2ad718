/*
 * Reads the system's clocks and holds the pointer to the clock in use, which starts as the
 * built-in one and can be swapped.
 */
#include "base/Clock.h"
#include <cstdlib>
#include <time.h>

namespace eng {

namespace {
Clock g_systemClock;
Clock* g_clock = &g_systemClock;
unsigned g_generation = 0;
}  // namespace

Clock* Clock::getInstance() { return g_clock; }
void Clock::setInstance(Clock* clock) {
    g_clock = clock ? clock : &g_systemClock;
    // Counts even when the same clock is installed again.
    ++g_generation;
}
unsigned Clock::getInstanceGeneration() { return g_generation; }

double Clock::monotonicSeconds() {
    timespec ts{};
#ifdef CLOCK_BOOTTIME
    clock_gettime(CLOCK_BOOTTIME, &ts);
#else
    clock_gettime(CLOCK_MONOTONIC, &ts);
#endif
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double Clock::wallSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // The integer division drops what is below a microsecond: 1999 ns counts as 1 µs.
    return double(ts.tv_sec) + double(ts.tv_nsec / 1000) * 1e-6;
}

std::tm Clock::localTime(int64_t wallSecond) {
    std::tm out{};
    time_t t = time_t(wallSecond);
    localtime_r(&t, &out);
    return out;
}

void Clock::setTimeZone(const char* tz) {
    if (tz && *tz)
        setenv("TZ", tz, 1);
    else
        unsetenv("TZ");
    // localtime_r need not reread TZ by itself, so the change is applied here.
    tzset();
}

}  // namespace eng
