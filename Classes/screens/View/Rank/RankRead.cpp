#include "View/Rank/RankRead.h"
#include "View/Room/RoomRead.h"
#include "base/Console.h"

namespace RankRead {

using namespace RoomRead;

static RankInfoListCell readRow() {
    RankInfoListCell r;
    r.place = i32();
    r.userId = i32();
    r.nickname = str();
    r.headShow = str();
    r.headId = i32();
    r.vipGrade = i8();
    r.officeName = str();
    r.score = str();
    r.headFrameId = str();
    return r;
}

bool readBoardPage(BoardPage& out) {
    out = BoardPage();
    out.topType = i32();
    out.totalTopCount = i32();
    out.timeStr = str();
    out.myNo = i32();
    out.myScore = str();
    int awardCount = fits(i16(), 14);
    eng::log(
        "parseRankListData----->> topType = %d,totalTopCount = %d,timeStr = %s,myNo = %d,myScore = %s,awardCount = "
        "%d",
        out.topType, out.totalTopCount, out.timeStr.c_str(), out.myNo, out.myScore.c_str(), awardCount);
    for (int i = 0; i < awardCount && !overrun(); ++i) {
        RankInfoListCell a;
        a.place = i32();
        a.userId = i32();
        a.nickname = str();
        a.headShow = str();
        a.awardText = str();
        out.awards.push_back(a);
    }
    int rowCount = fits(i16(), 24);
    for (int i = 0; i < rowCount && !overrun(); ++i) out.rows.push_back(readRow());
    for (size_t i = 0; i < out.rows.size() && !overrun(); ++i) out.flags.push_back(i8());
    if (out.topType == 7) out.closing = str();
    if (overrun()) {
        eng::log("parseRankListData: the page of board %d is cut short, dropped", out.topType);
        return false;
    }
    return true;
}

bool readAwardTable(AwardTable& out) {
    out = AwardTable();
    out.boardType = i32();
    out.ruleNumber = i16();
    i16();
    out.ruleText = str();
    int count = fits(i16(), 6);
    for (int i = 0; i < count && !overrun(); ++i) {
        AwardInfoListCell a;
        a.firstPlace = i16();
        a.lastPlace = i16();
        a.awardText = str();
        out.rows.push_back(a);
    }
    if (overrun()) {
        eng::log("parseTopAwardInfo: the award table is cut short, dropped");
        return false;
    }
    return true;
}

}  // namespace RankRead
