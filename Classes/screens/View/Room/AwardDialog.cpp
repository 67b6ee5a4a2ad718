/*
 * Fills a small frame with a scrolling list of item tiles, a title and a confirm button. create
 * hands the items to init, which copies them and lets createView build the parts; reflashListView
 * then asks createCell for one row after another. Rows and items are tied together by m_next, a
 * cursor that createCell moves on, so rows must be made in order and from a cursor set back to
 * zero.
 */
#include "View/Room/AwardDialog.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "View/Room/AwardDialog.h"
#include "View/Room/ChestDetailLayer.h"
#include "View/Room/RoomUi.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Text.h"

using namespace UiBuild;
using RoomUi::kSection;

AwardDialog* AwardDialog::create(const std::vector<PropCanSaleListStruct>& items) {
    auto* d = new AwardDialog();
    if (!d->init(items)) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    return d;
}

bool AwardDialog::init(const std::vector<PropCanSaleListStruct>& items) {
    // Cleared first, because createView builds a list only while this pointer is null.
    m_pListView = nullptr;
    if (!initSmallFrame()) return false;
    // Copied before createView, which already reads the items for its rows; from here on the
    // dialog does not depend on the caller's vector.
    m_items = items;
    setName("AwardDialog");
    createView();
    return true;
}

void AwardDialog::createView() {
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonDialogBg.png");
    bg->setContentSize(DS(1258, 715));
    eng::Size vs = eng::Director::getInstance()->getVisibleSize();
    bg->setPosition(vs.width / 2, vs.height / 2);
    // Read after the resize, since the close button, list, title and confirm button are all placed
    // from this size.
    eng::Size bs = bg->getContentSize();
    if (getpClose()) {
        getpClose()->loadTextureNormal("Common2Close.png", eng::ui::Widget::TextureResType::PLIST);
        getpClose()->setPosition(eng::Vec2(bs.width, bs.height));
    }
    if (!m_pListView) {
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setContentSize(DS(1221, 427));
        list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        list->setPosition(eng::Vec2(bs.width / 2, D(365)));
        list->setItemsMargin(D(10));
        bg->addChild(list, 1000);
        setpListView(list);
    }
    m_title = label(zqText("roomlist_chest_titlelabel", RoomUi::kSection), 56, eng::Color3B(92, 48, 0));
    m_title->setPosition(bs.width / 2, bs.height * 0.93f);
    bg->addChild(m_title, 1001);
    ZQTouchSprite* ok = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                 zq_press_selector(AwardDialog::TouchSpriteBtnEvent));
    if (ok) {
        ok->setPosition(eng::Vec2(bs.width / 2, D(105)));
        bg->addChild(ok, 1);
        eng::ui::Text* t = eng::ui::Text::create(zqText("sure", "ButtonTxt"), kFont, D(52));
        t->setTextColor(eng::Color4B(88, 17, 1, 255));
        putOnButton(ok, t);
    }
    reflashListView();
}

// Rounds up to whole rows: 5 items give (5 + 4) / 5 = 1, 6 items give 2, and an empty list gives
// no row.
int AwardDialog::calcCellCount() const { return int((m_items.size() + 4) / 5); }

void AwardDialog::reflashListView() {
    if (!m_pListView) return;
    m_pListView->removeAllItems();
    m_next = 0;
    for (int i = 0; i < calcCellCount(); ++i) m_pListView->pushBackCustomItem(createCell());
    m_pListView->refreshView();
}

// The box grows with the digits: 999 gets width 73 at x 150, 1000 gets 114 at 140. Centred on x,
// the three wider boxes share one right edge: 140 + 57, 130 + 67 and 120 + 77 are all 197.
void AwardDialog::countBox(int count, float& width, float& x) {
    if (count < 1000) {
        width = 73, x = 150;
    } else if (count < 10000) {
        width = 114, x = 140;
    } else if (count < 100000) {
        width = 134, x = 130;
    } else {
        width = 154, x = 120;
    }
}

eng::ui::Widget* AwardDialog::createCell() {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(DS(1201, 210));
    row->setTouchEnabled(true);
    const float rw = row->getContentSize().width, rh = row->getContentSize().height;
    for (int i = 0; i < 5 && m_next < m_items.size(); ++i, ++m_next) {
        const PropCanSaleListStruct& item = m_items[m_next];
        eng::Sprite* tile = frame("chest_item_bg.png");
        float tw = tile->getContentSize().width;
        // Centres a block of five tiles and four gaps however many tiles the row holds, so a short
        // last row starts at the left. With a row of 1201, tiles of 200 and gaps of 30, the block
        // is 1120 wide and the first two centres are 140.5 and 370.5.
        float x = (rw - (5 * tw + 4 * D(30))) / 2 + tw / 2 + i * (tw + D(30));
        tile->setPosition(x, rh / 2);
        // The tag is the item's index in m_items, counted across the rows, not its place within
        // the row.
        row->addChild(tile, 100, int(m_next));
        if (eng::ui::ImageView* pic = FactoryTools::getItemImageView(item.itemPic, item.itemId)) {
            pic->setScale(0.62f);
            pic->setPosition(eng::Vec2(tile->getContentSize().width / 2, tile->getContentSize().height / 2));
            tile->addChild(pic);
        }
        float bw = 0, bx = 0;
        countBox(item.itemCount, bw, bx);
        eng::Scale9Sprite* box = eng::Scale9Sprite::create();
        box->setContentSize(DS(bw, 73));
        box->setPosition(DP(bx, 37));
        box->setName("countBox");
        tile->addChild(box);
        eng::Label* n = label(std::to_string(item.itemCount), 36, eng::Color3B(255, 255, 225));
        n->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
        box->addChild(n);
    }
    return row;
}

// The parent may hold the last reference, so nothing may use the dialog after this call.
void AwardDialog::TouchSpriteBtnEvent(eng::Ref*) { removeFromParent(); }
