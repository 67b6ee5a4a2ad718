/*
 * Drives menu toggles, switches and text fields through simulated taps, steps and direct calls,
 * and checks what they report and show. The two fixtures start a scene for each test, and a test
 * adds its nodes there and calls a step before it taps or measures. Callbacks write into locals or
 * into the fixture, so a test can compare both how often and in which state they ran. Sizes are
 * small round numbers, so that the expected centres and edges can be worked out by hand.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/MenuItem.h"
#include "2d/MenuItemToggle.h"
#include "2d/Sprite.h"
#include "2d/TextFieldTTF.h"
#include "extension/ControlSwitch.h"
#include "renderer/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/SceneHelpers.h"

using namespace eng;

namespace {

// An item without any picture: the content size alone gives taps an area to hit.
MenuItem* areaItem(float w, float h) {
    MenuItem* item = MenuItem::create();
    item->setContentSize(Size(w, h));
    return item;
}

// The sprite gets its size from the texture, so w and h decide the geometry that the switch tests
// calculate with. Fractions are cut off by the int conversion.
Sprite* picture(float w, float h) {
    auto* tex = createAutoreleased<Texture2D>();
    tex->initWithSize(int(w), int(h), "part.png");
    return Sprite::createWithTexture(tex);
}

class ToggleTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }
    Scene* scene = nullptr;
};

TEST_F(ToggleTest, TapsInAMenuCycleTheStatesBeforeTheCallback) {
    MenuItem* a = areaItem(60, 40);
    MenuItem* b = areaItem(80, 50);
    MenuItem* c = areaItem(30, 30);
    std::vector<unsigned> seen;
    // Declared ahead of the create call because the lambda captures it by reference. The callback
    // runs only on later taps, when the pointer has been assigned.
    MenuItemToggle* toggle = nullptr;
    toggle = MenuItemToggle::createWithCallback(
        [&](Ref* sender) {
            EXPECT_EQ(sender, toggle);
            seen.push_back(toggle->getSelectedIndex());
        },
        a, b, c, nullptr);
    ASSERT_NE(toggle, nullptr);
    ASSERT_EQ(toggle->getSubItems().size(), 3u);
    EXPECT_EQ(toggle->getSelectedItem(), a);
    EXPECT_EQ(toggle->getContentSize(), Size(60, 40));
    Menu* menu = Menu::createWithItem(toggle);
    menu->setPosition(400, 300);
    scene->addChild(menu);
    step();

    // Item a is shown at the start, so the first tap leads to b. The fourth entry goes on past the
    // wrap from c to a.
    const MenuItem* order[] = {b, c, a, b};
    for (const MenuItem* expected : order) {
        ASSERT_TRUE(test::tapNode(toggle));
        EXPECT_EQ(toggle->getSelectedItem(), expected);
        // Only the shown state is in the tree, centred, and the toggle takes its size.
        EXPECT_EQ(expected->getParent(), toggle);
        EXPECT_EQ(toggle->getContentSize(), expected->getContentSize());
        EXPECT_EQ(expected->getPosition(),
                  Vec2(expected->getContentSize().width / 2, expected->getContentSize().height / 2));
        // Hidden states stay in getSubItems() although they have no parent, so the list and the
        // tree must be checked separately.
        for (MenuItem* other : toggle->getSubItems()) {
            if (other != expected) {
                EXPECT_EQ(other->getParent(), nullptr);
            }
        }
    }
    // The callback reads the index itself. A first entry of 1 rather than 0 shows that the
    // selection had already moved on when it was called.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 0, 1}));
}

TEST_F(ToggleTest, PressedStateReachesTheShownItemAndDisabledTogglesIgnoreTaps) {
    MenuItem* a = areaItem(60, 40);
    MenuItem* b = areaItem(60, 40);
    int calls = 0;
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback([&](Ref*) { ++calls; }, a, b, nullptr);
    Menu* menu = Menu::createWithItem(toggle);
    scene->addChild(menu);
    step();

    // Taken once and reused: both items are 60 x 40, so the centre stays put when the toggle
    // changes state.
    const Vec2 at = test::worldCenter(toggle);
    test::touchDown(at);
    EXPECT_TRUE(a->isSelected());
    test::touchUp(at);
    EXPECT_FALSE(a->isSelected());
    // The release moved the toggle on to b, and the pressed look must not carry over to the new
    // state.
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);

    toggle->setEnabled(false);
    // By now b is shown and a is out of the tree, yet disabling has to reach both.
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    test::tap(at);
    // Calling activate() directly goes around the menu's touch handling, so the toggle itself has
    // to refuse. The count stays at 1 from the earlier tap.
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_EQ(calls, 1);
}

TEST_F(ToggleTest, BadIndicesAndSharedItemsAreRefused) {
    MenuItem* a = areaItem(10, 10);
    MenuItem* b = areaItem(20, 20);
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(nullptr, a, b, nullptr);
    // Emptied first so that the message found below can only come from the call with the bad
    // index.
    clearConsole();
    // Two items have the indices 0 and 1, so 2 is the first value out of range. The selection
    // stays where it was.
    toggle->setSelectedIndex(2);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_TRUE(consoleContains("past the 2 sub-items"));
    toggle->setSelectedIndex(1);
    EXPECT_EQ(toggle->getSelectedItem(), b);

    // b is shown by toggle, a is listed by it: neither may join another toggle.
    MenuItemToggle* other = MenuItemToggle::create();
    other->addSubItem(b);
    other->addSubItem(areaItem(5, 5));
    // Adds an item the toggle already lists. Of the three additions only the 5 x 5 item counts,
    // which gives the size of 1.
    other->addSubItem(other->getSubItems().at(0));
    EXPECT_EQ(other->getSubItems().size(), 1u);
    EXPECT_EQ(b->getParent(), toggle);

    // An empty toggle activates without a state to move to.
    int calls = 0;
    MenuItemToggle* empty = MenuItemToggle::createWithCallback([&](Ref*) { ++calls; }, Vector<MenuItem*>());
    EXPECT_EQ(empty->getSelectedItem(), nullptr);
    empty->activate();
    EXPECT_EQ(calls, 1);
}

// Builds on ToggleTest for its running scene and adds a log of the reported switch values.
class SwitchTest : public ToggleTest {
protected:
    // A 100 x 40 mask with a 40 x 40 thumb: the thumb's centre runs from 20 (off) to 80 (on).
    ControlSwitch* makeSwitch() {
        ControlSwitch* s = ControlSwitch::create(picture(100, 40), picture(100, 40), picture(100, 40), picture(40, 40),
                                                 Label::createWithSystemFont("on", "", 10),
                                                 Label::createWithSystemFont("off", "", 10));
        s->setPosition(300, 300);
        s->setValueChangedCallback([this](Ref* sender) {
            // A failed ASSERT leaves only this lambda, which is enough to keep the cast below from
            // running on a wrong type.
            ASSERT_NE(dynamic_cast<ControlSwitch*>(sender), nullptr);
            changes.push_back(static_cast<ControlSwitch*>(sender)->isOn());
        });
        return s;
    }
    // Holds one entry per report, in order. It starts empty in each test, since gtest builds a new
    // fixture object for each.
    std::vector<bool> changes;
};

TEST_F(SwitchTest, TapFlipsAndSlidesTheThumbAndReports) {
    ControlSwitch* s = makeSwitch();
    ASSERT_NE(s, nullptr);
    scene->addChild(s);
    step();
    EXPECT_TRUE(s->isOn());
    EXPECT_EQ(s->getContentSize(), Size(100, 40));
    EXPECT_FLOAT_EQ(s->getSliderXPosition(), 80);
    EXPECT_EQ(s->getThumbSprite()->getPosition(), Vec2(80, 20));
    // Each label centres on the part of the track beside the thumb.
    EXPECT_EQ(s->getOnLabel()->getPosition(), Vec2(30, 20));

    ASSERT_TRUE(test::tapNode(s));
    // The value flips at once, while the thumb still has to travel.
    EXPECT_FALSE(s->isOn());
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(s->getSliderXPosition(), 80);  // the slide has just begun
    stepSeconds(ControlSwitch::kSlideSeconds / 2);
    // Only bounds are checked halfway, so the test does not depend on how the slide is eased.
    EXPECT_GT(s->getSliderXPosition(), 20);
    EXPECT_LT(s->getSliderXPosition(), 80);
    stepSeconds(ControlSwitch::kSlideSeconds);
    EXPECT_FLOAT_EQ(s->getSliderXPosition(), 20);
    // Mirrored case: the thumb covers 0 to 40, and the middle of 40 to 100 is 70.
    EXPECT_EQ(s->getOffLabel()->getPosition(), Vec2(70, 20));

    ASSERT_TRUE(test::tapNode(s));
    EXPECT_TRUE(s->isOn());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(SwitchTest, SetOnIsSilentAndOnlyTapsInsideAnEnabledSwitchCount) {
    ControlSwitch* s = makeSwitch();
    scene->addChild(s);
    step();
    s->setOn(false);
    EXPECT_FALSE(s->isOn());
    // Read without a step in between, so setOn with one argument must place the thumb immediately.
    EXPECT_FLOAT_EQ(s->getSliderXPosition(), 20);
    // A slide in progress is replaced by a jump.
    s->setOn(true, true);
    s->setOn(false, false);
    // Gives a slide that was not stopped time to pull the thumb away from 20.
    stepSeconds(1);
    EXPECT_FLOAT_EQ(s->getSliderXPosition(), 20);
    EXPECT_TRUE(changes.empty());

    test::tap(Vec2(300 + 51, 300));  // just right of the switch
    test::touchDown(test::worldCenter(s));
    // The switch is 40 high around y = 300, so its top edge is at 320 and 321 lies just outside.
    test::touchUp(Vec2(300, 300 + 21));  // lifted outside
    EXPECT_FALSE(s->isOn());
    s->setEnabled(false);
    test::tapNode(s);
    // Hidden before it is enabled again, so each of the two taps is blocked by one condition
    // alone.
    s->setVisible(false);
    s->setEnabled(true);
    test::tapNode(s);
    EXPECT_FALSE(s->isOn());
    // Needed beside the isOn() check: two wrongly accepted taps would cancel out and leave the
    // switch off, but they would show up here.
    EXPECT_TRUE(changes.empty());
}

TEST_F(SwitchTest, NeedsFourFreePictures) {
    Sprite* used = picture(10, 10);
    scene->addChild(used);
    EXPECT_EQ(ControlSwitch::create(picture(10, 10), nullptr, picture(10, 10), picture(10, 10)), nullptr);
    // The sprite already has the scene as its parent, so it is not free to be used.
    EXPECT_EQ(ControlSwitch::create(picture(10, 10), used, picture(10, 10), picture(10, 10)), nullptr);
    ControlSwitch* bare = ControlSwitch::create(picture(50, 20), picture(50, 20), picture(50, 20), picture(20, 20));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getOnLabel(), nullptr);
    // The slide is requested before the switch is in a scene, and must still have arrived after a
    // second there.
    bare->setOn(false, true);
    scene->addChild(bare);
    stepSeconds(1);
    // Half of the 20 wide thumb, which is its centre at the left end.
    EXPECT_FLOAT_EQ(bare->getSliderXPosition(), 10);
}

TEST_F(ToggleTest, TextFieldShowsThePlaceholderUntilTextIsTyped) {
    TextFieldTTF* field = TextFieldTTF::create("name", Size(200, 25), TextHAlignment::LEFT, "res/Fonts/x.ttf", 20);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getLabelType(), Label::LabelType::TTF);
    EXPECT_EQ(TextFieldTTF::create("p", "Arial", 20)->getLabelType(), Label::LabelType::SYSTEM_FONT);
    // Set while the placeholder is showing: the drawn colour stays that of the placeholder, and
    // black appears once text is typed.
    field->setTextColor(Color4B::BLACK);
    EXPECT_TRUE(field->isShowingPlaceholder());
    EXPECT_EQ(field->getString(), "");
    // The qualified call skips the field's own getString() and reads the text being drawn, which
    // differs from the typed text here.
    EXPECT_EQ(field->Label::getString(), "name");
    EXPECT_EQ(field->Label::getTextColor(), field->getColorSpaceHolder());
    EXPECT_EQ(field->getContentSize(), Size(200, 25));

    EXPECT_TRUE(field->attachWithIME());
    // A second attach is refused because the field already holds the input.
    EXPECT_FALSE(field->attachWithIME());
    field->insertText("ab");
    field->insertText("中");
    EXPECT_EQ(field->getString(), "ab中");
    // Counts characters, not bytes: the last one takes three bytes in UTF-8, so the string is five
    // bytes long.
    EXPECT_EQ(field->getCharCount(), 3u);
    EXPECT_EQ(field->Label::getString(), "ab中");
    EXPECT_EQ(field->Label::getTextColor(), Color4B::BLACK);
    EXPECT_TRUE(field->isAttachedWithIME());

    // A line end stops the text there and closes the input.
    field->insertText("c\nd", 3);
    EXPECT_EQ(field->getString(), "ab中c");
    EXPECT_FALSE(field->isAttachedWithIME());

    // Deleting goes by characters; a stray byte goes alone.
    field->setString(
        "x\x80"
        "a中");
    field->deleteBackward();
    // The literal is split after \x80 because a following "a" would be read as another hex digit
    // of the escape.
    EXPECT_EQ(field->getString(),
              "x\x80"
              "a");
    // These two calls remove "a" and then the lone byte 0x80, leaving "x" intact.
    field->deleteBackward();
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "x");
    field->deleteBackward();
    // The field is already empty here, so this call has nothing to delete.
    field->deleteBackward();
    EXPECT_TRUE(field->isShowingPlaceholder());
    EXPECT_EQ(field->Label::getString(), "name");

    // Without dimensions the field measures what it shows.
    TextFieldTTF* free = TextFieldTTF::create("", "Arial", 20);
    EXPECT_EQ(free->getContentSize(), Size(0, 0));
    free->insertText("abc");
    EXPECT_EQ(free->getContentSize(), Size(30, 25));
}

}  // namespace
