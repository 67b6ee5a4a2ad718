#include <string>
#include <vector>
#include "BaseCore/GlobalView.h"
#include "BaseCore/WindowLookup.h"
#include "Control/Data/FriendData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/NetRecvExecute_Shared.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Effects/ChampionLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "base/Console.h"

// The match, maintenance and room readers.

using namespace netrecv;

void NetRecvExecute::parseImatchPlayerStatus() {
    SocketClient& s = recvFrame();
    int matchId = s.ReadInt();
    int instId = s.ReadInt();
    int status = s.ReadChar();
    int point = s.ReadInt();
    int ranking = s.ReadInt();
    std::string desc = s.ReadString();
    eng::log(
        "NetRecvExecute::parseImatchPlayerStatus-----MatchID = %d, InstID=%d, status=%d, Point=%d,Ranking=%d,"
        "Desc=%s",
        matchId, instId, status, point, ranking, desc.c_str());
    int curPart = s.ReadChar();
    int curSet = s.ReadChar();
    int curPlay = s.ReadShort();
    std::string partName = s.ReadString();
    int playerCount = s.ReadInt();
    int matchType = s.ReadChar();
    int partCount = s.ReadChar();
    int remainTable = s.ReadShort();
    int selCount = s.ReadShort();
    int allSelCount = s.ReadShort();
    int outType = s.ReadChar();
    int stopCount = s.ReadInt();
    int promotionCount = s.ReadInt();
    std::string promotions = s.ReadString();
    int entryFortune = s.ReadInt();
    int baseFan = s.ReadInt();
    int winType = s.ReadChar();
    eng::log("winType--------->>%d", winType);
    eng::log(
        "NetRecvExecute::parseImatchPlayerStatus-----curPart=%d,curSet=%d,curPlay=%d, curPartName = %s, "
        "curPlayerCount=%d,Matchtype=%d,MatchPartCount=%d,remainTable=%d,SelCount=%d,AllSelCount=%d,"
        "outType=%d,stopCount=%d,promotionCount=%d,promotions=%s",
        curPart, curSet, curPlay, partName.c_str(), playerCount, matchType, partCount, remainTable, selCount,
        allSelCount, outType, stopCount, promotionCount, promotions.c_str());
    eng::log("NetRecvExecute::parseImatchPlayerStatus--->>%d", status);
    if (s.IsFrameOverrun()) return;

    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    int scene = sceneType();

    if (status == 10) {
        int stored = match->getStatus();
        if (stored == 5 ||
            ((stored == 2 || stored == 7 || stored == 9) && match->getCurPart() == match->getPartCount())) {
            if (scene == 3 && logic->getCurRoomType() == 1) {
                match->setRemainTable(short(remainTable));
                eng::log("NetRecvExecute::parseImatchPlayerStatus---------parseImatchPlayerStatus----- 10 ");
                logic->showMatchStatusView();
            }
        }
        if (stored == 6 || stored == 10) {
            eng::log("NetRecvExecute::parseImatchPlayerStatus---------parseImatchPlayerStatus----- 10 new");
            match->setStatus(10);
            match->setRemainTable(short(remainTable));
            logic->showMatchStatusView();
        }
        return;
    }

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
    global->setCurPlayId(instId);

    if (status == 1 || status == 7 || status == 8) global->setPlayRoomId(matchId);

    ZQDataManager* data = ZQDataManager::getInstance();
    if (status == 1 || status == 8) {
        MatchRoom* found = data->m_gameZone.getMatchRoomByID(1, matchId);
        if (!found) found = data->m_gameZone.getMatchRoomByID(2, matchId);
        if (found) {
            data->m_curMatchRoom = *found;
        } else {
            data->m_curMatchRoom.setMatchID(matchId);
            data->m_curMatchRoom.setMatchtype(matchType);
            data->m_curMatchRoom.setMatchPartCount(partCount);
            data->m_curMatchRoom.setEntryFortune(entryFortune);
            data->m_curMatchRoom.setBaseFan(baseFan);
        }
    }

    if (scene == 2 && (status == 7 || status == 8)) {
        global->setStartGameType(7);
        logic->setCurRoomType(1);
        logic->setCurRoomBase(data->m_curMatchRoom.getBaseFan());
        switchToTable();
    } else if (scene == 3) {
        eng::log("NetRecvExecute::parseImatchPlayerStatus---------parseImatchPlayerStatus-----");
        logic->showMatchStatusView();
    }
}

void NetRecvExecute::parseIMatchPlayerList() {
    eng::log("---------------->>enter parseIMatchPlayerList()");
    SocketClient& s = recvFrame();
    int count = s.ReadShort();
    int userID = s.ReadInt();
    int ranking = s.ReadInt();
    std::string nick = s.ReadString();
    int score = s.ReadInt();
    std::string region = s.ReadString();
    std::string iconID = s.ReadString();
    std::string iconFrame = s.ReadString();
    if (s.IsFrameOverrun()) return;
    FriendData* row = eng::createAutoreleased<FriendData>();
    if (!row) return;
    row->setmUserId(userID);
    row->setmUserNickName(nick);
    row->setmUserIconId(toInt(iconID));
    row->setm_IconFramePic(iconFrame);
    eng::log(
        "NetRecvExecute::parseIMatchPlayerList-----count = %d, userID=%d, ranking=%d, nickName=%s,score=%d,"
        "region=%s,iconID=%s,iconFrame=%s",
        count, userID, ranking, nick.c_str(), score, region.c_str(), iconID.c_str(), iconFrame.c_str());
    if (userID != ownUserId()) addToRunning(ChampionLayer::createWithData(row), 1000);
}

void netrecv::readMatchBye(NetRecvExecute& receiver, int) {
    receiver.parseIMatchBye();
    eng::log("------->>NetRecvExecute 491 轮空");
}

void NetRecvExecute::parseIMatchBye() {
    SocketClient& s = recvFrame();
    int userId = s.ReadInt();
    int matchId = s.ReadInt();
    int instId = s.ReadInt();
    int bye = s.ReadChar();
    int part = s.ReadChar();
    int set = s.ReadChar();
    int play = s.ReadShort();
    int points = s.ReadInt();
    if (s.IsFrameOverrun()) return;
    if (sceneType() != 3 || userId != ownUserId() || bye != 1) return;
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    match->setMatchId(matchId);
    match->setInstId(instId);
    match->setCurPart(short(part));
    match->setCurSet(short(set));
    match->setCurPlay(short(play));
    match->setPoint(points);
    GameLogicManager::getInstance()->showMatchWaitForOtherView();
}

void NetRecvExecute::parseRecoveryGameNofity() {
    SocketClient& s = recvFrame();
    int gameId = s.ReadInt();
    int gzid = s.ReadInt();
    s.ReadInt();
    int playType = s.ReadShort();
    s.ReadChar();
    int fortuneBase = s.ReadInt();
    int privateBase = s.ReadInt();
    int multiple = s.ReadShort();
    std::string name = s.ReadString();
    int entryFortune = s.ReadInt();
    if (s.IsFrameOverrun()) return;
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    invite->setBaseMultiple(multiple);
    invite->setBaseFortone(privateBase);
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
    SocketClient& s = recvFrame();
    std::string reason = s.ReadString();
    if (s.IsFrameOverrun()) return;
    eng::log("parseWeiHu------------->>%s", reason.c_str());
    if (reason == "1102" || reason == "1103") {
        eng::log("parseWeiHu reason-------->>%s", reason.c_str());
        return;
    }
    GlobalView::getInstance()->showWeihu(reason);
}

void NetRecvExecute::parseInviteBuddyIdList() {
    SocketClient& s = recvFrame();
    int n = s.ReadShort();
    if (!s.CheckCount(n, 4)) return;
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(s.ReadInt());
    if (s.IsFrameOverrun()) return;
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    invite->setBuddyIdCount(n > 0 ? n : 0);
    invite->setBuddyIdList(ids);
}

