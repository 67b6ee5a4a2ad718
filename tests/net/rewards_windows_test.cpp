// The VIP window, the lottery wheel, the privilege cards and the daily tasks over the loopback
// connection: what each asks the server and how its answers show.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "View/Lobby/LobbyScene.h"
#include "Control/Data/RewardRules.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Reward/VipLayer.h"
#include "scene/RewardPayloads.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "ui/ListView.h"
#include "ui/Slider.h"

namespace {

using namespace rewardtest;
using test::PayloadWriter;

class RewardsWindows : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(31);
        user->setGameGold("1000");
        user->setGameDiamond("100");
        lobby = LobbyScene::create();
        runScene(lobby);
        step();
        clearRequests();
    }
    std::vector<Info> infos() {
        std::vector<Info> out;
        for (const test::ClientFrame& f : requestsOf(kRequestInfo)) out.push_back(info(f));
        return out;
    }
    template <class T>
    T* open(int tag, int z = 200) {
        T* w = T::create();
        scene()->addChild(w, z, tag);
        step();
        return w;
    }
    LobbyScene* lobby = nullptr;
};

TEST_F(RewardsWindows, TheVipWindowAsksForItsGradeAndPagesWithTheArrows) {
    UserData::getInstance()->setVipGrade(5);
    VipLayer* vip = open<VipLayer>(LobbyTag::Vip);
    ASSERT_GE(infos().size(), 2u);
    EXPECT_EQ(infos()[0], (Info{76, 1001, 0, ""}));
    EXPECT_EQ(infos()[1], (Info{77, 5, 0, ""})) << "the page of the own grade";
    EXPECT_TRUE(vip->getBtn_left_arrow()->isVisible());

    deliver(kCommonEvent, commonEvent(30, 10, "1:5:金币:1101:1|2:1:礼包:1100:1", 0, 0, "[font]desc[/font]"));
    EXPECT_TRUE(vip->getBtn_left_arrow()->isVisible());
    EXPECT_TRUE(vip->getBtn_right_arrow()->isVisible());
    EXPECT_EQ(vip->getpAwardListView()->getItemsCount(), 2u);
    EXPECT_FALSE(vip->getpAwardListView()->getItem(0)->isTouchEnabled());
    EXPECT_TRUE(vip->getpAwardListView()->getItem(1)->isTouchEnabled()) << "only the 1100 picture answers a tap";
    clearRequests();
    vip->onTouchSpritePree(vip->getBtn_right_arrow());
    step();
    EXPECT_EQ(infos().back(), (Info{77, 6, 0, ""}));
    for (int level = 7; level <= 10; ++level) vip->onTouchSpritePree(vip->getBtn_right_arrow());
    deliver(kCommonEvent, commonEvent(30, 10, "", 0, 0, ""));
    EXPECT_FALSE(vip->getBtn_right_arrow()->isVisible()) << "the top page";
    EXPECT_EQ(vip->getPageLevel(), 10);
}

TEST_F(RewardsWindows, AGradeZeroPlayerStartsOnTheFirstPage) {
    UserData::getInstance()->setVipGrade(0);
    VipLayer* vip = open<VipLayer>(LobbyTag::Vip);
    EXPECT_EQ(infos()[1], (Info{77, 1, 0, ""}));
    EXPECT_FALSE(vip->getBtn_left_arrow()->isVisible());
    deliver(kCommonEvent, commonEvent(30, 10, "", 0, 0, ""));
    EXPECT_FALSE(vip->getBtn_left_arrow()->isVisible());
}

TEST_F(RewardsWindows, TheVipHeaderShowsTheProgressAndReplacesTheLastOne) {
    VipLayer* vip = open<VipLayer>(LobbyTag::Vip);
    deliver(kCommonEvent, commonEvent(29, 50, "3", 1000, 0, "line"));
    eng::Node* header = vip->getmBg()->getChildByTag(VipLayer::kHeaderTag);
    ASSERT_NE(header, nullptr);
    auto* slider = dynamic_cast<eng::ui::Slider*>(header->getChildByName("progress"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getPercent(), 6) << "5 % shows as 6";
    EXPECT_NE(header->getChildByName("nextBadge"), nullptr);
    deliver(kCommonEvent, commonEvent(29, 0, "3", 0, 1, "line"));
    int headers = 0;
    for (eng::Node* c : vip->getmBg()->getChildren()) headers += c->getTag() == VipLayer::kHeaderTag;
    EXPECT_EQ(headers, 1) << "a second header replaces the first";
    header = vip->getmBg()->getChildByTag(VipLayer::kHeaderTag);
    EXPECT_EQ(dynamic_cast<eng::ui::Slider*>(header->getChildByName("progress"))->getPercent(), 100) << "top, no division";
    EXPECT_EQ(header->getChildByName("nextBadge"), nullptr);
    struct Case {
        long long current, target;
        bool top;
        int shown;
    } cases[] = {{50, 1000, false, 6}, {0, 1000, false, 0}, {500, 1000, false, 50}, {5, 0, false, 0}, {5, 0, true, 100}};
    for (const Case& c : cases) EXPECT_EQ(VipLayer::shownPercent(c.current, c.target, c.top), c.shown);
}

}  // namespace

namespace {

class RewardsWheel : public RewardsWindows {
protected:
    TurnplateLayer* openWheel(int kind) {
        TurnplateLayer* w = TurnplateLayer::create(kind);
        w->setName("turnplateLayer");
        scene()->addChild(w, 300, LobbyTag::PrizeWheel);
        step();
        return w;
    }
    std::vector<std::pair<int, int>> ops() {
        std::vector<std::pair<int, int>> out;
        for (const test::ClientFrame& f : requestsOf(kTurnRequest)) {
            test::PayloadReader r = f.reader();
            r.readInt();
            const int op = r.readUnsignedChar();
            out.emplace_back(op, r.readInt());
        }
        return out;
    }
};

TEST_F(RewardsWheel, ASpinTurnsToThePrizeAndCreditsIt) {
    UserData::getInstance()->setGameGold("5000");
    TurnplateLayer* w = openWheel(1);
    ASSERT_GE(ops().size(), 2u);
    EXPECT_EQ(ops()[0], std::make_pair(2, 1)) << "the gold wheel's content";
    EXPECT_EQ(ops()[1], std::make_pair(3, 6)) << "and its winners";
    deliver(kTurnContent, wheel(1, "1000", 3, 12));
    EXPECT_NE(w->getWheel()->getChildByTag(TurnplateLayer::kIconTag + 11), nullptr);
    EXPECT_FLOAT_EQ(w->getWheel()->getChildByTag(TurnplateLayer::kTextTag + 3)->getRotation(), 105.f);
    EXPECT_EQ(w->getBalance()->getString(), "您当前有：5000金币");
    clearRequests();
    w->onBtnStart(nullptr);
    step();
    ASSERT_EQ(ops().size(), 1u);
    EXPECT_EQ(ops()[0], std::make_pair(1, 1));
    EXPECT_FALSE(w->getPointer()->isEnabled());
    deliver(kTurnResult, spin(1, 1, "c3", "200"));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "4000") << "the cost goes at once";
    stepSeconds(4.0f);
    EXPECT_NEAR(w->getPointer()->getRotation(), RewardRules::wheelAngle(3), 0.5f) << "slot 3: 2985 degrees";
    EXPECT_EQ(scene()->getChildByName("turnAwardDia"), nullptr);
    stepSeconds(0.6f);
    ASSERT_NE(scene()->getChildByName("turnAwardDia"), nullptr);
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "4200") << "the prize of gold";
    EXPECT_TRUE(w->getPointer()->isEnabled());
    EXPECT_EQ(ops().back().first, 3) << "the winners asked again";
}

TEST_F(RewardsWheel, ResultCodesDecideCostToastAndButtons) {
    struct Case {
        int kind, result;
        const char* cell;
        const char* gold;
        bool enabled;
    } cases[] = {
        {1, 0, "c1", "4000", true},   // no prize: charged
        {1, 4, "c1", "5000", true},   // refused: free
        {1, 2, "c1", "5000", true},
        {2, 1, "c1", "4000", false},  // a result for another kind leaves it waiting
        {1, 1, "zz", "4000", true},   // a prize on no cell gives the buttons back
    };
    for (const Case& c : cases) {
        UserData::getInstance()->setGameGold("5000");
        TurnplateLayer* w = openWheel(1);
        deliver(kTurnContent, wheel(1, "1000", 3, 6));
        w->onBtnStart(nullptr);
        deliver(kTurnResult, spin(c.kind, c.result, c.cell, "1"));
        EXPECT_EQ(UserData::getInstance()->getGameGold(), c.gold) << c.result;
        EXPECT_EQ(w->getPointer()->isEnabled(), c.enabled) << c.kind << "/" << c.result;
        w->removeFromParent();
        step();
    }
}

TEST_F(RewardsWheel, ATicketSpinLowersTheCountButNotItsText) {
    TurnplateLayer* w = openWheel(0);
    deliver(kTurnContent, wheel(0, "1", 3, 20));
    EXPECT_EQ(w->cellsOf(0).size(), 12u) << "twelve slots at most";
    EXPECT_EQ(w->getBalance()->getString(), "您当前有：3张抽奖券");
    w->onBtnStart(nullptr);
    deliver(kTurnResult, spin(0, 0, "c1", "1"));
    EXPECT_EQ(w->getTickets(), 2);
    EXPECT_EQ(w->getBalance()->getString(), "您当前有：3张抽奖券") << "not rewritten";
}

TEST_F(RewardsWheel, WinnersFillThenSlideInAndAnotherKindsListIsLeftUnread) {
    TurnplateLayer* w = openWheel(1);
    deliver(kTurnWinners, winners(1, {10, 9, 8, 7, 6, 5}));
    EXPECT_EQ(w->getWinners()->getItemsCount(), 6u) << "the first fill at once";
    deliver(kTurnWinners, winners(2, {99, 98}));
    deliver(kTurnContent, wheel(1, "1000", 3, 6));
    EXPECT_EQ(w->cellsOf(1).size(), 6u) << "the message after the unread list still reads";
    deliver(kTurnWinners, winners(1, {12, 11, 10, 9, 8, 7}));
    EXPECT_EQ(w->queued(), 2u) << "two newer keys";
    stepSeconds(1.2f);
    EXPECT_EQ(w->queued(), 1u) << "one slid in, one waits";
    EXPECT_EQ(w->getWinners()->getItemsCount(), 6u) << "the seventh goes as the next slide starts";
    stepSeconds(1.2f);
    EXPECT_EQ(w->queued(), 0u);
    EXPECT_EQ(w->getWinners()->getItemsCount(), 7u);
    deliver(kTurnWinners, winners(1, {12, 11}));
    EXPECT_EQ(w->queued(), 0u) << "no newer key";
    w->pressTab(2);
    EXPECT_EQ(ops().back(), std::make_pair(3, 6));
    EXPECT_EQ(w->getKind(), 2);
}

}  // namespace
