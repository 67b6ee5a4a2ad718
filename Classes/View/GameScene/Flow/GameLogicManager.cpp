/*
 * Holds the shared game logic object and sends the player's pass and show-hand requests to the
 * server.
 */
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
    // Gives up this file's reference; the object may outlive the call if others hold one.
    if (g_logic) g_logic->release();
    g_logic = nullptr;
}

BackpackDataStruct GameLogicManager::getBackPackInfoByFid(int itemId) const {
    auto it = m_backPackInfo.find(itemId);
    // An unknown id gives a default-constructed entry and adds nothing to the map.
    return it == m_backPackInfo.end() ? BackpackDataStruct() : it->second;
}

void GameLogicManager::requestPass() {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->setShowPlayCardFrame(false);
    MsgLordGameRequest::sendTurnOutPoker("0");
}

void GameLogicManager::requestMinPai(std::vector<PokerObject*>* cards) {
    kPokerUint_8* bytes = PokerUtil::getPokersFromArr(cards);
    if (bytes) {
        // The bytes are converted in place, so this must precede the send.
        PokerUtil::changeDataToSever(*bytes);
        MsgLordGameRequest::sendSelfMingPai(true, reinterpret_cast<const char*>(bytes->pData));
        delete bytes;
    }
    // The state changes even when no bytes were produced and nothing was sent.
    setGameState(9);
}
