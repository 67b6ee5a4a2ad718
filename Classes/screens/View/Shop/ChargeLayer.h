#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/ChargeMenuData.h"
#include "ui/Widget.h"

namespace eng {
class Label;
class Node;
namespace ui {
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

    // The copies of the three lists.
    virtual ChargeItems getChargeFristMenus() const { return m_ChargeFristMenus; }
    virtual ChargeItems getChargeMenus() const { return m_ChargeMenus; }
    virtual ChargeItems getCashMenus() const { return m_CashMenus; }
    virtual void setCashMenus(const ChargeItems& items) { m_CashMenus = items; }
    int getCurTab() const { return m_CurTab; }
    const std::string& getVipGradeInfo() const { return vipGradeInfo; }
    QVChargeData* getSelected() const { return m_pSelChargeData.get(); }

    // Readers of the replies the lobby hands on.
    virtual void parseChargeMenuInfo();
    // A charge menu read before.
    void onChargeMenu(const ChargeMenuReply& reply);
    virtual void parseBankBeanList();

    void createView();
    void reflashListView(const ChargeItems& items);
    void reflashVipLayout();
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

    int m_CurTab = 1;
    std::string vipGradeInfo;
    ChargeItems m_ChargeFristMenus, m_ChargeMenus, m_CashMenus;
    int m_SelItemId = 0;
    eng::RefPtr<QVChargeData> m_pSelChargeData;
    std::vector<std::string> m_DiamondProductIds, m_GoldProductIds, m_PriceTexts;
    std::vector<std::string> m_LogLines;
    eng::ui::ListView* pListView = nullptr;
    eng::Label* m_CurJinBiLabel = nullptr;
    eng::Node* DescBg = nullptr;
    ZQTouchSprite* m_pZuanShiBtn = nullptr;
    ZQTouchSprite* m_pJinBiBtn = nullptr;
    ZQTouchSprite* m_pDuiHuanBtn = nullptr;
    // The chooser's information line and product area (children of the chooser).
    SuperRichText2* pChargeInfoSuperTxt = nullptr;
    eng::Node* m_pChooserLayout = nullptr;
};
