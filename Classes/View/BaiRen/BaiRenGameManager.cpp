/*
 * Creates the manager on first call, then returns that same pointer.
 */
#include "View/BaiRen/BaiRenGameManager.h"

BaiRenGameManager* BaiRenGameManager::getInstance() {
    static BaiRenGameManager* instance = new BaiRenGameManager();
    return instance;
}
