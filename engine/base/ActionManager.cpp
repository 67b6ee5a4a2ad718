#include "base/ActionManager.h"
#include <algorithm>
#include "2d/Node.h"

namespace eng {

bool ActionManager::Entry::idle() const {
    if (first) return false;
    for (Action* a : more)
        if (a) return false;
    return true;
}

ActionManager::~ActionManager() {
    std::vector<Entry> entries;
    entries.swap(m_entries);
    m_byTarget.clear();
    for (Entry& e : entries) {
        for (size_t j = 0; j < e.slots(); ++j)
            if (Action* a = e.slot(j)) a->release();
        if (e.target) e.target->release();
    }
}

size_t ActionManager::find(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? npos : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    size_t index = find(target);
    if (index == npos) {
        index = m_entries.size();
        m_entries.emplace_back();
        m_entries.back().target = target;
        m_entries.back().paused = paused;
        target->retain();
        m_byTarget.emplace(target, index);
    }
    action->retain();
    Entry& e = m_entries[index];
    // The inline slot takes an action only while nothing follows it, so the order holds.
    if (!e.first && e.more.empty())
        e.first = action;
    else
        e.more.push_back(action);
    if (m_iterating) {
        if (e.waiting++ == 0) m_waiting.push_back(index);
    }
    action->startWithTarget(target);
}

// The slot is emptied before the action is told to stop: its stop may come back here.
void ActionManager::removeAt(size_t entry, size_t slot) {
    Action*& s = m_entries[entry].slot(slot);
    Action* act = s;
    if (!act) return;
    s = nullptr;
    m_holes = true;
    act->stop();
    act->release();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    const size_t index = find(target);
    if (index == npos) return;
    for (size_t j = 0; j < m_entries[index].slots(); ++j) removeAt(index, j);
    letGoIfIdle(index);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto removeFrom = [&](size_t index) {
        const Entry& e = m_entries[index];
        if (!e.target) return false;
        for (size_t j = 0; j < e.slots(); ++j)
            if (e.slot(j) == action) {
                removeAt(index, j);
                letGoIfIdle(index);
                return true;
            }
        return false;
    };
    const size_t index = find(action->getOriginalTarget());
    if (index != npos && removeFrom(index)) return;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (removeFrom(i)) return;
}

// A target left without actions is let go at once (its node may be going); its entry stays in
// the array, skipped by the walk, until enough of them have gathered to be worth dropping.
void ActionManager::letGoIfIdle(size_t index) {
    Entry& e = m_entries[index];
    if (!e.target || !e.idle()) return;
    Node* target = e.target;
    m_byTarget.erase(target);
    e.target = nullptr;
    ++m_dead;
    m_holes = true;
    target->release();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    while (Action* a = getActionByTag(tag, target)) removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const size_t index = find(target);
    if (index == npos) return nullptr;
    const Entry& e = m_entries[index];
    for (size_t j = 0; j < e.slots(); ++j)
        if (Action* a = e.slot(j); a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const size_t index = find(target);
    if (index == npos) return 0;
    const Entry& e = m_entries[index];
    size_t n = 0;
    for (size_t j = 0; j < e.slots(); ++j)
        if (e.slot(j)) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    const size_t index = find(target);
    if (index != npos) m_entries[index].paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    const size_t index = find(target);
    if (index != npos) m_entries[index].paused = false;
}

namespace {
constexpr size_t kAhead = 8;
}

void ActionManager::update(float dt) {
    ++m_iterating;
    // Entries appended during the walk (new targets) start next step; new actions on an existing
    // target are appended to its list and also wait, counted as waiting. An action may add
    // targets, so the array is indexed afresh after every step.
    const size_t nEntries = m_entries.size();
    for (size_t i = 0; i < nEntries; ++i) {
        // The targets and their actions lie all over the heap: ask for those of a few entries
        // ahead, so that they are at hand when the walk gets there.
        if (i + kAhead < nEntries) {
            __builtin_prefetch(m_entries[i + kAhead].first);
            __builtin_prefetch(m_entries[i + kAhead].target);
        }
        if (m_entries[i].paused || !m_entries[i].target) continue;
        RefPtr<Node> hold(m_entries[i].target);
        const size_t nSlots = m_entries[i].slots() - m_entries[i].waiting;
        for (size_t j = 0; j < nSlots; ++j) {
            Action* a = m_entries[i].slot(j);
            if (!a) continue;
            RefPtr<Action> keep(a);
            a->step(dt);
            Entry& e = m_entries[i];
            // The target may have been let go, or the action removed, by the action itself.
            if (!e.target) break;
            Action*& s = e.slot(j);
            if (s == a && a->isDone()) {
                s = nullptr;
                m_holes = true;
                a->stop();
                a->release();
            }
            if (m_entries[i].paused || !m_entries[i].target) break;
        }
    }
    if (--m_iterating == 0) {
        for (size_t index : m_waiting) m_entries[index].waiting = 0;
        m_waiting.clear();
    }
    sweep();
}

void ActionManager::sweep() {
    if (m_iterating || !m_holes) return;
    m_holes = false;
    // Targets are let go only once the lists are consistent: a release may destroy a node, whose
    // clean-up comes back here.
    std::vector<Node*> released;
    for (Entry& e : m_entries) {
        if (!e.target) {
            e.more.clear();
            continue;
        }
        e.more.erase(std::remove(e.more.begin(), e.more.end(), nullptr), e.more.end());
        if (!e.first && !e.more.empty()) {
            e.first = e.more.front();
            e.more.erase(e.more.begin());
        }
        if (e.first) continue;
        m_byTarget.erase(e.target);
        released.push_back(e.target);
        e.target = nullptr;
        ++m_dead;
    }
    dropDeadEntries();
    for (Node* target : released) target->release();
}

// Dropping entries moves the others, whose places the look-up then learns again: done once a
// quarter of the array is dead, so it costs each let-go target a constant share.
void ActionManager::dropDeadEntries() {
    if (m_dead == 0 || m_dead * 4 < m_entries.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].target) continue;
        if (i != kept) {
            m_entries[kept] = std::move(m_entries[i]);
            m_byTarget[m_entries[kept].target] = kept;
        }
        ++kept;
    }
    m_entries.erase(m_entries.begin() + long(kept), m_entries.end());
    m_dead = 0;
}

}  // namespace eng
