/*
 * Assembles a two-state switch from sprites the caller supplies and lays it out from a single
 * number, the x of the thumb's centre. init checks and parents the parts, then works out the two
 * end positions. setOn picks an end and either jumps to it or starts a tween, whose steps return
 * through updateTweenAction to setSliderXPosition. A tap takes the same route and then runs the
 * callback, so the state flag is already new while the pictures are still sliding.
 */
#include "extension/ControlSwitch.h"
#include <algorithm>
#include "2d/ClippingNode.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"

namespace eng {

namespace {
// setOn gives the tween this key and updateTweenAction ignores other keys, so both must use the
// same text.
constexpr const char* kSliderKey = "sliderXPosition";
}

ControlSwitch::ControlSwitch() { m_anchorPoint = Vec2::ANCHOR_MIDDLE; }

ControlSwitch::~ControlSwitch() {
    if (m_listener) {
        if (Director* d = Director::peekInstance()) d->getEventDispatcher()->removeEventListener(m_listener.get());
        // The listener is reference-counted and its callbacks capture a raw this; emptying them
        // keeps another holder from calling into a destroyed switch.
        m_listener->onTouchBegan = nullptr;
        m_listener->onTouchEnded = nullptr;
    }
}

ControlSwitch* ControlSwitch::create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb) {
    return create(mask, on, off, thumb, nullptr, nullptr);
}

ControlSwitch* ControlSwitch::create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel,
                                     Label* offLabel) {
    return createAutoreleased<ControlSwitch>(mask, on, off, thumb, onLabel, offLabel);
}

bool ControlSwitch::init(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel, Label* offLabel) {
    if (!Node::init()) return false;
    if (!mask || !on || !off || !thumb) {
        log("ControlSwitch: a picture is missing; no switch");
        return false;
    }
    // All parts are checked before one is attached, so a refusal leaves the caller's nodes as they
    // were. Null labels pass.
    for (Node* n : {static_cast<Node*>(mask), static_cast<Node*>(on), static_cast<Node*>(off),
                    static_cast<Node*>(thumb), static_cast<Node*>(onLabel), static_cast<Node*>(offLabel)}) {
        if (n && n->getParent()) {
            log("ControlSwitch: a part already has a parent; no switch");
            return false;
        }
    }
    m_mask = mask;
    m_onSprite = on;
    m_offSprite = off;
    m_thumb = thumb;
    m_onLabel = onLabel;
    m_offLabel = offLabel;

    const Size size = mask->getContentSize();
    setContentSize(size);
    mask->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    mask->setPosition(size.width / 2, size.height / 2);
    m_clip = ClippingNode::create(mask);
    m_clip->setContentSize(size);
    addChild(m_clip, 0);
    for (Node* n : {static_cast<Node*>(on), static_cast<Node*>(off)}) {
        n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        m_clip->addChild(n, 0);
    }
    for (Node* n : {static_cast<Node*>(onLabel), static_cast<Node*>(offLabel)}) {
        if (!n) continue;
        n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        m_clip->addChild(n, 1);
    }
    thumb->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The thumb hangs on the switch itself, not on the clipping node, so the mask does not cut it
    // and it draws above the track.
    addChild(thumb, 1);

    const float thumbWidth = thumb->getContentSize().width;
    m_offX = thumbWidth / 2;
    // With a mask 100 wide and a thumb 30 wide the ends are 15 and 85. A thumb wider than the mask
    // would put the on end below the off end; max makes them equal, which the clamp in
    // setSliderXPosition relies on.
    m_onX = std::max(m_offX, size.width - thumbWidth / 2);
    m_on = true;
    m_enabled = true;
    setSliderXPosition(m_onX);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    m_listener = EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    m_listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
    return true;
}

void ControlSwitch::setOn(bool on, bool animated) {
    m_on = on;
    // A slide still running would go on writing the slider position against the new target. The
    // next one starts from wherever this one stopped.
    stopActionByTag(kSlideActionTag);
    const float target = on ? m_onX : m_offX;
    if (!animated || m_sliderX == target) {
        setSliderXPosition(target);
        return;
    }
    Action* slide = ActionTween::create(kSlideSeconds, kSliderKey, m_sliderX, target);
    slide->setTag(kSlideActionTag);
    runAction(slide);
}

void ControlSwitch::setSliderXPosition(float x) {
    if (!m_thumb) return;
    m_sliderX = std::min(std::max(x, m_offX), m_onX);
    const Size size = getContentSize();
    const float y = size.height / 2;
    const float thumbWidth = m_thumb->getContentSize().width;
    // Each picture meets the thumb's centre; each label centres on the part its picture shows.
    const float visible = std::max(0.f, size.width - thumbWidth);
    // For mask 100, thumb 30 and slider 85, visible is 70: the on label lands at 35, the middle of
    // 0 to 70, and the off label at 135, outside the mask.
    m_thumb->setPosition(m_sliderX, y);
    m_onSprite->setPosition(m_sliderX - m_onSprite->getContentSize().width / 2, y);
    m_offSprite->setPosition(m_sliderX + m_offSprite->getContentSize().width / 2, y);
    if (m_onLabel) m_onLabel->setPosition(m_sliderX - thumbWidth / 2 - visible / 2, y);
    if (m_offLabel) m_offLabel->setPosition(m_sliderX + thumbWidth / 2 + visible / 2, y);
}

void ControlSwitch::updateTweenAction(float value, const std::string& key) {
    if (key == kSliderKey) setSliderXPosition(value);
}

bool ControlSwitch::isInside(Touch* touch) const {
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    // Tests the full rectangle, so a touch on a corner that the mask's shape hides still counts.
    return Rect(0, 0, m_contentSize.width, m_contentSize.height).containsPoint(local);
}

bool ControlSwitch::onTouchBegan(Touch* touch, Event*) { return m_enabled && isVisibleInTree() && isInside(touch); }

void ControlSwitch::onTouchEnded(Touch* touch, Event*) {
    if (!m_enabled || !isInside(touch)) return;
    // The callback may drop the last other reference to the switch; this one keeps it alive until
    // the function returns.
    RefPtr<ControlSwitch> hold(this);
    setOn(!m_on, true);
    if (ValueChangedCallback callback = m_callback) callback(this);
}

}  // namespace eng
