#include "View/BaiRen/BaiRenGameManager.h"

namespace {
BaiRenGameManager* g_baiRen = nullptr;
}

BaiRenGameManager* BaiRenGameManager::getInstance() {
    if (!g_baiRen) g_baiRen = new BaiRenGameManager();
    return g_baiRen;
}

void BaiRenGameManager::destroyInstance() {
    delete g_baiRen;
    g_baiRen = nullptr;
}
