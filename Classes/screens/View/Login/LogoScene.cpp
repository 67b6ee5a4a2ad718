/*
 * Shows one picture over the visible area and moves on to the login scene by a one-shot timer
 * armed in onEnter. The timer is the sole way forward here, and onExit drops all callbacks so that
 * none fires on a scene that has been left.
 */
#include "View/Login/LogoScene.h"
#include "2d/Sprite.h"
#include "BaseCore/GlobalView.h"
#include "View/Login/LoginScene.h"
#include "base/Console.h"
#include "base/Director.h"

void LogoScene::onEnter() {
    // A splash after a long absence must not show notices or the wait layer of the old screens.
    GlobalView::getInstance()->close();
    eng::Scene::onEnter();
    eng::Director* director = eng::Director::getInstance();
    eng::Size visible = director->getVisibleSize();
    eng::Vec2 origin = director->getVisibleOrigin();
    if (eng::Sprite* logo = eng::Sprite::create(kLogoPicture)) {
        logo->setContentSize(visible);
        // The visible area need not start at 0,0: with origin 0,60 and size 1280x600 the centre is
        // 640,360.
        logo->setPosition(eng::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
        addChild(logo, kLogoZOrder);
    }
    scheduleOnce(&LogoScene::goToLogonScene, kShowSeconds);
}

void LogoScene::onExit() {
    eng::Scene::onExit();
    unscheduleAllCallbacks();
}

void LogoScene::goToLogonScene(float) {
    // If no login scene can be made, the logo stays on screen.
    if (LoginScene* login = eng::createAutoreleased<LoginScene>()) eng::Director::getInstance()->replaceScene(login);
}

void LogoScene::showVideo() { eng::log("LogoScene: no video player for %s; the logo stays", kVideoFile); }

void LogoScene::videoEventCallback(eng::Ref*, int eventType) {
    if (eventType == kVideoCompleted) videoPlayOverCallback();
}

void LogoScene::videoPlayOverCallback() { scheduleOnce(&LogoScene::goToLogonScene, kAfterVideoSeconds); }
