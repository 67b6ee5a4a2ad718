#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>
#include "base/Action.h"

namespace eng {

class Node;

// Runs actions. Targets and actions are retained while they run; a target's actions run only
// while it is not paused (nodes off the running scene are paused).
class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);

private:
    struct Entry {
        Node* target;
        std::vector<Action*> actions;  // retained; nullptr marks a removed slot
        bool paused = false;
    };
    Entry* find(const Node* target) const;
    void compact();
    void letGoIfIdle(Entry* e);

    std::vector<Entry*> m_entries;  // in the order targets got their first action: the update order
    std::unordered_map<const Node*, Entry*> m_byTarget;
    int m_iterating = 0;
    // Some slot was emptied since the last compaction: the lists are swept only then.
    bool m_holes = false;
};

}  // namespace eng
