/*
 * Animates node properties over time and combines actions one after another, side by side or in
 * rounds. A simple action reads the node's state in startWithTarget() and computes each value in
 * update(t) from that start, not from the previous frame, so startWithTarget() has to come first.
 * Sequence, Spawn and Repeat turn both step() and update() into a time in seconds for advanceTo(),
 * which starts, updates and stops their children; RepeatForever does this in step(). Children can
 * run call-backs that stop or restart the parent, so these containers change m_run on every start
 * and stop and leave their loops when it has moved on.
 */
#include "2d/ActionInterval.h"
#include <algorithm>
#include <cmath>
#include "2d/Node.h"

namespace eng {

namespace {

// Takes the change, not the end value: lerp(10, 20, 0.5) is 20. Time is not clamped, so an
// overshooting ease goes past the end.
float lerp(float from, float delta, float t) { return from + delta * t; }

// Eased time can leave [0, 1], and converting a float outside the byte range is undefined, hence
// the clamp: from 200 to 255 at t = 1.1 gives 260.5, stored as 255. Fractions are cut off, not
// rounded.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    float v = float(from) + (float(to) - float(from)) * t;
    return uint8_t(std::min(255.f, std::max(0.f, v)));
}

// Cubic Bezier for one coordinate, from a to d, pulled towards b and c. The four weights add up to
// 1: for 0, 0, 10, 10 at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125, giving 5.
float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1.f - t;
    return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}

}  // namespace

// ---------------------------------------------------------------- MoveBy / MoveTo

MoveBy* MoveBy::create(float duration, const Vec2& deltaPosition) {
    return createAutoreleasedWith<MoveBy>([&](MoveBy* a) { return a->initWithDuration(duration, deltaPosition); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& deltaPosition) {
    ActionInterval::initWithDuration(duration);
    m_positionDelta = deltaPosition;
    return true;
}

// The start is read here and not at creation, so a repeated MoveBy continues from wherever the
// node is by then.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = m_previousPosition = target ? target->getPosition() : Vec2();
    m_endPosition = m_startPosition + m_positionDelta;
}

// Lets several moves act on one node. If this action last set x = 50 and finds 60, it shifts its
// start and end by 10 and carries on from there; otherwise its next update would wipe out the
// other movement. The caller must have checked m_target.
void MoveBy::absorbOutsideMoves() {
    Vec2 diff = m_target->getPosition() - m_previousPosition;
    if (diff == Vec2()) return;
    m_startPosition += diff;
    m_endPosition += diff;
}

void MoveBy::update(float t) {
    if (!m_target) return;
    absorbOutsideMoves();
    // The stored end is used at t = 1 so that rounding in the multiplication cannot leave the node
    // slightly off.
    Vec2 p = t == 1.f ? m_endPosition : m_startPosition + m_positionDelta * t;
    m_target->setPosition(p);
    // Must be exactly what was set, or the next update would take this action's own movement for
    // an outside one.
    m_previousPosition = p;
}

MoveBy* MoveBy::clone() const { return MoveBy::create(m_duration, m_positionDelta); }
MoveBy* MoveBy::reverse() const { return MoveBy::create(m_duration, -m_positionDelta); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleasedWith<MoveTo>([&](MoveTo* a) { return a->initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    ActionInterval::initWithDuration(duration);
    m_targetPosition = position;
    return true;
}

// Turns the absolute goal into a delta, which needs the start position the base call has just
// read. The base has computed m_endPosition from an old delta, so that is replaced too. Outside
// moves still shift the end: a move to x = 100 that is pushed by 10 on the way finishes at 110.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    m_positionDelta = m_targetPosition - m_startPosition;
    m_endPosition = m_targetPosition;
}

void MoveTo::update(float t) { MoveBy::update(t); }

// Copies the goal rather than the delta, which depends on where this run started.
MoveTo* MoveTo::clone() const { return MoveTo::create(m_duration, m_targetPosition); }

// ---------------------------------------------------------------- ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleasedWith<ScaleTo>([&](ScaleTo* a) { return a->initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    m_endScaleX = scaleX;
    m_endScaleY = scaleY;
    return true;
}

// Without a target the start counts as 1, the unscaled size.
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startScaleX = target ? target->getScaleX() : 1.f;
    m_startScaleY = target ? target->getScaleY() : 1.f;
    m_deltaX = m_endScaleX - m_startScaleX;
    m_deltaY = m_endScaleY - m_startScaleY;
}

// Writes absolute values from the recorded start, so, unlike the moves, it overwrites scale
// changes made by others during the run.
void ScaleTo::update(float t) {
    if (!m_target) return;
    if (t == 1.f) {
        m_target->setScaleX(m_endScaleX);
        m_target->setScaleY(m_endScaleY);
    } else {
        m_target->setScaleX(lerp(m_startScaleX, m_deltaX, t));
        m_target->setScaleY(lerp(m_startScaleY, m_deltaY, t));
    }
}

ScaleTo* ScaleTo::clone() const { return ScaleTo::create(m_duration, m_endScaleX, m_endScaleY); }

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleasedWith<ScaleBy>([&](ScaleBy* a) { return a->initWithDuration(duration, factorX, factorY); });
}

// Only the factors are kept; the end scale inherited from ScaleTo is unknown until the start scale
// is read.
bool ScaleBy::initWithDuration(float duration, float factorX, float factorY) {
    ActionInterval::initWithDuration(duration);
    m_factorX = factorX;
    m_factorY = factorY;
    return true;
}

// The base call reads the start scale but works out its deltas from a stale end, so both are
// computed again. A node at scale 2 with factor 3 gets end 6 and delta 4, and stands at 4 halfway.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_endScaleX = m_startScaleX * m_factorX;
    m_endScaleY = m_startScaleY * m_factorY;
    m_deltaX = m_endScaleX - m_startScaleX;
    m_deltaY = m_endScaleY - m_startScaleY;
}

ScaleBy* ScaleBy::clone() const { return ScaleBy::create(m_duration, m_factorX, m_factorY); }

// The opposite of factor 4 is 0.25. A factor of 0 has no inverse, and the null result makes an
// enclosing sequence or spawn refuse to reverse as well.
ScaleBy* ScaleBy::reverse() const {
    if (m_factorX == 0 || m_factorY == 0) return nullptr;
    return ScaleBy::create(m_duration, 1.f / m_factorX, 1.f / m_factorY);
}

// ---------------------------------------------------------------- RotateTo / RotateBy

RotateTo* RotateTo::create(float duration, float angle) {
    return createAutoreleasedWith<RotateTo>([&](RotateTo* a) { return a->initWithDuration(duration, angle); });
}

bool RotateTo::initWithDuration(float duration, float angle) {
    ActionInterval::initWithDuration(duration);
    m_dstAngle = angle;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Bring the start into (-360, 360) and turn the shorter way; the end may thus be the given
    // angle plus or minus a whole turn.
    m_startAngle = std::fmod(target ? target->getRotation() : 0.f, 360.f);
    m_diffAngle = m_dstAngle - m_startAngle;
    // From 10 to 350 the difference is 340; fmod(520, 360) - 180 gives -20, so the node turns back
    // and ends at -10. fmod also removes several whole turns at once. A difference of exactly 180
    // is left alone.
    if (m_diffAngle > 180.f) m_diffAngle = std::fmod(m_diffAngle + 180.f, 360.f) - 180.f;
    // The mirrored case: from 350 to 10 the difference is -340, and fmod(-520, 360) + 180 gives
    // 20, ending at 370.
    if (m_diffAngle < -180.f) m_diffAngle = std::fmod(m_diffAngle - 180.f, 360.f) + 180.f;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(lerp(m_startAngle, m_diffAngle, t));
}

RotateTo* RotateTo::clone() const { return RotateTo::create(m_duration, m_dstAngle); }

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    return createAutoreleasedWith<RotateBy>([&](RotateBy* a) { return a->initWithDuration(duration, deltaAngle); });
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
    ActionInterval::initWithDuration(duration);
    m_deltaAngle = deltaAngle;
    return true;
}

// The start angle is not reduced to one turn and the delta is used as given, so turns beyond 360
// degrees and their direction are kept.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startAngle = target ? target->getRotation() : 0.f;
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(lerp(m_startAngle, m_deltaAngle, t));
}

RotateBy* RotateBy::clone() const { return RotateBy::create(m_duration, m_deltaAngle); }
RotateBy* RotateBy::reverse() const { return RotateBy::create(m_duration, -m_deltaAngle); }

// ---------------------------------------------------------------- fades and tint

FadeTo* FadeTo::create(float duration, int opacity) {
    return createAutoreleasedWith<FadeTo>([&](FadeTo* a) { return a->initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, int opacity) {
    ActionInterval::initWithDuration(duration);
    // Limits the goal to the opacity range: 300 becomes 255 and -5 becomes 0.
    m_toOpacity = std::min(255, std::max(0, opacity));
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fromOpacity = target ? target->getOpacity() : 255;
}

void FadeTo::update(float t) {
    if (!m_target) return;
    float v = float(m_fromOpacity) + float(m_toOpacity - m_fromOpacity) * t;
    // The fraction is cut off: from 255 to 0, halfway is 127.5 and is set as 127.
    m_target->setOpacity(int(v));
}

FadeTo* FadeTo::clone() const { return FadeTo::create(m_duration, m_toOpacity); }

FadeIn* FadeIn::create(float duration) {
    // Only the goal is fixed. The fade begins at the node's present opacity, so a node already at
    // 255 shows no change.
    return createAutoreleasedWith<FadeIn>([&](FadeIn* a) { return a->initWithDuration(duration, 255); });
}
FadeIn* FadeIn::clone() const { return FadeIn::create(m_duration); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(m_duration); }

FadeOut* FadeOut::create(float duration) {
    return createAutoreleasedWith<FadeOut>([&](FadeOut* a) { return a->initWithDuration(duration, 0); });
}
FadeOut* FadeOut::clone() const { return FadeOut::create(m_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(m_duration); }

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createAutoreleasedWith<TintTo>([&](TintTo* a) { return a->initWithDuration(duration, color); });
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) { return create(duration, Color3B(r, g, b)); }

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    ActionInterval::initWithDuration(duration);
    m_to = color;
    return true;
}

// Without a target the start is white; update() then does nothing anyway.
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target ? target->getColor() : Color3B::WHITE;
}

void TintTo::update(float t) {
    if (!m_target) return;
    m_target->setColor(
        Color3B(lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t), lerpByte(m_from.b, m_to.b, t)));
}

TintTo* TintTo::clone() const { return TintTo::create(m_duration, m_to); }

// ---------------------------------------------------------------- Bezier

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAutoreleasedWith<BezierBy>([&](BezierBy* a) { return a->initWithDuration(duration, config); });
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    ActionInterval::initWithDuration(duration);
    m_config = config;
    return true;
}

// The control points and the end in m_config are offsets from this start, which is why update()
// runs the curve from 0 and adds the start afterwards.
void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = m_previousPosition = target ? target->getPosition() : Vec2();
    m_endPosition = m_startPosition + m_config.endPosition;
}

void BezierBy::update(float t) {
    if (!m_target) return;
    // Same handling of outside movement as in MoveBy::absorbOutsideMoves(): the whole curve is
    // shifted by what others added since the last update.
    Vec2 diff = m_target->getPosition() - m_previousPosition;
    if (diff != Vec2()) {
        m_startPosition += diff;
        m_endPosition += diff;
    }
    // Assumes the end and computes the curve for other times only, so t = 1 lands exactly on the
    // stored end.
    Vec2 p = m_endPosition;
    if (t != 1.f) {
        const BezierConfig& c = m_config;
        p = m_startPosition + Vec2(bezierAt(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
                                   bezierAt(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t));
    }
    m_target->setPosition(p);
    m_previousPosition = p;
}

BezierBy* BezierBy::clone() const { return BezierBy::create(m_duration, m_config); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, seen from its end.
    BezierConfig r;
    // The control points swap places because they are met in the opposite order. With end (10, 0)
    // and points (2, 5) and (8, 5), the result has end (-10, 0) and points (-2, 5) and (-8, 5).
    r.endPosition = -m_config.endPosition;
    r.controlPoint_1 = m_config.controlPoint_2 - m_config.endPosition;
    r.controlPoint_2 = m_config.controlPoint_1 - m_config.endPosition;
    return BezierBy::create(m_duration, r);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleasedWith<BezierTo>([&](BezierTo* a) { return a->initWithDuration(duration, config); });
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    ActionInterval::initWithDuration(duration);
    m_toConfig = config;
    return true;
}

// Rebuilds the relative curve from the absolute one at each start. m_toConfig is kept apart and
// never altered, so a restart from another place still leads to the same end. m_endPosition is set
// last because the base computed it from the previous m_config.
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    m_config.endPosition = m_toConfig.endPosition - m_startPosition;
    m_config.controlPoint_1 = m_toConfig.controlPoint_1 - m_startPosition;
    m_config.controlPoint_2 = m_toConfig.controlPoint_2 - m_startPosition;
    m_endPosition = m_toConfig.endPosition;
}

BezierTo* BezierTo::clone() const { return BezierTo::create(m_duration, m_toConfig); }

// ---------------------------------------------------------------- JumpBy / JumpTo

JumpBy* JumpBy::create(float duration, const Vec2& deltaPosition, float height, int jumps) {
    return createAutoreleasedWith<JumpBy>(
        [&](JumpBy* a) { return a->initWithDuration(duration, deltaPosition, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& deltaPosition, float height, int jumps) {
    // A negative count is refused before anything is stored. Zero is allowed and gives a straight
    // move, as frac then stays 0.
    if (jumps < 0) return false;
    ActionInterval::initWithDuration(duration);
    m_delta = deltaPosition;
    m_height = height;
    m_jumps = jumps;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = m_previousPosition = target ? target->getPosition() : Vec2();
    m_endPosition = m_startPosition + m_delta;
}

void JumpBy::update(float t) {
    if (!m_target) return;
    Vec2 diff = m_target->getPosition() - m_previousPosition;
    if (diff != Vec2()) {
        m_startPosition += diff;
        m_endPosition += diff;
    }
    Vec2 p = m_endPosition;
    if (t != 1.f) {
        // frac is the progress within the current jump: with 2 jumps, t = 0.25 is the middle of
        // the first and t = 0.5 the start of the second.
        float frac = std::fmod(t * float(m_jumps), 1.f);
        // The parabola 4f(1 - f) is 0 at both ends of a jump and 1 in its middle, so m_height is
        // the peak above the straight path. With height 50 and 2 jumps, t = 0.25 adds 50 and t =
        // 0.5 adds nothing.
        float y = m_height * 4.f * frac * (1.f - frac) + m_delta.y * t;
        p = m_startPosition + Vec2(m_delta.x * t, y);
    }
    m_target->setPosition(p);
    m_previousPosition = p;
}

JumpBy* JumpBy::clone() const { return JumpBy::create(m_duration, m_delta, m_height, m_jumps); }
// Only the path is negated. The height keeps its sign, so the way back also jumps in the same
// direction.
JumpBy* JumpBy::reverse() const { return JumpBy::create(m_duration, -m_delta, m_height, m_jumps); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleasedWith<JumpTo>(
        [&](JumpTo* a) { return a->initWithDuration(duration, position, height, jumps); });
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    // The delta is not known before the start, so zero stands in for it; the check for a negative
    // count is left to the base.
    if (!JumpBy::initWithDuration(duration, Vec2(), height, jumps)) return false;
    m_targetPosition = position;
    return true;
}

// As in MoveTo, the delta and the end are derived from the goal once the base has read the start
// position.
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_targetPosition - m_startPosition;
    m_endPosition = m_targetPosition;
}

JumpTo* JumpTo::clone() const { return JumpTo::create(m_duration, m_targetPosition, m_height, m_jumps); }

// ---------------------------------------------------------------- Blink, DelayTime, OrbitCamera

Blink* Blink::create(float duration, int blinks) {
    return createAutoreleasedWith<Blink>([&](Blink* a) { return a->initWithDuration(duration, blinks); });
}

bool Blink::initWithDuration(float duration, int blinks) {
    // update() divides by the count, so at least one blink is required.
    if (blinks < 1) return false;
    ActionInterval::initWithDuration(duration);
    m_times = blinks;
    return true;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Kept so that stop() can restore it, because blinking overwrites the node's visibility.
    m_originalVisible = target ? target->isVisible() : true;
}

void Blink::update(float t) {
    if (!m_target) return;
    // Each blink is hidden for its first half and shown for its second.
    float slice = 1.f / float(m_times);
    // With 2 blinks a slice is 0.5: t = 0.1 is hidden and t = 0.3 is shown. At t = 1 the remainder
    // is 0, which hides the node, so the final state depends on stop().
    float m = std::fmod(t, slice);
    m_target->setVisible(m > slice / 2.f);
}

void Blink::stop() {
    // Runs after a normal end and after an early stop alike, so the node does not stay hidden by a
    // half-finished blink.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

Blink* Blink::clone() const { return Blink::create(m_duration, m_times); }
Blink* Blink::reverse() const { return clone(); }

DelayTime* DelayTime::create(float duration) {
    // Has no effect of its own; it takes up time in a sequence, as Spawn::reverse() uses it.
    return createAutoreleasedWith<DelayTime>([&](DelayTime* a) { return a->initWithDuration(duration); });
}
DelayTime* DelayTime::clone() const { return DelayTime::create(m_duration); }
DelayTime* DelayTime::reverse() const { return clone(); }

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    return createAutoreleasedWith<OrbitCamera>([&](OrbitCamera* a) {
        return a->initWithDuration(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    });
}

bool OrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                   float angleX, float deltaAngleX) {
    ActionInterval::initWithDuration(duration);
    // The start values are stored apart from the running ones that update() overwrites, so clone()
    // and reverse() give the same result during and after a run.
    m_startRadius = m_radius = radius;
    m_deltaRadius = deltaRadius;
    m_angleZ = angleZ;
    m_deltaAngleZ = deltaAngleZ;
    m_startAngleX = m_angleX = angleX;
    m_deltaAngleX = deltaAngleX;
    return true;
}

// Tracks radius and both angles, but passes only the Z angle on to the node, as its Y rotation.
void OrbitCamera::update(float t) {
    m_radius = lerp(m_startRadius, m_deltaRadius, t);
    m_angleX = lerp(m_startAngleX, m_deltaAngleX, t);
    if (m_target) m_target->setRotationY(t == 1.f ? m_angleZ + m_deltaAngleZ : lerp(m_angleZ, m_deltaAngleZ, t));
}

OrbitCamera* OrbitCamera::clone() const {
    return OrbitCamera::create(m_duration, m_startRadius, m_deltaRadius, m_angleZ, m_deltaAngleZ, m_startAngleX,
                               m_deltaAngleX);
}

OrbitCamera* OrbitCamera::reverse() const {
    // Begins where this orbit ends and negates each change: radius 1 with delta 2 becomes radius 3
    // with delta -2.
    return OrbitCamera::create(m_duration, m_startRadius + m_deltaRadius, -m_deltaRadius, m_angleZ + m_deltaAngleZ,
                               -m_deltaAngleZ, m_startAngleX + m_deltaAngleX, -m_deltaAngleX);
}

// ---------------------------------------------------------------- Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleasedWith<Sequence>([&](Sequence* a) { return a->initWithActions(actions); });
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) { return create(actions.data()); }

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}

// Records when each part begins, plus the total as a last entry: durations 1, 0 and 2 give starts
// 0, 1, 1 and 3, so part i always ends at entry i + 1. Null entries are dropped. The times are
// fixed here, so later changes to a part's duration do not move them.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    m_actions.clear();
    m_starts.clear();
    m_starts.reserve(actions.size() + 1);
    float total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        m_actions.pushBack(a);
        m_starts.push_back(total);
        total += a->getDuration();
    }
    m_starts.push_back(total);
    m_count = uint32_t(m_actions.size());
    m_current = 0;
    selectPart();
    ActionInterval::initWithDuration(total);
    return true;
}

// Starts no part yet; advanceTo() does so when its time comes, so a part sees the node as the
// earlier ones left it. Raising m_run also makes an advanceTo() still active from the previous run
// give up.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++m_run;
    m_current = 0;
    m_currentStarted = false;
    selectPart();
}

// Hands the elapsed seconds straight to advanceTo(), without the division and multiplication by
// the duration that the update() route involves.
void Sequence::step(float dt) {
    m_elapsed += dt;
    // Once done, everything runs to its end, whatever the rounding of the elapsed time.
    const bool final = isDone();
    advanceTo(final ? m_duration : std::min(m_elapsed, m_duration), final);
}

// The route taken when an ease or another container drives the sequence. t may lie outside [0, 1];
// only exactly 1 counts as the end.
void Sequence::update(float t) { advanceTo(t == 1.f ? m_duration : t * m_duration, t == 1.f); }

// The part at m_current and where it starts and ends, or none past the last.
void Sequence::selectPart() {
    // Copies the current part's data into fields so that the common path needs no vector access.
    // m_part is a bare pointer; m_actions holds the action.
    if (m_current < m_count) {
        m_part = m_actions.at(m_current);
        m_partStart = m_starts[m_current];
        m_partEnd = m_starts[m_current + 1];
        m_partIsLast = m_current + 1 == m_count;
    } else {
        m_part = nullptr;
    }
}

// Brings the parts up to the given time. A long step can finish several: with durations 1 and 2,
// going from 0 to 1.5 starts, completes and stops the first, then starts the second at 0.25.
// Finished parts are not reopened if eased time runs back.
void Sequence::advanceTo(float time, bool final) {
    // In the middle of a part, the usual case, nothing but the sequence's first fields is read.
    if (m_currentStarted && m_part) {
        const float d = m_part->getDuration();
        if (d > 0 && (time < m_partEnd || (m_partIsLast && !final))) {
            // With parts of 1 and 2 seconds, time 2 gives the second part (2 - 1) / 2 = 0.5.
            // Nothing is read after the call, so no check for an interruption is needed.
            m_part->update((time - m_partStart) / d);
            return;
        }
    }
    // stop() and startWithTarget() both change m_run, so this copy is out of date once a child's
    // call-back has used either.
    const unsigned run = m_run;
    while (m_current < m_count) {
        // Local copies, because selectPart() below replaces the fields while this part still has
        // to be stopped.
        FiniteTimeAction* a = m_part;
        const float start = m_partStart, end = m_partEnd;
        if (!m_currentStarted) {
            // Only an easing that runs time backwards gets here before the start.
            if (time < start && m_current > 0) return;
            // Set before the call, so that a stop() from inside it also stops this part.
            m_currentStarted = true;
            a->startWithTarget(m_target);
            if (interrupted(run)) return;
        }
        const float d = a->getDuration();
        // The last action takes eased time past its end (overshoot) until the real end.
        if (d > 0 && (time < end || (m_partIsLast && !final))) {
            // Past the end the last part extrapolates: with parts of 1 and 2 seconds, time 3.3
            // gives (3.3 - 1) / 2 = 1.15.
            a->update((time - start) / d);
            return;
        }
        // A part whose time has passed still gets its end value, even if one step jumped right
        // over it. Parts without duration come straight here and so act once.
        a->update(1.f);
        // A call-back may have stopped us (and with us this action) or restarted us.
        if (interrupted(run)) return;
        // The state moves on before the part is stopped, so a stop() of the sequence from within
        // that call does not stop the same part twice.
        m_currentStarted = false;
        ++m_current;
        selectPart();
        a->stop();
        if (interrupted(run)) return;
    }
}

// Stops only a part that has been started. The flag is cleared first, so a nested stop() does not
// reach the part again.
void Sequence::stop() {
    ++m_run;
    if (m_currentStarted && m_current < m_count) {
        m_currentStarted = false;
        m_actions.at(m_current)->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // The parts are cloned too, so both sequences can run at once without sharing progress.
    for (FiniteTimeAction* a : m_actions) copies.push_back(a->clone());
    return Sequence::create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    // Counts down with an unsigned index: the test comes before the decrement, so index 0 is
    // visited and the loop then ends.
    for (size_t i = m_actions.size(); i-- > 0;) {
        FiniteTimeAction* r = m_actions.at(i)->reverse();
        // Must be checked here, as initWithActions() would silently drop the null and return a
        // shorter sequence.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return Sequence::create(reversed);
}

// ---------------------------------------------------------------- Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleasedWith<Spawn>([&](Spawn* a) { return a->initWithActions(actions); });
}

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) { return create(actions.data()); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}

// Lasts as long as its longest child, so durations 1 and 3 give 3. m_states runs parallel to
// m_actions, index by index, after null entries have been left out.
bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    m_actions.clear();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        m_actions.pushBack(a);
        longest = std::max(longest, a->getDuration());
    }
    m_states.assign(m_actions.size(), Waiting);
    ActionInterval::initWithDuration(longest);
    return true;
}

// Unlike a sequence, starts all children at once. If a call-back interrupts the loop, the
// remaining ones stay Waiting, and stop() leaves them alone.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned run = ++m_run;
    m_states.assign(m_actions.size(), Waiting);
    for (size_t i = 0; i < m_actions.size(); ++i) {
        // Marked before the call, so a stop() from inside it includes this child.
        m_states[i] = Running;
        m_actions.at(i)->startWithTarget(target);
        if (interrupted(run)) return;
    }
}

void Spawn::step(float dt) {
    m_elapsed += dt;
    // Once done, everything runs to its end, whatever the rounding of the elapsed time.
    const bool final = isDone();
    advanceTo(final ? m_duration : std::min(m_elapsed, m_duration), final);
}

void Spawn::update(float t) { advanceTo(t == 1.f ? m_duration : t * m_duration, t == 1.f); }

// Gives each running child its own share of the time. With durations 1 and 3, time 2 completes and
// stops the first and gives the second 2/3.
void Spawn::advanceTo(float time, bool final) {
    const unsigned run = m_run;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_states[i] != Running) continue;
        FiniteTimeAction* a = m_actions.at(i);
        const float d = a->getDuration();
        // Children as long as the spawn follow eased time past the end until the real end: at time
        // 3.3 of 3 they get 1.1. Shorter ones finish as soon as their own duration is reached.
        const bool longest = d >= m_duration;
        if (d > 0 && (time < d || (longest && !final))) {
            a->update(time / d);
            // Needed even after an ordinary update, because the loop goes on to other children
            // that a call-back may have stopped or restarted.
            if (interrupted(run)) return;
            continue;
        }
        a->update(1.f);
        if (interrupted(run)) return;
        // Set before the call, so a nested stop() skips this child.
        m_states[i] = Finished;
        a->stop();
        if (interrupted(run)) return;
    }
}

// Children that are finished or were never started are passed over, so each start is matched by
// one stop.
void Spawn::stop() {
    ++m_run;
    for (size_t i = 0; i < m_actions.size() && i < m_states.size(); ++i) {
        if (m_states[i] != Running) continue;
        m_states[i] = Finished;
        m_actions.at(i)->stop();
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : m_actions) copies.push_back(a->clone());
    return Spawn::create(copies);
}

Spawn* Spawn::reverse() const {
    // Each action reversed and shifted so that all of them end together, as they started.
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : m_actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        // With durations 1 and 3, the first child reversed waits 2 seconds and then runs for 1,
        // ending at 3 with the other.
        float wait = m_duration - a->getDuration();
        reversed.push_back(wait > 0 ? Sequence::create(DelayTime::create(wait), r) : r);
    }
    return Spawn::create(reversed);
}

// ---------------------------------------------------------------- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleasedWith<Repeat>([&](Repeat* a) { return a->initWithAction(action, times); });
}

// A count of 0 is accepted: the duration is then 0 and the inner action is never started.
bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    m_inner = action;
    m_times = times;
    ActionInterval::initWithDuration(action->getDuration() * float(times));
    return true;
}

// Starts the first round at once; later rounds are started in advanceTo().
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++m_run;
    m_completed = 0;
    m_innerRunning = false;
    if (m_times > 0) {
        m_innerRunning = true;
        m_inner->startWithTarget(target);
    }
}

void Repeat::step(float dt) {
    m_elapsed += dt;
    // Once done, everything runs to its end, whatever the rounding of the elapsed time.
    const bool final = isDone();
    advanceTo(final ? m_duration : std::min(m_elapsed, m_duration), final);
}

void Repeat::update(float t) { advanceTo(t == 1.f ? m_duration : t * m_duration, t == 1.f); }

// Completes as many rounds as fit into the time: with an inner duration of 2 and 3 rounds, time 5
// ends two and puts the third at (5 - 4) / 2 = 0.5. An inner action without duration runs all its
// rounds in one call.
void Repeat::advanceTo(float time, bool final) {
    const unsigned run = m_run;
    const float d = m_inner->getDuration();
    while (m_completed < m_times) {
        if (!m_innerRunning) {
            m_innerRunning = true;
            // Each round is a fresh start, so relative actions build on the result of the round
            // before.
            m_inner->startWithTarget(m_target);
            if (interrupted(run)) return;
        }
        // The last end is computed like the total, so the final round always completes.
        const float end = d * float(m_completed + 1);
        // Only the last round may run past its end under an overshooting ease; earlier ones give
        // way to the next.
        const bool last = m_completed + 1 == m_times;
        if (d > 0 && (time < end || (last && !final))) {
            m_inner->update((time - d * float(m_completed)) / d);
            return;
        }
        m_inner->update(1.f);
        if (interrupted(run)) return;
        // The round is counted and marked as ended before stop() is called, so an interruption
        // there finds consistent state.
        m_innerRunning = false;
        ++m_completed;
        m_inner->stop();
        if (interrupted(run)) return;
    }
}

void Repeat::stop() {
    ++m_run;
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return Repeat::create(m_inner->clone(), m_times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    // An inner action that cannot be reversed makes the whole repeat irreversible.
    return r ? Repeat::create(r, m_times) : nullptr;
}

// ---------------------------------------------------------------- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleasedWith<RepeatForever>([&](RepeatForever* a) { return a->initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    m_inner = action;
    // The duration is that of one round, not of the endless run.
    ActionInterval::initWithDuration(action->getDuration());
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++m_run;
    m_innerElapsed = 0;
    m_innerRunning = true;
    m_inner->startWithTarget(target);
}

// Keeps time per round and carries the surplus over, so rounds do not drift: with a round of 2
// seconds, 1.9 elapsed and a step of 0.3, the round ends and the next is set to 0.2 / 2 = 0.1.
void RepeatForever::step(float dt) {
    m_elapsed += dt;
    const unsigned run = m_run;
    const float d = m_inner->getDuration();
    m_innerElapsed += dt;
    for (;;) {
        if (!m_innerRunning) {
            m_innerRunning = true;
            m_inner->startWithTarget(m_target);
            if (interrupted(run)) return;
        }
        if (d > 0 && m_innerElapsed < d) {
            m_inner->update(m_innerElapsed / d);
            return;
        }
        m_inner->update(1.f);
        if (interrupted(run)) return;
        m_innerRunning = false;
        m_inner->stop();
        if (interrupted(run)) return;
        if (d <= 0) {
            // Nothing to carry: one round per step, restarted for the next.
            m_innerElapsed = 0;
            m_innerRunning = true;
            m_inner->startWithTarget(m_target);
            // Leaving here is essential: with a duration of 0 nothing would be subtracted below
            // and the loop would not end.
            return;
        }
        // The rest may span further rounds: 5 seconds with a round of 2 leaves 3, then 1, and two
        // rounds complete in this step.
        m_innerElapsed -= d;
    }
}

// Raising m_run makes an active step() return after the child call in which this happened, instead
// of starting another round.
void RepeatForever::stop() {
    ++m_run;
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

RepeatForever* RepeatForever::clone() const { return RepeatForever::create(m_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = m_inner->reverse();
    // Passes on null when the inner action has no opposite, like Repeat::reverse().
    return r ? RepeatForever::create(r) : nullptr;
}

}  // namespace eng
