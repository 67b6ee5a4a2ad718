// The table's receiver: the routing tables and the readers of the table messages.
#include "BaseCore/ZQBTools/StringTool.h"
#include <algorithm>
#include <string>
#include <vector>
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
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
#include "Control/Net/FrameRead.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "base/Console.h"
#include "Control/Data/GameRoom.h"

namespace {


// Routes the messages that reach the table and turns table frames into records. GameLogicManager
// is offered a message first, and what it declines goes through the static route table. A reader
// takes its fields in wire order, checks that the frame did not run short and returns a new record
// that the caller has to delete; null means the message is to be ignored. Records of a running
// hand also pass dropStale, which compares play ids, and several then pass fromTable, which
// refuses strangers. Shared data and the table are touched only after the frame has proved whole.
constexpr int kTablePlayers = 3;
const char* const kStartReader = "GameBasicScene::parseStartGame";
const char* const kOverReader = "GameBasicScene::parseGameOver";
const char* const kMatchOverReader = "GameBasicScene::parseIMatchGameOver";

GameLogicManager* logic() { return GameLogicManager::getInstance(); }

// A card string of the message as a new card list (the list belongs to the message).
std::vector<PokerObject*>* readCards() {
    // The bytes live in this local string only until the return, so getSeverData must not hold on
    // to the pointer. An empty card string is passed as null with length 0.
    std::string bytes = FrameRead::bytes();
    return PokerUtil::getSeverData(bytes.empty() ? nullptr : &bytes[0], int(bytes.size()));
}

// Fills the list with count default values and throws away what it held; a negative count gives an
// empty list. Taking the element type from the list lets one helper serve numbers and texts. The
// readers that use it write by index afterwards, so a list that was not sized here would be
// written past its end.
template <class L>
void sizeList(L& list, int count) {
    list.assign(size_t(count > 0 ? count : 0), typename L::value_type());
}

}  // namespace

// Messages the scene (or one of its windows) handles itself; the table messages are rows of the
// controller's table.
const MsgRoutes<GameBasicScene>& GameBasicScene::msgRoutes() {
    // Built once, at the first call, and shared by later ones. That works because the rows name
    // methods and not a scene; the scene to act on is handed to route with each message.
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
    // A frame can be read through only once, so a message the controller has taken must not reach
    // the routes as well.
    if (logic()->dataDistributedLogic(type, *this)) return;
    msgRoutes().route(*this, type);
}

// Only judges and logs; it does not touch the record. A reader that gets false has to delete its
// record and return null itself. The text in what serves the log line alone.
bool GameBasicScene::fromTable(int userId, const char* what) const {
    // getPlaySite takes every id it does not know for the own player: a record about somebody who
    // is not at this table would otherwise be applied to the own seat (its status, buttons, cards).
    if (logic()->isAtTable(userId)) return true;
    eng::log("GameBasicScene: %s about user %d, who is not at this table, dropped", what, userId);
    return false;
}

// Takes over the record and gives back either the same pointer or null after deleting it, so a
// caller may go on only with the returned value. It has to be called after the last field is read,
// because the check for a whole frame can only speak for the reads made so far.
template <class T>
T* GameBasicScene::dropStale(T* record, int playId, const char* what) {
    if (!FrameRead::whole("GameBasicScene", what)) {
        delete record;
        return nullptr;
    }
    // With hand 501 running, a late message of hand 500 is deleted here without a log line, and it
    // is not reported as a session message either.
    if (playId != GameGlobalDataManager::getInstance()->getCurPlayId()) {
        delete record;
        return nullptr;
    }
    // A message of this hand by its play id comes only from a server that holds the session.
    ZQNetWorkManager::getInstance()->onSessionMessage();
    return record;
}

// Reads one call for the lord. The cards stand between the next player and the next action, so the
// reads cannot be regrouped: each field is found only by having read the ones before it.
CallLordData* GameBasicScene::parseCallLord() {
    auto* d = new CallLordData();
    d->setGamePlayId(FrameRead::i32());
    d->setUserIdJiaoFen(FrameRead::i32());
    d->setJiaoFlag(FrameRead::i8());
    d->setNextPlayer(FrameRead::i32());
    d->basePokers = readCards();
    d->setNextAction(FrameRead::i8());
    // The play id is worked out as an argument before dropStale runs, so it is still good when the
    // record is deleted inside.
    d = dropStale(d, d->getGamePlayId(), "call");
    // dropStale may have returned null, hence the test of d first; only a record of the present
    // hand is then checked for its user.
    if (d && !fromTable(d->getUserIdJiaoFen(), "call")) {
        delete d;
        return nullptr;
    }
    return d;
}

// Ends like parseCallLord but has its own layout: two flags stand before the next player, and no
// next action follows the cards.
GrabLordData* GameBasicScene::parseGrabLord() {
    auto* d = new GrabLordData();
    d->setGamePlayId(FrameRead::i32());
    d->setUserIdQiangDiZhu(FrameRead::i32());
    d->setIsGrab(FrameRead::i8());
    d->setIsQiangDiZhuOver(FrameRead::i8());
    d->setNextPlayer(FrameRead::i32());
    d->basePokers = readCards();
    d = dropStale(d, d->getGamePlayId(), "grab");
    if (d && !fromTable(d->getUserIdQiangDiZhu(), "grab")) {
        delete d;
        return nullptr;
    }
    return d;
}

// The cards belong to the user id read just before them, so an open hand of somebody who is not
// seated here is refused and not laid out at a wrong seat.
MingPaiData* GameBasicScene::parseMingPai() {
    auto* d = new MingPaiData();
    d->setGamePlayId(FrameRead::i32());
    d->setUserID(FrameRead::i32());
    d->mingPokers = readCards();
    d = dropStale(d, d->getGamePlayId(), "open hand");
    if (d && !fromTable(d->getUserID(), "open hand")) {
        delete d;
        return nullptr;
    }
    return d;
}

// The user id is checked for every flag except PhaseOver. Without that exception the notice that
// ends the doubling phase could be dropped as a message about a stranger.
JiaBeiData* GameBasicScene::parseJiaBei() {
    auto* d = new JiaBeiData();
    d->setGamePlayId(FrameRead::i32());
    d->setUserID(FrameRead::i32());
    d->setFlag(FrameRead::i8());
    d->setNextAction(FrameRead::i8());
    d->setNextPlay(FrameRead::i32());
    d = dropStale(d, d->getGamePlayId(), "double");
    // The phase-over notice (flag 3) names no player of its own.
    if (d && d->getFlag() != DoubleFlag::PhaseOver && !fromTable(d->getUserID(), "double")) {
        delete d;
        return nullptr;
    }
    return d;
}

// Reads outPokers and realPokers as two separate lists with the next player between them; swapping
// any of these reads would shift the fields that follow too.
PlayCardData* GameBasicScene::parsePlayCard() {
    auto* d = new PlayCardData();
    d->setGamePlayId(FrameRead::i32());
    d->setUserID(FrameRead::i32());
    d->outPokers = readCards();
    d->setNextPlayer(FrameRead::i32());
    d->realPokers = readCards();
    d->setType(FrameRead::i8());
    d->setValue(FrameRead::i8());
    d = dropStale(d, d->getGamePlayId(), "play");
    if (d && !fromTable(d->getUserID(), "play")) {
        delete d;
        return nullptr;
    }
    return d;
}

// Checked for the right hand but not for the seat, so the caller receives the user id as the
// server sent it.
GameSubstituteData* GameBasicScene::parseGameSubstitute() {
    auto* d = new GameSubstituteData();
    d->setGameId(FrameRead::i32());
    d->setGameZoneID(FrameRead::i32());
    d->setGameplayID(FrameRead::i32());
    d->setUserID(FrameRead::i32());
    d->setType(FrameRead::i8());
    return dropStale(d, d->getGameplayID(), "trustee");
}

// Checked only for a whole frame: a chat line is returned whatever its play id, so talk is not
// lost when it crosses the end of a hand.
GameChatData* GameBasicScene::parseGameChat() {
    auto* d = new GameChatData();
    d->setGamePlayID(FrameRead::i32());
    d->setFromUserID(FrameRead::i32());
    d->setType(FrameRead::i8());
    d->setChatContent(FrameRead::text());
    d->setUserNick(FrameRead::text());
    d->setToUserID(FrameRead::i32());
    if (!FrameRead::whole("GameBasicScene::parseGameChat", "chat")) {
        delete d;
        return nullptr;
    }
    eng::log("GameBasicScene::parseGameChat  userID = %d, content = %s", d->getFromUserID(),
             d->getChatContent().c_str());
    return d;
}

// Goes through the same hand check as the others, although its route deletes the result at once.
// That route needs no test for null, because deleting a null pointer does nothing.
PropUseInfoData* GameBasicScene::parsePropUseToInfo() {
    auto* d = new PropUseInfoData();
    d->setGamePlayID(FrameRead::i32());
    d->setPropId(FrameRead::i32());
    d->setFromUserID(FrameRead::i32());
    d->setUseToUserID(FrameRead::i32());
    return dropStale(d, d->getGamePlayID(), "prop");
}

// Reads the start of a hand in two steps: a head with the own cards and the number of players,
// then the lists for the players. It does not use dropStale, because it announces a new hand and
// cannot be measured against the running one. Shared data is written only after the last refusal,
// so a refused start leaves the data of the earlier hand as it was.
GameStartData* GameBasicScene::parseStartGame() {
    auto* d = new GameStartData();
    d->setGameType(HandRecord::Ordinary);
    d->setResume(false);
    d->setGameId(FrameRead::i32());
    d->setGamePlayId(FrameRead::i32());
    d->setPlayTimeOut(FrameRead::u16());
    d->setDoubleTime(FrameRead::i16());
    d->setFirstPlayer(FrameRead::i32());
    d->setData(FrameRead::text());
    d->setTaskNum4Award(FrameRead::u16());
    d->setPlayedNum4Award(FrameRead::u16());
    d->setFortuneBase(FrameRead::i32());
    d->setLaizi(FrameRead::i8());
    d->setPlayerPoker(FrameRead::bytes());
    const int n = FrameRead::i8();
    // Checked here as well as at the end: the number of players is worth judging only if the head
    // was read without running short.
    if (!FrameRead::whole(kStartReader, "start of a hand")) {
        delete d;
        return nullptr;
    }
    // Seats are given by the three places around the own one: fewer players would leave the last
    // hand's opponents seated for this hand, more would deal cards to a player without a seat.
    if (n != kTablePlayers) {
        const std::string what = "a hand for " + std::to_string(n) + " players";
        FrameRead::drop(kStartReader, what.c_str());
        delete d;
        return nullptr;
    }
    d->setPlayerCount(n);
    // The loops below write by index, so a new field for each player needs a line here as well as
    // its read. Some lists, such as getCardNum and getMatchScore, are not filled by this message;
    // they still get three default entries, so that an index of 0 to 2 is valid in them.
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
        d->getPlayerIds()[i] = FrameRead::i32();
        d->getPlayerNickNames()[i] = FrameRead::text();
        d->getPlayerIcons()[i] = FrameRead::i32();
        d->getpPlayerIconFrames()[i] = FrameRead::i32();
        d->getPlayerVips()[i] = FrameRead::i8();
        d->getPlayerCashs()[i] = FrameRead::text();
        d->getEnterCashs()[i] = FrameRead::text();
        d->getWinPercent()[i] = FrameRead::text();
        d->getTotalPlay()[i] = FrameRead::i32();
        d->getTitle()[i] = FrameRead::text();
        d->getRegion()[i] = FrameRead::text();
        d->getFan()[i] = FrameRead::i16();
        d->getOfficeGrade()[i] = FrameRead::i32();
    }
    // The wire groups these by field, not by player: for players A, B and C the three levels
    // follow one another after C's whole block. Moving the read into the loop above would misread
    // everything from A's level on.
    for (size_t i = 0; i < size_t(n); ++i) d->getOfficeLevel()[i] = FrameRead::i8();
    for (size_t i = 0; i < size_t(n); ++i) {
        d->getMostKeepWin()[i] = FrameRead::i16();
        d->getMaxFan()[i] = FrameRead::i32();
        d->getDailyWinTop()[i] = FrameRead::i32();
        d->getQuarterWinTop()[i] = FrameRead::i32();
        d->getOfficeGradeTop()[i] = FrameRead::i32();
        d->getWealthTop()[i] = FrameRead::i32();
        d->getVIPTop()[i] = FrameRead::i32();
        d->getCharmTop()[i] = FrameRead::i32();
        d->getBackGround()[i] = FrameRead::text();
        d->getIconShowPic()[i] = FrameRead::text();
    }
    const int own = UserData::getInstance()->getUserID();
    // Collected locally first, because the message can still be refused further down.
    std::vector<MagicUseInfo> ownRules;
    for (size_t i = 0; i < size_t(n); ++i) {
        const int k = FrameRead::i8();
        // Each player brings a list of his own with its own length. A rule takes 10 bytes, two
        // ints and two single bytes, so a count of 4 needs at least 40 bytes still in the frame.
        if (!FrameRead::countFits(k, 10, kStartReader, "a player's item-rule list")) {
            delete d;
            return nullptr;
        }
        for (int q = 0; q < k; ++q) {
            MagicUseInfo rule;
            rule.FID = FrameRead::i32();
            rule.value1 = FrameRead::i32();
            rule.value2 = FrameRead::i8();
            rule.useCount = FrameRead::i8();
            // The rules of the other players are read only to get past them.
            if (d->getPlayerIds()[i] == own) ownRules.push_back(rule);
        }
    }
    for (size_t i = 0; i < size_t(n); ++i) d->getVipStatus()[i] = FrameRead::i8();
    for (size_t i = 0; i < size_t(n); ++i) d->getZoneKeepWin()[i] = FrameRead::i16();
    const int keepWins = FrameRead::i8();
    const int rewards = FrameRead::i8();
    std::string rewardText;
    // The reward count is judged only with a streak above 0, because only then is a reward list
    // read; otherwise both numbers are simply left unused.
    if (keepWins > 0 && !FrameRead::countFits(rewards, 10, kStartReader, "the keep-win reward list")) {
        delete d;
        return nullptr;
    }
    if (keepWins > 0 && rewards > 0) {
        for (int q = 0; q < rewards; ++q) {
            FrameRead::i32();
            std::string name = FrameRead::text();
            int amount = FrameRead::i32();
            // The name is read before the amount but written after it, and the entries are joined
            // without a separator: 500 of A and 2 of B give 500A2B.
            rewardText += std::to_string(amount) + name;
        }
    }
    // The loops above do not test each read; a frame that ran short somewhere in them is caught
    // here, before the trustee request goes out or shared data changes.
    if (!FrameRead::whole(kStartReader, "start of a hand")) {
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
    // A deal for the own seat comes only from a server that holds the session (on the way back, a
    // hand dealt while the connection was gone).
    ZQNetWorkManager::getInstance()->onSessionMessage();

    // Ends the server's play for the player before anything of the new hand is applied.
    MsgGameCommonRequest::sendSubstituteRequest(Trustee::Off, 0);
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    global->setCurGameId(d->getGameId());
    // A private room is known by the room id of the invitation data; at other tables the zone id
    // of the current room takes its place.
    if (logic()->getCurRoomType() == RoomPlay::Private)
        global->setPlayRoomId(GameInviteDataManager::getInstance()->getRoomId());
    else
        global->setPlayRoomId(ZQDataManager::getInstance()->m_curGameRoom.getGZID());
    // Replaced and not added to: the rules of the last hand are gone even when this message
    // brought none.
    UserData::getInstance()->magicUseVector = ownRules;
    if (keepWins > 0 && rewards > 0) {
        std::string tip =
            ZQXMLManager::getInstance()->formatZQString("keepwin_tips", "GameScene", keepWins, rewardText);
        // The tip is the only thing that needs the room bar; without one the hand starts all the
        // same.
        if (RoomInfo* bar = getRoomInfo()) bar->showKeepwinTip(tip);
    }
    return d;
}

// Reads the result of a hand. The end of the method runs in a fixed order: a frame that ran short
// changes nothing, a whole one stops the bomb music, hides the card warnings and credits diamonds,
// and only then is the play id compared. A late result therefore still does these things, though
// the caller gets null.
LordGameOverData* GameBasicScene::parseGameOver() {
    auto* d = new LordGameOverData();
    d->setGamePlayId(FrameRead::i32());
    d->setWinnerUserID(FrameRead::i32());
    d->setUnit(FrameRead::text());
    eng::log("parseGameOver:Unit=%s", d->getUnit().c_str());
    d->setData(FrameRead::text());
    eng::log("parseGameOver:Data=%s", d->getData().c_str());
    d->setZoneWin(FrameRead::i8());
    eng::log("parseGameOver:ZoneWin=%d", d->getZoneWin());
    // Read as unsigned 16 bits: a multiple sent as 40000 would come out of a signed read as
    // -25536.
    d->setMultiple(FrameRead::u16());
    eng::log("parseGameOver:Multiple=%d", d->getMultiple());
    d->setTime(FrameRead::text());
    eng::log("parseGameOver:Time=%s", d->getTime().c_str());
    d->setBankUserID(FrameRead::i32());
    eng::log("parseGameOver:BankUserID=%d", d->getBankUserID());
    d->setBankScore(FrameRead::i8());
    eng::log("parseGameOver:BankScore=%d", d->getBankScore());
    d->setBoomCount(FrameRead::i8());
    eng::log("parseGameOver:BoomCount=%d", d->getBoomCount());
    d->setFan(FrameRead::i32());
    eng::log("parseGameOver:Fan=%d", d->getFan());
    d->setFortuneBase(FrameRead::i32());
    eng::log("parseGameOver:FortuneBase=%d", d->getFortuneBase());
    d->setBigBoomCount(FrameRead::i8());
    eng::log("parseGameOver:BigBoomCount=%d", d->getBigBoomCount());
    d->setIsChunTian(FrameRead::i8());
    d->setBeanTax(FrameRead::i32());
    eng::log("parseGameOver:TableFee=%d", d->getBeanTax());
    const int magics = FrameRead::i8();
    d->setMagicCount(magics);
    // Tested before a list is sized by it: 3 items need at least 42 more bytes. A count of 0
    // passes and leaves the item lists empty, so the diamond loop at the end has nothing to walk
    // through.
    if (!FrameRead::countFits(magics, 14, kOverReader, "the list of items won")) {
        delete d;
        return nullptr;
    }
    if (magics > 0) {
        sizeList(d->getMagicNames(), magics);
        sizeList(d->getMagicIDs(), magics);
        sizeList(d->getMagicNums(), magics);
        sizeList(d->getMagicFID(), magics);
        sizeList(d->getMagicPic(), magics);
        for (size_t i = 0; i < size_t(magics); ++i) {
            d->getMagicNames()[i] = FrameRead::text();
            d->getMagicIDs()[i] = FrameRead::i32();
            d->getMagicNums()[i] = FrameRead::i32();
            d->getMagicFID()[i] = FrameRead::i32();
            d->getMagicPic()[i] = FrameRead::text();
            eng::log("parseGameOver:----MagicID=%d, MagicNum = %d, magicFid = %d,magicPic = %s,", d->getMagicIDs()[i],
                     d->getMagicNums()[i], d->getMagicFID()[i], d->getMagicPic()[i].c_str());
        }
    }
    const int count = FrameRead::i8();
    d->setCount(count);
    eng::log("parseGameOver:playerCount=%d", count);
    // The same guard for the players: a count of 3 needs at least 120 more bytes, or the result is
    // refused before the lists are sized.
    if (!FrameRead::countFits(count, 40, kOverReader, "the result list")) {
        delete d;
        return nullptr;
    }
    if (count > 0) {
        // The lists are sized together, so that one index means the same player in each of them. A
        // new field has to be sized here before the loop writes to it.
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
            d->getUserIDs()[i] = FrameRead::i32();
            eng::log("parseGameOver:UserID=%d", d->getUserIDs()[i]);
            d->getScores()[i] = FrameRead::i32();
            eng::log("parseGameOver:Score=%d", d->getScores()[i]);
            d->getZoneScore()[i] = FrameRead::i32();
            eng::log("parseGameOver:ZoneScore=%d", d->getZoneScore()[i]);
            d->getTScores()[i] = FrameRead::i32();
            eng::log("parseGameOver:TScore=%d", d->getTScores()[i]);
            d->getLevels()[i] = FrameRead::i16();
            eng::log("parseGameOver:Level=%d", d->getLevels()[i]);
            // Kept as the raw bytes of the message; no card objects are made from them here.
            d->getCard()[i] = FrameRead::bytes();
            // The cards are wire bytes: logged in hex, so that no byte of them lands raw in the log.
            eng::log("parseGameOver:remainPokerStr=%s", NetLog::hex(reinterpret_cast<const unsigned char*>(d->getCard()[i].data()),
                                 long(d->getCard()[i].size()))
                         .c_str());
            d->getDLWLs()[i] = FrameRead::i8();
            eng::log("parseGameOver:DLWL=%d", d->getDLWLs()[i]);
            d->getFans()[i] = FrameRead::i32();
            eng::log("parseGameOver:Fan=%d", d->getFans()[i]);
            d->getGamePoints()[i] = FrameRead::i32();
            eng::log("parseGameOver:GamePoint=%d", d->getGamePoints()[i]);
            d->getTGamePoints()[i] = FrameRead::i32();
            eng::log("parseGameOver:TGamePoint=%d", d->getTGamePoints()[i]);
            d->getGameLevelNames()[i] = FrameRead::text();
            eng::log("parseGameOver:GameLevelName=%s", d->getGameLevelNames()[i].c_str());
            d->getAllPlayCounts()[i] = FrameRead::u16();
            eng::log("parseGameOver:AllPlayCounts=%d", d->getAllPlayCounts()[i]);
            d->getKeepWins()[i] = FrameRead::u16();
            eng::log("parseGameOver:KeepWins=%d", d->getKeepWins()[i]);
            d->getNextKeepWins()[i] = FrameRead::u16();
            eng::log("parseGameOver:NextKeepWins=%d", d->getNextKeepWins()[i]);
            d->getPlayResults()[i] = FrameRead::i8();
            d->getCurrLevel()[i] = FrameRead::i32();
            eng::log("parseGameOver::parseCommonGameOver----CurrLevel=%d", d->getCurrLevel()[i]);
        }
        // The office levels, and after them the keep-win counts, stand as runs of their own behind
        // the last player's block, so neither read can move into the loop above.
        for (size_t i = 0; i < size_t(count); ++i) {
            d->getOfficeLevel()[i] = FrameRead::i8();
            eng::log("parseGameOver::parseCommonGameOver----OfficeLevel=%d", d->getOfficeLevel()[i]);
        }
        for (size_t i = 0; i < size_t(count); ++i) d->getKeepWinCount()[i] = FrameRead::i8();
    }
    d->setISShare(FrameRead::i8());
    if (!FrameRead::whole(kOverReader, "hand result")) {
        delete d;
        return nullptr;
    }
    // Placed after the last refusal and before the hand check: a result that ran short leaves
    // music and warnings alone, while one with another play id still ends them.
    if (m_isBoomMusic) stopBoomMusic(0);
    hideLowCardsWarnings();
    // Diamonds won come with the result, stale or not.
    for (size_t i = 0; i < d->getMagicFID().size(); ++i) {
        if (d->getMagicFID()[i] != TableItem::Diamond) continue;
        UserData* user = UserData::getInstance();
        // The balance is stored as text, so it is turned into a number, summed and written back:
        // 120 with 30 won becomes 150, where joining the texts would give 12030.
        long long diamonds = StringTool::readBalance(user->getGameDiamond()) + d->getMagicNums()[i];
        user->setGameDiamond(std::to_string(diamonds));
    }
    return dropStale(d, d->getGamePlayId(), "hand result");
}

// Reads the result of a match hand and ends like parseGameOver, with music and warnings stopped
// before the hand check. No items are listed in it, so no balance changes here.
MatchGameOver* GameBasicScene::parseIMatchGameOver() {
    auto* d = new MatchGameOver();
    d->setGamePlayId(FrameRead::i32());
    d->setMatchID(FrameRead::i32());
    d->setGameID(FrameRead::i32());
    d->setCuntian(FrameRead::i8());
    d->setBoomCount(FrameRead::i8());
    d->setSnatchLord(FrameRead::i8());
    d->setDiscoverCards(FrameRead::i8());
    d->setMultiple(FrameRead::i16());
    d->setTableFee(FrameRead::i32());
    const int count = FrameRead::i8();
    d->setCount(count);
    eng::log(
        "GameBasicScene::parseIMatchGameOver----GamePlayID=%d,MatchID=%d,GameID=%d,Cuntian=%d,BoomCount=%d,"
        "SnatchLord=%d,DiscoverCards=%d,Multiple=%d,TableFee=%d,Count=%d",
        d->getGamePlayId(), d->getMatchID(), d->getGameID(), d->getCuntian(), d->getBoomCount(), d->getSnatchLord(),
        d->getDiscoverCards(), d->getMultiple(), d->getTableFee(), count);
    // Each player takes at least 30 bytes, so a count of 3 needs 90 more. A count of 0 is accepted
    // and gives a record without players.
    if (!FrameRead::countFits(count, 30, kMatchOverReader, "the result list")) {
        delete d;
        return nullptr;
    }
    if (count > 0) {
        for (int i = 0; i < count; ++i) {
            // Each list grows by one entry per round, which keeps the entries of one player at the
            // same index and lets the log line take the values just read from back().
            d->getUserID().push_back(FrameRead::i32());
            d->getUserType().push_back(FrameRead::i8());
            d->getCard().push_back(FrameRead::bytes());
            d->getRanking().push_back(FrameRead::i32());
            d->getScore().push_back(FrameRead::i32());
            d->getTScore().push_back(FrameRead::i32());
            d->getFortuneChange().push_back(FrameRead::text());
            d->getEnterFortune().push_back(FrameRead::text());
            d->getFortune().push_back(FrameRead::text());
            d->getRankingDif().push_back(FrameRead::i32());
            d->getOutFlag().push_back(FrameRead::i8());
            d->getResult().push_back(FrameRead::i8());
            d->getFan().push_back(FrameRead::i16());
            // A reference into the record, used for the log line only. It stays good because the
            // card list does not grow again before the next round.
            const std::string& cards = d->getCard().back();
            eng::log(
                "GameBasicScene::parseIMatchGameOver----UserID=%d,UserType=%d,Card=%s,Ranking=%d,Score=%d,TScore=%d,"
                "RankingDif=%d,OutFlag=%d,Result=%d,FortuneChange=%s,enterFortune=%s,Fortune=%s,Fan=%d",
                d->getUserID().back(), d->getUserType().back(),
                NetLog::hex(reinterpret_cast<const unsigned char*>(cards.data()), long(cards.size())).c_str(),
                d->getRanking().back(), d->getScore().back(), d->getTScore().back(), d->getRankingDif().back(),
                d->getOutFlag().back(), d->getResult().back(), d->getFortuneChange().back().c_str(),
                d->getEnterFortune().back().c_str(), d->getFortune().back().c_str(), d->getFan().back());
        }
        // The nicknames follow as a run of their own after the last player's block; their order is
        // the same, so index i still means the same player.
        for (int i = 0; i < count; ++i) {
            d->getNickName().push_back(FrameRead::text());
            eng::log("GameBasicScene::parseIMatchGameOver-----nickName=%s", d->getNickName().back().c_str());
        }
    }
    if (!FrameRead::whole(kMatchOverReader, "match hand result")) {
        delete d;
        return nullptr;
    }
    if (m_isBoomMusic) stopBoomMusic(0);
    hideLowCardsWarnings();
    return dropStale(d, d->getGamePlayId(), "match hand result");
}

// Reads the player's result in a match. The record carries no play id and is not tied to one hand,
// so neither dropStale nor fromTable is used; only the count check and the check for a whole frame
// can refuse it.
MatchPerformance* GameBasicScene::parseMatchPerformance() {
    auto* d = new MatchPerformance();
    d->setInstID(FrameRead::i32());
    d->setMatchID(FrameRead::i32());
    d->setRanking(FrameRead::i32());
    d->setDesc(FrameRead::text());
    d->setBestBanking(FrameRead::i32());
    const int rewards = FrameRead::i16();
    d->setRewardCount(rewards);
    // Refuses a reward count the rest of the frame cannot hold: 5 rewards need at least 60 bytes.
    if (!FrameRead::countFits(rewards, 12, "GameBasicScene::parseMatchPerformance", "the reward list")) {
        delete d;
        return nullptr;
    }
    if (rewards > 0) {
        for (int i = 0; i < rewards; ++i) {
            // The four lists grow together, so one index describes one reward in all of them.
            d->getRewardType().push_back(FrameRead::i16());
            d->getRewardData().push_back(FrameRead::i32());
            d->getUserExchID().push_back(FrameRead::i32());
            d->getRewardStr().push_back(FrameRead::text());
            eng::log("MsgMatchRequest::parseMatchPerformance--------RewardType=%d,RewardData=%d,UserExchID=%d,RewardStr=%s,",
                     d->getRewardType().back(), d->getRewardData().back(), d->getUserExchID().back(),
                     d->getRewardStr().back().c_str());
        }
    }
    // These texts stand behind the reward list and are there without rewards too, so they are read
    // outside the condition.
    d->setMatchName(FrameRead::text());
    d->setMatchAwardDesc(FrameRead::text());
    d->setMatchAwardDate(FrameRead::text());
    eng::log(
        "MsgMatchRequest::parseMatchPerformance--------instID=%d,MatchID=%d,Ranking=%d,Desc=%s,BestBanking=%d,"
        "RewardCount=%d,MatchName=%s,awardDesc=%s,awardDate=%s",
        d->getInstID(), d->getMatchID(), d->getRanking(), d->getDesc().c_str(), d->getBestBanking(), rewards,
        d->getMatchName().c_str(), d->getMatchAwardDesc().c_str(), d->getMatchAwardDate().c_str());
    if (!FrameRead::whole("GameBasicScene::parseMatchPerformance", "match result")) {
        delete d;
        return nullptr;
    }
    return d;
}

// Reads into a local struct, so there is nothing to delete when the message is refused. The action
// is passed on only if the frame is whole and, for the actions that belong to a seat, the user
// sits at this table.
void GameBasicScene::parseRoomUserAction() {
    RoomUserActionStruct a;
    a.GamezoneID = FrameRead::i32();
    a.RoomID = FrameRead::i32();
    a.UserID = FrameRead::i32();
    a.Act = FrameRead::i8();
    a.ToSeat = FrameRead::i8();
    a.reasonType = FrameRead::i8();
    if (!FrameRead::whole("GameBasicScene::parseRoomUserAction", "room action")) return;
    eng::log("GameBasicScene::parseRoomUserAction----GamezoneID=%d,RoomID=%d,UserID=%d,Act=%d,ToSeat=%d,reasonType=%d",
             a.GamezoneID, a.RoomID, a.UserID, a.Act, a.ToSeat, a.reasonType);
    // Seat-bound actions about somebody who is not at the table must not land on the own seat.
    const bool seatBound =
        a.Act == RoomAct::Ready || a.Act == RoomAct::Leave || a.Act == RoomAct::Removed || a.Act == RoomAct::Continue;
    // An id of 0 or less has no seat to look up and skips the check. Actions outside the list
    // above go through for users who are not at the table as well.
    if (seatBound && a.UserID > 0 && !fromTable(a.UserID, "room action")) return;
    // Stored before the controller is called, so that code run from ProcessRoomUserAction already
    // finds this action as the last one.
    m_lastRoomUserAction = a;
    logic()->ProcessRoomUserAction(a);
}

// Uses only the second text of the message; the other fields are read to reach it and to let the
// check cover the whole layout. The notice is shown for 5 seconds, and a frame that ran short
// shows nothing.
void GameBasicScene::parseIMatchBeginNotify() {
    FrameRead::i8();
    FrameRead::i32();
    FrameRead::text();
    FrameRead::i32();
    std::string notice = FrameRead::text();
    FrameRead::i32();
    if (!FrameRead::whole("GameBasicScene::parseIMatchBeginNotify", "match notice")) return;
    ZQToast::makeText(notice, 5.0f);
}
