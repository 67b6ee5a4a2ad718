/*
 * Creates and deletes the shared invitation state, and resets it.
 */
#include "Control/GameInviteDataManager.h"

namespace {
GameInviteDataManager* g_instance = nullptr;
}

GameInviteDataManager* GameInviteDataManager::getInstance() {
    if (!g_instance) g_instance = new GameInviteDataManager();
    return g_instance;
}

void GameInviteDataManager::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void GameInviteDataManager::clearCurInviteData() {
    // Saved first, because assigning a fresh object overwrites every field, these two included.
    int count = m_BuddyIdCount;
    std::vector<int> list = m_BuddyIdList;
    *this = GameInviteDataManager();
    m_BuddyIdCount = count;
    m_BuddyIdList = list;
}
