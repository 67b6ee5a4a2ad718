#pragma once
#include <string>
#include "base/Types.h"
#include "Control/Data/FriendData.h"

namespace eng {
class Node;
class Sprite;
namespace ui {
class Layout;
class ListView;
}  // namespace ui
}  // namespace eng

// What the player lists of the friends window and the table's invitation window share: the row of
// a friend list reply as read from the frame, and the left part of a player row (head in its frame,
// nickname, grade and last login) drawn on a row background.
namespace FriendRow {

const eng::Color3B kBrown(120, 77, 54);
const eng::Color3B kGrey(174, 174, 174);

// One row of a player list (1.1.63) up to its relation byte; the byte after it goes to the invite
// status (`keepInviteStatus`) or is skipped. The application fields are -1.
FriendData* readPlayer(bool keepInviteStatus);
// A 1601 x 132 touchable row with its background (named "rowBg") and the left part drawn: grey
// and a dimmed head when the player is not online, the nicknames in `nickColour`.
eng::Node* buildRow(eng::ui::Layout* item, FriendData* f, const eng::Color3B& nickColour);

// A head picture in its frame picture, scaled and placed on `parent`; the head is dimmed when not
// bright. Returns the frame.
eng::Sprite* headInFrame(eng::Node* parent, const std::string& framePicture, const std::string& headPicture,
                         float scale, float x, float y, bool bright = true);
// A nickname drawn three times over itself (design size 36, above the row at z 2), left-anchored
// when asked, in a box of the size when one is given.
void threeNames(eng::Node* parent, const std::string& name, float x, float y, const eng::Color3B& colour,
                bool leftAnchor = true, float boxW = 0, float boxH = 0);

// A vertical, bouncing list of rows of the size (design units), centred on its position.
eng::ui::ListView* rowList(float w, float h, float margin);

}  // namespace FriendRow
