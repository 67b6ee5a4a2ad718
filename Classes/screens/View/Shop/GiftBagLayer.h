#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/ChargeMenuData.h"
#include "View/Shop/OfferChooser.h"

namespace eng {
class Label;
class Node;
class Scale9Sprite;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// A window that sells one gift pack: the price panel (price and value), a row of the pack's
// rewards, a buy button that opens the offer chooser on the pack's pay channels, sparkles and
// drifting stars. The gift bag and the quick-purchase gift differ only by the policy below.
class GiftPackLayer : public ZQFrameBase, public OfferChooserHost {
public:
    struct Policy {
        int kind;                  // the charge-menu kind the window reads; other kinds it drops
        bool asksOnBuild;          // sends the charge-menu request of its kind itself
        const char* background;
        const char* money1;        // the amounts until a reply
        const char* money2;
        bool scrollBar;
    };
    static constexpr int kBuyTag = 1;

    explicit GiftPackLayer(const Policy& policy) : m_policy(policy) {}
    bool init() override;
    ~GiftPackLayer() override;

    virtual eng::Sprite* getmBg() const { return mBg; }
    virtual void setmBg(eng::Sprite* v) { mBg = v; }
    // The office gift packs' window declares these too; a gift-pack window leaves them empty.
    ZQ_PROPERTY(eng::Scale9Sprite*, mLayerBg)
    virtual eng::Sprite* getMoneyBg() const { return MoneyBg; }
    virtual void setMoneyBg(eng::Sprite* v) { MoneyBg = v; }
    virtual ZQTouchSprite* getBtn_buy() const { return Btn_buy; }
    virtual void setBtn_buy(ZQTouchSprite* v) { Btn_buy = v; }
    virtual eng::Label* getBuyTxt() const { return BuyTxt; }
    virtual void setBuyTxt(eng::Label* v) { BuyTxt = v; }
    virtual eng::Label* getTxt_money1() const { return Txt_money1; }
    virtual void setTxt_money1(eng::Label* v) { Txt_money1 = v; }
    virtual eng::Label* getTxt_money2() const { return Txt_money2; }
    virtual void setTxt_money2(eng::Label* v) { Txt_money2 = v; }
    ZQ_PROPERTY(eng::Sprite*, Right_rank_Bg)
    ZQ_PROPERTY_LIST(std::vector<eng::Node*>, mIconNodes)
    ZQ_PROPERTY(eng::Scale9Sprite*, IconTip)
    virtual ChargeItems getChargeFristMenus() const { return ChargeFristMenus; }
    virtual void setChargeFristMenus(const ChargeItems& v) { ChargeFristMenus = v; }
    virtual ChargeItems getChargeMenus() const { return ChargeMenus; }
    virtual void setChargeMenus(const ChargeItems& v) { ChargeMenus = v; }
    virtual ChargeItems getoldChargeMenus() const { return oldChargeMenus; }
    virtual void setoldChargeMenus(const ChargeItems& v) { oldChargeMenus = v; }
    virtual eng::ui::ListView* getDataListView() const { return DataListView; }
    virtual void setDataListView(eng::ui::ListView* v) { DataListView = v; }

    // A charge menu the lobby hands to the window, read from the frame being dispatched.
    virtual void parseChargeMenu();
    // A charge menu read before.
    void onChargeMenu(const ChargeMenuReply& reply);
    void showSecondChargeMenu() override;
    eng::ui::Widget* createCell(int index);
    void onTouchSpritePree(eng::Ref* sender);
    void addSuijiGuang();
    void affterSuijiGuang(eng::Node* star);

    int getRequestKind() const { return m_requestKind; }
    // The count text of a reward: plain up to 9999, then in ten-thousands, then in hundred-millions.
    static std::string countText(long long count);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

protected:
    void createView();

private:
    Policy m_policy;
    eng::Sprite* mBg = nullptr;
    eng::Sprite* MoneyBg = nullptr;
    ZQTouchSprite* Btn_buy = nullptr;
    eng::Label* BuyTxt = nullptr;
    eng::Label* Txt_money1 = nullptr;
    eng::Label* Txt_money2 = nullptr;
    eng::ui::ListView* DataListView = nullptr;
    int m_requestKind = 0;
    ChargeItems ChargeFristMenus;
    ChargeItems ChargeMenus;
    ChargeItems oldChargeMenus;
};

// The gift bag of the top bar: asks for its pack (kind 17) itself.
class GiftBagLayer : public GiftPackLayer {
public:
    static GiftBagLayer* create();
    GiftBagLayer();
};
