#pragma once
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Sprite;
}
class ZQTouchSprite;

// The menu button near the top of the card table and the panel that drops from it: trustee,
// settings, back and rules. Each item hands its action to the game-flow controller and closes
// the panel; a tap outside the open panel closes it.
class GameSetMenu : public eng::LayerColor {
public:
    static constexpr int kMenuButtonTag = 50;
    static constexpr int kTrusteeTag = 51;
    static constexpr int kSettingsTag = 52;
    static constexpr int kBackTag = 53;
    static constexpr int kRulesTag = 54;
    static constexpr int kPanelTag = 1;
    static constexpr const char* kSheet = "res/Images/GameScene/GameTopMenu/gs_topmenu.plist";

    static GameSetMenu* create();
    ~GameSetMenu() override;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    ZQ_PROPERTY(ZQTouchSprite*, pSetBtn)
    ZQ_PROPERTY(eng::Sprite*, pBg)

public:
    void btnStateCall();
    void subBtnCallBack(eng::Ref* sender);
    void closeMenuCall();
    void setSetingEnble(bool enabled);
    void setSubstituteEnable(bool enabled);
    bool isOpen() const { return !toggleFlag && !firstToggle; }
    ZQTouchSprite* item(int tag) const;

private:
    bool toggleFlag = false;
    bool firstToggle = true;
};
