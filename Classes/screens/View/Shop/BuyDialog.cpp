/*
 * Offers one shop item for sale and carries the purchase through to its result. The item and store
 * id are stored at init; the view is drawn from them and the buy button sends them, or asks for a
 * charge menu when the balance is too low. The dialog then stays open until the reply arrives,
 * which is shown as a toast, passed to the parent shop on success, and ends the dialog.
 */
#include "View/Shop/BuyDialog.h"
#include "Control/Data/ShopKinds.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "BaseCore/UiBuild.h"
#include "View/Shop/PropShopLayer.h"
#include "View/Shop/ShopRead.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

namespace {
constexpr const char* kShopSection = "PropShopLayer";
}

// An item with id 0 yields null, so callers must check the result before adding it.
BuyDialog* BuyDialog::create(PropDataStruct& prop, int storeId) {
    if (prop.propId == 0) return nullptr;
    return eng::createAutoreleasedWith<BuyDialog>([&](BuyDialog* d) { return d->init(prop, storeId); });
}

bool BuyDialog::init(PropDataStruct& prop, int storeId) {
    eng::Size vs = eng::Director::getInstance()->getVisibleSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 128), vs.width, vs.height)) return false;
    setName("BuyDialog");
    // Item and store id must be in place before createView, which reads the price, picture and
    // texts from m_prop.
    m_prop = prop;
    m_StoreId = storeId;
    createView();
    return true;
}

void BuyDialog::createView() {
    eng::Sprite* bg = frame("prop_sale_bg.png");
    bg->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(bg, 1000);
    if (eng::Sprite* pic = FactoryTools::getItemSprite(m_prop.propPic)) {
        pic->setPosition(DP(122, 235));
        pic->setScale(0.62f);
        bg->addChild(pic);
    }
    std::string price = ZQXMLManager::getInstance()->formatZQString(
        m_prop.moneyType == Currency::Diamonds ? "PropShopLayer_dimd" : "PropShopLayer_gold", kShopSection, std::to_string(m_prop.price));
    eng::Label* priceLine = label(price, 42, eng::Color3B(255, 225, 83));
    priceLine->setPosition(DP(122, 120));
    bg->addChild(priceLine, 1);
    eng::Label* count = label("x" + std::to_string(m_prop.propCount), 32, eng::Color3B::WHITE);
    count->setPosition(DP(166, 168));
    bg->addChild(count);
    eng::Label* desc = label(m_prop.description, 36, eng::Color3B(255, 225, 84), DS(375, 141));
    // With the top left corner as anchor, the 375 by 141 box runs from 260 to 635 across and from
    // 315 down to 174.
    desc->setAnchorPoint(eng::Vec2(0, 1));
    desc->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    desc->setPosition(DP(260, 315));
    bg->addChild(desc, 1);
    // Both buttons report to the same handler, which tells them apart by the tag given in
    // addChild.
    if (ZQTouchSprite* buy = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button1.png", this, zq_press_selector(BuyDialog::TouchSpriteBtnEvent))) {
        buy->setPosition(DP(445, 75));
        bg->addChild(buy, 1, kBuyTag);
        putOnButton(buy, label(zqText("PropShopLayer_BuyBtnLabel", kShopSection), 56, eng::Color3B(88, 17, 1)));
    }
    if (ZQTouchSprite* close = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Close.png", this, zq_press_selector(BuyDialog::TouchSpriteBtnEvent))) {
        close->setPosition(DP(640, 393));
        close->setScale(0.8f);
        bg->addChild(close, 1, kCloseTag);
    }
}

void BuyDialog::TouchSpriteBtnEvent(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kCloseTag) {
        // Removal may release the last reference to the dialog, so the handler returns at once
        // without touching a member.
        removeFromParent();
        return;
    }
    if (node->getTag() != kBuyTag) return;
    UserData* user = UserData::getInstance();
    // Any currency but diamonds is checked against the gold balance and charged as gold, while the
    // purchase request carries the item's own moneyType.
    const bool diamonds = m_prop.moneyType == Currency::Diamonds;
    long long balance = StringTool::readBalance(diamonds ? user->getGameDiamond() : user->getGameGold());
    // Short of the currency: the quick-charge menu of the prop shop instead; the dialog stays.
    if (balance < m_prop.price)
        MsgChargeRequest::requestFasterChargeMenu(ChargeMenuKind::QuickCharge,
                                                  diamonds ? Currency::Diamonds : Currency::Gold,
                                                  QuickChargeFrom::PropShop, QuickChargeGroup::Purchase, m_prop.price);
    else
        MsgCommonRequest::sendBuyMagicReq(m_prop.propId, m_StoreId, m_prop.price, m_prop.moneyType);
}

// A reply that can't be read changes nothing: no toast appears and the dialog stays.
void BuyDialog::onDataReceiver() {
    BuyMagicResp resp;
    if (ShopRead::buyResult(resp)) onDataReceiver(resp);
}

// A refusal shows the text that came with the reply, a success the shop's own text.
void BuyDialog::onDataReceiver(const BuyMagicResp& resp) {
    if (resp.result != kShopDone) {
        ZQToast::makeText(resp.message, 0.8f);
    } else {
        ZQToast::makeText(zqText("PropShopLayer_Success", kShopSection), 0.8f);
        // The parent has to be asked before the removal below, after which getParent returns null.
        // Under a parent that is no PropShopLayer the shop update is skipped.
        if (PropShopLayer* shop = dynamic_cast<PropShopLayer*>(getParent())) shop->buyEndHandler(m_prop.listIndex);
    }
    removeFromParent();
}

bool BuyDialog::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void BuyDialog::onEnter() {
    eng::LayerColor::onEnter();
    // Added on each entry and taken off in onExit, so a dialog that is entered again does not end
    // up with two listeners.
    addSwallowingTouchListener(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void BuyDialog::onExit() {
    // Drops the listeners bound to this node; those of its child nodes are not touched by this
    // call.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
