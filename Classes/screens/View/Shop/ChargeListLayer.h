#pragma once
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/ChargeMenuData.h"

namespace eng {
class Label;
class Sprite;
namespace ui {
class Widget;
}
}  // namespace eng

// The purchase history: one line per purchase, its two texts around the amount in yuan.
class ChargeListLayer : public ZQFrameBase {
public:
    static ChargeListLayer* create(const std::vector<chargeListDataNew>& rows);
    virtual bool init(const std::vector<chargeListDataNew>& rows);
    void createView(const std::vector<chargeListDataNew>& rows);
    eng::ui::Widget* createItem(const chargeListDataNew& row);
    // Unused textures go as the window comes; the pictures init loaded go with it, however it goes.
    void onEnter() override;
    void onExit() override;
    // Every touch is the window's; one that starts and ends outside the background removes it.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;
    virtual eng::Sprite* getmBg() const { return mBg; }
    virtual void setmBg(eng::Sprite* v) { mBg = v; }
    virtual eng::Label* getmTitle() const { return mTitle; }
    virtual void setmTitle(eng::Label* v) { mTitle = v; }
    // "%s  成功购买%d元%s": the amount in whole yuan, the fraction dropped.
    static std::string lineText(const chargeListDataNew& row);

private:
    eng::Sprite* mBg = nullptr;
    eng::Label* mTitle = nullptr;
};
