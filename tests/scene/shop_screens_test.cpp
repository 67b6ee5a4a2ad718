// The charge centre with its chooser and the table's quick-charge menu as the player sees them:
// what is on screen and apart, and what the table's menu does with its buttons.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ShopKinds.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "HostClasses.h"
#include "ShopPayloads.h"
#include "TableFlowFixture.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Office/OfficeTaskLayer.h"
#include "View/Shop/BankBeanLogDialog.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/PropShopLayer.h"
#include "View/Shop/QuickChargeMenu.h"
#include "base/Director.h"
#include "renderer/CairoRenderer.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "ui/ListView.h"

namespace {

using tabletest::PayloadWriter;

// The first three are messages the tests deliver to the client; kLeave is one the client sends,
// counted among its requests.
constexpr int kMenu = 0x640115, kQuickMenu = 0x640110, kResult = 0x640103, kLeave = 0x060102;
// A JNI signature: one String argument, an Object returned. The fake host's answer is registered
// under class, method and signature together.
const char* const kPriceSig = "(Ljava/lang/String;)Ljava/lang/Object;";

// Searches depth first and tests the root itself before its children, so the first match in child
// order wins. A null root gives null, which allows a nested search without a check in between.
eng::Node* find(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* hit = find(child, name)) return hit;
    return nullptr;
}

// One record of a charge menu, written field by field in the order the client reads. The first 600
// is the price: the chooser shows it as 6.00 in money or as 600 diamonds. The menuData slot also
// carries the purchase counter of an exchange offer, such as "2/3".
void menuItem(PayloadWriter& w, int itemId, int chargeType, const std::string& menuData = "gp.x") {
    w.writeInt(itemId).writeString("offer").writeString("").writeChar(0).writeChar(1).writeChar(int8_t(chargeType));
    w.writeChar(0).writeString("").writeString("").writeString(menuData).writeInt(0).writeInt(600).writeInt(0);
    w.writeInt(0).writeInt(300).writeInt(30).writeString("").writeString("").writeString("").writeString("");
    w.writeChar(0).writeShort(0).writeString("").writeChar(0).writeInt(0).writeChar(1);
    w.writeInt(1101).writeString("card").writeInt(2).writeInt(0).writeString("1101");
}

// The menu id decides what the records stand for. Up to 2 it is a list of products with ids of
// their own, 40, 41, 42 and so on; above 2 it is the id of one product, and each record is another
// way to pay for it. So chargeMenu(1, ...) fills the centre, and chargeMenu(41, ...) then gives
// the channels of its second product.
PayloadWriter chargeMenu(int menuId, const std::vector<int>& types) {
    PayloadWriter w;
    w.writeInt(menuId).writeChar(0).writeChar(0).writeString("300,1000").writeShort(int16_t(types.size()));
    for (size_t i = 0; i < types.size(); ++i) menuItem(w, menuId > 2 ? menuId : 40 + int(i), types[i]);
    return w;
}

// The gold-for-diamonds list: offers of 600 diamonds with their purchase counters.
PayloadWriter exchangeMenu(const std::vector<std::string>& counters) {
    PayloadWriter w;
    w.writeInt(0).writeChar(4).writeChar(0).writeString("300,1000").writeShort(int16_t(counters.size()));
    for (size_t i = 0; i < counters.size(); ++i) menuItem(w, 70 + int(i), 0, counters[i]);
    return w;
}


// The shop's windows in the walk over every screen.
const bool kShopRows = [] {
    auto frameBg = [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<ZQFrameBase*>(n), "the ZQFrameBase")->getpBg(); };
    auto onRunning = [](eng::Node* n) {
        eng::Director::getInstance()->getRunningScene()->addChild(n, 1000, 4242);
        return n;
    };
    // onRunning is captured by copy because the stored lambda is called long after this
    // initialiser has returned; a reference to the local would dangle.
    test::addScreenWindow(
        {"PropShopLayer", [onRunning] { return onRunning(PropShopLayer::create(1)); }, frameBg, true, true});
    test::addScreenWindow(
        {"BankBeanLogDialog",
         [onRunning] { return onRunning(BankBeanLogDialog::create(Currency::Diamonds, {"+100", "-20"})); }, frameBg,
         true, true});
    return true;
}();

class ShopScreens : public tabletest::TableFlow {
protected:
    void SetUp() override {
        tabletest::TableFlow::SetUp();
        UserData::getInstance()->setUserID(31);
        // The store price comes from the Java side on a device; here the fake host answers each
        // such query with the same text.
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", kPriceSig, host::HostValue("$0.99"));
        // Grey art of plausible sizes, so that the windows take their real places.
    writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
    writeArt("res/Images/Common/CommonDialogBg.png", 1255, 715);
    writeArt("res/Images/Common/charge_type_google.png", 150, 90);
    writeArt("res/Images/Common/smsType.png", 150, 90);
    for (const char* frame : {"charge_type_weixi.png", "charge_type_zhifubao.png"}) test::addFrame(frame, 150, 90);
    test::addFrame("Common2Button0.png", 300, 100);
    test::addFrame("Common2Button1.png", 260, 90);
    test::addFrame("Common2Close.png", 90, 90);
    test::addFrame("charge_item_bg_jinbi.png", 340, 500);
    test::addFrame("charge_magic_bg.png", 200, 200);
    test::addFrame("charge_type_select.png", 150, 90);
    test::addFrame("charge_damind.png", 60, 60);
    }
    // The menu, or null while it is closed.
    QuickChargeMenu* quickIfOpen() { return dynamic_cast<QuickChargeMenu*>(scene()->getChildByName(QuickChargeMenu::kName)); }
    QuickChargeMenu* quick() { return test::found(quickIfOpen(), "the quick charge menu"); }
};

TEST_F(ShopScreens, TheChargeCentreWithItsChooserShowsItsPartsApart) {
    // The shipped text table: the exchange price is its markup, drawn.
    runScene(LobbyScene::create());
    // The centre has to be open before the channels arrive, as the chooser belongs to it: the
    // first menu opens the centre, the second opens the chooser on product 41.
    deliver(kMenu, chargeMenu(1, {0, 0, 0}));
    ChargeLayer* centre = dynamic_cast<ChargeLayer*>(scene()->getChildByTag(LobbyTag::ChargeCentre));
    ASSERT_NE(centre, nullptr);
    deliver(kMenu, chargeMenu(41, {19, 35, 13}));
    CommDialog* chooser = centre->getChooser();
    ASSERT_NE(chooser, nullptr);
    stepSeconds(0.5f);
    eng::CairoRenderer renderer;
    ASSERT_TRUE(renderer.renderScene(1920, 1080));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    eng::Node* bg = chooser->getpBg();
    eng::Node* pay = bg->getChildByTag(10086);
    eng::Label* title = dynamic_cast<eng::Label*>(find(bg, "chooserTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "购买钻石");
    EXPECT_TRUE(drawn.onScreen(title, "the chooser's title"));
    EXPECT_TRUE(drawn.onScreen(pay, "the pay button"));
    EXPECT_TRUE(drawn.onScreen(find(bg, "chooserProducts"), "the product area"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(drawn.onScreen(bg->getChildByTag(100000 + i), "a channel button"));
        EXPECT_TRUE(drawn.apart(bg->getChildByTag(100000 + i), pay, "a channel and the pay button"));
    }
    EXPECT_TRUE(drawn.apart(bg->getChildByTag(100000), bg->getChildByTag(100001), "two channels"));
    EXPECT_TRUE(drawn.apart(find(bg, "chooserTitle"), find(bg, "chooserProducts"), "the title and the products"));
    // A channel press relabels the pay button with the selected record's price.
    centre->typeCallBack(test::found(bg->getChildByTag(100002), "the node tagged 100002"));
    eng::Label* price = dynamic_cast<eng::Label*>(find(pay, "payPrice"));
    ASSERT_NE(price, nullptr);
    // The bytes are the full-width yen sign in UTF-8. The literal is split because a hex escape
    // takes in every hex digit after it, and the 6 of the price is one. The record's 600 is shown
    // in units of a hundred.
    EXPECT_EQ(price->getString(), "\xEF\xBF\xA5" "6.00");

    // The third tab: no channels; the pay button, nearer the middle, shows the price in diamonds as
    // the diamond picture and the amount (the markup drawn, never its raw text).
    ASSERT_TRUE(tapOn(chooser->getmClose()));
    step();
    ASSERT_EQ(centre->getChooser(), nullptr);
    // 1000 diamonds cover the offer's price of 600, so a short balance plays no part in what
    // opens.
    UserData::getInstance()->setGameDiamond("1000");
    deliver(kMenu, exchangeMenu({"0/0", "2/3"}));
    ASSERT_EQ(centre->getCurTab(), 3);
    eng::ui::ListView* list = dynamic_cast<eng::ui::ListView*>(find(centre, "chargeProducts"));
    ASSERT_TRUE(list && list->getItemsCount() == 2u);
    stepSeconds(0.4f);  // presses closer together count as one
    // The cell's tag is the base plus its place in the list, so this is the second offer, the one
    // whose counter "2/3" is expected in the chooser below.
    ASSERT_TRUE(tapOn(test::found(list->getItem(1), "item 1 of the list")->getChildByTag(ChargeLayer::kCellTagBase + 1)));
    step();
    // The first chooser is gone, so the chooser, its background and the pay button are all fetched
    // again; the old pointers must not be used. The new drawing gets a DrawnLayout of its own for
    // the same reason.
    chooser = centre->getChooser();
    ASSERT_NE(chooser, nullptr);
    stepSeconds(0.5f);
    ASSERT_TRUE(renderer.renderScene(1920, 1080));
    test::DrawnLayout exchange(renderer, eng::Size(1920, 1080));
    bg = chooser->getpBg();
    pay = bg->getChildByTag(10086);
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->getPosition(), DP(897, 100));
    SuperRichText2* diamonds = dynamic_cast<SuperRichText2*>(find(pay, "payPrice"));
    ASSERT_NE(diamonds, nullptr) << "the diamond price is drawn as markup";
    EXPECT_EQ(diamonds->getContentSize(), DS(284, 80));
    EXPECT_EQ(diamonds->getPosition(), eng::Vec2(0, D(20)));
    EXPECT_TRUE(test::showsText(diamonds, "600"));
    bool picture = false;
    // Walks the whole tree under the price with a vector as a stack, since the picture may sit at
    // any depth inside the rich text.
    std::vector<eng::Node*> nodes{diamonds};
    while (!nodes.empty()) {
        eng::Node* n = nodes.back();
        nodes.pop_back();
        if (eng::Sprite* s = dynamic_cast<eng::Sprite*>(n)) picture = picture || s->getPictureName() == "charge_damind.png";
        for (eng::Node* c : n->getChildren()) nodes.push_back(c);
    }
    EXPECT_TRUE(picture) << "the diamond picture beside the amount";
    // Raw markup would show up as a label with an opening bracket, so none of the button's texts
    // may contain one.
    for (const std::string& text : test::textsIn(pay)) EXPECT_EQ(text.find('['), std::string::npos) << text;
    EXPECT_TRUE(test::showsText(bg, "2/3"));
    EXPECT_TRUE(exchange.onScreen(diamonds, "the diamond price"));
    EXPECT_TRUE(exchange.onScreen(find(bg, "chooserExchangeCount"), "the exchanges left"));
    exchange.expectApart({{pay, "the pay button"},
                          {find(bg, "chooserExchangeCount"), "the exchanges left"},
                          {find(bg, "chooserProducts"), "the product area"},
                          {find(bg, "chooserTitle"), "the chooser's title"}});
}

TEST_F(ShopScreens, TheTablesQuickChargeMenuStaysOpenAfterPayAndClosesOnTheResult) {
    GameBasicScene* table = enterTable();
    deliver(kQuickMenu, shoptest::quickMenu({19, 11}));
    ASSERT_NE(quick(), nullptr);
    EXPECT_EQ(quick()->getSelected()->getPosition(), 0) << "the table keeps position 0";
    eng::Node* bg = quick()->getpBg();
    // The table's menu is closed by its own button, tag 175, whose press the table handles; the
    // dialog's usual close button is hidden.
    ASSERT_NE(bg->getChildByTag(175), nullptr);
    EXPECT_FALSE(quick()->getmClose()->isVisible());
    quick()->typeCallBack(test::found(bg->getChildByTag(100001), "the node tagged 100001"));
    // The requests are not cleared between the two presses, so the count goes from 1 to 2. The
    // second order is sent by the table's handler, which must find the open menu and its selected
    // channel by itself.
    quick()->onPaySpritePro(nullptr);
    ASSERT_NE(quick(), nullptr) << "the table's menu stays open after the pay press";
    EXPECT_EQ(requestsOf(0x640112).size(), 1u);
    table->onPaySpritePro(nullptr);
    ASSERT_NE(quick(), nullptr);
    EXPECT_EQ(requestsOf(0x640112).size(), 2u) << "the table's own pay handler orders through the open menu";
    PayloadWriter r;
    r.writeInt(0).writeChar(1).writeString("ok").writeChar(2).writeChar(0);
    for (int i = 0; i < 4; ++i) r.writeString("");
    r.writeInt(0).writeString("").writeInt(0).writeString("").writeString("").writeInt(0).writeChar(0);
    r.writeString("1").writeString("2");
    // Only the charge result closes the menu. Paying leaves it open, so the player can try again
    // while no result has come.
    deliver(kResult, r);
    EXPECT_EQ(quickIfOpen(), nullptr) << "the charge result closes it";
}

// The menu closes in both halves; what differs is whether the leave request follows. With the task
// panel on the table, under tag 178, the player stays seated. Once the panel is removed, the same
// press also leaves the table.
TEST_F(ShopScreens, TheTablesCloseButtonLeavesTheTableUnlessTheTaskPanelIsOpen) {
    GameBasicScene* table = enterTable();
    table->addChild(OfficeTaskLayer::create(), 1000, 178);
    deliver(kQuickMenu, shoptest::quickMenu({19}));
    ASSERT_NE(quick(), nullptr);
    table->onTouchSpriteDepress(test::found(quick()->getpBg()->getChildByTag(175), "the node tagged 175"));
    step();
    EXPECT_EQ(quickIfOpen(), nullptr);
    EXPECT_TRUE(requestsOf(kLeave).empty());
    table->removeChildByTag(178);
    deliver(kQuickMenu, shoptest::quickMenu({19}));
    ASSERT_NE(quick(), nullptr);
    table->onTouchSpriteDepress(test::found(quick()->getpBg()->getChildByTag(175), "the node tagged 175"));
    step();
    // Nothing was cleared since the first half, so exactly one request also shows that the first
    // press sent none.
    EXPECT_EQ(requestsOf(kLeave).size(), 1u);
}

TEST_F(ShopScreens, TheTablesQuickChargeMenuShowsItsPartsApart) {
    enterTable();
    deliver(kQuickMenu, shoptest::quickMenu({19, 35, 11}));
    ASSERT_NE(quick(), nullptr);
    // The opening has to be over before the picture is taken, otherwise parts could be measured on
    // their way to their places.
    stepSeconds(0.5f);
    eng::CairoRenderer renderer;
    ASSERT_TRUE(renderer.renderScene(1920, 1080));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    eng::Node* bg = quick()->getpBg();
    eng::Node* pay = bg->getChildByTag(10086);
    EXPECT_TRUE(drawn.onScreen(find(bg, "quickChargeTitle"), "the title"));
    EXPECT_TRUE(drawn.onScreen(bg->getChildByTag(175), "the close button"));
    EXPECT_TRUE(drawn.onScreen(pay, "the pay button"));
    EXPECT_TRUE(drawn.onScreen(find(bg, "chargeProduct"), "the product"));
    EXPECT_TRUE(drawn.onScreen(find(bg, "chargeReward"), "the reward"));
    EXPECT_TRUE(drawn.apart(find(bg, "chargeProduct"), find(bg, "chargeReward"), "the product and its reward"));
    // Three channels were delivered, so the tags 100000 to 100002 all exist; the loop bound has to
    // follow the menu's length.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(drawn.apart(bg->getChildByTag(100000 + i), pay, "a channel and pay"));
}

}  // namespace
