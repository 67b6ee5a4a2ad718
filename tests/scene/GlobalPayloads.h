#pragma once
// Payloads of the messages read whatever scene runs (the global dispatch, the root results, the
// common events and the user results) and of the log-on's profile, as the server writes them. A
// writer that carries a list takes an optional count to announce instead of the entries' number
// (-1: the number written), for the over-counted variants of the walk.
#include <string>
#include <vector>
#include "support/FrameCodec.h"

namespace globaltest {

using test::Bytes;
using test::PayloadWriter;

inline int16_t announced(int count, size_t written) { return int16_t(count < 0 ? int(written) : count); }

// Msg::CommonEvent: user, kind, the five parameters.
inline PayloadWriter commonEvent(int user, int kind, int p1, const std::string& p2, int p3 = 0, int p4 = 0,
                                 const std::string& p5 = "") {
    PayloadWriter w;
    w.writeInt(user).writeShort(int16_t(kind)).writeInt(p1).writeString(p2).writeInt(p3).writeInt(p4).writeString(p5);
    return w;
}

// A root result (frame type 0) answering `answered`.
inline PayloadWriter rootResult(int answered, int user, int result, const std::string& reason, int reasonType = 0) {
    PayloadWriter w;
    w.writeUnsignedChar(uint8_t(answered >> 16)).writeUnsignedChar(uint8_t(answered >> 8));
    w.writeUnsignedChar(uint8_t(answered)).writeInt(user).writeChar(int8_t(result)).writeString(reason);
    w.writeShort(int16_t(reasonType));
    return w;
}

// Msg::UserResult: user, kind, result, text, number, two texts.
inline PayloadWriter userResult(int user, int kind, int result, const std::string& desc, int param = 7,
                                const std::string& t2 = "", const std::string& t3 = "") {
    PayloadWriter w;
    w.writeInt(user).writeChar(int8_t(kind)).writeChar(int8_t(result)).writeString(desc).writeInt(param);
    w.writeString(t2).writeString(t3);
    return w;
}

// Msg::InvitableFriends: the ids of the friends that can be invited.
inline PayloadWriter invitableFriends(const std::vector<int>& ids, int count = -1) {
    PayloadWriter w;
    w.writeShort(announced(count, ids.size()));
    for (int id : ids) w.writeInt(id);
    return w;
}

// Msg::GuildInfo: result, kind, text; with result 1 the guild's fields.
inline PayloadWriter guildInfo(int result, int kind, const std::string& text) {
    PayloadWriter w;
    w.writeChar(int8_t(result)).writeChar(int8_t(kind)).writeString(text);
    if (result != 1) return w;
    w.writeChar(2).writeInt(1).writeInt(2).writeInt(0).writeString("Guild").writeInt(3).writeInt(77).writeInt(500);
    w.writeInt(600).writeInt(10).writeInt(20).writeShort(4).writeString("hello").writeInt(9).writeShort(12);
    w.writeShort(50).writeChar(1).writeString("");
    return w;
}

inline PayloadWriter maintenance(const std::string& reason) {
    PayloadWriter w;
    w.writeString(reason);
    return w;
}

// Msg::CommonGameOver: game, play, tax, then one entry per player (the new fortune 30000).
inline PayloadWriter commonGameOver(const std::vector<int>& ids, int count = -1) {
    PayloadWriter w;
    w.writeInt(1001).writeInt(4242).writeInt(10).writeUnsignedShort(uint16_t(announced(count, ids.size())));
    for (int id : ids) {
        w.writeInt(id).writeString("1500").writeString("30000").writeInt(1).writeInt(2).writeInt(3).writeInt(4);
        w.writeUnsignedShort(1).writeUnsignedShort(1).writeInt(6);
    }
    return w;
}

// Msg::RecoveryGameNotify: the room to come back to.
inline PayloadWriter recoveryNotify(int gameId, int zone, const std::string& name) {
    PayloadWriter w;
    w.writeInt(gameId).writeInt(zone).writeInt(0).writeShort(2).writeChar(0).writeInt(100).writeInt(50).writeShort(3);
    w.writeString(name).writeInt(2000);
    return w;
}

// Msg::MatchPlayerStatus.
inline PayloadWriter matchStatus(int status, int matchId = 88, int remainTable = 4, int baseFan = 6) {
    PayloadWriter w;
    w.writeInt(matchId).writeInt(901).writeChar(int8_t(status)).writeInt(50).writeInt(3).writeString("desc");
    w.writeChar(2).writeChar(1).writeShort(3).writeString("final").writeInt(36).writeChar(1).writeChar(2);
    w.writeShort(int16_t(remainTable)).writeShort(9).writeShort(3).writeChar(2).writeInt(5).writeInt(6);
    w.writeString("9,3").writeInt(1000).writeInt(baseFan).writeChar(1);
    return w;
}

// Msg::MatchChampions: one champion.
inline PayloadWriter matchChampion(int userId, const std::string& nick) {
    PayloadWriter w;
    w.writeShort(1).writeInt(userId).writeInt(1).writeString(nick).writeInt(900).writeString("r").writeString("3");
    w.writeString("");
    return w;
}

// Msg::MatchBye.
inline PayloadWriter matchBye(int userId, int bye = 1) {
    PayloadWriter w;
    w.writeInt(userId).writeInt(88).writeInt(901).writeChar(int8_t(bye)).writeChar(2).writeChar(1).writeShort(3);
    w.writeInt(40);
    return w;
}

// The per-player office level and statistics blocks that close the start and resume messages.
inline void officeAndStats(PayloadWriter& w, size_t n) {
    for (size_t j = 0; j < n; ++j) w.writeChar(1);
    for (size_t j = 0; j < n; ++j) {
        w.writeShort(1);
        for (int k = 0; k < 7; ++k) w.writeInt(k);
        w.writeString("").writeString("");
    }
}

// The first eleven identity fields of a player.
inline void identity(PayloadWriter& w, int id) {
    w.writeInt(id).writeString("n" + std::to_string(id)).writeInt(1).writeInt(2).writeChar(3).writeString("9");
    w.writeString("1").writeString("1%").writeInt(4).writeString("t").writeString("r");
}

// Msg::MatchStart.
inline PayloadWriter matchStart(const std::vector<int>& ids, int count = -1) {
    PayloadWriter w;
    w.writeInt(1001).writeInt(555).writeShort(15).writeShort(10).writeInt(ids.empty() ? 0 : ids[0]).writeString("d");
    w.writeShort(0).writeShort(0).writeInt(40).writeChar(3).writeString("\x31").writeInt(12);
    w.writeChar(int8_t(announced(count, ids.size())));
    for (int id : ids) {
        identity(w, id);
        w.writeShort(2).writeInt(100).writeInt(5);
    }
    officeAndStats(w, ids.size());
    for (size_t j = 0; j < ids.size(); ++j) w.writeChar(2);
    w.writeString("round 2");
    return w;
}

// The resume head up to the card counter (the game resume and the match resume share it).
inline void resumeHead(PayloadWriter& w, int playId) {
    w.writeInt(playId).writeShort(15).writeInt(7).writeInt(8).writeString("\x11\x12\x13").writeChar(2).writeChar(5);
    w.writeInt(7).writeString("\x21").writeString("\x21").writeChar(1).writeChar(6).writeShort(0).writeShort(0);
    w.writeChar(2).writeChar(0);
}
// The card counter's entries, the doubling time and the two card strings.
inline void resumeCards(PayloadWriter& w, int entries) {
    w.writeShort(int16_t(entries));
    for (int i = 0; i < 2; ++i) w.writeChar(int8_t(i + 1));
    w.writeShort(10).writeString("\x31\x32").writeString("");
}

// Msg::MatchResume.
inline PayloadWriter matchResume(const std::vector<int>& ids, int count = -1, int cardEntries = 2) {
    PayloadWriter w;
    resumeHead(w, 777);
    resumeCards(w, cardEntries);
    w.writeInt(30).writeChar(int8_t(announced(count, ids.size())));
    for (int id : ids) {
        identity(w, id);
        w.writeChar(0).writeChar(0).writeChar(0).writeShort(0).writeShort(17).writeShort(4).writeInt(100).writeInt(5);
    }
    officeAndStats(w, ids.size());
    for (size_t j = 0; j < ids.size(); ++j) w.writeChar(2);
    w.writeString("semi");
    return w;
}

// Msg::ResumeGame: an ordinary room's hand, each player with one prop in use.
inline PayloadWriter resumeGame(const std::vector<int>& ids, int count = -1, int cardEntries = 2, int props = 1) {
    PayloadWriter w;
    resumeHead(w, 4242);
    resumeCards(w, cardEntries);
    w.writeChar(int8_t(announced(count, ids.size())));
    for (int id : ids) {
        identity(w, id);
        w.writeChar(0).writeChar(1).writeChar(0).writeShort(4).writeShort(17).writeInt(8).writeInt(5);
    }
    w.writeChar(0).writeString("");
    officeAndStats(w, ids.size());
    for (size_t j = 0; j < ids.size(); ++j) {
        w.writeChar(int8_t(props));
        for (int k = 0; k < 1; ++k) w.writeInt(10011107 + k).writeInt(1).writeChar(2).writeChar(3);
    }
    for (size_t j = 0; j < ids.size(); ++j) w.writeChar(1);
    for (size_t j = 0; j < ids.size(); ++j) w.writeShort(int16_t(20 + j));
    return w;
}

// The store head of Msg::BackpackList and Msg::TablePropInfo.
inline void storeHead(PayloadWriter& w, int user, int store) { w.writeInt(user).writeInt(1001).writeInt(store); }
// One item of a store: id, count, name, time-out, FID, compose count, parameter, text, sale flag and
// price, picture.
inline void storeItem(PayloadWriter& w, int i) {
    w.writeInt(100 + i).writeInt(2).writeString("item").writeString("time").writeInt(10011107 + i).writeInt(0);
    w.writeInt(50).writeString("desc").writeChar(1).writeInt(9).writeString("pic");
}

// Msg::BackpackList of an ordinary store: flag, the items.
inline PayloadWriter backpackList(int user, int items, int count = -1) {
    PayloadWriter w;
    storeHead(w, user, 1001);
    w.writeInt(0).writeString("flag").writeShort(announced(count, size_t(items)));
    for (int i = 0; i < items; ++i) storeItem(w, i);
    return w;
}

// The table's props (store 1004): the seven-day time, the props, then their grades and cash flags.
inline PayloadWriter tableProps(int user, int k, int kCount = -1, int mCount = -1) {
    PayloadWriter w;
    storeHead(w, user, 1004);
    w.writeInt(3600).writeString("x").writeShort(announced(kCount, size_t(k)));
    for (int i = 0; i < k; ++i) storeItem(w, i);
    w.writeShort(announced(mCount, size_t(k)));
    for (int q = 0; q < k; ++q) w.writeShort(int16_t(3 + q)).writeShort(1);
    for (int q = 0; q < k; ++q) w.writeChar(1);
    return w;
}

// Msg::LogonProfile of a player with the given id and nickname.
inline PayloadWriter logonProfile(int user, const std::string& nick) {
    PayloadWriter w;
    w.writeInt(user).writeChar(0).writeString("secret").writeString(nick).writeInt(3).writeInt(4).writeChar(1);
    w.writeChar(2).writeShort(7).writeString("100").writeString("5").writeString("r").writeString("l");
    w.writeString("p").writeString("reg").writeChar(0).writeString("").writeString("").writeChar(1).writeChar(0);
    w.writeString("").writeString("").writeString("").writeString("").writeString("").writeChar(0).writeChar(0);
    w.writeLongLong(0).writeChar(0).writeChar(0);
    return w;
}

}  // namespace globaltest
