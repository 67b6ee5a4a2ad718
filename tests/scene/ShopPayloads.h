#pragma once
// Server payloads the shop's scene tests share.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "support/FrameCodec.h"

namespace shoptest {

// A quick-charge menu reply 100.1.16 of gold, one item per channel type, each with one reward.
inline test::PayloadWriter quickMenu(const std::vector<int>& types) {
    test::PayloadWriter w;
    w.writeChar(2).writeChar(3).writeString("gold").writeChar(2).writeInt(0).writeInt(600).writeShort(int16_t(types.size()));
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
    std::string menuData;
    std::vector<std::pair<std::string, int>> rewards;  // picture, count
};

// A charge menu reply of request kind `kind`, menu `menuId` and VIP text `vipInfo`.
inline test::PayloadWriter centreMenu(int kind, int menuId, const std::string& vipInfo,
                                      const std::vector<CentreItem>& items) {
    test::PayloadWriter w;
    w.writeInt(menuId).writeChar(int8_t(kind)).writeChar(0).writeString(vipInfo).writeShort(int16_t(items.size()));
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

}  // namespace shoptest
