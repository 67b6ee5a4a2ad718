// The gift bag and the quick-purchase gift as the player and the server see them: the pack asked
// and shown, the buy button and the chooser, the lobby's routing of kind 18 by "diamond_null_key"
// and the gift bag that takes a kind-18 reply and drops it.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "HostClasses.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Shop/ChargeChooserKit.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/GameFastChargeLayer.h"
#include "View/Shop/GiftBagLayer.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/Toasts.h"
#include "ui/ListView.h"

namespace {

using test::PayloadWriter;

// The lobby routes a menu reply by this stored boolean: true opens the quick gift, false a charge
// centre. User defaults outlast a scene, so the fixture clears it on both sides of each test.
constexpr const char* kKey = "diamond_null_key";

// A bare count is enough to build one, so {{3}, {9999}} means two rewards that share the default
// name.
struct Reward {
    int count;
    std::string name = "记牌器";
};

// Fields must be written in the order the client decodes them, since nothing in the payload names
// them. Item ids run from 800, so the second item is 801. Every item carries the same prices and
// the same rewards. Prices are in hundredths: money 650 is 6.50.
PayloadWriter chargeMenu(int kind, int items, int money, int display, const std::vector<Reward>& rewards) {
    PayloadWriter w;
    w.writeInt(7).writeChar(int8_t(kind)).writeChar(0).writeString("").writeShort(int16_t(items));
    for (int i = 0; i < items; ++i) {
        // Only the first item gets charge type 19 and the rest get 13, so a menu of two offers two
        // different channels.
        w.writeInt(800 + i).writeString("超值礼包").writeString("").writeChar(0).writeChar(1)
            .writeChar(int8_t(i == 0 ? 19 : 13)).writeChar(0);
        w.writeString("").writeString("").writeString("gift" + std::to_string(i));
        w.writeInt(display).writeInt(money).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
        w.writeString("").writeString("gift desc").writeString("").writeString("").writeChar(0).writeShort(0)
            .writeString("").writeChar(0).writeInt(0).writeChar(int8_t(rewards.size()));
        // The count byte written just before must match the number of records written here, or the
        // next item would be read from the wrong place.
        for (const Reward& r : rewards)
            w.writeInt(1101).writeString(r.name).writeInt(r.count).writeInt(0).writeString("1101");
    }
    return w;
}

class Gifts : public test::GameFixture {
protected:
    // The flag is cleared and the frames are registered before the lobby exists, because a lobby
    // can read the flag as it comes up and buttons take their size from their art.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        // The store price differs from the menu's 6.00 on purpose, so a test can tell which of the
        // two a button shows.
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                          host::HostValue("$5.99"));
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("Common2Close.png", 90, 90);
        test::addFrame("gift_money_bg_new.png", 800, 200);
        eng::UserDefault::getInstance()->setBoolForKey(kKey, false);
        lobby = LobbyScene::create();
        ASSERT_NE(lobby, nullptr);
        runScene(lobby);
        step();
    }
    // The empty scene replaces the lobby while the base fixture is still up, so the windows go
    // before what they depend on.
    void TearDown() override {
        eng::UserDefault::getInstance()->setBoolForKey(kKey, false);
        runScene(eng::Scene::create());
        step();
        test::GameFixture::TearDown();
    }
    // The windows, or null while they are closed.
    GiftBagLayer* bagIfOpen() { return dynamic_cast<GiftBagLayer*>(scene()->getChildByTag(LobbyTag::GiftPacks)); }
    // The window is looked up by tag on every call, so a test holds no pointer to one that has
    // closed. A missing child gives null through the cast as well.
    GameFastChargeLayer* quickIfOpen() {
        return dynamic_cast<GameFastChargeLayer*>(scene()->getChildByTag(LobbyTag::FastCharge));
    }
    GiftBagLayer* bag() { return test::found(bagIfOpen(), "the gift bag window"); }
    GameFastChargeLayer* quick() { return test::found(quickIfOpen(), "the fast charge window"); }
    ChargeLayer* centre() { return dynamic_cast<ChargeLayer*>(scene()->getChildByTag(LobbyTag::ChargeCentre)); }
    bool flag() { return eng::UserDefault::getInstance()->getBoolForKey(kKey, false); }
    // Adds the window by hand under the tag the lookups use, then lets enough time pass for its
    // buttons to accept a tap.
    GiftBagLayer* openBag() {
        GiftBagLayer* b = GiftBagLayer::create();
        scene()->addChild(b, 200, LobbyTag::GiftPacks);
        stepSeconds(0.4f);
        return b;
    }
    // The kind and menu of every charge-menu request sent.
    std::vector<std::pair<int, int>> menuRequests() {
        std::vector<std::pair<int, int>> out;
        for (const test::ClientFrame& f : requestsOf(Msg::ChargeMenuRequest)) {
            test::PayloadReader r = f.reader();
            r.readInt();
            // The kind is read into a local first. Both reads advance the same reader, and C++
            // does not fix the order in which function arguments are evaluated.
            int kind = r.readUnsignedChar();
            out.emplace_back(kind, r.readInt());
        }
        return out;
    }
    LobbyScene* lobby = nullptr;
};

TEST_F(Gifts, TheGiftBagAsksForItsPackAndShowsPriceValueAndRewards) {
    // Drops what the lobby sent on start-up, so the list compared below holds the bag's request
    // alone.
    clearRequests();
    openBag();
    EXPECT_EQ(menuRequests(), (std::vector<std::pair<int, int>>{{17, 0}}));
    EXPECT_EQ(bag()->getTxt_money1()->getString(), "0");
    EXPECT_EQ(bag()->getTxt_money2()->getString(), "0");

    // 650 shows as 6 and 1200 as 12. The list has one cell per reward, in reply order, so item 1
    // is the reward of 9999.
    deliver(Msg::ChargeMenu, chargeMenu(17, 2, 650, 1200, {{3}, {9999}}));
    EXPECT_EQ(bag()->getTxt_money1()->getString(), "6") << "cut, not rounded";
    EXPECT_EQ(bag()->getTxt_money2()->getString(), "12");
    ASSERT_EQ(bag()->getDataListView()->getItems().size(), 2u);
    EXPECT_TRUE(test::showsText(bag()->getDataListView()->getItem(1), "x9999"));
    EXPECT_TRUE(test::showsText(bag()->getDataListView()->getItem(0), "记牌器"));

    // 600 also shows as 6, so the price cannot reveal the refresh. The cell count falling from two
    // to one does.
    deliver(Msg::ChargeMenu, chargeMenu(17, 1, 600, 600, {{1}}));
    EXPECT_EQ(bag()->getDataListView()->getItems().size(), 1u) << "a second reply replaces the cells";
    EXPECT_EQ(bag()->getTxt_money1()->getString(), "6");
}

TEST_F(Gifts, CountsAboveTenThousandAndAMillionAreShortened) {
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    struct Case {
        long long count;
        std::string shown;
    };
    // Whole units are cut, not rounded: 19999 / 10000 gives 1, shown as 1.0. The size is judged
    // without the sign, so -20000 becomes -2.0. The larger unit is 100,000,000, which makes
    // 1,000,000,000 read 10.0.
    const Case cases[] = {{9999, "9999"},
                          {10000, texts->formatZQString("common_txt_mill3", "Other", 1.0)},
                          {19999, texts->formatZQString("common_txt_mill3", "Other", 1.0)},
                          {-20000, texts->formatZQString("common_txt_mill3", "Other", -2.0)},
                          {1000000000, texts->formatZQString("common_txt_billion", "Other", 10.0)}};
    for (const Case& c : cases) EXPECT_EQ(GiftPackLayer::countText(c.count), c.shown) << c.count;
}

TEST_F(Gifts, BuyOpensTheChooserOnlyWithAPackAndPayOrdersTheSelection) {
    openBag();
    clearRequests();
    ASSERT_TRUE(tapOn(bag()->getBtn_buy()));
    EXPECT_EQ(bag()->getChooser()->getpChooser(), nullptr) << "nothing to buy before the reply";

    deliver(Msg::ChargeMenu, chargeMenu(17, 2, 600, 1200, {{1}, {2}, {3}}));
    stepSeconds(0.4f);
    ASSERT_TRUE(tapOn(bag()->getBtn_buy()));
    CommDialog* chooser = bag()->getChooser()->getpChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(test::showsText(chooser, "超值礼包"));
    EXPECT_TRUE(test::showsText(chooser, "gift desc"));
    eng::Node* rewards = chooser->getpBg()->getChildByName("rewards");
    ASSERT_NE(rewards, nullptr);
    EXPECT_FLOAT_EQ(rewards->getContentSize().width, D(916));
    // The button node survives a change of channel, so this pointer can still be tapped after
    // another one is chosen.
    eng::Node* pay = chooser->getpBg()->getChildByTag(chargekit::kPayButtonTag);
    EXPECT_TRUE(test::showsText(pay, "$5.99"));
    stepSeconds(0.4f);
    // Channels are tagged by position from the base tag, so index 1 is the second item, 801.
    // Ordering an item that is not preselected proves that the tap counted.
    ASSERT_TRUE(tapOn(chooser->getpBg()->getChildByTag(chargekit::kChannelTagBase + 1)));
    clearRequests();
    stepSeconds(0.4f);
    ASSERT_TRUE(tapOn(pay));
    std::vector<test::ClientFrame> orders = requestsOf(Msg::ChargeOrder);
    ASSERT_EQ(orders.size(), 1u);
    test::PayloadReader r = orders[0].reader();
    r.readInt();
    EXPECT_EQ(r.readInt(), 801);
    EXPECT_NE(bag(), nullptr) << "the window stays after pay";
}

TEST_F(Gifts, ASoldOutPackClosesTheWindowWithAToast) {
    openBag();
    // Zero items is the sold-out signal, whatever the prices say.
    deliver(Msg::ChargeMenu, chargeMenu(17, 0, 0, 0, {}));
    step();
    EXPECT_EQ(bagIfOpen(), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "很抱歉，本商品销售太火爆已经被抢购完，请您下次早点再来！");
}

TEST_F(Gifts, AGiftBagSwallowsAKindEighteenReplySoTheQuickGiftWaits) {
    openBag();
    deliver(Msg::ChargeMenu, chargeMenu(17, 1, 600, 1200, {{1}}));
    // Set only after the bag has its own pack. From here the flag alone would send a menu to the
    // quick gift, so the open bag is what stops it.
    eng::UserDefault::getInstance()->setBoolForKey(kKey, true);
    // Had the bag applied this reply, it would show 10 and two cells instead of 6 and one.
    deliver(Msg::ChargeMenu, chargeMenu(18, 1, 1000, 3000, {{5}, {6}}));
    EXPECT_EQ(quickIfOpen(), nullptr);
    EXPECT_EQ(centre(), nullptr);
    EXPECT_TRUE(flag()) << "the quick gift still waits";
    EXPECT_EQ(bag()->getTxt_money1()->getString(), "6") << "the bag keeps its own pack";
    EXPECT_EQ(bag()->getDataListView()->getItems().size(), 1u);
}

TEST_F(Gifts, BackFromTheTableWithTheFlagTheLobbyAsksAndOpensTheQuickGift) {
    eng::UserDefault::getInstance()->setBoolForKey(kKey, true);
    // The scene type and the flag must both be in place before the new lobby is created, since it
    // decides then whether to ask for kind 18.
    GameGlobalDataManager::getInstance()->setCurSceneType(3);
    clearRequests();
    // The lobby member still points at the scene replaced here. The helpers go through scene(), so
    // they see the new one.
    runScene(LobbyScene::create());
    step();
    EXPECT_EQ(menuRequests(), (std::vector<std::pair<int, int>>{{18, 0}}));
    deliver(Msg::ChargeMenu, chargeMenu(18, 1, 1000, 3000, {{5}, {6}}));
    ASSERT_NE(quick(), nullptr);
    // Opening the window uses up the flag, so one flag gives one quick gift.
    EXPECT_FALSE(flag());
    EXPECT_EQ(quick()->getTxt_money1()->getString(), "10");
    EXPECT_EQ(quick()->getTxt_money2()->getString(), "30");
    EXPECT_EQ(quick()->getDataListView()->getItems().size(), 2u);
    EXPECT_EQ(centre(), nullptr);

    // With the flag cleared the next menu goes to a charge centre, not to the open quick gift.
    deliver(Msg::ChargeMenu, chargeMenu(0, 1, 600, 600, {}));
    EXPECT_NE(centre(), nullptr);
    EXPECT_EQ(quick()->getTxt_money2()->getString(), "30");
}

TEST_F(Gifts, AQuickGiftGivenAnotherKindKeepsItsPlaceholders) {
    eng::UserDefault::getInstance()->setBoolForKey(kKey, true);
    // The lobby looks at the flag and not at the kind, so even a kind 0 menu opens the quick gift.
    // The window then refuses the content: the reply's prices would both read 6, but the
    // placeholders 10 and 20 remain.
    deliver(Msg::ChargeMenu, chargeMenu(0, 1, 600, 600, {{1}}));
    ASSERT_NE(quick(), nullptr);
    EXPECT_FALSE(flag());
    EXPECT_EQ(quick()->getTxt_money1()->getString(), "10");
    EXPECT_EQ(quick()->getTxt_money2()->getString(), "20");
    EXPECT_TRUE(quick()->getDataListView()->getItems().empty());
}

TEST_F(Gifts, ACutReplyChangesNothing) {
    openBag();
    deliver(Msg::ChargeMenu, chargeMenu(17, 1, 600, 1200, {{1}}));
    // Both cuts fall in the tail, after the prices. A window that applied fields while reading
    // would already show 9, so the old 6 proves that the whole reply is decoded first.
    for (size_t cut : {size_t(3), size_t(20)}) {
        test::Bytes bytes = chargeMenu(17, 2, 900, 1800, {{1}, {2}}).bytes();
        bytes.resize(bytes.size() - cut);
        deliver(Msg::ChargeMenu, PayloadWriter().writeRaw(bytes));
        ASSERT_NE(bag(), nullptr);
        EXPECT_EQ(bag()->getTxt_money1()->getString(), "6");
        EXPECT_EQ(bag()->getDataListView()->getItems().size(), 1u);
    }
}

}  // namespace
