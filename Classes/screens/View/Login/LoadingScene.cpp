/*
 * Shows a progress screen while the sprite sheets of the next big scene are loaded, then replaces
 * itself with that scene. The kind given to createWithTag makes init schedule one of three
 * callbacks, and all three run loadStep with their own sheet table and progress counter. Loading
 * one sheet per tick lets the bar be redrawn between sheets. Input is switched off for the whole
 * application from onEnter to onExit, so the two must stay paired.
 */
#include "View/Login/LoadingScene.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Lobby/LobbyScene.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "ui/Slider.h"
#include "Control/Data/ShopKinds.h"

namespace {

// Sheets by step; steps without one only advance the bar.
const char* const kToLobbySheets[LoadingScene::kSteps] = {
    "res/Images/Lobby/Lobby1.plist",
    "res/Images/Lobby/Lobby2.plist",
    nullptr,
    "res/Images/Animation/fish.plist",
    "res/Images/Animation/dizhu.plist",
    "res/Images/Animation/cat.plist",
    "res/Images/Animation/bird.plist",
    "res/Images/Animation/jian_light.plist",
    "res/Images/Animation/dog.plist",
    "res/Images/Lobby/charge.plist",
    nullptr,
    nullptr,
};
// The eight sheets are taken in steps 0 to 7; the last four steps load nothing. The entry of the
// final step is null in both tables, so repeating that step loads no sheet again.
const char* const kToTableSheets[LoadingScene::kSteps] = {
    "res/Images/Animation/GameAnima.plist",
    "res/Images/GameScene/GameScene.plist",
    "res/Images/GameScene/officeGrade.plist",
    "res/Images/Animation/blackSmoke.plist",
    "res/Images/Animation/bombEffect.plist",
    "res/Images/Animation/rockeSmoke.plist",
    "res/Images/Animation/rocketBomb1.plist",
    "res/Images/Animation/rocketBomb2.plist",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// Each transition keeps its progress for the whole run; it goes back to 12 when it finishes.
int s_loginToLobbyProgress = 12;
int s_gameToLobbyProgress = 12;
int s_lobbyToGameProgress = 12;

}  // namespace

// The kind has to be stored before init runs, because init chooses the callback and the backpack
// request by it.
LoadingScene* LoadingScene::createWithTag(int kind) {
    LoadingScene* scene = new LoadingScene();
    scene->m_LoadingTag = kind;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool LoadingScene::init() {
    if (!eng::Scene::init()) return false;
    eng::Director* director = eng::Director::getInstance();
    eng::Size visible = director->getVisibleSize();
    eng::Vec2 origin = director->getVisibleOrigin();
    // The background is the one required picture, since the bar and the label are its children.
    // Either of those may be missing, which is why loadStep tests both pointers before using them.
    eng::Scale9Sprite* bg = eng::Scale9Sprite::create("res/Images/loading_bg.jpg");
    if (!bg) return false;
    bg->setContentSize(visible);
    bg->setPosition(eng::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    bg->setOpacity(255);
    addChild(bg, 1);

    m_LoadingBar = eng::ui::Slider::create();
    if (m_LoadingBar) {
        m_LoadingBar->loadBarTexture("", eng::ui::Widget::TextureResType::PLIST);
        m_LoadingBar->loadProgressBarTexture("res/Images/Common/CommomPronomal.png");
        m_LoadingBar->setPosition(VisibleRect::getVec2ByDesign(960, 102));
        // The 10 here and the 5% in the label are only starting looks: the first step replaces
        // both with 20.
        m_LoadingBar->setPercent(10);
        m_LoadingBar->setScale9Enabled(true);
        m_LoadingBar->setContentSize(VisibleRect::getSizeByDesign(1090, 36));
        bg->addChild(m_LoadingBar, 2);
    }
    m_LoadingLabel = eng::Label::createWithTTF("Loading....5%", kFont, VisibleRect::getSinglePointByDesign(36));
    if (m_LoadingLabel) {
        m_LoadingLabel->setTextColor(eng::Color4B(255, 255, 255, 255));
        m_LoadingLabel->setPosition(VisibleRect::getVec2ByDesign(960, 45));
        bg->addChild(m_LoadingLabel, 2);
    }

    // The list is asked for on the way from the log-on only; the other two transitions send
    // nothing from here.
    if (m_LoadingTag == kLoginToLobby) MsgCommonRequest::sendBackpackList(StoreId::TableProps, "");
    if (m_LoadingTag == kLoginToLobby)
        schedule(&LoadingScene::loadLoginToLobby, kStepSeconds);
    else if (m_LoadingTag == kLobbyToTable)
        schedule(&LoadingScene::loadLobbyToGame, kStepSeconds);
    else
        schedule(&LoadingScene::loadGameToLobby, kStepSeconds);
    return true;
}

void LoadingScene::onEnter() {
    eng::Scene::onEnter();
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // This stops events for every listener in the application, not just those of this scene.
    dispatcher->setEnabled(false);
    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](eng::KeyCode code, eng::Event* event) { onKeyReleased(code, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

void LoadingScene::onExit() {
    eng::Scene::onExit();
    // Without this the scene that follows would get no touches or keys.
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    unscheduleAllCallbacks();
}

void LoadingScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    eng::log("LoadingScene key %d", static_cast<int>(keyCode));
}

void LoadingScene::loadLoginToLobby(float) { loadStep(kToLobbySheets, s_loginToLobbyProgress, false); }
void LoadingScene::loadGameToLobby(float) { loadStep(kToLobbySheets, s_gameToLobbyProgress, false); }
void LoadingScene::loadLobbyToGame(float) { loadStep(kToTableSheets, s_lobbyToGameProgress, true); }

// Runs one tick. Steps 0 to 10 each add 8 to a counter that starts at 12, so the first shows 20%
// and the eleventh 12 + 88 = 100%. Step 11 adds nothing more and builds the next scene.
void LoadingScene::loadStep(const char* const* sheets, int& progress, bool toTable) {
    m_StepCount = kSteps;
    if (m_CurStep >= 0 && m_CurStep < kSteps && sheets[m_CurStep])
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheets[m_CurStep]);
    if (m_CurStep == m_StepCount - 1) {
        if (m_LoadingBar) m_LoadingBar->setPercent(100);
        eng::Scene* next = nullptr;
        if (toTable) {
            next = eng::createAutoreleased<GameBasicScene>();
        } else {
            LobbyScene* lobby = new LobbyScene();
            // The scene is handed to the autorelease pool only after a successful init, so a
            // failed one can be deleted directly and next stays null.
            if (lobby->init()) {
                lobby->autorelease();
                next = lobby;
            } else {
                delete lobby;
            }
        }
        if (!next) {
            // Stay on this screen and try again at the next step rather than show nothing.
            eng::log("LoadingScene: the next scene could not be made (kind %d)", m_LoadingTag);
            // Neither the step nor the counter has changed, so the next tick, 0.04 s later, comes
            // straight back to building the scene.
            return;
        }
        eng::Director::getInstance()->replaceScene(next);
        progress = 12;
        m_CurStep = 1;
        // With the callbacks stopped, no later tick can build and hand over a second scene.
        unscheduleAllCallbacks();
        return;
    }
    progress += 8;
    if (m_LoadingLabel) m_LoadingLabel->setString("Loading...." + std::to_string(progress) + "%");
    if (m_LoadingBar) m_LoadingBar->setPercent(progress);
    ++m_CurStep;
}
