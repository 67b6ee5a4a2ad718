/*
 * Controls the game flow of a table: it turns table messages into calls of the matching handlers,
 * resets the table's state, and answers the clock and the trustee button. dataDistributedLogic
 * sends a message through tableRoutes, where deliver reads a record from the scene, lends it to a
 * handler and deletes it. One shared instance holds the state, with side seats kept as user ids
 * and layers as pointers that are null once forgetTableLayers has run, so the code checks them
 * before use.
 */
#include "View/GameScene/Flow/GameLogicManager.h"
#include "Control/Data/OfficeLadder.h"
#include <memory>
#include <type_traits>
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "Control/Data/CallLordData.h"
#include "Control/Data/GameChatData.h"
#include "Control/Data/GameStartData.h"
#include "Control/Data/GameSubstituteData.h"
#include "Control/Data/GrabLordData.h"
#include "Control/Data/JiaBeiData.h"
#include "Control/Data/LordGameOverData.h"
#include "Control/Data/MatchGameOver.h"
#include "Control/Data/MatchPerformance.h"
#include "Control/Data/MingPaiData.h"
#include "Control/Data/PlayCardData.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "Control/Data/GameRoom.h"

namespace {
GameLogicManager* g_instance = nullptr;
}

// Built on first use without a lock, so calls belong on one thread. After destroyInstance the next
// call builds a new controller with its starting values.
GameLogicManager* GameLogicManager::getInstance() {
    if (!g_instance) g_instance = new GameLogicManager();
    return g_instance;
}

void GameLogicManager::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

GameLogicManager::GameLogicManager() {
    m_LastOutCardUser = -1;
    m_Multiple = 1;
    m_BaseMultiple = 1;
    m_GameState = kGameStateIdle;
    m_CurInvitePlayType = 2;
    m_pCanDaoju = true;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/Images/Lobby/backpack.plist");
}

GameLogicManager::~GameLogicManager() {
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("res/Images/Lobby/backpack.plist");
    // Clears the shared pointer also when the last release came from elsewhere, so getInstance
    // cannot return a dead object; the check spares a newer instance.
    if (g_instance == this) g_instance = nullptr;
}

namespace {

// A row of the table messages: the scene's reader makes the record, the handler of its type takes it.
template <auto Read, auto Handle>
void deliver(GameLogicManager& controller, GameBasicScene& scene) {
    using Record = std::remove_pointer_t<std::invoke_result_t<decltype(Read), GameBasicScene&>>;
    // The record lives for this one call, so a handler that needs its data later must copy it. A
    // null from the reader means the handler is not called.
    std::unique_ptr<Record> record((scene.*Read)());
    if (record) (controller.*Handle)(record.get());
}

}  // namespace

const MsgRoutes<GameLogicManager, GameBasicScene&>& GameLogicManager::tableRoutes() {
    // Built once, on the first call. Each row must pair a reader with a handler that accepts the
    // reader's record type, or deliver does not compile.
    static const MsgRoutes<GameLogicManager, GameBasicScene&> routes(
        "the game-flow controller",
        {
            {Msg::GameChat, deliver<&GameBasicScene::parseGameChat, &GameLogicManager::ProcessChat>},
            {Msg::Substitute, deliver<&GameBasicScene::parseGameSubstitute, &GameLogicManager::ProcessSubstitute>},
            {Msg::MatchPerformance,
             deliver<&GameBasicScene::parseMatchPerformance, &GameLogicManager::ProcessMatchPerformance>},
            {Msg::MatchGameOver,
             deliver<&GameBasicScene::parseIMatchGameOver, &GameLogicManager::ProcessMatchGameOver>},
            {Msg::GameStart, deliver<&GameBasicScene::parseStartGame, &GameLogicManager::ProcessStartGame>},
            {Msg::PlayCards, deliver<&GameBasicScene::parsePlayCard, &GameLogicManager::ProcessOutCard>},
            {Msg::GameOver, deliver<&GameBasicScene::parseGameOver, &GameLogicManager::ProcessGameOver>},
            {Msg::CallLord, deliver<&GameBasicScene::parseCallLord, &GameLogicManager::ProcessCallLoard>},
            {Msg::GrabLord, deliver<&GameBasicScene::parseGrabLord, &GameLogicManager::ProcessGrabLoard>},
            {Msg::OpenHand, deliver<&GameBasicScene::parseMingPai, &GameLogicManager::ProcessMinPai>},
            {Msg::Doubling, deliver<&GameBasicScene::parseJiaBei, &GameLogicManager::ProcessJiaBei>},
        });
    return routes;
}

bool GameLogicManager::dataDistributedLogic(int type, GameBasicScene& message) {
    return tableRoutes().tryRoute(*this, type, message);
}

// keepMatchNotices leaves the match notices, promotion and tips up. keepSeats spares the seat
// data, while the cards played at the side seats are cleared either way.
void GameLogicManager::resetGameInfo(bool keepMatchNotices, bool keepSeats) {
    m_LandLordId = 0;
    clearLastPlayPokers();
    setLaiziNumber(0);
    m_LastOutCardUser = -1;
    if (m_pUIMyCardLayer) m_pUIMyCardLayer->reset();
    // The multiple returns to its start value, taken from the match room, the invitation or the
    // current game room by room type. Without the top menu layer this step leaves both multiples
    // as they were.
    if (m_pUIGameTopMenuLayer) {
        ZQDataManager* data = ZQDataManager::getInstance();
        RoomInfo* bar = m_pUIgameScene ? m_pUIgameScene->getRoomInfo() : nullptr;
        if (m_CurRoomType == RoomPlay::Match) {
            m_BaseMultiple = m_Multiple = data->m_curMatchRoom.getBaseFan();
        } else if (m_CurRoomType == RoomPlay::Private) {
            GameInviteDataManager* invite = GameInviteDataManager::getInstance();
            m_BaseMultiple = invite->getBaseMultiple();
            if (bar) bar->updateBase(invite->getBaseFortone());
            m_Multiple = m_BaseMultiple;
        } else {
            m_BaseMultiple = m_Multiple = data->m_curGameRoom.getMultiple();
        }
        if (bar) bar->updateMultiple(m_Multiple);
    }
    if (m_pUIgameScene) {
        m_pUIgameScene->setSubstituteEnable(false);
        m_pUIgameScene->removeChooseLaiziTable();
        m_pUIgameScene->hideChatMenuBtn();
        if (!keepMatchNotices) {
            m_pUIgameScene->hideMatchNoticeDlg();
            m_pUIgameScene->hideMatchNoticeDlg2();
            m_pUIgameScene->hideMatchPromotion();
            m_pUIgameScene->hideMatchTipsToast();
        }
        m_pUIgameScene->hideInvitePSWToast();
    }
    if (m_pUIGamePlayerLayer) {
        NpcPlayer* left = leftSeat();
        NpcPlayer* right = rightSeat();
        if (!keepSeats) {
            m_pUIGamePlayerLayer->resetAllData();
            if (left) left->resetAllData();
            if (right) right->resetAllData();
        }
        m_pUIGamePlayerLayer->reset(keepSeats);
        if (left) left->clearOutCard();
        if (right) right->clearOutCard();
    }
    closeFrontGlobalUI();
}

// Goes further than resetGameInfo: layer pointers, seat ids and flags are dropped too. The room
// type and the backpack counts keep their values.
void GameLogicManager::resetInstanceData() {
    m_Multiple = 1;
    m_CurInvitePlayType = 2;
    m_BaseMultiple = 1;
    forgetTableLayers();
    m_IsGameStart = m_IsXuJu = m_IsInviteFightOver = m_IsMatchOver = m_IsGameOver = false;
    m_CurOutCardUser = 0;
    m_LastOutCardUser = -1;
    m_LandLordId = m_LeftUserId = m_RightUserId = 0;
    m_StepTime = m_JiaBeiTime = 0;
    m_pGlobelTag = 0;
    m_pNoCallCount = 0;
    m_GameState = kGameStateIdle;
}

// Clears the pointers and removes nothing from the scene; after it the table code skips its work
// on layers instead of using ones that may be gone.
void GameLogicManager::forgetTableLayers() {
    m_pUIgameScene = nullptr;
    m_pUIGameTopMenuLayer = nullptr;
    m_pUIGamePlayerLayer = nullptr;
    m_pUIMyCardLayer = nullptr;
    m_pUIGameOverLayer = nullptr;
    m_pUIMatchResultLayer = nullptr;
    m_pUIToast = nullptr;
    m_pMingPaiLayer = nullptr;
    m_pDialog = nullptr;
    m_dealDelayPlayId = 0;
}

// Tests the side seats first and gives the own seat for anything else, unknown ids included. Empty
// seats are stored as 0, so id 0 gives the left seat while that one is empty. Use isAtTable first
// when the id may not belong here.
PlayerSite GameLogicManager::getPlaySite(int userId) const {
    if (userId == m_LeftUserId) return kSiteLeft;
    if (userId == m_RightUserId) return kSiteRight;
    return kSiteSelf;
}

bool GameLogicManager::isAtTable(int userId) const {
    if (userId == 0) return false;
    return userId == UserData::getInstance()->getUserID() || userId == m_LeftUserId || userId == m_RightUserId;
}

NpcPlayer* GameLogicManager::leftSeat() const {
    return m_pUIGamePlayerLayer ? m_pUIGamePlayerLayer->getnpcLeft() : nullptr;
}

NpcPlayer* GameLogicManager::rightSeat() const {
    return m_pUIGamePlayerLayer ? m_pUIGamePlayerLayer->getnpcRight() : nullptr;
}

bool GameLogicManager::isWildcardRoom() const {
    return m_CurRoomType == RoomPlay::Wildcard || (m_CurRoomType == RoomPlay::Private && m_CurInvitePlayType == RoomPlay::Wildcard);
}

bool GameLogicManager::ownIsLandlord() const {
    // The landlord id is 0 after a reset; the first test keeps a user id of 0 from matching it.
    return m_LandLordId != 0 && m_LandLordId == UserData::getInstance()->getUserID();
}

BackpackDataStruct GameLogicManager::getBackPackInfoByFid(int itemId) const {
    auto it = m_backPackInfo.find(itemId);
    // An unknown item gives a default record and adds no entry to the map.
    return it == m_backPackInfo.end() ? BackpackDataStruct() : it->second;
}

void GameLogicManager::minusPropNumOfGame(int itemId) {
    auto it = m_backPackInfo.find(itemId);
    // Stops at 0 and keeps the entry: a count of 1 becomes 0, and a further call changes nothing.
    if (it != m_backPackInfo.end() && it->second.MagicCount >= 1) --it->second.MagicCount;
}

int GameLogicManager::GradeToNumber(int grade, int half) { return OfficeLadder::stepOf(grade, half); }

void GameLogicManager::playBaoJinAgain(float) {
    if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playEffectWithKey("baojin");
}

void GameLogicManager::canceluseKeepWin(eng::Ref*) {
    if (m_pDialog) {
        m_pDialog->removeFromParentAndCleanup(true);
        m_pDialog = nullptr;
    }
    if (m_IsShowOffice) {
        if (m_pUIgameScene) m_pUIgameScene->showOffice(0);
        m_IsShowOffice = false;
    }
    if (eng::Scene* scene = runningScene())
        if (eng::Node* relief = scene->getChildByTag(kTableReliefGrant)) relief->setVisible(true);
}

void GameLogicManager::autoTestStartGame(float) {
    // A missing setting counts as 0. Above Off, the seat is handed to the trustee, so the test
    // hand needs no taps.
    if (eng::Configuration::getInstance()->getValue("vexel.tavin.debugmode", eng::Value(0)).asInt() > TestPlay::Off)
        MsgGameCommonRequest::sendSubstituteRequest(Trustee::On, Trustee::ClockRanOut);
}

void GameLogicManager::autoTestEndGame(float) {
    if (eng::Configuration::getInstance()->getValue("vexel.tavin.debugmode", eng::Value(0)).asInt() !=
        TestPlay::PlayAndLeave)
        return;
    if (m_pUIgameScene) m_pUIgameScene->endGameOverTime();
    // Uses the menu's own return callback, so a test run leaves the table by the same path as a
    // player.
    TopMenuReturnCallback(nullptr);
}

// ---------------------------------------------------------------- chat and trustee

void GameLogicManager::ProcessChat(GameChatData* data) {
    if (!data || !m_pUIgameScene) return;
    // A sender at neither side seat is shown at the own seat, as getPlaySite falls back to it.
    m_pUIgameScene->showChatContent(getPlaySite(data->getFromUserID()), data->getChatContent());
}

void GameLogicManager::ProcessSubstitute(GameSubstituteData* data) {
    if (!data || data->getUserID() != UserData::getInstance()->getUserID()) return;
    removeToast();
    const bool on = data->getType() == Trustee::On;
    if (m_pUIMyCardLayer) m_pUIMyCardLayer->setSubtitude(on);
    if (m_pUIgameScene) m_pUIgameScene->setSubstituteEnable(!on);
    if (on) {
        if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->hideAllBtnFrame();
        return;
    }
    // Seat 0 is the own one. Out of turn there is nothing to ask; in turn, the buttons hidden when
    // the trustee began are shown again for the step the game has reached.
    if (m_CurOutCardUser != 0) return;
    if (m_pUIMyCardLayer) m_pUIMyCardLayer->removeMyOutCards();
    switch (m_GameState) {
        case kGameStateCallLord:
            showMyJDZFrame(m_pNoCallCount);
            break;
        case kGameStateGrabLord:
            showMyQDZFrame();
            break;
        case kGameStateMingPai:
            showMyMinPaiFrame();
            break;
        case kGameStatePlaying:
            // The hand was closed to clicks while the server played the seat: it opens again, or
            // stays greyed under the no-bigger notice when nothing beats the last play (a tap
            // then passes), as at any turn.
            if (m_pUIMyCardLayer) m_pUIMyCardLayer->setNoBiggerTipsShow(true);
            showMyPlayBtnFrame();
            break;
        default:
            break;
    }
}

void GameLogicManager::onClockTimeOut() {
    // The buttons and the wildcard table go in every case, even when the trustee plays or the
    // connection is down and no request follows.
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->hideAllBtnFrame();
    if (m_pUIgameScene) m_pUIgameScene->removeChooseLaiziTable();
    const bool autoPlay = m_pUIMyCardLayer && m_pUIMyCardLayer->getIsAutoPlay();
    // Cut off, the hand may have gone on at the server: nothing is asked for a turn it may have
    // played already, and the way back brings the table as it stands.
    const bool cut = ZQNetWorkManager::getInstance()->awaitsWayBack();
    if (!autoPlay && !cut) {
        // In the open-hand step the landlord declines. When calling, grabbing or playing in turn,
        // the seat goes to the trustee, except that a hand with nothing to beat the last play
        // passes.
        if (m_GameState == kGameStateMingPai && getPlaySite(m_LandLordId) == 0) {
            requestNoMinPai();
        } else if ((m_GameState == kGameStateCallLord || m_GameState == kGameStateGrabLord) && m_CurOutCardUser == 0) {
            MsgGameCommonRequest::sendSubstituteRequest(Trustee::On, Trustee::ClockRanOut);
        } else if (m_GameState == kGameStatePlaying && m_CurOutCardUser == 0) {
            if (m_pUIMyCardLayer && m_pUIMyCardLayer->checkNoBiggerTips())
                requestPass();
            else
                MsgGameCommonRequest::sendSubstituteRequest(Trustee::On, Trustee::ClockRanOut);
        }
    }
    // Runs whether or not a request was sent above. The comparison relies on the waiting states
    // being numbered up to kGameStateLastWaiting, so a new state must be placed on the right side
    // of it. An open game-over layer keeps the time-up call away.
    if (m_CurRoomType == RoomPlay::Private && m_GameState <= kGameStateLastWaiting) {
        m_GameState = kGameStateIdle;
        m_IsInviteFightOver = true;
        if (!m_pUIGameOverLayer && m_pUIgameScene) m_pUIgameScene->onInviteFightWaitTimeUp();
    }
}

void GameLogicManager::TopMenuTrusteeCallback(eng::Ref*) {
    // Sends the request and changes nothing here: the hand and buttons switch when the answer
    // reaches ProcessSubstitute. Chosen marks the player's own decision, unlike ClockRanOut.
    MsgGameCommonRequest::sendSubstituteRequest(Trustee::On, Trustee::Chosen);
}
