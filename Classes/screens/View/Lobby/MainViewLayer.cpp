/*
 * Builds the lobby's side-scrolling main view and turns touches on its entrances into windows or
 * server requests. A scroller's position is read each frame and moves three layers at different
 * rates for a parallax effect, while clouds drift on the rearmost one. Entrances are found by tag,
 * and their locks follow flags kept in the user defaults, which are read at creation and again on
 * notification. Construction order matters, because the ground pictures set the landscape width
 * that the sky, the clouds and the scroll range are computed from. Server messages are routed to
 * child windows, again looked up by tag, so a message for a closed window is dropped.
 */
#include "View/Lobby/LobbyKinds.h"
#include "View/Lobby/MainViewLayer.h"
#include <utility>
#include <algorithm>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/LayerColor.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgLobbyRequest.h"
#include "Control/Net/MsgMatchRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/MsgWanRenRequest.h"
#include "Control/Platform/UmengUtils.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/Scroller.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Lobby/TopPropItemUseLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/RoomListLayer.h"
#include "View/Social/GuildCommands.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "Control/Data/GameRoom.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "View/Room/RoomKinds.h"

namespace {

const char* kClickSound = "res/Audio/mp3/Audio_Button_Click.mp3";

eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
eng::Size visibleSize() { return eng::Director::getInstance()->getVisibleSize(); }
// A key that was never stored reads as "0" and so counts as locked. Any other string opens the
// feature, so the test is not limited to "1".
bool isOpen(const char* key) { return defaults()->getStringForKey(key, "0") != "0"; }
// This switch decides which picture, lock key and action the wildcard entrance gets. It is read
// afresh at each use, so creation, refresh and touch each follow the value stored at that moment.
bool millionLord() { return defaults()->getIntegerForKey("MillionLord", 0) != 0; }

// Alpha is 0, so the layer paints nothing itself and serves purely as a container that can be
// shifted as one piece.
eng::LayerColor* clearLayer() {
    eng::LayerColor* layer = eng::LayerColor::create(eng::Color4B(255, 255, 255, 0));
    layer->setAnchorPoint(eng::Vec2(0, 0));
    layer->setPosition(VisibleRect::leftBottom());
    return layer;
}


}  // namespace

// Returns an autoreleased view, so the caller must add it to a parent or retain it. When init
// fails, the half-built object is deleted and null comes back.
MainViewLayer* MainViewLayer::create() {
    MainViewLayer* view = new MainViewLayer();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

MainViewLayer::MainViewLayer() = default;

MainViewLayer::~MainViewLayer() {
    // The scroller is no node and has no parent to own it; the reference from its creation in
    // setScrollInit is given back here.
    if (m_pScroller) m_pScroller->release();
}

// The order of steps is binding. Each container layer must exist before the method that fills it,
// and createForwardLayer must run before createBehindLayer and setScrollInit because both read
// landscapeWidth. Depths run from the sky at 1 through the mountains at 2 and the entrances at 3
// to the fixed menu bars at 101.
bool MainViewLayer::init() {
    if (!eng::Layer::init()) return false;
    m_pScrollLayer = clearLayer();
    addChild(m_pScrollLayer, 3);
    m_pCenterLayer = clearLayer();
    addChild(m_pCenterLayer, 2);
    createForwardLayer();
    m_pBottomLayer = clearLayer();
    addChild(m_pBottomLayer, 1);
    m_pTouchLayer = eng::Layer::create();
    m_pTouchLayer->setPosition(VisibleRect::getVec2ByDesign(0, 0));
    addChild(m_pTouchLayer, 101);
    createCentreLayer();
    createBehindLayer();
    setScrollInit();
    createFuncMenuFrame();
    scheduleUpdate();
    UmengUtils::event("lobby_display");
    return true;
}

// ---------------------------------------------------------------------------------------------
// Building

ZQTouchSprite* MainViewLayer::addEntrance(int tag, const char* frame, float x, float y) {
    // The tag is the entrance's identity: getEntrance, the locks and TouchSpriteBtnEvent all work
    // from it. Null is returned when the sprite cannot be made, and callers may pass that on to
    // the helpers below, which accept it.
    ZQTouchSprite* entrance =
        ZQTouchSprite::createWithSpriteFrameName(frame, this, zq_press_selector(MainViewLayer::TouchSpriteBtnEvent));
    if (!entrance) return nullptr;
    entrance->setPosition(VisibleRect::getVec2ByDesign(x, y));
    m_pScrollLayer->addChild(entrance, 100, tag);
    return entrance;
}

// The name is a child of the entrance, so it moves and scales with it. Its coordinates are
// therefore offsets inside the entrance, converted from design units.
void MainViewLayer::addNamePicture(eng::Node* entrance, const char* frame, float x, float y) {
    if (!entrance) return;
    if (eng::Sprite* name = eng::Sprite::createWithSpriteFrameName(frame)) {
        name->setPosition(VisibleRect::getVec2ByDesign(x, y));
        entrance->addChild(name, 1);
    }
}

void MainViewLayer::addDecoration(eng::Node* entrance, const char* first, const char* pattern, int frames, float fx,
                                  float fy, float wait, int plays, float delay) {
    if (!entrance) return;
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(first);
    if (!sprite) return;
    eng::Size size = entrance->getContentSize();
    sprite->setPosition(eng::Vec2(size.width * fx, size.height * fy));
    entrance->addChild(sprite, 100);
    std::vector<std::string> names;
    for (int i = 1; i <= frames; ++i) names.push_back(StringTool::replaceAll(pattern, "%d", std::to_string(i)));
    eng::Animation* animation = eng::Animation::createWithSpriteFrameNames(names, delay, 1);
    if (!animation) return;
    sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(wait), eng::Repeat::create(eng::Animate::create(animation), unsigned(plays)))));
}

// The mark doubles as the record that an entrance is locked, so a second one is refused; otherwise
// a later unlock, which removes one child by name, would leave the other behind.
void MainViewLayer::addLockMark(eng::Node* entrance, float fx) {
    if (!entrance || hasLockMark(entrance)) return;
    if (eng::Sprite* lock = eng::Sprite::createWithSpriteFrameName("Lobby2LockRoom.png")) {
        eng::Size size = entrance->getContentSize();
        lock->setPosition(eng::Vec2(size.width * fx, size.height * 0.5f));
        lock->setName(kLockMarkName);
        entrance->addChild(lock, 0);
    }
}

bool MainViewLayer::hasLockMark(eng::Node* entrance) {
    return entrance && entrance->getChildByName(kLockMarkName) != nullptr;
}

// The gap must exceed 2: with 10 stored, 12 gives no arrow and 13 does. A missing date is read as
// 0, so any current number above 2 shows the arrow to a player who has not opened a list yet.
bool MainViewLayer::arrowShows(int todayNumber, int lastOpened) { return todayNumber - lastOpened > 2; }

// The ground pictures sit in the same layer under tags 10 to 12, so an entrance tag must stay
// clear of those. A child of another type yields null instead of a wrong cast.
ZQTouchSprite* MainViewLayer::getEntrance(int tag) const {
    return m_pScrollLayer ? dynamic_cast<ZQTouchSprite*>(m_pScrollLayer->getChildByTag(tag)) : nullptr;
}

void MainViewLayer::createForwardLayer() {
    eng::Vec2 origin = VisibleRect::leftBottom();
    const char* grounds[3] = {"Lobby2Bg1.png", "Lobby2Bg2.png", "Lobby2Bg3.png"};
    float x = origin.x;
    float total = 0;
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* ground = eng::Sprite::createWithSpriteFrameName(grounds[i]);
        // A missing picture advances neither x nor the total, so the next one closes up to the
        // left and the landscape becomes shorter.
        if (!ground) continue;
        ground->setAnchorPoint(eng::Vec2(0, 0));
        eng::Size size = ground->getContentSize();
        // Each picture is drawn one point narrower than its frame. With frames 1001 wide, the
        // width is 1000, the left edges fall at 0, 999 and 1999 from the origin, and the total is
        // 3000.
        ground->setContentSize(eng::Size(size.width - 1, size.height));
        float width = size.width - 1;
        ground->setPosition(eng::Vec2(x, origin.y));
        m_pScrollLayer->addChild(ground, 2 + i, 10 + i);
        // The second picture overlaps the first by one point; the third follows it edge to edge.
        x += i == 0 ? width - 1 : width;
        total += width;
    }
    // From here on this width drives the sky size, the cloud positions and wrap, and the scroll
    // range.
    landscapeWidth = static_cast<int>(total);

    bool lord = millionLord();
    ZQTouchSprite* classic = addEntrance(kClassicEntrance, "Lobby2HappyRoom.png", 349, 489);
    addNamePicture(classic, lord ? "Lobby1HappyRascalRoomText.png" : "Lobby1HappyRoomText.png", 241, -6);
    addDecoration(classic, "dizhu_1.png", "dizhu_%d.png", 3, 0.5f, 0.94f, 3.5f, 2, 0.1f);
    addDecoration(classic, "dog_1.png", "dog_%d.png", 2, lord ? 0.93f : 0.85f, 0.1f, 5.f, 3, 0.1f);
    if (classic) {
        int today = StringTool::stringToint(StringTool::getcurrTime());
        // The arrow is decided once, while the view is built. After that it goes away when
        // openRoomListNomal opens the classic list.
        if (arrowShows(today, defaults()->getIntegerForKey("login_date", 0))) {
            if (eng::Sprite* arrow = eng::Sprite::createWithSpriteFrameName("jian_1.png")) {
                eng::Size size = classic->getContentSize();
                eng::Size own = arrow->getContentSize();
                arrow->setPosition(eng::Vec2(size.width * 0.88f, size.height * 0.115f));
                eng::Vec2 offset = VisibleRect::getVec2ByDesign(0.55f * own.width, 0.55f * own.height);
                // The two moves cancel each other, up and left in 0.3 seconds and back in 0.5, so
                // the arrow does not creep away over many repeats.
                arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
                    eng::MoveBy::create(0.3f, eng::Vec2(-offset.x, offset.y)),
                    eng::MoveBy::create(0.5f, eng::Vec2(offset.x, -offset.y)), eng::DelayTime::create(0.05f))));
                classic->addChild(arrow, 100, kArrowTag);
            }
        }
    }

    ZQTouchSprite* match = addEntrance(kMatchEntrance, "Lobby2MatchRoom.png", 1053, 720);
    addNamePicture(match, "Lobby1MatchRoomText.png", 319, 18);
    if (match)
        match->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(1.3f, 1.06f, 1.05f), eng::ScaleTo::create(1.3f, 1.f, 1.f))));

    ZQTouchSprite* second = nullptr;
    // Both variants use the same tag, so lookup, locking and touch handling need no second
    // entrance; they test the switch instead.
    if (lord) {
        second = addEntrance(kWildcardEntrance, "Lobby2RascalRoom.png", 1629, 448);
        if (second) {
            second->loadTextureNormal("Lobby1WanRenRoom.png", eng::ui::Widget::TextureResType::PLIST);
            second->loadTexturePressed("");
            second->loadTextureDisabled("");
        }
        addNamePicture(second, "Lobby1WanRenText.png", 277, 21);
    } else {
        second = addEntrance(kWildcardEntrance, "Lobby2RascalRoom.png", 1613, 409);
        addNamePicture(second, "Lobby1RascalRoomText.png", 259, 40);
    }
    addDecoration(second, "cat_1.png", "cat_%d.png", 4, 0.5f, 0.83f, 5.f, 3, 0.1f);

    ZQTouchSprite* invite = addEntrance(kPrivateRoomEntrance, "Lobby2InviteRoom.png", 2198, 636);
    addNamePicture(invite, "Lobby1InviteRoomText.png", 305, -22);
    if (invite) {
        if (eng::Sprite* bird = eng::Sprite::createWithSpriteFrameName("bird_1.png")) {
            eng::Size size = invite->getContentSize();
            bird->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.96f));
            invite->addChild(bird, 100);
            std::vector<std::string> names;
            for (int i = 1; i <= 11; ++i) names.push_back("bird_" + std::to_string(i) + ".png");
            // Eleven frames share 1.9 seconds, and seven passes last 13.3. The bird begins to fade
            // at 6 seconds and is gone at 7.6, while the spawn still waits for its longer branch.
            // After 3 more seconds it fades back in over one pass, which makes a cycle of 18.2
            // seconds.
            eng::Animation* a = eng::Animation::createWithSpriteFrameNames(names, 1.9f / 11, 1);
            eng::Animation* b = eng::Animation::createWithSpriteFrameNames(names, 1.9f / 11, 1);
            if (a && b)
                bird->runAction(eng::RepeatForever::create(eng::Sequence::create(
                    eng::Spawn::create(eng::Repeat::create(eng::Animate::create(a), 7),
                                       eng::Sequence::create(eng::DelayTime::create(6.f), eng::FadeOut::create(1.6f))),
                    eng::DelayTime::create(3.f),
                    eng::Spawn::create(eng::Animate::create(b), eng::FadeIn::create(1.9f)))));
        }
    }

    if (ZQTouchSprite* mail = addEntrance(kMailEntrance, "Lobby1ButtonMail.png", 796, 329)) {
        if (eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("CommonRedPointer.png")) {
            dot->setPosition(VisibleRect::getVec2ByDesign(136, 189));
            mail->addChild(dot, 1000, kMailDotTag);
        }
    }
    if (eng::Sprite* mailName = eng::Sprite::createWithSpriteFrameName("Lobby1EmailText.png")) {
        // This caption is a child of the scroll layer, not of the mail button, so its coordinates
        // are landscape positions and it does not scale when the button is touched.
        mailName->setPosition(VisibleRect::getVec2ByDesign(795, 234));
        m_pScrollLayer->addChild(mailName, 100);
    }

    ZQTouchSprite* guild = addEntrance(kGuildEntrance, "Lobby2GuildRoom.png", 2693, 400);
    addNamePicture(guild, "Lobby1GonghuText.png", 294, 79);

    // Locks at creation: the classic and wildcard entrances are also disabled; the others stay
    // enabled so that a touch shows their refusal.
    applyLock(kClassicEntrance, "HappyLimit", false, false);
    applyLock(kMatchEntrance, "MatchLimit", false, false);
    if (lord)
        applyLock(kWildcardEntrance, "MLord", false, true);
    else
        applyLock(kWildcardEntrance, "RascalLimit", false, false);
    applyLock(kGuildEntrance, "Union", false, false);
}

// Brings one entrance in line with its stored flag. The refresh argument separates the first pass
// during building, when no mark can exist yet, from later passes that may also have to unlock. An
// absent entrance is skipped.
void MainViewLayer::applyLock(int tag, const char* key, bool refresh, bool wanren) {
    ZQTouchSprite* entrance = getEntrance(tag);
    if (!entrance) return;
    if (isOpen(key)) {
        if (refresh) {
            if (eng::Node* lock = entrance->getChildByName(kLockMarkName)) lock->removeFromParent();
            entrance->setEnabled(true);
        }
        return;
    }
    // A mark that is already there ends the call, so the enabled state chosen when it was added
    // stays as it is.
    if (hasLockMark(entrance)) return;
    addLockMark(entrance, wanren ? 0.45f : 0.5f);
    // At creation just the classic entrance and the ordinary wildcard entrance are disabled. On a
    // refresh, a newly added lock disables its entrance too, except in the wanren case, which
    // stays enabled so that TouchSpriteBtnEvent can show its message.
    bool disable = refresh ? !wanren : (tag == kClassicEntrance || (tag == kWildcardEntrance && !wanren));
    if (disable) entrance->setEnabled(false);
}

// Keys and tags here must match the pairs used at the end of createForwardLayer; a lock set there
// under another key would not be lifted by this refresh.
void MainViewLayer::notifyRoomLockStatus() {
    applyLock(kClassicEntrance, "HappyLimit", true, false);
    applyLock(kMatchEntrance, "MatchLimit", true, false);
    if (millionLord())
        applyLock(kWildcardEntrance, "MLord", true, true);
    else
        applyLock(kWildcardEntrance, "RascalLimit", true, false);
    applyLock(kGuildEntrance, "Union", true, false);
}

void MainViewLayer::createCentreLayer() {
    float y = VisibleRect::getSinglePointByDesign(858);
    eng::Sprite* first = eng::Sprite::createWithSpriteFrameName("Lobby1MontainBg.png");
    eng::Sprite* second = eng::Sprite::createWithSpriteFrameName("Lobby1MontainBg.png");
    // Both halves are needed, so if either picture is missing the layer stays empty.
    if (!first || !second) return;
    eng::Size a = first->getContentSize();
    first->setContentSize(eng::Size(a.width - 1, a.height));
    first->setPosition(eng::Vec2((a.width - 1) / 2, y));
    m_pCenterLayer->addChild(first, 1);
    eng::Size b = second->getContentSize();
    second->setContentSize(eng::Size(b.width - 1, b.height));
    // Positions are centres here. With frames 1001 wide, each half is 1000: the first is centred
    // at 500 and the second at 1499, so it starts at 999 and covers the seam by one point.
    second->setPosition(eng::Vec2(first->getPositionX() + (b.width - 1) - 1, y));
    m_pCenterLayer->addChild(second, 2);
}

void MainViewLayer::createBehindLayer() {
    eng::Size visible = visibleSize();
    if (eng::Scale9Sprite* sky = eng::Scale9Sprite::createWithSpriteFrameName("Lobby2BlueSky.png")) {
        // The sky covers the screen even when the landscape is narrower than it.
        float width = std::max(float(landscapeWidth), visible.width);
        sky->setPosition(eng::Vec2(width * 0.5f, visible.height * 0.5f));
        sky->setContentSize(eng::Size(width, visible.height));
        m_pBottomLayer->addChild(sky, 1);
    }
    float top = VisibleRect::getVisibleRect().getMaxY();
    for (int i = 0; i < 5; ++i) {
        eng::Sprite* cloud =
            eng::Sprite::createWithSpriteFrameName(i % 2 == 0 ? "Lobby1Cloud1.png" : "Lobby1Cloud2.png");
        if (!cloud) continue;
        cloud->setAnchorPoint(eng::Vec2(1, 1));
        // The anchor is the top right corner, so x is the cloud's right edge. For a landscape of
        // 3000 the edges start at 3000, 2200, 1400, 600 and -200.
        cloud->setPosition(eng::Vec2(float(landscapeWidth - 800 * i), top));
        m_pBottomLayer->addChild(cloud, 1000, i + 1);
        // The list holds plain pointers and the bottom layer owns the clouds, so a cloud must
        // leave this list before it is removed from that layer.
        cloudSprites.push_back(cloud);
    }
}

// The first call creates the scroller and sets its limits; a later call leaves both alone and just
// moves the layers to the current position.
void MainViewLayer::setScrollInit() {
    if (!m_pScroller) {
        m_pScroller = new Scroller();
        // A landscape narrower than the screen does not scroll.
        m_pScroller->setRange(std::min(0.f, -(float(landscapeWidth) - visibleSize().width)), 0);
        m_pScroller->scrollTo(0, true);
        return;
    }
    float pos = m_pScroller->getpPos();
    m_pScrollLayer->setPositionX(pos);
    m_pCenterLayer->setPositionX(pos * 0.8f);
    m_pBottomLayer->setPositionX(pos * 0.65f);
}

// Each bar is autoreleased only after a successful init, and the touch layer then keeps it alive.
// On failure it is deleted and its pointer cleared, which is why users of such a pointer, like
// updateRoomList, test it first. The touch layer is not moved by the scroller, so the bars stay
// put.
void MainViewLayer::createFuncMenuFrame() {
    m_pTopBar = new TopBarLayer();
    if (m_pTopBar->init()) {
        m_pTopBar->autorelease();
        m_pTopBar->setPosition(VisibleRect::getVec2ByDesign(0, 0));
        m_pTouchLayer->addChild(m_pTopBar, 2, kTopBarTag);
    } else {
        delete m_pTopBar;
        m_pTopBar = nullptr;
    }
    m_pPropItemUseLayer = new TopPropItemUseLayer();
    if (m_pPropItemUseLayer->init()) {
        m_pPropItemUseLayer->autorelease();
        m_pPropItemUseLayer->setPosition(VisibleRect::getVec2ByDesign(0, 0));
        m_pTouchLayer->addChild(m_pPropItemUseLayer, 2, kPropListTag);
    } else {
        delete m_pPropItemUseLayer;
        m_pPropItemUseLayer = nullptr;
    }
    m_pBottomBar = new BottomBarLayer();
    if (m_pBottomBar->init()) {
        m_pBottomBar->autorelease();
        m_pBottomBar->setPosition(VisibleRect::getVec2ByDesign(0, 0));
        m_pTouchLayer->addChild(m_pBottomBar, 2);
    } else {
        delete m_pBottomBar;
        m_pBottomBar = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Frames and touches

void MainViewLayer::update(float dt) {
    CloudMovement(dt);
    if (m_pScroller) {
        // The scroller is fed 70 percent of the real frame time, which slows whatever motion it
        // derives from time.
        m_pScroller->update(dt * 0.7f);
        float pos = m_pScroller->getpPos();
        // Farther layers move less: at -1000 the entrances shift by 1000 points, the mountains by
        // 800 and the sky by 650. setScrollInit uses the same factors, and the two places must
        // agree or the layers would jump.
        m_pScrollLayer->setPositionX(pos);
        m_pCenterLayer->setPositionX(pos * 0.8f);
        m_pBottomLayer->setPositionX(pos * 0.65f);
    }
}

void MainViewLayer::CloudMovement(float dt) {
    // One point per 0.025 seconds is 40 points per second whatever the frame rate; a frame of 0.05
    // seconds moves a cloud by 2.
    float step = dt / 0.025f;
    for (eng::Sprite* cloud : cloudSprites) {
        float width = cloud->getContentSize().width;
        // A cloud wraps once its left edge has passed the landscape's end. Five clouds 800 wide
        // jump back 4000 points, so over a landscape of 3000 a right edge at 3800 returns to -200.
        // At that width the jump equals the whole row, and the 800 point spacing is kept.
        if (cloud->getPositionX() - width >= float(landscapeWidth))
            cloud->setPositionX(cloud->getPositionX() - width * float(cloudSprites.size()));
        else
            cloud->setPositionX(cloud->getPositionX() + step);
    }
}

void MainViewLayer::onEnter() {
    eng::Layer::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    // Swallowing works together with the true result of onTouchBegan: a touch claimed here is not
    // passed on to listeners of lower priority.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_pTouchLayer);
}

void MainViewLayer::onExit() {
    unscheduleUpdate();
    eng::Layer::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Claiming the touch is also what makes the later moved, ended and cancelled calls arrive, even
// when it began on empty ground and can only scroll.
bool MainViewLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    m_touchStart = touch->getLocation();
    RoomTouchLogic(touch->getLocation(), kTouchBegan);
    if (m_pScroller) m_pScroller->TouchBegan(touch, event);
    return true;
}

void MainViewLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    RoomTouchLogic(touch->getLocation(), kTouchMoved);
    if (m_pScroller) m_pScroller->TouchMoved(touch, event);
}

void MainViewLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    eng::Vec2 d = touch->getLocation() - touch->getStartLocation();
    // The squared distance is held against the width's share itself, not its square: a tap moves
    // only a few points.
    if (d.x * d.x + d.y * d.y < visibleSize().width * kTapFraction) RoomTouchLogic(touch->getLocation(), kTouchTapped);
    // The scroller hears of the end after a tap as well as after a drag, since it was told of the
    // beginning in both cases.
    if (m_pScroller) m_pScroller->TouchEnded(touch, event);
}

void MainViewLayer::onTouchCancelled(eng::Touch* touch, eng::Event*) { RoomTouchLogic(touch->getLocation(), kTouchCancelled); }

// Applies one touch phase to every entrance under the point. Where two boxes overlap, both react,
// in the order of this table.
void MainViewLayer::RoomTouchLogic(const eng::Vec2& point, int phase) {
    static const int kOrder[] = {kClassicEntrance,     kMatchEntrance, kWildcardEntrance, kPrivateRoomEntrance,
                                 kMailEntrance,        kGuildEntrance, kOtherMailEntrance};
    // Collect first: an entrance's action may rebuild the view's children.
    std::vector<eng::RefPtr<ZQTouchSprite>> hit;
    for (int tag : kOrder) {
        ZQTouchSprite* entrance = getEntrance(tag);
        if (!entrance || !entrance->getParent()) continue;
        // The entrance's position is taken as its centre and converted through its parent, so the
        // current scroll offset is already included.
        eng::Vec2 centre = entrance->getParent()->convertToWorldSpace(entrance->getPosition());
        eng::Size size = entrance->getContentSize();
        // The box is inset on each side by a tenth of the shorter edge: 400 by 300 gives a margin
        // of 30 and a box of 340 by 240. The size is the unscaled one, so the enlargement during a
        // touch does not change what counts as a hit.
        float margin = std::min(size.width, size.height) * 0.1f;
        eng::Rect box(centre.x - size.width / 2 + margin, centre.y - size.height / 2 + margin, size.width - 2 * margin,
                      size.height - 2 * margin);
        if (box.containsPoint(point)) hit.emplace_back(entrance);
    }
    // The counted references keep the hit entrances alive through this loop, even if an action
    // removes one of them from the view.
    for (auto& entrance : hit) {
        bool enabled = entrance->isEnabled();
        if (phase == kTouchBegan) {
            if (enabled) entrance->setScale(1.05f);
        } else if (phase == kTouchMoved || phase == kTouchCancelled) {
            entrance->setScale(1.f);
        } else if (phase == kTouchTapped && enabled) {
            // The scale is restored before the action runs, because the action may open a window
            // over the entrance.
            entrance->setScale(1.f);
            ClickRoomMusic();
            TouchSpriteBtnEvent(entrance.get());
        }
    }
}

void MainViewLayer::ClickRoomMusic() {
    // A missing sound file merely means no sound; the tap goes on.
    if (eng::FileUtils::getInstance()->isFileExist(kClickSound)) ZQSoundManager::getInstance()->playEffect(kClickSound);
}

// Chooses the action by the sender's tag alone, so any node with an entrance tag will do. The
// classic and ordinary wildcard cases do not test their lock flags here, since locking disables
// those entrances and RoomTouchLogic does not forward taps on disabled ones.
void MainViewLayer::TouchSpriteBtnEvent(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kClassicEntrance:
            UmengUtils::event("lobby_huanle");
            // The stored choice decides which list the classic entrance opens; with nothing stored
            // it is the classic one.
            openRoomListNomal(defaults()->getBoolForKey("last_happy_key", true) ? RoomPlay::Classic : RoomPlay::Wildcard);
            break;
        case kWildcardEntrance:
            UmengUtils::event("lobby_laizi");
            if (!millionLord())
                openRoomListNomal(RoomPlay::Wildcard);
            else if (isOpen("MLord"))
                MsgWanRenRequest::enterWanRen(UserData::getInstance()->getUserID(), WanRenMode::Hundred, 1, "");
            else
                ZQToast::makeText(zqText("room_levelwanrenHight", "RoomListLayer"), 5);
            break;
        case kMatchEntrance:
            if (isOpen("MatchLimit")) {
                // This sends the request only. The list appears when openMatchRoomList is called
                // again with request set to false.
                openMatchRoomList(true, 0);
                UmengUtils::event("lobby_match");
            } else {
                ZQToast::makeText(zqText("room_levelbisaiHight", "RoomListLayer"), 5);
            }
            break;
        case kPrivateRoomEntrance:
            openInviteFight();
            UmengUtils::event("lobby_yuezhan");
            break;
        case kMailEntrance:
        case kOtherMailEntrance:
            // A mail window that is still open is taken down before its page is requested again.
            if (eng::Scene* scene = runningScene()) scene->removeChildByTag(LobbyTag::Mail);
            MsgCommonRequest::sendNoticeList(NoticeOp::MailPage, 0, 1, 20);
            break;
        case kGuildEntrance:
            if (!isOpen("Union"))
                ZQToast::makeText(zqText("room_levelgonghuiHight", "RoomListLayer"), 5);
            else
                GuildCommands::entrance();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Openers and forwarding

void MainViewLayer::openRoomListNomal(int kind) {
    // Without cached rooms the call sends a request and ends: no window opens and the date is not
    // stored. It has to be called again once the rooms have been filled in.
    std::vector<GameRoom*>* rooms = ZQDataManager::getInstance()->m_gameZone.getGameRooms(kind);
    if (!rooms || rooms->empty()) {
        MsgLobbyRequest::requestRoomDatas(kGameId, kind);
        return;
    }
    // An open list is refreshed in place, so repeated calls do not stack windows. It is looked up
    // under the scene-level tag, unlike the match list, which is a child of this view.
    if (RoomListLayer* open = findWindow<RoomListLayer>(LobbyTag::RoomList)) {
        open->reflashListView();
        return;
    }
    if (kind == RoomPlay::Classic || kind == RoomPlay::Wildcard) {
        if (RoomListLayer* chooser = RoomListLayer::create(kind)) {
            chooser->setPosition(eng::Vec2(0, 0));
            addToRunning(chooser, 200, LobbyTag::RoomList);
        }
        if (kind == RoomPlay::Classic) {
            if (ZQTouchSprite* classic = getEntrance(kClassicEntrance)) {
                classic->removeChildByTag(10086);
                classic->removeChildByTag(kArrowTag);
            }
        }
    }
    // This is the number arrowShows compares with at the next build. Opening the wildcard list
    // stores it as well, so that also holds the classic arrow back.
    defaults()->setIntegerForKey("login_date", StringTool::stringToint(StringTool::getcurrTime()));
}

// Works in two stages. With request set it asks the server and ignores haveMatches. Without it, an
// existing list is refreshed and its countdown started again, even if haveMatches is 0; a new list
// is built only for a nonzero value, and otherwise a message is shown.
void MainViewLayer::openMatchRoomList(bool request, int haveMatches) {
    if (request) {
        MsgMatchRequest::sendIMatchListReq(MatchList::Kind, MatchList::From);
        return;
    }
    if (RoomListLayer* chooser = dynamic_cast<RoomListLayer*>(getChildByTag(kMatchListTag))) {
        chooser->reflashListView();
        chooser->startTimeMatchCountDown();
    } else if (haveMatches != 0) {
        if (RoomListLayer* list = RoomListLayer::create(RoomPlay::Match)) {
            list->setPosition(eng::Vec2(0, 0));
            addChild(list, 200, kMatchListTag);
            list->startTimeMatchCountDown();
        }
    } else {
        ZQToast::makeText(zqText("room_nomatch", "RoomListLayer"), 5);
    }
}

// A window that is still attached is made visible again instead of being created twice, so it
// keeps its state between openings.
void MainViewLayer::openInviteFight() {
    if (eng::Node* window = getChildByTag(kInviteFightTag)) {
        window->setVisible(true);
        return;
    }
    if (InviteFightLayer* window = InviteFightLayer::create()) {
        window->setPosition(eng::Vec2(0, 0));
        addChild(window, 200, kInviteFightTag);
    }
}

namespace {

// The window is looked up for each message instead of being remembered, so there is no pointer to
// go stale after it closes. With no window, the message is ignored.
void toInviteWindow(MainViewLayer& view, int type) {
    if (auto* w = dynamic_cast<InviteFightLayer*>(view.getChildByTag(MainViewLayer::kInviteFightTag)))
        w->onDataReceiver(type);
}

void toMatchChooser(MainViewLayer& view, int type) {
    if (auto* w = dynamic_cast<RoomListLayer*>(view.getChildByTag(MainViewLayer::kMatchListTag))) w->onDataReceiver(type);
}

void rootToInviteWindow(MainViewLayer& view, const RootResult& r) {
    if (auto* w = dynamic_cast<InviteFightLayer*>(view.getChildByTag(MainViewLayer::kInviteFightTag)))
        w->onRootDataReceiver(r.type, r.userId, r.result, r.reason, r.reasonType);
}

}  // namespace

// The table is built on the first call and shared by all views, which is why handlers receive the
// view as an argument. A new message type for a child window needs an entry here.
const MsgRoutes<MainViewLayer>& MainViewLayer::dataRoutes() {
    static const MsgRoutes<MainViewLayer> kRoutes("the lobby's main view", {
                                                                                {Msg::InviteRoomInfo, toInviteWindow},
                                                                                {Msg::RoomPlayList, toInviteWindow},
                                                                                {Msg::EnterRoomNotify, toInviteWindow},
                                                                                {Msg::MatchDetail, toMatchChooser},
                                                                                {Msg::PageText, toMatchChooser},
                                                                            });
    return kRoutes;
}

// Kept apart from dataRoutes because these handlers also need the result's fields. InviteRoomInfo
// stands in both tables, and the receiver that was called decides which handler runs.
const MsgRoutes<MainViewLayer, const RootResult&>& MainViewLayer::rootRoutes() {
    static const MsgRoutes<MainViewLayer, const RootResult&> kRoutes("the lobby's main view root results",
                                                                     {
                                                                         {Msg::HallRequest, rootToInviteWindow},
                                                                         {Msg::InviteRoomInfo, rootToInviteWindow},
                                                                         {Msg::InviteRoomCreated, rootToInviteWindow},
                                                                         {Msg::JoinInviteRoom, rootToInviteWindow},
                                                                     });
    return kRoutes;
}

void MainViewLayer::onDataReceiver(int type) { dataRoutes().route(*this, type); }

void MainViewLayer::onRootDataReceiver(int type, int userId, int result, std::string reason, int reasonType) {
    // The arguments are bundled into a temporary that lives until route returns, so a handler must
    // copy whatever it wants to keep longer.
    rootRoutes().route(*this, type, RootResult{type, userId, result, std::move(reason), reasonType});
}

void MainViewLayer::onMatchReqCallBack(int code) {
    if (RoomListLayer* w = dynamic_cast<RoomListLayer*>(getChildByTag(kMatchListTag))) w->onMatchReqCallBack(code);
}

void MainViewLayer::onMatchCancellCallBack(int matchId) {
    if (RoomListLayer* w = dynamic_cast<RoomListLayer*>(getChildByTag(kMatchListTag)))
        w->onMatchCancellCallBack(matchId);
}

// Refreshes what depends on the player's data: the match list in this view, the user info in the
// top bar and the gold shown on the prize wheel. Each part is skipped when it is not there.
void MainViewLayer::updateRoomList() {
    if (RoomListLayer* w = dynamic_cast<RoomListLayer*>(getChildByTag(kMatchListTag))) w->reflashListView();
    if (m_pTopBar) m_pTopBar->updataUserInfo();
    if (TurnplateLayer* wheel = findWindow<TurnplateLayer>(LobbyTag::PrizeWheel))
        wheel->setGoLdNum(UserData::getInstance()->getGameGold());
}

void MainViewLayer::sendHotEventCustom(int feature) {
    // Listeners copy what they need during the call.
    std::string data = std::to_string(feature);
    // The number travels as text, so 7 arrives as "7". The buffer belongs to the local string and
    // is gone after this call, and since the cast only satisfies the parameter type, listeners
    // must not write to it.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kHotPointEvent,
                                                                            const_cast<char*>(data.c_str()));
}
