// The prop shop, its buy and sale dialogs, as the player and the server see them: store lists
// handed in by the lobby, taps, the requests that leave, the toasts and the cells.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ZQTouchSprite.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/OfficeLadder.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "View/GameScene/Effects/ItemActionFactory.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Shop/BuyDialog.h"
#include "View/Shop/PropShopLayer.h"
#include "View/Shop/SaleDialog.h"
#include "base/UserDefault.h"
#include "renderer/CairoRenderer.h"
#include "support/DrawnLayout.h"
#include "ShopPayloads.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "support/Toasts.h"
#include "ui/ListView.h"

namespace {

using test::PayloadWriter;

using shoptest::Prop;
using shoptest::buyResult;
using shoptest::storeList;

// The payload is positional: two zero ints, the two title amounts, a 16-bit count, then that many
// records. A write added, dropped or changed in width shifts every field after it, so the order
// here has to match what the client reads.
PayloadWriter saleList(int titleAmount, int saleGold, int items) {
    PayloadWriter w;
    w.writeInt(0).writeInt(0).writeInt(titleAmount).writeInt(saleGold).writeShort(int16_t(items));
    // Record i gets the id 3000 + i and the count i + 1, so each cell can be told apart by its
    // text: the sixth record (i = 5) has id 3005 and shows "6". The id is repeated as a string at
    // the record's end.
    for (int i = 0; i < items; ++i)
        w.writeInt(3000 + i).writeInt(i + 1).writeString("").writeString("").writeInt(0).writeString("")
            .writeChar(0).writeInt(0).writeChar(0).writeString(std::to_string(3000 + i));
    return w;
}

// Each test starts from the same state: user 31 with 5000 gold and 10 diamonds, the lobby as the
// running scene and no shop. The shop opens when a store list is delivered, never by a direct
// create. Store 1006 fills the props list and store 1007 the scenes list.
class PropShop : public test::GameFixture {
protected:
    // The base set-up runs first, and the user's data and the pictures are in place before the
    // lobby is created. Art is written for the scene pictures 9001 to 9003 only; the scenes test
    // relies on "nopic" having none.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(31);
        user->setGameGold("5000");
        user->setGameDiamond("10");
        writeArt("res/Images/Common/CommonNeBg.png", 1920, 900);
        writeArt("res/Images/Common/CommonNewContentBg.png", 1700, 640);
        writeArt("res/Images/character/item/9001a.png", 1600, 560);
        writeArt("res/Images/character/item/9002a.png", 1600, 560);
        writeArt("res/Images/character/item/9003a.png", 1600, 560);
        lobby = LobbyScene::create();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the lobby
        // without checking it again.
        ASSERT_NE(lobby, nullptr);
        runScene(lobby);
    }
    // A reply to the lobby, and the frames of a window's opening.
    void deliverAndSettle(int type, const PayloadWriter& payload) {
        deliver(type, payload);
        stepSeconds(0.3f);
    }
    // A button press after the shared click debounce has passed.
    bool press(const eng::Node* button) {
        // The wait comes before the tap, so two press calls in a row are at least 0.35 s apart and
        // both count. A plain tapOn straight after another button press could be swallowed.
        stepSeconds(0.35f);
        return tapOn(button);
    }
    // The shop, or null while it is closed.
    PropShopLayer* shopIfOpen() { return dynamic_cast<PropShopLayer*>(scene()->getChildByTag(LobbyTag::PropShop)); }
    PropShopLayer* shop() { return test::found(shopIfOpen(), "the prop shop"); }
    // Null means either that the shop is closed or that the shop is open without this dialog. A
    // test that needs to know the shop survived has to check shop() as well.
    BuyDialog* buyDialog() {
        return shopIfOpen() ? dynamic_cast<BuyDialog*>(shopIfOpen()->getChildByTag(PropShopLayer::kBuyDialogTag)) : nullptr;
    }
    SaleDialog* saleDialog() {
        return shopIfOpen() ? dynamic_cast<SaleDialog*>(shopIfOpen()->getChildByTag(PropShopLayer::kSaleDialogTag)) : nullptr;
    }
    // The button is a grandchild of the dialog, so the tag is looked up in each direct child and
    // the first hit is returned. With no dialog or no such button the result is null.
    eng::Node* buyButton() {
        if (!buyDialog()) return nullptr;
        for (eng::Node* child : test::found(buyDialog(), "the buy dialog")->getChildren())
            if (eng::Node* b = child->getChildByTag(BuyDialog::kBuyTag)) return b;
        return nullptr;
    }
    // Opens the shop with props and the buy dialog of the first.
    void openBuyDialog(const Prop& prop) {
        deliverAndSettle(Msg::PropStoreList, storeList(1006, {prop}));
        ASSERT_NE(shop(), nullptr);
        shop()->buyDialogFrame(0);
        stepSeconds(0.1f);
        ASSERT_NE(buyDialog(), nullptr);
        clearRequests();
    }
    LobbyScene* lobby = nullptr;
};

// ---- the store list -------------------------------------------------------------------------

TEST_F(PropShop, StoreListsFillTheirPageAndTheSecondPassGivesEachRecordItsTail) {
    // The values of a Prop are, in order: id, price, currency (1 diamonds, 2 gold), on sale,
    // picture, owned, unlock step and in use. Prop 12 differs from its neighbours in currency and
    // sale state, so a record read at the wrong offset shows up in the checks below.
    std::vector<Prop> props = {{11, 100, 2, 1}, {12, 200, 1, 0}, {13, 300, 2, 1}, {14, 400, 2, 1}, {15, 500, 2, 1}};
    deliver(Msg::PropStoreList, storeList(1006, props));
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getName(), "PropShopLayer");
    ASSERT_EQ(shop()->getPropList().size(), 5u);
    EXPECT_EQ(shop()->getPropList()[1].propId, 12);
    EXPECT_EQ(shop()->getPropList()[1].moneyType, 1);
    // listIndex is the record's place counted from 0, so the fifth record has 4.
    EXPECT_EQ(shop()->getPropList()[4].listIndex, 4);
    ASSERT_EQ(shop()->getpListView()->getItemsCount(), 3u) << "five props make three rows";
    EXPECT_EQ(test::found(shop()->getpListView()->getItem(2), "item 2 of the list")->getChildrenCount(), 1u) << "the last row holds one cell";

    // Scenes 21 and 23 are both marked in use, at index 0 and 2, to show which one the page picks.
    // Scene 22 is the odd one: not owned, and locked until step 3.
    std::vector<Prop> scenes = {{21, 50000, 2, 1, "9001", 1, 0, 1}, {22, 80, 1, 1, "9002", 0, 3, 0},
                                {23, 90, 1, 1, "9003", 1, 0, 1}};
    deliver(Msg::PropStoreList, storeList(1007, scenes));
    ASSERT_EQ(shop()->getSceneList().size(), 3u);
    EXPECT_EQ(shop()->getSceneList()[1].unlockStep, 3);
    EXPECT_EQ(shop()->getSceneList()[1].owned, 0);
    EXPECT_EQ(shop()->getSceneIndex(), 2) << "the last scene in use wins";
    // A list for store 1007 also turns the page: the props list is hidden and the scenes node
    // shown, without a tap on a tab.
    EXPECT_FALSE(shop()->getpListView()->isVisible());
    EXPECT_TRUE(shop()->getpChangj()->isVisible());
    EXPECT_EQ(shop()->getPropList().size(), 5u) << "the other store's list stays";
}

TEST_F(PropShop, CutOrEmptyStoreListsChangeNothingOrEmptyTheirStore) {
    // These two props are the state the cut payloads must leave alone; the 2 in the table below is
    // their number.
    deliver(Msg::PropStoreList, storeList(1006, {{11, 100, 2, 1}, {12, 200, 2, 1}}));
    ASSERT_NE(shop(), nullptr);
    struct Case {
        const char* what;
        PayloadWriter payload;
        size_t props;
    };
    PayloadWriter cutTail = storeList(1006, {{31, 1, 2, 1}});
    test::Bytes cut = cutTail.bytes();
    cut.resize(cut.size() - 2);  // the tail's in-use byte and half its step
    // The order of the cases matters. The first two payloads are refused whole, so the starting
    // two props are still there: 40 records announced with 1 carried, and a tail two bytes short.
    // The negative count is read as an empty list and clears the store, so it has to come last; a
    // case after it could no longer expect 2.
    const Case cases[] = {
        {"more records announced than carried", storeList(1006, {{31, 1, 2, 1}}, 40), 2},
        {"second pass cut short", PayloadWriter().writeRaw(cut), 2},
        {"negative count", storeList(1006, {}, -3), 0},
    };
    for (const Case& c : cases) {
        deliver(Msg::PropStoreList, c.payload);
        EXPECT_EQ(shop()->getPropList().size(), c.props) << c.what;
        // Two cells share a row and an odd one gets its own, hence the rounding up: 2 props give
        // (2 + 1) / 2 = 1 row, 0 props give 0.
        EXPECT_EQ(shop()->getpListView()->getItemsCount(), (c.props + 1) / 2) << c.what;
    }
}

// The tip is up 0.6 s after an empty list and gone 2.1 s later. The last part sends a list with a
// prop on sale and then one with the same prop sold out: nothing is on sale any more, yet the tip
// stays away, because a record on sale has been seen in between. The wait is again 0.6 s, the
// moment at which the tip stood before.
TEST_F(PropShop, TheSoldOutTipShowsOnlyUntilARecordOnSaleArrived) {
    deliver(Msg::PropStoreList, storeList(1006, {}, 0));
    stepSeconds(0.6f);
    EXPECT_TRUE(test::showsText(shop(), zqText("PropShopLayer_reflashNewTip", "PropShopLayer")));
    stepSeconds(2.1f);
    EXPECT_FALSE(test::showsText(shop(), zqText("PropShopLayer_reflashNewTip", "PropShopLayer")));
    deliver(Msg::PropStoreList, storeList(1006, {{11, 100, 2, 1}}));
    deliver(Msg::PropStoreList, storeList(1006, {{11, 100, 2, 0}}));
    stepSeconds(0.6f);
    EXPECT_FALSE(test::showsText(shop(), zqText("PropShopLayer_reflashNewTip", "PropShopLayer")));
}

TEST_F(PropShop, OpeningTheShopMarksTheFlashTimeSeen) {
    BottomBarLayer* bar = lobby->getpMainView() ? lobby->getpMainView()->getpBottomBar() : nullptr;
    ASSERT_NE(bar, nullptr);
    // This vector is the test's own copy, so the new flash time reaches the bar only through
    // setpHotStructArr. Entry 1 is the one the prop shop's flash depends on, which is why at least
    // two entries are required.
    std::vector<hotInfoStruct> hot = bar->getpHotStructArr();
    ASSERT_GE(hot.size(), 2u);
    hot[1].flashTime = "20250301";
    bar->setpHotStructArr(hot);
    EXPECT_TRUE(bar->isShowPropShop());
    deliver(Msg::PropStoreList, storeList(1006, {{11, 100, 2, 1}}));
    // Opening the shop stores the entry's flash time under this key. Once the stored value equals
    // the entry's time, the bar stops asking for the flash.
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("propFlashTImeKey", ""), "20250301");
    EXPECT_FALSE(bar->isShowPropShop());
}

TEST_F(PropShop, TappingACellOpensTheDialogOrAsksAboutItOrSaysItIsSoldOut) {
    // Props 11 and 12 differ, apart from the id, only in the fifth value, and that alone turns the
    // tap on 12 into an info request instead of a dialog. Prop 13 is off sale. Cell tags run on
    // through the whole list, so the first cell of row 1 has tag 2, not 0.
    deliverAndSettle(Msg::PropStoreList, storeList(1006, {{11, 100, 2, 1}, {12, 100, 2, 1, "1100"}, {13, 100, 2, 0}}));
    eng::ui::Widget* row0 = shop()->getpListView()->getItem(0);
    ASSERT_NE(row0, nullptr) << "item 0 of the list";
    eng::ui::Widget* row1 = shop()->getpListView()->getItem(1);
    ASSERT_NE(row1, nullptr) << "item 1 of the list";
    clearRequests();
    ASSERT_TRUE(tapOn(row0->getChildByTag(1)));
    std::vector<test::ClientFrame> info = requestsOf(Msg::RequestInfo);
    ASSERT_EQ(info.size(), 1u);
    test::PayloadReader r = info[0].reader();
    EXPECT_EQ(r.readLongLong(), 31);
    EXPECT_EQ(r.readUnsignedChar(), 78);
    EXPECT_EQ(r.readInt(), 12);
    EXPECT_EQ(buyDialog(), nullptr);
    ASSERT_TRUE(tapOn(row1->getChildByTag(2)));
    EXPECT_EQ(buyDialog(), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), zqText("PropShopLayer_SaleOutTip", "PropShopLayer"));
    // The tap that opens the dialog comes last, since both taps before it are checked by the
    // absence of a dialog.
    ASSERT_TRUE(tapOn(row0->getChildByTag(0)));
    ASSERT_NE(buyDialog(), nullptr);
    EXPECT_EQ(test::found(buyDialog(), "the buy dialog")->getProp().propId, 11);
}

// ---- the buy dialog -------------------------------------------------------------------------

TEST_F(PropShop, ABuyChecksTheBalanceInThePropsCurrencyFirst) {
    struct Case {
        const char* what;
        const char* gold;
        const char* diamonds;
        Prop prop;
        bool buys;
        int currency;  // of the quick-charge request
    };
    // Only the balance in the prop's own currency counts: 999999 diamonds do not help a gold prop
    // that is one gold short. "05000" taken as octal would be 2560 and fail the price of 5000. The
    // 20-digit balance does not fit 64 bits and counts as 0, so the purchase is turned down
    // instead of let through. For cases that buy, the currency column is not read.
    const Case cases[] = {
        {"gold prop, exactly enough", "5000", "0", {11, 5000, 2, 1}, true, 0},
        {"gold prop, one short", "4999", "999999", {11, 5000, 2, 1}, false, 2},
        {"diamond prop, plenty of gold", "9999999", "10", {12, 20, 1, 1}, false, 1},
        {"diamond prop, enough diamonds", "0", "20", {12, 20, 1, 1}, true, 0},
        {"a leading zero is no octal", "05000", "0", {11, 5000, 2, 1}, true, 0},
        {"a balance too large to read counts as none", "99999999999999999999", "0", {11, 5000, 2, 1}, false, 2},
    };
    for (const Case& c : cases) {
        UserData::getInstance()->setGameGold(c.gold);
        UserData::getInstance()->setGameDiamond(c.diamonds);
        // Each round needs a new shop and dialog, because the dialog of the round before is still
        // open: neither a buy request nor a charge request closes it.
        scene()->removeChildByTag(LobbyTag::PropShop);
        openBuyDialog(c.prop);
        ASSERT_TRUE(press(buyButton())) << c.what;
        std::vector<test::ClientFrame> buys = requestsOf(Msg::BuyProp);
        std::vector<test::ClientFrame> menus = requestsOf(Msg::ChargeMenuRequest);
        // Exactly one of the two requests leaves per press: the purchase when the balance covers
        // the price, the quick-charge request otherwise.
        ASSERT_EQ(buys.size(), c.buys ? 1u : 0u) << c.what;
        ASSERT_EQ(menus.size(), c.buys ? 0u : 1u) << c.what;
        if (c.buys) {
            test::PayloadReader r = buys[0].reader();
            // Reads move through the frame in order, so each needs the width of the field that was
            // written. The prop's id, store, price and currency must all arrive, the currency as
            // the closing byte.
            EXPECT_EQ(r.readInt(), c.prop.id);
            EXPECT_EQ(r.readInt(), 1006);
            EXPECT_EQ(r.readInt(), c.prop.price);
            EXPECT_EQ(r.readShort(), 1);
            EXPECT_EQ(r.readInt(), 0);
            EXPECT_EQ(r.readInt(), 1001);
            EXPECT_EQ(r.readInt(), 0);
            EXPECT_EQ(r.readChar(), c.prop.moneyType);
        } else {
            test::PayloadReader r = menus[0].reader();
            EXPECT_EQ(r.readInt(), 31);
            EXPECT_EQ(r.readUnsignedChar(), 2);
            EXPECT_EQ(r.readInt(), c.currency) << c.what;
            EXPECT_EQ(r.readUnsignedChar(), 3);
            // These two fields are not checked, but they have to be read to get to the ones behind
            // them. The last int is the full price, not the amount the player is short of.
            r.readShort();
            r.readInt();
            EXPECT_EQ(r.readInt(), 3);
            EXPECT_EQ(r.readInt(), c.prop.price);
        }
        EXPECT_NE(buyDialog(), nullptr) << c.what << ": the dialog stays open";
    }
}

TEST_F(PropShop, ASuccessfulBuyMarksThePropSoldOutAndLeavesTheBalanceToTheServer) {
    openBuyDialog({11, 5000, 2, 1});
    // The reply's code 0 is success. Its balance text is "0", and 5000 gold less the price of 5000
    // would be 0 too, yet the stored gold has to remain "5000": neither is written into the user
    // data here. The toast is the shop's own text, not the "ok" from the reply.
    deliver(Msg::BuyPropResult, buyResult(0, "0", "ok", 2));
    EXPECT_EQ(buyDialog(), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), zqText("PropShopLayer_Success", "PropShopLayer"));
    ASSERT_EQ(shop()->getPropList().size(), 1u);
    EXPECT_EQ(shop()->getPropList()[0].onSale, 0);
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "5000");
    eng::Node* cell = test::found(shop()->getpListView()->getItem(0), "item 0 of the list")->getChildByTag(0);
    ASSERT_NE(cell, nullptr) << "the node tagged 0";
    EXPECT_FALSE(test::found(cell->getChildByTag(0), "the node tagged 0")->isVisible()) << "no buy button on a sold-out cell";

    // The dialog is opened by a direct call because the prop is now sold out, and a tap on its
    // cell would only bring the toast. A code other than 0 closes the dialog as well, but shows
    // the message sent in the reply.
    shop()->buyDialogFrame(0);
    deliver(Msg::BuyPropResult, buyResult(3, "0", "库存不足", 2));
    EXPECT_EQ(buyDialog(), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "库存不足");
}

// ---- the scenes page ------------------------------------------------------------------------

TEST_F(PropShop, TheScenesPageShowsOneStateAndNamesTheLockByTheLadder) {
    // One scene for each state of the page, in paging order: in use, locked until step 3, owned
    // but not in use, and one whose picture has no file. Each state shows its own control and
    // hides the others.
    std::vector<Prop> scenes = {{21, 50000, 2, 1, "9001", 1, 0, 1}, {22, 80, 1, 1, "9002", 0, 3, 0},
                                {23, 90000, 2, 1, "9003", 1, 0, 0}, {24, 1, 2, 1, "nopic", 0, 0, 0}};
    UserData::getInstance()->setLevel(1);
    UserData::getInstance()->setOfficeLevel(0);  // step 2
    deliverAndSettle(Msg::PropStoreList, storeList(1007, scenes));
    PropShopLayer* s = shop();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getpUsedSpr()->isVisible());
    EXPECT_FALSE(s->getpLeftBtn()->isVisible());
    EXPECT_TRUE(s->getpRightBtn()->isVisible());
    ASSERT_TRUE(press(s->getpRightBtn()));
    EXPECT_TRUE(s->getpLockSpr()->isVisible());
    // The label names the scene's unlock step, not the player's rank: step 3 is 从八品, while the
    // player stands at step 2.
    EXPECT_EQ(s->getpLockLabel()->getString(), "需要官职从八品解锁");
    EXPECT_FALSE(s->getpBuyBtn()->isVisible());
    EXPECT_TRUE(s->getpLeftBtn()->isVisible());
    ASSERT_TRUE(press(s->getpRightBtn()));
    EXPECT_TRUE(s->getpUsedBtn()->isVisible());
    EXPECT_FALSE(s->getpUsedSpr()->isVisible());
    ASSERT_TRUE(press(s->getpRightBtn()));
    for (eng::Node* n : {(eng::Node*)s->getpUsedSpr(), (eng::Node*)s->getpBuyBtn(), (eng::Node*)s->getpLockSpr(),
                         (eng::Node*)s->getpUsedBtn()})
        EXPECT_FALSE(n->isVisible()) << "a scene without its picture offers nothing";
    EXPECT_FALSE(s->getpRightBtn()->isVisible());

    // Grade 2 in the lower half is step 3: the scene unlocks.
    UserData::getInstance()->setLevel(2);
    UserData::getInstance()->setOfficeLevel(1);
    // The page stands at index 3, so two presses lead back past index 2 to the scene that was
    // locked.
    ASSERT_TRUE(press(s->getpLeftBtn()));
    ASSERT_TRUE(press(s->getpLeftBtn()));
    EXPECT_TRUE(s->getpBuyBtn()->isVisible());
    EXPECT_EQ(s->getpBuyLabel()->getString(), "80钻石购买");
    clearRequests();
    ASSERT_TRUE(press(s->getpBuyBtn()));
    // The scene costs 80 diamonds and the user has 10, yet the purchase request is expected to
    // leave. The buy dialog differs: there a short balance leads to a quick-charge request.
    ASSERT_EQ(requestsOf(Msg::BuyProp).size(), 1u);
    // Here the reply's balance is taken over: diamonds become "7" as sent, not a figure worked out
    // from 10 and 80. The bought scene is owned and put to use at once, and the scene used before
    // loses its mark, so one scene at most is in use.
    deliver(Msg::BuyPropResult, buyResult(0, "7", "已购买", 1));
    EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "7");
    EXPECT_EQ(UserData::getInstance()->getpUsedPicInfo(), "9002");
    EXPECT_EQ(s->getSceneList().at(0).inUse, 0);
    EXPECT_EQ(s->getSceneList().at(1).inUse, 1);
    EXPECT_EQ(s->getSceneList().at(1).owned, 1);
    EXPECT_TRUE(s->getpUsedSpr()->isVisible());

    ASSERT_TRUE(press(s->getpRightBtn()));
    clearRequests();
    ASSERT_TRUE(press(s->getpUsedBtn()));
    std::vector<test::ClientFrame> use = requestsOf(Msg::UseTableScene);
    ASSERT_EQ(use.size(), 1u);
    test::PayloadReader r = use[0].reader();
    EXPECT_EQ(r.readChar(), 1);
    EXPECT_EQ(r.readInt(), 23);
    // The reply carries neither the scene's id nor its picture, so the shop must still know which
    // scene was asked for to set 9003.
    deliverRoot(Msg::UseTableScene, 31, 0);
    EXPECT_EQ(UserData::getInstance()->getpUsedPicInfo(), "9003");
    EXPECT_EQ(s->getSceneList().at(1).inUse, 0);
    EXPECT_TRUE(s->getpUsedSpr()->isVisible());
}

// The scene in use puts the page at index 2. With a list of one scene that index would point past
// the end, so it falls back to 0 and the name follows. An empty list has no scene to show, and the
// name must be cleared instead of keeping the old one.
TEST_F(PropShop, AShorterScenesListShowsItsLastScene) {
    deliver(Msg::PropStoreList, storeList(1007, {{21, 1, 2, 1, "9001"}, {22, 1, 2, 1, "9002"}, {23, 1, 2, 1, "9003", 1, 0, 1}}));
    ASSERT_EQ(shop()->getSceneIndex(), 2);
    deliver(Msg::PropStoreList, storeList(1007, {{21, 1, 2, 1, "9001"}}));
    EXPECT_EQ(shop()->getSceneIndex(), 0);
    EXPECT_EQ(shop()->getpChangName()->getString(), "prop21");
    deliver(Msg::PropStoreList, storeList(1007, {}));
    EXPECT_EQ(shop()->getpChangName()->getString(), "");
}

// ---- the sale dialog ------------------------------------------------------------------------

TEST_F(PropShop, TheSaleListOpensOneDialogWhoseRowsAndTitleFollowTheList) {
    deliver(Msg::PropStoreList, storeList(1006, {{11, 100, 2, 1}}));
    struct Case {
        int title, gold;
        std::string shown;
    };
    // The title shows the sale gold when there is any and the other amount otherwise; with both at
    // 0 it is empty. In the third case 500 wins over 300.
    const Case cases[] = {{0, 0, ""}, {300, 0, "300"}, {300, 500, "500"}};
    for (const Case& c : cases) {
        deliver(Msg::SellableList, saleList(c.title, c.gold, 7));
        int dialogs = 0;
        // getChildByTag would return just the first match and hide a second dialog left behind, so
        // the children are counted by tag.
        for (eng::Node* n : shop()->getChildren()) dialogs += n->getTag() == PropShopLayer::kSaleDialogTag;
        EXPECT_EQ(dialogs, 1) << "a second list replaces the dialog";
        ASSERT_NE(saleDialog(), nullptr);
        ASSERT_EQ(test::found(saleDialog(), "the sale dialog")->getpListView()->getItemsCount(), 2u);
        EXPECT_EQ(test::found(test::found(saleDialog(), "the sale dialog")->getpListView()->getItem(1), "item 1 of the list")->getChildrenCount(), 2u);
        std::vector<std::string> texts = test::textsIn(test::found(saleDialog(), "the sale dialog")->getpTitleText());
        std::string joined;
        // The title is rich text and may be split into several labels, so the pieces are joined
        // before the amount is searched for.
        for (const std::string& t : texts) joined += t;
        if (c.shown.empty())
            EXPECT_EQ(joined, "");
        else
            EXPECT_NE(joined.find(c.shown), std::string::npos) << joined;
    }
}

TEST_F(PropShop, SevenSellableItemsFillARowOfFiveAndStartASecondAtTheLeft) {
    // The frame's width of 100 is the item width used in the expected positions below; change one
    // and the other must follow.
    test::addFrame("prop_saleitem_bg.png", 100, 90);
    for (const test::Screen& screen : {test::screens().front(), test::screens().back()}) {
        SCOPED_TRACE(screen.name);
        test::applyScreen(screen);
        deliver(Msg::PropStoreList, storeList(1006, {{11, 100, 2, 1}}));
        deliver(Msg::SellableList, saleList(0, 500, 7));
        ASSERT_NE(saleDialog(), nullptr);
        eng::ui::ListView* list = test::found(saleDialog(), "the sale dialog")->getpListView();
        ASSERT_EQ(list->getItemsCount(), 2u);
        eng::Node* first = list->getItem(0);
        ASSERT_NE(first, nullptr) << "item 0 of the list";
        eng::Node* second = list->getItem(1);
        ASSERT_NE(second, nullptr) << "item 1 of the list";
        // Five items and four gaps are centred in the list's width, and half an item is added
        // because the position is the item's centre. With D leaving sizes as they are: (1201 -
        // (500 + 120)) / 2 + 50 = 340.5 for the first item, then 130 more for each next one.
        const float x0 = (D(1201) - (5 * 100 + 4 * D(30))) / 2 + 50;
        for (int k = 0; k < 5; ++k) {
            eng::Node* item = first->getChildByTag(k);
            ASSERT_NE(item, nullptr) << k;
            EXPECT_FLOAT_EQ(item->getPositionX(), x0 + k * (100 + D(30))) << "the five spaced evenly, centred";
            EXPECT_FLOAT_EQ(item->getPositionY(), D(210) / 2);
        }
        ASSERT_EQ(second->getChildrenCount(), 2u);
        for (int k = 0; k < 2; ++k) {
            // The tag goes on counting from the first row (5 and 6), while the position starts
            // again at the left, under items 0 and 1. Centring the two on their own would fail
            // here.
            eng::Node* item = second->getChildByTag(5 + k);
            ASSERT_NE(item, nullptr) << "tagged with its place in the list";
            EXPECT_FLOAT_EQ(item->getPositionX(), test::found(first->getChildByTag(k), "the node tagged k")->getPositionX())
                << "the second row's items stand under the first row's items " << k;
            EXPECT_TRUE(test::showsText(item, std::to_string(6 + k))) << "its count";
        }
        // The shop goes, and its dialog with it, so that the next screen gets a layout built from
        // nothing and not one made for the screen before.
        scene()->removeChildByTag(LobbyTag::PropShop);
        step();
    }
}

TEST_F(PropShop, SellingAllSendsTheRequestAndASuccessFliesTheCoins) {
    deliver(Msg::PropStoreList, storeList(1006, {{11, 100, 2, 1}}));
    deliverAndSettle(Msg::SellableList, saleList(0, 500, 2));
    clearRequests();
    ASSERT_TRUE(press(test::found(saleDialog(), "the sale dialog")->getpBg()->getChildByTag(SaleDialog::kSellAllTag)));
    std::vector<test::ClientFrame> sell = requestsOf(Msg::SellAll);
    ASSERT_EQ(sell.size(), 1u);
    EXPECT_EQ(sell[0].reader().readInt(), 1001);
    ASSERT_NE(saleDialog(), nullptr) << "the dialog waits for the result";
    // The result is a single byte, 0 for success. Either result closes the dialog; the toast
    // differs, and the coins are looked for among the scene's children because they have to
    // outlive the dialog.
    deliver(Msg::SellAllResult, PayloadWriter().writeChar(0));
    EXPECT_EQ(saleDialog(), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), zqText("SaleDialog_salesuccess", "PropShopLayer"));
    bool coins = false;
    for (eng::Node* n : scene()->getChildren()) coins |= dynamic_cast<ItemActionFactory*>(n) != nullptr;
    EXPECT_TRUE(coins);

    deliver(Msg::SellableList, saleList(0, 0, 1));
    deliver(Msg::SellAllResult, PayloadWriter().writeChar(1));
    EXPECT_EQ(saleDialog(), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), zqText("SaleDialog_salefail", "PropShopLayer"));
}

// ---- the ladder -----------------------------------------------------------------------------

TEST(OfficeLadderNames, StepsCountFromTheCommonerAndTheirNamesFollowTheLadder) {
    struct Case {
        int step, grade, half;
        const char* name;
    };
    // A step is twice the grade less the half, where 1 is the lower half: grade 2 lower is 4 - 1 =
    // 3, grade 9 upper is 18. Steps outside 0 to 18 have an empty name and grade 0.
    const Case cases[] = {{0, 0, 0, "平民"}, {1, 1, 1, "从九品"}, {2, 1, 0, "正九品"}, {3, 2, 1, "从八品"},
                          {17, 9, 1, "从一品"}, {18, 9, 0, "正一品"}, {19, 0, 0, ""}, {-1, 0, 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(OfficeLadder::stepName(c.step), c.name) << c.step;
        EXPECT_EQ(OfficeLadder::gradeOfStep(c.step), c.grade) << c.step;
        EXPECT_EQ(OfficeLadder::halfOfStep(c.step), c.half) << c.step;
        // Steps 0, 19 and -1 all give grade 0 and half 0, so there is no single step to convert
        // back to.
        if (c.grade > 0) {
            EXPECT_EQ(OfficeLadder::stepOf(c.grade, c.half), c.step);
        }
    }
    EXPECT_EQ(UserData::getOfficeGradeName(2, 1), "从八品");
    // A scene is locked while the player's step is below the scene's: grade 1 gives step 1 or 2,
    // both under 3, and grade 2 in the lower half reaches 3 exactly, which is enough.
    EXPECT_TRUE(PropShopLayer::isSceneLocked(1, 1, 3));
    EXPECT_TRUE(PropShopLayer::isSceneLocked(1, 0, 3));
    EXPECT_FALSE(PropShopLayer::isSceneLocked(2, 1, 3));
}

// ---- the screenshot -------------------------------------------------------------------------

TEST_F(PropShop, ScreenshotShowsTabsCellsAndTheCloseButtonOnScreen) {
    // The pictures get real sizes here, since the checks below compare the areas the nodes cover
    // when drawn.
    writeArt("res/Images/Common/CommonNewTitle.png", 600, 100);
    test::addFrame("prop_s_btn_1.png", 240, 90);
    test::addFrame("prop_c_btn_2.png", 240, 90);
    test::addFrame("prop_item_bg.png", 776, 181);
    test::addFrame("Common2Button1.png", 300, 90);
    test::addFrame("Common2Close.png", 90, 90);
    deliver(Msg::PropStoreList, storeList(1006, {{11, 100, 2, 1}, {12, 200000, 1, 1}, {13, 5, 2, 0}}));
    stepSeconds(0.3f);
    PropShopLayer* s = shop();
    ASSERT_NE(s, nullptr);
    eng::CairoRenderer r;
    eng::Size screen = director()->getVisibleSize();
    // The layout is read from the renderer, so the scene has to be drawn before DrawnLayout is
    // made, and at the same size.
    ASSERT_TRUE(r.renderScene(int(screen.width), int(screen.height)));
    test::DrawnLayout drawn(r, screen);
    EXPECT_TRUE(drawn.onScreen(s->getpBg(), "the frame"));
    EXPECT_TRUE(drawn.onScreen(s->getpShangdBtn(), "the props tab"));
    EXPECT_TRUE(drawn.onScreen(s->getpChangjBtn(), "the scenes tab"));
    EXPECT_TRUE(drawn.onScreen(s->getpClose(), "the close button"));
    eng::Node* row = s->getpListView()->getItem(0);
    ASSERT_NE(row, nullptr) << "item 0 of the list";
    EXPECT_TRUE(drawn.onScreen(row->getChildByTag(0), "the first cell"));
    EXPECT_TRUE(drawn.apart(row->getChildByTag(0), row->getChildByTag(1), "the two cells of a row"));
    EXPECT_TRUE(drawn.apart(s->getpShangdBtn(), s->getpChangjBtn(), "the tabs"));
}

}  // namespace
