#include "View/Rank/RankRead.h"
#include "Control/Data/BoardRules.h"
#include "Control/Net/FrameRead.h"
#include "base/Console.h"

namespace RankRead {

using namespace FrameRead;

namespace {

constexpr const char* kReader = "RankRead";

RankInfoListCell readRow() {
    RankInfoListCell r;
    r.no = i32();
    r.userID = i32();
    r.nickName = text();
    r.iconShow = text();
    r.iconID = i32();
    r.vip = i8();
    r.officeName = text();
    r.score = text();
    r.iconFramePic = text();
    return r;
}

}  // namespace

// The page's tail comes in two forms: the room chooser's, flags on the win-streak board only and a
// closing text on every board, and the leaderboard window's, flags on every board and no closing
// text. Both windows ask the match board (type 9) with the same request, so its page has one
// layout: the flags follow the leaderboard window, which reads that board as its main one, and the
// closing text the chooser, whose win-streak board alone shows it (as its title). A match page
// that does carry a closing text still reads whole: the text is left unread.
bool readBoardPage(BoardPage& out, const char* logPrefix) {
    out = BoardPage();
    out.topType = i32();
    out.totalTopCount = i32();
    out.timeStr = text();
    out.myNo = i32();
    out.myScore = text();
    const int awardCount = i16();
    if (!countFits(awardCount, 14, kReader, "the board's award holders")) return false;
    eng::log(
        "%sparseRankListData----->> topType = %d,totalTopCount = %d,timeStr = %s,myNo = %d,myScore = %s,awardCount = "
        "%d",
        logPrefix, out.topType, out.totalTopCount, out.timeStr.c_str(), out.myNo, out.myScore.c_str(), awardCount);
    for (int i = 0; i < awardCount; ++i) {
        RankInfoListCell a;
        a.no = i32();
        a.userID = i32();
        a.nickName = text();
        a.iconShow = text();
        a.awardText = text();
        out.awards.push_back(a);
    }
    const int rowCount = i16();
    // A row is at least 23 bytes with empty texts, and its flag byte comes later.
    if (!countFits(rowCount, 24, kReader, "the board page")) return false;
    for (int i = 0; i < rowCount; ++i) out.rows.push_back(readRow());
    for (size_t i = 0; i < out.rows.size(); ++i) out.flags.push_back(i8());
    if (out.topType == TopBoard::Room) out.closing = text();
    if (whole(kReader, "the board page")) return true;
    out = BoardPage();
    return false;
}

bool readAwardTable(AwardTable& out) {
    out = AwardTable();
    out.boardType = i32();
    out.ruleNumber = i16();
    i16();
    out.ruleText = text();
    const int count = i16();
    if (!countFits(count, 6, kReader, "the award table")) return false;
    for (int i = 0; i < count; ++i) {
        AwardInfoListCell a;
        a.firstPlace = i16();
        a.lastPlace = i16();
        a.awardText = text();
        out.rows.push_back(a);
    }
    if (whole(kReader, "the award table")) return true;
    out = AwardTable();
    return false;
}

}  // namespace RankRead
