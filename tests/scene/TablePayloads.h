/*
 * Each function fills a fresh PayloadWriter field by field and returns it by value, so the order
 * and width of the writes is the whole contract with the reader that will parse it. The functions
 * share no state; they draw the player, game, zone and hand ids from the table fixture's
 * constants, so by default a payload fits the hand that startPayload() deals. A test passes the
 * result to the fixture's deliver() together with a message type. Values are narrowed to the width
 * of their field without a range check, so byte fields and byte counts need small arguments.
 */
#pragma once
// Payloads of the table's messages beyond the hand's own (TableFlowFixture.h): results, the private
// room's notices, items, charge menus. A writer that carries a list can announce more entries than
// it carries, for the readers' count checks.

#include <string>
#include <utility>
#include <vector>
#include "scene/TableFlowFixture.h"

namespace tabletest {

// `announced` raises the count of players past the three it carries.
inline PayloadWriter matchOverPayload(int ownOut, int announced = 3) {
    // `announced` is written as it stands and not added to three: 4 claims four players while the
    // loop still writes three rows.
    PayloadWriter w;
    w.writeInt(kPlay).writeInt(9).writeInt(kGameId).writeChar(0).writeChar(0).writeChar(0).writeChar(0);
    w.writeShort(2).writeInt(0).writeChar(int8_t(announced));
    for (int id : {kOwn, kRight, kLeft}) {
        // Only the left player carries a card string, a single card in the one-byte form of
        // ownCards().
        w.writeInt(id).writeChar(0).writeString(id == kLeft ? bytes({0x19}) : "").writeInt(id == kOwn ? 2 : 5);
        w.writeInt(0).writeInt(id == kOwn ? 320 : 90).writeString("").writeString("1200").writeString("");
        // `ownOut` goes into the own player's row alone; the two opponents get 0.
        w.writeInt(0).writeChar(int8_t(id == kOwn ? ownOut : 0)).writeChar(0).writeShort(id == kOwn ? 6 : 2);
    }
    // One string per player follows in a second pass after all rows, so it can't be moved into the
    // loop above.
    for (int j = 0; j < 3; ++j) w.writeString("n");
    return w;
}

// Zone 5 and room 77 are those the fixture's privateRoom() sets, so the two have to change
// together.
inline PayloadWriter roomAction(int uid, int act, int reason = 0) {
    PayloadWriter w;
    w.writeInt(5).writeInt(77).writeInt(uid).writeUnsignedChar(uint8_t(act)).writeUnsignedChar(0);
    w.writeUnsignedChar(uint8_t(reason));
    return w;
}

// `extraTypes` raises the count of offers past those carried.
inline PayloadWriter chargeMenu(int menuId, const std::vector<int>& types, int rewards, int extraTypes = 0) {
    PayloadWriter w;
    // Two types with `extraTypes` 1 announce three offers and carry two; a reader that trusts the
    // count runs past the end of the payload.
    w.writeInt(menuId).writeChar(0).writeChar(0).writeString("vip").writeShort(int16_t(int(types.size()) + extraTypes));
    for (int type : types) {
        w.writeInt(1).writeString("offer").writeString("").writeChar(0).writeChar(0).writeChar(int8_t(type));
        w.writeChar(0).writeString("").writeString("").writeString("gp.gold");
        for (int k = 0; k < 6; ++k) w.writeInt(0);
        w.writeString("").writeString("desc").writeString("").writeString("").writeChar(0).writeShort(0);
        // Every offer carries the same number of rewards, and here the count always matches what
        // is written.
        w.writeString("").writeChar(0).writeInt(0).writeChar(int8_t(rewards));
        for (int r = 0; r < rewards; ++r) w.writeInt(r).writeString("g").writeInt(5).writeInt(0).writeString("1101");
    }
    return w;
}

// `kind` is the second of the two bytes after the text, the first staying 0;
// shoptest::chargeResult puts its purchase kind in the first. One blank reward entry is always
// announced and carried, and the two closing strings come after it.
inline PayloadWriter chargeResult(int result, int kind) {
    PayloadWriter w;
    w.writeInt(0).writeChar(int8_t(result)).writeString("thanks").writeChar(0).writeChar(int8_t(kind));
    for (int i = 0; i < 4; ++i) w.writeString("");
    w.writeInt(0).writeString("").writeInt(0).writeString("").writeString("").writeInt(0).writeChar(1);
    w.writeInt(0).writeString("").writeInt(0).writeInt(0).writeString("");
    w.writeString("88").writeString("9000");
    return w;
}

inline PayloadWriter newItems(int kind, int items, int extra = 0) {
    PayloadWriter w;
    // The count is a sum: `items` 2 with `extra` 1 announces three and carries two, and a reader
    // going by it would take the closing fields for a third item.
    w.writeInt(0).writeInt(kind).writeString("streak!").writeShort(int16_t(items + extra));
    for (int i = 0; i < items; ++i) w.writeString("n").writeInt(0).writeInt(0).writeInt(3).writeString("1201");
    w.writeInt(0).writeString("").writeShort(0).writeString("2,55");
    return w;
}

// `name` is a borrowed pointer, so its text must live until the payload is built; a string literal
// does.
struct Entrant {
    int seat;
    int uid;
    const char* name;
    int status;
    int points;
};

// All 28 fields; `cut` leaves the last ones off.
inline PayloadWriter enterRoomPayload(const Entrant& e, bool cut = false) {
    PayloadWriter w;
    w.writeInt(9).writeInt(88).writeChar(int8_t(e.seat)).writeInt(e.uid).writeChar(0).writeString(e.name);
    w.writeChar(3).writeInt(12).writeInt(4).writeString("5000").writeString("60%").writeInt(42);
    w.writeString("title").writeString("region").writeChar(int8_t(e.status)).writeInt(e.points);
    w.writeShort(2).writeChar(1);
    // The cut falls on a field boundary after the first 18 fields, dropping the last 10: a short,
    // seven ints and two strings.
    if (cut) return w;
    w.writeShort(-7);
    // The values run from 100 to 106, all different, so a swapped or shifted field shows up in
    // what was read.
    for (int i = 0; i < 7; ++i) w.writeInt(100 + i);
    w.writeString("bg").writeString("7");
    return w;
}

// The message is always about the right opponent. With `cut` it ends after eight fields, without
// the seven numbers 10, 20 to 70.
inline PayloadWriter gameInfoNewPayload(bool cut = false) {
    PayloadWriter w;
    w.writeInt(kRight).writeInt(kGameId).writeString("55%").writeInt(30).writeInt(60).writeShort(4).writeInt(16);
    w.writeString("9000");
    if (cut) return w;
    for (int i = 1; i <= 7; ++i) w.writeInt(i * 10);
    return w;
}

// Players (id, total) in wire order and one hand's entries (id, score) in wire order.
// `extra` raises the count of the list it names (0 players, 1 hands, 2 a hand's entries) past its entries.
inline PayloadWriter playListPayload(const std::vector<std::pair<int, int>>& players,
                                     const std::vector<std::pair<int, int>>& hand, int list = -1, int extra = 0) {
    // Only the list whose number equals `list` gets `extra`. The default -1 matches none, so
    // `extra` alone changes nothing; `list` 1 with `extra` 2 announces three hands where one is
    // carried.
    auto count = [&](int which, size_t n) { return int16_t(int(n) + (which == list ? extra : 0)); };
    PayloadWriter w;
    w.writeInt(9).writeInt(88).writeString("12:00").writeString("room,100,8").writeShort(count(0, players.size()));
    for (const auto& p : players) w.writeInt(p.first).writeString("p" + std::to_string(p.first)).writeInt(p.second);
    // Exactly one hand is written even if `hand` is empty; its entry count is then 0.
    w.writeShort(count(1, 1)).writeInt(kPlay).writeInt(kOwn).writeShort(count(2, hand.size()));
    for (const auto& e : hand) w.writeInt(e.first).writeInt(e.second);
    return w;
}

// `announced` raises the count of rewards past the one it carries.
inline PayloadWriter matchPerformancePayload(int ranking, int announced = 1) {
    // `announced` replaces the count, and the one reward is written whatever it says: with 0 its
    // bytes stay in front of the three closing strings.
    PayloadWriter w;
    w.writeInt(3).writeInt(9).writeInt(ranking).writeString("well played").writeInt(1).writeShort(int16_t(announced));
    w.writeShort(1).writeInt(500).writeInt(0).writeString("500 gold");
    w.writeString("cup").writeString("first").writeString("today");
    return w;
}

// A `playId` other than kPlay makes the message name a different hand from the one dealt by
// default; the writers below take it for the same use.
inline PayloadWriter trusteePayload(int uid, int type, int playId = kPlay) {
    PayloadWriter w;
    w.writeInt(kGameId).writeInt(kZone).writeInt(playId).writeInt(uid).writeChar(int8_t(type));
    return w;
}

inline PayloadWriter chatPayload(int uid, const std::string& words, int playId = kPlay) {
    PayloadWriter w;
    // The sender's name is built as in startPayload(), so user 2002 is "p2002" in both.
    w.writeInt(playId).writeInt(uid).writeChar(0).writeString(words).writeString("p" + std::to_string(uid)).writeInt(0);
    return w;
}

inline PayloadWriter openHandPayload(int uid, const std::string& cards, int playId = kPlay) {
    PayloadWriter w;
    w.writeInt(playId).writeInt(uid).writeString(cards);
    return w;
}

inline PayloadWriter propThrowPayload(int prop, int from, int to, int playId = kPlay) {
    PayloadWriter w;
    w.writeInt(playId).writeInt(prop).writeInt(from).writeInt(to);
    return w;
}

inline PayloadWriter itemUsePayload(int result, int item, int from, int to, const std::string& extra = "") {
    PayloadWriter w;
    w.writeChar(int8_t(result)).writeString("msg").writeInt(0).writeInt(item).writeInt(from).writeInt(to);
    // Only this item has the trailing string; for any other, `extra` is dropped silently and the
    // payload ends with `to`.
    if (item == 10011110) w.writeString(extra);
    return w;
}

inline PayloadWriter matchBeginPayload(const std::string& notice) {
    PayloadWriter w;
    w.writeChar(1).writeInt(9).writeString("cup").writeInt(0).writeString(notice).writeInt(0);
    return w;
}

// Pack entries (count, name, picture); `extra` raises their count past them.
inline PayloadWriter packInfoPayload(const std::vector<std::pair<int, std::string>>& entries, int extra = 0) {
    PayloadWriter w;
    w.writeShort(int16_t(int(entries.size()) + extra));
    for (const auto& e : entries) {
        // The pair supplies count and name; the picture is "1101" for every entry.
        w.writeInt(0).writeInt(e.first).writeString(e.second).writeInt(0).writeString("").writeString("1101");
        w.writeShort(0).writeShort(0);
    }
    return w;
}

struct ResumeSeat {
    int id;
    int cardsLeft;
};

// 7.1.23 as the global resume reader takes it.
inline PayloadWriter resumePayload(int status, int next, int lord, int lastPlayer, const std::string& played,
                                   const std::string& counted, const std::string& own,
                                   const std::vector<ResumeSeat>& seats, int laizi = 0) {
    // `next`, `lord` and `lastPlayer` are user ids like those in `seats`, and the card strings
    // hold one byte per card. The bottom cards are fixed to the three that biddingDone() uses.
    PayloadWriter w;
    w.writeInt(kPlay).writeShort(15).writeInt(next).writeInt(lord).writeString(bytes({0x31, 0x32, 0x33}));
    w.writeChar(0).writeChar(int8_t(status)).writeInt(lastPlayer).writeString(played).writeString(counted);
    w.writeChar(0).writeChar(int8_t(laizi)).writeShort(0).writeShort(0).writeChar(0).writeChar(0);
    w.writeShort(0).writeShort(-5).writeString(own).writeString("").writeChar(int8_t(seats.size()));
    for (const ResumeSeat& s : seats) {
        w.writeInt(s.id).writeString("n").writeInt(1).writeInt(0).writeChar(0).writeString("900").writeString("10");
        w.writeString("50%").writeInt(9).writeString("t").writeString("r");
        w.writeChar(0).writeChar(0).writeChar(0).writeShort(0).writeShort(int16_t(s.cardsLeft));
        // The first number tells the own seat (4) from the others (2).
        w.writeInt(s.id == kOwn ? 4 : 2).writeInt(1);
    }
    w.writeChar(0).writeString("");
    // The remaining per-seat values come as five separate passes over all seats, in the same order
    // and widths as the first five after the rows in startPayload(). With three seats this pass
    // writes three bytes before the next begins; merging the loops would interleave the fields and
    // break the layout.
    for (size_t j = 0; j < seats.size(); ++j) w.writeChar(0);
    for (size_t j = 0; j < seats.size(); ++j) {
        w.writeShort(0);
        for (int k = 0; k < 7; ++k) w.writeInt(0);
        w.writeString("").writeString("");
    }
    for (size_t j = 0; j < seats.size(); ++j) w.writeChar(0);
    for (size_t j = 0; j < seats.size(); ++j) w.writeChar(0);
    for (size_t j = 0; j < seats.size(); ++j) w.writeShort(0);
    return w;
}

}  // namespace tabletest
