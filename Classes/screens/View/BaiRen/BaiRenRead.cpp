/*
 * Decodes the frame being dispatched by reading its fields one after another through FrameRead,
 * whose position in the frame is shared by the calls, so the order of the statements is the wire
 * format. A reader fills its output, checks a count with countFits before looping on it, and
 * finishes with whole, whose answer it returns. On false the output may be partly filled and must
 * not be used. Several messages send the head frames and VIP fields of a list after the list
 * itself, so those records are completed in a later pass.
 */
#include "View/BaiRen/BaiRenRead.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "Control/Net/FrameRead.h"

namespace bairenread {

namespace {

using FrameRead::i16;
using FrameRead::i32;
using FrameRead::i8;
using FrameRead::text;

constexpr const char* kReader = "BaiRenRead";

bool whole(const char* what) { return FrameRead::whole(kReader, what); }
bool countFits(int count, long minBytes, const char* what) { return FrameRead::countFits(count, minBytes, kReader, what); }

// Records are held by the reply that reads them, not by an autorelease pool: readers run outside
// frames too.
template <class T>
eng::RefPtr<T> fresh() {
    // A new record starts with one reference and held adds a second; release gives back the first,
    // leaving the RefPtr as sole owner. Releasing before held exists would destroy the record.
    T* record = new T();
    eng::RefPtr<T> held(record);
    record->release();
    return held;
}

// A seated player: id, name, grade, head, gold, seat, office level.
eng::RefPtr<BaiRenInfos> seated() {
    // Leaves the head frame, VIP grade and VIP status unset, because the callers find them at
    // different places further on.
    eng::RefPtr<BaiRenInfos> record = fresh<BaiRenInfos>();
    record->setUserId(i32());
    record->setUserName(text());
    record->setGrade(i16());
    record->setUserIcon(text());
    record->setUserClip(text());
    record->setSeat(i8());
    record->setOfficeLv(i8());
    return record;
}

// A jackpot winner: id, name, head, winnings, grade, office level.
eng::RefPtr<BaiRenInfos> winner() {
    eng::RefPtr<BaiRenInfos> record = fresh<BaiRenInfos>();
    record->setUserId(i32());
    record->setUserName(text());
    record->setUserIcon(text());
    record->setInCome(text());
    record->setGrade(i16());
    record->setOfficeLv(i8());
    return record;
}

// Smallest wire sizes (every text empty), each with the tail that comes for it further on.
constexpr long kSeatedBytes = 14 + 5;
// Here 16 is the id 4, four empty texts at 2 each, the win flag 1, the grade 2 and the office
// level 1; the 4 is the frame text and VIP grade of the later pass. A field added to a record must
// be added to its size too.
constexpr long kPlayerBytes = 16 + 4;
constexpr long kHandBytes = 10;
constexpr long kPayoutBytes = 4;
constexpr long kGoldBytes = 9 + 4;
constexpr long kWinnerTailBytes = 4;

}  // namespace

// Must run before enterState, which goes on at the byte after kind.
bool enterHead(int& result, int& kind) {
    result = i8();
    kind = i8();
    return whole("the entry result");
}

bool enterState(EnterState& out) {
    // Starting from a blank record keeps seats from an earlier read out of a reused one, since the
    // lists below are appended to.
    out = EnterState();
    out.roomId = i32();
    out.ownId = i32();
    out.pool = text();
    out.seconds = i16();
    out.phase = i8();
    out.bankerId = i32();
    for (std::string& total : out.totals) total = text();
    const int n = i8();
    // Checked before any record is made: 3 seats need at least 3 * 19 = 57 more bytes, or the
    // frame is refused.
    if (!countFits(n, kSeatedBytes, "the enter state's seats")) return false;
    for (int i = 0; i < n; ++i) out.seated.push_back(seated());
    // Reads whose value is dropped still move the position on; without these three, sitNeedMoney
    // and what follows would be taken from the wrong bytes.
    i8();
    i8();
    i32();
    out.sitNeedMoney = i32();
    out.config.c1 = i32();
    out.config.c2 = i32();
    out.config.c3 = i32();
    out.config.c4 = i32();
    i32();
    for (std::string& bet : out.ownBets) bet = text();
    out.ownGold = text();
    // Two passes, not one: for two seats the wire holds frame, grade, frame, grade, then status,
    // status.
    for (auto& record : out.seated) {
        record->setmIconPic(text());
        record->setVipLv(i16());
    }
    for (auto& record : out.seated) record->setVipStatus(i8());
    return whole("the enter state");
}

bool roundResult(RoundResult& out) {
    out = RoundResult();
    i32();
    out.bankerMark = i8();
    out.pool = text();
    out.ownId = i32();
    out.ownIncome = text();
    out.ownResult = i8();
    i32();
    out.ownGold = text();
    text();
    text();
    const int m = i8();
    if (!countFits(m, kPlayerBytes, "the round's players")) return false;
    for (int i = 0; i < m; ++i) {
        eng::RefPtr<BaiRenInfos> record = fresh<BaiRenInfos>();
        record->setUserId(i32());
        record->setUserName(text());
        record->setUserIcon(text());
        record->setInCome(text());
        record->setWinLoseFlag(i8());
        record->setUserClip(text());
        record->setGrade(i16());
        record->setOfficeLv(i8());
        // The banker is known by place: the first record is marked and the others are not.
        record->setIsBank(i == 0);
        out.players.push_back(record);
    }
    const int h = i8();
    if (!countFits(h, kHandBytes, "the round's hands")) return false;
    for (int i = 0; i < h; ++i) {
        Hand hand;
        hand.index = i8();
        hand.cards = FrameRead::bytes();
        hand.type = i16();
        hand.score = i32();
        hand.multiple = i8();
        out.hands.push_back(hand);
    }
    const int p = i8();
    if (!countFits(p, kPayoutBytes, "the round's payouts")) return false;
    // The payouts are not kept, but their length varies with the text, so they must be walked
    // through to reach the next count.
    for (int i = 0; i < p; ++i) {
        i8();
        text();
        i8();
    }
    // g and w are needed again near the end, where the frame carries a further pair for each gold
    // entry and each winner.
    const int g = i8();
    if (!countFits(g, kGoldBytes, "the gold after the round")) return false;
    for (int i = 0; i < g; ++i) {
        GoldAfter gold;
        gold.userId = i32();
        gold.gold = text();
        i16();
        i8();
        out.golds.push_back(gold);
    }
    out.jackpotKind = i8();
    out.jackpotDigits = text();
    out.ownJackpot = text();
    const int w = i8();
    // The winners' records come only for an opened jackpot; their frame and grade pairs always.
    if (!countFits(w, out.jackpotKind == kJackpotOpened ? kWinnerTailBytes + 13 : kWinnerTailBytes, "the jackpot's winners"))
        return false;
    if (out.jackpotKind == kJackpotOpened)
        for (int i = 0; i < w; ++i) out.winners.push_back(winner());
    i8();
    i8();
    i16();
    i8();
    text();
    i16();
    for (auto& record : out.players) {
        record->setmIconPic(text());
        record->setVipLv(i16());
    }
    // Passes over the pairs of the gold entries, which lie between those of the players and those
    // of the winners.
    for (int i = 0; i < g; ++i) {
        text();
        i16();
    }
    // Runs over the announced count, not over the winners read: with w = 2 and an unopened jackpot
    // the list is empty, yet two pairs must be consumed before share.
    for (int i = 0; i < w; ++i) {
        const std::string frame = text();
        const int vip = i16();
        if (size_t(i) < out.winners.size()) {
            out.winners[size_t(i)]->setmIconPic(frame);
            out.winners[size_t(i)]->setVipLv(vip);
        }
    }
    out.share = i8();
    return whole("the round result");
}

bool seatChange(SeatChange& out) {
    out = SeatChange();
    out.result = i8();
    i32();
    out.action = i8();
    out.player = seated();
    // With a single player the tail follows at once, status included.
    out.player->setmIconPic(text());
    out.player->setVipLv(i16());
    out.player->setVipStatus(i8());
    return whole("the seat change");
}

bool areaBets(AreaBets& out) {
    out = AreaBets();
    i32();
    const int n = i8();
    // An entry takes at least 3 bytes, the area and an empty text; a chip below takes 4, having a
    // seat as well.
    if (!countFits(n, 3, "the area totals")) return false;
    for (int i = 0; i < n; ++i) {
        // The area is read in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated; two reads inside one call could swap the fields.
        const int area = i8();
        out.totals.emplace_back(area, text());
    }
    const int m = i8();
    if (!countFits(m, 4, "the flying chips")) return false;
    for (int i = 0; i < m; ++i) {
        Flight f;
        f.seat = i8();
        f.amount = text();
        f.area = i8();
        out.flights.push_back(f);
    }
    return whole("the area bets");
}

// Nothing is kept, but the fields are still walked so that a cut frame is reported as false.
bool betStart() {
    i32();
    i8();
    i8();
    i32();
    i8();
    text();
    const int n = i8();
    if (!countFits(n, 6, "the bet start's entries")) return false;
    for (int i = 0; i < n; ++i) {
        i32();
        i16();
    }
    i8();
    return whole("the bet start");
}

bool settle() {
    i32();
    i8();
    i32();
    i32();
    i8();
    text();
    text();
    return whole("the settlement");
}

bool chatLine(ChatLine& out) {
    out = ChatLine();
    // A new message object for each frame, so one kept from an earlier chat line is not
    // overwritten.
    out.line = fresh<ChatAMessageData>();
    out.line->setUserId(i32());
    out.line->setUserName(text());
    out.line->setUserIcon(text());
    out.site = i8();
    out.line->setMessageType(i8());
    out.line->setStrMessage(text());
    i8();
    return whole("the chat line");
}

bool betReply(BetReply& out) {
    out = BetReply();
    out.result = i8();
    i32();
    out.playType = i8();
    out.userId = i32();
    out.area = i8();
    out.amount = text();
    out.message = text();
    return whole("the bet reply");
}

bool trend(std::vector<WinLine>& out) {
    out.clear();
    i8();
    i32();
    const int count = i16();
    // Each round takes at least 4 bytes, so a count of 10 needs 40.
    if (!countFits(count, 4, "the results history")) return false;
    for (int i = 0; i < count; ++i) {
        WinLine line;
        for (int& area : line.areas) area = i8();
        out.push_back(line);
    }
    return whole("the results history");
}

bool noSeatList(int& result, std::vector<NoSeatUser>& out) {
    out.clear();
    result = i8();
    i32();
    const int n = i16();
    // Each record takes at least its id, four empty texts, its level byte and its later status byte.
    if (!countFits(n, 4 + 2 * 3 + 1 + 2 + 1, "the no-seat list")) return false;
    for (int i = 0; i < n; ++i) {
        NoSeatUser user;
        user.userId = i32();
        user.userName = text();
        user.userIcon = text();
        user.gold = text();
        // One byte here, while the other records in this namespace read the VIP grade as 16 bits.
        user.vipLv = i8();
        user.headFrame = text();
        out.push_back(user);
    }
    // The statuses stand together after the last user, so they cannot be read in the loop above.
    for (NoSeatUser& user : out) user.vipStatus = i8();
    return whole("the no-seat list");
}

bool userInfo(eng::RefPtr<DNPerSonInfos>& out) {
    // Puts a new card in out instead of refilling the old one, which other holders may still show.
    out = fresh<DNPerSonInfos>();
    out->setUserId(i32());
    out->setUserName(text());
    out->setUserIcon(text());
    out->setGender(i8());
    out->setUserClip(text());
    out->setRegionStr(text());
    out->setLevel(i16());
    out->setOfficeLv(i8());
    out->setmIconPic(text());
    out->setVipLv(i16());
    out->setVipStutas(i8());
    return whole("the player card");
}

bool jackpotWinner(eng::RefPtr<BaiRenInfos>& out) {
    i32();
    out = winner();
    out->setmIconPic(text());
    out->setVipLv(i16());
    return whole("the jackpot winner");
}

bool matchBegin(std::string& message) {
    i8();
    i32();
    text();
    i32();
    message = text();
    i32();
    return whole("the match start");
}

}  // namespace bairenread
