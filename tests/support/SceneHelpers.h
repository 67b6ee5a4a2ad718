#pragma once
#include "2d/Node.h"
#include "base/Types.h"

namespace test {

// Touch and key input for scene tests, dispatched at once through the director's dispatcher.
// Points are in world (design) coordinates; single-finger helpers use touch id 0.

// The centre of a node's content rectangle in world space; a null node fails the test (test::found).
eng::Vec2 worldCenter(const eng::Node* node);

void touchDown(const eng::Vec2& point, int id = 0);
void touchMove(const eng::Vec2& point, int id = 0);
void touchUp(const eng::Vec2& point, int id = 0);
void touchCancel(const eng::Vec2& point, int id = 0);

// Down and up at one point.
void tap(const eng::Vec2& point, int id = 0);
// Tap at the node's world centre; false (and nothing sent) for a null node.
bool tapNode(const eng::Node* node, int id = 0);
// Down at `from`, `steps` evenly spaced moves ending at `to`, up at `to`.
void drag(const eng::Vec2& from, const eng::Vec2& to, int steps = 5, int id = 0);
// The back key, released.
void pressBack();

}  // namespace test
