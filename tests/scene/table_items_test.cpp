// Items at the table: item-use results, pack details and the new-items notice.
#include <gtest/gtest.h>
#include <string>
#include "2d/Label.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/VisibleRect.h"
#include "Control/Data/UserData.h"
#include "scene/TablePayloads.h"
#include "View/GameScene/Effects/EffectCommLayer.h"
#include "extension/ArmatureAnimation.h"
#include "ui/ListView.h"
#include "support/Found.h"

namespace {

using namespace tabletest;

constexpr int kMagicUse = 0x11030B, kPack = 0x110310, kNewItems = 0x010137;

class TableItems : public TableFlow {
protected:
    PayloadWriter use(int result, int item, int from, int to, const std::string& extra = "") {
        return itemUsePayload(result, item, from, to, extra);
    }
    // Seat 0 is the own player, 1 the right neighbour and any other number the left one. A missing
    // player, figure or animation gives "?", so that a comparison fails instead of crashing.
    std::string movementOf(int seat) {
        Player* p = seat == 0   ? static_cast<Player*>(seats())
                    : seat == 1 ? static_cast<Player*>(seats()->getnpcRight())
                                : static_cast<Player*>(seats()->getnpcLeft());
        if (!p || !p->getpPlayerObj() || !p->getpPlayerObj()->getAnimation()) return "?";
        return p->getpPlayerObj()->getAnimation()->getCurrentMovementID();
    }
    // Effects in flight are direct children of the running scene, so deeper nodes need no search.
    int flights() {
        int n = 0;
        for (eng::Node* c : eng::Director::getInstance()->getRunningScene()->getChildren())
            if (dynamic_cast<EffectCommLayer*>(c)) ++n;
        return n;
    }
    // Searches depth first and returns the first node of that name. A null root gives null, so the
    // result of a failed lookup can be passed straight in.
    static eng::Node* find(eng::Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->getName() == name) return root;
        for (eng::Node* child : root->getChildren())
            if (eng::Node* hit = find(child, name)) return hit;
        return nullptr;
    }
};

TEST_F(TableItems, AnOpponentsRoseAtTheOwnFigureAndItsReturnToIdle) {
    enterTable();
    dealt();
    deliver(kMagicUse, use(0, 10011110, kRight, kOwn, "+5"));
    EXPECT_EQ(flights(), 1);
    EXPECT_EQ(movementOf(0), "yingle");
    EXPECT_TRUE(logic()->getpCanDaoju()) << "only the own use cools down";
    // Just over three seconds must be enough for the struck figure to fall back from "yingle" to
    // its idle movement "daiji".
    stepSeconds(3.1f);
    EXPECT_EQ(movementOf(0), "daiji");
}

TEST_F(TableItems, TheOwnLightningAtTheLeftSeatStaysAndCoolsDown) {
    enterTable();
    dealt();
    deliver(kMagicUse, use(0, 10011112, kOwn, kLeft));
    EXPECT_EQ(movementOf(2), "zha");
    // Since the own player is the sender, item use is locked at once and must be free again after
    // 5.1 seconds.
    EXPECT_FALSE(logic()->getpCanDaoju());
    stepSeconds(5.1f);
    EXPECT_TRUE(logic()->getpCanDaoju());
}

TEST_F(TableItems, KeepWinCouponsAreLoweredByTheirCostPerUse) {
    // One use costs the useCount of its record, here 3. A stock of 5 drops to 2, a stock of 2
    // cannot pay and stays 2, and without a record the cost is unknown, so 5 stays 5.
    struct Case {
        int stock;
        bool hasUseRecord;
        int after;
    };
    for (const Case& c : {Case{5, true, 2}, Case{2, true, 2}, Case{5, false, 5}}) {
        enterTable();
        dealt();
        BackpackDataStruct coupon;
        coupon.FID = 10011117;
        coupon.MagicCount = c.stock;
        // Two entries share the item number, and both must be lowered, so the update may not stop
        // at the first match.
        UserData::getInstance()->magicVector = {coupon, coupon};
        // UserData outlives the table, so the record of the previous case has to go or the third
        // case would still find a cost.
        UserData::getInstance()->magicUseVector.clear();
        if (c.hasUseRecord) {
            MagicUseInfo info;
            info.FID = 10011117;
            info.useCount = 3;
            UserData::getInstance()->magicUseVector = {info};
        }
        deliver(kMagicUse, use(0, 10011117, kOwn, kRight));
        EXPECT_EQ(UserData::getInstance()->magicVector.at(0).MagicCount, c.after) << c.stock;
        EXPECT_EQ(UserData::getInstance()->magicVector.at(1).MagicCount, c.after) << c.stock;
    }
}

TEST_F(TableItems, AFailedUseChangesNothing) {
    enterTable();
    dealt();
    BackpackDataStruct egg;
    egg.FID = 10011108;
    egg.MagicCount = 1;
    UserData::getInstance()->magicVector = {egg};
    // A result other than 0 means that the use failed. Stock, effects and cooldown must then stay
    // as they were, although the sender is the own player.
    deliver(kMagicUse, use(3, 10011108, kOwn, kRight));
    EXPECT_EQ(UserData::getInstance()->magicVector.at(0).MagicCount, 1);
    EXPECT_EQ(flights(), 0);
    EXPECT_TRUE(logic()->getpCanDaoju());
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("diamond_null_key", false));
}

TEST_F(TableItems, PackDetailsNarrowTheListAndRefuseImpossibleCounts) {
    // The declared count is written to the frame, while given is how many entries really follow.
    // Two entries narrow the list to 588, but five or none leave it at 953. With 3000 declared and
    // one given, the frame is refused, so the width in that case is never compared.
    struct Case {
        int declared, given;
        float width;
        size_t cells;
    };
    for (const Case& c : {Case{2, 2, 588, 2}, Case{5, 5, 953, 5}, Case{0, 0, 953, 0}, Case{3000, 1, 953, 0}}) {
        enterTable();
        PayloadWriter w;
        w.writeShort(int16_t(c.declared));
        // The third string, "../etc", must not become a picture path: the first cell is expected
        // to show 1101.png from the item folder. The caption "gift x7" joins the name with the
        // number 7.
        for (int i = 0; i < c.given; ++i)
            w.writeInt(0)
                .writeInt(7)
                .writeString("gift")
                .writeInt(0)
                .writeString("")
                .writeString("../etc")
                .writeShort(0)
                .writeShort(0);
        deliver(kPack, w);
        eng::ui::ListView* list =
            dynamic_cast<eng::ui::ListView*>(find(eng::Director::getInstance()->getRunningScene(), "packList"));
        if (c.declared > c.given) {
            EXPECT_EQ(list, nullptr) << "a count beyond the frame opens nothing";
            EXPECT_TRUE(consoleContains("GiftPackInfo dropped by GameBasicScene::parsePackInfoMsg"));
            continue;
        }
        ASSERT_NE(list, nullptr) << c.declared;
        // The expected width goes through the same design scaling as the view, so the check holds
        // on any screen size.
        EXPECT_EQ(list->getContentSize().width, VisibleRect::getSizeByDesign(c.width, 306).width) << c.declared;
        ASSERT_EQ(list->getItemsCount(), c.cells) << c.declared;
        if (c.cells) {
            EXPECT_NE(find(list->getItem(0), "res/Images/character/item/1101.png"), nullptr);
            EXPECT_EQ(test::found(dynamic_cast<eng::Label*>(find(list->getItem(0), "caption")), "the Label at item 0")->getString(), "gift x7");
        }
    }
}

TEST_F(TableItems, AStreakNoticeOpensTheBoxOnlyBetweenHands) {
    GameBasicScene* table = enterTable();
    deliver(kNewItems, newItems(1119, 2));
    EXPECT_NE(table->getChildByName("lianAwardBox"), nullptr);

    GameBasicScene* playing = enterTable();
    dealt();
    deliver(kNewItems, newItems(1119, 2));
    EXPECT_EQ(playing->getChildByName("lianAwardBox"), nullptr);
    // Even between hands, another item number (1110) or a count of 0 opens nothing. The box
    // refused during the hand does not turn up afterwards either.
    logic()->setGameState(kGameStateIdle);
    deliver(kNewItems, newItems(1110, 2));
    deliver(kNewItems, newItems(1119, 0));
    EXPECT_EQ(playing->getChildByName("lianAwardBox"), nullptr);
}

TEST_F(TableItems, AReleasedItemPictureAsksForTheItemDetails) {
    GameBasicScene* table = enterTable();
    eng::Node* picture = eng::Node::create();
    picture->setTag(10011108);
    table->addChild(picture);
    // Entering the table may already have sent this request, so the test compares with the count
    // taken here and not with zero.
    const size_t before = requestsOf(0x010101).size();
    table->isItemClick(picture, int(eng::ui::Widget::TouchEventType::BEGAN));
    EXPECT_FLOAT_EQ(picture->getScale(), 0.98f);
    // A cancelled touch must ask for nothing. The step that follows gives a request sent a frame
    // later the chance to show up before the count.
    table->isItemClick(picture, int(eng::ui::Widget::TouchEventType::CANCELED));
    step();
    EXPECT_EQ(requestsOf(0x010101).size(), before);
    table->isItemClick(picture, int(eng::ui::Widget::TouchEventType::ENDED));
    step();
    std::vector<test::ClientFrame> sent = requestsOf(0x010101);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
}

}  // namespace
