#pragma once
#include <string>
#include "BaseCore/ZQFrameBase.h"

namespace eng {
class Sprite;
namespace ui {
class ListView;
}
}  // namespace eng

// The lobby's promotion pop-up: the new grade, the rewards that come with it, and a confirm button
// that leads on to the success pop-up.
class LevelUpLayer : public ZQFrameBase {
public:
    static constexpr int kSureTag = 1;
    static LevelUpLayer* create(const std::string& rewards, int number);
    bool init() override { return ZQFrameBase::init(); }
    virtual bool init(const std::string& rewards, int number);
    virtual eng::Sprite* getmBg() const { return mBg; }
    virtual void setmBg(eng::Sprite* v) { mBg = v; }
    virtual eng::Sprite* getmTitle() const { return mTitle; }
    virtual void setmTitle(eng::Sprite* v) { mTitle = v; }
    ~LevelUpLayer() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    void createView(const std::string& rewards, int number);
    void onTouchSpritePree(eng::Ref* sender);
    // The reward strip's selection.
    void listItemClick(eng::Ref* sender, int eventType);
    int getmNumber() const { return mNumber; }
    eng::ui::ListView* getStrip() const { return m_strip; }

private:
    eng::Sprite* mBg = nullptr;
    eng::Sprite* mTitle = nullptr;
    int mNumber = 0;
    eng::ui::ListView* m_strip = nullptr;
};
