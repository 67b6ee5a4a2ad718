/*
 * Puts the chat bubble and the item detail dialog into a running test scene and checks their
 * layout, timing and side effects. Each fixture first writes the files and frames the code under
 * test reads, because a bubble looks up phrases and a dialog picks its picture from them. The
 * tests then add the node under a fixed tag, send touches or advance time, and use that tag to see
 * whether the node is still there. Messages sent by a bubble are checked through the id counter of
 * the shared network manager and the last message built.
 */
#include <gtest/gtest.h>
#include "BaseCore/ZQBTools/StringTool.h"
#include <string>
#include "2d/Label.h"
#include "2d/Placeholders.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/ItemInfoDialog.h"
#include "BaseCore/TalkDialog.h"
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "scene/ToolkitFixture.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

using toolkit::childOf;

// Gives one plist key followed by its array, with the items in the order passed. Text goes in
// unescaped, so a key or item holding an ampersand or an angle bracket would make the file invalid
// XML.
std::string plistArray(const char* key, const std::vector<std::string>& items) {
    std::string s = "<key>" + std::string(key) + "</key><array>";
    for (const auto& i : items) s += "<string>" + i + "</string>";
    return s + "</array>";
}

class TalkItemTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        runScene();
        // The order of the items matters: tests ask for phrases and icons by position. The first
        // chatChar phrase is also in urge, so it can be looked up as an icon, and rage has five
        // items so that a position above three can be tried.
        writeText(TalkDialog::kChatFile, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" +
                                             plistArray("chatChar", {"快点吧", "你好", "再见"}) +
                                             plistArray("urge", {"快点吧"}) + plistArray("happy", {"h1", "h2"}) +
                                             plistArray("rage", {"r1", "r2", "r3", "r4", "r5"}) +
                                             plistArray("Dalliance", {"d1"}) + "</dict></plist>");
    }
    // The tag 1000 is how the timing test finds out that the bubble has left. A test that makes
    // several bubbles removes each one before the next, so that the tag stays unique.
    TalkDialog* bubble() {
        TalkDialog* t = TalkDialog::create();
        scene()->addChild(t, 6, 1000);
        return t;
    }
};

TEST_F(TalkItemTest, CardTableBubbleMirrorsSeatOneAndPlacesItsText) {
    struct SeatCase {
        int seat;
        bool mirrored;
        float xFraction;
    };
    // Only seat 1 is mirrored, and its text moves from 0.55 to 0.45 of the width. On a width of
    // 520 that is x 286 for seats 0 and 2, and x 234 for seat 1.
    for (SeatCase c : {SeatCase{0, false, 0.55f}, SeatCase{1, true, 0.45f}, SeatCase{2, false, 0.55f}}) {
        TalkDialog* t = bubble();
        ASSERT_NE(t, nullptr) << "the talk bubble";
        t->showChatContent(c.seat, "hi");
        EXPECT_EQ(t->isFlippedX(), c.mirrored) << c.seat;
        eng::Label* label = t->getm_pLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getParent(), t);
        EXPECT_NEAR(label->getPositionX(), 520 * c.xFraction, 1e-3) << c.seat;
        EXPECT_FLOAT_EQ(label->getPositionY(), 60);
        EXPECT_EQ(label->getContentSize(), eng::Size(456, 80));
        EXPECT_EQ(label->getTextColor(), eng::Color4B(233, 233, 233, 255));
        EXPECT_EQ(label->getString(), "hi");
        t->removeFromParent();
    }
}

TEST_F(TalkItemTest, HundredPlayerBubbleMirrorsTheRightSeats) {
    // Fixes the bubble's width at 500, which the expected text positions are fractions of: 290 for
    // seats 1 to 3 and 235 for the mirrored seats 4 to 6.
    writePng("res/Images/WanRenScene/WanRenChatTip.png", 500, 100);
    for (int seat = 1; seat <= 6; ++seat) {
        TalkDialog* t = bubble();
        ASSERT_NE(t, nullptr) << "the talk bubble";
        t->showChatContentWanRen(seat, "yo");
        EXPECT_EQ(t->isFlippedX(), seat > 3) << seat;
        EXPECT_NEAR(t->getm_pLabel()->getPositionX(), 500 * (seat > 3 ? 0.47f : 0.58f), 1e-3) << seat;
        EXPECT_EQ(t->getm_pLabel()->getContentSize(), eng::Size(460, 80));
        EXPECT_EQ(t->getm_pLabel()->getTextColor(), eng::Color4B(255, 255, 255, 255));
        t->removeFromParent();
    }
}

TEST_F(TalkItemTest, BubbleWrapsLongTextAndLeavesAfterTwoAndAHalfSeconds) {
    TalkDialog* t = bubble();
    ASSERT_NE(t, nullptr) << "the talk bubble";
    // Eighty letters without a space, so the label has to break inside a word to get a second
    // line.
    t->showChatContent(2, std::string(80, 'w'));
    EXPECT_GT(t->getm_pLabel()->getLines().size(), 1u);
    // Checks on both sides of the 2.5 second limit, at 2.4 and at 2.6 seconds, which leaves a
    // margin for time moving in whole frames.
    stepSeconds(2.4f);
    EXPECT_EQ(scene()->getChildByTag(1000), t);
    stepSeconds(0.2f);
    EXPECT_EQ(scene()->getChildByTag(1000), nullptr);
}

TEST_F(TalkItemTest, MissingBubblePictureStopsTheShow) {
    // Placeholder art is switched off as well as the frame removed, so that the lookup has no
    // picture left to find.
    eng::Placeholders::setEnabled(false);
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("chatBg.png");
    TalkDialog* t = bubble();
    ASSERT_NE(t, nullptr) << "the talk bubble";
    t->showChatContent(1, "hi");
    // Without a picture the bubble gets no label and starts no action, so callers of getm_pLabel
    // must be ready for null here.
    EXPECT_EQ(t->getm_pLabel(), nullptr);
    EXPECT_EQ(t->getNumberOfRunningActions(), 0u);
}

TEST_F(TalkItemTest, OwnPhraseIsShownAndSentOnce) {
    // Has to come before showSelfTalk, so that the message it builds can be read back below.
    test::openUnconnectedCapture();
    UserData::getInstance()->setNickname("nick");
    // The manager is shared, so its counter need not start at zero. The test compares against this
    // reading instead of a fixed number.
    int before = ZQNetWorkManager::getInstance()->getSendMsgId();
    TalkDialog* t = bubble();
    ASSERT_NE(t, nullptr) << "the talk bubble";
    // Phrase positions count from zero: 1 is the second chatChar phrase.
    t->showSelfTalk(1);
    EXPECT_EQ(t->getm_pLabel()->getString(), "你好");
    EXPECT_EQ(ZQNetWorkManager::getInstance()->getSendMsgId(), before + 1);
    EXPECT_EQ(test::lastBuiltType(), 0x06010E);
    // The raw bytes are searched as text, so the test needs the phrase and the nickname somewhere
    // in the body but does not depend on the layout of its fields.
    test::Bytes built = test::lastBuiltBody();
    std::string body(built.begin(), built.end());
    EXPECT_NE(body.find("你好"), std::string::npos);
    EXPECT_NE(body.find("nick"), std::string::npos);
    t->removeFromParent();  // removed early: nothing more is sent
    step(10);
    EXPECT_EQ(ZQNetWorkManager::getInstance()->getSendMsgId(), before + 1);
}

TEST_F(TalkItemTest, PhraseIndexOutsideTheListSendsNothing) {
    test::openUnconnectedCapture();
    int before = ZQNetWorkManager::getInstance()->getSendMsgId();
    // The list holds three phrases, so 0 to 2 are valid. The values -1 and 3 lie just outside each
    // end, and 1000 lies far beyond.
    for (int index : {-1, 3, 1000}) {
        TalkDialog* t = bubble();
        ASSERT_NE(t, nullptr) << "the talk bubble";
        t->showSelfTalk(index);
        // A refused index still leaves a label behind, with empty text, unlike the case without a
        // picture.
        EXPECT_EQ(t->getm_pLabel()->getString(), "") << index;
        t->removeFromParent();
    }
    EXPECT_EQ(ZQNetWorkManager::getInstance()->getSendMsgId(), before);
    EXPECT_TRUE(consoleContains("no quick phrase"));
}

TEST_F(TalkItemTest, IconNameFromTheEmotionLists) {
    // The dialog is never added to the scene: the lookup needs only the chat file written in
    // SetUp.
    TalkDialog* t = TalkDialog::create();
    // An icon name is the key of the list, an underscore and the position counted from one. This
    // phrase is also in chatChar, but the answer comes from urge.
    EXPECT_EQ(t->getIconByName("快点吧"), "urge_1");
    EXPECT_EQ(t->getIconByName("h2"), "happy_2");
    EXPECT_EQ(t->getIconByName("r3"), "rage_3");
    // The number stops at 3: r5 is the fifth item of rage, yet it gets the same icon as r3.
    EXPECT_EQ(t->getIconByName("r5"), "rage_3");
    EXPECT_EQ(t->getIconByName("d1"), "Dalliance_1");
    // A phrase found in none of the emotion lists gives an empty name.
    EXPECT_EQ(t->getIconByName("nothing"), "");
}

// ---- item detail

class ItemDialogTest : public toolkit::ToolkitFixture {
protected:
    // The card frame gets a known size of 800 by 400, from which the expected positions are worked
    // out. Picture 2005 belongs to the item, and 1101 is the one the dialog falls back to. All of
    // this must exist before open creates a dialog.
    void SetUp() override {
        ToolkitFixture::SetUp();
        runScene();
        addFrame("prop_sale_bg.png", 800, 400);
        writePng("res/Images/character/item/1101.png", 50, 50);
        writePng("res/Images/character/item/2005.png", 60, 60);
        item.propName = "Card";
        item.description = "A card that does things";
        item.propPic = "2005";
    }
    ItemInfoDialog* open() {
        ItemInfoDialog* d = ItemInfoDialog::create(item);
        scene()->addChild(d, 1001, 1122335);
        return d;
    }
    bool isOpen() { return scene()->getChildByTag(1122335) != nullptr; }
    // Filled in SetUp and handed to create, so a test that wants another item changes it before
    // making the dialog.
    PropDataStruct item;
};

TEST_F(ItemDialogTest, CardShowsPictureNameAndDescription) {
    ItemInfoDialog* d = open();
    EXPECT_EQ(d->getName(), "ItemInfoDialog");
    EXPECT_EQ(d->getOpacity(), 128);
    eng::Sprite* card = d->getpBg();
    EXPECT_EQ(card->getLocalZOrder(), 1000);
    EXPECT_EQ(card->getPosition(), eng::Vec2(960, 540));
    eng::Sprite* picture = childOf<eng::Sprite>(card, 0);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPictureName(), "res/Images/character/item/2005.png");
    EXPECT_EQ(picture->getPosition(), eng::Vec2(122, 235));
    EXPECT_FLOAT_EQ(picture->getScale(), 0.62f);
    // The labels are told apart only by child order, name first and description second. A dialog
    // that added them the other way round would fail here.
    std::vector<eng::Label*> labels;
    for (eng::Node* c : card->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(c)) labels.push_back(l);
    ASSERT_EQ(labels.size(), 2u);
    eng::Label* name = labels[0];
    eng::Label* desc = labels[1];
    EXPECT_EQ(name->getString(), "Card");
    // Measured on the 800 by 400 card, this is the point (320, 288).
    EXPECT_EQ(name->getPosition(), eng::Vec2(800 * 0.4f, 400 * 0.72f));
    EXPECT_EQ(name->getTextColor(), eng::Color4B(255, 240, 0, 255));
    EXPECT_EQ(desc->getString(), "A card that does things");
    // Anchored at its top left corner, the description grows downwards from a point 0.55 name
    // heights below the name's position, so a taller name pushes it down.
    EXPECT_EQ(desc->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(desc->getContentSize(), eng::Size(385, 160));
    EXPECT_NEAR(desc->getPositionY(), name->getPositionY() - 0.55f * name->getContentSize().height, 1e-3);
}

// Two rows have a well-formed id but no file, and the others are empty or contain a slash, a dot
// or a space. All of them must end at picture 1101, so an id cannot lead out of the item folder.
TEST_F(ItemDialogTest, PictureIdsThatAreNotPlainNamesTakeTheDefaultItem) {
    struct PicCase {
        const char* id;
        const char* picture;
    };
    const PicCase cases[] = {
        {"2005", "res/Images/character/item/2005.png"},
        {"9999", "res/Images/character/item/1101.png"},  // missing file
        {"../../Common/CommonDialogBg", "res/Images/character/item/1101.png"},
        {"/etc/passwd", "res/Images/character/item/1101.png"},
        {"a b", "res/Images/character/item/1101.png"},
        {"", "res/Images/character/item/1101.png"},
        {"item_2-a", "res/Images/character/item/1101.png"},  // plain, but no such file
    };
    for (const PicCase& c : cases) {
        item.propPic = c.id;
        // The picture is chosen during create, so the dialog is not put into the scene.
        ItemInfoDialog* d = ItemInfoDialog::create(item);
        EXPECT_EQ(test::found(childOf<eng::Sprite>(d->getpBg(), 0), "the Sprite child")->getPictureName(), c.picture) << c.id;
    }
    // Shows that item_2-a got the default picture above for want of a file and not because of its
    // name. An id with an extension is not plain.
    EXPECT_TRUE(StringTool::isPlainPictureName("item_2-a"));
    EXPECT_FALSE(StringTool::isPlainPictureName("x.png"));
}

// Where the touch starts and where it ends both count. Going from the card to the outside, or the
// other way, leaves the dialog open, and only a tap with both ends outside closes it.
TEST_F(ItemDialogTest, ClosesOnlyOnATapWhollyOutsideTheCard) {
    open();
    const eng::Vec2 on(960, 540), off(30, 30);
    test::touchDown(on);
    test::touchUp(off);
    EXPECT_TRUE(isOpen());
    test::touchDown(off);
    test::touchUp(on);
    EXPECT_TRUE(isOpen());
    test::tap(off);
    EXPECT_FALSE(isOpen());
}

TEST_F(ItemDialogTest, SheetIsLoadedWhileShownAndGivenBackOnExit) {
    auto* cache = eng::SpriteFrameCache::getInstance();
    // The probe frame is only in this sheet, so finding it in the cache means that the sheet is
    // loaded. The sheet must be written before open.
    writeSheet(ItemInfoDialog::kPropSheet, {"prop_sheet_probe.png"});
    ItemInfoDialog* d = open();
    EXPECT_NE(cache->getSpriteFrameByName("prop_sheet_probe.png"), nullptr);
    d->removeFromParent();
    EXPECT_EQ(cache->getSpriteFrameByName("prop_sheet_probe.png"), nullptr) << "given back, once";
}

}  // namespace
