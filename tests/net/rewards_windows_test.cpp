// The VIP window, the lottery wheel, the privilege cards and the daily tasks over the loopback
// connection: what each asks the server and how its answers show.
#include <gtest/gtest.h>
#include <cstdio>
#include <set>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "support/SceneHelpers.h"
#include "BaseCore/CommDialog.h"
#include "2d/Sprite.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "View/Lobby/LobbyScene.h"
#include "Control/Data/RewardRules.h"
#include "Control/Net/MsgCodes.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Reward/VipLayer.h"
#include "base/UserDefault.h"
#include "net/RewardsLobbyFixture.h"
#include "renderer/Texture2D.h"
#include "scene/RewardPayloads.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "ui/ListView.h"
#include "ui/Slider.h"

namespace {

using namespace rewardtest;
using test::PayloadWriter;

// Base of the window tests, and through RewardsWheel of the wheel tests too. Each test starts in a
// lobby entered afresh, and those that depend on a balance or a grade set it themselves.
class RewardsWindows : public RewardsLobbyFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        enterLobby("1000", "100");
    }
    // Works for any window with a create() that takes no arguments. The step after adding lets the
    // window send its opening requests, which the tests read straight afterwards. The scene holds
    // the window, so the pointer is good only while it stays there.
    template <class T>
    T* open(int tag, int z = 200) {
        T* w = T::create();
        scene()->addChild(w, z, tag);
        step();
        return w;
    }
};

TEST_F(RewardsWindows, TheVipWindowAsksForItsGradeAndPagesWithTheArrows) {
    UserData::getInstance()->setVipGrade(5);
    VipLayer* vip = open<VipLayer>(LobbyTag::Vip);
    // Asserted rather than expected, because the next lines index the first two requests and would
    // read past the end of a shorter list.
    ASSERT_GE(infos().size(), 2u);
    EXPECT_EQ(infos()[0], (Info{76, 1001, 0, ""}));
    EXPECT_EQ(infos()[1], (Info{77, 5, 0, ""})) << "the page of the own grade";
    EXPECT_TRUE(vip->getBtn_left_arrow()->isVisible());

    // The award string holds two entries parted by a bar, with colons between the fields. The
    // fourth field is the picture: 1101 makes a plain item, 1100 one that can be tapped.
    deliver(kCommonEvent, commonEvent(30, 10, "1:5:金币:1101:1|2:1:礼包:1100:1", 0, 0, "[font]desc[/font]"));
    EXPECT_TRUE(vip->getBtn_left_arrow()->isVisible());
    EXPECT_TRUE(vip->getBtn_right_arrow()->isVisible());
    ASSERT_EQ(vip->getpAwardListView()->getItemsCount(), 2u);
    EXPECT_FALSE(vip->getpAwardListView()->getItem(0)->isTouchEnabled());
    EXPECT_TRUE(vip->getpAwardListView()->getItem(1)->isTouchEnabled()) << "only the 1100 picture answers a tap";
    clearRequests();
    vip->onTouchSpritePree(vip->getBtn_right_arrow());
    step();
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back(), (Info{77, 6, 0, ""}));
    // The press above moved from page 5 to 6, so these four presses reach 10. The right arrow is
    // checked only after the answer for that page has been delivered.
    for (int level = 7; level <= 10; ++level) vip->onTouchSpritePree(vip->getBtn_right_arrow());
    deliver(kCommonEvent, commonEvent(30, 10, "", 0, 0, ""));
    EXPECT_FALSE(vip->getBtn_right_arrow()->isVisible()) << "the top page";
    EXPECT_EQ(vip->getPageLevel(), 10);
}

TEST_F(RewardsWindows, AGradeZeroPlayerStartsOnTheFirstPage) {
    UserData::getInstance()->setVipGrade(0);
    VipLayer* vip = open<VipLayer>(LobbyTag::Vip);
    ASSERT_GE(infos().size(), 2u);
    // Grade 0 has no page of its own, so the window asks for page 1. The left arrow has to stay
    // hidden both before and after the answer, since the answer also updates the arrows.
    EXPECT_EQ(infos()[1], (Info{77, 1, 0, ""}));
    EXPECT_FALSE(vip->getBtn_left_arrow()->isVisible());
    deliver(kCommonEvent, commonEvent(30, 10, "", 0, 0, ""));
    EXPECT_FALSE(vip->getBtn_left_arrow()->isVisible());
}

TEST_F(RewardsWindows, TheVipHeaderShowsTheProgressAndReplacesTheLastOne) {
    VipLayer* vip = open<VipLayer>(LobbyTag::Vip);
    // Here 50 is the progress and 1000 the target, which makes 5 percent. The 0 after the target
    // says that the top grade is not reached.
    deliver(kCommonEvent, commonEvent(29, 50, "3", 1000, 0, "line"));
    eng::Node* header = vip->getmBg()->getChildByTag(VipLayer::kHeaderTag);
    ASSERT_NE(header, nullptr);
    auto* slider = dynamic_cast<eng::ui::Slider*>(header->getChildByName("progress"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getPercent(), 6) << "5 % shows as 6";
    EXPECT_NE(header->getChildByName("nextBadge"), nullptr);
    // Now the target is 0 and the top flag is 1. The slider must show 100 without dividing by that
    // zero, and there is no next badge to show.
    deliver(kCommonEvent, commonEvent(29, 0, "3", 0, 1, "line"));
    int headers = 0;
    for (eng::Node* c : vip->getmBg()->getChildren()) headers += c->getTag() == VipLayer::kHeaderTag;
    EXPECT_EQ(headers, 1) << "a second header replaces the first";
    int lines = 0;
    // The line of text is a child of the background and not of the header node, so replacing the
    // header alone would leave the old line behind. That is why it is counted separately.
    for (eng::Node* c : vip->getmBg()->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(c)) lines += l->getString() == "line";
    EXPECT_EQ(lines, 1) << "the second header's line replaces the first's";
    // Looked up again because the second message replaced the header; the earlier pointer and its
    // slider belong to the node that was removed.
    header = vip->getmBg()->getChildByTag(VipLayer::kHeaderTag);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(test::found(dynamic_cast<eng::ui::Slider*>(header->getChildByName("progress")), "the progress slider")
                  ->getPercent(),
              100)
        << "top, no division";
    EXPECT_EQ(header->getChildByName("nextBadge"), nullptr);
    struct Case {
        long long current, target;
        bool top;
        int shown;
    } cases[] = {{50, 1000, false, 6}, {0, 1000, false, 0}, {500, 1000, false, 50}, {5, 0, false, 0}, {5, 0, true, 100}};
    // A small share is lifted so that it can be seen, 5 percent to 6, while no progress stays at 0
    // and 50 percent is left as it is. With a target of 0 the top flag alone decides between 0 and
    // 100.
    for (const Case& c : cases) EXPECT_EQ(VipLayer::shownPercent(c.current, c.target, c.top), c.shown);
}

}  // namespace

namespace {

class RewardsWheel : public RewardsWindows {
protected:
    // The wheel needs its kind at creation, so open() cannot make it. Kind 0 is paid in tickets, 1
    // in gold and 2 in diamonds.
    TurnplateLayer* openWheel(int kind) {
        TurnplateLayer* w = TurnplateLayer::create(kind);
        w->setName("turnplateLayer");
        scene()->addChild(w, 300, LobbyTag::PrizeWheel);
        step();
        return w;
    }
    // Decodes each wheel request sent since the last clearRequests() into a pair of operation and
    // argument. Operation 1 spins, 2 asks for the content of a wheel, both with the kind as
    // argument, and 3 asks for the winners.
    std::vector<std::pair<int, int>> ops() {
        std::vector<std::pair<int, int>> out;
        for (const test::ClientFrame& f : requestsOf(kTurnRequest)) {
            test::PayloadReader r = f.reader();
            r.readInt();
            // Read into a variable first: C++ does not fix the order in which function arguments
            // are evaluated, so two reads inside one call could swap the fields.
            const int op = r.readUnsignedChar();
            out.emplace_back(op, r.readInt());
        }
        return out;
    }
};

TEST_F(RewardsWheel, ASpinTurnsToThePrizeAndCreditsIt) {
    UserData::getInstance()->setGameGold("5000");
    for (const char* f : {"turn5.png", "turn6.png"}) test::addFrame(f, 200, 300);
    TurnplateLayer* w = openWheel(1);
    // The pointer's glow: hidden until a spin, lit through it, and changed once the prize is reached.
    auto glow = [w]() -> const eng::Sprite* {
        // Searches anew at each call and matches by prefix, so the same lambda finds the glow
        // under turn5.png during the spin and under turn6.png after it.
        for (eng::Node* c : w->getPointer()->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(c); s && s->getPictureName().rfind("turn", 0) == 0) return s;
        return nullptr;
    };
    ASSERT_NE(glow(), nullptr);
    EXPECT_FALSE(glow()->isVisible());
    ASSERT_GE(ops().size(), 2u);
    EXPECT_EQ(ops()[0], std::make_pair(2, 1)) << "the gold wheel's content";
    EXPECT_EQ(ops()[1], std::make_pair(3, 6)) << "and its winners";
    deliver(kTurnContent, wheel(1, "1000", 3, 12));
    EXPECT_NE(w->getWheel()->getChildByTag(TurnplateLayer::kIconTag + 11), nullptr);
    // Twelve slots take 30 degrees each and a text stands in the middle of its slot: 3 x 30 + 15 =
    // 105 for the fourth.
    EXPECT_FLOAT_EQ(
        test::found(w->getWheel()->getChildByTag(TurnplateLayer::kTextTag + 3), "the fourth text")->getRotation(),
        105.f);
    EXPECT_EQ(w->getBalance()->getString(), "您当前有：5000金币");
    clearRequests();
    w->onBtnStart(nullptr);
    step();
    ASSERT_EQ(ops().size(), 1u);
    EXPECT_EQ(ops()[0], std::make_pair(1, 1));
    EXPECT_FALSE(w->getPointer()->isEnabled());
    // The result names cell c3 with a prize of 200. The cost of 1000 comes off on arrival, 5000 to
    // 4000, but the prize is added only when the award dialog opens.
    deliver(kTurnResult, spin(1, 1, "c3", "200"));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "4000") << "the cost goes at once";
    EXPECT_TRUE(glow()->isVisible());
    EXPECT_EQ(glow()->getPictureName(), "turn5.png");
    stepSeconds(4.0f);
    // 2985 is eight full turns, 2880 degrees, plus the 105 degrees at which the text of slot 3
    // stands.
    EXPECT_NEAR(w->getPointer()->getRotation(), RewardRules::wheelAngle(3), 0.5f) << "slot 3: 2985 degrees";
    EXPECT_EQ(scene()->getChildByName("turnAwardDia"), nullptr);
    // The pointer is at rest after 4.0 s, yet the dialog must still be absent then and present by
    // 4.6 s. Credit, changed glow and enabled button are all checked after this pause.
    stepSeconds(0.6f);
    ASSERT_NE(scene()->getChildByName("turnAwardDia"), nullptr);
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "4200") << "the prize of gold";
    EXPECT_EQ(glow()->getPictureName(), "turn6.png");
    EXPECT_TRUE(w->getPointer()->isEnabled());
    ASSERT_FALSE(ops().empty());
    EXPECT_EQ(ops().back().first, 3) << "the winners asked again";
}

TEST_F(RewardsWheel, AWheelIconAndTheAwardItemAskForTheirItemsInformation) {
    // The picture must exist on disk before the award is shown, because the test later looks for
    // this path in the texture of the item.
    writeArt("res/Images/character/item/1101.png", 150, 150);
    TurnplateLayer* w = openWheel(1);
    deliver(kTurnContent, wheel(1, "1000", 3, 12));
    clearRequests();
    ASSERT_TRUE(test::tapNode(w->getWheel()->getChildByTag(TurnplateLayer::kIconTag + 4)));
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back(), (Info{68, 1001, 7004, ""})) << "the icon's own item";
    w->onBtnStart(nullptr);
    deliver(kTurnResult, spin(1, 1, "c3", "200"));
    stepSeconds(4.6f);
    eng::Node* dialog = scene()->getChildByName("turnAwardDia");
    ASSERT_NE(dialog, nullptr);
    eng::Node* item = nullptr;
    // The award item is found by its tag, which is the item id 1102. Its picture is a different
    // number, 1101, so the two must not be mixed up.
    for (eng::Node* c : test::found(dynamic_cast<CommDialog*>(dialog), "the award dialog")->getpBg()->getChildren())
        if (c->getTag() == 1102) item = c;
    ASSERT_NE(item, nullptr) << "the award item carries its item id";
    bool pictured = false;
    for (eng::Node* c : item->getChildren())
        if (auto* s = dynamic_cast<eng::Sprite*>(c))
            pictured |= s->getTexture() && s->getTexture()->getPath().find("item/1101.png") != std::string::npos;
    EXPECT_TRUE(pictured) << "the award shows its prize's picture";
    EXPECT_TRUE(test::showsText(item, "prize3 x200"));
    clearRequests();
    stepSeconds(0.5f);
    ASSERT_TRUE(test::tapNode(item));
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back(), (Info{68, 1001, 1102, ""}));
}

TEST_F(RewardsWheel, SixLightsBlinkThroughTheSpinAndTheAwardGlowsTwice) {
    test::addFrame("turn4.png", 60, 60);
    char file[80];
    for (int n = 1; n <= 23; ++n) {
        // The 0 in the name is a fixed character and not padding: the first file ends in
        // turnEffect01.png and the last in turnEffect023.png.
        std::snprintf(file, sizeof file, "res/Images/Animation/turnEffectf/turnEffect0%d.png", n);
        writeArt(file, 8, 8);
    }
    TurnplateLayer* w = openWheel(1);
    deliver(kTurnContent, wheel(1, "1000", 3, 12));
    w->onBtnStart(nullptr);
    deliver(kTurnResult, spin(1, 1, "c3", "200"));
    // Owning pointers, because the wheel drops its lights when the spin ends and the loops below
    // still ask them for their parent.
    std::vector<eng::RefPtr<eng::Node>> lights;
    for (eng::Node* c : w->getWheel()->getChildren())
        if (auto* sprite = dynamic_cast<eng::Sprite*>(c))
            if (sprite->getPictureName() == "turn4.png") lights.emplace_back(sprite);
    ASSERT_EQ(lights.size(), 6u);
    const eng::Vec2 at[6] = {DP(465, 913), DP(846, 688), DP(846, 247), DP(465, 21), DP(81, 247), DP(81, 688)};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lights[i]->getPosition(), at[i]) << i;
    std::vector<int> hides(6, 0);
    std::vector<bool> shown(6, true);
    for (int frame = 0; frame < 250; ++frame) {
        step();
        for (size_t i = 0; i < 6; ++i) {
            if (!lights[i]->getParent()) continue;
            // Counts changes from visible to hidden, not hidden frames, so a light that stays dark
            // for several frames adds one. The start value of true lets the very first hiding
            // count too.
            if (shown[i] && !lights[i]->isVisible()) ++hides[i];
            shown[i] = lights[i]->isVisible();
        }
    }
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(hides[i], 20) << "light " << i << " blinks 20 times";
        EXPECT_EQ(lights[i]->getParent(), nullptr) << "and is gone after the spin";
    }

    auto glows = [this] {
        // Gives an empty list while there is no award dialog. Otherwise it keeps the dialog's
        // direct children at z-order 1000 that show a picture of the effect, whichever frame they
        // have reached.
        std::vector<eng::Sprite*> out;
        if (eng::Node* dialog = scene()->getChildByName("turnAwardDia"))
            for (eng::Node* c : dialog->getChildren())
                if (auto* sprite = dynamic_cast<eng::Sprite*>(c))
                    if (c->getLocalZOrder() == 1000 &&
                        sprite->getPictureName().rfind("res/Images/Animation/turnEffectf/turnEffect0", 0) == 0)
                        out.push_back(sprite);
        return out;
    };
    // Stops on the frame in which the dialog appears, so that the 0.15 s below is measured from
    // there and takes in the second glow at 0.12 s. The limit of 60 frames keeps a missing dialog
    // from hanging the test.
    for (int frame = 0; frame < 60 && !scene()->getChildByName("turnAwardDia"); ++frame) step();
    ASSERT_NE(scene()->getChildByName("turnAwardDia"), nullptr);
    EXPECT_EQ(glows().size(), 1u) << "the first glow with the award";
    stepSeconds(0.15f);
    ASSERT_EQ(glows().size(), 2u) << "and a second one 0.12 s later";
    eng::RefPtr<eng::Sprite> first(glows()[0]);
    std::set<std::string> seen;
    // The set drops repeats, so 90 frames of an animation with 23 pictures must leave exactly 23
    // names. Both glows being there afterwards shows that they loop instead of ending after one
    // round.
    for (int frame = 0; frame < 90; ++frame) {
        step();
        seen.insert(first->getPictureName());
    }
    EXPECT_EQ(seen.size(), 23u) << "all 23 frames";
    EXPECT_EQ(glows().size(), 2u) << "round and round";
}

TEST_F(RewardsWheel, ResultCodesDecideCostToastAndButtons) {
    // Each wheel charges its own currency and leaves the other alone.
    struct Case {
        // The wheel is the one opened; kind and result are what the server answers. Gold and
        // diamonds are the balances expected from 5000 each at a price of 1000, and enabled is the
        // state expected of the pointer afterwards.
        int wheel, kind, result;
        const char* cell;
        const char* gold;
        const char* diamonds;
        bool enabled;
    } cases[] = {
        {1, 1, 0, "c1", "4000", "5000", true},   // no prize: charged
        {1, 1, 4, "c1", "5000", "5000", true},   // refused: free
        {1, 1, 2, "c1", "5000", "5000", true},
        {1, 2, 1, "c1", "4000", "5000", false},  // a result for another kind leaves it waiting
        {1, 1, 1, "zz", "4000", "5000", true},   // a prize on no cell gives the buttons back
        {2, 2, 0, "c1", "5000", "4000", true},
        {2, 2, 4, "c1", "5000", "5000", true},
        {2, 2, 2, "c1", "5000", "5000", true},
        {2, 1, 1, "c1", "5000", "4000", false},
        {2, 2, 1, "zz", "5000", "4000", true},
    };
    // Balances and window are renewed for each row, since a charge or a pointer left disabled by
    // one row would otherwise carry over to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wheel " << c.wheel << ", result " << c.kind << "/" << c.result);
        UserData::getInstance()->setGameGold("5000");
        UserData::getInstance()->setGameDiamond("5000");
        TurnplateLayer* w = openWheel(c.wheel);
        deliver(kTurnContent, wheel(c.wheel, "1000", 3, 6));
        w->onBtnStart(nullptr);
        deliver(kTurnResult, spin(c.kind, c.result, c.cell, "1"));
        // The charge follows the open wheel and not the kind in the answer. In the row {1, 2, 1}
        // gold falls to 4000 and the diamonds stay at 5000, although the answer names kind 2.
        EXPECT_EQ(UserData::getInstance()->getGameGold(), c.gold);
        EXPECT_EQ(UserData::getInstance()->getGameDiamond(), c.diamonds);
        EXPECT_EQ(w->getPointer()->isEnabled(), c.enabled);
        w->removeFromParent();
        step();
    }
}

TEST_F(RewardsWheel, EachWheelShowsItsPriceBesideItsCurrencysIcon) {
    const std::pair<int, const char*> cases[] = {
        {0, "comPaperTurnSmall.png"}, {1, "CommonGoldSmall.png"}, {2, "CommonDiamondSmall.png"}};
    for (const auto& [kind, icon] : cases) test::addFrame(icon, 40, 40);
    for (const auto& [kind, icon] : cases) {
        SCOPED_TRACE(kind);
        TurnplateLayer* w = openWheel(kind);
        deliver(kTurnContent, wheel(kind, "1500", 3, 6));
        eng::Label* price = nullptr;
        eng::Sprite* currency = nullptr;
        // Price and icon are told apart from the other children by text and picture name, since
        // the test has no tag for either of them.
        for (eng::Node* c : w->getWheel()->getChildren()) {
            // Apart from the prizes' texts.
            if (auto* l = dynamic_cast<eng::Label*>(c);
                l && l->getString() == "1500/次" && l->getTag() < TurnplateLayer::kTextTag)
                price = l;
            if (auto* s = dynamic_cast<eng::Sprite*>(c); s && s->getPictureName() == icon) currency = s;
        }
        ASSERT_NE(price, nullptr) << "the price of a spin";
        ASSERT_NE(currency, nullptr) << "the currency it is paid in";
        // The icon has to lie within 10 design units of the price in height, and to its left by
        // less than 100.
        EXPECT_NEAR(currency->getPositionY(), price->getPositionY(), D(10)) << "on the price's line";
        EXPECT_LT(currency->getPositionX(), price->getPositionX()) << "just before the price";
        EXPECT_GT(currency->getPositionX(), price->getPositionX() - D(100));
        w->removeFromParent();
        step();
    }
}

TEST_F(RewardsWheel, ATicketSpinLowersTheCountButNotItsText) {
    TurnplateLayer* w = openWheel(0);
    // The message offers 20 cells and 3 tickets. Cells past the twelfth are dropped, and the
    // ticket count goes into the balance text.
    deliver(kTurnContent, wheel(0, "1", 3, 20));
    EXPECT_EQ(w->cellsOf(0).size(), 12u) << "twelve slots at most";
    EXPECT_EQ(w->getBalance()->getString(), "您当前有：3张抽奖券");
    w->onBtnStart(nullptr);
    deliver(kTurnResult, spin(0, 0, "c1", "1"));
    // The counter falls from 3 to 2 with the spin, while the label keeps the text that the content
    // message gave it.
    EXPECT_EQ(w->getTickets(), 2);
    EXPECT_EQ(w->getBalance()->getString(), "您当前有：3张抽奖券") << "not rewritten";
}

TEST_F(RewardsWheel, WinnersFillThenSlideInAndAnotherKindsListIsLeftUnread) {
    TurnplateLayer* w = openWheel(1);
    // The keys come newest first. An empty list takes all six at once; from then on only keys
    // above the newest one known, here 10, are queued.
    deliver(kTurnWinners, winners(1, {10, 9, 8, 7, 6, 5}));
    EXPECT_EQ(w->getWinners()->getItemsCount(), 6u) << "the first fill at once";
    deliver(kTurnWinners, winners(2, {99, 98}));
    // Sent directly after the list of another kind to show that the bytes left unread there do not
    // spill into the next message.
    deliver(kTurnContent, wheel(1, "1000", 3, 6));
    EXPECT_EQ(w->cellsOf(1).size(), 6u) << "the message after the unread list still reads";
    deliver(kTurnWinners, winners(1, {12, 11, 10, 9, 8, 7}));
    EXPECT_EQ(w->queued(), 2u) << "two newer keys";
    // One slide fits into each wait of 1.2 s. The list holds 6 rows after the first and 7 after
    // the second, because a row that slid in is added only when the next slide begins.
    stepSeconds(1.2f);
    EXPECT_EQ(w->queued(), 1u) << "one slid in, one waits";
    EXPECT_EQ(w->getWinners()->getItemsCount(), 6u) << "the seventh goes as the next slide starts";
    stepSeconds(1.2f);
    EXPECT_EQ(w->queued(), 0u);
    EXPECT_EQ(w->getWinners()->getItemsCount(), 7u);
    // Both keys are already known, 12 being the newest, so a repeated list must not bring the same
    // winners in again.
    deliver(kTurnWinners, winners(1, {12, 11}));
    EXPECT_EQ(w->queued(), 0u) << "no newer key";
    w->pressTab(2);
    ASSERT_FALSE(ops().empty());
    EXPECT_EQ(ops().back(), std::make_pair(3, 6));
    EXPECT_EQ(w->getKind(), 2);
}

}  // namespace

namespace {

TEST_F(RewardsWindows, ReceivedItemsStandInTwoRowsFromTheirHeadings) {
    test::addFrame("NewMagicItemBg.png", 220, 225);
    // The two lists fill separate groups: gold and the card start from the first heading, the
    // diamonds from the second. The popup is never added to the scene, so all that is checked here
    // has to be built by create().
    NewMagicLayer* popup = NewMagicLayer::create(
        {{"金币", 0, 1, 100, RewardRules::kGoldFamily, "1101", ""}, {"卡", 0, 2, 1, 0, "1101", ""}}, 1001,
        {{"钻石", 0, 3, 5, RewardRules::kDiamondFamily, "1101", ""}}, 0);
    ASSERT_NE(popup, nullptr);
    std::vector<eng::Node*> cells;
    for (eng::Node* c : popup->getPanel()->getChildren())
        if (test::showsText(c, "金币 x100") || test::showsText(c, "卡 x1") || test::showsText(c, "钻石 x5")) cells.push_back(c);
    ASSERT_EQ(cells.size(), 3u);
    const float w = cells[0]->getContentSize().width;
    EXPECT_EQ(cells[0]->getPosition(), DP(502, 210)) << "centred where the row starts";
    EXPECT_EQ(cells[0]->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // The positions are centres, so the next cell lies one cell width plus a gap of 45 further
    // right.
    EXPECT_FLOAT_EQ(cells[1]->getPositionX(), D(502 + 45) + w);
    EXPECT_EQ(cells[2]->getPosition(), DP(1162, 210));
    // The salary button's label is the smaller one.
    const std::pair<int, float> labels[] = {{1000, 46}, {1001, 60}};
    // The tags 1000 and 1001 belong to the buttons; their labels are expected at sizes 46 and 60.
    for (const auto& [tag, size] : labels) {
        eng::Node* button = popup->getChildByTag(tag);
        ASSERT_NE(button, nullptr) << tag;
        eng::Label* text = nullptr;
        for (eng::Node* c : button->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c)) text = l;
        ASSERT_NE(text, nullptr) << tag;
        EXPECT_FLOAT_EQ(text->getSystemFontSize(), D(size)) << tag;
    }
}

TEST_F(RewardsWindows, OneToFourDailyGiftsStandCentredInTheirRow) {
    test::addFrame("NewMagicItemBg.png", 220, 225);
    const MagicDataStruct gift{"金币", 0, 1, 100, RewardRules::kGoldFamily, "1101", ""};
    for (size_t n = 1; n <= 4; ++n) {
        // The gifts are split between both lists, the VIP one taking the larger half: one gift
        // gives 1 and 0, three give 2 and 1.
        SCOPED_TRACE(n);
        // The office's gifts follow the VIP ones in the same row.
        const std::vector<MagicDataStruct> vip(n - n / 2, gift), office(n / 2, gift);
        NewMagicLayer* popup = NewMagicLayer::create(vip, NewItemKind::DailyGiftVip, office, 0);
        ASSERT_NE(popup, nullptr);
        scene()->addChild(popup, 1000, LobbyTag::RewardPopup);
        step();
        eng::ui::ListView* row = popup->getListView();
        ASSERT_EQ(row->getItemsCount(), n);
        const eng::Node* first = row->getItem(0);
        const eng::Node* last = row->getItem(ssize_t(n - 1));
        // A bounding box is given in the space of the node's parent, so both ends of the row and
        // the middle of the panel are turned into world coordinates before they are compared.
        const float left = first->getParent()->convertToWorldSpace(first->getBoundingBox().origin).x;
        const float right = last->getParent()->convertToWorldSpace(eng::Vec2(last->getBoundingBox().getMaxX(), 0)).x;
        const eng::Node* panel = popup->getPanel();
        const float middle = panel->convertToWorldSpace(eng::Vec2(panel->getContentSize().width / 2, 0)).x;
        EXPECT_NEAR((left + right) / 2, middle, D(45)) << "from " << left << " to " << right;
        popup->removeFromParent();
    }
}

TEST_F(RewardsWindows, ATapOnADailyGiftBagAsksForItsContentsAndOnAnItemForNothing) {
    test::addFrame("NewMagicItemBg.png", 220, 225);
    const std::vector<MagicDataStruct> gifts = {{"礼包", 0, 900, 1, 0, "1100", ""},
                                                {"金币", 0, 1, 100, RewardRules::kGoldFamily, "1101", ""}};
    NewMagicLayer* popup = NewMagicLayer::create(gifts, NewItemKind::DailyGiftVip, {}, 0);
    ASSERT_NE(popup, nullptr);
    scene()->addChild(popup, 1000, LobbyTag::RewardPopup);
    stepSeconds(0.5f);
    ASSERT_EQ(popup->getListView()->getItemsCount(), 2u);
    clearRequests();
    // The plain item is tapped first, while the request list is still empty; after the bag, the
    // single request can then only be the bag's, with its id 900.
    ASSERT_TRUE(test::tapNode(popup->getListView()->getItem(1)));
    EXPECT_TRUE(infos().empty()) << "an item has nothing more to tell";
    ASSERT_TRUE(test::tapNode(popup->getListView()->getItem(0)));
    ASSERT_EQ(infos().size(), 1u);
    EXPECT_EQ(infos()[0], (Info{78, 900, 0, ""}));
}

TEST_F(RewardsWindows, TheLevelUpNamesTheNextGradeOnTheLadder) {
    const char* ladder[] = {"平民",   "从九品", "正九品", "从八品", "正八品", "从七品", "正七品",
                            "从六品", "正六品", "从五品", "正五品", "从四品", "正四品", "从三品",
                            "正三品", "从二品", "正二品", "从一品", "正一品"};
    // Nineteen names make eighteen steps. The last name has no successor and is checked by itself
    // below, with the same empty answer as a name that is not on the ladder.
    for (int i = 0; i + 1 < 19; ++i) EXPECT_EQ(NewMagicLayer::nextLadderName(ladder[i]), ladder[i + 1]) << ladder[i];
    EXPECT_EQ(NewMagicLayer::nextLadderName("正一品"), "") << "the top";
    EXPECT_EQ(NewMagicLayer::nextLadderName("宰相"), "") << "off the ladder";
}

TEST_F(RewardsWindows, TheQuitRewardExplainsAndOffersItsRewards) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // Both strings must be stored before create(), since kind 100 gets empty lists and takes its
    // text and rewards from here. The text needs six parts between colons; the fourth, -12,500,
    // must be shown as 12500, without sign or comma.
    store->setStringForKey("tuichu_txt", "经典场:3局:赢了:-12,500:再打两局:从八品");
    store->setStringForKey("tuichu_jiang", "1:5:金币:1101:1|9:1:周礼包:x:7");
    const std::string markup = NewMagicLayer::quitRewardMarkup(store->getStringForKey("tuichu_txt", ""));
    EXPECT_NE(markup.find("12500"), std::string::npos);
    EXPECT_EQ(markup.find("-12"), std::string::npos);
    EXPECT_EQ(NewMagicLayer::quitRewardMarkup("a:b:c:1:e"), "") << "five parts: an empty box";
    // The box is written in markup with square brackets, so a bracket in a stored part has to be
    // made harmless before it is put in.
    EXPECT_EQ(NewMagicLayer::quitRewardMarkup("[img src='x'/]:b:c:1:e:f").find("[img src"), std::string::npos)
        << "server text cannot open an element";
    NewMagicLayer* popup = NewMagicLayer::create({}, 100, {}, 0);
    scene()->addChild(popup, 1000, LobbyTag::RewardPopup);
    step();
    ASSERT_EQ(popup->getListView()->getItemsCount(), 2u);
    EXPECT_NE(popup->getChildByTag(1003), nullptr);
    EXPECT_NE(popup->getChildByTag(1004), nullptr);
    clearRequests();
    auto* hall = dynamic_cast<ZQTouchSprite*>(popup->getChildByTag(1004));
    popup->onTouchSpritePree(test::found(hall, "the hall button"));
    step();
    ASSERT_EQ(requestsOf(kHallRequest).size(), 1u);
    // The fields have to be read in the order they were written: a leading int, a byte that must
    // be 2, then the zone.
    test::PayloadReader r = requestsOf(kHallRequest)[0].reader();
    r.readInt();
    EXPECT_EQ(r.readUnsignedChar(), 2);
    EXPECT_EQ(r.readInt(), 0) << "no stored game: zone 0";
    // With the reward string empty the popup can still be created, but it has no button tagged
    // 1003.
    store->setStringForKey("tuichu_jiang", "");
    NewMagicLayer* bare = NewMagicLayer::create({}, 100, {}, 0);
    EXPECT_EQ(bare->getChildByTag(1003), nullptr) << "no rewards, no buttons";
}

TEST_F(RewardsWindows, TheQuitRewardsRestButtonClosesItWithoutAGame) {
    eng::UserDefault::getInstance()->setStringForKey("tuichu_jiang", "1:5:金币:1101:1");
    eng::UserDefault::getInstance()->setBoolForKey("first_guildLayer_hall_key", false);
    NewMagicLayer* popup = NewMagicLayer::create({}, 100, {}, 0);
    scene()->addChild(popup, 1000, LobbyTag::RewardPopup);
    step();
    clearRequests();
    popup->onTouchSpritePree(test::found(popup->getChildByTag(NewMagicLayer::kLaterButton), "the later button"));
    step();
    // The popup is looked up by its tag, since its own pointer may no longer be valid after the
    // close and the step.
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::RewardPopup), nullptr);
    EXPECT_TRUE(requestsOf(kHallRequest).empty());
}

TEST_F(RewardsWindows, ClosingThePopupAsksWhatItsKindAndFlagsSay) {
    using L = NewMagicLayer;
    struct Case {
        // For the office form the kind is only a label in the failure message, as that form's
        // create() takes none. The numbers in sent are the request types in the order expected.
        int kind;
        bool itemList;  // the item-list form; otherwise the office level-up's own form
        bool newActivity, guildHall;
        std::vector<int> sent;
    } cases[] = {{1001, true, false, true, {65, 86}},
                 {1001, true, false, false, {65}},
                 {105, true, true, false, {65}},
                 {105, true, false, false, {}},
                 {1114, true, false, true, {86}},
                 {101, false, false, false, {75}}};
    for (const Case& c : cases) {
        // Both flags are written for every row, true or false, so none is left over from the row
        // before. With kind 1001, 65 goes out regardless and 86 only with the guild hall flag;
        // with 105, 65 needs the new-activity flag.
        UserData::getInstance()->setpNewActivity(c.newActivity);
        eng::UserDefault::getInstance()->setBoolForKey("first_guildLayer_hall_key", c.guildHall);
        NewMagicLayer* popup = c.itemList ? L::create({}, c.kind, {}, 0) : L::create(std::vector<GameTaskListCell>{}, MagicDataStruct{});
        scene()->addChild(popup, 199, LobbyTag::RewardPopup);
        // Cleared after the popup is added, so that only what close() causes is compared.
        clearRequests();
        popup->close(nullptr);
        step();
        std::vector<int> sent;
        for (const Info& i : infos()) sent.push_back(i.type);
        EXPECT_EQ(sent, c.sent) << c.kind;
    }
}

}  // namespace
