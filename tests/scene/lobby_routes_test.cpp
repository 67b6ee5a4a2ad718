// The tables of the login scene, the lobby and the room windows: one row per key, and a type
// without a row leaves one "unrouted" line naming the receiver.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Login/LoginScene.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/InviteFriendLayer.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomListLayer.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/Toasts.h"

namespace {

// The route tables have different types, so each is reduced to its name and two calls. That lets
// one loop check them all.
struct Table {
    const char* receiver;
    // Gives -1 when no key occurs twice.
    std::function<int()> duplicateKey;
    std::function<size_t()> rows;
};

template <class Routes>
Table tableOf(const Routes& routes) {
    // The lambdas hold a reference to the table, so it must outlive the Table made here. Do not
    // pass a temporary.
    return {routes.receiver(), [&routes] { return routes.duplicateKey(); }, [&routes] { return routes.rows().size(); }};
}

class LobbyRoutes : public test::GameFixture {};

TEST_F(LobbyRoutes, EveryTableNamesEachKeyOnce) {
    const Table tables[] = {
        tableOf(LobbyScene::msgRoutes()),       tableOf(LobbyScene::rootRoutes()),
        tableOf(MainViewLayer::dataRoutes()),   tableOf(MainViewLayer::rootRoutes()),
        tableOf(LoginScene::msgRoutes()),       tableOf(LoginScene::rootRoutes()),
        tableOf(InviteFightLayer::dataRoutes()), tableOf(InviteFightLayer::rootRoutes()),
        tableOf(InviteFriendLayer::dataRoutes()), tableOf(MatchInfoDialog::dataRoutes()),
        tableOf(RoomListLayer::dataRoutes()),
    };
    for (const Table& t : tables) {
        EXPECT_EQ(t.duplicateKey(), -1) << t.receiver;
        // An empty table would pass the duplicate check without proving anything.
        EXPECT_GT(t.rows(), 0u) << t.receiver;
    }
}

// A result through a row of the lobby's root table reaches that row's handler: each shows the
// reason its own way, or not at all.
TEST_F(LobbyRoutes, AResultThroughARowOfTheLobbysRootTableReachesItsHandler) {
    constexpr int kOwn = 31;
    // shown and asToast together select the check: null means neither toast nor text, true means
    // exactly one toast, and false means text in the lobby without a toast.
    struct Case {
        const char* row;
        int answered;
        int reasonType;
        const char* reason;
        const char* shown;  // what the player reads afterwards (nullptr: nothing)
        bool asToast;
    };
    // In the match row the text up to the bar is dropped, so "31|the cup is off" is read as "the
    // cup is off". It is also the one row that needs reason type 9.
    const Case cases[] = {
        {"a nickname refused: a toast", Msg::UserInfoUpdate, 0, "the name is taken", "the name is taken", true},
        {"a broadcast refused: a toast", Msg::BigHorn, 0, "no horn left", "no horn left", true},
        {"a quick start refused: a toast", Msg::HallRequest, 0, "no table free", "no table free", true},
        {"a private room refused with no window: nothing", Msg::InviteRoomCreated, 0, "the room is full", nullptr,
         false},
        {"a match given up: a dialog with the reason's text", Msg::MatchSignup, 9, "31|the cup is off",
         "the cup is off", false},
        {"a table prop refused: a toast", Msg::UseTableScene, 0, "not at a table", "not at a table", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        UserData::getInstance()->setUserID(kOwn);
        LobbyScene* lobby = LobbyScene::create();
        ASSERT_NE(lobby, nullptr);
        runScene(lobby);
        // Building the scene may log lines of its own, so the console is cleared just before the
        // result is sent.
        clearConsole();
        // The result is 1 in each case, so each handler takes its refusal path.
        deliverRoot(c.answered, kOwn, 1, c.reason, c.reasonType);
        step();
        const std::vector<std::string> toasts = test::toastTexts();
        if (!c.shown) {
            EXPECT_TRUE(toasts.empty());
            EXPECT_FALSE(test::showsText(lobby, c.reason));
        } else if (c.asToast) {
            // Comparing the whole list also catches a reason that is shown twice.
            EXPECT_EQ(toasts, std::vector<std::string>{c.shown});
        } else {
            EXPECT_TRUE(toasts.empty());
            EXPECT_TRUE(test::showsText(lobby, c.shown));
        }
        // This matters most for the row that shows nothing: silence looks the same with and
        // without a handler, and the missing log line is what proves that a row was found.
        EXPECT_EQ(logCount("unrouted"), 0);
    }
}

// The receivers are called directly instead of through a delivered frame, so each line comes from
// the table of the object named in it.
TEST_F(LobbyRoutes, ATypeWithoutARowLeavesOneUnroutedLineNamingTheReceiver) {
    LobbyScene* lobby = LobbyScene::create();
    ASSERT_NE(lobby, nullptr);
    runScene(lobby);
    lobby->onMsgRecv(Msg::PlayCards);
    EXPECT_EQ(logCount("unrouted PlayCards in the lobby"), 1);
    // Root results have a table of their own, and its log line names it apart from the lobby's
    // message table.
    lobby->onRootMsgRecv(Msg::UserResult, 31, 0, "", 0);
    EXPECT_EQ(logCount("unrouted UserResult in the lobby's root results"), 1);
    ASSERT_NE(lobby->getpMainView(), nullptr);
    // The lobby has a row for this type, but the main view's table does not. The tables are
    // separate, and the log must name the one that was asked.
    lobby->getpMainView()->onDataReceiver(Msg::RoomList);
    EXPECT_EQ(logCount("unrouted RoomList in the lobby's main view"), 1);

    // The scene's table needs no built scene.
    eng::RefPtr<LoginScene> login(new LoginScene());
    // new leaves one reference and the RefPtr adds its own. Giving back the first makes the RefPtr
    // the sole owner, so the scene is freed at the end of the test.
    login->release();
    login->onMsgRecv(Msg::RoomList);
    EXPECT_EQ(logCount("unrouted RoomList in the login scene"), 1);

    // The chooser is not added to any scene; its table works without one.
    RoomListLayer* chooser = RoomListLayer::create(1);
    ASSERT_NE(chooser, nullptr);
    chooser->onDataReceiver(Msg::MatchList);
    EXPECT_EQ(logCount("unrouted MatchList in the room chooser"), 1);
}

}  // namespace
