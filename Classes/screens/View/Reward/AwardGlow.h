#pragma once

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// The turning glow behind a freshly granted award: the 23 "turnEffect0%d.png" pictures played
// forever, one and a half times their size, in the middle of the dialog that shows the award.
namespace AwardGlow {

// Adds the glow to the dialog at draw order 1000 and returns it; null without a dialog.
eng::Sprite* addTo(eng::Node* dialog);

}  // namespace AwardGlow
