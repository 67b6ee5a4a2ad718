#pragma once
#include <string>
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Net/UserResultInfoStruct.h"
#include "View/Reward/RewardRead.h"
#include "base/Ref.h"

namespace eng {
class Label;
class Touch;
namespace ui {
class ListView;
class Slider;
class Layout;
class Widget;
}  // namespace ui
}  // namespace eng
class SuperRichText;

// The sign-in window's sprite sheet.
extern const char* const SignInLayer_list_plist;

// The daily sign-in window: a month of slots in pages of five day cells, the continuous-sign-in
// milestones, a summary line, the make-up allowance and one function button (sign in today, make
// up a missed day, or today done). It reads the sign-in information reply once, when opened; the
// server's user results of a sign-in or make-up come back through the global handler.
class SignInLayer : public ZQFrameBase {
public:
    // The VIP button's tags (open, upgrade), the help and the play buttons'.
    static constexpr int kOpenVipTag = 0, kUpgradeVipTag = 1, kHelpTag = 2, kPlayTag = 6;
    static constexpr int kFuncSignTag = 3;
    static constexpr int kFuncMakeUpTag = 4;
    static constexpr int kMilestoneTag = 101010;
    static constexpr int kAwardFrameTag = 1000;

    static SignInLayer* create() { return eng::createAutoreleased<SignInLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // A tap outside the background closes the window without the close button's analytics event.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    // Reads the sign-in information (Msg::SignInInfo) and builds the window from it.
    virtual void onDataReceiver(int type);
    // Builds the window from sign-in information already read.
    void showSignIn(const SignInReply& reply);
    virtual void onSignSuccess(UserResultInfoStruct& record);
    virtual void onSignSupplySuccess(UserResultInfoStruct& record);

    // A progress slider that nothing builds.
    ZQ_PROPERTY_P(eng::ui::Slider*, ProcessStep)
    virtual eng::Label* getpLastCanSignAgainDay() const { return pLastCanSignAgainDay; }
    virtual void setpLastCanSignAgainDay(eng::Label* v) { pLastCanSignAgainDay = v; }
    virtual eng::ui::ListView* getpListView() const { return pListView; }
    virtual void setpListView(eng::ui::ListView* v) { pListView = v; }

    int getSignState() const { return signState; }
    int getSignedCount() const { return signedCount; }
    int getContinuousDays() const { return continuousDays; }
    int getBuqianDaysLeft() const { return buqianDaysLeft; }
    int getBuqianCost() const { return buqianCost; }
    int getFocusIndex() const { return focusIndex; }
    CommDialog* getBuqianDialog() const { return m_buqianDialog.get(); }

    void TouchSpriteBtnEvent(eng::Ref* sender);
    void isItemClick(eng::Ref* sender, int touchEvent);
    // Touches of the milestones and of the award frame's items: nothing to do.
    void isLXItemClick(eng::Ref*, int) {}
    void isImageViewClick(eng::Ref*, int) {}
    void onBuQianDialogSure(eng::Ref* sender);
    void showAwardFrame(UserResultInfoStruct& record, bool afterSignIn);
    void openVipChargeView();
    void showHelpView();

    // The calendar's scroll for a focus cell: the page of seven that holds it, in percent.
    static float focusPercent(int focusIndex);

private:
    void parseSignInResponce(const SignInReply& reply);
    void createView();
    void createFuncBtn();
    int calcCellCount();
    eng::ui::Layout* createCell();
    eng::ui::Widget* createCellItem(int index);
    void reflashListView();
    // (Re)build the continuous track and redraw the summary.
    void createSeriesSignView();
    void reflashSeriesSignItemView();
    void modifyLabelBuqian();
    void renderSummary();
    void markNextSigned();

    int signState = 0, monthNo = 0, continuousDays = 0, buqianDaysLeft = 0, buqianCost = 0, buqianKind = 0;
    int signedCount = 0, dayCount = 0, cellCursor = 0, focusIndex = 0;
    bool m_built = false;
    eng::Label* m_monthTitle = nullptr;
    eng::Label* pLastCanSignAgainDay = nullptr;
    eng::ui::ListView* pListView = nullptr;
    SuperRichText* m_summary = nullptr;
    eng::RefPtr<CommDialog> m_buqianDialog;
};
