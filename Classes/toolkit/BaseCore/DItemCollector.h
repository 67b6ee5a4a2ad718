#pragma once
#include <functional>
#include "2d/Node.h"

// Flies nodes to its own position (a swing-out move with a scale pulse), removes each one on
// arrival and then calls the arrival callback with itself. Add the collector and the flying nodes
// to the same parent, so the collector's position is in their coordinates.
class DItemCollector : public eng::Node {
public:
    typedef void (eng::Ref::*SEL_CallFuncO)(eng::Ref*);

    static DItemCollector* create();
    bool init() override;
    void update(float dt) override;
    void onExit() override;

    void setFloatTime(float seconds) { m_floatTime = seconds; }
    float getFloatTime() const { return m_floatTime; }
    // Read when each flight ends, so it may be set after addSource. The target is kept alive
    // while it is set and the collector is in the scene.
    void setCallback(eng::Ref* target, SEL_CallFuncO callback);
    template <class T>
    void setCallback(T* target, void (T::*callback)(eng::Ref*)) {
        setCallback(static_cast<eng::Ref*>(target), static_cast<SEL_CallFuncO>(callback));
    }
    // Starts one flight of the node.
    void addSource(eng::Node* node);

private:
    void arrived();

    eng::RefPtr<eng::Ref> m_target;
    SEL_CallFuncO m_callback = nullptr;
    float m_floatTime = 1.0f;
};
