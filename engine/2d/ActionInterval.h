#pragma once
#include <initializer_list>
#include <vector>
#include "base/Action.h"
#include "base/RefVector.h"
#include "base/Types.h"

namespace eng {

// Interval actions. Each one is made by `create(...)` (autoreleased, null when its arguments are
// refused) and changes its target in update(t), t running from 0 to 1 over the duration; at t = 1
// the "to" actions land exactly on their end value.
//
// Moves stack: a move adds only its own displacement, so a move-by and a move-to (or a jump, or a
// Bezier) running together add up, and a position set meanwhile by other code is kept as an
// offset.

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& deltaPosition);
    virtual bool initWithDuration(float duration, const Vec2& deltaPosition);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    // Moves the start and end by whatever others did to the position since our last update.
    void absorbOutsideMoves();

    // What a step reads lies in the first 64 bytes; the end, read only at the end, after it.
    Vec2 m_positionDelta;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
    Vec2 m_endPosition;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position) override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }  // the start is unknown before running

protected:
    Vec2 m_targetPosition;  // the end as given
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    virtual bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override { return nullptr; }

protected:
    float m_endScaleX = 1, m_endScaleY = 1;
    float m_startScaleX = 1, m_startScaleY = 1;
    float m_deltaX = 0, m_deltaY = 0;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool initWithDuration(float duration, float factorX, float factorY) override;
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

protected:
    float m_factorX = 1, m_factorY = 1;
};

// Turns by the shorter way to the given angle (degrees, clockwise).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    virtual bool initWithDuration(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }

protected:
    float m_dstAngle = 0, m_startAngle = 0, m_diffAngle = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    virtual bool initWithDuration(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    float m_deltaAngle = 0, m_startAngle = 0;
};

// Opacity from the target's current value to a value; in-between values are cut to integers.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, int opacity);
    virtual bool initWithDuration(float duration, int opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    FadeTo* reverse() const override { return nullptr; }

protected:
    int m_toOpacity = 255, m_fromOpacity = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;  // a fade-out
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;  // a fade-in
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    virtual bool initWithDuration(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    TintTo* reverse() const override { return nullptr; }

protected:
    Color3B m_to, m_from;
};

// Control points and end of a cubic Bezier path; relative to the start for BezierBy, absolute
// for BezierTo.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    virtual bool initWithDuration(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    const BezierConfig& getConfig() const { return m_config; }

protected:
    BezierConfig m_config;  // relative to the start while running
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
    Vec2 m_endPosition;
};

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config) override;
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }

protected:
    BezierConfig m_toConfig;  // as given
};

// Moves by a displacement in `jumps` parabolic hops of the given height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& deltaPosition, float height, int jumps);
    virtual bool initWithDuration(float duration, const Vec2& deltaPosition, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 m_delta;
    float m_height = 0;
    int m_jumps = 1;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
    Vec2 m_endPosition;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps) override;
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

protected:
    Vec2 m_targetPosition;
};

// Shows and hides the target `blinks` times; the visibility it had at the start comes back when
// the action stops.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    virtual bool initWithDuration(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;

protected:
    int m_times = 1;
    bool m_originalVisible = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override { (void)t; }
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

// Camera turn about the vertical axis. Headless it drives the target's y-rotation from angleZ by
// deltaAngleZ; the radius and the x angles are kept for a renderer that wants them.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    virtual bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                  float angleX, float deltaAngleX);
    void update(float t) override;
    OrbitCamera* clone() const override;
    OrbitCamera* reverse() const override;
    float getRadius() const { return m_radius; }
    float getAngleX() const { return m_angleX; }

protected:
    float m_startRadius = 0, m_deltaRadius = 0, m_angleZ = 0, m_deltaAngleZ = 0;
    float m_startAngleX = 0, m_deltaAngleX = 0;
    float m_radius = 0, m_angleX = 0;  // current values
};

// --- composition ---
//
// Sequence, Spawn and Repeat run on elapsed time: whatever time overshoots one action goes on to
// the next, an instant action fires in the step its time is reached, and a step long enough to
// cover several actions runs each of them to its end in turn. Under an easing that overshoots,
// the last action gets the time past the end, so it overshoots too. A call-back inside them may
// remove the target or stop its actions; they stop walking at once when that happens.

class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    // Sequence::create(a, b, c) or with a trailing nullptr; null entries are skipped.
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    virtual bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    size_t getActionCount() const { return m_actions.size(); }
    FiniteTimeAction* getActionAt(size_t index) const { return m_actions.at(index); }

protected:
    // `final`: the real end, where every action runs to its end; before it, eased time past
    // the end goes to the last action as overshoot.
    void advanceTo(float time, bool final);
    bool interrupted(unsigned run) const { return run != m_run || !m_target; }

    void selectPart();

    // What a step in the middle of a part reads comes first, beside the base's fields, so that
    // it stays within the object's first 64 bytes.
    bool m_currentStarted = false;
    bool m_partIsLast = false;
    float m_partStart = 0;                // the action at m_current, its start and end
    FiniteTimeAction* m_part = nullptr;
    uint32_t m_current = 0;  // first action not yet finished
    float m_partEnd = 0;
    unsigned m_run = 0;  // changes on every start and stop
    uint32_t m_count = 0;
    Vector<FiniteTimeAction*> m_actions;
    std::vector<float> m_starts;  // start of each action, then the total
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    virtual bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;
    size_t getActionCount() const { return m_actions.size(); }
    FiniteTimeAction* getActionAt(size_t index) const { return m_actions.at(index); }

protected:
    enum State : uint8_t { Waiting, Running, Finished };
    // `final`: the real end, where every action runs to its end; before it, eased time past
    // the end goes to the last action as overshoot.
    void advanceTo(float time, bool final);
    bool interrupted(unsigned run) const { return run != m_run || !m_target; }

    Vector<FiniteTimeAction*> m_actions;
    std::vector<State> m_states;
    unsigned m_run = 0;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    virtual bool initWithAction(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
    unsigned getTimes() const { return m_times; }
    unsigned getCompletedTimes() const { return m_completed; }

protected:
    // `final`: the real end, where every action runs to its end; before it, eased time past
    // the end goes to the last action as overshoot.
    void advanceTo(float time, bool final);
    bool interrupted(unsigned run) const { return run != m_run || !m_target; }

    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 0;
    unsigned m_completed = 0;
    bool m_innerRunning = false;
    unsigned m_run = 0;
};

// Never done; restarts its action each time it ends, carrying the time left over.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    virtual bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override { (void)t; }
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    bool interrupted(unsigned run) const { return run != m_run || !m_target; }

    bool m_innerRunning = false;
    float m_innerElapsed = 0;
    unsigned m_run = 0;
    RefPtr<ActionInterval> m_inner;
};

}  // namespace eng
