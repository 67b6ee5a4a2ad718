#pragma once
#include <string>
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
    void close(eng::Ref* sender) override;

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
    eng::Label* getButtonLabel(int card) const { return m_btnLabel[card < 0 || card > 2 ? 0 : card]; }
    ZQTouchSprite* getActionButton(int card) const { return m_btn[card < 0 || card > 2 ? 0 : card]; }
    int getCurKind() const { return m_kind; }

private:
    void createView();
    void loadPrice(float dt);

    int m_status[3] = {1, 1, 1};
    int m_kind = 6;
    ChargeItems ChargeFristMenus, ChargeMenus;
    eng::Label* m_tip[3] = {nullptr, nullptr, nullptr};
    eng::Label* m_more[3] = {nullptr, nullptr, nullptr};
    eng::Label* m_time[3] = {nullptr, nullptr, nullptr};
    eng::Label* m_btnLabel[3] = {nullptr, nullptr, nullptr};
    ZQTouchSprite* m_btn[3] = {nullptr, nullptr, nullptr};
};
