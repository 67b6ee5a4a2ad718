/*
 * Builds the lobby's bottom buttons, turns their presses into requests or windows, and keeps the
 * red dots in step with the server. SynHotInfomation asks for the state of the features on
 * entering and then periodically. parseNewMessageNotify writes the answer into pHotStructArr and
 * dispatches MainViewLayer::kHotPointEvent, whose listener calls modifyFuncHotPoint to redraw the
 * dots. The same event with a feature's number clears that feature's mark. Texts stored in
 * UserDefault are compared with each feature's flashTime to decide on the shop, notice and friend
 * dots.
 */
#include "View/Lobby/BottomBarLayer.h"
#include <cstdlib>
#include <utility>
#include <vector>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/LayerColor.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/FrameRead.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Reward/DailyTaskLayer.h"
#include "View/Social/GuildCommands.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Touch.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "Control/Data/ShopKinds.h"
#include "View/Lobby/LobbyKinds.h"
#include "View/Room/RoomKinds.h"
#include "View/Social/FriendKinds.h"

namespace {

eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
// A place given as shares of the visible size: (0.50, 0.08) on 1920 by 1080 is (960, 86.4).
eng::Vec2 ofVisible(float fx, float fy) {
    eng::Size v = eng::Director::getInstance()->getVisibleSize();
    return eng::Vec2(v.width * fx, v.height * fy);
}
int ownUserId() { return UserData::getInstance()->getUserID(); }
// The fold-out column: friends, backpack, leaderboard, horn, with their open heights.
const int kFoldTags[4] = {BottomBarLayer::kFriendButton, BottomBarLayer::kBackpackButton,
                          BottomBarLayer::kRankButton, BottomBarLayer::kHornButton};
// Paired with kFoldTags by index: menuFadeIn moves the button of tag i to height i, so both lists
// have to change together.
const float kFoldHeights[4] = {0.23f, 0.40f, 0.55f, 0.70f};
// A feature number of the hot-point list.
bool validEntry(int number) { return number >= BottomBarLayer::kMailHot && number <= BottomBarLayer::kFriendHot; }

}  // namespace

BottomBarLayer* BottomBarLayer::create() {
    BottomBarLayer* bar = new BottomBarLayer();
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

BottomBarLayer::BottomBarLayer() = default;
BottomBarLayer::~BottomBarLayer() = default;

void BottomBarLayer::initHotDataStruct() {
    static const char* kNames[kHotFeatures] = {"mail", "shop", "notify", "sign", "friend"};
    // Cleared first, so a repeated call from modifyFuncHotPoint gives a fresh list and no
    // duplicates; the marks and flash times held so far are lost with it.
    pHotStructArr.clear();
    for (int i = 0; i < kHotFeatures; ++i) {
        hotInfoStruct entry;
        entry.hotName = kNames[i];
        // Numbers start at 1, so mail is 1 and friend is 5. The order of the names is therefore
        // part of the numbering used by the server's list and the event.
        entry.hotId = i + 1;
        pHotStructArr.push_back(entry);
    }
}

ZQTouchSprite* BottomBarLayer::addButton(int tag, const std::string& picture, bool frame, const eng::Vec2& place,
                                         int z) {
    // Every button made here reports to the same handler, which tells them apart by tag.
    ZQPressSelector press = zq_press_selector(BottomBarLayer::onTouchSpriteDepress);
    ZQTouchSprite* button = frame ? ZQTouchSprite::createWithSpriteFrameName(picture, this, press)
                                  : ZQTouchSprite::createWithFile(picture, this, press);
    // A missing picture leaves the bar without that button, so the stored button pointers may be
    // null and are checked before use.
    if (!button) return nullptr;
    button->setTag(tag);
    button->setPosition(place);
    addChild(button, z);
    return button;
}

bool BottomBarLayer::init() {
    if (!eng::Layer::init()) return false;
    // The bar claims touches only inside its own box, which stays empty.
    setContentSize(eng::Size(0, 0));
    initHotDataStruct();
    // The four column buttons start at the fold button's own place, and menuFadeIn spreads them
    // upward from there.
    eng::Vec2 fold = ofVisible(0.95f, 0.08f);
    m_pOfficeBtn = addButton(kOfficeButton, "Lobby2ButtonOffice.png", true, ofVisible(0.50f, 0.08f), 2);
    m_RankBtn = addButton(kRankButton, "Lobby2ButtonRank.png", true, fold, 2);
    addButton(kChargeButton, "Lobby2ButtonCharge.png", true, ofVisible(0.77f, 0.08f), 2);
    m_pShopBtn = addButton(kShopButton, "Lobby2ButtonShop.png", true, ofVisible(0.86f, 0.08f), 2);
    // m_pMailBtn holds the horn button. The mail entrance is on the main view's scroll layer,
    // where modifyFuncHotPoint looks for its dot.
    m_pMailBtn = addButton(kHornButton, "res/Images/Common/CommomLaba.png", false, fold, 2);
    m_pFriendBtn = addButton(kFriendButton, "Lobby2ButtonFriends.png", true, fold, 2);
    m_pBackupBtn = addButton(kBackpackButton, "Lobby2ButtonBackpack.png", true, fold, 2);
    m_pSigninBtn = addButton(kSignInButton, "Lobby2ButtonSign.png", true, ofVisible(0.59f, 0.08f), 2);
    m_pActivityBtn = addButton(kActivityButton, "Lobby2ButtonAlive.png", true, ofVisible(0.68f, 0.08f), 2);
    m_pPushpBtn = addButton(kFoldButton, "Lobby1Push1.png", true, fold, 2);
    m_pDailyBtn = addButton(kDailyTaskButton, "dailyTaskBtn.png", true, ofVisible(0.95f, 0.92f), 2);
    m_pNoticeBtn = addButton(
        kNoticeButton, "Lobby1ButtonNotice.png", true,
        VisibleRect::getNodeAlignPos(NodeAlignLeftCenter, VisibleRect::getSizeByDesign(124, 133), eng::Vec2(0, 0)), 3);
    addButton(kQuickStartButton, "Lobby1ButtonStart.png", true,
              eng::Vec2(VisibleRect::getSinglePointByDesign(318),
                        120.f / 1080.f * eng::Director::getInstance()->getVisibleSize().height),
              3);

    // The buttons are hidden and also brought to zero opacity, so that the first menuFadeIn starts
    // from transparent.
    for (int tag : kFoldTags) {
        if (eng::Node* b = getChildByTag(tag)) {
            b->setVisible(false);
            b->runAction(eng::Spawn::create(eng::FadeOut::create(0.01f), eng::MoveTo::create(0.01f, fold)));
        }
    }

    // Puts an endlessly turning picture behind a button, one turn in 4.5 seconds. z -1 draws it
    // beneath the button, and kGlowTag lets later code find it. The result is null when the button
    // or the picture is missing.
    auto glow = [](eng::Node* button) {
        if (!button) return static_cast<eng::Sprite*>(nullptr);
        eng::Sprite* g = eng::Sprite::create("res/Images/Common/guang_bg.png");
        if (!g) return g;
        eng::Size s = button->getContentSize();
        g->setPosition(eng::Vec2(s.width / 2, s.height / 2));
        g->runAction(eng::RepeatForever::create(eng::RotateBy::create(4.5f, 360)));
        button->addChild(g, -1, kGlowTag);
        return g;
    };
    if (m_pOfficeBtn) {
        // Either stored flag is enough, and the dot and the glow follow the same value. It is read
        // once, while the bar is built.
        bool hot = defaults()->getBoolForKey("office_hot_1", false) || defaults()->getBoolForKey("office_hot_2", false);
        if (eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("CommonRedPointer.png")) {
            dot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            dot->setPosition(VisibleRect::getVec2ByDesign(135, 127));
            dot->setVisible(hot);
            m_pOfficeBtn->addChild(dot, 1, kRedDotTag);
        }
        if (eng::Sprite* g = glow(m_pOfficeBtn)) g->setVisible(hot);
    }
    glow(m_pActivityBtn);
    if (m_pDailyBtn) {
        if (eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("CommonRedPointer.png")) {
            dot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            dot->setPosition(VisibleRect::getVec2ByDesign(145, 122));
            // This dot is known by name and does not carry kRedDotTag, so setDot would not find
            // it.
            dot->setName("dailyRed");
            dot->setVisible(UserData::getInstance()->getIsHaveDailyFinfished());
            m_pDailyBtn->addChild(dot, 1);
        }
    }
    // Has to run before the activity block below, which looks up the dot made here by its tag; the
    // glow was made just above.
    addHotPoint();
    if (m_pActivityBtn) {
        bool on = defaults()->getBoolForKey("activity_notice", false);
        if (eng::Node* dot = m_pActivityBtn->getChildByTag(kRedDotTag)) dot->setVisible(on);
        if (eng::Node* g = m_pActivityBtn->getChildByTag(kGlowTag)) g->setVisible(on);
    }

    // The event carries the feature number as text; without a payload the number is 0.
    hotPointListener = eng::EventListenerCustom::create(MainViewLayer::kHotPointEvent, [this](eng::EventCustom* e) {
        const char* data = e ? static_cast<const char*>(e->getUserData()) : nullptr;
        modifyFuncHotPoint(data ? std::atoi(data) : 0);
    });
    // A listener with a fixed priority is not bound to the life of a node, and this one captures
    // the bar, so onExit has to remove it before the bar is gone.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(hotPointListener, 1);
    int period = eng::Configuration::getInstance()->getInt("vexel.tavin.hotnotifytimes", 60);
    // A zero interval would run the request on every frame, so zero and negative settings fall
    // back to 60 seconds.
    if (period <= 0) period = 60;
    schedule(&BottomBarLayer::SynHotInfomation, float(period));
    return true;
}

void BottomBarLayer::addHotPoint() {
    static const int kTags[5] = {kShopButton, kFriendButton, kActivityButton, kSignInButton, kNoticeButton};
    for (int tag : kTags) {
        ZQTouchSprite* button = dynamic_cast<ZQTouchSprite*>(getChildByTag(tag));
        if (!button) break;
        eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("CommonRedPointer.png");
        if (!dot) continue;
        dot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        bool notices = tag == kNoticeButton;
        dot->setPosition(notices ? VisibleRect::getVec2ByDesign(74, 111) : VisibleRect::getVec2ByDesign(135, 127));
        // The notice dot is the only one visible from the start. Shop, friend and sign-in wait for
        // modifyFuncHotPoint, and the activity dot gets its state from the stored flag in init.
        dot->setVisible(notices);
        button->addChild(dot, 1, kRedDotTag);
    }
}

void BottomBarLayer::onEnter() {
    eng::Layer::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    setTouchEnabled(true);
    // Swallowing applies only to touches that onTouchBegan claims, so with the empty box the
    // layers below still get theirs.
    setSwallowsTouches(true);
    // The schedule set up in init first fires after a whole period, so the first request is made
    // here. The argument is not used.
    SynHotInfomation(0);
}

void BottomBarLayer::onExit() {
    setTouchEnabled(false);
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // This covers listeners bound to the node only; the hot-point listener has a fixed priority
    // and needs the next line.
    dispatcher->removeEventListenersForTarget(this);
    // Works by event name, so it takes away every custom listener of this event, not just the
    // bar's own.
    dispatcher->removeCustomEventListeners(MainViewLayer::kHotPointEvent);
    hotPointListener = nullptr;
    unschedule(&BottomBarLayer::SynHotInfomation);
    eng::Layer::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

bool BottomBarLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    return touch && getBoundingBox().containsPoint(touch->getLocation());
}

// ---------------------------------------------------------------------------------------------
// Hot points

void BottomBarLayer::SynHotInfomation(float) { MsgCommonRequest::sendOwnRequestInfo(InfoCode::HotPointRefresh, kGameId); }

void BottomBarLayer::parseNewMessageNotify() {
    // Read whole before any dot changes.
    const char* reader = "BottomBarLayer::parseNewMessageNotify";
    const int count = FrameRead::i16();
    // A refused count ends the reading before any entry is touched, so the dots stay as they were.
    if (!FrameRead::countFits(count, 4, reader, "the red dots")) return;
    std::vector<std::pair<int, std::string>> read;
    for (int i = 0; i < count; ++i) {
        // The number is read in its own statement because C++ leaves the order of two reads within
        // one argument list open, and the frame holds the number before the text.
        const int number = FrameRead::i16();
        read.emplace_back(number, FrameRead::text());
    }
    if (!FrameRead::whole(reader, "the red dots")) return;
    for (const auto& [number, flash] : read) {
        // Unknown numbers are skipped here and not while reading, since their text has to be
        // consumed for the next pair to be read from the right place.
        if (!validEntry(number)) continue;
        hotInfoStruct& entry = hot(number);
        if (entry.hotName.empty()) continue;
        // The friend entry's own mark would not last, as modifyFuncHotPoint recomputes it from the
        // flash times; the news is kept in UserDefault instead.
        if (entry.hotName == "friend")
            defaults()->setBoolForKey("new_friend", true);
        else
            entry.isShow = true;
        entry.flashTime = flash;
    }
    // The event passes a bare pointer into this string. That holds because the dispatch runs its
    // listeners before it returns, while the string is still alive.
    std::string all = std::to_string(kRedrawAll);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(MainViewLayer::kHotPointEvent,
                                                                            const_cast<char*>(all.c_str()));
    // Comes after the entries are filled, because it reads the sign-in mark that was just set.
    logicIfFirstSign();
}

void BottomBarLayer::setDot(eng::Node* button, bool visible) {
    if (!button) return;
    if (eng::Node* dot = button->getChildByTag(kRedDotTag)) dot->setVisible(visible);
}

void BottomBarLayer::modifyFuncHotPoint(int featureNumber) {
    if (pHotStructArr.size() < size_t(kHotFeatures)) initHotDataStruct();
    // A feature's number clears its mark, while kRedrawAll clears none and only redraws.
    if (featureNumber != kRedrawAll && validEntry(featureNumber))
        hot(featureNumber).isShow = false;
    // The shop check can only take the mark away: with equal stored and latest times the dot goes
    // out, with different ones the mark stays as it was. The friend and notice marks are computed
    // anew on each call, so clearing them by number lasts only if the times agree too.
    if (!isShowPropShop()) hot(kShopHot).isShow = false;
    hot(kFriendHot).isShow = isShowFriendFrameHot();
    hot(kNoticeHot).isShow = isShowNoticeFrameHot();

    // The button is only a condition here. The mail dot belongs to the lobby's main view and is
    // reached only while LobbyScene is the running scene.
    if (m_pMailBtn) {
        if (LobbyScene* lobby = runningAs<LobbyScene>()) {
            MainViewLayer* view = lobby->getpMainView();
            if (view && view->getpScrollLayer())
                if (eng::Node* mail = view->getpScrollLayer()->getChildByTag(MainViewLayer::kMailEntrance))
                    if (eng::Node* dot = mail->getChildByTag(MainViewLayer::kMailDotTag)) dot->setVisible(hot(kMailHot).isShow);
        }
    }
    setDot(m_pShopBtn, hot(kShopHot).isShow);
    setDot(m_pNoticeBtn, hot(kNoticeHot).isShow);
    setDot(m_pSigninBtn, hot(kSignInHot).isShow);
    setDot(m_pFriendBtn, hot(kFriendHot).isShow);
}

bool BottomBarLayer::isShowPropShop() {
    std::string seen = defaults()->getStringForKey("propFlashTImeKey", "");
    // With no stored time the shop counts as unseen, even before the server has sent a flash time.
    // isShowNoticeFrameHot follows the same rule.
    return seen.empty() || seen != hot(kShopHot).flashTime;
}

bool BottomBarLayer::isShowNoticeFrameHot() {
    std::string seen = defaults()->getStringForKey("noticeFlashKey", "");
    return seen.empty() || seen != hot(kNoticeHot).flashTime;
}

bool BottomBarLayer::isShowFriendFrameHot() {
    std::string seen = defaults()->getStringForKey("friendFlashKey", "");
    const std::string& latest = hot(kFriendHot).flashTime;
    // Stricter than the shop and notice checks: both times must be known and differ. With no
    // stored time and a latest of "5" the shop check says yes and this one no.
    return !latest.empty() && !seen.empty() && seen != latest;
}

// holds is asked first, so a list without the entry gives an empty text; the two getters below do
// the same.
std::string BottomBarLayer::getPropFlashTime() { return holds(kShopHot) ? hot(kShopHot).flashTime : ""; }
std::string BottomBarLayer::getNoticeEventFlashTime() {
    return holds(kNoticeHot) ? hot(kNoticeHot).flashTime : "";
}
std::string BottomBarLayer::getFriendEventFlashTime() {
    return holds(kFriendHot) ? hot(kFriendHot).flashTime : "";
}

void BottomBarLayer::logicIfFirstSign() {
    UserData* user = UserData::getInstance();
    // The flag lives in UserData and not in the bar, so later notices, or a newly created bar, do
    // not send the first sign-in request again while it is set.
    if (holds(kSignInHot) && hot(kSignInHot).isShow && !user->getpIsLoginInSign()) {
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::FirstSignIn, kGameId);
        user->setpIsLoginInSign(true);
    }
}

void BottomBarLayer::setShowSignHot() {
    // Changes the entry only; the dot on the button follows at the next modifyFuncHotPoint.
    if (holds(kSignInHot)) hot(kSignInHot).isShow = false;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void BottomBarLayer::menuFadeIn() {
    for (int i = 0; i < 4; ++i) {
        eng::Node* b = getChildByTag(kFoldTags[i]);
        if (!b) continue;
        // Made visible before the actions start, otherwise the fade and the move would not be
        // seen.
        b->setVisible(true);
        b->runAction(eng::Spawn::create(eng::FadeIn::create(0.2f),
                                        eng::MoveTo::create(0.2f, ofVisible(0.95f, kFoldHeights[i]))));
    }
    // Set at once and not after the 0.2 seconds, so a press during the movement already runs the
    // opposite way.
    isMenuOpen = true;
    if (m_pPushpBtn) m_pPushpBtn->loadTextureNormal("Lobby1Push2.png", eng::ui::Widget::TextureResType::PLIST);
}

void BottomBarLayer::menuFadeOut() {
    for (int tag : kFoldTags) {
        eng::Node* b = getChildByTag(tag);
        if (!b) continue;
        b->runAction(
            eng::Spawn::create(eng::FadeOut::create(0.2f), eng::MoveTo::create(0.2f, ofVisible(0.95f, 0.08f))));
        // Hides the button at once. The action started above still runs and brings it back to the
        // fold place and to zero opacity, ready for the next menuFadeIn.
        b->setVisible(false);
    }
    isMenuOpen = false;
    if (m_pPushpBtn) m_pPushpBtn->loadTextureNormal("Lobby1Push1.png", eng::ui::Widget::TextureResType::PLIST);
}

void BottomBarLayer::requestCharge(float) { MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds); }

void BottomBarLayer::onTouchSpriteDepress(eng::Ref* sender) {
    eng::Scene* scene = runningScene();
    // A child at z order 200 blocks all the buttons. The office window below is added at that
    // order, so presses do nothing while it is open; the daily task window at 100 does not block.
    if (scene) {
        for (eng::Node* child : scene->getChildren())
            if (child->getLocalZOrder() == 200) return;
    }
    if (LobbyScene* lobby = runningAs<LobbyScene>()) {
        MainViewLayer* view = lobby->getpMainView();
        TopBarLayer* top = view ? view->getpTopBar() : nullptr;
        // A press that gets this far also closes an open welfare panel. The top bar's pointer is
        // reset because removal may free the panel.
        if (top && top->getChildByTag(TopBarLayer::kWelfarePanelTag)) {
            if (eng::Node* panel = top->getOfficeFuLiBg()) panel->removeFromParent();
            top->setOfficeFuLiBg(nullptr);
        }
    }
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    UserData* user = UserData::getInstance();
    std::string empty;
    // The office and daily task cases open their windows right here and the fold case moves the
    // column; the others send a request, the guild through GuildCommands.
    switch (node->getTag()) {
        case kNoticeButton:
            UmengUtils::event("lobby_Notice_button");
            MsgCommonRequest::sendNoticeList(NoticeOp::NoticeList, 0, 1, 10);
            break;
        case kFriendButton:
            MsgCommonRequest::sendBuddyInfoReq(FriendOp::OfferedPage, 1, 10, 0, "");
            break;
        case kBackpackButton:
            MsgCommonRequest::sendBackpackList(StoreId::Props, "");
            UmengUtils::event("lobby_Returnpack_button");
            break;
        case kGuildButton:
            GuildCommands::entrance();
            break;
        case kOfficeButton: {
            if (scene) scene->removeChildByTag(LobbyTag::Office);
            // Opening the office also takes the guide layers away; the pointers are cleared so
            // that the next press does not reach removed nodes.
            if (guideLayer) guideLayer->removeFromParent();
            if (guideShadeLayer) guideShadeLayer->removeFromParent();
            guideLayer = nullptr;
            guideShadeLayer = nullptr;
            if (OfficeLayerNew* office = OfficeLayerNew::create(TaskListKind::Lobby)) {
                office->setPosition(eng::Vec2(0, 0));
                addToRunning(office, 200, LobbyTag::Office);
            }
            defaults()->setBoolForKey("first_guildLayer_hall_key", false);
            break;
        }
        case kChargeButton:
            UmengUtils::event("lobby_Recharge_button");
            // The loading view shows at once, while the request itself leaves a second later
            // through requestCharge.
            GlobalView::getInstance()->showLoading();
            scheduleOnce(&BottomBarLayer::requestCharge, 1.f);
            break;
        case kShopButton:
            UmengUtils::event("lobby_mall_button");
            // A shop window still in the scene is taken out before a new list is asked for.
            if (scene) scene->removeChildByTag(LobbyTag::PropShop);
            MsgCommonRequest::sendMagicStoreReq(StoreId::Props);
            break;
        case kActivityButton:
            UmengUtils::event("lobby_Activity_button");
            MsgCommonRequest::sendRequestActivity(ActivityOp::List, kGameId, 0, 0, 0, "");
            break;
        case kSignInButton:
            UmengUtils::event("lobby_Sign_button");
            MsgCommonRequest::sendRequestInfoSigin(
                ownUserId(), InfoCode::SignInInfo, kGameId, 0,
                user->continuousArrVector.empty() ? "" : defaults()->getStringForKey("SignFlagCode", ""));
            break;
        case kRankButton:
            MsgCommonRequest::sendTopScoreList(TopCode::Page, TopBoard::Match, 1, 10);
            break;
        case kHornButton:
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::BroadcastOffer);
            break;
        case kFoldButton:
            if (isMenuOpen)
                menuFadeOut();
            else
                menuFadeIn();
            break;
        case kQuickStartButton:
            // Asks with the stored last_gameZID_key, or with 0 when none is stored.
            MsgCommonRequest::sendHallReq(HallKind::QuickStart, defaults()->getIntegerForKey("last_gameZID_key", 0));
            break;
        case kDailyTaskButton:
            if (DailyTaskLayer* daily = DailyTaskLayer::create()) {
                daily->setPosition(eng::Vec2(0, 0));
                daily->setName("DailyTaskLayer");
                addToRunning(daily, 100);
            }
            break;
        default:
            break;
    }
}
