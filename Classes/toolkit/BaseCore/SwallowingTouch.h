#pragma once
#include <functional>

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}  // namespace eng

// The listener of a modal layer or dialog: one by one, with the node's scene-graph priority, and
// taking the whole gesture of every touch that `began` claims, so nothing under the node sees it.
// `ended` may be empty. The node's event dispatcher owns the listener; it goes with the node.
eng::EventListenerTouchOneByOne* addSwallowingTouchListener(
    eng::Node* node, std::function<bool(eng::Touch*, eng::Event*)> began,
    std::function<void(eng::Touch*, eng::Event*)> ended = std::function<void(eng::Touch*, eng::Event*)>());
