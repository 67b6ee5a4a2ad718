#pragma once
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// The coin flight of a sale: fifteen coins scatter around the middle of the screen and fly to the
// gold counter; at the fourteenth arrival a "+amount" label pops there, and then the effect
// clears itself. Kind 1 is gold, any other value diamonds.
class ItemActionFactory : public eng::LayerColor {
public:
    static ItemActionFactory* create();
    ItemActionFactory() = default;
    ~ItemActionFactory() override = default;
    bool init() override;
    ZQ_PROPERTY(eng::Sprite*, pGold)
    ZQ_PROPERTY(eng::Label*, pLabel)

public:
    static constexpr int kGold = 1;  // a kind: gold flies (else diamonds)
    // The amount in 64 bits: a backpack sale pays a price times a count, which an int cannot hold.
    void getGoldAction(long long amount, int kind);
    void run();
    void callBackEndAction(eng::Ref* sender);
    void removeLayer();
    int getArrivals() const { return arrivals; }

private:
    long long amount = 0;
    int iconCount = 15;
    int arrivals = 0;
    int kind = 1;
};
