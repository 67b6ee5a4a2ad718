#include <string>
#include <vector>
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Data/GameOverCommonData.h"
#include "Control/Data/GameStartData.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/NetRecvExecute_Shared.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Lobby/LobbyScene.h"
#include "base/Console.h"

// The readers of a hand's start and end: the game resume, the match start and resume, and the
// common game over.

using namespace netrecv;

namespace {

template <class L>
void resizeList(L& list, int count) {
    list.resize(size_t(count));
}

bool checkPlayerCount(int count) {
    SocketClient& s = recvFrame();
    if (count < 0) {
        eng::log("NetRecvExecute: player count %d is not possible, message dropped", count);
        s.MarkFrameOverrun();
        return false;
    }
    // Every player brings at least a user id, a nickname and a few numbers.
    return s.CheckCount(count, 16);
}

void readOfficeAndStats(int count, const char* logFormat) {
    SocketClient& s = recvFrame();
    GameStartData& rec = ZQDataManager::getInstance()->m_startData;
    for (int j = 0; j < count; ++j) {
        int level = s.ReadChar();
        rec.getOfficeLevel()[size_t(j)] = level;
        eng::log(logFormat, level);
    }
    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        rec.getMostKeepWin()[i] = s.ReadShort();
        rec.getMaxFan()[i] = s.ReadInt();
        rec.getDailyWinTop()[i] = s.ReadInt();
        rec.getQuarterWinTop()[i] = s.ReadInt();
        rec.getOfficeGradeTop()[i] = s.ReadInt();
        rec.getWealthTop()[i] = s.ReadInt();
        rec.getVIPTop()[i] = s.ReadInt();
        rec.getCharmTop()[i] = s.ReadInt();
        rec.getBackGround()[i] = s.ReadString();
        rec.getIconShowPic()[i] = s.ReadString();
    }
}

// The 31 per-player lists shared by the three readers (all but the zone win streaks).
void resizeSharedLists(GameStartData& r, int n) {
    resizeList(r.getPlayerIds(), n);
    resizeList(r.getPlayerNickNames(), n);
    resizeList(r.getPlayerIcons(), n);
    resizeList(r.getpPlayerIconFrames(), n);
    resizeList(r.getPlayerVips(), n);
    resizeList(r.getPlayerCashs(), n);
    resizeList(r.getEnterCashs(), n);
    resizeList(r.getWinPercent(), n);
    resizeList(r.getTotalPlay(), n);
    resizeList(r.getTitle(), n);
    resizeList(r.getRegion(), n);
    resizeList(r.getQiangDizhus(), n);
    resizeList(r.getDoubleScoreFlag(), n);
    resizeList(r.getForbidTalk(), n);
    resizeList(r.getKeepWin(), n);
    resizeList(r.getCardNum(), n);
    resizeList(r.getFan(), n);
    resizeList(r.getMatchScore(), n);
    resizeList(r.getOfficeGrade(), n);
    resizeList(r.getOfficeLevel(), n);
    resizeList(r.getMostKeepWin(), n);
    resizeList(r.getMaxFan(), n);
    resizeList(r.getDailyWinTop(), n);
    resizeList(r.getQuarterWinTop(), n);
    resizeList(r.getOfficeGradeTop(), n);
    resizeList(r.getWealthTop(), n);
    resizeList(r.getVIPTop(), n);
    resizeList(r.getCharmTop(), n);
    resizeList(r.getBackGround(), n);
    resizeList(r.getIconShowPic(), n);
    resizeList(r.getVipStatus(), n);
}

// The resume header shared by Msg::ResumeGame and Msg::MatchResume up to the open hand.
void readResumeHeader(GameStartData& r, bool touchResumeFlag) {
    SocketClient& s = recvFrame();
    r.setGamePlayId(s.ReadInt());
    r.setPlayTimeOut(s.ReadShort());
    r.setNextPlayUserID(s.ReadInt());
    r.setLordId(s.ReadInt());
    r.setBasePokers(s.ReadString());
    r.setBankScore(s.ReadChar());
    r.setGameStatus(s.ReadChar());
    r.setLastPlayerID(s.ReadInt());
    r.setSoureLastCards(s.ReadString());
    r.setLastPokers(s.ReadString());
    r.setBoomCount(s.ReadChar());
    r.setLaizi(s.ReadChar());
    r.setTaskNum4Award(s.ReadShort());
    r.setPlayedNum4Award(s.ReadShort());
    r.setMingPai(s.ReadChar() == 1);
    r.setRecordCardFlag(s.ReadChar());
    if (touchResumeFlag && r.getRecordCardFlag() == 1 && !s.IsFrameOverrun())
        GameLogicManager::getInstance()->setpIsThisRoundResume(true);
}

// The card-counter entries, the doubling time-out and the two card strings after them.
bool readResumeCards(GameStartData& r) {
    SocketClient& s = recvFrame();
    int n = s.ReadShort();
    if (!s.CheckCount(n, 1)) return false;
    std::vector<int> entries;
    for (int i = 0; i < n; ++i) entries.push_back(s.ReadChar());
    r.setRecordCardData(entries);
    r.setDoubleTime(s.ReadShort());
    r.setPlayerPoker(s.ReadString());
    r.setDiscoverCard(s.ReadString());
    return !s.IsFrameOverrun();
}

// Identity rows 1 to 11 of every reader.
void readIdentityHead(GameStartData& r, size_t i) {
    SocketClient& s = recvFrame();
    r.getPlayerIds()[i] = s.ReadInt();
    r.getPlayerNickNames()[i] = s.ReadString();
    r.getPlayerIcons()[i] = s.ReadInt();
    r.getpPlayerIconFrames()[i] = s.ReadInt();
    r.getPlayerVips()[i] = s.ReadChar();
    r.getPlayerCashs()[i] = s.ReadString();
    r.getEnterCashs()[i] = s.ReadString();
    r.getWinPercent()[i] = s.ReadString();
    r.getTotalPlay()[i] = s.ReadInt();
    r.getTitle()[i] = s.ReadString();
    r.getRegion()[i] = s.ReadString();
}

// Identity rows 12 to 16 of the two resume readers.
void readIdentityResume(GameStartData& r, size_t i) {
    SocketClient& s = recvFrame();
    r.getQiangDizhus()[i] = s.ReadChar() == 1;
    r.getDoubleScoreFlag()[i] = s.ReadChar();
    r.getForbidTalk()[i] = s.ReadChar() == 1;
    r.getKeepWin()[i] = s.ReadShort();
    r.getCardNum()[i] = s.ReadShort();
}
}  // namespace

void NetRecvExecute::parseResumeGame() {
    SocketClient& s = recvFrame();
    ZQDataManager* data = ZQDataManager::getInstance();
    GameStartData& rec = data->m_startData;
    GameRoom& room = data->m_curGameRoom;
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();

    rec.setResume(true);
    rec.setGameId(room.getGameId());
    rec.setFortuneBase(room.getFortuneBase());

    readResumeHeader(rec, true);
    if (!readResumeCards(rec)) return;
    int count = s.ReadChar();
    if (s.IsFrameOverrun() || !checkPlayerCount(count)) return;
    rec.setPlayerCount(count);
    resizeSharedLists(rec, count);
    resizeList(rec.getZoneKeepWin(), count);

    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        readIdentityHead(rec, i);
        readIdentityResume(rec, i);
        rec.getFan()[i] = s.ReadInt();
        rec.getOfficeGrade()[i] = s.ReadInt();
    }

    int privateFlag = s.ReadChar();
    std::string desc = s.ReadString();
    if (s.IsFrameOverrun()) return;
    if (privateFlag != 0) {
        logic->setCurRoomType(3);
        logic->setCurRoomBase(room.getFortuneBase());
        std::vector<std::string> f = StringTool::split(desc, ",");
        size_t n = f.size();
        applyPrivateRoomHead(f);
        if (n > 7) invite->setPlayCount(toInt(f[7]));
        if (n > 8) invite->setCurPlayTurn(toInt(f[8]));
        if (n > 9) invite->setPlayTypeName(f[9]);
        if (n > 10) invite->setInviteWaitTime(toInt(f[10]));
        if (n > 11) invite->setInviteLastTime(toInt(f[11]));
    } else {
        logic->setCurRoomType(room.getPlayType());
        logic->setCurRoomBase(room.getFortuneBase());
    }

    readOfficeAndStats(count, "MsgGlobalFilter::parseResumeGame------officeLevel = %d");

    UserData* user = UserData::getInstance();
    user->magicUseVector.clear();
    int own = user->getUserID();
    for (int j = 0; j < count; ++j) {
        int k = s.ReadChar();
        if (!s.CheckCount(k, 10)) return;
        for (int q = 0; q < k; ++q) {
            MagicUseInfo info;
            info.FID = s.ReadInt();
            info.value1 = s.ReadInt();
            info.value2 = s.ReadChar();
            info.useCount = s.ReadChar();
            if (s.IsFrameOverrun()) return;
            if (rec.getPlayerIds()[size_t(j)] == own) user->magicUseVector.push_back(info);
        }
    }
    for (int j = 0; j < count; ++j) rec.getVipStatus()[size_t(j)] = s.ReadChar();
    for (int j = 0; j < count; ++j) rec.getZoneKeepWin()[size_t(j)] = s.ReadShort();
    if (s.IsFrameOverrun()) return;

    global->setCurGameId(rec.getGameId());
    global->setCurPlayId(rec.getGamePlayId());
    if (logic->getCurRoomType() == 3) {
        global->setPlayRoomId(invite->getRoomId());
        rec.setGameType(3);
    } else {
        global->setPlayRoomId(room.getGZID());
        rec.setGameType(1);
    }

    if (sceneType() == 3) {
        logic->ProcessResumeGame(&rec);
    } else {
        global->setStartGameType(3);
        switchToTable();
    }
}

void NetRecvExecute::parseIMatchAntilordStart() {
    SocketClient& s = recvFrame();
    GameStartData& rec = ZQDataManager::getInstance()->m_startData;
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();

    rec.setGameType(2);
    // A match start opens a new hand: what only a resume carries must not survive from an earlier
    // resume (the table restores doubling badges and grabs from these).
    rec.setResume(false);

    rec.setGameId(s.ReadInt());
    rec.setGamePlayId(s.ReadInt());
    if (!s.IsFrameOverrun()) global->setCurPlayId(rec.getGamePlayId());
    rec.setPlayTimeOut(s.ReadShort());
    rec.setDoubleTime(s.ReadShort());
    rec.setFirstPlayer(s.ReadInt());
    rec.setData(s.ReadString());
    rec.setTaskNum4Award(s.ReadShort());
    rec.setPlayedNum4Award(s.ReadShort());
    rec.setFortuneBase(s.ReadInt());
    rec.setLaizi(s.ReadChar());
    eng::log("NetRecvExecute::parseIMatchAntilordStart---------Laizi=%d", rec.getLaizi());
    rec.setPlayerPoker(s.ReadString());
    rec.setMatchScoreBase(s.ReadInt());
    int count = s.ReadChar();
    if (s.IsFrameOverrun() || !checkPlayerCount(count)) return;
    rec.setPlayerCount(count);
    global->setCurPlayId(rec.getGamePlayId());
    global->setCurGameId(rec.getGameId());
    resizeSharedLists(rec, count);

    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        readIdentityHead(rec, i);
        rec.getFan()[i] = s.ReadShort();
        rec.getMatchScore()[i] = s.ReadInt();
        rec.getOfficeGrade()[i] = s.ReadInt();
        rec.getQiangDizhus()[i] = false;
        rec.getDoubleScoreFlag()[i] = 0;
        rec.getForbidTalk()[i] = false;
        rec.getKeepWin()[i] = 0;
        rec.getCardNum()[i] = 0;
    }
    readOfficeAndStats(count, "NetRecvExecute::parseIMatchAntilordStart------officeLevel = %d");
    for (int j = 0; j < count; ++j) rec.getVipStatus()[size_t(j)] = s.ReadChar();
    std::string progress = s.ReadString();
    if (s.IsFrameOverrun()) return;
    logic->setCurJinDu(progress);
    eng::log("NetRecvExecute::parseIMatchAntilordStart------str_jinDu = %s", progress.c_str());

    if (sceneType() == 3) {
        global->setStartGameType(5);
        logic->setCurRoomType(1);
        logic->setBaseMultiple(1);
        logic->ProcessMatchStart(&rec);
    } else {
        global->setStartGameType(4);
        logic->setCurRoomType(1);
        logic->setCurRoomBase(rec.getMatchScoreBase());
        if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->scheduleOnce(&LobbyScene::enterMatch, 2.0f);
    }
}

void NetRecvExecute::parseImatchAntilordResume() {
    SocketClient& s = recvFrame();
    GameStartData& rec = ZQDataManager::getInstance()->m_startData;
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();

    rec.setGameType(2);
    rec.setGameId(1001);
    rec.setResume(true);

    readResumeHeader(rec, false);
    if (s.IsFrameOverrun()) return;
    global->setCurGameId(1001);
    global->setCurPlayId(rec.getGamePlayId());
    if (!readResumeCards(rec)) return;
    rec.setMatchScoreBase(s.ReadInt());
    int count = s.ReadChar();
    if (s.IsFrameOverrun() || !checkPlayerCount(count)) return;
    rec.setPlayerCount(count);
    resizeSharedLists(rec, count);

    int own = ownUserId();
    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        readIdentityHead(rec, i);
        readIdentityResume(rec, i);
        rec.getFan()[i] = s.ReadShort();
        rec.getMatchScore()[i] = s.ReadInt();
        rec.getOfficeGrade()[i] = s.ReadInt();
        if (!s.IsFrameOverrun() && rec.getPlayerIds()[i] == own) logic->setMultiple(rec.getFan()[i]);
    }
    readOfficeAndStats(count, "NetRecvExecute::parseImatchAntilordResume------officeLevel = %d");
    for (int j = 0; j < count; ++j) rec.getVipStatus()[size_t(j)] = s.ReadChar();
    std::string progress = s.ReadString();
    if (s.IsFrameOverrun()) return;
    logic->setCurJinDu(progress);
    eng::log("NetRecvExecute::parseImatchAntilordResume------str_jinDu = %s", progress.c_str());

    if (sceneType() == 3) {
        global->setStartGameType(5);
        logic->setCurRoomType(1);
        logic->setBaseMultiple(1);
        logic->ProcessMatchResume(&rec);
    } else {
        global->setStartGameType(6);
        logic->setCurRoomType(1);
        logic->setCurRoomBase(rec.getMatchScoreBase());
        switchToTable();
    }
}

// ---------------------------------------------------------------------------------------------
// Common game over

namespace {
// The shortest entry, field by field as read: user id, two empty texts (their 2-byte lengths), four
// ints, two u16 and the level.
constexpr long kGameOverEntryMinBytes = 4 + 2 + 2 + 4 * 4 + 2 * 2 + 4;
static_assert(kGameOverEntryMinBytes == 32, "one game-over entry is at least 32 bytes");
}  // namespace

void NetRecvExecute::parseCommonGameOver() {
    SocketClient& s = recvFrame();
    GameOverCommonData* over = eng::createAutoreleased<GameOverCommonData>();
    if (!over) return;
    over->setGameId(s.ReadInt());
    over->setGamePlayId(s.ReadInt());
    over->setBeanTax(s.ReadInt());
    int count = s.ReadUnsignedShort();
    if (s.IsFrameOverrun()) return;
    if (!s.CheckCount(count, kGameOverEntryMinBytes)) return;
    over->setPlayerCount(count);
    size_t n = size_t(count);
    over->getUserIds().resize(n);
    over->getFortunes().resize(n);
    over->getTFortunes().resize(n);
    over->getChips().resize(n);
    over->getTChips().resize(n);
    over->getGamePoints().resize(n);
    over->getTGamePoints().resize(n);
    over->getGamePointLevels().resize(n);
    over->getPlayResults().resize(n);
    over->getCurrLevel().resize(n);
    over->getCurrExp().resize(n);
    over->getAddExp().resize(n);
    over->getLevelExp().resize(n);
    if (count == 0) return;

    int own = ownUserId();
    for (size_t j = 0; j < n; ++j) {
        over->getUserIds()[j] = s.ReadInt();
        over->getFortunes()[j] = s.ReadString();
        over->getTFortunes()[j] = s.ReadString();
        over->getChips()[j] = s.ReadInt();
        over->getTChips()[j] = s.ReadInt();
        over->getGamePoints()[j] = s.ReadInt();
        over->getTGamePoints()[j] = s.ReadInt();
        over->getGamePointLevels()[j] = s.ReadUnsignedShort();
        over->getPlayResults()[j] = s.ReadUnsignedShort();
        over->getCurrLevel()[j] = s.ReadInt();
        if (s.IsFrameOverrun()) return;
        if (over->getUserIds()[j] == own && sceneType() == 2) {
            UserData* user = UserData::getInstance();
            user->setGameGold(over->getTFortunes()[j]);
            user->setpModifyUserUi(true);
            std::string button = zqText("sure", "ButtonTxt");
            std::string message = ZQXMLManager::getInstance()->formatZQString(
                "game_result_tip", "Other", over->getFortunes()[j], over->getTFortunes()[j]);
            addToRunning(CommDialog::creatOneBtnOneMessage(button, message), 1000);
            MsgGameCommonRequest::sendLeaveGame();
        }
    }
}
