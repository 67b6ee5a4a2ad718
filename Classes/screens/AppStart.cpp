#include "AppStart.h"
#include <memory>
#include "AppDelegate.h"
#include "BaseCore/ChatLayer.h"
#include "BaseCore/GlobalView.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/SocketClient.h"
#include "View/GameScene/Seats/GameTaskLayer.h"
#include "Control/Platform/PlatformCallbacks.h"
#include "base/Console.h"

namespace {
// The delegate lives until the process ends; a new start (tests) replaces it.
std::unique_ptr<AppDelegate> g_delegate;
}  // namespace

void installLayerHooks() {
    // Only the lobby shows the request-wait indicator for a sent request.
    SocketClient::setRequestSentHook([] {
        if (GameGlobalDataManager::getInstance()->getCurSceneType() == SceneType::Lobby)
            GlobalView::getInstance()->loadingLayerControl();
    });
    SocketClient::setSendGate([] { return GlobalView::getInstance()->getISView(); });
    ChatLayer::setTaskPanelFactory([]() -> eng::Node* { return GameTaskLayer::createWithData(); });
}

void startApplication() {
    eng::platformLog(eng::LogPriority::Debug, "main", "startApplication");
    installLayerHooks();
    PlatformCallbacks::registerAll();
    g_delegate.reset();
    g_delegate.reset(new AppDelegate());
    g_delegate->launch();
}
