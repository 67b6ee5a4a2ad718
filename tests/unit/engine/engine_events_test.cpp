/*
 * Sends touches, keys and custom events through the dispatcher and checks who receives them and in
 * what order. A touch is offered to fixed listeners of negative priority, then to nodes from front
 * to back, then to fixed listeners of positive priority; those that claim its beginning receive
 * its later phases. Listeners write to one log, so a single comparison covers order, claims and
 * omissions. Many tests change the listeners, nodes or dispatcher from inside a callback, where
 * lifetimes matter most. A step empties the autorelease pool where a test needs the scene or the
 * dispatcher to be the last owner.
 */
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/EventTouch.h"
#include "renderer/Renderer.h"
#include "support/EngineFixture.h"
#include "support/SceneHelpers.h"

using namespace eng;

namespace {

using Log = std::vector<std::string>;

class EventsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }

    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // A listener that writes "<name>:began|moved|ended|cancelled" and claims as told.
    EventListenerTouchOneByOne* makeTouch(const std::string& name, bool claims, bool swallows) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // The name and the claim are captured by value because the listener outlives this call.
        // The fixture is reached through `this`, as it owns the log.
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + ":began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        return l;
    }
    // By default a listener neither claims nor swallows, so it sees the beginning of a touch, lets
    // it pass on and hears no more of it.
    EventListenerTouchOneByOne* onNode(Node* node, const std::string& name, bool claims = false,
                                       bool swallows = false) {
        auto* l = makeTouch(name, claims, swallows);
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // These listeners belong to no node, so their place depends on the priority and then on the
    // order of registration.
    EventListenerTouchOneByOne* fixed(int priority, const std::string& name, bool claims = false,
                                      bool swallows = false) {
        auto* l = makeTouch(name, claims, swallows);
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
        return l;
    }
    // Returns a plain pointer: the parent keeps the node alive, so removing it can end the
    // pointer's validity.
    Node* child(Node* parent, int z, const std::string& name) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }
    Log began() const {
        Log out;
        // Keeps the entries ending in ":began", which has six characters, and cuts that off:
        // "a1:began" gives "a1", while "a1:ended" is dropped.
        for (const auto& l : log)
            if (l.size() > 6 && l.compare(l.size() - 6, 6, ":began") == 0) out.push_back(l.substr(0, l.size() - 6));
        return out;
    }

    Scene* scene = nullptr;
    Log log;
};

// Stands in for the renderer and notes each node it is asked to draw, so the touch order can be
// compared with the real draw walk.
struct DrawOrder : Renderer {
    std::vector<Node*> drawn;
    void drawNode(Node* node, const AffineTransform&, uint32_t) override { drawn.push_back(node); }
};

TEST_F(EventsTest, OfferOrderIsFixedNegativeThenSceneGraphFrontToBackThenFixedPositive) {
    Node* a = child(scene, 0, "a");
    Node* a1 = child(a, 1, "a1");
    Node* a2 = child(a, -1, "a2");
    Node* b = child(scene, 2, "b");
    Node* c = child(scene, -3, "c");
    Node* d = child(scene, 2, "d");  // same z as b, arrived later: in front of b
    // Registration is deliberately mixed between fixed and node listeners, so the expected order
    // cannot come from the order of the calls.
    fixed(3, "f3");
    fixed(-1, "f-1");
    onNode(a, "a");
    fixed(1, "f1");
    onNode(a1, "a1");
    onNode(a2, "a2");
    onNode(b, "b");
    onNode(c, "c");
    onNode(d, "d");
    onNode(scene, "scene");
    // A second listener on the same node is offered the touch right after the first.
    onNode(a, "a-second");
    fixed(-5, "f-5");
    fixed(-1, "f-1-later");

    test::tap(Vec2(10, 10));
    // d and b share z 2, and the later arrival is in front. Within a's branch a1 lies above its
    // parent and a2, with z -1, below it. For the same reason c, at z -3, comes after the scene
    // itself.
    EXPECT_EQ(began(),
              (Log{"f-5", "f-1", "f-1-later", "d", "b", "a1", "a", "a-second", "a2", "scene", "c", "f1", "f3"}));

    // The scene-graph part is exactly the reverse of the draw walk.
    DrawOrder order;
    director()->drawScene(&order);
    Log drawn;
    // Read backwards to turn back-to-front drawing into front-to-back offering. The scene was
    // given no name and appears under a substitute. Node a is listed once here although it has two
    // listeners.
    for (auto it = order.drawn.rbegin(); it != order.drawn.rend(); ++it)
        drawn.push_back((*it)->getName().empty() ? "scene" : (*it)->getName());
    EXPECT_EQ(drawn, (Log{"d", "b", "a1", "a", "a2", "scene", "c"}));
}

TEST_F(EventsTest, ReorderingANodeChangesItsPlaceInTheOffer) {
    Node* a = child(scene, 0, "a");
    Node* b = child(scene, 1, "b");
    onNode(a, "a");
    onNode(b, "b");
    test::tap(Vec2(1, 1));
    EXPECT_EQ(began(), (Log{"b", "a"}));
    log.clear();
    // The listeners are already registered, so the dispatcher must take the new z into account and
    // not keep an order worked out for the first tap.
    a->setLocalZOrder(5);
    test::tap(Vec2(1, 1));
    EXPECT_EQ(began(), (Log{"a", "b"}));
}

// One row of the claim table: what the front listener does, and the log expected when the listener
// behind it claims without swallowing.
struct ClaimCase {
    const char* name;
    bool frontClaims, frontSwallows;
    Log expected;
};
// Makes the test framework print the case's name in its messages instead of the raw bytes of the
// struct.
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class ClaimTest : public EventsTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTest, OnlyClaimersGetLaterPhasesAndASwallowingClaimTakesTheGesture) {
    const ClaimCase& c = GetParam();
    Node* back = child(scene, 0, "back");
    Node* front = child(scene, 1, "front");
    onNode(back, "back", true, false);
    onNode(front, "front", c.frontClaims, c.frontSwallows);
    // The last argument is the number of moves, so a claimer logs one "moved" entry.
    test::drag(Vec2(5, 5), Vec2(50, 5), 1);
    EXPECT_EQ(log, c.expected);
    // Whatever was claimed, the finished gesture must leave no touch behind in the dispatcher.
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

// In the first case the front listener is set to swallow but does not claim, so the touch still
// passes on: swallowing takes effect together with a claim. In the last case both claim, and each
// phase reaches front before back.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimTest,
    ::testing::Values(ClaimCase{"NoClaim", false, true, {"front:began", "back:began", "back:moved", "back:ended"}},
                      ClaimCase{"ClaimSwallow", true, true, {"front:began", "front:moved", "front:ended"}},
                      ClaimCase{
                          "ClaimPassOn",
                          true,
                          false,
                          {"front:began", "back:began", "front:moved", "back:moved", "front:ended", "back:ended"}}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

TEST_F(EventsTest, SwallowFlagAtTheMomentOfTheClaimDecides) {
    Node* back = child(scene, 0, "back");
    Node* front = child(scene, 1, "front");
    onNode(back, "back", true);
    auto* l = onNode(front, "front", false, false);
    l->onTouchBegan = [this, l](Touch*, Event*) {
        log.push_back("front:began");
        // The listener was registered as not swallowing and changes that while claiming. The flag
        // must therefore be read after the callback returns, or the listener behind would also
        // begin.
        l->setSwallowTouches(true);
        return true;
    };
    test::tap(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"front:began", "front:ended"}));
}

TEST_F(EventsTest, InvisibleNodesTheirChildrenAndNodesOffTheSceneAreSkipped) {
    Node* hidden = child(scene, 0, "hidden");
    Node* underHidden = child(hidden, 1, "underHidden");
    Node* shown = child(scene, 0, "shown");
    hidden->setVisible(false);
    Node* loose = Node::create();
    // Keeps the node alive while it has no parent; the release at the end balances it once the
    // scene is its owner.
    loose->retain();
    Scene* other = Scene::create();
    // This node has a parent and is visible, but its scene is not the running one.
    Node* inOther = child(other, 0, "inOther");
    auto* disabled = onNode(shown, "disabled");
    disabled->setEnabled(false);
    onNode(hidden, "hidden");
    onNode(underHidden, "underHidden");
    onNode(shown, "shown");
    onNode(loose, "loose");
    onNode(inOther, "inOther");
    fixed(-10, "mask");  // fixed listeners test visibility themselves

    test::tap(Vec2(1, 1));
    EXPECT_EQ(began(), (Log{"mask", "shown"}));

    log.clear();
    hidden->setVisible(true);
    disabled->setEnabled(true);
    scene->addChild(loose);
    test::tap(Vec2(1, 1));
    // "loose" joined last at z 0 and so lies in front. "disabled" and "shown" sit on one node in
    // order of registration, and the child of the formerly hidden node comes before its parent.
    EXPECT_EQ(began(), (Log{"mask", "loose", "disabled", "shown", "underHidden", "hidden"}));
    loose->release();
}

TEST_F(EventsTest, NodeHiddenByAnEarlierListenerIsNotOffered) {
    Node* back = child(scene, 0, "back");
    Node* front = child(scene, 1, "front");
    onNode(back, "back");
    auto* l = onNode(front, "front");
    l->onTouchBegan = [this, back](Touch*, Event*) {
        log.push_back("front:began");
        // The node was visible when the touch arrived, so visibility has to be checked just before
        // each offer and not once at the start.
        back->setVisible(false);
        return false;
    };
    test::tap(Vec2(1, 1));
    EXPECT_EQ(began(), (Log{"front"}));
}

TEST_F(EventsTest, SwitchedOffDispatcherHoldsBackTouchKeyAndCustomEvents) {
    onNode(scene, "touch", true);
    int keys = 0, customs = 0;
    auto* k = EventListenerKeyboard::create();
    k->onKeyReleased = [&keys](KeyCode, Event*) { ++keys; };
    dispatcher()->addEventListenerWithSceneGraphPriority(k, scene);
    dispatcher()->addCustomEventListener("evt", [&customs](EventCustom*) { ++customs; });

    dispatcher()->setEnabled(false);
    test::tap(Vec2(1, 1));
    test::pressBack();
    // Events sent while the dispatcher is off are dropped, not stored: after it is switched on
    // again each counter reaches 1, not 2.
    dispatcher()->dispatchCustomEvent("evt");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(customs, 0);

    dispatcher()->setEnabled(true);
    test::tap(Vec2(1, 1));
    test::pressBack();
    dispatcher()->dispatchCustomEvent("evt");
    EXPECT_EQ(log, (Log{"touch:began", "touch:ended"}));
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(customs, 1);
}

TEST_F(EventsTest, SwitchingOffInsideACallbackStopsTheOfferAndLaterPhases) {
    Node* back = child(scene, 0, "back");
    Node* front = child(scene, 1, "front");
    onNode(back, "back", true);
    auto* l = onNode(front, "front", true, false);
    l->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("front:began");
        // Back is never offered the touch, although front does not swallow. Front gets no "ended"
        // either, although it claimed, because the release arrives while the dispatcher is off.
        dispatcher()->setEnabled(false);
        return true;
    };
    test::touchDown(Vec2(1, 1));
    test::touchUp(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"front:began"}));
}

TEST_F(EventsTest, ListenerRemovedDuringDispatchIsNotCalledAgain) {
    Node* back = child(scene, 0, "back");
    Node* front = child(scene, 1, "front");
    auto* backListener = onNode(back, "back", true);
    auto* frontListener = onNode(front, "front", true, false);
    auto* last = fixed(5, "last", true);
    frontListener->onTouchBegan = [this, last](Touch*, Event*) {
        log.push_back("front:began");
        // The listener is removed before its turn in the same offer, so a list gathered at the
        // start must be checked again before each call.
        dispatcher()->removeEventListener(last);
        return true;
    };
    // The back claimer removes the front one while the gesture goes on.
    backListener->onTouchMoved = [this, frontListener](Touch*, Event*) {
        log.push_back("back:moved");
        dispatcher()->removeEventListener(frontListener);
    };
    test::drag(Vec2(1, 1), Vec2(2, 2), 2);
    // Front still gets the first move, since it is called before back removes it. The second move
    // and the release go to back alone, the one listener that remains.
    EXPECT_EQ(log, (Log{"front:began", "back:began", "front:moved", "back:moved", "back:moved", "back:ended"}));
    EXPECT_FALSE(last->isRegistered());
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
}

// Many listeners leaving at once (a list of a thousand buttons going away) and in any order keep
// the survivors' offer order, the newcomers after them.
TEST_F(EventsTest, ManyRemovalsInAnyOrderKeepTheSurvivorsInRegistrationOrder) {
    // Holds a reference to each listener, so those already removed can be handed to the dispatcher
    // again at the end.
    std::vector<RefPtr<EventListenerTouchOneByOne>> all;
    for (int i = 0; i < 300; ++i) all.emplace_back(fixed(1, std::to_string(i)));
    Log expected;
    for (int i = 0; i < 300; ++i) {
        // Removed: the oldest hundred, then every third, then the newest fifty.
        const bool gone = i < 100 || i % 3 == 0 || i >= 250;
        // What remains are the numbers 100 to 249 not divisible by 3, which is 150 - 50 = 100
        // listeners.
        if (!gone) expected.push_back(std::to_string(i) + ":began");
    }
    for (int i = 0; i < 100; ++i) dispatcher()->removeEventListener(all[size_t(i)].get());
    for (int i = 100; i < 250; ++i)
        if (i % 3 == 0) dispatcher()->removeEventListener(all[size_t(i)].get());
    // Goes from the newest backwards, the opposite direction to the two loops above.
    for (int i = 299; i >= 250; --i) dispatcher()->removeEventListener(all[size_t(i)].get());
    fixed(1, "new");
    expected.push_back("new:began");
    EXPECT_EQ(dispatcher()->getListenerCount(), expected.size());
    test::touchDown(Vec2(1, 1));
    test::touchUp(Vec2(1, 1));
    // No listener claims, so the touch leaves one "began" entry for each survivor and then one for
    // the newcomer, 101 in all.
    EXPECT_EQ(log, expected);
    // Goes over removed and remaining listeners alike. Just the one called "new", which is not in
    // the vector, stays registered.
    for (const auto& l : all) dispatcher()->removeEventListener(l.get());
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u) << "removing twice changes nothing";
}

TEST_F(EventsTest, ListenerAddedDuringDispatchWaitsForTheNextTouch) {
    Node* front = child(scene, 1, "front");
    Node* back = child(scene, 0, "back");
    auto* l = onNode(front, "front", true, false);
    // Keeps the callback from registering a second listener when the next touch begins.
    bool added = false;
    l->onTouchBegan = [&, back](Touch*, Event*) {
        log.push_back("front:began");
        if (!added) {
            added = true;
            onNode(back, "back", true);
        }
        return true;
    };
    test::drag(Vec2(1, 1), Vec2(3, 3), 1);
    // The new listener sits on a node behind the front one and would claim, but it joined after
    // this touch was gathered, so it gets neither the beginning nor the later phases.
    EXPECT_EQ(log, (Log{"front:began", "front:moved", "front:ended"}));
    log.clear();
    test::tap(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"front:began", "back:began", "front:ended", "back:ended"}));
}

// Counts living instances so that destruction can be observed from outside. `touched` gives a
// callback something to write inside the node after the node has been removed.
struct Doomed : Node {
    static int alive;
    Doomed() { ++alive; }
    ~Doomed() override { --alive; }
    int touched = 0;
};
int Doomed::alive = 0;

TEST_F(EventsTest, NodeRemovedInItsOwnCallbackLivesUntilTheCallbackReturns) {
    // The same check runs twice, with the node removing itself while the touch begins and then
    // while it ends.
    for (int phase = 0; phase < 2; ++phase) {
        SCOPED_TRACE(phase == 0 ? "began" : "ended");
        auto* node = createAutoreleased<Doomed>();
        scene->addChild(node);
        step();  // drain the pool: the scene holds the only reference
        ASSERT_EQ(node->getReferenceCount(), 1u);
        auto* l = EventListenerTouchOneByOne::create();
        // Captures the pointer by value, as the lambda is copied into both callbacks.
        auto removeSelf = [node]() {
            node->removeFromParent();
            // The scene's reference is gone by now. Writing to the node works just because the
            // dispatcher holds it for the length of the callback.
            node->touched++;  // still alive here
        };
        l->onTouchBegan = [removeSelf, phase](Touch*, Event*) {
            if (phase == 0) removeSelf();
            return true;
        };
        l->onTouchEnded = [removeSelf, phase](Touch*, Event*) {
            if (phase == 1) removeSelf();
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        test::tap(Vec2(1, 1));
        // Once the tap is over the node must be gone, and with it its listener and the touch it
        // had claimed, including when it left during the beginning.
        EXPECT_EQ(Doomed::alive, 0);
        EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
        EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
    }
}

TEST_F(EventsTest, NodeDestroyedByAnotherListenerIsSkipped) {
    auto* victim = createAutoreleased<Doomed>();
    scene->addChild(victim, 0);
    Node* front = child(scene, 1, "front");
    // Leaves the scene as the victim's owner, so removing it in the callback really destroys it.
    step();
    onNode(victim, "victim", true);
    auto* l = onNode(front, "front", true, false);
    l->onTouchBegan = [this, victim](Touch*, Event*) {
        log.push_back("front:began");
        // The victim's listener is next in the offer. It must be passed over without following the
        // pointer to the destroyed node.
        victim->removeFromParent();
        return true;
    };
    test::tap(Vec2(1, 1));
    EXPECT_EQ(Doomed::alive, 0);
    EXPECT_EQ(log, (Log{"front:began", "front:ended"}));
}

TEST_F(EventsTest, ClaimerDestroyedMidGestureGetsNothingMore) {
    auto* node = createAutoreleased<Doomed>();
    scene->addChild(node, 0);
    step();
    onNode(node, "node", true, false);
    // Comes after the node in the offer and also claims, which shows that the gesture goes on for
    // the others when one claimer disappears.
    fixed(1, "after", true);
    test::touchDown(Vec2(1, 1));
    // Done between two phases and outside a callback, so the node dies at once and its claim has
    // to go with it.
    node->removeFromParent();
    EXPECT_EQ(Doomed::alive, 0);
    test::touchMove(Vec2(2, 2));
    test::touchUp(Vec2(2, 2));
    EXPECT_EQ(log, (Log{"node:began", "after:began", "after:moved", "after:ended"}));
}

TEST_F(EventsTest, ListenerHoldingANodeIsLetGoCleanlyAtShutdown) {
    {
        // Local to this block: afterwards the copy captured by the listener is what keeps the node
        // alive.
        RefPtr<Node> held(createAutoreleased<Doomed>());
        // Ties the node to the scheduler as well, so letting it go while the director shuts down
        // concerns both the dispatcher and the scheduler.
        held->scheduleUpdate();
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [held](Touch*, Event*) { return false; };
        dispatcher()->addEventListenerWithFixedPriority(l, 1);
    }
    step();
    EXPECT_EQ(Doomed::alive, 1);
    restartProgram();  // the director goes
    EXPECT_EQ(Doomed::alive, 0);
}

TEST_F(EventsTest, SeveralTouchesAtOnceKeepTheirOwnClaimersAndPoints) {
    Node* left = child(scene, 0, "left");
    left->setContentSize(Size(100, 100));
    Node* right = child(scene, 0, "right");
    right->setPosition(100, 0);
    right->setContentSize(Size(100, 100));
    std::vector<std::string> seen;
    // Tests a touch in the node's own coordinates: x = 150 is 50 within the right node, which
    // starts at 100, and outside the left one.
    auto inside = [](Node* n, Touch* t) {
        Vec2 p = n->convertTouchToNodeSpace(t);
        return Rect(0, 0, n->getContentSize().width, n->getContentSize().height).containsPoint(p);
    };
    for (Node* n : {left, right}) {
        auto* l = EventListenerTouchOneByOne::create();
        // Both listeners swallow, yet each touch still finds its node, because a listener that
        // returns false does not hold it back.
        l->setSwallowTouches(true);
        l->onTouchBegan = [n, inside, &seen](Touch* t, Event*) {
            if (!inside(n, t)) return false;
            seen.push_back(n->getName() + ":began:" + std::to_string(t->getID()));
            return true;
        };
        l->onTouchMoved = [n, &seen](Touch* t, Event*) {
            seen.push_back(n->getName() + ":moved:" + std::to_string(t->getID()) + ":" +
                           std::to_string(int(t->getDelta().x)) + "," + std::to_string(int(t->getStartLocation().x)));
        };
        l->onTouchEnded = [n, &seen](Touch* t, Event*) {
            seen.push_back(n->getName() + ":ended:" + std::to_string(t->getID()) + ":" +
                           std::to_string(int(t->getLocation().x)) + "," +
                           std::to_string(int(t->getPreviousLocation().x)));
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    }
    dispatcher()->injectTouchBegan(7, Vec2(10, 10));
    dispatcher()->injectTouchBegan(3, Vec2(150, 10));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 2u);
    dispatcher()->injectTouchMoved(3, Vec2(140, 10));
    dispatcher()->injectTouchMoved(7, Vec2(30, 10));
    dispatcher()->injectTouchEnded(7, Vec2(35, 10));
    dispatcher()->injectTouchMoved(9, Vec2(1, 1));  // never began: ignored
    // No cancel callback is set, so nothing is logged, but the touch must still be removed from
    // the active ones.
    dispatcher()->injectTouchCancelled(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"left:began:7", "right:began:3", "right:moved:3:-10,150",
                                              "left:moved:7:20,10", "left:ended:7:35,30"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(EventsTest, CurrentTargetIsTheListenersNode) {
    Node* n = child(scene, 0, "n");
    Node* target = nullptr;
    // Starts as a real node so that the null expected below must have been written by the
    // callback; `target` starts as null for the opposite reason.
    Node* fixedTarget = n;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&target](Touch*, Event* e) {
        target = e->getCurrentTarget();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    auto* f = EventListenerTouchOneByOne::create();
    f->onTouchBegan = [&fixedTarget](Touch*, Event* e) {
        fixedTarget = e->getCurrentTarget();
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(f, 1);
    test::tap(Vec2(1, 1));
    EXPECT_EQ(target, n);
    EXPECT_EQ(fixedTarget, nullptr);
}

TEST_F(EventsTest, RegistrationMistakesAreRefusedWithALogLine) {
    auto* empty = EventListenerTouchOneByOne::create();
    // A touch listener without a began callback is refused, since it could never claim a touch.
    dispatcher()->addEventListenerWithFixedPriority(empty, 1);
    EXPECT_FALSE(empty->isRegistered());
    auto* l = onNode(scene, "once");
    // Registering again is refused in either form and the first registration stays, so the tap
    // below is logged once.
    dispatcher()->addEventListenerWithFixedPriority(l, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    EXPECT_TRUE(consoleContains("already registered"));
    test::tap(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"once:began"}));
}

TEST_F(EventsTest, ListenersOutliveTheirCreatorsOnlyWhileRetained) {
    auto* l = onNode(scene, "l");
    step();  // the pool lets go; the dispatcher still holds it
    EXPECT_EQ(l->getReferenceCount(), 1u);
    l->retain();  // an owner keeps it across removal
    dispatcher()->removeEventListenersForTarget(scene);
    EXPECT_FALSE(l->isRegistered());
    EXPECT_EQ(l->getAssociatedNode(), nullptr);
    // Works because the removal cleared both the registration and the link to the node while the
    // owner's reference kept the listener.
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);  // may come back
    test::tap(Vec2(1, 1));
    EXPECT_EQ(began(), (Log{"l"}));
    l->release();
}

TEST_F(EventsTest, BackKeyReachesKeyboardListenersInTheRunningScene) {
    std::vector<int> codes;
    auto make = [&codes](int tagged) {
        auto* k = EventListenerKeyboard::create();
        k->onKeyReleased = [&codes, tagged](KeyCode code, Event* e) {
            EXPECT_EQ(static_cast<EventKeyboard*>(e)->getKeyCode(), code);
            // Combines the listener's number with the key: listener 3 and the back key, 6, give
            // 306.
            codes.push_back(tagged * 100 + int(code));
        };
        return k;
    };
    Node* hidden = child(scene, 0, "hidden");
    hidden->setVisible(false);  // keys ignore visibility
    Node* loose = Node::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(make(1), hidden);
    dispatcher()->addEventListenerWithSceneGraphPriority(make(2), loose);
    dispatcher()->addEventListenerWithFixedPriority(make(3), 1);
    test::pressBack();
    dispatcher()->injectKeyReleased(KeyCode(82));
    // The listener on the hidden node and the fixed one hear both keys, in that order. The node
    // without a scene, number 2, hears neither.
    EXPECT_EQ(codes, (std::vector<int>{106, 306, 182, 382}));
    // Both spellings of the constant must have the value 6, since the number itself is used in the
    // expectation above.
    EXPECT_EQ(int(KEY_BACK), 6);
    EXPECT_EQ(EventKeyboard::KeyCode::KEY_BACK, 6);
}

TEST_F(EventsTest, StopPropagationEndsAKeyDispatch) {
    int later = 0;
    auto* first = EventListenerKeyboard::create();
    first->onKeyReleased = [](KeyCode, Event* e) { e->stopPropagation(); };
    auto* second = EventListenerKeyboard::create();
    second->onKeyReleased = [&later](KeyCode, Event*) { ++later; };
    // The negative priority puts this listener first; otherwise there would be nothing left to
    // stop.
    dispatcher()->addEventListenerWithFixedPriority(first, -1);
    dispatcher()->addEventListenerWithFixedPriority(second, 1);
    test::pressBack();
    EXPECT_EQ(later, 0);
}

TEST_F(EventsTest, CustomEventCarriesItsPayloadSynchronously) {
    // The payload travels as an untyped pointer, so the sender and the listener must agree on this
    // type.
    struct HotPoint {
        char text[32];
        int feature;
    };
    std::string copied;
    int feature = 0;
    auto* l = dispatcher()->addCustomEventListener("HotPointEvent", [&](EventCustom* e) {
        EXPECT_EQ(e->getEventName(), "HotPointEvent");
        auto* hp = static_cast<HotPoint*>(e->getUserData());
        copied = hp->text;
        feature = hp->feature;
    });
    ASSERT_NE(l, nullptr);
    int others = 0;
    dispatcher()->addCustomEventListener("Other", [&others](EventCustom*) { ++others; });
    {
        HotPoint hp{};
        std::strcpy(hp.text, "shop");
        hp.feature = 12;
        // Passes the address of a local variable. That works because the listeners run before this
        // call returns; one that kept the pointer would be left with a dead object after the
        // block.
        dispatcher()->dispatchCustomEvent("HotPointEvent", &hp);
        std::strcpy(hp.text, "gone");  // listeners copied before dispatch returned
    }
    EXPECT_EQ(copied, "shop");
    EXPECT_EQ(feature, 12);
    EXPECT_EQ(others, 0);

    // An event built by hand on the stack reaches the same listeners as one dispatched by name.
    EventCustom event("Other");
    dispatcher()->dispatchEvent(&event);
    EXPECT_EQ(others, 1);

    dispatcher()->removeCustomEventListeners("HotPointEvent");
    EXPECT_FALSE(dispatcher()->hasEventListener("HotPointEvent"));
    EXPECT_TRUE(dispatcher()->hasEventListener("Other"));
    copied.clear();
    HotPoint again{};
    dispatcher()->dispatchCustomEvent("HotPointEvent", &again);
    EXPECT_EQ(copied, "");
}

TEST_F(EventsTest, CustomListenerMayRemoveAllListenersOfItsNameWhileDispatching) {
    int calls = 0;
    dispatcher()->addCustomEventListener("e", [this, &calls](EventCustom*) {
        ++calls;
        // Removes the running listener as well as the one still waiting. The first must stay alive
        // until its callback returns, and the second must not be called even in this dispatch, so
        // the count stays at 1.
        dispatcher()->removeCustomEventListeners("e");
    });
    dispatcher()->addCustomEventListener("e", [&calls](EventCustom*) { ++calls; });
    dispatcher()->dispatchCustomEvent("e");
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(calls, 1);
}

TEST_F(EventsTest, SceneGraphListenersOfAReplacedSceneFallSilent) {
    onNode(scene, "old", true);
    Scene* next = Scene::create();
    // Registered while its scene is not yet running, so the first tap reaches "old" alone.
    onNode(next, "new", true);
    test::tap(Vec2(1, 1));
    director()->replaceScene(next);
    // The replacement takes effect with a step; tapping before it would still reach the old scene.
    step();
    test::tap(Vec2(1, 1));
    EXPECT_EQ(began(), (Log{"old", "new"}));
}

}  // namespace
