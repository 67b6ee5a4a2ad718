// The lobby's readers of the rewards: the new-items message read whole, then handled by its kind.
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgRoutes.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/DailyTaskLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/RewardRead.h"
#include "View/Reward/SignInLayer.h"

namespace {

void rewardPopup(LobbyScene&, NewItemsMsg& m) {
    if (SignInLayer* sign = findWindow<SignInLayer>(LobbyTag::SignIn)) {
        UserData::getInstance()->setpNoSingle(true);
        sign->removeFromParentAndCleanup(true);
    }
    if (NewMagicLayer* popup = NewMagicLayer::create(m.first, m.kind, m.second, m.number2)) {
        popup->setPosition(eng::Vec2::ZERO);
        addToRunning(popup, 199, LobbyTag::RewardPopup);
    }
    UserData::getInstance()->setpNewFlag(true);
    RewardRead::creditItems(m.first);
    RewardRead::creditItems(m.second);
}

void currencyToasts(LobbyScene&, NewItemsMsg& m) {
    for (const MagicDataStruct& item : m.first) {
        const char* key = item.MagicFID == RewardRules::kGoldFamily      ? "text_gold_tip"
                          : item.MagicFID == RewardRules::kDiamondFamily ? "text_diamond_tip"
                                                                         : nullptr;
        if (!key) continue;
        RewardRules::creditFamily(item.MagicFID, item.MagicCount);
        ZQToast::makeText(ZQXMLManager::getInstance()->formatZQString(key, "HallScene", item.MagicCount), 5.0f);
    }
    if (!m.first.empty()) UserData::getInstance()->setpModifyUserUi(true);
}

// An empty first list is told by the message's own text.
bool creditedOrToasted(NewItemsMsg& m) {
    if (m.count1 == 0) {
        ZQToast::makeText(m.text1, 0.8f);
        return false;
    }
    RewardRead::creditItems(m.first);
    return true;
}

void honourReward(LobbyScene&, NewItemsMsg& m) {
    if (!creditedOrToasted(m)) return;
    if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) profile->showAwardFrame(m.first);
}

void dailyTaskReward(LobbyScene&, NewItemsMsg& m) {
    if (!creditedOrToasted(m)) return;
    if (DailyTaskLayer* daily = findWindowByName<DailyTaskLayer>("DailyTaskLayer")) daily->showAwardFrame(m.first);
}

void officePackContents(LobbyScene&, NewItemsMsg& m) {
    if (OfficeGiftLayer* gifts = findWindow<OfficeGiftLayer>(LobbyTag::OfficeGiftPacks))
        gifts->showDetailDailog(m.first);
}

std::string kindName(int kind) { return "new-items kind " + std::to_string(kind); }

}  // namespace

const MsgRoutes<LobbyScene, NewItemsMsg&>& LobbyScene::newItemKinds() {
    static const MsgRoutes<LobbyScene, NewItemsMsg&> table("LobbyScene", {{1001, rewardPopup},
                                                             {1002, currencyToasts},
                                                             {1114, rewardPopup},
                                                             {1115, rewardPopup},
                                                             {1116, honourReward},
                                                             {1117, dailyTaskReward},
                                                             {1118, officePackContents}},
                                                           kindName);
    return table;
}

void LobbyScene::parseNewMagicMsg() {
    NewItemsMsg m;
    if (!RewardRead::newItems(m)) return;
    // Kinds of the card table and others the lobby does not show are read and dropped.
    newItemKinds().tryRoute(*this, m.kind, m);
}
