#pragma once
#include <string>
#include "base/Types.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// What the hundred-player table's classes share: the gated sounds, the random draws, the head
// pictures with their fallbacks.
namespace bairenkit {

// Plays a sound effect when the stored "game_music_key" (default on) is on.
void playGameSound(const std::string& file);
// A fresh draw in [0, 1).
float rnd();
// The head picture number of a head description: the number before the first ":", 11 for an empty
// description.
int headNumber(const std::string& userIcon);
// The head frame of a frame id text, or "res/Images/character/head/2710.png" when its file does
// not exist.
std::string headFramePicture(const std::string& frameId);
// A head frame with the head picture inside it at (ratioX, ratioY) of the frame, scaled.
eng::Sprite* headInFrame(const std::string& framePicture, const std::string& headPicture, float headScale,
                         float ratioY, float ratioX = 0.5f);
// A label's colour: red for a VIP whose status is not 1, else the given colour.
eng::Color4B vipNameColour(int vipLv, int vipStatus, const eng::Color4B& normal);
// The system banker's nickname.
inline constexpr const char* kSystemBankerName = "系统庄家";

}  // namespace bairenkit
