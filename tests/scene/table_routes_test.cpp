/*
 * Checks the lookup tables that send messages and root results to their handlers at the card
 * table. The first two tests read the tables alone: no key may stand twice in one table, nor in
 * both the controller's and the scene's message table. The other two enter a table and deliver
 * payloads, then search the console for the line that an unrouted type leaves.
 */
#include <gtest/gtest.h>
#include "View/WindowTags.h"
#include "Control/Net/MsgTypes.h"
#include "scene/TableFlowFixture.h"

namespace {

using namespace tabletest;

class TableRoutes : public TableFlow {};

TEST_F(TableRoutes, EachTableOfTheCardTableNamesEveryKeyOnce) {
    EXPECT_EQ(GameLogicManager::tableRoutes().duplicateKey(), -1);
    EXPECT_EQ(GameBasicScene::msgRoutes().duplicateKey(), -1);
    EXPECT_EQ(GameBasicScene::rootRoutes().duplicateKey(), -1);
}

TEST_F(TableRoutes, NoSceneRowIsHiddenBehindARowOfTheController) {
    // The controller's table is asked first: a type in both would never reach the scene's row.
    for (const auto& row : GameBasicScene::msgRoutes().rows())
        EXPECT_EQ(GameLogicManager::tableRoutes().find(row.key), nullptr) << Msg::name(row.key);
}

// One type goes down both paths, because a message and a root result are looked up apart and log
// different words.
TEST_F(TableRoutes, AMessageOrRootResultWithoutARowLogsOneUnroutedLineWithItsName) {
    enterTable();
    PayloadWriter rooms;
    rooms.writeInt(0);
    deliver(Msg::RoomList, rooms);
    EXPECT_TRUE(consoleContains("unrouted RoomList in the table"));
    deliverRoot(Msg::RoomList, kOwn, 0, "", 0);
    EXPECT_TRUE(consoleContains("unrouted RoomList in the table's root results"));
}

TEST_F(TableRoutes, ATableMessageReachesTheControllersHandlerAndAPropThrowIsReadAndDropped) {
    GameBasicScene* table = enterTable();
    dealt();
    PayloadWriter chat;
    chat.writeInt(kPlay).writeInt(kRight).writeChar(0).writeString("hello").writeString("righty").writeInt(0);
    deliver(kChat, chat);
    EXPECT_NE(table->getChildByTag(kTableChatBubble), nullptr) << "the right opponent's words show at the table";
    PayloadWriter prop;
    prop.writeInt(kPlay).writeInt(10011110).writeInt(kRight).writeInt(kOwn);
    deliver(Msg::PropUseInfo, prop);
    EXPECT_FALSE(consoleContains("unrouted"));
}

}  // namespace
