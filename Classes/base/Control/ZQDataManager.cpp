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
