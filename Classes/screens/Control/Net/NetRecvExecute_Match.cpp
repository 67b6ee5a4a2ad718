/*
 * Reads match status, champion, bye, room recovery, maintenance and invited-friend messages, and
 * updates the shared managers and the view from them. Each parser takes its fields in wire order
 * into locals and checks the frame before it stores anything. The match status and bye parsers
 * write to the same GameMatchDataManager, so what one message stored decides how a later one is
 * handled. The current scene decides whether a change shows a view, moves the player to the table
 * or is only stored.
 */
#include <string>
#include <vector>
#include "BaseCore/GlobalView.h"
#include "BaseCore/WindowLookup.h"
#include "Control/Data/FriendData.h"
#include "Control/Data/GameRoom.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/FrameRead.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/NetKinds.h"
#include "Control/Net/NetRecvExecute_Shared.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Effects/ChampionLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Room/RoomKinds.h"
#include "base/Console.h"

// The match, maintenance and room readers.

using namespace netrecv;

namespace {

// Maintenance reasons that are codes for the client: they are never shown to the player.
const char* const kSilentMaintenanceCodes[] = {"1102", "1103"};

// The whole text has to match: "1102" is silent, while a sentence that contains 1102 is shown.
bool isSilentMaintenanceCode(const std::string& reason) {
    for (const char* code : kSilentMaintenanceCodes)
        if (reason == code) return true;
    return false;
}

}  // namespace

// Handles two sorts of update. A TablesLeft status is a small change to a match already known, and
// returns early; any other status replaces the stored match data and may then switch scenes or
// refresh the view.
void NetRecvExecute::parseImatchPlayerStatus() {
    static const char* const kReader = "NetRecvExecute::parseImatchPlayerStatus";
    int matchId = FrameRead::i32();
    int instId = FrameRead::i32();
    int status = FrameRead::i8();
    int point = FrameRead::i32();
    int ranking = FrameRead::i32();
    std::string desc = FrameRead::text();
    eng::log(
        "NetRecvExecute::parseImatchPlayerStatus-----MatchID = %d, InstID=%d, status=%d, Point=%d,Ranking=%d,"
        "Desc=%s",
        matchId, instId, status, point, ranking, desc.c_str());
    int curPart = FrameRead::i8();
    int curSet = FrameRead::i8();
    int curPlay = FrameRead::i16();
    std::string partName = FrameRead::text();
    int playerCount = FrameRead::i32();
    int matchType = FrameRead::i8();
    int partCount = FrameRead::i8();
    int remainTable = FrameRead::i16();
    int selCount = FrameRead::i16();
    int allSelCount = FrameRead::i16();
    int outType = FrameRead::i8();
    int stopCount = FrameRead::i32();
    int promotionCount = FrameRead::i32();
    std::string promotions = FrameRead::text();
    int entryFortune = FrameRead::i32();
    int baseFan = FrameRead::i32();
    int winType = FrameRead::i8();
    eng::log("winType--------->>%d", winType);
    eng::log(
        "NetRecvExecute::parseImatchPlayerStatus-----curPart=%d,curSet=%d,curPlay=%d, curPartName = %s, "
        "curPlayerCount=%d,Matchtype=%d,MatchPartCount=%d,remainTable=%d,SelCount=%d,AllSelCount=%d,"
        "outType=%d,stopCount=%d,promotionCount=%d,promotions=%s",
        curPart, curSet, curPlay, partName.c_str(), playerCount, matchType, partCount, remainTable, selCount,
        allSelCount, outType, stopCount, promotionCount, promotions.c_str());
    eng::log("NetRecvExecute::parseImatchPlayerStatus--->>%d", status);
    // The log lines above run before this check, so values from a cut frame can turn up in the log
    // although they are never stored.
    if (!FrameRead::whole(kReader, "the match status")) return;

    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    int scene = sceneType();

    // The stored status decides whether a change in the remaining tables matters now. The other
    // fields of such a message are dropped, which keeps the stored part, score and rank as they
    // were.
    if (status == MatchStatus::TablesLeft) {
        int stored = match->getStatus();
        // The three waiting statuses count only in the last part: with WaitOthers stored, part 3
        // of 3 passes and part 2 of 3 does not. PartTablesLeft passes in any part.
        if (stored == MatchStatus::PartTablesLeft ||
            ((stored == MatchStatus::PartOver || stored == MatchStatus::WaitOthers || stored == MatchStatus::Waiting) &&
             match->getCurPart() == match->getPartCount())) {
            if (scene == SceneType::Table && logic->getCurRoomType() == RoomPlay::Match) {
                // Only the table count changes here; the stored status stays, so the next
                // TablesLeft message is judged by the same status again.
                match->setRemainTable(short(remainTable));
                eng::log("NetRecvExecute::parseImatchPlayerStatus---------parseImatchPlayerStatus----- 10 ");
                logic->showMatchStatusView();
            }
        }
        // Tests the copy taken before the block above. This case also stores TablesLeft as the
        // status, and it asks for neither the table scene nor a match room.
        if (stored == MatchStatus::FinalTablesLeft || stored == MatchStatus::TablesLeft) {
            eng::log("NetRecvExecute::parseImatchPlayerStatus---------parseImatchPlayerStatus----- 10 new");
            match->setStatus(MatchStatus::TablesLeft);
            match->setRemainTable(short(remainTable));
            logic->showMatchStatusView();
        }
        // Returns whether or not a case matched, so a TablesLeft message never reaches the full
        // update below.
        return;
    }

    // The full update runs before the scene handling at the end, so the view opened there finds
    // the new values. The casts to short are put only on fields read as one or two bytes; the
    // four-byte ones are passed as they are.
    match->setMatchId(matchId);
    match->setInstId(instId);
    match->setStatus(short(status));
    match->setPoint(point);
    match->setRank(ranking);
    match->setDesc(desc);
    match->setCurPart(short(curPart));
    match->setCurSet(short(curSet));
    match->setCurPlay(short(curPlay));
    match->setPartName(partName);
    match->setWinType(short(winType));
    match->setPlayerCount(playerCount);
    match->setMatchType(short(matchType));
    match->setPartCount(short(partCount));
    match->setRemainTable(short(remainTable));
    match->setSelCount(short(selCount));
    match->setAllSelCount(short(allSelCount));
    match->setOutType(short(outType));
    match->setStopCount(stopCount);
    match->setPromotionCount(promotionCount);
    match->setPromotionNumStr(promotions);
    match->setEnterFortune(entryFortune);
    // The play id is the match instance, while the room id set below is the match itself, and that
    // one changes for three statuses only.
    global->setCurPlayId(instId);

    if (status == MatchStatus::Entered || status == MatchStatus::WaitOthers || status == MatchStatus::Joined)
        global->setPlayRoomId(matchId);

    ZQDataManager* data = ZQDataManager::getInstance();
    if (status == MatchStatus::Entered || status == MatchStatus::Joined) {
        // The id is looked for among the People matches first and the Time matches second, so a
        // match listed under both is taken from People.
        MatchRoom* found = data->m_gameZone.getMatchRoomByID(MatchKind::People, matchId);
        if (!found) found = data->m_gameZone.getMatchRoomByID(MatchKind::Time, matchId);
        if (found) {
            // A copy, so later changes to m_curMatchRoom do not touch the room in the zone's list.
            data->m_curMatchRoom = *found;
        } else {
            // A match in neither list is described from the message itself. Only these five fields
            // are written; the others keep what m_curMatchRoom held before.
            data->m_curMatchRoom.setMatchID(matchId);
            data->m_curMatchRoom.setMatchtype(matchType);
            data->m_curMatchRoom.setMatchPartCount(partCount);
            data->m_curMatchRoom.setEntryFortune(entryFortune);
            data->m_curMatchRoom.setBaseFan(baseFan);
        }
    }

    // Entered does not move the player out of the lobby; only these two do. The start type, room
    // type and base are set before the switch. For Joined the base comes from the room filled in
    // just above, for WaitOthers from the room already held.
    if (scene == SceneType::Lobby && (status == MatchStatus::WaitOthers || status == MatchStatus::Joined)) {
        global->setStartGameType(StartGame::MatchStatus);
        logic->setCurRoomType(RoomPlay::Match);
        logic->setCurRoomBase(data->m_curMatchRoom.getBaseFan());
        switchToTable();
    } else if (scene == SceneType::Table) {
        eng::log("NetRecvExecute::parseImatchPlayerStatus---------parseImatchPlayerStatus-----");
        logic->showMatchStatusView();
    }
}

// Reads a single champion record, whatever the count says. The count, ranking, score and region go
// to the log only.
void NetRecvExecute::parseIMatchPlayerList() {
    eng::log("---------------->>enter parseIMatchPlayerList()");
    static const char* const kReader = "NetRecvExecute::parseIMatchPlayerList";
    int count = FrameRead::i16();
    int userID = FrameRead::i32();
    int ranking = FrameRead::i32();
    std::string nick = FrameRead::text();
    int score = FrameRead::i32();
    std::string region = FrameRead::text();
    std::string iconID = FrameRead::text();
    std::string iconFrame = FrameRead::text();
    if (!FrameRead::whole(kReader, "the champion")) return;
    // Autoreleased, so the early return and the case where no layer is made need no clean-up.
    FriendData* row = eng::createAutoreleased<FriendData>();
    if (!row) return;
    row->setmUserId(userID);
    row->setmUserNickName(nick);
    // The icon id travels as text and is turned into a number here, while the frame picture stays
    // text.
    row->setmUserIconId(toInt(iconID));
    row->setm_IconFramePic(iconFrame);
    eng::log(
        "NetRecvExecute::parseIMatchPlayerList-----count = %d, userID=%d, ranking=%d, nickName=%s,score=%d,"
        "region=%s,iconID=%s,iconFrame=%s",
        count, userID, ranking, nick.c_str(), score, region.c_str(), iconID.c_str(), iconFrame.c_str());
    // The player's own id is filtered out, so the champion layer appears only for somebody else.
    if (userID != ownUserId()) addToRunning(ChampionLayer::createWithData(row), 1000);
}

// Fits parseIMatchBye to a handler signature with an extra int, which is not used. The log line is
// written even when the bye was cut or ignored.
void netrecv::readMatchBye(NetRecvExecute& receiver, int) {
    receiver.parseIMatchBye();
    eng::log("------->>NetRecvExecute 491 轮空");
}

void NetRecvExecute::parseIMatchBye() {
    static const char* const kReader = "NetRecvExecute::parseIMatchBye";
    int userId = FrameRead::i32();
    int matchId = FrameRead::i32();
    int instId = FrameRead::i32();
    int bye = FrameRead::i8();
    int part = FrameRead::i8();
    int set = FrameRead::i8();
    int play = FrameRead::i16();
    int points = FrameRead::i32();
    if (!FrameRead::whole(kReader, "the bye")) return;
    // Acts only at the table, for the player's own id and for a bye that was given. Any other bye
    // message is read and dropped with the stored match unchanged.
    if (sceneType() != SceneType::Table || userId != ownUserId() || bye != kMatchByeGiven) return;
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    // Stores just the fields this message carries. The status, rank and part count stay as the
    // last status message left them.
    match->setMatchId(matchId);
    match->setInstId(instId);
    match->setCurPart(short(part));
    match->setCurSet(short(set));
    match->setCurPlay(short(play));
    match->setPoint(points);
    GameLogicManager::getInstance()->showMatchWaitForOtherView();
}

// Restores the data of a room the player can return to; it does not change the scene itself.
void NetRecvExecute::parseRecoveryGameNofity() {
    static const char* const kReader = "NetRecvExecute::parseRecoveryGameNofity";
    int gameId = FrameRead::i32();
    int gzid = FrameRead::i32();
    // This number and the byte after the play type are not used, but reading them keeps the later
    // fields in place.
    FrameRead::i32();
    int playType = FrameRead::i16();
    FrameRead::i8();
    int fortuneBase = FrameRead::i32();
    int privateBase = FrameRead::i32();
    int multiple = FrameRead::i16();
    std::string name = FrameRead::text();
    int entryFortune = FrameRead::i32();
    if (!FrameRead::whole(kReader, "the room to come back to")) return;
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // The multiple goes to both the invite data and the room. The two bases are kept apart: the
    // private base belongs to the invite data, the fortune base to the room.
    invite->setBaseMultiple(multiple);
    invite->setBaseFortone(privateBase);
    // A reference, so the setters change the shared current room directly, and fields not set here
    // keep their values.
    GameRoom& room = ZQDataManager::getInstance()->m_curGameRoom;
    room.setGameId(gameId);
    room.setGZID(gzid);
    room.setPlayType(playType);
    room.setFortuneBase(fortuneBase);
    room.setMultiple(multiple);
    room.setName(name);
    room.setEnterFortune(entryFortune);
}

void NetRecvExecute::parseWeiHu() {
    static const char* const kReader = "NetRecvExecute::parseWeiHu";
    std::string reason = FrameRead::text();
    if (!FrameRead::whole(kReader, "the maintenance notice")) return;
    eng::log("parseWeiHu------------->>%s", reason.c_str());
    // A silent code still reaches the log, which is the only trace it leaves.
    if (isSilentMaintenanceCode(reason)) {
        eng::log("parseWeiHu reason-------->>%s", reason.c_str());
        return;
    }
    GlobalView::getInstance()->showWeihu(reason);
}

void NetRecvExecute::parseInviteBuddyIdList() {
    static const char* const kReader = "NetRecvExecute::parseInviteBuddyIdList";
    int n = FrameRead::i16();
    if (!FrameRead::countFits(n, 4, kReader, "the friend ids")) return;
    // Gathered in a local first, so a frame that fails the check leaves the previous count and
    // list together and unchanged. With n = 0 the loop does not run and an empty list replaces the
    // old one.
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(FrameRead::i32());
    if (!FrameRead::whole(kReader, "the friend ids")) return;
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // Stored as read: the player panel counts any n of 0 or less as no friend to invite.
    invite->setBuddyIdCount(n);
    invite->setBuddyIdList(ids);
}

