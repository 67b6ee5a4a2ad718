#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/ChargeMenuData.h"
#include "Control/Data/OfficePackListCell.h"
#include "View/Reward/MagicDataStruct.h"
#include "View/Shop/OfferChooser.h"

namespace eng {
class Label;
class Node;
class Scale9Sprite;
class Sprite;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// The office gift packs: one card per ladder step's pack, bought through the platform payment.
// The server says which packs may be bought; a buyable pack asks for its charge menu, whose
// channels open the pay-channel chooser; another pack asks for its contents.
class OfficeGiftLayer : public ZQFrameBase, public OfferChooserHost {
public:
    static constexpr int kCellTagBase = 10000;

    static OfficeGiftLayer* create() { return eng::createAutoreleased<OfficeGiftLayer>(); }
    bool init() override;
    ~OfficeGiftLayer() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    virtual eng::Sprite* getmBg() const { return mBg; }
    virtual void setmBg(eng::Sprite* v) { mBg = v; }
    // The gift-pack windows declare these too; the cards carry their own buttons and texts, so
    // this window leaves them empty.
    ZQ_PROPERTY(eng::Scale9Sprite*, mLayerBg)
    ZQ_PROPERTY(eng::Sprite*, mTitle)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_buy)
    ZQ_PROPERTY(eng::Label*, BuyTxt)
    ZQ_PROPERTY(eng::Sprite*, Right_rank_Bg)
    ZQ_PROPERTY_LIST(std::vector<eng::Node*>, mIconNodes)
    ZQ_PROPERTY(eng::Scale9Sprite*, IconTip)
    virtual ChargeItems getChargeFristMenus() const { return ChargeFristMenus; }
    virtual void setChargeFristMenus(const ChargeItems& v) { ChargeFristMenus = v; }
    virtual ChargeItems getChargeMenus() const { return ChargeMenus; }
    virtual void setChargeMenus(const ChargeItems& v) { ChargeMenus = v; }
    virtual eng::ui::ListView* getDataListView() const { return DataListView; }
    virtual void setDataListView(eng::ui::ListView* v) { DataListView = v; }

    // The gift list, read from the frame being dispatched.
    virtual void parseOfficeGiftListData();
    // Packs already read, the bought ones last; an empty list leaves the window as it was.
    void showGiftList(const std::vector<OfficePackListCell>& packs);
    // A charge menu the lobby hands to the window: the channels of a pack (kind 12).
    virtual void parseChargeMenu();
    void showSecondChargeMenu() override;
    void createView();
    eng::ui::Widget* createCell(int index);
    void itemIconCallBack(eng::Ref* sender);
    void itemCallBack(eng::Ref* sender);
    void showDetailDailog(std::vector<MagicDataStruct> items);

    const std::vector<OfficePackListCell>& getGiftList() const { return mGiftList; }
    // The open pay-channel chooser (none once it went) and its selected channel; the chooser holds both.
    CommDialog* mPayDialog() const { return m_chooser ? m_chooser->getpChooser() : nullptr; }
    QVChargeData* mSelectMenu() const { return m_chooser ? m_chooser->getpSelChargeData() : nullptr; }
    // The card picture of a ladder step: "office_gift_<k>.png", k = (step + 1) / 2 for 1 to 18.
    static std::string giftFrame(int officeGrade);
    // The price label: "￥%.2f", never below "￥7.00".
    static std::string priceText(int price);

private:
    eng::Sprite* mBg = nullptr;
    int mReqType = 0;
    ChargeItems ChargeFristMenus;
    ChargeItems ChargeMenus;
    std::string mGiftName;
    std::string mGiftDesc;
    eng::ui::ListView* DataListView = nullptr;
    std::vector<OfficePackListCell> mGiftList;
};
