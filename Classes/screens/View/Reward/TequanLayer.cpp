/*
 * Builds the window of three cards once at creation, with placeholder texts, and later overwrites
 * them from the card list in UserData. The cards are worked by index, which ties together the look
 * table, the status array, the button tags and the menu kinds. A press is turned back into a card
 * index and acts on the status last copied by reflashData. A purchase takes two server round
 * trips, both answered in parseChargeMenu, before the chooser opens. The sprite sheets are loaded
 * while the view is built and released on exit.
 */
#include "View/Reward/TequanLayer.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/UmengUtils.h"
#include "BaseCore/UiBuild.h"
#include "View/Shop/ChargeMenuReader.h"
#include "base/Console.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

namespace {

constexpr const char* kChargeSheet = "res/Images/Lobby/charge.plist";
constexpr const char* kSheet = "res/Images/Lobby/Tequan.plist";

// Positions are design units that go through DP. The button has its own x because it is a child of
// the window, while the picture and the two lines under it are children of the background.
struct CardLook {
    const char* picture;
    float x, buttonX;
    const char* tip;
    const char* more;
    const char* button;
};
// Indexed by card: 0 week, 1 month, 2 permanent. The texts are placeholders that stand until
// reflashData replaces them.
const CardLook kCards[3] = {
    {"TequanWeek.png", 435, 432, "立得600钻石每日100钻石", "最多获得 1300 钻石", "7元购买"},
    {"TequanMonth.png", 961, 963, "今天可以领取100钻石哦！", "最多获得 3900 钻石", "领 取"},
    {"TequanEv.png", 1484, 1489, "明天过来可以领取200钻石哦！", "永久每日领取 100 钻石", "已领取"},
};

OfferChooser::Style chooserStyle() {
    OfferChooser::Style s;
    s.descriptionY = 0.58f;
    s.rewards = false;
    s.storePrice = true;
    s.closesWait = true;
    return s;
}

// The charge-menu kinds of the three cards, in the cards' order.
enum CardMenu : int { kWeekCardMenu = 6, kMonthCardMenu = 7, kLastingCardMenu = 8 };
// A card's status: to buy, its reward of the day to claim, claimed today.
enum CardStatus : int { kCardToBuy = 1, kCardToClaim = 2, kCardClaimed = 3 };

// A kind outside the three card menus gives an empty title, not a null pointer.
const char* chooserTitle(int kind) {
    return kind == kWeekCardMenu ? "购买周卡" : kind == kMonthCardMenu ? "购买月卡" : kind == kLastingCardMenu ? "购买永久卡" : "";
}

}  // namespace

// Covers a window that is destroyed without having been entered, for which onExit does not run.
// The chooser is null when the base's init failed.
TequanLayer::~TequanLayer() {
    if (m_chooser) m_chooser->dismiss();
}

// The kind is ignored, since the window shows all three cards whatever it is called with.
bool TequanLayer::init(int) {
    if (!ZQFrameBase::init()) return false;
    m_chooser = OfferChooser::create(chooserStyle());
    createView();
    return true;
}

namespace {
// Returns a reference to the member pointer itself, so createView can assign through tipOf and its
// siblings. An index other than 1 or 2 falls to the week card.
template <class T>
T*& byCard(int card, T*& week, T*& month, T*& eve) {
    return card == 1 ? month : card == 2 ? eve : week;
}
}  // namespace

eng::Label*& TequanLayer::tipOf(int c) { return byCard(c, m_pWeekLabel, m_pMonthLabel, m_pEveLabel); }
ZQTouchSprite*& TequanLayer::iconOf(int c) { return byCard(c, m_pWeekIconBtn, m_pMonthIconBtn, m_pEveIconBtn); }
ZQTouchSprite*& TequanLayer::buttonOf(int c) { return byCard(c, m_pWeekBtn, m_pMonthBtn, m_pEveBtn); }
eng::Label*& TequanLayer::buttonLabelOf(int c) { return byCard(c, m_pWeekBtnLabel, m_pMonthBtnLabel, m_pEveBtnLabel); }
eng::Label*& TequanLayer::moreOf(int c) { return byCard(c, m_pWeekMoreLabel, m_pMonthMoreLabel, m_pEveMoreLabel); }
eng::Label*& TequanLayer::timeOf(int c) { return byCard(c, m_pWeekTimeLabel, m_pMonthTimeLabel, m_pEveTimeLabel); }

// Both sheets must be in the frame cache before the first picture is created by frame name.
// Without a background nothing is built and the view pointers stay unset, which is why reflashData
// tests them.
void TequanLayer::createView() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kChargeSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1815, 808));
    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(eng::Vec2(bg->getContentSize().width * 0.5f, D(838)));
    bg->addChild(plate, 2);
    eng::Sprite* title = frame("TequanTitle.png");
    title->setPosition(plate->getContentSize().width * 0.5f, plate->getContentSize().height * 0.45f);
    plate->addChild(title, 2);
    for (int c = 0; c < 3; ++c) {
        const CardLook& look = kCards[c];
        if (ZQTouchSprite* icon = ZQTouchSprite::createWithSpriteFrameName(look.picture, this,
                                                                           zq_press_selector(TequanLayer::TouchSpriteBtnEvent))) {
            icon->setPosition(DP(look.x, 421));
            // Pictures take the even tags 0, 2, 4 and buttons the odd tags 1, 3, 5, so tag / 2
            // gives the card back: the month button has tag 3, and 3 / 2 is 1.
            bg->addChild(icon, 100, 2 * c);
            iconOf(c) = icon;
            // The tip hangs on the picture and moves with it, so it exists only when the picture
            // could be created.
            tipOf(c) = label(look.tip, 36, eng::Color3B(255, 255, 255));
            tipOf(c)->setPosition(DP(222, 91));
            icon->addChild(tipOf(c), 100);
        }
        buttonOf(c) = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                            zq_press_selector(TequanLayer::TouchSpriteBtnEvent));
        if (buttonOf(c)) {
            buttonOf(c)->setPosition(DP(look.buttonX, 70));
            addChild(buttonOf(c), 100, 2 * c + 1);
            buttonLabelOf(c) = label(look.button, 60, eng::Color3B(80, 17, 1));
            putOnButton(buttonOf(c), buttonLabelOf(c), 100);
        }
        moreOf(c) = label(look.more, 36, eng::Color3B(255, 255, 255));
        moreOf(c)->setPosition(DP(look.x, 90));
        bg->addChild(moreOf(c), 100);
        timeOf(c) = label("到期时间：2016年8月16日", 36, eng::Color3B(254, 225, 85));
        timeOf(c)->setPosition(DP(look.x, 44));
        bg->addChild(timeOf(c), 100);
    }
}

// The views are filled only from a list of exactly three cards, in the order week, month,
// permanent. The claimable flag at the end is worked out for a list of any length.
void TequanLayer::reflashData() {
    UserData* user = UserData::getInstance();
    const eng::Vector<TeQuanCardData*>& cards = user->teQuanCardVector;
    if (cards.size() == 3) {
        for (int c = 0; c < 3; ++c) {
            TeQuanCardData* card = cards.at(size_t(c));
            // The tip text carries a line break as the two characters backslash and n, which a
            // label would print as they are.
            if (tipOf(c)) tipOf(c)->setString(StringTool::replaceAll(card->getTips(), "\\n", "\n"));
            if (moreOf(c)) moreOf(c)->setString(card->getTips2());
            if (timeOf(c)) timeOf(c)->setString(card->getExpireTime());
            m_status[c] = card->getStatus();
            // The status is stored before this test, so presses on the picture follow it even when
            // the button has no label.
            if (!buttonLabelOf(c)) continue;
            char buf[32];
            switch (m_status[c]) {
                case kCardToBuy:
                    // The week card's price text is fixed here; the other two take theirs from the
                    // card data.
                    if (c == 0) {
                        buttonLabelOf(c)->setString("7元购买");
                    } else {
                        std::snprintf(buf, sizeof buf, "%d元购买", card->getPrice());
                        buttonLabelOf(c)->setString(buf);
                    }
                    break;
                case kCardToClaim: buttonLabelOf(c)->setString("领 取"); break;
                case kCardClaimed:
                    buttonLabelOf(c)->setString("已领取");
                    // Only the button is disabled. The card's picture still takes a press and
                    // answers with the notice that today's reward was claimed.
                    if (buttonOf(c)) buttonOf(c)->setEnabled(false);
                    break;
                default: break;
            }
        }
    }
    // One card waiting to be claimed is enough to set the flag, and an empty list clears it.
    bool claimable = false;
    for (size_t i = 0; i < cards.size(); ++i) claimable = claimable || cards.at(i)->getStatus() == kCardToClaim;
    user->setIsTequan(claimable);
    user->setpModifyUserUi(true);
}

// Serves the picture and the button of a card alike. The tag check keeps the index inside
// m_status, whose entries stand at "to buy" until reflashData has run.
void TequanLayer::TouchSpriteBtnEvent(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag < 0 || tag > 5) return;
    const int card = tag / 2;
    switch (m_status[card]) {
        case kCardToBuy:
            GlobalView::getInstance()->showLoading();
            // The week card asks for its menu a second later through loadPrice. The others ask at
            // once, their kind being the week's plus the index: month 6 + 1 = 7, permanent 6 + 2 =
            // 8.
            if (card == 0)
                scheduleOnce([this](float dt) { loadPrice(dt); }, 1.0f, "tequanWeekPrice");
            else
                MsgChargeRequest::requestChargeCenterMenu(kWeekCardMenu + card, ChargeMenu::Whole);
            break;
        // The server counts the cards from 1, so the month card, index 1, is claimed as 2.
        case kCardToClaim: MsgCommonRequest::sendOwnRequestInfo(InfoCode::RightCardClaim, card + 1); break;
        case kCardClaimed: ZQToast::makeText("您已领取今日奖励，请明日再来！", 4.2f); break;
        default: break;
    }
}

void TequanLayer::loadPrice(float) { MsgChargeRequest::requestChargeCenterMenu(kWeekCardMenu, ChargeMenu::Whole); }

// Runs twice for one purchase. The reply to the whole menu holds the offer, whose item id is sent
// back as the menu id; the reply to that holds the pay channels and opens the chooser. An
// unreadable reply leaves the lists and the kind as they were.
void TequanLayer::parseChargeMenu() {
    ChargeMenuReply reply;
    if (!ChargeMenuReader::readChargeMenu(reply)) return;
    m_kind = reply.kind;
    eng::log("rulo:TequanLayer------->vipGradeInfo = %s", reply.vipGradeInfo.c_str());
    // Each reply starts from empty lists, so channels of an earlier card cannot mix with those of
    // this one.
    ChargeMenus.clear();
    ChargeFristMenus.clear();
    for (const eng::RefPtr<QVChargeData>& item : reply.items) {
        if (reply.menuId == ChargeMenu::Whole && m_kind >= kWeekCardMenu && m_kind <= kLastingCardMenu)
            ChargeFristMenus.push_back(item);
        else
            ChargeMenus.push_back(item);
    }
    // The second request goes out only for a single offer, because its item id names the menu to
    // ask for.
    if (ChargeFristMenus.size() == 1) {
        MsgChargeRequest::requestChargeCenterMenu(m_kind, ChargeFristMenus[0]->getItemId());
        ChargeFristMenus.clear();
    }
    if (!ChargeMenus.empty()) showSecondChargeMenu();
}

// The title comes from the kind of the last reply and the description from its first channel,
// hence the test for an empty list.
void TequanLayer::showSecondChargeMenu() {
    // Without a store price the chooser tells the player itself and stays closed.
    if (m_chooser && !ChargeMenus.empty()) m_chooser->show(ChargeMenus, chooserTitle(m_kind), ChargeMenus[0]->getDescripition1());
}

// The frame base's entry rather than the plain node's: switching the dispatcher on costs nothing in
// the lobby, and keeps the window closable should it ever open where the table turned touches off.
// No listener of its own: the base's swallowing one, added at creation, already takes every touch,
// and a second would never be offered one.
void TequanLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void TequanLayer::onExit() {
    ZQFrameBase::onExit();
    // The chooser goes with its window; it keeps its own hold on the record being paid.
    if (m_chooser) m_chooser->dismiss();
    // The frames go before the textures: a cached frame holds its texture, which would otherwise
    // still count as used.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kChargeSheet);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Takes the touch whatever the base answers, so that onTouchEnded is called for it.
bool TequanLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    ZQFrameBase::onTouchBegan(touch, event);
    return true;
}

void TequanLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) { ZQFrameBase::onTouchEnded(touch, event); }

void TequanLayer::close(eng::Ref* sender) {
    // The base may take the window off the scene here; the event below uses no member.
    ZQFrameBase::close(sender);
    UmengUtils::event("lobby_mall_Couse");
}

// The old window is removed before the new one is added under the same tag. The new one starts
// with fresh, enabled buttons and placeholder texts until the card list arrives.
void TequanLayer::replaceOpen() {
    if (!findWindow<TequanLayer>(LobbyTag::PrivilegeCards)) return;
    if (eng::Scene* scene = runningScene()) scene->removeChildByTag(LobbyTag::PrivilegeCards);
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::RightCards);
    if (TequanLayer* cards = TequanLayer::create(0)) {
        cards->setPosition(eng::Vec2::ZERO);
        addToRunning(cards, 200, LobbyTag::PrivilegeCards);
    }
}
