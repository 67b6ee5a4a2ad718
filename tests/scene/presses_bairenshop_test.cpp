// Every press of the hundred-player table and of the shop's windows, as a player makes it: what is
// sent, which window opens or closes, and what the labels and counters then show.
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <ostream>
#include <functional>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgTypes.h"
#include "HostClasses.h"
#include "ShopLobbyFixture.h"
#include "ShopPayloads.h"
#include "View/WindowTags.h"
#include "View/Reward/VipLayer.h"
#include "View/Shop/BuyDialog.h"
#include "View/Shop/ChargeChooserKit.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/FirstChargeLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/GameFastChargeLayer.h"
#include "View/Shop/GiftBagLayer.h"
#include "platform/FileUtils.h"
#include "View/Shop/PropShopLayer.h"
#include "View/Shop/QuickChargeMenu.h"
#include "View/Shop/SaleDialog.h"
#include "ui/ListView.h"
#include "Control/Data/UserData.h"
#include "2d/MenuItem.h"
#include "View/BaiRen/BaiRenAwardPool.h"
#include "View/BaiRen/BaiRenAwardPoolTipLayer.h"
#include "View/BaiRen/BaiRenWinLine.h"
#include "View/BaiRen/NoSeatUserLayer.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenCardsLayer.h"
#include "View/BaiRen/BaiRenChatLayer.h"
#include "View/BaiRen/BaiRenDirection.h"
#include "View/BaiRen/BaiRenOther.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/DNGameRuleDialog.h"
#include "View/BaiRen/DNPerSonInfoLayer.h"
#include "View/Login/LoadingScene.h"
#include "base/UserDefault.h"
#include "renderer/Texture2D.h"
#include "scene/BaiRenFixture.h"
#include "support/Found.h"
#include "support/Toasts.h"
#include "ui/Button.h"

namespace {

using namespace bairentest;

// The three bytes are the message's numbers: 0x64 is 100, then 1 and 1, so this is the charge
// request 100.1.1 that chargeAskOf reads.
constexpr int kQuickOrMenuRequest = 0x640101;
// The host store's price query.
const char* const kPriceSig = "(Ljava/lang/String;)Ljava/lang/Object;";

// ---- what the server reads ----------------------------------------------------------------------

// The game action 46.1.2: room, own user, parameter, action code, text.
struct Action {
    // The parameter and the code travel as one byte each and are widened to int here, so that
    // tests compare them with plain numbers.
    int room, user, parameter, code;
    std::string text;
};
// Reads the fields in the order they are sent. The payload has no field names, so each read moves
// the position for the next one and the statements cannot be reordered.
Action actionOf(const test::ClientFrame& frame) {
    test::PayloadReader r = frame.reader();
    Action a;
    a.room = r.readInt();
    a.user = r.readInt();
    a.parameter = r.readChar();
    a.code = r.readChar();
    a.text = r.readString();
    return a;
}

// The charge request 100.1.1: user, kind, menu, the third value, then (past the configuration's
// two numbers) the fourth and fifth.
struct ChargeAsk {
    // The last three values have no better name than their place. The tests pin them per caller:
    // 8, 2, 2 from the hundred-player table, 1, 1, 0 from the charge centre, and 3, 3 and the
    // price from the prop shop.
    int user, kind, menu, c, d, e;
};
// Decodes a charge request sent by any of the windows. The kind and the third value are read as
// unsigned bytes, so values above 127 would not turn negative.
ChargeAsk chargeAskOf(const test::ClientFrame& frame) {
    test::PayloadReader r = frame.reader();
    ChargeAsk a;
    a.user = r.readInt();
    a.kind = r.readUnsignedChar();
    a.menu = r.readInt();
    a.c = r.readUnsignedChar();
    // These two reads throw their values away but must stay: they move past the configuration's
    // short and int, a total of six bytes, to where the fourth value begins.
    r.readShort();
    r.readInt();
    a.d = r.readInt();
    a.e = r.readInt();
    return a;
}

using shoptest::findTagged;

std::string normalPicture(eng::Node* node) {
    auto* button = dynamic_cast<eng::ui::Button*>(node);
    return button && button->getRendererNormal() ? button->getRendererNormal()->getPictureName() : "<none>";
}

// The generic request 1.1.1: user, type, two parameters, text.
struct Info {
    // The user is a 64-bit number in this request, while the other requests read here send the
    // user as a 32-bit int. Reading it with readInt would put all later fields out of step.
    long long user;
    int type, p1, p2;
    std::string text;
};
// Decodes the generic request. The type says what is asked, and the meaning of both parameters
// depends on it: with type 68 the second one is an item id, with type 78 the first one is a prop
// id.
Info infoOf(const test::ClientFrame& frame) {
    test::PayloadReader r = frame.reader();
    Info i;
    i.user = r.readLongLong();
    i.type = r.readUnsignedChar();
    i.p1 = r.readInt();
    i.p2 = r.readInt();
    i.text = r.readString();
    return i;
}

// The order or exchange 100.1.18: user, item, order kind.
struct Order {
    int user, item, kind;
};
// The order kind tells a purchase from an exchange: the tests expect 3 when a channel is paid and
// 4 when diamonds are changed into gold.
Order orderOf(const test::ClientFrame& frame) {
    test::PayloadReader r = frame.reader();
    Order o;
    o.user = r.readInt();
    o.item = r.readInt();
    // Skips an int between the item and the kind that no test looks at; without this read the kind
    // would be taken from its first byte.
    r.readInt();
    o.kind = r.readUnsignedChar();
    return o;
}

// The quick-charge menu as the hundred-player table and the lobby show it: a channel press moves
// the mark, the frames ask for their item's details, pay orders the chosen channel's item and
// closes the menu. `press` taps a node once the click debounce has passed and clears the requests.
struct QuickMenuWalk {
    // The table and the lobby tests stand on different fixtures, whose deliver, press, request and
    // scene helpers a free function cannot reach. Each test hands them in as callbacks, so the
    // same walk runs in both places.
    std::function<void()> deliverMenu;
    std::function<void(eng::Node*)> press;
    // Returns what has been sent since the last press, because press clears the requests before it
    // taps.
    std::function<std::vector<test::ClientFrame>()> sent;
    std::function<eng::Scene*()> scene;
};
// Expects deliverMenu to bring a menu with three channels, the third of which sells item 72. The
// ASSERT macros leave only this function when they fail, which is also why it has to return void.
void walkQuickChargeMenu(const QuickMenuWalk& w) {
    w.deliverMenu();
    auto* menu = dynamic_cast<QuickChargeMenu*>(w.scene()->getChildByName(QuickChargeMenu::kName));
    ASSERT_NE(menu, nullptr);
    // Keeps the menu alive past the pay press. The press takes the menu off the scene, and the
    // last check still reads its parent; without this reference the pointer could be dangling by
    // then.
    eng::RefPtr<QuickChargeMenu> held(menu);
    eng::Node* bg = menu->getpBg();
    // A channel is marked when one of its button's child sprites shows the mark's picture. An
    // absent button counts as not marked, so a wrong tag shows up in the EXPECT_TRUE checks.
    auto marked = [&](int i) {
        eng::Node* b = bg->getChildByTag(100000 + i);
        if (!b) return false;
        for (eng::Node* child : b->getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child))
                if (sprite->getPictureName() == "charge_type_select.png") return true;
        return false;
    };
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    EXPECT_FALSE(marked(2));
    // Channel buttons are tagged from 100000, so this is the third one. All three are checked
    // afterwards, because the mark has to leave the first as well as reach the third.
    w.press(bg->getChildByTag(100000 + 2));
    EXPECT_TRUE(w.sent().empty()) << "a channel asks nothing";
    EXPECT_FALSE(marked(0));
    EXPECT_FALSE(marked(1));
    EXPECT_TRUE(marked(2));

    // The gold product's frame and its reward's frame ask for their details.
    struct Frame {
        const char* what;
        int tag;
    };
    // Each frame carries its item's id as its tag, so the same number finds the node and is
    // expected back as the request's second parameter. For the gold product, pressing node 1102
    // has to ask with p1 1001 and p2 1102.
    for (const Frame& f : {Frame{"the gold product", 1102}, Frame{"the reward", 1101}}) {
        SCOPED_TRACE(f.what);
        // The frames may lie deeper than the background's direct children, so they are looked up
        // with findTagged, unlike the channel and pay buttons.
        w.press(findTagged(bg, f.tag));
        const std::vector<test::ClientFrame> asked = w.sent();
        ASSERT_EQ(asked.size(), 1u);
        const Info i = infoOf(asked[0]);
        EXPECT_EQ(i.user, 31);
        EXPECT_EQ(i.type, 68);
        EXPECT_EQ(i.p1, 1001);
        EXPECT_EQ(i.p2, f.tag);
    }

    // Pay comes last, as it closes the menu. The mark still stands on the third channel, since the
    // two detail requests must not have moved it, and the order is expected to name that channel's
    // item.
    w.press(bg->getChildByTag(10086));
    const std::vector<test::ClientFrame> orders = w.sent();
    ASSERT_EQ(orders.size(), 1u);
    const Order o = orderOf(orders[0]);
    EXPECT_EQ(o.user, 31);
    EXPECT_EQ(o.item, 72) << "the third channel's item";
    EXPECT_EQ(o.kind, 3);
    EXPECT_EQ(menu->getParent(), nullptr) << "pay closes the menu";
}

// ---- the own bar's chips --------------------------------------------------------------------------

const char* const kGreen = "res/Images/WanRenScene/btn_bg_green_for_bairen1.png";
// The normal picture of the chosen chip. It differs from the light below by the last digit alone,
// 1 for the button's face and 2 for the light laid over it.
const char* const kYellow = "res/Images/WanRenScene/btn_bg_yellow_for_bairen1.png";
const char* const kChosenLight = "res/Images/WanRenScene/btn_bg_yellow_for_bairen2.png";
// The five chips of the bar. Each value is also the tag of its button, so the tests walk this list
// to reach all the buttons.
const int kOffered[] = {100, 1000, 10000, 100000, 1000000};

struct ChipPress {
    const char* state;
    const char* gold;
    int press;                 // the chip touched
    // The chip drawn chosen can differ from the one pressed: with gold 7000 a press on 10000
    // leaves 1000 chosen. The value 0 matches no chip, so with gold 699 all five go through the
    // checks for an unchosen one.
    int chosen;                // the chip drawn chosen afterwards, 0 none
    // The limit itself counts as covered: 7 x 1000 = 7000, so gold 7000 covers 100 and 1000, while
    // 10000 would need 70000. Gold 699 is one short of 7 x 100 and covers nothing.
    std::vector<int> enabled;  // the chips the gold covers (seven times the chip)
};

// A chip touched, in each state of the gold: the touched chip is chosen when the gold covers it,
// every other keeps the look its gold gives it, and a touch on an area then bets the chosen chip.
const ChipPress kChipPresses[] = {
    {"gold 7000, the smaller chip of two", "7000", 100, 100, {100, 1000}},
    {"gold 7000, a chip it cannot cover", "7000", 10000, 1000, {100, 1000}},
    {"gold 70000, below the chip chosen", "70000", 1000, 1000, {100, 1000, 10000}},
    {"gold 7000000, the smallest of all", "7000000", 100, 100, {100, 1000, 10000, 100000, 1000000}},
    {"gold 699, no chip covered", "699", 100, 0, {}},
};

class ChipPresses : public BaiRenScene, public ::testing::WithParamInterface<ChipPress> {
protected:
    // The light's picture is written after the base set-up and before the test enters the table,
    // so it exists when a chip is first drawn chosen.
    void SetUp() override {
        BaiRenScene::SetUp();
        writeArt(kChosenLight, 150, 110);
    }
    // Finds a chip by its value, which is its tag in the chip row. The result is null when no
    // button has that tag, so callers pass it through test::found before they read it.
    eng::ui::Button* chip(int value) {
        return dynamic_cast<eng::ui::Button*>(table()->getSelfer()->getChipRow()->getChildByTag(value));
    }
    // The touchable node of a betting area, counted from 0: the area's picture holds a node under
    // kTouchTag, and the first child of that node is what takes the touch.
    eng::Node* areaTouch(int i) {
        return test::found(table()->getDirections().at(size_t(i))->getPicture()->getChildByTag(BaiRenDirection::kTouchTag),
                           "the area's touch item")
            ->getChildren()
            .at(0);
    }
};

TEST_P(ChipPresses, TheTouchedChipIsChosenTheOthersKeepTheirGoldsLookAndTheAreaBetsIt) {
    const ChipPress& c = GetParam();
    // The gold is given twice, to the user data and to the table's entry message below, so that
    // both agree whichever of them a check of the gold reads.
    UserData::getInstance()->setGameGold(c.gold);
    EnterState state;
    state.ownGold = c.gold;
    enter(state);
    deliver(kBetStart, betStart());
    // Lets the click debounce pass, so that the tap on the chip is not swallowed.
    stepSeconds(0.4f);
    ASSERT_TRUE(tapOn(chip(c.press)));
    // All five chips are checked after one press, not just the touched one, because choosing a
    // chip must also take the look away from the one chosen before.
    for (int v : kOffered) {
        SCOPED_TRACE(v);
        eng::ui::Button* button = test::found(chip(v), "the chip button");
        auto* text = test::found(dynamic_cast<eng::Label*>(button->getChildByTag(BaiRenSelfer::kChipLabelTag)),
                                 "the chip's label");
        bool light = false;
        for (eng::Node* child : button->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child))
                light |= s->getTexture() && s->getTexture()->getPath().find(kChosenLight) != std::string::npos;
        const bool covered = std::find(c.enabled.begin(), c.enabled.end(), v) != c.enabled.end();
        // The chosen chip has the yellow face, the brown text and the light, and it has to stay
        // enabled.
        if (v == c.chosen) {
            EXPECT_EQ(button->getNormalFile(), kYellow);
            EXPECT_EQ(text->getTextColor(), eng::Color4B(110, 31, 5, 255));
            EXPECT_TRUE(light) << "the chosen chip's light";
            EXPECT_TRUE(button->isEnabled());
        } else {
            EXPECT_EQ(button->getNormalFile(), kGreen);
            // Two looks share the green face: dark green text on a chip the gold covers, grey text
            // on one it does not.
            EXPECT_EQ(text->getTextColor(), covered ? eng::Color4B(0, 72, 15, 255) : eng::Color4B(54, 54, 54, 255));
            EXPECT_FALSE(light);
            // One child means the label and nothing besides, so no light or other decoration is
            // left behind when the choice moves on.
            EXPECT_EQ(button->getChildrenCount(), 1u) << "only its label";
            EXPECT_EQ(button->isEnabled(), covered) << "a chip the gold does not cover stays disabled";
        }
    }

    // Entering the table and choosing the chip are over; clearing here means the requests read
    // below can come from the tap on the area alone. The wait that follows is for the debounce
    // again.
    clearRequests();
    stepSeconds(0.4f);
    ASSERT_TRUE(tapOn(areaTouch(2)));
    const std::vector<test::ClientFrame> bets = requestsOf(kBet);
    const std::vector<test::ClientFrame> asks = requestsOf(kQuickOrMenuRequest);
    // Without a chip to bet, the tap on an area turns into a charge request. This case ends with
    // the return below, because there is no bet to read.
    if (std::string(c.gold) == "699") {
        EXPECT_TRUE(bets.empty());
        ASSERT_EQ(asks.size(), 1u) << "gold below 700 asks for the quick-charge menu";
        const ChargeAsk a = chargeAskOf(asks[0]);
        EXPECT_EQ(a.user, 31);
        EXPECT_EQ(a.kind, 2);
        EXPECT_EQ(a.menu, 2);
        EXPECT_EQ(a.c, 8);
        EXPECT_EQ(a.d, 2);
        EXPECT_EQ(a.e, 2);
        return;
    }
    EXPECT_TRUE(asks.empty());
    ASSERT_EQ(bets.size(), 1u);
    // The bet is read to its end in sending order: room, play type, user, area tag, chip. The area
    // tag counts from 1, so the area at index 2 sends 3, and the amount travels as text.
    test::PayloadReader r = bets[0].reader();
    EXPECT_EQ(r.readInt(), 77) << "the room";
    EXPECT_EQ(r.readChar(), 11) << "the play type";
    EXPECT_EQ(r.readInt(), 31) << "the own user";
    EXPECT_EQ(r.readChar(), 3) << "the third area's bet tag";
    EXPECT_EQ(r.readString(), std::to_string(c.chosen)) << "the chosen chip";
    // Sending a bet does not add it to the area. The amount is to appear with the server's answer,
    // so it must still be 0 here.
    EXPECT_EQ(table()->getDirections().at(2)->getMyBets(), 0) << "the own bet waits for the server";
}

// GoogleTest finds this function through the argument's namespace and uses it to print the
// parameter. Without it a failing case would show the raw bytes of the struct.
void PrintTo(const ChipPress& c, std::ostream* out) { *out << c.state; }

INSTANTIATE_TEST_SUITE_P(EachGold, ChipPresses, ::testing::ValuesIn(kChipPresses),
                         [](const ::testing::TestParamInfo<ChipPress>& info) {
                             // Test names may hold only letters, digits and underscores, so each
                             // other character becomes an underscore: "gold 699, no chip covered"
                             // gives gold_699__no_chip_covered. The states must stay distinct
                             // after this change, since names within a suite have to be unique.
                             std::string name;
                             // The cast to unsigned char is needed because isalnum is undefined
                             // for negative values, which a plain char can have.
                             for (const char* p = info.param.state; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// ---- the table's other presses ----------------------------------------------------------------------

class TablePresses : public BaiRenScene {
protected:
    // A button that hangs directly on the table's scene. An absent one is reported under this
    // description by test::found.
    eng::Node* sceneButton(int tag) { return test::found(bairen()->getChildByTag(tag), "the scene's button"); }
    // Decodes the game actions alone. A test that means nothing else was sent has to look at
    // requests() too, as the first one below does.
    std::vector<Action> actions() {
        std::vector<Action> out;
        for (const test::ClientFrame& f : requestsOf(kAction)) out.push_back(actionOf(f));
        return out;
    }
    // A press once the click debounce has passed and the last request's wait has ended, as the
    // server's answer would end it.
    void pressed(eng::Node* node) {
        // The order is part of the helper: time passes first, then the wait is closed and the
        // requests are cleared, and the tap comes last. Anything sent while the time ran is
        // therefore not counted for this press.
        stepSeconds(0.4f);
        GlobalView::getInstance()->closeLoading();
        clearRequests();
        // A tap that fails ends this helper alone, not the test that called it; the caller goes on
        // to its own checks.
        ASSERT_TRUE(tapOn(node));
    }
};

// The buttons that ask the server: each sends the game action with its code, and nothing else.
TEST_F(TablePresses, EachAskingButtonSendsItsAction) {
    EnterState state;
    // Player 40 takes one chair and leaves the fourth one empty. The test needs both: the empty
    // chair for the last row of the table and the seated player for the card request at the end.
    state.seats = {{40, "p1", 2, "90000"}};
    enter(state);
    deliver(kBetStart, betStart());
    struct Row {
        const char* what;
        // A function and not a node, so the button is looked up at the moment its row is reached,
        // after the earlier presses have done their work.
        std::function<eng::Node*()> button;
        int parameter, code;
    };
    const Row rows[] = {
        {"the results button", [&] { return sceneButton(BaiRenBasicScene::kResultsTag); }, 0, 2},
        {"the no-seat button", [&] { return sceneButton(BaiRenBasicScene::kNoSeatTag); }, 0, 8},
        {"the jackpot", [&] { return static_cast<eng::Node*>(table()->getAwardPool()); }, 0, 9},
        {"the empty fourth chair",
         [&] {
             // The chair's sit menu holds the item that takes the tap as its first child. The
             // request counts chairs from 1, so the chair at index 3 sends 4, together with code
             // 3.
             return test::found(table()->getOtherPlayers().at(3)->getChildByTag(BaiRenOther::kSitMenuTag), "the sit menu")
                 ->getChildren()
                 .at(0);
         },
         4, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        pressed(test::found(row.button(), row.what));
        const std::vector<Action> sent = actions();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].room, 77);
        EXPECT_EQ(sent[0].user, 31);
        EXPECT_EQ(sent[0].parameter, row.parameter);
        EXPECT_EQ(sent[0].code, row.code);
        EXPECT_EQ(sent[0].text, "");
        // Counts requests of all types, so a button that sent its action and something else
        // besides would fail here.
        EXPECT_EQ(requests().size(), 1u) << "nothing else";
    }

    // A seated player's head asks for his card.
    pressed(test::found(test::found(table()->getUserSite(40), "the seat of 40")->getChildByTag(BaiRenOther::kHeadTag),
                        "the head frame")
                ->getChildByTag(1));
    ASSERT_EQ(requestsOf(kUserInfo).size(), 1u);
    // The card request carries the room, the asking user and the user asked about, in this order.
    test::PayloadReader r = requestsOf(kUserInfo)[0].reader();
    EXPECT_EQ(r.readInt(), 77);
    EXPECT_EQ(r.readInt(), 31);
    EXPECT_EQ(r.readInt(), 40);
}

// A chair the own gold cannot take: the toast with the minimum, nothing sent.
TEST_F(TablePresses, AChairBelowTheMinimumOnlyTellsIt) {
    // One less than the 5000 the toast names, so this is the highest gold that is still refused.
    // It is set in the user data and in the entry message alike.
    UserData::getInstance()->setGameGold("4999");
    EnterState state;
    state.ownGold = "4999";
    enter(state);
    pressed(test::found(table()->getOtherPlayers().at(0)->getChildByTag(BaiRenOther::kSitMenuTag), "the sit menu")
                ->getChildren()
                .at(0));
    EXPECT_TRUE(requestsOf(kAction).empty());
    // The list must not be empty before back() is read from it, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "大人，您当前的金币不足5000，无法入坐！");
}

// The buttons that open a window of the table, and the charge button's quick-charge menu request.
TEST_F(TablePresses, TheHelpChatAndChargeButtonsOpenWhatTheyName) {
    // The own bar narrower than the screen, so that the corner buttons beside it are uncovered (the
    // art's width is not known).
    writeArt("res/Images/WanRenScene/game_bottom_bg_for_bairen.png", 1400, 170);
    // Entered after the bar's picture has been written, so that the bar is built with the narrow
    // width.
    enter();
    pressed(sceneButton(BaiRenBasicScene::kHelpTag));
    DNGameRuleDialog* rules = onScene<DNGameRuleDialog>();
    ASSERT_NE(rules, nullptr) << "the rules";
    EXPECT_EQ(rules->getLocalZOrder(), 1000);
    EXPECT_TRUE(requests().empty());
    // The rules are taken away so that they do not lie over the chat button pressed next.
    rules->removeFromParent();

    // The second pass proves that the popup is kept: the first one hides it at its end, and the
    // next press has to show that same popup and not add another.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        pressed(sceneButton(BaiRenBasicScene::kChatTag));
        EXPECT_EQ(countOnScene<BaiRenChatLayer>(), 1) << "one chat popup, shown again";
        BaiRenChatLayer* chat = test::found(onScene<BaiRenChatLayer>(), "the chat popup");
        EXPECT_TRUE(chat->isVisible());
        EXPECT_EQ(chat->getLocalZOrder(), 1000);
        chat->setVisible(false);
    }

    // The charge button asks for the same menu, with the same five values, as a bet without enough
    // gold does in the chip test.
    pressed(sceneButton(BaiRenBasicScene::kChargeTag));
    ASSERT_EQ(requestsOf(kQuickOrMenuRequest).size(), 1u);
    const ChargeAsk a = chargeAskOf(requestsOf(kQuickOrMenuRequest)[0]);
    EXPECT_EQ(a.kind, 2);
    EXPECT_EQ(a.menu, 2);
    EXPECT_EQ(a.c, 8);
    EXPECT_EQ(a.d, 2);
    EXPECT_EQ(a.e, 2);
}

TEST_F(TablePresses, TheQuickChargeMenuChoosesAChannelShowsItemDetailsAndPays) {
    // The price answer and the frames are registered before the table is entered, so they are
    // there when the menu is built.
    fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", kPriceSig, host::HostValue("$5.99"));
    for (const char* f : {"Common2Button0.png", "charge_type_select.png", "charge_type_weixi.png",
                          "charge_type_zhifubao.png", "charge_magic_bg.png"})
        test::addFrame(f, 200, 90);
    enter();
    // The three numbers are the channels in display order. The walk presses the third one and
    // expects its item 72 in the order.
    walkQuickChargeMenu({[&] { deliver(Msg::QuickChargeMenu, shoptest::quickMenu({19, 35, 13})); },
                         [&](eng::Node* n) { pressed(n); },
                         [&] { return requests(); },
                         [&] { return scene(); }});
}

// The first node of the class in the subtree.
template <class T>
T* firstOf(eng::Node* root) {
    // Tests the root first and then each subtree in child order, so of several matches the one
    // found first is returned. The root must not be null; the callers pass nodes that test::found
    // has already checked.
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (eng::Node* child : root->getChildren())
        if (T* hit = firstOf<T>(child)) return hit;
    return nullptr;
}

// The table's popups: what a tap inside them does, and what closes them.
TEST_F(TablePresses, ThePopupsStayForATapInsideAndCloseAsTheyShould) {
    writeArt("res/Images/WanRenScene/game_bottom_bg_for_bairen.png", 1400, 170);  // the chat button uncovered
    enter();
    deliver(kJackpotInfo, jackpotInfo(50, "lucky", "1500000"));
    BaiRenAwardPoolTipLayer* jackpot = test::found(onScene<BaiRenAwardPoolTipLayer>(), "the jackpot popup");
    EXPECT_EQ(jackpot->getLocalZOrder(), 1000);
    pressed(jackpot);
    EXPECT_NE(onScene<BaiRenAwardPoolTipLayer>(), nullptr) << "a tap beside its close button is swallowed";
    EXPECT_TRUE(requests().empty());
    // The close button has no tag or getter used here, so it is taken as the first menu item in
    // the popup. The rules are closed the same way below.
    pressed(test::found(firstOf<eng::MenuItem>(jackpot), "its close button"));
    EXPECT_EQ(onScene<BaiRenAwardPoolTipLayer>(), nullptr);

    deliver(kNoSeat, noSeatList(1, {{40, "p1", 0}, {41, "p2", 0}}));
    NoSeatUserLayer* noSeat = test::found(onScene<NoSeatUserLayer>(), "the no-seat list");
    // One above the 1000 of the table's other popups, so the list is drawn over them.
    EXPECT_EQ(noSeat->getLocalZOrder(), 1001);
    pressed(test::found(noSeat->getpListView()->getItem(0), "its first row"));
    EXPECT_NE(onScene<NoSeatUserLayer>(), nullptr) << "a row does nothing";
    EXPECT_TRUE(requests().empty());
    pressed(noSeat->getpClose());
    // This window is checked after a step, while the jackpot popup had to be gone right after its
    // press.
    step();
    EXPECT_EQ(onScene<NoSeatUserLayer>(), nullptr);

    // The rules: a tap outside their frame keeps them, their close button removes them.
    pressed(sceneButton(BaiRenBasicScene::kHelpTag));
    DNGameRuleDialog* rules = test::found(onScene<DNGameRuleDialog>(), "the rules");
    // A point near the screen's corner, well away from the frame. The rules and the player's card
    // answer it in opposite ways: the rules stay, the card closes.
    tapAt(eng::Vec2(5, 5));
    EXPECT_NE(onScene<DNGameRuleDialog>(), nullptr) << "a tap outside the frame keeps the rules";
    pressed(test::found(firstOf<eng::MenuItem>(rules), "their close button"));
    EXPECT_EQ(onScene<DNGameRuleDialog>(), nullptr);

    // A player's card: a tap on it keeps it, a tap beside it closes it.
    deliver(kUserInfoResult, userInfo(40, "p1", "90000"));
    DNPerSonInfoLayer* card = test::found(onScene<DNPerSonInfoLayer>(), "the player's card");
    EXPECT_EQ(card->getLocalZOrder(), 1000);
    // The card itself is pressed, not the layer around it, since the layer closes on a tap beside
    // the card.
    pressed(card->getCard());
    EXPECT_NE(onScene<DNPerSonInfoLayer>(), nullptr);
    EXPECT_TRUE(requests().empty());
    tapAt(eng::Vec2(5, 5));
    EXPECT_EQ(onScene<DNPerSonInfoLayer>(), nullptr);

    // A chat phrase is sent and the chat popup hides.
    pressed(sceneButton(BaiRenBasicScene::kChatTag));
    BaiRenChatLayer* chat = test::found(onScene<BaiRenChatLayer>(), "the chat popup");
    // Gives the popup a frame before its first phrase is touched.
    step();
    pressed(chat->getpListView()->getItems().at(0));
    ASSERT_EQ(requestsOf(kChat).size(), 1u);
    // The chat request has the own user first and the room last, with the play type between them;
    // the bet has room and user the other way round.
    test::PayloadReader r = requestsOf(kChat)[0].reader();
    EXPECT_EQ(r.readInt(), 31);
    EXPECT_EQ(r.readChar(), 11);
    EXPECT_EQ(r.readInt(), 77);
    EXPECT_FALSE(r.readString().empty()) << "the phrase";
    // Hidden and not removed, which is what lets the next press of the chat button show the same
    // popup again.
    EXPECT_FALSE(chat->isVisible());

    deliver(kTrend, trend({{2, 1, 2, 1}}));
    ASSERT_NE(onScene<BaiRenWinLine>(), nullptr);
    EXPECT_EQ(onScene<BaiRenWinLine>()->getLocalZOrder(), 1000);
    // The press goes to the results window itself, with no close button to look for, as a tap
    // anywhere on it closes it.
    pressed(onScene<BaiRenWinLine>());
    EXPECT_EQ(onScene<BaiRenWinLine>(), nullptr) << "any tap closes the results";
    EXPECT_TRUE(requests().empty());
}

// The back button: refused with a toast while the betting timer runs over own bets; otherwise the
// leave action and the way back to the lobby.
TEST_F(TablePresses, TheBackButtonLeavesUnlessOwnBetsAreOnTheTable) {
    enter();
    // Both conditions for the refusal are set up here: the betting time is started, and then a bet
    // of 100 is confirmed for user 31, the own user.
    deliver(kBetStart, betStart());
    deliver(kBetResult, betReply(1, 11, 31, 1, "100"));
    pressed(sceneButton(BaiRenBasicScene::kBackTag));
    EXPECT_TRUE(requests().empty());
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "本局尚未结束，请稍后再试。");
    EXPECT_EQ(scene(), bairen()) << "the table stays";

    table()->clear(nullptr);  // the round's clean-up: the timer rests
    pressed(sceneButton(BaiRenBasicScene::kBackTag));
    // With the timer at rest the same button leaves. The leave action has code 1, and the own gold
    // or bets are not part of it.
    const std::vector<Action> sent = actions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 1);
    EXPECT_EQ(sent[0].room, 77);
    // The scene changes with the next step, so the loading scene is looked for only after it.
    step();
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr) << "back through the loading scene";
}

// ---- the shop ----------------------------------------------------------------------------------------

class ShopPresses : public shoptest::LobbyFixture {
protected:
    // Calls the GameFixture's set-up by name and starts the lobby itself as the last line. User
    // data, host answers, pictures and the flag are thus in place when the lobby is built;
    // starting it earlier would build it without them.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(31);
        user->setGameGold("5000");
        user->setGameDiamond("10");
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", kPriceSig, host::HostValue("$5.99"));
        // The JNI signature ()Z is a method without arguments that returns a boolean.
        fakeHost().answer(host::kGooglePlayBillingClass, "isSupported", "()Z", host::HostValue(true));
        for (const char* f : {"Common2Button0.png", "Common2Button1.png", "Common2Button3.png", "Common2Close.png",
                              "charge_item_bg_jinbi.png", "charge_type_weixi.png", "charge_type_zhifubao.png",
                              "charge_type_select.png", "charge_btn_z_2.png", "charge_btn_j_1.png",
                              "charge_btn_d_1.png", "prop_item_bg.png", "prop_s_btn_1.png", "prop_c_btn_2.png",
                              "prop_c_jiantou.png", "prop_sale_bg.png"})
            test::addFrame(f, 200, 90);
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        writeArt("res/Images/Common/CommonNewContentBg.png", 1700, 640);
        writeArt("res/Images/Common/charge_type_google.png", 150, 90);
        // Kept off for the tests here; the quick-purchase gift's test turns it on before it
        // delivers the offer that opens the window.
        eng::UserDefault::getInstance()->setBoolForKey("diamond_null_key", false);
        startLobby();
    }
    // A press once the click debounce has passed and the last request's wait has ended, as the
    // server's answer would end it.
    bool press(eng::Node* node) {
        // Works like the table's helper but returns whether the tap was taken, so the assertion
        // stands in the test and a failed tap ends the test itself.
        stepSeconds(0.4f);
        GlobalView::getInstance()->closeLoading();
        clearRequests();
        return tapOn(node);
    }
    // Null while the centre is closed, so the tests use it both to reach the window and to check
    // that it has gone.
    ChargeLayer* centre() {
        return dynamic_cast<ChargeLayer*>(scene()->getChildByTag(LobbyTag::ChargeCentre));
    }
    // Opens the centre, or fills it anew, with the reply a server would send. The kind decides the
    // tab: kind 0 with menu 1 gives tab 1 in these tests, kind 4 gives tab 3. The pause lets the
    // opening settle before a cell is pressed.
    ChargeLayer* openCentre(int kind, int menu, const std::vector<shoptest::CentreItem>& items) {
        deliver(Msg::ChargeMenu, shoptest::centreMenu(kind, menu, "300,1000", items));
        stepSeconds(0.4f);
        return test::found(centre(), "the charge centre");
    }
    // Product i sits in list item i, and the cell inside has the tag kCellTagBase + i. A closed
    // list or an index past its end gives null instead of a bad access.
    eng::Node* productCell(int i) {
        auto* list = dynamic_cast<eng::ui::ListView*>(shoptest::findNamed(centre(), "chargeProducts"));
        if (!list || size_t(i) >= list->getItemsCount()) return nullptr;
        return list->getItem(size_t(i))->getChildByTag(ChargeLayer::kCellTagBase + i);
    }
    // The common dialogs on the running scene.
    std::vector<CommDialog*> dialogs() {
        // Collected in child order, so the last entry is the dialog added last when all share a
        // level. The exchange test relies on this with back().
        std::vector<CommDialog*> out;
        for (eng::Node* n : scene()->getChildren())
            if (auto* d = dynamic_cast<CommDialog*>(n)) out.push_back(d);
        return out;
    }
};

TEST_F(ShopPresses, TheLobbysQuickChargeMenuChoosesAChannelShowsItemDetailsAndPays) {
    // The same walk as on the table, this time with the lobby's scene and helpers. The press
    // callback asserts, which is allowed as the lambda returns nothing.
    walkQuickChargeMenu({[&] { deliver(Msg::QuickChargeMenu, shoptest::quickMenu({19, 35, 13})); },
                         [&](eng::Node* n) { ASSERT_TRUE(press(n)); },
                         [&] { return requests(); },
                         [&] { return scene(); }});
}

// The centre's tab, log and history buttons: each its request, the tabs' pictures at once, the
// tab itself only with the reply.
TEST_F(ShopPresses, TheChargeCentresButtonsSendTheirRequestsAndTheTabsShowAtOnce) {
    // The inner braces make one product with its default values; the buttons tested here do not
    // depend on what is for sale.
    ChargeLayer* c = openCentre(0, 1, {{}});
    struct Row {
        const char* what;
        int tag;
        int type;  // the request sent
        int kind, menu;  // a charge menu request's
        int infoType, infoP1;  // a generic request's
        // Null for the buttons that are not tabs. For these rows the pictures noted before the
        // press must still be there afterwards.
        const char* tabs[3];  // the three tab pictures afterwards, or none
    };
    // A chosen tab shows the picture ending in 2, the other two the one ending in 1. The rows go
    // through all three tabs and end on diamonds, so each tab is seen both gaining and losing the
    // look.
    const Row rows[] = {
        {"gold tab", ChargeLayer::kGoldTab, Msg::ChargeMenuRequest, 0, 2, 0, 0,
         {"charge_btn_z_1.png", "charge_btn_j_2.png", "charge_btn_d_1.png"}},
        {"gold for diamonds tab", ChargeLayer::kExchangeTab, Msg::ChargeMenuRequest, 4, 2, 0, 0,
         {"charge_btn_z_1.png", "charge_btn_j_1.png", "charge_btn_d_2.png"}},
        {"diamonds tab", ChargeLayer::kDiamondTab, Msg::ChargeMenuRequest, 0, 1, 0, 0,
         {"charge_btn_z_2.png", "charge_btn_j_1.png", "charge_btn_d_1.png"}},
        {"gold log", ChargeLayer::kGoldLog, Msg::RequestInfo, 0, 0, 91, 2, {}},
        {"diamond log", ChargeLayer::kDiamondLog, Msg::RequestInfo, 0, 0, 91, 1, {}},
        {"purchase history", ChargeLayer::kHistory, Msg::ChargeMenuRequest, 11, 1, 0, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string kept[3];
        // Relies on the three tabs having consecutive tags from kDiamondTab: t = 0 is diamonds, 1
        // is gold, 2 is gold for diamonds, the same order as in the rows' pictures.
        for (int t = 0; t < 3; ++t) kept[t] = normalPicture(findTagged(c, ChargeLayer::kDiamondTab + t));
        ASSERT_TRUE(press(findTagged(c, row.tag)));
        // Comparing the whole list proves two things at once, the type of the request and that it
        // was the only one.
        ASSERT_EQ(requestTypes(), std::vector<int>{row.type});
        if (row.type == Msg::ChargeMenuRequest) {
            const ChargeAsk a = chargeAskOf(requests()[0]);
            EXPECT_EQ(a.user, 31);
            EXPECT_EQ(a.kind, row.kind);
            EXPECT_EQ(a.menu, row.menu);
            EXPECT_EQ(a.c, 1);
            EXPECT_EQ(a.d, 1);
            EXPECT_EQ(a.e, 0);
        } else {
            const Info i = infoOf(requests()[0]);
            EXPECT_EQ(i.user, 31);
            EXPECT_EQ(i.type, row.infoType);
            EXPECT_EQ(i.p1, row.infoP1);
            EXPECT_EQ(i.p2, 0);
            EXPECT_EQ(i.text, "");
        }
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(normalPicture(findTagged(c, ChargeLayer::kDiamondTab + t)), row.tabs[t] ? std::string(row.tabs[t]) : kept[t])
                << "tab " << t;
        // No reply is delivered inside this loop, so the current tab remains the one the opening
        // reply set, although the pictures have already changed.
        EXPECT_EQ(c->getCurTab(), 1) << "the tab follows the reply, not the press";
        EXPECT_EQ(centre(), c) << "the centre stays";
    }

    // The VIP button: the centre gives way to the VIP window.
    ASSERT_TRUE(press(findTagged(c, ChargeLayer::kVipButton)));
    // The centre is taken down and the VIP window put up by the next step at the latest, so both
    // are checked after it.
    step();
    EXPECT_EQ(centre(), nullptr);
    eng::Node* vip = scene()->getChildByTag(LobbyTag::Vip);
    ASSERT_NE(dynamic_cast<VipLayer*>(vip), nullptr);
    EXPECT_EQ(vip->getLocalZOrder(), 200);
}

// A diamond product: the wait, its channels asked for a second later, the chooser with the first
// channel; another channel moves the mark and the price; pay orders that channel's item.
TEST_F(ShopPresses, AProductsChannelsAreAskedAChannelIsChosenAndPayOrdersIt) {
    // The item id is what links the steps: product 40 is pressed, the request has to name menu 40,
    // and the reply with the channels is sent for menu 40.
    shoptest::CentreItem product;
    product.itemId = 40;
    product.cash = 100;
    openCentre(0, 1, {product});
    ASSERT_TRUE(press(productCell(0)));
    EXPECT_NE(scene()->getChildByTag(GlobalView::kLoadingTag), nullptr) << "the wait";
    EXPECT_TRUE(requests().empty()) << "nothing before a second";
    // Slightly more than the second the centre waits, so that rounding of the frame times cannot
    // leave the request just short of being sent.
    stepSeconds(1.05f);
    ASSERT_EQ(requestsOf(Msg::ChargeMenuRequest).size(), 1u);
    ChargeAsk a = chargeAskOf(requestsOf(Msg::ChargeMenuRequest)[0]);
    EXPECT_EQ(a.kind, 0);
    EXPECT_EQ(a.menu, 40) << "the product's item id";

    shoptest::CentreItem first, second;
    // Two channels with different items and prices, so that the mark, the price shown and the item
    // ordered each tell which one is chosen.
    first.itemId = 801;
    first.money = 600;
    second.itemId = 802;
    second.money = 1200;
    deliver(Msg::ChargeMenu, shoptest::centreMenu(0, 40, "300,1000", {first, second}));
    // Held, because pay takes the chooser off the scene and its parent is read afterwards.
    eng::RefPtr<CommDialog> chooser(test::found(centre()->getChooser(), "the chooser"));
    eng::Node* bg = chooser->getpBg();
    // Unlike the mark check of the quick-charge walk, an absent channel button is reported here by
    // test::found and does not pass as unmarked.
    auto marked = [&](int i) {
        eng::Node* b = test::found(bg->getChildByTag(chargekit::kChannelTagBase + i), "a channel button");
        for (eng::Node* child : b->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child))
                if (s->getPictureName() == "charge_type_select.png") return true;
        return false;
    };
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    // The first channel's own price is 600, but the text expected is the host's answer, not ￥6.00.
    EXPECT_EQ(shoptest::payPrice(bg), "$5.99") << "the store's price at opening";

    ASSERT_TRUE(press(bg->getChildByTag(chargekit::kChannelTagBase + 1)));
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));
    // For the second channel the price comes from its own data: money counts hundredths, so 1200
    // is shown as ￥12.00.
    EXPECT_TRUE(test::showsText(bg->getChildByTag(chargekit::kPayButtonTag), "￥12.00")) << "the chosen channel's price";
    EXPECT_TRUE(requests().empty());

    ASSERT_TRUE(press(bg->getChildByTag(chargekit::kPayButtonTag)));
    ASSERT_EQ(requestsOf(Msg::ChargeOrder).size(), 1u);
    // One order is sent, and it names 802, the channel pressed, not 40, the product, nor 801, the
    // channel marked at the opening.
    const Order o = orderOf(requestsOf(Msg::ChargeOrder)[0]);
    EXPECT_EQ(o.user, 31);
    EXPECT_EQ(o.item, 802) << "the chosen channel's item";
    EXPECT_EQ(o.kind, 3);
    step();
    EXPECT_EQ(chooser->getParent(), nullptr) << "pay closes the chooser";
    EXPECT_NE(centre(), nullptr) << "the centre stays";
}

// A gold-for-diamonds offer in each state its count and the diamonds give it.
TEST_F(ShopPresses, AnExchangeOfferOpensTheDialogOrTheChooserItsCountAndDiamondsCallFor) {
    // The texts are written before the centre is opened. Each state has its own wording, so the
    // text found in the dialog tells which of them was taken.
    writeTexts("<ChargeLayer><string name=\"c_charge_no_num1\">兑换次数已用完</string>"
               "<string name=\"c_charge_no_num2\">明日再来</string>"
               "<string name=\"c_charge_no_dimand\">钻石不足</string>"
               "<string name=\"c_charge_zuanshi_title\">购买钻石</string>"
               "<string name=\"c_charge_duihuan_num\">剩余次数：</string>"
               "<string name=\"c_charge_jinbi_title\">兑换金币</string></ChargeLayer>"
               "<ButtonTxt><string name=\"sure\">确定</string></ButtonTxt>");
    struct Row {
        const char* what;
        const char* count;  // MenuData
        const char* diamonds;
        const char* shows;  // the text of what opens
        bool chooser;
    };
    // The price is 50 diamonds. With 0/3 nothing is left, and even 500 diamonds do not help; 49 is
    // one short and 50 is enough; 0/0 means no count is kept, so the exchange is offered without a
    // count line.
    const Row rows[] = {
        {"no exchange left", "0/3", "500", "兑换次数已用完", false},
        {"diamonds short by one", "2/3", "49", "钻石不足", false},
        {"diamonds exactly the price", "2/3", "50", "2/3", true},
        {"no count kept", "0/0", "50", "兑换金币", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UserData::getInstance()->setGameDiamond(row.diamonds);
        shoptest::CentreItem offer;
        offer.itemId = 77;
        offer.money = 50;
        offer.cash = 20000;
        offer.menuData = row.count;
        // The diamonds are set before the centre opens and the offer is sent with kind 4, which
        // has to bring up tab 3, the exchange tab.
        ChargeLayer* c = openCentre(4, 0, {offer});
        ASSERT_EQ(c->getCurTab(), 3);
        // The number of dialogs is noted first, since the press has to add exactly one to whatever
        // is already there.
        const size_t before = dialogs().size();
        ASSERT_TRUE(press(productCell(0)));
        EXPECT_TRUE(requests().empty());
        ASSERT_EQ(dialogs().size(), before + 1);
        // Held through the rest of the row, because each branch closes the dialog and then asks
        // for its parent.
        eng::RefPtr<CommDialog> opened(dialogs().back());
        EXPECT_TRUE(test::showsText(opened.get(), row.shows));
        // The centre's own chooser is compared by pointer. This separates it from a plain message
        // dialog, which is also a CommDialog on the same scene.
        EXPECT_EQ(opened.get() == c->getChooser(), row.chooser);
        if (row.chooser) {
            EXPECT_TRUE(test::showsText(opened.get(), "兑换金币")) << "the exchange's title";
            EXPECT_EQ(test::showsText(opened.get(), "剩余次数："), std::string(row.count) != "0/0") << "the count's line";
            ASSERT_TRUE(press(opened->getpBg()->getChildByTag(chargekit::kPayButtonTag)));
            ASSERT_EQ(requestsOf(Msg::ChargeOrder).size(), 1u);
            const Order o = orderOf(requestsOf(Msg::ChargeOrder)[0]);
            // The exchange has no channels, so the offer's own item 77 is ordered at once, with
            // kind 4 in place of a purchase's 3.
            EXPECT_EQ(o.item, 77);
            EXPECT_EQ(o.kind, 4) << "an exchange";
            step();
            EXPECT_EQ(opened->getParent(), nullptr);
        } else if (std::string(row.what) == "diamonds short by one") {
            // Its button asks for the diamond products and closes the dialog and the centre.
            EXPECT_EQ(opened->getButtonText(), "购买钻石");
            ASSERT_TRUE(press(opened->getmMidBtn()));
            ASSERT_EQ(requestsOf(Msg::ChargeMenuRequest).size(), 1u);
            const ChargeAsk a = chargeAskOf(requestsOf(Msg::ChargeMenuRequest)[0]);
            // Kind 0 with menu 1 is the same request the centre's diamonds tab sends.
            EXPECT_EQ(a.kind, 0);
            EXPECT_EQ(a.menu, 1);
            step();
            EXPECT_EQ(opened->getParent(), nullptr);
            EXPECT_EQ(centre(), nullptr);
        } else {
            // Its button only closes it.
            EXPECT_EQ(opened->getButtonText(), "确定");
            ASSERT_TRUE(press(opened->getmMidBtn()));
            EXPECT_TRUE(requests().empty());
            step();
            EXPECT_EQ(opened->getParent(), nullptr);
            EXPECT_NE(centre(), nullptr);
        }
        // Leaves a clean scene for the next row. dialogs() returns its own vector, so removing
        // children inside the loop does not disturb what is being walked.
        for (CommDialog* d : dialogs()) d->removeFromParent();
        scene()->removeChildByTag(LobbyTag::ChargeCentre);
        step();
    }
}

// ---- the offer windows -------------------------------------------------------------------------------

// Each offer window: what it asks for when it opens, what its buy button does before and after its
// offer is known, and the chooser its offer opens, whose pay orders the chosen channel and closes it.
TEST_F(ShopPresses, EachOfferWindowsBuyButtonLeadsToTheChooserWhosePayOrdersTheChannel) {
    // The first-purchase banner kept on the device, so that the window fetches nothing.
    const std::string banner = eng::FileUtils::getInstance()->getWritablePath() + FirstChargeLayer::kBannerFile;
    test::writePng(banner, 1166, 492);
    // The stamp 3 equals the number sent with the banner's address below, so the picture on the
    // device counts as current.
    eng::UserDefault::getInstance()->setStringForKey(FirstChargeLayer::kStampKey, "3");
    // One row per window. The open and buy functions hide how each is reached; the numbers say
    // what it asks for and which reply brings its channels. Fields that belong to the other type
    // of request stay 0.
    struct Window {
        const char* what;
        std::function<OfferChooserHost*()> open;
        std::function<eng::Node*()> buy;
        int askedType;     // the request of the opening, or of the buy press
        int kind, menu;    // a charge menu request's
        int info, infoP1;  // a generic request's
        bool buyAsks;      // the buy button asks (otherwise the opening asks and the buy opens the chooser)
        int replyKind, replyMenu;  // the channels' reply
    };
    // Looks a window up by its tag on the running scene, so the rows below need not keep pointers
    // from one step to the next.
    auto onScene = [&](int tag) { return scene()->getChildByTag(tag); };
    const Window windows[] = {
        {"first purchase",
         [&]() -> OfferChooserHost* {
             // This window is opened by the server's message, while the other two are created and
             // added by hand under the tag the lobby uses.
             deliver(Msg::MediaUrl, shoptest::mediaUrl("http://127.0.0.1/a.png", 3));
             return dynamic_cast<FirstChargeLayer*>(onScene(LobbyTag::FirstCharge));
         },
         [&] { return onScene(LobbyTag::FirstCharge)->getChildByTag(FirstChargeLayer::kBuyTag); },
         Msg::ChargeMenuRequest, 5, 0, 0, 0, true, 5, 1234},
        {"gift bag",
         [&]() -> OfferChooserHost* {
             // Cleared before the window is created, because the gift bag asks for its offer while
             // it opens and that request alone is to be counted.
             clearRequests();
             GiftBagLayer* bag = GiftBagLayer::create();
             scene()->addChild(bag, 200, LobbyTag::GiftPacks);
             return bag;
         },
         [&] { return static_cast<eng::Node*>(dynamic_cast<GiftBagLayer*>(onScene(LobbyTag::GiftPacks))->getBtn_buy()); },
         Msg::ChargeMenuRequest, 17, 0, 0, 0, false, 17, 7},
        {"fund",
         [&]() -> OfferChooserHost* {
             clearRequests();
             FundLayer* fund = FundLayer::create();
             scene()->addChild(fund, 200, LobbyTag::Fund);
             return fund;
         },
         [&] { return static_cast<eng::Node*>(dynamic_cast<FundLayer*>(onScene(LobbyTag::Fund))->getBtn_buy()); },
         Msg::RequestInfo, 0, 0, 82, 1, true, 0, 9},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.what);
        OfferChooserHost* host = w.open();
        ASSERT_NE(host, nullptr);
        if (!w.buyAsks) {
            ASSERT_EQ(requestTypes(), std::vector<int>{Msg::ChargeMenuRequest}) << "the opening asks for the offer";
            const ChargeAsk a = chargeAskOf(requests()[0]);
            EXPECT_EQ(a.kind, w.kind);
            EXPECT_EQ(a.menu, w.menu);
            // The first of two presses on this button: without an offer it neither asks nor opens
            // anything. The second comes after the reply and opens the chooser.
            ASSERT_TRUE(press(w.buy()));
            EXPECT_TRUE(requests().empty()) << "no offer yet: the buy button does nothing";
            EXPECT_EQ(host->getChooser()->getpChooser(), nullptr);
        } else {
            ASSERT_TRUE(press(w.buy()));
            ASSERT_EQ(requestTypes(), std::vector<int>{w.askedType});
            if (w.askedType == Msg::ChargeMenuRequest) {
                const ChargeAsk a = chargeAskOf(requests()[0]);
                EXPECT_EQ(a.kind, w.kind);
                EXPECT_EQ(a.menu, w.menu);
            } else {
                const Info i = infoOf(requests()[0]);
                EXPECT_EQ(i.type, w.info);
                EXPECT_EQ(i.p1, w.infoP1) << "the current tab";
            }
        }
        if (std::string(w.what) == "first purchase") {
            // The single offer is asked for its channels.
            shoptest::CentreItem offer;
            // The first purchase takes two replies. The first brings the offer 1234, upon which
            // the window by itself asks for menu 1234; the second brings the channels for that
            // menu.
            offer.itemId = 1234;
            // The buy press has already sent a charge request, so it is cleared here to count the
            // one that the reply causes.
            clearRequests();
            deliver(Msg::ChargeMenu, shoptest::centreMenu(5, 0, "", {offer}));
            ASSERT_EQ(requestsOf(Msg::ChargeMenuRequest).size(), 1u);
            const ChargeAsk a = chargeAskOf(requestsOf(Msg::ChargeMenuRequest)[0]);
            EXPECT_EQ(a.kind, 5);
            EXPECT_EQ(a.menu, 1234);
        }
        shoptest::CentreItem first, second;
        first.itemId = 901;
        second.itemId = 902;
        deliver(Msg::ChargeMenu, shoptest::centreMenu(w.replyKind, w.replyMenu, "", {first, second}));
        // For the gift bag the reply only makes the offer known, and the chooser opens with this
        // press. The other windows have asked by their buy button, so their chooser opens with the
        // reply itself.
        if (!w.buyAsks) ASSERT_TRUE(press(w.buy()));
        eng::RefPtr<CommDialog> chooser(test::found(host->getChooser()->getpChooser(), "the chooser"));
        ASSERT_TRUE(press(chooser->getpBg()->getChildByTag(chargekit::kChannelTagBase + 1)));
        // The host's selection is checked as well as the order, so a chooser that marks one
        // channel and orders another is noticed.
        EXPECT_EQ(host->getChooser()->getpSelChargeData()->getItemId(), 902);
        ASSERT_TRUE(press(chooser->getpBg()->getChildByTag(chargekit::kPayButtonTag)));
        ASSERT_EQ(requestsOf(Msg::ChargeOrder).size(), 1u);
        const Order o = orderOf(requestsOf(Msg::ChargeOrder)[0]);
        EXPECT_EQ(o.item, 902) << "the chosen channel";
        EXPECT_EQ(o.kind, 3);
        step();
        EXPECT_EQ(chooser->getParent(), nullptr) << "pay closes the chooser";
        // OfferChooserHost is not used as a node here, so the cast crosses over to the window's
        // node side to reach its parent.
        EXPECT_NE(dynamic_cast<eng::Node*>(host)->getParent(), nullptr) << "the window stays";
        // Each window is removed before the next row, so that it does not lie over the next
        // window's buttons or take its replies.
        dynamic_cast<eng::Node*>(host)->removeFromParent();
        step();
    }
}

// The quick-purchase gift: opened by its offer's reply while the player is short of diamonds; its
// buy button opens the chooser at once, whose pay orders the chosen channel.
TEST_F(ShopPresses, TheQuickPurchaseGiftsBuyButtonOpensItsChooser) {
    // Overrides the false of the set-up. It has to be done before the offer is delivered, as the
    // reply itself opens the window.
    eng::UserDefault::getInstance()->setBoolForKey("diamond_null_key", true);
    shoptest::CentreItem first, second;
    first.itemId = 951;
    second.itemId = 952;
    deliver(Msg::ChargeMenu, shoptest::centreMenu(18, 7, "", {first, second}));
    auto* gift = dynamic_cast<GameFastChargeLayer*>(scene()->getChildByTag(LobbyTag::FastCharge));
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(press(gift->getBtn_buy()));
    // The channels came with the offer, so opening the chooser needs no request, unlike the
    // first-purchase and fund windows.
    EXPECT_TRUE(requests().empty());
    eng::RefPtr<CommDialog> chooser(test::found(gift->getChooser()->getpChooser(), "the chooser"));
    ASSERT_TRUE(press(chooser->getpBg()->getChildByTag(chargekit::kChannelTagBase + 1)));
    ASSERT_TRUE(press(chooser->getpBg()->getChildByTag(chargekit::kPayButtonTag)));
    ASSERT_EQ(requestsOf(Msg::ChargeOrder).size(), 1u);
    EXPECT_EQ(orderOf(requestsOf(Msg::ChargeOrder)[0]).item, 952);
    step();
    EXPECT_EQ(chooser->getParent(), nullptr);
    // Compared with the pointer from the start, so a window that closed and opened again would not
    // pass.
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::FastCharge), gift) << "the window stays";
}

// ---- the prop shop and its dialogs -----------------------------------------------------------------

// The buy request 17.3.1 as the server reads it.
struct Buy {
    int prop, store, price, count, a, b, c, moneyType, d, e;
};
// The widths differ from field to field: count and the last value are shorts, the money type and
// the value after it single bytes, the rest ints. The order of the reads is the order on the wire.
Buy buyOf(const test::ClientFrame& frame) {
    test::PayloadReader r = frame.reader();
    Buy x;
    x.prop = r.readInt();
    x.store = r.readInt();
    x.price = r.readInt();
    x.count = r.readShort();
    x.a = r.readInt();
    x.b = r.readInt();
    x.c = r.readInt();
    x.moneyType = r.readChar();
    x.d = r.readChar();
    x.e = r.readShort();
    return x;
}

class PropPresses : public ShopPresses {
protected:
    void SetUp() override {
        // The base set-up has already started the lobby by the time the texts and pictures are
        // written. That is early enough, since the shop is opened later, by the store list each
        // test delivers.
        ShopPresses::SetUp();
        writeTexts("<PropShopLayer><string name=\"PropShopLayer_SaleOutTip\">已售罄</string>"
                   "<string name=\"PropShopLayer_Success\">购买成功</string>"
                   "<string name=\"PropShopLayer_BuyBtnLabel\">购买</string>"
                   "<string name=\"PropShopLayer_gold\">%s金币</string>"
                   "<string name=\"PropShopLayer_dimd\">%s钻石</string>"
                   "<string name=\"SaleDialog_sale\">全部出售</string>"
                   "<string name=\"SaleDialog_salesuccess\">出售成功</string>"
                   "<string name=\"SaleDialog_salefail\">出售失败</string></PropShopLayer>");
        // The pictures of the three scenes the browsing test offers as 9001, 9002 and 9003, each
        // with an a after its number.
        for (const char* pic : {"9001a", "9002a", "9003a"})
            writeArt(std::string("res/Images/character/item/") + pic + ".png", 1600, 560);
    }
    // Fails through test::found when the shop is closed, so the helpers below need not check it.
    // The two dialogs are children of the shop and give null while they are closed.
    PropShopLayer* shop() {
        return test::found(dynamic_cast<PropShopLayer*>(scene()->getChildByTag(LobbyTag::PropShop)), "the prop shop");
    }
    BuyDialog* buyDialog() { return dynamic_cast<BuyDialog*>(shop()->getChildByTag(PropShopLayer::kBuyDialogTag)); }
    SaleDialog* saleDialog() { return dynamic_cast<SaleDialog*>(shop()->getChildByTag(PropShopLayer::kSaleDialogTag)); }
    // Cell i of the props page, and a point on it away from its buy button (its picture).
    eng::Node* cell(int i) {
        // Two cells share a row, and a cell's tag is its index over the whole page: cell 3 is in
        // row 1 under tag 3.
        return test::found(shop()->getpListView()->getItem(size_t(i / 2)), "a row")->getChildByTag(i);
    }
    void tapCell(int i) {
        eng::Node* c = test::found(cell(i), "the cell");
        stepSeconds(0.4f);
        clearRequests();
        // The point is given in the cell's own coordinates, a little below the middle of its
        // height, and turned into screen coordinates. Tapping the cell's centre could hit the buy
        // button, which has its own checks.
        tapAt(c->convertToWorldSpace(eng::Vec2(D(94), c->getContentSize().height * 0.53f)));
    }
    eng::Node* dialogButton(int tag) { return findTagged(test::found(buyDialog(), "the buy dialog"), tag); }
};

// A prop's cell and its buy dialog, in each state of the prop and the balance the Parts name.
TEST_F(PropPresses, APropsCellOpensItsBuyDialogWhoseButtonBuysOrAsksForTheQuickChargeMenu) {
    struct Row {
        const char* what;
        shoptest::Prop prop;
        const char* gold;
        const char* diamonds;
        // Uses the same numbers as the prop's money type, 1 for diamonds and 2 for gold, and
        // becomes the menu number of the request.
        int currencyShort;  // the quick-charge request's currency, 0 for the purchase itself
    };
    // Each currency is tried at exactly the price and below it. The other currency is plentiful in
    // the rows that fall short, 900 diamonds or 9000000 gold, so looking at the wrong balance
    // would let the purchase through.
    const Row rows[] = {
        {"gold prop, gold exactly the price", {11, 5000, 2, 1}, "5000", "0", 0},
        {"gold prop, gold one short", {11, 5000, 2, 1}, "4999", "900", 2},
        {"diamond prop, diamonds short, gold plentiful", {12, 20, 1, 1}, "9000000", "10", 1},
        {"diamond prop, diamonds exactly the price", {12, 20, 1, 1}, "0", "20", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UserData::getInstance()->setGameGold(row.gold);
        UserData::getInstance()->setGameDiamond(row.diamonds);
        // The list is delivered anew for each row, so the page shows that row's single prop as
        // cell 0.
        deliver(Msg::PropStoreList, shoptest::storeList(1006, {row.prop}));
        tapCell(0);
        ASSERT_NE(buyDialog(), nullptr) << "the cell opens the buy dialog";
        // Opening the dialog is a local matter: balance and price are looked at when its button is
        // pressed.
        EXPECT_TRUE(requests().empty());
        EXPECT_TRUE(test::showsText(buyDialog(), std::to_string(row.prop.price) +
                                                     (row.prop.moneyType == 1 ? "钻石" : "金币")))
            << "its price line";
        ASSERT_TRUE(press(dialogButton(BuyDialog::kBuyTag)));
        if (row.currencyShort == 0) {
            ASSERT_EQ(requestTypes(), std::vector<int>{Msg::BuyProp});
            const Buy b = buyOf(requests()[0]);
            EXPECT_EQ(b.prop, row.prop.id);
            EXPECT_EQ(b.store, 1006);
            EXPECT_EQ(b.price, row.prop.price);
            EXPECT_EQ(b.count, 1);
            EXPECT_EQ(b.a, 0);
            EXPECT_EQ(b.b, 1001);
            EXPECT_EQ(b.c, 0);
            EXPECT_EQ(b.moneyType, row.prop.moneyType);
            EXPECT_EQ(b.d, 0);
            EXPECT_EQ(b.e, 0);
        } else {
            ASSERT_EQ(requestTypes(), std::vector<int>{Msg::ChargeMenuRequest});
            const ChargeAsk a = chargeAskOf(requests()[0]);
            EXPECT_EQ(a.kind, 2);
            EXPECT_EQ(a.menu, row.currencyShort);
            EXPECT_EQ(a.c, 3);
            EXPECT_EQ(a.d, 3);
            // The last value is the full price, not the missing part: with 4999 gold for a price
            // of 5000 it is 5000, not 1.
            EXPECT_EQ(a.e, row.prop.price);
        }
        // The dialog waits for the server's answer or the player, so each row closes it by its
        // button before the next one starts.
        EXPECT_NE(buyDialog(), nullptr) << "the dialog stays open";
        ASSERT_TRUE(press(dialogButton(BuyDialog::kCloseTag)));
        step();
        EXPECT_EQ(buyDialog(), nullptr) << "its close button closes it";
        EXPECT_TRUE(requests().empty());
    }

    // A successful purchase: the toast, the dialog gone, the cell sold out without its button.
    deliver(Msg::PropStoreList, shoptest::storeList(1006, {{11, 5000, 2, 1}}));
    UserData::getInstance()->setGameGold("5000");
    tapCell(0);
    ASSERT_TRUE(press(dialogButton(BuyDialog::kBuyTag)));
    // The result 0 is the successful one. It has to close the dialog at once, without a step in
    // between.
    deliver(Msg::BuyPropResult, shoptest::buyResult(0, "0", "", 2));
    EXPECT_EQ(buyDialog(), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "购买成功");
    // The buy button inside a cell has the cell's index as its tag, here 0. After the sale it
    // still exists but is hidden, so it is looked up first and then checked for being invisible.
    eng::Node* soldOutBuy = cell(0)->getChildByTag(0);
    ASSERT_NE(soldOutBuy, nullptr);
    EXPECT_FALSE(soldOutBuy->isVisible());
    tapCell(0);
    EXPECT_EQ(buyDialog(), nullptr) << "a sold-out cell opens nothing";
    EXPECT_TRUE(requests().empty());
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "已售罄");

    // A prop of the information picture asks for its information; its button still opens the dialog.
    shoptest::Prop info{13, 300, 2, 1, "1100"};
    deliver(Msg::PropStoreList, shoptest::storeList(1006, {info}));
    // For this prop, whose picture is 1100, the cell and its button part ways: the cell asks for
    // information with the prop's id, and the button alone leads to the buy dialog.
    tapCell(0);
    EXPECT_EQ(buyDialog(), nullptr);
    ASSERT_EQ(requestTypes(), std::vector<int>{Msg::RequestInfo});
    const Info i = infoOf(requests()[0]);
    EXPECT_EQ(i.type, 78);
    EXPECT_EQ(i.p1, 13);
    EXPECT_EQ(i.p2, 0);
    ASSERT_TRUE(press(cell(0)->getChildByTag(0)));
    EXPECT_NE(buyDialog(), nullptr);
}

// The two tabs and the scenes page's arrows, use and buy buttons.
TEST_F(PropPresses, TheTabsAskForTheirStoreAndTheScenesPageBrowsesUsesAndBuys) {
    deliver(Msg::PropStoreList, shoptest::storeList(1006, {{11, 100, 2, 1}}));
    struct Tab {
        const char* what;
        // A pointer to the getter, so that a row can name its button before the shop's current one
        // is read.
        ZQTouchSprite* (PropShopLayer::*button)() const;
        int store;
        const char* props;
        const char* scenes;
        bool panel;
    };
    // The shop opens on the props, so the scenes tab is pressed first and each press changes
    // something. Here the chosen tab has the picture ending in 1 and the other the one ending in
    // 2, the reverse of the charge centre.
    const Tab tabs[] = {
        {"scenes tab", &PropShopLayer::getpChangjBtn, 1007, "prop_s_btn_2.png", "prop_c_btn_1.png", true},
        {"props tab", &PropShopLayer::getpShangdBtn, 1006, "prop_s_btn_1.png", "prop_c_btn_2.png", false},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.what);
        ASSERT_TRUE(press((shop()->*t.button)()));
        ASSERT_EQ(requestTypes(), std::vector<int>{Msg::PropStoreRequest});
        // The request is read to its end: 0, then 1001, the store number and 2. Only the store
        // differs between the tabs, 1007 for scenes and 1006 for props.
        test::PayloadReader r = requests()[0].reader();
        EXPECT_EQ(r.readChar(), 0);
        EXPECT_EQ(r.readInt(), 1001);
        EXPECT_EQ(r.readInt(), t.store);
        EXPECT_EQ(r.readChar(), 2);
        EXPECT_EQ(normalPicture(shop()->getpShangdBtn()), t.props);
        EXPECT_EQ(normalPicture(shop()->getpChangjBtn()), t.scenes);
        // The panel and the list change places with the press itself; no reply has been delivered
        // at this point.
        EXPECT_EQ(shop()->getpChangj()->isVisible(), t.panel);
        const eng::Size content = shop()->getpChangj()->getParent()->getContentSize();
        EXPECT_EQ(shop()->getpChangj()->getPosition(), eng::Vec2(0.5f * content.width, 0.47f * content.height))
            << "the scene panel at the middle of the content area";
        EXPECT_EQ(shop()->getpListView()->isVisible(), !t.panel);
    }

    // Three scenes: in use, owned, for sale in diamonds.
    deliver(Msg::PropStoreList, shoptest::storeList(1007, {{21, 50000, 2, 1, "9001", 1, 0, 1},
                                                           {22, 80, 1, 1, "9002", 1, 0, 0},
                                                           {23, 90000, 1, 1, "9003", 0, 0, 0}}));
    // What one arrow press leads to: the scene's name, which arrows are left, and which one of the
    // used mark, the use button and the buy button is shown.
    struct Step {
        const char* what;
        ZQTouchSprite* (PropShopLayer::*arrow)() const;
        const char* name;
        bool left, right, used, useButton, buyButton;
    };
    // The walk goes 21, 22, 23, 22, 21, so it touches both ends, where one arrow has to disappear,
    // and crosses the middle from either side.
    const Step steps[] = {
        {"the next scene", &PropShopLayer::getpRightBtn, "prop22", true, true, false, true, false},
        {"the last scene", &PropShopLayer::getpRightBtn, "prop23", true, false, false, false, true},
        {"back one", &PropShopLayer::getpLeftBtn, "prop22", true, true, false, true, false},
        {"back to the first", &PropShopLayer::getpLeftBtn, "prop21", false, true, true, false, false},
    };
    EXPECT_EQ(shop()->getpChangName()->getString(), "prop21") << "the scene in use first";
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        ASSERT_TRUE(press((shop()->*st.arrow)()));
        EXPECT_TRUE(requests().empty()) << "browsing asks nothing";
        EXPECT_EQ(shop()->getpChangName()->getString(), st.name);
        EXPECT_EQ(shop()->getpLeftBtn()->isVisible(), st.left);
        EXPECT_EQ(shop()->getpRightBtn()->isVisible(), st.right);
        EXPECT_EQ(shop()->getpUsedSpr()->isVisible(), st.used);
        EXPECT_EQ(shop()->getpUsedBtn()->isVisible(), st.useButton);
        EXPECT_EQ(shop()->getpBuyBtn()->isVisible(), st.buyButton);
        // Only scene 22, owned and not in use, has the use button, and the walk passes it twice.
        // No answer is delivered after the first press, so the second visit must look the same and
        // send the same request.
        if (st.useButton) {
            ASSERT_TRUE(press(shop()->getpUsedBtn()));
            ASSERT_EQ(requestTypes(), std::vector<int>{Msg::UseTableScene});
            test::PayloadReader r = requests()[0].reader();
            EXPECT_EQ(r.readChar(), 1);
            EXPECT_EQ(r.readInt(), 22);
        }
        // For scene 23, the one not owned. Here the buy button sends the purchase straight away,
        // without the dialog that the props page opens.
        if (st.buyButton) {
            EXPECT_EQ(shop()->getpBuyLabel()->getString(), "90000钻石购买") << "plain below 100000";
            ASSERT_TRUE(press(shop()->getpBuyBtn()));
            ASSERT_EQ(requestTypes(), std::vector<int>{Msg::BuyProp});
            const Buy b = buyOf(requests()[0]);
            EXPECT_EQ(b.prop, 23);
            EXPECT_EQ(b.store, 1007);
            EXPECT_EQ(b.price, 90000);
            EXPECT_EQ(b.moneyType, 1);
        }
    }
}

// The sale dialog's one button, its result, and a cut result that changes nothing.
TEST_F(PropPresses, TheSaleDialogSellsAllAndOnlyAWholeResultClosesIt) {
    // Opens the shop, because the sale dialog is one of its children and needs it in place when
    // the sellable list arrives.
    deliver(Msg::PropStoreList, shoptest::storeList(1006, {{11, 100, 2, 1}}));
    test::PayloadWriter list;
    list.writeInt(0).writeInt(0).writeInt(0).writeInt(500).writeShort(1);
    list.writeInt(3000).writeInt(2).writeString("").writeString("").writeInt(0).writeString("").writeChar(0)
        .writeInt(0).writeChar(0).writeString("3000");
    deliver(Msg::SellableList, list);
    ASSERT_NE(saleDialog(), nullptr);
    ASSERT_TRUE(press(saleDialog()->getpBg()->getChildByTag(SaleDialog::kSellAllTag)));
    ASSERT_EQ(requestTypes(), std::vector<int>{Msg::SellAll});
    EXPECT_EQ(requests()[0].reader().readInt(), 1001);
    EXPECT_NE(saleDialog(), nullptr) << "open until the result";

    // Noted beforehand, so that toasts from earlier steps do not count when checking that the cut
    // result tells nothing.
    const size_t toasts = test::toastTexts().size();
    // An empty payload: even the one result byte is not there. The message has to be dropped as a
    // whole, with one line in the log, and the dialog must still be waiting.
    deliver(Msg::SellAllResult, test::PayloadWriter());
    EXPECT_NE(saleDialog(), nullptr) << "a cut result closes nothing";
    EXPECT_EQ(test::toastTexts().size(), toasts) << "and tells nothing";
    EXPECT_EQ(logCount(" dropped by "), 1);

    // The byte 1 is whole but reports a failed sale. The dialog closes all the same, and the toast
    // is the one for failure.
    deliver(Msg::SellAllResult, test::PayloadWriter().writeChar(1));
    EXPECT_EQ(saleDialog(), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "出售失败");
}

}  // namespace
