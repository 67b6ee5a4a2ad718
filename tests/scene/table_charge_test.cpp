// The charge menus at the table: the pay-channel chooser and the charge result.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "HostClasses.h"
#include "View/Office/OfficeTaskLayer.h"
#include "scene/TablePayloads.h"
#include "ui/ListView.h"
#include "support/Found.h"

namespace {

using namespace tabletest;

// Drives the pay menus at a card table by delivering server messages and calling the table's own
// button callbacks. A charge-menu message opens a chooser dialog on the running scene, provided
// the host's billing class answers with a price, so tests set that answer before they deliver the
// menu. The chooser is looked up afresh by name after each step, and a null result is how a test
// sees that it has closed. A charge-result message, the close button and the pay button each end
// it in their own way.
constexpr int kChargeMenu = 0x640115, kChargeResult = 0x640103;

class TableCharge : public TableFlow {
protected:
    // Sets what the host answers when asked for a price. It has to run before the menu is
    // delivered, as an empty price keeps the chooser from opening.
    void priced(const char* price) {
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                          host::HostValue(price));
    }
    // The cast passes a null child through, so this gives null both when no chooser is open and
    // when the node of that name is not a CommDialog.
    CommDialog* chooser() {
        return dynamic_cast<CommDialog*>(
            eng::Director::getInstance()->getRunningScene()->getChildByName("secondChargeMenu"));
    }
    // Searches depth first, the root itself included, and returns the first match. A null root
    // gives null, so lookups can be chained without a check between them.
    static eng::Node* find(eng::Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->getName() == name) return root;
        for (eng::Node* child : root->getChildren())
            if (eng::Node* hit = find(child, name)) return hit;
        return nullptr;
    }
};

TEST_F(TableCharge, ChannelButtonsInARowWithTheMarkerOnTheSelectedOne) {
    priced("$1");
    GameBasicScene* table = enterTable();
    deliver(kChargeMenu, chargeMenu(13, {19, 35, 8}, 2));
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(table->getChargeMenus().size(), 3u);
    eng::Node* bg = test::found(chooser(), "the charge chooser")->getpBg();
    for (int i = 0; i < 3; ++i) {
        eng::Node* button = bg->getChildByTag(100000 + i);
        ASSERT_NE(button, nullptr) << i;
        // Each button stands 166 design units right of the one before: 132, 298 and 464 for the
        // three channels.
        EXPECT_EQ(button->getPosition().x, VisibleRect::getVec2ByDesign(132 + 166.0f * i, 105).x);
        // With no choice made yet, the marker sits on the first channel of the message.
        EXPECT_EQ(find(button, "chargeSelect") != nullptr, i == 0);
    }
    eng::ui::ListView* rewards = dynamic_cast<eng::ui::ListView*>(find(bg, "chargeRewardList"));
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getItemsCount(), 2u);
    EXPECT_EQ(rewards->getContentSize().width, VisibleRect::getSizeByDesign(588, 187).width);
    EXPECT_TRUE(rewards->isBackGroundImageScale9Enabled());
    // The callback is called with the third button in place of a touch. The marker must move, not
    // be copied, so both the old and the new button are looked at.
    table->typeCallBackFirst(test::found(bg->getChildByTag(100002), "the node tagged 100002"));
    EXPECT_EQ(find(bg->getChildByTag(100000), "chargeSelect"), nullptr);
    EXPECT_NE(find(bg->getChildByTag(100002), "chargeSelect"), nullptr);
}

TEST_F(TableCharge, AMenuOfIdZeroOrWithoutAPriceShowsNoChooser) {
    GameBasicScene* table = enterTable();
    deliver(kChargeMenu, chargeMenu(0, {19, 13}, 0));
    EXPECT_EQ(chooser(), nullptr);
    // A menu of id 0 is kept in this list and not in getChargeMenus(), one entry for each of its
    // two channels.
    EXPECT_EQ(table->getChargeFristMenus().size(), 2u);
    EXPECT_TRUE(table->getChargeMenus().empty());
    priced("");
    deliver(kChargeMenu, chargeMenu(14, {19}, 0));
    EXPECT_EQ(chooser(), nullptr);
    // The menu of id 14 opens nothing for want of a price, yet it still empties the list that the
    // menu of id 0 had filled.
    EXPECT_TRUE(table->getChargeFristMenus().empty());
}

TEST_F(TableCharge, AFirstPurchaseResultSetsTheBalancesAndClosesTheChooser) {
    struct Case {
        int result, kind;
        bool credited;
    };
    // Only result 1 together with kind 5 credits the player; changing either one leaves the
    // balances alone. The chooser closes and the result text shows in all three cases.
    for (const Case& c : {Case{1, 5, true}, Case{1, 2, false}, Case{0, 5, false}}) {
        priced("$1");
        enterTable();
        // The starting "1" differs from the credited 9000 and 88, so an untouched balance can be
        // told from a credited one.
        UserData::getInstance()->setGameGold("1");
        UserData::getInstance()->setGameDiamond("1");
        deliver(kChargeMenu, chargeMenu(13, {19}, 0));
        ASSERT_NE(chooser(), nullptr);
        deliver(kChargeResult, chargeResult(c.result, c.kind));
        EXPECT_EQ(chooser(), nullptr);
        EXPECT_NE(find(eng::Director::getInstance()->getRunningScene(), "chargeResultText"), nullptr);
        EXPECT_EQ(UserData::getInstance()->getGameGold(), c.credited ? "9000" : "1") << c.kind;
        EXPECT_EQ(UserData::getInstance()->getGameDiamond(), c.credited ? "88" : "1") << c.kind;
    }
}

TEST_F(TableCharge, TheChoosersCloseButtonLeavesTheTableUnlessTheOfficePanelIsOpen) {
    priced("$1");
    GameBasicScene* table = enterTable();
    // Tag 178 marks the office panel. While a child with this tag is on the table, closing the
    // chooser sends no request to leave.
    table->addChild(OfficeTaskLayer::create(), 1000, 178);
    deliver(kChargeMenu, chargeMenu(13, {19}, 0));
    ASSERT_NE(chooser(), nullptr);
    table->onTouchSpriteDepress(test::found(test::found(chooser(), "the charge chooser")->getpBg()->getChildByTag(176), "the node tagged 176"));
    step();
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_TRUE(requestsOf(0x060102).empty());

    table->removeChildByTag(178);
    deliver(kChargeMenu, chargeMenu(13, {19}, 0));
    ASSERT_NE(chooser(), nullptr);
    table->onTouchSpriteDepress(test::found(test::found(chooser(), "the charge chooser")->getpBg()->getChildByTag(176), "the node tagged 176"));
    step();
    // The requests are not cleared between the halves, but the first half ended with none, so this
    // one comes from the second close.
    EXPECT_EQ(requestsOf(0x060102).size(), 1u);
}

TEST_F(TableCharge, ThePayButtonOrdersTheSelectedChannelAndClosesTheChooser) {
    priced("$1");
    GameBasicScene* table = enterTable();
    deliver(kChargeMenu, chargeMenu(13, {19, 35, 8}, 0));
    ASSERT_NE(chooser(), nullptr);
    eng::Node* bg = test::found(chooser(), "the charge chooser")->getpBg();
    // Passes when the dialog has no built-in close button as well as when it has a hidden one;
    // closing goes through the button tagged 176.
    EXPECT_FALSE(test::found(chooser(), "the charge chooser")->getmClose() && test::found(chooser(), "the charge chooser")->getmClose()->isVisible()) << "the table's own close button";
    ASSERT_NE(bg->getChildByTag(176), nullptr);
    ASSERT_NE(bg->getChildByTag(10086), nullptr);
    // Picks index 2 of {19, 35, 8}, so the order must name channel 8 and not the preselected 19.
    table->typeCallBackFirst(test::found(bg->getChildByTag(100002), "the node tagged 100002"));
    clearRequests();
    table->onPaySpriteProFirst(test::found(bg->getChildByTag(10086), "the node tagged 10086"));
    EXPECT_EQ(requestsOf(Msg::ChargeOrder).size(), 1u);
    EXPECT_TRUE(logContains("getChargeType---->>8")) << "the order is for the channel chosen last";
    EXPECT_EQ(chooser(), nullptr);
}

}  // namespace
