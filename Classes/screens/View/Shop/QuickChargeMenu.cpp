#include "View/Shop/QuickChargeMenu.h"
#include "Control/Data/ShopKinds.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "View/Shop/ChargeChooserKit.h"
#include "View/Shop/ChargeMenuReader.h"
#include "base/Console.h"
#include "ui/Layout.h"

QuickChargeMenu* QuickChargeMenu::show(const QuickChargeReply& reply, const Policy& policy) {
    GlobalView::getInstance()->closeLoading();
    // A reply without items opens nothing: there is no earlier selection to offer.
    if (reply.items.empty()) {
        eng::log("QuickChargeMenu: %d items, no menu", reply.count);
        return nullptr;
    }
    const std::string price = PlantformChargeUtils::getInstance()->getPriceInfo(reply.items.front()->getMenuData());
    if (price.empty()) {
        ZQToast::makeText(zqText("reconnect_tip", "NetworkTip"), 3.0f);
        return nullptr;
    }
    QuickChargeMenu* menu = new QuickChargeMenu();
    if (!menu->initCommon() || !menu->build(reply, policy)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    chargekit::setPayLabel(menu->getpBg()->getChildByTag(chargekit::kPayButtonTag), price, 56);
    menu->ShowFrame();
    return menu;
}

bool QuickChargeMenu::build(const QuickChargeReply& reply, const Policy& policy) {
    eng::Sprite* bg = getpBg();
    if (!bg) return false;
    setName(kName);
    m_items = reply.items;
    m_policy = policy;
    m_selected = m_items.front();
    const eng::Size size = bg->getContentSize();
    if (eng::Label* title = eng::Label::createWithTTF(reply.title, kFont, D(50))) {
        title->setName("quickChargeTitle");
        title->setTextColor(eng::Color4B(92, 48, 0, 255));
        title->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.93f));
        bg->addChild(title, 1001);
    }
    if (policy.closeTag) {
        if (getmClose()) getmClose()->setVisible(false);
        if (ZQTouchSprite* close =
                ZQTouchSprite::createWithSpriteFrameName("Common2Close.png", policy.closeTarget, policy.closePress)) {
            close->setTag(policy.closeTag);
            close->setPosition(DP(1245, 703));
            bg->addChild(close, 1001);
        }
    }
    chargekit::addChannelButtons(bg, m_items, this, zq_press_selector(QuickChargeMenu::typeCallBack),
                                 chargekit::kOtherTypeFile, policy.type11Picture);
    m_info = SuperRichText::create(DS(1116, 36));
    if (m_policy.setInfoLine) m_policy.setInfoLine(m_info);
    if (m_info) {
        m_info->setName("quickChargeInfo");
        m_info->setPosition(eng::Vec2(size.width * 0.05f, size.height * 0.77f));
        bg->addChild(m_info, 101);
    }
    eng::ui::Layout* area = eng::ui::Layout::create();
    area->setName("quickChargeProducts");
    area->setContentSize(DS(1116, 300));
    area->setPosition(eng::Vec2(size.width * 0.05f, size.height * 0.28f));
    bg->addChild(area, 101);
    m_area = area;
    if (ZQTouchSprite* pay = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(QuickChargeMenu::onPaySpritePro))) {
        pay->setPosition(DP(1000, 100));
        bg->addChild(pay, 102, chargekit::kPayButtonTag);
    }
    showSelected();
    return true;
}

void QuickChargeMenu::showSelected() {
    if (!m_selected) return;
    const bool gold = m_selected->getCashType() == Currency::Gold;
    if (m_info) m_info->renderHtml(chargekit::infoMarkup(gold, *m_selected).c_str());
    chargekit::fillProductArea(m_area, *m_selected, gold, 32, {36, eng::Color4B(135, 64, 42, 255)},
                               m_policy.frameTouch);
}

void QuickChargeMenu::typeCallBack(eng::Ref* sender) {
    const int index = chargekit::channelIndex(sender, m_items.size());
    if (index < 0) return;
    chargekit::markChannel(getpBg(), m_items.size(), index);
    m_selected = m_items[size_t(index)];
    // The information line, the product area and the price are redrawn for the chosen channel:
    // the first channel's, kept as they were, would be stale. A channel the store does not price
    // shows its record's own "￥" amount.
    showSelected();
    chargekit::repricePay(getpBg(), *m_selected, true);
}

void QuickChargeMenu::onPaySpritePro(eng::Ref*) {
    if (!m_selected) return;
    eng::RefPtr<QuickChargeMenu> keep(this);
    PlantformChargeUtils::getInstance()->requestOrder(m_selected.get());
    if (m_policy.closeOnPay) removeFromParentAndCleanup(true);
}

void QuickChargeMenu::onExit() {
    CommDialog::onExit();
    if (m_policy.getInfoLine && m_policy.setInfoLine && m_policy.getInfoLine() == m_info) m_policy.setInfoLine(nullptr);
}

QuickChargeMenu* QuickChargeMenu::open() { return findWindowByName<QuickChargeMenu>(kName); }

void QuickChargeMenu::pressChannel(eng::Ref* sender) {
    if (QuickChargeMenu* menu = open()) menu->typeCallBack(sender);
}

void QuickChargeMenu::pressPay(eng::Ref* sender) {
    if (QuickChargeMenu* menu = open()) menu->onPaySpritePro(sender);
}

bool QuickChargeMenu::readTableMenu(ChargeItems& items, QuickChargeReply& stored) {
    QuickChargeReply reply;
    // A menu cut short is dropped: the items, the stored reply and the wait stay as they were.
    if (!ChargeMenuReader::readQuickChargeMenu(reply, false)) return false;
    items = reply.items;
    stored = reply;
    if (reply.count == 0) {
        // The wait ends with the reply even when it offers nothing: with no menu to take its place,
        // a spinner still up would cover the table until its own timeout. The reply's arrival has
        // normally taken it away already, but no reading of it relies on that.
        GlobalView::getInstance()->closeLoading();
        return false;
    }
    return true;
}
