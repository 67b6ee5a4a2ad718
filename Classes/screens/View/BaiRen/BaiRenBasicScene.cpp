// The hundred-player scene: building it, its buttons, the status corner and leaving it.
#include "View/BaiRen/BaiRenKinds.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/TalkDialog.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgWanRenRequest.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "View/BaiRen/BaiRenCardsLayer.h"
#include "View/BaiRen/BaiRenChatLayer.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenOther.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/DNGameRuleDialog.h"
#include "View/Login/LoadingScene.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "ui/LoadingBar.h"
#include "Control/Data/ShopKinds.h"

namespace {
constexpr const char* kMusic = "res/Audio/bairen/Music_Bg_Bairen.mp3";
constexpr const char* kChargeSheet = "res/Images/Lobby/charge.plist";
constexpr const char* kStatusKey = "baiRenStatus";
std::string pic(const char* name) { return std::string("res/Images/WanRenScene/") + name; }
int ownUser() { return UserData::getInstance()->getUserID(); }
}  // namespace

BaiRenBasicScene::~BaiRenBasicScene() = default;

bool BaiRenBasicScene::init() {
    if (!eng::Scene::init()) return false;
    const eng::Size v = VisibleRect::getVisibleRect().size;
    for (auto [file, y] : {std::pair{"WanRenBg.png", 0.51f}, std::pair{"WanRenTableBg.png", 0.48f}})
        if (eng::Sprite* bg = eng::Sprite::create(pic(file))) {
            bg->setPosition(eng::Vec2(0.5f * v.width, y * v.height));
            addChild(bg, 1);
        }
    struct Button {
        const char* file;
        ZQPressSelector press;
        int tag;
    };
    const Button buttons[] = {
        {"WanRenBack.png", zq_press_selector(BaiRenBasicScene::onBackPro), kBackTag},
        {"game_btn_results.png", zq_press_selector(BaiRenBasicScene::onWinLinePro), kResultsTag},
        {"game_btn_help.png", zq_press_selector(BaiRenBasicScene::onHelpPro), kHelpTag},
        {"bairen_charge_btn.png", zq_press_selector(BaiRenBasicScene::onChargePro), kChargeTag},
        {"WanRenNoSeatBtn.png", zq_press_selector(BaiRenBasicScene::onNoSeatPro), kNoSeatTag},
        {"WanRenChatBtn.png", zq_press_selector(BaiRenBasicScene::onChatPro), kChatTag},
    };
    // A button whose picture can't be loaded is skipped, and the others are still built.
    for (const Button& b : buttons) {
        ZQTouchSprite* button = ZQTouchSprite::createWithFile(pic(b.file), this, b.press);
        if (!button) continue;
        const eng::Size c = button->getContentSize();
        // Offsets are shares of the button's own size, so the gap to the screen edge grows with
        // the picture: a back button 100 wide is placed 70 from the left edge.
        switch (b.tag) {
            case kBackTag: button->setPosition(eng::Vec2(0.7f * c.width, v.height - 0.7f * c.height)); break;
            case kResultsTag: button->setPosition(eng::Vec2(v.width - 2.15f * c.width, v.height - 0.8f * c.height)); break;
            case kHelpTag: button->setPosition(eng::Vec2(v.width - 0.7f * c.width, v.height - 0.7f * c.height)); break;
            case kChargeTag: button->setPosition(eng::Vec2(v.width - 0.8f * c.width, 0.6f * c.height)); break;
            case kNoSeatTag:
                button->setScale(0.8f);
                button->setPosition(eng::Vec2(0.8f * D(49), 0.5f * v.height));
                break;
            // Only the chat button reaches the default; it goes to the lower left corner.
            default: button->setPosition(eng::Vec2(0.5f * c.width, 0.6f * c.height)); break;
        }
        addChild(button, 2, b.tag);
    }
    // Without the corner picture the clock and the battery bar stay null, which is why
    // updateTimeStatu() and updateBatteryStatu() test their pointers.
    if (eng::Sprite* corner = eng::Sprite::create(pic("bairen_time_bg.png"))) {
        const eng::Size c = corner->getContentSize();
        corner->setPosition(eng::Vec2(D(394), v.height - 0.5f * c.height));
        addChild(corner, 1, kStatusTag);
        m_batteryFrame = eng::Sprite::create(pic("GameSceneBattry.png"));
        m_batteryFrame->setPosition(eng::Vec2(0.5f * c.width, 0.3f * c.height));
        corner->addChild(m_batteryFrame, 1);
        m_battery = eng::ui::LoadingBar::create(pic("GameScenebattryPrent.png"), D(100));
        const eng::Size f = m_batteryFrame->getContentSize();
        m_battery->setPosition(eng::Vec2(0.475f * f.width, 0.49f * f.height));
        m_batteryFrame->addChild(m_battery);
        m_clock = eng::Label::createWithSystemFont("", "", D(40));
        m_clock->setTextColor(eng::Color4B(254, 255, 216, 255));
        m_clock->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_clock->setPosition(eng::Vec2(0.5f * c.width, 0.6f * c.height));
        corner->addChild(m_clock, 1);
    }
    // Fills the corner at once, because the timer set in onEnter() first fires after 20 seconds.
    updateAllStatu(0);
    return true;
}

// Entering only asks the server for a place and starts music, keys and timers. The table isn't
// built here: it appears when the accepted reply comes back and entered() calls createView().
void BaiRenBasicScene::onEnter() {
    UserData::getInstance()->setIsShowBrokeHelp(true);
    eng::Scene::onEnter();
    MsgWanRenRequest::enterWanRen(ownUser(), WanRenMode::Hundred, 1, "");
    // Music needs both the file and the player's setting; a setting that was never stored counts
    // as on.
    if (eng::FileUtils::getInstance()->isFileExist(kMusic) &&
        eng::UserDefault::getInstance()->getBoolForKey("bg_music_key", true)) {
        ZQSoundManager::getInstance()->preloadBackgroundMusic(kMusic);
        ZQSoundManager::getInstance()->playBackgroundMusic(kMusic, true);
    }
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kChargeSheet);
    GameGlobalDataManager::getInstance()->setCurSceneType(SceneType::BaiRen);
    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](eng::KeyCode code, eng::Event* event) { onKeyReleased(code, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    schedule([this](float dt) { updateAllStatu(dt); }, 20.0f, eng::kRepeatForever, 0.f, kStatusKey);
    // Starts the frame step that update() needs to take up messages, the entry reply among them.
    scheduleUpdate();
}

// Undoes what onEnter() set up: listener, music, charge sheet, timers and the frame step. The
// charge sheet is added on each entry and removed on each exit, so the two calls have to stay
// paired.
void BaiRenBasicScene::onExit() {
    NetRecvExecute::onExit();
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    ZQSoundManager::getInstance()->stopBackgroundMusic();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kChargeSheet);
    resume();
    unscheduleAllCallbacks();
    stopAllActions();
    unscheduleUpdate();
    removeAllChildrenWithCleanup(true);
    // The table and the banner were children and are gone now, so their pointers must not outlive
    // them. A null m_table also makes tableReady() answer false and lets createView() build a new
    // table after another entry.
    m_table = nullptr;
    m_banner = nullptr;
    m_chat = nullptr;
    UserData::getInstance()->setIsShowBrokeHelp(true);
    eng::Scene::onExit();
}

void BaiRenBasicScene::update(float dt) { dealNetRecv(dt); }

// Safe to call again: a second accepted entry keeps the existing table. If creation fails, m_table
// stays null and the table's messages are held back by tableReady().
void BaiRenBasicScene::createView() {
    if (m_table) return;
    m_table = BaiRenCardsLayer::create();
    if (!m_table) return;
    m_table->setPosition(VisibleRect::center());
    addChild(m_table, 100, kTableTag);
    m_table->addSuiJiXX();
}

// The wait flag lives in the shared manager rather than in the scene, so it can hold messages back
// even when the table exists. It is set by parseEnterInMsg() and cleared by entered().
bool BaiRenBasicScene::tableReady() const {
    return m_table && BaiRenGameManager::getInstance()->getIsWaitLastGame() == WanRenWait::None;
}

// The reason is stored before the scene is replaced, so it is there when the next scene looks for
// it. With a null reason the stored text isn't touched.
void BaiRenBasicScene::leaveForLobby(const char* why) {
    if (why) eng::UserDefault::getInstance()->setStringForKey("wanren_err", why);
    if (LoadingScene* loading = LoadingScene::createWithTag(3)) eng::Director::getInstance()->replaceScene(loading);
}

// Shared by the back button and the back key. While the table reports bets in play, the player
// gets a notice and stays. Otherwise the server is told first and the scene changes without
// waiting for an answer; a chosen exit passes no reason.
void BaiRenBasicScene::onBackPro(eng::Ref*) {
    if (m_table && m_table->isOnBets()) {
        ZQToast::makeText("本局尚未结束，请稍后再试。", 0.8f);
        return;
    }
    MsgWanRenRequest::WanRenLogicAction(BaiRenGameManager::getInstance()->getRoomId(), ownUser(), 0, WanRenAction::Leave, "");
    leaveForLobby(nullptr);
}

void BaiRenBasicScene::onKeyReleased(eng::KeyCode code, eng::Event*) {
    if (code == eng::KeyCode::KEY_BACK) onBackPro(nullptr);
}

// Only sends the request. The results panel is opened by parsePokerTrendRes() when the reply
// arrives, so a press without a reply shows nothing.
void BaiRenBasicScene::onWinLinePro(eng::Ref*) {
    MsgWanRenRequest::WanRenLogicAction(BaiRenGameManager::getInstance()->getRoomId(), ownUser(), 0, WanRenAction::Results, "");
}

// Works like the results button: parseNoSeatUserRes() opens the list once an accepted reply is in.
void BaiRenBasicScene::onNoSeatPro(eng::Ref*) {
    MsgWanRenRequest::WanRenLogicAction(BaiRenGameManager::getInstance()->getRoomId(), ownUser(), 0, WanRenAction::NoSeatList, "");
}

void BaiRenBasicScene::onHelpPro(eng::Ref*) {
    if (DNGameRuleDialog* rules = DNGameRuleDialog::create(0)) {
        rules->setPosition(eng::Vec2::ZERO);
        addToRunning(rules, 1000);
    }
}

// The chat layer is built on the first press and kept in m_chat, so later presses only make the
// same layer visible again.
void BaiRenBasicScene::onChatPro(eng::Ref*) {
    if (m_chat) {
        m_chat->setVisible(true);
        return;
    }
    m_chat = BaiRenChatLayer::create();
    if (!m_chat) return;
    m_chat->setPosition(DP(0, 0));
    addToRunning(m_chat, 1000);
}

// Shows the loading view before asking; the reply is taken by parseFasterChargeMenuInfo(), which
// opens the menu.
void BaiRenBasicScene::onChargePro(eng::Ref*) {
    GlobalView::getInstance()->showLoading();
    MsgChargeRequest::requestFasterChargeMenu(ChargeMenuKind::QuickCharge, Currency::Gold, QuickChargeFrom::BaiRen, QuickChargeGroup::BaiRen, kWanRenQuickChargeTail);
}

void BaiRenBasicScene::updateTimeStatu() {
    if (m_clock) m_clock->setString(PlatformUtils::getFormatCurTime(false));
}

void BaiRenBasicScene::updateBatteryStatu() {
    // A negative battery reading is drawn as an empty bar.
    if (m_battery) m_battery->setPercent(float(std::max(0, PlatformUtils::getBatteryPersent())));
}

void BaiRenBasicScene::updateAllStatu(float) {
    updateTimeStatu();
    updateBatteryStatu();
}

// Slides the call to bet across a banner. The text fades in for 0.2 s while moving from 20% of the
// width to the middle, rests for 0.6 s and fades out for 0.3 s towards 95%. That makes 1.1 s, so
// the banner's 1.4 s leave it standing empty for the last 0.3 s. A banner still on screen is
// removed first, so there is never a second one.
void BaiRenBasicScene::betAnimation() {
    if (m_banner) removeBetAnimation(nullptr);
    m_banner = eng::Sprite::create(pic("bairen_qingxiazhu_bg.png"));
    if (!m_banner) return;
    m_banner->setPosition(VisibleRect::center());
    addChild(m_banner, 1000, kBannerTag);
    if (eng::Sprite* text = eng::Sprite::create(pic("bairen_qingxiazhu_txt.png"))) {
        const eng::Size b = m_banner->getContentSize();
        text->setPosition(eng::Vec2(0.2f * b.width, 0.5f * b.height));
        text->setOpacity(0);
        text->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::MoveTo::create(0.2f, eng::Vec2(0.5f * b.width, 0.5f * b.height)), eng::FadeIn::create(0.2f)),
            eng::DelayTime::create(0.6f),
            eng::Spawn::create(eng::MoveTo::create(0.3f, eng::Vec2(0.95f * b.width, 0.5f * b.height)),
                               eng::FadeOut::create(0.3f))));
        m_banner->addChild(text, 1);
    }
    m_banner->runAction(eng::Sequence::create(eng::DelayTime::create(1.4f),
                                              eng::CallFuncN::create(this, &BaiRenBasicScene::removeBetAnimation)));
}

// Reached from the banner's own action or directly from betAnimation() with null, so the argument
// is ignored and m_banner decides. The member is cleared before the node is removed, which makes a
// repeated call harmless.
void BaiRenBasicScene::removeBetAnimation(eng::Node*) {
    if (!m_banner) return;
    eng::Sprite* banner = m_banner;
    m_banner = nullptr;
    banner->removeFromParentAndCleanup(true);
}

// The stored gold goes to the player's place first, and the bet choice is refreshed after it with
// no button as sender.
void BaiRenBasicScene::updataSelfGold() {
    if (!m_table || !m_table->getSelfer()) return;
    m_table->getSelfer()->updateClips(UserData::getInstance()->getGameGold());
    m_table->getSelfer()->chooseBets(nullptr);
}

// Shrinks the widget to 98% while it is held. Only a release on it sends the request, with the
// widget's tag as the item; a cancelled touch just restores the size.
void BaiRenBasicScene::isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    auto* widget = dynamic_cast<eng::ui::Widget*>(sender);
    if (!widget) return;
    if (type == eng::ui::Widget::TouchEventType::BEGAN) {
        widget->setScale(0.98f);
    } else if (type == eng::ui::Widget::TouchEventType::ENDED) {
        widget->setScale(1);
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemDetails, kGameId, widget->getTag());
    } else if (type == eng::ui::Widget::TouchEventType::CANCELED) {
        widget->setScale(1);
    }
}

void BaiRenBasicScene::showChatContent(int site, const std::string& text, int userId) {
    // Site 0 shows no bubble.
    if (site == 0) return;
    TalkDialog* bubble = TalkDialog::create();
    if (!bubble) return;
    static const eng::Vec2 kSites[6] = {{510, 800}, {510, 600}, {510, 400}, {1430, 800}, {1430, 600}, {1430, 400}};
    // A sender on no chair, or a site beyond the chairs, gets the bubble of the unseated players.
    const bool placed = m_table && m_table->getUserSite(userId) && site >= 1 && site <= 6;
    // Sites count from 1 and the array from 0: site 4 reads entry 3, the point (1430, 800). Sites
    // 1 to 3 run down the left side, 4 to 6 down the right. The range test in placed comes before
    // this lookup and keeps the index within the six entries.
    bubble->setPosition(placed ? VisibleRect::getVec2ByDesignVec2(kSites[site - 1]) : DP(510, 200));
    bubble->showChatContentWanRen(site, text);
    addToRunning(bubble, 1000);
}
