/*
 * Shows the items a player can sell, five to a row, with a title carrying a gold amount and one
 * button that sells them all. The list is either read by the dialog itself or handed in already
 * read, and both ways meet in showSaleList, which stores it and redraws. Pressing the button only
 * sends a request; the dialog stays up until onBatchSaleReq reads the answer, reports it and
 * removes the window. The views must be built before a list is shown, because redrawing fills the
 * views that exist then.
 */
#include "View/Shop/SaleDialog.h"
#include "2d/Label.h"
#include "Control/Data/ShopKinds.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/GameScene/Effects/ItemActionFactory.h"
#include "BaseCore/UiBuild.h"
#include "View/Shop/ShopRead.h"
#include "base/Director.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {
constexpr const char* kShopSection = "PropShopLayer";
}

SaleDialog* SaleDialog::create() { return eng::createAutoreleased<SaleDialog>(); }

SaleDialog* SaleDialog::create(const RespMagicInfo& list) { return eng::createAutoreleased<SaleDialog>(list); }

// Succeeds even when no list can be read: the window then opens with its button but no rows and no
// title text.
bool SaleDialog::init() {
    if (!initSmallFrame()) return false;
    setName("SaleDialog");
    createView();
    PaserData();
    return true;
}

bool SaleDialog::init(const RespMagicInfo& list) {
    if (!initSmallFrame()) return false;
    setName("SaleDialog");
    createView();
    showSaleList(list);
    return true;
}

void SaleDialog::createView() {
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    bg->setContentSize(DS(1258, 715));
    eng::Size vs = eng::Director::getInstance()->getVisibleSize();
    bg->setPosition(vs.width / 2, vs.height / 2);
    if (getpClose()) {
        getpClose()->loadTextureNormal(kCloseFrame, eng::ui::Widget::TextureResType::PLIST);
        getpClose()->setPosition(DP(1243, 705));
    }
    // Taken after the resize above, so that the list, title and button are laid out against the
    // new size.
    const eng::Size bs = bg->getContentSize();
    if (!m_pListView) {
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setContentSize(DS(1221, 427));
        list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        list->setPosition(eng::Vec2(bs.width / 2, D(395)));
        list->setItemsMargin(0);
        bg->addChild(list, 1000);
        setpListView(list);
    }
    m_pTitleText = SuperRichText2::create(eng::Size(bs.width * 0.7f, D(40)));
    m_pTitleText->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pTitleText->setPosition(DP(567, 664));
    bg->addChild(m_pTitleText, 1002);
    if (ZQTouchSprite* sell = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(SaleDialog::TouchSpriteBtnEvent))) {
        sell->setPosition(bs.width / 2, D(99));
        bg->addChild(sell, 3, kSellAllTag);
        putOnButton(sell, label(zqText("SaleDialog_sale", kShopSection), 56, eng::Color3B(80, 17, 1), DS(333, 34)));
    }
}

void SaleDialog::PaserData() {
    RespMagicInfo list;
    if (ShopRead::saleList(list)) showSaleList(list);
}

// The two amounts are replaced, but the items are added after those already held.
void SaleDialog::showSaleList(const RespMagicInfo& list) {
    m_TitleAmount = list.titleAmount;
    m_SaleGold = list.saleGold;
    m_SaleList.insert(m_SaleList.end(), list.items.begin(), list.items.end());
    reflashListView();
}

// Rounds up so that a part-filled last row counts: 11 items give (11 + 4) / 5 = 3 rows, 5 give 1
// and 0 give none.
int SaleDialog::calcCellCount() const { return int((m_SaleList.size() + 4) / 5); }

void SaleDialog::reflashListView() {
    if (m_pListView) {
        m_pListView->removeAllItems();
        // createCell takes its items from this cursor and moves it on, so it has to return to 0
        // before the rows are rebuilt.
        m_CellIndex = 0;
        for (int i = 0; i < calcCellCount(); ++i) m_pListView->pushBackCustomItem(createCell());
        m_pListView->refreshView();
    }
    std::string title;
    // A positive m_SaleGold replaces the title made from m_TitleAmount; with neither above zero
    // the title is rendered empty.
    if (m_TitleAmount > 0)
        title = ZQXMLManager::getInstance()->formatZQString("sale_gold_title_label", "RichText",
                                                            FactoryTools::formatMoney(m_TitleAmount));
    if (m_SaleGold > 0)
        title = ZQXMLManager::getInstance()->formatZQString("sale_gold_title_label", "RichText",
                                                            FactoryTools::formatMoney(m_SaleGold));
    if (m_pTitleText) m_pTitleText->renderHtml(title.c_str());
}

// Builds one row from the next five items at most, leaving m_CellIndex at the first item of the
// following row.
eng::ui::Widget* SaleDialog::createCell() {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setTouchEnabled(true);
    row->setContentSize(DS(1201, 210));
    const eng::Size rs = row->getContentSize();
    for (int k = 0; k < 5 && m_CellIndex < m_SaleList.size(); ++k, ++m_CellIndex) {
        const PropCanSaleListStruct& item = m_SaleList[m_CellIndex];
        eng::Sprite* tile = frame("prop_saleitem_bg.png");
        const float tw = tile->getContentSize().width;
        // Centres a block of five tiles and four gaps, whatever number the row holds, so a short
        // last row starts at the left under the others. With a row 1201 wide, tiles of 200 and
        // gaps of 30, the block is 1120 and the first centres are at 140.5 and 370.5.
        tile->setPosition((rs.width - (5 * tw + 4 * D(30))) / 2 + tw / 2 + k * (tw + D(30)), rs.height / 2);
        row->addChild(tile, 100, int(m_CellIndex));
        const eng::Size ts = tile->getContentSize();
        if (eng::ui::ImageView* pic = FactoryTools::getItemImageView(item.itemPic, item.itemId)) {
            pic->setScale(0.62f);
            pic->setPosition(eng::Vec2(ts.width / 2, ts.height / 2));
            tile->addChild(pic);
        }
        eng::Label* count = label(std::to_string(item.itemCount), 36, eng::Color3B::WHITE);
        count->setPosition(DP(166, 37));
        tile->addChild(count, 1);
    }
    return row;
}

void SaleDialog::TouchSpriteBtnEvent(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (node && node->getTag() == kSellAllTag) MsgCommonRequest::sendSaleAllPropReq();
}

// An answer that can't be read leaves the dialog open; a refusal and a success both close it.
void SaleDialog::onBatchSaleReq() {
    int result = 0;
    if (!ShopRead::saleResult(result)) return;
    if (result != kShopDone) {
        ZQToast::makeText(zqText("SaleDialog_salefail", kShopSection), 0.8f);
    } else {
        ZQToast::makeText(zqText("SaleDialog_salesuccess", kShopSection), 0.8f);
        if (ItemActionFactory* coins = ItemActionFactory::create()) {
            // The coin effect is given the amount stored with the list, not one from the answer.
            coins->getGoldAction(m_SaleGold, 1);
            coins->run();
        }
    }
    // Kept last because removal may release the dialog, after which its members must not be used.
    removeFromParent();
}

bool SaleDialog::onTouchBegan(eng::Touch* touch, eng::Event* event) { return ZQFrameBase::onTouchBegan(touch, event); }
