#include "support/GameReset.h"
#include "AppStart.h"
#include "BaseCore/AnimatePacker3.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/Singleton.h"
#include "BaseCore/ZQAnimation.h"
#include "BaseCore/ZQBTools/LogUtil.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/AccountUtils.h"
#include "Control/Data/OfficeReward.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/NetLog.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "Control/Platform/SDKUtils.h"
#include "Control/Platform/YunvaUtils.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "Control/ZQDataManager.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/Flow/GameLogicManager.h"

namespace test {

void resetGameSingletons() {
    // What the start entry hands the lower layers, for tests that build scenes without it.
    installLayerHooks();
    // The views and the game flow first: they may still hold records of the data managers.
    GameLogicManager::destroyInstance();
    BaiRenGameManager::destroyInstance();
    GlobalView::destroyInstance();
    ZQAnimation::destroyInstance();
    Singleton<AnimatePacker3>::destroyInstance();
    // The connection (and its connection object).
    ZQNetWorkManager::destroyInstance();
    // Data.
    UserData::destroyInstance();
    OfficeReward::destroyInstance();
    ZQDataManager::destroyInstance();
    GameGlobalDataManager::destroyInstance();
    GameInviteDataManager::destroyInstance();
    GameMatchDataManager::destroyInstance();
    AccountUtils::destroyInstance();
    // Platform services, sound, text table and log.
    PlantformChargeUtils::destroyInstance();
    SDKUtils::destroyInstance();
    YunvaUtils::destroyInstance();
    GameSoundManager::destroyInstance();
    ZQSoundManager::destroyInstance();
    ZQXMLManager::destroyInstance();
    LogUtil::destroyInstance();
    // Process-wide state that is not a singleton.
    setLaiziNumber(0);
    NetLog::setObserver(nullptr);
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
}

}  // namespace test
