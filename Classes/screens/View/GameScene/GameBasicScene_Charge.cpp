// The table's charge menus: the channel chooser, the order, the charge result and the close
#include "BaseCore/UiBuild.h"
// buttons of the charge windows.
#include <algorithm>
#include <string>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/TableWindowParts.h"
#include "View/Login/LoadingScene.h"
#include "View/Office/OfficeTaskLayer.h"
#include "View/Shop/ChargeChooserKit.h"
#include "View/Shop/ChargeMenuReader.h"
#include "View/Shop/QuickChargeMenu.h"
#include "base/Console.h"
#include "base/Director.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {
using namespace tablewindow;
}  // namespace

void GameBasicScene::parseChargeMenu() {
    ChargeMenuReply reply;
    if (!ChargeMenuReader::readChargeMenu(reply)) return;
    eng::log("GameBasicScene: charge menu vip info %s", reply.vipGradeInfo.c_str());
    m_ChargeMenus.clear();
    m_ChargeFristMenus.clear();
    for (const auto& item : reply.items) (reply.menuId != 0 ? m_ChargeMenus : m_ChargeFristMenus).push_back(item);
    if (!m_ChargeMenus.empty()) showSecondChargeMenu();
}

void GameBasicScene::showSecondChargeMenu() {
    if (m_ChargeMenus.empty()) return;
    QVChargeData* first = m_ChargeMenus.front().get();
    closeSecondChargeMenu(nullptr);
    CommDialog* dialog = CommDialog::createCommon();
    if (!dialog) return;
    dialog->setName("secondChargeMenu");
    eng::Sprite* bg = dialog->getpBg();
    if (!bg) return;
    const eng::Size size = bg->getContentSize();
    if (eng::Label* title = boxLabel(first->getName(), 72, eng::Color4B(92, 48, 0, 255))) {
        title->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.93f));
        bg->addChild(title, 1001);
    }
    if (dialog->getmClose()) dialog->getmClose()->setVisible(false);
    if (ZQTouchSprite* close = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Close.png", this, zq_press_selector(GameBasicScene::onTouchSpriteDepress))) {
        close->setTag(kButtonChargeChooserClose);
        close->setPosition(DP(1245, 703));
        bg->addChild(close, 1001);
    }
    if (eng::Label* des =
            eng::Label::createWithTTF(first->getDescripition1(), kFont, D(48), eng::Size(size.width * 0.78f, D(250)),
                                      eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
        des->setTextColor(eng::Color4B(255, 225, 84, 255));
        des->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.68f));
        bg->addChild(des, 1001);
    }

    eng::ui::ListView* list = awardList(36, 1088, 187);
    list->setName("chargeRewardList");
    list->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.46f));
    list->setContentSize(VisibleRect::getSizeByDesign(UiBuild::widthByCount(first->getMagicNum(), 916, 1088, 588), 187));
    bg->addChild(list, 1001);
    const size_t rewards = std::min({size_t(std::max(first->getMagicNum(), 0)), first->getMagicNames().size(),
                                     first->getMagicCounts().size(), first->getMagicPicInfos().size()});
    for (size_t n = 0; n < rewards; ++n) {
        eng::ui::Layout* cell = eng::ui::Layout::create();
        const eng::Size cellSize = VisibleRect::getSizeByDesign(180, 272);
        cell->setContentSize(cellSize);
        eng::Sprite* itemBg = fileOrEmpty("res/Images/Common/goods_item_bg.png");
        itemBg->setContentSize(VisibleRect::getSizeByDesign(177, 180));
        itemBg->setPosition(eng::Vec2(cellSize.width * 0.5f, cellSize.height * 0.5f));
        cell->addChild(itemBg);
        const eng::Size ib = itemBg->getContentSize();
        if (eng::Sprite* icon = eng::Sprite::create(FactoryTools::getItemPicturePath(first->getMagicPicInfos()[n]))) {
            icon->setPosition(eng::Vec2(ib.width * 0.5f, ib.height * 0.6f));
            icon->setScale(0.5f);
            itemBg->addChild(icon);
        }
        const std::string caption = ZQXMLManager::getInstance()->formatZQString(
            "vip_txt_name_num", "VipLayer", first->getMagicNames()[n], first->getMagicCounts()[n]);
        if (eng::Label* l = boxLabel(caption, 30, eng::Color4B(255, 255, 255, 255))) {
            l->setPosition(eng::Vec2(ib.width * 0.5f, ib.height * 0.12f));
            itemBg->addChild(l);
        }
        list->pushBackCustomItem(cell);
    }

    // The text-message channel answers through the quick-charge menu's handler.
    chargekit::addChannelButtons(bg, m_ChargeMenus, this, zq_press_selector(GameBasicScene::typeCallBackFirst),
                                 chargekit::kOtherTypeFile, "res/Images/Common/smsType.png");
    m_pSelectedCharge = first;

    ZQTouchSprite* pay = ZQTouchSprite::createWithSpriteFrameName(
        "Common2Button0.png", this, zq_press_selector(GameBasicScene::onPaySpriteProFirst));
    if (pay) {
        pay->setPosition(DP(1000, 100));
        bg->addChild(pay, 102, kButtonChargePay);
    }
    const std::string price = PlantformChargeUtils::getInstance()->getPriceInfo(first->getMenuData());
    eng::log("GameBasicScene: store price %s", price.c_str());
    GlobalView::getInstance()->closeLoading();
    if (price.empty()) {
        ZQToast::makeText(ZQXMLManager::getInstance()->getZQStringFromXML("reconnect_tip", "NetworkTip"), 3.0f);
        return;
    }
    chargekit::setPayLabel(pay, price, 56);
    dialog->ShowFrame();
}

void GameBasicScene::typeCallBackFirst(eng::Ref* sender) {
    // The chooser is looked up, not kept: a tap outside may have removed it.
    CommDialog* chooser = findWindowByName<CommDialog>("secondChargeMenu");
    const int index = chargekit::channelIndex(sender, m_ChargeMenus.size());
    if (!chooser || !chooser->getpBg() || index < 0) return;
    chargekit::markChannel(chooser->getpBg(), m_ChargeMenus.size(), index);
    m_pSelectedCharge = m_ChargeMenus[size_t(index)];
    chargekit::relabelPay(chooser->getpBg(), *m_pSelectedCharge);
}

void GameBasicScene::typeCallBack(eng::Ref* sender) { typeCallBackFirst(sender); }

void GameBasicScene::onPaySpriteProFirst(eng::Ref*) {
    if (!m_pSelectedCharge) return;
    PlantformChargeUtils::getInstance()->requestOrder(m_pSelectedCharge.get());
    closeSecondChargeMenu(nullptr);
}

void GameBasicScene::closeSecondChargeMenu(eng::Ref*) {
    if (CommDialog* chooser = findWindowByName<CommDialog>("secondChargeMenu"))
        chooser->removeFromParentAndCleanup(true);
}

void GameBasicScene::parseChargeResultInfo() {
    ChargeResultData r;
    if (!ChargeMenuReader::readChargeResult(r)) return;
    const std::string& message = r.notice;
    if (CommDialog* dialog =
            CommDialog::createOneBtn(ZQXMLManager::getInstance()->getZQStringFromXML("sure", "ButtonTxt"), this,
                                     zq_press_selector(GameBasicScene::onTouchSpriteContinue), false)) {
        dialog->setName("chargeResultDialog");
        if (eng::Sprite* bg = dialog->getpBg()) {
            const eng::Size size = bg->getContentSize();
            if (eng::Label* l = eng::Label::createWithTTF(message, kFont, D(36), VisibleRect::getSizeByDesign(890, 500),
                                                          eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
                l->setName("chargeResultText");
                l->setTextColor(eng::Color4B(255, 225, 84, 255));
                l->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.6f));
                bg->addChild(l, 100);
            }
        }
        dialog->ShowFrame();
    }
    closeSecondChargeMenu(nullptr);
    closeFasterChargeMenu();
    if (r.menuKind == 5 && r.result == 1) {
        UserData* user = UserData::getInstance();
        user->setFirstCharge(0);
        user->setGameDiamond(r.diamondTotal);
        user->setGameGold(r.goldTotal);
        user->setpModifyUserUi(true);
    }
}

void GameBasicScene::onTouchSpriteContinue(eng::Ref*) {
    if (CommDialog* dialog = findWindowByName<CommDialog>("chargeResultDialog"))
        dialog->removeFromParentAndCleanup(true);
    if (dynamic_cast<OfficeTaskLayer*>(getChildByTag(kTableOfficeTaskPanel))) return;
    GameLogicManager::getInstance()->GameOverContinueCallBack();
}

void GameBasicScene::onTouchSpriteDepress(eng::Ref* sender) {
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    const int tag = button ? button->getTag() : 0;
    if (tag == kButtonVoice) {
        switchVoice();
        return;
    }
    if (tag != kButtonQuickChargeClose && tag != kButtonChargeChooserClose) return;
    if (dynamic_cast<OfficeTaskLayer*>(getChildByTag(kTableOfficeTaskPanel))) {
        if (tag == kButtonChargeChooserClose) closeSecondChargeMenu(nullptr);
        if (tag == kButtonQuickChargeClose) closeFasterChargeMenu();
        return;
    }
    // Closing a charge window without the office task panel leaves the table for the lobby.
    MsgGameCommonRequest::sendLeaveGame();
    if (eng::Scene* scene = runningScene()) scene->unscheduleUpdate();
    if (LoadingScene* loading = LoadingScene::createWithTag(3)) eng::Director::getInstance()->replaceScene(loading);
}

void GameBasicScene::parseFasterChargeMenuInfo() {
    QuickChargeReply reply;
    if (QuickChargeMenu::readTableMenu(m_FasterChargeMenus, reply)) showFasterChargeMenu(reply);
}

void GameBasicScene::showFasterChargeMenu(const QuickChargeReply& reply) {
    QuickChargeMenu::Policy policy;
    // The table's menu has its own close button, and stays open after the pay press until that
    // button or the charge result.
    policy.closeTarget = this;
    policy.closePress = zq_press_selector(GameBasicScene::onTouchSpriteDepress);
    policy.closeTag = kButtonQuickChargeClose;
    policy.closeOnPay = false;
    policy.type11Picture = "res/Images/Common/smsType.png";
    policy.frameTouch = [this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { isItemClick(s, int(t)); };
    QuickChargeMenu::show(reply, policy);
}

void GameBasicScene::closeFasterChargeMenu() {
    if (QuickChargeMenu* menu = findWindowByName<QuickChargeMenu>(QuickChargeMenu::kName))
        menu->removeFromParentAndCleanup(true);
}
