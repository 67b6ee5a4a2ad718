// Arbitrary payloads through the readers of the lobby's windows (the shop, rewards, friends and
// guild, ranks, profile, boards, mail, office) and of the hundred-player mode, with those windows
// open: byte 0 picks the scene (the lobby with a group of windows, or the hundred-player table), byte 1 a
// row of the running scene's table or of the global dispatch, the rest is the row's payload, framed
// and put into the receive buffer of a connection object with no network, and dispatched by the
// scene's own receive step.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "FuzzFrames.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Mail/MailLayer.h"
#include "View/Mail/NoticeLayer.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/RankLayer.h"
#include "View/Reward/ActivityLayer.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/DailyTaskLayer.h"
#include "View/Reward/SignInLayer.h"
#include "View/Reward/TequanLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Reward/VipLayer.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/GiftBagLayer.h"
#include "View/Shop/PropShopLayer.h"
#include "View/Social/FriendLayer.h"
#include "View/Social/GuildLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "platform/FileUtils.h"

namespace {

constexpr int kOwn = 500;

bool setUp() { return fuzzframes::setUpEngine(kOwn); }

template <class Routes>
void addKeys(const Routes& routes, std::vector<int>& keys) {
    for (const auto& row : routes.rows()) keys.push_back(row.key);
}

// The types a scene reads: its own table's, then the global dispatch's; the root result last.
const std::vector<int>& lobbyTypes() {
    static const std::vector<int> types = [] {
        std::vector<int> keys;
        addKeys(LobbyScene::msgRoutes(), keys);
        addKeys(NetRecvExecute::globalRoutes(), keys);
        keys.push_back(0);
        return keys;
    }();
    return types;
}
const std::vector<int>& bairenTypes() {
    static const std::vector<int> types = [] {
        std::vector<int> keys;
        addKeys(BaiRenBasicScene::msgRoutes(), keys);
        addKeys(NetRecvExecute::globalRoutes(), keys);
        keys.push_back(0);
        return keys;
    }();
    return types;
}

void open(eng::Scene* scene, eng::Node* window, int tag, const char* name = nullptr) {
    if (!window) return;
    if (name) window->setName(name);
    scene->addChild(window, 200, tag);
}

// The windows of the newer subsystems that answer replies, each under the tag (or name) its
// readers find, by group: the shop, rewards, friends and guild, ranks and profile, mail and office.
// Fewer windows a run keep the runs quick; the last group opens them all.
constexpr int kGroups = 6;
void openWindows(eng::Scene* lobby, int group) {
    const bool all = group == kGroups - 1;
    if (all || group == 0) {
        open(lobby, ChargeLayer::create(), LobbyTag::ChargeCentre);
        open(lobby, FundLayer::create(), LobbyTag::Fund);
        open(lobby, GiftBagLayer::create(), LobbyTag::GiftPacks);
        open(lobby, PropShopLayer::create(1006), LobbyTag::PropShop);
    }
    if (all || group == 1) {
        open(lobby, SignInLayer::create(), LobbyTag::SignIn);
        open(lobby, BackpackLayer::create(), LobbyTag::Backpack);
        open(lobby, TequanLayer::create(1), LobbyTag::PrivilegeCards);
        open(lobby, DailyTaskLayer::create(), -1, "DailyTaskLayer");
        open(lobby, TurnplateLayer::create(1), LobbyTag::PrizeWheel);
        open(lobby, ActivityLayer::create(), LobbyTag::Activities);
        open(lobby, VipLayer::create(), LobbyTag::Vip);
    }
    if (all || group == 2) {
        open(lobby, FriendLayer::createWithOpenType(1), LobbyTag::Friends);
        open(lobby, GuildLayer::create(), LobbyTag::Guild);
    }
    if (all || group == 3) {
        open(lobby, RankLayer::create(), LobbyTag::Leaderboards);
        open(lobby, UserInfoLayer2::createWithUserid(std::to_string(kOwn), 1), LobbyTag::Profile);
    }
    if (all || group == 4) {
        open(lobby, MailLayer::create(), LobbyTag::Mail);
        open(lobby, NoticeLayer::create(), LobbyTag::Notices);
        open(lobby, OfficeLayerNew::create(), LobbyTag::Office);
        open(lobby, OfficeGiftLayer::create(), LobbyTag::OfficeGiftPacks);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = setUp();
    (void)ready;
    if (size < 2) return 0;
    // Byte 0: the hundred-player table, or the lobby with one group of windows.
    const int pick = data[0] % (kGroups + 1);
    const bool bairen = pick == kGroups;
    const std::vector<int>& types = bairen ? bairenTypes() : lobbyTypes();
    const int type = types[data[1] % types.size()];

    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = nullptr;
    NetRecvExecute* receiver = nullptr;
    if (bairen) {
        BaiRenBasicScene* s = BaiRenBasicScene::create();
        scene = s;
        receiver = s;
    } else {
        LobbyScene* s = LobbyScene::create();
        scene = s;
        receiver = s;
    }
    if (!scene) return 0;
    eng::RefPtr<eng::Scene> keep(scene);
    director->runWithScene(scene);
    director->step(0);
    GameGlobalDataManager::getInstance()->setCurSceneType(bairen ? 5 : 2);
    if (!bairen) openWindows(scene, pick);
    director->step(0);

    if (!fuzzframes::injectFrame(type, data + 2, size - 2)) return 0;
    receiver->dispatchBufferedFrame();
    for (int i = 0; i < 3; ++i) director->step(0.6f);

    GameLogicManager::getInstance()->forgetTableLayers();
    director->step(0);
    eng::AutoreleasePool::getInstance()->clear();
    return 0;
}
