#pragma once
// Server payloads the shop's scene tests share.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "support/FrameCodec.h"

namespace shoptest {

// A quick-charge menu reply 100.1.16 of gold, one item per channel type, each with one reward
// (announcing `extra` more items than it carries when given).
inline test::PayloadWriter quickMenu(const std::vector<int>& types, int extra = 0) {
    test::PayloadWriter w;
    w.writeChar(2).writeChar(3).writeString("gold").writeChar(2).writeInt(0).writeInt(600);
    w.writeShort(int16_t(int(types.size()) + extra));
    for (size_t i = 0; i < types.size(); ++i) {
        w.writeInt(70 + int(i)).writeString("n").writeString("").writeChar(int8_t(types[i])).writeString("");
        w.writeString("gp.q").writeInt(0).writeInt(0).writeInt(5000).writeInt(0).writeString("").writeString("");
        w.writeInt(0).writeChar(1).writeInt(1101).writeString("card").writeInt(2).writeInt(0).writeString("1101");
    }
    return w;
}

// One product of a charge menu reply 100.1.21, with what the charge centre's cell shows.
struct CentreItem {
    int itemId = 40;
    int cash = 0;
    int donateCash = 0;
    int displayMoney = 0;
    int money = 600;
    std::string menuData{};
    std::vector<std::pair<std::string, int>> rewards{};  // picture, count
};

// A charge menu reply of request kind `kind`, menu `menuId` and VIP text `vipInfo` (announcing
// `announced` products when given).
inline test::PayloadWriter centreMenu(int kind, int menuId, const std::string& vipInfo,
                                      const std::vector<CentreItem>& items, int announced = -1000) {
    test::PayloadWriter w;
    w.writeInt(menuId).writeChar(int8_t(kind)).writeChar(0).writeString(vipInfo);
    w.writeShort(int16_t(announced == -1000 ? int(items.size()) : announced));
    for (const CentreItem& i : items) {
        w.writeInt(i.itemId).writeString("offer").writeString("").writeChar(0).writeChar(1).writeChar(0).writeChar(0);
        w.writeString("").writeString("").writeString(i.menuData).writeInt(i.displayMoney).writeInt(i.money);
        w.writeInt(0).writeInt(0).writeInt(i.cash).writeInt(i.donateCash).writeString("").writeString("desc");
        w.writeString("").writeString("").writeChar(0).writeShort(0).writeString("").writeChar(0).writeInt(0);
        w.writeChar(int8_t(i.rewards.size()));
        for (const auto& r : i.rewards)
            w.writeInt(1101).writeString("card").writeInt(r.second).writeInt(0).writeString(r.first);
    }
    return w;
}

// A prop of the store list 17.11.2.
struct Prop {
    int id, price, moneyType, onSale;
    std::string pic = "2001";
    int owned = 0, unlockStep = 0, inUse = 0;
};

// A store list: the records, then their tails in a second pass.
inline test::PayloadWriter storeList(int store, const std::vector<Prop>& props, int count = -1000) {
    test::PayloadWriter w;
    w.writeInt(0).writeInt(store).writeString("12:00").writeShort(int16_t(count == -1000 ? int(props.size()) : count));
    for (const Prop& p : props) {
        w.writeInt(7).writeInt(p.id).writeInt(p.price).writeChar(int8_t(p.moneyType)).writeChar(int8_t(p.onSale));
        w.writeString("prop" + std::to_string(p.id)).writeString("about " + std::to_string(p.id)).writeString("");
        w.writeInt(3).writeInt(0).writeString("").writeChar(int8_t(p.owned)).writeString(p.pic);
    }
    for (const Prop& p : props) w.writeShort(int16_t(p.unlockStep)).writeChar(int8_t(p.inUse));
    return w;
}

// A buy result 17.3.2.
inline test::PayloadWriter buyResult(int result, const std::string& balance, const std::string& message, int cash) {
    test::PayloadWriter w;
    w.writeInt(0).writeInt(0).writeInt(0).writeInt(0).writeChar(int8_t(result)).writeInt(0);
    w.writeString(balance).writeString(message).writeChar(int8_t(cash)).writeShort(0);
    return w;
}

// A row of the fund list 1.1.82.
struct FundRow {
    int state, amount, bonus, rowId;
    std::string title = "第一天";
    int vipGrade = 3;
};

inline test::PayloadWriter fundList(int tab, int buyState, const std::vector<FundRow>& rows,
                                    const std::string& header = "基金", int count = -1000) {
    test::PayloadWriter w;
    w.writeChar(int8_t(tab)).writeString(header).writeChar(int8_t(buyState));
    w.writeChar(int8_t(count == -1000 ? int(rows.size()) : count));
    for (const FundRow& r : rows)
        w.writeChar(0).writeChar(int8_t(r.state)).writeInt(r.amount).writeInt(r.bonus).writeString(r.title)
            .writeShort(int16_t(r.vipGrade)).writeShort(int16_t(r.rowId));
    return w;
}

// A charge result 100.1.3 with `entries` reward entries announced and `carried` written, and the
// totals the lobby reads after them.
inline test::PayloadWriter chargeResult(int result, int purchaseKind, const std::string& balance, int entries = 1,
                                        int carried = 1, bool totals = true) {
    test::PayloadWriter w;
    w.writeInt(0).writeChar(int8_t(result)).writeString("notice").writeChar(int8_t(purchaseKind)).writeChar(0);
    w.writeString("").writeString("").writeString(balance).writeString("");
    w.writeInt(0).writeString("").writeInt(0).writeString("").writeString("").writeInt(0).writeChar(int8_t(entries));
    for (int i = 0; i < carried; ++i) w.writeInt(1101).writeString("card").writeInt(1).writeInt(0).writeString("1101");
    if (totals) w.writeString("10").writeString("20");
    return w;
}

// The older purchase list 100.1.4.
inline test::PayloadWriter chargeAddList(int announced = 1) {
    test::PayloadWriter w;
    w.writeInt(0).writeShort(int16_t(announced)).writeInt(600).writeString("A").writeChar(1).writeInt(2);
    return w;
}

// The purchase history 100.1.5 of amounts with their two texts.
inline test::PayloadWriter purchaseHistory(const std::vector<int>& amounts, int announced = -1000) {
    test::PayloadWriter w;
    w.writeInt(0).writeShort(int16_t(announced == -1000 ? int(amounts.size()) : announced));
    for (int amount : amounts) w.writeInt(amount).writeString("12-01").writeString("钻石");
    return w;
}

// The currency log 1.1.88 of `type` with its lines.
inline test::PayloadWriter currencyLog(int type, const std::vector<std::string>& lines, int announced = -1000) {
    test::PayloadWriter w;
    w.writeInt(0).writeChar(int8_t(type)).writeShort(int16_t(announced == -1000 ? int(lines.size()) : announced));
    for (const std::string& line : lines) w.writeString(line);
    return w;
}

// A gift pack's detail 17.3.16 of items (count, name, picture).
struct PackItem {
    int count;
    std::string name;
    std::string picture = "1101";
};
inline test::PayloadWriter giftPack(const std::vector<PackItem>& items, int announced = -1000) {
    test::PayloadWriter w;
    w.writeShort(int16_t(announced == -1000 ? int(items.size()) : announced));
    for (const PackItem& i : items)
        w.writeInt(1).writeInt(i.count).writeString(i.name).writeInt(0).writeString("").writeString(i.picture)
            .writeShort(0).writeShort(0);
    return w;
}

// The first-charge banner's address and stamp 1.1.7.
inline test::PayloadWriter mediaUrl(const std::string& url, long long stamp) {
    test::PayloadWriter w;
    w.writeChar(1).writeInt(0).writeInt(0).writeString(url).writeLongLong(stamp);
    return w;
}

}  // namespace shoptest
