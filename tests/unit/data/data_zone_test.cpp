/*
 * Checks a zone store that keeps room lists and match lists under integer keys and owns both the
 * lists and their entries. The counted entries add one to a global counter when built and take one
 * off when destroyed, so a count after a replacement or a clear shows exactly what was freed. The
 * fixture zeroes both counters before a test, then clears its zone afterwards and expects zero, so
 * a leaked entry fails the test that leaked it.
 */
#include <gtest/gtest.h>
#include "Control/Data/GameZone.h"
#include "support/Found.h"

namespace {

int g_roomsAlive = 0;
int g_matchesAlive = 0;

struct CountedRoom : GameRoom {
    CountedRoom(int gzid, int multiple) {
        ++g_roomsAlive;
        setGZID(gzid);
        setMultiple(multiple);
    }
    ~CountedRoom() override { --g_roomsAlive; }
};

struct CountedMatch : MatchRoom {
    explicit CountedMatch(int id) {
        ++g_matchesAlive;
        setMatchID(id);
    }
    ~CountedMatch() override { --g_matchesAlive; }
};

// Both the list and its rooms come from new; the caller passes ownership on by giving the list to
// setGameRooms.
std::vector<GameRoom*>* rooms(std::initializer_list<std::pair<int, int>> gzidAndMultiple) {
    auto* list = new std::vector<GameRoom*>();
    for (auto& p : gzidAndMultiple) list->push_back(new CountedRoom(p.first, p.second));
    return list;
}

class GameZoneTest : public ::testing::Test {
protected:
    void SetUp() override { g_roomsAlive = g_matchesAlive = 0; }
    void TearDown() override {
        // The clear has to come before the two checks: the zone is a fixture member, destroyed
        // only after TearDown, and would still hold its entries.
        zone.ClearRoomsData();
        EXPECT_EQ(g_roomsAlive, 0);
        EXPECT_EQ(g_matchesAlive, 0);
    }
    GameZone zone;
};

TEST_F(GameZoneTest, MissingKeyGivesNullEverywhere) {
    EXPECT_EQ(zone.getGameRooms(2), nullptr);
    EXPECT_EQ(zone.getMatchRooms(1), nullptr);
    EXPECT_EQ(zone.getGameRoom(2, 1), nullptr);
    EXPECT_EQ(zone.getRoomByGameZoonID(2, 7), nullptr);
    EXPECT_EQ(zone.getMatchRoomByID(1, 7), nullptr);
}

TEST_F(GameZoneTest, LookupsSkipNullEntriesAndTakeTheFirstMatch) {
    auto* list = rooms({{10, 1}, {20, 5}, {20, 6}});
    list->insert(list->begin(), nullptr);
    // After both inserts the list is null, 10, null, 20 with multiple 5, 20 with multiple 6, so
    // index 3 is the first room of id 20.
    list->insert(list->begin() + 2, nullptr);
    GameRoom* firstOf20 = (*list)[3];
    zone.setGameRooms(2, list);

    EXPECT_EQ(zone.getGameRooms(2), list);
    EXPECT_EQ(zone.getRoomByGameZoonID(2, 20), firstOf20);
    EXPECT_EQ(test::found(zone.getRoomByGameZoonID(2, 10), "room 10")->getMultiple(), 1);
    // Multiple 6 belongs to the second room of id 20, so this lookup goes by the multiple and does
    // not stop at the first room of that id.
    EXPECT_EQ(test::found(zone.getGameRoom(2, 6), "room 6")->getGZID(), 20);
    EXPECT_EQ(zone.getRoomByGameZoonID(2, 99), nullptr);
    EXPECT_EQ(zone.getRoomByGameZoonID(4, 20), nullptr);  // other key

    auto* matches = new std::vector<MatchRoom*>{nullptr, new CountedMatch(3), new CountedMatch(3)};
    MatchRoom* first = (*matches)[1];
    zone.setMatchRooms(1, matches);
    EXPECT_EQ(zone.getMatchRoomByID(1, 3), first);
    EXPECT_EQ(zone.getMatchRoomByID(2, 3), nullptr);
}

TEST_F(GameZoneTest, ReplacingOneKeyFreesOnlyItsOldEntries) {
    zone.setGameRooms(2, rooms({{1, 1}, {2, 2}}));
    zone.setGameRooms(4, rooms({{3, 3}}));
    GameRoom* wildcardRoom = zone.getRoomByGameZoonID(4, 3);
    ASSERT_EQ(g_roomsAlive, 3);

    // Three rooms live before this call; the two under key 2 go and one arrives, which leaves two.
    zone.setGameRooms(2, rooms({{5, 5}}));
    EXPECT_EQ(g_roomsAlive, 2);
    EXPECT_EQ(zone.getRoomByGameZoonID(2, 1), nullptr);
    EXPECT_NE(zone.getRoomByGameZoonID(2, 5), nullptr);
    // Still the same live object (ASan would flag a freed one).
    EXPECT_EQ(zone.getRoomByGameZoonID(4, 3), wildcardRoom);
    EXPECT_EQ(wildcardRoom->getMultiple(), 3);

    // Handing the stored list again keeps it and its entries.
    std::vector<GameRoom*>* stored = zone.getGameRooms(2);
    zone.setGameRooms(2, stored);
    EXPECT_EQ(zone.getGameRooms(2), stored);
    EXPECT_EQ(g_roomsAlive, 2);
}

TEST_F(GameZoneTest, EntriesCarriedIntoTheNewListOrSharedAreFreedOnce) {
    auto* first = rooms({{1, 1}, {2, 2}});
    GameRoom* kept = (*first)[0];
    // A plain walk that deletes each entry would delete this room twice, at index 0 and at index
    // 2.
    first->push_back(kept);  // listed twice
    zone.setGameRooms(2, first);

    // The next reply reuses one entry: it must survive the drop of the old list.
    auto* second = new std::vector<GameRoom*>{kept};
    zone.setGameRooms(2, second);
    EXPECT_EQ(g_roomsAlive, 1);
    EXPECT_EQ(zone.getRoomByGameZoonID(2, 1), kept);

    // The same entry stored under two keys.
    zone.setGameRooms(4, new std::vector<GameRoom*>{kept});
    // A null list removes the key. The room stays alive because key 4 still lists it.
    zone.setGameRooms(2, nullptr);
    EXPECT_EQ(zone.getGameRooms(2), nullptr);
    EXPECT_EQ(zone.getRoomByGameZoonID(4, 1), kept);
    EXPECT_EQ(g_roomsAlive, 1);
}

TEST_F(GameZoneTest, ClearEmptiesBothMapsAndNewListsArriveAfterwards) {
    zone.setGameRooms(2, rooms({{1, 1}}));
    zone.setMatchRooms(2, new std::vector<MatchRoom*>{new CountedMatch(8)});
    zone.ClearRoomsData();
    EXPECT_EQ(g_roomsAlive, 0);
    EXPECT_EQ(g_matchesAlive, 0);
    EXPECT_EQ(zone.getGameRooms(2), nullptr);
    EXPECT_EQ(zone.getMatchRoomByID(2, 8), nullptr);

    zone.setGameRooms(2, rooms({{4, 4}}));
    EXPECT_EQ(test::found(zone.getRoomByGameZoonID(2, 4), "room 4")->getMultiple(), 4);
}

TEST(GameRoomTest, CopyingARoomCopiesEveryFieldAndIsIndependent) {
    GameZone zone;
    auto* list = new std::vector<GameRoom*>{new GameRoom()};
    (*list)[0]->setGZID(77);
    (*list)[0]->setName("room");
    (*list)[0]->setOfficeLevl(1);
    zone.setGameRooms(2, list);

    // Copied by value before the clear, because a pointer into the zone would dangle once its
    // rooms are freed.
    GameRoom current = *zone.getRoomByGameZoonID(2, 77);
    zone.ClearRoomsData();
    EXPECT_EQ(current.getGZID(), 77);
    EXPECT_EQ(current.getName(), "room");
    EXPECT_EQ(current.getOfficeLevl(), 1);

    MatchRoom fresh;
    EXPECT_EQ(fresh.getWaitTime(), 0);
    // The value does not fit in 32 bits; cut to that size it would read back as 705032704.
    fresh.setWaitTime(5000000000LL);  // wait times are 64-bit
    EXPECT_EQ(fresh.getWaitTime(), 5000000000LL);
}

}  // namespace
