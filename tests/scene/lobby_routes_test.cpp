// The tables of the login scene, the lobby and the room windows: one row per key, and a type
// without a row leaves one "unrouted" line naming the receiver.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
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

namespace {

struct Table {
    const char* receiver;
    std::function<int()> duplicateKey;
    std::function<size_t()> rows;
};

template <class Routes>
Table tableOf(const Routes& routes) {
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
        EXPECT_GT(t.rows(), 0u) << t.receiver;
    }
}

TEST_F(LobbyRoutes, TheHubsTablesHoldTheirRowsAndEachTypeOfATwoTypeReaderHasItsOwn) {
    EXPECT_EQ(LobbyScene::rootRoutes().rows().size(), 12u);
    EXPECT_EQ(MainViewLayer::dataRoutes().rows().size(), 5u);
    EXPECT_EQ(MainViewLayer::rootRoutes().rows().size(), 4u);
    const auto& hub = LobbyScene::msgRoutes();
    for (int type : {Msg::PropStoreList, Msg::SellableList, Msg::SellItemResult, Msg::UseItemResult, Msg::MailPage,
                     Msg::NoticeContent, Msg::ChestOpened, Msg::ChestList, Msg::TurnplateResult, Msg::Turnplate,
                     Msg::TurnplateHistory})
        EXPECT_NE(hub.find(type), nullptr) << Msg::name(type);
    EXPECT_NE(hub.find(Msg::PropStoreList)->handle, hub.find(Msg::SellableList)->handle);
    EXPECT_NE(hub.find(Msg::ChestOpened)->handle, hub.find(Msg::ChestList)->handle);
    EXPECT_NE(hub.find(Msg::Turnplate)->handle, hub.find(Msg::TurnplateHistory)->handle);
}

TEST_F(LobbyRoutes, ATypeWithoutARowLeavesOneUnroutedLineNamingTheReceiver) {
    LobbyScene* lobby = LobbyScene::create();
    ASSERT_NE(lobby, nullptr);
    runScene(lobby);
    lobby->onMsgRecv(Msg::PlayCards);
    EXPECT_EQ(logCount("unrouted PlayCards in the lobby"), 1);
    lobby->onRootMsgRecv(Msg::UserResult, 31, 0, "", 0);
    EXPECT_EQ(logCount("unrouted UserResult in the lobby's root results"), 1);
    ASSERT_NE(lobby->getpMainView(), nullptr);
    lobby->getpMainView()->onDataReceiver(Msg::RoomList);
    EXPECT_EQ(logCount("unrouted RoomList in the lobby's main view"), 1);

    // The scene's table needs no built scene.
    eng::RefPtr<LoginScene> login(new LoginScene());
    login->release();
    login->onMsgRecv(Msg::RoomList);
    EXPECT_EQ(logCount("unrouted RoomList in the login scene"), 1);

    RoomListLayer* chooser = RoomListLayer::create(1);
    ASSERT_NE(chooser, nullptr);
    chooser->onDataReceiver(Msg::MatchList);
    EXPECT_EQ(logCount("unrouted MatchList in the room chooser"), 1);
}

}  // namespace
