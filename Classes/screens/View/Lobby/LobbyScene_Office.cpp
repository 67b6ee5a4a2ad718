// The lobby's office replies: the office information and the office task list.
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Office/OfficeRead.h"
#include "View/Reward/NewMagicLayer.h"
#include "Control/Data/OfficeRules.h"

namespace {

constexpr int kLevelUpKind = 101;

NewMagicLayer* levelUpPopup() {
    eng::Scene* scene = runningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (child && child->getTag() == LobbyTag::RewardPopup)
            if (auto* popup = dynamic_cast<NewMagicLayer*>(child))
                if (popup->getKind() == kLevelUpKind) return popup;
    return nullptr;
}

}  // namespace

void LobbyScene::parseOfficeInfo() {
    OfficeRead::OfficeInfoReply reply;
    if (!OfficeRead::officeInfo(reply)) return;
    if (reply.count == 0) return;
    OfficeRead::storeOfficeInfo(reply);
    // The window is handed the list the lobby has stored; it does not read the frame again.
    if (OfficeLayer* office = findWindow<OfficeLayer>(LobbyTag::Office)) {
        office->showOfficeList();
        return;
    }
    OfficeLayer* office = OfficeLayer::createWithData(officeTasks);
    if (!office) return;
    placeWindow(office, LobbyTag::Office, true);
    office->showOfficeList();
}

void LobbyScene::parseTaskListData() {
    OfficeRead::TaskListReply reply;
    if (!OfficeRead::taskList(reply, true)) return;
    if (reply.cost == OfficeRules::kNoCost) return;
    officeTasks = reply.tasks;
    if (reply.notice == 1) {
        MagicDataStruct item;
        item.MagicName = reply.noticeText;
        item.ShowType = 0;
        item.MagicID = reply.costType;
        item.MagicCount = reply.noticeVariant;
        item.MagicFID = reply.cost;
        item.MagicDesc = std::to_string(reply.noticeNumber);
        // One level-up pop-up at a time: a newer notice replaces the older one; a reward pop-up of
        // another kind under the same tag stays until the player has seen it.
        while (NewMagicLayer* older = levelUpPopup()) older->removeFromParent();
        if (NewMagicLayer* popup = NewMagicLayer::create(reply.tasks, item)) {
            popup->setPosition(eng::Vec2::ZERO);
            addToRunning(popup, 199, LobbyTag::RewardPopup);
        }
        return;
    }
    if (UserData::getInstance()->getpFristUp()) return;
    if (OfficeLayerNew* office = findWindow<OfficeLayerNew>(LobbyTag::Office)) {
        office->upgradeCostType = reply.costType;
        office->upgradeCost = reply.cost;
        office->setMagicData(reply.items);
        office->refreshTaskListView(officeTasks);
    }
}
