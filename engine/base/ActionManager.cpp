#include "base/ActionManager.h"
#include <algorithm>
#include "2d/Node.h"

namespace eng {

ActionManager::~ActionManager() {
    std::vector<Entry*> entries;
    entries.swap(m_entries);
    for (Entry* e : entries) {
        for (Action* a : e->actions)
            if (a) a->release();
        e->target->release();
        delete e;
    }
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (Entry* e : m_entries)
        if (e->target == target) return e;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        e = new Entry{target, {}, paused};
        target->retain();
        m_entries.push_back(e);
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
        act->stop();
        act->release();
    }
    compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Entry* e : m_entries)
        for (Action*& a : e->actions)
            if (a == action) {
                a = nullptr;
                action->stop();
                action->release();
                compact();
                return;
            }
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
        if (e->paused) continue;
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
    if (m_iterating) return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        Entry* e = *it;
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
        if (e->actions.empty()) {
            Node* target = e->target;
            delete e;
            it = m_entries.erase(it);
            target->release();
        } else {
            ++it;
        }
    }
}

}  // namespace eng
