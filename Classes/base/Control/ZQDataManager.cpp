#include "Control/ZQDataManager.h"

namespace {
ZQDataManager* g_instance = nullptr;
}

ZQDataManager* ZQDataManager::getInstance() {
    if (!g_instance) g_instance = new ZQDataManager();
    return g_instance;
}

void ZQDataManager::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

// The lobby calls this on its way in: the room, the match and the start record of the table just
// left must not be taken for the next one's.
void ZQDataManager::destroy() {
    m_curGameRoom = GameRoom();
    m_curMatchRoom = MatchRoom();
    m_startData = GameStartData();
}
