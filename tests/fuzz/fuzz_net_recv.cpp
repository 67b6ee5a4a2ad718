// Arbitrary server byte streams through the receive buffer, the frame step and the global
// dispatch into the data model, with no socket: the bytes are injected into the receive buffer.
//
// Input layout: byte 0 picks the running scene (login, lobby, card table, hundred-player); the
// rest is cut into chunks whose sizes come from the stream itself, and a chunk-size byte of 0xFF
// empties the receive buffer as going to the background does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include "2d/Scene.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Lobby/LobbyScene.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "platform/FileUtils.h"

namespace {

struct LoginLike : eng::Scene, NetRecvExecute {
    bool init() override { return eng::Scene::init(); }
    // What a scene's own reader would do: read a few fields of the message.
    void onMsgRecv(int) override {
        SocketClient* s = ZQNetWorkManager::getInstance()->getCurSocket();
        s->ReadInt();
        s->ReadString();
    }
};

bool setUp() {
    eng::setConsoleSink([](const std::string&) {});
    char tmpl[] = "/tmp/ddz-fuzz-XXXXXX";
    if (const char* dir = mkdtemp(tmpl)) eng::FileUtils::getInstance()->setWritablePath(std::string(dir) + "/");
    ZQNetWorkManager::getInstance()->Connect("", 0);
    ZQNetWorkManager::getInstance()->m_IsNotLogin = false;
    UserData::getInstance()->setUserID(500);
    return true;
}

eng::Scene* makeScene(int kind, NetRecvExecute** receiver) {
    switch (kind) {
        case 1: {
            LobbyScene* s = LobbyScene::create();
            *receiver = s;
            return s;
        }
        case 2: {
            GameBasicScene* s = GameBasicScene::create();
            *receiver = s;
            GameLogicManager::getInstance()->setpUIgameScene(s);
            return s;
        }
        case 3: {
            BaiRenBasicScene* s = BaiRenBasicScene::create();
            *receiver = s;
            return s;
        }
        default: {
            LoginLike* s = eng::createAutoreleased<LoginLike>();
            *receiver = s;
            return s;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = setUp();
    (void)ready;
    if (size == 0) return 0;

    static const int kSceneTypes[4] = {1, 2, 3, 5};
    int kind = data[0] % 4;
    NetRecvExecute* receiver = nullptr;
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = makeScene(kind, &receiver);
    eng::RefPtr<eng::Scene> keep(scene);
    director->runWithScene(scene);
    director->step(0);
    GameGlobalDataManager::getInstance()->setCurSceneType(kSceneTypes[kind]);

    SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket();
    socket->ResetRecvBuffer();
    size_t pos = 1;
    while (pos < size) {
        uint8_t control = data[pos++];
        if (control == 0xFF) {
            socket->ClearRecvBuffer();
            continue;
        }
        size_t chunk = size_t(control) * 4 + 1;
        if (chunk > size - pos) chunk = size - pos;
        socket->InjectRecvBytes(data + pos, long(chunk));
        pos += chunk;
        for (int i = 0; i < 64; ++i) {
            NetRecvExecute::FrameResult r = receiver->dispatchBufferedFrame();
            if (r != NetRecvExecute::FrameResult::Dispatched) break;
        }
    }
    while (receiver->dispatchBufferedFrame() == NetRecvExecute::FrameResult::Dispatched) {}

    // The table's controller lets go of the table when it goes, as the table's exit does.
    GameLogicManager::getInstance()->forgetTableLayers();
    director->step(0);
    eng::AutoreleasePool::getInstance()->clear();
    return 0;
}
