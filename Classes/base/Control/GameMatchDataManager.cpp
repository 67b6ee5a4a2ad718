/*
 * Creates the shared match record on first request, frees it on demand, and resets it in place, so
 * pointers to it survive a reset.
 */
#include "Control/GameMatchDataManager.h"

namespace {
GameMatchDataManager* g_instance = nullptr;
}

GameMatchDataManager* GameMatchDataManager::getInstance() {
    if (!g_instance) g_instance = new GameMatchDataManager();
    return g_instance;
}

void GameMatchDataManager::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void GameMatchDataManager::clearCurMatchData() {
    // Read before the assignment below overwrites every field, the win type included.
    short winType = m_WinType;
    *this = GameMatchDataManager();
    m_WinType = winType;
}
