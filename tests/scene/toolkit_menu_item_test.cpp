/*
 * Checks a menu item that holds its looks as child nodes and swaps which one is visible. Tests
 * that need real presses pass the item through inMenu(), which puts it in a Menu on the running
 * scene so that touches arrive, and give it the callback from counting(), which adds to presses.
 * They then compare the visible look with how often the callback ran. The others inspect an item's
 * children directly and need no menu.
 */
#include <gtest/gtest.h>
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQMenuItemNode.h"
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "support/SceneHelpers.h"

using namespace eng;

namespace {

// Pictures are missing in the test tree: sprites stand in at 100 x 100.
class MenuItemNodeTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }
    ZQMenuItemNode* inMenu(ZQMenuItemNode* item) {
        item->setPosition(300, 300);
        // The nullptr ends the menu's list of items. With the menu at the origin, the item's
        // position is also its place on the scene.
        Menu* menu = Menu::create(item, nullptr);
        menu->setPosition(0, 0);
        scene->addChild(menu);
        return item;
    }
    ccMenuCallback counting() {
        return [this](Ref*) { ++presses; };
    }

    Scene* scene = nullptr;
    int presses = 0;
};

TEST_F(MenuItemNodeTest, FileItemShowsItsGreyCopyWhilePressed) {
    ZQMenuItemNode* item = inMenu(ZQMenuItemNode::create("res/Images/BaiRen/rule.png", counting()));
    Node* normal = item->getNormalImage();
    auto* pressed = dynamic_cast<Sprite*>(item->getSelectedImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(item->getChildByTag(ZQMenuItemNode::kNormalTag), normal);
    EXPECT_EQ(item->getChildByTag(ZQMenuItemNode::kSelectedTag), pressed);
    EXPECT_EQ(pressed->getColor(), Color3B(166, 166, 166));
    EXPECT_FLOAT_EQ(pressed->getScale(), 1.0f);
    EXPECT_EQ(item->getContentSize(), normal->getContentSize());
    EXPECT_TRUE(item->isCascadeColorEnabled());
    EXPECT_TRUE(item->isCascadeOpacityEnabled());

    const Vec2 at = test::worldCenter(item);
    test::touchDown(at);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    test::touchUp(at);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_EQ(presses, 1);

    // Sliding off the item puts the normal look back and presses nothing.
    test::touchDown(at);
    // (900, 900) is far outside the 100 x 100 item at (300, 300); moving there must undo the look
    // at once, before the finger is lifted.
    test::touchMove(Vec2(900, 900));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    test::touchUp(Vec2(900, 900));
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuItemNodeTest, DisablingWithoutADisabledLookKeepsTheNormalOne) {
    ZQMenuItemNode* item = inMenu(ZQMenuItemNode::create("res/a.png", counting()));
    // There is no disabled picture to switch to, so the normal one must stay; that no press comes
    // through shows the item is disabled all the same.
    item->setEnabled(false);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    test::tapNode(item);
    EXPECT_EQ(presses, 0);
    item->setEnabled(true);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    test::tapNode(item);
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuItemNodeTest, DisabledLookReplacesTheOthers) {
    Sprite* normal = Sprite::create("res/n.png");
    Sprite* selected = Sprite::create("res/s.png");
    Sprite* disabled = Sprite::create("res/d.png");
    ZQMenuItemNode* item = ZQMenuItemNode::create(normal, selected, disabled, nullptr);
    EXPECT_EQ(item->getChildByTag(ZQMenuItemNode::kDisabledTag), disabled);
    EXPECT_TRUE(disabled->getAnchorPoint().equals(Vec2::ZERO));
    EXPECT_FALSE(disabled->isVisible());
    item->setEnabled(false);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());
    EXPECT_TRUE(disabled->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(disabled->isVisible());
}

TEST_F(MenuItemNodeTest, SettingALookItAlreadyHasChangesNothing) {
    ZQMenuItemNode* item = ZQMenuItemNode::create("res/a.png", nullptr);
    // The item is in no menu, so this reference keeps it alive through the step() at the end.
    RefPtr<ZQMenuItemNode> hold(item);
    Node* normal = item->getNormalImage();
    Node* selected = item->getSelectedImage();
    const size_t children = item->getChildrenCount();
    // A node has just one parent and one tag, so the normal look cannot serve as another look as
    // well. Both calls must leave the item as it was, with the disabled look still null.
    item->setSelectedImage(normal);
    item->setDisabledImage(normal);
    EXPECT_EQ(item->getSelectedImage(), selected);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    // Setting a look again must not drop the node that is to be kept: it has to stay a child of
    // the item, and the number of children must not change.
    item->setSelectedImage(selected);
    item->setNormalImage(normal);
    EXPECT_EQ(item->getSelectedImage(), selected);
    EXPECT_EQ(selected->getParent(), item);
    EXPECT_EQ(item->getChildrenCount(), children);
    step();  // the pool drains: both looks must still be held by the item
    EXPECT_EQ(item->getSelectedImage()->getParent(), item);
}

TEST_F(MenuItemNodeTest, PressedLookAtOnePointOneIsCentredOverTheNormalOne) {
    ZQMenuItemNode* item = ZQMenuItemNode::createImageButton("res/bg.png", "res/fg.png", nullptr);
    Node* pressed = item->getSelectedImage();
    ASSERT_NE(pressed, nullptr);
    EXPECT_FLOAT_EQ(pressed->getScale(), 1.1f);
    // The anchor is 0.05 of the 100 wide picture, which is 5 and becomes 5.5 at scale 1.1. The box
    // of 110 therefore runs from -5.5 to 104.5, reaching past the normal look on both sides.
    EXPECT_TRUE(pressed->getAnchorPoint().equals(Vec2(0.05f, 0.05f)));
    const Rect box = pressed->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), -5.5f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 104.5f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), -5.5f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 104.5f, 1e-3f);
    // The foreground sits at the background's centre in both looks.
    ASSERT_EQ(item->getNormalImage()->getChildrenCount(), 1u);
    EXPECT_TRUE(test::found(item->getNormalImage()->getChildren().at(0), "child 0")->getPosition().equals(Vec2(50, 50)));
    EXPECT_EQ(test::found(dynamic_cast<Sprite*>(pressed), "the Sprite")->getColor(), Color3B::GRAY);
}

TEST_F(MenuItemNodeTest, TextButtonCarriesItsText) {
    ZQMenuItemNode* item = ZQMenuItemNode::createTextButton("res/bg.png", "确定", nullptr);
    ASSERT_EQ(item->getNormalImage()->getChildrenCount(), 1u);
    auto* label = dynamic_cast<Label*>(item->getNormalImage()->getChildren().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "确定");
    EXPECT_EQ(label->getLabelType(), Label::LabelType::SYSTEM_FONT);
}

TEST_F(MenuItemNodeTest, HalfImageButtonIsTheHalfAndItsMirror) {
    ZQMenuItemNode* item = ZQMenuItemNode::createWithHalfImage("res/half.png", "res/centre.png", counting());
    Node* normal = item->getNormalImage();
    ASSERT_NE(normal, nullptr);
    // Two halves of 100 side by side make 200 x 100.
    EXPECT_EQ(normal->getContentSize(), Size(200, 100));
    ASSERT_EQ(normal->getChildrenCount(), 2u);
    // The first child holds the two halves; the second is the centre picture, placed at the middle
    // of the whole button.
    Node* halves = normal->getChildren().at(0);
    ASSERT_EQ(halves->getChildrenCount(), 2u);
    auto* left = dynamic_cast<Sprite*>(halves->getChildren().at(0));
    auto* right = dynamic_cast<Sprite*>(halves->getChildren().at(1));
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->getPosition().equals(Vec2(50, 50)));
    // The mirrored half starts where the first one ends, so its centre is at 100 + 50 = 150.
    EXPECT_TRUE(right->getPosition().equals(Vec2(150, 50)));
    EXPECT_FALSE(left->isFlippedX());
    EXPECT_TRUE(right->isFlippedX());
    EXPECT_TRUE(test::found(normal->getChildren().at(1), "child 1")->getPosition().equals(Vec2(100, 50)));
    // The pressed look has the same nesting, and the grey must be found on the inner sprite, not
    // just on the node that holds it.
    auto* greyLeft = dynamic_cast<Sprite*>(test::found(item->getSelectedImage()->getChildren().at(0), "child 0")->getChildren().at(0));
    ASSERT_NE(greyLeft, nullptr);
    EXPECT_EQ(greyLeft->getColor(), Color3B::GRAY);
}

}  // namespace
