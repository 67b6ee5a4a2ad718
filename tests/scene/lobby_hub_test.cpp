/*
 * Drives a running lobby scene with hand-built reply frames and checks what the player would then
 * see or own. Probe windows write the name of each reader that runs into the shared windowCalls
 * list, and the routing tests compare that list with the expected names. Other tests use real
 * windows and inspect the lobby's children, the toasts, the console and the UserData singleton.
 * That singleton and the call list outlive a single lobby, so tests reset them before reuse, and
 * freshLobby clears the calls and toasts whenever a loop needs a clean scene.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/VisibleRect.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "RewardPayloads.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/LobbyWindowProbes.h"
#include "support/RouteWalk.h"
#include "support/Toasts.h"
#include "ui/ListView.h"

namespace {

using test::MsgType;
using test::PayloadWriter;
using test::windowCalls;

// A lobby on the game fixture's connection.
class LobbyHub : public test::GameFixture {
protected:
    // User id 31 is set before the lobby is built and is the same id that root() puts into its
    // results, so those results are addressed to the player of this lobby.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        freshLobby();
    }
    // A new lobby in place of the running one.
    void freshLobby() {
        // The call list and the toasts are not part of the lobby, so replacing the scene alone
        // would let a previous case's entries count for the next one.
        windowCalls().clear();
        for (eng::Node* toast : test::toastsOnScreen()) toast->removeFromParent();
        lobby = LobbyScene::create();
        ASSERT_NE(lobby, nullptr);
        runScene(lobby);
    }
    // The default payload is a single int 0, enough for probes that just record the call. This
    // name hides the base class's overloads, so tests that hold raw bytes call
    // test::GameFixture::deliver by its full name.
    void deliver(int type, const PayloadWriter& payload = PayloadWriter().writeInt(0)) {
        test::GameFixture::deliver(type, payload);
    }
    // Sends the result of request type answered for user 31. The tests use result 0 for an
    // accepted request and nonzero values for a refused one.
    void root(int answered, int result, const std::string& reason, int reasonType = 0) {
        deliverRoot(answered, 31, result, reason, reasonType);
    }
    // Takes the tag before the order, the reverse of addChild, because most callers here keep
    // order 200. The same typed pointer comes back, so a test can go on adding children to the
    // window.
    template <class T>
    T* add(T* window, int tag, int z = 200) {
        lobby->addChild(window, z, tag);
        return window;
    }

    // Points at the lobby now running. freshLobby replaces it, so pointers to windows of the lobby
    // before must not be used after that call.
    LobbyScene* lobby = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Replies for an open window reach its reader.

struct OpenCase {
    // open runs on a fresh lobby just before the reply is delivered. calls holds the expected
    // readers in order and must not be empty, since the trace message takes its front.
    int type;
    std::function<void(LobbyHub&, LobbyScene*)> open;
    std::vector<std::string> calls;
};

// Some types depend on which window is open: 0x11030B goes to the backpack or to the office
// window, and 0x040104 to the mail or to the notices. Each such pair has a row per window, so both
// branches are covered.
TEST_F(LobbyHub, EachRoutedReplyReachesTheReaderOfItsOpenWindow) {
    using namespace test;
    auto shop = [](LobbyHub&, LobbyScene* s) { s->addChild(ProbePropShop::create(), 200, LobbyTag::PropShop); };
    auto on = [](auto make, int tag, int z = 200) {
        // make, tag and z are captured by value because the returned lambda is stored in the table
        // and runs long after on() has returned.
        return [make, tag, z](LobbyHub&, LobbyScene* s) { s->addChild(make(), z, tag); };
    };
    const std::vector<OpenCase> cases = {
        {0x110B07, shop, {"PropShopLayer::onCanSaleListReceiver"}},
        {0x110B06,
         [](LobbyHub&, LobbyScene* s) {
             // The sale dialog sits inside the shop under tag 203, not on the lobby itself, so the
             // reply has to be routed through the open shop to reach it.
             ProbePropShop* p = ProbePropShop::create();
             p->addChild(ProbeSaleDialog::create(), 300, 203);
             s->addChild(p, 200, LobbyTag::PropShop);
         },
         {"SaleDialog::onBatchSaleReq"}},
        {0x010151, on(ProbeOfficeNew::create, LobbyTag::Office), {"OfficeLayerNew::parseOfficePrivilegeDesc"}},
        {0x110309, on(ProbeBackpack::create, LobbyTag::Backpack), {"BackpackLayer::onDoneResponce"}},
        {0x11030B, on(ProbeBackpack::create, LobbyTag::Backpack), {"BackpackLayer::onUseDoneRespone"}},
        {0x11030B, on(ProbeOfficeNew::create, LobbyTag::Office), {"OfficeLayerNew::onUseDoneRespone"}},
        {0x010142, on(ProbeProfile::create, LobbyTag::Profile), {"UserInfoLayer2::onListDataRev"}},
        {0x010127, on(ProbeProfile::create, LobbyTag::Profile), {"UserInfoLayer2::parseUserHonorList"}},
        {0x010134, on(ProbeProfile::create, LobbyTag::Profile), {"UserInfoLayer2::parseGameUserBasicInfo"}},
        {0x010144, on(ProbeSignIn::create, LobbyTag::SignIn), {"SignInLayer::onDataReceiver"}},
        {0x040103, on(ProbeMail::create, LobbyTag::Mail), {"MailLayer::parseMailListData"}},
        {0x040104, on(ProbeMail::create, LobbyTag::Mail), {"MailLayer::createMailDetailFrame"}},
        {0x040104, on(ProbeNotices::create, LobbyTag::Notices), {"NoticeLayer::onDataReceiver"}},
        {0x030102, on(ProbeRanks::create, LobbyTag::Leaderboards), {"RankLayer::parseRankListData"}},
        {0x030103, on(ProbeRanks::create, LobbyTag::Leaderboards), {"RankLayer::parseTopAwardInfo"}},
        {0x080102, on(ProbeActivities::create, LobbyTag::Activities), {"ActivityLayer::parseActivityList"}},
        {0x080103, on(ProbeActivities::create, LobbyTag::Activities), {"ActivityLayer::parseActivityDetail"}},
        {0x080104, on(ProbeActivities::create, LobbyTag::Activities), {"ActivityLayer::parseActivityResult"}},
        {0x010155, on(ProbeDailyTask::create, -1, 100), {"DailyTaskLayer::parseDailyTaskList"}},
        {0x010158, on(ProbeCharge::create, LobbyTag::ChargeCentre), {"ChargeLayer::parseBankBeanList"}},
        {0x110A02, on(ProbeTurnplate::create, LobbyTag::PrizeWheel, 300), {"TurnplateLayer::parseTurnplateResult"}},
        {0x110A03, on(ProbeTurnplate::create, LobbyTag::PrizeWheel, 300), {"TurnplateLayer::parseTurnplate"}},
        {0x110A04, on(ProbeTurnplate::create, LobbyTag::PrizeWheel, 300), {"TurnplateLayer::parseTurnplateOldList"}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "type 0x" << c.type << " " << c.calls.front());
        // Without a new lobby, the window of the previous case would still be open and could take
        // a reply meant for this one.
        freshLobby();
        c.open(*this, lobby);
        deliver(c.type);
        // The whole list is compared, so a second reader of the same reply fails the case just as
        // a missing one does.
        EXPECT_EQ(windowCalls(), c.calls);
    }
}

// ---------------------------------------------------------------------------------------------
// A list reply with no window open creates it; the others are dropped.

struct CreateCase {
    // tag is where the lobby must put the new window, and isWindow checks its class, since a tag
    // alone would also match a window of the wrong type.
    int type;
    int tag;
    std::function<bool(eng::Node*)> isWindow;
};

// A null node gives false, because dynamic_cast of null is null. Each instance is a plain
// function, which lets is<RankLayer> and the like be stored in isWindow.
template <class T>
bool is(eng::Node* n) {
    return dynamic_cast<T*>(n) != nullptr;
}

// The whole reply of a lobby row, as the walk over the routing rows delivers it.
test::Bytes wholeReply(int type) {
    // The first sample that matches both table and type is used. ADD_FAILURE marks the test as
    // failed and carries on, since the fatal macros cannot be used in a function that returns a
    // value. The caller then gets empty bytes.
    for (const test::RouteSample& s : test::routeSamples())
        if (s.table == "the lobby" && s.key == type) return s.payload;
    ADD_FAILURE() << "the lobby's row of " << Msg::name(type) << " has no sample";
    return {};
}

// Creating a window needs a complete reply, so the one-int default payload is not used here.
// Friends appears twice because two different list types open that same window.
TEST_F(LobbyHub, AListReplyWithNoWindowOpenCreatesItCentredAtTheWindowOrder) {
    const std::vector<CreateCase> cases = {
        {Msg::FriendPage, LobbyTag::Friends, is<FriendLayer>},
        {Msg::FriendApplications, LobbyTag::Friends, is<FriendLayer>},
        {Msg::TopScore, LobbyTag::Leaderboards, is<RankLayer>},
        {Msg::OfficePacks, LobbyTag::OfficeGiftPacks, is<OfficeGiftLayer>},
        {Msg::VipDesc, LobbyTag::Office, is<OfficeLayer>},
        {Msg::PropStoreList, LobbyTag::PropShop, is<PropShopLayer>},
        {Msg::SignInInfo, LobbyTag::SignIn, is<SignInLayer>},
        {Msg::NoticeList, LobbyTag::Notices, is<NoticeLayer>},
        {Msg::MailPage, LobbyTag::Mail, is<MailLayer>},
        {Msg::FundList, LobbyTag::Fund, is<FundLayer>},
        {Msg::ActivityList, LobbyTag::Activities, is<ActivityLayer>},
        {Msg::ChargeMenu, LobbyTag::ChargeCentre, is<ChargeLayer>},
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "type 0x" << c.type);
        freshLobby();
        const test::Bytes reply = wholeReply(c.type);
        test::GameFixture::deliver(c.type, reply);
        eng::Node* window = lobby->getChildByTag(c.tag);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(c.isWindow(window));
        EXPECT_EQ(window->getLocalZOrder(), 200);
        // The same bytes again, now with the window open: the reply must be taken by that window
        // and not put another one under the tag.
        test::GameFixture::deliver(c.type, reply);
        int underTag = 0;
        // Each comparison adds 0 or 1, so underTag is the number of lobby children that carry the
        // tag.
        for (eng::Node* child : lobby->getChildren()) underTag += child->getTag() == c.tag;
        EXPECT_EQ(underTag, 1) << "a second reply finds the window open";
    }
}

TEST_F(LobbyHub, RepliesForClosedWindowsAreDroppedAndUnknownTypesLogged) {
    // Several of these types have a reader in the first test. With no window open, the same reply
    // must add nothing to the lobby and is not an error.
    const int kDropped[] = {0x110B07, 0x110302, 0x110B06, 0x010151, 0x110309, 0x11030B, 0x010142,
                            0x040104, 0x030103, 0x030104, 0x01013D, 0x080103, 0x080104, 0x010155,
                            0x010158, 0x110A02, 0x060131, 0x06022B, 0x080105};
    size_t before = lobby->getChildrenCount();
    for (int type : kDropped) deliver(type);
    EXPECT_EQ(lobby->getChildrenCount(), before);
    // Two ways to be unknown are told apart. This type has a name in the catalogue but no row in
    // the lobby, so the lobby logs it. The next one is stopped earlier and is logged by its bytes:
    // 0x010105 reads as 1.1.5.
    deliver(0x07010D);
    EXPECT_TRUE(consoleContains("unrouted CallLord in the lobby"));
    // A type outside the catalogue never reaches the lobby.
    deliver(0x010105);
    EXPECT_TRUE(consoleContains("a frame of type 1.1.5, outside the catalogue, dropped"));
}

TEST_F(LobbyHub, TheRouteTableIsSortedWithOneLinePerType) {
    const auto& table = LobbyScene::msgRoutes().rows();
    // The lower bound keeps the loop below from passing on an empty or nearly empty table.
    ASSERT_GT(table.size(), 60u);
    // Strictly less covers both promises at once: keys out of order fail, and so do two equal
    // neighbours, which is where a duplicate would land in a sorted table.
    for (size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].key, table[i].key) << i;
}

// Covers types that more than one open window might claim. The order of the recorded names matters
// as well as their number.
TEST_F(LobbyHub, OnePayloadHasOneReader) {
    using namespace test;
    ProbePropShop* shop = add(ProbePropShop::create(), LobbyTag::PropShop);
    shop->addChild(ProbeBuyDialog::create(), 300, 202);
    add(ProbeProfile::create(), LobbyTag::Profile);
    // A whole buy result: read once, then handed to both.
    deliver(0x110302, PayloadWriter().writeInt(0).writeInt(0).writeInt(0).writeInt(0).writeChar(0).writeInt(0)
                          .writeString("0").writeString("").writeChar(2).writeShort(0));
    // The dialog inside the shop is told before the shop itself. The profile window is open too
    // and must not appear in the list.
    EXPECT_EQ(windowCalls(),
              (std::vector<std::string>{"BuyDialog::onDataReceiver", "PropShopLayer::reflashChangRecv"}));
    // The shop and the profile stay open, so just the record is cleared before the next reply.
    windowCalls().clear();
    add(ProbeNotices::create(), LobbyTag::Notices);
    add(ProbeMail::create(), LobbyTag::Mail);
    deliver(0x040104);
    // Notices and mail can both read this type. With both open the notices take it and the mail
    // window must stay silent.
    EXPECT_EQ(windowCalls(), std::vector<std::string>{"NoticeLayer::onDataReceiver"});
}

TEST_F(LobbyHub, ASignInReplyIsDroppedUnderTheRewardPopupAndNeverStacked) {
    using namespace test;
    // The flag is raised by hand so that the test can see both outcomes: it stays up while the
    // reply is dropped and is down once the window has been shown.
    UserData::getInstance()->setpNewFlag(true);
    add(NewMagicLayer::create({}, 1001, {}, 0), LobbyTag::RewardPopup);
    const PayloadWriter sign = rewardtest::signInInfo(2, 3, 1, 20, 1, {3, 7}, rewardtest::month(12, 3));
    deliver(0x010144, sign);
    EXPECT_EQ(lobby->getChildByTag(LobbyTag::SignIn), nullptr);
    EXPECT_TRUE(UserData::getInstance()->getpNewFlag()) << "the next lobby entry asks again";
    // The very same payload is sent again after the popup is gone, so the popup is the one thing
    // that differs between the drop and the opening.
    lobby->removeChildByTag(LobbyTag::RewardPopup);
    deliver(0x010144, sign);
    auto* open = dynamic_cast<SignInLayer*>(lobby->getChildByTag(LobbyTag::SignIn));
    ASSERT_NE(open, nullptr);
    // bg is read again after each later reply, so a redraw has to replace the children of this
    // node and keep the node itself.
    eng::Node* bg = open->getpBg();
    // The sign button has to be there at first, or its absence after the next reply would prove
    // nothing.
    ASSERT_NE(bg->getChildByTag(SignInLayer::kFuncSignTag), nullptr);
    // Answered with today signed and nothing to make up: the window shows today done.
    deliver(0x010144, rewardtest::signInInfo(1, 4, 0, 20, 1, {3, 7}, rewardtest::month(12, 4)));
    EXPECT_EQ(bg->getChildByTag(SignInLayer::kFuncSignTag), nullptr) << "today is not offered again";
    EXPECT_EQ(bg->getChildByTag(SignInLayer::kFuncMakeUpTag), nullptr);
    EXPECT_TRUE(showsText(bg, "今日已签"));
    EXPECT_FALSE(open->getpLastCanSignAgainDay()->isVisible());
    // The next reply: a month on, two days to make up and a third milestone.
    deliver(0x010144, rewardtest::signInInfo(1, 5, 2, 20, 1, {3, 7, 9}, rewardtest::month(12, 4), "FLAG", {}, 1));
    // Counted by class and not by tag, so a second window added under some other tag would be
    // found as well.
    int windows = 0;
    for (eng::Node* child : lobby->getChildren()) windows += dynamic_cast<SignInLayer*>(child) != nullptr;
    EXPECT_EQ(windows, 1);
    // The same pointer as before: the reply refreshed the open window and did not swap it for a
    // new one.
    EXPECT_EQ(lobby->getChildByTag(LobbyTag::SignIn), open);
    EXPECT_FALSE(UserData::getInstance()->getpNewFlag());
    // The open window is redrawn whole from it.
    EXPECT_EQ(bg->getChildByTag(SignInLayer::kFuncSignTag), nullptr);
    EXPECT_NE(bg->getChildByTag(SignInLayer::kFuncMakeUpTag), nullptr) << "a day to make up instead";
    EXPECT_FALSE(showsText(bg, "今日已签"));
    EXPECT_TRUE(open->getpLastCanSignAgainDay()->isVisible());
    // The 2 is the third argument of the last signInInfo call. The call before it passed 0 there,
    // and the label was hidden.
    EXPECT_EQ(open->getpLastCanSignAgainDay()->getString(), "可补签2天");
    EXPECT_TRUE(showsText(bg, "1月签到"));
    // The old title does not contain the new one, as 12月签到 ends in 2月签到, so the two checks cannot
    // be confused with each other.
    EXPECT_FALSE(showsText(bg, "12月签到"));
    // Milestone tags count from zero: {3, 7, 9} puts 9 at kMilestoneTag + 2.
    ASSERT_NE(bg->getChildByTag(SignInLayer::kMilestoneTag + 2), nullptr) << "the third milestone";
    EXPECT_TRUE(showsText(bg->getChildByTag(SignInLayer::kMilestoneTag + 2), "m9"));
    EXPECT_TRUE(showsText(bg, "本月已签到4天，连续签到5天"));
}

TEST_F(LobbyHub, GiftPackDetailsShowTheirItemsInAListSizedByTheCount) {
    PayloadWriter w;
    // The count goes first and must equal the number of entries the loop writes, here two.
    w.writeShort(2);
    for (const char* picture : {"2001", "../../secret"})
        w.writeInt(0)
            .writeInt(3)
            .writeString("金币")
            .writeInt(0)
            .writeString("")
            .writeString(picture)
            .writeShort(0)
            .writeShort(0);
    deliver(0x110310, w);
    // The dialog is searched by class because the test knows no tag for it. If there were several,
    // the last child would be taken; with none, the pointer stays null and the assertion stops the
    // test.
    CommDialog* dialog = nullptr;
    for (eng::Node* child : lobby->getChildren())
        if (CommDialog* d = dynamic_cast<CommDialog*>(child)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 2000);
    eng::ui::ListView* list = nullptr;
    for (eng::Node* child : dialog->getpBg()->getChildren())
        if (auto* l = dynamic_cast<eng::ui::ListView*>(child)) list = l;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItems().size(), 2u);
    // The expected width goes through the same design-size conversion, so the check does not
    // depend on the size of the test's screen.
    EXPECT_FLOAT_EQ(list->getContentSize().width, VisibleRect::getSizeByDesign(588, 306).width);
    EXPECT_TRUE(test::showsText(list, "金币 x3"));
}

// An entry is kept when its comma-separated positions include 1. "1,2" and "11,1" qualify, while
// "2" does not, so two of the three messages are queued and their order is that of the reply.
TEST_F(LobbyHub, BroadcastsForTheLobbyAreQueuedInArrivalOrder) {
    UserData* user = UserData::getInstance();
    user->setFlashMsgList({});
    PayloadWriter w;
    w.writeInt(0).writeShort(3);
    w.writeInt(7).writeChar(1).writeString("first").writeChar(0).writeString("1,2");
    w.writeInt(8).writeChar(1).writeString("table only").writeChar(0).writeString("2");
    w.writeInt(9).writeChar(1).writeString("second").writeChar(0).writeString("11,1");
    deliver(0x010209, w);
    std::vector<FlashMsg*> queue = user->getFlashMsgList();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->getContent(), "first");
    EXPECT_EQ(queue[1]->getContent(), "second");
    // The queued messages hold references that the test has to give back. The list is emptied
    // right after, so that the singleton keeps no pointers to released messages for later tests.
    for (FlashMsg* m : queue) m->release();
    user->setFlashMsgList({});
}

// ---------------------------------------------------------------------------------------------
// Root results

TEST_F(LobbyHub, APaidBroadcastIsChargedAndQueuedWithItsTextEscaped) {
    // The price is 200 with money type 1, so 1000 diamonds become 800. Nickname and message both
    // carry markup of their own, which must not survive into the queued text.
    UserData* user = UserData::getInstance();
    user->setGameDiamond("1000");
    user->setMoneyNum(200);
    user->setMoneyType(1);
    user->setNickname("Bob[img src='x']");
    user->setBigHornCont("hi [font color='ff0000']red");
    user->setLevel(1);
    user->setOfficeLevel(0);
    root(0x010131, 0, "ok");
    EXPECT_EQ(user->getGameDiamond(), "800");
    EXPECT_EQ(lobby->getpMainView()->getpTopBar()->getpDiamondLabel()->getString(), "800")
        << "the next frame redraws the player's data";
    std::vector<FlashMsg*> queue = user->getFlashMsgList();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->getShowPos(), "1,2");
    std::string content = queue[0]->getContent();
    EXPECT_EQ(content.find("[img"), std::string::npos) << content;
    EXPECT_EQ(content.find("[font color='ff0000']"), std::string::npos) << content;
    EXPECT_NE(content.find("大人说："), std::string::npos);
    // rfind with position 0 can match at the very start alone, so this is a starts-with test: the
    // broadcast's own font tag must still open the text.
    EXPECT_EQ(content.rfind("[font color='33fff8' size='36']", 0), 0u);
    // A refusal leaves the balance at 800 and shows its reason as the newest toast.
    root(0x010131, 1, "余额不足");
    EXPECT_EQ(user->getGameDiamond(), "800");
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "余额不足");
    for (FlashMsg* m : user->getFlashMsgList()) m->release();
    user->setFlashMsgList({});
}

// With a price of 300, type 1 takes diamonds from 1000 to 700, type 2 takes gold from 5000 to
// 4700, and type 0 takes neither.
TEST_F(LobbyHub, APaidBroadcastIsChargedInTheCurrencyOfItsOffer) {
    struct Case {
        int moneyType;
        const char *gold, *diamonds;
    };
    // Gold 5000 and diamonds 1000 before; the offer costs 300.
    for (const Case& c : {Case{1, "5000", "700"}, Case{2, "4700", "1000"}, Case{0, "5000", "1000"}}) {
        SCOPED_TRACE(c.moneyType);
        UserData* user = UserData::getInstance();
        user->setGameGold("5000");
        user->setGameDiamond("1000");
        user->setMoneyNum(300);
        user->setMoneyType(c.moneyType);
        root(0x010131, 0, "ok");
        // The counters are redrawn on a frame, so one has to pass before the labels are read.
        step();
        EXPECT_EQ(user->getGameGold(), c.gold);
        EXPECT_EQ(user->getGameDiamond(), c.diamonds);
        TopBarLayer* bar = lobby->getpMainView()->getpTopBar();
        EXPECT_EQ(bar->getpGoldLabel()->getString(), c.gold) << "the counters redraw";
        EXPECT_EQ(bar->getpDiamondLabel()->getString(), c.diamonds);
        // Each round queues its broadcast in the shared user data, so it is released and cleared
        // before the next currency is tried.
        for (FlashMsg* m : user->getFlashMsgList()) m->release();
        user->setFlashMsgList({});
    }
}

TEST_F(LobbyHub, OnlyAnAcceptedOrderStartsAPaymentAndARefusedQuickStartShowsItsReason) {
    root(0x640112, 3, "下单失败");
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "下单失败");
    // Old toasts are removed so that each later check sees just the toasts of its own result. The
    // final check for an empty list depends on it.
    for (eng::Node* toast : test::toastsOnScreen()) toast->removeFromParent();
    root(0x060110, 1, "房间已满");
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "房间已满");
    for (eng::Node* toast : test::toastsOnScreen()) toast->removeFromParent();
    // The private-room window hangs under the main view with that view's own tag, not under the
    // lobby. While it is there, the same refusal must raise no toast.
    lobby->getpMainView()->addChild(InviteFightLayer::create(), 200, MainViewLayer::kInviteFightTag);
    root(0x060110, 1, "房间已满");
    EXPECT_TRUE(test::toastTexts().empty()) << "the private-room window tells it";
}

// The text before the bar is cut from the message: "17|已退出比赛" shows 已退出比赛. Without a bar, as in
// "17abc", the reason is shown whole.
TEST_F(LobbyHub, AMatchQuitClosesThatMatchAndShowsTheMessage) {
    const std::pair<const char*, const char*> kReasons[] = {{"17|已退出比赛", "已退出比赛"}, {"17abc", "17abc"}};
    for (const auto& c : kReasons) {
        freshLobby();
        root(0x06022C, 1, c.first, 9);
        std::vector<CommDialog*> dialogs;
        for (eng::Node* child : lobby->getChildren())
            if (CommDialog* d = dynamic_cast<CommDialog*>(child)) dialogs.push_back(d);
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(dialogs.size(), 1u) << c.first;
        EXPECT_EQ(dialogs[0]->getMessage(), c.second);
        // The first dialog stays open. A refusal of type 3 and an accepted result of type 9 must
        // both leave the count at one.
        root(0x06022C, 1, c.first, 3);
        root(0x06022C, 0, c.first, 9);
        int count = 0;
        for (eng::Node* child : lobby->getChildren()) count += dynamic_cast<CommDialog*>(child) != nullptr;
        EXPECT_EQ(count, 1) << "only a refusal of reason type 9 shows";
    }
}

}  // namespace
