#pragma once
#include "2d/LayerColor.h"

namespace eng {
class Sprite;
}
class ZQTouchSprite;

// A fold-out function menu of the lobby: a top button that folds a column of five buttons
// (backpack, achievements, daily sign-in, leaderboard, settings) out of and back into itself.
class FuncFoldMenuLayer : public eng::LayerColor {
public:
    static constexpr int kTopButtonTag = 22;
    static constexpr int kBackpackTag = 23;
    static constexpr int kAchievementTag = 24;
    static constexpr int kDailyTag = 25;
    static constexpr int kRankTag = 26;
    static constexpr int kSettingsTag = 27;
    static constexpr int kButtonCount = 5;
    static constexpr float kFoldSeconds = 0.3f;
    static constexpr float kStaggerSeconds = 0.06f;

    static FuncFoldMenuLayer* create() { return eng::createAutoreleased<FuncFoldMenuLayer>(); }
    bool init() override;

    void onTouchSpriteDepress(eng::Ref* sender);
    void foldOut();
    void foldIn();
    bool isOpen() const { return m_open; }

private:
    // Where the button of index i stands when the menu is open.
    eng::Vec2 slotOf(int i) const;

    ZQTouchSprite* m_topButton = nullptr;
    eng::Sprite* m_closeIcon = nullptr;
    eng::Sprite* m_background = nullptr;
    bool m_open = false;
};
