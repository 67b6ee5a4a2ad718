/*
 * Writes leaderboard, mail, notice and claim payloads in the field order their reader must follow,
 * and searches a node tree by name to check what a scene made of them. The payload functions keep
 * no state between calls, and the ids and titles they make up follow from a place or an index, so
 * a test can work out what to look for. Lists are written as a short count followed by the
 * entries.
 */
#pragma once
// Server payloads and node look-ups the leaderboard, mail and notice tests share.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "2d/Node.h"
#include "support/FrameCodec.h"

namespace boardstest {

// The first node below root (itself included) with the name, depth first.
inline eng::Node* findNamed(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* hit = findNamed(child, name)) return hit;
    return nullptr;
}

// Unlike findNamed it goes on below a match, so a match nested in another counts too: a root named
// "row" with two children named "row" gives 3.
inline int countNamed(eng::Node* root, const std::string& name) {
    if (!root) return 0;
    int n = root->getName() == name ? 1 : 0;
    for (eng::Node* child : root->getChildren()) n += countNamed(child, name);
    return n;
}

constexpr int kTopScoreRequest = 0x030101, kTopScore = 0x030102, kTopAward = 0x030103;
constexpr int kNoticeRequest = 0x040101, kNoticeList = 0x040102, kMailPage = 0x040103, kDetail = 0x040104;
constexpr int kUserResult = 0x010108;

struct Holder {
    int place;
    std::string nickname;
    std::string figure;
    std::string award;
};

// A board page of `rows` rows from place `first`, user ids 500 + place, VIP grade `vip`, the flag
// bytes given (missing ones 0). The win-streak board (7) closes with its title.
inline test::PayloadWriter boardPage(int type, int total, int first, int rows, int myNo = 0,
                                     const std::vector<Holder>& holders = {}, const std::vector<int>& flags = {},
                                     int vip = 3, const std::string& score = "5") {
    test::PayloadWriter w;
    w.writeInt(type).writeInt(total).writeString("今日").writeInt(myNo).writeString("0");
    w.writeShort(int16_t(holders.size()));
    // Holder ids are 900 + place and row ids 500 + place, so the two stay apart until a row
    // reaches place 401.
    for (const Holder& h : holders)
        w.writeInt(h.place).writeInt(900 + h.place).writeString(h.nickname).writeString(h.figure).writeString(h.award);
    w.writeShort(int16_t(rows));
    for (int i = 0; i < rows; ++i) {
        // total is written as given and not checked against rows, so a page can be part of a
        // longer board: first 21 and rows 20 give places 21 to 40 with ids 521 to 540.
        const int place = first + i;
        w.writeInt(place).writeInt(500 + place).writeString("p" + std::to_string(place)).writeString("");
        w.writeInt(3).writeChar(int8_t(vip)).writeString("官").writeString(score).writeString("2710");
    }
    // The flags follow all rows as one block, exactly one per row. With three rows {1} becomes 1,
    // 0, 0, and flags beyond the rows are dropped.
    for (int i = 0; i < rows; ++i) w.writeChar(int8_t(size_t(i) < flags.size() ? flags[size_t(i)] : 0));
    if (type == 7) w.writeString("房间连胜榜");
    return w;
}

// An award table: rows of (from, to, award).
inline test::PayloadWriter awardTable(int type, int number, const std::string& text,
                                      const std::vector<std::pair<std::pair<int, int>, std::string>>& rows) {
    test::PayloadWriter w;
    w.writeInt(type).writeShort(int16_t(number)).writeShort(0).writeString(text).writeShort(int16_t(rows.size()));
    for (const auto& r : rows) w.writeShort(int16_t(r.first.first)).writeShort(int16_t(r.first.second)).writeString(r.second);
    return w;
}

struct Mail {
    int id;
    // 1 is what the overload below uses for unread mails.
    int readState;
    std::string time;
    std::string attachments;
};

inline test::PayloadWriter mailPage(const std::vector<Mail>& mails) {
    test::PayloadWriter w;
    w.writeShort(int16_t(mails.size()));
    for (const Mail& m : mails) {
        w.writeInt(m.id).writeInt(0).writeChar(0).writeChar(int8_t(m.readState)).writeString(m.time);
        w.writeString("title" + std::to_string(m.id)).writeString("GM").writeInt(0).writeString(m.attachments);
    }
    return w;
}

// `count` unread mails with ids from `firstId`, no attachments.
inline test::PayloadWriter mailPage(int firstId, int count) {
    std::vector<Mail> mails;
    // The day digit runs from 1 to 9 and starts again, which keeps the day at two digits; the
    // tenth mail therefore has the same time as the first. Ids stay distinct: firstId 5 and count
    // 3 give 5, 6 and 7.
    for (int i = 0; i < count; ++i) mails.push_back({firstId + i, 1, "2026-12-0" + std::to_string(1 + i % 9), ""});
    return mailPage(mails);
}

inline test::PayloadWriter detail(int id, const std::string& content) {
    test::PayloadWriter w;
    w.writeShort(0).writeInt(id).writeString(content);
    return w;
}

// The user result of a claim.
inline test::PayloadWriter claimResult(int userId, int param, const std::string& awards, const std::string& left) {
    test::PayloadWriter w;
    w.writeInt(userId).writeChar(17).writeChar(1).writeString("ok").writeInt(param).writeString(awards).writeString(left);
    return w;
}

// A refused claim: the server's reason, nothing more.
inline test::PayloadWriter claimRefused(int userId, const std::string& reason) {
    test::PayloadWriter w;
    // The same seven fields as claimResult, with 0 as the result and the reason in place of "ok",
    // so one reader can take both.
    w.writeInt(userId).writeChar(17).writeChar(0).writeString(reason).writeInt(0).writeString("").writeString("");
    return w;
}

inline test::PayloadWriter noticeList(const std::vector<std::pair<int, std::string>>& notices) {
    test::PayloadWriter w;
    w.writeShort(int16_t(notices.size()));
    for (const auto& n : notices) w.writeInt(n.first).writeInt(0).writeString(n.second).writeString("");
    return w;
}

}  // namespace boardstest
