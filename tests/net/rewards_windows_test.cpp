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
