#include "base/EventDispatcher.h"
#include <algorithm>
#include <iterator>
#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventTouch.h"

namespace eng {

namespace {

template <class T>
RefPtr<T> adopt(T* fresh) {
    RefPtr<T> p(fresh);
    fresh->release();
    return p;
}

bool matches(const EventListener* l, EventListener::Type type, const std::string& listenerID) {
    return l->getType() == type && l->getListenerID() == listenerID;
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    m_gestures.clear();
    removeAllEventListeners();
}

bool EventDispatcher::addListener(EventListener* listener, Node* node, int fixedPriority, const char* what) {
    if (!listener) {
        log("EventDispatcher: %s: no listener", what);
        return false;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: %s: listener \"%s\" has no callback; not added", what, listener->getListenerID().c_str());
        return false;
    }
    if (listener->m_registered) {
        log("EventDispatcher: %s: listener is already registered; not added again", what);
        return false;
    }
    listener->retain();
    listener->m_registered = true;
    listener->m_sceneGraph = node != nullptr;
    listener->m_node = node;
    listener->m_fixedPriority = node ? 0 : fixedPriority;
    listener->m_slot = m_listeners.size();
    m_listeners.push_back(listener);
    ++m_live;
    if (node) node->m_eventListeners.push_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: scene-graph listener without a node; not added");
        return;
    }
    addListener(listener, node, 0, "scene-graph listener");
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    addListener(listener, nullptr, fixedPriority, "fixed-priority listener");
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    if (!listener) return nullptr;
    addEventListenerWithFixedPriority(listener, 1);
    return listener->isRegistered() ? listener : nullptr;
}

void EventDispatcher::unregister(EventListener* listener) {
    listener->m_registered = false;
    if (listener->m_slot < m_listeners.size() && m_listeners[listener->m_slot] == listener) {
        m_listeners[listener->m_slot] = nullptr;
        --m_live;
        // The newest go first most often (a window's buttons): trailing holes go at once.
        while (!m_listeners.empty() && !m_listeners.back()) m_listeners.pop_back();
        if (m_listeners.size() - m_live > 64 && m_listeners.size() - m_live > m_live) compact();
    }
    if (Node* node = listener->m_node) {
        auto& list = node->m_eventListeners;
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
    }
    listener->m_node = nullptr;
    for (auto& entry : m_gestures) {
        auto& claimers = entry.second.claimers;
        claimers.erase(
            std::remove_if(claimers.begin(), claimers.end(),
                           [listener](const RefPtr<EventListenerTouchOneByOne>& c) { return c.get() == listener; }),
            claimers.end());
    }
    listener->release();
}

void EventDispatcher::compact() {
    size_t out = 0;
    for (EventListener* l : m_listeners) {
        if (!l) continue;
        l->m_slot = out;
        m_listeners[out++] = l;
    }
    m_listeners.resize(out);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener && listener->m_registered) unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    if (!target->m_eventListeners.empty()) {
        // Held: a release may cascade into other removals.
        std::vector<RefPtr<EventListener>> list(target->m_eventListeners.begin(), target->m_eventListeners.end());
        for (const auto& l : list)
            if (l->m_registered) unregister(l.get());
    }
    if (recursive)
        for (Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<RefPtr<EventListener>> list;
    for (EventListener* l : m_listeners)
        if (l && matches(l, EventListener::Type::CUSTOM, eventName)) list.emplace_back(l);
    for (const auto& l : list)
        if (l->m_registered) unregister(l.get());
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<RefPtr<EventListener>> list;
    for (EventListener* l : m_listeners)
        if (l && l->getType() == type) list.emplace_back(l);
    for (const auto& l : list)
        if (l->m_registered) unregister(l.get());
}

void EventDispatcher::removeAllEventListeners() {
    // A release may destroy a node that removes its own listeners meanwhile: take them one by one.
    while (!m_listeners.empty()) unregister(m_listeners.back());
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(Node* target) const {
    return target ? target->m_eventListeners : std::vector<EventListener*>();
}

bool EventDispatcher::hasEventListener(const std::string& listenerID) const {
    for (EventListener* l : m_listeners)
        if (l && l->getListenerID() == listenerID) return true;
    return false;
}

// --- offer order ---

void EventDispatcher::collectFrontToBack(Node* node, EventListener::Type type, const std::string& listenerID,
                                         bool touch, Offer& out) const {
    if (touch && !node->isVisible()) return;
    const auto& children = node->getChildren().data();
    // Children are in draw order (z ascending); the front-most is the last one with z >= 0.
    size_t i = children.size();
    for (; i > 0 && children[i - 1]->getLocalZOrder() >= 0; --i)
        collectFrontToBack(children[i - 1], type, listenerID, touch, out);
    for (EventListener* l : node->m_eventListeners)
        if (matches(l, type, listenerID)) out.emplace_back(l);
    for (; i > 0; --i) collectFrontToBack(children[i - 1], type, listenerID, touch, out);
}

EventDispatcher::Offer EventDispatcher::collect(EventListener::Type type, const std::string& listenerID,
                                                bool touch) const {
    std::vector<EventListener*> fixed;
    bool anySceneGraph = false;
    for (EventListener* l : m_listeners) {
        if (!l || !matches(l, type, listenerID)) continue;
        if (l->m_sceneGraph)
            anySceneGraph = true;
        else
            fixed.push_back(l);
    }
    std::stable_sort(fixed.begin(), fixed.end(), [](const EventListener* a, const EventListener* b) {
        return a->m_fixedPriority < b->m_fixedPriority;
    });
    Offer out;
    out.reserve(m_live);
    size_t i = 0;
    for (; i < fixed.size() && fixed[i]->m_fixedPriority < 0; ++i) out.emplace_back(fixed[i]);
    if (anySceneGraph) {
        Director* director = Director::peekInstance();
        Scene* running = director ? director->getRunningScene() : nullptr;
        if (running) collectFrontToBack(running, type, listenerID, touch, out);
    }
    for (; i < fixed.size(); ++i) out.emplace_back(fixed[i]);
    return out;
}

bool EventDispatcher::canReceive(EventListener* listener, bool needVisible) const {
    if (!m_enabled || !listener->m_registered || !listener->m_enabled) return false;
    if (!listener->m_sceneGraph) return true;
    Node* node = listener->m_node;
    if (!node || !node->isRunning()) return false;
    Director* director = Director::peekInstance();
    Scene* running = director ? director->getRunningScene() : nullptr;
    if (!running || node->getScene() != running) return false;
    return !needVisible || node->isVisibleInTree();
}

// --- touches ---

void EventDispatcher::injectTouchBegan(int id, const Vec2& point) {
    if (!m_enabled) return;
    auto old = m_gestures.find(id);
    if (old != m_gestures.end()) {
        log("EventDispatcher: touch %d began again before it ended; the earlier gesture is dropped", id);
        m_gestures.erase(old);
    }
    RefPtr<Touch> touch = adopt(new Touch(id, point));
    EventTouch event(EventTouch::EventCode::BEGAN);
    event.setTouches({touch.get()});
    Gesture gesture;
    gesture.touch = touch;
    for (const RefPtr<EventListener>& l :
         collect(EventListener::Type::TOUCH_ONE_BY_ONE, EventListenerTouchOneByOne::LISTENER_ID, true)) {
        if (!canReceive(l.get(), true)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l.get());
        auto began = listener->onTouchBegan;  // the callback may replace its own function
        if (!began) continue;
        RefPtr<Node> holdNode(listener->m_node);
        event.setCurrentTarget(listener->m_node);
        bool claimed = began(touch.get(), &event);
        if (claimed) {
            if (listener->m_registered) gesture.claimers.emplace_back(listener);
            if (listener->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
    if (!gesture.claimers.empty()) m_gestures[id] = std::move(gesture);
}

void EventDispatcher::dispatchTouchPhase(int code, int id, const Vec2* point) {
    if (!m_enabled) return;
    auto found = m_gestures.find(id);
    if (found == m_gestures.end()) return;
    auto phase = EventTouch::EventCode(code);
    RefPtr<Touch> touch = found->second.touch;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers = found->second.claimers;
    if (phase != EventTouch::EventCode::MOVED) m_gestures.erase(found);
    if (point) touch->setTouchInfo(id, *point);
    EventTouch event(phase);
    event.setTouches({touch.get()});
    for (const auto& listener : claimers) {
        if (!canReceive(listener.get(), false)) continue;
        std::function<void(Touch*, Event*)> fn;
        switch (phase) {
            case EventTouch::EventCode::MOVED:
                fn = listener->onTouchMoved;
                break;
            case EventTouch::EventCode::ENDED:
                fn = listener->onTouchEnded;
                break;
            default:
                fn = listener->onTouchCancelled;
                break;
        }
        if (!fn) continue;
        RefPtr<Node> holdNode(listener->getAssociatedNode());
        event.setCurrentTarget(listener->getAssociatedNode());
        fn(touch.get(), &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::injectTouchMoved(int id, const Vec2& point) {
    dispatchTouchPhase(int(EventTouch::EventCode::MOVED), id, &point);
}

void EventDispatcher::injectTouchEnded(int id, const Vec2& point) {
    dispatchTouchPhase(int(EventTouch::EventCode::ENDED), id, &point);
}

void EventDispatcher::injectTouchCancelled(int id, const Vec2& point) {
    dispatchTouchPhase(int(EventTouch::EventCode::CANCELLED), id, &point);
}

void EventDispatcher::injectTouchCancelled(int id) {
    dispatchTouchPhase(int(EventTouch::EventCode::CANCELLED), id, nullptr);
}

// --- keys and custom events ---

void EventDispatcher::injectKeyPressed(KeyCode keyCode) {
    EventKeyboard event(keyCode, true);
    dispatchKeyboard(&event);
}

void EventDispatcher::injectKeyReleased(KeyCode keyCode) {
    EventKeyboard event(keyCode, false);
    dispatchKeyboard(&event);
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    if (!m_enabled) return;
    for (const RefPtr<EventListener>& l :
         collect(EventListener::Type::KEYBOARD, EventListenerKeyboard::LISTENER_ID, false)) {
        if (!canReceive(l.get(), false)) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(l.get());
        auto fn = event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (!fn) continue;
        RefPtr<Node> holdNode(listener->getAssociatedNode());
        event->setCurrentTarget(listener->getAssociatedNode());
        fn(event->getKeyCode(), event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    if (!m_enabled) return;
    for (const RefPtr<EventListener>& l : collect(EventListener::Type::CUSTOM, event->getEventName(), false)) {
        if (!canReceive(l.get(), false)) continue;
        auto* listener = static_cast<EventListenerCustom*>(l.get());
        auto fn = listener->getCallback();
        if (!fn) continue;
        RefPtr<Node> holdNode(listener->getAssociatedNode());
        event->setCurrentTarget(listener->getAssociatedNode());
        fn(event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchCustom(&event);
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    event->resetPropagation();
    switch (event->getType()) {
        case Event::Type::KEYBOARD:
            dispatchKeyboard(static_cast<EventKeyboard*>(event));
            break;
        case Event::Type::CUSTOM:
            dispatchCustom(static_cast<EventCustom*>(event));
            break;
        case Event::Type::TOUCH: {
            auto* touchEvent = static_cast<EventTouch*>(event);
            std::vector<Touch*> touches = touchEvent->getTouches();
            for (Touch* t : touches) {
                if (!t) continue;
                switch (touchEvent->getEventCode()) {
                    case EventTouch::EventCode::BEGAN:
                        injectTouchBegan(t->getID(), t->getLocation());
                        break;
                    case EventTouch::EventCode::MOVED:
                        injectTouchMoved(t->getID(), t->getLocation());
                        break;
                    case EventTouch::EventCode::ENDED:
                        injectTouchEnded(t->getID(), t->getLocation());
                        break;
                    case EventTouch::EventCode::CANCELLED:
                        injectTouchCancelled(t->getID(), t->getLocation());
                        break;
                }
            }
            break;
        }
    }
}

}  // namespace eng
