// The walk over the shop's rows of the lobby and every row of the hundred-player scene: each sample
// cut at every length, and over-counted where it carries a list, changes nothing and is logged once;
// the whole sample acts. Beside it, the rows that open a window read the reply before opening it.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "BaiRenFixture.h"
#include "BaiRenPayloads.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "Control/Net/MsgTypes.h"
#include "ShopLobbyFixture.h"
#include "ShopPayloads.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/ChargeListLayer.h"
#include "View/Shop/FirstChargeLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/GameFastChargeLayer.h"
#include "View/Shop/GiftBagLayer.h"
#include "View/Shop/PropShopLayer.h"
#include "View/Reward/ActivityLayer.h"
#include "base/UserDefault.h"
#include "support/LobbyWindowProbes.h"
#include "support/RouteWalk.h"

namespace {

using test::Bytes;
using test::PayloadWriter;
using test::RouteSample;

// The shop's rows and the hundred-player rows are listed under separate table names, because each
// group is walked by its own fixture.
constexpr const char* kLobby = "the lobby";
constexpr const char* kLobbyRoot = "the lobby's root results";
constexpr const char* kCentreLists = "the charge centre's lists";
constexpr const char* kBaiRen = "the hundred-player scene";
// A root result or entry result has a second level of choice after the message type, so those rows
// sit in tables of their own and are keyed by the request answered or by the entry result.
constexpr const char* kBaiRenRoot = "the hundred-player scene's root results";
constexpr const char* kBaiRenEntry = "the hundred-player entry results";

Bytes bytesOf(const PayloadWriter& w) { return w.bytes(); }

// A root result answering a request of `type`.
Bytes rootResult(int type, int result, const std::string& reason) {
    // The type goes out as three bytes, highest first: 70000, which is 0x011170, is written as 1,
    // 17, 112. The casts keep the low eight bits at each step, so a type must fit in 24 bits to
    // arrive unchanged.
    PayloadWriter w;
    w.writeUnsignedChar(uint8_t(type >> 16)).writeUnsignedChar(uint8_t(type >> 8)).writeUnsignedChar(uint8_t(type));
    // The result is narrowed to one signed byte, so it must lie between -128 and 127. The final
    // short, zero here, follows the reason text and is part of the frame, so a cut inside it must
    // be refused as well.
    w.writeInt(31).writeChar(int8_t(result)).writeString(reason).writeShort(0);
    return w.bytes();
}

// ---- the shop's payloads

PayloadWriter centre(int kind, int menuId, int extra = 0) {
    shoptest::CentreItem a, b;
    // Item 41 is also the menu id of the sample for the channel list, centre(0, 41). The reward is
    // set on the other item alone, so the two entries differ in shape.
    b.itemId = 41;
    a.rewards = {{"1101", 2}};
    return shoptest::centreMenu(kind, menuId, "300,1000,note", {a, b}, extra ? 2 + extra : -1000);
}

// Two entries, announced as 3 when extra is 1. They differ from the single entry that opens the
// "fund open" state, so the walk can tell the sample's contents from those already shown.
Bytes fund(int extra = 0) {
    return bytesOf(shoptest::fundList(1, 0, {{1, 100, 10, 5}, {0, 200, 20, 6}}, "基金", extra ? 2 + extra : -1000));
}

// Sells props 2001 and 2002, while the shop states open with prop 2009. A sample equal to the
// opening contents would leave nothing changed to observe when it acts.
Bytes store(int extra = 0) {
    const std::vector<shoptest::Prop> props = {{2001, 100, 1, 1}, {2002, 300, 2, 1}};
    return bytesOf(shoptest::storeList(9, props, extra ? 2 + extra : -1000));
}

// The list is built on the first call and then shared, so the registration below and the
// instantiation of the tests see the same rows whatever the order of static initialisation.
const std::vector<RouteSample>& shopSamples() {
    // ChargeMenu appears once per open window, because the same message is taken by different
    // windows depending on what is open and on the kind it carries. Such rows differ in payload
    // and state, not in key. The rows for the centre's lists use the list as the key and
    // ChargeMenu as the message.
    static const std::vector<RouteSample> kSamples = {
        {kLobby, Msg::MediaUrl, Msg::MediaUrl, bytesOf(shoptest::mediaUrl("http://media/offer.png", 9)), {}, "lobby"},
        {kLobby, Msg::ChargeMenu, Msg::ChargeMenu, centre(0, 1).bytes(), {centre(0, 1, 1).bytes()}, "lobby"},
        {kLobby, Msg::ChargeMenu, Msg::ChargeMenu, centre(0, 1).bytes(), {centre(0, 1, 1).bytes()},
         "charge centre open"},
        {kLobby, Msg::ChargeMenu, Msg::ChargeMenu, centre(0, 4).bytes(), {centre(0, 4, 1).bytes()}, "fund open"},
        // One offer: the first-purchase window asks for its channels.
        {kLobby, Msg::ChargeMenu, Msg::ChargeMenu, bytesOf(shoptest::centreMenu(5, 0, "", {shoptest::CentreItem()})),
         {bytesOf(shoptest::centreMenu(5, 0, "", {shoptest::CentreItem()}, 2))}, "first charge open"},
        {kLobby, Msg::ChargeMenu, Msg::ChargeMenu, centre(17, 0).bytes(), {centre(17, 0, 1).bytes()},
         "gift packs open"},
        {kLobby, Msg::QuickChargeMenu, Msg::QuickChargeMenu, bytesOf(shoptest::quickMenu({19, 13})),
         {bytesOf(shoptest::quickMenu({19, 13}, 1))}, "lobby"},
        {kLobby, Msg::ChargeResult, Msg::ChargeResult, bytesOf(shoptest::chargeResult(1, 2, "900")),
         {bytesOf(shoptest::chargeResult(1, 2, "900", 2, 1))}, "lobby"},
        {kLobby, Msg::ChargeResult, Msg::ChargeResult, bytesOf(shoptest::chargeResult(1, 2, "900")),
         {bytesOf(shoptest::chargeResult(1, 2, "900", 2, 1))}, "charge centre open"},
        {kLobby, Msg::PurchaseHistory, Msg::PurchaseHistory, bytesOf(shoptest::purchaseHistory({600, 650})),
         {bytesOf(shoptest::purchaseHistory({600, 650}, 3))}, "charge centre open"},
        {kLobby, Msg::PropStoreList, Msg::PropStoreList, store(), {store(1)}, "lobby"},
        {kLobby, Msg::PropStoreList, Msg::PropStoreList, store(), {store(1)}, "prop shop open"},
        {kLobby, Msg::BuyPropResult, Msg::BuyPropResult, bytesOf(shoptest::buyResult(0, "700", "bought", 2)), {},
         "buy dialog open"},
        {kLobby, Msg::FundList, Msg::FundList, fund(), {fund(1)}, "lobby"},
        {kLobby, Msg::FundList, Msg::FundList, fund(), {fund(1)}, "fund open"},
        {kLobby, Msg::GiftPackInfo, Msg::GiftPackInfo, bytesOf(shoptest::giftPack({{2, "card"}, {5, "horn"}})),
         {bytesOf(shoptest::giftPack({{2, "card"}, {5, "horn"}}, 3))}, "lobby"},
        {kLobby, Msg::CurrencyLog, Msg::CurrencyLog, bytesOf(shoptest::currencyLog(1, {"a", "b"})),
         {bytesOf(shoptest::currencyLog(1, {"a", "b"}, 3))}, "charge centre open"},
        {kLobby, Msg::WanRenEnterResult, Msg::WanRenEnterResult, bytesOf(bairentest::enterReply(1, 1)), {}, "lobby"},
        {kLobbyRoot, Msg::ChargeOrder, Msg::RootResult, rootResult(Msg::ChargeOrder, 1, "no order"), {}, "lobby"},
        // The charge centre's lists, each by the charge menu that fills it: the products of a
        // currency, the exchange's offers, a product's pay channels.
        {kCentreLists, int(chargerules::CentreList::Products), Msg::ChargeMenu, centre(0, 2).bytes(),
         {centre(0, 2, 1).bytes()}, "charge centre open"},
        {kCentreLists, int(chargerules::CentreList::Cash), Msg::ChargeMenu, centre(4, 0).bytes(),
         {centre(4, 0, 1).bytes()}, "charge centre open"},
        {kCentreLists, int(chargerules::CentreList::Channels), Msg::ChargeMenu, centre(0, 41).bytes(),
         {centre(0, 41, 1).bytes()}, "charge centre open"},
        // Read and dropped: nothing to keep.
        {kLobby, Msg::ChargeAddList, Msg::ChargeAddList, bytesOf(shoptest::chargeAddList()),
         {bytesOf(shoptest::chargeAddList(2))}, "lobby", 0, false},
    };
    return kSamples;
}

// ---- the hundred-player mode's payloads

bairentest::EnterState seatedState(int extraSeats = 0) {
    bairentest::EnterState state;
    state.pool = "2000";
    state.seats = {{40, "p1", 2}, {41, "p2", 6}};
    // seatCount is touched only for the over-counted form: an extra of 1 makes it 3 against two
    // seats. Otherwise it keeps its default.
    if (extraSeats) state.seatCount = 2 + extraSeats;
    return state;
}

// The round names a winner so that the winners' list has an entry: the cut lengths then also fall
// inside a winner, not just around an empty list.
bairentest::RoundResult jackpotRound() {
    bairentest::RoundResult r;
    r.jackpotKind = 2;
    r.winners = {{50, "w", "10", 1}};
    return r;
}

std::vector<Bytes> overCountedRounds() {
    std::vector<Bytes> out;
    // One frame for each of the three lists: pass 0 raises the players, pass 1 the hands, pass 2
    // the winners, each by one. The round is built anew in each pass, so no earlier raise carries
    // over and a failure points to one count.
    for (int which = 0; which < 3; ++which) {
        bairentest::RoundResult r = jackpotRound();
        (which == 0 ? r.extraPlayers : which == 1 ? r.extraHands : r.extraWinners) = 1;
        out.push_back(bytesOf(bairentest::roundResult(r)));
    }
    return out;
}

const std::vector<RouteSample>& bairenSamples() {
    using namespace bairentest;
    // These rows all start at the "table" state. The two entry rows reach the same message as the
    // first row, but are keyed by the entry result, so entering and being short of gold are walked
    // separately.
    static const std::vector<RouteSample> kSamples = {
        {kBaiRen, Msg::WanRenEnterResult, Msg::WanRenEnterResult, bytesOf(enterReply(1, 1, seatedState())),
         {bytesOf(enterReply(1, 1, seatedState(1)))}, "table"},
        {kBaiRen, Msg::WanRenSettle, Msg::WanRenSettle, bytesOf(settle()), {}, "table", 0, false},
        {kBaiRen, Msg::WanRenSeat, Msg::WanRenSeat, bytesOf(seatMessage(1, 1, {42, "p3", 4})), {}, "table"},
        {kBaiRen, Msg::WanRenAreaBets, Msg::WanRenAreaBets,
         bytesOf(areaBets({{1, "800"}, {4, "100"}}, {{2, "800", 1}, {0, "100", 4}})),
         {bytesOf(areaBets({{1, "800"}, {4, "100"}}, {{2, "800", 1}, {0, "100", 4}}, 1, 0)),
          bytesOf(areaBets({{1, "800"}, {4, "100"}}, {{2, "800", 1}, {0, "100", 4}}, 0, 1))},
         "table"},
        {kBaiRen, Msg::WanRenRoundResult, Msg::WanRenRoundResult, bytesOf(roundResult(jackpotRound())),
         overCountedRounds(), "table"},
        {kBaiRen, Msg::WanRenBetStart, Msg::WanRenBetStart, bytesOf(betStart()), {bytesOf(betStart(1))}, "table"},
        {kBaiRen, Msg::WanRenChatLine, Msg::WanRenChatLine, bytesOf(chatLine(40, 2, "hi")), {}, "table"},
        {kBaiRen, Msg::WanRenBetResult, Msg::WanRenBetResult, bytesOf(betReply(1, 11, 31, 2, "100", "ok")), {},
         "table"},
        {kBaiRen, Msg::WanRenTrend, Msg::WanRenTrend, bytesOf(trend({{2, 1, 0, 2}, {1, 1, 1, 1}})),
         {bytesOf(trend({{2, 1, 0, 2}, {1, 1, 1, 1}}, 1))}, "table"},
        {kBaiRen, Msg::WanRenNoSeatList, Msg::WanRenNoSeatList, bytesOf(noSeatList(1, {{60, "a", 0}, {61, "b", 0}})),
         {bytesOf(noSeatList(1, {{60, "a", 0}, {61, "b", 0}}, 1))}, "table"},
        {kBaiRen, Msg::WanRenUserInfoResult, Msg::WanRenUserInfoResult, bytesOf(userInfo(40, "p1", "25000")), {},
         "table"},
        {kBaiRen, Msg::WanRenJackpotInfo, Msg::WanRenJackpotInfo, bytesOf(jackpotInfo(50, "lucky", "1500000")), {},
         "table"},
        {kBaiRen, Msg::Broadcasts, Msg::Broadcasts, bytesOf(broadcasts({"first", "second"})),
         {bytesOf(broadcasts({"first", "second"}, 1))}, "table"},
        {kBaiRen, Msg::MatchBegin, Msg::MatchBegin, bytesOf(matchBegin("the match begins")), {}, "table"},
        {kBaiRen, Msg::ChargeResult, Msg::ChargeResult, bytesOf(shoptest::chargeResult(1, 2, "900", 1, 1, false)),
         {bytesOf(shoptest::chargeResult(1, 2, "900", 2, 1, false))}, "table"},
        {kBaiRen, Msg::QuickChargeMenu, Msg::QuickChargeMenu, bytesOf(shoptest::quickMenu({19, 13})),
         {bytesOf(shoptest::quickMenu({19, 13}, 1))}, "table"},
        {kBaiRenRoot, Msg::ChargeOrder, Msg::RootResult, rootResult(Msg::ChargeOrder, 1, "no order"), {}, "table"},
        // The entry reply's second level: by its result.
        {kBaiRenEntry, WanRenEnter::Entered, Msg::WanRenEnterResult,
         bytesOf(enterReply(WanRenEnter::Entered, WanRenMode::Hundred, seatedState())),
         {bytesOf(enterReply(WanRenEnter::Entered, WanRenMode::Hundred, seatedState(1)))}, "table"},
        {kBaiRenEntry, WanRenEnter::GoldShort, Msg::WanRenEnterResult,
         bytesOf(enterReply(WanRenEnter::GoldShort, WanRenMode::Hundred)), {}, "table"},
    };
    return kSamples;
}

// Calling the registration from initializers makes both sets of rows known before any test runs,
// whichever tests are selected.
const bool kShopRows = test::addRouteSamples(shopSamples());
const bool kBaiRenRows = test::addRouteSamples(bairenSamples());

// ---- the states

class ShopRoutes : public shoptest::LobbyFixture {
protected:
    void enterState(const std::string& state) {
        // Starts a lobby on each call, which is what lets one test call enterState several times
        // and begin again from a lobby without the earlier windows.
        startLobby();
        // Each window opens with other contents than the samples bring.
        if (state == "charge centre open") {
            // One item under menu 1 opens the centre, while the sample for the same menu brings
            // two items and a note.
            deliver(Msg::ChargeMenu, shoptest::centreMenu(0, 1, "", {shoptest::CentreItem()}));
        } else if (state == "fund open") {
            deliver(Msg::FundList, shoptest::fundList(1, 1, {{1, 50, 5, 9}}));
        } else if (state == "first charge open") {
            // The first-purchase window is opened by the media reply, not by a charge menu. The
            // ChargeMenu row for this state then meets a window that is already waiting for its
            // offer.
            deliver(Msg::MediaUrl, shoptest::mediaUrl("http://media/offer.png", 9));
        } else if (state == "gift packs open") {
            // The gift window is created directly and placed under the lobby's tag for it; the
            // step lets it settle before the requests are cleared.
            lobby->addChild(GiftBagLayer::create(), 200, LobbyTag::GiftPacks);
            step();
        } else if (state == "prop shop open") {
            deliver(Msg::PropStoreList, shoptest::storeList(9, {{2009, 900, 1, 1}}));
        } else if (state == "buy dialog open") {
            // The buy dialog needs a shop with something to sell, so the shop is opened by a reply
            // first. It lists a single prop, which makes 0 the one valid index for buyDialogFrame.
            deliver(Msg::PropStoreList, shoptest::storeList(1006, {{2009, 900, 1, 1}}));
            PropShopLayer* shop = findWindow<PropShopLayer>(LobbyTag::PropShop);
            ASSERT_NE(shop, nullptr);
            shop->buyDialogFrame(0);
            // The dialog is looked for after a tenth of a second of running time, not straight
            // after the call, and the check makes sure that the buy result arrives with the dialog
            // really open.
            stepSeconds(0.1f);
            ASSERT_NE(shop->getChildByTag(PropShopLayer::kBuyDialogTag), nullptr);
        } else {
            // A state name that no branch knows must be the plain lobby; anything else is a slip
            // in a row and stops here.
            ASSERT_EQ(state, "lobby") << "no such state";
        }
        // Opening a window can itself send requests. They are forgotten here, so that requests
        // seen afterwards come from the frames under test.
        clearRequests();
    }
};

class BaiRenRoutes : public bairentest::BaiRenScene {
protected:
    void enterState(const std::string& state) {
        ASSERT_EQ(state, "table") << "no such state";
        // Enters with the two seated users, so the table has players for the seat, chat and
        // user-info rows to act on.
        enter(seatedState());
        // The deal and the payout of the entry run out before the walk.
        stepSeconds(20.0f);
    }
};

class ShopRouteWalk : public ShopRoutes, public ::testing::WithParamInterface<RouteSample> {};

// The fixture prepares the state named by the sample and walkRoute does the cutting, delivering
// and comparing, so a new row needs no new test code unless it names a new state.
TEST_P(ShopRouteWalk, ACutFrameChangesNothing) {
    enterState(GetParam().state);
    walkRoute(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, ShopRouteWalk, ::testing::ValuesIn(shopSamples()), test::routeSampleName);

class BaiRenRouteWalk : public BaiRenRoutes, public ::testing::WithParamInterface<RouteSample> {};

TEST_P(BaiRenRouteWalk, ACutFrameChangesNothing) {
    enterState(GetParam().state);
    walkRoute(GetParam());
}

// A separate instantiation from the shop's, because these rows need the hundred-player scene and
// would fail in the lobby fixture's enterState.
INSTANTIATE_TEST_SUITE_P(Rows, BaiRenRouteWalk, ::testing::ValuesIn(bairenSamples()), test::routeSampleName);

// ---- the windows a whole reply opens

template <class T>
bool is(eng::Node* n) {
    return dynamic_cast<T*>(n) != nullptr;
}

TEST_F(ShopRoutes, AWholeListReplyWithNoWindowOpenOpensItOnceAtTheWindowOrder) {
    struct Case {
        int type;
        Bytes payload;
        int tag;
        // Holds one of the is<T> functions, so the loop can check the class of a window without
        // knowing the type at compile time.
        bool (*isWindow)(eng::Node*);
    };
    const std::vector<Case> cases = {
        {Msg::PropStoreList, store(), LobbyTag::PropShop, is<PropShopLayer>},
        {Msg::FundList, fund(), LobbyTag::Fund, is<FundLayer>},
        {Msg::ChargeMenu, centre(0, 1).bytes(), LobbyTag::ChargeCentre, is<ChargeLayer>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Msg::name(c.type));
        // Each case begins with a fresh lobby, so a window opened by the case before cannot be
        // taken for this one's.
        enterState("lobby");
        deliver(c.type, c.payload);
        eng::Node* window = lobby->getChildByTag(c.tag);
        // Stops the test when no window came, because the next checks read the window's class and
        // order.
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(c.isWindow(window));
        EXPECT_EQ(window->getLocalZOrder(), 200);
        deliver(c.type, c.payload);
        // getChildByTag returns a single node and would hide a duplicate, so the children are
        // counted instead. Each comparison adds 0 or 1: a second window opened by the repeated
        // reply would make the sum 2.
        int underTag = 0;
        for (eng::Node* child : lobby->getChildren()) underTag += child->getTag() == c.tag;
        EXPECT_EQ(underTag, 1) << "a second reply finds the window open";
    }
}

// In the first half three windows are open at once and compete for the menu; in the second none
// is, and the stored flag decides between the quick gift and the charge centre.
TEST_F(ShopRoutes, TheChargeMenuGoesToThePurchaseWindowsByPriorityOrOpensTheQuickGiftOnce) {
    enterState("lobby");
    lobby->addChild(test::ProbeActivities::create(), 200, LobbyTag::Activities);
    lobby->addChild(test::ProbeGiftBag::create(), 200, LobbyTag::GiftPacks);
    lobby->addChild(test::ProbeFirstCharge::create(), 200, LobbyTag::FirstCharge);
    step();
    // Clears again after the probes have been added and stepped, so that requests sent by the
    // windows on opening do not count towards the single one expected below.
    clearRequests();
    // The first-purchase offer of one product asks for that product's channels.
    deliver(Msg::ChargeMenu, shoptest::centreMenu(5, 0, "", {shoptest::CentreItem()}));
    // Exactly one request shows that the first-purchase window took the menu and asked once. The
    // gift window stays open beside it, while the activity window is gone.
    EXPECT_EQ(requestsOf(Msg::ChargeMenuRequest).size(), 1u) << "the first-purchase offer took the menu";
    EXPECT_EQ(lobby->getChildByTag(LobbyTag::Activities), nullptr) << "the activity window is closed";
    EXPECT_NE(lobby->getChildByTag(LobbyTag::GiftPacks), nullptr);

    enterState("lobby");
    // Arms the quick gift. The first menu that finds the flag set opens the fast-charge window and
    // stores false.
    eng::UserDefault::getInstance()->setBoolForKey("diamond_null_key", true);
    deliver(Msg::ChargeMenu, centre(0, 1));
    EXPECT_NE(dynamic_cast<GameFastChargeLayer*>(lobby->getChildByTag(LobbyTag::FastCharge)), nullptr);
    // The fallback passed here is true, so false can come back only if it was really stored; a key
    // that was merely missing would fail the check.
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("diamond_null_key", true));
    // The window is taken away before the second menu, so its absence afterwards shows that the
    // cleared flag kept it from opening again. The same menu now opens the charge centre.
    lobby->removeChildByTag(LobbyTag::FastCharge);
    deliver(Msg::ChargeMenu, centre(0, 1));
    EXPECT_EQ(lobby->getChildByTag(LobbyTag::FastCharge), nullptr);
    EXPECT_NE(lobby->getChildByTag(LobbyTag::ChargeCentre), nullptr);
}

}  // namespace
