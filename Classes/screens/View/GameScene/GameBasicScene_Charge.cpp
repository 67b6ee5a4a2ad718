// The table's charge menus: the channel chooser, the order, the charge result and the close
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
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/TableFrame.h"
#include "View/GameScene/TableWindowParts.h"
#include "View/Login/LoadingScene.h"
#include "View/Office/OfficeTaskLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {
using namespace tablewindow;
using tableframe::readText;
}  // namespace

namespace {

constexpr int kChannelTagBase = 100000;
constexpr int kMaxChargeItems = 200;
constexpr int kMaxRewards = 50;

// One item of a charge-menu reply; false when the frame ended inside it.
bool readChargeItem(SocketClient& s, QVChargeData* c) {
    c->setItemId(s.ReadInt());
    c->setName(readText(s));
    c->setIcon(readText(s));
    c->setHot(s.ReadChar());
    c->setCashType(s.ReadChar());
    c->setChargeType(s.ReadChar());
    c->setToUser(s.ReadChar());
    c->setSendTo(readText(s));
    c->setCommand(readText(s));
    c->setMenuData(readText(s));
    c->setDisplayMoney(s.ReadInt());
    c->setMoney(s.ReadInt());
    c->setSP(s.ReadInt());
    c->setSPServiceId(s.ReadInt());
    c->setCash(s.ReadInt());
    c->setDonateCash(s.ReadInt());
    c->setMenuKey(readText(s));
    c->setDescripition1(readText(s));
    c->setDescripition2(readText(s));
    c->setDescripition3(readText(s));
    c->setConfirm(s.ReadChar());
    c->setSmsType(s.ReadShort());
    c->setSmsOrder(readText(s));
    c->setMenuType(s.ReadChar());
    c->setTMagicId(s.ReadInt());
    const int rewards = s.ReadChar();
    if (rewards < 0 || rewards > kMaxRewards || !s.CheckCount(rewards, 14)) return false;
    c->setMagicNum(rewards);
    for (int i = 0; i < rewards; ++i) {
        c->getMagicIds().push_back(s.ReadInt());
        c->getMagicNames().push_back(readText(s));
        c->getMagicCounts().push_back(s.ReadInt());
        c->getMagicFIDs().push_back(s.ReadInt());
        c->getMagicPicInfos().push_back(readText(s));
    }
    return !s.IsFrameOverrun();
}

float rewardListWidth(int rewards) {
    if (rewards <= 0) return 588;
    static const float kWidths[] = {260, 588, 916};
    return rewards <= 3 ? kWidths[rewards - 1] : 1088;
}

}  // namespace

void GameBasicScene::parseChargeMenu() {
    SocketClient& s = recvFrame();
    const int menuId = s.ReadInt();
    s.ReadChar();
    s.ReadChar();
    eng::log("GameBasicScene: charge menu vip info %s", readText(s).c_str());
    const int count = s.ReadShort();
    for (QVChargeData* c : m_ChargeMenus) c->release();
    for (QVChargeData* c : m_ChargeFristMenus) c->release();
    m_ChargeMenus.clear();
    m_ChargeFristMenus.clear();
    m_pSelectedCharge = nullptr;
    if (count < 0 || count > kMaxChargeItems || !s.CheckCount(count, 60)) {
        eng::log("GameBasicScene: charge menu count %d refused", count);
        return;
    }
    for (int i = 0; i < count; ++i) {
        QVChargeData* c = eng::createAutoreleased<QVChargeData>();
        if (!c) return;
        c->setPosition(0);
        c->setMenuId(menuId);
        if (!readChargeItem(s, c)) {
            eng::log("GameBasicScene: charge menu item %d unreadable, the rest dropped", i);
            break;
        }
        c->retain();
        (menuId != 0 ? m_ChargeMenus : m_ChargeFristMenus).push_back(c);
    }
    if (!m_ChargeMenus.empty()) showSecondChargeMenu();
}

void GameBasicScene::showSecondChargeMenu() {
    if (m_ChargeMenus.empty()) return;
    QVChargeData* first = m_ChargeMenus.front();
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
    list->setContentSize(VisibleRect::getSizeByDesign(rewardListWidth(first->getMagicNum()), 187));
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

    for (size_t i = 0; i < m_ChargeMenus.size(); ++i) {
        const int type = m_ChargeMenus[i]->getChargeType();
        const ZQPressSelector press = zq_press_selector(GameBasicScene::typeCallBackFirst);
        ZQTouchSprite* button = nullptr;
        switch (type) {
            case 19:
                button = ZQTouchSprite::createWithFile("res/Images/Common/charge_type_google.png", this, press);
                break;
            case 13:
                button = ZQTouchSprite::createWithSpriteFrameName("charge_type_zhifubao.png", this, press);
                break;
            case 35:
                button = ZQTouchSprite::createWithSpriteFrameName("charge_type_weixi.png", this, press);
                break;
            case 27:
                button = ZQTouchSprite::createWithSpriteFrameName("charge_type_appstore.png", this, press);
                break;
            case 11:
                button = ZQTouchSprite::createWithFile("res/Images/Common/smsType.png", this,
                                                       zq_press_selector(GameBasicScene::typeCallBack));
                break;
            default:
                button = ZQTouchSprite::createWithFile("res/Images/Common/otherType.png", this, press);
                break;
        }
        if (!button) continue;
        button->setPosition(DP(132 + 166.0f * float(i), 105));
        button->setTag(kChannelTagBase + int(i));
        bg->addChild(button, 101);
        if (i == 0) {
            eng::Sprite* marker = frameOrEmpty("charge_type_select.png");
            marker->setName("chargeSelect");
            const eng::Size b = button->getContentSize();
            marker->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.5f));
            button->addChild(marker, 101);
        }
    }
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
    if (pay) {
        if (eng::Label* l = boxLabel(price, 56, eng::Color4B(88, 17, 1, 255))) {
            const eng::Size b = pay->getContentSize();
            l->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.55f));
            pay->addChild(l, 1);
        }
    }
    dialog->ShowFrame();
}

void GameBasicScene::typeCallBackFirst(eng::Ref* sender) {
    eng::Node* pressed = dynamic_cast<eng::Node*>(sender);
    // The chooser is looked up, not kept: a tap outside may have removed it.
    CommDialog* chooser = findWindowByName<CommDialog>("secondChargeMenu");
    if (!pressed || !chooser || !chooser->getpBg()) return;
    const int index = pressed->getTag() - kChannelTagBase;
    if (index < 0 || size_t(index) >= m_ChargeMenus.size()) return;
    eng::Sprite* bg = chooser->getpBg();
    for (size_t i = 0; i < m_ChargeMenus.size(); ++i)
        if (eng::Node* button = bg->getChildByTag(kChannelTagBase + int(i))) button->removeAllChildren();
    eng::Sprite* marker = frameOrEmpty("charge_type_select.png");
    marker->setName("chargeSelect");
    const eng::Size b = pressed->getContentSize();
    marker->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.5f));
    pressed->addChild(marker, 100);
    m_pSelectedCharge = m_ChargeMenus[size_t(index)];
}

void GameBasicScene::typeCallBack(eng::Ref* sender) { typeCallBackFirst(sender); }

void GameBasicScene::onPaySpriteProFirst(eng::Ref*) {
    if (!m_pSelectedCharge) return;
    PlantformChargeUtils::getInstance()->requestOrder(m_pSelectedCharge);
    closeSecondChargeMenu(nullptr);
}

void GameBasicScene::closeSecondChargeMenu(eng::Ref*) {
    if (CommDialog* chooser = findWindowByName<CommDialog>("secondChargeMenu"))
        chooser->removeFromParentAndCleanup(true);
}

void GameBasicScene::parseChargeResultInfo() {
    SocketClient& s = recvFrame();
    s.ReadInt();
    const int result = s.ReadChar();
    const std::string message = readText(s);
    s.ReadChar();
    const int kind = s.ReadChar();
    for (int i = 0; i < 4; ++i) readText(s);
    s.ReadInt();
    readText(s);
    s.ReadInt();
    readText(s);
    readText(s);
    s.ReadInt();
    const int entries = s.ReadChar();
    if (entries < 0 || !s.CheckCount(entries, 18)) {
        eng::log("GameBasicScene: charge result with %d entries refused", entries);
        return;
    }
    for (int i = 0; i < entries; ++i) {
        s.ReadInt();
        readText(s);
        s.ReadInt();
        s.ReadInt();
        readText(s);
    }
    const std::string diamonds = readText(s);
    const std::string gold = readText(s);
    if (s.IsFrameOverrun()) {
        eng::log("GameBasicScene: short charge result ignored");
        return;
    }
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
    if (kind == 5 && result == 1) {
        UserData* user = UserData::getInstance();
        user->setFirstCharge(0);
        user->setGameDiamond(diamonds);
        user->setGameGold(gold);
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
    if (tag != kButtonQuickChargeClose && tag != kButtonChargeChooserClose) return;
    if (dynamic_cast<OfficeTaskLayer*>(getChildByTag(kTableOfficeTaskPanel))) {
        if (tag == kButtonChargeChooserClose) closeSecondChargeMenu(nullptr);
        return;
    }
    // Closing a charge window without the office task panel leaves the table for the lobby.
    MsgGameCommonRequest::sendLeaveGame();
    if (eng::Scene* scene = runningScene()) scene->unscheduleUpdate();
    if (LoadingScene* loading = LoadingScene::createWithTag(3)) eng::Director::getInstance()->replaceScene(loading);
}
