/*
 * Runs the card table as a scene: init stacks the layers and registers them with the
 * GameLogicManager singleton, onEnter loads the sheets and takes the first step for the way the
 * table was entered, and onExit undoes this. While the scene is active, update calls dealNetRecv
 * on each frame, and root results go by message type to the handlers at the end. Popups are tagged
 * children of m_pSence, while other panels hang on the scene itself under their own tags. The
 * controller keeps pointers to nodes that belong to this scene, so they have to be cleared there
 * before or together with the nodes.
 */
#include "View/GameScene/GameBasicScene.h"
#include "Control/Data/ProfileRules.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Label.h"
#include "2d/Layer.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ChatLayer.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/FlashMsgLayer.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/TalkDialog.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQAnimation.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "Control/Platform/YunvaUtils.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Cards/LaiziCardsTable.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Flow/TableViews.h"
#include "View/GameScene/Seats/GameBgLayer.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/MingPaiLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/OutCardLayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Social/FriendLayer.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Net/MsgCodes.h"

namespace {

GameLogicManager* logic() { return GameLogicManager::getInstance(); }
eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }
float design(float v) { return VisibleRect::getSinglePointByDesign(v); }
// Computes the place for the node's lower left corner: a node 400 wide on a view 1280 wide gets x
// = 640 - 200 = 440. The size is read at the time of the call, so a node that is resized later has
// to be centred again.
void centre(eng::Node* node) {
    const eng::Size vis = visible();
    const eng::Size& s = node->getContentSize();
    node->setPosition(vis.width / 2 - s.width / 2, vis.height / 2 - s.height / 2);
}

// Loaded on each onEnter. These sheets also stand in the exit list below; a sheet added here needs
// an entry there too, or its frames stay in the cache after the table is left.
const char* const kEnterSheets[] = {"res/Images/Lobby/charge.plist", "res/Images/Lobby/activity.plist",
                                    "res/Images/Animation/awardEffect.plist", "res/Images/Lobby/GiftBagLayer.plist",
                                    "res/Images/GameScene/lianAward.plist"};
// Longer than the enter list, because it also covers sheets loaded elsewhere, such as
// chatLayer.plist from init.
const char* const kExitSheets[] = {"res/Images/Lobby/levelUp.plist",         "res/Images/Animation/GameAnima.plist",
                                   "res/Images/GameScene/GameScene.plist",   "res/Images/Lobby/charge.plist",
                                   "res/Images/GameScene/officeGrade.plist", "res/Images/GameScene/chatLayer.plist",
                                   "res/Images/Lobby/activity.plist",        "res/Images/Lobby/GiftBagLayer.plist",
                                   "res/Images/GameScene/lianAward.plist",   "res/Images/Animation/awardEffect.plist",
                                   "res/Images/Animation/blackSmoke.plist",  "res/Images/Animation/bombEffect.plist",
                                   "res/Images/Animation/rockeSmoke.plist",  "res/Images/Animation/rocketBomb1.plist",
                                   "res/Images/Animation/rocketBomb2.plist"};

// Key of the countdown among UserData's time lines. Starting, ticking, ending and onExit must all
// use the same key, or an old countdown would stay behind.
constexpr const char* kGameOverCountdown = "gameOver";

}  // namespace

GameBasicScene* GameBasicScene::create() { return eng::createAutoreleased<GameBasicScene>(); }

// The same 15 seconds that startGameOverTime sets again before each countdown.
GameBasicScene::GameBasicScene() { m_GameOverTime = 15; }

// The identity check matters when another table has registered itself in the meantime: clearing
// without it would take the new scene's layers away from the controller.
GameBasicScene::~GameBasicScene() {
    // A scene torn down without leaving the stage still must not stay registered.
    if (logic()->getpUIgameScene() == this) logic()->forgetTableLayers();
}

// Creates the layers first and registers them only when the required ones exist, so a failed build
// leaves the controller's pointers as they were. Higher z lies in front: background and top bar 1,
// seats 3, hand and open cards 4, room bar and counter 5, menu 100, flash messages 999, popups and
// the fade cover 1000.
bool GameBasicScene::init() {
    if (!eng::Scene::init()) return false;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/Images/GameScene/chatLayer.plist");
    GameLogicManager* lm = logic();
    const eng::Size vis = visible();

    GameBgLayer* bg = GameBgLayer::create();
    GameTopMenuLayer* top = GameTopMenuLayer::create();
    // The menu is optional, unlike the layers around it: it is left out of the check below and
    // added only if it was built, and TableViews ignores calls on a null menu.
    GameSetMenu* menu = TableViews::createSetMenu();
    GamePlayerLayer* seats = GamePlayerLayer::create();
    RoomInfo* bar = RoomInfo::create();
    MyCardsLayer* hand = MyCardsLayer::create();
    MingPaiLayer* open = MingPaiLayer::create();
    PockerRecordLayer* counter = PockerRecordLayer::create();
    // The table cannot work without any of its layers.
    if (!bg || !top || !seats || !bar || !hand || !open || !counter) {
        eng::log("GameBasicScene: a table layer could not be built");
        return false;
    }
    bg->setPosition(0, 0);
    addChild(bg, 1, kTableBackground);
    // A table that replaces another takes over the controller: what it held of the old one goes with it.
    lm->forgetTableLayers();
    // Has to come after forgetTableLayers, which would otherwise drop this registration as well.
    // From here on the destructor and onExit recognise this scene as the registered table and
    // clear the controller for it.
    lm->setpUIgameScene(this);
    top->setPosition(0, 0);
    addChild(top, 1);
    lm->setpUIGameTopMenuLayer(top);
    if (eng::Node* menuNode = TableViews::asNode(menu)) {
        menuNode->setPosition(VisibleRect::leftBottom());
        addChild(menuNode, 100);
        m_pSetMenu = menu;
    }
    seats->setPosition(0, 0);
    addChild(seats, 3);
    lm->setpUIGamePlayerLayer(seats);
    bar->setPosition(0, 0);
    addChild(bar, 5, kTableRoomInfo);
    m_pRoomInfo = bar;
    addChild(hand, 4);
    lm->setpUIMyCardLayer(hand);
    open->setPosition(0, 0);
    addChild(open, 4);
    lm->setpMingPaiLayer(open);
    // Holder of the popups: openPopup, holdsPopup and the closing methods work on its direct
    // children.
    m_pSence = eng::Node::create();
    addChild(m_pSence, 1000);
    if (FlashMsgLayer* flash = FlashMsgLayer::create()) {
        flash->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        centre(flash);
        addChild(flash, 999);
    }
    m_pGameScenePos = getPosition();
    // A cover stretched over the whole visible area, which fadeIn makes thinner every 0.1 seconds.
    // If the sprite frame is missing, the timer is not started either and the table simply appears
    // at once.
    m_pMot = eng::Scale9Sprite::createWithSpriteFrameName("CommonBlackBg9.png");
    if (m_pMot) {
        m_pMot->setContentSize(vis);
        m_pMot->setPosition(vis.width / 2, vis.height / 2);
        m_pMot->setOpacity(uint8_t(m_maskOpacity));
        addChild(m_pMot, 1000);
        schedule(&GameBasicScene::fadeIn, 0.1f);
    }
    counter->setPosition(0, 0);
    addChild(counter, 5);
    m_pPockerRecordLayer = counter;
    return true;
}

void GameBasicScene::onEnter() {
    eng::Scene::onEnter();
    // Textures that nothing holds any more are freed before the table's own sheets are loaded,
    // which keeps the peak in memory lower.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // Drops a best-win record left from before. An empty string means no record to
    // updataGameOverTime and showWinMaxDialog, so an old one would otherwise pop up after the
    // first countdown here.
    eng::UserDefault::getInstance()->setStringForKey("WinMax", "");
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    global->setCurSceneType(SceneType::Table);

    // The lambda captures this, so the listener must not outlive the scene; it is tied to the
    // scene by its priority, and onExit removes the listeners registered for it.
    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](eng::KeyCode code, eng::Event* event) { onKeyReleased(int(code), event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    for (const char* sheet : kEnterSheets) eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);

    ZQSoundManager::getInstance()->stopBackgroundMusic();
    if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playBackGroundMusic("backGroundMusic");

    GameLogicManager* lm = logic();
    // The registered scene is normally this one, as init put it there. The call starts the
    // five-second wait that ends in setDaojuTime.
    if (GameBasicScene* scene = lm->getpUIgameScene()) scene->setDaojFalse();
    m_isBoomMusic = false;
    // Private tables go without this toast: the host's entry shows its own through
    // showInvitePSWToast, and the guest's entry removes the toast.
    if (lm->getCurRoomType() != RoomPlay::Private) lm->showWaitForStartToast();
    lm->showRoomBaseTx();
    // Comes before the entry route, because routes such as ResumeHand bring in a running hand from
    // m_startData, and a reset after them would hit that hand.
    lm->resetGameInfo(false, false);

    entryRoutes().tryRoute(*this, global->getStartGameType());
    MsgCommonRequest::sendBackpackList(StoreId::TableProps, "");
    MsgInviteGameRequest::sendGetBuddyListReq();
    // Without this update is not called and dealNetRecv does not run; onExit switches it off
    // again.
    scheduleUpdate();
}


// How the table is entered picks its first step; a type without a row only sets up the table.
const MsgRoutes<GameBasicScene>& GameBasicScene::entryRoutes() {
    // Built once, on the first call, and shared by later tables. The handlers therefore get the
    // scene as an argument and must not capture one, since a captured scene would be gone by the
    // time of the next table.
    static const MsgRoutes<GameBasicScene> routes(
        "the table's entry",
        {
            {StartGame::QuickStart, on<&GameBasicScene::enterByQuickStart>},
            {StartGame::BackToGame, [](GameBasicScene&, int) { logic()->requestBackGame(); }},
            {StartGame::ResumeHand,
             [](GameBasicScene&, int) {
                 // Passes the address of the data manager's own copy, so m_startData must already
                 // hold the start message when onEnter runs.
                 logic()->ProcessResumeGame(&ZQDataManager::getInstance()->m_startData);
             }},
            {StartGame::MatchStart,
             [](GameBasicScene&, int) {
                 logic()->ProcessMatchStart(&ZQDataManager::getInstance()->m_startData);
             }},
            {StartGame::MatchResume,
             [](GameBasicScene&, int) {
                 logic()->ProcessMatchResume(&ZQDataManager::getInstance()->m_startData);
             }},
            {StartGame::MatchStatus, [](GameBasicScene&, int) { logic()->showMatchStatusView(); }},
            {StartGame::PrivateHost, on<&GameBasicScene::enterAsPrivateHost>},
            {StartGame::PrivateGuest, on<&GameBasicScene::enterAsPrivateGuest>},
            {StartGame::PrivateRestored,
             [](GameBasicScene&, int) { logic()->onInviteResumeNotPlay(); }},
        });
    return routes;
}

// The guide is offered only if the configuration turns it on and the player's total of games is 0.
// In that case no request goes out yet: it waits for the answer, and onNoNeedGuide sends it with
// false, onNeedGuide with true. Everyone else asks to enter at once.
void GameBasicScene::enterByQuickStart() {
    const bool guide = eng::Configuration::getInstance()->getBool("isNeedGameGuide", false);
    if (guide && UserData::getInstance()->getTotalPlay() == 0)
        showGuideBegin();
    else
        logic()->requestEnterGame(false);
}

// Used by both private entries. The seat layer and the counter are checked separately, so one
// being absent does not keep the other's control visible.
void GameBasicScene::hideRecordButtons(GamePlayerLayer* seats) {
    if (seats && seats->getInviteRecordBtn()) seats->getInviteRecordBtn()->setVisible(false);
    if (m_pPockerRecordLayer && m_pPockerRecordLayer->getRecordIcon())
        m_pPockerRecordLayer->getRecordIcon()->setVisible(false);
}

// The host's side of a private table: the state becomes kGameStateInviteWait, the invite frame
// opens with the host flag set, and the seat layer counts down the waiting time held by the invite
// manager. The login at the end uses the user id as text and the room's password; the guest's
// entry has no such login.
void GameBasicScene::enterAsPrivateHost() {
    GameLogicManager* lm = logic();
    GamePlayerLayer* seats = lm->getpUIGamePlayerLayer();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    hideRecordButtons(seats);
    showInviteRoomName();
    showInvitePSWToast();
    lm->setGameState(kGameStateInviteWait);
    if (seats) {
        seats->setIsInviteHost(true);
        seats->setShowInviteFrame(true, true);
        seats->startToCountdown(invite->getInviteWaitTime(), 4);
        seats->setIsStartInviteCountDown(true);
    }
    // Both flags live in singletons that outlast the scene, so a value from an earlier private
    // table would carry over into this one if it were not reset. The guest's entry does the same.
    invite->setIsAcceptInvitedAtRoom(false);
    lm->setIsInviteFightOver(false);
    YunvaUtils::getInstance()->login(std::to_string(UserData::getInstance()->getUserID()),
                                     UserData::getInstance()->getNickname(), invite->getPassWordStr(), 1);
}

// The guest's side starts no countdown and leaves the game state alone. The toast is taken away
// instead of being replaced, and the invite frame opens with false for the host flag.
void GameBasicScene::enterAsPrivateGuest() {
    GameLogicManager* lm = logic();
    GamePlayerLayer* seats = lm->getpUIGamePlayerLayer();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    hideRecordButtons(seats);
    showInviteRoomName();
    lm->removeToast();
    if (seats) {
        seats->setIsInviteHost(false);
        seats->setShowInviteFrame(true, false);
    }
    invite->setIsAcceptInvitedAtRoom(false);
    lm->setIsInviteFightOver(false);
}

// The order of the teardown counts: timers and listeners stop first, so that no callback meets a
// half-removed table, then the controller lets go, then the children are removed, and only at the
// end are frames and textures released, when no node here uses them any more.
void GameBasicScene::onExit() {
    NetRecvExecute::onExit();
    // The time line belongs to UserData, which outlives the scene; stopping the scheduled callback
    // alone would leave it standing there.
    UserData::getInstance()->deleteTimeLineByKey(kGameOverCountdown);
    unschedule(&GameBasicScene::updateContinueTimer);
    unschedule(&GameBasicScene::updataGameOverTime);
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->stopBackGroundMusic(true);
    resume();
    unscheduleAllCallbacks();
    stopAllActions();
    // The controller lets go of the layers before they go, whatever road leads off the table.
    GameLogicManager* lm = logic();
    if (lm->getpUIgameScene() == this) lm->forgetTableLayers();
    removeAllChildrenWithCleanup(true);
    // These members pointed at children that were just removed. Null makes later calls such as
    // openPopup, holdsPopup or setSubstituteEnable do nothing instead of reaching for a removed
    // node.
    m_pSence = nullptr;
    m_pRoomInfo = nullptr;
    m_pMot = nullptr;
    m_pSetMenu = nullptr;
    m_pPockerRecordLayer = nullptr;
    m_pChooseLaiziTitle = nullptr;
    ZQAnimation::getInstance()->removeAnimationCache("shuffle");
    ZQAnimation::getInstance()->removeAnimationCache("smogAnim");
    unscheduleUpdate();
    eng::Scene::onExit();
    // Ends a waiting state such as the one set by enterAsPrivateHost, which would otherwise last
    // beyond the table.
    lm->setGameState(kGameStateIdle);
    // Frames hold on to their textures, so they have to go first; only then can
    // removeUnusedTextures free the images.
    for (const char* sheet : kExitSheets) eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Runs on the engine's main loop, so whatever dealNetRecv sets off may change nodes directly.
void GameBasicScene::update(float dt) { dealNetRecv(dt); }

// Looks the bar up by tag instead of using m_pRoomInfo. The cast also gives null if the child
// under that tag is of another type, so callers must check the result.
RoomInfo* GameBasicScene::getRoomInfo() const { return dynamic_cast<RoomInfo*>(getChildByTag(kTableRoomInfo)); }

// ---------------------------------------------------------------- popup layer

void GameBasicScene::openPopup(eng::Node* node, int tag, int z, const char* who) {
    // A null node is accepted and ignored, so a caller may pass in the result of a create
    // directly, as showLeftCard does.
    if (!m_pSence || !node) return;
    if (!m_pSence->getParent()) eng::log("GameBasicScene::%s: the popup layer is not on the table", who);
    // A window that is already on display somewhere is left as it is, its old tag included; the
    // engine does not allow a node a second parent.
    if (node->getParent()) return;
    node->setTag(tag);
    // Only logged: the new popup is still added. A lookup by tag finds one node, so closing by
    // that tag takes away one window per call.
    if (m_pSence->getChildByTag(tag)) eng::log("GameBasicScene::%s: popup %d is open already", who, tag);
    m_pSence->addChild(node, z);
}

void GameBasicScene::openGlobalUI(eng::Node* node, int tag) { openPopup(node, tag, 1000, "openGlobalUI"); }

// Animations go in at 900, below the windows at 1000, so an effect does not cover a dialog that is
// open at the same time.
void GameBasicScene::openGlobalAnim(eng::Node* node, int tag) { openPopup(node, tag, 900, "openGlobalAnim"); }

// Lets a caller test a pointer kept by the controller before using it, since the window may have
// been closed meanwhile. Null gives false, and so does a node that sits deeper inside a popup,
// because only direct children are compared.
bool GameBasicScene::holdsPopup(const eng::Node* node) const {
    if (!m_pSence || !node) return false;
    // Compared by address only: a window that already went must not be touched.
    for (eng::Node* child : m_pSence->getChildren())
        if (child == node) return true;
    return false;
}

// Ignores a node that is not an open popup, so closing twice does no harm as long as the pointer
// is only compared. Cleanup is true, which also stops the window's actions and timers.
void GameBasicScene::closeGlobalUI(eng::Node* node) {
    if (!holdsPopup(node)) return;
    m_pSence->removeChild(node, true);
}

void GameBasicScene::closeGlobalUI(int tag) {
    if (!m_pSence) return;
    if (eng::Node* node = m_pSence->getChildByTag(tag)) m_pSence->removeChild(node, true);
}

// Clears the controller's pointers along with the windows, so that a later callback there does not
// find a result or toast that has been removed.
void GameBasicScene::closeAllUI() {
    GameLogicManager* lm = logic();
    if (GameOverLayer* result = lm->getpUIGameOverLayer()) {
        closeGlobalUI(TableViews::asNode(result));
        lm->setpUIGameOverLayer(nullptr);
    }
    if (MatchResultLayer* result = lm->getpUIMatchResultLayer()) {
        closeGlobalUI(TableViews::asNode(result));
        lm->setpUIMatchResultLayer(nullptr);
    }
    // Zero stands for no popup in front; onKeyReleased relies on this.
    lm->setpGlobelTag(0);
    // The controller's toast is one of the popups.
    if (holdsPopup(lm->getpUIToast())) lm->setpUIToast(nullptr);
    // Must come last: holdsPopup can recognise the toast only while it is still a child of this
    // layer.
    if (m_pSence) m_pSence->removeAllChildrenWithCleanup(true);
}

// This is the director's dispatcher, shared by the whole application. Keys and custom events stop
// along with touches, on later scenes too, until something enables it again.
void GameBasicScene::closeAllTouch() { eng::Director::getInstance()->getEventDispatcher()->setEnabled(false); }

// ---------------------------------------------------------------- back key and guide

void GameBasicScene::onKeyReleased(int keyCode, eng::Event*) {
    // One press does one thing. The checks run in a fixed order and each returns, so with a task
    // panel and a dialog both open the first press removes the panel and the second the dialog.
    if (keyCode != eng::KEY_BACK) return;
    GameLogicManager* lm = logic();
    // Stands first, so that during the guide the key gives just a hint and closes nothing. The
    // popup tag is checked as well, since the question about the guide can be open before the
    // player is in it.
    if (UserData::getInstance()->getIsInGuide() || (m_pSence && m_pSence->getChildByTag(kPopupGuide))) {
        ZQToast::makeText(zqText("g_Game_Guide_Quite", "GameScene"), 2.0f);
        return;
    }
    if (eng::Node* tasks = getChildByTag(kTableTaskPanel)) {
        removeChild(tasks, true);
        return;
    }
    if (eng::Node* dialog = getChildByTag(kTableDialog)) {
        removeChild(dialog, true);
        return;
    }
    // Back on an open invitation counts as refusing it, so it takes the path of onRejectInvite and
    // does not merely remove the window.
    if (m_pSence && m_pSence->getChildByTag(kPopupInvitation)) {
        onRejectInvite(nullptr);
        return;
    }
    // This panel is not closed by the key. A player with an invitation taken during play gets the
    // notice about it, anyone else leaves the table.
    if (getChildByTag(kTableInviteEnd)) {
        if (GameInviteDataManager::getInstance()->getIsInvitedAtPlaying())
            showInvitedNoticeView();
        else
            lm->exitGame(nullptr);
        return;
    }
    if (eng::Node* notice = getChildByTag(kTableNoFriendNotice)) {
        removeChild(notice, true);
        return;
    }
    // The user card is looked for only while the friends window is open, and it goes first: one
    // press removes the card, the next the friends window.
    if (eng::Node* friends = getChildByTag(kTableFriends)) {
        if (eng::Node* card = getChildByTag(kTableUserInfo))
            removeChild(card, true);
        else
            removeChild(friends, true);
        return;
    }
    // The cast gives null both for a missing window and for a node of another type, and in both
    // cases the search goes on to the popups below.
    if (InviteFightLayer* window = dynamic_cast<InviteFightLayer*>(getChildByTag(kTableInviteWindow))) {
        // The window closes its own sub-views first; with none open the back key leaves.
        if (window->onKeyBoardBack()) lm->exitGame(nullptr);
        return;
    }
    // Tag of the popup in front, as recorded in the controller. If there is none, or the recorded
    // one has already gone, the key acts like the top menu's return button, and a leftover tag is
    // set back to 0.
    const int front = lm->getpGlobelTag();
    if (front <= 0 || !m_pSence || !m_pSence->getChildByTag(front)) {
        lm->TopMenuReturnCallback(nullptr);
        if (front > 0) lm->setpGlobelTag(0);
        return;
    }
    // The result stays on screen, but the tag still becomes 0 at the end of the method. The next
    // press therefore finds front = 0 and goes to TopMenuReturnCallback.
    if (front == kPopupHandResult) {
        // the hand result stays
    } else if (front == kPopupMatchResult) {
        lm->MatchResultCloseCallBack(nullptr);
    } else if (m_pSence->getChildByTag(kPopupInviteRecord)) {
        // An open invite record is closed even when the recorded tag names a different popup, and
        // the controller is told through its callback.
        closeGlobalUI(kPopupInviteRecord);
        lm->InviteRecordCloseCallBack(nullptr);
    } else {
        closeGlobalUI(front);
    }
    lm->setpGlobelTag(0);
}

void GameBasicScene::showGuideBegin() {
    CommDialog* dialog = CommDialog::creatTwoBtnOneMessage(
        zqText("g_Game_NO_need_Guide", "GameScene"), zqText("g_Game_need_Guide", "GameScene"),
        zqText("g_Game_Is_first", "GameScene"), this, zq_press_selector(GameBasicScene::onNoNeedGuide),
        zq_press_selector(GameBasicScene::onNeedGuide));
    if (!dialog) return;
    // With no close button the player has to choose an answer, and it is the answers that send the
    // request to enter the game. The back key is held off by the kPopupGuide check in
    // onKeyReleased.
    if (dialog->getmClose()) dialog->getmClose()->setVisible(false);
    centre(dialog);
    logic()->setpGlobelTag(kPopupGuide);
    openGlobalUI(dialog, kPopupGuide);
    // The figure is a child of the dialog, so closing kPopupGuide takes it away too.
    if (PlayerObj* girl = PlayerObj::create(kPlayerObjGirl, "", true, 1.0f)) {
        girl->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        girl->setPosition(VisibleRect::getVec2ByDesign(185, 338));
        dialog->addChild(girl, 1000);
        girl->play("puting_01", false, -1, -1);
    }
}

void GameBasicScene::onNoNeedGuide(eng::Ref*) {
    closeGlobalUI(kPopupGuide);
    UserData::getInstance()->setIsInGuide(false);
    logic()->requestEnterGame(false);
}

void GameBasicScene::onNeedGuide(eng::Ref*) {
    closeGlobalUI(kPopupGuide);
    UserData::getInstance()->setIsInGuide(false);
    logic()->requestEnterGame(true);
}

// ---------------------------------------------------------------- chat, chooser, waiting, menus

void GameBasicScene::showChatMenuBtn() {
    // The chat layer is made once and afterwards only hidden and shown, so it keeps its contents
    // between calls and no second one is stacked on top.
    if (eng::Node* chat = getChildByTag(kTableChatButton)) {
        chat->setVisible(true);
        return;
    }
    if (ChatLayer* chat = ChatLayer::create()) {
        chat->setPosition(0, 0);
        addChild(chat, 6, kTableChatButton);
    }
}

void GameBasicScene::hideChatMenuBtn() {
    if (eng::Node* chat = getChildByTag(kTableChatButton)) chat->setVisible(false);
}

void GameBasicScene::showChatContent(int site, std::string content) {
    // Site 0 gets no bubble. Sites 1 and 2 have fixed places in design units, 1 on the right and 2
    // on the left.
    if (site == 0) return;
    // There is one bubble for the whole table: a new message replaces the one on show, whichever
    // seat that came from.
    if (eng::Node* old = getChildByTag(kTableChatBubble)) removeChild(old, true);
    TalkDialog* bubble = TalkDialog::create();
    if (!bubble) return;
    if (site == 1) bubble->setPosition(VisibleRect::getVec2ByDesign(1261, 854));
    if (site == 2) bubble->setPosition(VisibleRect::getVec2ByDesign(656, 854));
    bubble->showChatContent(site, content);
    addChild(bubble, 6, kTableChatBubble);
}

void GameBasicScene::ChooseLaiziCardsToPlay(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* weights) {
    LaiziCardsTable* chooser = LaiziCardsTable::create(cards, weights);
    const eng::Size vis = visible();
    if (chooser) {
        // Centred by its own width and then moved right. With a view 1280 wide, a chooser 400 wide
        // and design(30) = 30, x becomes 640 - 200 + 30 = 470.
        chooser->setPosition(vis.width / 2 - chooser->getContentSize().width / 2 + design(30),
                             vis.height / 2 + design(30));
        addChild(chooser, 1000, kTableLaiziChooser);
    }
    // The title is made on first use and kept; later calls only change its visibility. It follows
    // the chooser, so if no chooser could be made the title is hidden as well.
    if (!m_pChooseLaiziTitle) {
        m_pChooseLaiziTitle = eng::Sprite::createWithSpriteFrameName("GameSceneChooseCardType.png");
        if (m_pChooseLaiziTitle) {
            m_pChooseLaiziTitle->setPosition(vis.width / 2 + design(60), design(418));
            addChild(m_pChooseLaiziTitle, 1000);
        }
    }
    if (m_pChooseLaiziTitle) m_pChooseLaiziTitle->setVisible(chooser != nullptr);
}

void GameBasicScene::removeChooseLaiziTable() {
    if (eng::Node* chooser = getChildByTag(kTableLaiziChooser)) removeChild(chooser, true);
    if (m_pChooseLaiziTitle) m_pChooseLaiziTitle->setVisible(false);
}

void GameBasicScene::showWaitAnimation() {
    // The flag stops a second call from stacking another sprite under the same tag. It is set only
    // at the end, so a call that got no sprite can be repeated.
    if (m_isWaitAnimation) return;
    ZQAnimation* anims = ZQAnimation::getInstance();
    eng::Animation* shuffle = anims->animationUnCache("shuffle", 15, 0.1f, 0);
    eng::Sprite* sprite = anims->createAnimationSprite("shuffle");
    if (!sprite) return;
    sprite->setPosition(visible().width / 2, visible().height / 2);
    sprite->setScale(1.25f);
    addChild(sprite, 4, kTableWaitAnimation);
    if (shuffle) sprite->runAction(eng::RepeatForever::create(eng::Animate::create(shuffle)));
    m_isWaitAnimation = true;
}

void GameBasicScene::closeWaitAnimation() {
    if (eng::Node* anim = getChildByTag(kTableWaitAnimation)) removeChild(anim, true);
    m_isWaitAnimation = false;
}

void GameBasicScene::setSubstituteEnable(bool enabled) { TableViews::setSubstituteEnable(m_pSetMenu, enabled); }

void GameBasicScene::showNameOrKeepwin(bool showName) {
    if (GamePlayerLayer* seats = logic()->getpUIGamePlayerLayer()) {
        // The two neighbours and the player's own bar get the same switch: a neighbour's keepwin
        // background is visible exactly when showName is false. Either neighbour may be absent.
        for (NpcPlayer* npc : {seats->getnpcLeft(), seats->getnpcRight()})
            if (npc && npc->getKeepwinBg()) npc->getKeepwinBg()->setVisible(!showName);
    }
    if (RoomInfo* bar = getRoomInfo()) bar->showNameOrKeepwin(showName);
}

void GameBasicScene::showLeftCard(PlayerSite site, std::vector<PokerObject*>* cards, bool isLandlord, eng::CallFunc* done) {
    openGlobalUI(OutCardLayer::showLeftCardOther(site, cards, isLandlord, done), 0);
}

// ---------------------------------------------------------------- timers

void GameBasicScene::fadeIn(float) {
    // Each tick takes 20 off. From a start of 255, for example, twelve ticks lead down to 15, and
    // the thirteenth gives -5, which removes the cover and ends the timer.
    m_maskOpacity -= 20;
    // Tested before the cast to uint8_t, because a negative value would wrap: -5 would become 251
    // and the cover would be almost solid again.
    if (m_maskOpacity <= 0) {
        if (m_pMot) removeChild(m_pMot, true);
        m_pMot = nullptr;
        unschedule(&GameBasicScene::fadeIn);
        return;
    }
    if (m_pMot) m_pMot->setOpacity(uint8_t(m_maskOpacity));
}

void GameBasicScene::recoverStand(float) {
    GamePlayerLayer* seats = logic()->getpUIGamePlayerLayer();
    if (!seats) return;
    // The player's own seat is the seat layer itself, while the neighbours are separate objects.
    // The casts give the branches the common type Player* that the conditional expression needs;
    // any other seat value gives null, and nothing is played.
    Player* seat = m_recoverSeat == kSiteSelf    ? static_cast<Player*>(seats)
                   : m_recoverSeat == kSiteRight ? static_cast<Player*>(seats->getnpcRight())
                   : m_recoverSeat == kSiteLeft  ? static_cast<Player*>(seats->getnpcLeft())
                                                : nullptr;
    if (seat && seat->getpPlayerObj()) seat->getpPlayerObj()->play("daiji", true, -1, -1);
}

// Clears nothing itself. It starts a single wait of five seconds, after which setDaojuTime sets
// the controller's flag to true.
void GameBasicScene::setDaojFalse() { scheduleOnce(&GameBasicScene::setDaojuTime, 5.0f); }

void GameBasicScene::setDaojuTime(float) { logic()->setpCanDaoju(true); }

// After eight seconds stopBoomMusic brings back the normal table music. If m_isBoomMusic has been
// cleared by then it does nothing, so normal music that is already playing is not cut off and
// restarted.
void GameBasicScene::toStopMusic() { scheduleOnce(&GameBasicScene::stopBoomMusic, 8.0f); }

void GameBasicScene::stopBoomMusic(float) {
    if (!m_isBoomMusic) return;
    eng::log("------->>stopBoomMusic");
    ZQSoundManager::getInstance()->stopBackgroundMusic();
    if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playBackGroundMusic("backGroundMusic");
    m_isBoomMusic = false;
}

void GameBasicScene::startGameOverTime() {
    eng::log("%s %d\r\n", "startGameOverTime", __LINE__);
    const int room = logic()->getCurRoomType();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    bool allowed = false;
    // Classic and wildcard tables count down unless getIsInvitedAtPlaying is set. A private table
    // does so only while hands are left: turn 3 of 5 starts the countdown, turn 5 of 5 does not.
    // Any other room type, match rooms included, keeps allowed at false.
    if (room == RoomPlay::Classic || room == RoomPlay::Wildcard) allowed = !invite->getIsInvitedAtPlaying();
    if (room == RoomPlay::Private) allowed = invite->getCurPlayTurn() != invite->getPlayCount();
    if (!allowed) return;
    // The player's own setting; if it was never stored it counts as on.
    if (!eng::UserDefault::getInstance()->getBoolForKey("continu_key", true)) return;
    if (GamePlayerLayer* seats = logic()->getpUIGamePlayerLayer()) seats->setIsGameOverTimeUp(false);
    m_GameOverTime = 15;
    UserData* user = UserData::getInstance();
    // An old time line under the same key goes first, so that the new one starts from the full 15
    // seconds.
    user->deleteTimeLineByKey(kGameOverCountdown);
    user->applyHandleSchduleTime(kGameOverCountdown, m_GameOverTime, false);
    schedule(&GameBasicScene::updataGameOverTime, 1.0f);
}

void GameBasicScene::endGameOverTime() {
    eng::log("%s %d\r\n", "endGameOverTime", __LINE__);
    UserData::getInstance()->deleteTimeLineByKey(kGameOverCountdown);
    unschedule(&GameBasicScene::updataGameOverTime);
}

void GameBasicScene::updataGameOverTime(float) {
    eng::log("%s %d\r\n", "updataGameOverTime", __LINE__);
    UserData* user = UserData::getInstance();
    GameLogicManager* lm = logic();
    // The cast drops fractions, so anything under one second already counts as 0 and ends the
    // countdown.
    const int left = (int)user->getCurTimeOfTimeLine(kGameOverCountdown).remaining;
    if (left > 0) {
        user->updateTimeLine(kGameOverCountdown);
        // The controller may still point at a result that has been closed, so the pointer is
        // looked up among the open popups before the layer is asked to show the new time.
        if (holdsPopup(TableViews::asNode(lm->getpUIGameOverLayer())))
            TableViews::updataTime(lm->getpUIGameOverLayer(), left);
        if (GamePlayerLayer* seats = lm->getpUIGamePlayerLayer()) seats->updateGameOverTime(left);
        return;
    }
    // Stops the timer before the callbacks below, since these lead on to the next hand; stopping
    // it afterwards could also end a countdown started from there.
    endGameOverTime();
    if (lm->getpUIGameOverLayer()) lm->GameOverCloseCallBack(nullptr);
    if (GamePlayerLayer* seats = lm->getpUIGamePlayerLayer()) seats->setShowGameOverFrame(false);
    // A best-win record is shown first, except in private and match rooms, and onWinMaxPro then
    // continues the game when the button is pressed. With no record the table continues directly.
    const std::string winMax = eng::UserDefault::getInstance()->getStringForKey("WinMax", "");
    const int room = lm->getCurRoomType();
    if (room != RoomPlay::Private && room != RoomPlay::Match && !winMax.empty())
        showWinMaxDialog();
    else
        lm->GameOverContinueCallBack(nullptr);
}

// Unless endContinueTimer comes first, updateContinueTimer asks for a quick start after 15
// seconds. Leaving the table cancels the wait as well, so no such request is sent from a scene
// that has gone.
void GameBasicScene::startContinueTimer() {
    eng::log("%s %d\r\n", "startContinueTimer", __LINE__);
    scheduleOnce(&GameBasicScene::updateContinueTimer, 15.0f);
}

void GameBasicScene::endContinueTimer() {
    eng::log("%s %d\r\n", "endContinueTimer", __LINE__);
    unschedule(&GameBasicScene::updateContinueTimer);
}

void GameBasicScene::updateContinueTimer(float) {
    eng::log("%s %d\r\n", "updateContinueTimer", __LINE__);
    endContinueTimer();
    logic()->sendQuickStartGame();
}

// Takes the unused float so that it fits the scheduler. A result closed during the delay is no
// longer among the popups and is not shown.
void GameBasicScene::showGameOverLayer(float) {
    GameOverLayer* result = logic()->getpUIGameOverLayer();
    if (holdsPopup(TableViews::asNode(result))) TableViews::showThis(result);
}

void GameBasicScene::showWinMaxDialog() {
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    const std::string winMax = defaults->getStringForKey("WinMax", "");
    if (winMax.empty()) return;
    // A record such as "x,7,300" gives three fields: the second, "7", picks the item's picture,
    // and the third, 300, goes into a formatted text. The first is not read here, but it has to be
    // present for the others to keep their places.
    std::vector<std::string> fields = StringTool::split(winMax, ",");
    if (fields.size() < 3) {
        // A record the dialog cannot show must not hold the table: it continues at once.
        eng::log("GameBasicScene: best-win record with %d fields, not shown", int(fields.size()));
        defaults->setStringForKey("WinMax", "");
        logic()->GameOverContinueCallBack(nullptr);
        return;
    }
    CommDialog* dialog = CommDialog::createOneBtn("确 定", this, zq_press_selector(GameBasicScene::onWinMaxPro), false);
    if (!dialog) return;
    const eng::Size vis = visible();
    const eng::Size& size = dialog->getContentSize();
    dialog->setPosition(vis.width * 0.5f - size.width * 0.5f, vis.height * 0.5f - size.height * 0.5f);
    // Leaves the one button as the way out, and its handler is what continues the game.
    if (dialog->getmClose()) dialog->getmClose()->setVisible(false);
    eng::Sprite* bg = dialog->getpBg();
    if (bg) {
        bg->setTexture("res/Images/GameScene/GameOverWinMaxBg.png");
        bg->setPosition(VisibleRect::getVec2ByDesign(986, 568));
        if (dialog->getmMidBtn()) dialog->getmMidBtn()->setPosition(VisibleRect::getVec2ByDesign(427, 94));
        ZQXMLManager* texts = ZQXMLManager::getInstance();
        // Adds one line of text to the background, centred on the given point in the background's
        // own coordinates. A label that cannot be created is left out, and the rest of the dialog
        // still appears.
        auto label = [&](const std::string& t, float fontSize, const eng::Color3B& colour, float x, float y,
                         bool shown) {
            eng::Label* l = eng::Label::createWithTTF(t, kFont, design(fontSize));
            if (!l) return;
            l->setColor(colour);
            l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            l->setPosition(VisibleRect::getVec2ByDesign(x, y));
            l->setVisible(shown);
            bg->addChild(l, 101);
        };
        label(zqText("g_Game_win_max_txt1", "GameScene"), 36, eng::Color3B(146, 82, 57), 430, 228, true);
        label(texts->formatZQString("g_Game_win_max_txt2", "GameScene",
                                    ZQDataManager::getInstance()->m_curGameRoom.getName()),
              36, eng::Color3B(146, 82, 57), 430, 170, true);
        if (eng::Sprite* item = eng::Sprite::create(ProfileRules::itemPicture(fields[1]))) {
            item->setPosition(VisibleRect::getVec2ByDesign(423, 445));
            bg->addChild(item, 101);
        }
        label(texts->formatZQString("g_Game_win_max_txt4", "GameScene", StringTool::stringToint(fields[2])), 52,
              eng::Color3B(135, 64, 42), 406, 322, false);
        label(zqText("g_Game_win_max_txt3", "GameScene"), 36, eng::Color3B(250, 237, 206), 406, -7, false);
    }
    // Not opened through openGlobalUI and given no popup tag, so closing by tag does not find it;
    // onWinMaxPro removes it instead.
    addToRunning(dialog, 1000);
    // The record is used up once it has been shown, otherwise the same dialog would return after
    // the next countdown.
    defaults->setStringForKey("WinMax", "");
    if (defaults->getBoolForKey("game_music_key", true))
        if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playEffectWithKey("get_Capaward");
}

void GameBasicScene::onWinMaxPro(eng::Ref* sender) {
    logic()->GameOverContinueCallBack(nullptr);
    // The button sits on the dialog's background, which sits on the dialog.
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    // Climbs two levels from the button. With a null sender or a missing parent the result is null
    // and nothing is removed, while the game has been continued already.
    eng::Node* dialog = button && button->getParent() ? button->getParent()->getParent() : nullptr;
    if (dialog) dialog->removeFromParentAndCleanup(true);
}

void GameBasicScene::hideLowCardsWarnings() {
    if (GamePlayerLayer* seats = logic()->getpUIGamePlayerLayer()) {
        if (seats->getBaojingImg1()) seats->getBaojingImg1()->setVisible(false);
        if (seats->getBaojingImg2()) seats->getBaojingImg2()->setVisible(false);
    }
}

// ---------------------------------------------------------------- root results

namespace {

void rootRequestInfo(GameBasicScene& scene, const RootResult& r) {
    if (r.reasonType != InfoReply::Notice) return;
    ZQToast::makeTextWithSpriteFrameName(r.reason, "CommonToastBg.png", 0, 4.8f);
    // A refusal gets a dialog in addition to the toast. It hangs on the scene under kTableDialog,
    // which is where the back key looks for it.
    if (r.result == RootOutcome::Refused) {
        if (CommDialog* dialog = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"), r.reason))
            scene.addChild(dialog, 1000, kTableDialog);
    }
}

void rootMatchSignup(GameBasicScene&, const RootResult& r) {
    // Only a failed signup with this one reason type is reported here; a successful one needs no
    // toast.
    if (r.result == RootOutcome::Done || r.reasonType != kSignupRefusedReason) return;
    // The reason can hold fields parted by '|', of which the second is meant for the player. In
    // "12|Full|x" the bars are at 2 and 7, so 7 - 2 - 1 = 4 characters are taken, giving "Full".
    // "12|Full" gives the same, as the rest of the text is used when there is no second bar, and a
    // text without a bar is shown whole.
    const size_t bar = r.reason.find('|');
    std::string shown = r.reason;
    if (bar != std::string::npos) {
        const size_t next = r.reason.find('|', bar + 1);
        shown = r.reason.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    }
    ZQToast::makeText(shown, 5.0f);
}

// Four message types share this handler, so the type is passed along for the window to tell them
// apart. If the window is not open, the result is dropped.
void rootInviteWindow(GameBasicScene& scene, const RootResult& r) {
    if (InviteFightLayer* window = dynamic_cast<InviteFightLayer*>(scene.getChildByTag(kTableInviteWindow)))
        window->onRootDataReceiver(r.type, r.userId, r.result, r.reason, r.reasonType);
}

// Gifts sent and taken are booked by the friends window when it is open.
void rootFriend(GameBasicScene&, const RootResult& r) {
    if (FriendLayer* friends = findWindow<FriendLayer>(kTableFriends))
        friends->onRootMsgRecv(r.type, r.userId, r.result, r.reason, r.reasonType);
}

// The pay tool starts only on a successful order; a refusal shows why. This goes further than
// the pay flow as first laid out, which handed every order result to the pay tool whatever its
// code: a refused order has no order text to pay with, and without the toast the player at the
// table would press buy and see nothing happen.
void rootChargeOrder(GameBasicScene&, const RootResult& r) {
    PlantformChargeUtils::getInstance()->takeOrderResult(r.result, r.reason);
}

// A play or pass the server refused: the turn stays with the player, who is told why.
void rootPlayRefused(GameBasicScene&, const RootResult& r) {
    if (r.result != RootOutcome::Done && !r.reason.empty()) ZQToast::makeText(r.reason, 2);
}

}  // namespace

const MsgRoutes<GameBasicScene, const RootResult&>& GameBasicScene::rootRoutes() {
    // Built on the first call and shared like the entry table, so the handlers work on the scene
    // they are given. A further message type needs a row here and a handler with these same two
    // parameters.
    static const MsgRoutes<GameBasicScene, const RootResult&> routes("the table's root results",
                                                                     {
                                                                         {Msg::RequestInfo, rootRequestInfo},
                                                                         {Msg::MatchSignup, rootMatchSignup},
                                                                         {Msg::HallRequest, rootInviteWindow},
                                                                         {Msg::InviteRoomInfo, rootInviteWindow},
                                                                         {Msg::InviteRoomCreated, rootInviteWindow},
                                                                         {Msg::JoinInviteRoom, rootInviteWindow},
                                                                         {Msg::FriendOperation, rootFriend},
                                                                         {Msg::ChargeOrder, rootChargeOrder},
                                                                         {Msg::PlayCards, rootPlayRefused},
                                                                     });
    return routes;
}

void GameBasicScene::onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) {
    // The RootResult is a temporary that lives until the call returns. Handlers take it by
    // reference and must copy whatever they want to keep; reason has been moved into it and must
    // not be read here afterwards.
    rootRoutes().route(*this, type, RootResult{type, userId, result, std::move(reason), reasonType});
}
