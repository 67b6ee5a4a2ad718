/*
 * Lays out one betting area as a picture with its labels, win light holder and touch item
 * attached, then reacts to bets and results. A touch runs through onBets, which checks state, chip
 * and gold before sending a request and throwing chips. It leaves the displayed sums alone; those
 * change through setMyBets and setBets. The result text and the win light both derive from the own
 * bet and the multiplier of the hand held by the base class.
 */
#include "View/BaiRen/BaiRenDirection.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include <cstdio>
#include <cstdlib>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/MenuItem.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgWanRenRequest.h"
#include "View/BaiRen/BaiRenChips.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/PokerHands.h"
#include "Control/Data/ShopKinds.h"

namespace {
// Places in units of one picture width plus gap, symmetric about the parent's origin. With a width
// of 240 and a gap of 10 the areas sit at -375, -125, 125 and 375.
const float kFactor[4] = {-1.5f, -0.5f, 0.5f, 1.5f};
const eng::Color4B kYellow(255, 249, 84, 255);
// Below this gold a touch asks for the quick-charge menu instead of betting.
}  // namespace

BaiRenDirection* BaiRenDirection::create(int type, BaiRenSelfer* selfer) {
    return eng::createAutoreleased<BaiRenDirection>(type, selfer);
}

bool BaiRenDirection::init(int type, BaiRenSelfer* selfer) {
    // The type indexes kFactor, so anything outside 0 to 3 has to stop here. Picture file, seat
    // index and touch tag all use type + 1.
    if (type < 0 || type > 3) return false;
    m_type = DirectionType(type);
    m_selfer = selfer;
    setSeatIndex(type + 1);
    m_picture = eng::Sprite::create("res/Images/WanRenScene/game_table_item_icon_" + std::to_string(type + 1) + ".png");
    if (!m_picture) return false;
    const eng::Size s = m_picture->getContentSize();
    const float x = (D(10) + s.width) * kFactor[type];
    m_picture->setPosition(eng::Vec2(x, D(-30)));
    addChild(m_picture, 0);
    // Given in this node's space, not the picture's. For a picture 400 high at scale 1 this is
    // -150, which is 80 above its lower edge at -230.
    setPokerPoint(eng::Vec2(x, D(-30) + D(80) - s.height / 2));
    m_clipsPosition = eng::Vec2(x, s.height / 2 - 0.35f * D(382));
    m_total = eng::Label::createWithTTF("", kFont, D(38));
    m_total->setTextColor(kYellow);
    m_total->setPosition(eng::Vec2(s.width / 2, s.height + D(20)));
    m_picture->addChild(m_total, 2, kTotalTag);
    // The box is optional: if its picture does not load, m_ownBox and m_own stay null, which is
    // why setMyBets and clear test them.
    if (eng::Sprite* box = eng::Sprite::create("res/Images/WanRenScene/game_table_item_money_bg_for_bairen.png")) {
        box->setAnchorPoint(eng::Vec2(0.5f, 0));
        box->setPosition(eng::Vec2(s.width / 2, 0.4f * s.height));
        box->setVisible(false);
        m_picture->addChild(box, 2, kOwnBoxTag);
        m_ownBox = box;
        m_own = eng::Label::createWithTTF("", kFont, D(34));
        m_own->setTextColor(kYellow);
        m_own->setPosition(eng::Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2));
        box->addChild(m_own, 1);
    }
    m_result = eng::Label::createWithTTF("", kFont, D(26));
    m_result->setPosition(eng::Vec2(s.width / 2, D(-30)));
    m_picture->addChild(m_result, 2, kResultTag);
    // An empty node the size of the picture, kept apart so that clear can remove the win light by
    // emptying it without touching the labels.
    m_winHolder = eng::Sprite::create();
    m_winHolder->setContentSize(s);
    m_winHolder->setPosition(eng::Vec2(s.width / 2, s.height / 2));
    m_picture->addChild(m_winHolder, 1, kWinHolderTag);
    // Passing 0 makes onBets fall back on the chip chosen in the own bar.
    eng::MenuItem* touch = eng::MenuItem::create([this](eng::Ref* sender) { onBets(sender, 0); });
    touch->setContentSize(DS(260, 382));
    // onBets sends this tag to the server as the area number, so it runs from 1 to 4.
    touch->setTag(type + 1);
    touch->setPosition(eng::Vec2(s.width / 2, s.height - 0.46f * D(382)));
    eng::Menu* menu = eng::Menu::create(touch);
    menu->setPosition(eng::Vec2::ZERO);
    m_picture->addChild(menu, 3, kTouchTag);
    return true;
}

void BaiRenDirection::onBets(eng::Ref* sender, int amount) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node || !m_selfer) return;
    BaiRenGameManager* mode = BaiRenGameManager::getInstance();
    if (mode->getGameStata() <= WanRenState::NotEntered) return;
    const int chip = m_selfer->getCurDownClip();
    // A given amount counts only when it is positive and below the chosen chip. With a chip of
    // 1000, 500 stays 500, while 0 or 5000 becomes 1000.
    if (!(amount > 0 && amount < chip)) amount = chip;
    // Tested before the zero check, so a player short of gold gets the charge menu even with no
    // chip chosen.
    if (StringTool::readBalance(UserData::getInstance()->getGameGold()) < bairen::kLeastGoldToBet) {
        MsgChargeRequest::requestFasterChargeMenu(ChargeMenuKind::QuickCharge, Currency::Gold, QuickChargeFrom::BaiRen, QuickChargeGroup::BaiRen, kWanRenQuickChargeTail);
        return;
    }
    if (amount == 0) return;
    MsgWanRenRequest::WanRenBetReq(mode->getRoomId(), mode->getPlayType(), UserData::getInstance()->getUserID(),
                                   node->getTag(), std::to_string(amount));
    if (m_cliper)
        m_cliper->addChips(amount, m_selfer->getPosition(), m_clipsPosition, D(70), m_type, 0);
}

// Adds to the bet rather than setting it: calls with 100 and 200 show 300. setBets, in contrast,
// replaces the total.
void BaiRenDirection::setMyBets(long long added) {
    m_myBets += added;
    m_lastTimeBets += added;
    if (m_own) m_own->setString(GlobalTool::formatGoldNum(m_myBets));
    if (m_ownBox) m_ownBox->setVisible(true);
}

void BaiRenDirection::setBets(long long total) {
    m_bets = total;
    if (m_total) m_total->setString(GlobalTool::formatGoldNum(total));
}

// A bet of 500 with multiplier 3 gives 1500. With no hand the bare bet is returned, whereas
// showResult then counts the multiplier as 0.
long long BaiRenDirection::getWinClips() const {
    return m_hand ? m_myBets * m_hand->getPokerDouble() : m_myBets;
}

// Leaves the turned hand on view for one second before the result text appears.
void BaiRenDirection::showPokersAffter(eng::Node*) {
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f),
                                    eng::CallFuncN::create(this, &BaiRenDirection::showResult)));
}

void BaiRenDirection::showResult(eng::Node*) {
    if (!m_result) return;
    if (m_myBets == 0) {
        m_result->setTextColor(eng::Color4B(255, 255, 255, 255));
        m_result->setString("未下注");
        return;
    }
    const int m = m_hand ? m_hand->getPokerDouble() : 0;
    // A multiplier below 1 takes the pale colour, 1 or more the yellow one.
    m_result->setTextColor(m < 1 ? eng::Color4B(183, 237, 237, 255) : eng::Color4B(254, 245, 6, 255));
    m_result->setString(bairen::areaResultText(m_myBets, m));
}

void BaiRenDirection::addGuangQuan() {
    // The light needs both a winning hand and an own bet, so an area the player only watched stays
    // dark.
    if (!m_hand || m_hand->getPokerDouble() <= 0 || m_myBets <= 0 || !m_winHolder) return;
    BaiRenGameManager::getInstance()->addSwapLightAnim(m_winHolder, "", "", "res/Images/WanRenScene/game_table_guang_win.png",
                                                       "", "", true);
}

void BaiRenDirection::clear() {
    BaiRenBasePokers::clear();
    // The last-time bet is wiped as well, so whoever needs it has to read it before clearing. The
    // selfer, the chip layer and the positions stay for the next round.
    m_myBets = m_bets = m_lastTimeBets = 0;
    if (m_own) m_own->setString("");
    if (m_total) m_total->setString("");
    if (m_result) m_result->setString("");
    if (m_winHolder) m_winHolder->removeAllChildrenWithCleanup(true);
    if (m_ownBox) m_ownBox->setVisible(false);
}
