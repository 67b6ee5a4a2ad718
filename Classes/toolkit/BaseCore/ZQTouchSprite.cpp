/*
 * Buttons that call a member function of a target when a press ends. The creators store the target
 * without owning it; onEnter takes a reference and registers touchEvent, and onExit gives the
 * reference back. A finished press has to pass IsButtonInterval, and a node target has to be
 * running, before the callback is made. The last press is shared by all callers of
 * IsButtonInterval, so one button can hold back another.
 */
#include "BaseCore/ZQTouchSprite.h"
#include <cmath>
#include <cstdint>
#include "Control/ZQCSound/ZQSoundManager.h"
#include "base/Clock.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/RefVector.h"
#include "base/UserDefault.h"
#include "ui/ImageView.h"

using eng::ui::Widget;

namespace {

constexpr int64_t kIntervalMicros = 330000;

// The moment of the last IsButtonInterval call, in whole seconds and microseconds.
struct LastPress {
    bool set = false;
    unsigned clockGeneration = 0;
    int64_t seconds = 0;
    int64_t micros = 0;
};
LastPress g_lastPress;

}  // namespace

// The stamp is taken on the monotonic clock, not the wall clock: setting the device's time back
// would otherwise swallow every press until the clock caught up again.
bool IsButtonInterval() {
    eng::Clock* clock = eng::Clock::getInstance();
    const int64_t now = std::llround(clock->monotonicSeconds() * 1e6);
    const int64_t seconds = now / 1000000;
    const int64_t micros = now % 1000000;
    const unsigned generation = eng::Clock::getInstanceGeneration();

    bool pass;
    if (!g_lastPress.set || g_lastPress.clockGeneration != generation) {
        // Nothing to compare with: the first press of a run, or a stamp of another clock.
        pass = true;
    } else {
        const int64_t d = seconds - g_lastPress.seconds;
        if (d > 2) {
            pass = true;
        } else {
            // A press at 12.9 s and one at 13.1 s give 1000000 + 100000 - 900000 = 200000, which
            // is refused. Exactly 330000 is refused too.
            const int64_t elapsed = d * 1000000 + micros - g_lastPress.micros;
            pass = elapsed > kIntervalMicros;
        }
    }
    // A refused press renews the stamp as well, so tapping every 0.2 s gets only the first press
    // through until there is a long enough pause.
    g_lastPress.set = true;
    g_lastPress.clockGeneration = generation;
    g_lastPress.seconds = seconds;
    g_lastPress.micros = micros;
    return pass;
}

ZQTouchSprite::ZQTouchSprite() = default;

ZQTouchSprite::~ZQTouchSprite() {
    // Covers a button destroyed while it still holds its target, without a last onExit.
    if (m_heldTarget) m_heldTarget->release();
}

bool ZQTouchSprite::initWith(const std::string& name, TextureResType type, eng::Ref* target, ZQPressSelector selector) {
    if (!Button::init(name, "", "", type)) return false;
    // No reference is taken yet, so the target has to live until onEnter.
    m_target = target;
    m_selector = selector;
    return true;
}

ZQTouchSprite* ZQTouchSprite::createWithSpriteFrameName(const std::string& frameName, eng::Ref* target,
                                                        ZQPressSelector selector) {
    auto* button = new ZQTouchSprite();
    if (button->initWith(frameName, TextureResType::PLIST, target, selector)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ZQTouchSprite* ZQTouchSprite::createWithFile(const std::string& file, eng::Ref* target, ZQPressSelector selector) {
    auto* button = new ZQTouchSprite();
    if (button->initWith(file, TextureResType::LOCAL, target, selector)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ZQTouchSprite* ZQTouchSprite::createCrossButtonWithSpriteFrameName(const std::string& bgFrameName,
                                                                   const std::string& fgFrameName, eng::Ref* target,
                                                                   ZQPressSelector selector) {
    ZQTouchSprite* button = createWithSpriteFrameName(bgFrameName, target, selector);
    if (!button) return nullptr;
    // A missing picture is no failure: the plain button is returned. On a button of 100 x 80 the
    // picture's position is (50, 44), a little above the middle.
    if (eng::ui::ImageView* picture = eng::ui::ImageView::create(fgFrameName, TextureResType::PLIST)) {
        const eng::Size& size = button->getContentSize();
        picture->setPosition(size.width / 2, size.height * 0.55f);
        button->addChild(picture);
    }
    return button;
}

ZQTouchSprite* ZQTouchSprite::createCrossButton(const std::string& bgFile, const std::string& fgFile, eng::Ref* target,
                                                ZQPressSelector selector) {
    ZQTouchSprite* button = createWithFile(bgFile, target, selector);
    if (!button) return nullptr;
    if (eng::ui::Button* inner = eng::ui::Button::create(fgFile)) {
        const eng::Size& size = button->getContentSize();
        inner->setPosition(size.width / 2, size.height / 2);
        // The inner button gets no callback here; not swallowing lets the touch go on to the outer
        // one.
        inner->setSwallowTouches(false);
        button->addChild(inner);
    }
    return button;
}

void ZQTouchSprite::onEnter() {
    Button::onEnter();
    addTouchEventListener([this](eng::Ref* sender, TouchEventType type) { touchEvent(sender, type); });
    setSwallowTouches(true);
    // The exit took the listener away: a button that comes back must take touches again.
    if (isTouchEnabled()) {
        eng::EventListenerTouchOneByOne* listener = getTouchListener();
        if (!listener || !listener->isRegistered()) {
            setTouchEnabled(false);
            setTouchEnabled(true);
        }
    }
    // The comparison keeps a repeated enter from taking a second reference. A target that owns
    // this button would form a loop with it, which onExit breaks by releasing. The target must
    // still be alive when a button enters again.
    if (m_target && m_target != m_heldTarget) {
        m_target->retain();
        if (m_heldTarget) m_heldTarget->release();
        m_heldTarget = m_target;
    }
}

void ZQTouchSprite::onExit() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    Button::onExit();
    if (m_heldTarget) {
        eng::Ref* held = m_heldTarget;
        // The member is cleared before the release, because that may destroy the target and run
        // code that reaches this button again; the destructor then finds nothing to release twice.
        m_heldTarget = nullptr;
        held->release();
    }
}

void ZQTouchSprite::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    setBright(enabled);
    // Only direct children that are buttons follow, such as the inner one from createCrossButton;
    // the picture from createCrossButtonWithSpriteFrameName does not.
    const eng::Vector<eng::Node*> children = getChildren();
    for (size_t i = children.size(); i-- > 0;) {
        if (auto* button = dynamic_cast<eng::ui::Button*>(children.at(i))) {
            button->setEnabled(enabled);
            button->setBright(enabled);
        }
    }
}

void ZQTouchSprite::touchEvent(eng::Ref*, TouchEventType type) {
    switch (type) {
        case TouchEventType::BEGAN:
            if (eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true))
                ZQSoundManager::getInstance()->playEffect(kClickSound);
            break;
        case TouchEventType::ENDED: {
            if (!IsButtonInterval()) return;
            if (!m_target || !m_selector) return;
            // Only a node can be asked whether it is running; another kind of target is called
            // without this check.
            if (auto* node = dynamic_cast<eng::Node*>(m_target)) {
                if (!node->isRunning()) {
                    eng::log("ZQTouchSprite: press dropped, its target has left the scene");
                    return;
                }
            }
            // The callback may close the window that holds this button and its target.
            eng::RefPtr<eng::Ref> self(this);
            eng::RefPtr<eng::Ref> target(m_target);
            (m_target->*m_selector)(this);
            break;
        }
        default:
            break;
    }
}
