/*
 * Sends touches and key releases through the dispatcher the director holds at that moment, since
 * it is looked up again at each call. The gestures are built from the single touch calls: a down
 * opens the touch, and its moves and its up follow under the same id.
 */
#include "support/SceneHelpers.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "support/Found.h"

namespace test {

namespace {
eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }
}  // namespace

eng::Vec2 worldCenter(const eng::Node* node) {
    const eng::Size& s = found(node, "a node to find the centre of")->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}

void touchDown(const eng::Vec2& point, int id) { dispatcher()->injectTouchBegan(id, point); }
void touchMove(const eng::Vec2& point, int id) { dispatcher()->injectTouchMoved(id, point); }
void touchUp(const eng::Vec2& point, int id) { dispatcher()->injectTouchEnded(id, point); }
void touchCancel(const eng::Vec2& point, int id) { dispatcher()->injectTouchCancelled(id, point); }

void tap(const eng::Vec2& point, int id) {
    touchDown(point, id);
    touchUp(point, id);
}

bool tapNode(const eng::Node* node, int id) {
    if (!node) return false;
    tap(worldCenter(node), id);
    return true;
}

void drag(const eng::Vec2& from, const eng::Vec2& to, int steps, int id) {
    touchDown(from, id);
    if (steps < 1) steps = 1;
    // Starts at 1, as the down already covers `from`; with 5 steps the moves land at 20, 40, 60,
    // 80 and 100 percent.
    for (int i = 1; i <= steps; ++i) touchMove(from + (to - from) * (float(i) / float(steps)), id);
    touchUp(to, id);
}

void pressBack() { dispatcher()->injectKeyReleased(eng::KEY_BACK); }

}  // namespace test
