// The profile opened at the card table: its own answers are drawn, and the buttons whose answers
// only the lobby reads still send their requests, which the table leaves unread.
#include <gtest/gtest.h>
#include <string>
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "ProfilePayloads.h"
#include "TableFlowFixture.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Profile/UserInfoLayer2.h"

namespace {

using namespace profiletest;

class ProfileTable : public tabletest::TableFlow {};

TEST_F(ProfileTable, TheTableDrawsItsTwoAnswersAndLeavesTheLobbysOnesUnread) {
    GameBasicScene* table = enterTable();
    const int own = UserData::getInstance()->getUserID();
    UserInfoLayer2* w = UserInfoLayer2::createWithUserid(std::to_string(own), 1);
    table->addChild(w, 300, kTableUserInfo);
    Basic b;
    b.userId = own;
    deliver(kBasic, basic(b));
    EXPECT_TRUE(w->getNameLabel()) << "1.1.52 reaches the profile at the table";
    deliver(kGameInfoNew, gameInfoNew(own, 9));
    EXPECT_TRUE(w->getmLoginOut()) << "1.1.80 too";
    clearRequests();
    ZQTouchSprite* honours = ZQTouchSprite::createWithSpriteFrameName("x.png", nullptr, nullptr);
    honours->setTag(5);
    w->onTouchSpritePree(honours);
    ASSERT_EQ(requestsOf(kRequestInfo).size(), 1u) << "the honour button still asks";
    EXPECT_EQ(info(requestsOf(kRequestInfo)[0]).code, 7);
    clearConsole();
    deliver(kHonors, honors(own, {{31, 1, 1, 1, 1}}));
    EXPECT_FALSE(w->getChildByTag(UserInfoLayer2::kHonorTag)) << "only the lobby reads the honour list";
    EXPECT_TRUE(consoleContains("unrouted"));
}

}  // namespace
