// The in-game award window at the table: built hidden from the award text, revealed later.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "TableFlowFixture.h"
#include "View/Office/OfficeTaskLayer.h"
#include "View/Reward/MagicDataStruct.h"
#include "ui/ListView.h"
#include "support/Found.h"

namespace {

using tabletest::TableFlow;

// An award has two stages: showInGameAward() parses the text and builds a hidden window, and
// showAwardEffect() reveals it. The tests find the window by name below the running scene, and its
// parts by tag or name below its background.
class TableAward : public TableFlow {
protected:
    // Null as long as no award has been built, which the reveal test relies on.
    eng::Node* window() { return eng::Director::getInstance()->getRunningScene()->getChildByName("InGameAward"); }
    // Null both when there is no window and when it is no ZQFrameBase. find() and countNamed()
    // accept that null, so their calls need no check of their own.
    eng::Node* windowBg() {
        ZQFrameBase* w = dynamic_cast<ZQFrameBase*>(window());
        return w ? w->getpBg() : nullptr;
    }
    eng::ui::ListView* list() {
        return test::found(windowBg() ? dynamic_cast<eng::ui::ListView*>(windowBg()->getChildByTag(102)) : nullptr,
                           "the award list");
    }
    // Entries are parted by "|" and their fields by ":". entries(2) gives
    // "2000:1:item:2000:0:1|2001:1:item:2000:0:1". As the tests below show, the fields include the
    // id, the count, the caption, the picture and, last, the corner kind.
    static std::string entries(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += (i ? "|" : "") + std::to_string(2000 + i) + ":1:item:2000:0:1";
        return s;
    }
    // Depth-first search by name.
    static eng::Node* find(eng::Node* root, const std::string& name) {
        if (!root) return nullptr;
        // The root itself can be the match, so a search may start at the very node that is wanted.
        if (root->getName() == name) return root;
        for (eng::Node* child : root->getChildren())
            if (eng::Node* hit = find(child, name)) return hit;
        return nullptr;
    }
    // Counts the root as well and goes on below a match, so nested nodes of the same name add up.
    static int countNamed(eng::Node* root, const std::string& name) {
        if (!root) return 0;
        int n = root->getName() == name ? 1 : 0;
        for (eng::Node* child : root->getChildren()) n += countNamed(child, name);
        return n;
    }
};

TEST_F(TableAward, ListWidthFollowsTheEntriesAndTheStreak) {
    struct Case {
        int entries, streak;
        float width, height;
    };
    // Without a streak the width is 260, 588, and 832 from three entries on. With a streak it
    // grows by 190 an entry up to 570 for three, but four take 775 and not 760.
    const Case cases[] = {{1, 0, 260, 306}, {2, 0, 588, 306}, {3, 0, 832, 306}, {5, 0, 832, 306},
                          {1, 3, 190, 201}, {2, 3, 380, 201}, {3, 3, 570, 201}, {4, 3, 775, 201}};
    // One table serves all cases, since every new award replaces the window of the one before.
    GameBasicScene* table = enterTable();
    for (const Case& c : cases) {
        table->showInGameAward(entries(c.entries), c.streak);
        ASSERT_NE(list(), nullptr) << c.entries << "/" << c.streak;
        EXPECT_FALSE(test::found(window(), "the award window")->isVisible());
        EXPECT_EQ(list()->getItemsCount(), size_t(c.entries));
        // Only the width is compared; the height is passed because the conversion from design size
        // takes both.
        EXPECT_EQ(list()->getContentSize().width, VisibleRect::getSizeByDesign(c.width, c.height).width)
            << c.entries << "/" << c.streak;
        EXPECT_NE(test::found(windowBg(), "the award window's background")->getChildByTag(101), nullptr);
        // The description belongs to streaks alone, while the node tagged 101 is there either way.
        EXPECT_EQ(test::found(windowBg(), "the award window's background")->getChildByName("awardDes") != nullptr, c.streak > 0);
    }
}

TEST_F(TableAward, ASecondAwardReplacesTheFirstAndAnEmptyPieceEndsTheText) {
    GameBasicScene* table = enterTable();
    table->showInGameAward(entries(3), 0);
    // The empty piece between the two bars ends the reading: 2000 is kept and 2001 is never
    // reached, which leaves one entry.
    table->showInGameAward("2000:1:a:2000:0:1||2001:1:b:2001:0:1", 0);
    // The whole scene is searched, so a first window left behind anywhere in it would make this 2.
    EXPECT_EQ(countNamed(eng::Director::getInstance()->getRunningScene(), "InGameAward"), 1);
    ASSERT_EQ(table->getAwardList().size(), 1u);
    EXPECT_EQ(list()->getItemsCount(), 1u);
    // An empty text clears the stored list too, so the entry of the previous award does not
    // linger.
    table->showInGameAward("", 0);
    EXPECT_TRUE(table->getAwardList().empty());
}

TEST_F(TableAward, GoldAndDiamondsAreCreditedWhenTheCellIsBuilt) {
    UserData* user = UserData::getInstance();
    user->setGameGold("1000");
    user->setGameDiamond("7");
    // Cleared first, so that finding it set at the end proves the award asked for the refresh of
    // the user display.
    user->setpModifyUserUi(false);
    GameBasicScene* table = enterTable();
    // Id 1102 adds to the gold, 1000 + 500 = 1500, and 1103 to the diamonds, 7 + 3 = 10. Id 2000
    // changes neither. The credit is booked while the window is still hidden, so it does not wait
    // for the reveal.
    table->showInGameAward("1102:500:gold:1102:0:1|1103:3:dia:1103:0:2|2000:9:x:2000:0:1", 0);
    EXPECT_FALSE(test::found(window(), "the award window")->isVisible());
    EXPECT_EQ(user->getGameGold(), "1500");
    EXPECT_EQ(user->getGameDiamond(), "10");
    EXPECT_TRUE(user->getpModifyUserUi());
}

TEST_F(TableAward, CornerKindsAndUnsafePictureNames) {
    GameBasicScene* table = enterTable();
    // Corner kind 7, which has no picture of its own, gets activeCorner.png; 2 and 3 get
    // bestCorner.png and keepCorner.png. The picture name "../x" would lead out of the item
    // folder, so 1101.png is shown in its place.
    table->showInGameAward("2000:1:a:../x:0:7|2001:1:b:2001:0:2|2002:2:c:2002:0:3", 0);
    ASSERT_NE(list(), nullptr);
    EXPECT_NE(find(list()->getItem(0), "activeCorner.png"), nullptr);
    EXPECT_NE(find(list()->getItem(1), "bestCorner.png"), nullptr);
    EXPECT_NE(find(list()->getItem(2), "keepCorner.png"), nullptr);
    EXPECT_NE(find(list()->getItem(0), "res/Images/character/item/1101.png"), nullptr);
    eng::Label* caption = dynamic_cast<eng::Label*>(find(list()->getItem(2), "caption"));
    ASSERT_NE(caption, nullptr);
    // The caption joins the entry's text and its count: "c" and 2 become "c x2".
    EXPECT_EQ(caption->getString(), "c x2");
}

// On a screen of half the design size the caption is half as large, as its cell is.
TEST_F(TableAward, TheCaptionIsScaledWithTheScreen) {
    for (bool retina : {true, false}) {
        // Set before the table is entered, so the table and its award are built under the new
        // setting on each pass.
        UserData::getInstance()->setpIsMyGameRetina(retina);
        GameBasicScene* table = enterTable();
        table->showInGameAward("2000:2:c:2000:0:1", 0);
        ASSERT_NE(list(), nullptr);
        auto* caption = dynamic_cast<eng::Label*>(find(list()->getItem(0), "caption"));
        ASSERT_NE(caption, nullptr);
        EXPECT_FLOAT_EQ(caption->getSystemFontSize(), retina ? 30 : 15);
    }
}

TEST_F(TableAward, RevealOfAStreakShowsTheBadgeNumberAndStars) {
    GameBasicScene* table = enterTable();
    table->showAwardEffect();  // nothing prepared: nothing happens
    EXPECT_EQ(window(), nullptr);
    table->showInGameAward(entries(2), 5);
    table->showAwardEffect();
    ASSERT_TRUE(test::found(window(), "the award window")->isVisible());
    eng::Label* number = dynamic_cast<eng::Label*>(find(windowBg(), "awardLianNum"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "5");
    // No star exists at the moment of the reveal; they appear as time passes.
    EXPECT_EQ(countNamed(windowBg(), "awardDriftStar"), 0);
    stepSeconds(4.0f);
    const int stars = countNamed(find(windowBg(), "awardLianLight"), "awardDriftStar");
    // The number of stars is held between bounds and not to one value. They are counted below
    // awardLianLight, so stars attached elsewhere would not be found.
    EXPECT_GE(stars, 3);
    EXPECT_LE(stars, 17);
    // After four seconds the node tagged 101 must be back at its natural size.
    EXPECT_FLOAT_EQ(test::found(test::found(windowBg(), "the award window's background")->getChildByTag(101), "the node tagged 101")->getScale(), 1.0f);
}

TEST_F(TableAward, TheStreakCaptionAppearsAtOnceAndStampsDownFromLarge) {
    GameBasicScene* table = enterTable();
    table->showInGameAward(entries(2), 5);
    table->showAwardEffect();
    eng::Node* caption = find(windowBg(), "awardLianDes");
    ASSERT_NE(caption, nullptr);
    // The times add up from the reveal: at 0.9 s the caption is present but transparent, at 1.05 s
    // fully opaque and still above scale 1.1, and at 1.35 s it rests at 1. Changing one step
    // shifts the moments checked after it.
    stepSeconds(0.9f);
    EXPECT_EQ(caption->getOpacity(), 0);
    stepSeconds(0.15f);
    EXPECT_EQ(caption->getOpacity(), 255);
    EXPECT_GT(caption->getScale(), 1.1f) << "still shrinking";
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(caption->getScale(), 1.0f);
}

TEST_F(TableAward, RevealOfAPlainAwardHasNoBadge) {
    GameBasicScene* table = enterTable();
    table->showInGameAward(entries(3), 0);
    // The reveal is started here by the task panel, attached to the table under tag 178, and not
    // by a direct call to showAwardEffect().
    OfficeTaskLayer* panel = OfficeTaskLayer::create();
    table->addChild(panel, 1000, 178);
    panel->showGameAward();  // the panel's own award animation has ended
    stepSeconds(4.0f);
    EXPECT_TRUE(test::found(window(), "the award window")->isVisible());
    EXPECT_NE(find(windowBg(), "awardTitle"), nullptr);
    EXPECT_EQ(find(windowBg(), "AwardLianBg"), nullptr);
    // The hint below the window has faded in.
    auto* tip = dynamic_cast<eng::Label*>(find(windowBg(), "awardCloseTip"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getString(), "点击任意位置关闭");
    EXPECT_EQ(tip->getOpacity(), 255);
    EXPECT_EQ(countNamed(windowBg(), "awardDriftStar"), 0);
}

// Makes items that differ in their count alone, so a test can tie each cell's text to the number
// it passed.
std::vector<MagicDataStruct> magics(const std::vector<int>& counts) {
    std::vector<MagicDataStruct> v;
    for (int c : counts) {
        MagicDataStruct m;
        m.MagicName = "n";
        m.MagicCount = c;
        m.MagicPic = "1201";
        v.push_back(m);
    }
    return v;
}

TEST_F(TableAward, WinStreakBoxListsItemsWithTheirCounts) {
    GameBasicScene* table = enterTable();
    table->showlianAwardBox(magics({9999, 10000}), "keep going", "2,777");
    eng::Node* box = table->getChildByName("lianAwardBox");
    ASSERT_NE(box, nullptr);
    // The background is asked for only after the cast has shown that the box is a ZQFrameBase;
    // otherwise the pointer is null and the next line stops the test.
    eng::Sprite* boxBg = dynamic_cast<ZQFrameBase*>(box) ? static_cast<ZQFrameBase*>(box)->getpBg() : nullptr;
    ASSERT_NE(boxBg, nullptr);
    EXPECT_EQ(boxBg->getPictureName(), "res/Images/Common/lianAwardBg.png") << "the box's background";
    EXPECT_NE(find(box, "lianAdd.png"), nullptr);
    eng::ui::ListView* items = dynamic_cast<eng::ui::ListView*>(find(box, "lianAwardList"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getContentSize().width, VisibleRect::getSizeByDesign(520, 405).width);
    ASSERT_EQ(items->getItemsCount(), 2u);
    auto countOf = [&](int i) { return test::found(dynamic_cast<eng::Label*>(find(items->getItem(i), "lianCount")), "the Label at item i")->getString(); };
    // 9999 is still written out, while 10000 switches to the short form in units of ten thousand:
    // 10000 / 10000 = 1.0. The expected text comes from the same string table, so the test does
    // not depend on its wording.
    EXPECT_EQ(countOf(0), "x9999");
    EXPECT_EQ(countOf(1), "x" + ZQXMLManager::getInstance()->formatZQString("common_txt_mill", "Other", 1.0));
    // Each cell shows its item's picture.
    const std::string picture = FactoryTools::getItemPicturePath("1201");
    for (size_t i = 0; i < 2; ++i) {
        bool shown = false;
        // Walks the cell with a stack of nodes still to visit. find() goes by node name, but here
        // the picture a sprite shows is what counts.
        std::vector<eng::Node*> nodes{items->getItem(i)};
        while (!nodes.empty()) {
            eng::Node* n = nodes.back();
            nodes.pop_back();
            if (auto* s = dynamic_cast<eng::Sprite*>(n)) shown = shown || s->getPictureName() == picture;
            for (eng::Node* c : n->getChildren()) nodes.push_back(c);
        }
        EXPECT_TRUE(shown) << "cell " << i;
    }

    // The first box stays on the table beside the new one, so the loop below skips it; a lookup by
    // name could return the old box. Six items widen the list from 520 to 1088.
    table->showlianAwardBox(magics({1000000000, 1, 2, 3, 4, 5}), "", "1,5");
    eng::ui::ListView* six = nullptr;
    for (eng::Node* child : table->getChildren())
        if (child->getName() == "lianAwardBox" && child != box)
            six = dynamic_cast<eng::ui::ListView*>(find(child, "lianAwardList"));
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->getContentSize().width, VisibleRect::getSizeByDesign(1088, 405).width);
    // Counts this large use units of a hundred million: 1000000000 / 100000000 = 10.0.
    EXPECT_EQ(test::found(dynamic_cast<eng::Label*>(find(six->getItem(0), "lianCount")), "the Label at item 0")->getString(),
              "x" + ZQXMLManager::getInstance()->formatZQString("common_txt_billion", "Other", 10.0));
}

TEST_F(TableAward, WinStreakBuyAsksForTheChargeMenuOfItsKind) {
    GameBasicScene* table = enterTable();
    // The control text holds the kind, 3, and a number, 4242, that must come back in the request
    // sent by the buy button.
    table->showlianAwardBox(magics({1}), "d", "3,4242");
    ZQTouchSprite* buy = dynamic_cast<ZQTouchSprite*>(find(table->getChildByName("lianAwardBox"), "lianAwardBuy"));
    ASSERT_NE(buy, nullptr);
    table->getLianAward(buy);
    // Runs a frame before the sent requests are collected.
    step();
    std::vector<test::ClientFrame> sent = requestsOf(0x640101);
    ASSERT_EQ(sent.size(), 1u);
    test::PayloadReader r = sent[0].reader();
    // The fields are read in the order they were written, and each read moves the reader on. Those
    // not compared must still be read with their right type, or every later value would come from
    // the wrong bytes.
    r.readInt();
    EXPECT_EQ(r.readChar(), 15);
    EXPECT_EQ(r.readInt(), 2);
    EXPECT_EQ(r.readChar(), 0);
    r.readShort();
    r.readInt();
    EXPECT_EQ(r.readInt(), 4242);
    EXPECT_EQ(r.readInt(), 0);
}

TEST_F(TableAward, WinStreakBoxNeedsAKnownKind) {
    GameBasicScene* table = enterTable();
    // The tests above open boxes with kinds 1, 2 and 3. Here the text is empty, the kind is 5 or
    // 0, or the second number is missing as in "2"; in each case no box is added to the table.
    for (const char* control : {"", "5,1", "0,1", "2"}) {
        table->showlianAwardBox(magics({1}), "d", control);
        EXPECT_EQ(table->getChildByName("lianAwardBox"), nullptr) << control;
    }
}

}  // namespace
