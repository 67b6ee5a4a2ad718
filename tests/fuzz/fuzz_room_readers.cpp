// Arbitrary payloads through the room, match and private-room readers, with their windows open:
// byte 0 picks the message type, the rest is its payload, framed and put into the receive buffer
// of a connection object with no network, and dispatched by the lobby scene's own receive step
// and table.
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
#include "Control/ZQDataManager.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomChestLayer.h"
#include "View/Room/RoomListLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "platform/FileUtils.h"

namespace {

const int kTypes[] = {0x060124, 0x060229, 0x060234, 0x060235, 0x06022E, 0x06022D, 0x060138, 0x06022B, 0x110903,
                      0x060131, 0x060139, 0x030102, 0x030103, 0x030104, 0x01013D, 0x01013E, 0x01013F, 0x000000};

bool setUp() { return fuzzframes::setUpEngine(500); }

// Rooms and a timed match, so the windows have something to show.
void fillStore() {
    auto* rooms = new std::vector<GameRoom*>();
    for (int i = 0; i < 3; ++i) {
        auto* r = new GameRoom();
        r->setGZID(10 + i);
        r->setEnterFortune(1000000);
        rooms->push_back(r);
    }
    ZQDataManager::getInstance()->m_gameZone.setGameRooms(2, rooms);
    auto* matches = new std::vector<MatchRoom*>();
    auto* m = new MatchRoom();
    m->setMatchID(31);
    m->setBeginType(2);
    m->setWaitTime(100);
    matches->push_back(m);
    ZQDataManager::getInstance()->m_gameZone.setMatchRooms(2, matches);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = setUp();
    (void)ready;
    if (size == 0) return 0;
    int type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];

    fillStore();
    eng::Director* director = eng::Director::getInstance();
    LobbyScene* hub = LobbyScene::create();
    if (!hub) return 0;
    eng::RefPtr<eng::Scene> keep(hub);
    director->runWithScene(hub);
    director->step(0);
    GameGlobalDataManager::getInstance()->setCurSceneType(2);
    MainViewLayer* view = hub->getpMainView();
    if (!view) return 0;
    hub->addChild(RoomListLayer::create(2), 200, LobbyTag::RoomList);
    RoomListLayer* matchChooser = RoomListLayer::create(1);
    view->addChild(matchChooser, 200, MainViewLayer::kMatchListTag);
    matchChooser->onMatchReqCallBack(31);
    view->addChild(InviteFightLayer::create(), 200, MainViewLayer::kInviteFightTag);
    hub->addChild(RoomChestLayer::create(), 1000, LobbyTag::RoomChest);
    director->step(0);

    if (!fuzzframes::injectFrame(type, data + 1, size - 1)) return 0;
    hub->dispatchBufferedFrame();
    for (int i = 0; i < 3; ++i) director->step(0.6f);

    director->step(0);
    eng::AutoreleasePool::getInstance()->clear();
    return 0;
}
