#include "base/ActionManager.h"
#include <algorithm>
#include "2d/Node.h"

namespace eng {

ActionManager::~ActionManager() {
    std::vector<Entry*> entries;
    entries.swap(m_entries);
    m_byTarget.clear();
    for (Entry* e : entries) {
        for (Action* a : e->actions)
            if (a) a->release();
        if (e->target) e->target->release();
        delete e;
    }
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        e = new Entry{target, {}, paused};
        target->retain();
        m_entries.push_back(e);
        m_byTarget.emplace(target, e);
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (Action*& a : e->actions) {
        if (!a) continue;
        Action* act = a;
        a = nullptr;
        m_holes = true;
        act->stop();
        act->release();
    }
    letGoIfIdle(e);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto remove = [&](Entry* e) {
        for (Action*& a : e->actions)
            if (a == action) {
                a = nullptr;
                m_holes = true;
                action->stop();
                action->release();
                letGoIfIdle(e);
                return true;
            }
        return false;
    };
    if (Entry* e = find(action->getOriginalTarget()))
        if (remove(e)) return;
    for (Entry* e : m_entries)
        if (e->target && remove(e)) return;
}

// A target left without actions is let go at once (its node may be going); its entry is swept
// with the others at the end of the next update, so a removal costs no walk over every entry.
void ActionManager::letGoIfIdle(Entry* e) {
    if (!e->target) return;
    for (Action* a : e->actions)
        if (a) return;
    Node* target = e->target;
    m_byTarget.erase(target);
    e->target = nullptr;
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
    Entry* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = find(target);
    if (!e) return 0;
    return size_t(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    ++m_iterating;
    // Entries appended during the walk (new targets) start next step; new actions on an existing
    // target are appended to its list and also wait, because we walk a snapshot of the count.
    size_t nEntries = m_entries.size();
    for (size_t i = 0; i < nEntries; ++i) {
        Entry* e = m_entries[i];
        if (e->paused || !e->target) continue;
        RefPtr<Node> hold(e->target);
        size_t nActions = e->actions.size();
        for (size_t j = 0; j < nActions; ++j) {
            Action* a = e->actions[j];
            if (!a) continue;
            RefPtr<Action> keep(a);
            a->step(dt);
            // The action may have been removed by its own callback.
            if (j < e->actions.size() && e->actions[j] == a && a->isDone()) {
                e->actions[j] = nullptr;
                m_holes = true;
                a->stop();
                a->release();
            }
            if (e->paused) break;
        }
    }
    --m_iterating;
    compact();
}

void ActionManager::compact() {
    if (m_iterating || !m_holes) return;
    m_holes = false;
    // Targets are let go only once the lists are consistent: a release may destroy a node, whose
    // clean-up comes back here.
    std::vector<Node*> released;
    size_t kept = 0;
    for (Entry* e : m_entries) {
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
        if (!e->actions.empty()) {
            m_entries[kept++] = e;
            continue;
        }
        if (e->target) {
            m_byTarget.erase(e->target);
            released.push_back(e->target);
        }
        delete e;
    }
    m_entries.resize(kept);
    for (Node* target : released) target->release();
}

}  // namespace eng
