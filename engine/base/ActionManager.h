#pragma once
#include <cstddef>
#include <cstdint>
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
    // A target and its actions in the order they were added. The entries lie in one array and
    // the first action inline, so the frame's walk reads them in sequence and a target with a
    // single action costs it no list of its own.
    struct Entry {
        Node* target = nullptr;     // retained; null once let go
        Action* first = nullptr;    // retained; null when removed
        std::vector<Action*> more;  // retained; nullptr marks a removed slot
        bool paused = false;
        // Actions added while the frame's walk is under way, at the end of the list: they wait
        // for the next frame, whether or not the walk has reached this target yet.
        uint32_t waiting = 0;
        size_t slots() const { return 1 + more.size(); }
        Action*& slot(size_t j) { return j == 0 ? first : more[j - 1]; }
        Action* slot(size_t j) const { return j == 0 ? first : more[j - 1]; }
        bool idle() const;
    };
    // Index of the target's entry, or npos.
    size_t find(const Node* target) const;
    void removeAt(size_t entry, size_t slot);
    void sweep();
    void dropDeadEntries();
    void letGoIfIdle(size_t entry);

    static constexpr size_t npos = size_t(-1);
    std::vector<Entry> m_entries;  // in the order targets got their first action: the update order
    std::unordered_map<const Node*, size_t> m_byTarget;
    std::vector<size_t> m_waiting;  // entries with waiting actions
    size_t m_dead = 0;  // entries let go and not yet dropped from the array
    int m_iterating = 0;
    // Some slot was emptied since the last sweep: the lists are swept only then.
    bool m_holes = false;
};

}  // namespace eng
