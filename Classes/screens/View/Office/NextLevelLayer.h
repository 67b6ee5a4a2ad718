#pragma once
#include <string>
#include "BaseCore/ZQFrameBase.h"

namespace eng {
class Sprite;
namespace ui {
class Layout;
class ListView;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// The preview of the next ladder step at the card table: its name, its rewards, what the
// promotion costs and the upgrade button that asks for it. A commoner's first preview covers the
// screen with a guide that leaves only the upgrade button free.
class NextLevelLayer : public ZQFrameBase {
public:
    static constexpr int kUpgradeTag = 1;
    static NextLevelLayer* create(int costType, int cost, const std::string& rewards);
    bool init() override { return ZQFrameBase::init(); }
    virtual bool init(int costType, int cost, const std::string& rewards);
    virtual eng::Sprite* getmBg() const { return mBg; }
    virtual void setmBg(eng::Sprite* v) { mBg = v; }
    virtual eng::Sprite* getmTitle() const { return mTitle; }
    virtual void setmTitle(eng::Sprite* v) { mTitle = v; }
    ~NextLevelLayer() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    void createView(int costType, int cost, const std::string& rewards);
    void onTouchSpritePree(eng::Ref* sender);
    // The reward strip's selection.
    void listItemClick(eng::Ref* sender, int eventType);
    void showUpGradeTip();
    void createMask();
    eng::ui::Layout* setGril(const eng::Vec2& figure, const eng::Vec2& bubble, const std::string& text);

    eng::ui::Layout* getGuideLayer() const { return mGuideLayer; }
    eng::ui::Layout* getDimLayer() const { return mDimLayer; }
    ZQTouchSprite* getUpgradeButton() const { return m_upgrade; }
    // The free rectangle of the guide, in the window's space: the upgrade button as it lies on
    // screen once the window has opened, so that it stays free at every screen size.
    eng::Rect holeRect() const;

private:
    eng::Sprite* mBg = nullptr;
    eng::Sprite* mTitle = nullptr;
    eng::ui::Layout* mGuideLayer = nullptr;
    eng::ui::Layout* mDimLayer = nullptr;
    ZQTouchSprite* m_upgrade = nullptr;
};
