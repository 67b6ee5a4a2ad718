/*
 * Builds the bytes of server replies for profile tests and decodes a client request back into
 * fields. Each builder starts an empty writer, appends the fields in wire order and returns it by
 * value, so calls share no state. The payload carries no field names, which makes the order and
 * width of the writes the contract with the reader. Small structs supply the values a test varies,
 * and literals fill the rest.
 */
#pragma once
// Server payloads and request readers the profile's tests share.
#include <cstdint>
#include <string>
#include <vector>
#include "Control/Net/MsgTypes.h"
#include "support/FrameCodec.h"

namespace profiletest {

constexpr int kRequestInfo = Msg::RequestInfo, kUserInfoUpdate = Msg::UserInfoUpdate, kHonors = Msg::UserHonors,
              kSave = Msg::SaveUserInfo, kBasic = Msg::UserBasicInfo, kGameInfo = Msg::UserGameInfo,
              kIconListRequest = Msg::IconListRequest, kIconList = Msg::HeadShop, kFriendOp = Msg::FriendOperation,
              kGameInfoNew = Msg::UserGameInfoNew, kLogout = Msg::Logout, kBuy = Msg::BuyProp,
              kBuyResult = Msg::BuyPropResult, kCommonEvent = Msg::CommonEvent;

struct Basic {
    int userId = 700;
    std::string nick = "Ann";
    int gender = 1;
    int vip = 0;
    int level = 4;
    int iconId = 3;
    int frameId = 2705;
    std::string iconShow;
    int vipStatus = 0;
    std::string phone;
};

// A basic-information reply 1.1.52.
inline test::PayloadWriter basic(const Basic& b) {
    test::PayloadWriter w;
    // Gender, vip and vipStatus are narrowed to 8 bits and the level to 16, so a test value must
    // fit: a vip of 300 would go out as 44.
    w.writeInt(b.userId).writeInt(0).writeString(b.nick).writeChar(int8_t(b.gender)).writeChar(int8_t(b.vip));
    w.writeShort(int16_t(b.level)).writeString("1200").writeString("30").writeString("2020").writeString("2026");
    w.writeString("50").writeInt(b.iconId).writeString("Shanghai").writeInt(b.frameId).writeChar(0);
    w.writeString("title").writeString(b.iconShow).writeChar(int8_t(b.vipStatus)).writeString(b.phone);
    return w;
}

// A game-record reply 1.1.80 with the six board places.
inline test::PayloadWriter gameInfoNew(int userId, int played, const std::vector<int>& places = {-1, 3, -1, 0, -1, 9}) {
    test::PayloadWriter w;
    w.writeInt(userId).writeInt(1).writeString("55%").writeInt(30).writeInt(played).writeShort(4).writeInt(16);
    w.writeString("9000").writeInt(12);
    // No count precedes the places, so a list of another length changes the payload's size without
    // announcing it.
    for (int p : places) w.writeInt(p);
    return w;
}

struct Honor {
    int id;
    int level;
    int status;
    int progress;
    int target;
    int rewards = 1;
};

// An honour-list reply 1.1.39.
inline test::PayloadWriter honors(int userId, const std::vector<Honor>& list) {
    test::PayloadWriter w;
    w.writeInt(userId).writeInt(0).writeShort(int16_t(list.size()));
    for (const Honor& h : list) {
        w.writeInt(h.id).writeChar(int8_t(h.level)).writeString("名").writeString("说明").writeString("30002");
        w.writeChar(int8_t(h.status)).writeInt(h.progress).writeInt(h.target).writeShort(int16_t(h.rewards));
        // The loop must write as many rewards as the count just announced. With `rewards` 2 the
        // amounts are 5 and 6; with 0 the honour ends at its count.
        for (int r = 0; r < h.rewards; ++r) w.writeString("t").writeInt(5 + r).writeString("1101");
    }
    return w;
}

struct Icon {
    int itemId;
    std::string picId;
    int owned;
    int kind;
    int price = 50;
    int priceType = 1;
};

// An icon-list reply 1.1.66.
inline test::PayloadWriter iconList(int headId, int frameId, const std::vector<Icon>& list,
                                    const std::string& figure = "1") {
    test::PayloadWriter w;
    w.writeInt(0).writeInt(headId).writeInt(frameId).writeShort(int16_t(list.size()));
    for (const Icon& e : list) {
        // The first id is the item id plus 900: item 5 writes 905, then 5, so a reader that mixes
        // up the two gets a wrong value.
        w.writeInt(900 + e.itemId).writeInt(e.itemId).writeInt(e.price).writeChar(int8_t(e.priceType));
        w.writeString("name" + e.picId).writeString("desc").writeString("").writeInt(0).writeChar(int8_t(e.owned));
        w.writeChar(int8_t(e.kind)).writeString(e.picId);
    }
    w.writeString(figure);
    // One more byte and short per icon follow the figure, in list order and outside the entries;
    // three icons give the shorts 2, 3 and 4.
    for (size_t i = 0; i < list.size(); ++i) w.writeChar(0).writeShort(int16_t(2 + i));
    return w;
}

// A purchase result 17.3.2.
inline test::PayloadWriter buyResult(int result, const std::string& message) {
    test::PayloadWriter w;
    w.writeInt(0).writeInt(0).writeInt(0).writeInt(0).writeChar(int8_t(result)).writeInt(0).writeString("40");
    w.writeString(message).writeChar(1).writeShort(0);
    return w;
}

// A common event 0.0.7 of a kind.
inline test::PayloadWriter event(int userId, int kind, int p1, const std::string& text) {
    test::PayloadWriter w;
    w.writeInt(userId).writeShort(int16_t(kind)).writeInt(p1).writeString(text).writeInt(0).writeInt(0).writeString("");
    return w;
}

// A generic request 1.1.1 as sent.
struct Info {
    long long id;
    int code, p1, p2;
    std::string text;
};
inline Info info(const test::ClientFrame& f) {
    test::PayloadReader r = f.reader();
    Info i;
    // Each read moves on through the frame, so these statements must stay in the order the fields
    // were sent.
    i.id = r.readLongLong();
    i.code = r.readChar();
    i.p1 = r.readInt();
    i.p2 = r.readInt();
    i.text = r.readString();
    return i;
}

}  // namespace profiletest
