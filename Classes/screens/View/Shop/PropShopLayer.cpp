/*
 * Runs a shop window with two pages, a list of props and a viewer that shows one scene at a time.
 * A tab press sends a store request and switches the page at once; the reply comes in through
 * onDataReceiver, and onStoreList decides from the store id which page to fill. The pages keep
 * separate lists, so a purchase result can mark an entry and redraw without asking again. m_PageId
 * remembers the store of the last list and goes out with a purchase. m_SceneIndex is shared by the
 * arrows, the use and buy buttons and the two result handlers.
 */
#include "View/Shop/PropShopLayer.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/ShopKinds.h"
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
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/OfficeLadder.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/WindowTags.h"
#include "View/Lobby/MainViewLayer.h"
#include "BaseCore/UiBuild.h"
#include "View/Shop/BuyDialog.h"
#include "View/Shop/SaleDialog.h"
#include "View/Shop/ShopRead.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {

constexpr const char* kShopSection = "PropShopLayer";
const eng::Color3B kButtonBrown(80, 17, 1);
// Lets a new sold-out tip find and replace one that is still showing.
constexpr int kTipTag = 9001;

// The tabs, arrows and scene buttons all press into onTouchSpritePro, which tells them apart by
// these values.
enum Tag { kPropsTab = 101, kScenesTab = 102, kLeft = 103, kRight = 104, kUse = 105, kBuy = 106 };

void dropUnusedTextures() { eng::Director::getInstance()->getTextureCache()->removeUnusedTextures(); }

// Expects a format with exactly one %s, since one string is all that is passed. A result longer
// than 255 bytes is cut off to fit the buffer.
std::string printfText(const char* format, const std::string& value) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, value.c_str());
    return buf;
}

}  // namespace

PropShopLayer* PropShopLayer::create(int id) { return eng::createAutoreleased<PropShopLayer>(id); }

bool PropShopLayer::init(int id) {
    if (!ZQFrameBase::init()) return false;
    UmengUtils::event("lobby_mall_display");
    setName("PropShopLayer");
    m_OpenId = id;
    // With another id the window sends no store request of its own until a tab is pressed.
    if (id == StoreId::SelfAsking) MsgCommonRequest::sendMagicStoreReq(id);
    // Has to precede createView, which makes its tabs and arrows from sprite frames by name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(propShop_list_plist);
    createView();
    chargeLobbyShopBtnVisable();
    return true;
}

void PropShopLayer::createView() {
    eng::Sprite* bg = getpBg();
    // Without a background nothing is built and the widget properties stay unset, which is one
    // reason the refresh methods test each widget before using it.
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) {
        getpClose()->loadTextureNormal(kCloseFrame, eng::ui::Widget::TextureResType::PLIST);
        getpClose()->setPosition(DP(1815, 808));
    }
    const eng::Size bs = bg->getContentSize();
    eng::Sprite* title = picture("res/Images/Common/CommonNewTitle.png");
    title->setPosition(bs.width / 2, D(838));
    bg->addChild(title, 2);
    eng::Sprite* titleText = frame("prop_title.png");
    titleText->setPosition(title->getContentSize().width * 0.5f, title->getContentSize().height * 0.45f);
    titleText->setColor(eng::Color3B(214, 189, 149));
    title->addChild(titleText);

    // The starting pictures, 1 for props and 2 for scenes, are the pair showPropsTabs uses for the
    // props page, so the window opens with that tab marked.
    ZQTouchSprite* props =
        ZQTouchSprite::createWithSpriteFrameName("prop_s_btn_1.png", this, zq_press_selector(PropShopLayer::onTouchSpritePro));
    ZQTouchSprite* scenes =
        ZQTouchSprite::createWithSpriteFrameName("prop_c_btn_2.png", this, zq_press_selector(PropShopLayer::onTouchSpritePro));
    if (props) {
        props->setPosition(DP(270, 730));
        bg->addChild(props, 2, kPropsTab);
    }
    if (scenes) {
        scenes->setPosition(DP(540, 730));
        bg->addChild(scenes, 2, kScenesTab);
    }
    // Stored even when creation failed; showPropsTabs checks both for null.
    setpShangdBtn(props);
    setpChangjBtn(scenes);

    eng::Scale9Sprite* content = eng::Scale9Sprite::create("res/Images/Common/CommonNewContentBg.png");
    // A missing picture is replaced by an empty sprite, because the list and the scene panel need
    // this node as their parent.
    if (!content) content = eng::Scale9Sprite::create();
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(bs.width / 2, D(390));
    bg->addChild(content, 2);
    const eng::Size cs = content->getContentSize();

    if (!getpListView()) {
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setScrollBarEnabled(false);
        list->setContentSize(DS(1600, 605));
        list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        list->setPosition(eng::Vec2(cs.width / 2, D(280)));
        list->setItemsMargin(D(17));
        content->addChild(list);
        setpListView(list);
    }

    // This empty sprite plays two parts: reflashChangjView puts the scene's picture on it, and it
    // is the parent of the scene controls. Hiding it therefore hides the name, arrows, lock and
    // buttons in one step.
    eng::Sprite* panel = eng::Sprite::create();
    panel->setPosition(cs.width * 0.5f, cs.height * 0.47f);
    panel->setVisible(false);
    content->addChild(panel, 100);
    setpChangj(panel);

    eng::Label* name = label("", 48, eng::Color3B::WHITE);
    name->setPosition(DP(129, 550));
    panel->addChild(name, 1);
    setpChangName(name);
    // One picture serves both arrows, mirrored for the right one. A failed creation returns null,
    // which is stored and tested later.
    auto arrow = [&](int tag, const eng::Vec2& at, bool flipped) {
        ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName("prop_c_jiantou.png", this,
                                                                   zq_press_selector(PropShopLayer::onTouchSpritePro));
        if (!b) return b;
        b->setPosition(at);
        b->setFlippedX(flipped);
        panel->addChild(b, 1, tag);
        return b;
    };
    setpLeftBtn(arrow(kLeft, DP(-79, 290), false));
    // The viewer starts at the first scene, which has nothing to its left; reflashChangjView
    // decides again on each redraw.
    if (getpLeftBtn()) getpLeftBtn()->setVisible(false);
    setpRightBtn(arrow(kRight, DP(1710, 290), true));
    eng::Sprite* lock = frame("prop_c_cant.png");
    lock->setPosition(DP(828, 290));
    lock->setVisible(false);
    panel->addChild(lock, 1);
    setpLockSpr(lock);
    eng::Label* lockText = label("", 36, eng::Color3B::WHITE);
    lockText->setPosition(DP(836, -30));
    lockText->setVisible(false);
    panel->addChild(lockText, 1);
    setpLockLabel(lockText);
    eng::Sprite* used = frame("prop_c_used.png");
    used->setPosition(DP(823, 88));
    used->setVisible(false);
    panel->addChild(used, 1);
    setpUsedSpr(used);
    // The use and buy buttons sit on the same spot and start hidden, which works because
    // reflashChangjView shows at most one of them. The label is returned too, as the buy button's
    // text changes with the scene.
    auto button = [&](int tag, const std::string& text) -> std::pair<ZQTouchSprite*, eng::Label*> {
        ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                   zq_press_selector(PropShopLayer::onTouchSpritePro));
        if (!b) return {nullptr, nullptr};
        b->setPosition(DP(840, 65));
        b->setVisible(false);
        panel->addChild(b, 1, tag);
        eng::Label* l = label(text, 52, kButtonBrown);
        putOnButton(b, l);
        return {b, l};
    };
    setpUsedBtn(button(kUse, "使用").first);
    // This text is a placeholder: reflashChangjView writes the scene's price and currency before
    // it shows the button.
    auto buy = button(kBuy, "5万金币购买");
    setpBuyBtn(buy.first);
    setpBuyLabel(buy.second);
}

// Looks up the lobby's bottom bar through the running scene. The window can be open without a
// lobby view, so each step may come back null and the method then does nothing.
void PropShopLayer::chargeLobbyShopBtnVisable() {
    eng::Scene* scene = runningScene();
    MainViewLayer* view = scene ? dynamic_cast<MainViewLayer*>(scene->getChildByTag(LobbyTag::MainView)) : nullptr;
    BottomBarLayer* bar = view ? view->getpBottomBar() : nullptr;
    // The shop's hot event is sent only when the bar holds at least kShopHot entries.
    if (!bar || bar->getpHotStructArr().size() < size_t(BottomBarLayer::kShopHot)) return;
    // Written before the event goes out, so whatever handles the event already finds the new value
    // under this key.
    eng::UserDefault::getInstance()->setStringForKey("propFlashTImeKey", bar->getPropFlashTime());
    view->sendHotEventCustom(BottomBarLayer::kShopHot);
}

void PropShopLayer::onEnter() {
    ZQFrameBase::onEnter();
    dropUnusedTextures();
}

void PropShopLayer::onExit() {
    ZQFrameBase::onExit();
    // The cached frames hold their texture, so they have to go before the purge can treat it as
    // unused.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(propShop_list_plist);
    dropUnusedTextures();
}

void PropShopLayer::close(eng::Ref* sender) {
    ZQFrameBase::close(sender);
    // Touches no member, so it does not matter whether the base close has already let go of the
    // window.
    UmengUtils::event("lobby_mall_Couse");
}

void PropShopLayer::onDataReceiver() {
    StoreMagicList list;
    // A list that cannot be read changes nothing: the current page and its content stay.
    if (ShopRead::storeList(list)) onStoreList(list);
}

void PropShopLayer::onStoreList(const StoreMagicList& list) {
    // Taken from the reply and not from the tab pressed, so it names the store whose items are
    // really held. The purchase requests send it.
    m_PageId = list.storeId;
    m_RefreshTimeText = list.refreshTime;
    // A single entry on sale is enough to clear the flag that brings up the sold-out tip.
    for (const PropDataStruct& p : list.items)
        if (p.onSale == 1) m_AllSoldOut = false;
    if (m_PageId == StoreId::Scenes) {
        m_SceneList = list.items;
        // Opens the viewer on the scene in use. If none is marked, the index from before is kept,
        // and reflashChangjView brings it into the range of the new list.
        for (size_t i = 0; i < m_SceneList.size(); ++i)
            if (m_SceneList[i].inUse == 1) m_SceneIndex = int(i);
        reflashChangjView(m_SceneIndex);
    } else {
        // Every store id other than Scenes is shown as props.
        m_PropList = list.items;
        reflashListView();
    }
}

void PropShopLayer::onCanSaleListReceiver() {
    RespMagicInfo list;
    if (!ShopRead::saleList(list)) return;
    // One sale dialog at a time: the sell-all result reaches only the dialog found by the tag, and a
    // second one stacked under it would stay listing what was sold, its button selling again.
    removeChildByTag(kSaleDialogTag);
    if (SaleDialog* sale = SaleDialog::create(list)) addChild(sale, 1000, kSaleDialogTag);
}

// ---- props page ----

int PropShopLayer::calcCellCount() const { return (m_PropCount + 1) / 2; }

void PropShopLayer::reflashListView() {
    // Runs before the list is tested or rebuilt, so a call to this method always brings the props
    // page to the front, including the one after a purchase.
    showPropsTabs(true);
    eng::ui::ListView* list = getpListView();
    if (!list) return;
    list->removeAllItems();
    // createCell reads and advances this cursor across calls, so it has to start at zero for each
    // rebuild. The count must be set as well before calcCellCount is asked for the number of rows.
    m_CellIndex = 0;
    m_PropCount = int(m_PropList.size());
    std::vector<eng::ui::Widget*> rows;
    rows.reserve(size_t(calcCellCount()));
    // Two props share a row and an odd one out gets its own: 5 props give (5 + 1) / 2 = 3 rows.
    for (int i = 0; i < calcCellCount(); ++i) rows.push_back(createCell());
    list->pushBackCustomItems(rows);
    // The cache serves one rebuild. The sprites made from the frames keep what they need, so
    // emptying it here releases only the extra references.
    m_ItemPictures.clear();
    // The tip waits half a second after the redraw. The action runs on this window, so it goes
    // away with it.
    if (m_AllSoldOut) runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                                      eng::CallFunc::create([this] { showSoldOutTip(); })));
}

// Builds one row from the next one or two props at m_CellIndex and leaves the cursor after them,
// so the rows must be created in order.
eng::ui::Widget* PropShopLayer::createCell() {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setTouchEnabled(true);
    // Two cells of 776 and two gaps of 17 make 1586, a little less than the list's width of 1600.
    row->setContentSize(eng::Size(2 * D(776) + 2 * D(17), D(184)));
    const eng::Size rs = row->getContentSize();
    // Stops at the end of the list: with 5 props the third row starts at cursor 4, builds one cell
    // on the left and leaves the right half empty.
    for (int k = 0; k < 2 && m_CellIndex < m_PropCount; ++k, ++m_CellIndex) {
        const PropDataStruct& prop = m_PropList[size_t(m_CellIndex)];
        eng::Node* cell = createCellItem(prop);
        // 388 is half of a cell's 776, so the two cells meet at the middle of the row.
        cell->setPosition(rs.width / 2 + (k == 0 ? -D(388) : D(388)), rs.height * 0.4f);
        // The touch handler uses this tag as an index into m_PropList, so an entry's listIndex has
        // to equal its position there.
        row->addChild(cell, 1000, prop.listIndex);
    }
    return row;
}

eng::Node* PropShopLayer::createCellItem(const PropDataStruct& prop) {
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setBackGroundImageScale9Enabled(true);
    cell->setBackGroundImage("prop_item_bg.png", eng::ui::Widget::TextureResType::PLIST);
    cell->setContentSize(DS(776, 181));
    cell->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    cell->setTouchEnabled(true);
    // The whole cell answers touches and goes through isItemClick, while the buy button inside it
    // has a handler of its own.
    cell->addTouchEventListener([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
        isItemClick(sender, type);
    });
    const eng::Size cs = cell->getContentSize();
    // Rows share a handful of pictures: look each one up on disk once per list.
    auto known = m_ItemPictures.find(prop.propPic);
    if (known == m_ItemPictures.end())
        known = m_ItemPictures
                    .emplace(prop.propPic, eng::RefPtr<eng::SpriteFrame>(eng::SpriteFrame::create(
                                               FactoryTools::getItemPicturePath(prop.propPic))))
                    .first;
    // Skips the picture if no sprite can be made; the rest of the cell is still built.
    if (eng::Sprite* pic = eng::Sprite::createWithSpriteFrame(known->second.get())) {
        pic->setScale(prop.propPic == kInfoPropPicture ? 0.82f : 0.62f);
        pic->setPosition(D(94), cs.height * 0.53f);
        cell->addChild(pic);
    }
    eng::Label* count = label("x" + std::to_string(prop.propCount), 32, eng::Color3B::WHITE);
    count->setPosition(DP(154, 31));
    cell->addChild(count, 1);
    eng::Label* name = systemLabel(prop.propName, 48, eng::Color3B(88, 17, 1));
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(DP(243, 141));
    cell->addChild(name, 1001);
    ZQTouchSprite* buy = ZQTouchSprite::createWithSpriteFrameName("Common2Button1.png", this,
                                                                 zq_press_selector(PropShopLayer::TouchSpriteBtnEvent));
    if (buy) {
        buy->setPosition(DP(604, 52));
        // Carries the same index as the cell, because TouchSpriteBtnEvent passes the button's tag
        // straight to buyDialogFrame.
        cell->addChild(buy, 1, prop.listIndex);
        const eng::Size b = buy->getContentSize();
        eng::Sprite* coin = frame(prop.moneyType == Currency::Diamonds ? "CommonDiamondSmall.png" : "CommonGoldSmall.png");
        coin->setPosition(b.width * 0.3f, b.height * 0.55f);
        buy->addChild(coin);
        eng::Label* price = label(FactoryTools::formatMoney(prop.price), 37, eng::Color3B(135, 64, 42));
        price->setAnchorPoint(eng::Vec2(0, 0.5f));
        // The text is anchored at its left edge and starts 0.8 of a coin's width right of the
        // coin's centre, so a longer price grows to the right and does not cover the coin.
        price->setPosition(b.width * 0.3f + coin->getContentSize().width * 0.8f, b.height * 0.55f);
        buy->addChild(price, 1);
        // A sold-out prop keeps its button, hidden and disabled, and the sign below is drawn in
        // about the same place. The cell still takes touches and answers them with a toast.
        if (prop.onSale == 0) {
            buy->setEnabled(false);
            buy->setVisible(false);
        }
    }
    if (prop.onSale == 0) {
        eng::Sprite* soldOut = frame("prop_saleout.png");
        soldOut->setPosition(cs.width * 0.8f, cs.height * 0.5f);
        cell->addChild(soldOut, 1000);
    }
    return cell;
}

void PropShopLayer::showSoldOutTip() {
    eng::Sprite* bg = getpBg();
    // Tested again because half a second has passed since the tip was scheduled, and a list with
    // something on sale may have arrived in between.
    if (!bg || !m_AllSoldOut) return;
    // Redraws in quick succession would otherwise stack several tips on one another.
    bg->removeChildByTag(kTipTag);
    eng::Sprite* tip = frame("pro_toshi_bg.png");
    tip->setPosition(bg->getContentSize().width * 0.36f, bg->getContentSize().height * 0.04f);
    eng::Label* text = label(zqText("PropShopLayer_reflashNewTip", kShopSection), 36, eng::Color3B(225, 219, 199));
    putOnButton(tip, text);
    bg->addChild(tip, 1000, kTipTag);
    // The tip stays for two seconds and then removes itself.
    tip->runAction(eng::Sequence::create(eng::DelayTime::create(2.0f), eng::RemoveSelf::create()));
}

void PropShopLayer::isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    eng::Node* cell = dynamic_cast<eng::Node*>(sender);
    if (!cell) return;
    using T = eng::ui::Widget::TouchEventType;
    // The cell shrinks slightly while it is held. This returns before the restore below, as does a
    // move, so the pressed look lasts until the touch ends or is cancelled.
    if (type == T::BEGAN) {
        cell->setScale(0.98f);
        return;
    }
    if (type == T::MOVED) return;
    cell->setScale(1.0f);
    // A cancelled touch, such as one the list takes over for scrolling, has its size restored
    // above but triggers nothing.
    if (type != T::ENDED) return;
    int index = cell->getTag();
    if (index < 0 || size_t(index) >= m_PropList.size()) return;
    const PropDataStruct& prop = m_PropList[size_t(index)];
    // Tested first, so a sold-out prop gives the toast whatever its picture is.
    if (prop.onSale == 0) {
        ZQToast::makeText(zqText("PropShopLayer_SaleOutTip", kShopSection), 0.8f);
    } else if (prop.propPic == kInfoPropPicture) {
        // A touch on this prop's cell asks for its details and opens no buy dialog; its buy button
        // still leads to the dialog.
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemInfo, prop.propId);
    } else {
        buyDialogFrame(index);
    }
}

void PropShopLayer::TouchSpriteBtnEvent(eng::Ref* sender) {
    if (eng::Node* button = dynamic_cast<eng::Node*>(sender)) buyDialogFrame(button->getTag());
}

void PropShopLayer::buyDialogFrame(int index) {
    // Both callers take the index from a node's tag, so it is checked here before the list is
    // read.
    if (index < 0 || size_t(index) >= m_PropList.size()) return;
    // Keeps a single buy dialog under the tag: an earlier one is removed before the next is added.
    removeChildByTag(kBuyDialogTag);
    // The dialog is handed a local copy and not the list's element, so changing that record does
    // not alter m_PropList.
    PropDataStruct copy = m_PropList[size_t(index)];
    if (BuyDialog* dialog = BuyDialog::create(copy, m_PageId)) {
        dialog->setPosition(eng::Director::getInstance()->getVisibleOrigin());
        addChild(dialog, 1000, kBuyDialogTag);
    }
}

void PropShopLayer::buyEndHandler(int index) {
    if (index < 0 || size_t(index) >= m_PropList.size()) return;
    // Marks the prop sold out in the held list and redraws from it, without a new store request.
    // The index is the prop's position in m_PropList, as in the cell tags.
    m_PropList[size_t(index)].onSale = 0;
    reflashListView();
}

// ---- scenes page ----

bool PropShopLayer::isSceneLocked(int grade, int lowerHalf, int unlockStep) {
    // Only a step below the required one is locked; a player exactly on the unlock step may buy.
    return OfficeLadder::stepOf(grade, lowerHalf) < unlockStep;
}

// Changes only pictures and visibility and sends nothing. A tab press can therefore switch pages
// at once, with the content held from before showing until the reply arrives.
void PropShopLayer::showPropsTabs(bool propsPage) {
    if (getpShangdBtn())
        getpShangdBtn()->loadTextureNormal(propsPage ? "prop_s_btn_1.png" : "prop_s_btn_2.png",
                                           eng::ui::Widget::TextureResType::PLIST);
    if (getpChangjBtn())
        getpChangjBtn()->loadTextureNormal(propsPage ? "prop_c_btn_2.png" : "prop_c_btn_1.png",
                                           eng::ui::Widget::TextureResType::PLIST);
    if (getpChangj()) getpChangj()->setVisible(!propsPage);
    if (getpListView()) getpListView()->setVisible(propsPage);
}

void PropShopLayer::reflashChangjView(int index) {
    showPropsTabs(false);
    const int size = int(m_SceneList.size());
    // A shorter list than the index kept across lists shows its last scene.
    if (index >= size) index = size - 1;
    // Has to follow the upper clamp: an empty list first turns the index into 0 - 1 = -1, and this
    // brings it back to 0. For a list of 3, index 5 becomes 2 and index -1 becomes 0.
    if (index < 0) index = 0;
    // Stored after clamping, so the arrows, the buttons and the result handlers work on the scene
    // that is really shown.
    m_SceneIndex = index;
    // Everything that depends on the scene's state is hidden first, and the branches below then
    // show what fits. Without this, marks from the previous scene would stay on.
    for (eng::Node* n : std::initializer_list<eng::Node*>{getpUsedSpr(), getpBuyBtn(), getpLockSpr(), getpLockLabel(),
                                                         getpUsedBtn()})
        if (n) n->setVisible(false);
    // With 3 scenes, the first shows only the right arrow, the middle one both and the last only
    // the left. An empty list shows neither.
    if (getpLeftBtn()) getpLeftBtn()->setVisible(size > 0 && index > 0);
    if (getpRightBtn()) getpRightBtn()->setVisible(index < size - 1);
    // The index stays 0 with no entry behind it, which is why the handlers compare it with the
    // list's size before they use it.
    if (size == 0) {
        if (getpChangName()) getpChangName()->setString("");
        return;
    }
    const PropDataStruct& scene = m_SceneList[size_t(index)];
    if (getpChangName()) getpChangName()->setString(scene.propName);
    const std::string path = UserData::getChangjPath(scene.propPic, 0);
    if (getpChangj()) repicture(getpChangj(), path);
    // A scene without its own picture offers nothing to buy or use.
    if (path == "res/Images/character/item/" + scene.propPic + "a.png") {
        UserData* user = UserData::getInstance();
        // The order of the tests matters: ownership comes before the lock, so an owned scene can
        // be used whatever the player's grade, and the price appears only for a scene that is
        // neither owned nor locked.
        if (scene.owned != 0 && scene.inUse == 1) {
            if (getpUsedSpr()) getpUsedSpr()->setVisible(true);
        } else if (scene.owned != 0) {
            if (getpUsedBtn()) getpUsedBtn()->setVisible(true);
        } else if (isSceneLocked(user->getLevel(), user->getOfficeLevel(), scene.unlockStep)) {
            // A locked scene shows the lock and the grade it needs, and the buy button stays
            // hidden.
            if (getpLockSpr()) getpLockSpr()->setVisible(true);
            if (getpLockLabel()) {
                // The grade the lock test asks for; a grade of step / 2 would name half a grade too low.
                getpLockLabel()->setString(printfText("需要官职%s解锁", OfficeLadder::stepName(scene.unlockStep)));
                getpLockLabel()->setVisible(true);
            }
        } else {
            if (getpBuyLabel())
                getpBuyLabel()->setString(printfText(scene.moneyType == Currency::Diamonds ? "%s钻石购买" : "%s金币购买",
                                                     FactoryTools::formatMoney(scene.price)));
            if (getpBuyBtn()) getpBuyBtn()->setVisible(true);
        }
    }
}

void PropShopLayer::onTouchSpritePro(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kPropsTab:
            // The reply fills the page later through onStoreList; the switch below does not wait
            // for it.
            MsgCommonRequest::sendMagicStoreReq(StoreId::Props);
            showPropsTabs(true);
            break;
        case kScenesTab:
            MsgCommonRequest::sendMagicStoreReq(StoreId::Scenes);
            showPropsTabs(false);
            break;
        case kLeft:
            // No range check is needed for either arrow, as reflashChangjView clamps the index.
            reflashChangjView(m_SceneIndex - 1);
            break;
        case kRight:
            reflashChangjView(m_SceneIndex + 1);
            break;
        case kUse:
            // The cast also covers a negative index, which turns into a huge number and fails the
            // comparison, as does any index into an empty list.
            if (size_t(m_SceneIndex) < m_SceneList.size())
                MsgCommonRequest::sendUsedMagic(kUseSceneAct, m_SceneList[size_t(m_SceneIndex)].propId);
            break;
        case kBuy:
            if (size_t(m_SceneIndex) < m_SceneList.size()) {
                // Sends the price and currency from the held record. Nothing is marked as bought
                // here: that waits for the reply in reflashChangRecv.
                const PropDataStruct& s = m_SceneList[size_t(m_SceneIndex)];
                MsgCommonRequest::sendBuyMagicReq(s.propId, m_PageId, s.price, s.moneyType);
            }
            break;
        default:
            break;
    }
}

void PropShopLayer::reflashChangRecv(const BuyMagicResp& resp) {
    // A reply is ignored when the list last received was not the scenes, or when the purchase did
    // not go through, so balances and marks stay as they were.
    if (m_PageId != StoreId::Scenes || resp.result != kShopDone) return;
    if (m_SceneIndex < 0 || size_t(m_SceneIndex) >= m_SceneList.size()) return;
    UserData* user = UserData::getInstance();
    // The reply carries the balance after the purchase, so it replaces the stored amount and
    // nothing is subtracted here.
    if (resp.cashType == Currency::Diamonds)
        user->setGameDiamond(resp.balance);
    else
        user->setGameGold(resp.balance);
    user->setpModifyUserUi(true);
    // At most one scene may be in use, so all marks are cleared before the bought one is set. A
    // purchase also puts the scene to use at once.
    for (PropDataStruct& s : m_SceneList) s.inUse = 0;
    PropDataStruct& bought = m_SceneList[size_t(m_SceneIndex)];
    bought.inUse = 1;
    bought.owned = 1;
    user->setpUsedPicInfo(bought.propPic);
    // The redraw reads the marks set above, so the buy button gives way to the in-use sign.
    reflashChangjView(m_SceneIndex);
    ZQToast::makeText(resp.message, 3.2f);
}

void PropShopLayer::reflashUsedRecv() {
    // The list may be empty or shorter by the time the answer comes, so the index is checked
    // before the marks are touched.
    if (m_SceneIndex < 0 || size_t(m_SceneIndex) >= m_SceneList.size()) return;
    // The same single-mark rule as after a purchase. Ownership is not set here, because the use
    // button is shown only for a scene that is already owned.
    for (PropDataStruct& s : m_SceneList) s.inUse = 0;
    m_SceneList[size_t(m_SceneIndex)].inUse = 1;
    UserData::getInstance()->setpUsedPicInfo(m_SceneList[size_t(m_SceneIndex)].propPic);
    // The redraw also brings the scenes page to the front through showPropsTabs.
    reflashChangjView(m_SceneIndex);
}
