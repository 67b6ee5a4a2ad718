#pragma once
#include <string>

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// What both share cards draw: the player's block (head in its frame, nickname, office and VIP
// lines) and the download QR code with its caption, hidden for the channel that must not show it.
namespace ShareCardKit {

struct PlayerBlockLook {
    const char* nicknameFormat;
    float frameScale;
    int headZ;          // the head inside its frame
    float x;            // design x of the three lines
    float ys[3];        // design y of the nickname, office and VIP lines
    int boxZ;           // the info box on the card
    int lineZ;          // the lines on the box
    bool officeInFont;  // the office and VIP lines in the window font, else the system font
};

eng::Sprite* addPlayerBlock(eng::Sprite* card, const PlayerBlockLook& look);
void addQrCode(eng::Sprite* card, int qrZ);

}  // namespace ShareCardKit
