/*
 * Runs the toolkit's own actions on plain nodes in a running scene and checks where the nodes
 * stand after given times. The shake tests rest on the engine's random source, which is seeded
 * where values must repeat. The collector tests follow a node from addSource to its removal and
 * count the callbacks. The last tests compare turns, circles and throws with places worked out by
 * hand.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include "2d/ActionEase.h"
#include "2d/ActionInterval.h"
#include "2d/Sprite.h"
#include "BaseCore/CircleBy.h"
#include "BaseCore/DItemCollector.h"
#include "BaseCore/ParabolaTo.h"
#include "BaseCore/RadianBy.h"
#include "BaseCore/ZQShake.h"
#include "base/Random.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class ActionsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        m_scene = runScene();
    }
    // The scene keeps the node alive, so the plain pointer holds only while the node is in the
    // scene; a test that looks at it after removal needs its own RefPtr.
    Node* addNode(const Vec2& at) {
        Node* n = Sprite::create();
        n->setPosition(at);
        m_scene->addChild(n);
        return n;
    }
    Scene* m_scene = nullptr;
};

TEST_F(ActionsTest, RangeRandStaysInItsRangeFromTheEngineSource) {
    Random::getInstance()->seed(7);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        float v = ZQShake::fgRangeRand(-5, 5);
        EXPECT_GE(v, -5);
        EXPECT_LT(v, 5);
        seen.insert(v);
    }
    // Among 200 draws a few floats may be equal, but a source with coarse steps would give far
    // fewer than 150 values.
    EXPECT_GT(seen.size(), 150u);
    // An empty range gives its bound, although the upper bound is otherwise left out.
    EXPECT_FLOAT_EQ(ZQShake::fgRangeRand(2, 2), 2);
    // Deterministic for a seed.
    Random::getInstance()->seed(9);
    float a = ZQShake::fgRangeRand(0, 1);
    Random::getInstance()->seed(9);
    EXPECT_FLOAT_EQ(ZQShake::fgRangeRand(0, 1), a);
}

TEST_F(ActionsTest, ShakeJittersWithinItsStrengthsAndRestoresTheStartAtTheEnd) {
    Node* n = addNode(Vec2(100, 200));
    n->runAction(ZQShake::create(0.8f, 5, 3));
    std::set<float> xs;
    for (int i = 0; i < 40; ++i) {
        step();
        // Once the action has ended the node is back at its start, and its place would say nothing
        // about the jitter.
        if (n->getNumberOfRunningActions() == 0) break;
        EXPECT_LE(std::fabs(n->getPositionX() - 100), 5);
        EXPECT_LE(std::fabs(n->getPositionY() - 200), 3);
        xs.insert(n->getPositionX());
    }
    EXPECT_GT(xs.size(), 10u);  // a new point nearly every frame
    step(20);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(n->getPosition(), Vec2(100, 200));
}

TEST_F(ActionsTest, ShakeWithoutStrengthKeepsTheTargetStill) {
    Node* n = addNode(Vec2(10, 20));
    // With one strength of zero given, neither axis may move.
    n->runAction(ZQShake::create(0.5f, 0));
    for (int i = 0; i < 40; ++i) {
        step();
        EXPECT_EQ(n->getPosition(), Vec2(10, 20));
    }
}

TEST_F(ActionsTest, ShakeStoppedEarlyPutsTheTargetBackAtOnce) {
    Node* n = addNode(Vec2(50, 60));
    n->runAction(ZQShake::create(2.f, 30, 30));
    step(5);
    EXPECT_NE(n->getPosition(), Vec2(50, 60));
    n->stopAllActions();
    // No step runs between the stop and this check, so the stop itself has to restore the place,
    // not a later update.
    EXPECT_EQ(n->getPosition(), Vec2(50, 60));
}

TEST_F(ActionsTest, ShakeReverseNegatesAndCloneCopies) {
    ZQShake* s = ZQShake::create(0.8f, 5, 3);
    ZQShake* r = s->reverse();
    ZQShake* c = s->clone();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(r->getDuration(), 0.8f);
    EXPECT_FLOAT_EQ(r->getStrengthX(), -5);
    EXPECT_FLOAT_EQ(r->getStrengthY(), -3);
    EXPECT_FLOAT_EQ(c->getDuration(), 0.8f);
    EXPECT_FLOAT_EQ(c->getStrengthX(), 5);
    EXPECT_FLOAT_EQ(c->getStrengthY(), 3);
    // The negated strengths cover the same range.
    Node* n = addNode(Vec2(0, 0));
    n->runAction(r);
    for (int i = 0; i < 30; ++i) {
        step();
        EXPECT_LE(std::fabs(n->getPositionX()), 5);
        EXPECT_LE(std::fabs(n->getPositionY()), 3);
    }
}

// A callback target that counts its calls and notes the sender. The sender is kept as a plain
// pointer, for comparison only.
struct Arrivals : Ref {
    bool init() { return true; }
    int count = 0;
    Ref* last = nullptr;
    void onArrive(Ref* sender) {
        ++count;
        last = sender;
    }
};

TEST_F(ActionsTest, CollectorPulsesTheScaleAndRemovesTheNodeOnArrival) {
    auto* collector = DItemCollector::create();
    collector->setPosition(500, 300);
    m_scene->addChild(collector);
    collector->setFloatTime(1.5f);
    Node* coin = addNode(Vec2(100, 100));
    collector->addSource(coin);
    RefPtr<Arrivals> target(createAutoreleased<Arrivals>());
    collector->setCallback(target.get(), &Arrivals::onArrive);  // read on arrival

    // The scene lets go of the coin on arrival; this reference keeps it alive for the checks of
    // its place and scale after that.
    RefPtr<Node> watch(coin);
    // The steps are cut so that 27 of them end on the peak of the scale, where it can be compared
    // closely.
    step(27, 0.45f / 27);  // 0.45 s = 0.3 x 1.5
    EXPECT_NEAR(coin->getScale(), 1.5f, 1e-4);
    step(30, 0.6f / 30);  // 1.05 s: shrinking towards 0.5
    EXPECT_LT(coin->getScale(), 1.5f);
    EXPECT_GT(coin->getScale(), 0.5f);
    EXPECT_EQ(coin->getParent(), m_scene);
    EXPECT_EQ(target->count, 0);
    step(27, 0.45f / 27);  // 1.5 s
    step(1, 0.001f);       // past any rounding of the sums
    EXPECT_EQ(coin->getParent(), nullptr);
    EXPECT_NEAR(coin->getScale(), 0.5f, 1e-4);
    EXPECT_NEAR(coin->getPositionX(), 500, 1e-2);
    EXPECT_NEAR(coin->getPositionY(), 300, 1e-2);
    EXPECT_EQ(target->count, 1);
    // The callback is handed the collector, not the coin that arrived.
    EXPECT_EQ(target->last, collector);
    EXPECT_EQ(collector->getParent(), m_scene);  // the collector stays
}

TEST_F(ActionsTest, EveryFlightArrivesOnItsOwnAndWithoutACallbackStillRemoves) {
    auto* collector = DItemCollector::create();
    m_scene->addChild(collector);
    EXPECT_FLOAT_EQ(collector->getFloatTime(), 1.0f);
    RefPtr<Node> a(addNode(Vec2(10, 10)));
    collector->addSource(a.get());
    // The first node gets a head start of 30 frames, so after another 0.55 s it has landed while
    // the second is still under way.
    step(30);
    RefPtr<Node> b(addNode(Vec2(20, 20)));
    collector->addSource(b.get());
    stepSeconds(0.55f);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), m_scene);

    RefPtr<Arrivals> target(createAutoreleased<Arrivals>());
    // Set while the second flight is in the air. It counts that arrival, but not the first one,
    // which ended before a target was there.
    collector->setCallback(target.get(), &Arrivals::onArrive);
    stepSeconds(0.5f);
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(target->count, 1);
}

TEST_F(ActionsTest, CollectorLetsGoOfItsTargetWhenItLeavesTheScene) {
    auto* collector = DItemCollector::create();
    m_scene->addChild(collector);
    RefPtr<Arrivals> target(createAutoreleased<Arrivals>());
    // Until the pool is drained it holds a reference of its own, and the count taken next would
    // fall by itself later.
    step();  // drain the autorelease
    const auto before = target->getReferenceCount();
    collector->setCallback(target.get(), &Arrivals::onArrive);
    EXPECT_EQ(target->getReferenceCount(), before + 1);
    RefPtr<Node> coin(addNode(Vec2(0, 0)));
    collector->addSource(coin.get());
    // Leaving the scene gives back the reference to the target, while the flight goes on without
    // the collector.
    collector->removeFromParent();
    EXPECT_EQ(target->getReferenceCount(), before);
    stepSeconds(1.1f);  // the flight still ends and removes the coin, calling nobody
    EXPECT_EQ(coin->getParent(), nullptr);
    EXPECT_EQ(target->count, 0);
}

TEST_F(ActionsTest, RadianByTurnsAboutTheCentre) {
    Node* n = addNode(Vec2(100, 0));
    n->runAction(RadianBy::create(1.f, Vec2(0, 0), float(M_PI / 2)));
    stepSeconds(0.5f);
    // Half of a quarter turn is 45 degrees, so x and y are both about 70.71.
    EXPECT_NEAR(n->getPositionX(), 100 * std::cos(M_PI / 4), 1e-2);
    EXPECT_NEAR(n->getPositionY(), 100 * std::sin(M_PI / 4), 1e-2);
    // The node turns along with its path. Its rotation counts clockwise as positive, so a
    // counter-clockwise turn gives a negative value.
    EXPECT_NEAR(n->getRotation(), -45, 1e-2);
    stepSeconds(0.6f);
    EXPECT_NEAR(n->getPositionX(), 0, 1e-2);
    EXPECT_NEAR(n->getPositionY(), 100, 1e-2);
    EXPECT_NEAR(n->getRotation(), -90, 1e-2);

    RadianBy* r = RadianBy::create(1.f, Vec2(0, 0), 1.f)->reverse();
    Node* m = addNode(Vec2(100, 0));
    m->runAction(r);
    stepSeconds(1.1f);
    // One radian turned back ends at about (54.03, -84.15).
    EXPECT_NEAR(m->getPositionX(), 100 * std::cos(-1.0), 1e-2);
    EXPECT_NEAR(m->getPositionY(), 100 * std::sin(-1.0), 1e-2);
}

TEST_F(ActionsTest, CircleByStepsAFixedAngleEachUpdate) {
    // The action moves by a fixed angle at each update, so the frame interval decides how far it
    // gets and has to be set first.
    director()->setAnimationInterval(1.0 / 60);
    Node* n = addNode(Vec2(0, 0));
    n->runAction(CircleBy::create(1.f, Vec2(7, 7), Vec2(100, 100), 50));
    // At 60 frames a second one update is about 0.1047 radians, or 6 degrees.
    const float stepAngle = 6.283184f / 60;
    step(1);
    // Sine on x and cosine on y start the circle at its top, above the centre; the first step is
    // at about (105.23, 149.73).
    EXPECT_NEAR(n->getPositionX(), 100 + 50 * std::sin(stepAngle), 1e-3);
    EXPECT_NEAR(n->getPositionY(), 100 + 50 * std::cos(stepAngle), 1e-3);
    // With the first step that makes 15 updates of 6 degrees, 90 in all, from the top to the right
    // side at (150, 100).
    step(14);  // a quarter turn, clockwise
    EXPECT_NEAR(n->getPositionX(), 150, 1e-2);
    EXPECT_NEAR(n->getPositionY(), 100, 1e-2);
}

TEST_F(ActionsTest, ParabolaIsAnEasedBezierToTheEnd) {
    ActionInterval* a = ParabolaTo::create(1.f, Vec2(0, 0), Vec2(300, 0), 0.25f, 0.75f, 200, 0);
    auto* ease = dynamic_cast<EaseInOut*>(a);
    ASSERT_NE(ease, nullptr);
    // At rate 1 this ease leaves time unbent, so half the duration is also half way along the
    // curve.
    EXPECT_FLOAT_EQ(ease->getRate(), 1.f);
    EXPECT_NE(dynamic_cast<BezierTo*>(ease->getInnerAction()), nullptr);
    Node* n = addNode(Vec2(0, 0));
    n->runAction(a);
    stepSeconds(0.5f);
    EXPECT_GT(n->getPositionY(), 100);  // high in the middle of the throw
    stepSeconds(0.6f);
    EXPECT_NEAR(n->getPositionX(), 300, 1e-2);
    EXPECT_NEAR(n->getPositionY(), 0, 1e-2);
}

}  // namespace
