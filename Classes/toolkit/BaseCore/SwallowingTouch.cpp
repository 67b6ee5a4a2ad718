/*
 * Turns two callbacks into a touch listener that swallows what it claims, and registers it with
 * the director's dispatcher at the node's scene-graph priority.
 */
#include "BaseCore/SwallowingTouch.h"
#include <utility>
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"

eng::EventListenerTouchOneByOne* addSwallowingTouchListener(eng::Node* node,
                                                            std::function<bool(eng::Touch*, eng::Event*)> began,
                                                            std::function<void(eng::Touch*, eng::Event*)> ended) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = std::move(began);
    // An empty `ended` leaves the listener's callback as created, so a caller can claim touches
    // without handling their end.
    if (ended) listener->onTouchEnded = std::move(ended);
    listener->setSwallowTouches(true);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}
