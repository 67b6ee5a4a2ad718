#pragma once
#include "base/Ref.h"
#include "base/SmallObjects.h"

namespace eng {

class Node;

// Base of every action. The action manager calls startWithTarget once, then step(dt) each frame
// until isDone(), then stop(). Subclasses of ActionInterval override update(t) with t in [0, 1].
// Actions start on a cache line, so that what a frame reads of a small one lies in a single line.
class alignas(64) Action : public Ref {
public:
    ENG_SMALL_OBJECT_STORAGE
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }
    virtual void startWithTarget(Node* target) {
        m_target = target;
        m_originalTarget = target;
    }
    virtual void stop() { m_target = nullptr; }
    virtual bool isDone() const { return true; }
    virtual void step(float dt) { (void)dt; }
    virtual void update(float t) { (void)t; }

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    // The tag first: it fills the base's padding, so a small action's state fits one cache line.
    int m_tag = INVALID_TAG;
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float m_duration = 0;
};

// An action with a duration. step() accumulates elapsed time and calls update(elapsed / duration).
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Tolerant so that frame steps adding up to the duration (60 x 1/60 s) finish on time.
    bool isDone() const override { return m_elapsed + 1e-5f * (m_duration > 1.f ? m_duration : 1.f) >= m_duration; }
    float getElapsed() const { return m_elapsed; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    // Starting sets it to zero: the first step counts from there. Nothing of the base follows it,
    // so a move's state lies in the object's first 64 bytes.
    float m_elapsed = 0;
};

// Happens at once: update(1) in its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        m_done = false;
    }
    bool isDone() const override { return m_done; }
    void step(float dt) override {
        (void)dt;
        m_done = true;
        update(1.f);
    }
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    bool m_done = false;
};

}  // namespace eng
