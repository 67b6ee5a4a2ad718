#pragma once
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace eng

// The bar along the top of the card table: battery, local time and network, refreshed every
// 20 s; in classic and wildcard rooms the room's reward line in their place; and at the deal the
// offer of the perspective prop while the landlord is still being called or grabbed.
class GameTopMenuLayer : public eng::LayerColor {
public:
    static constexpr int kPerspectiveItem = 10011116;

    static GameTopMenuLayer* create();
    GameTopMenuLayer() = default;
    ~GameTopMenuLayer() override = default;
    void onEnter() override;
    void onExit() override;
    bool init() override;

    ZQ_PROPERTY(eng::Sprite*, pBgSprite)
    ZQ_PROPERTY(eng::Label*, pWinMax)
    ZQ_PROPERTY(eng::Sprite*, pKey)
    ZQ_PROPERTY(eng::Label*, pKeyNum)

public:
    void createView();
    void updateAllStatu(float);
    void updateBatteryStatu();
    void updateTimeStatu();
    void updateNetStatu();
    void showKeyWin();
    void unShowKeyWin();
    void createPerspective();
    void showPerView(float);
    void onTouchSpriteUse(eng::Ref* sender);
    virtual void delectSprietUse();
    void setSubstituteEnable(bool) {}

    eng::Sprite* getPerspectiveOffer() const { return perspectiveOffer; }
    eng::Sprite* getNetIcon() const { return netIcon; }
    eng::Label* getClockLabel() const { return clockLabel; }
    eng::ProgressTimer* getBatteryBar() const { return batteryBar; }

private:
    eng::ProgressTimer* batteryBar = nullptr;
    eng::Label* clockLabel = nullptr;
    eng::Sprite* netIcon = nullptr;
    eng::Sprite* batteryFrame = nullptr;
    eng::Sprite* perspectiveOffer = nullptr;
};
