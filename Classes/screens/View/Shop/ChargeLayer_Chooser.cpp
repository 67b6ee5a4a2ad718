// The charge centre's pay-channel chooser: a product press, the wait and the channel request, the
#include "Control/Data/ShopKinds.h"
// channels with the first selected, the price, and the pay button (or the exchange on tab 3).
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "View/Shop/ChargeChooserKit.h"
#include "View/Shop/ChargeLayer.h"
#include "base/Console.h"
#include "ui/Layout.h"

namespace {

constexpr const char* kSection = "ChargeLayer";

using chargekit::label;

// x and y are fractions of the dialog background, not points: 0.5 and 0.6 on a background of 800
// by 600 put the text at (400, 360). Without a dialog, a background or a label nothing is added,
// and the dialog still shows without that line.
void addCentred(CommDialog* dialog, const std::string& text, float size, const eng::Color4B& colour, float x, float y) {
    eng::Sprite* bg = dialog ? dialog->getpBg() : nullptr;
    if (!bg) return;
    if (eng::Label* l = label(text, size, colour)) {
        l->setPosition(eng::Vec2(bg->getContentSize().width * x, bg->getContentSize().height * y));
        bg->addChild(l, 100);
    }
}

}  // namespace

// Looked up by name on each call instead of being kept as a pointer, so the answer is null once
// the chooser is gone. It is also null while showSecondChargeMenu is still building one.
CommDialog* ChargeLayer::getChooser() const { return findWindowByName<CommDialog>(kChooserName); }

void ChargeLayer::closeChooser() {
    if (CommDialog* chooser = getChooser()) chooser->removeFromParentAndCleanup(true);
    // Both point at children of the chooser just removed. updataChargeSecondInfo tests the info
    // line for null before drawing, so a stale pointer here would make it draw into a destroyed
    // node.
    pChargeInfoSuperTxt = nullptr;
    m_pChooserLayout = nullptr;
}

// The cell's tag carries its place in the list: tag 10003 is index 3, and with three products only
// 10000 to 10002 are accepted. Diamonds and gold must first fetch their pay channels, so the
// chooser comes later; an exchange has all it needs in CashMenus and is decided at once.
void ChargeLayer::itemCallBack(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int index = node->getTag() - kCellTagBase;
    if (m_CurTab == Currency::Diamonds || m_CurTab == Currency::Gold) {
        if (index < 0 || size_t(index) >= ChargeFristMenus.size()) return;
        // The loading view stays up through the delay and the request. showSecondChargeMenu takes
        // it down, either when no channel came or once the price has been looked up.
        GlobalView::getInstance()->showLoading();
        // Only the id is kept here. The selected record is taken later from the channel list, as
        // the order needs a channel and not the product entry.
        m_SelItemId = ChargeFristMenus[size_t(index)]->getItemId();
        scheduleOnce(&ChargeLayer::loadPrice, 1.0f);
        return;
    }
    if (index < 0 || size_t(index) >= CashMenus.size()) return;
    // The RefPtr keeps the record alive even if CashMenus is replaced while the chooser is open.
    m_pSelChargeData = CashMenus[size_t(index)];
    // Tested before the balance, so a player who has no exchanges left is told that, even when the
    // diamonds would not suffice either.
    if (chargerules::exchangeUsedUp(m_pSelChargeData->getMenuData())) {
        CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), nullptr, nullptr, false);
        if (!dialog) return;
        dialog->setName("chargeNoExchange");
        addCentred(dialog, zqText("c_charge_no_num1", kSection), 46, eng::Color4B(135, 64, 42, 255), 0.5f, 0.6f);
        addCentred(dialog, zqText("c_charge_no_num2", kSection), 46, eng::Color4B(135, 64, 42, 255), 0.5f, 0.5f);
        dialog->ShowFrame();
        return;
    }
    // An exact balance is enough: for a price of 100, a balance of 100 opens the chooser and 99
    // leads to the dialog below.
    if (StringTool::readBalance(UserData::getInstance()->getGameDiamond()) >= m_pSelChargeData->getMoney()) {
        showSecondChargeMenu();
        return;
    }
    CommDialog* dialog = CommDialog::createOneBtn(zqText("c_charge_zuanshi_title", kSection), this,
                                                  zq_press_selector(ChargeLayer::sendChargeMsg), false);
    if (!dialog) return;
    dialog->setName("chargeNoDiamonds");
    addCentred(dialog, zqText("c_charge_no_dimand", kSection), 42, eng::Color4B(255, 225, 84, 255), 0.5f, 0.6f);
    if (eng::Label* title = label("温馨提示", 72, eng::Color4B(92, 48, 0, 255))) {
        title->setPosition(DP(637, 656));
        dialog->getpBg()->addChild(title, 100);
    }
    dialog->ShowFrame();
}

// m_SelItemId is read when the timer fires, not when the cell is pressed, so a second press during
// the wait decides which product is requested.
void ChargeLayer::loadPrice(float) { MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, m_SelItemId); }

// Expects ChargeMenus to be filled on the diamond and gold tabs, and m_pSelChargeData to be set by
// itemCallBack on the exchange tab. The window is built completely before ShowFrame, so a missing
// store price can still abandon it unseen.
void ChargeLayer::showSecondChargeMenu() {
    const bool exchange = m_CurTab == Currency::GoldForDiamonds;
    // A channel reply without records opens nothing: an earlier selection is not offered again.
    if (!exchange && ChargeMenus.empty()) {
        eng::log("ChargeLayer: no pay channel for product %d", m_SelItemId);
        GlobalView::getInstance()->closeLoading();
        return;
    }
    // The first channel is selected from the start, so the pay button has a record to order even
    // if no channel is pressed.
    if (!exchange) m_pSelChargeData = ChargeMenus.front();
    if (!m_pSelChargeData) return;
    // Must come before the new window takes the name, so that getChooser cannot meet two of them,
    // and before the pointers to the info line and product area are set, because it clears both.
    closeChooser();
    CommDialog* chooser = CommDialog::createCommon();
    if (!chooser || !chooser->getpBg()) return;
    chooser->setName(kChooserName);
    eng::Sprite* bg = chooser->getpBg();
    const eng::Size size = bg->getContentSize();
    const std::string title = m_CurTab == Currency::Gold ? std::string("购买金币")
                              : exchange    ? zqText("c_charge_jinbi_title", kSection)
                                            : zqText("c_charge_zuanshi_title", kSection);
    if (eng::Label* l = label(title, 60, eng::Color4B(92, 48, 0, 255))) {
        l->setName("chooserTitle");
        l->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.93f));
        bg->addChild(l, 1001);
    }
    if (exchange) {
        // A count text of "0/0" draws no line at all; any other text, such as "2/5", is shown as
        // it was received.
        if (m_pSelChargeData->getMenuData() != "0/0") {
            if (eng::Label* left = label(zqText("c_charge_duihuan_num", kSection), 48, eng::Color4B(255, 225, 84, 255))) {
                left->setAnchorPoint(eng::Vec2(0, 0.5f));
                left->setPosition(DP(91, 105));
                bg->addChild(left, 1001);
                if (eng::Label* count = label(m_pSelChargeData->getMenuData(), 48, eng::Color4B(255, 69, 11, 255))) {
                    count->setName("chooserExchangeCount");
                    count->setAnchorPoint(eng::Vec2(0, 0.5f));
                    // Both labels are anchored at their left middle, so the count starts just past
                    // the caption: a caption at x 90 that is 200 wide puts it at 90 + 204 = 294.
                    count->setPosition(
                        eng::Vec2(left->getPositionX() + 1.02f * left->getContentSize().width, left->getPositionY()));
                    bg->addChild(count, 1001);
                }
            }
        }
    } else if (chargekit::addChannelButtons(bg, ChargeMenus, this, zq_press_selector(ChargeLayer::typeCallBack),
                                            chargekit::kOtherTypeFile) > 0) {
        // The two tip lines appear only when at least one channel button was added.
        const eng::Color4B tip(135, 64, 42, 255);
        if (eng::Label* l = label(zqText("c_charge_tip_label1", kSection), 32, tip)) {
            l->setPosition(eng::Vec2(size.width * 0.26f, size.height * 0.12f));
            bg->addChild(l, 101);
        }
        if (eng::Label* l = label(zqText("c_charge_tip_label2", kSection), 32, tip)) {
            l->setPosition(eng::Vec2(size.width * 0.27f, size.height * 0.07f));
            bg->addChild(l, 101);
        }
    }
    pChargeInfoSuperTxt = SuperRichText2::create(DS(1116, 36));
    if (pChargeInfoSuperTxt) {
        pChargeInfoSuperTxt->setName("chooserInfo");
        pChargeInfoSuperTxt->setPosition(eng::Vec2(size.width * 0.05f, size.height * 0.77f));
        bg->addChild(pChargeInfoSuperTxt, 101);
    }
    eng::ui::Layout* area = eng::ui::Layout::create();
    area->setName("chooserProducts");
    area->setContentSize(DS(1116, 300));
    area->setPosition(eng::Vec2(size.width * 0.05f, size.height * 0.28f));
    m_pChooserLayout = area;
    ZQTouchSprite* pay = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                  zq_press_selector(ChargeLayer::onPaySpritePro));
    if (pay) {
        pay->setPosition(DP(1000, 100));
        bg->addChild(pay, 102, chargekit::kPayButtonTag);
    }
    // Needs the selected record, the info line and the product area in place, since it fills the
    // latter two from the first.
    updataChargeSecondInfo();
    if (exchange) {
        // The exchange is paid in diamonds: the diamond picture and the amount, drawn as markup on
        // the button, which stands nearer the middle as it has no channel beside it.
        if (pay) {
            pay->setPosition(DP(897, 100));
            if (SuperRichText2* price = SuperRichText2::create(DS(284, 80))) {
                price->setName("payPrice");
                price->setPosition(eng::Vec2(0, D(20)));
                price->renderHtml(ZQXMLManager::getInstance()
                                      ->formatZQString("c_charge_duihuan_jinbi2", kSection, "charge_damind.png",
                                                       m_pSelChargeData->getMoney())
                                      .c_str());
                pay->addChild(price, 1);
            }
        }
    } else {
        const std::string price = PlantformChargeUtils::getInstance()->getPriceInfo(m_pSelChargeData->getMenuData());
        // Closed before the price is tested, so the loading view goes whether or not the store
        // knows the price. The exchange never opened it.
        GlobalView::getInstance()->closeLoading();
        if (price.empty()) {
            ZQToast::makeText(zqText("reconnect_tip", "NetworkTip"), 3.0f);
            // The chooser stays unshown and the area unattached, so nothing here keeps them alive;
            // the pointers are cleared so that no later call reaches into them.
            pChargeInfoSuperTxt = nullptr;
            m_pChooserLayout = nullptr;
            return;
        }
        chargekit::setPayLabel(pay, price, 46);
    }
    bg->addChild(area, 101);
    chooser->ShowFrame();
}

void ChargeLayer::typeCallBack(eng::Ref* sender) {
    CommDialog* chooser = getChooser();
    const int index = chargekit::channelIndex(sender, ChargeMenus.size());
    // An open chooser is required before anything else, because updataChargeSecondInfo draws
    // through bare pointers to its children. The button's index is used directly in ChargeMenus,
    // so buttons and list must stem from the same reply.
    if (!chooser || index < 0) return;
    chargekit::markChannel(chooser->getpBg(), ChargeMenus.size(), index);
    m_pSelChargeData = ChargeMenus[size_t(index)];
    updataChargeSecondInfo();
}

void ChargeLayer::updataChargeSecondInfo() {
    if (!m_pSelChargeData) return;
    // The exchange tab counts as gold too, since gold is what the player receives there; only the
    // payment differs.
    const bool gold = m_CurTab == Currency::Gold || m_CurTab == Currency::GoldForDiamonds;
    if (pChargeInfoSuperTxt) pChargeInfoSuperTxt->renderHtml(chargekit::infoMarkup(gold, *m_pSelChargeData).c_str());
    // The callback captures a bare this, so the layer has to outlive the cells it is given to.
    chargekit::fillProductArea(m_pChooserLayout, *m_pSelChargeData, gold, 48, {48, eng::Color4B(255, 225, 84, 255)},
                               [this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { isItemClick(s, t); });
    // Only the open chooser's pay button: while the chooser is being built it is not on screen
    // yet, and it takes the store's price (or the exchange's diamonds) afterwards.
    if (CommDialog* chooser = getChooser()) chargekit::relabelPay(chooser->getpBg(), *m_pSelChargeData);
}

void ChargeLayer::onPaySpritePro(eng::Ref*) {
    if (!m_pSelChargeData) return;
    if (m_CurTab == Currency::GoldForDiamonds)
        MsgChargeRequest::requestJinbiChange(m_pSelChargeData->getItemId());
    else
        pay();
    // Comes last because the pressed button is a child of the chooser and goes with it. The
    // chooser closes as soon as the request is made, without waiting for its outcome.
    closeChooser();
}

void ChargeLayer::pay() {
    // The order gets a bare pointer; m_pSelChargeData goes on holding the record after the chooser
    // has closed.
    if (m_pSelChargeData) PlantformChargeUtils::getInstance()->requestOrder(m_pSelChargeData.get());
}

// Price i in m_PriceTexts belongs to id i in m_DiamondProductIds, but the list may be shorter:
// with four ids and no price for the third, it ends with two entries. Stopping at the first gap
// also shows the toast just once. The gold ids are stored without a price lookup.
void ChargeLayer::loadGooglePrice() {
    m_DiamondProductIds = StringTool::splitByArr(zqText("diamond_product_id_data", kSection), ",");
    m_GoldProductIds = StringTool::splitByArr(zqText("gold_product_id_data", kSection), ",");
    m_PriceTexts.clear();
    for (const std::string& id : m_DiamondProductIds) {
        const std::string price = PlantformChargeUtils::getInstance()->getPriceInfo(id);
        if (price.empty()) {
            ZQToast::makeText(zqText("reconnect_tip", "NetworkTip"), 3.0f);
            break;
        }
        m_PriceTexts.push_back(price);
    }
}
