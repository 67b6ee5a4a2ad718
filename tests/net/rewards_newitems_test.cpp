// The honour and daily-task rewards of the new-items message: what is credited, which window frames
// the award, the share card, and the short toast of an empty list.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "BaseCore/CommDialog.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/RankShareLayer.h"
#include "View/Reward/DailyTaskLayer.h"
#include "net/RewardsLobbyFixture.h"
#include "scene/RewardPayloads.h"
#include "support/FrameCodec.h"
#include "support/Toasts.h"

namespace {

using namespace rewardtest;
using test::PayloadWriter;

// These go in the fourth field of a payload item, and the tests expect that field to choose the
// balance: kGold raises the gold, kDiamond the diamonds.
constexpr int kGold = 10010998, kDiamond = 10010999;

class RewardsNewItems : public RewardsLobbyFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        enterLobby("1200", "20");
        // Toasts left from entering the lobby would be counted by the tests that expect exactly
        // one toast or none.
        for (eng::Node* t : test::toastsOnScreen()) t->removeFromParent();
    }
    UserInfoLayer2* openProfile() {
        UserInfoLayer2* w = UserInfoLayer2::createWithUserid("31", 1);
        scene()->addChild(w, 300, LobbyTag::Profile);
        step();
        return w;
    }
    DailyTaskLayer* openDaily() {
        DailyTaskLayer* d = DailyTaskLayer::create();
        d->setName("DailyTaskLayer");
        scene()->addChild(d, 100);
        step();
        return d;
    }
    std::vector<RankShareLayer*> shareCards() {
        std::vector<RankShareLayer*> out;
        for (eng::Node* c : scene()->getChildren())
            if (auto* card = dynamic_cast<RankShareLayer*>(c)) out.push_back(card);
        return out;
    }
    // Looks at direct children only, so a dialog nested deeper in the window is not counted. The
    // pointers are not owning and go stale once the window is removed.
    static std::vector<CommDialog*> dialogsIn(eng::Node* window) {
        std::vector<CommDialog*> out;
        for (eng::Node* c : window->getChildren())
            if (auto* d = dynamic_cast<CommDialog*>(c)) out.push_back(d);
        return out;
    }
    // Depth-first search that tests the root itself before its children and stops at the first
    // match.
    static bool holdsNamed(const eng::Node* root, const std::string& name) {
        if (root->getName() == name) return true;
        for (const eng::Node* c : root->getChildren())
            if (holdsNamed(c, name)) return true;
        return false;
    }
};

TEST_F(RewardsNewItems, AnHonourIsCreditedFramedByTheProfileAndShownOnAShareCard) {
    for (bool profileOpen : {true, false}) {
        SCOPED_TRACE(profileOpen ? "profile open" : "profile closed");
        UserData* user = UserData::getInstance();
        // The first pass leaves 1500 and 24 behind, so both balances are set back before the
        // second; 1200 + 300 and 20 + 4 then hold in each pass.
        user->setGameGold("1200");
        user->setGameDiamond("20");
        UserInfoLayer2* profile = profileOpen ? openProfile() : nullptr;
        clearRequests();
        deliver(kNewItems, newItems(1116, {{"金币", 1, 300, kGold, "1101"}, {"钻石", 2, 4, kDiamond, "1103"}}, {},
                                    "荣誉到手", "2,30001"));
        EXPECT_EQ(user->getGameGold(), "1500");
        EXPECT_EQ(user->getGameDiamond(), "24");
        if (profile) {
            const std::vector<CommDialog*> frames = dialogsIn(profile);
            ASSERT_EQ(frames.size(), 1u) << "the profile's award frame";
            EXPECT_TRUE(test::showsText(frames[0], "金币x300"));
            EXPECT_TRUE(test::showsText(frames[0], "钻石x4"));
        }
        // Checked in both passes: the share card has to appear whether or not a profile window is
        // there to hold the award frame.
        const std::vector<RankShareLayer*> cards = shareCards();
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0]->getLocalZOrder(), 1000) << "above every window";
        EXPECT_TRUE(test::showsText(cards[0], "荣誉到手")) << "the first text is the caption";
        EXPECT_TRUE(holdsNamed(cards[0], "honour")) << "the last text names the honour";
        // Card and profile must be gone before the next pass, which again expects exactly one card
        // on the scene.
        cards[0]->removeFromParent();
        if (profile) profile->removeFromParent();
        step();
    }
}

TEST_F(RewardsNewItems, AnEmptyListIsToldByItsTextForEightTenthsOfASecond) {
    for (int kind : {1116, 1117}) {
        SCOPED_TRACE(kind);
        UserInfoLayer2* profile = openProfile();
        DailyTaskLayer* daily = openDaily();
        // Only the first list is empty. The second still holds 300 gold, so an unchanged 1200
        // proves that its entries are not credited when the first has none.
        deliver(kNewItems, newItems(kind, {}, {{"金币", 1, 300, kGold, "1101"}}, "今日已领", "2,30001"));
        EXPECT_EQ(UserData::getInstance()->getGameGold(), "1200") << "nothing credited";
        EXPECT_TRUE(shareCards().empty());
        EXPECT_TRUE(dialogsIn(profile).empty());
        EXPECT_EQ(daily->getChildByTag(DailyTaskLayer::kAwardFrameTag), nullptr);
        // The toast is timed in steps of a sixtieth of a second, so the tolerance of 0.05 s below
        // allows about three frames either way.
        const std::vector<test::ToastSeen> seen = test::watchToasts([this] { stepSeconds(1.0f / 60); });
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "今日已领");
        EXPECT_NEAR(seen[0].seconds, 0.8f, 0.05f);
        profile->removeFromParent();
        daily->removeFromParent();
        step();
    }
}

TEST_F(RewardsNewItems, ANegativeCountIsAnAwardOfNothingNotTheToast) {
    // The payload is written by hand because a count of -1 has no items after it: the next field
    // follows at once. The reader has to skip the item loop and still find the closing texts.
    // Unlike a count of zero, which gives the toast, this must give a share card with nothing
    // credited.
    PayloadWriter w;
    w.writeInt(0).writeInt(1116).writeString("荣誉到手").writeShort(-1);
    w.writeInt(0).writeString("t2").writeShort(0).writeString("2,30001");
    deliver(kNewItems, w);
    EXPECT_EQ(shareCards().size(), 1u);
    EXPECT_TRUE(test::toastsOnScreen().empty());
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "1200");
}

}  // namespace
