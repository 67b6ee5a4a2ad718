#pragma once
// Server payloads the friends and guild tests share, and how they find a guild window's buttons.
#include <cstdint>
#include <utility>
#include <string>
#include <vector>
#include "BaseCore/ZQTouchSprite.h"
#include "View/Social/GuildLayer.h"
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

// `count` applicants from user `firstUser`, their applications numbered from `firstMsg`.
inline std::vector<Player> applicants(int count, int firstUser, int firstMsg) {
    std::vector<Player> out;
    for (int i = 0; i < count; ++i) {
        Player p = player(firstUser + i, 0);
        p.msgId = firstMsg + i;
        out.push_back(p);
    }
    return out;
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

// ---- guild replies

struct Guild {
    int id = 0;
    std::string name = "g";
    int icon = 1, level = 1, members = 5, max = 30;
    bool applied = false;
};

// 3.1.30: total, an unkept text, the guilds (icon first).
inline test::PayloadWriter guildList(const std::vector<Guild>& guilds) {
    test::PayloadWriter w;
    w.writeShort(int16_t(guilds.size())).writeString("").writeShort(int16_t(guilds.size()));
    for (const Guild& g : guilds) {
        w.writeInt(g.icon).writeInt(g.id).writeString(g.name).writeShort(int16_t(g.level));
        w.writeShort(int16_t(g.members)).writeShort(int16_t(g.max)).writeChar(g.applied ? 1 : 0);
    }
    return w;
}

struct OwnGuild {
    int rank = 2, benefit = 0, bonus = 0;
    std::string name = "Clan";
    int icon = 3, id = 77, points = 10, cash = 20, fame = 1, fameNeeded = 1000, level = 4;
    std::string notice = "hello";
    int contribution = 9, members = 2, max = 30;
    bool canTalk = true;
    std::string marks;
};

// 3.1.31: result, kind, text and, for result 1, the own guild.
inline test::PayloadWriter guildInfo(int result, int kind, const std::string& text, const OwnGuild& g = OwnGuild()) {
    test::PayloadWriter w;
    w.writeChar(int8_t(result)).writeChar(int8_t(kind)).writeString(text);
    if (result != 1) return w;
    w.writeChar(int8_t(g.rank)).writeInt(g.benefit).writeInt(g.bonus).writeInt(0).writeString(g.name).writeInt(g.icon);
    w.writeInt(g.id).writeInt(g.points).writeInt(g.cash).writeInt(g.fame).writeInt(g.fameNeeded);
    w.writeShort(int16_t(g.level)).writeString(g.notice).writeInt(g.contribution).writeShort(int16_t(g.members));
    w.writeShort(int16_t(g.max)).writeChar(g.canTalk ? 1 : 0).writeString(g.marks);
    return w;
}

struct Member {
    int userId = 0;
    std::string nick = "m";
    int rank = 0, contribution = 0, head = 2;
    bool canTalk = true;
    int week = 0;
    std::string last = "today";
};

inline Member member(int userId, int rank = 0) {
    Member m;
    m.userId = userId;
    m.nick = "m" + std::to_string(userId);
    m.rank = rank;
    return m;
}

// 3.1.32: member count, stamp, the members, a dropped byte each, the head frames.
inline test::PayloadWriter guildMembers(int memberCount, const std::string& stamp, const std::vector<Member>& ms) {
    test::PayloadWriter w;
    w.writeShort(int16_t(memberCount)).writeString(stamp).writeShort(int16_t(ms.size()));
    for (const Member& m : ms) {
        w.writeString(m.nick).writeInt(m.userId).writeString("").writeChar(0).writeChar(int8_t(m.rank));
        w.writeInt(m.contribution).writeInt(m.head).writeChar(0).writeChar(m.canTalk ? 1 : 2).writeInt(m.week);
        w.writeString(m.last);
    }
    for (size_t i = 0; i < ms.size(); ++i) w.writeChar(0);
    for (size_t i = 0; i < ms.size(); ++i) w.writeString("0");
    return w;
}

struct Applicant {
    int applyId = 0, userId = 0;
    std::string nick = "a";
};

// 3.1.36: total, stamp, then the five groups; `extra` values more in groups 2 to 5.
inline test::PayloadWriter joinList(int total, const std::string& stamp, const std::vector<Applicant>& as,
                                    int extra = 0) {
    test::PayloadWriter w;
    w.writeShort(int16_t(total)).writeString(stamp).writeShort(int16_t(as.size()));
    for (const Applicant& a : as) w.writeInt(2).writeString(a.nick).writeString("today").writeInt(a.applyId);
    const int n = int(as.size()) + extra;
    w.writeShort(int16_t(n));
    for (int i = 0; i < n; ++i) w.writeInt(i < int(as.size()) ? as[size_t(i)].userId : 999);
    w.writeShort(int16_t(n));
    for (int i = 0; i < n; ++i) w.writeChar(1).writeString("t" + std::to_string(i));
    for (int i = 0; i < n; ++i) w.writeChar(2);
    for (int i = 0; i < n; ++i) w.writeString("0");
    return w;
}

// 3.1.35: total, stamp, lines.
inline test::PayloadWriter dailyRecord(int total, const std::string& stamp, const std::vector<std::string>& lines) {
    test::PayloadWriter w;
    w.writeShort(int16_t(total)).writeString(stamp).writeShort(int16_t(lines.size()));
    for (const std::string& l : lines) w.writeString(l);
    return w;
}

// 3.1.37: stamp, rows of two numbers.
inline test::PayloadWriter contribList(const std::string& stamp, const std::vector<std::pair<int, int>>& rows) {
    test::PayloadWriter w;
    w.writeString(stamp).writeShort(int16_t(rows.size()));
    for (const auto& r : rows) w.writeInt(r.first).writeInt(r.second);
    return w;
}

// 3.1.29: target, kind, ok, message, value and two unkept numbers.
inline test::PayloadWriter guildManage(int target, int kind, int ok, const std::string& message, int value = 0) {
    test::PayloadWriter w;
    w.writeInt(target).writeChar(int8_t(kind)).writeChar(int8_t(ok)).writeString(message).writeInt(value);
    w.writeInt(0).writeInt(0);
    return w;
}

// A button of the guild window's current page by tag, wherever it hangs (null when the page has none).
inline ZQTouchSprite* guildButton(const GuildLayer* w, int tag) {
    struct Find {
        int tag;
        ZQTouchSprite* operator()(eng::Node* n) const {
            for (eng::Node* child : n->getChildren()) {
                if (child->getTag() == tag)
                    if (auto* b = dynamic_cast<ZQTouchSprite*>(child)) return b;
                if (ZQTouchSprite* b = (*this)(child)) return b;
            }
            return nullptr;
        }
    };
    return w && w->getContent() ? Find{tag}(w->getContent()) : nullptr;
}

}  // namespace socialtest
