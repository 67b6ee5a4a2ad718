#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/ChatAMessageData.h"
#include "Control/Data/DNPerSonInfos.h"
#include "base/Ref.h"

// The readers of the hundred-player mode's messages. Each reads the frame being dispatched, once,
// into a plain record; false (with the frame's one drop line) when the frame is cut short or a count
// announces more entries than it carries, so that nothing read from it is applied.
namespace bairenread {

using Records = std::vector<eng::RefPtr<BaiRenInfos>>;

// The table as the entry result describes it, after its result and kind bytes.
struct EnterState {
    int roomId = 0;
    int ownId = 0;
    std::string pool;
    int seconds = 0;
    int phase = 0;
    int bankerId = 0;
    std::string totals[4];
    Records seated;
    int sitNeedMoney = 0;
    _openAwardConfig config;
    std::string ownBets[4];
    std::string ownGold;
};
bool enterState(EnterState& out);

// The entry result's two leading bytes.
bool enterHead(int& result, int& kind);

struct Hand {
    int index = 0;
    std::string cards;
    int type = 0;
    int score = 0;
    int multiple = 0;
};
struct GoldAfter {
    int userId = 0;
    std::string gold;
};
// A round's result: the own result, the players (banker first), the hands, the gold after the
// round, the jackpot and its winners.
struct RoundResult {
    static constexpr int kOwnBanker = 1;  // the banker mark of a player who banks this round
    int bankerMark = 0;
    std::string pool;
    int ownId = 0;
    std::string ownIncome;
    int ownResult = 0;
    std::string ownGold;
    Records players;
    std::vector<Hand> hands;
    std::vector<GoldAfter> golds;
    int jackpotKind = 0;
    std::string jackpotDigits;
    std::string ownJackpot;
    Records winners;
    int share = 0;
};
bool roundResult(RoundResult& out);

struct SeatChange {
    int result = 0;
    int action = 0;
    eng::RefPtr<BaiRenInfos> player;
};
bool seatChange(SeatChange& out);

struct Flight {
    int seat = 0;
    std::string amount;
    int area = 0;
};
struct AreaBets {
    std::vector<std::pair<int, std::string>> totals;
    std::vector<Flight> flights;
};
bool areaBets(AreaBets& out);

// The start of betting carries nothing the table keeps.
bool betStart();
// The settlement notice carries nothing the table keeps.
bool settle();

struct ChatLine {
    int site = 0;
    eng::RefPtr<ChatAMessageData> line;
};
bool chatLine(ChatLine& out);

struct BetReply {
    int result = 0;
    int playType = 0;
    int userId = 0;
    int area = 0;
    std::string amount;
    std::string message;
};
bool betReply(BetReply& out);

bool trend(std::vector<WinLine>& out);

bool noSeatList(int& result, std::vector<NoSeatUser>& out);

bool userInfo(eng::RefPtr<DNPerSonInfos>& out);

// A jackpot winner with the head frame and grade that follow.
bool jackpotWinner(eng::RefPtr<BaiRenInfos>& out);

// The match start notice: its message.
bool matchBegin(std::string& message);

}  // namespace bairenread
