// The table's receiver: the routing tables and the readers of the table messages.
#include <algorithm>
#include <string>
#include <vector>
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/CallLordData.h"
#include "Control/Data/GameChatData.h"
#include "Control/Data/GameStartData.h"
#include "Control/Data/GameSubstituteData.h"
#include "Control/Data/GrabLordData.h"
#include "Control/Data/JiaBeiData.h"
#include "Control/Data/LordGameOverData.h"
#include "Control/Data/MagicUseInfo.h"
#include "Control/Data/MatchGameOver.h"
#include "Control/Data/MatchPerformance.h"
#include "Control/Data/MingPaiData.h"
#include "Control/Data/PlayCardData.h"
#include "Control/Data/PropUseInfoData.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetLog.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "View/GameScene/TableFrame.h"
#include "base/Console.h"

namespace {

using tableframe::readBytes;
using tableframe::readText;

constexpr int kTablePlayers = 3;

GameLogicManager* logic() { return GameLogicManager::getInstance(); }

// A card string of the message as a new card list (the list belongs to the message).
std::vector<PokerObject*>* readCards(SocketClient& s) {
    std::string bytes = readBytes(s);
    return PokerUtil::getSeverData(bytes.empty() ? nullptr : &bytes[0], int(bytes.size()));
}

template <class L>
void sizeList(L& list, int count) {
    list.assign(size_t(count > 0 ? count : 0), typename L::value_type());
}

}  // namespace

// Messages the scene (or one of its windows) handles itself; the table messages are rows of the
// controller's table.
const MsgRoutes<GameBasicScene>& GameBasicScene::msgRoutes() {
    static const MsgRoutes<GameBasicScene> routes(
        "the table",
        {
            {Msg::UserBasicInfo, on<&GameBasicScene::parseGameUserBasicInfo>},
            {Msg::UserGameInfo, on<&GameBasicScene::parseGameUserGameInfo>},
            {Msg::NewItems, on<&GameBasicScene::showMagicDialog>},
            {Msg::FriendPage, on<&GameBasicScene::handleFriendPage>},
            {Msg::FriendApplications, on<&GameBasicScene::parseBuddyList>},
            {Msg::TaskList, on<&GameBasicScene::parseTaskListData>},
            {Msg::OfficeInfo, on<&GameBasicScene::parseOfficeInfo>},
            {Msg::VipDesc, on<&GameBasicScene::parseVipDescInfo>},
            {Msg::OfficePrivilegeDesc, on<&GameBasicScene::parseOfficePrivilegeDesc>},
            {Msg::UserGameInfoNew, on<&GameBasicScene::parseGameUserGameInfoNew>},
            {Msg::Broadcasts, on<&GameBasicScene::parseFlashMsg>},
            {Msg::InviteRoomInfo, on<&GameBasicScene::parseInviteFightData>},
            {Msg::RoomUserAction, on<&GameBasicScene::parseRoomUserAction>},
            {Msg::RoomPlayList, on<&GameBasicScene::parseRoomPlayList>},
            {Msg::EnterRoomNotify, on<&GameBasicScene::parseEnterRoomNotify>},
            {Msg::MatchBegin, on<&GameBasicScene::parseIMatchBeginNotify>},
            // The controller has no use for an item thrown at a player: the record is read and dropped.
            {Msg::PropUseInfo, [](GameBasicScene& scene, int) { delete scene.parsePropUseToInfo(); }},
            {Msg::UseItemResult, on<&GameBasicScene::parsePlayerMagicUseSuccess>},
            {Msg::GiftPackInfo, on<&GameBasicScene::parsePackInfoMsg>},
            {Msg::ChargeResult, on<&GameBasicScene::parseChargeResultInfo>},
            {Msg::QuickChargeMenu, on<&GameBasicScene::parseFasterChargeMenuInfo>},
            {Msg::ChargeMenu, on<&GameBasicScene::parseChargeMenu>},
        });
    return routes;
}

void GameBasicScene::onMsgRecv(int type) {
    if (logic()->dataDistributedLogic(type, *this)) return;
    msgRoutes().route(*this, type);
}

bool GameBasicScene::fromTable(int userId, const char* what) const {
    if (logic()->isAtTable(userId)) return true;
    eng::log("GameBasicScene: %s about user %d, who is not at this table, dropped", what, userId);
    return false;
}

template <class T>
T* GameBasicScene::dropStale(T* record, int playId, const char* what) {
    if (recvFrame().IsFrameOverrun()) {
        eng::log("GameBasicScene: %s shorter than its fields, dropped", what);
        delete record;
        return nullptr;
    }
    if (playId != GameGlobalDataManager::getInstance()->getCurPlayId()) {
        delete record;
        return nullptr;
    }
    return record;
}

CallLordData* GameBasicScene::parseCallLord() {
    SocketClient& s = recvFrame();
    auto* d = new CallLordData();
    d->setGamePlayId(s.ReadInt());
    d->setUserIdJiaoFen(s.ReadInt());
    d->setJiaoFlag(s.ReadChar());
    d->setNextPlayer(s.ReadInt());
    d->basePokers = readCards(s);
    d->setNextAction(s.ReadChar());
    d = dropStale(d, d->getGamePlayId(), "call");
    if (d && !fromTable(d->getUserIdJiaoFen(), "call")) {
        delete d;
        return nullptr;
    }
    return d;
}

GrabLordData* GameBasicScene::parseGrabLord() {
    SocketClient& s = recvFrame();
    auto* d = new GrabLordData();
    d->setGamePlayId(s.ReadInt());
    d->setUserIdQiangDiZhu(s.ReadInt());
    d->setIsGrab(s.ReadChar());
    d->setIsQiangDiZhuOver(s.ReadChar());
    d->setNextPlayer(s.ReadInt());
    d->basePokers = readCards(s);
    d = dropStale(d, d->getGamePlayId(), "grab");
    if (d && !fromTable(d->getUserIdQiangDiZhu(), "grab")) {
        delete d;
        return nullptr;
    }
    return d;
}

MingPaiData* GameBasicScene::parseMingPai() {
    SocketClient& s = recvFrame();
    auto* d = new MingPaiData();
    d->setGamePlayId(s.ReadInt());
    d->setUserID(s.ReadInt());
    d->mingPokers = readCards(s);
    d = dropStale(d, d->getGamePlayId(), "open hand");
    if (d && !fromTable(d->getUserID(), "open hand")) {
        delete d;
        return nullptr;
    }
    return d;
}

JiaBeiData* GameBasicScene::parseJiaBei() {
    SocketClient& s = recvFrame();
    auto* d = new JiaBeiData();
    d->setGamePlayId(s.ReadInt());
    d->setUserID(s.ReadInt());
    d->setFlag(s.ReadChar());
    d->setNextAction(s.ReadChar());
    d->setNextPlay(s.ReadInt());
    d = dropStale(d, d->getGamePlayId(), "double");
    // The phase-over notice (flag 3) names no player of its own.
    if (d && d->getFlag() != 3 && !fromTable(d->getUserID(), "double")) {
        delete d;
        return nullptr;
    }
    return d;
}

PlayCardData* GameBasicScene::parsePlayCard() {
    SocketClient& s = recvFrame();
    auto* d = new PlayCardData();
    d->setGamePlayId(s.ReadInt());
    d->setUserID(s.ReadInt());
    d->outPokers = readCards(s);
    d->setNextPlayer(s.ReadInt());
    d->realPokers = readCards(s);
    d->setType(s.ReadChar());
    d->setValue(s.ReadChar());
    d = dropStale(d, d->getGamePlayId(), "play");
    if (d && !fromTable(d->getUserID(), "play")) {
        delete d;
        return nullptr;
    }
    return d;
}

GameSubstituteData* GameBasicScene::parseGameSubstitute() {
    SocketClient& s = recvFrame();
    auto* d = new GameSubstituteData();
    d->setGameId(s.ReadInt());
    d->setGameZoneID(s.ReadInt());
    d->setGameplayID(s.ReadInt());
    d->setUserID(s.ReadInt());
    d->setType(s.ReadChar());
    return dropStale(d, d->getGameplayID(), "trustee");
}

GameChatData* GameBasicScene::parseGameChat() {
    SocketClient& s = recvFrame();
    auto* d = new GameChatData();
    d->setGamePlayID(s.ReadInt());
    d->setFromUserID(s.ReadInt());
    d->setType(s.ReadChar());
    d->setChatContent(readText(s));
    d->setUserNick(readText(s));
    d->setToUserID(s.ReadInt());
    if (s.IsFrameOverrun()) {
        delete d;
        return nullptr;
    }
    eng::log("GameBasicScene::parseGameChat  userID = %d, content = %s", d->getFromUserID(),
             d->getChatContent().c_str());
    return d;
}

PropUseInfoData* GameBasicScene::parsePropUseToInfo() {
    SocketClient& s = recvFrame();
    auto* d = new PropUseInfoData();
    d->setGamePlayID(s.ReadInt());
    d->setPropId(s.ReadInt());
    d->setFromUserID(s.ReadInt());
    d->setUseToUserID(s.ReadInt());
    return dropStale(d, d->getGamePlayID(), "prop");
}

GameStartData* GameBasicScene::parseStartGame() {
    SocketClient& s = recvFrame();
    auto* d = new GameStartData();
    d->setGameType(1);
    d->setResume(false);
    // Ends the server's play for the player before anything of the new hand is read.
    MsgGameCommonRequest::sendSubstituteRequest(1, 0);

    d->setGameId(s.ReadInt());
    d->setGamePlayId(s.ReadInt());
    d->setPlayTimeOut(s.ReadUnsignedShort());
    d->setDoubleTime(s.ReadShort());
    d->setFirstPlayer(s.ReadInt());
    d->setData(readText(s));
    d->setTaskNum4Award(s.ReadUnsignedShort());
    d->setPlayedNum4Award(s.ReadUnsignedShort());
    d->setFortuneBase(s.ReadInt());
    d->setLaizi(s.ReadChar());
    d->setPlayerPoker(readBytes(s));
    const int n = s.ReadChar();
    if (s.IsFrameOverrun() || n != kTablePlayers) {
        eng::log("GameBasicScene: start of a hand with %d players refused", n);
        delete d;
        return nullptr;
    }
    d->setPlayerCount(n);
    sizeList(d->getPlayerIds(), n);
    sizeList(d->getPlayerNickNames(), n);
    sizeList(d->getPlayerIcons(), n);
    sizeList(d->getpPlayerIconFrames(), n);
    sizeList(d->getPlayerVips(), n);
    sizeList(d->getPlayerCashs(), n);
    sizeList(d->getEnterCashs(), n);
    sizeList(d->getWinPercent(), n);
    sizeList(d->getTotalPlay(), n);
    sizeList(d->getTitle(), n);
    sizeList(d->getRegion(), n);
    sizeList(d->getFan(), n);
    sizeList(d->getOfficeGrade(), n);
    sizeList(d->getOfficeLevel(), n);
    sizeList(d->getMostKeepWin(), n);
    sizeList(d->getMaxFan(), n);
    sizeList(d->getDailyWinTop(), n);
    sizeList(d->getQuarterWinTop(), n);
    sizeList(d->getOfficeGradeTop(), n);
    sizeList(d->getWealthTop(), n);
    sizeList(d->getVIPTop(), n);
    sizeList(d->getCharmTop(), n);
    sizeList(d->getBackGround(), n);
    sizeList(d->getIconShowPic(), n);
    sizeList(d->getVipStatus(), n);
    sizeList(d->getZoneKeepWin(), n);
    sizeList(d->getQiangDizhus(), n);
    sizeList(d->getForbidTalk(), n);
    sizeList(d->getDoubleScoreFlag(), n);
    sizeList(d->getKeepWin(), n);
    sizeList(d->getCardNum(), n);
    sizeList(d->getMatchScore(), n);

    for (size_t i = 0; i < size_t(n); ++i) {
        d->getPlayerIds()[i] = s.ReadInt();
        d->getPlayerNickNames()[i] = readText(s);
        d->getPlayerIcons()[i] = s.ReadInt();
        d->getpPlayerIconFrames()[i] = s.ReadInt();
        d->getPlayerVips()[i] = s.ReadChar();
        d->getPlayerCashs()[i] = readText(s);
        d->getEnterCashs()[i] = readText(s);
        d->getWinPercent()[i] = readText(s);
        d->getTotalPlay()[i] = s.ReadInt();
        d->getTitle()[i] = readText(s);
        d->getRegion()[i] = readText(s);
        d->getFan()[i] = s.ReadShort();
        d->getOfficeGrade()[i] = s.ReadInt();
    }
    for (size_t i = 0; i < size_t(n); ++i) d->getOfficeLevel()[i] = s.ReadChar();
    for (size_t i = 0; i < size_t(n); ++i) {
        d->getMostKeepWin()[i] = s.ReadShort();
        d->getMaxFan()[i] = s.ReadInt();
        d->getDailyWinTop()[i] = s.ReadInt();
        d->getQuarterWinTop()[i] = s.ReadInt();
        d->getOfficeGradeTop()[i] = s.ReadInt();
        d->getWealthTop()[i] = s.ReadInt();
        d->getVIPTop()[i] = s.ReadInt();
        d->getCharmTop()[i] = s.ReadInt();
        d->getBackGround()[i] = readText(s);
        d->getIconShowPic()[i] = readText(s);
    }
    const int own = UserData::getInstance()->getUserID();
    std::vector<MagicUseInfo> ownRules;
    for (size_t i = 0; i < size_t(n); ++i) {
        const int k = s.ReadChar();
        if (!s.CheckCount(k, 10)) break;
        for (int q = 0; q < k; ++q) {
            MagicUseInfo rule;
            rule.FID = s.ReadInt();
            rule.value1 = s.ReadInt();
            rule.value2 = s.ReadChar();
            rule.useCount = s.ReadChar();
            if (d->getPlayerIds()[i] == own) ownRules.push_back(rule);
        }
    }
    for (size_t i = 0; i < size_t(n); ++i) d->getVipStatus()[i] = s.ReadChar();
    for (size_t i = 0; i < size_t(n); ++i) d->getZoneKeepWin()[i] = s.ReadShort();
    const int keepWins = s.ReadChar();
    const int rewards = s.ReadChar();
    std::string rewardText;
    if (keepWins > 0 && rewards > 0 && s.CheckCount(rewards, 10)) {
        for (int q = 0; q < rewards; ++q) {
            s.ReadInt();
            std::string name = readText(s);
            int amount = s.ReadInt();
            rewardText += std::to_string(amount) + name;
        }
    }
    if (s.IsFrameOverrun()) {
        eng::log("GameBasicScene: start of a hand shorter than its fields, refused");
        delete d;
        return nullptr;
    }
    const std::vector<int>& ids = d->getPlayerIds();
    if (std::find(ids.begin(), ids.end(), own) == ids.end()) {
        // Someone else's seat list: the signed-in identity must not follow it.
        eng::log("GameBasicScene: start of a hand without the own user, refused");
        delete d;
        return nullptr;
    }

    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    global->setCurGameId(d->getGameId());
    if (logic()->getCurRoomType() == 3)
        global->setPlayRoomId(GameInviteDataManager::getInstance()->getRoomId());
    else
        global->setPlayRoomId(ZQDataManager::getInstance()->m_curGameRoom.getGZID());
    UserData::getInstance()->magicUseVector = ownRules;
    if (keepWins > 0 && rewards > 0) {
        std::string tip =
            ZQXMLManager::getInstance()->formatZQString("keepwin_tips", "GameScene", keepWins, rewardText);
        if (RoomInfo* bar = getRoomInfo()) bar->showKeepwinTip(tip);
    }
    return d;
}

LordGameOverData* GameBasicScene::parseGameOver() {
    SocketClient& s = recvFrame();
    if (m_isBoomMusic) {
        stopBoomMusic(0);
    }
    hideLowCardsWarnings();
    auto* d = new LordGameOverData();
    d->setGamePlayId(s.ReadInt());
    d->setWinnerUserID(s.ReadInt());
    d->setUnit(readText(s));
    eng::log("parseGameOver:Unit=%s", d->getUnit().c_str());
    d->setData(readText(s));
    eng::log("parseGameOver:Data=%s", d->getData().c_str());
    d->setZoneWin(s.ReadChar());
    eng::log("parseGameOver:ZoneWin=%d", d->getZoneWin());
    d->setMultiple(s.ReadUnsignedShort());
    eng::log("parseGameOver:Multiple=%d", d->getMultiple());
    d->setTime(readText(s));
    eng::log("parseGameOver:Time=%s", d->getTime().c_str());
    d->setBankUserID(s.ReadInt());
    eng::log("parseGameOver:BankUserID=%d", d->getBankUserID());
    d->setBankScore(s.ReadChar());
    eng::log("parseGameOver:BankScore=%d", d->getBankScore());
    d->setBoomCount(s.ReadChar());
    eng::log("parseGameOver:BoomCount=%d", d->getBoomCount());
    d->setFan(s.ReadInt());
    eng::log("parseGameOver:Fan=%d", d->getFan());
    d->setFortuneBase(s.ReadInt());
    eng::log("parseGameOver:FortuneBase=%d", d->getFortuneBase());
    d->setBigBoomCount(s.ReadChar());
    eng::log("parseGameOver:BigBoomCount=%d", d->getBigBoomCount());
    d->setIsChunTian(s.ReadChar());
    d->setBeanTax(s.ReadInt());
    eng::log("parseGameOver:TableFee=%d", d->getBeanTax());
    const int magics = s.ReadChar();
    d->setMagicCount(magics);
    if (magics > 0 && s.CheckCount(magics, 14)) {
        sizeList(d->getMagicNames(), magics);
        sizeList(d->getMagicIDs(), magics);
        sizeList(d->getMagicNums(), magics);
        sizeList(d->getMagicFID(), magics);
        sizeList(d->getMagicPic(), magics);
        for (size_t i = 0; i < size_t(magics); ++i) {
            d->getMagicNames()[i] = readText(s);
            d->getMagicIDs()[i] = s.ReadInt();
            d->getMagicNums()[i] = s.ReadInt();
            d->getMagicFID()[i] = s.ReadInt();
            d->getMagicPic()[i] = readText(s);
            if (s.IsFrameOverrun()) break;
            eng::log("parseGameOver:----MagicID=%d, MagicNum = %d, magicFid = %d,magicPic = %s,", d->getMagicIDs()[i],
                     d->getMagicNums()[i], d->getMagicFID()[i], d->getMagicPic()[i].c_str());
            if (d->getMagicFID()[i] == 10010999) {
                UserData* user = UserData::getInstance();
                long long diamonds = std::atoll(user->getGameDiamond().c_str()) + d->getMagicNums()[i];
                user->setGameDiamond(std::to_string(diamonds));
            }
        }
    }
    const int count = s.ReadChar();
    d->setCount(count);
    eng::log("parseGameOver:playerCount=%d", count);
    if (count > 0 && s.CheckCount(count, 40)) {
        sizeList(d->getUserIDs(), count);
        sizeList(d->getScores(), count);
        sizeList(d->getZoneScore(), count);
        sizeList(d->getTScores(), count);
        sizeList(d->getLevels(), count);
        sizeList(d->getCard(), count);
        sizeList(d->getDLWLs(), count);
        sizeList(d->getFans(), count);
        sizeList(d->getGamePoints(), count);
        sizeList(d->getTGamePoints(), count);
        sizeList(d->getGameLevelNames(), count);
        sizeList(d->getAllPlayCounts(), count);
        sizeList(d->getKeepWins(), count);
        sizeList(d->getNextKeepWins(), count);
        sizeList(d->getPlayResults(), count);
        sizeList(d->getCurrLevel(), count);
        sizeList(d->getOfficeLevel(), count);
        sizeList(d->getKeepWinCount(), count);
        const int own = UserData::getInstance()->getUserID();
        for (size_t i = 0; i < size_t(count); ++i) {
            eng::log("parseGameOver:goverCurUserID=%d", own);
            eng::log("parseGameOver:pos=%d", int(i));
            d->getUserIDs()[i] = s.ReadInt();
            eng::log("parseGameOver:UserID=%d", d->getUserIDs()[i]);
            d->getScores()[i] = s.ReadInt();
            eng::log("parseGameOver:Score=%d", d->getScores()[i]);
            d->getZoneScore()[i] = s.ReadInt();
            eng::log("parseGameOver:ZoneScore=%d", d->getZoneScore()[i]);
            d->getTScores()[i] = s.ReadInt();
            eng::log("parseGameOver:TScore=%d", d->getTScores()[i]);
            d->getLevels()[i] = s.ReadShort();
            eng::log("parseGameOver:Level=%d", d->getLevels()[i]);
            d->getCard()[i] = readBytes(s);
            // The cards are wire bytes: logged in hex, so that no byte of them lands raw in the log.
            eng::log("parseGameOver:remainPokerStr=%s", NetLog::hex(reinterpret_cast<const unsigned char*>(d->getCard()[i].data()),
                                 long(d->getCard()[i].size()))
                         .c_str());
            d->getDLWLs()[i] = s.ReadChar();
            eng::log("parseGameOver:DLWL=%d", d->getDLWLs()[i]);
            d->getFans()[i] = s.ReadInt();
            eng::log("parseGameOver:Fan=%d", d->getFans()[i]);
            d->getGamePoints()[i] = s.ReadInt();
            eng::log("parseGameOver:GamePoint=%d", d->getGamePoints()[i]);
            d->getTGamePoints()[i] = s.ReadInt();
            eng::log("parseGameOver:TGamePoint=%d", d->getTGamePoints()[i]);
            d->getGameLevelNames()[i] = readText(s);
            eng::log("parseGameOver:GameLevelName=%s", d->getGameLevelNames()[i].c_str());
            d->getAllPlayCounts()[i] = s.ReadUnsignedShort();
            eng::log("parseGameOver:AllPlayCounts=%d", d->getAllPlayCounts()[i]);
            d->getKeepWins()[i] = s.ReadUnsignedShort();
            eng::log("parseGameOver:KeepWins=%d", d->getKeepWins()[i]);
            d->getNextKeepWins()[i] = s.ReadUnsignedShort();
            eng::log("parseGameOver:NextKeepWins=%d", d->getNextKeepWins()[i]);
            d->getPlayResults()[i] = s.ReadChar();
            d->getCurrLevel()[i] = s.ReadInt();
            eng::log("parseGameOver::parseCommonGameOver----CurrLevel=%d", d->getCurrLevel()[i]);
        }
        for (size_t i = 0; i < size_t(count); ++i) {
            d->getOfficeLevel()[i] = s.ReadChar();
            eng::log("parseGameOver::parseCommonGameOver----OfficeLevel=%d", d->getOfficeLevel()[i]);
        }
        for (size_t i = 0; i < size_t(count); ++i) d->getKeepWinCount()[i] = s.ReadChar();
    }
    d->setISShare(s.ReadChar());
    return dropStale(d, d->getGamePlayId(), "hand result");
}

MatchGameOver* GameBasicScene::parseIMatchGameOver() {
    SocketClient& s = recvFrame();
    if (m_isBoomMusic) stopBoomMusic(0);
    hideLowCardsWarnings();
    auto* d = new MatchGameOver();
    d->setGamePlayId(s.ReadInt());
    d->setMatchID(s.ReadInt());
    d->setGameID(s.ReadInt());
    d->setCuntian(s.ReadChar());
    d->setBoomCount(s.ReadChar());
    d->setSnatchLord(s.ReadChar());
    d->setDiscoverCards(s.ReadChar());
    d->setMultiple(s.ReadShort());
    d->setTableFee(s.ReadInt());
    const int count = s.ReadChar();
    d->setCount(count);
    eng::log("GameBasicScene::parseIMatchGameOver----GamePlayID=%d,MatchID=%d,GameID=%d,Count=%d", d->getGamePlayId(),
             d->getMatchID(), d->getGameID(), count);
    if (count > 0 && s.CheckCount(count, 30)) {
        for (int i = 0; i < count; ++i) {
            d->getUserID().push_back(s.ReadInt());
            d->getUserType().push_back(s.ReadChar());
            d->getCard().push_back(readBytes(s));
            d->getRanking().push_back(s.ReadInt());
            d->getScore().push_back(s.ReadInt());
            d->getTScore().push_back(s.ReadInt());
            d->getFortuneChange().push_back(readText(s));
            d->getEnterFortune().push_back(readText(s));
            d->getFortune().push_back(readText(s));
            d->getRankingDif().push_back(s.ReadInt());
            d->getOutFlag().push_back(s.ReadChar());
            d->getResult().push_back(s.ReadChar());
            d->getFan().push_back(s.ReadShort());
        }
        for (int i = 0; i < count; ++i) d->getNickName().push_back(readText(s));
    }
    return dropStale(d, d->getGamePlayId(), "match hand result");
}

MatchPerformance* GameBasicScene::parseMatchPerformance() {
    SocketClient& s = recvFrame();
    auto* d = new MatchPerformance();
    d->setInstID(s.ReadInt());
    d->setMatchID(s.ReadInt());
    d->setRanking(s.ReadInt());
    d->setDesc(readText(s));
    d->setBestBanking(s.ReadInt());
    const int rewards = s.ReadShort();
    d->setRewardCount(rewards);
    if (rewards > 0 && s.CheckCount(rewards, 12)) {
        for (int i = 0; i < rewards; ++i) {
            d->getRewardType().push_back(s.ReadShort());
            d->getRewardData().push_back(s.ReadInt());
            d->getUserExchID().push_back(s.ReadInt());
            d->getRewardStr().push_back(readText(s));
        }
    }
    d->setMatchName(readText(s));
    d->setMatchAwardDesc(readText(s));
    d->setMatchAwardDate(readText(s));
    if (s.IsFrameOverrun()) {
        eng::log("GameBasicScene: match result shorter than its fields, dropped");
        delete d;
        return nullptr;
    }
    return d;
}

void GameBasicScene::parseRoomUserAction() {
    SocketClient& s = recvFrame();
    RoomUserActionStruct a;
    a.GamezoneID = s.ReadInt();
    a.RoomID = s.ReadInt();
    a.UserID = s.ReadInt();
    a.Act = s.ReadUnsignedChar();
    a.ToSeat = s.ReadUnsignedChar();
    a.reasonType = s.ReadUnsignedChar();
    if (s.IsFrameOverrun()) return;
    // Seat-bound actions about somebody who is not at the table must not land on the own seat.
    const bool seatBound = a.Act == 1 || a.Act == 3 || a.Act == 4 || a.Act == 10;
    if (seatBound && a.UserID > 0 && !fromTable(a.UserID, "room action")) return;
    m_lastRoomUserAction = a;
    logic()->ProcessRoomUserAction(a);
}

void GameBasicScene::parseIMatchBeginNotify() {
    SocketClient& s = recvFrame();
    s.ReadChar();
    s.ReadInt();
    readText(s);
    s.ReadInt();
    std::string notice = readText(s);
    s.ReadInt();
    if (s.IsFrameOverrun()) return;
    ZQToast::makeText(notice, 5.0f);
}
