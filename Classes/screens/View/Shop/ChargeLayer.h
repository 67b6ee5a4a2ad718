#pragma once
#include "Control/Data/ShopKinds.h"
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/ChargeMenuData.h"
#include "Control/Net/MsgRoutes.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace eng {
class Label;
class Node;
class Sprite;
namespace ui {
class Layout;
class ListView;
class Slider;
}  // namespace ui
}  // namespace eng
class CommDialog;
class SuperRichText2;

// The charge centre: diamonds, gold and gold for diamonds on three tabs, the balance, the VIP
// strip, the two currency logs and the purchase history; a product press asks for its pay
// channels and opens the chooser, whose pay button orders the selected channel (or, on the third
// tab, exchanges diamonds for gold). It opens on the lobby's routing of a charge menu reply.
class ChargeLayer : public ZQFrameBase {
public:
    static constexpr int kDiamondTab = 101, kGoldTab = 102, kExchangeTab = 103, kHistory = 104, kGoldLog = 105,
                         kDiamondLog = 106, kVipButton = 1101;
    static constexpr int kCellTagBase = 10000;
    static constexpr const char* kChooserName = "chargeChooser";

    static ChargeLayer* create() { return eng::createAutoreleased<ChargeLayer>(); }
    ~ChargeLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void close(eng::Ref* sender) override;
    // A tap outside does not close the centre.
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    // A number in digit pictures "<prefix><digit>.png", with an empty slot at its right.
    eng::ui::Layout* getNumLayout(long long value, float digitWidth, float height, const std::string& prefix);

    // The lists hand out copies and are replaced whole; the nodes are the window's own children.
    virtual eng::ui::ListView* getpListView() const { return pListView; }
    virtual void setpListView(eng::ui::ListView* v) { pListView = v; }
    virtual ChargeItems getChargeFristMenus() const { return ChargeFristMenus; }
    virtual void setChargeFristMenus(const ChargeItems& items) { ChargeFristMenus = items; }
    virtual ChargeItems getChargeMenus() const { return ChargeMenus; }
    virtual void setChargeMenus(const ChargeItems& items) { ChargeMenus = items; }
    virtual ChargeItems getCashMenus() const { return CashMenus; }
    virtual void setCashMenus(const ChargeItems& items) { CashMenus = items; }
    virtual eng::Node* getDescBg() const { return DescBg; }
    virtual void setDescBg(eng::Node* v) { DescBg = v; }
    virtual eng::Label* getpVipLvLabel() const { return pVipLvLabel; }
    virtual void setpVipLvLabel(eng::Label* v) { pVipLvLabel = v; }
    virtual eng::ui::Slider* getpVipLvSlider() const { return pVipLvSlider; }
    virtual void setpVipLvSlider(eng::ui::Slider* v) { pVipLvSlider = v; }
    virtual SuperRichText2* getpVipLvNextDesc() const { return pVipLvNextDesc; }
    virtual void setpVipLvNextDesc(SuperRichText2* v) { pVipLvNextDesc = v; }
    virtual SuperRichText2* getpChargeInfoSuperTxt() const { return pChargeInfoSuperTxt; }
    virtual void setpChargeInfoSuperTxt(SuperRichText2* v) { pChargeInfoSuperTxt = v; }
    virtual eng::Label* getm_CurJinBiLabel() const { return m_CurJinBiLabel; }
    virtual void setm_CurJinBiLabel(eng::Label* v) { m_CurJinBiLabel = v; }
    int getCurTab() const { return m_CurTab; }
    const std::string& getVipGradeInfo() const { return vipGradeInfo; }
    QVChargeData* getSelected() const { return m_pSelChargeData.get(); }

    // Readers of the replies the lobby hands on.
    virtual void parseChargeMenuInfo();
    // A charge menu read before.
    void onChargeMenu(const ChargeMenuReply& reply);
    // A charge menu by the list it fills (chargerules::CentreList); a reply of no list fills none.
    static const MsgRoutes<ChargeLayer, const ChargeMenuReply&>& centreLists();
    virtual void parseBankBeanList();

    void createView();
    void reflashListView(const ChargeItems& items);
    void reflashVipLayout();
    // The grade label, the bar and the next-grade line from a grade and two amounts.
    void updateVipInfo(int grade, long long current, long long next);
    // The VIP privilege texts: shown on their own panel in place of the products.
    void parseVIPPrivilegeDesc();
    // The page dots follow the list to either end while they are shown.
    void listviewScrollEvent(eng::Ref* sender, eng::ui::ScrollView::EventType eventType);
    void onTouchSpritePro(eng::Ref* sender);
    void sendChargeMsg(eng::Ref* sender);
    void isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    // The chooser.
    void itemCallBack(eng::Ref* sender);
    void loadPrice(float dt);
    void showSecondChargeMenu();
    void typeCallBack(eng::Ref* sender);
    void updataChargeSecondInfo();
    void onPaySpritePro(eng::Ref* sender);
    void pay();
    void loadGooglePrice();
    // The open chooser, if any.
    CommDialog* getChooser() const;

private:
    eng::Node* createFristItem(QVChargeData* item, int index);
    void setTabPictures(int tab);
    // A VIP badge of the grade with its number on it (grey at grade 0); text when the picture is missing.
    void vipBadge(eng::Node* parent, int grade, const eng::Vec2& at, const char* name);
    void closeChooser();

    int m_CurTab = Currency::Diamonds;
    std::string vipGradeInfo;
    ChargeItems ChargeFristMenus, ChargeMenus, CashMenus;
    int m_SelItemId = 0;
    eng::RefPtr<QVChargeData> m_pSelChargeData;
    std::vector<std::string> m_DiamondProductIds, m_GoldProductIds, m_PriceTexts;
    std::vector<std::string> m_LogLines;
    std::vector<std::string> m_VipPrivileges;
    eng::ui::ListView* pListView = nullptr;
    eng::Label* m_TitleLabel = nullptr;
    eng::Label* m_CurJinBiLabel = nullptr;
    eng::Node* DescBg = nullptr;
    eng::ui::Slider* pVipLvSlider = nullptr;
    eng::Label* m_pVipNumLabel = nullptr;
    eng::Label* m_pVipBtnLabel = nullptr;
    SuperRichText2* pVipLvNextDesc = nullptr;
    eng::Label* pVipLvLabel = nullptr;
    eng::Sprite* m_pPageSelect = nullptr;
    eng::Sprite* m_pPageUnselect = nullptr;
    eng::Node* m_pVipPrivilegePanel = nullptr;
    ZQTouchSprite* m_pZuanShiBtn = nullptr;
    ZQTouchSprite* m_pJinBiBtn = nullptr;
    ZQTouchSprite* m_pDuiHuanBtn = nullptr;
    // The chooser's information line and product area (children of the chooser).
    SuperRichText2* pChargeInfoSuperTxt = nullptr;
    eng::Node* m_pChooserLayout = nullptr;
};
