/*
 * Builds the pay dialog for a list of channels, keeps track of the chosen one and sends the order
 * for it. show settles the price first, then replaces the previous dialog, stores the channels and
 * selects the first of them. A channel press moves the selection and refreshes the price, and a
 * pay press orders whatever is selected and closes the dialog. These steps share the channel list,
 * the selection and the dialog reference; dismiss clears only the last.
 */
#include "View/Shop/OfferChooser.h"
#include <algorithm>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "BaseCore/UiBuild.h"
#include "View/Shop/ChargeChooserKit.h"
#include "base/Console.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

OfferChooser* OfferChooser::create(const Style& style) { return eng::createAutoreleased<OfferChooser>(style); }

bool OfferChooser::init(const Style& style) {
    m_style = style;
    return true;
}

// The dialog's buttons press into this object, so the dialog is taken down along with it.
OfferChooser::~OfferChooser() { dismiss(); }

CommDialog* OfferChooser::getpChooser() const {
    // A dialog that was closed by other means is still referenced here but has no parent, so it is
    // reported as null.
    return m_pChooser && m_pChooser->getParent() ? m_pChooser.get() : nullptr;
}

void OfferChooser::dismiss() {
    // The parent test covers a dialog that has already left the screen. The reference is dropped
    // in both cases, so a second call does nothing.
    if (m_pChooser && m_pChooser->getParent()) m_pChooser->removeFromParentAndCleanup(true);
    m_pChooser = nullptr;
}

float OfferChooser::rewardsWidth(int rewards, float widest) { return UiBuild::widthByCount(rewards, 916, widest, 588); }

bool OfferChooser::show(const ChargeItems& channels, const std::string& title, const std::string& description) {
    // The first channel supplies the price, the rewards and the initial selection, so an empty
    // list cannot be shown.
    if (channels.empty()) return false;
    QVChargeData* first = channels[0].get();
    std::string price;
    if (m_style.storePrice) {
        price = PlantformChargeUtils::getInstance()->getPriceInfo(first->getMenuData());
        eng::log("priceInfo---------->>%s", price.c_str());
        // Comes before the empty-price test so that the wait indicator is closed on the failure
        // path too.
        if (m_style.closesWait) GlobalView::getInstance()->closeLoading();
        // An empty store price counts as a failed lookup: the player gets the network tip and no
        // dialog that could not name its price.
        if (price.empty()) {
            ZQToast::makeText(zqText("reconnect_tip", "NetworkTip"), 3);
            return false;
        }
    } else {
        price = chargerules::priceText(*first);
    }
    // Placed after the price check, so a refusal above leaves an earlier dialog standing, while
    // from here on the old one is gone.
    dismiss();
    CommDialog* dialog = CommDialog::createCommon();
    if (!dialog) return false;
    ChargeMenus = channels;
    m_pChooser = dialog;
    if (!m_style.name.empty()) dialog->setName(m_style.name);
    eng::Sprite* bg = dialog->getpBg();
    const eng::Size bs = bg->getContentSize();

    eng::Label* t = label(title, 72, eng::Color3B(92, 48, 0));
    t->setPosition(bs.width * 0.5f, bs.height * 0.93f);
    bg->addChild(t, 1001);
    // A window that wants to handle closing itself gets its own button, pressed into its target
    // with its tag, and the dialog's built-in one is hidden so that two do not show.
    if (m_style.closeTarget) {
        if (dialog->getmClose()) dialog->getmClose()->setVisible(false);
        if (ZQTouchSprite* close =
                ZQTouchSprite::createWithSpriteFrameName("Common2Close.png", m_style.closeTarget, m_style.closePress)) {
            close->setTag(m_style.closeTag);
            close->setPosition(DP(1245, 703));
            bg->addChild(close, 1001);
        }
    }
    // The size makes the text wrap within 78 percent of the dialog's width.
    eng::Label* d = label(description, m_style.descriptionSize, m_style.descriptionColour,
                          eng::Size(bs.width * 0.78f, D(250)));
    d->setPosition(bs.width * 0.5f, bs.height * m_style.descriptionY);
    bg->addChild(d, 1001);

    if (m_style.rewards) {
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setBackGroundImageScale9Enabled(true);
        list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        list->setItemsMargin(D(36));
        list->setName(m_style.rewardsName);
        const int rewards = chargerules::rewardCount(first->getMagicNum());
        // The row's width follows the stated reward count, while the number of tiles below can be
        // smaller.
        list->setContentSize(DS(rewardsWidth(rewards, m_style.widestRewards), 187));
        list->setPosition(eng::Vec2(bs.width * 0.5f, bs.height * m_style.rewardsY));
        // Tiles stop at the shortest of the three parallel lists: with 4 rewards stated but only 3
        // pictures, 3 tiles are built and no list is read past its end.
        const size_t n = std::min({size_t(rewards), first->getMagicNames().size(), first->getMagicCounts().size(),
                                   first->getMagicPicInfos().size()});
        for (size_t j = 0; j < n; ++j) {
            eng::ui::Layout* row = eng::ui::Layout::create();
            row->setContentSize(DS(180, 272));
            eng::Scale9Sprite* tile = eng::Scale9Sprite::create("res/Images/Common/goods_item_bg.png");
            // Without the picture an empty tile is used, so the reward's icon and name still have
            // a parent to sit on.
            if (!tile) tile = eng::Scale9Sprite::create();
            tile->setContentSize(DS(177, 180));
            tile->setPosition(row->getContentSize().width / 2, row->getContentSize().height / 2);
            row->addChild(tile);
            const eng::Size ts = tile->getContentSize();
            eng::Sprite* pic = picture(FactoryTools::getItemPicturePath(first->getMagicPicInfos()[j]));
            pic->setScale(0.5f);
            pic->setPosition(ts.width * 0.5f, ts.height * 0.6f);
            tile->addChild(pic);
            eng::Label* name = label(ZQXMLManager::getInstance()->formatZQString("vip_txt_name_num", "VipLayer",
                                                                                first->getMagicNames()[j],
                                                                                first->getMagicCounts()[j]),
                                     30, eng::Color3B::WHITE);
            name->setPosition(ts.width * 0.5f, ts.height * 0.12f);
            tile->addChild(name);
            list->pushBackCustomItem(row);
        }
        bg->addChild(list, 1001);
    }

    // Every channel, the text-message one included, answers here: the quick-charge menu's handler
    // would pick from the quick-charge list, not from these channels.
    chargekit::addChannelButtons(bg, ChargeMenus, this, zq_press_selector(OfferChooser::typeCallBack),
                                 m_style.otherPicture, m_style.type11Picture);
    // A pay press with no channel press before it orders this record, the same one the price was
    // read from.
    m_pSelChargeData = first;
    if (ZQTouchSprite* pay = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(OfferChooser::onPaySpritePro))) {
        pay->setPosition(DP(1000, 100));
        // The tag marks the pay button among the background's children; a later reprice is handed
        // the background, not the button.
        bg->addChild(pay, 102, chargekit::kPayButtonTag);
        chargekit::setPayLabel(pay, price, 56);
    }
    dialog->ShowFrame();
    return true;
}

void OfferChooser::typeCallBack(eng::Ref* sender) {
    // A sender that matches no channel gives a negative index, and a closed dialog gives null.
    // Either way the selection stays as it was.
    const int n = chargekit::channelIndex(sender, ChargeMenus.size());
    CommDialog* dialog = getpChooser();
    if (n < 0 || !dialog) return;
    chargekit::markChannel(dialog->getpBg(), ChargeMenus.size(), n);
    // Holds a reference of its own, so the record lives on even if the channel list is replaced by
    // another show.
    m_pSelChargeData = ChargeMenus[size_t(n)];
    // Refreshed for the chosen channel: the first channel's price, kept as it was, would be stale.
    // A channel the store does not price shows its record's own "￥" amount.
    chargekit::repricePay(dialog->getpBg(), *m_pSelChargeData, m_style.storePrice);
}

void OfferChooser::onPaySpritePro(eng::Ref*) {
    // The order goes out before the dialog is removed. dismiss leaves the selection and the
    // channels alone, and it runs even when nothing was selected.
    if (m_pSelChargeData) PlantformChargeUtils::getInstance()->requestOrder(m_pSelChargeData.get());
    dismiss();
}

OfferChooser::Style OfferChooser::giftPackStyle() {
    Style s;
    s.descriptionSize = 36;
    s.descriptionColour = eng::Color3B(255, 240, 0);
    s.descriptionY = 0.68f;
    s.rewardsY = 0.41f;
    s.widestRewards = 916;
    s.storePrice = true;
    // Has an effect here because storePrice is set: show looks at closesWait only on the
    // store-price path.
    s.closesWait = true;
    s.otherPicture = chargekit::kWeixinFrame;
    return s;
}
