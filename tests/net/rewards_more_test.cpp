// Daily tasks, the relief grant, the privilege cards and the activity notice over the loopback
// connection.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "BaseCore/CommDialog.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/UserData.h"
#include "Control/Platform/PlatformCallbacks.h"
#include "HostClasses.h"
#include "NativeCallbacks.h"
#include "View/BaiRen/BaiRenAccountsLayer.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Reward/BrokeHelpLayer.h"
#include "View/Reward/DailyTaskLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/TequanLayer.h"
#include "base/UserDefault.h"
#include "renderer/Texture2D.h"
#include "net/RewardsLobbyFixture.h"
#include "scene/RewardPayloads.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/Toasts.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"

namespace {

using namespace rewardtest;
using test::PayloadWriter;

// kOrder serves both directions: the client's order is looked up under it, and the server's answer
// is delivered under it too.
constexpr int kDailyTasks = 0x010155, kCardInfo = 0x010153, kCardAward = 0x010154, kNotice = 0x01014F,
              kChargeMenu = 0x640115, kOrder = 0x640112;

struct DailyTask {
    // The status is 1 for a task whose reward can be claimed, 2 for one that has nothing left to
    // claim and 0 for one still under way. The rewards member is a number of rewards to generate,
    // not their content.
    int id;
    std::string name;
    int status, progress, target, rewards;
};

// The writes follow the order in which the client reads them, so a field added or dropped here
// shifts the rest of the message. Rewards are numbered from 1: three of them carry the counts 1, 2
// and 3.
PayloadWriter dailyTasks(const std::vector<DailyTask>& tasks) {
    PayloadWriter w;
    w.writeShort(int16_t(tasks.size()));
    for (const DailyTask& t : tasks) {
        w.writeInt(t.id).writeString(t.name).writeShort(0).writeChar(int8_t(t.status)).writeInt(t.progress);
        w.writeInt(t.target).writeShort(int16_t(t.rewards));
        for (int k = 0; k < t.rewards; ++k) w.writeString("gold").writeInt(k + 1).writeString("1101");
    }
    return w;
}

// Cards are numbered from 1 in the order of the statuses. The short is 30, 60 and 90 for the three
// cards, and the second and third reach their buttons as the price. The double backslash sends a
// backslash and an n as two characters, not a line break.
PayloadWriter cards(const std::vector<int>& statuses) {
    PayloadWriter w;
    w.writeChar(int8_t(statuses.size()));
    for (size_t i = 0; i < statuses.size(); ++i)
        w.writeChar(int8_t(i + 1)).writeChar(int8_t(statuses[i])).writeShort(int16_t(30 * (i + 1)))
            .writeString("2027").writeString("tip\\nline").writeString("more");
    return w;
}

// Items differ in their id and charge type alone; the other fields are fixed filler in wire order.
// Their number, order and widths matter even where the values do not, because the next item is
// read from where this one ends.
void chargeItem(PayloadWriter& w, int itemId, int chargeType) {
    w.writeInt(itemId).writeString("月卡").writeString("").writeChar(0).writeChar(1).writeChar(int8_t(chargeType));
    w.writeChar(0).writeString("to").writeString("cmd").writeString("gp.card").writeInt(0).writeInt(3000);
    w.writeInt(7).writeInt(8).writeInt(600).writeInt(60).writeString("mk").writeString("d1").writeString("d2");
    w.writeString("d3").writeChar(0).writeShort(0).writeString("").writeChar(0).writeInt(0).writeChar(0);
}

// Menu 0 is used as the answer with a card's offer. A menu with an item's id, such as 88, is the
// answer with that item's channels.
PayloadWriter chargeMenu(int menuId, int kind, const std::vector<std::pair<int, int>>& items) {
    PayloadWriter w;
    w.writeInt(menuId).writeChar(int8_t(kind)).writeChar(0).writeString("1,2").writeShort(int16_t(items.size()));
    for (const auto& i : items) chargeItem(w, i.first, i.second);
    return w;
}

class RewardsMore : public RewardsLobbyFixture {
protected:
    // The platform callbacks are registered before the lobby is entered. The diamonds start at
    // 3000000000, above 2147483647, the largest signed 32-bit value, so a balance kept in an int
    // would show up as wrong.
    void SetUp() override {
        test::GameFixture::SetUp();
        PlatformCallbacks::registerAll();
        enterLobby("1000", "3000000000");
    }
    // The order is the reverse of SetUp: the game goes down first while the callbacks are still
    // registered, and they are cleared last so that they do not leak into the next test.
    void TearDown() override {
        test::GameFixture::TearDown();
        host::NativeCallbacks::clearAll();
    }
    // The window asks for its list once it is on the scene, so the step belongs to opening it:
    // callers read that request straight after this returns.
    DailyTaskLayer* openDaily() {
        DailyTaskLayer* d = DailyTaskLayer::create();
        d->setName("DailyTaskLayer");
        scene()->addChild(d, 100);
        step();
        return d;
    }
};

TEST_F(RewardsMore, ADailyTaskClaimShowsItsAwardAndAsksAgain) {
    // Set beforehand so that both later checks say something: a list with a claimable task has to
    // leave the flag on, and a list without one has to turn it off.
    UserData::getInstance()->setIsHaveDailyFinfished(true);
    DailyTaskLayer* daily = openDaily();
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back(), (Info{12, 0, 0, ""}));
    // The rows cover three edges: more rewards than fit, a progress too small to be seen, and a
    // target of 0, from which no percentage can be worked out, so that row's bar is hidden.
    deliver(kDailyTasks, dailyTasks({{5, "打十局", 1, 10, 10, 3}, {6, "赢", 0, 1, 100, 1}, {7, "x", 2, 0, 0, 1}}));
    ASSERT_EQ(daily->getTaskList()->getItemsCount(), 3u);
    eng::ui::Widget* first = daily->getTaskList()->getItem(0);
    int rewards = 0;
    for (eng::Node* c : first->getChildren()) rewards += c->getName() == "reward";
    EXPECT_EQ(rewards, 2) << "two rewards at most";
    auto* bar = dynamic_cast<eng::ui::LoadingBar*>(daily->getTaskList()->getItem(1)->getChildByName("progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 15.f) << "1 of 100 shows 15";
    EXPECT_FALSE(
        test::found(daily->getTaskList()->getItem(2)->getChildByName("progress"), "the third row's bar")->isVisible())
        << "target 0, no progress";
    EXPECT_TRUE(UserData::getInstance()->getIsHaveDailyFinfished()) << "a task to claim keeps the dot";
    clearRequests();
    // The handler gets the row's own button and must find its task from it: the request carries 5,
    // the id of the first task, and not its row.
    daily->onTouchGetAward(test::found(first->getChildByName("claim"), "the claim button"));
    step();
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back(), (Info{13, 5, 0, ""}));
    // With the daily window open, the kind 1117 shows its award inside that window as well as
    // adding to the gold, 1000 + 300 = 1300. The last request before this was the claim, so
    // finding the list request at the end proves that it is a new one.
    deliver(kNewItems, newItems(1117, {{"金币", 1, 300, 10010998, "1101"}}));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "1300");
    eng::Node* award = daily->getChildByTag(DailyTaskLayer::kAwardFrameTag);
    ASSERT_NE(award, nullptr);
    EXPECT_TRUE(test::showsText(award, "金币x300"));
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back(), (Info{12, 0, 0, ""})) << "the award asks for the list again";
    deliver(kDailyTasks, dailyTasks({{5, "打十局", 2, 10, 10, 1}}));
    EXPECT_FALSE(UserData::getInstance()->getIsHaveDailyFinfished()) << "nothing left to claim";
    daily->close(nullptr);
    step();
    EXPECT_EQ(fakeHost().callsOf("showInterstitialAd").size(), 1u) << "an advertisement on close";
    struct Case {
        const char* name;
        const char* first;
        // A line holds 12 bytes and a Chinese character takes three in UTF-8. "ab" and three
        // characters make 11; a fourth would make 14, so it moves whole to the second line and no
        // character is split. A name of exactly 12 bytes comes back complete in both halves.
        const char* second;
    } names[] = {{"123456789012", "123456789012", "123456789012"},
                 {"1234567890123", "123456789012", "3"},
                 {"一二三四五", "一二三四", "五"},
                 {"ab一二三四五", "ab一二三", "四五"}};
    for (const Case& c : names) {
        EXPECT_EQ(DailyTaskLayer::nameLines(c.name).first, c.first) << c.name;
        EXPECT_EQ(DailyTaskLayer::nameLines(c.name).second, c.second) << c.name;
    }
}

TEST_F(RewardsMore, AReliefGrantWaitsForTheHundredPlayerSettlement) {
    director()->replaceScene(BaiRenBasicScene::create());
    step(2);
    ASSERT_NE(dynamic_cast<BaiRenBasicScene*>(scene()), nullptr);
    UserData::getInstance()->setIsShowBrokeHelp(false);  // a game result was read
    // The settlement has to be on the scene before the grant arrives, since its presence is what
    // keeps the grant hidden. The three seconds let its animation run first.
    BaiRenAccountsLayer* settlement = BaiRenAccountsLayer::create({}, 1, 0, false);
    ASSERT_NE(settlement, nullptr);
    scene()->addChild(settlement, 200);
    settlement->showAnimation();
    stepSeconds(3.0f);
    deliver(kCommonEvent, commonEvent(27, 1, "1:5000:金币:1101:1", 3, 0, ""));
    auto* relief = dynamic_cast<BrokeHelpLayer*>(scene()->getChildByTag(LobbyTag::ReliefGrant));
    ASSERT_NE(relief, nullptr);
    EXPECT_FALSE(relief->isVisible()) << "held back behind the settlement";
    EXPECT_TRUE(test::showsText(relief, "5000金币"));
    // Grants are separated by a bar and their fields by colons, the second being the count and the
    // third the name. A count of 0 gives the bare name, while 1 is still written out.
    deliver(kCommonEvent, commonEvent(27, 2, "1:0:钻石:1103:1|2:1:卡:x:1", 3, 0, ""));
    int reliefs = 0;
    for (eng::Node* c : scene()->getChildren()) reliefs += dynamic_cast<BrokeHelpLayer*>(c) != nullptr;
    EXPECT_EQ(reliefs, 1) << "a second grant replaces the first";
    // The pointer is fetched again because the second grant took the first one's place, and the
    // old pointer must not be used after that.
    relief = dynamic_cast<BrokeHelpLayer*>(scene()->getChildByTag(LobbyTag::ReliefGrant));
    EXPECT_TRUE(test::showsText(relief, "钻石")) << "count 0: the name alone";
    EXPECT_TRUE(test::showsText(relief, "1卡")) << "count 1 before the name";
    settlement->onCloseBtnClick(nullptr);
    step();
    ASSERT_NE(scene()->getChildByTag(LobbyTag::ReliefGrant), nullptr);
    EXPECT_TRUE(scene()->getChildByTag(LobbyTag::ReliefGrant)->isVisible()) << "shown once the settlement closes";
}

// The granted items stand on the content panel: one in its middle, two at a third and two thirds;
// a picture without its file shows the gold picture.
TEST_F(RewardsMore, AReliefGrantsItemsStandByTheirCount) {
    // Pictures are written for 1101 and 1103 but not for "x", so the third grant below has to fall
    // back to 1101.
    writeArt("res/Images/character/item/1101.png", 150, 150);
    writeArt("res/Images/character/item/1103.png", 150, 150);
    struct Shown {
        // x and y are fractions of the content panel's size. Two items stand at 0.35 and 0.65 of
        // the width and slightly higher than a single one. A label shares its picture's x but
        // stands at a tenth of the height whatever the number of items.
        float x, y;
        const char* label;
        const char* picture;
    };
    struct Case {
        const char* reward;
        std::vector<Shown> items;
    } cases[] = {
        {"1:5000:金币:1101:1", {{0.5f, 0.45f, "5000金币", "1101.png"}}},
        {"1:0:钻石:1103:1|2:1:卡:x:1", {{0.35f, 0.5f, "钻石", "1103.png"}, {0.65f, 0.5f, "1卡", "1101.png"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        deliver(kCommonEvent, commonEvent(27, 1, c.reward, 3, 0, ""));
        auto* relief = dynamic_cast<BrokeHelpLayer*>(scene()->getChildByTag(LobbyTag::ReliefGrant));
        ASSERT_NE(relief, nullptr);
        eng::Node* panel = test::found(relief->getContentBg(), "the content panel");
        const eng::Size ps = panel->getContentSize();
        std::vector<eng::Sprite*> pictures;
        for (eng::Node* n : panel->getChildren())
            if (auto* sp = dynamic_cast<eng::Sprite*>(n)) pictures.push_back(sp);
        // The exact number guards the indexing below and also fails if the panel gains another
        // sprite, which would upset the pairing of pictures with grants by their order.
        ASSERT_EQ(pictures.size(), c.items.size());
        for (size_t i = 0; i < c.items.size(); ++i) {
            SCOPED_TRACE(i);
            const Shown& want = c.items[i];
            const std::string& path = pictures[i]->getPictureName();
            EXPECT_EQ(path.substr(path.size() - std::string(want.picture).size()), want.picture) << path;
            EXPECT_NEAR(pictures[i]->getPositionX(), ps.width * want.x, 0.5f);
            EXPECT_NEAR(pictures[i]->getPositionY(), ps.height * want.y, 0.5f);
            eng::Label* label = nullptr;
            for (eng::Node* n : panel->getChildren())
                if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() == want.label) label = l;
            ASSERT_NE(label, nullptr) << want.label;
            EXPECT_NEAR(label->getPositionX(), ps.width * want.x, 0.5f);
            EXPECT_NEAR(label->getPositionY(), ps.height * 0.1f, 0.5f);
        }
        scene()->removeChildByTag(LobbyTag::ReliefGrant);
    }
}

TEST_F(RewardsMore, AReliefGrantClosesOnlyOnATouchThatStartsAndEndsOffItsFrame) {
    struct Case {
        bool startsOn, endsOn, closes;
        const char* what;
    } cases[] = {{false, false, true, "a tap beside the frame"},
                 {true, true, false, "a tap on the frame"},
                 {true, false, false, "a drag off the frame"},
                 {false, true, false, "a drag onto the frame"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(kCommonEvent, commonEvent(27, 1, "1:5000:金币:1101:1", 3, 0, ""));
        auto* relief = dynamic_cast<BrokeHelpLayer*>(scene()->getChildByTag(LobbyTag::ReliefGrant));
        ASSERT_NE(relief, nullptr);
        ASSERT_TRUE(relief->isVisible());
        // The box is in the coordinates of the relief layer, the frame's parent, so that layer
        // does the conversion to world space. The two points lie 10 units below and 10 above the
        // frame's top edge, which keeps them apart while staying close to the border being tested.
        const eng::Rect box = relief->getBg()->getBoundingBox();
        const eng::Vec2 on = relief->convertToWorldSpace(eng::Vec2(box.getMidX(), box.getMaxY() - 10));
        const eng::Vec2 off = relief->convertToWorldSpace(eng::Vec2(box.getMidX(), box.getMaxY() + 10));
        dragFrom(c.startsOn ? on : off, c.endsOn ? on : off, 2);
        step();
        EXPECT_EQ(scene()->getChildByTag(LobbyTag::ReliefGrant) == nullptr, c.closes);
        // Three of the four cases leave the grant open, and it must not carry over into the next
        // one. After the case that closes it there is nothing left to remove.
        scene()->removeChildByTag(LobbyTag::ReliefGrant);
    }
}

// Each card's button by its status: the price to buy (the week card's fixed), the claim, or the
// claimed mark on a button that no longer presses; the flag says whether some card waits a claim.
TEST_F(RewardsMore, EachPrivilegeCardsButtonFollowsItsStatus) {
    // The first price does not follow from the message, which gives 30 for that card; the other
    // two show the 60 and 90 that cards() writes.
    const char* const buy[] = {"7元购买", "60元购买", "90元购买"};
    for (int status : {1, 2, 3}) {
        SCOPED_TRACE(status);
        deliver(kCardInfo, cards({status, status, status}));
        auto* window = dynamic_cast<TequanLayer*>(scene()->getChildByTag(LobbyTag::PrivilegeCards));
        ASSERT_NE(window, nullptr);
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(c);
            const std::string want = status == 1 ? buy[c] : status == 2 ? "领 取" : "已领取";
            EXPECT_EQ(test::found(window->getButtonLabel(c), "the card's button label")->getString(), want);
            EXPECT_EQ(test::found(window->getActionButton(c), "the card's button")->isEnabled(), status != 3);
        }
        EXPECT_EQ(UserData::getInstance()->getIsTequan(), status == 2);
        // A press: the week card asks its price a second later, the others at once; a claim asks
        // for the card's reward; a claimed card only says so.
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(c);
            clearRequests();
            // A toast from the card pressed before would otherwise be taken for this card's, since
            // the text is the same for all three.
            for (eng::Node* t : test::toastsOnScreen()) t->removeFromParent();
            window->TouchSpriteBtnEvent(window->getActionButton(c));
            step();
            // Counted twice on purpose: after one frame the first card has asked for nothing yet,
            // and 1.1 seconds later its request is there. For the other two the second count also
            // shows that waiting adds no further request.
            EXPECT_EQ(requestsOf(kChargeMenuRequest).size(), status == 1 && c > 0 ? 1u : 0u);
            stepSeconds(1.1f);
            EXPECT_EQ(requestsOf(kChargeMenuRequest).size(), status == 1 ? 1u : 0u);
            const std::vector<Info> claims = status == 2 ? std::vector<Info>{{11, c + 1, 0, ""}} : std::vector<Info>{};
            EXPECT_EQ(infos(), claims);
            const std::vector<std::string> toasts = test::toastTexts();
            EXPECT_EQ(std::find(toasts.begin(), toasts.end(), "您已领取今日奖励，请明日再来！") != toasts.end(), status == 3);
        }
        window->removeFromParent();
        step();
    }
}

TEST_F(RewardsMore, PrivilegeCardsShowTheirStateAndABuyReachesThePayTool) {
    const char* const kPriceSig = "(Ljava/lang/String;)Ljava/lang/Object;";
    const char* const kPaySig = "(Ljava/lang/String;Ljava/lang/String;)V";
    // The answers must be in place before a card is bought. The price is the one the chooser
    // depends on: without it, the chooser does not come up. The signature strings have to match
    // the calls exactly, because Java methods are looked up by name and signature together.
    fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", kPriceSig, host::HostValue("$4.99"));
    fakeHost().answer(host::kGooglePlayBillingClass, "isSupported", "()Z", host::HostValue(true));
    fakeHost().answer(host::kPayToolClass, "pay", kPaySig, host::HostValue());
    deliver(kCardInfo, cards({2, 1, 3}));
    auto* window = dynamic_cast<TequanLayer*>(scene()->getChildByTag(LobbyTag::PrivilegeCards));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(UserData::getInstance()->getIsTequan());
    EXPECT_EQ(window->getButtonLabel(0)->getString(), "领 取");
    EXPECT_EQ(window->getButtonLabel(1)->getString(), "60元购买");
    EXPECT_FALSE(window->getActionButton(2)->isEnabled());
    window->TouchSpriteBtnEvent(window->getActionButton(0));
    step();
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back(), (Info{11, 1, 0, ""})) << "today's reward of the week card";

    // The month card: its offer, then its channels, the chooser and the order.
    clearRequests();
    // The purchase goes through five stages, each waiting for the one before: the press asks for
    // the offer, the offer leads to a request for its channels, the channels bring up the chooser,
    // the choice sends the order, and the order's answer calls the pay tool. Requests are cleared
    // beforehand so that the counts 1 and 2 belong to this purchase.
    window->TouchSpriteBtnEvent(window->getActionButton(1));
    step();
    ASSERT_EQ(requestsOf(kChargeMenuRequest).size(), 1u);
    deliver(kChargeMenu, chargeMenu(0, 7, {{88, 19}}));
    ASSERT_EQ(requestsOf(kChargeMenuRequest).size(), 2u) << "the offer's channels are asked";
    deliver(kChargeMenu, chargeMenu(88, 7, {{88, 19}, {88, 13}}));
    ASSERT_NE(window->getChooser(), nullptr);
    ASSERT_NE(window->getChooser()->getpChooser(), nullptr) << "the chooser is up";
    window->getChooser()->onPaySpritePro(nullptr);
    ASSERT_EQ(requestsOf(kOrder).size(), 1u);
    deliverRoot(kOrder, 31, 0, "ORDER-9");
    ASSERT_EQ(fakeHost().callsOf("pay").size(), 1u) << "the pay tool takes the order";
    EXPECT_NE(fakeHost().callsOf("pay")[0].args[0].textValue().find("\"m_itemID\":88"), std::string::npos);

    // The reward reply credits beyond 32 bits and replaces the window.
    window->setName("the window before");  // a new window may take the freed one's address
    clearRequests();
    PayloadWriter award;
    // The second byte is the card and the third the currency, 1 for diamonds and 2 for gold. Here
    // 3000000000 + 100 must come out as 3000000100. The new window is there before a card message
    // has been delivered, so the reply itself replaces the old one.
    award.writeChar(0).writeChar(2).writeChar(1).writeInt(100).writeString("领取成功");
    deliver(kCardAward, award);
    EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "3000000100");
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back(), (Info{10, 0, 0, ""}));
    auto* replaced = dynamic_cast<TequanLayer*>(scene()->getChildByTag(LobbyTag::PrivilegeCards));
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced->getName(), "the window before");
}

TEST_F(RewardsMore, AClaimedRewardIsToldOnceInTheDialogOfItsCard) {
    deliver(kCardInfo, cards({2, 3, 1}));
    auto* window = dynamic_cast<TequanLayer*>(scene()->getChildByTag(LobbyTag::PrivilegeCards));
    ASSERT_NE(window, nullptr);
    window->TouchSpriteBtnEvent(window->getActionButton(0));
    step();
    PayloadWriter award;
    award.writeChar(0).writeChar(1).writeChar(2).writeInt(500).writeString("领取成功");
    deliver(kCardAward, award);
    // Dialogs are gathered by type from the whole scene, so a second one raised by the cards
    // window for the same reward would be counted and fail the test.
    std::vector<CommDialog*> dialogs;
    for (eng::Node* n : scene()->getChildren())
        if (auto* d = dynamic_cast<CommDialog*>(n)) dialogs.push_back(d);
    ASSERT_EQ(dialogs.size(), 1u) << "the window adds nothing to the reply's own dialog";
    for (const char* shown : {"周 卡", "领取成功", "500金币"}) EXPECT_TRUE(test::showsText(dialogs[0], shown)) << shown;
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "1500");
}

TEST_F(RewardsMore, ACardWithoutAStorePriceIsToldOnce) {
    deliver(kCardInfo, cards({1, 1, 1}));
    auto* window = dynamic_cast<TequanLayer*>(scene()->getChildByTag(LobbyTag::PrivilegeCards));
    ASSERT_NE(window, nullptr);
    window->TouchSpriteBtnEvent(window->getActionButton(1));
    step();
    // No price has been set up on the host in this test. The answers are the same as in a purchase
    // that works, so the missing price is what keeps the chooser away. The tip is counted, not
    // just found, because two places reporting the same failure would show it twice.
    deliver(kChargeMenu, chargeMenu(0, 7, {{88, 19}}));
    deliver(kChargeMenu, chargeMenu(88, 7, {{88, 19}}));
    EXPECT_EQ(window->getChooser()->getpChooser(), nullptr) << "no price, no chooser";
    const std::vector<std::string> toasts = test::toastTexts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), zqText("reconnect_tip", "NetworkTip")), 1);
}

TEST_F(RewardsMore, TheCardsWindowClosesByItsCloseButtonOrATapBothEndsOutsideItsBackground) {
    // The opener delivers the card message anew, so the window can be brought back after a way out
    // has closed it.
    checkTheWaysOut([this] { deliver(kCardInfo, cards({1, 1, 1})); }, LobbyTag::PrivilegeCards);
}

TEST_F(RewardsMore, AnActivityNoticeOpensThePictureOrAsksForTheSignIn) {
    auto notice = [](int action, const std::string& file) {
        PayloadWriter w;
        w.writeString("t1").writeString("t2").writeInt(action).writeString("http://127.0.0.1/p.png").writeString("t3")
            .writeString("t4").writeString(file);
        return w;
    };
    UserData::getInstance()->setpNoSingle(false);
    // An action of -1 stands for no notice. What happens then depends on whether a sign-in was
    // pushed aside earlier, which is what the flag records: with false nothing is sent, with true
    // the sign-in is asked for.
    deliver(kNotice, notice(-1, ""));
    EXPECT_TRUE(infos().empty()) << "no notice and no pushed-aside sign-in";
    UserData::getInstance()->setpNoSingle(true);
    eng::UserDefault::getInstance()->setStringForKey("SignFlagCode", "FLAG");
    deliver(kNotice, notice(-1, ""));
    ASSERT_EQ(infos().size(), 1u);
    EXPECT_EQ(infos()[0], (Info{65, 1001, 0, ""})) << "no milestones held: the stored code stays home";
    clearRequests();
    // One held milestone is the sole difference from the request before, and it is enough to send
    // the stored code along. The flag is not set again here, so asking for the sign-in does not
    // use it up.
    UserData::getInstance()->continuousArrVector.push_back(SignInContinuousStruct());
    deliver(kNotice, notice(-1, ""));
    ASSERT_EQ(infos().size(), 1u);
    EXPECT_EQ(infos()[0], (Info{65, 1001, 0, "FLAG"}));
    // The file name comes from the server, and one that steps out of its folder must not be used
    // as a path. The pop-up still opens, with the default picture in its place.
    deliver(kNotice, notice(7, "../x.png"));
    auto* popup = dynamic_cast<NewMagicLayer*>(scene()->getChildByTag(LobbyTag::RewardPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getKind(), 105);
    ASSERT_NE(popup->getActivityPicture(), nullptr);
    ASSERT_NE(popup->getActivityPicture()->getTexture(), nullptr);
    EXPECT_NE(popup->getActivityPicture()->getTexture()->getPath().find("CommonNewAcDefa"), std::string::npos)
        << "a name with a folder step shows the default picture";
    deliver(kNotice, notice(0, ""));
    // Both pop-ups carry the same tag, so a lookup by tag would show just one of them. At equal
    // order 199 the children keep the order in which they were added, which puts the later one
    // second in the list and in front on the screen.
    std::vector<NewMagicLayer*> popups;
    for (eng::Node* c : scene()->getChildren())
        if (auto* p = dynamic_cast<NewMagicLayer*>(c); p && c->getTag() == LobbyTag::RewardPopup) popups.push_back(p);
    ASSERT_EQ(popups.size(), 2u) << "a second notice adds a second pop-up";
    EXPECT_EQ(popups[0], popup);
    EXPECT_EQ(popups[1]->getLocalZOrder(), 199) << "the later one on top";
}

}  // namespace
