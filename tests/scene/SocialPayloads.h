#pragma once
// Server payloads the friends and guild tests share.
#include <cstdint>
#include <string>
#include <vector>
#include "support/FrameCodec.h"

namespace socialtest {

// One row of a friend list reply (1.1.63) or of an application list (1.1.67).
struct Player {
    int userId = 0;
    std::string nick = "p";
    int online = 1;
    int donate = 0;       // gold given today: 0 not yet
    int receive = 0;      // gold from the friend: 1 to take, 2 taken
    int relationship = 1; // 0 none, 1 friend, 2 applied
    int msgId = 0;        // applications only
    int vip = 0;
    int vipStatus = 0;    // 1.1.63 only
    int officeLevel = 0;
    std::string frame = "0";
    std::string lastTime = "2026-12-01";
    int icon = 3;
    int grade = 2;
};

inline Player player(int userId, int relationship = 1) {
    Player p;
    p.userId = userId;
    p.nick = "p" + std::to_string(userId);
    p.relationship = relationship;
    return p;
}

// 1.1.63: kind, limit, total, count, the rows, then the office, frame/VIP and VIP-status blocks.
inline test::PayloadWriter players(int kind, int limit, int total, const std::vector<Player>& rows) {
    test::PayloadWriter w;
    w.writeChar(int8_t(kind)).writeShort(int16_t(limit)).writeShort(int16_t(total)).writeShort(int16_t(rows.size()));
    for (const Player& p : rows) {
        w.writeInt(p.userId).writeInt(p.icon).writeString(p.nick).writeInt(p.grade).writeChar(int8_t(p.online));
        w.writeChar(int8_t(p.donate)).writeChar(int8_t(p.receive)).writeString(p.lastTime);
        w.writeChar(int8_t(p.relationship)).writeChar(0);
    }
    for (const Player& p : rows) w.writeChar(int8_t(p.officeLevel));
    for (const Player& p : rows) w.writeString(p.frame).writeShort(int16_t(p.vip));
    for (const Player& p : rows) w.writeChar(int8_t(p.vipStatus));
    return w;
}

// 1.1.67: total, count, the rows, then the office and frame/VIP blocks (no VIP status).
inline test::PayloadWriter applications(int total, const std::vector<Player>& rows) {
    test::PayloadWriter w;
    w.writeShort(int16_t(total)).writeShort(int16_t(rows.size()));
    for (const Player& p : rows) {
        w.writeInt(p.msgId).writeChar(0).writeInt(p.userId).writeInt(p.icon).writeString(p.nick).writeInt(p.grade);
        w.writeChar(int8_t(p.online)).writeString(p.lastTime);
    }
    for (const Player& p : rows) w.writeChar(int8_t(p.officeLevel));
    for (const Player& p : rows) w.writeString(p.frame).writeShort(int16_t(p.vip));
    return w;
}

// A common event (0.0.7) of a kind with its first number and text.
inline test::PayloadWriter commonEvent(int userId, int kind, int first, const std::string& text) {
    test::PayloadWriter w;
    w.writeInt(userId).writeShort(int16_t(kind)).writeInt(first).writeString(text).writeInt(0).writeInt(0);
    w.writeString("");
    return w;
}

}  // namespace socialtest
