#include "View/Room/RoomLobbyReaders.h"
#include <memory>
#include <vector>
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgMatchRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/LobbyInviteRecordLayer.h"
#include "View/Room/RoomListLayer.h"
#include "View/Room/RoomRead.h"
#include "View/Room/RoomUi.h"
#include "base/Console.h"

using namespace RoomRead;

namespace {

MainViewLayer* mainView() {
    LobbyScene* lobby = runningAs<LobbyScene>();
    return lobby ? lobby->getpMainView() : nullptr;
}

// A stored room list opens or refreshes the chooser: through the office window when it is open
// (it asked), else through the lobby's main view.
void openRoomList(int playType) {
    if (auto* older = findWindow<OfficeLayer>(LobbyTag::Office))
        older->openRoomListNomal(playType);
    else if (auto* newer = findWindow<OfficeLayerNew>(LobbyTag::Office))
        newer->openRoomListNomal(playType);
    else if (MainViewLayer* view = mainView())
        view->openRoomListNomal(playType);
}

// One room of a Msg::RoomList block, in wire order.
GameRoom* readRoom(int gameId) {
    auto* r = new GameRoom();
    r->setGameId(gameId);
    r->setGZID(i32());
    r->setName(str());
    r->setZoneWin(i8());
    r->setStatus(i8());
    r->setDescription(str());
    r->setAcount(u16());
    r->setPlayerCount(u16());
    r->setPlayType(u16());
    r->setMultiple(u16());
    r->setEnterFortune(i32());
    r->setZoneType(u16());
    r->setInvite(i8());
    r->setFortuneBase(i32());
    r->setPointBase(i32());
    r->setLevelMinLimit(i32());
    r->setLevelMaxLimit(i32());
    r->setPresentBean(i8());
    r->setPlayedCount(u16());
    r->setTableFee(i32());
    r->setRecordCardFalg(i8());
    r->setAntiCheatFlag(i8());
    r->setLockFlag(i8());
    r->setRoomMaxFortune(i32());
    r->setRoomAwardInfo(str());
    return r;
}

void freeRooms(std::vector<GameRoom*>* rooms) {
    if (!rooms) return;
    for (GameRoom* r : *rooms) delete r;
    delete rooms;
}

void freeMatches(std::vector<MatchRoom*>* matches) {
    if (!matches) return;
    for (MatchRoom* m : *matches) delete m;
    delete matches;
}

MatchRoom* findMatch(int matchId, int* kind = nullptr) {
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    if (MatchRoom* m = zone.getMatchRoomByID(1, matchId)) {
        if (kind) *kind = 1;
        return m;
    }
    if (MatchRoom* m = zone.getMatchRoomByID(2, matchId)) {
        if (kind) *kind = 2;
        return m;
    }
    return nullptr;
}

}  // namespace

RoomListLayer* RoomLobbyReaders::roomChooser() { return findWindow<RoomListLayer>(LobbyTag::RoomList); }

RoomListLayer* RoomLobbyReaders::matchChooser() {
    MainViewLayer* view = mainView();
    return view ? dynamic_cast<RoomListLayer*>(view->getChildByTag(kMatchChooserTag)) : nullptr;
}

InviteFightLayer* RoomLobbyReaders::inviteWindow() {
    MainViewLayer* view = mainView();
    return view ? dynamic_cast<InviteFightLayer*>(view->getChildByTag(kInviteWindowTag)) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Room list

void RoomLobbyReaders::parseRoomListData() {
    int blocks = u16();
    for (int b = 0; b < blocks; ++b) {
        int gameId = i32();
        i32();
        int count = u16();
        if (overrun()) break;
        if (count == 0) break;
        // A room takes at least 58 bytes with its half-grade byte: a count the frame cannot hold is
        // cut to what it can.
        count = fits(count, 58);
        std::unique_ptr<std::vector<GameRoom*>, void (*)(std::vector<GameRoom*>*)> list(new std::vector<GameRoom*>(),
                                                                                        freeRooms);
        for (int i = 0; i < count && !overrun(); ++i) list->push_back(readRoom(gameId));
        for (GameRoom* r : *list) r->setOfficeLevl(i8());
        if (overrun() || list->empty()) {
            eng::log("LobbyScene parseRoomListData: block %d is cut short, it and the rest are dropped", b);
            break;
        }
        if (list->size() == 1) {
            // A one-room block starts that room at once and is not stored; the blocks after it
            // are still read and stored.
            if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->LobbyStartGame((*list)[0]);
            continue;
        }
        int playType = list->back()->getPlayType();
        ZQDataManager::getInstance()->m_gameZone.setGameRooms(playType, list.release());
        openRoomList(playType);
    }
}

// ---------------------------------------------------------------------------------------------
// Match list and match replies

void RoomLobbyReaders::parseIMatchListResp() {
    int gameId = i32();
    std::string curTime = str();
    int count = fits(i16(), 40);
    std::vector<MatchRoom*> read;
    for (int i = 0; i < count && !overrun(); ++i) {
        auto* m = new MatchRoom();
        m->setGameId(gameId);
        m->setCurTime(curTime);
        m->setMatchID(i32());
        m->setMatchtype(i8());
        m->setBeginType(i8());
        m->setMatchPartCount(i8());
        m->setMatchName(str());
        m->setHot(i8());
        m->setMatchTime(str());
        m->setSignupTerm(str());
        m->setSignupPlayer(i32());
        m->setSignupFlag(i8());
        m->setWaitTime(StringTool::stringToLongLong(str()));
        m->setIntervalTime(i32());
        m->setTicketFID(i32());
        m->setCurPlayingPlayer(i32());
        m->setTableFee(i32());
        m->setEntryFortune(i32());
        m->setBaseFan(i16());
        read.push_back(m);
    }
    auto* kind1 = new std::vector<MatchRoom*>();
    auto* kind2 = new std::vector<MatchRoom*>();
    for (MatchRoom* m : read) {
        int begin = m->getBeginType();
        if (begin == 1)
            kind1->push_back(m);
        else if (begin >= 2 && begin <= 4)
            kind2->push_back(m);
        else
            delete m;
    }
    // One win-type byte per kept entry, grouped by kind.
    for (MatchRoom* m : *kind1) m->setWinType(i8());
    for (MatchRoom* m : *kind2) m->setWinType(i8());
    if (overrun()) {
        eng::log("LobbyScene parseIMatchListResp: the reply is shorter than its entries, dropped");
        freeMatches(kind1);
        freeMatches(kind2);
        return;
    }
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    zone.setMatchRooms(1, kind1);
    zone.setMatchRooms(2, kind2);
    if (MainViewLayer* view = mainView()) view->openMatchRoomList(false, count);
}

void RoomLobbyReaders::parseIMatchSignupResp() {
    int matchId = i32();
    int action = i8();
    int result = i8();
    long long wait = StringTool::stringToLongLong(str());
    if (overrun()) {
        eng::log("LobbyScene parseIMatchSignupResp: the reply is cut short, dropped");
        return;
    }
    eng::log("LobbyScene parseIMatchSignupResp----->> matchId = %d,action = %d,result = %d", matchId, action, result);
    if (result == 0) {
        int kind = 0;
        if (MatchRoom* m = findMatch(matchId, &kind)) {
            if (action == 1) {
                m->setSignupFlag(1);
                if (kind == 2) m->setWaitTime(wait);
            } else {
                m->setSignupFlag(0);
            }
        }
        MainViewLayer* view = mainView();
        if (!view) return;
        if (action == 1)
            view->onMatchReqCallBack(matchId);
        else
            ZQToast::makeText(zqText("room_quitSuccess", RoomUi::kSection), 0.8f);
        view->updateRoomList();
        return;
    }
    if (action != 1) {
        ZQToast::makeText(zqText("room_quitFail", RoomUi::kSection), 0.8f);
        return;
    }
    static const int kListed[] = {1, 4, 5, 7, 9, 10, 11, 12, 13};
    std::string key = "room_requestFail";
    for (int code : kListed)
        if (code == result) key = "room_requestFail_code" + std::to_string(code);
    ZQToast::makeText(zqText(key, RoomUi::kSection), 0.8f);
    if (result == 5) MsgMatchRequest::sendIMatchListReq(2, 0);
}

void RoomLobbyReaders::parseIMatchBeginNotify() {
    i8();
    i32();
    str();
    i32();
    std::string message = str();
    i32();
    if (overrun()) {
        eng::log("LobbyScene parseIMatchBeginNotify: the notice is cut short, dropped");
        return;
    }
    ZQToast::makeText(message, 5.0f);
}

void RoomLobbyReaders::parseIMatchSignupNotify() {
    int matchId = i32();
    int signedUp = i32();
    if (overrun()) {
        eng::log("LobbyScene parseIMatchSignupNotify: the notice is cut short, dropped");
        return;
    }
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    if (MatchRoom* m = zone.getMatchRoomByID(1, matchId)) m->setSignupPlayer(signedUp);
    if (MatchRoom* m = zone.getMatchRoomByID(2, matchId)) m->setSignupPlayer(signedUp);
    if (MainViewLayer* view = mainView()) view->updateRoomList();
}

void RoomLobbyReaders::parseIMatchLastWinList() {
    int count = fits(i16(), 2);
    for (int i = 0; i < count && !overrun(); ++i) str();
}

// ---------------------------------------------------------------------------------------------
// Private rooms

void RoomLobbyReaders::parseRoomPlayList() {
    RoomPlayListStruct record;
    record.GamezoneID = i32();
    record.RoomID = i32();
    record.TimeStr = str();
    record.RoomInfoStr = str();
    int users = fits(i16(), 10);
    int own = UserData::getInstance()->getUserID();
    const int right = GameLogicManager::getInstance()->getRightUserId();
    const int left = GameLogicManager::getInstance()->getLeftUserId();
    for (int i = 0; i < users && !overrun(); ++i) {
        int id = i32();
        std::string nick = str();
        int total = i32();
        size_t at = RoomPlayListStruct::seatPosition(record.UserID, id, own, right, left);
        record.UserID.insert(record.UserID.begin() + long(at), id);
        record.NickName.insert(record.NickName.begin() + long(at), nick);
        record.TScore.insert(record.TScore.begin() + long(at), total);
    }
    record.UserCount = int(record.UserID.size());
    int hands = fits(i16(), 10);
    for (int h = 0; h < hands && !overrun(); ++h) {
        record.PlayId.push_back(i32());
        record.FirstPlayerID.push_back(i32());
        int n = fits(i16(), 8);
        record.count.push_back(n);
        std::vector<int> ids, scores;
        for (int k = 0; k < n && !overrun(); ++k) {
            int id = i32();
            int score = i32();
            size_t at = RoomPlayListStruct::seatPosition(ids, id, own, right, left);
            ids.insert(ids.begin() + long(at), id);
            scores.insert(scores.begin() + long(at), score);
        }
        record.UserId2.push_back(ids);
        record.Score.push_back(scores);
    }
    record.PlayCount = int(record.PlayId.size());
    if (overrun()) {
        eng::log("LobbyScene parseRoomPlayList: the record is cut short, dropped");
        return;
    }
    // Each record opens a further window above any open one.
    if (LobbyInviteRecordLayer* window = LobbyInviteRecordLayer::createWithData(record)) {
        window->setPosition(eng::Vec2::ZERO);
        addToRunning(window, 1000);
    }
}
