#include <gtest/gtest.h>
#include <string>
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/MenuItemSprite.h"
#include "2d/MenuItemToggle.h"
#include "2d/Placeholders.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextFieldTTF.h"
#include "BaseCore/FactoryTools.h"
#include "extension/ControlSwitch.h"
#include "renderer/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/SceneHelpers.h"

using namespace eng;

namespace {

// One name goes to both the texture and the frame cache. The cache lets a helper find "on.png"
// with no file, and a sprite made from it can then be identified through getPictureName().
void addFrame(const std::string& name, float w = 60, float h = 40) {
    auto* tex = createAutoreleased<Texture2D>();
    tex->initWithSize(int(w), int(h), name);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, w, h)), name);
}

// The frame names a toggle state shows: normal and pressed ("" when it has none).
std::string normalOf(MenuItem* state) {
    // "?" marks a state that is not a sprite item or shows no sprite, so it cannot be mistaken for
    // a real frame name.
    auto* item = dynamic_cast<MenuItemSprite*>(state);
    auto* sprite = item ? dynamic_cast<Sprite*>(item->getNormalImage()) : nullptr;
    return sprite ? sprite->getPictureName() : "?";
}
std::string pressedOf(MenuItem* state) {
    auto* item = dynamic_cast<MenuItemSprite*>(state);
    // Kept apart from the empty string, which means a proper item without a pressed picture.
    if (!item) return "?";
    auto* sprite = dynamic_cast<Sprite*>(item->getSelectedImage());
    return sprite ? sprite->getPictureName() : "";
}

MenuItemToggle* onlyToggle(Menu* menu) {
    // The null test has to come first. A menu with more than one child also gives null, so callers
    // learn that the toggle is the sole entry.
    if (!menu || menu->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<MenuItemToggle*>(menu->getChildren().at(0));
}

class FactoryWidgetsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // "gone.png" is left out on purpose: the tests use it as the frame that doesn't exist.
        for (const char* name : {"on.png", "off.png", "on_p.png", "off_p.png"}) addFrame(name);
    }
};

TEST_F(FactoryWidgetsTest, SwitchOfTheSettingsPictures) {
    ControlSwitch* s = FactoryTools::createSwitch(Vec2(120, 80), 31);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getPosition(), Vec2(120, 80));
    EXPECT_EQ(s->getTag(), 31);
    EXPECT_TRUE(s->isOn());
    EXPECT_EQ(s->getMaskSprite()->getPictureName(), "res/Images/set/set_switch.png");
    EXPECT_EQ(s->getOnSprite()->getPictureName(), "res/Images/set/set_on.png");
    EXPECT_EQ(s->getOffSprite()->getPictureName(), "res/Images/set/set_off.png");
    EXPECT_EQ(s->getThumbSprite()->getPictureName(), "res/Images/set/set_thumb.png");
    for (Label* label : {s->getOnLabel(), s->getOffLabel()}) {
        ASSERT_NE(label, nullptr);
        // The captions are a single space and not empty strings, so both labels exist without
        // showing a word.
        EXPECT_EQ(label->getString(), " ");
        EXPECT_EQ(label->getSystemFontName(), "Arial-BoldMT");
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), 16);
    }
    // A tag of -1 leaves the switch with the engine's own "no tag" value.
    EXPECT_EQ(FactoryTools::createSwitch(Vec2(), -1)->getTag(), Node::INVALID_TAG);

    // Without the pictures (and no stand-ins) there is no switch, and nothing breaks.
    Placeholders::setEnabled(false);
    EXPECT_EQ(FactoryTools::createSwitch(Vec2(), 1), nullptr);
}

// Selecting means starting at index 1, the second frame. The tag lands on the toggle while the
// menu stays untagged, so a lookup by tag has to go through the menu's child.
TEST_F(FactoryWidgetsTest, ToggleMenuOfTwoFramesShowsTheSecondWhenSelected) {
    struct Case {
        bool selected;
        int tag;
        unsigned index;
        int expectedTag;
    } cases[] = {{false, 12, 0, 12}, {true, 13, 1, 13}, {true, -1, 1, Node::INVALID_TAG}};
    for (const Case& c : cases) {
        Menu* menu = FactoryTools::toggle(
            "on.png", "off.png", Vec2(50, 60), [](Ref*) {}, c.selected, c.tag);
        MenuItemToggle* toggle = onlyToggle(menu);
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(menu->getPosition(), Vec2(50, 60));
        EXPECT_EQ(menu->getTag(), Node::INVALID_TAG);
        // The menu carries the position; adding it to the toggle as well would shift the picture
        // twice.
        EXPECT_EQ(toggle->getPosition(), Vec2(0, 0));
        EXPECT_EQ(toggle->getTag(), c.expectedTag);
        EXPECT_EQ(toggle->getSelectedIndex(), c.index);
        ASSERT_EQ(toggle->getSubItems().size(), 2u);
        EXPECT_EQ(normalOf(toggle->getSubItems().at(0)), "on.png");
        EXPECT_EQ(normalOf(toggle->getSubItems().at(1)), "off.png");
        // The two-frame form sets no pressed picture, whereas the longer forms below fill one in.
        EXPECT_EQ(pressedOf(toggle->getSubItems().at(0)), "");
    }
}

// A pressed frame that is unknown or given as "" is replaced by the normal frame of the same
// state. The states are independent: in the second row "on" falls back while "off" keeps its own.
TEST_F(FactoryWidgetsTest, ItemToggleFallsBackToTheNormalFrameForAMissingPressedOne) {
    struct Case {
        const char* onPressed;
        const char* offPressed;
        const char* expectOn;
        const char* expectOff;
    } cases[] = {
        {"on_p.png", "off_p.png", "on_p.png", "off_p.png"},
        {"gone.png", "off_p.png", "on.png", "off_p.png"},
        {"on_p.png", "", "on_p.png", "off.png"},
    };
    for (const Case& c : cases) {
        // The order is both normal frames first, then both pressed ones. No callback is needed to
        // build the toggle.
        MenuItemToggle* toggle = FactoryTools::itemToggle("on.png", "off.png", c.onPressed, c.offPressed, nullptr);
        ASSERT_NE(toggle, nullptr);
        ASSERT_EQ(toggle->getSubItems().size(), 2u);
        EXPECT_EQ(toggle->getSelectedIndex(), 0u);
        EXPECT_EQ(normalOf(toggle->getSubItems().at(0)), "on.png");
        EXPECT_EQ(normalOf(toggle->getSubItems().at(1)), "off.png");
        EXPECT_EQ(pressedOf(toggle->getSubItems().at(0)), c.expectOn) << c.onPressed;
        EXPECT_EQ(pressedOf(toggle->getSubItems().at(1)), c.expectOff) << c.offPressed;
    }
    // A missing normal frame without stand-ins gives no toggle.
    Placeholders::setEnabled(false);
    // A normal frame has nothing to fall back on, so if either state lacks one, the whole toggle
    // is refused.
    EXPECT_EQ(FactoryTools::itemToggle("on.png", "gone.png", "", "", nullptr), nullptr);
    EXPECT_EQ(FactoryTools::toggle("gone.png", "off.png", Vec2(), nullptr, false, 1), nullptr);
}

TEST_F(FactoryWidgetsTest, ToggleMenuWrapsAFreeToggle) {
    MenuItemToggle* toggle = FactoryTools::itemToggle("on.png", "off.png", "", "", nullptr);
    Menu* menu = FactoryTools::toggleMenu(toggle, Vec2(7, 8), true, 44);
    // The menu takes the toggle passed in and not a copy, so the caller's pointer remains usable
    // for the checks below.
    ASSERT_EQ(onlyToggle(menu), toggle);
    EXPECT_EQ(menu->getPosition(), Vec2(7, 8));
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_EQ(toggle->getTag(), 44);
    // Already in a menu, or none at all: no second menu.
    EXPECT_EQ(FactoryTools::toggleMenu(toggle, Vec2(), false, 1), nullptr);
    EXPECT_EQ(FactoryTools::toggleMenu(nullptr, Vec2(), false, 1), nullptr);
    // The refused call above asked for the unselected state. Index 1 shows that a refusal happens
    // before the toggle is touched.
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);

    MenuItemToggle* untagged = FactoryTools::itemToggle("on.png", "off.png", "", "", nullptr);
    FactoryTools::toggleMenu(untagged, Vec2(), false, -1);
    EXPECT_EQ(untagged->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(untagged->getSelectedIndex(), 0u);
}

// This overload takes its frames state by state: normal, pressed, normal, pressed. itemToggle()
// groups them differently, and since all are strings, the compiler won't notice a mix-up.
TEST_F(FactoryWidgetsTest, FourFrameToggleMenuTakesItsFramesInOrderAndCyclesOnTap) {
    Scene* scene = runScene();
    int calls = 0;
    Menu* menu = FactoryTools::toggleMenu(
        "on.png", "on_p.png", "off.png", "gone.png", Vec2(400, 300), [&](Ref*) { ++calls; }, -1);
    MenuItemToggle* toggle = onlyToggle(menu);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(pressedOf(toggle->getSubItems().at(0)), "on_p.png");
    EXPECT_EQ(normalOf(toggle->getSubItems().at(1)), "off.png");
    EXPECT_EQ(pressedOf(toggle->getSubItems().at(1)), "off.png");
    EXPECT_EQ(FactoryTools::toggleMenu("on.png", "", "off.png", "", Vec2(), nullptr, 9)->getChildren().at(0)->getTag(),
              9);

    // A tap only reaches nodes in the running scene, so the menu is added and a frame run before
    // the first one.
    scene->addChild(menu);
    step();
    ASSERT_TRUE(test::tapNode(toggle));
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    // The second tap goes from the last state back to the first, and the callback has run once for
    // each tap.
    ASSERT_TRUE(test::tapNode(toggle));
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(calls, 2);
}

TEST_F(FactoryWidgetsTest, TextFieldIsOneLineOfTheFontHighWithBlackText) {
    TextFieldTTF* field = FactoryTools::AddTextField(Vec2(100, 200), "昵称", Size(240, 90), TextHAlignment::CENTER,
                                                     "res/Fonts/FounderSemiBold.ttf", 24);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPosition(), Vec2(100, 200));
    // Only the width of 240 is taken over. The height of 90 gives way to one line of the font, 24
    // x 1.25 = 30, and stays so after typing.
    EXPECT_EQ(field->getContentSize(), Size(240, 30));
    EXPECT_EQ(field->getPlaceHolder(), "昵称");
    EXPECT_TRUE(field->isShowingPlaceholder());
    EXPECT_EQ(field->getTextColor(), Color4B::BLACK);
    EXPECT_EQ(field->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(field->getFontName(), "res/Fonts/FounderSemiBold.ttf");
    EXPECT_FLOAT_EQ(field->getSystemFontSize(), 24);
    field->insertText("abc");
    // The qualified call skips the field's own version and asks the label part for its colour, now
    // that typed text has replaced the placeholder.
    EXPECT_EQ(field->Label::getTextColor(), Color4B::BLACK);
    EXPECT_EQ(field->getContentSize(), Size(240, 30));
}

TEST_F(FactoryWidgetsTest, CursorFollowsTheTextSingleAndMultiLine) {
    // A 200-wide field of size 20 (line height 25) centred at (100, 200): its box starts at
    // x = 0 and its only line's middle is at y = 200. Characters below 128 are 10 wide.
    struct Case {
        const char* text;
        TextHAlignment align;
        bool multiLine;
        Vec2 expected;
    } cases[] = {
        {"", TextHAlignment::LEFT, false, Vec2(0, 200)},
        {"abcd", TextHAlignment::LEFT, false, Vec2(40, 200)},
        {"abcd", TextHAlignment::CENTER, false, Vec2(120, 200)},
        {"abcd", TextHAlignment::RIGHT, true, Vec2(200, 200)},
        {"中文", TextHAlignment::LEFT, false, Vec2(40, 200)},
        // 30 characters: 300 on one line, or 200 + 100 on two lines of a multi-line field.
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", TextHAlignment::LEFT, false, Vec2(300, 200)},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", TextHAlignment::LEFT, true, Vec2(100, 175)},
        {"ab\ncde", TextHAlignment::LEFT, true, Vec2(30, 175)},
    };
    for (const Case& c : cases) {
        // The hint must not count as text: in the first row the field shows it, yet the cursor is
        // expected at x = 0.
        TextFieldTTF* field = FactoryTools::AddTextField(Vec2(100, 200), "hint", Size(200, 0), c.align, "Arial", 20);
        field->setString(c.text);
        const Vec2 at = FactoryTools::GetCursorPos(field, "Arial", 20, c.multiLine);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.text << " multi " << c.multiLine;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.text << " multi " << c.multiLine;
    }
    // A null field gives the zero point, which a caller cannot tell from a real position at the
    // origin.
    EXPECT_EQ(FactoryTools::GetCursorPos(nullptr, "Arial", 20, false), Vec2::ZERO);
}

}  // namespace
