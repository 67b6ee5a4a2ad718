/*
 * Sends simulated touches and key presses through the engine's event dispatcher to layers and
 * menus, and checks which nodes react and in what order. Touch layers and menu callbacks append to
 * one log held by the fixture, so comparing the whole log shows who was reached, how often and in
 * which sequence. The fixture starts an empty running scene before a test body runs, and tests add
 * nodes to it at chosen z orders to decide who is asked first. The last tests leave touches aside
 * and check item alignment, stencil lifetime and the list of recorded drawing primitives.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/Layer.h"
#include "2d/LayerColor.h"
#include "2d/Menu.h"
#include "2d/MenuItem.h"
#include "2d/MenuItemImage.h"
#include "2d/MenuItemSprite.h"
#include "2d/Placeholders.h"
#include "2d/Sprite.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "support/EngineFixture.h"
#include "support/SceneHelpers.h"

using namespace eng;

namespace {

using Log = std::vector<std::string>;

// A touch-mode layer that records what reaches its handlers.
struct RecordingLayer : Layer {
    // Every handler writes through this pointer without a null check, so it has to be set before
    // the layer can receive events; layer() does so before it enables touch.
    Log* log = nullptr;
    bool claims = true;
    // Began, moved and ended add one point each, while a cancel or a key adds none. With a single
    // layer and only those three events, points[i] therefore belongs to the i-th log entry.
    std::vector<Vec2> points;
    bool onTouchBegan(Touch* t, Event*) override {
        log->push_back(getName() + ":began");
        points.push_back(t->getLocation());
        return claims;
    }
    void onTouchMoved(Touch* t, Event*) override {
        log->push_back(getName() + ":moved");
        points.push_back(t->getLocation());
    }
    void onTouchEnded(Touch* t, Event*) override {
        log->push_back(getName() + ":ended");
        points.push_back(t->getLocation());
    }
    void onTouchCancelled(Touch*, Event*) override { log->push_back(getName() + ":cancelled"); }
    // The key code goes into the text as a number, so code 6 on a layer named "l" is logged as
    // "l:key6".
    void onKeyReleased(KeyCode k, Event*) override { log->push_back(getName() + ":key" + std::to_string(int(k))); }
};

class TouchSceneTest : public test::EngineFixture {
protected:
    // googletest builds a new fixture for each test, so scene and log start fresh and tests clear
    // the log only between their own phases.
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }
    // Builds a named layer that is ready to record and puts it in the scene at z. A higher z is
    // asked for a touch first, which is how the tests decide who lies on top.
    RecordingLayer* layer(const std::string& name, int z, bool claims = true) {
        auto* l = createAutoreleased<RecordingLayer>();
        l->setName(name);
        l->log = &log;
        l->claims = claims;
        l->setTouchEnabled(true);
        scene->addChild(l, z);
        return l;
    }
    // Makes an item that logs "<name>:activated" when it fires. The name is captured by value
    // because the callback outlives this call. The item has no parent yet: the caller passes it to
    // Menu::create, and pos then counts from the menu's origin.
    MenuItem* area(const std::string& name, const Vec2& pos, const Size& size) {
        auto* item = MenuItem::create([this, name](Ref*) { log.push_back(name + ":activated"); });
        item->setName(name);
        item->setContentSize(size);
        item->setPosition(pos);
        return item;
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    Scene* scene = nullptr;
    Log log;
};

TEST_F(TouchSceneTest, LayerIsWindowSizedAndPlacedByItsCorner) {
    // The resolution is changed before the layer is created, so a size fixed to some default would
    // show up. The expected size is read from the director because a fixed-height policy may
    // settle on a width other than 1280.
    director()->getOpenGLView()->setDesignResolutionSize(1280, 720, ResolutionPolicy::FIXED_HEIGHT);
    Layer* l = Layer::create();
    EXPECT_EQ(l->getContentSize(), director()->getWinSize());
    l->setPosition(100, 50);
    // The local origin maps exactly to the position only if the layer is placed by its corner;
    // placed by its middle, it would land half a layer lower and further left.
    EXPECT_TRUE(l->convertToWorldSpace(Vec2::ZERO).equals(Vec2(100, 50)));
    EXPECT_FALSE(l->isTouchEnabled());
}

TEST_F(TouchSceneTest, TouchLayerSwallowsUnlessToldOtherwise) {
    layer("back", 0);
    RecordingLayer* front = layer("front", 1);
    EXPECT_TRUE(front->isSwallowsTouches());
    test::tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"front:began", "front:ended"}));

    log.clear();
    // Without swallowing, a phase is handed to both layers before the next phase starts, front
    // first, so the two began entries precede the two ended entries.
    front->setSwallowsTouches(false);
    test::tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"front:began", "back:began", "front:ended", "back:ended"}));

    log.clear();
    // Turning touch off drops the listener itself, as the null check shows, so the layer behind
    // gets the tap although the front layer still lies above it.
    front->setTouchEnabled(false);
    EXPECT_EQ(front->getTouchListener(), nullptr);
    test::tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"back:began", "back:ended"}));
}

TEST_F(TouchSceneTest, LayerWithoutItsOwnHandlerTakesEveryTouch) {
    layer("under", 0);
    // A plain Layer overrides no handler, yet at z 5 it keeps the tap from the recording layer at
    // z 0. The default answer to a touch is thus to claim and swallow it.
    Layer* mask = Layer::create();
    mask->setTouchEnabled(true);
    scene->addChild(mask, 5);
    test::tap(Vec2(500, 500));
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchSceneTest, DragHelperSendsEvenlySpacedMoves) {
    RecordingLayer* l = layer("l", 0);
    // Three moves over (30, 60) advance by (10, 20) each: (10, 20), (20, 40), (30, 60). The
    // release repeats the last point, which makes five points with the start.
    test::drag(Vec2(0, 0), Vec2(30, 60), 3);
    EXPECT_EQ(log, (Log{"l:began", "l:moved", "l:moved", "l:moved", "l:ended"}));
    std::vector<Vec2> expected{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {30, 60}};
    ASSERT_EQ(l->points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(l->points[i].equals(expected[i])) << i;
}

TEST_F(TouchSceneTest, KeyboardModeHearsTheBackKey) {
    RecordingLayer* l = layer("l", 0);
    l->setKeyboardEnabled(true);
    test::pressBack();
    // The second press comes after keyboard mode is off and must add nothing, so the log keeps the
    // single entry of the first press.
    l->setKeyboardEnabled(false);
    test::pressBack();
    EXPECT_EQ(log, (Log{"l:key6"}));
}

TEST_F(TouchSceneTest, LayerDestroyedWhileRegisteredLeavesNoListener) {
    RecordingLayer* l = layer("l", 0);
    l->setKeyboardEnabled(true);
    step();
    // One listener comes from the touch mode that layer() turns on, the other from keyboard mode.
    EXPECT_EQ(dispatcher()->getListenerCount(), 2u);
    // No frame runs between the removal and the next count, so the listeners have to go with the
    // removal itself and not at a later update.
    l->removeFromParent();
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
    test::tap(Vec2(1, 1));
    test::pressBack();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchSceneTest, LayerColorDefaultsAndSizes) {
    LayerColor* clear = LayerColor::create();
    EXPECT_EQ(clear->getOpacity(), 0);
    EXPECT_EQ(clear->getContentSize(), director()->getWinSize());
    EXPECT_EQ(clear->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);

    // The alpha of the colour becomes the node's opacity: (10, 20, 30, 128) is split into colour
    // (10, 20, 30) and opacity 128, and getColor4B puts the two together again.
    LayerColor* dim = LayerColor::create(Color4B(10, 20, 30, 128), 300, 200);
    EXPECT_EQ(dim->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(dim->getOpacity(), 128);
    EXPECT_EQ(dim->getColor4B(), Color4B(10, 20, 30, 128));
    EXPECT_EQ(dim->getContentSize(), Size(300, 200));
    // Each call changes one side and keeps the other: 300 x 200 becomes 50 x 200, then 50 x 60.
    dim->changeWidth(50);
    dim->changeHeight(60);
    EXPECT_EQ(dim->getContentSize(), Size(50, 60));
    dim->setBlendFunc({BlendFunc::ONE, BlendFunc::ONE});
    EXPECT_EQ(dim->getBlendFunc().dst, BlendFunc::ONE);

    EXPECT_EQ(LayerColor::create(Color4B(0, 0, 0, 255))->getContentSize(), director()->getWinSize());
}

TEST_F(TouchSceneTest, MenuItemFiresOnlyWhenReleasedInside) {
    MenuItem* item = area("ok", Vec2::ZERO, Size(100, 100));
    Menu* menu = Menu::create(item, nullptr);
    scene->addChild(menu);
    Vec2 centre = test::worldCenter(item);
    EXPECT_TRUE(centre.equals(Vec2(960, 540)));  // the menu's origin is the window centre

    struct Case {
        const char* name;
        std::vector<Vec2> path;  // began, moves..., ended
        bool fires;
    };
    // The item is 100 x 100 around centre, so it reaches 50 to each side: an offset of 200 is
    // outside and 10 is inside. The "edge" case sits exactly on the corner at (50, 50), which
    // counts as inside.
    const std::vector<Case> cases = {
        {"tap", {centre, centre}, true},
        {"slide out", {centre, centre + Vec2(200, 0)}, false},
        {"out and back", {centre, centre + Vec2(200, 0), centre + Vec2(10, 0)}, true},
        {"begins outside", {centre + Vec2(200, 0), centre}, false},
        {"edge", {centre + Vec2(50, 50), centre + Vec2(50, 50)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        test::touchDown(c.path.front());
        // Sends only the points between the first and the last, so a path of two points sends none
        // here.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) test::touchMove(c.path[i]);
        // The finger moves to its last point before it lifts, so the menu can update the selection
        // there first. In "slide out" this is the only move that takes the finger off the item.
        test::touchMove(c.path.back());
        test::touchUp(c.path.back());
        // The exact count also catches a callback that fires twice. The checks below matter for
        // the next case too, since the same item and menu serve the whole table.
        EXPECT_EQ(log.size(), c.fires ? 1u : 0u);
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(menu->getState(), Menu::State::WAITING);
    }
}

TEST_F(TouchSceneTest, MenuSelectsTheItemUnderTheFingerAndPassesOtherTouchesOn) {
    layer("below", -1);
    MenuItem* a = area("a", Vec2(-100, 0), Size(80, 80));
    MenuItem* b = area("b", Vec2(100, 0), Size(80, 80));
    scene->addChild(Menu::create(a, b, NULL));
    test::touchDown(test::worldCenter(a));
    EXPECT_TRUE(a->isSelected());
    test::touchMove(test::worldCenter(b));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    test::touchUp(test::worldCenter(b));
    // The layer at z -1 logged nothing, so a touch that begins on an item is kept by the menu
    // through to its release.
    EXPECT_EQ(log, (Log{"b:activated"}));

    log.clear();
    // The items are 80 wide and centred at -100 and 100, so they cover -140 to -60 and 60 to 140;
    // the menu's origin at 0 belongs to neither.
    test::tap(Vec2(960, 540));  // between the items: "a tap passes through"
    EXPECT_EQ(log, (Log{"below:began", "below:ended"}));
}

TEST_F(TouchSceneTest, HiddenDisabledOrCoveredItemsTakeNoTouch) {
    layer("below", -1);
    MenuItem* item = area("x", Vec2::ZERO, Size(100, 100));
    Menu* menu = Menu::create(item, nullptr);
    scene->addChild(menu);
    Vec2 at = test::worldCenter(item);

    // Four taps follow, each with a single reason to refuse: item hidden, item disabled, menu
    // hidden, menu disabled. The previous reason is undone before the next is set, so the four
    // began/ended pairs each prove one of them.
    item->setVisible(false);
    test::tap(at);
    item->setVisible(true);
    item->setEnabled(false);
    test::tap(at);
    item->setEnabled(true);
    menu->setVisible(false);
    test::tap(at);
    menu->setVisible(true);
    menu->setEnabled(false);
    test::tap(at);
    EXPECT_EQ(log, (Log{"below:began", "below:ended", "below:began", "below:ended", "below:began", "below:ended",
                        "below:began", "below:ended"}));

    log.clear();
    // With everything switched back on, the same point fires again, which shows that the taps
    // missed because of the states and not because of the place.
    menu->setEnabled(true);
    test::tap(at);
    EXPECT_EQ(log, (Log{"x:activated"}));
}

TEST_F(TouchSceneTest, MenuTracksOneFingerAtATime) {
    layer("below", -1);
    MenuItem* item = area("x", Vec2::ZERO, Size(100, 100));
    scene->addChild(Menu::create(item, nullptr));
    Vec2 at = test::worldCenter(item);
    // The numbers 1 and 2 are finger ids. While finger 1 holds the item, finger 2 falls through to
    // the layer below; the item still fires when finger 1 lifts, hence its entry comes last.
    test::touchDown(at, 1);
    test::tap(at, 2);  // a second finger is not the menu's
    test::touchUp(at, 1);
    EXPECT_EQ(log, (Log{"below:began", "below:ended", "x:activated"}));
}

TEST_F(TouchSceneTest, CancelledTouchUnselectsWithoutFiring) {
    MenuItem* item = area("x", Vec2::ZERO, Size(100, 100));
    scene->addChild(Menu::create(item, nullptr));
    test::touchDown(test::worldCenter(item));
    EXPECT_TRUE(item->isSelected());
    test::touchCancel(test::worldCenter(item));
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchSceneTest, ItemCallbackMayRemoveItsMenu) {
    // The callback needs the menu, but the menu is built from the item that owns the callback. The
    // variable is therefore declared first, captured by reference and filled in before any tap.
    Menu* menu = nullptr;
    auto* item = MenuItem::create([&](Ref* sender) {
        menu->removeFromParent();
        // Sender and menu are held for the call.
        log.push_back(static_cast<Node*>(sender)->getParent() == menu ? "held" : "lost");
    });
    item->setContentSize(Size(50, 50));
    menu = Menu::create(item, nullptr);
    scene->addChild(menu);
    step();
    test::tapNode(item);
    EXPECT_EQ(log, (Log{"held"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchSceneTest, SpriteItemShowsTheImageOfItsState) {
    // Plain sized nodes are enough as images here, because the test reads only their size and
    // visibility.
    auto image = [](float w, float h) {
        Node* n = Node::create();
        n->setContentSize(Size(w, h));
        return n;
    };
    int fired = 0;
    auto* item = MenuItemSprite::create(image(120, 60), image(120, 60), image(120, 60), [&fired](Ref*) { ++fired; });
    EXPECT_EQ(item->getContentSize(), Size(120, 60));
    Node* normal = item->getNormalImage();
    Node* selected = item->getSelectedImage();
    Node* disabled = item->getDisabledImage();
    // Joins one letter per visible image, so one comparison checks that exactly the expected image
    // shows: two at once would read "ns", none at all "".
    auto shown = [&]() {
        return std::string(normal->isVisible() ? "n" : "") + (selected->isVisible() ? "s" : "") +
               (disabled->isVisible() ? "d" : "");
    };
    EXPECT_EQ(shown(), "n");
    scene->addChild(Menu::create(item, nullptr));
    test::touchDown(test::worldCenter(item));
    EXPECT_EQ(shown(), "s");
    test::touchUp(test::worldCenter(item));
    EXPECT_EQ(shown(), "n");
    EXPECT_EQ(fired, 1);
    item->setEnabled(false);
    EXPECT_EQ(shown(), "d");
    test::tapNode(item);
    EXPECT_EQ(fired, 1);
    item->setEnabled(true);
    EXPECT_EQ(shown(), "n");
}

TEST_F(TouchSceneTest, ImageItemWithoutArtStillTakesTouches) {
    int fired = 0;
    auto* item = MenuItemImage::create("res/none.png", "", [&fired](Ref*) { ++fired; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(item->getNormalImage()), nullptr);
    // The item takes the placeholder's size, so it still has an area that a finger can hit when
    // its picture cannot be loaded.
    EXPECT_EQ(item->getContentSize(), Placeholders::size());
    scene->addChild(Menu::create(item, nullptr));
    test::tapNode(item);
    EXPECT_EQ(fired, 1);
}

TEST_F(TouchSceneTest, MenuAlignsItemsAroundItsOrigin) {
    MenuItem* a = area("a", Vec2::ZERO, Size(100, 40));
    MenuItem* b = area("b", Vec2::ZERO, Size(60, 20));
    Menu* menu = Menu::create(a, b, nullptr);
    // The column is 40 + 10 + 20 = 70 high and runs from 35 down to -35. Item a is centred at 35 -
    // 20 = 15, and b at 35 - 40 - 10 - 10 = -25.
    menu->alignItemsVerticallyWithPadding(10);
    EXPECT_TRUE(a->getPosition().equals(Vec2(0, 15)));
    EXPECT_TRUE(b->getPosition().equals(Vec2(0, -25)));
    // The row is 100 + 60 = 160 wide and starts at -80, so a is centred at -80 + 50 = -30 and b at
    // -80 + 100 + 30 = 50. The heights set by the vertical layout go back to 0.
    menu->alignItemsHorizontallyWithPadding(0);
    EXPECT_TRUE(a->getPosition().equals(Vec2(-30, 0)));
    EXPECT_TRUE(b->getPosition().equals(Vec2(50, 0)));
}

TEST_F(TouchSceneTest, ClippingNodeRecordsItsStencilAndEntersIt) {
    DrawNode* stencil = DrawNode::create();
    Vec2 square[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    stencil->drawPolygon(square, 4, Color4F(1, 1, 1, 1), 0, Color4F(0, 0, 0, 0));
    ClippingNode* clip = ClippingNode::create(stencil);
    EXPECT_EQ(clip->getAlphaThreshold(), 1.f);
    EXPECT_FALSE(clip->isInverted());
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    clip->setContentSize(Size(100, 100));
    clip->addChild(Node::create());
    EXPECT_TRUE(clip->hasContent());
    EXPECT_EQ(clip->getStencil(), stencil);
    // The stencil is not a child of the clipping node, so the node itself has to pass on entering
    // and leaving the scene; the checks around the next calls follow that.
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    // Clean-up is declined here, so the stencil stops running because its clipping node left the
    // scene.
    clip->removeFromParentAndCleanup(false);
    EXPECT_FALSE(stencil->isRunning());

    // A stencil that is also a child enters once, with the tree.
    Node* sprite = Node::create();
    ClippingNode* shared = ClippingNode::create();
    shared->addChild(sprite);
    shared->setStencil(sprite);
    scene->addChild(shared);
    EXPECT_TRUE(sprite->isRunning());
    // Giving up the stencil role must not make the sprite leave the scene, since it is still a
    // child of a running node.
    shared->setStencil(nullptr);
    EXPECT_TRUE(sprite->isRunning());
    step();
}

TEST_F(TouchSceneTest, DrawNodeRecordsPrimitivesInOrder) {
    DrawNode* d = DrawNode::create();
    Vec2 quad[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    d->drawPolygon(quad, 4, Color4F(1, 0, 0, 1), 2, Color4F(0, 0, 1, 1));
    d->drawSolidRect(Vec2(0, 0), Vec2(5, 6), Color4F(0, 1, 0, 0.5f));
    // The width applies to the line and the rectangle drawn after it, which both record 3. The
    // polygon brings its own border width and the segment its own radius.
    d->setLineWidth(3);
    d->drawLine(Vec2(0, 0), Vec2(7, 7), Color4F::WHITE);
    d->drawRect(Vec2(1, 1), Vec2(2, 2), Color4F::BLACK);
    d->drawSegment(Vec2(0, 0), Vec2(1, 0), 4, Color4F::WHITE);
    // This is a reference to the node's own list, so the later size check sees whatever the
    // refused calls might have added.
    const auto& p = d->getPrimitives();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].kind, DrawNode::Kind::POLYGON);
    ASSERT_EQ(p[0].points.size(), 4u);
    EXPECT_TRUE(p[0].points[2].equals(Vec2(10, 10)));
    EXPECT_EQ(p[0].fillColor, Color4F(1, 0, 0, 1));
    EXPECT_EQ(p[0].borderWidth, 2.f);
    EXPECT_EQ(p[0].borderColor, Color4F(0, 0, 1, 1));
    EXPECT_EQ(p[1].kind, DrawNode::Kind::SOLID_RECT);
    // A filled rectangle is stored as four corners going round from the origin: (0, 0), (5, 0),
    // (5, 6), (0, 6). Indexes 1 and 3 tell this order from the opposite one.
    EXPECT_TRUE(p[1].points.at(1).equals(Vec2(5, 0)));
    EXPECT_TRUE(p[1].points.at(3).equals(Vec2(0, 6)));
    EXPECT_EQ(p[2].kind, DrawNode::Kind::LINE);
    EXPECT_EQ(p[2].borderWidth, 3.f);
    EXPECT_EQ(p[3].kind, DrawNode::Kind::RECT);
    EXPECT_EQ(p[3].borderWidth, 3.f);
    EXPECT_EQ(p[4].radius, 4.f);

    // Two points are too few, and a null array is refused even with a count of 4. Neither call may
    // record a primitive.
    d->drawPolygon(quad, 2, Color4F::WHITE, 0, Color4F::WHITE);
    d->drawPolygon(nullptr, 4, Color4F::WHITE, 0, Color4F::WHITE);
    EXPECT_EQ(p.size(), 5u);
    EXPECT_TRUE(consoleContains("DrawNode: drawPolygon needs at least 3 points"));
    d->clear();
    EXPECT_TRUE(d->getPrimitives().empty());
}

}  // namespace
