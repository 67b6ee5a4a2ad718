#pragma once
#include "View/Shop/GiftBagLayer.h"

// The quick-purchase gift: opened by the lobby with a pack of kind 18 after the player ran out of
// diamonds at the table.
class GameFastChargeLayer : public GiftPackLayer {
public:
    static GameFastChargeLayer* create();
    GameFastChargeLayer();
};
