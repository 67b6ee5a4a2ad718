// Shop pieces seen through the real scenes: the channel pictures of each purchase window, the
// win-streak box's buy road at the table, the currency log and purchase history of the charge
// centre, and what a charge result does to the open purchase windows.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "HostClasses.h"
#include "ShopLobbyFixture.h"
#include "ShopPayloads.h"
#include "TableFlowFixture.h"
#include "scene/TablePayloads.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Reward/MagicDataStruct.h"
#include "View/Reward/TequanLayer.h"
#include "View/Shop/BankBeanLogDialog.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/ChargeListLayer.h"
#include "View/Shop/FirstChargeLayer.h"
#include "View/Shop/ChargeChooserKit.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/GameFastChargeLayer.h"
#include "View/Shop/GiftBagLayer.h"
#include "View/Shop/OfferChooser.h"
#include "View/Shop/QuickChargeMenu.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "ui/ListView.h"

namespace {

using test::PayloadWriter;

// JNI signature of a method that takes one String and returns an Object. Both fixtures and the two
// price tests register their getPriceInfo answers under it.
const char* const kPriceSig = "(Ljava/lang/String;)Ljava/lang/Object;";

eng::Node* find(eng::Node* root, const std::string& name) { return shoptest::findNamed(root, name); }

// A charge menu reply of request kind `kind` and menu id `menuId`, one item per channel type;
// item i has the product id "sku<i>" and costs 6 + i yuan.
PayloadWriter chargeMenu(int kind, int menuId, const std::vector<int>& types) {
    // The chained writes are the wire order, so moving or resizing one shifts every field after
    // it. The head ends with the number of items as a short, and an empty `types` gives a head
    // with no items behind it.
    PayloadWriter w;
    w.writeInt(menuId).writeChar(int8_t(kind)).writeChar(0).writeString("").writeShort(int16_t(types.size()));
    // Tests tell the items apart by index: item 1 has id 801 and product id "sku1", and an order
    // for it must carry 801.
    for (size_t i = 0; i < types.size(); ++i) {
        w.writeInt(800 + int(i)).writeString("offer").writeString("").writeChar(0).writeChar(1)
            .writeChar(int8_t(types[i])).writeChar(0);
        w.writeString("").writeString("").writeString("sku" + std::to_string(i));
        // The first amount is the same for each item and the second grows with the index, in
        // hundredths of a yuan. Item 2 gets 600 + 200 = 800, which the windows show as 8.00 when
        // the store gives no price.
        w.writeInt(600).writeInt(600 + 100 * int(i)).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
        w.writeString("").writeString("desc").writeString("").writeString("").writeChar(0).writeShort(0)
            .writeString("").writeChar(0).writeInt(0).writeChar(1);
        w.writeInt(1101).writeString("card").writeInt(2).writeInt(0).writeString("1101");
    }
    return w;
}

std::string pictureOf(eng::Node* node) {
    ZQTouchSprite* button = dynamic_cast<ZQTouchSprite*>(node);
    return button && button->getRendererNormal() ? button->getRendererNormal()->getPictureName() : "<none>";
}

// A picture of the history window's sheet.
constexpr const char* kSetLayerFrame = "SetLayerPanel.png";

// Lobby fixture for the purchase windows. It starts a real lobby scene on a fake billing host, and
// its helpers read back what the scene shows (windows, list lines, labels) and what the client
// sent. Tests deliver server replies and look at the result through these helpers.
class ShopLobby : public shoptest::LobbyFixture {
protected:
    void SetUp() override {
        // Calls GameFixture's SetUp directly, past LobbyFixture's, and starts the lobby itself as
        // the last step. User id, store price, frames and art are thus in place before the lobby
        // scene is built.
        test::GameFixture::SetUp();
        // The history test reads this id back as the first field of its request.
        UserData::getInstance()->setUserID(31);
        // One fixed price to begin with. The test that needs a price per product replaces this
        // answer with its own.
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", kPriceSig, host::HostValue("$5.99"));
        for (const char* f : {"Common2Button0.png", "Common2Button1.png", "Common2Close.png", "gift_money_bg_new.png",
                              "Common2Button3.png", "charge_line.png", "iconListBg.png", "hall_icon_bag.png", "charge_type_weixi.png",
                              "charge_type_zhifubao.png", "charge_type_select.png"})
            test::addFrame(f, 200, 90);
        writeArt("res/Images/Common/otherType.png", 150, 90);
        writeArt("res/Images/Common/charge_type_google.png", 150, 90);
        // Starts with the flag off, since the stored value decides whether the lobby opens the
        // quick-purchase gift. Only the case for that window turns it on, just before its menu
        // arrives.
        eng::UserDefault::getInstance()->setBoolForKey("diamond_null_key", false);
        // The sheet holds this single frame, so whether the frame cache knows it tells the history
        // test whether the sheet is loaded. The plist and the picture below belong together.
        test::writeSheet(resRoot() + "res/Images/SetLayer/SetLayer.plist", {kSetLayerFrame});
        writeArt("res/Images/SetLayer/SetLayer.png", 64, 64);
        startLobby();
    }
    // The charge centre as the lobby opens it for a menu reply.
    ChargeLayer* openCentre() {
        // Two items of channel type 0 give the centre cells to press. The result is null when the
        // reply opened no centre, so callers assert it before use.
        deliver(Msg::ChargeMenu, chargeMenu(0, 1, {0, 0}));
        stepSeconds(0.4f);
        return dynamic_cast<ChargeLayer*>(scene()->getChildByTag(LobbyTag::ChargeCentre));
    }
    // Looks only at the scene's direct children and keeps their order, so tests take back() as the
    // window opened last. The result is a separate vector, which lets a test remove windows while
    // looping over it; a loop over getChildren() itself would not allow that.
    template <class T>
    std::vector<T*> windowsOf() {
        std::vector<T*> out;
        for (eng::Node* n : scene()->getChildren())
            if (T* w = dynamic_cast<T*>(n)) out.push_back(w);
        return out;
    }
    // The generic requests sent: type code, first parameter.
    std::vector<std::pair<int, int>> infoRequests() {
        // Each request begins with a 64-bit field that is skipped, then the type as an unsigned
        // byte and the first parameter as an int. A press on the gold log button comes out as {91,
        // 2}. Whatever follows the first parameter is not looked at.
        std::vector<std::pair<int, int>> out;
        for (const test::ClientFrame& f : requestsOf(Msg::RequestInfo)) {
            test::PayloadReader r = f.reader();
            r.readLongLong();
            const int type = r.readUnsignedChar();
            out.emplace_back(type, r.readInt());
        }
        return out;
    }
    // Texts of the rows from top to bottom. A window without a list gives the same empty result as
    // a list without rows, so tests for the empty case also check that the list node exists.
    static std::vector<std::string> lines(ZQFrameBase* window) {
        std::vector<std::string> out;
        auto* list = dynamic_cast<eng::ui::ListView*>(find(window, "logList"));
        if (!list) return out;
        for (eng::ui::Widget* row : list->getItems())
            if (auto* l = dynamic_cast<eng::Label*>(find(row, "logLine"))) out.push_back(l->getString());
        return out;
    }
    // How far in from the background's left edge the window's list stands, in design units.
    static float listLeft(ZQFrameBase* window) {
        // Climbs from the list to the background, adding for each parent its position less its
        // anchor offset, which is where that parent's left edge stands. A list at 115 in a panel
        // placed at 517 with its anchor 617 in gives 115 + 517 - 617 = 15. The list's own anchor
        // is not subtracted, so the value is its left edge only when it is anchored there. -1
        // means no list or no background.
        eng::Node* list = find(window, "logList");
        if (!list || !window->getpBg()) return -1;
        float x = list->getPositionX();
        for (eng::Node* n = list->getParent(); n && n != window->getpBg(); n = n->getParent())
            x += n->getPositionX() - n->getAnchorPointInPoints().x;
        return x / D(1);
    }
    static std::string textOf(eng::Node* root, const std::string& name) {
        auto* l = dynamic_cast<eng::Label*>(find(root, name));
        return l ? l->getString() : "<none>";
    }
};

// Depth-first search that includes the root and returns the first match. getChildByTag sees direct
// children only, while the centre's buttons may lie deeper. If a tag occurs twice, the one met
// first wins.
eng::Node* byTag(eng::Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* hit = byTag(child, tag)) return hit;
    return nullptr;
}

// Follows the log both ways: the two buttons must ask for the right currency, and the replies must
// open dialogs with the right title, lines and empty state. The texts are written before the
// centre opens, because the expected titles come from them.
TEST_F(ShopLobby, TheLogButtonsAskForTheirLogAndTheReplyListsItsLines) {
    writeTexts("<ChargeLayer><string name=\"c_charge_diamond_list\">钻石明细</string>"
               "<string name=\"c_charge_gold_list\">金币明细</string></ChargeLayer>");
    ChargeLayer* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    clearRequests();
    ASSERT_TRUE(tapOn(byTag(centre, ChargeLayer::kGoldLog)));
    stepSeconds(0.4f);
    ASSERT_TRUE(tapOn(byTag(centre, ChargeLayer::kDiamondLog)));
    // The order follows the presses, gold first. The second number is the currency, with the same
    // values the reply carries: 2 for gold, 1 for diamonds.
    EXPECT_EQ(infoRequests(), (std::vector<std::pair<int, int>>{{91, 2}, {91, 1}}));

    struct Case {
        int type;
        std::vector<std::string> lines;
        std::string title;
    };
    // Only type 1 gets the diamond title. 0 and 7 stand for types other than the two known ones
    // and fall to the gold title; the case of type 0 also covers a reply without lines.
    const std::vector<Case> cases = {{1, {"12-01 +100 钻石", "12-02 -30 钻石"}, "钻石明细"},
                                     {2, {"12-03 +5000 金币"}, "金币明细"},
                                     {0, {}, "金币明细"},
                                     {7, {"x"}, "金币明细"}};
    for (const Case& c : cases) {
        PayloadWriter w;
        w.writeInt(0).writeChar(int8_t(c.type)).writeShort(int16_t(c.lines.size()));
        for (const std::string& line : c.lines) w.writeString(line);
        // Dialogs of earlier cases stay open, so the count climbs from 0 to 4 over the loop.
        // Comparing with the count before the reply shows that a new dialog opened and no old one
        // was refilled.
        const size_t before = windowsOf<BankBeanLogDialog>().size();
        deliver(Msg::CurrencyLog, w);
        std::vector<BankBeanLogDialog*> logs = windowsOf<BankBeanLogDialog>();
        ASSERT_EQ(logs.size(), before + 1) << "each reply opens its own dialog, type " << c.type;
        BankBeanLogDialog* log = logs.back();
        EXPECT_EQ(textOf(log, "logTitle"), c.title) << c.type;
        EXPECT_EQ(lines(log), c.lines) << c.type;
        // List and empty label exclude each other: with lines the list is visible and there is no
        // label, without lines the list node remains but is hidden and the label takes its place.
        EXPECT_EQ(test::found(find(log, "logList"), "the node logList")->isVisible(), !c.lines.empty());
        EXPECT_EQ(textOf(log, "logEmpty"), c.lines.empty() ? "暂无记录哦！" : "<none>") << c.type;
        EXPECT_NEAR(listLeft(log), 15, 0.01) << "the list in its 1234-wide panel, type " << c.type;
    }
    EXPECT_EQ(windowsOf<ChargeLayer>().size(), 1u) << "the centre stays under the logs";

    // Without a charge centre the log is left unread.
    for (BankBeanLogDialog* log : windowsOf<BankBeanLogDialog>()) log->removeFromParent();
    // The old dialogs and the centre must both be gone before the next reply, otherwise the final
    // check for no dialog would count leftovers.
    centre->removeFromParent();
    step();
    deliver(Msg::CurrencyLog, PayloadWriter().writeInt(0).writeChar(1).writeShort(1).writeString("x"));
    EXPECT_TRUE(windowsOf<BankBeanLogDialog>().empty());
}

// Checks the history from its button to the closing of its last window: the request sent, the text
// made for each purchase, the empty state, and how long the window's picture sheet stays loaded.
TEST_F(ShopLobby, TheHistoryButtonAsksForTheAddListAndTheReplyShowsOneLinePerPurchase) {
    ChargeLayer* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    clearRequests();
    ASSERT_TRUE(tapOn(byTag(centre, ChargeLayer::kHistory)));
    std::vector<test::ClientFrame> sent = requestsOf(Msg::ChargeMenuRequest);
    ASSERT_EQ(sent.size(), 1u);
    test::PayloadReader r = sent[0].reader();
    // The request carries the user id from SetUp, then 11 as the menu asked for, then 1.
    EXPECT_EQ(r.readInt(), 31);
    EXPECT_EQ(r.readUnsignedChar(), 11);
    EXPECT_EQ(r.readInt(), 1);

    struct Row {
        int amount;
        std::string before, after;
    };
    PayloadWriter w;
    // Amounts arrive in hundredths of a yuan and are shown in whole yuan with the rest dropped:
    // 600 gives 6, 650 also gives 6, and 99 gives 0. The two texts go around the amount, and an
    // empty one adds nothing.
    const std::vector<Row> rows = {{600, "A", "B"}, {650, "12-01", "钻石"}, {99, "c", ""}};
    w.writeInt(0).writeShort(int16_t(rows.size()));
    for (const Row& row : rows) w.writeInt(row.amount).writeString(row.before).writeString(row.after);
    deliver(Msg::PurchaseHistory, w);
    std::vector<ChargeListLayer*> histories = windowsOf<ChargeListLayer>();
    ASSERT_EQ(histories.size(), 1u);
    EXPECT_EQ(lines(histories[0]),
              (std::vector<std::string>{"A  成功购买6元B", "12-01  成功购买6元钻石", "c  成功购买0元"}));
    EXPECT_NEAR(listLeft(histories[0]), 36, 0.01) << "the list in its 1224-wide panel";
    EXPECT_EQ(windowsOf<ChargeLayer>().size(), 1u) << "the centre stays under the history";

    // A negative count must act like zero, opening the window with the hidden list and the "no
    // records" label, and not be taken for a large number of rows.
    for (int count : {0, -1}) {
        deliver(Msg::PurchaseHistory, PayloadWriter().writeInt(0).writeShort(int16_t(count)));
        histories = windowsOf<ChargeListLayer>();
        // Has to stop the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(histories.empty());
        EXPECT_TRUE(lines(histories.back()).empty()) << count;
        EXPECT_FALSE(test::found(find(histories.back(), "logList"), "the node logList")->isVisible()) << count;
        EXPECT_EQ(textOf(histories.back(), "logEmpty"), "暂无充值记录哦！") << count;
    }
    EXPECT_EQ(windowsOf<ChargeListLayer>().size(), 3u) << "each reply opens its own window";

    deliver(Msg::ChargeAddList, PayloadWriter().writeInt(0).writeShort(1).writeInt(600).writeString("A").writeChar(1).writeInt(2));
    EXPECT_EQ(windowsOf<ChargeListLayer>().size(), 3u) << "the older list opens nothing";

    // The history's pictures stay while one history window is open and go with the last.
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    EXPECT_NE(frames->getSpriteFrameByName(kSetLayerFrame), nullptr);
    for (size_t open = 3; open > 0; --open) {
        stepSeconds(0.4f);  // presses closer together count as one
        // The windows are collected afresh in each round, since the one just closed must not be
        // touched again. With three open, the frame must still be there after the first and second
        // close and be gone after the third.
        ASSERT_FALSE(windowsOf<ChargeListLayer>().empty());
        ASSERT_TRUE(tapOn(windowsOf<ChargeListLayer>().back()->getpClose()));
        ASSERT_EQ(windowsOf<ChargeListLayer>().size(), open - 1);
        EXPECT_EQ(frames->getSpriteFrameByName(kSetLayerFrame) != nullptr, open > 1) << open - 1 << " left open";
    }
    // A window opened again loads them again; its close unloads them again.
    deliver(Msg::PurchaseHistory, PayloadWriter().writeInt(0).writeShort(0));
    ASSERT_EQ(windowsOf<ChargeListLayer>().size(), 1u);
    EXPECT_NE(frames->getSpriteFrameByName(kSetLayerFrame), nullptr);
    // Takes the window away without its close button, so the unloading has to depend on the window
    // leaving the scene and not on the button's handler.
    windowsOf<ChargeListLayer>().back()->removeFromParentAndCleanup(true);
    step();
    EXPECT_EQ(frames->getSpriteFrameByName(kSetLayerFrame), nullptr) << "removed by its owner, it lets them go too";
}

// The currency log and the purchase history open over the charge centre as plain windows: a
// reply that opens one while touches are switched off leaves them off.
TEST_F(ShopLobby, TheCurrencyLogAndThePurchaseHistoryLeaveTheSwitchedOffDispatcherOff) {
    ASSERT_NE(openCentre(), nullptr);
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // Switched off only after the centre is open, so that nothing but the two replies could switch
    // it on again.
    dispatcher->setEnabled(false);
    deliver(Msg::CurrencyLog, shoptest::currencyLog(1, {"x"}));
    ASSERT_EQ(windowsOf<BankBeanLogDialog>().size(), 1u);
    EXPECT_FALSE(dispatcher->isEnabled()) << "the currency log";
    deliver(Msg::PurchaseHistory, shoptest::purchaseHistory({600}));
    ASSERT_EQ(windowsOf<ChargeListLayer>().size(), 1u);
    EXPECT_FALSE(dispatcher->isEnabled()) << "the purchase history";
    // The dispatcher belongs to the Director singleton and not to this scene, so the test switches
    // it back on itself.
    dispatcher->setEnabled(true);
}

TEST_F(ShopLobby, ACutChannelListDropsWithOneLineAndTakesTheWaitIndicatorAwaySoTheCentreAnswersTouches) {
    ChargeLayer* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    stepSeconds(0.4f);
    // Pressing the first cell brings up the wait indicator at once, but the request for the
    // channels goes out later: the log is cleared after the press, and one request is still
    // counted 1.1 seconds on.
    ASSERT_TRUE(tapOn(byTag(centre, ChargeLayer::kCellTagBase)));
    EXPECT_NE(scene()->getChildByTag(GlobalView::kLoadingTag), nullptr) << "the wait for the channels";
    clearRequests();
    stepSeconds(1.1f);
    ASSERT_EQ(requestsOf(Msg::ChargeMenuRequest).size(), 1u);
    test::Bytes cut = chargeMenu(800, 0, {19, 13}).bytes();
    // The head still announces two items, but the data ends inside the second one. The first item
    // is complete, so an empty menu list afterwards shows that a broken reply is dropped as a
    // whole and not kept up to the break.
    cut.resize(cut.size() - 9);
    deliver(Msg::ChargeMenu, cut);
    EXPECT_EQ(logCount(" dropped by "), 1);
    EXPECT_EQ(centre->getChooser(), nullptr);
    EXPECT_TRUE(centre->getChargeMenus().empty()) << "nothing of the cut list is kept";
    EXPECT_EQ(scene()->getChildByTag(GlobalView::kLoadingTag), nullptr) << "no wait indicator left over the centre";
    clearRequests();
    stepSeconds(0.4f);
    // Uses a real tap, not a direct call of the handler, because a cover left over the centre
    // would swallow it and no request would follow.
    ASSERT_TRUE(tapOn(byTag(centre, ChargeLayer::kGoldTab)));
    EXPECT_EQ(requestsOf(Msg::ChargeMenuRequest).size(), 1u) << "the centre takes touches again";
}

// Builds the server's answer to a purchase. The second field is the result, where 1 is the success
// and the tests use 0 and 2 as failures. The last two strings are the new diamond and gold
// balances, which the client takes over for any of the three.
PayloadWriter chargeResult(int result) {
    PayloadWriter w;
    w.writeInt(0).writeChar(int8_t(result)).writeString("notice").writeChar(0).writeChar(0);
    for (int i = 0; i < 4; ++i) w.writeString("");
    w.writeInt(0).writeString("").writeInt(0).writeString("").writeString("").writeInt(0).writeChar(0);
    w.writeString("10").writeString("20");
    return w;
}

// Opens four purchase windows at once and delivers one result, three times over with different
// results. Each window has its own rule, so a change to the handling of one must leave the others
// as they are.
TEST_F(ShopLobby, AChargeResultTreatsEachOpenPurchaseWindowByItsRule) {
    eng::UserDefault::getInstance()->setStringForKey(FirstChargeLayer::kStampKey, "5");
    struct Case {
        int result;
        bool success;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        TequanLayer* cards = TequanLayer::create(0);
        FirstChargeLayer* offer = FirstChargeLayer::create("", 5);
        FundLayer* fund = FundLayer::create();
        GiftBagLayer* bag = GiftBagLayer::create();
        ASSERT_TRUE(cards && offer && fund && bag);
        scene()->addChild(cards, 200, LobbyTag::PrivilegeCards);
        cards->setName("the window before");  // a new window may take the freed one's address
        scene()->addChild(offer, 200, LobbyTag::FirstCharge);
        scene()->addChild(fund, 200, LobbyTag::Fund);
        scene()->addChild(bag, 200, LobbyTag::GiftPacks);
        stepSeconds(0.4f);
        // Set to 1 and the button made visible in each round, so that both have something to lose:
        // a success must bring them to 0 and hidden, a failure must leave them.
        UserData::getInstance()->setFirstCharge(1);
        // The first-purchase button lives on the welfare panel, opened as by its button.
        lobby->getpMainView()->getpTopBar()->showFuLi();
        ZQTouchSprite* firstBuy = lobby->getpMainView()->getpTopBar()->getpLiBaoBtn();
        ASSERT_NE(firstBuy, nullptr);
        firstBuy->setVisible(true);
        // Requests sent while the windows were opening are dropped here; the exact list compared
        // below may hold only what the result causes.
        clearRequests();

        deliver(Msg::ChargeResult, chargeResult(c.result));
        step();
        // 1029, whatever the result: asked again and built anew.
        eng::Node* newCards = scene()->getChildByTag(LobbyTag::PrivilegeCards);
        ASSERT_NE(newCards, nullptr) << "the node tagged LobbyTag::PrivilegeCards";
        EXPECT_NE(dynamic_cast<TequanLayer*>(newCards), nullptr) << c.result;
        EXPECT_NE(newCards->getName(), "the window before") << c.result;
        // 1030 closes whatever the result; only a success ends the offer.
        EXPECT_EQ(scene()->getChildByTag(LobbyTag::FirstCharge), nullptr) << c.result;
        EXPECT_EQ(firstBuy->isVisible(), !c.success) << c.result;
        EXPECT_EQ(UserData::getInstance()->getFirstCharge(), c.success ? 0 : 1) << c.result;
        // 1022 asks for its tab again, 1024 closes: only on success.
        EXPECT_EQ(scene()->getChildByTag(LobbyTag::Fund), fund) << c.result;
        // Reads as "the bag is still there exactly when the purchase failed". The fund window
        // above is compared by address as well, so it must be the same window and not a new one in
        // its place.
        EXPECT_EQ(scene()->getChildByTag(LobbyTag::GiftPacks) == bag, !c.success) << c.result;
        // The privilege cards ask again with {10, 0} for each result. A success adds the fund's
        // request for the tab it shows, in that order, so result 1 gives two requests while 0 and
        // 2 give one.
        std::vector<std::pair<int, int>> expected = {{10, 0}};
        if (c.success) expected.emplace_back(81, fund->getCurTab());
        EXPECT_EQ(infoRequests(), expected) << c.result;
        EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "10");
        EXPECT_EQ(UserData::getInstance()->getGameGold(), "20");

        // The next round adds windows under the same tags, and a lookup by tag would find a
        // leftover first. The first-purchase offer is not in the list because the result has
        // already closed it.
        for (int tag : {LobbyTag::PrivilegeCards, LobbyTag::Fund, LobbyTag::GiftPacks}) scene()->removeChildByTag(tag);
        for (CommDialog* d : windowsOf<CommDialog>()) d->removeFromParent();
        step();
    }
}

// 19 and 35 have their own pictures; 8 and 11 are "any other", which the gift windows show
// as WeChat Pay and the fund window as the plain other-channel picture.
TEST_F(ShopLobby, EachWindowsChooserShowsAnUnknownChannelWithItsOwnPicture) {
    const std::vector<int> types = {19, 8, 11, 35};
    const std::vector<std::string> gift = {"res/Images/Common/charge_type_google.png", "charge_type_weixi.png",
                                           "charge_type_weixi.png", "charge_type_weixi.png"};
    const std::vector<std::string> fund = {"res/Images/Common/charge_type_google.png",
                                           "res/Images/Common/otherType.png", "res/Images/Common/otherType.png",
                                           "charge_type_weixi.png"};

    GiftBagLayer* bag = GiftBagLayer::create();
    scene()->addChild(bag, 200, LobbyTag::GiftPacks);
    stepSeconds(0.4f);
    deliver(Msg::ChargeMenu, chargeMenu(17, 7, types));
    stepSeconds(0.4f);
    // The gift bag keeps the menu reply and opens its chooser only on the buy press, whereas the
    // fund window further down opens its chooser straight from the reply.
    ASSERT_TRUE(tapOn(bag->getBtn_buy()));
    ASSERT_NE(bag->getChooser()->getpChooser(), nullptr);
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(pictureOf(bag->getChooser()->getpChooser()->getpBg()->getChildByTag(chargekit::kChannelTagBase + int(i))),
                  gift[i])
            << "gift bag, channel type " << types[i];
    // Closed before the second half, so that the fund window is the only purchase window open when
    // its own reply comes.
    bag->removeFromParent();
    step();

    FundLayer* made = FundLayer::create();
    scene()->addChild(made, 200, LobbyTag::Fund);
    stepSeconds(0.4f);
    deliver(Msg::ChargeMenu, chargeMenu(0, 9, types));
    ASSERT_NE(made->getChooser()->getpChooser(), nullptr);
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(pictureOf(made->getChooser()->getpChooser()->getpBg()->getChildByTag(chargekit::kChannelTagBase + int(i))),
                  fund[i])
            << "fund, channel type " << types[i];
}

// A channel press shows the store's price of the chosen channel; a channel the store has no price
// for shows its own record's amount, never the price of the channel chosen before.
TEST_F(ShopLobby, AChannelPressShowsTheStoresPriceOfTheChosenChannelInEachOfferWindow) {
    // Answers by product id: "sku0" costs $0.99, "sku1" $1.99, and any other id gets an empty
    // string, which stands for a product the store has no price for. It replaces the fixed price
    // from SetUp.
    fakeHost().answerWith(host::kGooglePlayBillingClass, "getPriceInfo", kPriceSig, [](const host::HostArgs& args) {
        const std::string sku = args.at(0).textValue();
        return host::HostValue(sku == "sku0" ? "$0.99" : sku == "sku1" ? "$1.99" : "");
    });
    const std::vector<int> types = {19, 13, 35};
    // One way to open each kind of window. `open` brings it to the point where its chooser shows
    // and returns it as the common host interface, so the loop below can run the same steps on all
    // four. `tag` is used to remove it afterwards.
    struct Host {
        const char* what;
        int tag;
        std::function<OfferChooserHost*()> open;
    };
    const Host hosts[] = {
        {"privilege cards", LobbyTag::PrivilegeCards,
         [&] {
             TequanLayer* cards = TequanLayer::create(0);
             scene()->addChild(cards, 200, LobbyTag::PrivilegeCards);
             stepSeconds(0.4f);
             deliver(Msg::ChargeMenu, chargeMenu(7, 88, types));
             return cards;
         }},
        {"fund", LobbyTag::Fund,
         [&] {
             FundLayer* fund = FundLayer::create();
             scene()->addChild(fund, 200, LobbyTag::Fund);
             stepSeconds(0.4f);
             deliver(Msg::ChargeMenu, chargeMenu(0, 9, types));
             return fund;
         }},
        {"gift bag", LobbyTag::GiftPacks,
         [&] {
             GiftBagLayer* bag = GiftBagLayer::create();
             scene()->addChild(bag, 200, LobbyTag::GiftPacks);
             stepSeconds(0.4f);
             deliver(Msg::ChargeMenu, chargeMenu(17, 7, types));
             stepSeconds(0.4f);
             EXPECT_TRUE(tapOn(bag->getBtn_buy()));
             return bag;
         }},
        {"quick-purchase gift", LobbyTag::FastCharge,
         [&]() -> OfferChooserHost* {
             // The lobby opens it for a pack of its kind while the player is short of diamonds.
             eng::UserDefault::getInstance()->setBoolForKey("diamond_null_key", true);
             // This window is not added by hand like the other three; the lobby creates it on this
             // reply, so it has to be fetched by its tag.
             deliver(Msg::ChargeMenu, chargeMenu(18, 7, types));
             auto* quick = dynamic_cast<GameFastChargeLayer*>(scene()->getChildByTag(LobbyTag::FastCharge));
             // This null return is why the lambda spells out its return type: with two returns of
             // different types the compiler could not deduce one.
             if (!quick) return nullptr;
             stepSeconds(0.4f);
             EXPECT_TRUE(tapOn(quick->getBtn_buy()));
             return quick;
         }},
    };
    for (const Host& h : hosts) {
        OfferChooserHost* window = h.open();
        OfferChooser* chooser = window ? window->getChooser() : nullptr;
        ASSERT_TRUE(chooser && chooser->getpChooser()) << h.what;
        eng::Node* bg = chooser->getpChooser()->getpBg();
        eng::Node* pay = bg->getChildByTag(chargekit::kPayButtonTag);
        // Checked before any press: the first channel is already chosen when the chooser opens,
        // and its store price is shown.
        EXPECT_EQ(textOf(pay, "payPrice"), "$0.99") << h.what;
        // The order matters. Channel 2 has no store price and comes right after channel 1, so a
        // price left standing would show as $1.99 in place of its own 8.00. Going back to channel
        // 0 shows that the store price returns. The literal is split because a hex escape would
        // take the following 8 as another digit.
        for (const auto& press :
             std::vector<std::pair<int, std::string>>{{1, "$1.99"}, {2, "\xEF\xBF\xA5" "8.00"}, {0, "$0.99"}}) {
            window->typeCallBack(test::found(bg->getChildByTag(chargekit::kChannelTagBase + press.first), "the node tagged chargekit::kChannelTagBase + press.first"));
            EXPECT_EQ(textOf(pay, "payPrice"), press.second) << h.what << ", channel " << press.first;
        }
        // The last press above chose channel 0, so channel 1 is chosen again before paying. An
        // order that ignored the choice would carry 800 and not 801.
        window->typeCallBack(test::found(bg->getChildByTag(chargekit::kChannelTagBase + 1), "the node tagged chargekit::kChannelTagBase + 1"));
        clearRequests();
        window->onPaySpritePro(pay);
        ASSERT_EQ(requestsOf(Msg::ChargeOrder).size(), 1u) << h.what;
        test::PayloadReader order = requestsOf(Msg::ChargeOrder)[0].reader();
        order.readInt();
        EXPECT_EQ(order.readInt(), 801) << h.what << ": the channel chosen through the window";
        // Paying closes the chooser while the window around it stays, so the window still has to
        // be removed below.
        EXPECT_EQ(chooser->getpChooser(), nullptr) << h.what;
        scene()->removeChildByTag(h.tag);
        for (CommDialog* d : windowsOf<CommDialog>()) d->removeFromParent();
        step();
    }
}

// An item of the gift pack's detail is 22 bytes at least: a one-character name and no picture fit.
TEST_F(ShopLobby, AGiftPackWithShortNamesOpensItsDetail) {
    deliver(Msg::GiftPackInfo, shoptest::giftPack({{3, "金", ""}, {1, "卡", ""}}));
    std::vector<CommDialog*> shown = windowsOf<CommDialog>();
    ASSERT_EQ(shown.size(), 1u) << "the detail dialog";
    EXPECT_TRUE(test::showsText(shown[0], "礼包详情"));
}

// The table: the win-streak box's buy button.


class WinStreakBuy : public tabletest::TableFlow {
protected:
    // Here the base SetUp runs first, as no scene of this fixture's own is started. Each test
    // enters the table itself with enterTable(), after the price and pictures below are in place.
    void SetUp() override {
        tabletest::TableFlow::SetUp();
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", kPriceSig, host::HostValue("$0.99"));
        for (const char* f : {"Common2Button0.png", "Common2Close.png", "charge_type_select.png"})
            test::addFrame(f, 200, 90);
        writeArt("res/Images/Common/charge_type_google.png", 150, 90);
        writeArt("res/Images/Common/smsType.png", 150, 90);
    }
    // The menu, or null while it is closed.
    QuickChargeMenu* quickIfOpen() { return dynamic_cast<QuickChargeMenu*>(scene()->getChildByName(QuickChargeMenu::kName)); }
    // For places where the menu has to be open. Checks that it is closed, or may be, use
    // quickIfOpen().
    QuickChargeMenu* quick() { return test::found(quickIfOpen(), "the quick charge menu"); }
    // The smallest reward list the win-streak box can show: one item, whose picture is given by
    // number.
    static std::vector<MagicDataStruct> oneItem() {
        MagicDataStruct m;
        m.MagicName = "card";
        m.MagicCount = 1;
        m.MagicPic = "1101";
        return {m};
    }
};

// Plays the whole buy road once for each kind of box: open the box, press buy, check the request
// field by field, deliver the reply and see the table's own menu open above the box.
TEST_F(WinStreakBuy, EachKindAsksForItsMenuWithTheBoxItemAndTheReplyOpensTheTablesMenu) {
    struct Case {
        int kind, menu;
    };
    const Case cases[] = {{1, 13}, {2, 14}, {3, 15}, {4, 16}};
    GameBasicScene* table = enterTable();
    for (const Case& c : cases) {
        // The last argument packs the kind and the item id with a comma. "2,4242" must lead to a
        // request for menu 14 that carries 4242.
        table->showlianAwardBox(oneItem(), "d", std::to_string(c.kind) + ",4242");
        eng::Node* box = nullptr;
        for (eng::Node* child : table->getChildren())
            if (child->getName() == "lianAwardBox") box = child;
        ASSERT_NE(box, nullptr);
        clearRequests();
        stepSeconds(0.4f);
        ASSERT_TRUE(tapOn(find(box, "lianAwardBuy"))) << c.kind;
        EXPECT_TRUE(scene()->getChildByTag(GlobalView::kLoadingTag) != nullptr) << "the wait indicator, kind " << c.kind;
        std::vector<test::ClientFrame> sent = requestsOf(Msg::ChargeMenuRequest);
        ASSERT_EQ(sent.size(), 1u) << c.kind;
        test::PayloadReader r = sent[0].reader();
        EXPECT_EQ(r.readInt(), UserData::getInstance()->getUserID());
        EXPECT_EQ(r.readUnsignedChar(), c.menu);
        EXPECT_EQ(r.readInt(), 2);
        EXPECT_EQ(r.readUnsignedChar(), 0);
        // This short and the int after it are read past without a check, only to reach the item
        // id. The check for the end of the frame below makes an added field fail the test.
        r.readShort();
        r.readInt();
        EXPECT_EQ(r.readInt(), 4242);
        EXPECT_EQ(r.readInt(), 0);
        EXPECT_EQ(r.readInt(), 0);
        EXPECT_EQ(r.readInt(), 0);
        EXPECT_TRUE(r.atEnd()) << c.kind;

        // The second channel is type 11. The table's menu gives it the SMS picture, while the
        // lobby's gift windows and fund window show other pictures for the same type.
        deliver(Msg::QuickChargeMenu, shoptest::quickMenu({19, 11}));
        ASSERT_NE(quick(), nullptr) << "the reply opens the table's quick-charge menu, kind " << c.kind;
        EXPECT_FALSE(scene()->getChildByTag(GlobalView::kLoadingTag) != nullptr) << "the menu closes the wait indicator";
        EXPECT_NE(quick()->getpBg()->getChildByTag(175), nullptr) << "the table's own close button";
        EXPECT_EQ(pictureOf(quick()->getpBg()->getChildByTag(chargekit::kChannelTagBase + 1)),
                  "res/Images/Common/smsType.png");
        EXPECT_EQ(box->getParent(), table) << "the box stays open";
        // Both go before the next round: the box search by name and the menu lookup would
        // otherwise find the ones from this round.
        quick()->removeFromParent();
        box->removeFromParent();
        step();
    }
}


TEST_F(WinStreakBuy, AReplyWithoutItemsReplacesTheEarlierOneShowsNoMenuAndLeavesNoWaitIndicator) {
    GameBasicScene* table = enterTable();
    table->showlianAwardBox(oneItem(), "d", "1,4242");
    eng::Node* box = nullptr;
    for (eng::Node* child : table->getChildren())
        if (child->getName() == "lianAwardBox") box = child;
    ASSERT_NE(box, nullptr);
    stepSeconds(0.4f);
    deliver(Msg::QuickChargeMenu, shoptest::quickMenu({19, 11}));
    ASSERT_NE(quick(), nullptr);
    ASSERT_EQ(table->getFasterChargeMenus().size(), 2u);
    // The first menu is taken away before the second reply, so finding none at the end means that
    // the empty reply opened none.
    quick()->removeFromParent();
    ASSERT_TRUE(tapOn(find(box, "lianAwardBuy")));
    ASSERT_NE(scene()->getChildByTag(GlobalView::kLoadingTag), nullptr);
    test::PayloadWriter none;
    // A complete head followed by a count of zero. It is a valid reply, not a cut one, so it must
    // take effect: the two stored items go and the wait indicator from the press is closed.
    none.writeChar(2).writeChar(3).writeString("gold").writeChar(2).writeInt(0).writeInt(600).writeShort(0);
    deliver(Msg::QuickChargeMenu, none);
    EXPECT_EQ(quickIfOpen(), nullptr);
    EXPECT_EQ(scene()->getChildByTag(GlobalView::kLoadingTag), nullptr);
    EXPECT_TRUE(table->getFasterChargeMenus().empty()) << "the earlier reply's items are gone";
}

// The table's chooser and quick-charge menu: the chosen channel's store price, or its own
// record's amount while the store has none; never the price of the channel chosen before.
using TablePrices = WinStreakBuy;

// TablePrices is the same fixture under a second name, which makes googletest list the price tests
// as a suite of their own. The two menus of the table go through the same steps and differ in how
// they open, which callback a press reaches, and the amount shown without a store price.
TEST_F(TablePrices, AChannelPressShowsTheStoresPriceOfTheChosenChannel) {
    GameBasicScene* table = enterTable();
    struct Host {
        const char* what;
        std::function<eng::Node*()> open;
        std::function<void(eng::Node*)> press;
        std::string unpriced;  // the third channel's own amount
    };
    const Host hosts[] = {
        {"the chooser",
         [&]() -> eng::Node* {
             // The third channel is item 2 of chargeMenu, whose own amount is 800, hence the 8.00
             // expected for it.
             deliver(Msg::ChargeMenu, chargeMenu(0, 13, {19, 35, 13}));
             auto* d = dynamic_cast<CommDialog*>(scene()->getChildByName("secondChargeMenu"));
             return d ? d->getpBg() : nullptr;
         },
         [&](eng::Node* button) { table->typeCallBackFirst(button); }, "\xEF\xBF\xA5" "8.00"},
        // The quick-charge menu's items share the reply's amount.
        {"the quick-charge menu",
         [&]() -> eng::Node* {
             deliver(Msg::QuickChargeMenu, shoptest::quickMenu({19, 35, 13}));
             return quickIfOpen() ? quickIfOpen()->getpBg() : nullptr;
         },
         [&](eng::Node* button) { table->typeCallBack(button); }, "\xEF\xBF\xA5" "6.00"},
    };
    std::string store;
    // The answer ignores the product and returns whatever `store` holds when it is asked. Changing
    // `store` between presses thus shows that a press asks the store again and does not reuse the
    // price from opening.
    fakeHost().answerWith(host::kGooglePlayBillingClass, "getPriceInfo", kPriceSig,
                          [&store](const host::HostArgs&) { return host::HostValue(store); });
    auto priced = [&store](const char* price) { store = price; };
    for (const Host& h : hosts) {
        priced("$0.99");
        eng::Node* bg = h.open();
        ASSERT_NE(bg, nullptr) << h.what;
        eng::Node* pay = bg->getChildByTag(chargekit::kPayButtonTag);
        auto price = [pay] {
            auto* l = pay ? dynamic_cast<eng::Label*>(find(pay, "payPrice")) : nullptr;
            return l ? l->getString() : std::string("<none>");
        };
        EXPECT_EQ(price(), "$0.99") << h.what;
        priced("$1.99");
        h.press(bg->getChildByTag(chargekit::kChannelTagBase + 1));
        EXPECT_EQ(price(), "$1.99") << h.what;
        priced("");
        h.press(bg->getChildByTag(chargekit::kChannelTagBase + 2));
        EXPECT_EQ(price(), h.unpriced) << h.what << ": the store has no price for it";
        // `bg` is only the background, so its parent is removed to take the whole window away
        // before the next menu opens.
        bg->getParent()->removeFromParent();
        step();
    }
}

// The quick-charge menu's plus sign between the product and its reward: "+", size 36, brown.
TEST_F(TablePrices, TheQuickChargeMenusPlusSignIsSmallAndBrown) {
    enterTable();
    deliver(Msg::QuickChargeMenu, shoptest::quickMenu({19}));
    ASSERT_NE(quick(), nullptr);
    std::vector<eng::Label*> plus;
    // Only direct children of the product row are searched, so a "+" elsewhere in the menu does
    // not count.
    for (eng::Node* n : test::found(find(quick()->getpBg(), "quickChargeProducts"), "the node quickChargeProducts")->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() == "+") plus.push_back(l);
    // Must stop the test on a mismatch, because plus[0] is read next.
    ASSERT_EQ(plus.size(), 1u) << "one reward, one plus sign";
    // The size is given in design units, so the expected value goes through the same D() scaling
    // as the layout.
    EXPECT_EQ(plus[0]->getSystemFontSize(), D(36));
    EXPECT_EQ(plus[0]->getTextColor(), eng::Color4B(135, 64, 42, 255));
}

}  // namespace
