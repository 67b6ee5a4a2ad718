#pragma once
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>
#include "base/Ref.h"

namespace eng {

using ScheduleCallback = std::function<void(float dt)>;
constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;

// Per-frame updates and timers. One timer per (target, key): scheduling it again keeps the running
// timer and its phase. Targets are not retained while scheduled (nodes unschedule themselves on
// clean-up and destruction; plain objects must unschedule themselves) but are held during a call.
// A timer with `repeat` r fires r + 1 times; kRepeatForever never stops. Long steps catch up: a timer
// fires once per whole interval elapsed, each call receiving the interval as dt.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();

    void schedule(ScheduleCallback callback, Ref* target, const std::string& key, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0.f, bool paused = false);
    void scheduleOnce(ScheduleCallback callback, Ref* target, const std::string& key, float delay,
                      bool paused = false) {
        schedule(std::move(callback), target, key, 0.f, 0, delay, paused);
    }
    void unschedule(const std::string& key, Ref* target);
    void unscheduleAllForTarget(Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    // Per-frame update: callback(dt) every step, in registration order.
    void scheduleUpdate(ScheduleCallback callback, Ref* target, bool paused = false);
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;
    // Pauses or resumes a target that has timers, an update or an earlier pause; any other target
    // is left without state (a node entering or leaving the scene: it passes its own state when it
    // schedules), so a thousand nodes coming and going cost no bookkeeping.
    void setTargetPaused(const Ref* target, bool paused);

    void update(float dt);          // updates, then timers
    void updatePerFrame(float dt);  // step (5) alone
    void updateTimers(float dt);    // step (6) alone

    size_t timerCount() const;

private:
    struct Timer {
        Ref* target;
        std::string key;
        ScheduleCallback callback;
        float interval;
        float delay;
        unsigned repeat;
        unsigned fired = 0;
        float elapsed = 0;
        bool useDelay;
        bool removed = false;
        uint64_t order;
    };
    struct Update {
        Ref* target;
        ScheduleCallback callback;
        bool removed = false;
    };
    Timer* findTimer(const std::string& key, const Ref* target) const;
    void compact();
    std::string describeTimer(const Timer& timer) const;

    std::vector<Timer*> m_timers;
    std::vector<Update*> m_updates;
    std::unordered_map<const Ref*, bool> m_paused;
    uint64_t m_nextOrder = 0;
    int m_iterating = 0;
};

}  // namespace eng
