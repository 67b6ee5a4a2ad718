/*
 * Turns plain structs into the byte bodies that tests deliver as server replies. Default members
 * fill in a whole row, so a test sets just the fields it cares about. Each builder returns a fresh
 * PayloadWriter, except awards, which appends to the one it is given. Nothing in the bytes names a
 * field, so the order and width of the writes are the layout itself, and a list's count goes ahead
 * of its rows.
 */
#pragma once
// Payloads of the office replies and events, as the server writes them.
#include <string>
#include <vector>
#include "support/FrameCodec.h"

namespace officetest {

struct Task {
    int taskType = 1, roomKind = 2, param = 0, status = 0, target = 10, progress = 0;
    std::string name = "task";
    int zoneId = 0, cardStep = 0;
    int category = 1;
};

struct Card {
    int itemId = 0, useId = 0, count = 0;
    std::string picture = "card", name = "card", desc = "desc";
};

struct Notice {
    int flag = 0, variant = 0;
    std::string text;
    int number = 0;
};

// One task is spread over four passes: its main row, a zero byte, its zoneId, and a triple around
// its cardStep. Only the first pass has a count before it, so all four must run over the same list
// in the same order.
inline test::PayloadWriter taskList(int costType, int cost, const std::vector<Task>& tasks,
                                    const std::vector<Card>& cards = {}, const Notice& notice = {}) {
    test::PayloadWriter w;
    w.writeInt(costType).writeInt(cost).writeShort(int16_t(tasks.size()));
    for (const Task& t : tasks) {
        w.writeInt(7).writeChar(0).writeInt(t.taskType).writeInt(t.roomKind).writeInt(t.param);
        w.writeChar(int8_t(t.status)).writeInt(t.target).writeInt(t.progress).writeChar(int8_t(t.category)).writeString(t.name);
    }
    for (size_t i = 0; i < tasks.size(); ++i) w.writeChar(0);
    // Two tasks with zoneId 4 and 9 give the ints 4, 9 side by side, after both main rows and both
    // zero bytes.
    for (const Task& t : tasks) w.writeInt(t.zoneId);
    // Written even for a default notice, as zeros and an empty text, so the card count keeps its
    // place.
    w.writeChar(int8_t(notice.flag)).writeChar(int8_t(notice.variant)).writeString(notice.text).writeInt(notice.number);
    w.writeShort(int16_t(cards.size()));
    for (const Card& c : cards)
        w.writeInt(c.itemId).writeInt(c.useId).writeInt(c.count).writeString(c.picture).writeString(c.name).writeString(c.desc);
    for (const Task& t : tasks) w.writeInt(0).writeInt(t.cardStep).writeInt(0);
    return w;
}

struct Privilege {
    int rowKind = 1, pictureKind = 3;
    std::string picture = "1101";
    std::string name = "privilege";
    int itemId = 0;
};
struct Award {
    int kind = 1;
    std::string picture = "1101";
    int count = 1;
    std::string name = "award";
    int itemId = 0;
};

// An empty list still writes its zero count, which lets a second list follow directly.
inline void awards(test::PayloadWriter& w, const std::vector<Award>& list) {
    w.writeShort(int16_t(list.size()));
    for (const Award& a : list) w.writeChar(int8_t(a.kind)).writeString(a.picture).writeInt(a.count).writeString(a.name).writeInt(a.itemId);
}

inline test::PayloadWriter privileges(const std::vector<Privilege>& cells, const std::vector<Award>& week = {},
                                      const std::vector<Award>& day = {}) {
    test::PayloadWriter w;
    w.writeShort(0).writeChar(1).writeString("page").writeChar(2).writeShort(int16_t(cells.size()));
    for (const Privilege& c : cells)
        w.writeChar(int8_t(c.rowKind)).writeChar(int8_t(c.pictureKind)).writeString(c.picture).writeInt(5).writeString(c.name).writeInt(c.itemId);
    // Both lists share one layout, so only their order tells week from day.
    awards(w, week);
    awards(w, day);
    return w;
}

struct Step {
    int grade = 1, cost = 100;
    std::string name = "step", day = "1101:1:gold:1101:1", week = "1102:1:bag:1102:3", desc = "desc", title = "title";
    int half = 1;
};

inline test::PayloadWriter officeInfo(const std::vector<Step>& steps, int dayStatus = 0, int weekStatus = 0) {
    test::PayloadWriter w;
    w.writeShort(int16_t(steps.size()));
    // With no steps the payload ends at the count, and dayStatus and weekStatus are not sent.
    if (steps.empty()) return w;
    for (const Step& s : steps)
        w.writeChar(int8_t(s.grade)).writeInt(s.cost).writeString(s.name).writeString(s.day).writeString(s.week).writeString(s.desc);
    w.writeChar(int8_t(dayStatus)).writeChar(int8_t(weekStatus));
    // The title and half of a step come in a second pass: steps A and B go out as A, B, the two
    // status bytes, A's title and half, then B's.
    for (const Step& s : steps) w.writeString(s.title).writeChar(int8_t(s.half));
    return w;
}

// A common event: user, kind, Parameter1, Parameter2, Parameters3, Parameters4, Parameter5.
inline test::PayloadWriter event(int kind, int p1, const std::string& p2, int p3, int p4, const std::string& p5) {
    test::PayloadWriter w;
    w.writeInt(31).writeShort(int16_t(kind)).writeInt(p1).writeString(p2).writeInt(p3).writeInt(p4).writeString(p5);
    return w;
}

// The item-use result: a byte, the message, a number and the item.
inline test::PayloadWriter useDone(const std::string& message, int itemId) {
    test::PayloadWriter w;
    w.writeChar(0).writeString(message).writeInt(0).writeInt(itemId);
    return w;
}

// The VIP descriptions: an unkept number, the count, then level and text.
struct VipLevel {
    int level = 1;
    std::string desc = "vip";
};
inline test::PayloadWriter vipDesc(const std::vector<VipLevel>& levels) {
    test::PayloadWriter w;
    w.writeShort(0).writeShort(int16_t(levels.size()));
    for (const VipLevel& v : levels) w.writeInt(v.level).writeString(v.desc);
    return w;
}

// The office gift packs: name, grade, status, price and description each.
struct Pack {
    std::string name = "pack";
    int grade = 1, status = 0, price = 10;
    std::string desc = "desc";
};
inline test::PayloadWriter giftList(const std::vector<Pack>& packs) {
    test::PayloadWriter w;
    w.writeShort(int16_t(packs.size()));
    // Grade and price are narrowed to 16 bits and status to 8, so a price above 32767 would not
    // arrive as given.
    for (const Pack& p : packs)
        w.writeString(p.name).writeShort(int16_t(p.grade)).writeChar(int8_t(p.status)).writeShort(int16_t(p.price)).writeString(p.desc);
    return w;
}

}  // namespace officetest
