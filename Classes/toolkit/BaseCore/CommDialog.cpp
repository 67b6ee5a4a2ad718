#include "BaseCore/CommDialog.h"
#include "2d/ActionEase.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQUiKit.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "renderer/TextureCache.h"

namespace {

template <class... Args, class... Params>
CommDialog* make(bool (CommDialog::*initFn)(Params...), Args&&... args) {
    auto* dialog = new CommDialog();
    if ((dialog->*initFn)(std::forward<Args>(args)...)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

void purgeUnusedTextures() { eng::Director::getInstance()->getTextureCache()->removeUnusedTextures(); }

bool isAncestorOf(const eng::Node* ancestor, const eng::Node* node) {
    for (const eng::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}
}  // namespace

CommDialog::CommDialog() {
    m_pBg = nullptr;
    m_mClose = nullptr;
    m_mMidBtn = nullptr;
    addSwallowingTouchListener(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
}

CommDialog::~CommDialog() = default;

// ---- creators

CommDialog* CommDialog::creatOneBtnOneMessage(const std::string& buttonText, const std::string& message) {
    return make(&CommDialog::initOneBtnOneMessage, buttonText, message);
}

CommDialog* CommDialog::creatOneBtnOneMessageWithCallBack(const std::string& buttonText, const std::string& message,
                                                          eng::Ref* target, ZQPressSelector callback) {
    return make(&CommDialog::initOneBtnOneMessageWithCallBack, buttonText, message, target, callback);
}

CommDialog* CommDialog::createOneBtn(const std::string& buttonText, eng::Ref* target, ZQPressSelector callback,
                                     bool unused) {
    return make(&CommDialog::initOneBtn, buttonText, target, callback, unused);
}

CommDialog* CommDialog::createCommon() { return make(&CommDialog::initCommon); }

CommDialog* CommDialog::createTwoBtn(const std::string& leftText, const std::string& rightText, eng::Ref* target,
                                     ZQPressSelector leftCallback, ZQPressSelector rightCallback) {
    return make(&CommDialog::initTwoBtn, leftText, rightText, target, leftCallback, rightCallback);
}

CommDialog* CommDialog::creatTwoBtnOneMessage(const std::string& leftText, const std::string& rightText,
                                              const std::string& message, eng::Ref* target,
                                              ZQPressSelector leftCallback, ZQPressSelector rightCallback) {
    return make(&CommDialog::initTwoBtnOneMessage, leftText, rightText, message, target, leftCallback, rightCallback);
}

// ---- init operations

bool CommDialog::initLayer() { return initWithColor(eng::Color4B(0, 0, 0, 200)); }

bool CommDialog::init() { return initLayer(); }

bool CommDialog::initOneBtnOneMessage(const std::string& buttonText, const std::string& message) {
    if (!initLayer()) return false;
    initViewOneBtnOneMessage(buttonText, message);
    return true;
}

bool CommDialog::initOneBtnOneMessageWithCallBack(const std::string& buttonText, const std::string& message,
                                                  eng::Ref* target, ZQPressSelector callback) {
    if (!initLayer()) return false;
    initViewOneBtnOneMessageWithCallBack(buttonText, message, target, callback);
    return true;
}

bool CommDialog::initOneBtn(const std::string& buttonText, eng::Ref* target, ZQPressSelector callback, bool unused) {
    if (!initLayer()) return false;
    initViewOneBtn(buttonText, target, callback, unused);
    return true;
}

bool CommDialog::initCommon() {
    if (!initLayer()) return false;
    buildFrame(true);
    openAnimation();
    return true;
}

bool CommDialog::initTwoBtn(const std::string& leftText, const std::string& rightText, eng::Ref* target,
                            ZQPressSelector leftCallback, ZQPressSelector rightCallback) {
    if (!initLayer()) return false;
    initViewTwoBtn(leftText, rightText, target, leftCallback, rightCallback);
    return true;
}

bool CommDialog::initTwoBtnOneMessage(const std::string& leftText, const std::string& rightText,
                                      const std::string& message, eng::Ref* target, ZQPressSelector leftCallback,
                                      ZQPressSelector rightCallback) {
    if (!initLayer()) return false;
    initViewTwoBtnOneMessage(leftText, rightText, message, target, leftCallback, rightCallback);
    return true;
}

// ---- views

void CommDialog::initViewOneBtnOneMessage(const std::string& buttonText, const std::string& message) {
    buildFrame(false);
    addMessage(message);
    // This button always closes the dialog and is not kept in mMidBtn.
    m_singleCallback = nullptr;
    addButton(Slot::Single, buttonText);
    openAnimation();
}

void CommDialog::initViewOneBtnOneMessageWithCallBack(const std::string& buttonText, const std::string& message,
                                                      eng::Ref* target, ZQPressSelector callback) {
    buildFrame(false);
    addMessage(message);
    m_buttonTarget = target;
    m_singleCallback = callback;
    setmMidBtn(addButton(Slot::Single, buttonText));
    openAnimation();
}

void CommDialog::initViewOneBtn(const std::string& buttonText, eng::Ref* target, ZQPressSelector callback, bool) {
    buildFrame(true);
    m_buttonTarget = target;
    m_singleCallback = callback;
    setmMidBtn(addButton(Slot::Single, buttonText));
    openAnimation();
}

void CommDialog::initViewTwoBtn(const std::string& leftText, const std::string& rightText, eng::Ref* target,
                                ZQPressSelector leftCallback, ZQPressSelector rightCallback) {
    buildFrame(true);
    m_buttonTarget = target;
    m_leftCallback = leftCallback;
    m_rightCallback = rightCallback;
    addButton(Slot::Left, leftText);
    addButton(Slot::Right, rightText);
    openAnimation();
}

void CommDialog::initViewTwoBtnOneMessage(const std::string& leftText, const std::string& rightText,
                                          const std::string& message, eng::Ref* target, ZQPressSelector leftCallback,
                                          ZQPressSelector rightCallback) {
    buildFrame(true);
    addMessage(message);
    m_buttonTarget = target;
    m_leftCallback = leftCallback;
    m_rightCallback = rightCallback;
    addButton(Slot::Left, leftText);
    addButton(Slot::Right, rightText);
    openAnimation();
}

void CommDialog::buildFrame(bool withClose) {
    eng::Sprite* bg = eng::Sprite::create(kBackgroundFile);
    if (!bg) {
        eng::log("CommDialog: background %s missing, using an empty frame", kBackgroundFile);
        bg = eng::Sprite::create();
    }
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    bg->setPosition(visible.width / 2, visible.height / 2);
    bg->setContentSize(VisibleRect::getSizeByDesign(1255, 715));
    addChild(bg, 1);
    setpBg(bg);

    if (!withClose) return;
    ZQTouchSprite* close =
        ZQTouchSprite::createWithSpriteFrameName("Common2Close.png", this, zq_press_selector(CommDialog::close));
    if (!close) return;
    close->setPosition(VisibleRect::getVec2ByDesign(1245, 703));
    bg->addChild(close, 4);
    setmClose(close);
}

void CommDialog::addMessage(const std::string& message) {
    m_message = message;
    eng::Label* label = eng::Label::createWithTTF(
        message, kFont, VisibleRect::getSinglePointByDesign(48),
        eng::Size(VisibleRect::getSinglePointByDesign(900), VisibleRect::getSinglePointByDesign(500)),
        eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    if (!label) return;
    label->setTextColor(eng::Color4B(255, 225, 84, 255));
    eng::Size s = m_pBg->getContentSize();
    label->setPosition(s.width * 0.5f, s.height * 0.55f);
    m_pBg->addChild(label, 101);
}

ZQTouchSprite* CommDialog::addButton(Slot slot, const std::string& text) {
    const char* frame = "Common2Button0.png";
    eng::Vec2 pos = VisibleRect::getVec2ByDesign(627, 75);
    eng::Color4B color(88, 17, 1, 255);
    ZQPressSelector trampoline = zq_press_selector(CommDialog::onSinglePressed);
    if (slot == Slot::Left) {
        frame = "Common2Button6.png";
        pos = VisibleRect::getVec2ByDesign(342, 75);
        color = eng::Color4B(0, 43, 88, 255);
        trampoline = zq_press_selector(CommDialog::onLeftPressed);
    } else if (slot == Slot::Right) {
        pos = VisibleRect::getVec2ByDesign(897, 75);
        trampoline = zq_press_selector(CommDialog::onRightPressed);
    }
    if (slot != Slot::Right) m_buttonText = text;

    ZQTouchSprite* button = ZQTouchSprite::createWithSpriteFrameName(frame, this, trampoline);
    if (!button) return nullptr;
    button->setPosition(pos);
    eng::Label* label = eng::Label::createWithTTF(text, kFont, VisibleRect::getSinglePointByDesign(60), eng::Size::ZERO,
                                                  eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    if (label) {
        label->setTextColor(color);
        eng::Size bs = button->getContentSize();
        label->setPosition(bs.width * 0.5f, bs.height * 0.55f);
        button->addChild(label);
    }
    m_pBg->addChild(button, 4);
    return button;
}

void CommDialog::openAnimation() {
    m_pBg->setScale(0.9f);
    m_pBg->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1.0f))));
}

// ---- presses and closing

bool CommDialog::targetUsable(eng::Ref* target) const {
    if (!target) return false;
    if (auto* node = dynamic_cast<eng::Node*>(target)) return node->isRunning();
    return true;
}

void CommDialog::holdTargets() {
    // Held only while this dialog is not inside the target, which would otherwise never be freed.
    auto hold = [this](eng::Ref* target, eng::RefPtr<eng::Ref>& slot) {
        auto* node = dynamic_cast<eng::Node*>(target);
        slot =
            (target && !(node && isAncestorOf(node, this))) ? eng::RefPtr<eng::Ref>(target) : eng::RefPtr<eng::Ref>();
    };
    hold(m_closeTarget, m_closeTargetHold);
    hold(m_buttonTarget, m_buttonTargetHold);
}

void CommDialog::runButton(ZQPressSelector callback, eng::Ref* sender) {
    if (!callback) {
        close(sender);
        return;
    }
    if (!targetUsable(m_buttonTarget)) {
        eng::log("CommDialog: button press dropped, its target has left the scene");
        return;
    }
    eng::RefPtr<CommDialog> self(this);
    eng::RefPtr<eng::Ref> target(m_buttonTarget);
    (m_buttonTarget->*callback)(sender);
}

void CommDialog::onSinglePressed(eng::Ref* sender) { runButton(m_singleCallback, sender); }
void CommDialog::onLeftPressed(eng::Ref* sender) { runButton(m_leftCallback, sender); }
void CommDialog::onRightPressed(eng::Ref* sender) { runButton(m_rightCallback, sender); }

void CommDialog::setCloseCallBackFunc(eng::Ref* target, ZQPressSelector callback) {
    m_closeTarget = target;
    m_closeCallback = callback;
    if (isRunning()) holdTargets();
}

void CommDialog::close(eng::Ref*) {
    eng::RefPtr<CommDialog> self(this);
    if (m_closeTarget && m_closeCallback) {
        if (targetUsable(m_closeTarget)) {
            eng::RefPtr<eng::Ref> target(m_closeTarget);
            (m_closeTarget->*m_closeCallback)(this);
        } else {
            eng::log("CommDialog: close callback dropped, its target has left the scene");
        }
    }
    removeFromParentAndCleanup(true);
}

void CommDialog::ShowFrame() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) {
        eng::log("CommDialog: no running scene to show the dialog on");
        return;
    }
    scene->addChild(this, kShowZOrder);
}

void CommDialog::onEnter() {
    eng::LayerColor::onEnter();
    holdTargets();
    purgeUnusedTextures();
}

void CommDialog::onExit() {
    eng::LayerColor::onExit();
    purgeUnusedTextures();
}

bool CommDialog::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
