/*
 * Exercises the engine's foundations: object lifetime, the console formatter, scene changes, the
 * node tree, transforms, timers, the main-thread queue and screen scaling. Most checks advance the
 * director by counted steps of a sixtieth of a second and then read the state. Objects start in an
 * autorelease pool that a step empties, so several tests step first to be sure who still owns a
 * node. Scene changes and queued work wait for a step, and timers fire within one.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>
#include "2d/ActionInterval.h"
#include "base/Scheduler.h"
#include "base/Console.h"
#include "support/EngineFixture.h"
#include "support/Found.h"

using namespace eng;

namespace {

class CoreTest : public test::EngineFixture {};

// Counts its living instances, so a test can tell that an object was destroyed without touching
// its memory.
struct Probe : Ref {
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
};
int Probe::alive = 0;

// A console line reads as printf would write it, whatever its conversions and length.
template <class... A>
std::string printfLine(const char* format, A... args) {
    // A first pass with no buffer measures the length; the second writes into a string with room
    // for the terminating zero, which resize then drops. Printing 42 with "%d" measures 2, writes
    // 3 bytes and returns 2.
    int n = std::snprintf(nullptr, 0, format, args...);
    std::string out(size_t(n) + 1, '\0');
    std::snprintf(&out[0], out.size(), format, args...);
    out.resize(size_t(n));
    return out;
}

class ConsoleTest : public test::EngineFixture {
protected:
    template <class... A>
    void expectLine(const char* format, A... args) {
        // Starting from an empty console lets the next check demand exactly one line. That check
        // stops the helper early, so index 0 is never read from an empty list.
        clearConsole();
        eng::log(format, args...);
        ASSERT_EQ(consoleLines().size(), 1u) << format;
        EXPECT_EQ(consoleLines()[0], printfLine(format, args...)) << format;
    }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
TEST_F(ConsoleTest, LinesReadAsPrintfWritesThem) {
    const std::string longText(3000, 'y');
    expectLine("plain text that is longer than one eight-byte step, with no conversion");
    expectLine("%d|%i|%d|%d", INT_MIN, -7, 0, INT_MAX);
    expectLine("%u %x %X", UINT_MAX, 0xBEEFu, 0xBEEFu);
    expectLine("%ld %lu %lld %llu %llx", LONG_MIN, ULONG_MAX, LLONG_MIN, ULLONG_MAX, 0x1234ABCDull);
    expectLine("%zu %zd %jd %td", size_t(42), ptrdiff_t(-3), intmax_t(-9), ptrdiff_t(5));
    // The length modifiers narrow the argument before printing: 70000 becomes 70000 - 65536 =
    // 4464, 300 becomes 300 - 256 = 44, and 0x12345 prints as 2345.
    expectLine("%hd %hu %hhd %hhu %hx", 70000, 70000, 300, 300, 0x12345);
    // The doubled percent sign takes no argument, so the "d" after it is plain text.
    expectLine("a%sb%cc%%d", "text", 'Z');
    expectLine("%s", "");
    expectLine("%5d|%-4s|%.2f|%08x|%+d", 42, "ab", 3.14159, 0xABu, 3);
    expectLine("msgType=%x,userId=%d,reason=%s,%d", 0x060132, 500, "why", -1);
    // These two lines are over 3000 characters long and must arrive whole, including the text
    // after the long argument.
    expectLine("long: %s", longText.c_str());
    expectLine("%s%s", longText.c_str(), "tail");
}
#pragma GCC diagnostic pop

TEST_F(CoreTest, AutoreleasedObjectsDieAtFrameEndUnlessRetained) {
    Probe* kept = new Probe();
    kept->autorelease();
    // The object now has two references, its first one and this one. The pool drops one at the end
    // of the step and leaves a count of 1; the second probe has just the pool's and dies.
    kept->retain();
    (new Probe())->autorelease();
    EXPECT_EQ(Probe::alive, 2);
    step();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}

// A scene that asks for its own replacement while it is being updated. The caller must set
// `events` before the scene enters, because entering and leaving write through that pointer.
struct SelfReplacing : Scene {
    int updates = 0;
    bool replaced = false;
    std::vector<std::string>* events;
    bool init() override {
        Scene::init();
        scheduleUpdate();
        return true;
    }
    void onEnter() override {
        Scene::onEnter();
        events->push_back(getName() + ":enter");
    }
    void onExit() override {
        // Logged before the base class leaves, mirroring onEnter, which logs after the base class
        // has entered.
        events->push_back(getName() + ":exit");
        Scene::onExit();
    }
    void update(float) override {
        ++updates;
        // The flag keeps "a" from asking twice, and the name check keeps "b" from replacing itself
        // in turn.
        if (!replaced && getName() == "a") {
            replaced = true;
            auto* next = createAutoreleased<SelfReplacing>();
            next->setName("b");
            next->events = events;
            Director::getInstance()->replaceScene(next);
            events->push_back("a:requested");
        }
    }
};

TEST_F(CoreTest, SceneReplacedFromItsOwnUpdateTakesEffectNextFrame) {
    std::vector<std::string> events;
    auto* a = createAutoreleased<SelfReplacing>();
    a->setName("a");
    a->events = &events;
    director()->runWithScene(a);
    EXPECT_EQ(director()->getRunningScene(), nullptr);  // the first scene enters on the first step
    step();
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(test::found(director()->getRunningScene(), "the running scene")->getName(), "a");
    step();
    ASSERT_EQ(test::found(director()->getRunningScene(), "the running scene")->getName(), "b");
    // "a:requested" stands before "a:exit", so the request returns to the running update before
    // the scene is taken down, and the old scene leaves before the new one enters.
    EXPECT_EQ(events, (std::vector<std::string>{"a:enter", "a:requested", "a:exit", "b:enter"}));
    restartProgram();  // the director goes and exits b while `events` still lives
}

TEST_F(CoreTest, LastReplacementBeforeAStepWins) {
    auto* s1 = Scene::create();
    s1->setName("1");
    auto* s2 = Scene::create();
    s2->setName("2");
    director()->replaceScene(s1);
    // The second request displaces the first one before a step acts on it.
    director()->replaceScene(s2);
    step();
    EXPECT_EQ(test::found(director()->getRunningScene(), "the running scene")->getName(), "2");
}

TEST_F(CoreTest, ChildrenKeptInDrawOrderAndLookupsTakeFirstMatch) {
    Node* p = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    p->addChild(a, 5, 7);
    p->addChild(b, -1, 7);
    p->addChild(c, 5, 7);
    p->addChild(d, 0, "x");
    ASSERT_EQ(p->getChildrenCount(), 4u);
    // Order is by z and then by arrival: b at -1, d at 0, then a and c, both at 5. Tag 7 is shared
    // by three nodes, and the lookup returns the first in this order, b, although a was added
    // earlier.
    EXPECT_EQ(p->getChildren().at(0), b);
    EXPECT_EQ(p->getChildren().at(1), d);
    EXPECT_EQ(p->getChildren().at(2), a);
    EXPECT_EQ(p->getChildren().at(3), c);
    EXPECT_EQ(p->getChildByTag(7), b);
    a->setLocalZOrder(5);  // a new arrival number moves it behind c
    EXPECT_EQ(p->getChildren().at(3), a);
    EXPECT_EQ(p->getChildByName("x"), d);
    // Removes one match, b. With a now behind c, the next match is c.
    p->removeChildByTag(7);
    EXPECT_EQ(p->getChildByTag(7), c);
}

TEST_F(CoreTest, ChildrenLeaveOneByOneOrManyAtOnceAndTheRestKeepsDrawOrder) {
    Scene* scene = runScene();
    Node* p = Node::create();
    scene->addChild(p);
    std::vector<Node*> kids;
    for (int i = 0; i < 40; ++i) {
        Node* n = Node::create();
        // z runs through -1, 0 and 1, so the children interleave in three layers instead of lying
        // in order of creation.
        p->addChild(n, i % 3 - 1, i);
        kids.push_back(n);
    }
    // Moves a child from layer 0 to layer -1, where it arrives last, so creation order no longer
    // gives the order within a layer.
    kids[4]->setLocalZOrder(-1);
    // The step also empties the autorelease pool, on which the reference count checked at the end
    // depends.
    step();
    std::vector<Node*> order(p->getChildren().begin(), p->getChildren().end());
    // Keeps a plain list in step with the parent. Pointers of removed children are compared here
    // but not followed, as the nodes may be gone.
    const auto drop = [&](Node* n) { order.erase(std::find(order.begin(), order.end(), n)); };
    for (int i : {0, 4, 17, 39}) {
        p->removeChild(kids[size_t(i)]);
        drop(kids[size_t(i)]);
    }
    EXPECT_EQ(std::vector<Node*>(p->getChildren().begin(), p->getChildren().end()), order);

    // Holds the child beyond its removal, so its parent, running state, actions and reference
    // count can be read afterwards.
    RefPtr<Node> moving(kids[5]);
    moving->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    Node* stranger = Node::create();
    // The list names one child twice and includes a node that is no child of this parent; neither
    // may disturb the other removals.
    p->removeChildren({kids[5], kids[22], kids[5], stranger, kids[38]});
    for (int i : {5, 22, 38}) drop(kids[size_t(i)]);
    EXPECT_EQ(std::vector<Node*>(p->getChildren().begin(), p->getChildren().end()), order);
    EXPECT_EQ(moving->getParent(), nullptr);
    EXPECT_FALSE(moving->isRunning());
    EXPECT_EQ(moving->getNumberOfRunningActions(), 0u) << "clean-up stops the actions";
    EXPECT_EQ(moving->getReferenceCount(), 1u) << "the list let it go";
}

TEST_F(CoreTest, TransformsTakeAnchorScaleRotationAndAncestors) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.f);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise
    parent->addChild(child);
    // child's local (10, 10) is its centre offset by (5, 0): +x rotated clockwise points down.
    Vec2 w = child->convertToWorldSpace(Vec2(10, 10));
    // The anchor of a 10 by 20 node is at (5, 10), so the point lies (5, 0) from it. Turned
    // clockwise that is (0, -5), and with the position (10, 5). The parent doubles it to (20, 10)
    // and adds (100, 50), giving (120, 60).
    EXPECT_TRUE(w.equals(Vec2(100 + 2 * 10 + 2 * 0, 50 + 2 * 10 - 2 * 5), 1e-3f)) << w.x << "," << w.y;
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_TRUE(back.equals(Vec2(10, 10), 1e-3f));
    // Mirroring about the centred anchor at x = 10 leaves the box from 5 to 15, with a positive
    // width.
    child->setScaleX(-1);
    child->setRotation(0);
    Rect bb = child->getBoundingBox();
    EXPECT_FLOAT_EQ(bb.getMinX(), 5);
    EXPECT_FLOAT_EQ(bb.size.width, 10);
}

TEST_F(CoreTest, CascadingOpacityAndColour) {
    Node* p = Node::create();
    Node* c = Node::create();
    p->addChild(c);
    p->setOpacity(128);
    EXPECT_EQ(c->getDisplayedOpacity(), 255);
    // Until this is switched on, the child ignores its parent's opacity. Afterwards its own 255 is
    // scaled by 128 / 255 and shows as 128.
    p->setCascadeOpacityEnabled(true);
    c->setOpacity(255);
    EXPECT_EQ(c->getDisplayedOpacity(), 128);
    p->setColor(Color3B(255, 0, 0));
    p->setCascadeColorEnabled(true);
    EXPECT_EQ(c->getDisplayedColor(), Color3B(255, 0, 0));
    // Too large a value is held at 255 and does not wrap round to 300 - 256 = 44.
    p->setOpacity(300);
    EXPECT_EQ(p->getOpacity(), 255);
}

TEST_F(CoreTest, ReschedulingKeepsPhaseAndOnceAndRepeatFireAtExactTimes) {
    Scene* s = runScene();
    std::vector<int> hits;
    int calls = 0;
    s->schedule([&](float) { ++calls; }, 1.0f, "tick");
    step(30);                                                 // 0.5 s
    s->schedule([&](float) { calls += 100; }, 1.0f, "tick");  // kept: phase and callback
    step(30);                                                 // 1.0 s
    // One call at exactly 1 s shows both effects of the repeated key: a restarted timer would not
    // have fired yet, and a replaced callback would have added 100.
    EXPECT_EQ(calls, 1);
    s->unschedule("tick");
    int once = 0;
    s->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    // One frame before the 0.5 s are up nothing may fire; the 30th step must, despite the rounding
    // of summed frame times.
    step(29);
    EXPECT_EQ(once, 0);
    step(1);
    EXPECT_EQ(once, 1);
    step(60);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(s->isScheduled("once"));
    int rep = 0;
    // The arguments are interval 0.25 s, two repeats and a delay of 1 s. Calls come after 60, 75
    // and 90 steps, and the callback is handed the interval as its time even for the delayed first
    // call.
    s->schedule(
        [&](float dt) {
            ++rep;
            EXPECT_FLOAT_EQ(dt, 0.25f);
        },
        0.25f, 2, 1.0f, "rep");
    step(59);
    EXPECT_EQ(rep, 0);
    step(1);  // delay reached
    EXPECT_EQ(rep, 1);
    step(15);
    EXPECT_EQ(rep, 2);
    step(15);
    EXPECT_EQ(rep, 3);  // repeat 2 = three calls
    step(60);
    EXPECT_EQ(rep, 3);
}

struct Ticker : Node {
    void tick(float) {}
    void tock(float) {}
};

TEST_F(CoreTest, AMemberTimerScheduledTwiceIsNamedByItsClassAndPlace) {
    Scene* s = runScene();
    Ticker* ticker = new Ticker();
    ticker->autorelease();
    s->addChild(ticker);
    // Two member functions with the same interval are separate timers. The message below numbers
    // tock as #2, its place among the timers of this node.
    ticker->schedule(&Ticker::tick, 1.f);
    ticker->schedule(&Ticker::tock, 1.f);
    clearConsole();
    ticker->schedule(&Ticker::tock, 1.f);
    ASSERT_EQ(consoleLines().size(), 1u);
    EXPECT_NE(consoleLines()[0].find("timer '(anonymous namespace)::Ticker timer #2' already scheduled"),
              std::string::npos)
        << consoleLines()[0];
}

TEST_F(CoreTest, LongStepCatchesUpAndNonNodeTargetsRun) {
    // A target derived from Ref alone shows that the scheduler does not need a node.
    struct Target : Ref {};
    Target* t = new Target();
    Scheduler* sch = director()->getScheduler();
    int n = 0;
    sch->schedule(
        [&](float dt) {
            ++n;
            EXPECT_FLOAT_EQ(dt, 0.1f);
        },
        t, "k", 0.1f);
    // 0.35 s holds three whole intervals, so the callback runs three times with 0.1 each and the
    // remaining 0.05 causes no call.
    step(1, 0.35f);
    EXPECT_EQ(n, 3);
    sch->unscheduleAllForTarget(t);
    step(1, 1.f);
    EXPECT_EQ(n, 3);
    t->release();
}

TEST_F(CoreTest, TimersOfNodesOffTheSceneArePausedAndCleanupStopsThem) {
    Scene* s = runScene();
    RefPtr<Node> n(Node::create());
    int calls = 0;
    // An interval of 0 fires once on each step while the node is in the running scene.
    n->schedule([&](float) { ++calls; }, 0.f, "every");
    step(3);
    EXPECT_EQ(calls, 0);
    s->addChild(n.get());
    step(3);
    EXPECT_EQ(calls, 3);
    // Leaves the scene without clean-up. The timer stops firing because the node is off the scene,
    // and the RefPtr keeps the node alive.
    n->removeFromParentAndCleanup(false);
    step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(CoreTest, TimerMayRemoveItsOwnNode) {
    Scene* s = runScene();
    Node* n = Node::create();
    s->addChild(n);
    bool ran = false;
    n->scheduleOnce(
        [&, n](float) {
            n->removeFromParent();
            ran = true;
            // By the sixth step, when the timer fires, the pool has let go and the scene was the
            // owner. A reference must therefore still be held for the callback after the node has
            // left its parent.
            EXPECT_GE(n->getReferenceCount(), 1u);
        },
        0.1f, "x");
    step(10);
    EXPECT_TRUE(ran);
    EXPECT_EQ(s->getChildrenCount(), 0u);
}

TEST_F(CoreTest, MainThreadQueueRunsAtStartOfNextStepInOrder) {
    std::vector<int> order;
    director()->runOnMainThread([&] { order.push_back(1); });
    std::thread th([&] { director()->runOnMainThread([&] { order.push_back(2); }); });
    // Joining before the step ensures that the second entry is queued, so the order 1, 2 is
    // certain and no other thread touches the vector.
    th.join();
    EXPECT_TRUE(order.empty());
    step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(CoreTest, StoppedDirectorRunsNothing) {
    Scene* s = runScene();
    int calls = 0;
    s->schedule([&](float) { ++calls; }, 0.f, "k");
    director()->stopAnimation();
    step(5);
    EXPECT_EQ(calls, 0);
    director()->startAnimation();
    step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoreTest, DesignResolutionPolicies) {
    GLView* v = director()->getOpenGLView();
    EXPECT_EQ(v->getViewName(), "My Game");
    v->setFrameSize(2340, 1080);
    v->setDesignResolutionSize(1920, 1080, ResolutionPolicy::FIXED_HEIGHT);
    // Fixed height gives a scale of 1080 / 1080 = 1, so the visible width grows to the frame's
    // 2340.
    EXPECT_FLOAT_EQ(director()->getVisibleSize().width, 2340);
    EXPECT_FLOAT_EQ(director()->getVisibleSize().height, 1080);
    v->setFrameSize(1440, 1080);
    v->setDesignResolutionSize(1920, 1080, ResolutionPolicy::FIXED_WIDTH);
    // Fixed width gives a scale of 1440 / 1920 = 0.75, so the visible height becomes 1080 / 0.75 =
    // 1440.
    EXPECT_FLOAT_EQ(director()->getVisibleSize().width, 1920);
    EXPECT_FLOAT_EQ(director()->getVisibleSize().height, 1440);
    EXPECT_FLOAT_EQ(v->getScaleX(), 0.75f);
}

}  // namespace

namespace {

TEST_F(CoreTest, CollapsedNodeCoversNoPoint) {
    Node* parent = Node::create();
    // A scale of 0 cannot be inverted. Converting a point must still give a result outside the
    // child, including for the origin, or an invisible node would count as hit.
    parent->setScale(0.f);
    Node* child = Node::create();
    child->setContentSize(Size(100, 100));
    parent->addChild(child);
    Rect local(0, 0, 100, 100);
    for (Vec2 p : {Vec2(30, 30), Vec2(0, 0), Vec2(960, 540)})
        EXPECT_FALSE(local.containsPoint(child->convertToNodeSpace(p))) << p.x << "," << p.y;
}

}  // namespace
