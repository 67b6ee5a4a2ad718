/*
 * Builds byte payloads field by field, so the order and width of the writes are the layout a
 * reader has to follow. Each function fills its own PayloadWriter and returns it; they share no
 * state and can be called in any order. The message type is not part of a payload: the sender
 * passes one of the constants beside it, as BaiRenFixture.h does with kEnterResult and enterReply.
 * EnterState and RoundResult hold a complete default state, of which a test changes just the
 * fields it needs. Several writers can announce more list entries than they write.
 */
#pragma once
// Server payloads of the hundred-player mode that its scene and loopback tests share.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "support/FrameCodec.h"

namespace bairentest {

// A type packs three numbers, one byte each, high to low: 0x2E0115 is 46.1.21, as 0x2E is 46 and
// 0x15 is 21.
constexpr int kEnter = 0x2E0101, kAction = 0x2E0102, kEnterResult = 0x2E0103, kSeat = 0x2E0105,
              kAreaBets = 0x2E0106, kRoundResult = 0x2E0107, kBetStart = 0x2E010D, kChatLine = 0x2E010E,
              kBetResult = 0x2E010F, kBet = 0x2E0110, kTrend = 0x2E0111, kNoSeat = 0x2E0113,
              kUserInfo = 0x2E0114, kUserInfoResult = 0x2E0115, kChat = 0x2E0117, kJackpotInfo = 0x2E0118,
              kChargeMenuRequest = 0x640101;

// The first three members have no default, so Seated{40, "p1", 2} is enough. Such braced lists
// depend on the member order, which is not the written order: the writers put icon before gold.
struct Seated {
    int userId;
    std::string name;
    int seat;
    std::string gold = "50000";
    std::string icon = "3:1";
    std::string frame = "0";
    int vip = 0;
    int vipStatus = 0;
};

// The enter state after the result and kind bytes.
struct EnterState {
    int room = 77;
    int own = 31;
    std::string pool = "123456789";
    int seconds = 15;
    int phase = 2;
    int banker = 0;
    std::string totals[4] = {"0", "0", "0", "0"};
    std::vector<Seated> seats;
    int sitNeed = 5000;
    int config[4] = {1, 2, 1250, 4};
    std::string ownBets[4] = {"", "", "", ""};
    std::string ownGold = "5000";
    // The seat count written, when not the seats' (an over-counted state).
    int seatCount = -1;
};

// Unless result and kind are both 1 the payload ends after these two fields and the state is
// ignored.
inline test::PayloadWriter enterReply(int result, int kind, const EnterState& e = EnterState()) {
    test::PayloadWriter w;
    w.writeChar(int8_t(result)).writeChar(int8_t(kind));
    if (result != 1 || kind != 1) return w;
    w.writeInt(e.room).writeInt(e.own).writeString(e.pool).writeShort(int16_t(e.seconds)).writeChar(int8_t(e.phase));
    w.writeInt(e.banker);
    for (const std::string& t : e.totals) w.writeString(t);
    // A seatCount of 0 or more replaces the real number. With one seat and seatCount 5 the count
    // says 5 but one entry follows, so a reader that trusts it runs on into the fields behind the
    // list.
    w.writeChar(int8_t(e.seatCount >= 0 ? e.seatCount : int(e.seats.size())));
    for (const Seated& s : e.seats)
        w.writeInt(s.userId).writeString(s.name).writeShort(3).writeString(s.icon).writeString(s.gold)
            .writeChar(int8_t(s.seat)).writeChar(0);
    w.writeChar(0).writeChar(0).writeInt(0).writeInt(e.sitNeed);
    for (int c : e.config) w.writeInt(c);
    w.writeInt(0);
    for (const std::string& b : e.ownBets) w.writeString(b);
    w.writeString(e.ownGold);
    // Frame, vip and vipStatus are not in the seat entries above. They follow as two blocks in the
    // same seat order, first the frame and vip pairs, then the statuses, and both go by the real
    // seats whatever seatCount says.
    for (const Seated& s : e.seats) w.writeString(s.frame).writeShort(int16_t(s.vip));
    for (const Seated& s : e.seats) w.writeChar(int8_t(s.vipStatus));
    return w;
}

inline test::PayloadWriter betStart(int extra = 0) {
    test::PayloadWriter w;
    // The count is 1 + extra, while the bytes behind it stay the same for any extra.
    w.writeInt(1).writeChar(2).writeChar(3).writeInt(4).writeChar(5).writeString("t").writeChar(int8_t(1 + extra));
    w.writeInt(9).writeShort(8).writeChar(0);
    return w;
}

struct Flight {
    int seat;
    std::string amount;
    int area;  // 1 to 4
};
// The two extras raise only the counts. With one total and extraTotals 2 the count says 3, and a
// reader looking for the second area takes the flight count byte instead.
inline test::PayloadWriter areaBets(const std::vector<std::pair<int, std::string>>& totals,
                                    const std::vector<Flight>& flights, int extraTotals = 0, int extraFlights = 0) {
    test::PayloadWriter w;
    w.writeInt(0).writeChar(int8_t(int(totals.size()) + extraTotals));
    for (const auto& [area, total] : totals) w.writeChar(int8_t(area)).writeString(total);
    w.writeChar(int8_t(int(flights.size()) + extraFlights));
    for (const Flight& f : flights) w.writeChar(int8_t(f.seat)).writeString(f.amount).writeChar(int8_t(f.area));
    return w;
}

inline test::PayloadWriter betReply(int result, int playType, int userId, int area, const std::string& amount,
                                    const std::string& message = "") {
    test::PayloadWriter w;
    w.writeChar(int8_t(result)).writeInt(77).writeChar(int8_t(playType)).writeInt(userId).writeChar(int8_t(area));
    w.writeString(amount).writeString(message);
    return w;
}

// One player in the field order of enterReply's seat entry, but with frame, vip and vipStatus
// directly behind it instead of in later blocks. A change to the seat entry has to be made in both
// functions.
inline test::PayloadWriter seatMessage(int result, int action, const Seated& s) {
    test::PayloadWriter w;
    w.writeChar(int8_t(result)).writeInt(0).writeChar(int8_t(action)).writeInt(s.userId).writeString(s.name);
    w.writeShort(3).writeString(s.icon).writeString(s.gold).writeChar(int8_t(s.seat)).writeChar(0);
    w.writeString(s.frame).writeShort(int16_t(s.vip)).writeChar(int8_t(s.vipStatus));
    return w;
}

struct Hand {
    int index;  // 0 the banker, 1 to 4 the areas
    // One byte per card. A std::string made from a literal ends at the first zero byte, so a card
    // of value 0 can't be given this way.
    std::string cards;
    int type, score, multiple;
};
struct Player {
    int userId;
    std::string name, income;
    // In the defaults below 1 goes with a gain ("800") and 2 with a loss ("-300").
    int result;
};
struct RoundResult {
    int own = 31;
    std::string ownIncome = "1200";
    int ownResult = 1;
    // Fits EnterState's own gold of 5000 plus the income of 1200; a test that changes one has to
    // change the other to keep the sum.
    std::string ownGold = "6200";
    std::string pool = "150000";
    std::vector<Player> players{{0, "banker", "-1200", 2}, {40, "p1", "800", 1}, {41, "p2", "-300", 2}};
    std::vector<Hand> hands{{0, "\x01\x02\x03", 5, 5, 2},
                            {1, "\x0e\x0f\x10", 8, 8, 3},
                            {2, "\x1b\x1c\x1d", 5, 5, 1},
                            {3, "\x28\x29\x2a", 2, 2, 1},
                            {4, "\x04\x05\x06", 9, 9, 4}};
    int jackpotKind = 0;
    std::string jackpotDigits = "88888";
    std::string ownJackpot = "0";
    std::vector<Player> winners;
    int share = 0;
    // The gold after the round by user, the banker's first.
    std::vector<std::pair<int, std::string>> golds{{0, "8000000"}};
    // Counts written past the lists' own (over-counted results).
    int extraPlayers = 0, extraHands = 0, extraWinners = 0;
};

inline test::PayloadWriter roundResult(const RoundResult& r) {
    test::PayloadWriter w;
    w.writeInt(0).writeChar(0).writeString(r.pool).writeInt(r.own).writeString(r.ownIncome);
    w.writeChar(int8_t(r.ownResult)).writeInt(0).writeString(r.ownGold).writeString("").writeString("");
    w.writeChar(int8_t(int(r.players.size()) + r.extraPlayers));
    for (const Player& p : r.players)
        w.writeInt(p.userId).writeString(p.name).writeString("2:1").writeString(p.income).writeChar(int8_t(p.result))
            .writeString("9000").writeShort(2).writeChar(0);
    w.writeChar(int8_t(int(r.hands.size()) + r.extraHands));
    for (const Hand& h : r.hands)
        w.writeChar(int8_t(h.index)).writeString(h.cards).writeShort(int16_t(h.type)).writeInt(h.score)
            .writeChar(int8_t(h.multiple));
    w.writeChar(0);  // payouts by area
    w.writeChar(int8_t(r.golds.size()));
    for (const auto& [userId, gold] : r.golds) w.writeInt(userId).writeString(gold).writeShort(0).writeChar(0);
    w.writeChar(int8_t(r.jackpotKind)).writeString(r.jackpotDigits).writeString(r.ownJackpot);
    w.writeChar(int8_t(int(r.winners.size()) + r.extraWinners));
    // Winner entries are written for kind 2 alone, but their count and their closing pairs are
    // written for any kind, so winners belongs together with jackpotKind 2.
    if (r.jackpotKind == 2)
        for (const Player& p : r.winners)
            w.writeInt(p.userId).writeString(p.name).writeString("1:1").writeString(p.income).writeShort(1).writeChar(0);
    w.writeChar(0).writeChar(0).writeShort(0).writeChar(0).writeString("").writeShort(0);
    // Closing pairs of a text and a short for the three lists, in the order players, golds,
    // winners. They go by the real sizes, not the announced ones, and have no counts of their own,
    // so a reader must remember how many entries each list had.
    for (size_t i = 0; i < r.players.size(); ++i) w.writeString("0").writeShort(0);
    for (size_t i = 0; i < r.golds.size(); ++i) w.writeString("").writeShort(0);
    for (size_t i = 0; i < r.winners.size(); ++i) w.writeString("0").writeShort(0);
    w.writeChar(int8_t(r.share));
    return w;
}

// Differs from the seated layouts: vip is a char here, not a short, the seat is not written, and
// the count is a short. The statuses again follow as a block after all entries.
inline test::PayloadWriter noSeatList(int result, const std::vector<Seated>& players, int extra = 0) {
    test::PayloadWriter w;
    w.writeChar(int8_t(result)).writeInt(0).writeShort(int16_t(int(players.size()) + extra));
    for (const Seated& p : players)
        w.writeInt(p.userId).writeString(p.name).writeString(p.icon).writeString(p.gold).writeChar(int8_t(p.vip))
            .writeString(p.frame);
    for (const Seated& p : players) w.writeChar(int8_t(p.vipStatus));
    return w;
}

inline test::PayloadWriter chatLine(int userId, int site, const std::string& text) {
    test::PayloadWriter w;
    w.writeInt(userId).writeString("p").writeString("1:1").writeChar(int8_t(site)).writeChar(1).writeString(text);
    w.writeChar(0);
    return w;
}

// A player's card 46.1.21.
inline test::PayloadWriter userInfo(int userId, const std::string& name, const std::string& gold) {
    test::PayloadWriter w;
    w.writeInt(userId).writeString(name).writeString("3:1").writeChar(1).writeString(gold).writeString("");
    w.writeShort(2).writeChar(0).writeString("0").writeShort(1).writeChar(0);
    return w;
}

// The jackpot's last winner 46.1.24.
inline test::PayloadWriter jackpotInfo(int userId, const std::string& name, const std::string& won) {
    test::PayloadWriter w;
    w.writeInt(0).writeInt(userId).writeString(name).writeString("2:0").writeString(won).writeShort(1);
    w.writeChar(0).writeString("0").writeShort(0);
    return w;
}

// The results history 46.1.17: per round the four areas' marks (2 lost).
inline test::PayloadWriter trend(const std::vector<std::vector<int>>& rounds, int extra = 0) {
    test::PayloadWriter w;
    // Only the number of rounds is announced; the marks follow flat, without a count per round.
    // Two rounds give a count of 2 and eight marks, and a round of three marks would shift all
    // later ones.
    w.writeChar(0).writeInt(0).writeShort(int16_t(int(rounds.size()) + extra));
    for (const auto& round : rounds)
        for (int mark : round) w.writeChar(int8_t(mark));
    return w;
}

// The settlement notice 46.1.4.
inline test::PayloadWriter settle() {
    test::PayloadWriter w;
    w.writeInt(77).writeChar(1).writeInt(2).writeInt(3).writeChar(4).writeString("a").writeString("b");
    return w;
}

// A match start notice 6.2.53 with its message.
inline test::PayloadWriter matchBegin(const std::string& message) {
    test::PayloadWriter w;
    w.writeChar(1).writeInt(2).writeString("cup").writeInt(3).writeString(message).writeInt(4);
    return w;
}

// A broadcast list 1.2.9 of texts shown everywhere.
inline test::PayloadWriter broadcasts(const std::vector<std::string>& texts, int extra = 0) {
    test::PayloadWriter w;
    w.writeInt(30).writeShort(int16_t(int(texts.size()) + extra));
    // Ids run from 7, so each text gets its own: the second is 8.
    for (size_t i = 0; i < texts.size(); ++i)
        w.writeInt(7 + int(i)).writeChar(1).writeString(texts[i]).writeChar(0).writeString("1");
    return w;
}

}  // namespace bairentest
