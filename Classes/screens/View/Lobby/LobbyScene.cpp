/*
 * Runs the lobby from entry to exit. init clears what the last table left and builds the main view
 * under a fading mask; onEnter settles notes left in the stored settings by earlier scenes, sends
 * the opening requests and starts update, which reads the network every frame. Leaving for a table
 * or the login screen stops that update first and restarts it if the next scene cannot be made.
 * The back key closes one thing per press, searching by z order, and logs out only when nothing is
 * left to close. The rest builds prompts and windows and handles their buttons.
 */
#include "View/Lobby/LobbyKinds.h"
#include "View/Login/LoginKinds.h"
#include "View/Social/GuildKinds.h"
#include "View/Lobby/LobbyScene.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FlashMsgLayer.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/NetLog.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Lobby/BigHornLayer.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Login/LoadingScene.h"
#include "View/Login/LoginScene.h"
#include "View/Reward/RewardRead.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Social/GuildCommands.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "Control/Data/ShopKinds.h"

namespace {

const char* kHallMusic = "res/Audio/mp3/hall_bg.mp3";
// The picture sheets whose frames onExit drops from the cache when the lobby goes.
const char* const kLobbySheets[] = {
    "res/Images/Lobby/Lobby1.plist",    "res/Images/Lobby/Lobby2.plist",   "res/Images/Animation/fish.plist",
    "res/Images/Animation/dizhu.plist", "res/Images/Animation/bird.plist", "res/Images/Animation/jian_light.plist",
    "res/Images/Animation/dog.plist",   "res/Images/Lobby/charge.plist",
};

eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
eng::Size visibleSize() { return eng::Director::getInstance()->getVisibleSize(); }

// Nodes the receive step and the connection notices hold and remove themselves: the back key
// leaves them alone. The request-wait layer is not one of them: the key takes it away like a
// dialog, and its own timer then finds nothing to remove.
bool isSystemOverlay(eng::Node* node) {
    int tag = node->getTag();
    if (tag == NetRecvExecute::kIndicatorTag) return true;
    // Has to come before the range test, so that the wait layer stays closable even if its tag
    // lies within the range of the connection notices.
    if (tag == GlobalView::kLoadingTag) return false;
    return tag >= GlobalView::kDisconnectTag && tag <= GlobalView::kDisconnectDialogTag;
}

// The first child from the top (last in draw order first) passing the test.
template <class Test>
eng::Node* topChild(eng::Node* parent, Test test) {
    if (!parent) return nullptr;
    const auto& children = parent->getChildren();
    // The index is tested before it is lowered, so it runs from size - 1 down to 0, and an empty
    // list ends the loop without the unsigned index wrapping round.
    for (size_t i = children.size(); i-- > 0;)
        if (test(children.at(i))) return children.at(i);
    return nullptr;
}
// Takes any z order from z upwards, for overlays that may be stacked at different heights; topAt
// wants the exact value, for windows and inner dialogs.
eng::Node* topAtLeast(eng::Node* parent, int z) {
    return topChild(parent, [z](eng::Node* n) { return n->getLocalZOrder() >= z && !isSystemOverlay(n); });
}
eng::Node* topAt(eng::Node* parent, int z) {
    return topChild(parent, [z](eng::Node* n) { return n->getLocalZOrder() == z && !isSystemOverlay(n); });
}

// Keeps the current scene when the next one cannot be made.
void replaceOrStay(eng::Scene* current, eng::Scene* next, const char* what) {
    if (next) {
        eng::Director::getInstance()->replaceScene(next);
        return;
    }
    eng::log("LobbyScene: %s could not be made, the lobby stays", what);
    // Callers stop the update before asking for the next scene. Without this restart the lobby
    // would stay on screen but no longer read the network.
    if (current) current->scheduleUpdate();
}

}  // namespace

LobbyScene* LobbyScene::create() {
    LobbyScene* scene = new LobbyScene();
    // A failed init has not been handed to the autorelease pool yet, so the scene is deleted here
    // directly and the caller gets null.
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

LobbyScene::LobbyScene() = default;
LobbyScene::~LobbyScene() = default;

bool LobbyScene::init() {
    if (!eng::Scene::init()) return false;
    UserData* user = UserData::getInstance();
    // The guild is asked for only while its id is still unknown; a known one is not requested
    // again on every return to the lobby.
    if (user->myGuild.guildId == GuildId::Unknown) GuildCommands::infoRequest();
    // Not an empty step: destroy drops the last table's room, match and start record, so that a
    // new lobby never starts from an old table's.
    ZQDataManager::getInstance()->destroy();
    user->deleteUserGameInfo();

    // The one part the lobby cannot do without: if it fails, init fails and create returns null.
    // The banner and the mask below are simply left out when they cannot be made.
    MainViewLayer* view = MainViewLayer::create();
    if (!view) return false;
    m_pMainView = view;
    view->setAnchorPoint(eng::Vec2(0, 0));
    view->setPosition(eng::Vec2(0, 0));
    addChild(view, 1, kMainViewTag);

    // The scene type still names the scene the player came from, because onEnter sets it to Lobby
    // only later. The award tip therefore appears only after a table.
    if (GameGlobalDataManager::getInstance()->getCurSceneType() == SceneType::Table &&
        defaults()->getBoolForKey("has_award_key", false))
        if (TopBarLayer* top = view->getpTopBar()) top->showAwardTip();

    eng::Size visible = visibleSize();
    if (FlashMsgLayer* banner = FlashMsgLayer::create()) {
        banner->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        eng::Size s = banner->getContentSize();
        banner->setPosition(eng::Vec2((visible.width - s.width) / 2, (visible.height - s.height) / 2));
        addChild(banner, 1);
    }
    m_pMot = eng::Scale9Sprite::createWithSpriteFrameName("CommonBlackBg9.png");
    if (m_pMot) {
        m_pMot->setContentSize(visible);
        m_pMot->setPosition(eng::Vec2(visible.width / 2, visible.height / 2));
        m_pMot->setOpacity(m_maskAlpha);
        addChild(m_pMot, kMaskZOrder);
    }
    schedule(&LobbyScene::fadeIn, 0.1f);
    return true;
}

// Takes 20 off the mask's opacity every 0.1 seconds. A start value of 255 would need 13 ticks: 15
// is left after the twelfth, and the thirteenth goes below zero and removes the mask. The end is
// tested before setOpacity, so no negative value reaches it.
void LobbyScene::fadeIn(float) {
    m_maskAlpha -= 20;
    if (m_maskAlpha <= 0) {
        if (m_pMot) m_pMot->removeFromParent();
        m_pMot = nullptr;
        unschedule(&LobbyScene::fadeIn);
        return;
    }
    if (m_pMot) m_pMot->setOpacity(m_maskAlpha);
}

void LobbyScene::onEnter() {
    eng::Scene::onEnter();
    // The flag is cleared once the toast is up, so the stored match award is announced on one
    // entry and not on the following ones.
    if (defaults()->getBoolForKey("match_award_key", false)) {
        ZQToast::makeText(defaults()->getStringForKey("match_awardStr", ""), 6);
        defaults()->setBoolForKey("match_award_key", false);
    }
    // A missing key reads as true, so the first entry asks for the location and writes false;
    // later entries skip it for as long as the key stays false.
    if (defaults()->getBoolForKey("baidu_lbs_key", true)) {
        PlantformChargeUtils::getInstance()->getLocation();
        defaults()->setBoolForKey("baidu_lbs_key", false);
    }
    defaults()->setBoolForKey("has_notch_key", true);
    eng::Director* director = eng::Director::getInstance();
    director->getTextureCache()->removeUnusedTextures();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    // Read before the type is set to Lobby below; after that line the scene the player came from
    // would be lost, and with it the choice between the purchase offer and the ad.
    int previous = global->getCurSceneType();
    if (previous == SceneType::Table) {
        if (defaults()->getBoolForKey("diamond_null_key", false)) 
            MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::QuickPurchaseGift, ChargeMenu::Whole);
    } else if (previous == SceneType::BaiRen) {
        eng::log("===========>> show Google AD");
        PlatformUtils::showInterstitialAd();
    }
    global->setCurSceneType(SceneType::Lobby);

    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    // The handler captures this scene, and onExit removes the scene's listeners, so no key press
    // reaches it after it has left.
    keys->onKeyReleased = [this](eng::KeyCode code, eng::Event* event) { onKeyReleased(code, event); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    if (eng::FileUtils::getInstance()->isFileExist(kHallMusic) && defaults()->getBoolForKey("bg_music_key", true)) {
        ZQSoundManager* sound = ZQSoundManager::getInstance();
        sound->preloadBackgroundMusic(kHallMusic);
        sound->playBackgroundMusic(kHallMusic, true);
    }
    MsgCommonRequest::sendBackpackUseInfo();
    MsgInviteGameRequest::sendGetBuddyListReq();
    std::string email = defaults()->getStringForKey("fb_email_key", "");
    if (!email.empty()) MsgCommonRequest::sendSaveFBInfo(email, "");

    UserData* user = UserData::getInstance();
    // Greets by Facebook name only when all three hold: the account is newly registered, it is
    // bound to Facebook, and a name is known.
    if (user->getNewRegister() == 1 && user->getBindFacebook() == 1 && !user->getFbName().empty())
        ZQToast::makeText(ZQXMLManager::getInstance()->formatZQString("h_fbLogin", "HallScene", user->getFbName()), 5);
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // An invitation that came in during a game was only noted. The note is cleared before the
    // prompt is built, so the next entry does not show it again.
    if (invite->getIsInvitedAtPlaying()) {
        invite->setIsInvitedAtPLaying(false);
        onRecvBroadInvitedMsg();
    }
    std::string wanren = defaults()->getStringForKey("wanren_err", "");
    if (!wanren.empty()) {
        ZQToast::makeText(wanren, 5);
        defaults()->setStringForKey("wanren_err", "");
    }
    if (user->getpNewFlag()) RewardRead::sendSignInInfoRequest();
    scheduleUpdate();
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::GameRecords, kGameId);
}

void LobbyScene::update(float dt) {
    // The network comes first, so a message that marks the user data as changed has the room list
    // redrawn in the same frame. The flag is then lowered, so the list is not rebuilt every frame.
    dealNetRecv(dt);
    UserData* user = UserData::getInstance();
    if (user->getpModifyUserUi()) {
        if (m_pMainView) m_pMainView->updateRoomList();
        user->setpModifyUserUi(false);
    }
}

void LobbyScene::onExit() {
    // Called by name because the scene has a second base, the receive step, whose own leaving work
    // has to run besides that of eng::Scene.
    NetRecvExecute::onExit();
    eng::Director* director = eng::Director::getInstance();
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    ZQSoundManager::getInstance()->stopBackgroundMusic();
    unscheduleUpdate();
    resume();
    unscheduleAllCallbacks();
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    // The children have just been removed, so these raw pointers must not be used any more; update
    // and closeOneByBackKey both test them for null.
    m_pMainView = nullptr;
    m_pMot = nullptr;
    eng::Scene::onExit();
    // The order matters: nodes first, then the cached frames, then the textures.
    // removeUnusedTextures frees only what nobody holds, so sheets still held by a sprite or a
    // frame would stay in memory.
    for (const char* sheet : kLobbySheets) eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    director->getTextureCache()->removeUnusedTextures();
}

// ---------------------------------------------------------------------------------------------
// Back key

void LobbyScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::KEY_BACK) return;
    // A press that closed something ends here. Logging out is left for a press that finds the
    // lobby bare, and with the SDK login setting on, the key does not log out either.
    if (closeOneByBackKey()) return;
    if (eng::Configuration::getInstance()->getBool("vexel.tavin.sdkLogin", false)) return;
    // The log-out message has to go before the socket is closed, since it travels over that
    // connection.
    MsgLogonRequest::sendLogonOut();
    if (SocketClient* s = ZQNetWorkManager::getInstance()->getCurSocket()) s->CloseSocket();
    GameGlobalDataManager::getInstance()->setLoginFromType(LoginFrom::Returned);
    // Keeps the lobby from handling messages while it is being replaced; the failure branch below
    // starts the update again.
    unscheduleUpdate();
    LoginScene* login = new LoginScene();
    if (login->init()) {
        login->autorelease();
        eng::Director::getInstance()->replaceScene(login);
    } else {
        delete login;
        eng::log("LobbyScene: the login scene could not be made");
        scheduleUpdate();
    }
}

// Closes the topmost thing the player can dismiss and returns true, or returns false if there is
// none. It looks at the scene's own children first and at those of the main view afterwards, and
// inside a window or dialog it takes what lies on top before the window itself. A window with a
// dialog that carries an overlay therefore needs three presses.
bool LobbyScene::closeOneByBackKey() {
    // The opening mask is dropped without a return, so it does not use up the press. Its timer is
    // stopped along with it, and the pointer is cleared.
    if (m_pMot) {
        unschedule(&LobbyScene::fadeIn);
        m_pMot->removeFromParent();
        m_pMot = nullptr;
    }
    // Dialogs, toasts and the lobby's own overlays; the connection notices stay.
    if (eng::Node* top = topAtLeast(this, kOverlayZOrder)) {
        top->removeFromParent();
        return true;
    }
    // An inner dialog gives up its own overlay first and goes itself only when it carries none.
    if (eng::Node* inner = topAt(this, kInnerDialogZOrder)) {
        if (eng::Node* child = topAtLeast(inner, kOverlayZOrder))
            child->removeFromParent();
        else
            inner->removeFromParent();
        return true;
    }
    // All windows are searched for something lying on them before any window is closed, so a
    // dialog on a lower window goes before the upper window does.
    const auto& children = getChildren();
    for (size_t i = children.size(); i-- > 0;) {
        eng::Node* window = children.at(i);
        if (window->getLocalZOrder() != kWindowZOrder) continue;
        eng::Node* child = topAtLeast(window, kOverlayZOrder);
        if (!child) child = topAt(window, kInnerDialogZOrder);
        if (child) {
            child->removeFromParent();
            return true;
        }
    }
    if (eng::Node* window = topAt(this, kWindowZOrder)) {
        window->removeFromParent();
        return true;
    }
    MainViewLayer* view = m_pMainView;
    if (!view) return false;
    const auto& inView = view->getChildren();
    for (size_t i = inView.size(); i-- > 0;) {
        eng::Node* window = inView.at(i);
        if (window->getLocalZOrder() != kWindowZOrder) continue;
        if (eng::Node* child = topAtLeast(window, kOverlayZOrder)) {
            child->removeFromParent();
            return true;
        }
        if (eng::Node* inner = topAt(window, kInnerDialogZOrder)) {
            if (eng::Node* child = topAtLeast(inner, kOverlayZOrder))
                child->removeFromParent();
            else if (MatchInfoDialog* match = dynamic_cast<MatchInfoDialog*>(inner))
                match->close(this);
            else
                inner->removeFromParent();
            return true;
        }
    }
    // What is left are things standing directly in the main view, taken from the highest kind to
    // the lowest. Windows and inner dialogs must match their z order exactly, so the view's
    // children at other lower orders are not closed.
    for (int z : {kOverlayZOrder, kInnerDialogZOrder, kWindowZOrder}) {
        eng::Node* child = z == kOverlayZOrder ? topAtLeast(view, z) : topAt(view, z);
        if (child) {
            child->removeFromParent();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Game start

bool LobbyScene::checkStartGameCondition(GameRoom* room) {
    if (!room) return false;
    long long gold = StringTool::readBalance(UserData::getInstance()->getGameGold());
    // Having exactly the entry sum is enough: with an entry of 5000, a balance of 5000 gets in and
    // 4999 does not. A player who falls short gets the wait layer and a request for the quick
    // charge menu, and the start is refused.
    if (gold >= room->getEnterFortune()) return true;
    GlobalView::getInstance()->showLoading();
    MsgChargeRequest::requestFasterChargeMenu(ChargeMenuKind::QuickCharge, Currency::Gold, QuickChargeFrom::RoomStart, QuickChargeGroup::RoomStart, room->getGZID());
    return false;
}

void LobbyScene::LobbyStartGame(GameRoom* room) {
    if (!checkStartGameCondition(room)) return;
    // The room is stored by value, so the table works from this copy and does not need the
    // caller's pointer. It has to be set after the lobby was built, because init clears the last
    // table's data.
    ZQDataManager::getInstance()->m_curGameRoom = *room;
    GameGlobalDataManager::getInstance()->setStartGameType(1);
    GameLogicManager* logic = GameLogicManager::getInstance();
    logic->setCurRoomType(room->getPlayType());
    logic->setCurRoomBase(room->getFortuneBase());
    // Works on the running scene, and stops its update so the lobby no longer reads messages while
    // the loading scene takes over. replaceOrStay starts it again if there is no next scene.
    eng::Scene* scene = runningScene();
    if (scene) scene->unscheduleUpdate();
    defaults()->setStringForKey("awardStr", "");
    defaults()->setIntegerForKey("maxA", -1);
    replaceOrStay(scene, LoadingScene::createWithTag(LoadingScene::kLobbyToTable), "the loading scene");
}

// The same change of scene as LobbyStartGame, but with no balance check and no room stored:
// whatever the table needs must be in place before this runs. The float parameter fits a scheduler
// callback.
void LobbyScene::enterMatch(float) {
    eng::Scene* scene = runningScene();
    if (scene) scene->unscheduleUpdate();
    replaceOrStay(scene, LoadingScene::createWithTag(LoadingScene::kLobbyToTable), "the loading scene");
}

// ---------------------------------------------------------------------------------------------
// Prompts and invitations

void LobbyScene::onRecvBroadInvitedMsg() {
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    std::string password = invite->getInvitePassWordStr();
    // A password of five characters or fewer counts as no invitation, and no prompt appears; six
    // are enough.
    if (password.size() <= 5) return;
    // Takes away an earlier prompt first, so a newer invitation replaces it and two never lie on
    // each other. Both answer buttons find the prompt by the same tag.
    removeChildByTag(LobbyTag::PrivateInvite);
    CommDialog* dialog = CommDialog::creatTwoBtnOneMessage(
        zqText("g_Game_Invite_Reject_Invite", "GameScene"), zqText("g_Game_Invite_Accept_Invite", "GameScene"), "",
        this, zq_press_selector(LobbyScene::onRejectInvite), zq_press_selector(LobbyScene::onJoinInviteFight));
    if (!dialog) return;
    eng::Size visible = visibleSize();
    eng::Size size = dialog->getContentSize();
    dialog->setPosition(eng::Vec2((visible.width - size.width) / 2, (visible.height - size.height) / 2));
    addChild(dialog, 1000, LobbyTag::PrivateInvite);
    eng::Sprite* bg = dialog->getpBg();
    if (!bg) return;
    eng::Size bs = bg->getContentSize();
    if (eng::Sprite* mail = eng::Sprite::create("res/Images/Common/CommonInviteEmail.png")) {
        mail->setPosition(eng::Vec2(bs.width * 0.5f, VisibleRect::getSinglePointByDesign(717)));
        bg->addChild(mail, 100);
    }
    std::string tip = ZQXMLManager::getInstance()->formatZQString(
        "g_Game_Invite_Invite_TipsFmt", "GameScene", invite->getInviteUserName(), invite->getInvitePlayTypeName(),
        invite->getInvitedPlayCount());
    if (eng::Label* l = eng::Label::createWithSystemFont(tip, "", VisibleRect::getSinglePointByDesign(48),
                                                         VisibleRect::getSizeByDesign(800, 300),
                                                         eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
        l->setTextColor(eng::Color4B(255, 225, 84, 255));
        l->setPosition(eng::Vec2(bs.width * 0.5f, VisibleRect::getSinglePointByDesign(376)));
        bg->addChild(l, 100);
    }
}

void LobbyScene::onJoinInviteFight(eng::Ref*) {
    removeChildByTag(LobbyTag::PrivateInvite);
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // The password is read from the invite data at the press, not kept from the moment the prompt
    // was built.
    MsgInviteGameRequest::sendEnterInviteRoom(invite->getInvitePassWordStr());
    invite->setIsAcceptInvitedAtLobby(true);
}

void LobbyScene::onRejectInvite(eng::Ref*) {
    removeChildByTag(LobbyTag::PrivateInvite);
    // Rejecting is local: the prompt goes and a toast names the password, but nothing is sent to
    // the server from here.
    ZQToast::makeText(
        ZQXMLManager::getInstance()->formatZQString("g_Game_Invite_Reject_TipsFmt", "GameScene",
                                                    GameInviteDataManager::getInstance()->getInvitePassWordStr()),
        5);
}

void LobbyScene::showVipTipView(int kind, std::string title, std::string body) {
    CommDialog* dialog =
        CommDialog::createOneBtn(zqText(kind == kVipTipContinue ? "vip_txt_contiune" : "vip_txt_restore", "VipLayer"), this,
                                 zq_press_selector(LobbyScene::openCharge), false);
    if (!dialog) return;
    // The old tip is removed only once the new dialog exists, so a failed creation leaves the old
    // one standing.
    if (m_tipDialog) m_tipDialog->removeFromParent();
    m_tipDialog = dialog;
    dialog->ShowFrame();
    eng::Sprite* bg = dialog->getpBg();
    if (!bg) return;
    eng::Size bs = bg->getContentSize();
    if (eng::Label* t = eng::Label::createWithTTF(title, kFont, VisibleRect::getSinglePointByDesign(60))) {
        t->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        t->setTextColor(eng::Color4B(92, 48, 0, 255));
        t->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        t->setPosition(eng::Vec2(bs.width * 0.5f, bs.height * 0.93f));
        bg->addChild(t);
    }
    // The text carries its line breaks as a backslash followed by the letter n; both characters
    // together become one real line break.
    std::string shown = StringTool::replaceAll(body, "\\n", "\n");
    eng::ui::ScrollView* view = eng::ui::ScrollView::create();
    if (!view) return;
    eng::Size vs(bs.width * 0.98f, bs.height * 0.55f);
    view->setContentSize(vs);
    view->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view->setPosition(eng::Vec2(bs.width * 0.5f, bs.height * 0.52f));
    view->setBackGroundImageScale9Enabled(true);
    view->setTouchEnabled(true);
    view->setBounceEnabled(true);
    bg->addChild(view);
    // This label is never shown. It wraps the text at the final width only to learn its height,
    // which the visible label and the scroll area below are then given.
    eng::Label* measure = eng::Label::createWithTTF(shown, kFont, VisibleRect::getSinglePointByDesign(36));
    if (!measure) return;
    measure->setMaxLineWidth(vs.width * 0.9f);
    float height = measure->getContentSize().height;
    eng::Label* l = eng::Label::createWithTTF(shown, kFont, VisibleRect::getSinglePointByDesign(36),
                                              eng::Size(vs.width * 0.9f, height), eng::TextHAlignment::LEFT,
                                              eng::TextVAlignment::TOP);
    if (!l) return;
    l->setTextColor(eng::Color4B(255, 225, 84, 255));
    l->setAnchorPoint(eng::Vec2(0, 1));
    // The label hangs from its top left corner, and y counts from the bottom of the scroll area.
    // In a view 500 high, a text of 800 starts at y 800, the top of the scrolled content, while a
    // text of 200 starts at 450, a little below the upper edge.
    l->setPosition(eng::Vec2(VisibleRect::getSinglePointByDesign(60), height > vs.height ? height : 0.9f * vs.height));
    view->setInnerContainerSize(eng::Size(vs.width, height));
    view->addChild(l);
}

void LobbyScene::openCharge(eng::Ref*) {
    if (m_tipDialog) {
        m_tipDialog->removeFromParent();
        m_tipDialog = nullptr;
    }
    MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds);
}

void LobbyScene::showGoToAPPStore(std::string body) {
    CommDialog* dialog =
        CommDialog::createTwoBtn("残忍拒绝", "鼓励", this, nullptr, zq_press_selector(LobbyScene::onGoToAPPStore));
    if (!dialog) return;
    if (eng::Sprite* bg = dialog->getpBg()) {
        eng::Size bs = bg->getContentSize();
        if (eng::Label* l = eng::Label::createWithTTF(StringTool::replaceAll(body, "\\n", "\n"), kFont,
                                                      VisibleRect::getSinglePointByDesign(46))) {
            l->setTextColor(eng::Color4B(255, 225, 84, 255));
            l->setPosition(eng::Vec2(bs.width * 0.5f, bs.height * 0.55f));
            bg->addChild(l, 100);
        }
    }
    // The name is how onGoToAPPStore finds this dialog again, so the two strings have to stay the
    // same.
    dialog->setName("pinglun");
    dialog->ShowFrame();
}

void LobbyScene::onGoToAPPStore(eng::Ref*) {
    if (eng::Scene* scene = runningScene()) scene->removeChildByName("pinglun");
}

void LobbyScene::showBigBorn(int amount, int kind, std::string explanation) {
    BigHornLayer* editor = BigHornLayer::create(amount, kind, explanation);
    if (!editor) return;
    editor->setPosition(eng::Vec2(0, 0));
    addToRunning(editor, 1000);
}

void LobbyScene::isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    eng::ui::ImageView* picture = dynamic_cast<eng::ui::ImageView*>(sender);
    if (!picture) return;
    switch (type) {
        case eng::ui::Widget::TouchEventType::BEGAN:
            picture->setScale(0.98f);
            break;
        case eng::ui::Widget::TouchEventType::ENDED:
            picture->setScale(1.f);
            // The picture's tag carries the item number, so whoever builds the picture has to set
            // it. The request goes out on release only; a cancelled touch just restores the size.
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemDetails, kGameId, picture->getTag());
            break;
        case eng::ui::Widget::TouchEventType::CANCELED:
            picture->setScale(1.f);
            break;
        default:
            break;
    }
}

// Centres a window in the running scene. The position is half of the space left over: a window
// 1200 wide on a 1920 screen gets x 360, whatever middleAnchor says. Null is accepted, so the
// result of a create call can be passed straight in.
void LobbyScene::placeWindow(eng::Node* window, int tag, bool middleAnchor) {
    if (!window) return;
    if (middleAnchor) window->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    eng::Size visible = visibleSize();
    eng::Size size = window->getContentSize();
    window->setPosition(eng::Vec2((visible.width - size.width) / 2, (visible.height - size.height) / 2));
    // This z order is the one closeOneByBackKey searches for windows; a window added at another
    // order would not be found as one.
    addToRunning(window, kWindowZOrder, tag);
}
