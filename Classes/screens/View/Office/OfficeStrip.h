#pragma once
#include <functional>
#include <string>
#include "ui/ScrollView.h"

namespace eng {
class Node;
class Ref;
namespace ui {
class ListView;
}
}  // namespace eng

// What the promotion pop-ups and the next-step preview share: the strip of reward cells drawn
// from a reward string, whose day and week bags ask for their item information when chosen.
namespace OfficeStrip {

constexpr int kGlowTag = 10086;

// The running glow of the sheet "liuguang": ten frames at 0.1 s, centred on the plate.
void addGlow(eng::Node* plate, float scale = 1.0f);
// The announcement of the promotion windows: markup in a vertical scroll view of 1103 x 200 at
// (0.5, 0.66) of the background, draw order 100.
void announce(eng::Node* background, const std::string& markup);
// A list of reward cells, touchable and bouncing, anchored at its centre.
eng::ui::ListView* list(eng::ui::ScrollView::Direction direction, const eng::Size& size, float margin);
// A reward list's selection: at the end of a selection the chosen cell's item (its tag) is asked
// for its information.
void askChosenItem(eng::Ref* sender, int eventType);
// The strip, anchored at its centre; its size follows the number of entries. Its selections go to
// `chosen` (the window's list handler).
eng::ui::ListView* create(const std::string& rewards, const std::function<void(eng::Ref*, int)>& chosen);

}  // namespace OfficeStrip
