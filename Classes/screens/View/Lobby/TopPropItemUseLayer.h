#pragma once
#include <string>
#include <vector>
#include "2d/LayerColor.h"

// One small icon per prop whose timed effect is running, along the top edge of the lobby, each
// with its remaining time counting down once a second as hh:mm:ss; an icon goes when its time
// runs out, and a tap shows its description for 3.5 s. The remaining times are the player
// state's named countdowns, one per prop under its id in decimal.
class TopPropItemUseLayer : public eng::LayerColor {
public:
    struct ItemUseStruct {
        std::string timeKey;
        int itemId = 0;
        int seconds = 0;
        std::string picName;
        int tipValue = 0;
        int slot = -1;
    };

    static constexpr int kBubbleTag = 1000;
    static constexpr int kLabelTagOffset = 100;
    static constexpr int kSpeedProp = 1001607;

    static TopPropItemUseLayer* create();
    TopPropItemUseLayer();
    ~TopPropItemUseLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Reads Msg::ActiveProps from the current connection and rebuilds the row.
    void onDataRec();
    void reflashView();
    void addItemImage(ItemUseStruct& item);
    void startTimer();
    void endTimer();
    void updateTimer(float dt);
    static std::string getTimeString(int seconds);
    void onTouchSpritePrs(eng::Ref* sender);

    const std::vector<ItemUseStruct>& getItems() const { return items; }

private:
    int slotCount = 0;
    std::vector<ItemUseStruct> items;
};
