#pragma once
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/PropCanSaleListStruct.h"
#include "Control/Data/RespMagicInfo.h"

namespace eng {
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng
class SuperRichText2;

// The items the player can sell, five to a row, with what selling them all pays, and one press to
// sell them all. It reads the sale list when it is made, on the prop shop under tag 203.
class SaleDialog : public ZQFrameBase {
public:
    static constexpr int kSellAllTag = 1;

    static SaleDialog* create();
    // The dialog of a sale list already read.
    static SaleDialog* create(const RespMagicInfo& list);
    bool init() override;
    bool init(const RespMagicInfo& list);

    virtual void PaserData();
    void showSaleList(const RespMagicInfo& list);
    // The answer to selling everything: a toast, the coin flight on success, and the dialog closes.
    virtual void onBatchSaleReq();
    virtual eng::ui::ListView* getpListView() const { return m_pListView; }
    virtual void setpListView(eng::ui::ListView* list) { m_pListView = list; }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void TouchSpriteBtnEvent(eng::Ref* sender);
    void reflashListView();
    eng::ui::Widget* createCell();
    int calcCellCount() const;

    const std::vector<PropCanSaleListStruct>& getSaleList() const { return m_SaleList; }
    SuperRichText2* getpTitleText() const { return m_pTitleText; }

private:
    void createView();

    eng::ui::ListView* m_pListView = nullptr;
    std::vector<PropCanSaleListStruct> m_SaleList;
    size_t m_CellIndex = 0;
    int m_TitleAmount = 0;
    int m_SaleGold = 0;
    SuperRichText2* m_pTitleText = nullptr;
};
