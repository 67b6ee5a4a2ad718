#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/ChargeMenuData.h"
#include "View/Shop/OfferChooser.h"
#include "base/Ref.h"

namespace eng {
class Label;
}
class ZQTouchSprite;

// The privilege cards (week, month, permanent): each shows its tip, expiry and an action that buys
// it, claims today's reward or tells that it was claimed. A purchase asks for the card's offer,
// then its pay channels, and pays through the shop's chooser.
class TequanLayer : public ZQFrameBase, public OfferChooserHost {
public:
    static TequanLayer* create(int kind) {
        return eng::createAutoreleasedWith<TequanLayer>([kind](TequanLayer* w) { return w->init(kind); });
    }
    // A new window in place of the open one (nothing when none is open), with the card list asked
    // for again: its reply fills the new window.
    static void replaceOpen();
    ~TequanLayer() override;
    bool init() override { return ZQFrameBase::init(); }
    virtual bool init(int kind);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    // The lobby reads the card replies; the window has nothing of its own to read.
    virtual void onDataReceiver() {}
    // Msg::ChargeMenu while the window is open: the card's offer, then its pay channels.
    virtual void parseChargeMenu();
    void showSecondChargeMenu() override;
    virtual ChargeItems getChargeFristMenus() const { return ChargeFristMenus; }
    virtual void setChargeFristMenus(const ChargeItems& v) { ChargeFristMenus = v; }
    virtual ChargeItems getChargeMenus() const { return ChargeMenus; }
    virtual void setChargeMenus(const ChargeItems& v) { ChargeMenus = v; }

    // Fills the three cards from the player's card list.
    void reflashData();
    void TouchSpriteBtnEvent(eng::Ref* sender);
    // A claim's reward is told by the lobby's own dialog (Msg::RightCardAward); the window adds nothing.
    void showLingquInfo() {}
    int getStatus(int card) const { return m_status[card < 0 || card > 2 ? 0 : card]; }
    eng::Label* getButtonLabel(int card) const { return card == 1 ? m_pMonthBtnLabel : card == 2 ? m_pEveBtnLabel : m_pWeekBtnLabel; }
    ZQTouchSprite* getActionButton(int card) const { return card == 1 ? m_pMonthBtn : card == 2 ? m_pEveBtn : m_pWeekBtn; }
    int getCurKind() const { return m_kind; }

    // The cards' views: tips on the pictures, the pictures, the action buttons and their labels,
    // the second lines and the expiry lines (Eve is the permanent card).
    ZQ_PROPERTY_P(eng::Label*, WeekLabel)
    ZQ_PROPERTY_P(eng::Label*, MonthLabel)
    ZQ_PROPERTY_P(eng::Label*, EveLabel)
    ZQ_PROPERTY_P(ZQTouchSprite*, WeekIconBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, WeekBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, MonthIconBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, MonthBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, EveIconBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, EveBtn)
    ZQ_PROPERTY_P(eng::Label*, WeekBtnLabel)
    ZQ_PROPERTY_P(eng::Label*, MonthBtnLabel)
    ZQ_PROPERTY_P(eng::Label*, EveBtnLabel)
    ZQ_PROPERTY_P(eng::Label*, WeekMoreLabel)
    ZQ_PROPERTY_P(eng::Label*, MonthMoreLabel)
    ZQ_PROPERTY_P(eng::Label*, EveMoreLabel)
    ZQ_PROPERTY_P(eng::Label*, WeekTimeLabel)
    ZQ_PROPERTY_P(eng::Label*, MonthTimeLabel)
    ZQ_PROPERTY_P(eng::Label*, EveTimeLabel)

private:
    void createView();
    void loadPrice(float dt);

    int m_status[3] = {1, 1, 1};
    int m_kind = 6;
    ChargeItems ChargeFristMenus, ChargeMenus;
    // A card's views by its index: 0 week, 1 month, 2 permanent.
    eng::Label*& tipOf(int card);
    ZQTouchSprite*& iconOf(int card);
    ZQTouchSprite*& buttonOf(int card);
    eng::Label*& buttonLabelOf(int card);
    eng::Label*& moreOf(int card);
    eng::Label*& timeOf(int card);
};
