#pragma once
#include <string>

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// The clock of the table's effect layers: each layer adds the frame's dt to its own elapsed time
// and sets its sprites from that time alone, so any moment can be reached by stepping.
namespace EffectTimeline {

// Window a-b means a < x <= b; the first window of a layer (a = 0) includes 0.
inline bool inWindow(float x, float a, float b) { return (a <= 0.f ? x >= a : x > a) && x <= b; }

// Linear from A to B over a-b, in single precision.
inline float lerp(float x, float a, float b, float A, float B) { return A + (x - a) * (B - A) / (b - a); }

// Shakes the running scene from its rest position; a shake started while one runs replaces it.
void shakeTable();
constexpr int kShakeActionTag = 101012;

// Plays a sound file of the table's own effects when it exists and "game_music_key" is on.
void playTableSound(const std::string& file);

// One vibration when the stored switch "shoct_key" is on (off by default).
void vibrate();

// Gives the sprite the picture of the file, with its size (the sprite keeps its place and order).
void showPicture(eng::Sprite* sprite, const std::string& file);

// Removes a child held in a field and clears the field.
void removeHeld(eng::Sprite*& sprite);

}  // namespace EffectTimeline
