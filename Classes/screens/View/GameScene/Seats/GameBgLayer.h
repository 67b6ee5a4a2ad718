#pragma once
#include <string>
#include "2d/LayerColor.h"

namespace eng {
class Sprite;
}

// The bottom layer of the card table: one picture centred on the screen, the table skin. It shows
// the player's own skin, the landlord's once he is known, and the own again in the waiting views.
// One per table scene, its child with tag 150.
class GameBgLayer : public eng::LayerColor {
public:
    static constexpr int kTag = 150;
    static constexpr const char* kFallbackSkin = "res/Images/character/item/100130011b.jpg";

    static GameBgLayer* create();
    bool init() override;
    void createView();
    // The picture of a skin; a name that is not a plain file name takes the fallback.
    static std::string skinPath(const std::string& skinName);
    void resetRoomImg(std::string skinName);
    void showSelfBg();
    void updateMatchRoomImg();
    eng::Sprite* getBgSprite() const { return bgSprite; }

private:
    eng::Sprite* bgSprite = nullptr;
};
