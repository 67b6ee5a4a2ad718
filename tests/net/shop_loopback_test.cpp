// The purchase road over the loopback connection: the charge centre, its chooser, the order, the
// host's pay tool and the charge result, as the server and the host see them.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "HostClasses.h"
#include "Control/Platform/PlatformCallbacks.h"
#include "NativeCallbacks.h"
#include "NativeEntries.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/QuickChargeMenu.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/Toasts.h"

namespace {

using test::PayloadWriter;

// Drives purchases from end to end: the tests send menu requests, feed hand-built server payloads
// back through the fixture, press cells and channels by calling the layer's callbacks, then
// inspect the frames sent and the calls recorded by the fake host. The builders at the top write
// the replies field by field, and the fixture sets up a user with known balances and a running
// lobby scene. Most tests start from openChooser, which leaves a chooser open on item 42. The
// exchange and quick-menu tests feed their own payloads instead.
constexpr int kMenuRequest = 0x640101, kResult = 0x640103, kQuickMenu = 0x640110, kOrder = 0x640112,
              kMenu = 0x640115;
// JNI signatures: the price query takes one string and returns an object, while pay takes two
// strings and returns nothing. In the calls recorded below, the first pay argument holds the
// item's JSON and the second the order text.
const char* const kPriceSig = "(Ljava/lang/String;)Ljava/lang/Object;";
const char* const kPaySig = "(Ljava/lang/String;Ljava/lang/String;)V";

// Appends one menu record. The fields carry no names on the wire, so their order and widths must
// match what the client reads; one added or dropped field shifts everything after it, including
// the next record. Only the id, charge type, price and product text vary between tests.
void item(PayloadWriter& w, int itemId, int chargeType, int money, const std::string& product) {
    w.writeInt(itemId).writeString("offer").writeString("").writeChar(0).writeChar(1).writeChar(int8_t(chargeType));
    w.writeChar(0).writeString("to").writeString("cmd").writeString(product).writeInt(0).writeInt(money);
    w.writeInt(7).writeInt(8).writeInt(600).writeInt(60).writeString("mk").writeString("d1").writeString("d2");
    w.writeString("d3").writeChar(0).writeShort(0).writeString("").writeChar(0).writeInt(0).writeChar(1);
    w.writeInt(1101).writeString("card").writeInt(2).writeInt(0).writeString("1101");
}

// Builds a whole menu reply: a header, a 16-bit record count, then that many records. Product
// texts derive from the id, so 42 gives "gp.d42", the text the log check searches for. An empty id
// list gives a valid reply with a count of zero.
PayloadWriter menu(int menuId, int kind, const std::vector<int>& ids, int chargeType = 19, int money = 600) {
    PayloadWriter w;
    w.writeInt(menuId).writeChar(int8_t(kind)).writeChar(0).writeString("300,1000").writeShort(int16_t(ids.size()));
    for (int id : ids) item(w, id, chargeType, money, "gp.d" + std::to_string(id));
    return w;
}

// Builds the charge result. The diamonds text is written twice, in the middle and again just
// before the gold, so both places agree on the balance.
PayloadWriter result(int ok, int purchaseKind, const std::string& vip, const std::string& diamonds,
                     const std::string& gold) {
    PayloadWriter w;
    w.writeInt(0).writeChar(int8_t(ok)).writeString("done").writeChar(int8_t(purchaseKind)).writeChar(0);
    w.writeString("").writeString("").writeString(diamonds).writeString("").writeInt(0).writeString("");
    w.writeInt(0).writeString("").writeString(vip).writeInt(0).writeChar(-1).writeString(diamonds).writeString(gold);
    return w;
}

class ShopLoopback : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        PlatformCallbacks::registerAll();
        UserData* user = UserData::getInstance();
        // Order replies delivered below carry this same id, 31.
        user->setUserID(31);
        // The exchange test relies on this balance: 100 covers a price of 50 but not one of 5000.
        user->setGameDiamond("100");
        user->setGameGold("500");
        user->setVipGrade(0);
        // The host answers are in place before the lobby is created, so that code run from there
        // on finds them.
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", kPriceSig, host::HostValue("$0.99"));
        fakeHost().answer(host::kGooglePlayBillingClass, "isSupported", "()Z", host::HostValue(true));
        fakeHost().answer(host::kPayToolClass, "pay", kPaySig, host::HostValue());
        lobby = LobbyScene::create();
        runScene(lobby);
    }
    void TearDown() override {
        test::GameFixture::TearDown();
        // Undoes the registration made in SetUp, after the base fixture has finished its own
        // teardown.
        host::NativeCallbacks::clearAll();
    }
    // Gives null when no centre is open, which lets tests check that it has closed; centre() is
    // for places where one must exist.
    ChargeLayer* findCentre() { return dynamic_cast<ChargeLayer*>(scene()->getChildByTag(LobbyTag::ChargeCentre)); }
    ChargeLayer* centre() { return test::found(findCentre(), "the charge centre"); }
    // The (kind, menu) of every charge-menu request sent.
    std::vector<std::pair<int, int>> menuRequests() {
        std::vector<std::pair<int, int>> out;
        for (const test::ClientFrame& f : requestsOf(kMenuRequest)) {
            test::PayloadReader r = f.reader();
            // The leading integer is skipped; the kind byte and the menu id follow it.
            r.readInt();
            const int kind = r.readUnsignedChar();
            out.emplace_back(kind, r.readInt());
        }
        return out;
    }
    // Stands in for a pressed cell: itemCallBack is handed a node whose tag is kCellTagBase plus
    // the cell's index.
    static eng::Node* tagged(int tag) {
        eng::Node* node = eng::Node::create();
        node->setTag(tag);
        return node;
    }
    // The centre on its diamonds tab, a product pressed and its channels answered.
    void openChooser() {
        MsgChargeRequest::requestChargeCenterMenu(0, 1);
        deliver(kMenu, menu(1, 0, {41, 42}));
        ASSERT_NE(findCentre(), nullptr);
        ASSERT_EQ(centre()->getChargeFristMenus().size(), 2u);
        // Index 1 is the second record, item 42.
        centre()->itemCallBack(tagged(ChargeLayer::kCellTagBase + 1));
        // The channel request is delayed by about a second. At 0.9 s the last request is still (0,
        // 1); the further 0.2 s brings the total to 1.1 s, and (0, 42) has gone out.
        stepSeconds(0.9f);
        ASSERT_FALSE(menuRequests().empty());
        EXPECT_EQ(menuRequests().back(), std::make_pair(0, 1)) << "the channels wait a second";
        stepSeconds(0.2f);
        ASSERT_FALSE(menuRequests().empty());
        ASSERT_EQ(menuRequests().back(), std::make_pair(0, 42));
        // Both channels share item id 42, so tests tell them apart by their place in the list, not
        // by id.
        deliver(kMenu, menu(42, 0, {42, 42}, 35, 1200));
        ASSERT_NE(centre()->getChooser(), nullptr);
    }
    LobbyScene* lobby = nullptr;
};

TEST_F(ShopLoopback, APurchaseRunsFromTheMenuToTheChargeResult) {
    openChooser();
    ChargeLayer* window = centre();
    ASSERT_GE(window->getChargeMenus().size(), 2u);
    EXPECT_EQ(window->getSelected(), window->getChargeMenus()[0].get()) << "the first channel is selected";
    // Channel tags count from 100000, so 100001 is index 1.
    window->typeCallBack(test::found(window->getChooser()->getpBg()->getChildByTag(100001), "the second channel"));
    EXPECT_EQ(window->getSelected(), window->getChargeMenus()[1].get());
    // Limits the log checks further down to what is written from the pay press onward.
    clearConsole();
    window->onPaySpritePro(nullptr);
    EXPECT_EQ(window->getChooser(), nullptr) << "the pay press closes the chooser";
    ASSERT_EQ(requestsOf(kOrder).size(), 1u);
    test::PayloadReader order = requestsOf(kOrder)[0].reader();
    order.readInt();
    EXPECT_EQ(order.readInt(), 42);

    // The zero marks an accepted order, and the text becomes the second pay argument. The refusal
    // test sends 3 here with a reason.
    deliverRoot(kOrder, 31, 0, "ORDER-7");
    const std::vector<host::HostCall> pays = fakeHost().callsOf("pay");
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_NE(pays[0].args[0].textValue().find("\"m_itemID\":42"), std::string::npos);
    EXPECT_NE(pays[0].args[0].textValue().find("\"m_menuMagicName\":\"card\""), std::string::npos);
    EXPECT_EQ(pays[0].args[1].textValue(), "ORDER-7");
    Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode("success,A,B,C");
    step();
    // The report travels under the same message code as the order, so the count rises from one to
    // two.
    EXPECT_EQ(requestsOf(kOrder).size(), 2u) << "the pay code is reported";
    EXPECT_EQ(logCount("ORDER-7"), 0) << "the order stays out of the log";
    EXPECT_EQ(logCount("gp.d42"), 0) << "so does the item's pay data";

    deliver(kResult, result(1, 1, "5,100,200", "700", "500"));
    EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "700");
    // The grade is the first number of "5,100,200".
    EXPECT_EQ(UserData::getInstance()->getVipGrade(), 5);
    EXPECT_EQ(findCentre(), nullptr) << "the centre closes and is asked again";
    ASSERT_FALSE(menuRequests().empty());
    // The last menu request before the result was (0, 42), so finding (0, 1) here proves that a
    // new one was sent.
    EXPECT_EQ(menuRequests().back(), std::make_pair(0, 1));
}

TEST_F(ShopLoopback, ARefusedOrderStartsNoPayment) {
    openChooser();
    centre()->onPaySpritePro(nullptr);
    deliverRoot(kOrder, 31, 3, "no stock");
    EXPECT_EQ(fakeHost().callsOf("pay").size(), 0u);
    const std::vector<std::string> toasts = test::toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "no stock"), toasts.end()) << "the refusal shows why";
}

TEST_F(ShopLoopback, AWindowClosedBeforeTheOrderReplyStillPaysItsItem) {
    openChooser();
    centre()->onPaySpritePro(nullptr);
    // The window goes away between the order and its reply, so the item to pay for must not depend
    // on the window still existing.
    centre()->removeFromParentAndCleanup(true);
    step();
    deliverRoot(kOrder, 31, 0, "ORDER-8");
    const std::vector<host::HostCall> pays = fakeHost().callsOf("pay");
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_NE(pays[0].args[0].textValue().find("\"m_itemID\":42"), std::string::npos);
}

TEST_F(ShopLoopback, AChannelReplyWithoutRecordsOpensNoChooser) {
    openChooser();
    // The chooser left by openChooser is removed first; otherwise the null check could not show
    // that the empty reply opened nothing.
    centre()->getChooser()->removeFromParentAndCleanup(true);
    deliver(kMenu, menu(42, 0, {}));
    EXPECT_EQ(centre()->getChooser(), nullptr);
}

TEST_F(ShopLoopback, TheExchangeAsksTheServerOrRefuses) {
    MsgChargeRequest::requestChargeCenterMenu(4, 2);
    PayloadWriter w;
    w.writeInt(0).writeChar(4).writeChar(0).writeString("300,1000").writeShort(3);
    // For exchanges the product text holds a count pair. "0/3" is refused as used up, while "0/0"
    // passes that check and is stopped only by its price.
    item(w, 51, 0, 50, "2/3");
    item(w, 52, 0, 50, "0/3");
    item(w, 53, 0, 5000, "0/0");
    deliver(kMenu, w);
    ASSERT_NE(findCentre(), nullptr);
    EXPECT_EQ(centre()->getCurTab(), 3);
    centre()->itemCallBack(tagged(ChargeLayer::kCellTagBase + 1));
    EXPECT_NE(scene()->getChildByName("chargeNoExchange"), nullptr) << "no exchange left";
    centre()->itemCallBack(tagged(ChargeLayer::kCellTagBase + 2));
    EXPECT_NE(scene()->getChildByName("chargeNoDiamonds"), nullptr) << "100 diamonds are short of 5000";
    centre()->itemCallBack(tagged(ChargeLayer::kCellTagBase + 0));
    // The chooser opens straight from the press here, with no channel reply delivered.
    ASSERT_NE(centre()->getChooser(), nullptr);
    centre()->onPaySpritePro(nullptr);
    // A single order shows that the two refused presses sent none.
    ASSERT_EQ(requestsOf(kOrder).size(), 1u);
    test::PayloadReader r = requestsOf(kOrder)[0].reader();
    r.readInt();
    EXPECT_EQ(r.readInt(), 51);
    r.readInt();
    EXPECT_EQ(r.readChar(), 4) << "an exchange order";
}

TEST_F(ShopLoopback, ShortOfGoldAtARoomStartOffersTheQuickMenu) {
    MsgChargeRequest::requestFasterChargeMenu(2, 2, 1, 1, 9);
    PayloadWriter w;
    w.writeChar(2).writeChar(3).writeString("gold").writeChar(2).writeInt(0).writeInt(600).writeShort(2);
    for (int id : {61, 62}) {
        w.writeInt(id).writeString("n").writeString("").writeChar(int8_t(id == 61 ? 19 : 35)).writeString("");
        w.writeString("gp.q").writeInt(0).writeInt(0).writeInt(5000).writeInt(0).writeString("").writeString("");
        w.writeInt(0).writeChar(0);
    }
    deliver(kQuickMenu, w);
    QuickChargeMenu* quick = dynamic_cast<QuickChargeMenu*>(scene()->getChildByName(QuickChargeMenu::kName));
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->getSelected()->getItemId(), 61);
    // The records hold no position of their own; the 3 comes from the second byte of the header.
    EXPECT_EQ(quick->getSelected()->getPosition(), 3) << "the lobby copies the header's position";
    quick->typeCallBack(test::found(quick->getpBg()->getChildByTag(100001), "the second channel"));
    quick->onPaySpritePro(nullptr);
    EXPECT_EQ(scene()->getChildByName(QuickChargeMenu::kName), nullptr) << "the lobby's menu closes on pay";
    ASSERT_EQ(requestsOf(kOrder).size(), 1u);
    test::PayloadReader r = requestsOf(kOrder)[0].reader();
    r.readInt();
    EXPECT_EQ(r.readInt(), 62);

    PayloadWriter empty;
    // The same header with a record count of zero.
    empty.writeChar(2).writeChar(3).writeString("gold").writeChar(2).writeInt(0).writeInt(600).writeShort(0);
    deliver(kQuickMenu, empty);
    EXPECT_EQ(scene()->getChildByName(QuickChargeMenu::kName), nullptr);
    ASSERT_FALSE(menuRequests().empty());
    EXPECT_EQ(menuRequests().back(), std::make_pair(0, 1)) << "no quick offer: the diamonds instead";
}

}  // namespace
