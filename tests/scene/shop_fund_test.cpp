// The fund window as the player and the server see it: the rows of a tab, the tabs, buying
// through the charge menu and the offer chooser, claiming and the award and help events.
#include <gtest/gtest.h>
#include "ShopLobbyFixture.h"
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/SuperRichText.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "HostClasses.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Shop/ChargeChooserKit.h"
#include "View/Shop/FundLayer.h"
#include "ShopPayloads.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/Toasts.h"
#include "ui/ListView.h"

namespace {

using test::PayloadWriter;

// JNI notation for a method that takes a String and returns an Object. The answer set for
// getPriceInfo is registered under this signature.
constexpr const char* kPriceSig = "(Ljava/lang/String;)Ljava/lang/Object;";

using shoptest::fundList;
using Row = shoptest::FundRow;

// Builds a charge menu reply with one entry per id. The fields carry no names in the payload, so
// the order and width of the writes are the format, and a write added or dropped in the middle
// would shift whatever follows it. The item count is a short, and the store id is made from the
// item id, for example "sku501".
PayloadWriter chargeMenu(int menuId, const std::vector<int>& itemIds) {
    PayloadWriter w;
    w.writeInt(menuId).writeChar(0).writeChar(0).writeString("").writeShort(int16_t(itemIds.size()));
    for (int id : itemIds) {
        w.writeInt(id).writeString("基金").writeString("").writeChar(0).writeChar(1).writeChar(19).writeChar(0);
        w.writeString("").writeString("").writeString("sku" + std::to_string(id));
        w.writeInt(600).writeInt(600).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
        w.writeString("").writeString("fund desc").writeString("").writeString("").writeChar(0).writeShort(0)
            .writeString("").writeChar(0).writeInt(0).writeChar(0);
    }
    return w;
}

// Builds a common event for user 31, the user set in SetUp(). The tests use kind 39 for the award
// and 40 for the help text. The int written between p2 and p4 is fixed at 0 and has no parameter,
// which is why the numbering skips from p2 to p4.
PayloadWriter event(int kind, int p1, const std::string& p2, int p4, const std::string& p5) {
    PayloadWriter w;
    w.writeInt(31).writeShort(int16_t(kind)).writeInt(p1).writeString(p2).writeInt(0).writeInt(p4).writeString(p5);
    return w;
}

// The generic requests of a type code, as (p1, p2, text).
struct Info {
    // For the codes 81, 82 and 83 the tests expect the tab in p1; for a claim, code 83, p2 is the
    // id of the row.
    int p1, p2;
    std::string text;
};

class Fund : public shoptest::LobbyFixture {
protected:
    // Calls the set-up of GameFixture by name, so a SetUp() of LobbyFixture would not run for
    // these tests. The user and the button pictures are put in place before startLobby().
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        UserData::getInstance()->setVipStatus(0);
        test::addFrame("Common2Button1.png", 260, 90);
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("Common2Close.png", 90, 90);
        for (const char* f : {"fund_office_selected.png", "fund_office_unselected.png", "fund_upoffice_selected.png",
                              "fund_upoffice_unselected.png", "Common2Help.png"})
            test::addFrame(f, 200, 80);
        startLobby();
    }
    // Looks the window up by its tag on each call, so the tests see whichever window is open after
    // a reply.
    FundLayer* fund() { return test::found(dynamic_cast<FundLayer*>(scene()->getChildByTag(LobbyTag::Fund)), "the fund window"); }
    // Collects the requests with this code that were sent since the last clearRequests(), in
    // sending order. Tests therefore clear the requests just before the action they want to
    // measure.
    std::vector<Info> infos(int code) {
        std::vector<Info> out;
        for (const test::ClientFrame& f : requestsOf(Msg::RequestInfo)) {
            test::PayloadReader r = f.reader();
            // The reader moves forward with each read, so the user id has to be read before the
            // code can be compared. The id is thus checked on requests with other codes too.
            // EXPECT is used because ASSERT needs a function that returns void.
            EXPECT_EQ(r.readLongLong(), 31);
            if (r.readUnsignedChar() != code) continue;
            Info i;
            i.p1 = r.readInt();
            i.p2 = r.readInt();
            i.text = r.readString();
            out.push_back(i);
        }
        return out;
    }
    // Lets 0.4 s pass on the stepped clock; the tests run it ahead of each tap.
    void settle() { stepSeconds(0.4f); }
    // Takes the list of the tab on show, goes to the row's first child, the plate, and finds the
    // button there by kClaimTagBase + index. A missing or empty row gives null, which the callers'
    // assertions then report.
    eng::Node* claimButton(int index) {
        eng::ui::ListView* list = fund()->getCurTab() == 1 ? fund()->getDataListView() : fund()->getDataListView2();
        eng::ui::Widget* cell = list->getItem(ssize_t(index));
        if (!cell || cell->getChildren().empty()) return nullptr;
        return cell->getChildren().front()->getChildByTag(FundLayer::kClaimTagBase + index);
    }
    // Keeps overwriting the result, so the last dialog among the scene's direct children wins.
    // Null means there is none.
    CommDialog* topDialog() {
        CommDialog* found = nullptr;
        for (eng::Node* n : scene()->getChildren())
            if (auto* d = dynamic_cast<CommDialog*>(n)) found = d;
        return found;
    }
};

// Makes the window by hand to catch the request it sends on opening. The requests are cleared
// first so that those from the lobby's start do not count.
TEST_F(Fund, OpeningAsksForTabOneAndAReplyFillsTheTabItNames) {
    clearRequests();
    FundLayer* made = FundLayer::create();
    ASSERT_NE(made, nullptr);
    // The tag is needed, as fund() finds the window by it.
    scene()->addChild(made, 200, LobbyTag::Fund);
    std::vector<Info> asked = infos(81);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].p1, 1);
    EXPECT_TRUE(fund()->getBtn_buy()->isEnabled()) << "enabled until a reply says otherwise";
    EXPECT_EQ(fund()->getBuyTxt()->getString(), "购  买");

    // The arguments are the tab, the buy state and the rows, and a row holds claim state, amount,
    // bonus and id. The window had asked for tab 1, but the reply names tab 2, and the reply
    // decides: the second list is filled and shown while the first stays empty.
    deliver(Msg::FundList, fundList(2, 1, {{1, 100, 0, 7}, {0, 200, 50, 8}}));
    EXPECT_EQ(fund()->getCurTab(), 2) << "a reply shows its tab";
    EXPECT_FALSE(fund()->getDataListView()->isVisible());
    EXPECT_TRUE(fund()->getDataListView2()->isVisible());
    EXPECT_EQ(fund()->getDataListView2()->getItems().size(), 2u);
    EXPECT_TRUE(fund()->getDataListView()->getItems().empty());
}

TEST_F(Fund, TheBuyButtonFollowsTheBuyState) {
    struct Case {
        int state;
        bool enabled;
        const char* label;
    };
    // State 1 can be bought, state 2 is bought already and says so, and state 0 is switched off
    // but keeps the normal label. Since the cases share a window, the label has to change back
    // after "已购买".
    for (const Case& c : {Case{1, true, "购  买"}, Case{2, false, "已购买"}, Case{0, false, "购  买"}}) {
        SCOPED_TRACE(c.state);
        deliver(Msg::FundList, fundList(1, c.state, {{1, 100, 0, 7}}));
        ASSERT_NE(fund(), nullptr) << "a reply with no window open opens one";
        EXPECT_EQ(fund()->getBtn_buy()->isEnabled(), c.enabled);
        EXPECT_EQ(fund()->getBuyTxt()->getString(), c.label);
    }
    int windows = 0;
    // The comparison yields 0 or 1, so the sum counts the scene's children that carry the fund
    // tag.
    for (eng::Node* n : scene()->getChildren()) windows += n->getTag() == LobbyTag::Fund;
    EXPECT_EQ(windows, 1) << "later replies go to the open window";
}

TEST_F(Fund, RowsShowTheirPicturesAmountsAndClaimStates) {
    // Six rows with the claim states 0, 1, 2, 1, 0, 0 and the amounts 10 to 60. Only the first has
    // a bonus of 0.
    deliver(Msg::FundList, fundList(1, 2,
                                    {{0, 10, 0, 1}, {1, 20, 5, 2}, {2, 30, 5, 3}, {1, 40, 5, 4}, {0, 50, 5, 5},
                                     {0, 60, 5, 6}}));
    eng::ui::ListView* list = fund()->getDataListView();
    ASSERT_EQ(list->getItems().size(), 6u);
    // The first four rows take pictures 1 to 4. From the fifth row on it is picture 1 again and
    // not a new round, as the sixth row shows.
    const char* pictures[6] = {"fund_diamond_1.png", "fund_diamond_2.png", "fund_diamond_3.png",
                               "fund_diamond_4.png", "fund_diamond_1.png", "fund_diamond_1.png"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        eng::Node* plate = test::found(list->getItem(ssize_t(i)), "item i of the list")->getChildren().front();
        ASSERT_NE(plate, nullptr) << "the row's plate";
        eng::Node* diamond = plate->getChildByName(pictures[i]);
        ASSERT_NE(diamond, nullptr);
        // The fourth picture is the only one drawn at its plain size.
        EXPECT_FLOAT_EQ(diamond->getScale(), i == 3 ? 1.0f : 1.2f);
        EXPECT_TRUE(test::showsText(plate, "x" + std::to_string(10 * (i + 1))));
        EXPECT_TRUE(test::showsText(plate, "VIP3 增益"));
        auto* vip = dynamic_cast<eng::Sprite*>(plate->getChildByName("vip"));
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->getProgramState() == eng::Sprite::ProgramState::GREY, i == 0) << "grey only without a bonus";
        auto* claim = dynamic_cast<ZQTouchSprite*>(claimButton(i));
        ASSERT_NE(claim, nullptr);
        // Repeats the claim states from the reply above by row: 1 for rows 1 and 3, 2 for row 2,
        // otherwise 0. It must be kept in step with that list. Only state 1 enables the button and
        // only state 2 changes its text.
        const int state = i == 1 || i == 3 ? 1 : (i == 2 ? 2 : 0);
        EXPECT_EQ(claim->isEnabled(), state == 1);
        EXPECT_TRUE(test::showsText(claim, state == 2 ? "已领取" : "领  取"));
    }
    int hidden = 0;
    // Searches the first row's plate for a label reading exactly "x0" and counts it when it is
    // invisible. The label must exist and be hidden; the amount "x10" does not match.
    for (eng::Node* n : test::found(test::found(list->getItem(0), "item 0 of the list")->getChildren().front(), "the first row's plate")->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() == "x0") hidden += !l->isVisible();
    EXPECT_EQ(hidden, 1) << "a bonus of 0 is hidden";
}

TEST_F(Fund, TabOneDecidesTheRedDot) {
    struct Case {
        int tab;
        std::vector<Row> rows;
        bool before, after;
    };
    // A row in state 1 on tab 1 switches the dot on, and a reply for tab 1 without such a row
    // switches it off. Both cases start from the opposite value, so the change itself is seen. The
    // claimable row on tab 2 must leave the flag as it was.
    const Case cases[] = {{1, {{0, 1, 0, 1}, {2, 1, 0, 2}, {2, 1, 0, 3}}, true, false},
                          {1, {{0, 1, 0, 1}, {1, 1, 0, 2}}, false, true},
                          {2, {{1, 1, 0, 1}}, false, false}};
    for (const Case& c : cases) {
        UserData::getInstance()->setIsFund(c.before);
        deliver(Msg::FundList, fundList(c.tab, 1, c.rows));
        EXPECT_EQ(UserData::getInstance()->getIsFund(), c.after);
    }
}

TEST_F(Fund, TabButtonsAskForAnEmptyTabAndShowAFilledOne) {
    deliver(Msg::FundList, fundList(1, 1, {{1, 100, 0, 7}}));
    settle();
    clearRequests();
    // Tab 2 has no rows yet, so the tap only sends a request with p1 = 2, and the window stays on
    // tab 1 until the answer arrives.
    ASSERT_TRUE(tapOn(fund()->getBtn_upLevel()));
    std::vector<Info> asked = infos(81);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].p1, 2);
    EXPECT_EQ(fund()->getCurTab(), 1) << "the reply shows the tab";
    deliver(Msg::FundList, fundList(2, 2, {{1, 100, 0, 9}}));
    EXPECT_EQ(fund()->getCurTab(), 2);
    // Cleared ahead of both taps on the first tab, so the empty check at the end covers the switch
    // back as well as the tap on the tab already shown.
    clearRequests();
    settle();
    ASSERT_TRUE(tapOn(fund()->getBtn_office()));
    EXPECT_EQ(fund()->getCurTab(), 1);
    // Tab 2 was just delivered as bought, which disables the button. That it is enabled here shows
    // that each tab keeps its own buy state.
    EXPECT_TRUE(fund()->getBtn_buy()->isEnabled()) << "tab 1's buy state";
    EXPECT_TRUE(fund()->getDataListView()->isVisible());
    settle();
    ASSERT_TRUE(tapOn(fund()->getBtn_office()));
    EXPECT_EQ(fund()->getCurTab(), 1);
    EXPECT_TRUE(infos(81).empty()) << "a filled tab is not asked again";
}

TEST_F(Fund, ClaimSendsTheRowIdAndTheAwardAddsDiamondsInSixtyFourBits) {
    // The balance is above 2147483647, the largest signed 32-bit value, so the sum is right only
    // in a wider type: 3000000000 + 200 = 3000000200.
    UserData::getInstance()->setGameDiamond("3000000000");
    deliver(Msg::FundList, fundList(1, 2, {{2, 100, 0, 7}, {1, 200, 0, 8}}));
    settle();
    clearRequests();
    ASSERT_TRUE(tapOn(claimButton(1)));
    std::vector<Info> claims = infos(83);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].p1, 1);
    // The request carries the row's id, 8, and not its index, 1.
    EXPECT_EQ(claims[0].p2, 8);

    clearRequests();
    // The award is the fourth parameter, 200. It is added to the balance and named in the dialog,
    // and the first parameter, 1, makes the window ask for tab 1 again so that the claimed row is
    // refreshed.
    deliver(Msg::CommonEvent, event(39, 1, "领取成功", 200, ""));
    EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "3000000200");
    CommDialog* award = topDialog();
    ASSERT_NE(award, nullptr);
    EXPECT_TRUE(test::showsText(award, "200钻石"));
    EXPECT_TRUE(test::showsText(award, "领取成功"));
    std::vector<Info> again = infos(81);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].p1, 1);

    clearRequests();
    // With a first parameter of 0 the 5 diamonds are still added; only the new request for the
    // list is left out.
    deliver(Msg::CommonEvent, event(39, 0, "领取成功", 5, ""));
    EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "3000000205");
    EXPECT_TRUE(infos(81).empty()) << "first parameter 0 asks for nothing";
}

TEST_F(Fund, AClaimOfARowTheTabNoLongerHoldsSendsNothing) {
    deliver(Msg::FundList, fundList(1, 2, {{1, 100, 0, 7}, {1, 200, 0, 8}, {1, 300, 0, 9}}));
    deliver(Msg::FundList, fundList(1, 2, {{1, 100, 0, 7}}));
    // The second reply shrinks the tab to one row, so a button for row 2 is made by hand and given
    // to the handler directly. Index 2 lies outside the one row left, and the handler must log it
    // without looking up an id.
    ZQTouchSprite* stale = ZQTouchSprite::createWithSpriteFrameName("Common2Button1.png", nullptr, nullptr);
    stale->setTag(FundLayer::kClaimTagBase + 2);
    clearRequests();
    clearConsole();
    fund()->itemCallBack(stale);
    EXPECT_TRUE(infos(83).empty());
    EXPECT_EQ(logCount("FundLayer: claim of row 2"), 1);
}

TEST_F(Fund, BuyingAsksForTheChannelsAndTheChooserOrdersTheSelection) {
    // The price on the pay button is expected from this host answer and not from the 600 in the
    // menu's items.
    fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", kPriceSig, host::HostValue("$0.99"));
    deliver(Msg::FundList, fundList(1, 1, {{0, 100, 0, 7}}));
    settle();
    clearRequests();
    ASSERT_TRUE(tapOn(fund()->getBtn_buy()));
    std::vector<Info> buy = infos(82);
    ASSERT_EQ(buy.size(), 1u);
    EXPECT_EQ(buy[0].p1, 1);
    EXPECT_EQ(buy[0].p2, 0);
    EXPECT_EQ(buy[0].text, "0");

    deliver(Msg::ChargeMenu, chargeMenu(0, {501}));
    EXPECT_EQ(fund()->getChooser()->getpChooser(), nullptr) << "menu id 0 is no channel list";
    // The same kind of message with menu id 9 opens the chooser, and its two items become the
    // channels.
    deliver(Msg::ChargeMenu, chargeMenu(9, {501, 502}));
    CommDialog* chooser = fund()->getChooser()->getpChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(test::showsText(chooser, "购买基金"));
    EXPECT_TRUE(test::showsText(chooser, "fund desc"));
    EXPECT_EQ(chooser->getpBg()->getChildByName("rewards"), nullptr) << "the fund's chooser has no reward row";
    eng::Node* pay = chooser->getpBg()->getChildByTag(chargekit::kPayButtonTag);
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(test::showsText(pay, "$0.99"));
    settle();
    // Picks the second channel, item 502, so the order below proves that the selection counts and
    // not merely the first entry.
    ASSERT_TRUE(tapOn(chooser->getpBg()->getChildByTag(chargekit::kChannelTagBase + 1)));
    // Cleared after the selection, so the single order found below must come from the pay button.
    clearRequests();
    settle();
    ASSERT_TRUE(tapOn(pay));
    std::vector<test::ClientFrame> orders = requestsOf(Msg::ChargeOrder);
    ASSERT_EQ(orders.size(), 1u);
    test::PayloadReader r = orders[0].reader();
    // Skips the first int of the order; the item id is the second.
    r.readInt();
    EXPECT_EQ(r.readInt(), 502);
    // Ordering closes the chooser but leaves the fund window open behind it.
    EXPECT_EQ(fund()->getChooser()->getpChooser(), nullptr);
    EXPECT_NE(fund(), nullptr);
}

// No host answer for getPriceInfo is set in this test, so there is no price to show and the
// chooser must not open.
TEST_F(Fund, NoStorePriceShowsTheReconnectToastAndNoChooser) {
    deliver(Msg::FundList, fundList(1, 1, {}));
    deliver(Msg::ChargeMenu, chargeMenu(9, {501}));
    EXPECT_EQ(fund()->getChooser()->getpChooser(), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), zqText("reconnect_tip", "NetworkTip"));
}

TEST_F(Fund, CutOrOvercountedListsChangeNothing) {
    deliver(Msg::FundList, fundList(1, 2, {{1, 100, 0, 7}}, "老的"));
    test::Bytes cut = fundList(1, 1, {{1, 100, 0, 7}, {1, 200, 0, 8}}).bytes();
    cut.resize(cut.size() - 3);
    // Three broken replies: one that ends 3 bytes early, one that announces 5 rows but holds 1,
    // and one of only two bytes. The first two carry buy state 1, and the second a new header as
    // well, so applying even a part of them would enable the button or change the text.
    const std::vector<test::Bytes> bad = {cut, fundList(1, 1, {{1, 100, 0, 7}}, "新的", 5).bytes(),
                                          test::Bytes{2, 0}};
    for (const test::Bytes& payload : bad) {
        deliver(Msg::FundList, PayloadWriter().writeRaw(payload));
        EXPECT_EQ(fund()->getCurTab(), 1);
        EXPECT_EQ(fund()->getDataListView()->getItems().size(), 1u);
        EXPECT_FALSE(fund()->getBtn_buy()->isEnabled());
        EXPECT_EQ(fund()->tab(1).header, "老的");
    }
    test::Bytes menu = chargeMenu(9, {501, 502}).bytes();
    // The cut takes the end of the second item and leaves the first whole, yet the chooser must
    // not open with that one alone.
    menu.resize(menu.size() - 4);
    deliver(Msg::ChargeMenu, PayloadWriter().writeRaw(menu));
    EXPECT_EQ(fund()->getChooser()->getpChooser(), nullptr);
}

TEST_F(Fund, TheHeaderIsMarkupThatKeepsItsPicturesInsideTheResources) {
    writeArt("res/Images/Common/fund_ok.png", 30, 30);
    clearConsole();
    // The header names one picture inside the resources and one whose path climbs out of them. The
    // single refusal in the log shows that the first was accepted. The row list is empty, so the
    // header must not depend on rows.
    deliver(Msg::FundList,
            fundList(1, 1, {}, "[font color=\"#FFFF00\"]十倍返还[/font][img src=\"res/Images/Common/fund_ok.png\"/]"
                               "[img src=\"../../../etc/passwd\"/]"));
    SuperRichText* header = fund()->getHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(test::showsText(header, "十倍返还"));
    EXPECT_FALSE(test::showsText(header, "[font")) << "rendered, not shown as text";
    EXPECT_EQ(logCount("rich text: picture refused"), 1);
}

TEST_F(Fund, TheHelpEventBreaksTheTextAtBackslashN) {
    deliver(Msg::FundList, fundList(1, 1, {}));
    clearRequests();
    settle();
    ASSERT_TRUE(tapOn(fund()->getmBg()->getChildByTag(FundLayer::kHelpTag)));
    // The tap only sends the request; the dialog appears when the help event arrives.
    EXPECT_EQ(infos(84).size(), 1u);
    // In the C++ literal "\\n" stands for two characters, a backslash and the letter n. The dialog
    // has to show a real line break in their place.
    deliver(Msg::CommonEvent, event(40, 0, "基金说明", 0, "first\\nsecond"));
    CommDialog* help = topDialog();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(test::showsText(help, "基金说明"));
    EXPECT_TRUE(test::showsText(help, "first\nsecond"));
}

TEST_F(Fund, EventsWithoutAFundWindowAreDropped) {
    UserData::getInstance()->setGameDiamond("10");
    // No fund window was opened, so neither event may have an effect: the balance stays at 10 and
    // does not become 210, and an unchanged number of children shows that no dialog was added.
    const size_t before = scene()->getChildren().size();
    deliver(Msg::CommonEvent, event(39, 1, "领取成功", 200, ""));
    deliver(Msg::CommonEvent, event(40, 0, "基金说明", 0, "text"));
    EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "10");
    EXPECT_EQ(scene()->getChildren().size(), before);
}

}  // namespace
