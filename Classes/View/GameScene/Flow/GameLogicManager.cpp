#include "View/GameScene/Flow/GameLogicManager.h"
#include "Control/Net/MsgLordGameRequest.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"

namespace {
GameLogicManager* g_logic = nullptr;
}

GameLogicManager* GameLogicManager::getInstance() {
    if (!g_logic) g_logic = new GameLogicManager();
    return g_logic;
}

void GameLogicManager::destroyInstance() {
    if (g_logic) g_logic->release();
    g_logic = nullptr;
}

BackpackDataStruct GameLogicManager::getBackPackInfoByFid(int itemId) const {
    auto it = m_backPackInfo.find(itemId);
    return it == m_backPackInfo.end() ? BackpackDataStruct() : it->second;
}

void GameLogicManager::resetRecord() {
    m_pDialog = nullptr;
    m_pUIgameScene = nullptr;
    m_pUIMyCardLayer = nullptr;
    m_Multiple = 1;
    m_BaseMultiple = 1;
    m_CurRoomType = 0;
    m_CurInvitePlayType = 2;
    m_CurRoomBase = 0;
    m_CurJinDu.clear();
    m_nSevenDayRPTime = 0;
    m_pIsThisRoundResume = false;
    m_backPackInfo.clear();
    requestBackGameCalls = matchStatusViewCalls = matchWaitForOtherCalls = 0;
    invitePlayerResumeCalls = inviteResumeNotPlayCalls = 0;
    processResumeCalls = processMatchStartCalls = processMatchResumeCalls = 0;
    lastUserId = 0;
    lastRecord = nullptr;
    m_pUIGameTopMenuLayer = nullptr;
    m_pUIGamePlayerLayer = nullptr;
    m_CurOutCardUser = 0;
    m_LastOutCardUser = -1;
    m_GameState = 10;
    m_lastPlayPokers = kWeightValue{0, 0, 0};
    laiZiAnimEndCalls = 0;
}

void GameLogicManager::requestPass() {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->setShowPlayCardFrame(false);
    MsgLordGameRequest::sendTurnOutPoker("0");
}

void GameLogicManager::requestMinPai(std::vector<PokerObject*>* cards) {
    kPokerUint_8* bytes = PokerUtil::getPokersFromArr(cards);
    if (bytes) {
        PokerUtil::changeDataToSever(*bytes);
        MsgLordGameRequest::sendSelfMingPai(true, reinterpret_cast<const char*>(bytes->pData));
        delete bytes;
    }
    setGameState(9);
}
