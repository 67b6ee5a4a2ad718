/*
 * Shows the player's items six to a row, with the selected one's details and action button below,
 * and reads the replies to sales and uses. The records stay in UserData's backpackVector; a cell
 * holds just an index into it as its tag, so a change to the vector calls for reflashListView. The
 * selection runs from a tapped cell through selectItemDone to m_pSelectedFrame, and the button and
 * dialog handlers find their record through selected(). A sale goes through createSaleDialog to
 * onDoneResponce, which edits the list here; a use goes through doneLogic to onUseDoneRespone,
 * which asks for a new list.
 */
#include "View/Reward/BackpackLayer.h"
#include "Control/Data/ProfileRules.h"
#include <algorithm>
#include <cstdio>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQRichText.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ItemIds.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/Effects/ItemActionFactory.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Reward/CardCountDialog.h"
#include "View/Reward/RewardRead.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Room/RoomChestLayer.h"
#include "BaseCore/UiBuild.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/PropShopLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "2d/Scale9Sprite.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "Control/Data/ShopKinds.h"

using namespace UiBuild;

namespace {

// The result of a sale or an item use that went through.
constexpr int kDone = 0;

constexpr const char* kSheet = "res/Images/Lobby/backpack.plist";
constexpr const char* kOfficeSheet = "res/Images/Lobby/OfficeLayer.plist";
constexpr const char* kSection = "BackpackLayer";

// Returns the shared vector itself, not a copy: an assignment or erase through it changes what the
// rest of the program sees, and makes pointers and references to its records invalid.
std::vector<BackpackDataStruct>& items() { return UserData::getInstance()->backpackVector; }

const TextSection kTexts{kSection};

// What selling the whole stack pays: in 64 bits, as a price times a count passes the 32-bit range.
long long saleGold(const BackpackDataStruct& b) { return (long long)b.SalePrice * b.MagicCount; }


// Gives the "r,g,b" text that the rich text cells take as their colour; three values up to 255
// need 12 bytes with the terminator, well within the buffer.
std::string colour(int r, int g, int b) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d,%d,%d", r, g, b);
    return buf;
}


// A one-button dialog on the running scene whose button closes it.
CommDialog* messageDialog() {
    CommDialog* d = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), nullptr, nullptr, false);
    if (d) addToRunning(d, 1000);
    return d;
}

}  // namespace

bool BackpackLayer::init() {
    if (!ZQFrameBase::init()) return false;
    setName("BackpackLayer");
    // Both sheets are loaded before createView, which asks for pictures by bare frame name, such
    // as backpack_title.png; a frame can be found by name once a loaded sheet has registered it.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kOfficeSheet);
    createView();
    UmengUtils::event("lobby_Returnpack_display");
    return true;
}

// Builds the fixed parts once: the list without rows, the detail texts empty and the action button
// hidden. reflashListView and selectItemDone fill them later. Without a background none of these
// parts is made, which is why the other methods test them for null before use.
void BackpackLayer::createView() {
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1820, 810));
    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(DP(936, 850));
    bg->addChild(plate, 2);
    eng::Sprite* title = frame("backpack_title.png");
    title->setPosition(DP(299, 84));
    plate->addChild(title);

    eng::Scale9Sprite* outer = eng::Scale9Sprite::create();
    outer->setContentSize(DS(1648, 726));
    outer->setPosition(DP(848, 405));
    bg->addChild(outer, 2);
    eng::ui::Layout* listFrame = eng::ui::Layout::create();
    listFrame->setContentSize(DS(1607, 735));
    listFrame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    listFrame->setPosition(DP(960, 405));
    bg->addChild(listFrame, 2);
    m_pListView = eng::ui::ListView::create();
    m_pListView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_pListView->setTouchEnabled(true);
    m_pListView->setBounceEnabled(true);
    m_pListView->setContentSize(DS(1604, 725));
    m_pListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pListView->setPosition(eng::Vec2(listFrame->getContentSize().width * 0.5f, listFrame->getContentSize().height * 0.5f));
    listFrame->addChild(m_pListView);

    eng::ui::ImageView* strip = eng::ui::ImageView::create();
    strip->setScale9Enabled(true);
    strip->setContentSize(DS(1643, 153));
    strip->setPosition(DP(847, 113));
    bg->addChild(strip, 2);
    // The two cells stand for the name and the description line; getElement returns its cells in
    // the same order, and selectItemDone hands them to setElementText.
    RichTextCellObject name{"", colour(123, 77, 54), kFont, int(D(48))};
    RichTextCellObject desc{"", colour(123, 77, 54), kFont, int(D(34))};
    m_pRichText = ZQRichText::create(DS(1250, 38), {name, desc});
    if (m_pRichText) {
        m_pRichText->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_pRichText->setPosition(DP(65, -40));
        bg->addChild(m_pRichText, 2);
    }
    m_pCangetLabel = eng::Label::createWithSystemFont("", "", D(36));
    m_pCangetLabel->setTextColor(eng::Color4B(237, 200, 65, 255));
    m_pCangetLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_pCangetLabel->setPosition(DP(465, -48));
    bg->addChild(m_pCangetLabel, 1);
    m_pTimeLabel = eng::Label::createWithSystemFont("", "", D(30));
    m_pTimeLabel->setTextColor(eng::Color4B(156, 143, 107, 255));
    m_pTimeLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_pTimeLabel->setPosition(DP(65, -99));
    bg->addChild(m_pTimeLabel, 1);
    // The action button shares its handler with the count, shop and card buttons, so the
    // kFuncButton tag given on adding it is what tells them apart.
    m_pFuncTouchBtn = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                             zq_press_selector(BackpackLayer::TouchSpriteBtnEvent));
    if (m_pFuncTouchBtn) {
        m_pFuncTouchBtn->setPosition(DP(1522, -64));
        bg->addChild(m_pFuncTouchBtn, 1, kFuncButton);
        m_pButtonLabel = label("", 46, eng::Color3B(80, 17, 1));
        putOnButton(m_pFuncTouchBtn, m_pButtonLabel);
        // Off and hidden until reflashListView finds at least one item, since the button acts on a
        // selected record.
        m_pFuncTouchBtn->setEnabled(false);
        m_pFuncTouchBtn->setVisible(false);
    }
}

void BackpackLayer::onEnter() {
    // The plain node entry: opening this window leaves the event dispatcher as it is. It adds no
    // listener of its own: the base's, made with the window and left in place by the plain exit,
    // already swallows every touch and hands it to this window's onTouchBegan and onTouchEnded, so
    // a second one would only sit behind it.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void BackpackLayer::onExit() {
    // The plain node exit, as the entry is plain.
    eng::LayerColor::onExit();
    // Nothing is selected once the window has gone, and the card detail is no longer ours to show.
    m_pSelectedFrame = nullptr;
    cardDetailDialog = nullptr;
    // The frames go before the texture sweep below: a frame holds a reference to its texture, and
    // the sweep drops just those textures that nothing refers to any more.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kOfficeSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

bool BackpackLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void BackpackLayer::onTouchEnded(eng::Touch*, eng::Event*) {}
// The event call after the base's close touches no member, so it does not depend on the window
// still being there.
void BackpackLayer::close(eng::Ref* sender) {
    ZQFrameBase::close(sender);
    UmengUtils::event("lobby_Returnpack_Close_button");
}

// A reply that cannot be read leaves the items, the saved flag and the rows as they were.
void BackpackLayer::onDataReciver() {
    BackpackListReply reply;
    if (RewardRead::backpackList(reply)) showItems(reply);
}

void BackpackLayer::showItems(const BackpackListReply& reply) {
    // A reply with a count of zero leaves the held items in place; the flag is still saved and the
    // rows are still rebuilt from what is held.
    if (reply.count > 0) items() = reply.items;
    eng::UserDefault::getInstance()->setStringForKey("BackPackFlagCode", reply.flag);
    reflashListView();
}

// Takes the item count for this rebuild and rounds the rows up: 13 items give (13 + 5) / 6 = 3
// rows, 12 give 2, and none give 0. createCell reads m_itemCount as its limit, so this has to run
// before any row is made.
int BackpackLayer::calcCellCount() {
    m_itemCount = int(items().size());
    return (m_itemCount + 5) / 6;
}

// Rebuilds all rows from the shared vector and settles the selection again. Call it after each
// change to the vector, because the tags of the old cells are indices that may now name another
// record or none.
void BackpackLayer::reflashListView() {
    if (!m_pListView) return;
    m_pListView->removeAllItems();
    // The rows go: so does what pointed into them.
    m_pSelectedFrame = nullptr;
    cardDetailDialog = nullptr;
    // The cursor runs on from one createCell call to the next, so it is set back once per rebuild
    // and not once per row.
    m_cellCursor = 0;
    const int rows = calcCellCount();
    for (int i = 0; i < rows; ++i) m_pListView->pushBackCustomItem(createCell());
    m_pListView->refreshView();
    eng::Sprite* bg = getpBg();
    // The "none" label of an earlier empty list is dropped in either case, so that it does not
    // stay over new rows or stand there twice.
    RewardRead::dropChild(bg, kNoneLabelTag);
    const bool any = !items().empty();
    if (m_pFuncTouchBtn) {
        m_pFuncTouchBtn->setEnabled(any);
        m_pFuncTouchBtn->setVisible(any);
    }
    if (any) {
        // createCell has already pointed m_pSelectedFrame at the cell to select; this call gives
        // it the selected picture and fills the details. With items present there is such a cell:
        // the last used one if it is still held, otherwise the first.
        selectItemDone(m_pSelectedFrame);
        return;
    }
    if (bg) {
        eng::Label* none = label(kTexts.format("BackPackLayer_none"), 42, eng::Color3B(248, 219, 124));
        none->setPosition(bg->getContentSize().width * 0.5f, bg->getContentSize().height * 0.6f);
        bg->addChild(none, 1000, kNoneLabelTag);
    }
    // With no item there is nothing to describe. The rich text and the time label come back in
    // selectItemDone when something is selected again.
    if (m_pRichText) m_pRichText->setVisible(false);
    if (m_pCangetLabel) m_pCangetLabel->setVisible(false);
    if (m_pTimeLabel) m_pTimeLabel->setVisible(false);
}

// Makes one row from the records at m_cellCursor onward and moves the cursor past them. With 8
// items the first call takes records 0 to 5, the second 6 and 7, and the loop then stops at
// m_itemCount. It also notes which cell the rebuild should select.
eng::ui::Layout* BackpackLayer::createCell() {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(DS(1570, 218));
    row->setTouchEnabled(true);
    // Looked up per row across the whole list, not just this row: the last used item may sit in a
    // later one, and the first cell must then not be chosen in its place.
    const bool keepLast = isExistProp(m_lastUsedId);
    const bool retina = UserData::getInstance()->getpIsMyGameRetina();
    for (int i = 0; i < 6 && m_cellCursor < m_itemCount; ++i) {
        const BackpackDataStruct& b = items()[size_t(m_cellCursor)];
        eng::ui::ImageView* cell = eng::ui::ImageView::create("backpack_itembg1.png", eng::ui::Widget::TextureResType::PLIST);
        cell->setTouchEnabled(true);
        const eng::Size cs = cell->getContentSize();
        // Positions are cell centres, so cell i lies i whole steps of width plus gap after the
        // first: the centre of cell 2 is at the D(4) margin plus two and a half widths and two
        // gaps.
        cell->setPosition(eng::Vec2(D(4) + cs.width * 0.5f + float(i) * (cs.width + D(15)), row->getContentSize().height * 0.5f));
        eng::Sprite* icon = picture(ProfileRules::itemPicture(b.MagicPic));
        icon->setPosition(cs.width * 0.5f, cs.height * 0.5f);
        icon->setScale(0.65f);
        cell->addChild(icon);
        eng::Label* count = label(std::to_string(b.MagicCount), 36, eng::Color3B(255, 255, 225));
        // Anchored at its right edge, so a longer number grows to the left and keeps its end
        // inside the cell.
        count->setAnchorPoint(eng::Vec2(1, 0.5f));
        count->setPosition(retina ? eng::Vec2(0.8f * cs.width, 0.23f * cs.height) : eng::Vec2(0.75f * cs.width, 0.27f * cs.height));
        cell->addChild(count);
        cell->addTouchEventListener([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
            isItemClick(sender, int(type));
        });
        // The tag is the record's index in the shared vector; selected() and selectItemDone read
        // it back to find the record.
        row->addChild(cell, 100, m_cellCursor);
        // Keeps the last used item selected over a rebuild, so that using several of one kind
        // needs no new tap. Should two records share that id, the later cell wins.
        if (keepLast ? b.MagicID == m_lastUsedId : m_cellCursor == 0) m_pSelectedFrame = cell;
        ++m_cellCursor;
    }
    return row;
}

void BackpackLayer::isItemClick(eng::Ref* sender, int touchEvent) {
    // A widget reports the start, moves and cancelling of a touch here too. Reacting to the end
    // alone means that a drag that scrolls the list does not change the selection.
    if (touchEvent != int(eng::ui::Widget::TouchEventType::ENDED)) return;
    selectItemDone(dynamic_cast<eng::ui::ImageView*>(sender));
}

// Finds the record behind the selected cell, or null when nothing is selected or the tag lies
// outside the vector. The pointer leads into the shared vector: use it at once, and copy what is
// needed before anything that may change the list.
const BackpackDataStruct* BackpackLayer::selected() const {
    if (!m_pSelectedFrame) return nullptr;
    const int at = m_pSelectedFrame->getTag();
    return at >= 0 && size_t(at) < items().size() ? &items()[size_t(at)] : nullptr;
}

// Moves the highlight to the cell and fills in the texts and the button for its record. A null
// cell or a tag outside the vector leaves the present selection untouched.
void BackpackLayer::selectItemDone(eng::ui::ImageView* cell) {
    if (!cell || cell->getTag() < 0 || size_t(cell->getTag()) >= items().size()) return;
    // The old cell gets its plain picture back while m_pSelectedFrame still points to it. It must
    // be a live cell here, which is why reflashListView clears the pointer when it removes the
    // rows.
    if (m_pSelectedFrame && m_pSelectedFrame != cell)
        m_pSelectedFrame->loadTexture("backpack_itembg1.png", eng::ui::Widget::TextureResType::PLIST);
    cell->loadTexture("backpack_itembg2.png", eng::ui::Widget::TextureResType::PLIST);
    m_pSelectedFrame = cell;
    const BackpackDataStruct& b = items()[size_t(cell->getTag())];
    if (m_pRichText) {
        m_pRichText->setVisible(true);
        m_pRichText->setElementText(getElement(cell->getTag()));
    }
    if (m_pTimeLabel) m_pTimeLabel->setVisible(true);
    // The wording is settled in steps, and a later one overrides an earlier: first sale or use by
    // SaleFlag, then the game wording for hall and game items, and last the compose wording.
    std::string button = kTexts.format(b.SaleFlag == 1 ? "BackpackLayer_Sale" : "BackpackLayer_Use");
    if (ItemId::entersAHall(b.FID) || b.FID == ItemId::GameItemA || b.FID == ItemId::GameItemB) button = kTexts.format("BackpackLayer_game");
    // An item without an expiry text gets an empty label, so the time of the item selected before
    // does not linger.
    if (m_pTimeLabel) m_pTimeLabel->setString(b.TimeOut.empty() ? std::string() : kTexts.format("BackpackLayer_pTimeOut", b.TimeOut));
    bool enabled = true;
    if (ItemId::isCompose(b.FID)) {
        button = "合 成";
        // Composing takes ComposeCount pieces: with 3 held and 5 needed the button stays disabled,
        // with 5 or more it works. Items of other kinds leave it enabled.
        enabled = b.MagicCount >= b.ComposeCount;
    }
    if (m_pButtonLabel) m_pButtonLabel->setString(button);
    if (m_pFuncTouchBtn) m_pFuncTouchBtn->setEnabled(enabled);
}

// Builds the two text cells for a record: its name, then either the price with the gold for the
// whole stack or the description. At a price of 200 and a count of 5 the gold shown is 1000. A
// position outside the vector gives no cells at all.
std::vector<RichTextCellObject> BackpackLayer::getElement(int position) const {
    std::vector<RichTextCellObject> out;
    if (position < 0 || size_t(position) >= items().size()) return out;
    const BackpackDataStruct& b = items()[size_t(position)];
    out.push_back({b.MagicName, colour(239, 200, 65), kFont, int(D(48))});
    std::string second;
    if (b.SaleFlag == 1)
        second = kTexts.format("BackpackLayer_pGold", b.SalePrice) +
                 kTexts.format("BackpackLayer_pCanGetGold", FactoryTools::formatMoney(saleGold(b)));
    else
        second = "  " + b.MagicDesc;
    out.push_back({second, colour(255, 174, 0), kFont, int(D(35))});
    return out;
}

bool BackpackLayer::isExistProp(int id) const {
    // An id of zero or below counts as no item, and createCell then falls back to the first cell.
    if (id <= 0) return false;
    return std::any_of(items().begin(), items().end(), [id](const BackpackDataStruct& b) { return b.MagicID == id; });
}

// One handler for the action button, the shop button, the four count buttons and the card detail's
// use button, told apart by tag. All of them need a selected record; without one a press does
// nothing.
void BackpackLayer::TouchSpriteBtnEvent(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    const BackpackDataStruct* picked = selected();
    if (!node || !picked) return;
    // A copy, because the branches below may remove this window or lead to a change of the list,
    // while the pointer leads into the shared vector.
    const BackpackDataStruct record = *picked;
    switch (node->getTag()) {
        case kFuncButton:
            if (record.SaleFlag != 0)
                createSaleDialog();
            else
                doneLogic(record);
            break;
        case kShopButton:
            if (eng::Scene* scene = runningScene()) {
                // A shop already on the scene is taken off first, so that two never stand under
                // the same tag. The backpack removes itself last, and only if the new shop could
                // be made.
                scene->removeChildByTag(LobbyTag::PropShop);
                if (PropShopLayer* shop = PropShopLayer::create(StoreId::Props)) {
                    shop->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                    scene->addChild(shop, 200, LobbyTag::PropShop);
                    removeFromParentAndCleanup(true);
                }
            }
            break;
        // The count steps stay within 1 and m_maxCount: with a maximum of 5, up from 5 leaves 5
        // and down from 1 leaves 1. A step that does not apply writes the old number back.
        case kCountMinButton:
        case kCountMaxButton:
        case kCountDownButton:
        case kCountUpButton: {
            if (!m_countBox) break;
            const int n = StringTool::stringToint(m_countBox->getText());
            int next = n;
            if (node->getTag() == kCountMinButton) next = 1;
            if (node->getTag() == kCountMaxButton) next = m_maxCount;
            if (node->getTag() == kCountDownButton && n >= 2) next = n - 1;
            if (node->getTag() == kCountUpButton && n + 1 <= m_maxCount) next = n + 1;
            m_countBox->setText(std::to_string(next));
            break;
        }
        // A press on the card detail's button asks for the use straight away, with no count; the
        // result is read in onUseDoneRespone.
        case kUseCardsButton: MsgCommonRequest::sendItemUseReq(record.MagicID); break;
        default: break;
    }
}

// Uses one item according to its FID: some open a window here, some send a request, and some do
// both. Branches that lead the player elsewhere remove the backpack as their last step, after the
// new window has been attached; the others leave it open.
void BackpackLayer::doneLogic(BackpackDataStruct record) {
    // Noted before anything is sent, so that the rebuild after the reply finds the same item and
    // selects it again.
    m_lastUsedId = record.MagicID;
    eng::Scene* scene = runningScene();
    MainViewLayer* view = scene ? dynamic_cast<MainViewLayer*>(scene->getChildByTag(LobbyTag::MainView)) : nullptr;
    const int fid = record.FID;
    if (fid == ItemId::ChargeCentreCard) {
        if (ChargeLayer* shop = ChargeLayer::create()) {
            shop->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // Under the centre's own tag, so that the menus its tabs ask for fill it.
            if (getParent()) getParent()->addChild(shop, 100, LobbyTag::ChargeCentre);
            removeFromParentAndCleanup(true);
        }
    } else if (fid == ItemId::MatchTicket || fid == ItemId::PrivateRoomCard) {
        // Both cards need the lobby's main view to lead on to. Where it is not on the running
        // scene, nothing happens and the backpack stays open.
        if (!view) return;
        if (fid == ItemId::MatchTicket)
            view->openMatchRoomList(true, 0);
        else
            view->openInviteFight();
        removeFromParentAndCleanup(true);
    } else if (fid == ItemId::SignInCard) {
        // The request is sent and the window closes without waiting for the answer.
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::SignInInfo, kGameId);
        removeFromParentAndCleanup(true);
    } else if (ItemId::entersAHall(fid)) {
        MsgCommonRequest::sendHallReq(HallKind::QuickStart, 0);
    } else if (fid == ItemId::OfficeCountCard) {
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::BackpackSpecialUse);
    } else if (fid == ItemId::TaskCompletionCard) {
        // The office opens on the running scene and the backpack is not removed here, unlike with
        // the match and wheel tickets.
        if (OfficeLayerNew* office = OfficeLayerNew::create(TaskListKind::Lobby)) {
            office->setPosition(eng::Vec2::ZERO);
            addToRunning(office, 200, LobbyTag::Office);
        }
    } else if (ItemId::isPromotionCard(fid)) {
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeTask, 1, fid);
    } else if (fid == ItemId::WheelTicket) {
        if (TurnplateLayer* wheel = TurnplateLayer::create(0)) {
            wheel->setPosition(eng::Vec2::ZERO);
            wheel->setName("turnplateLayer");
            addToRunning(wheel, 300, LobbyTag::PrizeWheel);
            removeFromParentAndCleanup(true);
        }
    } else if (ItemId::isChestKey(fid)) {
        // The key is spent through the same request as an ordinary item. The chest window is added
        // just when the scene has none yet; if one is already there, it stays and so does the
        // backpack.
        MsgCommonRequest::sendItemUseReq(record.MagicID);
        if (scene && !scene->getChildByTag(LobbyTag::RoomChest))
            if (RoomChestLayer* chest = RoomChestLayer::create()) {
                chest->setPosition(eng::Vec2::ZERO);
                scene->addChild(chest, 1000, LobbyTag::RoomChest);
                removeFromParentAndCleanup(true);
            }
    } else {
        // Whatever has no case of its own is used by a plain request, and onUseDoneRespone shows
        // the outcome.
        MsgCommonRequest::sendItemUseReq(record.MagicID);
    }
}

// Asks for confirmation before the whole stack of the selected item is sold. Nothing is sent from
// here: the left button closes the dialog through CommDialogBtn_left, the right one sends the
// request through CommDialogBtn_right.
void BackpackLayer::createSaleDialog() {
    const BackpackDataStruct* picked = selected();
    if (!picked) return;
    CommDialog* dialog = CommDialog::createTwoBtn(zqText("cancel", "ButtonTxt"), zqText("sure", "ButtonTxt"), this,
                                                  zq_press_selector(BackpackLayer::CommDialogBtn_left),
                                                  zq_press_selector(BackpackLayer::CommDialogBtn_right));
    if (!dialog) return;
    // An earlier dialog goes just when its successor exists. One dialog at a time holds
    // kDialogTag, and the reply handlers find and close it by that tag.
    RewardRead::dropChild(this, kDialogTag);
    addChild(dialog, 1000, kDialogTag);
    eng::Sprite* bg = dialog->getpBg();
    if (!bg) return;
    const eng::Size bs = bg->getContentSize();
    if (SuperRichText* rich = SuperRichText::create(eng::Size(0.7f * bs.width, D(300)))) {
        rich->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // With the anchor taken into account the position names the middle of the text; if it were
        // ignored, the same position would be its lower left corner and the text would sit too far
        // up and right.
        rich->setIgnoreAnchorPointForPosition(false);
        rich->setPosition(eng::Vec2(0.5f * bs.width, 0.45f * bs.height));
        // The name is escaped since it goes into markup: a character such as < in it would
        // otherwise be read as part of a tag.
        const std::string markup = ZQXMLManager::getInstance()->formatZQString(
            "sale_gold_label", "RichText", RichMarkupLayer::escapeText(picked->MagicName),
            FactoryTools::formatMoney(saleGold(*picked)));
        rich->renderHtml(markup.c_str());
        bg->addChild(rich, 300);
    }
}

void BackpackLayer::CommDialogBtn_left(eng::Ref*) {
    RewardRead::dropChild(this, kDialogTag);
    // The count box goes with its dialog, so the pointer is cleared too; the count buttons and the
    // confirm handler test it for null.
    m_countBox = nullptr;
}

// Asks how many of the selected card to use. With needed at zero there is nothing to ask, and the
// message appears as a toast instead.
void BackpackLayer::createCardDialog(int needed, std::string message) {
    const BackpackDataStruct* picked = selected();
    if (!picked) return;
    if (needed == 0) {
        ZQToast::makeText(message, 2.0f);
        return;
    }
    CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this,
                                                  zq_press_selector(BackpackLayer::CommDialogBtn_confrim), false);
    if (!dialog) return;
    RewardRead::dropChild(this, kDialogTag);
    addChild(dialog, 1000, kDialogTag);
    // The limit is the smaller of what is needed and what is held: 10 needed with 4 held gives 4,
    // while 3 needed with 4 held gives 3. The count buttons keep to it.
    m_maxCount = std::min(needed, picked->MagicCount);
    eng::Sprite* bg = dialog->getpBg();
    if (!bg) return;
    const CardCountDialog::Card card{picked->MagicName, picked->MagicDesc,
                                     FactoryTools::getItemPicturePath(picked->MagicPic), picked->MagicCount};
    // The dialog's buttons report to TouchSpriteBtnEvent, so their tags must be the ones its
    // switch knows. The box starts at the largest count allowed.
    m_countBox = CardCountDialog::build(bg, card, this, zq_press_selector(BackpackLayer::TouchSpriteBtnEvent), {kCountMinButton, kCountDownButton, kCountUpButton, kCountMaxButton, 1}, this);
    if (m_countBox) m_countBox->setText(std::to_string(m_maxCount));
}

// Sends the count in the box for the selected card. The dialog stays open meanwhile:
// onUseDoneRespone closes it when the use went through and leaves it for another try when it
// failed.
void BackpackLayer::CommDialogBtn_confrim(eng::Ref*) {
    const BackpackDataStruct* picked = selected();
    if (!picked || !m_countBox) return;
    MsgCommonRequest::sendItemUseReq2(picked->MagicID, StringTool::stringToint(m_countBox->getText()), "");
}

// Shows what a card brings: the title, a description, a row of reward cells, the cost line and a
// use button. It needs a selected record, since the title is that record's name and the use button
// acts on the selection at the time of the press.
void BackpackLayer::showCardDetailView(std::string rewards, std::string texts) {
    const BackpackDataStruct* picked = selected();
    if (!picked) return;
    CommDialog* dialog = CommDialog::createCommon();
    if (!dialog) return;
    cardDetailDialog = dialog;
    eng::Sprite* bg = dialog->getpBg();
    if (bg) {
        const eng::Size bs = bg->getContentSize();
        const eng::Color3B yellow(255, 225, 84);
        eng::Label* title = label(picked->MagicName, 72, eng::Color3B(92, 48, 0));
        title->setPosition(0.5f * bs.width, 0.93f * bs.height);
        bg->addChild(title);
        // The text holds two parts around a #: from "A#B" the first, A, becomes the cost line near
        // the bottom and the second, B, the description on top. With fewer than two parts both
        // labels stay blank.
        const std::vector<std::string> parts = StringTool::splitByArr(texts, "#");
        const bool both = parts.size() >= 2;
        eng::Label* desc = label(both ? parts[1] : "", 36, yellow, eng::Size(0.88f * bs.width, bs.height));
        desc->setVerticalAlignment(eng::TextVAlignment::CENTER);
        desc->setPosition(0.5f * bs.width, 0.73f * bs.height);
        bg->addChild(desc);
        const std::vector<RewardRules::RewardEntry> entries = RewardRules::parse(rewards);
        const size_t n = entries.size();
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        list->setItemsMargin(D(36));
        list->setContentSize(DS(UiBuild::widthByCount(n, 916, 1088, 588), 187));
        list->setPosition(eng::Vec2(0.5f * bs.width, 0.46f * bs.height));
        bg->addChild(list);
        for (const RewardRules::RewardEntry& e : entries) {
            // An entry without a kind gets no cell, as there is no picture to choose for it.
            if (!e.hasKind()) continue;
            eng::ui::Layout* cell = eng::ui::Layout::create();
            cell->setContentSize(DS(180, 187));
            eng::Scale9Sprite* holder = eng::Scale9Sprite::createWithSpriteFrameName("office_item_bg.png");
            // If the frame is not found, an empty sprite takes its place, so the icon and text
            // still have a parent of the right size to be laid out in.
            if (!holder) holder = eng::Scale9Sprite::create();
            holder->setContentSize(DS(177, 180));
            holder->setPosition(cell->getContentSize().width * 0.5f, cell->getContentSize().height * 0.5f);
            cell->addChild(holder);
            const eng::Size hs = holder->getContentSize();
            if (e.EntryKind == RewardRules::kItem) {
                eng::Sprite* icon = picture(FactoryTools::getItemPicturePath(e.MagicPic));
                icon->setScale(0.5f);
                icon->setPosition(0.5f * hs.width, 0.6f * hs.height);
                holder->addChild(icon);
                eng::Label* l = label(ZQXMLManager::getInstance()->formatZQString("vip_txt_name_num", "VipLayer", e.MagicName,
                                                                               e.MagicCount),
                                      30, eng::Color3B(255, 255, 255));
                l->setPosition(0.5f * hs.width, 0.12f * hs.height);
                holder->addChild(l);
            } else {
                // Kinds other than an item have a fixed picture: one for unlocking, one for the
                // day bag, and the week bag's for whatever remains. A new kind would therefore
                // show as a week bag until it gets a case here.
                eng::Sprite* art = frame(e.EntryKind == RewardRules::kUnlock   ? "office_icon_unlock.png"
                                         : e.EntryKind == RewardRules::kDayBag ? "office_day_bag.png"
                                                                               : "office_week_bag.png");
                if (e.EntryKind != RewardRules::kUnlock) art->setScale(0.8f);
                art->setPosition(0.5f * hs.width, 0.6f * hs.height);
                holder->addChild(art);
                eng::Label* l = label(e.MagicName, 25, eng::Color3B(255, 255, 255));
                l->setPosition(0.5f * hs.width, 0.12f * hs.height);
                holder->addChild(l);
            }
            list->pushBackCustomItem(cell);
        }
        list->refreshView();
        eng::Label* cost = label(both ? parts[0] : "", 36, yellow);
        cost->setPosition(0.5f * bs.width, 0.23f * bs.height);
        bg->addChild(cost);
        if (ZQTouchSprite* use = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                          zq_press_selector(BackpackLayer::TouchSpriteBtnEvent))) {
            use->setPosition(0.5f * bs.width, 0.12f * bs.height);
            bg->addChild(use, 1, kUseCardsButton);
            putOnButton(use, label("确定使用", 56, eng::Color3B(88, 17, 1)));
        }
    }
    // Shown last, once all the content is in place.
    dialog->ShowFrame();
}

// Sends the id with the full count held, which matches the gold the dialog announced. The button
// is disabled first, so a second press cannot send the sale again while the answer is pending.
void BackpackLayer::CommDialogBtn_right(eng::Ref* sender) {
    const BackpackDataStruct* picked = selected();
    if (!picked) return;
    // One sale per dialog: the answer closes it.
    if (ZQTouchSprite* sure = dynamic_cast<ZQTouchSprite*>(sender)) sure->setEnabled(false);
    MsgCommonRequest::sendBackpackItemSaleReq(picked->MagicID, picked->MagicCount);
}

// Handles the answer to a sale. A reply that cannot be read changes nothing; a refusal keeps the
// dialog and the items; a success shows the gold, removes the record, rebuilds the rows and closes
// the dialog.
void BackpackLayer::onDoneResponce() {
    int result = 0;
    if (!RewardRead::saleResult(result)) return;
    if (result != kDone) {
        ZQToast::makeText(kTexts.format("BackpackLayer_Salefail"), 0.8f);
        // The dialog stays for another try: its confirm button, held back while the sale was
        // pending, works again.
        if (CommDialog* dialog = dynamic_cast<CommDialog*>(getChildByTag(kDialogTag)))
            if (eng::Sprite* dbg = dialog->getpBg())
                for (eng::Node* child : dbg->getChildren())
                    if (ZQTouchSprite* b = dynamic_cast<ZQTouchSprite*>(child)) b->setEnabled(true);
        return;
    }
    ZQToast::makeText(kTexts.format("BackpackLayer_SaleSuccess"), 0.8f);
    const BackpackDataStruct* picked = selected();
    if (picked) {
        // The gold flight comes before the record is erased, because its amount is worked out from
        // the price and count that the pointer still leads to.
        if (ItemActionFactory* flight = ItemActionFactory::create()) {
            flight->getGoldAction(saleGold(*picked), 1);
            flight->run();
        }
        // The record sold goes by its id, wherever a refill may have put it.
        const int sold = picked->MagicID;
        // The record is taken out of the held list here, so the sale shows at once without a new
        // list from the server. If the id is no longer there, nothing is erased.
        std::vector<BackpackDataStruct>& list = items();
        auto at = std::find_if(list.begin(), list.end(), [sold](const BackpackDataStruct& b) { return b.MagicID == sold; });
        if (at != list.end()) list.erase(at);
    }
    // The rebuild renews the tags: once record 2 is erased, the cell tagged 3 would otherwise
    // stand for what used to be record 4.
    reflashListView();
    RewardRead::dropChild(this, kDialogTag);
}

// Handles the answer to an item use. After a success it closes the open dialog, asks for the list
// again to get the new counts, and then reports the outcome by kind: office cards in a scrolling
// dialog, composed items with their picture, others as a toast.
void BackpackLayer::onUseDoneRespone() {
    ItemUseReply reply;
    if (!RewardRead::itemUse(reply)) return;
    const int result = reply.result, fid = reply.fid;
    std::string message = reply.message;
    const std::string& detail = reply.detail;
    // On a failure the server's message is shown and the method ends before the dialog is dropped,
    // so the player can try again from it.
    if (result != kDone) {
        ZQToast::makeText(message, 1.0f);
        return;
    }
    RewardRead::dropChild(this, kDialogTag);
    m_countBox = nullptr;
    MsgCommonRequest::sendBackpackList(StoreId::Props, "");
    if (ItemId::isOfficeCard(fid)) {
        // The message carries line breaks as the two characters backslash and n; they are turned
        // into real ones before the label is made.
        message = StringTool::replaceAll(message, "\\n", "\n");
        if (CommDialog* d = messageDialog()) {
            if (eng::Sprite* bg = d->getpBg()) {
                const eng::Size bs = bg->getContentSize();
                eng::ui::ScrollView* scroll = eng::ui::ScrollView::create();
                scroll->setContentSize(eng::Size(0.98f * bs.width, 0.55f * bs.height));
                scroll->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                scroll->setPosition(eng::Vec2(0.5f * bs.width, 0.55f * bs.height));
                scroll->setBounceEnabled(true);
                const eng::Size ss = scroll->getContentSize();
                // A fixed width with a height of 0 lets the text wrap and the label grow as tall
                // as it needs; that height then sets the scroll area.
                eng::Label* l = label(message, 40, eng::Color3B(255, 225, 84), eng::Size(0.9f * ss.width, 0));
                l->setAnchorPoint(eng::Vec2(0, 1));
                const float h = l->getContentSize().height;
                // The label hangs from its top edge, and y counts upward from the bottom of the
                // inner area. In a view 300 high, a text of 500 has its top at 500 and fills the
                // area exactly, while one of 200 has it at 270, a little below the upper edge.
                l->setPosition(eng::Vec2(60, h > ss.height ? h : 0.9f * ss.height));
                scroll->setInnerContainerSize(eng::Size(ss.width, h));
                scroll->addChild(l);
                bg->addChild(scroll, 100);
            }
        }
        // The card is spent: the office window's own count dialog asks for nothing more.
        if (OfficeLayerNew* office = findWindow<OfficeLayerNew>(LobbyTag::Office))
            if (office->countDialog) {
                // The dialog is removed first, then both pointers are cleared, so that the office
                // window does not go on using a dialog that has gone.
                office->countDialog->removeFromParent();
                office->countDialog = nullptr;
                office->countEditBox = nullptr;
            }
        MsgCommonRequest::sendGameTaskList(0, TaskListKind::Lobby);
    } else if (ItemId::isCompose(fid)) {
        if (CommDialog* d = messageDialog()) {
            if (eng::Sprite* bg = d->getpBg()) {
                const eng::Size bs = bg->getContentSize();
                eng::Label* t = label("合成成功", 60, eng::Color3B(92, 48, 0));
                t->setPosition(0.5f * bs.width, 0.93f * bs.height);
                bg->addChild(t, 100);
                eng::Label* c = label("恭喜您，获得了：", 40, eng::Color3B(255, 240, 0));
                c->setPosition(0.5f * bs.width, 0.7f * bs.height);
                bg->addChild(c, 100);
                const std::vector<std::string> p = StringTool::split(detail, ",");
                // The detail is a comma list of which the picture, the name and the count are
                // read, at places 0, 1 and 3: "p,Key,7,2" shows picture p with "Key X2". With
                // fewer than four parts the dialog keeps just its two fixed lines.
                if (p.size() >= 4) {
                    eng::Sprite* icon = picture(FactoryTools::getItemPicturePath(p[0]));
                    icon->setScale(1.5f);
                    icon->setPosition(0.5f * bs.width, 0.5f * bs.height);
                    bg->addChild(icon, 100);
                    eng::Label* n = label(p[1] + " X" + p[3], 40, eng::Color3B(255, 240, 0));
                    n->setPosition(0.5f * bs.width, 0.3f * bs.height);
                    bg->addChild(n, 100);
                }
            }
        }
    } else {
        ZQToast::makeText(message, 3.0f);
    }
}
