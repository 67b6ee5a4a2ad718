/*
 * Drives per-frame updates and keyed interval timers, both bound to a target object. Each step
 * runs the updates first and then the timers, skipping paused targets; one pause flag per target
 * covers both kinds. Removal only marks an entry, and compact deletes marked entries once no walk
 * is running, so callbacks may schedule and unschedule freely. Targets are retained only around
 * their callbacks, so a target must be unscheduled before it dies.
 */
#include "base/Scheduler.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include "base/Console.h"

namespace eng {

namespace {

// "MyLayer" for an object of class MyLayer.
std::string className(const Ref* target) {
    const char* mangled = typeid(*target).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // The demangler allocates with malloc, hence free; on failure plain is null, which free
    // accepts.
    std::free(plain);
    return name;
}

// Rejects control bytes and DEL only; bytes from 0x80 up pass, so UTF-8 text counts as printable.
bool printable(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

// A key as a line can show it: the member-function keys of nodes ("sel:" and the pointer's bytes)
// and any other key that is not text read as the target's class and the timer's place among the
// target's timers.
std::string Scheduler::describeTimer(const Timer& timer) const {
    if (timer.key.compare(0, 4, "sel:") != 0 && printable(timer.key)) return timer.key;
    int ordinal = 0;
    for (const Timer* t : m_timers) {
        if (t->removed || t->target != timer.target) continue;
        // Counts from 1 over the target's live timers, so its second one reads as "MyLayer timer
        // #2".
        ++ordinal;
        if (t == &timer) break;
    }
    return className(timer.target) + " timer #" + std::to_string(ordinal);
}

Scheduler::~Scheduler() {
    for (Timer* t : m_timers) delete t;
    for (Update* u : m_updates) delete u;
}

// Skips removed timers, so a key is free again at once, even while its old entry still awaits
// deletion.
Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Ref* target) const {
    for (Timer* t : m_timers)
        if (!t->removed && t->target == target && t->key == key) return t;
    return nullptr;
}

void Scheduler::schedule(ScheduleCallback callback, Ref* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target || !callback) return;
    if (const Timer* running = findTimer(key, target)) {
        // The running timer wins: the new callback, interval, repeat and delay are all dropped.
        log("Scheduler: timer '%s' already scheduled; keeping its phase", describeTimer(*running).c_str());
        return;
    }
    Timer* t = new Timer{
        target,      key,   std::move(callback), std::max(0.f, interval), std::max(0.f, delay), repeat, 0, 0.f,
        delay > 0.f, false, m_nextOrder++};
    m_timers.push_back(t);
    // An existing pause entry outranks the argument, so a second timer on a paused target starts
    // paused too.
    if (m_paused.find(target) == m_paused.end()) m_paused[target] = paused;
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (Timer* t = findTimer(key, target)) t->removed = true;
    compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    // Every target with timers or an update has a pause entry: none, nothing to remove.
    if (m_paused.find(target) == m_paused.end()) return;
    for (Timer* t : m_timers)
        if (t->target == target) t->removed = true;
    for (Update* u : m_updates)
        if (u->target == target) u->removed = true;
    m_paused.erase(target);
    compact();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(ScheduleCallback callback, Ref* target, bool paused) {
    if (!target || !callback || isUpdateScheduled(target)) return;
    m_updates.push_back(new Update{target, std::move(callback), false});
    if (m_paused.find(target) == m_paused.end()) m_paused[target] = paused;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (Update* u : m_updates)
        if (u->target == target) u->removed = true;
    compact();
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    for (Update* u : m_updates)
        if (!u->removed && u->target == target) return true;
    return false;
}

// Creates the entry if there is none, so a target can be paused before anything is scheduled for
// it; setTargetPaused changes existing entries only.
void Scheduler::pauseTarget(Ref* target) { m_paused[target] = true; }
void Scheduler::resumeTarget(Ref* target) { m_paused[target] = false; }

void Scheduler::setTargetPaused(const Ref* target, bool paused) {
    auto it = m_paused.find(target);
    if (it != m_paused.end()) it->second = paused;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = m_paused.find(target);
    return it != m_paused.end() && it->second;
}

void Scheduler::update(float dt) {
    updatePerFrame(dt);
    // Counts its timers after the updates have run, so a timer scheduled by an update callback is
    // already advanced in this step.
    updateTimers(dt);
}

void Scheduler::updatePerFrame(float dt) {
    ++m_iterating;
    // Entries added during the walk start next step.
    size_t n = m_updates.size();
    for (size_t i = 0; i < n; ++i) {
        Update* u = m_updates[i];
        if (u->removed || isTargetPaused(u->target)) continue;
        // Keeps the target alive if its own callback drops the last outside reference.
        RefPtr<Ref> hold(u->target);
        // Called in place: entries are deleted only by compact(), never during a walk.
        u->callback(dt);
    }
    --m_iterating;
    compact();
}

void Scheduler::updateTimers(float dt) {
    ++m_iterating;
    size_t n = m_timers.size();
    for (size_t i = 0; i < n; ++i) {
        Timer* t = m_timers[i];
        if (t->removed || isTargetPaused(t->target)) continue;
        RefPtr<Ref> hold(t->target);
        t->elapsed += dt;
        if (t->interval <= 0.f && !t->useDelay) {
            // Every-step timer (or a one-shot with no delay): once per step with the step's dt.
            ++t->fired;
            // repeat counts the calls after the first: 0 fires once, 2 fires three times.
            bool last = t->repeat != kRepeatForever && t->fired > t->repeat;
            // Marked before the call, so the callback can schedule the same key again without
            // being turned away as a duplicate.
            if (last) t->removed = true;
            t->callback(dt);
            continue;
        }
        // Catches up on long steps: with interval 0.5 and elapsed 1.2 it fires twice and keeps 0.2
        // for the next step. A callback that unschedules its timer ends the loop.
        while (!t->removed) {
            // The delay replaces the first interval: delay 1 and interval 0.5 fire at 1.0, 1.5,
            // 2.0.
            float due = t->useDelay ? t->delay : t->interval;
            if (due <= 0.f) due = 0.f;
            // Small tolerance so fixed steps that add up to the interval fire on time.
            if (t->elapsed + 1e-5f < due) break;
            t->elapsed -= due;
            // The tolerance can let a timer fire slightly early, which would leave a tiny negative
            // remainder.
            if (t->elapsed < 0) t->elapsed = 0;
            t->useDelay = false;
            ++t->fired;
            bool last = t->repeat != kRepeatForever && t->fired > t->repeat;
            if (last) t->removed = true;
            // Passes the nominal interval, not the step's dt, so each catch-up call accounts for
            // its own share of time.
            t->callback(t->interval > 0.f ? t->interval : due);
            if (due <= 0.f) break;  // zero interval after a delay: once per step
        }
    }
    --m_iterating;
    compact();
}

void Scheduler::compact() {
    // m_iterating is a depth count, so a walk started inside a callback leaves deletion to the
    // outermost one.
    if (m_iterating) return;
    // Deleting inside the predicate works because remove_if tests each element exactly once; erase
    // then cuts off the leftover slots.
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [](Timer* t) {
                                      if (t->removed) {
                                          delete t;
                                          return true;
                                      }
                                      return false;
                                  }),
                   m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(),
                                   [](Update* u) {
                                       if (u->removed) {
                                           delete u;
                                           return true;
                                       }
                                       return false;
                                   }),
                    m_updates.end());
}

// Leaves out timers that are marked but not yet deleted, so the count is right during a walk too.
size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (Timer* t : m_timers)
        if (!t->removed) ++n;
    return n;
}

}  // namespace eng
