#pragma once
// Payloads of the room, match, chest and private-room replies, as the server writes them. Each
// writer of a list takes the count to announce (kEntries: the number of entries written), so that
// a test can raise it past the entries or make it negative.
#include <climits>
#include <string>
#include <vector>
#include "Control/Net/MsgTypes.h"
#include "support/FrameCodec.h"

namespace roomstest {

using test::PayloadWriter;

constexpr int kEntries = INT32_MIN;
inline int16_t announced(int count, size_t written) { return int16_t(count == kEntries ? int(written) : count); }

// One room of a room-list block, in wire order.
inline PayloadWriter& room(PayloadWriter& w, int gzid, const std::string& name, int playType, int enter = 1000) {
    w.writeInt(gzid).writeString(name).writeChar(0).writeChar(1).writeString("");
    w.writeUnsignedShort(0).writeUnsignedShort(3).writeUnsignedShort(uint16_t(playType)).writeUnsignedShort(1);
    w.writeInt(enter).writeUnsignedShort(0).writeChar(0).writeInt(enter / 10).writeInt(0);
    w.writeInt(0).writeInt(0).writeChar(0).writeUnsignedShort(0).writeInt(10);
    w.writeChar(0).writeChar(0).writeChar(0).writeInt(0).writeString("");
    return w;
}

// Msg::RoomList: one block of `rooms` rooms of the play type, then their half-grade bytes.
inline PayloadWriter roomList(int playType, int rooms, int announcedRooms = kEntries, int blocks = 1) {
    PayloadWriter w;
    w.writeUnsignedShort(uint16_t(blocks)).writeInt(1001).writeInt(0);
    w.writeUnsignedShort(uint16_t(announced(announcedRooms, size_t(rooms))));
    for (int i = 0; i < rooms; ++i) room(w, 20 + i, "room " + std::to_string(i), playType);
    for (int i = 0; i < rooms; ++i) w.writeChar(0);
    return w;
}

struct Match {
    int id = 31;
    int type = 1;  // 1: kind 1; 2 to 4: kind 2
    std::string name = "Evening Cup";
    int signedUp = 0;
    std::string wait = "30";
};

// Msg::MatchList: the entries, then one win-type byte per kept entry.
inline PayloadWriter matchList(const std::vector<Match>& matches, int count = kEntries) {
    PayloadWriter w;
    w.writeInt(1001).writeString("2026-12-27 18:00").writeShort(announced(count, matches.size()));
    for (const Match& m : matches) {
        // A begin type that disagrees with the type: it is carried, the type decides.
        const int begin = m.type == 1 ? 2 : 1;
        w.writeInt(m.id).writeChar(int8_t(m.type)).writeChar(int8_t(begin)).writeChar(1).writeString(m.name).writeChar(0);
        w.writeString("20:00").writeString("500|x").writeInt(12).writeChar(int8_t(m.signedUp)).writeString(m.wait);
        w.writeInt(0).writeInt(0).writeInt(30).writeInt(0).writeInt(2000).writeShort(1);
    }
    for (const Match& m : matches)
        if (m.type >= 1 && m.type <= 4) w.writeChar(0);
    return w;
}

// Msg::MatchDetail: the match's detail with `awards` award lines.
inline PayloadWriter matchDetail(int matchId, int awards, int count = kEntries) {
    PayloadWriter w;
    w.writeInt(matchId).writeString("Cup").writeString("20:00").writeString("2|ticket");
    w.writeInt(30).writeInt(12).writeChar(1).writeChar(1).writeChar(1).writeChar(0).writeString("1200");
    w.writeInt(3).writeShort(announced(count, size_t(awards)));
    for (int i = 0; i < awards; ++i) w.writeShort(int16_t(i + 1)).writeShort(int16_t(i + 1)).writeString("prize");
    w.writeInt(0).writeString("").writeString("").writeChar(0);
    return w;
}

// Msg::PageText: a page of the kind (2 the rules, any other the awards) in `entries` parts.
inline PayloadWriter pageText(int kind, int entries, int count = kEntries) {
    PayloadWriter w;
    w.writeChar(int8_t(kind)).writeString("page").writeShort(announced(count, size_t(entries)));
    for (int i = 0; i < entries; ++i) w.writeString("part").writeString("line " + std::to_string(i));
    return w;
}

// Msg::MatchSignupResult: the answer to a sign-up (action 1) or a quit.
inline PayloadWriter signupResult(int matchId, int action, int result) {
    PayloadWriter w;
    w.writeInt(matchId).writeChar(int8_t(action)).writeChar(int8_t(result)).writeString("20");
    return w;
}

// Msg::MatchBegin: the notice shown to the player is the second text.
inline PayloadWriter matchBegin(const std::string& message) {
    PayloadWriter w;
    w.writeChar(1).writeInt(31).writeString("Cup").writeInt(0).writeString(message).writeInt(0);
    return w;
}

// Msg::MatchSignupCount.
inline PayloadWriter signupCount(int matchId, int signedUp) {
    PayloadWriter w;
    w.writeInt(matchId).writeInt(signedUp);
    return w;
}

// Msg::MatchLastWinners.
inline PayloadWriter lastWinners(const std::vector<std::string>& names, int count = kEntries) {
    PayloadWriter w;
    w.writeShort(announced(count, names.size()));
    for (const std::string& n : names) w.writeString(n);
    return w;
}

// Msg::ChestList: the chests the player holds, gold, silver, copper.
inline PayloadWriter chestList(const std::vector<int>& counts, int count = kEntries) {
    PayloadWriter w;
    w.writeInt(0).writeInt(1).writeShort(announced(count, counts.size()));
    for (size_t i = 0; i < counts.size(); ++i)
        w.writeInt(int32_t(i + 1)).writeChar(0).writeString("chest").writeInt(counts[i]);
    return w;
}

// Msg::ChestOpened: what the opened chest gave, and how many of its kind are left.
inline PayloadWriter chestOpened(int remaining, int items, int count = kEntries) {
    PayloadWriter w;
    w.writeInt(1).writeShort(0).writeString("").writeShort(int16_t(remaining));
    w.writeShort(announced(count, size_t(items)));
    for (int i = 0; i < items; ++i)
        w.writeString("gold").writeInt(1101 + i).writeInt(5).writeInt(0).writeChar(0).writeString("1101");
    return w;
}

// Msg::RoomPlayList: a private room's score record of `players` players and `hands` hands.
inline PayloadWriter roomPlayList(const std::vector<int>& players, int hands, int playerCount = kEntries,
                                  int handCount = kEntries, int entryCount = kEntries) {
    PayloadWriter w;
    w.writeInt(7002).writeInt(7358).writeString("12-27 20:00").writeString("8 hands");
    w.writeShort(announced(playerCount, players.size()));
    for (int id : players) w.writeInt(id).writeString("p" + std::to_string(id)).writeInt(id % 7);
    w.writeShort(announced(handCount, size_t(hands)));
    for (int h = 0; h < hands; ++h) {
        w.writeInt(h + 1).writeInt(players.empty() ? 0 : players[0]);
        w.writeShort(announced(h == 0 ? entryCount : kEntries, players.size()));
        for (int id : players) w.writeInt(id).writeInt(h + 1);
    }
    return w;
}

struct RoomType {
    int zone = 7002, playType = 2;
    std::string name = "欢乐";
};
struct RoomLevel {
    int cashType = 1, cash = 100, code = 1, hands = 8;
};

// Msg::InviteRoomInfo: the private-room types and levels on offer.
inline PayloadWriter inviteRoomInfo(const std::vector<RoomType>& types, const std::vector<RoomLevel>& levels,
                                    int typeCount = kEntries, int levelCount = kEntries) {
    PayloadWriter w;
    w.writeShort(announced(typeCount, types.size()));
    for (const RoomType& t : types) w.writeInt(t.zone).writeChar(int8_t(t.playType)).writeString(t.name);
    w.writeShort(announced(levelCount, levels.size()));
    for (const RoomLevel& l : levels)
        w.writeChar(int8_t(l.cashType)).writeInt(l.cash).writeChar(int8_t(l.code)).writeShort(int16_t(l.hands));
    return w;
}

// Msg::EnterRoomNotify: the first sixteen fields, those a reader outside the table reads.
inline PayloadWriter enterRoomNotify(int userId) {
    PayloadWriter w;
    w.writeInt(7002).writeInt(userId).writeChar(1).writeInt(3).writeChar(0).writeString("Bob").writeChar(1);
    w.writeInt(2).writeInt(5000).writeString("1").writeString("").writeInt(0).writeString("").writeString("");
    w.writeChar(0).writeInt(0);
    return w;
}

// Msg::FriendPage: a page of friends of the list kind (9: those who can be invited into the room).
inline PayloadWriter friendPage(int kind, const std::vector<int>& ids, int total, int count = kEntries) {
    PayloadWriter w;
    w.writeChar(int8_t(kind)).writeShort(int16_t(total)).writeShort(0).writeShort(announced(count, ids.size()));
    for (int id : ids) {
        w.writeInt(id).writeInt(3).writeString("friend" + std::to_string(id)).writeInt(2);
        w.writeChar(1).writeChar(0).writeChar(0).writeString("12-26").writeChar(1).writeChar(0);
    }
    for (size_t i = 0; i < ids.size(); ++i) w.writeChar(0);
    return w;
}

// A root result answering a request of `requestType`.
inline PayloadWriter root(int requestType, int userId, int result, const std::string& reason, int reasonType = 0) {
    PayloadWriter w;
    w.writeUnsignedChar(uint8_t(requestType >> 16)).writeUnsignedChar(uint8_t(requestType >> 8));
    w.writeUnsignedChar(uint8_t(requestType)).writeInt(userId).writeChar(int8_t(result)).writeString(reason);
    w.writeShort(int16_t(reasonType));
    return w;
}

}  // namespace roomstest
