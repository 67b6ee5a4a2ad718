/*
 * Checks the widget toolkit through its public calls: which touches a widget gets, what it shows
 * and measures, how rich text is laid out, and what the value widgets, edit box and particle nodes
 * report. The fixture runs a fresh scene and keeps one log. Widgets made by target() write
 * "name:event" to it, and tests compare the whole log, so an extra event fails like a missing one.
 * Pictures come from frames registered with addFrame, while paths without a picture exercise the
 * placeholder rules, which can be switched off.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Layer.h"
#include "2d/LayerColor.h"
#include "2d/ParticleSnow.h"
#include "2d/ParticleSystemQuad.h"
#include "2d/Placeholders.h"
#include "2d/ProgressTimer.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "renderer/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/SceneHelpers.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/RichElementImage.h"
#include "ui/RichElementText.h"
#include "ui/RichText.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using namespace eng;
using ui::Widget;
using Touch_ = Widget::TouchEventType;

namespace {

using Log = std::vector<std::string>;

// The expected logs depend on these spellings, including the double l in "cancelled". The switch
// has no default, so a compiler that warns about unhandled enumerators can point at a new one;
// until then it shows as "?".
const char* name(Touch_ t) {
    switch (t) {
        case Touch_::BEGAN:
            return "began";
        case Touch_::MOVED:
            return "moved";
        case Touch_::ENDED:
            return "ended";
        case Touch_::CANCELED:
            return "cancelled";
    }
    return "?";
}

// Registers a sheet frame of the given size under the name.
void addFrame(const std::string& frameName, float w, float h) {
    // The texture takes whole pixels while the frame keeps the float size, so pass whole numbers.
    // Widgets find the frame by its name when they load with TextureResType::PLIST.
    auto* tex = createAutoreleased<Texture2D>();
    tex->initWithSize(int(w), int(h), frameName + ".png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, w, h)), frameName);
}

class WidgetsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }

    // A 100 x 100 touch-enabled layout at (x, y) that logs its touch events under its name.
    ui::Layout* target(Node* parent, const std::string& tag, float x = 100, float y = 100) {
        // A layout is placed by its lower left corner, so the default position covers 100 to 200
        // on both axes. The touch points in the tests are chosen against that square.
        auto* w = ui::Layout::create();
        w->setContentSize(Size(100, 100));
        w->setPosition(x, y);
        w->setTouchEnabled(true);
        w->setName(tag);
        // The tag is captured by value, because the parameter is a reference that may end with the
        // call while the listener lives on.
        w->addTouchEventListener([this, tag](Ref*, Touch_ t) { log.push_back(tag + ":" + name(t)); });
        parent->addChild(w);
        return w;
    }

    Scene* scene = nullptr;
    // Shared by the listeners of one test, in the order in which events arrive.
    Log log;
};

// --- touch rules ---

struct TouchCase {
    const char* what;
    // Runs after the target has joined its parent and before the touch; null leaves the target as
    // built. The parent passed in is always a layout, which is why a row may cast it to Widget.
    std::function<void(ui::Layout* w, Node* parent)> setup;
    Vec2 down, up;
    // An empty log means that the touch was not offered at all, not that it was cancelled.
    Log expected;
};

// The point of the press decides whether the touch is offered, and the point of the lift decides
// between ended and cancelled. Both borders of the square count as inside: 100 and 200 hit, 99
// misses.
TEST_F(WidgetsTest, TouchIsOfferedOnlyUnderTheRulesAndEndsByWhereItIsLifted) {
    const std::vector<TouchCase> cases = {
        {"inside, lifted inside", nullptr, {150, 150}, {160, 160}, {"w:began", "w:ended"}},
        {"edge counts as inside", nullptr, {100, 100}, {200, 200}, {"w:began", "w:ended"}},
        {"outside", nullptr, {99, 150}, {99, 150}, {}},
        {"lifted outside", nullptr, {150, 150}, {300, 300}, {"w:began", "w:cancelled"}},
        {"invisible", [](ui::Layout* w, Node*) { w->setVisible(false); }, {150, 150}, {150, 150}, {}},
        {"invisible ancestor", [](ui::Layout*, Node* p) { p->setVisible(false); }, {150, 150}, {150, 150}, {}},
        {"disabled", [](ui::Layout* w, Node*) { w->setEnabled(false); }, {150, 150}, {150, 150}, {}},
        {"disabled enclosing widget",
         [](ui::Layout*, Node* p) { static_cast<Widget*>(p)->setEnabled(false); },
         {150, 150},
         {150, 150},
         {}},
        {"touch off", [](ui::Layout* w, Node*) { w->setTouchEnabled(false); }, {150, 150}, {150, 150}, {}},
        {"not bright still takes touches",
         [](ui::Layout* w, Node*) { w->setBright(false); },
         {150, 150},
         {150, 150},
         {"w:began", "w:ended"}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The parent is a plain (not touch-enabled) layout covering the window.
        auto* parent = ui::Layout::create();
        parent->setContentSize(Size(1920, 1080));
        scene->addChild(parent);
        ui::Layout* w = target(parent, "w");
        if (c.setup) c.setup(w, parent);
        // Drops what the row before has logged, so each row is compared on its own.
        log.clear();
        test::touchDown(c.down);
        test::touchUp(c.up);
        EXPECT_EQ(log, c.expected);
        // Without this the target of one row would stay in the scene and could take the touches of
        // the next.
        parent->removeFromParent();
    }
}

TEST_F(WidgetsTest, MovesAreReportedAndALiftAfterMovingBackInsideEnds) {
    target(scene, "w");
    test::touchDown(Vec2(150, 150));
    // This point is outside the square, yet the move is still reported: a widget that took the
    // press keeps the touch until it ends.
    test::touchMove(Vec2(400, 400));
    test::touchMove(Vec2(150, 160));
    test::touchUp(Vec2(150, 160));
    EXPECT_EQ(log, (Log{"w:began", "w:moved", "w:moved", "w:ended"}));
}

TEST_F(WidgetsTest, ASystemCancelIsReportedAsCancelled) {
    target(scene, "w");
    test::touchDown(Vec2(150, 150));
    // The point is inside the widget, where a lift would give "ended", so here the kind of event
    // decides and not the place.
    test::touchCancel(Vec2(150, 150));
    EXPECT_EQ(log, (Log{"w:began", "w:cancelled"}));
}

TEST_F(WidgetsTest, AListClipsTheTouchesOfItsItems) {
    auto* list = ui::ListView::create();
    list->setContentSize(Size(300, 150));
    list->setPosition(Vec2(100, 100));
    scene->addChild(list);
    auto* item = ui::Layout::create();
    item->setContentSize(Size(300, 200));  // taller than the list: its lower 50 points are outside
    item->setTouchEnabled(true);
    item->addTouchEventListener([this](Ref*, Touch_ t) { log.push_back(std::string("item:") + name(t)); });
    list->pushBackCustomItem(item);
    // The list covers y from 100 to 250 and the item hangs from its top, so an item 200 high
    // starts at 250 - 200 = 50. The taps below rely on this, hence the assert.
    ASSERT_EQ(item->convertToWorldSpace(Vec2::ZERO), Vec2(100, 50));

    test::tap(Vec2(200, 75));  // on the item, below the list
    EXPECT_TRUE(log.empty());
    // This point lies in both the item and the visible list. The log then holds one pair of
    // events, so the tap before it added nothing.
    test::tap(Vec2(200, 175));
    EXPECT_EQ(log, (Log{"item:began", "item:ended"}));
}

TEST_F(WidgetsTest, SwallowingIsOnByDefaultAndCanBeSwitchedOff) {
    struct CountingLayer : Layer {
        int* count = nullptr;
        // Counts the press and claims it by returning true; the comma expression does both.
        bool onTouchBegan(Touch*, Event*) override { return ++*count, true; }
    };
    int belowTouches = 0;
    auto* below = createAutoreleased<CountingLayer>();
    below->count = &belowTouches;
    below->setTouchEnabled(true);
    scene->addChild(below, 0);
    ui::Layout* w = target(scene, "w");
    // Puts the widget above the layer, so that it gets the touch first and can keep it from the
    // layer.
    w->setLocalZOrder(1);
    EXPECT_TRUE(w->isSwallowTouches());
    test::tap(Vec2(150, 150));
    EXPECT_EQ(belowTouches, 0);
    // From here both get the tap: the layer counts its first, and the widget logs its second pair
    // of events.
    w->setSwallowTouches(false);
    test::tap(Vec2(150, 150));
    EXPECT_EQ(belowTouches, 1);
    EXPECT_EQ(log, (Log{"w:began", "w:ended", "w:began", "w:ended"}));
}

TEST_F(WidgetsTest, AWidgetRemovingItselfInItsCallbackLivesUntilItReturns) {
    auto* w = ui::Layout::create();
    w->setContentSize(Size(100, 100));
    w->setTouchEnabled(true);
    bool after = false;
    w->addTouchEventListener([&](Ref* sender, Touch_ t) {
        if (t != Touch_::ENDED) return;
        auto* self = static_cast<Widget*>(sender);
        self->removeFromParent();
        // Removal drops the scene's reference, so this read works only if the touch dispatch holds
        // the widget until the callback returns.
        after = self->getContentSize().width == 100;  // still a live object
    });
    scene->addChild(w);
    step();  // the creator's reference is gone: the scene holds the only one
    // The layout was never moved, so it covers 0 to 100 and this tap lands in its middle.
    test::tap(Vec2(50, 50));
    EXPECT_TRUE(after);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// A subclass written the way a toolkit rich-text widget is: its own description, a container
// made in initRenderer as a protected child, a renderer size and adaptRenderers.
class BoxWidget : public Widget {
public:
    static BoxWidget* create() { return createAutoreleased<BoxWidget>(); }
    std::string getDescription() const override { return "BoxWidget"; }
    // Reads the container, so it may be called only once initRenderer has run.
    Size getVirtualRendererSize() const override { return container->getContentSize(); }
    // A plain pointer that does not keep the node alive; the widget owns it as a protected child.
    Node* container = nullptr;
    int adapted = 0;

protected:
    void initRenderer() override {
        // Runs within create(), since the test uses the container right after it. The 5 is the tag
        // by which the test looks it up.
        container = Node::create();
        container->setContentSize(Size(30, 20));
        addProtectedChild(container, -1, 5);
    }
    void adaptRenderers() override { ++adapted; }
};

TEST_F(WidgetsTest, SubclassHooksAndProtectedChildren) {
    BoxWidget* b = BoxWidget::create();
    EXPECT_EQ(b->getDescription(), "BoxWidget");
    EXPECT_EQ(b->getProtectedChildByTag(5), b->container);
    EXPECT_EQ(b->container->getParent(), b);
    // Protected children are left out of the ordinary child count, so code that walks a widget's
    // children does not meet its renderers.
    EXPECT_EQ(b->getChildrenCount(), 0u);
    b->setContentSize(Size(200, 100));
    EXPECT_EQ(b->getContentSize(), Size(200, 100));
    // From here the size follows the renderer, so the 200 x 100 set above gives way to the
    // container's 30 x 20.
    b->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(b->getContentSize(), Size(30, 20));
    int before = b->adapted;
    EXPECT_GT(before, 0);
    scene->addChild(b);
    // Entering a running scene must reach protected children too, although they are not among the
    // ordinary ones.
    EXPECT_TRUE(b->container->isRunning());
    step();  // the draw walk adapts the renderers
    EXPECT_GT(b->adapted, before);
    // Holds the node across its removal, so that it can still be asked whether it is running.
    RefPtr<Node> container(b->container);
    container->removeFromParent();
    EXPECT_EQ(b->getProtectedChildByTag(5), nullptr);
    EXPECT_FALSE(container->isRunning());
}

// --- looks ---

TEST_F(WidgetsTest, ButtonStatesShowTheirPicturesOrFallBack) {
    addFrame("btn_n.png", 120, 60);
    addFrame("btn_p.png", 120, 60);
    addFrame("btn_d.png", 120, 60);
    // The empty third name leaves the button without a disabled picture, which the fallback checks
    // below need.
    auto* b = ui::Button::create("btn_n.png", "btn_p.png", "", Widget::TextureResType::PLIST);
    scene->addChild(b);
    EXPECT_TRUE(b->isTouchEnabled());
    EXPECT_EQ(b->getContentSize(), Size(120, 60));
    EXPECT_FALSE(b->hasDisabledPicture());
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());

    b->setHighlighted(true);
    EXPECT_EQ(b->getShownRenderer(), b->getRendererClicked());
    b->setHighlighted(false);

    // Not bright: dimmed (the normal picture greyed, no disabled picture) but still enabled.
    b->setBright(false);
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
    EXPECT_TRUE(b->getRendererNormal()->isGrey());
    b->setBright(true);
    EXPECT_FALSE(b->getRendererNormal()->isGrey());

    b->loadTextureDisabled("btn_d.png", Widget::TextureResType::PLIST);
    // Being enabled and being bright are separate. Disabling leaves isBright() true, but the
    // disabled picture is shown and the bright style becomes NONE.
    b->setEnabled(false);
    EXPECT_TRUE(b->isBright());
    EXPECT_EQ(b->getShownRenderer(), b->getRendererDisabled());
    EXPECT_EQ(b->getBrightStyle(), Widget::BrightStyle::NONE);

    // Reloading with "" empties that state.
    b->loadTextures("btn_n.png", "", "", Widget::TextureResType::PLIST);
    EXPECT_FALSE(b->hasPressedPicture());
    EXPECT_FALSE(b->hasDisabledPicture());
    EXPECT_FALSE(b->getRendererClicked()->hasPicture());
    // The button is still disabled at this point. With its disabled picture emptied, it falls back
    // to the normal one.
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
}

TEST_F(WidgetsTest, MissingButtonArtIsAPlaceholderOrAnEmptyRenderer) {
    auto* on = ui::Button::create("res/none/a.png");
    // With placeholders on, a picture that cannot be found still gives the button a size.
    EXPECT_EQ(on->getContentSize(), Placeholders::size());
    // With placeholders off, creation still succeeds, but the button has no picture and measures
    // zero.
    Placeholders::setEnabled(false);
    auto* off = ui::Button::create("res/none/b.png");
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->hasNormalPicture());
    EXPECT_EQ(off->getContentSize(), Size::ZERO);
}

TEST_F(WidgetsTest, ImageViewTakesItsPictureSizeUnlessNineSliced) {
    addFrame("cell.png", 40, 30);
    auto* iv = ui::ImageView::create("cell.png", Widget::TextureResType::PLIST);
    EXPECT_EQ(iv->getContentSize(), Size(40, 30));
    iv->setContentSize(Size(200, 100));  // remembered only
    EXPECT_EQ(iv->getContentSize(), Size(40, 30));
    // Switching on nine-slice brings the remembered 200 x 100 into force, for the widget and for
    // its renderer.
    iv->setScale9Enabled(true);
    EXPECT_EQ(iv->getContentSize(), Size(200, 100));
    EXPECT_EQ(iv->getImageRenderer()->getContentSize(), Size(200, 100));
    iv->setContentSize(Size(776, 181));
    EXPECT_EQ(iv->getImageRenderer()->getContentSize(), Size(776, 181));

    // The renderer is the nine-slice sprite callers grey, and reloading keeps its state.
    auto* r = static_cast<Scale9Sprite*>(iv->getVirtualRenderer());
    r->setState(Scale9Sprite::State::GRAY);
    addFrame("cell2.png", 10, 10);
    iv->loadTexture("cell2.png", Widget::TextureResType::PLIST);
    EXPECT_EQ(iv->getImageRenderer()->getPictureName(), "cell2.png");
    EXPECT_EQ(iv->getImageRenderer()->getState(), Scale9Sprite::State::GRAY);
    // The new picture is 10 x 10, but a nine-sliced view keeps its set size through a reload.
    EXPECT_EQ(iv->getContentSize(), Size(776, 181));

    // No picture, nine-slice, a size: an empty renderer of that size.
    auto* empty = ui::ImageView::create();
    empty->setScale9Enabled(true);
    empty->setContentSize(Size(1643, 153));
    EXPECT_FALSE(empty->hasPicture());
    EXPECT_EQ(empty->getContentSize(), Size(1643, 153));
}

TEST_F(WidgetsTest, LayoutBackgroundColourWithoutATypeDrawsNothing) {
    auto* l = ui::Layout::create();
    l->setContentSize(Size(300, 200));
    l->setBackGroundColor(Color3B(10, 20, 30));
    // The colour is only stored so far. A renderer appears once a type is chosen, and it then
    // takes the stored colour and the size of the layout.
    EXPECT_EQ(l->getBackGroundColorRenderer(), nullptr);
    l->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    ASSERT_NE(l->getBackGroundColorRenderer(), nullptr);
    EXPECT_EQ(l->getBackGroundColorRenderer()->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(l->getBackGroundColorRenderer()->getContentSize(), Size(300, 200));
    // Renderers are not children.
    EXPECT_EQ(l->getChildrenCount(), 0u);
    // NONE removes the renderer itself rather than hiding it.
    l->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    EXPECT_EQ(l->getBackGroundColorRenderer(), nullptr);
    l->setClippingEnabled(true);
    EXPECT_TRUE(l->isClippingEnabled());
}

TEST_F(WidgetsTest, TextWidgetMeasuresLikeALabel) {
    auto* t = ui::Text::create("ab中", "Arial", 20);
    EXPECT_EQ(t->getContentSize(), Size(40, 25));
    t->setString("");
    EXPECT_EQ(t->getContentSize(), Size::ZERO);
    // A text area fixes the size, so the single letter set next does not shrink the widget.
    t->setTextAreaSize(Size(333, 34));
    t->setString("x");
    EXPECT_EQ(t->getContentSize(), Size(333, 34));
}

// --- rich text ---

TEST_F(WidgetsTest, RichTextLaysRunsOutByTheMetricModel) {
    auto* rt = ui::RichText::create();
    rt->pushBackElement(ui::RichElementText::create(1, Color3B::RED, 255, "abcd", "", 20));  // 40 x 25
    rt->pushBackElement(ui::RichElementText::create(2, Color3B::WHITE, 128, "xy", "", 40));  // 40 x 50
    rt->formatText();
    ASSERT_EQ(rt->getLines().size(), 1u);
    EXPECT_EQ(rt->getContentSize(), Size(80, 50));  // one line, as high as its tallest run

    // An element inserted at 0 comes first; removing by index takes it out again.
    rt->insertElement(ui::RichElementText::create(3, Color3B::WHITE, 255, "z", "", 20), 0);
    EXPECT_EQ(rt->getElements().at(0)->getTag(), 3);
    // Element changes are measured only after formatText(). The "z" adds 10, so the width goes
    // from 80 to 90.
    rt->formatText();
    EXPECT_EQ(rt->getContentSize(), Size(90, 50));
    rt->removeElement(0);
    rt->formatText();
    EXPECT_EQ(rt->getContentSize(), Size(80, 50));

    // Wrapping in a fixed box with a vertical space.
    rt->ignoreContentAdaptWithSize(false);
    // The two runs need 40 + 40 = 80, which is more than 50, so the second starts a new line. The
    // box keeps its set size however much the text fills.
    rt->setContentSize(Size(50, 200));
    rt->setVerticalSpace(5);
    rt->formatText();
    ASSERT_EQ(rt->getLines().size(), 2u);
    EXPECT_EQ(rt->getContentSize(), Size(50, 200));
    // Line 0 (25 high) has its bottom at 200 - (25 + 5); line 1 (50) at 170 - (50 + 5).
    Node* container = rt->getRendererContainer();
    ASSERT_EQ(container->getChildrenCount(), 2u);
    EXPECT_EQ(container->getChildren().at(0)->getPosition(), Vec2(0, 170));
    EXPECT_EQ(container->getChildren().at(1)->getPosition(), Vec2(0, 115));
    // Each run has its own child in element order, carrying its own colour and opacity.
    EXPECT_EQ(container->getChildren().at(0)->getColor(), Color3B::RED);
    EXPECT_EQ(container->getChildren().at(1)->getOpacity(), 128);
}

TEST_F(WidgetsTest, RichTextPicturesAreBoxesAndMissingOnesAreLeftOutWithoutPlaceholders) {
    auto* rt = ui::RichText::create();
    rt->pushBackElement(ui::RichElementText::create(1, Color3B::WHITE, 255, "ab", "", 20));
    rt->pushBackElement(ui::RichElementImage::create(2, Color3B::WHITE, 255, "res/none/icon.png"));
    rt->formatText();
    // The missing picture counts as a box of 100 x 100: beside two letters of 10 it gives 120
    // wide, and its height sets the line.
    EXPECT_EQ(rt->getContentSize(), Size(120, 100));

    Placeholders::setEnabled(false);
    auto* off = ui::RichText::create();
    off->pushBackElement(ui::RichElementText::create(1, Color3B::WHITE, 255, "ab", "", 20));
    off->pushBackElement(ui::RichElementImage::create(2, Color3B::WHITE, 255, "res/none/icon.png"));
    off->formatText();
    // Only the two letters are left: 2 * 10 = 20 wide and 25 high.
    EXPECT_EQ(off->getContentSize(), Size(20, 25));
}

// --- value widgets ---

TEST_F(WidgetsTest, SliderLoadingBarAndProgressTimerPercentages) {
    addFrame("pro.png", 100, 20);
    auto* s = ui::Slider::create();
    s->loadBarTexture("");
    s->loadProgressBarTexture("pro.png", Widget::TextureResType::PLIST);
    s->setScale9Enabled(true);
    s->setCapInsets(Rect::ZERO);
    s->setContentSize(Size(420, 48));
    // Pairs of the value set and the value read back. Values beyond 0 to 100 are clamped, and the
    // bar follows the clamped one: 130 gives 100 and the full width of 420, while 50 gives 210.
    const std::vector<std::pair<int, int>> sliderCases = {{50, 50}, {-5, 0}, {0, 0}, {100, 100}, {130, 100}};
    for (auto [in, out] : sliderCases) {
        s->setPercent(in);
        EXPECT_EQ(s->getPercent(), out) << in;
        EXPECT_FLOAT_EQ(s->getProgressBarRenderer()->getContentSize().width, 420.f * float(out) / 100.f) << in;
    }
    EXPECT_FALSE(s->getBarRenderer()->hasPicture());

    auto* bar = ui::LoadingBar::create("pro.png", Widget::TextureResType::PLIST, 40);
    bar->setScale9Enabled(true);
    bar->setContentSize(Size(295, 42));
    // 40 percent of 295 is 118.
    EXPECT_FLOAT_EQ(bar->getShownWidth(), 118.f);
    // A loading bar clamps the stored percent itself, unlike the progress timer below.
    bar->setPercent(-1);
    EXPECT_EQ(bar->getPercent(), 0.f);
    EXPECT_EQ(bar->getBarRenderer()->getContentSize().width, 0.f);

    auto* pt = ProgressTimer::create(Sprite::create("res/none/battery.png"));
    pt->setType(ProgressTimer::Type::BAR);
    // The timer keeps -1 as it was set and clamps only the fraction it draws, so callers can read
    // back their own value.
    pt->setPercentage(-1);
    EXPECT_EQ(pt->getPercentage(), -1.f);
    EXPECT_EQ(pt->getShownFraction(), 0.f);
    pt->setPercentage(75);
    EXPECT_FLOAT_EQ(pt->getShownFraction(), 0.75f);
    EXPECT_EQ(pt->getContentSize(), Placeholders::size());
}

TEST_F(WidgetsTest, SliderDragSetsThePercent) {
    auto* s = ui::Slider::create();
    // Makes the slider use the size set next instead of its renderer's size; the percentages below
    // are worked out from that width.
    s->ignoreContentAdaptWithSize(false);
    s->setContentSize(Size(200, 40));
    s->setPosition(Vec2(300, 300));  // anchored at its centre: spans x 200..400
    std::vector<int> reported;
    s->addEventListener([&](Ref*, ui::Slider::EventType t) {
        if (t == ui::Slider::EventType::ON_PERCENTAGE_CHANGED) reported.push_back(s->getPercent());
    });
    scene->addChild(s);
    test::drag(Vec2(250, 300), Vec2(390, 300), 1);
    // The press gives (250 - 200) / 200 = 25 percent and the drag to 390 gives (390 - 200) / 200 =
    // 95. The lift adds no report.
    EXPECT_EQ(reported, (std::vector<int>{25, 95}));
}

TEST_F(WidgetsTest, CheckBoxToggledByATapAndSetSilently) {
    addFrame("bg.png", 50, 50);
    addFrame("cross.png", 40, 40);
    auto* cb = ui::CheckBox::create("bg.png", "", "cross.png", "", "", Widget::TextureResType::PLIST);
    cb->setPosition(Vec2(100, 100));
    std::vector<int> events;
    cb->addEventListener([&](Ref*, ui::CheckBox::EventType t) { events.push_back(int(t)); });
    scene->addChild(cb);
    EXPECT_EQ(cb->getContentSize(), Size(50, 50));
    EXPECT_FALSE(cb->getRendererFrontCross()->isVisible());

    // Setting the state from code shows the cross but raises no event; only a tap by the user
    // does.
    cb->setSelected(true);
    EXPECT_TRUE(cb->isSelected());
    EXPECT_TRUE(cb->getRendererFrontCross()->isVisible());
    EXPECT_TRUE(events.empty());

    test::tap(Vec2(100, 100));
    test::tap(Vec2(100, 100));
    test::tap(Vec2(300, 300));  // outside
    // The box was selected by code, so the first tap clears it and reports 1, and the second
    // selects it again and reports 0.
    EXPECT_EQ(events, (std::vector<int>{1, 0}));
    EXPECT_TRUE(cb->isSelected());
}

// --- edit box ---

struct RecordingDelegate : ui::EditBoxDelegate {
    // One list for the four callbacks, so that their order relative to each other can be compared.
    Log calls;
    void editBoxEditingDidBegin(ui::EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(ui::EditBox*) override { calls.push_back("end"); }
    void editBoxTextChanged(ui::EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    void editBoxReturn(ui::EditBox*) override { calls.push_back("return"); }
};

TEST_F(WidgetsTest, EditBoxCountsCodePointsAndReportsItsEditing) {
    auto* box = ui::EditBox::create(Size(400, 60), "");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBackgroundSprite(), nullptr);
    RecordingDelegate d;
    box->setDelegate(&d);
    // The limit counts code points, not bytes; each character typed below takes three bytes in
    // UTF-8.
    box->setMaxLength(3);
    box->setInputMode(ui::EditBox::InputMode::PHONE_NUMBER);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    box->setPlaceHolder("输入");

    // The placeholder is displayed while the text is empty; it is not part of the text.
    EXPECT_EQ(box->getDisplayedText(), "输入");
    box->beginEditing();
    // Returns how many characters were accepted, here three of four.
    EXPECT_EQ(box->type("你好吗呀"), 3u);  // the fourth character is refused
    EXPECT_STREQ(box->getText(), "你好吗");
    box->deleteBackward();
    box->pressReturn();
    // Each accepted character reports the whole text so far, and the refused one reports nothing.
    // Return ends the editing first and is reported after that.
    EXPECT_EQ(d.calls, (Log{"begin", "changed:你", "changed:你好", "changed:你好吗", "changed:你好", "end", "return"}));
    EXPECT_FALSE(box->isEditing());

    // A longer text given to setText is cut, silently.
    d.calls.clear();
    box->setText("ab中cd");
    EXPECT_STREQ(box->getText(), "ab中");
    EXPECT_TRUE(d.calls.empty());
    // Zero means no limit, so all six letters stay.
    box->setMaxLength(0);
    box->setText("abcdef");
    EXPECT_STREQ(box->getText(), "abcdef");

    box->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
    // One star for each of the six characters in the text.
    EXPECT_EQ(box->getDisplayedText(), "******");
}

TEST_F(WidgetsTest, ATapOnAnEditBoxBeginsEditing) {
    auto* box = ui::EditBox::create(Size(400, 60), "res/none/edit.png");
    box->setPosition(Vec2(500, 500));
    RecordingDelegate d;
    box->setDelegate(&d);
    scene->addChild(box);
    // The background takes the size of the box, not that of its picture.
    EXPECT_EQ(box->getBackgroundSprite()->getContentSize(), Size(400, 60));
    test::tap(Vec2(500, 500));
    EXPECT_TRUE(box->isEditing());
    box->endEditing();
    // Ending by code gives no "return"; that callback belongs to the return key.
    EXPECT_EQ(d.calls, (Log{"begin", "end"}));
}

// --- particles ---

TEST_F(WidgetsTest, ParticleSystemsAreInertNodesThatRecordTheirSetUp) {
    auto* rose = ParticleSystemQuad::create("res/Images/Animation/flower.plist");
    ASSERT_NE(rose, nullptr);
    rose->setPositionType(ParticleSystem::PositionType::RELATIVE);
    EXPECT_EQ(rose->getPositionType(), ParticleSystem::PositionType::RELATIVE);
    // The path without a usable file still gave a node, and the console names it.
    EXPECT_TRUE(consoleContains("flower.plist"));

    auto* snow = ParticleSnow::create();
    auto* star = Sprite::create("res/Images/Common/xingguang.png");
    snow->setTexture(star->getTexture());
    EXPECT_EQ(snow->getTexture(), star->getTexture());
    EXPECT_EQ(snow->getTotalParticles(), ParticleSnow::kDefaultParticles);
    scene->addChild(snow);
    step(10);
    // No child nodes appear in ten steps: the system keeps its settings but emits nothing into the
    // tree.
    EXPECT_EQ(snow->getChildrenCount(), 0u);

    Placeholders::setEnabled(false);
    // With placeholders off the result is null, unlike a button, so callers have to check it.
    EXPECT_EQ(ParticleSystemQuad::create("res/none/other.plist"), nullptr);
}

}  // namespace
