/*
 * Applies the start message of a game to the three seats of the card table. The message is checked
 * before anything is stored: it must name the own user id and carry long enough per-seat lists,
 * otherwise initPlayerData returns false and the seats stay untouched. SeatRules then turns the
 * own index into indices for the own, left and right seats, and one such index selects a player's
 * entry in each list. Own values go to this layer, UserData and GameMatchDataManager, the
 * opponents' values to the two NpcPlayer objects. Doubling marks and the opponents' remaining
 * cards are taken from the message only on a resume.
 */
#include "Control/Data/GameStartData.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/UserData.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/SeatRules.h"
#include "base/Console.h"
#include "Control/Data/GameRoom.h"
#include "Control/Net/MsgCodes.h"

namespace {

// Every per-seat list must hold an entry for each of the three positions; the grab, remaining
// cards and doubling lists are optional (empty) or complete.
bool listsComplete(GameStartData* m) {
    // Matches the index range 0 to 2 that initPlayerData accepts for the own seat. A longer list
    // passes as well.
    constexpr size_t n = 3;
    auto full = [](size_t size) { return size >= n; };
    // An optional list with one or two entries is refused: with size 1, index 0 would work while
    // index 2 would read past the end.
    auto optional = [](size_t size) { return size == 0 || size >= n; };
    // initPlayerData indexes these lists with no further size check, so a list newly read there
    // must be added to this condition as well.
    if (!full(m->getPlayerIds().size()) || !full(m->getPlayerNickNames().size()) || !full(m->getPlayerVips().size()) ||
        !full(m->getPlayerIcons().size()) || !full(m->getTitle().size()) || !full(m->getpPlayerIconFrames().size()) ||
        !full(m->getPlayerCashs().size()) || !full(m->getEnterCashs().size()) || !full(m->getRegion().size()) ||
        !full(m->getWinPercent().size()) || !full(m->getTotalPlay().size()) || !full(m->getOfficeGrade().size()) ||
        !full(m->getOfficeLevel().size()) || !full(m->getMostKeepWin().size()) || !full(m->getMaxFan().size()) ||
        !full(m->getDailyWinTop().size()) || !full(m->getQuarterWinTop().size()) ||
        !full(m->getOfficeGradeTop().size()) || !full(m->getWealthTop().size()) || !full(m->getVIPTop().size()) ||
        !full(m->getCharmTop().size()) || !full(m->getBackGround().size()) || !full(m->getIconShowPic().size()) ||
        !full(m->getVipStatus().size()))
        return false;
    // When empty, match scores and zone streaks fall back to 0 through entryOr, and the grab flags
    // are simply not set.
    if (!optional(m->getMatchScore().size()) || !optional(m->getZoneKeepWin().size()) ||
        !optional(m->getQiangDizhus().size()))
        return false;
    // These two lists are read only on a resume, so a fresh start may leave them short or empty.
    if (m->getResume() && (!full(m->getCardNum().size()) || !full(m->getDoubleScoreFlag().size()))) return false;
    return true;
}

}  // namespace

bool GamePlayerLayer::initPlayerData(GameStartData* m) {
    if (!m) return false;
    const int ownId = UserData::getInstance()->getUserID();
    // With ids {10, 20, 30} and own id 20 this is index 1, and the neighbours' seats are worked
    // out from it.
    const int own = SeatRules::ownPosition(m->getPlayerIds(), ownId);
    // A start that does not name the own player would give his seat and identity to another.
    if (own < 0 || own > 2) {
        eng::log("start message without the own user id %d: seats left as they were", ownId);
        return false;
    }
    // Must stay ahead of the first setter: a message refused halfway through would leave seats
    // mixed from two games.
    if (!listsComplete(m)) {
        eng::log("start message with short per-seat lists: seats left as they were");
        return false;
    }
    showRoomName();
    // From here on, at.own, at.left and at.right are positions in the message's lists, not places
    // on the screen.
    const SeatRules::SeatPositions at = SeatRules::seatsAround(own);
    const int roomType = GameLogicManager::getInstance()->getCurRoomType();
    const bool privateRoom = roomType == RoomPlay::Private;
    const bool resume = m->getResume();
    UserData* user = UserData::getInstance();
    using SeatRules::entryOr;

    // The own seat and the own player's state.
    const int o = at.own;
    setUserid(m->getPlayerIds()[o]);
    user->setUserID(m->getPlayerIds()[o]);
    user->setNickname(m->getPlayerNickNames()[o]);
    user->setVipGrade(m->getPlayerVips()[o]);
    user->setIconID(m->getPlayerIcons()[o]);
    user->setOfficeNick(m->getTitle()[o]);
    user->setIconFrameID(m->getpPlayerIconFrames()[o]);
    setEnterCash(m->getEnterCashs()[o]);
    // In a private room the entry cash doubles as the invite points; in other rooms the points
    // keep their earlier value.
    if (privateRoom) setInvitePoints(StringTool::readBalance(m->getEnterCashs()[o]));
    user->setRegion(m->getRegion()[o]);
    user->setWinPrecent(m->getWinPercent()[o]);
    user->setTotalPlay(m->getTotalPlay()[o]);
    GameMatchDataManager::getInstance()->setPoint(entryOr(m->getMatchScore(), o, 0));
    setKeepWin(m->getMostKeepWin()[o]);
    setMaxFan(m->getMaxFan()[o]);
    setDailyWinTop(m->getDailyWinTop()[o]);
    setQuarterWinTop(m->getQuarterWinTop()[o]);
    setOfficeGradeTop(m->getOfficeGradeTop()[o]);
    setWealthTop(m->getWealthTop()[o]);
    setVIPTop(m->getVIPTop()[o]);
    setCharmTop(m->getCharmTop()[o]);
    setBackGround(m->getBackGround()[o]);
    setIconShowPic(m->getIconShowPic()[o]);
    setVipStatus(m->getVipStatus()[o]);
    user->setVipStatus(m->getVipStatus()[o]);
    // The empty check is enough to index here, because listsComplete has already refused a list of
    // one or two entries.
    if (!m->getQiangDizhus().empty()) setIsQiangdizhu(m->getQiangDizhus()[o]);
    setLeftPokersCount(17);
    if (resume) {
        // Flag 1 shows the X2 mark and flag 2 the X4 mark; any other value shows none.
        const int flag = m->getDoubleScoreFlag()[o];
        if (flag == 1) jiaBeiX2Show();
        if (flag == 2) jiaBeiX4Show();
    }

    // An opponent's fields, up to its VIP status.
    auto fill = [&](NpcPlayer* seat, int i) {
        seat->setUserid(m->getPlayerIds()[i]);
        seat->setNickName(m->getPlayerNickNames()[i]);
        seat->setVip(m->getPlayerVips()[i]);
        seat->setHeadImgId(m->getPlayerIcons()[i]);
        seat->setpHeadImgFrameId(m->getpPlayerIconFrames()[i]);
        seat->setCash(m->getPlayerCashs()[i]);
        seat->setEnterCash(m->getEnterCashs()[i]);
        if (privateRoom) seat->setInvitePoints(StringTool::readBalance(m->getEnterCashs()[i]));
        seat->setPlayerLevelName(m->getTitle()[i]);
        seat->setmAddress(m->getRegion()[i]);
        seat->setMatchPoints(entryOr(m->getMatchScore(), i, 0));
        seat->setWinPercent(m->getWinPercent()[i]);
        seat->setPlayCount(m->getTotalPlay()[i]);
        // Clears the mark for each new start, so it does not carry over from the seat's previous
        // occupant.
        seat->setIsInviteOut(false);
        seat->setGrade(m->getOfficeGrade()[i]);
        seat->setOfficeLevel(m->getOfficeLevel()[i]);
        seat->setKeepWin(m->getMostKeepWin()[i]);
        seat->setMaxFan(m->getMaxFan()[i]);
        seat->setDailyWinTop(m->getDailyWinTop()[i]);
        seat->setQuarterWinTop(m->getQuarterWinTop()[i]);
        seat->setOfficeGradeTop(m->getOfficeGradeTop()[i]);
        seat->setWealthTop(m->getWealthTop()[i]);
        seat->setVIPTop(m->getVIPTop()[i]);
        seat->setCharmTop(m->getCharmTop()[i]);
        seat->setBackGround(m->getBackGround()[i]);
        seat->setIconShowPic(m->getIconShowPic()[i]);
        seat->setPlayerObj(kPlayerObjBoy, m->getIconShowPic()[i]);
        seat->setVipStatus(m->getVipStatus()[i]);
    };
    // The grab flag and the cards left of an opponent.
    auto finish = [&](NpcPlayer* seat, int i) {
        if (!m->getQiangDizhus().empty()) seat->setIsQiangdizhu(m->getQiangDizhus()[i]);
        // On a resume with an entry of 5 the seat shows 5 cards left; on a fresh start it shows
        // 17. The card count and doubling lists may be indexed only inside this branch, since only
        // a resume has them checked.
        if (resume) {
            seat->setLeftPokersCount(m->getCardNum()[i]);
            const int flag = m->getDoubleScoreFlag()[i];
            if (flag == 1) seat->jiaBeiX2Show();
            if (flag == 2) seat->jiaBeiX4Show();
        } else {
            seat->setLeftPokersCount(17);
        }
    };

    // Both opponent objects must exist before this method is called, as fill and finish use the
    // pointers directly.
    fill(m_npcLeft, at.left);
    finish(m_npcLeft, at.left);
    fill(m_npcRight, at.right);
    // Zone streaks are set for all three seats except in match and private rooms, where the
    // earlier values remain. A message without the list gives 0.
    if (roomType != RoomPlay::Match && roomType != RoomPlay::Private) {
        m_npcRight->setZoneKeepWin(entryOr(m->getZoneKeepWin(), at.right, 0));
        setZoneKeepWin(entryOr(m->getZoneKeepWin(), o, 0));
        m_npcLeft->setZoneKeepWin(entryOr(m->getZoneKeepWin(), at.left, 0));
    }
    finish(m_npcRight, at.right);

    // Runs after both seats are filled, since fill has by then handed over the ids and picture
    // settings of the current players.
    addPlayerObj(false);
    addPlayerObj(true);
    // Sent last, so a refused start message triggers no task list request.
    MsgCommonRequest::sendGameTaskList(ZQDataManager::getInstance()->m_curGameRoom.getGZID(), TaskListKind::Tasks);
    return true;
}
