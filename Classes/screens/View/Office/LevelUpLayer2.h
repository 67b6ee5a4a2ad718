#pragma once
#include "2d/LayerColor.h"

namespace eng {
class Sprite;
}

// The promotion success pop-up: light effects, the head in its new frame, the grade's plate and
// the success text; its confirm button closes it.
class LevelUpLayer2 : public eng::LayerColor {
public:
    static constexpr int kSureTag = 1;
    static LevelUpLayer2* create(int number);
    bool init() override { return eng::LayerColor::init(); }
    virtual bool init(int number);
    virtual eng::Sprite* getmBg() const { return mBg; }
    virtual void setmBg(eng::Sprite* v) { mBg = v; }
    virtual eng::Sprite* getmTitle() const { return mTitle; }
    virtual void setmTitle(eng::Sprite* v) { mTitle = v; }
    ~LevelUpLayer2() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    void createView(int number);
    void onTouchSpritePree(eng::Ref* sender);
    // A figure below 5 is shown as 5.
    static int shownNumber(int number) { return number < 5 ? 5 : number; }

private:
    eng::Sprite* mBg = nullptr;
    eng::Sprite* mTitle = nullptr;
};
