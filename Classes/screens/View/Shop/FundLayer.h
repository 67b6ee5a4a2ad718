#pragma once
#include "Control/Data/ShopKinds.h"
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/ChargeMenuData.h"
#include "Control/Data/FundInfoListCell.h"
#include "View/Shop/OfferChooser.h"

namespace eng {
class Label;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng
class SuperRichText;
class ZQTouchSprite;

// The fund window: two funds on two tabs, each with the server's header markup, a row of reward
// steps with a claim button each, and one buy button. The server decides everything; the window
// asks for a tab's rows, shows them and sends the buy, claim and help requests. Buying goes
// through the charge menu and the offer chooser.
class FundLayer : public ZQFrameBase, public OfferChooserHost {
public:
    static constexpr int kTab2Tag = 500;
    static constexpr int kTab1Tag = 501;
    static constexpr int kBuyTag = 502;
    static constexpr int kHelpTag = 503;
    static constexpr int kClaimTagBase = 10000;

    static FundLayer* create();
    bool init() override;
    ~FundLayer() override;

    virtual eng::Sprite* getmBg() const { return mBg; }
    virtual void setmBg(eng::Sprite* v) { mBg = v; }
    virtual eng::Node* getmContentBg() const { return mContentBg; }
    virtual void setmContentBg(eng::Node* v) { mContentBg = v; }
    virtual ZQTouchSprite* getBtn_office() const { return Btn_office; }
    virtual void setBtn_office(ZQTouchSprite* v) { Btn_office = v; }
    virtual ZQTouchSprite* getBtn_upLevel() const { return Btn_upLevel; }
    virtual void setBtn_upLevel(ZQTouchSprite* v) { Btn_upLevel = v; }
    virtual ZQTouchSprite* getBtn_buy() const { return Btn_buy; }
    virtual void setBtn_buy(ZQTouchSprite* v) { Btn_buy = v; }
    virtual eng::Label* getBuyTxt() const { return BuyTxt; }
    virtual void setBuyTxt(eng::Label* v) { BuyTxt = v; }
    // The window never fills these: they stay empty.
    virtual eng::Node* getmLayerBg() const { return mLayerBg; }
    virtual void setmLayerBg(eng::Node* v) { mLayerBg = v; }
    virtual eng::Label* getmTitle() const { return mTitle; }
    virtual void setmTitle(eng::Label* v) { mTitle = v; }
    virtual eng::Node* getRight_rank_Bg() const { return Right_rank_Bg; }
    virtual void setRight_rank_Bg(eng::Node* v) { Right_rank_Bg = v; }
    virtual eng::Label* getTxt_fundInfo() const { return Txt_fundInfo; }
    virtual void setTxt_fundInfo(eng::Label* v) { Txt_fundInfo = v; }
    virtual std::vector<eng::Node*> getmIconNodes() const { return mIconNodes; }
    virtual eng::Node* getIconTip() const { return IconTip; }
    virtual void setIconTip(eng::Node* v) { IconTip = v; }
    virtual ChargeItems getChargeFristMenus() const { return ChargeFristMenus; }
    virtual void setChargeFristMenus(const ChargeItems& v) { ChargeFristMenus = v; }
    virtual ChargeItems getChargeMenus() const { return ChargeMenus; }
    virtual void setChargeMenus(const ChargeItems& v) { ChargeMenus = v; }
    virtual eng::ui::ListView* getDataListView() const { return DataListView; }
    virtual void setDataListView(eng::ui::ListView* v) { DataListView = v; }
    virtual eng::ui::ListView* getDataListView2() const { return DataListView2; }
    virtual void setDataListView2(eng::ui::ListView* v) { DataListView2 = v; }

    // A fund list reply, read from the frame being dispatched.
    virtual void parseFundListData();
    // Shows a fund list read from the server on its tab.
    void onFundList(FundListInfo reply);
    // A charge menu the lobby hands to the window: the fund's pay channels.
    virtual void parseChargeMenu();
    // A charge menu read before.
    void onChargeMenu(const ChargeMenuReply& reply);
    void showSecondChargeMenu() override;
    void refreshTabView1();
    void refreshTabView2();
    eng::ui::Widget* createCell(int index);
    void onTouchSpritePree(eng::Ref* sender);
    void itemCallBack(eng::Ref* sender);

    virtual void showAwardDialog(std::string title, int diamonds);
    virtual void showHelpView(std::string title, std::string text);

    // The tab shown, 1 or 2.
    virtual int getCurTab() const { return m_curTab; }
    const FundListInfo& tab(int which) const { return which == FundTab::Office ? m_tab1 : m_tab2; }
    SuperRichText* getHeader() const { return m_header; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    void createView();
    void showTab(int which);
    void askRows(int which);
    FundListInfo& rowsOf(int which) { return which == FundTab::Office ? m_tab1 : m_tab2; }

    int m_curTab = FundTab::Office;
    FundListInfo m_tab1;
    FundListInfo m_tab2;
    eng::Sprite* mBg = nullptr;
    eng::Node* mContentBg = nullptr;
    ZQTouchSprite* Btn_office = nullptr;
    ZQTouchSprite* Btn_upLevel = nullptr;
    ZQTouchSprite* Btn_buy = nullptr;
    eng::Label* BuyTxt = nullptr;
    eng::Node* mLayerBg = nullptr;
    eng::Label* mTitle = nullptr;
    eng::Node* Right_rank_Bg = nullptr;
    eng::Label* Txt_fundInfo = nullptr;
    std::vector<eng::Node*> mIconNodes;
    eng::Node* IconTip = nullptr;
    SuperRichText* m_header = nullptr;
    eng::ui::ListView* DataListView = nullptr;
    eng::ui::ListView* DataListView2 = nullptr;
    int m_menuKind = 0;
    ChargeItems ChargeFristMenus;
    ChargeItems ChargeMenus;
};
