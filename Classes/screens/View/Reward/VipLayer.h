#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"

namespace eng {
class Label;
class Node;
class Sprite;
namespace ui {
class ListView;
class ScrollView;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// The VIP window: the grade with its progress to the next one, a page per level with its rewards
// and description (arrows move between levels), recharge and help. The server fills it through
// common events 29 (header), 30 (level page) and 31 (help).
class VipLayer : public ZQFrameBase {
public:
    static constexpr int kHeaderTag = 2901;
    // The buttons, by tag.
    enum Button : int { kChargeButton = 0, kNextPageButton = 2, kPreviousPageButton = 3, kHelpButton = 4 };

    static VipLayer* create() { return eng::createAutoreleased<VipLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    virtual void refreshTopView(int current, int target, int top, std::string text);
    virtual void refreshBottomView(int topLevel, std::string rewards, std::string description);
    virtual void showHelpView(std::string title, std::string text);

    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY(eng::Node*, Bottom_bg)
    ZQ_PROPERTY(eng::ui::ScrollView*, mScrollView)
    ZQ_PROPERTY_P(eng::ui::ListView*, AwardListView)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_left_arrow)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_right_arrow)
    // Three use buttons that nothing builds.
    ZQ_PROPERTY(ZQTouchSprite*, Btn_use1)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_use2)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_use3)
    ZQ_PROPERTY(eng::Label*, Txt_level_name)

    int getPageLevel() const { return m_pageLevel; }

    void onTouchSpritePree(eng::Ref* sender);
    void listItemClick(eng::Ref* sender, int event);

    // The progress shown for current of target: whole percent, 1 to 5 shown as 6, full at the top.
    static int shownPercent(long long current, long long target, bool top);

private:
    void createView();

    int m_pageLevel = 1;
    int m_topLevel = 0;
};
