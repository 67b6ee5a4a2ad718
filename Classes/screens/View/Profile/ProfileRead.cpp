/*
 * Unpacks the profile's server messages into data objects through the FrameRead calls. Those calls
 * take no position, so the order of the statements is the message layout: moving, adding or
 * dropping one shifts everything read after it. Each reader ends with a check by whole and returns
 * its result. The targets are filled while reading, so after false they may hold partial data and
 * should not be used.
 */
#include "View/Profile/ProfileRead.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Data/UserBasicInfoData.h"
#include "Control/Net/FrameRead.h"
#include "base/Console.h"

namespace {

using FrameRead::i16;
using FrameRead::i32;
using FrameRead::i8;
using FrameRead::text;

// These two wrappers put this reader's name into the FrameRead checks, so callers pass just the
// part being read.
bool whole(const char* what) { return FrameRead::whole("ProfileRead", what); }
bool countFits(int count, long minBytes, const char* what) {
    return FrameRead::countFits(count, minBytes, "ProfileRead", what);
}

}  // namespace

namespace ProfileRead {

bool basicInfo(UserBasicInfoData& info) {
    info.setUserId(i32());
    // Read and dropped, to move on to the nickname that follows it.
    i32();
    info.setNickName(text());
    info.setGender(i8());
    info.setVipGrade(i8());
    info.setLevel(i16());
    info.setGameCash(text());
    info.setGameCash2(text());
    info.setRegisterTime(text());
    info.setLastTime(text());
    info.setLevelPercent(text());
    info.setIconID(i32());
    info.setRegion(text());
    info.setIconFrameID(i32());
    info.setOfficeLevel(i8());
    info.setOfficeNick(text());
    info.setIconShow(text());
    info.setVipStatus(i8());
    info.setBindPhone(text());
    return whole("the basic information");
}

// Differs from gameInfo in more than length: here the win percentage follows the game id directly,
// while gameInfo has the play type, point and title in between. The two can't stand in for each
// other.
bool gameInfoNew(GameInfoData& info) {
    info.setUserID(i32());
    info.setGameID(i32());
    info.setWinPercent(text());
    info.setTotalWin(i32());
    info.setTotalPlay(i32());
    info.setKeepWin(i16());
    info.setMaxFan(i32());
    info.setMaxWinCash(text());
    info.setCharm(i32());
    info.setDailyWinTop(i32());
    info.setQuarterWinTop(i32());
    info.setOfficeGradeTop(i32());
    info.setWealthTop(i32());
    info.setVipTop(i32());
    info.setCharmTop(i32());
    return whole("the game record");
}

bool gameInfo(GameInfoData& info) {
    info.setUserID(i32());
    info.setGameID(i32());
    info.setPlayType(i16());
    info.setPoint(i32());
    info.setTitle(text());
    info.setWinPercent(text());
    info.setTotalWin(i32());
    info.setTotalPlay(i32());
    info.setThreePoint(text());
    info.setThreeTitle(text());
    return whole("the game record of a play type");
}

void logGameInfo(const GameInfoData& info) {
    // The c_str pointers are good until the call ends, even where a getter returns its string by
    // value.
    eng::log(
        " LobbyScene::parseGameUserGameInfo---------UserID=%d, GameID=%d, PlayType=%d, Point=%d, Title=%s, "
        "WinPercent=%s, TotalWin=%d, TotalPlay=%d, ThreePoint=%s, ThreePoint=%s",
        info.getUserID(), info.getGameID(), info.getPlayType(), info.getPoint(), info.getTitle().c_str(),
        info.getWinPercent().c_str(), info.getTotalWin(), info.getTotalPlay(), info.getThreePoint().c_str(),
        info.getThreeTitle().c_str());
}

// Replaces the list's content. The count is checked against the smallest possible size before the
// loop, so a broken count can't drive it. After a failure midway, the honours read so far remain
// in the list.
bool honorList(std::vector<HonorInfoListCell>& list) {
    list.clear();
    const int owner = i32();
    i32();
    const int count = i16();
    // An honour is at least 22 bytes with empty texts and no rewards, a reward 8.
    if (!whole("the honour list") || !countFits(count, 22, "the honour list")) return false;
    for (int i = 0; i < count; ++i) {
        HonorInfoListCell h;
        // The owner comes once, ahead of the count, and is copied into each honour.
        h.ownerId = owner;
        h.honorId = i32();
        h.level = i8();
        h.name = text();
        h.desc = text();
        h.icon = text();
        h.status = i8();
        h.progress = i32();
        h.target = i32();
        h.awardNum = i16();
        if (!whole("the honour list") || !countFits(h.awardNum, 8, "an honour's rewards")) return false;
        for (int r = 0; r < h.awardNum; ++r) {
            AwardListCell a;
            a.text = text();
            a.count = i32();
            a.picture = text();
            h.awardList.push_back(a);
        }
        // A negative count runs no reward loop and is stored as 0, which matches the empty
        // awardList.
        if (h.awardNum < 0) h.awardNum = 0;
        list.push_back(std::move(h));
    }
    return whole("the honour list");
}

// Reads the entries in two passes, because their unlock grades come in a second run after the
// figure. The size check counts both parts: ten entries need at least 10 x 30 = 300 bytes.
bool iconList(IconList& list) {
    list.entries.clear();
    i32();
    list.headId = i32();
    list.frameId = i32();
    const int count = i16();
    // An entry is at least 27 bytes with empty texts, its tail 3 more.
    if (!whole("the icon list") || !countFits(count, 30, "the icon list")) return false;
    for (int i = 0; i < count; ++i) {
        HeadShopStruct e;
        e.ShopID = i32();
        e.ItemID = i32();
        e.Price = i32();
        e.PriceType = i8();
        e.ItemName = text();
        e.ItemDesc = text();
        e.Extra = text();
        e.ExtraNum = i32();
        e.Owned = i8();
        e.ListKind = i8();
        e.PicID = text();
        list.entries.push_back(std::move(e));
    }
    list.figure = text();
    // The second run has one pair per entry in the same order, so entries must not be skipped or
    // sorted before this loop.
    for (HeadShopStruct& e : list.entries) {
        e.UnlockOfficeLevel = i8();
        e.UnlockLevel = i16();
    }
    return whole("the icon list");
}

}  // namespace ProfileRead
