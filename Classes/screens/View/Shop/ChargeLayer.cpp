/*
 * Shows the charge centre as a window with a strip of VIP progress, three shop tabs, a sideways
 * product list and three log buttons. A tab press changes the tab pictures and sends a request;
 * the reply reaches onChargeMenu, which sets m_CurTab and routes the items to a filler that stores
 * them and redraws. m_CurTab decides how cells look and vipGradeInfo what the strip says, so both
 * must be set before the redraw. createView has to run first, as it makes the nodes that the other
 * methods fill.
 */
#include "View/Shop/ChargeLayer.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/ShopKinds.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ZQShanderFactory.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Data/VipState.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Shop/BankBeanLogDialog.h"
#include "View/Shop/ChargeChooserKit.h"
#include "View/Shop/ChargeMenuReader.h"
#include "View/Reward/VipLayer.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Slider.h"
#include "Control/Data/RewardRules.h"

namespace {

constexpr const char* kSection = "ChargeLayer";
// Both sheets are loaded in createView before a sprite asks for one of their frames, and dropped
// again in onExit. A frame name used by this window is looked up in the shared cache, not in a
// file.
constexpr const char* kSheet = "res/Images/Lobby/charge.plist";
constexpr const char* kVipSheet = "res/Images/Lobby/VipLayer.plist";
constexpr const char* kDigits = "charge_num_";

using chargekit::label;

// Accepts null because createView leaves a tab's pointer null when its picture cannot be loaded.
void setFrame(ZQTouchSprite* button, const char* frame) {
    if (!button) return;
    button->loadTextureNormal(frame, eng::ui::Widget::TextureResType::PLIST);
}


}  // namespace

ChargeLayer::~ChargeLayer() = default;

// If the base window fails to start, nothing is built and no display event is reported. The nodes
// are made here once; the contents come later, with the replies.
bool ChargeLayer::init() {
    if (!ZQFrameBase::init()) return false;
    setTouchClose(false);
    UmengUtils::event("lobby_Recharge_display");
    loadGooglePrice();
    createView();
    return true;
}

void ChargeLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // An unsupported payment platform is reported by a toast and does not stop the window from
    // opening.
    if (!PlantformChargeUtils::getInstance()->isSupported())
        ZQToast::makeText(zqText("not_support_google", kSection), 4.0f);
}

void ChargeLayer::onExit() {
    // The chooser belongs to this window: it goes with it.
    closeChooser();
    ZQFrameBase::onExit();
    // The frames go before the texture sweep, because a cached frame holds its texture and the
    // sweep drops just the textures that nothing else holds. The other way round, the sheets'
    // textures would still count as used. A texture held by a living sprite stays in either case.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kVipSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

eng::ui::Layout* ChargeLayer::getNumLayout(long long value, float digitWidth, float height, const std::string& prefix) {
    return FactoryTools::getNumLayout(value, digitWidth, height, prefix);
}

// The event is reported by a static call that needs no member of this window, so it does not
// matter what the base close has already taken down.
void ChargeLayer::close(eng::Ref* sender) {
    ZQFrameBase::close(sender);
    UmengUtils::event("lobby_Recharge_Close");
}

// Builds the lasting nodes. Without a background picture node it stops early, which is why the
// methods that fill these nodes test their pointers first.
void ChargeLayer::createView() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kVipSheet);
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    // The centre's own picture at its own size (not the dialog picture's).
    UiBuild::repicture(bg, "res/Images/Common/CommonNeBg.png");
    // Read after the picture is changed, since the positions below are shares of the new size.
    const eng::Size size = bg->getContentSize();
    if (ZQTouchSprite* close = getpClose()) close->setPosition(DP(1815, 808));
    // The title is kept, hidden: the tabs say which shop this is.
    eng::Sprite* title = eng::Sprite::create("res/Images/Common/CommonNewTitle.png");
    if (!title) title = eng::Sprite::create();
    title->setName("chargeTitle");
    title->setPosition(eng::Vec2(size.width * 0.5f, D(838)));
    title->setVisible(false);
    bg->addChild(title, 2);
    m_TitleLabel = label(zqText("title_charge_zuanshi", "Other"), 60, eng::Color4B(248, 219, 124, 255));
    // The label is a child of the hidden title and is hidden itself; its text is still kept up to
    // date by reflashListView.
    if (m_TitleLabel) {
        m_TitleLabel->setName("chargeTitleLabel");
        m_TitleLabel->setPosition(eng::Vec2(title->getContentSize().width * 0.5f, title->getContentSize().height * 0.5f));
        m_TitleLabel->setVisible(false);
        title->addChild(m_TitleLabel, 2);
    }
    const ZQPressSelector press = zq_press_selector(ChargeLayer::onTouchSpritePro);
    // A row holds the address of a member pointer, so the loop both creates the button and stores
    // it in the member that setTabPictures uses later.
    struct Tab {
        ZQTouchSprite** button;
        const char* frame;
        float x;
        int tag;
    };
    // The diamond tab starts with the picture ending in 2, the selected look, and the others with
    // 1. That is the same state setTabPictures gives for Currency::Diamonds, so the window looks
    // right before the first reply.
    for (const Tab& t : {Tab{&m_pZuanShiBtn, "charge_btn_z_2.png", 270, kDiamondTab},
                         Tab{&m_pJinBiBtn, "charge_btn_j_1.png", 540, kGoldTab},
                         Tab{&m_pDuiHuanBtn, "charge_btn_d_1.png", 810, kExchangeTab}}) {
        *t.button = ZQTouchSprite::createWithSpriteFrameName(t.frame, this, press);
        // The member stays null and the loop goes on, so one missing picture costs one tab and not
        // the rest of the view.
        if (!*t.button) continue;
        (*t.button)->setPosition(DP(t.x, 625));
        bg->addChild(*t.button, 2, t.tag);
    }
    if (eng::Scale9Sprite* panel = eng::Scale9Sprite::create("res/Images/Common/CommonNewContentBg.png")) {
        panel->setPosition(eng::Vec2(size.width * 0.5f, D(285)));
        bg->addChild(panel, 2);
    }
    // Holds a blank until onChargeMenu writes the balance. Anchored at its left edge, so a longer
    // number grows to the right and the start stays in place.
    m_CurJinBiLabel = label(" ", 34, eng::Color4B(120, 77, 54, 255));
    if (m_CurJinBiLabel) {
        m_CurJinBiLabel->setName("chargeBalance");
        m_CurJinBiLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_CurJinBiLabel->setPosition(eng::Vec2(size.width * 0.49f, size.height * 0.93f));
        bg->addChild(m_CurJinBiLabel, 2);
    }
    eng::Scale9Sprite* desc = eng::Scale9Sprite::createWithSpriteFrame(
        eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("vip_pro_bg.png"));
    // An empty sprite replaces a missing frame so that DescBg is set anyway: reflashVipLayout
    // hangs the whole strip on it and does nothing when it is null.
    if (!desc) desc = eng::Scale9Sprite::create();
    desc->setName("chargeVipStrip");
    desc->setContentSize(DS(1847, 210));
    desc->setPosition(eng::Vec2(size.width * 0.5f, D(763)));
    bg->addChild(desc, 2);
    DescBg = desc;
    // The page dots are built hidden: the list scrolls without page marks.
    struct Dot {
        // As with the tabs, the address of the member lets the loop fill m_pPageSelect and
        // m_pPageUnselect, and the comparison below uses it to tell which of the two it is naming.
        eng::Sprite** sprite;
        const char* frame;
        float x;
    };
    for (const Dot& d : {Dot{&m_pPageSelect, "charge_page_select.png", 840},
                         Dot{&m_pPageUnselect, "charge_page_uselect.png", 890}}) {
        *d.sprite = eng::Sprite::createWithSpriteFrameName(d.frame);
        if (!*d.sprite) *d.sprite = eng::Sprite::create();
        (*d.sprite)->setName(d.sprite == &m_pPageSelect ? "chargePageSelect" : "chargePageUnselect");
        (*d.sprite)->setPosition(DP(d.x, 65));
        (*d.sprite)->setVisible(false);
        bg->addChild(*d.sprite, 100);
    }
    // The VIP privileges' panel, shown only in place of the products.
    m_pVipPrivilegePanel = eng::Node::create();
    m_pVipPrivilegePanel->setName("chargeVipPrivileges");
    m_pVipPrivilegePanel->setContentSize(DS(1440, 632));
    m_pVipPrivilegePanel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pVipPrivilegePanel->setPosition(DP(760, 362));
    m_pVipPrivilegePanel->setVisible(false);
    bg->addChild(m_pVipPrivilegePanel, 100);
    struct Button {
        const char* key;
        float x;
        int tag;
    };
    for (const Button& b : {Button{"c_charge_gold_list", 995, kGoldLog}, Button{"c_charge_diamond_list", 1295, kDiamondLog},
                            Button{"c_charge_list", 1595, kHistory}}) {
        ZQTouchSprite* button = ZQTouchSprite::createWithSpriteFrameName("Common2Button3.png", this, press);
        if (!button) continue;
        // Anchored at the lower left corner, so the negative y below starts the button beneath the
        // lower edge of the background.
        button->setAnchorPoint(eng::Vec2::ZERO);
        button->setPosition(DP(b.x, -98));
        bg->addChild(button, 100, b.tag);
        if (eng::Label* l = label(zqText(b.key, kSection), 42, eng::Color4B(88, 17, 1, 255))) {
            const eng::Size s = button->getContentSize();
            l->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.55f));
            button->addChild(l, 101);
        }
    }
    // The guard keeps an existing list, with its cells and its listener, if the view is built
    // again.
    if (!pListView) {
        pListView = eng::ui::ListView::create();
        pListView->setName("chargeProducts");
        pListView->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        pListView->setTouchEnabled(true);
        pListView->setBounceEnabled(true);
        pListView->setScrollBarEnabled(false);
        pListView->setItemsMargin(D(51));
        pListView->setBackGroundImageScale9Enabled(true);
        pListView->setContentSize(DS(1702, 520));
        pListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        pListView->setPosition(eng::Vec2(size.width * 0.5f, D(296)));
        // Called through ScrollView by name because ListView declares its own addEventListener for
        // item selection, which would hide the one that takes scroll events.
        pListView->ScrollView::addEventListener(
            [this](eng::Ref* sender, eng::ui::ScrollView::EventType type) { listviewScrollEvent(sender, type); });
        bg->addChild(pListView, 100);
    }
}

// Takes a Currency value, not a button tag. Anything other than Diamonds or Gold lights the
// exchange tab, so exactly one tab is shown as selected.
void ChargeLayer::setTabPictures(int tab) {
    const bool diamonds = tab == Currency::Diamonds, gold = tab == Currency::Gold;
    setFrame(m_pZuanShiBtn, diamonds ? "charge_btn_z_2.png" : "charge_btn_z_1.png");
    setFrame(m_pJinBiBtn, gold ? "charge_btn_j_2.png" : "charge_btn_j_1.png");
    setFrame(m_pDuiHuanBtn, !diamonds && !gold ? "charge_btn_d_2.png" : "charge_btn_d_1.png");
}

// One handler serves the tabs, the log buttons and the strip's VIP button, told apart by tag. A
// tab press changes the pictures at once but leaves m_CurTab alone; that moves when the reply
// arrives, and reflashListView then sets the pictures again from it. Until then the old products
// stay in the list.
void ChargeLayer::onTouchSpritePro(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kDiamondTab:
            setTabPictures(Currency::Diamonds);
            MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds);
            break;
        case kGoldTab:
            setTabPictures(Currency::Gold);
            MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Gold);
            break;
        // The exchange asks for the same menu id as the gold tab; the kind is what sets the two
        // requests apart, and onChargeMenu likewise needs both values to find the tab.
        case kExchangeTab:
            setTabPictures(Currency::GoldForDiamonds);
            MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Exchange, ChargeMenu::Gold);
            break;
        case kHistory:
            MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::History, ChargeMenu::HistoryFirstPage);
            break;
        case kGoldLog:
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::CurrencyLog, Currency::Gold);
            break;
        case kDiamondLog:
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::CurrencyLog, Currency::Diamonds);
            break;
        case kVipButton: {
            // Removing the window from its parent may release the last reference while this method
            // is still running. The extra reference keeps the object alive to the end of the
            // block.
            eng::RefPtr<ChargeLayer> keep(this);
            removeFromParentAndCleanup(true);
            if (VipLayer* vip = VipLayer::create()) {
                vip->setPosition(eng::Vec2::ZERO);
                addToRunning(vip, 200, 1025);
            }
            break;
        }
        default:
            break;
    }
}

// Reads the reply from the frame and passes it to onChargeMenu, which can also be given a record
// that has been read already. A reply that cannot be read changes nothing.
void ChargeLayer::parseChargeMenuInfo() {
    ChargeMenuReply reply;
    if (ChargeMenuReader::readChargeMenu(reply)) onChargeMenu(reply);
}

void ChargeLayer::onChargeMenu(const ChargeMenuReply& reply) {
    // Stored before the routing below, because the product and cash fillers redraw the VIP strip
    // from this string.
    vipGradeInfo = reply.vipGradeInfo;
    UserData* user = UserData::getInstance();
    // A result of 0 means that the reply belongs to no tab: the current tab and the balance line
    // are then left as they are. Otherwise m_CurTab must be set ahead of the routing, since the
    // cells built there read it to choose pictures and prices.
    const int tab = chargerules::centreTabFor(reply.kind, reply.menuId);
    if (tab) {
        m_CurTab = tab;
        // Diamonds are shown on the diamond tab; gold and the exchange both show the gold balance.
        if (m_CurJinBiLabel)
            m_CurJinBiLabel->setString(ZQXMLManager::getInstance()->formatZQString(
                tab == Currency::Diamonds ? "c_charge_zhuanshi_total" : "c_charge_jinbi_total", kSection,
                tab == Currency::Diamonds ? user->getGameDiamond() : user->getGameGold()));
    }
    centreLists().tryRoute(*this, int(chargerules::centreListFor(reply.kind, reply.menuId)), reply);
}

namespace {

// The items are stored first, then shown: a cell keeps no record, just a tag made from its index,
// so the stored list and the displayed one have to be the same.
void fillProducts(ChargeLayer& centre, const ChargeMenuReply& reply) {
    centre.setChargeFristMenus(reply.items);
    centre.reflashListView(reply.items);
    centre.reflashVipLayout();
}

// Differs from fillProducts in where the items are kept; the display is the same.
void fillCash(ChargeLayer& centre, const ChargeMenuReply& reply) {
    centre.setCashMenus(reply.items);
    centre.reflashListView(reply.items);
    centre.reflashVipLayout();
}

// The channels are stored before the second menu is opened, and the product list beneath stays
// untouched.
void fillChannels(ChargeLayer& centre, const ChargeMenuReply& reply) {
    centre.setChargeMenus(reply.items);
    centre.showSecondChargeMenu();
}

std::string centreListName(int list) { return "charge centre list " + std::to_string(list); }

}  // namespace

// Built at the first call and shared by all windows of this class, which is why a filler gets the
// window as an argument instead of holding one. A new kind of list needs a value in CentreList and
// a row here.
const MsgRoutes<ChargeLayer, const ChargeMenuReply&>& ChargeLayer::centreLists() {
    using chargerules::CentreList;
    static const MsgRoutes<ChargeLayer, const ChargeMenuReply&> kRoutes("the charge centre's lists",
                                                                        {
                                                                            {int(CentreList::Products), fillProducts},
                                                                            {int(CentreList::Cash), fillCash},
                                                                            {int(CentreList::Channels), fillChannels},
                                                                        },
                                                                        centreListName);
    return kRoutes;
}

// Replaces the cells with one per item. It reads m_CurTab throughout, so a caller has to set the
// tab first, as onChargeMenu does.
void ChargeLayer::reflashListView(const ChargeItems& items) {
    if (!pListView) return;
    pListView->removeAllItems();
    if (m_CurTab == Currency::GoldForDiamonds && m_TitleLabel) m_TitleLabel->setString(zqText("title_charge_jinbi", "Other"));
    // The reply has the last word on the tab pictures. If two tabs are pressed quickly, the
    // pictures end up matching the list that is really shown.
    setTabPictures(m_CurTab);
    for (size_t i = 0; i < items.size(); ++i)
        if (eng::ui::Widget* cell = dynamic_cast<eng::ui::Widget*>(createFristItem(items[i].get(), int(i))))
            pListView->pushBackCustomItem(cell);
}

// Builds one product: amount, bonus, picture, rewards, price and buy button. The index becomes the
// press tag and also picks the price text, so it must be the item's place in the stored list.
eng::Node* ChargeLayer::createFristItem(QVChargeData* item, int index) {
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setName("chargeCell");
    cell->setContentSize(DS(350, 520));
    cell->setTouchEnabled(true);
    const ZQPressSelector press = zq_press_selector(ChargeLayer::itemCallBack);
    // A display price above zero marks a product with a former price: it gets the other background
    // here and the struck-out price further down.
    const bool displayed = item->getDisplayMoney() > 0;
    ZQTouchSprite* back = ZQTouchSprite::createWithSpriteFrameName(
        displayed ? "charge_item_bg_zuanshi1.png" : "charge_item_bg_jinbi.png", this, press);
    if (!back) back = ZQTouchSprite::createWithFile("res/Images/Common/otherType.png", this, press);
    // The bare cell is returned instead of null, so it still takes its place in the list and the
    // cells after it do not move up.
    if (!back) return cell;
    back->setPosition(eng::Vec2(cell->getContentSize().width * 0.5f, cell->getContentSize().height * 0.5f));
    // The background and the buy button carry the same tag and the same handler, so a press on the
    // picture does what a press on the button does.
    cell->addChild(back, 1, kCellTagBase + index);
    const eng::Size b = back->getContentSize();
    // The exchange sells gold too, so it shares the gold pictures with the gold tab.
    const bool gold = m_CurTab == Currency::Gold || m_CurTab == Currency::GoldForDiamonds;
    eng::ui::Layout* amount = getNumLayout(item->getCash(), 38, 51, kDigits);
    amount->setName("cellAmount");
    amount->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    amount->setPosition(eng::Vec2(b.width * 0.55f, D(458)));
    back->addChild(amount, 1);
    // The bonus is shown as a number of its own beside the badge. The amount above and the picture
    // below follow the bought amount alone, unlike fillProductArea, which adds the two.
    if (item->getDonateCash() > 0) {
        if (eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("charge_zengsong.png")) {
            badge->setName("cellBonusBadge");
            badge->setPosition(DP(107, 398));
            back->addChild(badge, 1);
        }
        eng::ui::Layout* bonus = getNumLayout(item->getDonateCash(), 38, 51, kDigits);
        bonus->setName("cellBonus");
        bonus->setScale(0.8f);
        bonus->setAnchorPoint(eng::Vec2(0, 0.5f));
        bonus->setPosition(DP(142, 398));
        back->addChild(bonus, 1);
    }
    const std::string picture = std::string(gold ? "charge_jinbi_" : "charge_zuanshi_") +
                                std::to_string(chargerules::pictureIndex(item->getCash())) + ".png";
    if (eng::Sprite* p = eng::Sprite::createWithSpriteFrameName(picture)) {
        p->setName("cellPicture");
        p->setPosition(eng::Vec2(D(173), b.height * 0.5f));
        back->addChild(p, 1);
    }
    // Rewards that come with the product: one picture and count each, leftwards.
    const std::vector<std::string>& pictures = item->getMagicPicInfos();
    const std::vector<int>& counts = item->getMagicCounts();
    // Bounded by both lists, so a picture without a count is not shown. The first reward stands at
    // x 260 with its count at 236; the second is 140 further left, at 120 and 96.
    for (size_t i = 0; i < pictures.size() && i < counts.size(); ++i) {
        const float step = 140.f * float(i);
        if (eng::Sprite* reward = FactoryTools::getItemSprite(pictures[i])) {
            reward->setName("cellReward");
            reward->setScale(0.6f);
            reward->setPosition(DP(260 - step, 194));
            back->addChild(reward, 2);
        }
        if (eng::Label* count = label("x" + std::to_string(counts[i]), 30, eng::Color4B(254, 212, 68, 255))) {
            count->setName("cellRewardCount");
            count->setAnchorPoint(eng::Vec2(0, 0.5f));
            count->setPosition(DP(236 - step, 116));
            back->addChild(count, 2);
        }
    }
    if (displayed) {
        if (eng::Label* former = label(chargerules::displayPriceText(*item), 50, eng::Color4B(255, 255, 255, 255))) {
            former->setName("cellFormerPrice");
            former->setPosition(DP(170, 116));
            back->addChild(former, 1);
            // The former price struck through: a slanted rule as wide as the price.
            if (eng::Label* strike = label("___", 90, eng::Color4B(255, 255, 255, 255))) {
                // Underscores sit at the foot of their line, so this label is placed at height
                // 153, above the price at 116, for the rule to cross the digits.
                strike->setName("cellStrike");
                strike->setContentSize(former->getContentSize());
                strike->setPosition(DP(175, 153));
                strike->setRotation(12);
                back->addChild(strike, 2);
            }
        }
    }
    // On the exchange tab the menu data is a pair such as 3/5, shown after its caption. The pair
    // 0/0 means there is no count to show, and the line is left out.
    if (m_CurTab == Currency::GoldForDiamonds && item->getMenuData() != "0/0") {
        if (eng::Label* left = label(zqText("c_charge_duihuan_num2", kSection), 30, eng::Color4B(255, 225, 84, 255))) {
            left->setAnchorPoint(eng::Vec2(0, 0.5f));
            left->setPosition(DP(88, 116));
            back->addChild(left, 1);
            // Tests the first character: 0/5 is drawn in red, while 3/5 and 10/20 keep the yellow.
            const bool none = StringTool::startWith(item->getMenuData(), "0");
            if (eng::Label* count = label(item->getMenuData(), 30,
                                          none ? eng::Color4B(255, 0, 0, 255) : eng::Color4B(254, 201, 54, 255))) {
                count->setAnchorPoint(eng::Vec2(0, 0.5f));
                // Starts where the caption ends. Both are anchored at their left edge and share
                // one height, so they read as a single line whatever the caption's length.
                count->setPosition(eng::Vec2(left->getPositionX() + left->getContentSize().width, left->getPositionY()));
                back->addChild(count, 1);
            }
        }
    }
    ZQTouchSprite* buy = ZQTouchSprite::createWithSpriteFrameName("Common2Button1.png", this, press);
    if (buy) {
        buy->setPosition(DP(173, 50));
        back->addChild(buy, 1, kCellTagBase + index);
        const eng::Size s = buy->getContentSize();
        // An exchange is paid in diamonds, so its price is rich text with the diamond picture in
        // front of the number. The other tabs show a plain label chosen by cellPriceText from the
        // tab, the index and the loaded price texts.
        if (m_CurTab == Currency::GoldForDiamonds) {
            if (SuperRichText2* price = SuperRichText2::create(DS(264, 60))) {
                price->setPosition(DP(-10, 26));
                price->renderHtml(ZQXMLManager::getInstance()
                                      ->formatZQString("c_charge_duihuan_jinbi", kSection, "charge_damind.png",
                                                       item->getMoney())
                                      .c_str());
                buy->addChild(price, 1);
            }
        } else if (eng::Label* l = label(chargerules::cellPriceText(m_CurTab, index, m_PriceTexts,
                                                                     zqText("c_charge_buy", kSection)),
                                         46, eng::Color4B(88, 17, 1, 255))) {
            l->setName("cellPrice");
            l->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.55f));
            buy->addChild(l, 1);
        }
    }
    return cell;
}

// Rebuilds the strip from vipGradeInfo and the user's own grade. Everything on the strip is
// dropped first, so it can run after each reply without piling up nodes.
void ChargeLayer::reflashVipLayout() {
    if (!DescBg) return;
    DescBg->removeAllChildren();
    // The label was a child of the strip and has just been removed, so the pointer must not be
    // used again. Null tells updateVipInfo to make a new one; the bar and the line for the next
    // grade get new pointers below.
    pVipLvLabel = nullptr;
    UserData* user = UserData::getInstance();
    // The string holds the current amount, the amount for the next grade and a note, parted by
    // commas. From 300,1000,hello come 300, 1000 and hello; a missing piece counts as 0 or as an
    // empty note.
    const std::vector<std::string> pieces = StringTool::split(vipGradeInfo, ",");
    const long long current = pieces.size() > 0 ? StringTool::readBalance(pieces[0]) : 0;
    const long long next = pieces.size() > 1 ? StringTool::readBalance(pieces[1]) : 0;
    const std::string note = pieces.size() > 2 ? pieces[2] : "";
    const int grade = user->getVipGrade();
    eng::Sprite* badgeBg = eng::Sprite::createWithSpriteFrameName("vip_icon_bg.png");
    // The badge of the current grade is hung on this sprite, so an empty one is needed when the
    // frame is missing.
    if (!badgeBg) badgeBg = eng::Sprite::create();
    badgeBg->setName("chargeVipBadgeBg");
    badgeBg->setPosition(DP(265, 101));
    DescBg->addChild(badgeBg, 1000);
    if (ZQTouchSprite* vip = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button3.png", this, zq_press_selector(ChargeLayer::onTouchSpritePro))) {
        vip->setPosition(DP(1490, 95));
        DescBg->addChild(vip, 1001, kVipButton);
        m_pVipBtnLabel = label(zqText("c_charge_vip_desc", kSection), 38, eng::Color4B(88, 17, 1, 255));
        if (m_pVipBtnLabel) {
            const eng::Size s = vip->getContentSize();
            m_pVipBtnLabel->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.55f));
            vip->addChild(m_pVipBtnLabel, 1);
        }
    }
    if (eng::Scale9Sprite* track = eng::Scale9Sprite::createWithSpriteFrame(
            eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("vip_seek_bg.png"))) {
        track->setContentSize(DS(724, 44));
        track->setPosition(DP(653, 91));
        DescBg->addChild(track, 100);
    }
    eng::ui::Slider* bar = eng::ui::Slider::create();
    bar->setName("chargeVipBar");
    // Any status other than Active, a lapsed one included, gets the second bar picture.
    bar->loadProgressBarTexture(user->getVipStatus() != VipState::Active ? "vip_seek_pro2.png" : "vip_seek_pro.png",
                                eng::ui::Widget::TextureResType::PLIST);
    bar->setScale9Enabled(true);
    bar->setContentSize(DS(710, 40));
    bar->setPosition(DP(653, 91));
    // At the top grade there is nothing left to reach, so the bar is full whatever the amounts
    // say.
    bar->setPercent(grade >= RewardRules::kTopVipGrade ? 100 : chargerules::vipPercent(current, next));
    DescBg->addChild(bar, 100);
    pVipLvSlider = bar;
    // Two 64-bit numbers, the slash and the terminator need at most 42 characters. Below the top
    // grade the text reads 300/1000; at the top both sides show the second amount, to match the
    // full bar.
    char amounts[64];
    std::snprintf(amounts, sizeof amounts, "%lld/%lld", grade >= RewardRules::kTopVipGrade ? next : current, next);
    m_pVipNumLabel = eng::Label::createWithBMFont("res/Fonts/myVipNum.fnt", amounts, eng::TextHAlignment::CENTER);
    if (m_pVipNumLabel) {
        m_pVipNumLabel->setName("chargeVipNum");
        m_pVipNumLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pVipNumLabel->setPosition(DP(653, user->getpIsMyGameRetina() ? 91 : 74));
        DescBg->addChild(m_pVipNumLabel, 1002);
    }
    // The badges of the grade reached and of the next one, each with its number.
    vipBadge(badgeBg, grade, DP(89, 101), "chargeVipBadge");
    // There is no next badge at the top grade. This one is placed in the coordinates of the strip,
    // whereas the current badge is placed in those of its own background sprite.
    if (grade + 1 <= RewardRules::kTopVipGrade) vipBadge(DescBg, grade + 1, DP(1121, 117), "chargeVipNextBadge");
    // The ice picture covers the bar of a lapsed VIP who had reached a grade; at grade 0 there is
    // nothing to freeze.
    if (user->getVipStatus() == VipState::Lapsed && grade > 0)
        if (eng::Sprite* ice = eng::Sprite::createWithSpriteFrameName("vip_ice.png")) {
            ice->setName("chargeVipIce");
            ice->setPosition(DP(497, 92));
            DescBg->addChild(ice, 1001);
        }
    pVipLvNextDesc = SuperRichText2::create(DS(580, 36));
    if (SuperRichText2* line = pVipLvNextDesc) {
        line->setName("chargeVipNext");
        line->setColor(eng::Color3B(135, 64, 42));
        line->setAnchorPoint(eng::Vec2(0, 0.5f));
        // At the top grade the line stands apart, over the strip.
        line->setPosition(grade >= RewardRules::kTopVipGrade ? DP(1000, 737) : DP(453, 115));
        // With 300 of 1000 reached at grade 3 the line names the missing 700 and grade 4. When the
        // current amount has already passed the next one, the difference is held at 0 and not
        // shown as negative.
        const std::string markup =
            grade >= RewardRules::kTopVipGrade ? zqText("c_Charge_viplv15", kSection)
                        : ZQXMLManager::getInstance()->formatZQString(
                              "c_Charge_viplv", kSection, FactoryTools::formatMoney(next > current ? next - current : 0),
                              grade + 1);
        line->renderHtml(markup.c_str());
        DescBg->addChild(line, 1001, 1104);
    }
    if (!note.empty()) {
        if (eng::Label* l = label(note, 32, eng::Color4B(238, 197, 72, 255))) {
            l->setName("chargeVipNote");
            l->setAnchorPoint(eng::Vec2(0, 0.5f));
            l->setPosition(eng::Vec2(DescBg->getContentSize().width * 0.2f, DescBg->getContentSize().height * 0.15f));
            DescBg->addChild(l, 1001);
        }
    }
}

// Changes the standing strip without rebuilding it: the grade text, the bar and the line for the
// next grade. The values are not written to vipGradeInfo, so the next reflashVipLayout draws from
// that string again.
void ChargeLayer::updateVipInfo(int grade, long long current, long long next) {
    if (!DescBg) return;
    const bool top = grade >= RewardRules::kTopVipGrade;
    // Made at the first call after a rebuild and reused until the next one, so repeated updates do
    // not stack labels.
    if (!pVipLvLabel) {
        pVipLvLabel = label(" ", 36, eng::Color4B(255, 255, 255, 255));
        if (!pVipLvLabel) return;
        pVipLvLabel->setName("chargeVipGrade");
        pVipLvLabel->setPosition(DP(265, 101));
        DescBg->addChild(pVipLvLabel, 1002);
    }
    pVipLvLabel->setString("VIP" + std::to_string(grade));
    if (pVipLvSlider) pVipLvSlider->setPercent(top ? 100 : chargerules::vipPercent(current, next));
    if (pVipLvNextDesc) {
        const std::string markup =
            top ? zqText("c_Charge_viplv15", kSection)
                : ZQXMLManager::getInstance()->formatZQString(
                      "c_Charge_viplv", kSection, FactoryTools::formatMoney(next > current ? next - current : 0),
                      grade + 1);
        pVipLvNextDesc->renderHtml(markup.c_str());
    }
}

// Shows the privileges in place of the products. The lines are read into a local list first, so a
// reply that cannot be read leaves both the stored lines and the display unchanged.
void ChargeLayer::parseVIPPrivilegeDesc() {
    std::vector<std::string> privileges;
    if (!ChargeMenuReader::readVipPrivilegeDesc(privileges)) return;
    m_VipPrivileges = privileges;
    if (m_pPageSelect) m_pPageSelect->setVisible(false);
    if (m_pPageUnselect) m_pPageUnselect->setVisible(false);
    if (pListView) pListView->setVisible(false);
    if (!m_pVipPrivilegePanel) return;
    // Old lines go first; a second reply would otherwise be drawn over them.
    m_pVipPrivilegePanel->removeAllChildren();
    const eng::Size panel = m_pVipPrivilegePanel->getContentSize();
    for (size_t i = 0; i < m_VipPrivileges.size(); ++i)
        if (eng::Label* l = label(m_VipPrivileges[i], 36, eng::Color4B(135, 64, 42, 255))) {
            l->setName("chargeVipPrivilege");
            l->setAnchorPoint(eng::Vec2(0, 0.5f));
            // Lines run downwards from the top edge, 50 apart: in a panel 632 high the first
            // stands at 582 and the second at 532.
            l->setPosition(eng::Vec2(D(40), panel.height - D(50) * float(i + 1)));
            m_pVipPrivilegePanel->addChild(l, 1);
        }
    m_pVipPrivilegePanel->setVisible(true);
}

// Two pages are assumed: reaching the left end marks the first dot, reaching the right end the
// second, and other scroll events are ignored. The visibility of the first dot decides for both,
// so nothing happens while it is hidden.
void ChargeLayer::listviewScrollEvent(eng::Ref*, eng::ui::ScrollView::EventType eventType) {
    if (!m_pPageSelect || !m_pPageUnselect || !m_pPageSelect->isVisible()) return;
    if (eventType == eng::ui::ScrollView::EventType::SCROLL_TO_LEFT) {
        m_pPageSelect->setSpriteFrame("charge_page_select.png");
        m_pPageUnselect->setSpriteFrame("charge_page_uselect.png");
    } else if (eventType == eng::ui::ScrollView::EventType::SCROLL_TO_RIGHT) {
        m_pPageSelect->setSpriteFrame("charge_page_uselect.png");
        m_pPageUnselect->setSpriteFrame("charge_page_select.png");
    }
}

// Puts a grade's badge on the given parent, in that parent's coordinates. When the picture is
// missing, a text such as VIP3 takes its place under the same name, so a lookup by name finds
// either form.
void ChargeLayer::vipBadge(eng::Node* parent, int grade, const eng::Vec2& at, const char* name) {
    const std::string frame = UserData::getVipIconName(grade);
    eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName(frame);
    if (!badge) {
        eng::log("ChargeLayer: no VIP badge picture \"%s\"; the grade is shown as text", frame.c_str());
        if (eng::Label* text = label("VIP" + std::to_string(grade), 36, eng::Color4B(255, 255, 255, 255))) {
            text->setName(name);
            text->setPosition(at);
            parent->addChild(text, 1001);
        }
        return;
    }
    badge->setName(name);
    badge->setPosition(at);
    // Grade 0 means no grade has been reached yet, so its badge is shown in grey.
    if (grade == 0) ZQShanderFactory::convSpriteGray(badge);
    parent->addChild(badge, 1001);
    if (eng::Label* number = label(std::to_string(grade), 36, eng::Color4B(255, 255, 255, 255))) {
        number->setName("vipBadgeNumber");
        const eng::Size s = badge->getContentSize();
        // Placed by shares of the badge's size, towards its lower right, so the number keeps its
        // spot on pictures of different sizes.
        number->setPosition(eng::Vec2(s.width * 0.7f, s.height * 0.25f));
        badge->addChild(number, 1);
    }
}

// The picture shrinks slightly while pressed and returns to full size on release and on cancel
// alike, so it cannot stay small. Details are asked for on release alone. The tag is sent as the
// item's id, so a picture using this handler must carry the id there, as fillProductArea sets it
// for rewards.
void ChargeLayer::isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    eng::ui::ImageView* picture = dynamic_cast<eng::ui::ImageView*>(sender);
    if (!picture) return;
    if (type == eng::ui::Widget::TouchEventType::BEGAN) {
        picture->setScale(0.98f);
    } else if (type == eng::ui::Widget::TouchEventType::ENDED) {
        picture->setScale(1.f);
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemDetails, kGameId, picture->getTag());
    } else if (type == eng::ui::Widget::TouchEventType::CANCELED) {
        picture->setScale(1.f);
    }
}

// The request goes out first, then the dialog is closed if it is still open. Removing this window
// comes last, because the object may be gone after that and no member may be touched.
void ChargeLayer::sendChargeMsg(eng::Ref*) {
    MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds);
    if (CommDialog* dialog = findWindowByName<CommDialog>("chargeNoDiamonds")) dialog->removeFromParentAndCleanup(true);
    removeFromParentAndCleanup(true);
}

// A log that cannot be read opens no dialog and leaves the earlier lines in place. The lines are
// stored in the member before the dialog is created, since that is the list it is given.
void ChargeLayer::parseBankBeanList() {
    BankBeanLog log;
    if (!ChargeMenuReader::readBankBeanList(log)) return;
    m_LogLines = log.lines;
    if (BankBeanLogDialog* dialog = BankBeanLogDialog::create(log.type, m_LogLines)) {
        dialog->setPosition(eng::Vec2::ZERO);
        addToRunning(dialog, 1000);
    }
}
