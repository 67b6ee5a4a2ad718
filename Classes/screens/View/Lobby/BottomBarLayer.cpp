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

namespace {

eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
eng::Vec2 ofVisible(float fx, float fy) {
    eng::Size v = eng::Director::getInstance()->getVisibleSize();
    return eng::Vec2(v.width * fx, v.height * fy);
}
int ownUserId() { return UserData::getInstance()->getUserID(); }
// The fold-out column: friends, backpack, leaderboard, horn, with their open heights.
const int kFoldTags[4] = {12, 13, 26, 31};
const float kFoldHeights[4] = {0.23f, 0.40f, 0.55f, 0.70f};
// An entry number of the hot-point list: 1..5 name the entries.
bool validEntry(int number) { return number >= 1 && number <= 5; }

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
    static const char* kNames[5] = {"mail", "shop", "notify", "sign", "friend"};
    pHotStructArr.clear();
    for (int i = 0; i < 5; ++i) {
        hotInfoStruct entry;
        entry.hotName = kNames[i];
        entry.hotId = i + 1;
        pHotStructArr.push_back(entry);
    }
}

ZQTouchSprite* BottomBarLayer::addButton(int tag, const std::string& picture, bool frame, const eng::Vec2& place,
                                         int z) {
    ZQPressSelector press = zq_press_selector(BottomBarLayer::onTouchSpriteDepress);
    ZQTouchSprite* button = frame ? ZQTouchSprite::createWithSpriteFrameName(picture, this, press)
                                  : ZQTouchSprite::createWithFile(picture, this, press);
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
    eng::Vec2 fold = ofVisible(0.95f, 0.08f);
    m_pOfficeBtn = addButton(15, "Lobby2ButtonOffice.png", true, ofVisible(0.50f, 0.08f), 2);
    m_RankBtn = addButton(26, "Lobby2ButtonRank.png", true, fold, 2);
    addButton(16, "Lobby2ButtonCharge.png", true, ofVisible(0.77f, 0.08f), 2);
    m_pShopBtn = addButton(17, "Lobby2ButtonShop.png", true, ofVisible(0.86f, 0.08f), 2);
    m_pMailBtn = addButton(31, "res/Images/Common/CommomLaba.png", false, fold, 2);
    m_pFriendBtn = addButton(12, "Lobby2ButtonFriends.png", true, fold, 2);
    m_pBackupBtn = addButton(13, "Lobby2ButtonBackpack.png", true, fold, 2);
    m_pSigninBtn = addButton(25, "Lobby2ButtonSign.png", true, ofVisible(0.59f, 0.08f), 2);
    m_pActivityBtn = addButton(18, "Lobby2ButtonAlive.png", true, ofVisible(0.68f, 0.08f), 2);
    m_pPushpBtn = addButton(32, "Lobby1Push1.png", true, fold, 2);
    m_pDailyBtn = addButton(41, "dailyTaskBtn.png", true, ofVisible(0.95f, 0.92f), 2);
    m_pNoticeBtn = addButton(
        6, "Lobby1ButtonNotice.png", true,
        VisibleRect::getNodeAlignPos(NodeAlignLeftCenter, VisibleRect::getSizeByDesign(124, 133), eng::Vec2(0, 0)), 3);
    addButton(34, "Lobby1ButtonStart.png", true,
              eng::Vec2(VisibleRect::getSinglePointByDesign(318),
                        120.f / 1080.f * eng::Director::getInstance()->getVisibleSize().height),
              3);

    for (int tag : kFoldTags) {
        if (eng::Node* b = getChildByTag(tag)) {
            b->setVisible(false);
            b->runAction(eng::Spawn::create(eng::FadeOut::create(0.01f), eng::MoveTo::create(0.01f, fold)));
        }
    }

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
            dot->setName("dailyRed");
            dot->setVisible(UserData::getInstance()->getIsHaveDailyFinfished());
            m_pDailyBtn->addChild(dot, 1);
        }
    }
    addHotPoint();
    if (m_pActivityBtn) {
        bool on = defaults()->getBoolForKey("activity_notice", false);
        if (eng::Node* dot = m_pActivityBtn->getChildByTag(kRedDotTag)) dot->setVisible(on);
        if (eng::Node* g = m_pActivityBtn->getChildByTag(kGlowTag)) g->setVisible(on);
    }

    hotPointListener = eng::EventListenerCustom::create(MainViewLayer::kHotPointEvent, [this](eng::EventCustom* e) {
        const char* data = e ? static_cast<const char*>(e->getUserData()) : nullptr;
        modifyFuncHotPoint(data ? std::atoi(data) : 0);
    });
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(hotPointListener, 1);
    int period = eng::Configuration::getInstance()->getInt("vexel.tavin.hotnotifytimes", 60);
    if (period <= 0) period = 60;
    schedule(&BottomBarLayer::SynHotInfomation, float(period));
    return true;
}

void BottomBarLayer::addHotPoint() {
    static const int kTags[5] = {17, 12, 18, 25, 6};
    for (int tag : kTags) {
        ZQTouchSprite* button = dynamic_cast<ZQTouchSprite*>(getChildByTag(tag));
        if (!button) break;
        eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("CommonRedPointer.png");
        if (!dot) continue;
        dot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        bool notices = tag == 6;
        dot->setPosition(notices ? VisibleRect::getVec2ByDesign(74, 111) : VisibleRect::getVec2ByDesign(135, 127));
        dot->setVisible(notices);
        button->addChild(dot, 1, kRedDotTag);
    }
}

void BottomBarLayer::onEnter() {
    eng::Layer::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    setTouchEnabled(true);
    setSwallowsTouches(true);
    SynHotInfomation(0);
}

void BottomBarLayer::onExit() {
    setTouchEnabled(false);
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListenersForTarget(this);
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
    if (!FrameRead::countFits(count, 4, reader, "the red dots")) return;
    std::vector<std::pair<int, std::string>> read;
    for (int i = 0; i < count; ++i) {
        const int number = FrameRead::i16();
        read.emplace_back(number, FrameRead::text());
    }
    if (!FrameRead::whole(reader, "the red dots")) return;
    for (const auto& [number, flash] : read) {
        if (!validEntry(number)) continue;
        hotInfoStruct& entry = pHotStructArr[size_t(number - 1)];
        if (entry.hotName.empty()) continue;
        if (entry.hotName == "friend")
            defaults()->setBoolForKey("new_friend", true);
        else
            entry.isShow = true;
        entry.flashTime = flash;
    }
    std::string all = std::to_string(kRedrawAll);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(MainViewLayer::kHotPointEvent,
                                                                            const_cast<char*>(all.c_str()));
    logicIfFirstSign();
}

void BottomBarLayer::setDot(eng::Node* button, bool visible) {
    if (!button) return;
    if (eng::Node* dot = button->getChildByTag(kRedDotTag)) dot->setVisible(visible);
}

void BottomBarLayer::modifyFuncHotPoint(int featureNumber) {
    if (pHotStructArr.size() < 5) initHotDataStruct();
    if (featureNumber != kRedrawAll && validEntry(featureNumber))
        pHotStructArr[size_t(featureNumber - 1)].isShow = false;
    if (!isShowPropShop()) pHotStructArr[1].isShow = false;
    pHotStructArr[4].isShow = isShowFriendFrameHot();
    pHotStructArr[2].isShow = isShowNoticeFrameHot();

    if (m_pMailBtn) {
        if (LobbyScene* lobby = runningAs<LobbyScene>()) {
            MainViewLayer* view = lobby->getpMainView();
            if (view && view->getpScrollLayer())
                if (eng::Node* mail = view->getpScrollLayer()->getChildByTag(7))
                    if (eng::Node* dot = mail->getChildByTag(1)) dot->setVisible(pHotStructArr[0].isShow);
        }
    }
    setDot(m_pShopBtn, pHotStructArr[1].isShow);
    setDot(m_pNoticeBtn, pHotStructArr[2].isShow);
    setDot(m_pSigninBtn, pHotStructArr[3].isShow);
    setDot(m_pFriendBtn, pHotStructArr[4].isShow);
}

bool BottomBarLayer::isShowPropShop() {
    std::string seen = defaults()->getStringForKey("propFlashTImeKey", "");
    return seen.empty() || seen != pHotStructArr[1].flashTime;
}

bool BottomBarLayer::isShowNoticeFrameHot() {
    std::string seen = defaults()->getStringForKey("noticeFlashKey", "");
    return seen.empty() || seen != pHotStructArr[2].flashTime;
}

bool BottomBarLayer::isShowFriendFrameHot() {
    std::string seen = defaults()->getStringForKey("friendFlashKey", "");
    const std::string& latest = pHotStructArr[4].flashTime;
    return !latest.empty() && !seen.empty() && seen != latest;
}

std::string BottomBarLayer::getPropFlashTime() { return pHotStructArr.size() > 1 ? pHotStructArr[1].flashTime : ""; }
std::string BottomBarLayer::getNoticeEventFlashTime() {
    return pHotStructArr.size() > 2 ? pHotStructArr[2].flashTime : "";
}
std::string BottomBarLayer::getFriendEventFlashTime() {
    return pHotStructArr.size() > 4 ? pHotStructArr[4].flashTime : "";
}

void BottomBarLayer::logicIfFirstSign() {
    UserData* user = UserData::getInstance();
    if (pHotStructArr.size() > 3 && pHotStructArr[3].isShow && !user->getpIsLoginInSign()) {
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::FirstSignIn, kGameId);
        user->setpIsLoginInSign(true);
    }
}

void BottomBarLayer::setShowSignHot() {
    if (pHotStructArr.size() > 3) pHotStructArr[3].isShow = false;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void BottomBarLayer::menuFadeIn() {
    for (int i = 0; i < 4; ++i) {
        eng::Node* b = getChildByTag(kFoldTags[i]);
        if (!b) continue;
        b->setVisible(true);
        b->runAction(eng::Spawn::create(eng::FadeIn::create(0.2f),
                                        eng::MoveTo::create(0.2f, ofVisible(0.95f, kFoldHeights[i]))));
    }
    isMenuOpen = true;
    if (m_pPushpBtn) m_pPushpBtn->loadTextureNormal("Lobby1Push2.png", eng::ui::Widget::TextureResType::PLIST);
}

void BottomBarLayer::menuFadeOut() {
    for (int tag : kFoldTags) {
        eng::Node* b = getChildByTag(tag);
        if (!b) continue;
        b->runAction(
            eng::Spawn::create(eng::FadeOut::create(0.2f), eng::MoveTo::create(0.2f, ofVisible(0.95f, 0.08f))));
        b->setVisible(false);
    }
    isMenuOpen = false;
    if (m_pPushpBtn) m_pPushpBtn->loadTextureNormal("Lobby1Push1.png", eng::ui::Widget::TextureResType::PLIST);
}

void BottomBarLayer::requestCharge(float) { MsgChargeRequest::requestChargeCenterMenu(0, 1); }

void BottomBarLayer::onTouchSpriteDepress(eng::Ref* sender) {
    eng::Scene* scene = runningScene();
    if (scene) {
        for (eng::Node* child : scene->getChildren())
            if (child->getLocalZOrder() == 200) return;
    }
    if (LobbyScene* lobby = runningAs<LobbyScene>()) {
        MainViewLayer* view = lobby->getpMainView();
        TopBarLayer* top = view ? view->getpTopBar() : nullptr;
        if (top && top->getChildByTag(TopBarLayer::kWelfarePanelTag)) {
            if (eng::Node* panel = top->getOfficeFuLiBg()) panel->removeFromParent();
            top->setOfficeFuLiBg(nullptr);
        }
    }
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    UserData* user = UserData::getInstance();
    std::string empty;
    switch (node->getTag()) {
        case 6:
            UmengUtils::event("lobby_Notice_button");
            MsgCommonRequest::sendNoticeList(1, 0, 1, 10);
            break;
        case 12:
            MsgCommonRequest::sendBuddyInfoReq(0, 1, 10, 0, "");
            break;
        case 13:
            MsgCommonRequest::sendBackpackList(StoreId::Props, "");
            UmengUtils::event("lobby_Returnpack_button");
            break;
        case 14:
            GuildCommands::entrance();
            break;
        case 15: {
            if (scene) scene->removeChildByTag(LobbyTag::Office);
            if (guideLayer) guideLayer->removeFromParent();
            if (guideShadeLayer) guideShadeLayer->removeFromParent();
            guideLayer = nullptr;
            guideShadeLayer = nullptr;
            if (OfficeLayerNew* office = OfficeLayerNew::create(3)) {
                office->setPosition(eng::Vec2(0, 0));
                addToRunning(office, 200, LobbyTag::Office);
            }
            defaults()->setBoolForKey("first_guildLayer_hall_key", false);
            break;
        }
        case 16:
            UmengUtils::event("lobby_Recharge_button");
            GlobalView::getInstance()->showLoading();
            scheduleOnce(&BottomBarLayer::requestCharge, 1.f);
            break;
        case 17:
            UmengUtils::event("lobby_mall_button");
            if (scene) scene->removeChildByTag(LobbyTag::PropShop);
            MsgCommonRequest::sendMagicStoreReq(StoreId::Props);
            break;
        case 18:
            UmengUtils::event("lobby_Activity_button");
            MsgCommonRequest::sendRequestActivity(0, kGameId, 0, 0, 0, "");
            break;
        case 25:
            UmengUtils::event("lobby_Sign_button");
            MsgCommonRequest::sendRequestInfoSigin(
                ownUserId(), InfoCode::SignInInfo, kGameId, 0,
                user->continuousArrVector.empty() ? "" : defaults()->getStringForKey("SignFlagCode", ""));
            break;
        case 26:
            MsgCommonRequest::sendTopScoreList(1, 9, 1, 10);
            break;
        case 31:
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::BroadcastOffer);
            break;
        case 32:
            if (isMenuOpen)
                menuFadeOut();
            else
                menuFadeIn();
            break;
        case 34:
            MsgCommonRequest::sendHallReq(2, defaults()->getIntegerForKey("last_gameZID_key", 0));
            break;
        case 41:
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
