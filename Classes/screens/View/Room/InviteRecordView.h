#pragma once
#include <functional>
#include <string>
#include "View/Room/RoomPlayListStruct.h"
#include "base/Types.h"

class ZQFrameBase;
namespace eng {
namespace ui {
class Widget;
}
}  // namespace eng

// The one layout of a private room's score record, shared by the lobby's record window and the
// table's older one; each passes the pictures, places and colours that differ.
namespace InviteRecordView {

// The sheet of the record's pictures: loaded by the view, unloaded by the window's exit.
constexpr const char* kInviteSheet = "res/Images/GameScene/GameInvite.plist";

struct Style {
    // Frame background: a picture file, or a sprite frame of that picture.
    const char* background;
    bool backgroundAsFrame;
    float closeX, closeY;
    // Sheet frames of the back panel and the list panel ("" for an empty nine-slice).
    const char* backPanel;
    const char* listPanel;
    // Title: a plate picture holding a title frame, or a plate frame holding a text key.
    const char* titlePlatePicture;
    const char* titlePlateFrame;
    const char* titleFrame;
    const char* titleTextKey;
    float titleX;  // < 0: the middle of the background
    eng::Color3B noHandsColour;
    eng::Color3B headerColour;
    float sumX;
    float playerColumns[3];
    float nicknameSize;
    eng::Color3B negativeTotal;
    float handColumns[3];
    eng::Color3B negativeHand, otherHand;
    // The description's values from the private-room state, not from the record's text.
    bool describeFromInviteData;
};

// "+12", "+0", "-12".
std::string scoreText(int score);
// Builds the window's view from the record; `item` builds the row of one hand.
void build(ZQFrameBase& window, const RoomPlayListStruct& record, const Style& style,
           const std::function<eng::ui::Widget*(int)>& item);
// The row of one hand.
eng::ui::Widget* handRow(const RoomPlayListStruct& record, int hand, const Style& style);
// The window steps both record windows share: the middle frame without tap-outside closing; the
// close button (at a finished private series' table the end of the series follows); entering
// and leaving release the textures no longer used, leaving unloads the record's sheet.
bool initWindow(ZQFrameBase& window);
void closeWindow(ZQFrameBase& window);
void entered();
void left();

}  // namespace InviteRecordView
