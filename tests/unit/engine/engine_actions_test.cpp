/*
 * Drives engine actions in fixed time steps and checks what they do to nodes on a running scene:
 * positions, scales, callback counts and the order of a frame's updates. Expected curve values
 * come from reference functions in double precision, so the engine is measured against the
 * formulas and not against itself. Time moves only through step(count, dt), and steps are mostly
 * multiples of an eighth of a second, so sums stay exact and many checks can use plain equality.
 * Later tests use small counting and recording types to watch lifetimes, starts and stops while
 * callbacks remove nodes or stop actions in the middle of an update.
 */
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/ActionTween.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Reference curves, written from their definitions (not from the engine's code).
const double kPi = 3.14159265358979323846;
// Sets how far the back curves overshoot, about a tenth of the distance with this value.
const double kS = 1.70158;
// Passes 1 before it settles: at t = 0.75, u is -0.25 and the result is about 1.064, so a move of
// 100 stands at 106.4.
double refBackOut(double t) {
    double u = t - 1;
    return 1 + (kS + 1) * u * u * u + kS * u * u;
}
// The mirror of back-out, 1 - refBackOut(1 - t), so it first dips below zero: about -0.064 at t =
// 0.25.
double refBackIn(double t) { return (kS + 1) * t * t * t - kS * t * t; }
double refBackInOut(double t) {
    // The larger constant applies to both halves. They meet at t = 0.5, where u is 1 in the first
    // form and -1 in the second, and both give 0.5.
    const double s = kS * 1.525;
    if (t < 0.5) {
        double u = 2 * t;
        return 0.5 * ((s + 1) * u * u * u - s * u * u);
    }
    double u = 2 * t - 2;
    return 1 + 0.5 * ((s + 1) * u * u * u + s * u * u);
}
// Either half gives 0.5 at t = 0.5, whatever the rate. With rate 3, t = 0.125 gives 4 * 0.125^3 =
// 0.0078125.
double refInOut(double t, double r) {
    return t < 0.5 ? std::pow(2, r - 1) * std::pow(t, r) : 1 - std::pow(2, r - 1) * std::pow(1 - t, r);
}
double refSineIn(double t) { return 1 - std::cos(t * kPi / 2); }
double refSineOut(double t) { return std::sin(t * kPi / 2); }
double refSineInOut(double t) { return (1 - std::cos(kPi * t)) / 2; }
// Starts at exactly 0, because the sine's argument is then -pi / 2. At t = 1 it only comes close
// to 1.
double refElasticOut(double t, double p) { return 1 + std::pow(2, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p); }
// Reaches 1 - 1/1024 at t = 1 and not 1, so the end of a move has to be checked apart from the
// curve.
double refExpOut(double t) { return 1 - std::pow(2, -10 * t); }
// p0 and p3 are the ends and p1 and p2 the control points; the four weights add up to 1 for any t.
Vec2 refBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double t) {
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return Vec2(float(a * p0.x + b * p1.x + c * p2.x + d * p3.x), float(a * p0.y + b * p1.y + c * p2.y + d * p3.y));
}

constexpr float kDt = 0.25f;  // exact in binary, so elapsed times add up exactly
constexpr float kTol = 1e-3f;

// Gives each test a running scene. Actions advance only for nodes that are on it, so addNode
// attaches the node at once.
class ActionsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_scene = runScene();
    }
    Node* addNode(Vec2 pos = Vec2()) {
        Node* n = Node::create();
        n->setPosition(pos);
        m_scene->addChild(n);
        return n;
    }
    Scene* m_scene = nullptr;
};

// The actual value is copied first, so its expression runs once although both coordinates are
// read. The do-while makes the macro a single statement.
#define EXPECT_VEC_NEAR(actual, ex, ey)       \
    do {                                      \
        Vec2 a_ = (actual);                   \
        EXPECT_NEAR(a_.x, (ex), kTol) << "x"; \
        EXPECT_NEAR(a_.y, (ey), kTol) << "y"; \
    } while (0)

// ------------------------------------------------------------------ easings and values

TEST_F(ActionsTest, EasingsFollowTheirCurves) {
    struct Case {
        const char* name;
        // Builds a new easing around the action passed in, so each case has its own action state.
        std::function<ActionInterval*(ActionInterval*)> wrap;
        std::function<double(double)> curve;
    };
    const std::vector<Case> cases = {
        {"back-out", [](ActionInterval* a) { return EaseBackOut::create(a); }, refBackOut},
        {"back-in", [](ActionInterval* a) { return EaseBackIn::create(a); }, refBackIn},
        {"back-in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, refBackInOut},
        {"in-out 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); },
         [](double t) { return refInOut(t, 2); }},
        {"in-out 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); },
         [](double t) { return refInOut(t, 3); }},
        {"in 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, [](double t) { return t * t; }},
        {"out 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, [](double t) { return std::sqrt(t); }},
        {"sine-in", [](ActionInterval* a) { return EaseSineIn::create(a); }, refSineIn},
        {"sine-out", [](ActionInterval* a) { return EaseSineOut::create(a); }, refSineOut},
        {"sine-in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, refSineInOut},
        {"elastic-out 0.3", [](ActionInterval* a) { return EaseElasticOut::create(a); },
         [](double t) { return refElasticOut(t, 0.3); }},
        {"elastic-out 0.45", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); },
         [](double t) { return refElasticOut(t, 0.45); }},
        {"exponential-out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, refExpOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        // The move is 1000 long, so a tolerance of 0.01 on the position checks the curve itself to
        // 0.00001.
        n->runAction(c.wrap(MoveBy::create(1, Vec2(1000, 0))));
        for (int i = 1; i <= 3; ++i) {
            step(1, kDt);
            EXPECT_NEAR(n->getPositionX(), 1000 * c.curve(i * kDt), 1e-2);
        }
        step(1, kDt);
        // The end must be exact for each easing, including exponential-out, whose own formula
        // would stop at about 999.02.
        EXPECT_EQ(n->getPositionX(), 1000.f);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, SequenceOfEasedMovesCarriesTimeAcrossTheJoin) {
    Node* n = addNode();
    // The second move has to read its start when its turn comes. Had it read (0, 0) at the
    // beginning, x would travel again during the second half; instead it stays at 100 while y
    // rises.
    n->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(1, Vec2(100, 0))),
                                  EaseInOut::create(MoveTo::create(1, Vec2(100, 200)), 3), nullptr));
    const float dt = 0.375f;
    step(1, dt);
    EXPECT_VEC_NEAR(n->getPosition(), 100 * refBackOut(0.375), 0);
    step(1, dt);
    EXPECT_VEC_NEAR(n->getPosition(), 100 * refBackOut(0.75), 0);
    EXPECT_GT(n->getPositionX(), 100.f);  // the overshoot of back-out
    step(1, dt);                          // 1.125 s: the first move ended, 0.125 s went into the second
    EXPECT_VEC_NEAR(n->getPosition(), 100, 200 * refInOut(0.125, 3));
    step(1, dt);
    EXPECT_VEC_NEAR(n->getPosition(), 100, 100);
    step(1, dt);
    EXPECT_VEC_NEAR(n->getPosition(), 100, 200 * refInOut(0.875, 3));
    // The clock now stands at 2.25 s, past the total of 2 s, and the surplus must not carry the
    // node beyond its target.
    step(1, dt);
    EXPECT_EQ(n->getPosition(), Vec2(100, 200));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Back-out passes values above 1 to the action it wraps. A composite has to hand that excess to
// its last action and not cut it at 1: the repeat, 20 long in all, stands near 21.28 at t = 0.75.
TEST_F(ActionsTest, OvershootingEaseOverCompositesOvershootsTheirLastAction) {
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        std::function<float(Node*)> read;
        std::function<double(double)> expected;
    };
    // In the spawn the scale takes half the time. Back-out already gives about 0.82 at the first
    // step, past that half, so the scale reads 2 from then on and takes no part in the overshoot.
    const std::vector<Case> cases = {
        {"sequence of one scale", [] { return Sequence::create(ScaleTo::create(1, 2), nullptr); },
         [](Node* n) { return n->getScale(); }, [](double t) { return 1 + refBackOut(t); }},
        {"spawn, longest move", [] { return Spawn::create(MoveTo::create(1, Vec2(100, 0)), ScaleTo::create(0.5f, 2)); },
         [](Node* n) { return n->getPositionX(); }, [](double t) { return 100 * refBackOut(t); }},
        {"spawn, shorter scale ends",
         [] { return Spawn::create(MoveTo::create(1, Vec2(100, 0)), ScaleTo::create(0.5f, 2)); },
         [](Node* n) { return n->getScale(); }, [](double) { return 2.0; }},
        {"repeat", [] { return Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 2); },
         [](Node* n) { return n->getPositionX(); }, [](double t) { return 20 * refBackOut(t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->runAction(EaseBackOut::create(c.make()));
        for (int i = 1; i <= 3; ++i) {
            step(1, kDt);
            EXPECT_NEAR(c.read(n), c.expected(i * kDt), kTol);
        }
        step(1, kDt);
        // At t = 1 the comparison is exact, with no tolerance left for rounding.
        EXPECT_EQ(c.read(n), float(c.expected(1)));
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, BezierPathsMatchTheCubicFormula) {
    const Vec2 start(10, 20), c1(50, 200), c2(150, 200), end(200, 0);
    // The configuration lists the end point first, then the two control points. The relative form
    // subtracts the start from all three.
    BezierConfig absolute{end, c1, c2};
    BezierConfig relative{end - start, c1 - start, c2 - start};
    const std::vector<std::pair<const char*, std::function<Action*()>>> cases = {
        {"to", [&] { return BezierTo::create(2, absolute); }}, {"by", [&] { return BezierBy::create(2, relative); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Node* n = addNode(start);
        n->runAction(c.second());
        for (int i = 1; i <= 3; ++i) {
            step(1, 0.5f);
            Vec2 e = refBezier(start, c1, c2, end, 0.25 * i);
            EXPECT_VEC_NEAR(n->getPosition(), e.x, e.y);
        }
        step(1, 0.5f);
        EXPECT_EQ(n->getPosition(), end);
    }
}

TEST_F(ActionsTest, BezierToInASequenceStartsWhereThePreviousMoveEnded) {
    Node* n = addNode();
    const Vec2 c1(0, 100), c2(100, 100), end(100, 0);
    // The curve must take (-100, 0) as its start, which is where the node is when the curve's turn
    // comes, and not the (0, 0) it had when the sequence was run.
    n->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(-100, 0)), BezierTo::create(1, BezierConfig{end, c1, c2})));
    step(3, kDt);  // 0.75 s: a quarter into the curve
    Vec2 e = refBezier(Vec2(-100, 0), c1, c2, end, 0.25);
    EXPECT_VEC_NEAR(n->getPosition(), e.x, e.y);
}

TEST_F(ActionsTest, ScalarActionsReachTheirValues) {
    Node* n = addNode();
    // Uneven starting values show which actions multiply and which go to a fixed value: ScaleBy 2
    // and 3 turns 2 and 1 into 4 and 3, so halfway they are 3 and 2.
    n->setScale(2, 1);
    n->setRotation(-90);
    n->setOpacity(0);
    n->runAction(Spawn::create(ScaleBy::create(1, 2, 3), RotateTo::create(1, 180), FadeIn::create(1),
                               TintTo::create(1, 0, 100, 255), OrbitCamera::create(1, 1, 0, 270, 90, 0, 0)));
    step(2, kDt);
    EXPECT_FLOAT_EQ(n->getScaleX(), 3);
    EXPECT_FLOAT_EQ(n->getScaleY(), 2);
    EXPECT_FLOAT_EQ(n->getRotation(), -135);  // -90 to 180 turns the short way, anticlockwise
    EXPECT_EQ(n->getOpacity(), 127);          // 127.5, cut
    // Tinting starts from white, so halfway to 0, 100 and 255 the parts are 127.5, 177.5 and 255,
    // with the fractions cut.
    EXPECT_EQ(n->getColor(), Color3B(127, 177, 255));
    // The orbit begins at 270 degrees and turns by 90, so half the time gives 315.
    EXPECT_FLOAT_EQ(n->getRotationY(), 315);
    step(2, kDt);
    EXPECT_EQ(n->getScaleX(), 4.f);
    EXPECT_EQ(n->getScaleY(), 3.f);
    EXPECT_FLOAT_EQ(n->getRotation(), -180);
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_EQ(n->getColor(), Color3B(0, 100, 255));
    EXPECT_EQ(n->getRotationY(), 360.f);
}

TEST_F(ActionsTest, JumpHopsAndLandsOnTheDisplacement) {
    Node* n = addNode(Vec2(10, 10));
    // Each hop takes half a second and rises by 4 * 50 * f * (1 - f), where f is the part of that
    // hop done. The straight move of (100, 20) is added to it.
    n->runAction(JumpBy::create(1, Vec2(100, 20), 50, 2));
    step(1, kDt);  // top of the first hop
    EXPECT_VEC_NEAR(n->getPosition(), 10 + 25, 10 + 50 + 5);
    step(1, kDt);  // between hops
    EXPECT_VEC_NEAR(n->getPosition(), 10 + 50, 10 + 10);
    step(2, kDt);
    EXPECT_EQ(n->getPosition(), Vec2(110, 30));
}

TEST_F(ActionsTest, BlinkTogglesAndRestoresTheStartingVisibility) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        Node* n = addNode();
        n->setVisible(visible);
        n->runAction(Blink::create(1, 2));
        std::vector<bool> seen;
        // Each blink lasts 0.5 s, or four steps. Seven steps stop just short of the end, so the
        // eighth can be checked alone.
        for (int i = 0; i < 7; ++i) {
            step(1, 0.125f);
            seen.push_back(n->isVisible());
        }
        // Each of the two blinks is hidden for its first half (the half itself included).
        EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, false, false, true}));
        step(1, 0.125f);
        // A node that began hidden must end hidden, so the last update restores the stored state
        // and does not simply show the node.
        EXPECT_EQ(n->isVisible(), visible);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

// Each move has to add its own progress to the current position. If either wrote an absolute
// position, the other's part would be lost and (50, 20) could not come out.
TEST_F(ActionsTest, MovesRunningTogetherAddUp) {
    Node* n = addNode();
    n->runAction(MoveTo::create(1, Vec2(100, 0)));
    n->runAction(MoveBy::create(1, Vec2(0, 40)));
    step(2, kDt);
    EXPECT_VEC_NEAR(n->getPosition(), 50, 20);
    step(2, kDt);
    EXPECT_VEC_NEAR(n->getPosition(), 100, 40);
}

// ------------------------------------------------------------------ sequences and timing

TEST_F(ActionsTest, OvershootGoesIntoTheNextActionOfASequence) {
    Node* n = addNode();
    // The extra reference keeps the sequence alive after the node has dropped it, so isDone can
    // still be asked at the end.
    RefPtr<Sequence> seq(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100))));
    n->runAction(seq.get());
    step(1, 0.375f);
    EXPECT_EQ(n->getPosition(), Vec2(75, 0));
    step(1, 0.375f);  // 0.75 s: 0.25 s into the second move
    EXPECT_EQ(n->getPosition(), Vec2(100, 50));
    EXPECT_FALSE(seq->isDone());
    // 1.125 s have now passed for a sequence of 1 s; the surplus 0.125 s is discarded.
    step(1, 0.375f);
    EXPECT_EQ(n->getPosition(), Vec2(100, 100));
    EXPECT_TRUE(seq->isDone());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// One step of 5 s covers a sequence of 1 s. The recorded positions show that each move is brought
// to its end before the callback after it runs, so no intermediate state is skipped.
TEST_F(ActionsTest, OneLongStepRunsEveryActionToItsEndInTurn) {
    Node* n = addNode();
    std::vector<Vec2> seen;
    auto record = [&] { seen.push_back(n->getPosition()); };
    n->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), CallFunc::create(record),
                                  MoveBy::create(0.5f, Vec2(0, 100)), CallFunc::create(record)));
    step(1, 5.f);
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(100, 0), Vec2(100, 100)}));
}

TEST_F(ActionsTest, InstantActionFiresInTheStepItsTimeIsReached) {
    Node* n = addNode();
    // frame works as a clock that the callbacks read by reference; it is set before each step, so
    // a callback stores the number of the step it fired in.
    int frame = 0, firedAt = -1, startFiredAt = -1;
    Vec2 positionAtCall;
    n->runAction(Sequence::create(CallFunc::create([&] { startFiredAt = frame; }), DelayTime::create(0.5f),
                                  CallFunc::create([&] { firedAt = frame; }), MoveTo::create(0.5f, Vec2(40, 0)),
                                  CallFuncN::create([&](Node* t) { positionAtCall = t->getPosition(); }),
                                  Hide::create(), nullptr));
    EXPECT_EQ(startFiredAt, -1);  // not when run, in the first step
    // The fourth step reaches 1 s, where the move ends and both the callback and Hide after it run
    // in that same step.
    for (frame = 1; frame <= 4; ++frame) step(1, kDt);
    EXPECT_EQ(startFiredAt, 1);
    EXPECT_EQ(firedAt, 2);                   // at 0.5 s exactly
    EXPECT_EQ(positionAtCall, Vec2(40, 0));  // in the step the move ended, after it
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, PlainInstantActionsApply) {
    Node* n = addNode();
    int calls = 0;
    RefPtr<CallFunc> call(CallFunc::create([&] { ++calls; }));
    n->runAction(call.get());
    n->runAction(Place::create(Vec2(7, 8)));
    // Hide, toggle, hide, show: the node ends visible only if all four run in this order.
    n->runAction(Sequence::create(Hide::create(), ToggleVisibility::create(), Hide::create(), Show::create()));
    EXPECT_EQ(calls, 0);
    step(1, kDt);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call->isDone());
    EXPECT_EQ(n->getPosition(), Vec2(7, 8));
    EXPECT_TRUE(n->isVisible());
    // A second step must not fire the finished callback again.
    step(1, kDt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// A sequence's duration is the sum of its parts and a spawn's the longest of them: 1 and 2 give 3
// and 2. A closing null ends the argument list and is not counted as an action.
TEST_F(ActionsTest, SequenceAndSpawnAcceptListsVariadicsAndVectors) {
    Vector<FiniteTimeAction*> list;
    list.pushBack(DelayTime::create(1));
    list.pushBack(DelayTime::create(2));
    EXPECT_FLOAT_EQ(Sequence::create(list)->getDuration(), 3);
    EXPECT_FLOAT_EQ(Spawn::create(list)->getDuration(), 2);
    EXPECT_EQ(Sequence::create(DelayTime::create(1), nullptr)->getActionCount(), 1u);
    EXPECT_EQ(Sequence::create({DelayTime::create(1), Show::create(), DelayTime::create(0.5f)})->getActionCount(), 3u);
    EXPECT_FLOAT_EQ(Spawn::create(DelayTime::create(1), MoveBy::create(4, Vec2()), nullptr)->getDuration(), 4);
    // The null in the middle is skipped, so two of the three elements count.
    std::vector<FiniteTimeAction*> v{DelayTime::create(1), nullptr, DelayTime::create(1)};
    EXPECT_EQ(Sequence::create(v)->getActionCount(), 2u);
    EXPECT_FLOAT_EQ(Sequence::createWithTwoActions(DelayTime::create(1), DelayTime::create(0.25f))->getDuration(),
                    1.25f);
}

TEST_F(ActionsTest, RepeatRunsItsCountAndCatchesUpInLongSteps) {
    // With 0.25 s each step finishes one round. With 10 s the first step has to run all three, and
    // the later steps must add nothing.
    for (float dt : {0.25f, 10.f}) {
        SCOPED_TRACE(dt);
        Node* n = addNode();
        int calls = 0;
        n->runAction(Repeat::create(
            Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), CallFunc::create([&] { ++calls; })), 3));
        step(1, dt);
        step(4, dt);
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(n->getPosition(), Vec2(30, 0));
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, RepeatCountsExactlyPerStep) {
    Node* n = addNode();
    int calls = 0;
    RefPtr<Repeat> rep(
        Repeat::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })), 3));
    n->runAction(rep.get());
    std::vector<int> perStep;
    for (int i = 0; i < 8; ++i) {
        step(1, kDt);
        perStep.push_back(calls);
    }
    // A round takes two steps, so the count rises in steps 2, 4 and 6 and stays at 3 afterwards.
    EXPECT_EQ(perStep, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 3}));
    EXPECT_EQ(rep->getCompletedTimes(), 3u);

    int instant = 0;
    n->runAction(Repeat::create(CallFunc::create([&] { ++instant; }), 4));
    step(1, kDt);
    EXPECT_EQ(instant, 4);  // an instant action repeats all its times in one step
}

TEST_F(ActionsTest, RepeatForeverKeepsGoingUntilStopped) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), CallFunc::create([&] { ++calls; }))));
    // Ten steps make 2.5 s, which is five whole rounds of 0.5 s.
    step(10, kDt);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(n->getPosition(), Vec2(50, 0));
    // 1.25 s adds two callbacks and 2.5 times 10 to x: 5 + 2 = 7 calls and 50 + 25 = 75.
    step(1, 1.25f);  // two rounds and a half in one step
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(n->getPosition(), Vec2(75, 0));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    // A repeat without end does not finish by itself, so stopping it is what ends the callbacks.
    n->stopAllActions();
    step(4, kDt);
    EXPECT_EQ(calls, 7);
}

// An action stopped part-way and run again, on another node, counts its time from the new start.
TEST_F(ActionsTest, AnActionRunAgainCountsFromItsNewStart) {
    // The first run leaves 0.75 s on the action. If that time survived, the second node would jump
    // ahead; a fresh start gives 40 * 0.25 = 10, or 2.5 with the squared easing.
    struct Case {
        const char* name;
        std::function<Action*()> make;
        float afterOneStep;  // x of the second node after one step of the second run
    };
    const std::vector<Case> cases = {
        {"move", [] { return MoveBy::create(1.f, Vec2(40, 0)); }, 10},
        {"sequence", [] { return Sequence::create(MoveBy::create(1.f, Vec2(40, 0)), MoveBy::create(1.f, Vec2(-40, 0))); }, 10},
        {"spawn", [] { return Spawn::create(MoveBy::create(1.f, Vec2(40, 0)), DelayTime::create(2.f)); }, 10},
        {"repeat", [] { return Repeat::create(MoveBy::create(1.f, Vec2(40, 0)), 3); }, 10},
        {"forever", [] { return RepeatForever::create(MoveBy::create(1.f, Vec2(40, 0))); }, 10},
        {"eased", [] { return EaseIn::create(MoveBy::create(1.f, Vec2(40, 0)), 2.f); }, 40 * 0.25f * 0.25f},
    };
    for (const Case& c : cases) {
        Node* first = addNode();
        Node* second = addNode();
        Action* a = c.make();
        // Stopping the action makes the node give up its hold, so the test keeps a reference until
        // the second run is over.
        a->retain();
        first->runAction(a);
        step(3, kDt);
        first->stopAction(a);
        second->runAction(a);
        step(1, kDt);
        EXPECT_NEAR(second->getPositionX(), c.afterOneStep, kTol) << c.name;
        second->stopAction(a);
        a->release();
    }
}

TEST_F(ActionsTest, SpawnRunsItsActionsTogetherForTheLongestDuration) {
    Node* n = addNode();
    int ended = 0;
    // The parts have different lengths on purpose: after one step the fade is already over while
    // the move and the rotation are a quarter done.
    RefPtr<Spawn> spawn(Spawn::create(MoveTo::create(1, Vec2(100, 0)), ScaleTo::create(0.5f, 2),
                                      FadeTo::create(0.25f, 0), RotateBy::create(1, 90),
                                      Sequence::create(DelayTime::create(0.75f), CallFunc::create([&] { ++ended; }))));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    n->runAction(spawn.get());
    step(1, kDt);
    EXPECT_EQ(n->getPosition(), Vec2(25, 0));
    EXPECT_FLOAT_EQ(n->getScale(), 1.5f);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_FLOAT_EQ(n->getRotation(), 22.5f);
    step(1, kDt);
    EXPECT_EQ(n->getScale(), 2.f);
    EXPECT_EQ(ended, 0);
    step(1, kDt);
    EXPECT_EQ(ended, 1);
    // The last callback has fired, but the spawn lasts as long as its 1 s move and is not done
    // yet.
    EXPECT_FALSE(spawn->isDone());
    step(1, kDt);
    EXPECT_EQ(n->getPosition(), Vec2(100, 0));
    EXPECT_EQ(n->getRotation(), 90.f);
    EXPECT_TRUE(spawn->isDone());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ReverseAndCloneRetraceAndRepeat) {
    Node* n = addNode(Vec2(5, 5));
    // The parts add up to 2 s: three of 0.5 s, then a spawn as long as its 0.5 s jump. There and
    // back therefore take the 16 steps below.
    auto* there = Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), RotateBy::create(0.5f, 90),
                                   BezierBy::create(0.5f, BezierConfig{Vec2(0, 50), Vec2(20, 0), Vec2(20, 50)}),
                                   Spawn::create(ScaleBy::create(0.25f, 2), JumpBy::create(0.5f, Vec2(10, 0), 5, 1)));
    auto* back = there->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getDuration(), there->getDuration());
    Node* twin = addNode(Vec2(5, 5));
    // The twin needs a clone, because the original goes into the sequence run on the other node
    // and an action keeps the state of a single run.
    twin->runAction(there->clone());
    n->runAction(Sequence::create(there, back));
    step(16, kDt);
    EXPECT_VEC_NEAR(n->getPosition(), 5, 5);
    EXPECT_NEAR(n->getRotation(), 0, kTol);
    EXPECT_NEAR(n->getScale(), 1, kTol);
    // The twin makes only the outward trip: x is 5 + 100 + 0 + 10 = 115, and y is 5 + 50 = 55.
    EXPECT_VEC_NEAR(twin->getPosition(), 115, 55);
    EXPECT_FLOAT_EQ(twin->getRotation(), 90);
    // A move to a fixed point does not know where it will start, so there is nothing to reverse
    // and the result is null.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
}

TEST_F(ActionsTest, ActionsWaitWhileTheirNodeIsOffTheScene) {
    Node* n = Node::create();
    n->runAction(MoveBy::create(1, Vec2(100, 0)));
    step(2, kDt);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    m_scene->addChild(n);
    // The two steps taken off the scene did not count, so the node is only half way after these
    // two.
    step(2, kDt);
    EXPECT_EQ(n->getPosition(), Vec2(50, 0));
}

// ------------------------------------------------------------------ call-backs that pull the rug

struct ProbeNode : Node {
    static int alive;
    ProbeNode() { ++alive; }
    ~ProbeNode() override { --alive; }
};
int ProbeNode::alive = 0;

// Runs each shape of action with each way of cutting it, once in short steps and once in steps of
// 5 s. In the long ones the callback after the cut would fall due within the same update, while
// the node may already be gone.
TEST_F(ActionsTest, CallbackThatRemovesOrStopsItsNodeEndsTheActionSafely) {
    using Factory = std::function<Action*(FiniteTimeAction * cut, FiniteTimeAction * later)>;
    const std::vector<std::pair<const char*, Factory>> shapes = {
        {"sequence",
         [](auto cut, auto later) { return Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), cut, later); }},
        {"nested sequence",
         [](auto cut, auto later) { return Sequence::create(Sequence::create(DelayTime::create(0.25f), cut), later); }},
        {"spawn",
         [](auto cut, auto later) {
             // The clone in the third branch would fire at 0.5 s, so stopping only the branch with
             // the cut is not enough; the whole spawn has to end.
             return Spawn::create(Sequence::create(DelayTime::create(0.25f), cut, later),
                                  MoveBy::create(1, Vec2(10, 0)),
                                  Sequence::create(DelayTime::create(0.5f), later->clone()));
         }},
        {"repeat",
         [](auto cut, auto later) {
             // The later rounds must not run either, or the cut would be counted more than once.
             return Repeat::create(Sequence::create(DelayTime::create(0.25f), cut, later), 3);
         }},
        {"repeat forever",
         [](auto cut, auto later) {
             return RepeatForever::create(Sequence::create(DelayTime::create(0.25f), cut, later));
         }},
        {"eased sequence",
         [](auto cut, auto later) {
             return EaseInOut::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), cut, later), 2);
         }},
    };
    // make receives the counter by reference and builds the cutting action; nodeSurvives tells
    // whether the node may still be used after the steps.
    struct Cut {
        const char* name;
        std::function<FiniteTimeAction*(int&)> make;
        bool nodeSurvives;
    };
    const std::vector<Cut> cuts = {
        {"remove with clean-up",
         [](int& calls) {
             return CallFuncN::create([&calls](Node* t) {
                 ++calls;
                 t->removeFromParent();
             });
         },
         false},
        {"remove-self action",
         [](int& calls) {
             // RemoveSelf runs no callback that could count, so its one count is taken here on
             // creation. That it ran shows in the node being gone.
             ++calls;
             return RemoveSelf::create();
         },
         false},
        {"stop all actions",
         [](int& calls) {
             return CallFuncN::create([&calls](Node* t) {
                 ++calls;
                 t->stopAllActions();
             });
         },
         true},
        {"stop the running action by tag",
         [](int& calls) {
             return CallFuncN::create([&calls](Node* t) {
                 ++calls;
                 t->stopActionByTag(7);
             });
         },
         true},
    };
    for (const auto& shape : shapes)
        for (const Cut& cut : cuts)
            for (float dt : {kDt, 5.f}) {
                SCOPED_TRACE(std::string(shape.first) + " / " + cut.name + " / dt " + std::to_string(dt));
                ProbeNode::alive = 0;
                // The test holds no reference of its own, so removing the node from the scene can
                // destroy it during the step.
                auto* n = createAutoreleased<ProbeNode>();
                m_scene->addChild(n);
                int cutCalls = 0, laterCalls = 0;
                Action* action = shape.second(cut.make(cutCalls), CallFunc::create([&] { ++laterCalls; }));
                // The tag goes on the outermost action, so stopping by tag from inside ends the
                // whole composite and not just one part.
                action->setTag(7);
                n->runAction(action);
                step(8, dt);
                EXPECT_EQ(cutCalls, 1);
                EXPECT_EQ(laterCalls, 0);
                EXPECT_EQ(ProbeNode::alive, cut.nodeSurvives ? 1 : 0);
                // The pointer may be used only if the node survived; in the other cases it dangles
                // by now.
                if (cut.nodeSurvives) {
                    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
                    n->removeFromParent();
                }
            }
}

TEST_F(ActionsTest, NodeRemovedWithoutCleanUpKeepsItsActionForLater) {
    Node* n = addNode();
    // Leaving the scene gives up the scene's reference, so the test needs its own to go on reading
    // the node.
    n->retain();
    int calls = 0;
    n->runAction(Sequence::create(RemoveSelf::create(false), MoveBy::create(0.5f, Vec2(10, 0)),
                                  CallFunc::create([&] { ++calls; })));
    step(1, kDt);
    EXPECT_EQ(n->getParent(), nullptr);
    // The position is read after the removal and not assumed, because what counts is only that it
    // stays the same from here on.
    Vec2 where = n->getPosition();
    step(4, kDt);
    EXPECT_EQ(n->getPosition(), where);  // paused off the scene
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    n->stopAllActions();
    n->release();
}

// The two callbacks add different amounts, 1 and 10 for a node that is not null, so a total of 11
// shows that each ran once and the second received its node.
struct Counter : Ref {
    static int alive, hits;
    Counter() { ++alive; }
    ~Counter() override { --alive; }
    void hit() { ++hits; }
    void hitNode(Node* n) { hits += n ? 10 : 0; }
};
int Counter::alive = 0, Counter::hits = 0;

TEST_F(ActionsTest, MemberCallbacksKeepTheirTargetUntilTheActionGoes) {
    Counter::alive = Counter::hits = 0;
    auto* c = new Counter();
    Node* n = addNode();
    n->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create(c, &Counter::hit),
                                  CallFuncN::create(c, &Counter::hitNode)));
    c->release();  // only the call-backs hold it now
    // Half of the delay is still to come, so the target has to stay alive for calls that have not
    // happened yet.
    EXPECT_EQ(Counter::alive, 1);
    step(1, kDt);
    EXPECT_EQ(Counter::alive, 1);
    step(1, kDt);
    EXPECT_EQ(Counter::hits, 11);
    EXPECT_EQ(Counter::alive, 0);  // gone with the finished sequence
}

// ------------------------------------------------------------------ tween

struct Zoomer : Node, ActionTweenDelegate {
    std::vector<std::pair<float, std::string>> got;
    void updateTweenAction(float value, const std::string& key) override { got.emplace_back(value, key); }
};

TEST_F(ActionsTest, TweenDelegateReceivesEveryStepsValue) {
    auto* z = createAutoreleased<Zoomer>();
    m_scene->addChild(z);
    z->runAction(ActionTween::create(1, "zoomScale", 1, 2));
    // One step more than the tween needs: the list must still hold four values, ending exactly on
    // 2.
    step(5, kDt);
    using P = std::pair<float, std::string>;
    EXPECT_EQ(z->got,
              (std::vector<P>{{1.25f, "zoomScale"}, {1.5f, "zoomScale"}, {1.75f, "zoomScale"}, {2.f, "zoomScale"}}));

    z->got.clear();
    // Reversing swaps the two ends, so 2 to 0.5 becomes 0.5 to 2 and the last value is 2.
    z->runAction(ActionTween::create(0.5f, "zoomScale", 2, 0.5f)->reverse());
    step(2, kDt);
    ASSERT_FALSE(z->got.empty());
    EXPECT_EQ(z->got.back(), P(2.f, "zoomScale"));

    // A node without the delegate interface cannot take the values, so the action reports it on
    // the console.
    Node* plain = addNode();
    plain->runAction(ActionTween::create(1, "zoomScale", 0, 1));
    step(5, kDt);
    EXPECT_TRUE(consoleContains("not a tween delegate"));
}

// ------------------------------------------------------------------ subclassing

// Pushes its target sideways by t * dx and puts it back when stopped.
class Jolt : public ActionInterval {
public:
    static Jolt* create(float duration, float dx) {
        auto* a = new Jolt();
        a->initWithDuration(duration, dx);
        a->autorelease();
        return a;
    }
    bool initWithDuration(float duration, float dx) {
        ActionInterval::initWithDuration(duration);
        m_dx = dx;
        return true;
    }
    void startWithTarget(Node* target) override {
        // The base start records the target, which update and stop later fetch through getTarget.
        ActionInterval::startWithTarget(target);
        m_start = target->getPosition();
        ++starts;
    }
    void update(float t) override {
        // Each value and target is logged, so the test can count the updates and see that the
        // target stayed set throughout.
        seen.push_back(t);
        targets.push_back(getTarget());
        getTarget()->setPosition(m_start + Vec2(m_dx * t, 0));
    }
    void stop() override {
        ++stops;
        // The position has to be put back before the base stop, which clears the target.
        getTarget()->setPosition(m_start);
        ActionInterval::stop();
    }
    // Only the offset changes sign; the duration stays.
    Jolt* reverse() const override { return create(m_duration, -m_dx); }
    Jolt* clone() const override { return create(m_duration, m_dx); }
    float dx() const { return m_dx; }

    std::vector<float> seen;
    std::vector<Node*> targets;
    int starts = 0, stops = 0;

private:
    float m_dx = 0;
    Vec2 m_start;
};

TEST_F(ActionsTest, CustomIntervalActionGetsStartUpdatesAndOneStop) {
    Node* n = addNode(Vec2(1, 1));
    RefPtr<Jolt> jolt(Jolt::create(1, 8));
    n->runAction(jolt.get());
    // Three quarters of the offset of 8 is 6, which puts the node at x = 7.
    step(3, kDt);
    EXPECT_EQ(n->getPosition(), Vec2(7, 1));
    step(2, kDt);
    // Five steps were taken but only four updates arrived, because the action was finished and
    // stopped at 1 s.
    EXPECT_EQ(jolt->seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_EQ(jolt->targets, std::vector<Node*>(4, n));
    EXPECT_EQ(jolt->starts, 1);
    EXPECT_EQ(jolt->stops, 1);
    EXPECT_EQ(jolt->getTarget(), nullptr);
    EXPECT_EQ(n->getPosition(), Vec2(1, 1));

    EXPECT_FLOAT_EQ(jolt->reverse()->dx(), -8);
    EXPECT_FLOAT_EQ(jolt->clone()->getDuration(), 1);
}

TEST_F(ActionsTest, CustomIntervalActionInsideCompositesIsStartedAndStoppedOnce) {
    Node* n = addNode();
    RefPtr<Jolt> inSeq(Jolt::create(0.5f, 4)), inRepeat(Jolt::create(0.25f, 2)), cut(Jolt::create(2, 1));
    // The delay ends at 0.5 s, the first jolt runs to 1 s, and the two repeats end at 1.25 s and
    // 1.5 s, which is where the six steps stop.
    n->runAction(Sequence::create(DelayTime::create(0.5f), inSeq.get(), Repeat::create(inRepeat.get(), 2)));
    n->runAction(Spawn::create(cut.get(), DelayTime::create(1)));
    step(1, kDt);
    EXPECT_EQ(inSeq->starts, 0);  // not reached yet
    step(1, kDt);
    // The delay ends exactly on this step, so the jolt starts in it and not one step later.
    EXPECT_EQ(inSeq->starts, 1);
    step(4, kDt);
    EXPECT_EQ(inSeq->stops, 1);
    // Each round of the repeat is a full start and stop of the same action.
    EXPECT_EQ(inRepeat->starts, 2);
    EXPECT_EQ(inRepeat->stops, 2);
    EXPECT_EQ(cut->stops, 0);
    n->stopAllActions();  // stop-all stops the spawn, which stops the jolt inside it
    EXPECT_EQ(cut->stops, 1);
}

// A MoveTo that lifts its target on a parabola of the given height on the way.
class HopTo : public MoveTo {
public:
    static HopTo* create(float duration, const Vec2& position, float height) {
        auto* a = new HopTo();
        a->initWithDuration(duration, position, height);
        a->autorelease();
        return a;
    }
    using MoveTo::initWithDuration;
    // The longer overload hides the base one of the same name, which is why that one is brought
    // back into scope above.
    bool initWithDuration(float duration, const Vec2& position, float height) {
        MoveTo::initWithDuration(duration, position);
        m_height = height;
        return true;
    }
    void update(float t) override {
        // At t = 1 the stored end is used as it is, so no rounding from start plus delta remains.
        Vec2 p = t == 1.f ? m_endPosition : m_startPosition + m_positionDelta * t;
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so the lift peaks at the given height
        // and the landing point is unchanged.
        p.y += m_height * 4 * t * (1 - t);
        m_target->setPosition(p);
        // Keeps the inherited record of the last position in line with the one just set.
        m_previousPosition = p;
    }
    // The clone is built from the position asked for, so it can start from wherever its own target
    // stands.
    HopTo* clone() const override { return create(m_duration, m_targetPosition, m_height); }

private:
    float m_height = 0;
};

TEST_F(ActionsTest, SubclassOfMoveToUsesItsStateAndEasing) {
    Node* n = addNode(Vec2(0, 10));
    n->runAction(Sequence::create(HopTo::create(1, Vec2(100, 10), 40), MoveBy::create(0.5f, Vec2(0, -10))));
    step(1, kDt);
    // At a quarter of the way the lift is 40 * 4 * 0.25 * 0.75 = 30, which gives y = 40.
    EXPECT_VEC_NEAR(n->getPosition(), 25, 10 + 40 * 4 * 0.25 * 0.75);
    step(1, kDt);
    EXPECT_VEC_NEAR(n->getPosition(), 50, 50);
    step(2, kDt);
    EXPECT_EQ(n->getPosition(), Vec2(100, 10));
    step(2, kDt);
    EXPECT_EQ(n->getPosition(), Vec2(100, 0));

    Node* m = addNode();
    // With a height of 0 the hop is a straight move, so only the easing shapes the path. At t =
    // 0.25 the curve is about -0.1, so update must also cope with values below 0.
    MoveTo* hop = HopTo::create(1, Vec2(100, 0), 0);
    m->runAction(EaseBackInOut::create(hop->clone()));
    step(1, kDt);
    EXPECT_VEC_NEAR(m->getPosition(), 100 * refBackInOut(0.25), 0);
    step(3, kDt);
    EXPECT_EQ(m->getPosition(), Vec2(100, 0));
}

// ------------------------------------------------------------------ the order of a frame's walk

// Writes its name to a shared log at every update and runs an optional hook after it.
struct Recorder : ActionInterval {
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void()> hook;
    int stops = 0;
    static Recorder* create(float d, std::vector<std::string>* log, std::string name, std::function<void()> hook = {}) {
        return createAutoreleasedWith<Recorder>([&](Recorder* r) {
            r->initWithDuration(d);
            r->log = log;
            r->name = std::move(name);
            // The hook is optional; it runs after the name is written, so what it starts or stops
            // cannot come before this entry.
            r->hook = std::move(hook);
            return true;
        });
    }
    void update(float) override {
        log->push_back(name);
        if (hook) hook();
    }
    void stop() override {
        ++stops;
        ActionInterval::stop();
    }
    Recorder* clone() const override { return create(m_duration, log, name, hook); }
};

using Log = std::vector<std::string>;

// The log is compared whole, so both the order of targets and the order within a target are fixed.
// b2 runs before a1 although it was started later, because b received the first action of all.
TEST_F(ActionsTest, TargetsRunInTheOrderOfTheirFirstActionAndEachTargetsActionsInTheirOwn) {
    Log log;
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    b->runAction(Recorder::create(10, &log, "b1"));
    a->runAction(Recorder::create(0.5f, &log, "a1"));
    b->runAction(Recorder::create(10, &log, "b2"));
    c->runAction(Recorder::create(10, &log, "c1"));
    a->runAction(Recorder::create(10, &log, "a2"));
    step(1, kDt);
    EXPECT_EQ(log, (Log{"b1", "b2", "a1", "a2", "c1"}));

    // a1 ends; a target's later actions keep their turn, and a new one goes after them.
    step(2, kDt);
    log.clear();
    // None of these actions has a tag, so asking for the invalid tag finds the first one still
    // running on the node.
    b->stopAction(b->getActionByTag(Action::INVALID_TAG));  // b1, the first of b's
    a->runAction(Recorder::create(10, &log, "a3"));
    step(1, kDt);
    EXPECT_EQ(log, (Log{"b2", "a2", "a3", "c1"}));

    // A target that lost every action goes to the back when it gets a new one.
    log.clear();
    b->stopAllActions();
    b->runAction(Recorder::create(10, &log, "b3"));
    step(1, kDt);
    EXPECT_EQ(log, (Log{"a2", "a3", "c1", "b3"}));
}

TEST_F(ActionsTest, ActionsStartedDuringTheWalkRunFromTheNextFrame) {
    Log log;
    Node* a = addNode();
    Node* b = addNode();
    Node* fresh = addNode();
    bool once = true;
    a->runAction(Recorder::create(2, &log, "a", [&] {
        // The hook runs at each update, so the flag limits it to adding the three actions once.
        if (!once) return;
        once = false;
        a->runAction(Recorder::create(2, &log, "a+"));
        b->runAction(Recorder::create(2, &log, "b+"));
        fresh->runAction(Recorder::create(2, &log, "fresh"));
    }));
    b->runAction(Recorder::create(2, &log, "b"));
    step(1, kDt);
    EXPECT_EQ(log, (Log{"a", "b"}));
    log.clear();
    // In the second frame the added actions run after the older ones of their own targets, and the
    // node that had none before comes last.
    step(1, kDt);
    EXPECT_EQ(log, (Log{"a", "a+", "b", "b+", "fresh"}));
}

// The first node acts in the second frame, before the other node's turn in that same frame.
// Whatever it does must take the other out of that frame at once and leave the last node running.
TEST_F(ActionsTest, AnActionThatStopsPausesOrRemovesAnotherNodeTakesEffectInTheSameFrame) {
    struct Case {
        const char* name;
        std::function<void(Node* other)> act;
        bool otherSurvives;
        // Pausing, or removing while keeping the actions, does not stop the action, so those cases
        // expect 0.
        int stops;  // of the other node's action
    };
    const std::vector<Case> cases = {
        {"stop its actions", [](Node* o) { o->stopAllActions(); }, true, 1},
        {"pause it", [](Node* o) { o->pause(); }, true, 0},
        {"remove it with clean-up", [](Node* o) { o->removeFromParent(); }, false, 1},
        {"remove it, keeping its actions", [](Node* o) { o->removeFromParentAndCleanup(false); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        ProbeNode::alive = 0;
        Node* first = addNode();
        auto* other = createAutoreleased<ProbeNode>();
        m_scene->addChild(other);
        Node* last = addNode();
        int frame = 0;
        first->runAction(Recorder::create(4, &log, "first", [&] {
            if (++frame == 2) c.act(other);
        }));
        // Its own reference lets the stop count be read even after the node has been destroyed.
        RefPtr<Recorder> its(Recorder::create(4, &log, "other"));
        other->runAction(its.get());
        last->runAction(Recorder::create(4, &log, "last"));
        step(1, kDt);
        EXPECT_EQ(log, (Log{"first", "other", "last"}));
        // The first round is the frame in which the hook acts, the second the one after it; the
        // other node must be silent in both.
        for (int more = 0; more < 2; ++more) {
            log.clear();
            step(1, kDt);
            EXPECT_EQ(log, (Log{"first", "last"}));
        }
        EXPECT_EQ(ProbeNode::alive, c.otherSurvives ? 1 : 0);
        EXPECT_EQ(its->stops, c.stops);
        // The hook refers to variables of this loop body, so its node goes before they leave
        // scope.
        first->removeFromParent();
        last->removeFromParent();
        if (c.otherSurvives) {
            // A node removed without clean-up is no longer held by the scene, so stopping its
            // actions may give up the last reference; this one keeps it valid until the block
            // ends.
            RefPtr<Node> hold(other);
            other->removeFromParent();
            other->stopAllActions();
        }
        step(1, kDt);
        EXPECT_EQ(ProbeNode::alive, 0);
    }
}

TEST_F(ActionsTest, ManyTargetsGoingLeaveTheOthersRunningAndFoundInOrder) {
    Log log;
    std::vector<Node*> nodes;
    for (int i = 0; i < 40; ++i) {
        Node* n = addNode();
        nodes.push_back(n);
        // runAction returns the action it was given, so the tag can be set once it is running.
        Action* a = n->runAction(Recorder::create(100, &log, std::to_string(i)));
        a->setTag(i);
    }
    step(1, kDt);
    // All but every fifth node lose their actions, some by a finished action, some stopped.
    for (int i = 0; i < 40; ++i) {
        // Nodes 0, 5, 10 and so on up to 35 keep their action, which leaves 8 of the 40 running.
        if (i % 5 == 0) continue;
        // Odd nodes lose their actions through the stop-all call and even ones by tag, so both
        // ways of leaving are mixed in one list.
        if (i % 2)
            nodes[size_t(i)]->stopAllActions();
        else
            nodes[size_t(i)]->stopActionByTag(i);
    }
    // Several frames are run, because the order must also hold after the gaps left by the stopped
    // nodes have been dealt with.
    for (int round = 0; round < 3; ++round) {
        log.clear();
        step(1, kDt);
        EXPECT_EQ(log, (Log{"0", "5", "10", "15", "20", "25", "30", "35"}));
    }
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        Node* n = nodes[size_t(i)];
        EXPECT_EQ(n->getNumberOfRunningActions(), i % 5 == 0 ? 1u : 0u);
        Action* a = n->getActionByTag(i);
        EXPECT_EQ(a != nullptr, i % 5 == 0);
        if (a) {
            // Finding the action by tag must lead to this node's own recorder and not to one that
            // moved into its place.
            EXPECT_EQ(static_cast<Recorder*>(a)->name, std::to_string(i));
        }
    }
    // Node 25 drops out. Node 5 still has an action and so keeps its place, and its new action
    // runs right behind the old one and not at the end.
    nodes[25]->stopActionByTag(25);
    nodes[5]->runAction(Recorder::create(100, &log, "5b"));
    log.clear();
    step(1, kDt);
    EXPECT_EQ(log, (Log{"0", "5", "5b", "10", "15", "20", "30", "35"}));
}

}  // namespace
