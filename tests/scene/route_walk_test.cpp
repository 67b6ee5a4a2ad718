// The coverage of the walk over every routing row (support/RouteWalk.h): every row of every
// receiver's table has a sample, so a new row cannot come without one.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetRecvExecute.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Login/LoginScene.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/InviteFriendLayer.h"
#include "View/Mail/NoticeLayer.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomListLayer.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Social/FriendLayer.h"
#include "View/Social/GuildResults.h"
#include "support/RouteWalk.h"

namespace {

// Keeps a table's name and row keys and leaves its handlers out, so that tables of different
// handler types fit in one list.
struct Table {
    std::string receiver;
    std::vector<int> keys;
};

// A template because the receivers' tables are of different types. Any type works that has
// receiver() and rows() whose elements carry a key.
template <class Routes>
Table tableOf(const Routes& routes) {
    Table t{routes.receiver(), {}};
    for (const auto& row : routes.rows()) t.keys.push_back(row.key);
    return t;
}

// Every receiver's table.
std::vector<Table> everyTable() {
    // This list is kept by hand and both tests see no table beyond it. A new table must be added
    // here, or its rows go unchecked and samples written for it fail the second test.
    return {
        tableOf(NetRecvExecute::globalRoutes()),
        tableOf(NetRecvExecute::rootRoutes()),
        tableOf(NetRecvExecute::eventRoutes()),
        tableOf(NetRecvExecute::userResultRoutes()),
        tableOf(NetRecvExecute::enterGameResults()),
        tableOf(LoginScene::msgRoutes()),
        tableOf(LoginScene::rootRoutes()),
        tableOf(LoginScene::infoReplyRoutes()),
        tableOf(LobbyScene::msgRoutes()),
        tableOf(LobbyScene::rootRoutes()),
        tableOf(LobbyScene::newItemKinds()),
        tableOf(LobbyScene::infoReplyRoutes()),
        tableOf(LobbyScene::purchaseKinds()),
        tableOf(ChargeLayer::centreLists()),
        tableOf(guildResultRoutes()),
        tableOf(FriendLayer::dataRoutes()),
        tableOf(FriendLayer::resultRoutes()),
        tableOf(UserInfoLayer2::iconListRoutes()),
        tableOf(MainViewLayer::dataRoutes()),
        tableOf(MainViewLayer::rootRoutes()),
        tableOf(RoomListLayer::dataRoutes()),
        tableOf(MatchInfoDialog::dataRoutes()),
        tableOf(InviteFightLayer::dataRoutes()),
        tableOf(InviteFightLayer::rootRoutes()),
        tableOf(InviteFriendLayer::dataRoutes()),
        tableOf(NoticeLayer::dataRoutes()),
        tableOf(GameBasicScene::msgRoutes()),
        tableOf(GameBasicScene::rootRoutes()),
        tableOf(GameLogicManager::tableRoutes()),
        tableOf(GameLogicManager::roomActRoutes()),
        tableOf(GameLogicManager::resumePhaseRoutes()),
        tableOf(GameLogicManager::matchStatusRoutes()),
        tableOf(BaiRenBasicScene::msgRoutes()),
        tableOf(BaiRenBasicScene::rootRoutes()),
        tableOf(BaiRenBasicScene::enterResults()),
    };
}

}  // namespace

TEST(RouteWalk, EveryRowOfEveryTableHasASample) {
    // The receiver is part of the pair because small keys such as 1 or 2 can stand in more than
    // one table. The samples are registered by globals in the test files, so they are there before
    // any test runs.
    std::set<std::pair<std::string, int>> sampled;
    for (const test::RouteSample& s : test::routeSamples()) sampled.insert({s.table, s.key});
    for (const Table& t : everyTable()) {
        // EXPECT lets one run list every row without a sample. Keys from 0x10000 up are printed as
        // message names and smaller ones as numbers, so 8 appears as "8". The temporary string
        // lives to the end of the statement, which keeps its c_str() valid.
        for (int key : t.keys)
            EXPECT_TRUE(sampled.count({t.receiver, key}))
                << t.receiver << ": the row of " << (key >= 0x10000 ? Msg::name(key) : std::to_string(key).c_str())
                << " has no sample";
    }
}

// The opposite direction: a sample whose row was removed, or whose table name is misspelt, would
// otherwise stay unnoticed.
TEST(RouteWalk, EverySampleNamesARowThatExists) {
    std::set<std::pair<std::string, int>> rows;
    for (const Table& t : everyTable())
        for (int key : t.keys) rows.insert({t.receiver, key});
    for (const test::RouteSample& s : test::routeSamples())
        EXPECT_TRUE(rows.count({s.table, s.key})) << s.table << " has no row " << s.key;
}
