/*
 * Creates the shared scene and game state on first use, deletes it on request, and resets its
 * current game and play ids.
 */
#include "Control/GameGlobalDataManager.h"

namespace {
GameGlobalDataManager* g_instance = nullptr;
}

GameGlobalDataManager* GameGlobalDataManager::getInstance() {
    if (!g_instance) g_instance = new GameGlobalDataManager();
    return g_instance;
}

void GameGlobalDataManager::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void GameGlobalDataManager::clearCurGameData() {
    m_CurGameId = 0;
    m_CurPlayId = 0;
}
