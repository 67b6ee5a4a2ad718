#pragma once

namespace eng {
class Sprite;
}  // namespace eng

// What the board windows' rows and the share card draw alike.
namespace BoardRowKit {

// A head frame picture holding the head picture at half its width and 57 % of its height, the
// frame scaled by `scale`; the head is the frame's child at draw order `headZ`.
eng::Sprite* headInFrame(int frameId, int headNumber, float scale, int headZ = 0);

}  // namespace BoardRowKit
