// Members of the lobby that its screens do not reach: kept for the features that will call them.
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/UserData.h"
#include "Control/Platform/PlatformUtils.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Login/LogoScene.h"
#include "View/Login/PhoneLoginLayer.h"
#include "base/Director.h"

namespace {
constexpr int kBindWindowZOrder = 1000;
}

void LobbyScene::exitGame(eng::Ref*) {
    ZQToast::makeText(ZQXMLManager::getInstance()->getZQStringFromXML("room_zhunru", "Other"), 0.8f);
}

void LobbyScene::goToLogin() {
    if (LogoScene* logo = LogoScene::create()) eng::Director::getInstance()->replaceScene(logo);
}

void LobbyScene::onBind(eng::Ref*) {
    if (m_bindNode) {
        m_bindNode->removeFromParent();
        m_bindNode = nullptr;
    }
    // Built while the lobby runs, the phone window takes its binding form.
    addToRunning(eng::createAutoreleased<PhoneLoginLayer>(), kBindWindowZOrder);
}

void LobbyScene::changeFlagOnBackground(float) { UserData::getInstance()->setPlayFlag(true); }

void LobbyScene::loadOfficeListDataOnBackground(float) { PlatformUtils::showNotification(); }

void LobbyScene::goToGameFromStore() {}
