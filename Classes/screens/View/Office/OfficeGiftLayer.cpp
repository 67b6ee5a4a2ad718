/*
 * Shows the office gift packs as a horizontal strip of cards and leads a press on a card to a
 * charge menu or to the pack's contents. init asks the server for the list and builds an empty
 * strip; the reply goes through parseOfficeGiftListData to showGiftList, which refills mGiftList
 * and makes the cards anew. The buttons on a card carry kCellTagBase plus the row's index in
 * mGiftList, so the rows and the cards have to change together. A charge menu reply comes in
 * through parseChargeMenu, which fills ChargeMenus and hands them to m_chooser. The sprite sheets
 * loaded while the view is built are given back in onExit.
 */
#include "View/Office/OfficeGiftLayer.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/OfficeRules.h"
#include <algorithm>
#include <cstdio>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Office/OfficePictures.h"
#include "View/Office/OfficeStrip.h"
#include "View/Office/OfficeRead.h"
#include "BaseCore/UiBuild.h"
#include "View/Shop/ChargeMenuReader.h"
#include "base/Console.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {

constexpr const char* kGiftSheet = "res/Images/Lobby/OfficeGiftLayer.plist";
constexpr const char* kChargeSheet = "res/Images/Lobby/charge.plist";
// Goes out as the kind in both charge menu requests and is compared with the kind of the reply, so
// the two uses must stay equal.
constexpr int kPackMenuKind = 12;

}  // namespace

OfficeGiftLayer::~OfficeGiftLayer() {
    // onExit dismisses the chooser too; this covers a window that is destroyed without ever having
    // been entered. The pointer is null when the base init failed, because init returns before
    // making the chooser.
    if (m_chooser) m_chooser->dismiss();
}

bool OfficeGiftLayer::init() {
    if (!ZQFrameBase::init()) return false;
    setTouchClose(false);
    // showSecondChargeMenu does nothing while this is null, so the chooser is made before any
    // request leaves the window.
    m_chooser = OfferChooser::create(OfferChooser::giftPackStyle());
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeGiftList);
    createView();
    return true;
}

void OfficeGiftLayer::createView() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kGiftSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kChargeSheet);
    mBg = getpBg();
    // Without a background the window stays without a strip although init still succeeds;
    // showGiftList then stores the rows but makes no cards.
    if (!mBg) return;
    repicture(mBg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1821, 808));
    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(DP(936, 850));
    mBg->addChild(plate);
    eng::Sprite* title = frame("office_gift_title.png");
    title->setPosition(DP(299, 84));
    plate->addChild(title);
    // The strip is made once; a list that is already there keeps its cards.
    if (!DataListView) {
        DataListView = eng::ui::ListView::create();
        DataListView->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        DataListView->setTouchEnabled(true);
        DataListView->setBounceEnabled(true);
        DataListView->setContentSize(DS(1731, 653));
        DataListView->setItemsMargin(D(35));
        // With the anchor at the middle of the left edge, 96 is the strip's left border and 381
        // its vertical centre.
        DataListView->setAnchorPoint(eng::Vec2(0, 0.5f));
        DataListView->setPosition(DP(96, 381));
        DataListView->setBackGroundImageScale9Enabled(true);
        mBg->addChild(DataListView);
    }
}

std::string OfficeGiftLayer::giftFrame(int officeGrade) {
    // Steps share a picture in pairs: 1 and 2 both give 1 by integer division, 17 and 18 both give
    // 9. A step outside the range, such as 0 or 19, takes the first picture.
    if (officeGrade < 1 || officeGrade > 18) return "office_gift_1.png";
    const std::string name = "office_gift_" + std::to_string((officeGrade + 1) / 2) + ".png";
    return OfficePictures::sheetFrame(name, "office_gift_1.png");
}

std::string OfficeGiftLayer::priceText(int price) {
    char text[32];
    // The price is a whole number, so the decimals are always 00: 5 and 7 give ￥7.00, 8 gives
    // ￥8.00. Even the largest int fits into the 32 bytes, and snprintf would cut the text rather
    // than overrun them.
    std::snprintf(text, sizeof text, "￥%.2f", price <= 7 ? 7.0 : double(price));
    return text;
}

void OfficeGiftLayer::parseOfficeGiftListData() {
    std::vector<OfficePackListCell> read;
    // When the reader reports failure, the rows and cards already on screen stay as they are.
    if (OfficeRead::giftList(read)) showGiftList(read);
}

void OfficeGiftLayer::showGiftList(const std::vector<OfficePackListCell>& read) {
    if (read.empty()) return;
    mGiftList.clear();
    // Two passes over the same input keep the server's order inside each group: A bought, B open,
    // C bought, D open becomes B, D, A, C.
    for (const OfficePackListCell& c : read)
        if (c.status != OfficeRules::PackStatus::Bought) mGiftList.push_back(c);
    for (const OfficePackListCell& c : read)
        if (c.status == OfficeRules::PackStatus::Bought) mGiftList.push_back(c);
    if (!DataListView) return;
    // The old cards must go along with the old rows, because their tags would otherwise point at
    // different packs in the new list.
    DataListView->removeAllItems();
    for (size_t i = 0; i < mGiftList.size(); ++i)
        if (eng::ui::Widget* cell = createCell(int(i))) DataListView->pushBackCustomItem(cell);
}

eng::ui::Widget* OfficeGiftLayer::createCell(int index) {
    // An index outside the list gives null, which showGiftList skips.
    if (index < 0 || size_t(index) >= mGiftList.size()) return nullptr;
    const OfficePackListCell& row = mGiftList[size_t(index)];
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setContentSize(DS(390, 650));
    cell->setTouchEnabled(true);
    // An empty box of the cell's size, centred in it; the background and the buy button are placed
    // in its coordinates, measured from the lower left corner.
    eng::Scale9Sprite* box = eng::Scale9Sprite::create();
    box->setContentSize(cell->getContentSize());
    box->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
    cell->addChild(box);
    eng::Sprite* bg = frame("office_gift_itemBg.png");
    bg->setPosition(DP(191, 383));
    box->addChild(bg);
    eng::Label* name = label(row.name, 36, eng::Color3B(255, 240, 0));
    name->setPosition(DP(178, 456));
    bg->addChild(name);
    const std::string pictureName = giftFrame(row.officeGrade);
    if (ZQTouchSprite* pic = ZQTouchSprite::createWithSpriteFrameName(
            pictureName, this, zq_press_selector(OfficeGiftLayer::itemIconCallBack))) {
        pic->setName(pictureName);
        pic->setPosition(DP(178, 233));
        // The tag leads the press back to its row: the card at index 2 carries 10002, and the
        // callback subtracts 10000 again. The buy button may use the same tag because it hangs on
        // the box and not on this background.
        bg->addChild(pic, 1, kCellTagBase + index);
    }
    if (ZQTouchSprite* buy = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button1.png", this, zq_press_selector(OfficeGiftLayer::itemCallBack))) {
        buy->setName("buy");
        buy->setPosition(DP(180, 50));
        box->addChild(buy, 1, kCellTagBase + index);
        eng::Label* price = label(row.status == OfficeRules::PackStatus::Bought ? "已购买" : priceText(row.price), 40, eng::Color3B(80, 17, 1));
        putOnButton(buy, price);
        // Both states block buying, but only a bought pack loses its price; one that is not on
        // sale still shows it on the disabled button. itemCallBack relies on this, as it does not
        // look at the status itself.
        if (row.status == OfficeRules::PackStatus::NotOnSale || row.status == OfficeRules::PackStatus::Bought) buy->setEnabled(false);
    }
    return cell;
}

// A press on the picture depends on the pack's status: on sale asks for the charge menu, bought
// does nothing, and any other status asks for the contents.
void OfficeGiftLayer::itemIconCallBack(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int index = node->getTag() - kCellTagBase;
    eng::log("Iconindex--------->>%d", index);
    if (index < 0 || size_t(index) >= mGiftList.size()) return;
    const OfficePackListCell& row = mGiftList[size_t(index)];
    // Name and description are kept here because showDetailDailog is given only the items and
    // takes its title and text from these two members. They belong to the picture pressed last.
    mGiftName = row.name;
    mGiftDesc = row.desc;
    if (row.status == OfficeRules::PackStatus::OnSale)
        MsgChargeRequest::requestFasterChargeMenu(kPackMenuKind, 0, 0, row.officeGrade, 0);
    else if (row.status != OfficeRules::PackStatus::Bought)
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::GiftItemDetails, row.officeGrade);
}

void OfficeGiftLayer::itemCallBack(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int index = node->getTag() - kCellTagBase;
    if (index < 0 || size_t(index) >= mGiftList.size()) return;
    // Covers the wait for the charge menu; a press on the picture sends the same request without
    // it.
    GlobalView::getInstance()->showLoading();
    MsgChargeRequest::requestFasterChargeMenu(kPackMenuKind, 0, 0, mGiftList[size_t(index)].officeGrade, 0);
}

namespace {

void logRecord(QVChargeData& c) {
    eng::log("OfficeGiftLayer::parseChargeMenuInfo-----menuIDs = %d,Name = %s,icon = %s, Hot = %d, CashType = %d",
             c.getItemId(), c.getName().c_str(), c.getIcon().c_str(), c.getHot(), c.getCashType());
    eng::log("OfficeGiftLayer::parseChargeMenuInfo-----ChargeType = %d, ToUser = %d, SendTo = %s, Common = %s, "
             "MenuData = %s,DisplayMoney = %d, Money = %d, SP = %d, SPServiceID = %d, Cash = %d, DonateCash = %d",
             c.getChargeType(), c.getToUser(), c.getSendTo().c_str(), c.getCommand().c_str(), c.getMenuData().c_str(),
             c.getDisplayMoney(), c.getMoney(), c.getSP(), c.getSPServiceId(), c.getCash(), c.getDonateCash());
    eng::log("OfficeGiftLayer::parseChargeMenuInfo-----MenuKey = %s, Description1 = %s, Description2 = %s, "
             "Description3 = %s, Confirm = %d, SmsType = %d, SmsOrder = %s, MenuType = %d, TMagicID = %d,MCount = %d",
             c.getMenuKey().c_str(), c.getDescripition1().c_str(), c.getDescripition2().c_str(),
             c.getDescripition3().c_str(), c.getConfirm(), c.getSmsType(), c.getSmsOrder().c_str(), c.getMenuType(),
             c.getTMagicId(), c.getMagicNum());
    // The five lists are read side by side, so the shortest sets the limit: sizes 3, 3, 2, 3, 3
    // log two entries and no index runs past an end.
    const size_t n = std::min({c.getMagicIds().size(), c.getMagicNames().size(), c.getMagicCounts().size(),
                               c.getMagicFIDs().size(), c.getMagicPicInfos().size()});
    for (size_t i = 0; i < n; ++i)
        eng::log("OfficeGiftLayer::parseChargeMenuInfo-----MagicID = %d, MagicName = %s, MagicCount = %d, "
                 "MagicFID = %d,MagicPic=%s",
                 c.getMagicIds()[i], c.getMagicNames()[i].c_str(), c.getMagicCounts()[i], c.getMagicFIDs()[i],
                 c.getMagicPicInfos()[i].c_str());
    eng::log("------------------------------------------------");
}

}  // namespace

void OfficeGiftLayer::parseChargeMenu() {
    ChargeMenuReply reply;
    // An unreadable reply leaves the menus of the last one in place.
    if (!ChargeMenuReader::readChargeMenu(reply)) return;
    eng::log("OfficeGiftLayer::parseChargeMenuInfo-----MenuID=%d,ReqType=%d,position=%d,count=%d", reply.menuId,
             reply.kind, reply.position, reply.count);
    mReqType = reply.kind;
    // Emptied before the kind is checked, so a reply of another kind also drops the channels held
    // here, and showSecondChargeMenu then has nothing to open.
    ChargeMenus.clear();
    ChargeFristMenus.clear();
    for (const eng::RefPtr<QVChargeData>& item : reply.items) logRecord(*item);
    if (reply.kind != kPackMenuKind) return;
    for (const eng::RefPtr<QVChargeData>& item : reply.items) {
        item->setPosition(0);
        // The menu id stands once in the reply but is needed with each channel, since the chooser
        // receives the channels alone.
        item->setMenuId(reply.menuId);
        ChargeMenus.push_back(item);
    }
    if (!ChargeMenus.empty()) showSecondChargeMenu();
}

void OfficeGiftLayer::showSecondChargeMenu() {
    // The title and description come from the first channel, so the list must not be empty when
    // the chooser is opened.
    if (ChargeMenus.empty() || !m_chooser) return;
    // A newer menu replaces the open chooser rather than stacking on it.
    m_chooser->show(ChargeMenus, ChargeMenus[0]->getName(), ChargeMenus[0]->getDescripition1());
}

void OfficeGiftLayer::showDetailDailog(std::vector<MagicDataStruct> items) {
    CommDialog* dialog = CommDialog::createOneBtn("确 定", this, nullptr, false);
    if (!dialog) return;
    // If the dialog has no background, it is still shown, but without title, text or items.
    if (eng::Sprite* bg = dialog->getpBg()) {
        const eng::Size bs = bg->getContentSize();
        eng::Label* title = label(mGiftName, 72, eng::Color3B(92, 48, 0));
        title->setPosition(bs.width * 0.5f, bs.height * 0.93f);
        bg->addChild(title, 1001);
        // The description wraps at 78 percent of the dialog's width; the box leaves it a fixed
        // height.
        eng::Label* text = label(mGiftDesc, 36, eng::Color3B(255, 240, 0), eng::Size(bs.width * 0.78f, D(250)));
        text->setPosition(bs.width * 0.5f, bs.height * 0.68f);
        bg->addChild(text, 1001);
        eng::ui::ListView* list = OfficeStrip::list(eng::ui::ScrollView::Direction::HORIZONTAL,
                                                    DS(OfferChooser::rewardsWidth(int(items.size()), 916), 187), 36);
        list->setName("items");
        list->setPosition(bs.width * 0.5f, bs.height * 0.41f);
        bg->addChild(list, 1001);
        for (const MagicDataStruct& item : items) {
            eng::ui::Layout* row = eng::ui::Layout::create();
            row->setContentSize(DS(180, 272));
            eng::Scale9Sprite* tile = eng::Scale9Sprite::create("res/Images/Common/goods_item_bg.png");
            // The fallback is an empty tile of the same size, so a missing picture costs only the
            // backdrop and the item's picture and name still have a parent.
            if (!tile) tile = eng::Scale9Sprite::create();
            tile->setContentSize(DS(177, 180));
            tile->setPosition(row->getContentSize().width / 2, row->getContentSize().height / 2);
            row->addChild(tile);
            const eng::Size ts = tile->getContentSize();
            eng::Sprite* pic = picture(ProfileRules::itemPicture(item.MagicPic));
            pic->setScale(0.5f);
            pic->setPosition(ts.width * 0.5f, ts.height * 0.6f);
            tile->addChild(pic);
            eng::Label* name =
                label(fmt("vip_txt_name_num", "VipLayer", item.MagicName, item.MagicCount), 30, eng::Color3B::WHITE);
            name->setPosition(ts.width * 0.5f, ts.height * 0.12f);
            tile->addChild(name);
            list->pushBackCustomItem(row);
        }
    }
    // Called last, so that the dialog appears with its contents already in place.
    dialog->ShowFrame();
}

void OfficeGiftLayer::onEnter() {
    // The plain node entry: opening this window leaves the event dispatcher as it is.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void OfficeGiftLayer::onExit() {
    if (m_chooser) m_chooser->dismiss();
    ZQFrameBase::onExit();
    // The frames leave the cache before the texture sweep, since a cached frame holds its texture
    // and would keep the sweep from dropping it.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kChargeSheet);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kGiftSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
