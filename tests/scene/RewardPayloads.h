/*
 * Builds server replies about rewards, the backpack, activities, the wheel and cards, and decodes
 * the generic request a client sends. The reply builders each fill a fresh writer in wire order
 * and return it, so the position and width of a field matter and no state outlasts a call. Lists
 * go out as a count followed by their entries, and some builders can announce a count that differs
 * from what they write.
 */
#pragma once
// Server payloads the reward tests share.
#include <cstdint>
#include <string>
#include <vector>
#include "support/FrameCodec.h"

namespace rewardtest {

// The constants pack a three-part message number into one int, one byte per part: 0x010137 is
// 1.1.55, since 0x37 is 55, and 0x010144 is 1.1.68.
constexpr int kRequestInfo = 0x010101, kUserResult = 0x010108, kNewItems = 0x010137, kSignInInfo = 0x010144;
constexpr int kChargeMenuRequest = 0x640101, kHallRequest = 0x060110;

// Three layouts use these fields, each in its own order: `items`, `activityDetail` and
// `activityResult`. A new field has to be placed in each of them separately.
struct Item {
    std::string name;
    int id;
    int count;
    int family;
    std::string picture;
};

// Appends to the caller's writer instead of making one, so a list can sit in the middle of a
// message. An empty list still writes its count of 0.
inline void items(test::PayloadWriter& w, const std::vector<Item>& list) {
    w.writeShort(int16_t(list.size()));
    for (const Item& i : list) w.writeString(i.name).writeInt(i.id).writeInt(i.count).writeInt(i.family).writeString(i.picture);
}

// A new-items message 1.1.55 of a kind with its two lists.
inline test::PayloadWriter newItems(int kind, const std::vector<Item>& first, const std::vector<Item>& second = {},
                                    const std::string& text1 = "t1", const std::string& text3 = "t3") {
    test::PayloadWriter w;
    w.writeInt(0).writeInt(kind).writeString(text1);
    items(w, first);
    w.writeInt(0).writeString("t2");
    // The second list is written even when empty: its zero count keeps `text3` where a reader
    // expects it.
    items(w, second);
    w.writeString(text3);
    return w;
}

struct Day {
    int state;
    int count;
    std::string picture;
    int itemId;
    int doubleFlag;
};

// A sign-in information reply 1.1.68.
inline test::PayloadWriter signInInfo(int signState, int continuous, int makeUpDays, int cost, int kind,
                                      const std::vector<int>& milestoneDays, const std::vector<Day>& days,
                                      const std::string& flagCode = "FLAG", const std::vector<int>& milestoneStates = {},
                                      int monthNo = 12) {
    test::PayloadWriter w;
    // The month goes second on the wire though it is the last parameter, where its default lets
    // callers leave it out.
    w.writeChar(int8_t(signState)).writeChar(int8_t(monthNo)).writeChar(int8_t(continuous)).writeChar(int8_t(makeUpDays));
    w.writeShort(int16_t(cost)).writeChar(int8_t(kind)).writeString(flagCode);
    w.writeShort(int16_t(milestoneDays.size()));
    for (size_t i = 0; i < milestoneDays.size(); ++i) {
        // States pair with days by index, and a missing one counts as 0: days {3, 7} with states
        // {1} give day 3 state 1 and day 7 state 0. States beyond the last day are ignored.
        const int d = milestoneDays[i], state = i < milestoneStates.size() ? milestoneStates[i] : 0;
        w.writeChar(int8_t(d)).writeInt(0).writeString("m" + std::to_string(d)).writeInt(0).writeChar(int8_t(state)).writeString("");
    }
    w.writeShort(int16_t(days.size()));
    for (const Day& d : days) {
        w.writeChar(0).writeChar(int8_t(d.state)).writeInt(d.count).writeString("gold").writeInt(d.itemId);
        w.writeString(d.picture).writeChar(int8_t(d.doubleFlag)).writeChar(2).writeInt(0).writeString("").writeInt(0);
        w.writeString("");
    }
    return w;
}

// A month of `n` days, the first `signed` of them signed and the next one today's.
inline std::vector<Day> month(int n, int signedDays) {
    std::vector<Day> out;
    // month(5, 2) gives the states 1, 1, 3, 2, 2, the counts 100 to 104 and the item ids 500 to
    // 504. When `signedDays` is `n` or more, no day gets state 3.
    for (int i = 0; i < n; ++i) out.push_back({i < signedDays ? 1 : i == signedDays ? 3 : 2, 100 + i, "1101", 500 + i, 0});
    return out;
}

// A user result 1.1.8.
inline test::PayloadWriter userResult(int uid, int type, int result, int param, const std::string& param2,
                                      const std::string& param3, const std::string& reason = "") {
    test::PayloadWriter w;
    w.writeInt(uid).writeChar(int8_t(type)).writeChar(int8_t(result)).writeString(reason).writeInt(param);
    w.writeString(param2).writeString(param3);
    return w;
}

// The (type, p1, p2, text) of a generic request 1.1.1.
struct Info {
    int type, p1, p2;
    std::string text;
    bool operator==(const Info& o) const { return type == o.type && p1 == o.p1 && p2 == o.p2 && text == o.text; }
};

inline Info info(const test::ClientFrame& f) {
    test::PayloadReader r = f.reader();
    // The leading 64-bit value is read only to step past it; without this call the type would be
    // taken from its bytes.
    r.readLongLong();
    Info i;
    // Read as unsigned so that types from 128 to 255 stay positive.
    i.type = r.readUnsignedChar();
    i.p1 = r.readInt();
    i.p2 = r.readInt();
    i.text = r.readString();
    return i;
}

}  // namespace rewardtest

namespace rewardtest {

constexpr int kBackpackRequest = 0x110306, kBackpackList = 0x110307, kSellItem = 0x110308, kSellResult = 0x110309,
              kUseItem = 0x11030A, kUseResult = 0x11030B;

struct PackItem {
    int id;
    int count;
    int fid;
    int saleFlag = 0;
    int salePrice = 0;
    int composeCount = 0;
    std::string timeOut = "";
};

// A backpack list reply 17.3.7 of a store.
inline test::PayloadWriter backpackList(const std::vector<PackItem>& list, int store = 1006) {
    test::PayloadWriter w;
    w.writeInt(31).writeInt(1001).writeInt(store).writeInt(0).writeString("PACK").writeShort(int16_t(list.size()));
    for (const PackItem& i : list) {
        // The name comes from the id, so item 7 is called "item7". The time-out and compose count
        // go out earlier than their places in the struct suggest.
        w.writeInt(i.id).writeInt(i.count).writeString("item" + std::to_string(i.id)).writeString(i.timeOut);
        w.writeInt(i.fid).writeInt(i.composeCount).writeInt(0).writeString("desc").writeChar(int8_t(i.saleFlag));
        w.writeInt(i.salePrice).writeString("1101");
    }
    return w;
}

// An item use reply 17.3.11.
inline test::PayloadWriter useResult(int result, const std::string& message, int fid, const std::string& detail = "") {
    test::PayloadWriter w;
    w.writeChar(int8_t(result)).writeString(message).writeInt(0).writeInt(fid).writeInt(0).writeInt(0).writeString(detail);
    return w;
}

}  // namespace rewardtest

namespace rewardtest {

constexpr int kActivityRequest = 0x080101, kActivityList = 0x080102, kActivityDetail = 0x080103,
              kActivityResult = 0x080104, kActivityUpdate = 0x080105;

struct Activity {
    int id, type, status, notice;
};

inline test::PayloadWriter activityList(const std::vector<Activity>& list) {
    test::PayloadWriter w;
    w.writeShort(int16_t(list.size()));
    // The name is derived from the id: {5, 2, 1, 0} goes out as id 5, type 2, a fixed 0, "act5",
    // status 1 and notice 0.
    for (const Activity& a : list)
        w.writeInt(a.id).writeShort(int16_t(a.type)).writeShort(0).writeString("act" + std::to_string(a.id))
            .writeChar(int8_t(a.status)).writeChar(int8_t(a.notice)).writeString("");
    return w;
}

struct Task {
    int id, type, status, progress = 0, value = 0, awarded = 0, total = 1;
    std::string param = "";
    std::vector<Item> items = {};
};

// An activity detail 8.1.3: items in the order id, family, name, count, description, picture.
inline test::PayloadWriter activityDetail(int id, int type, const std::vector<Task>& tasks, const std::string& rule = "rule") {
    test::PayloadWriter w;
    w.writeInt(id).writeShort(int16_t(type)).writeString("Title" + std::to_string(id)).writeString("content")
        .writeString(rule).writeString("2026-12-01").writeString("2026-12-31").writeShort(int16_t(tasks.size()));
    for (const Task& t : tasks) {
        w.writeInt(t.id).writeInt(t.type).writeString("task" + std::to_string(t.id)).writeChar(int8_t(t.status));
        w.writeInt(t.progress).writeInt(t.value).writeShort(int16_t(t.awarded)).writeShort(int16_t(t.total));
        w.writeString(t.param).writeShort(int16_t(t.items.size()));
        // Each task's items follow its own count directly, before the next task starts. A task
        // without items ends at a count of 0.
        for (const Item& i : t.items)
            w.writeInt(i.id).writeInt(i.family).writeString(i.name).writeInt(i.count).writeString("d").writeString(i.picture);
    }
    return w;
}

// A claim result 8.1.4: items in the order id, name, count, family, description, picture.
inline test::PayloadWriter activityResult(int id, int task, int result, const std::vector<Item>& items,
                                          const std::string& desc = "") {
    test::PayloadWriter w;
    w.writeInt(id).writeInt(task).writeChar(int8_t(result)).writeString(desc).writeShort(int16_t(items.size()));
    // Here `items` is the parameter, which hides the helper function of that name; the helper's
    // field order would not fit this message either.
    for (const Item& i : items)
        w.writeInt(i.id).writeString(i.name).writeInt(i.count).writeInt(i.family).writeString("d").writeString(i.picture);
    return w;
}

}  // namespace rewardtest

namespace rewardtest {

constexpr int kCommonEvent = 0x000007;

// A common event 0.0.7 of a kind with its five parameters.
inline test::PayloadWriter commonEvent(int kind, int p1, const std::string& p2, int p3, int p4, const std::string& p5,
                                       int uid = 31) {
    test::PayloadWriter w;
    // The user id comes first on the wire although it is the last parameter, where it can have a
    // default.
    w.writeInt(uid).writeShort(int16_t(kind)).writeInt(p1).writeString(p2).writeInt(p3).writeInt(p4).writeString(p5);
    return w;
}

}  // namespace rewardtest

namespace rewardtest {

constexpr int kTurnRequest = 0x110A01, kTurnResult = 0x110A02, kTurnContent = 0x110A03, kTurnWinners = 0x110A04;

// A wheel content 17.10.3 of `cells` cells "c0", "c1", ... (cell 3 of item 1102, gold).
inline test::PayloadWriter wheel(int kind, const std::string& cost, int tickets, int cells) {
    test::PayloadWriter w;
    // The doubled backslash puts a backslash and the letter n into the text, not a line break:
    // four characters in all.
    w.writeInt(1001).writeChar(int8_t(kind)).writeString(cost).writeString("a\\nb").writeShort(int16_t(tickets));
    w.writeShort(int16_t(cells));
    // Cells 3 and 5 are the odd ones: cell 3 carries item 1102, and cell 5 has 10011502 instead of
    // 0 before its item. Six cells have the items 7000, 7001, 7002, 1102, 7004 and 7005, so a test
    // needs at least six to get both.
    for (int i = 0; i < cells; ++i)
        w.writeShort(0).writeString("c" + std::to_string(i)).writeString("w" + std::to_string(i)).writeString("1101")
            .writeString("prize" + std::to_string(i)).writeInt(i == 5 ? 10011502 : 0).writeInt(i == 3 ? 1102 : 7000 + i);
    return w;
}

inline test::PayloadWriter spin(int kind, int result, const std::string& cell, const std::string& count) {
    test::PayloadWriter w;
    w.writeInt(1001).writeChar(int8_t(kind)).writeShort(int16_t(result)).writeString(cell).writeString(count).writeString("");
    return w;
}

inline test::PayloadWriter winners(int kind, const std::vector<long long>& keys) {
    test::PayloadWriter w;
    w.writeInt(1001).writeChar(int8_t(kind)).writeShort(int16_t(keys.size()));
    // Each key goes out twice, as in "winner 12" and then "12". Order and duplicates are kept as
    // given.
    for (long long k : keys) w.writeString("winner " + std::to_string(k)).writeString(std::to_string(k));
    return w;
}

}  // namespace rewardtest

namespace rewardtest {

// Over-counted variants: each writer below takes `extra`, added to the count it writes for its list.

// The privilege cards 1.1.83: per card its kind, status, price and three texts.
struct Card {
    int kind, status, price;
    std::string expiry;
};

inline test::PayloadWriter rightCards(const std::vector<Card>& cards, int extra = 0) {
    test::PayloadWriter w;
    // With two cards and `extra` 1 the count says 3 but two entries follow, so a reader that
    // relies on it runs out of bytes. An `extra` of -3 announces -1.
    w.writeChar(int8_t(int(cards.size()) + extra));
    for (const Card& c : cards)
        w.writeChar(int8_t(c.kind))
            .writeChar(int8_t(c.status))
            .writeShort(int16_t(c.price))
            .writeString(c.expiry)
            .writeString("tip")
            .writeString("tip2");
    return w;
}

// A privilege card's reward 1.1.84.
inline test::PayloadWriter rightCardAward(int kind, int currency, int amount, const std::string& text) {
    test::PayloadWriter w;
    w.writeChar(0).writeChar(int8_t(kind)).writeChar(int8_t(currency)).writeInt(amount).writeString(text);
    return w;
}

// An activity notice 1.1.79 (id -1: none).
inline test::PayloadWriter activityNotice(int id, const std::string& title = "notice") {
    test::PayloadWriter w;
    // With id -1 the texts are still written, so the payload keeps its shape and the id alone
    // tells that there is no notice.
    w.writeString(title).writeString("1101").writeInt(id).writeString("addr").writeString("name").writeString("desc");
    w.writeString("text");
    return w;
}

// The daily tasks 1.1.85: per task its id, name, status, progress, target and rewards.
struct DailyTask {
    int id, status, progress, target;
    std::vector<std::pair<std::string, int>> rewards;
};

inline test::PayloadWriter dailyTasks(const std::vector<DailyTask>& tasks, int extra = 0, int rewardExtra = 0) {
    test::PayloadWriter w;
    w.writeShort(int16_t(int(tasks.size()) + extra));
    for (const DailyTask& t : tasks) {
        w.writeInt(t.id).writeString("task" + std::to_string(t.id)).writeShort(0).writeChar(int8_t(t.status));
        // `rewardExtra` is added to the count of every task. When it is positive, a reader that
        // believes the count takes the next task's bytes for a reward or, in the last task,
        // reaches the end of the payload.
        w.writeInt(t.progress).writeInt(t.target).writeShort(int16_t(int(t.rewards.size()) + rewardExtra));
        for (const auto& r : t.rewards) w.writeString(r.first).writeInt(r.second).writeString("1101");
    }
    return w;
}

// A sale result 17.3.9.
inline test::PayloadWriter sellResult(int result) { return std::move(test::PayloadWriter().writeChar(int8_t(result))); }

// The red dots 1.1.69: per dot its number and flash time.
inline test::PayloadWriter hotPoints(const std::vector<int>& numbers, int extra = 0) {
    test::PayloadWriter w;
    w.writeShort(int16_t(int(numbers.size()) + extra));
    for (int n : numbers) w.writeShort(int16_t(n)).writeString("2026-12-28");
    return w;
}

// The props in use 17.3.13: per prop its id, seconds left, picture and tip.
inline test::PayloadWriter activeProps(const std::vector<int>& ids, int extra = 0) {
    test::PayloadWriter w;
    w.writeShort(int16_t(int(ids.size()) + extra));
    for (int id : ids) w.writeInt(id).writeInt(600).writeString("1101").writeInt(1);
    return w;
}

// A broadcast list 1.2.9: per entry its id, type, content, language and place.
inline test::PayloadWriter broadcasts(const std::vector<std::string>& contents, int extra = 0) {
    test::PayloadWriter w;
    w.writeInt(0).writeShort(int16_t(int(contents.size()) + extra));
    // Entry ids count from 1, so two contents get the ids 1 and 2.
    for (size_t i = 0; i < contents.size(); ++i)
        w.writeInt(int32_t(i + 1)).writeChar(1).writeString(contents[i]).writeChar(0).writeString("1");
    return w;
}

// The props that can be sold 17.11.7.
inline test::PayloadWriter sellableList(const std::vector<int>& ids, int extra = 0) {
    test::PayloadWriter w;
    w.writeInt(31).writeInt(1001).writeInt(int32_t(ids.size())).writeInt(500);
    // The number of props is announced twice: the int above stays exact and only this short takes
    // `extra`. Two ids with `extra` 1 give 2 and then 3.
    w.writeShort(int16_t(int(ids.size()) + extra));
    for (int id : ids)
        w.writeInt(id)
            .writeInt(2)
            .writeString("a")
            .writeString("b")
            .writeInt(0)
            .writeString("c")
            .writeChar(0)
            .writeInt(0)
            .writeChar(0)
            .writeString("1101");
    return w;
}

// A root result 0.0.0 answering a request type.
inline test::PayloadWriter rootResult(int requestType, int result, const std::string& reason, int reasonType = 0) {
    test::PayloadWriter w;
    // The request type is split into its three parts, highest first, and each cast keeps the low 8
    // bits: 0x110308 goes out as 0x11, 0x03, 0x08, which is 17.3.8.
    w.writeUnsignedChar(uint8_t(requestType >> 16)).writeUnsignedChar(uint8_t(requestType >> 8));
    w.writeUnsignedChar(uint8_t(requestType)).writeInt(31).writeChar(int8_t(result)).writeString(reason);
    w.writeShort(int16_t(reasonType));
    return w;
}

}  // namespace rewardtest
