/*
 * Runs a prize wheel with a tab for each of three currencies, where the pointer turns and the
 * wheel stands still. Choosing a tab asks the server for that tab's cells and its list of winners,
 * and the replies are drawn by the parse methods. A spin locks the buttons, and its result is kept
 * in members until the pointer stops and the award dialog is shown. Balances are adjusted locally,
 * the stake when the result arrives and the prize when the dialog's item is built. The winners are
 * asked for again on a timer, and new ones slide in at the top one by one.
 */
#include "View/Reward/TurnplateLayer.h"
#include <cstdio>
#include <cstdlib>
#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ItemIds.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Reward/AwardGlow.h"
#include "View/Reward/RewardRead.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {

constexpr const char* kSheet = "res/Images/Lobby/Turnplate.plist";
constexpr const char* kEffectSheet = "res/Images/Animation/turnEffect.plist";
// Icon places on the wheel picture by cell index, clockwise from just right of the top. Design
// units with y upwards.
const eng::Vec2 kIconAt[12] = {{536, 773}, {682, 690}, {773, 548}, {773, 382}, {689, 235}, {534, 161},
                               {383, 169}, {241, 240}, {156, 381}, {152, 537}, {225, 686}, {383, 773}};
// The texts of the same cells, at about the same angles but nearer the centre.
const eng::Vec2 kLabelAt[12] = {{522, 669}, {612, 614}, {664, 518}, {663, 420}, {614, 327}, {525, 270},
                                {413, 269}, {322, 320}, {268, 409}, {268, 525}, {323, 618}, {415, 671}};
const eng::Vec2 kLightAt[6] = {{465, 913}, {846, 688}, {846, 247}, {465, 21}, {81, 247}, {81, 688}};
// The tabs share one height, so only x is kept. The selected picture is used as the button's
// disabled one.
struct Tab {
    float x;
    const char* normal;
    const char* selected;
    const char* icon;
};
// Indexed by kind, not by place: on screen gold stands leftmost, then diamonds, then tickets.
const Tab kTabs[3] = {{1624, "paperTurnUnSel.png", "paperTurnSel.png", "comPaperTurnSmall.png"},
                      {1052, "goldTurnUnSel.png", "goldTurnSel.png", "CommonGoldSmall.png"},
                      {1338, "dimondTurnUnSel.png", "dimondTurnSel.png", "CommonDiamondSmall.png"}};
// Timer keys, so that each timer can be cancelled without touching the others.
constexpr const char* kRefresh = "turnplateRefresh";
constexpr const char* kSlide = "turnplateSlide";
constexpr const char* kSecondEffect = "turnplateEffect";
constexpr const char* kAwardDialog = "turnAwardDia";

}  // namespace

// Before C++17 a static constexpr array indexed at run time, as in createView, needs this
// definition outside the class to link.
constexpr int TurnplateLayer::kTabTags[3];

// Only remembers the tab to open. The view waits for onEnter, where the sprite sheets are loaded.
bool TurnplateLayer::init(int kind) {
    m_kind = kind;
    return ZQFrameBase::init();
}

void TurnplateLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kEffectSheet);
    // onExit cancels the slide timer that would have cleared this flag, so a window entered again
    // has to start with it off.
    m_listBusy = false;
    // The sheets are loaded above because the view's pictures are found by frame name. The wheel's
    // pointer shows whether the view exists, so a second entry does not build it twice.
    if (!m_wheel) createView();
    // A kind outside the three tabs opens the window with no tab pressed and no content asked for.
    if (m_kind >= kTickets && m_kind <= kDiamonds) pressTab(m_kind);
    schedule([this](float dt) { updateListData(dt); }, 10.f, kRefresh);
}

void TurnplateLayer::onExit() {
    unschedule(kRefresh);
    unschedule(kSlide);
    unschedule(kSecondEffect);
    ZQFrameBase::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kEffectSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// These three replace the base's touch handling: the touch is taken and nothing follows from it.
bool TurnplateLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void TurnplateLayer::onTouchMoved(eng::Touch*, eng::Event*) {}
void TurnplateLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void TurnplateLayer::createView() {
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1820, 810));
    m_wheel = frame("turnBg.png");
    m_wheel->setPosition(DP(526, 412));
    bg->addChild(m_wheel, 200);
    m_pointer = ZQTouchSprite::createWithSpriteFrameName("turnStart.png", this, zq_press_selector(TurnplateLayer::onBtnStart));
    if (m_pointer) {
        const eng::Size ps = m_pointer->getContentSize();
        // Puts the pivot half the picture's width above its lower edge, so the pointer turns about
        // its round end. At 200 wide and 500 high the anchor is 200 / 1000 = 0.2, which is 100
        // above the edge. A picture without height falls back to the middle.
        m_pointer->setAnchorPoint(eng::Vec2(0.5f, ps.height > 0 ? ps.width / (2 * ps.height) : 0.5f));
        m_pointer->setPosition(DP(464, 470));
        m_wheel->addChild(m_pointer, 1);
        // A child of the pointer, so it turns with it, and drawn behind it. Hidden until the first
        // spin.
        m_pointerGlow = frame("turn5.png");
        m_pointerGlow->setPosition(DP(120, 348));
        m_pointerGlow->setVisible(false);
        m_pointer->addChild(m_pointerGlow, -1);
    }
    eng::Sprite* startText = frame("turnStartImg.png");
    startText->setPosition(DP(464, 480));
    m_wheel->addChild(startText, 2);
    m_costIcon = frame("CommonGoldSmall.png");
    m_costIcon->setPosition(DP(404, 420));
    m_wheel->addChild(m_costIcon, 2);
    // The icon and this price are placeholders until setRewardCost fills in the tab's own.
    m_costLabel = label("1000/次", 36, eng::Color3B(43, 0, 0));
    m_costLabel->setPosition(DP(488, 416));
    m_wheel->addChild(m_costLabel, 2);
    // In the order of the kinds, to match kTabs and kTabTags.
    const ZQPressSelector presses[3] = {zq_press_selector(TurnplateLayer::onBtnPaper),
                                        zq_press_selector(TurnplateLayer::onBtnGold),
                                        zq_press_selector(TurnplateLayer::onBtnDimond)};
    for (int k = 0; k < 3; ++k) {
        m_tabs[k] = ZQTouchSprite::createWithSpriteFrameName(kTabs[k].normal, this, presses[k]);
        if (!m_tabs[k]) continue;
        m_tabs[k]->setPosition(DP(kTabs[k].x, 719));
        // A pressed tab is disabled and shows its selected picture.
        m_tabs[k]->loadTextureDisabled(kTabs[k].selected, eng::ui::Widget::TextureResType::PLIST);
        bg->addChild(m_tabs[k], 1, kTabTags[k]);
    }
    eng::Sprite* winnersBg = frame("turnAwardBg.png");
    winnersBg->setPosition(DP(1313, 380));
    bg->addChild(winnersBg, 99);
    m_winnersView = eng::ui::ListView::create();
    m_winnersView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    // The player cannot scroll the winners; the list is moved by code alone.
    m_winnersView->setTouchEnabled(false);
    m_winnersView->setItemsMargin(D(20));
    m_winnersView->setContentSize(DS(975, 562));
    m_winnersView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_winnersView->setPosition(DP(1250, 380));
    bg->addChild(m_winnersView, 100);
    m_balance = label("", 36, eng::Color3B(225, 219, 199));
    m_balance->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_balance->setPosition(DP(1116, 60));
    bg->addChild(m_balance, 100);
    if (ZQTouchSprite* help = ZQTouchSprite::createWithSpriteFrameName("Common2Help.png", this,
                                                                       zq_press_selector(TurnplateLayer::touchBtnHelp))) {
        help->setPosition(DP(1794, 610));
        bg->addChild(help, 1);
    }
    // Two rays turn against each other, one round in eight seconds, below the icons and texts.
    const char* glows[2] = {"stand1.png", "stand2.png"};
    for (int g = 0; g < 2; ++g) {
        eng::Sprite* s = frame(glows[g]);
        s->setScale(1.5f);
        s->setPosition(DP(464, 470));
        s->runAction(eng::RepeatForever::create(eng::RotateBy::create(8.f, g == 0 ? 360.f : -360.f)));
        m_wheel->addChild(s, 0);
    }
}

// Enabling leaves the current tab disabled, because that is what shows it as selected and keeps it
// from being pressed again.
void TurnplateLayer::setBtnEn(bool enabled) {
    if (m_pointer) m_pointer->setEnabled(enabled);
    for (int k = 0; k < 3; ++k)
        if (m_tabs[k]) m_tabs[k]->setEnabled(enabled && k != m_kind);
}

// Switching drops the state of the winners' list. With m_winners empty the next list is drawn
// whole instead of being compared with another tab's, and the cancelled slide cannot insert a row
// from the old queue.
void TurnplateLayer::pressTab(int kind) {
    if (kind < kTickets || kind > kDiamonds) return;
    m_listBusy = false;
    unschedule(kSlide);
    m_kind = kind;
    for (int k = 0; k < 3; ++k)
        if (m_tabs[k]) {
            m_tabs[k]->setEnabled(k != kind);
        }
    m_winners.clear();
    m_queue.clear();
    // The two requests carry the kind differently: as the value for the wheel's content, as text
    // for the winners.
    sendToSever(kWheelContent, kind, "");
    sendToSever(kWinners, kWinnersValue, std::to_string(kind));
}

void TurnplateLayer::onBtnPaper(eng::Ref*) { pressTab(kTickets); }
void TurnplateLayer::onBtnGold(eng::Ref*) { pressTab(kGold); }
void TurnplateLayer::onBtnDimond(eng::Ref*) { pressTab(kDiamonds); }

void TurnplateLayer::updateListData(float) { sendToSever(kWinners, kWinnersValue, std::to_string(m_kind)); }

// Wheel prizes have pictures of their own: picture "77" becomes the item folder plus "77c.png".
// The name is checked before the file is looked for, and a name that is not plain or a missing
// file gives the fallback picture. Other cells use the common item lookup.
std::string TurnplateLayer::cellPicture(const TurnPlateCell& cell) {
    if (cell.fid != ItemId::WheelPrize) return FactoryTools::getItemPicturePath(cell.picture);
    const std::string path = std::string(FactoryTools::kItemFolder) + cell.picture + "c.png";
    return StringTool::isPlainPictureName(cell.picture) && eng::FileUtils::getInstance()->isFileExist(path)
               ? path
               : std::string(FactoryTools::kItemFallback);
}

void TurnplateLayer::parseTurnplate() {
    TurnplateReply reply;
    if (!RewardRead::turnplate(reply, RewardRules::kWheelSlots)) return;
    // The help text and the ticket count are not tied to one tab, so they are stored before the
    // kind is checked.
    m_help = reply.help;
    m_tickets = reply.tickets;
    const int kind = reply.kind, count = reply.count;
    const std::string& cost = reply.cost;
    const std::vector<TurnPlateCell>& cells = reply.cells;
    if (count > RewardRules::kWheelSlots) eng::log("TurnplateLayer: %d cells, the wheel shows twelve", count);
    // The kind indexes m_cells below and must lie within the three tabs.
    if (kind < kTickets || kind > kDiamonds) return;
    m_cells[kind] = cells;
    m_costText = cost;
    upDataTaskList(kind);
    setRewardCost();
}

void TurnplateLayer::sendToSever(int op, int value, const std::string& text) {
    MsgCommonRequest::sendTurnplateReq(op, value, text);
}

// Shared by the wheel's icons and the award dialog's item; acts once, when the finger is lifted on
// it.
void TurnplateLayer::isItemClick(eng::Ref* sender, int touchEvent) {
    if (touchEvent != int(eng::ui::Widget::TouchEventType::ENDED)) return;
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    // A wheel icon is named by its cell; the award item carries its item id and no picture.
    if (const TurnPlateCell* cell = node->getName().empty() ? nullptr : getTurnCellByID(m_kind, node->getName()))
        RewardRead::sendItemClick(cell->itemId, cell->picture, false);
    else
        RewardRead::sendItemClick(node->getTag(), "", false);
}

// Clears all twelve slots first, since a new set of cells may fill fewer than the old one. Each
// cell's index picks its places in both tables and its tags, so it has to lie in 0 to 11.
void TurnplateLayer::upDataTaskList(int kind) {
    if (!m_wheel) return;
    for (int i = 0; i < RewardRules::kWheelSlots; ++i) {
        RewardRead::dropChild(m_wheel, kIconTag + i);
        RewardRead::dropChild(m_wheel, kTextTag + i);
    }
    for (const TurnPlateCell& c : m_cells[kind]) {
        eng::ui::ImageView* icon = eng::ui::ImageView::create(cellPicture(c));
        icon->setTouchEnabled(true);
        icon->setScale(0.5f);
        icon->setPosition(DP(kIconAt[c.index].x, kIconAt[c.index].y));
        // isItemClick finds the cell again through this name, as the tag is taken by the slot
        // number.
        icon->setName(c.cellId);
        icon->addTouchEventListener([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
            isItemClick(sender, int(type));
        });
        m_wheel->addChild(icon, 1, kIconTag + c.index);
        eng::Label* text = label(c.wheelText, 26, eng::Color3B(255, 255, 255));
        text->setPosition(DP(kLabelAt[c.index].x, kLabelAt[c.index].y));
        // Each cell spans 30 degrees and the text is turned to its middle: index 0 gives 15, index
        // 3 gives 105, index 11 gives 345.
        text->setRotation(15.f + 30.f * float(c.index));
        m_wheel->addChild(text, 1, kTextTag + c.index);
    }
}

void TurnplateLayer::setRewardCost() {
    if (m_costIcon && m_kind >= kTickets && m_kind <= kDiamonds) m_costIcon->setSpriteFrame(kTabs[m_kind].icon);
    if (m_costLabel) m_costLabel->setString(m_costText + "/次");
    // The price is shown as the server wrote it, while the number read from it is what
    // parseTurnplateResult takes off the balance.
    m_cost = StringTool::readBalance(m_costText);
    setGoLdNum("");
}

// The argument is ignored. Tickets come from this window's own count, gold and diamonds from
// UserData, so call it after either has changed.
void TurnplateLayer::setGoLdNum(std::string) {
    if (!m_balance) return;
    UserData* user = UserData::getInstance();
    char buf[128];
    if (m_kind == kTickets)
        std::snprintf(buf, sizeof buf, "您当前有：%d张抽奖券", m_tickets);
    else if (m_kind == kGold)
        std::snprintf(buf, sizeof buf, "您当前有：%s金币", user->getGameGold().c_str());
    else if (m_kind == kDiamonds)
        std::snprintf(buf, sizeof buf, "您当前有：%s钻石", user->getGameDiamond().c_str());
    else
        return;
    m_balance->setString(buf);
}

// With the tabs locked the player cannot change m_kind while the result is awaited, and the
// result's handling uses it to choose the balance that pays.
void TurnplateLayer::onBtnStart(eng::Ref*) {
    sendToSever(kSpin, m_kind, "");
    unschedule(kRefresh);
    setBtnEn(false);
}

// The pointer leads into m_cells and is good only until that tab's cells are replaced, so use it
// at once and keep the id instead. Null for an unknown kind or id.
const TurnPlateCell* TurnplateLayer::getTurnCellByID(int kind, const std::string& id) const {
    if (kind < kTickets || kind > kDiamonds) return nullptr;
    for (const TurnPlateCell& c : m_cells[kind])
        if (c.cellId == id) return &c;
    return nullptr;
}

// Settles the stake and then either starts the pointer or tells the player there is no prize. The
// prize itself is credited later, in createDialogItem.
void TurnplateLayer::parseTurnplateResult() {
    SpinReply reply;
    if (!RewardRead::spin(reply)) {
        // The spin was answered, if unreadably: the buttons work again.
        setBtnEn(true);
        return;
    }
    const int kind = reply.kind, result = reply.result;
    const std::string &prize = reply.prize, &count = reply.count, &third = reply.third;
    // Without a prize there is no animation to wait for, so the refresh and the buttons return at
    // once. With one they stay off until showAward.
    if (result != RewardRules::kSpinPrize) {
        schedule([this](float dt) { updateListData(dt); }, 10.f, kRefresh);
        setBtnEn(true);
    }
    // The stake is taken off locally: with a price text of "1000" on the gold tab, gold is
    // credited with -1000.
    if (RewardRules::spinCosts(result)) {
        if (m_kind == kGold || m_kind == kDiamonds) {
            RewardRules::creditFamily(m_kind == kGold ? RewardRules::kGoldFamily : RewardRules::kDiamondFamily, -m_cost);
            UserData::getInstance()->setpModifyUserUi(true);
        } else if (m_kind == kTickets) {
            // The ticket text follows at the award or the next content.
            m_tickets -= int(m_cost);
        }
    }
    // Kept in members because the award is shown only after the pointer has stopped, when this
    // reply is gone.
    m_resultKind = kind;
    m_result = result;
    m_prizeId = prize;
    m_prizeCount = count;
    m_third = third;
    if (result == RewardRules::kSpinPrize && kind == m_kind) {
        const TurnPlateCell* cell = getTurnCellByID(kind, prize);
        // A prize that no cell carries cannot be pointed at, so the refresh and the buttons, left
        // off above for the animation, are restored here.
        if (!cell) {
            eng::log("TurnplateLayer: prize %s is on no cell", prize.c_str());
            schedule([this](float dt) { updateListData(dt); }, 10.f, kRefresh);
            setBtnEn(true);
            return;
        }
        turnEffect(*cell);
        return;
    }
    if (result == RewardRules::kSpinNoPrize) ZQToast::makeText(zqText("turn_No_Result", "GameScene"), 3.0f);
    if (result == RewardRules::kSpinToldNo) ZQToast::makeText(zqText("turn_Result", "GameScene"), 3.0f);
}

// Blinks the lights for as long as the pointer turns, four seconds; each light then removes
// itself.
void TurnplateLayer::turnEffect(const TurnPlateCell& cell) {
    for (const eng::Vec2& at : kLightAt) {
        eng::Sprite* light = frame("turn4.png");
        light->setPosition(DP(at.x, at.y));
        m_wheel->addChild(light, 3);
        light->runAction(eng::Sequence::create(eng::Blink::create(4.0f, 20), eng::RemoveSelf::create(), nullptr));
    }
    if (!m_pointer) return;
    // The turn is relative, so the pointer has to start from zero, or the angle left by the last
    // spin would be added and it would stop at another cell.
    m_pointer->stopAllActions();
    m_pointer->setRotation(0);
    if (m_pointerGlow) {
        m_pointerGlow->setVisible(true);
        m_pointerGlow->setSpriteFrame("turn5.png");
    }
    // Four seconds of turning, slow at both ends, and half a second of rest: the award comes 4.5
    // seconds after the start.
    m_pointer->runAction(eng::Sequence::create(
        eng::EaseSineInOut::create(eng::RotateBy::create(4.0f, RewardRules::wheelAngle(cell.index))),
        eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { callbackC(); }), nullptr));
}

// Asks for the winners right away instead of waiting out the ten seconds of the refresh timer
// started in showAward.
void TurnplateLayer::callbackC() {
    if (m_pointerGlow) m_pointerGlow->setSpriteFrame("turn6.png");
    showAward();
    sendToSever(kWinners, kWinnersValue, std::to_string(m_kind));
}

void TurnplateLayer::showAward() {
    // The refresh and the buttons come back before the tests below, so a missing cell or dialog
    // does not leave the window locked.
    schedule([this](float dt) { updateListData(dt); }, 10.f, kRefresh);
    setBtnEn(true);
    const TurnPlateCell* cell = getTurnCellByID(m_resultKind, m_prizeId);
    CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), nullptr, nullptr, false);
    if (!dialog || !cell) return;
    eng::Sprite* bg = dialog->getpBg();
    if (bg) {
        const eng::Size bs = bg->getContentSize();
        eng::Label* t = label(zqText("activity_dialog_title_g", "ActivityLayer"), 60, eng::Color3B(92, 48, 0));
        t->setPosition(bs.width * 0.5f, bs.height * 0.93f);
        bg->addChild(t, 100);
        // Building the item also credits the prize, so it must happen once for an award and before
        // setGoLdNum redraws the balance below.
        eng::ui::Widget* item = createDialogItem(*cell);
        item->setPosition(eng::Vec2(bs.width * 0.5f, bs.height * 0.5f));
        bg->addChild(item, 100);
    }
    // showAwardEffect looks for the dialog in the running scene under this name.
    dialog->setName(kAwardDialog);
    dialog->ShowFrame();
    showAwardEffect();
    // A second glow follows the first after 0.12 seconds. Its key lets onExit cancel it.
    scheduleOnce([this](float dt) { showEffectDt(dt); }, 0.12f, kSecondEffect);
    setGoLdNum("");
}

// Makes the prize's picture with its name and count, and adds the prize to the balance it belongs
// to.
eng::ui::Widget* TurnplateLayer::createDialogItem(const TurnPlateCell& cell) {
    eng::ui::Layout* panel = eng::ui::Layout::create();
    panel->setContentSize(DS(284, 296));
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The panel has no name, so isItemClick falls back to this tag for the item id.
    panel->setTag(cell.itemId);
    const eng::Size ps = panel->getContentSize();
    eng::Sprite* icon = picture(cellPicture(cell));
    icon->setPosition(ps.width * 0.5f, ps.height * 0.65f);
    panel->addChild(icon);
    eng::Label* name = label(cell.itemName + " x" + m_prizeCount, 46, eng::Color3B(255, 225, 84));
    name->setPosition(DP(133, 24));
    panel->addChild(name);
    // Only a prize with this picture answers a tap; the others are left untouchable.
    if (cell.picture == "1101") {
        panel->setTouchEnabled(true);
        panel->addTouchEventListener([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
            isItemClick(sender, int(type));
        });
    }
    // Gold and diamonds go to the player's balances, wheel tickets to this window's count: 12
    // tickets and a prize of "5" make 17. Other prizes change no number here.
    const long long count = StringTool::readBalance(m_prizeCount);
    if (cell.itemId == ItemId::Gold || cell.itemId == ItemId::Diamonds) {
        RewardRules::creditFamily(cell.itemId == ItemId::Gold ? RewardRules::kGoldFamily : RewardRules::kDiamondFamily, count);
        UserData::getInstance()->setpModifyUserUi(true);
    } else if (cell.fid == ItemId::WheelTicket) {
        m_tickets += int(count);
    }
    return panel;
}

// Looks the dialog up each time instead of holding a pointer, since it may have been closed before
// the delayed second glow.
void TurnplateLayer::showAwardEffect() {
    eng::Scene* scene = runningScene();
    AwardGlow::addTo(scene ? scene->getChildByName(kAwardDialog) : nullptr);
}

void TurnplateLayer::showEffectDt(float) { showAwardEffect(); }

eng::ui::Widget* TurnplateLayer::winnerItem(const std::string& text) {
    eng::ui::Layout* item = eng::ui::Layout::create();
    // The height of 77 and the list's margin of 20 make the 97 that updataOldList slides the rows
    // by; change them together.
    item->setContentSize(DS(940, 77));
    eng::Sprite* bg = frame("turnAwardCell.png");
    bg->setPosition(item->getContentSize().width * 0.5f, item->getContentSize().height * 0.5f);
    item->addChild(bg);
    eng::Label* l = label(text, 36, eng::Color3B(88, 17, 1), DS(650, 0));
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(eng::Vec2(D(250), item->getContentSize().height * 0.5f));
    item->addChild(l);
    return item;
}

// Compares the new list with the last one by key. If the newest row had key 50 and the reply holds
// 53, 52, 50, then 53 and 52 are queued to slide in.
void TurnplateLayer::parseTurnplateOldList() {
    WinnersReply reply;
    if (!RewardRead::winners(reply)) return;
    // A list of another tab is left unused.
    if (reply.kind != m_kind) return;
    // Read before m_winners is replaced. Zero means that this tab has no list yet.
    const long long firstKey = m_winners.empty() ? 0 : m_winners.front().key;
    const std::vector<OldListCell>& read = reply.winners;
    m_winners = read;
    for (const OldListCell& c : read)
        if (firstKey != 0 && c.key > firstKey) m_queue.push_back(c);
    if (!m_winnersView) return;
    // The first list of a tab is put up whole, without sliding.
    if (firstKey == 0) {
        m_winnersView->removeAllItems();
        for (const OldListCell& c : read) m_winnersView->pushBackCustomItem(winnerItem(c.text));
        m_winnersView->refreshView();
        return;
    }
    // New rows enter at the top, so that end has to be in view. A slide already running is not
    // started again: addWightToList goes on until the queue is empty.
    m_winnersView->scrollToTop(0.1f, false);
    if (!m_queue.empty() && !m_listBusy) updataOldList();
}

// Opens a gap for one row by moving the others down one row's pitch. The timer fires 0.1 seconds
// after the one-second move has ended, so the row is not inserted into moving ones.
void TurnplateLayer::updataOldList() {
    m_listBusy = true;
    for (eng::ui::Widget* item : m_winnersView->getItems()) item->runAction(eng::MoveBy::create(1.0f, eng::Vec2(0, -D(97))));
    // From seven rows up, each step takes one off the end for the one about to be added, so the
    // list stops growing.
    if (m_winnersView->getItemsCount() > 6) m_winnersView->removeLastItem();
    scheduleOnce([this](float dt) { addWightToList(dt); }, 1.1f, kSlide);
}

// Fills the gap and starts the next slide while rows are waiting; the busy flag falls with the
// last one.
void TurnplateLayer::addWightToList(float) {
    if (!m_queue.empty()) {
        // The reply lists the newest first, so the back of the queue is the oldest new row. Taken
        // first, it ends up below the newer ones: 52 goes in, then 53 above it. Copied, because
        // pop_back destroys the element.
        const OldListCell c = m_queue.back();
        m_queue.pop_back();
        m_winnersView->insertCustomItem(winnerItem(c.text), 0);
        m_winnersView->refreshView();
    }
    if (!m_queue.empty())
        updataOldList();
    else
        m_listBusy = false;
}

// Shows the help text that came with the last wheel content; until one has arrived the body is
// empty.
void TurnplateLayer::touchBtnHelp(eng::Ref*) {
    CommDialog* dialog = CommDialog::createOneBtn(zqText("SignInLayer_knowNow", "SignInLayer"), nullptr, nullptr, false);
    if (!dialog) return;
    if (eng::Sprite* bg = dialog->getpBg()) {
        const eng::Size bs = bg->getContentSize();
        eng::Label* t = label("抽奖说明", 60, eng::Color3B(92, 48, 0));
        t->setPosition(bs.width * 0.5f, bs.height * 0.93f);
        bg->addChild(t, 100);
        // The help text marks line breaks with a written backslash and n, turned into real ones
        // here. The box is nine tenths of the dialog's width, so long lines wrap inside it.
        eng::Label* body = label(StringTool::replaceAll(m_help, "\\n", "\n"), 36, eng::Color3B(255, 225, 84),
                                 eng::Size(bs.width * 0.9f, bs.height * 0.5f));
        body->setVerticalAlignment(eng::TextVAlignment::CENTER);
        body->setPosition(bs.width * 0.5f, bs.height * 0.55f);
        bg->addChild(body, 102);
    }
    dialog->ShowFrame();
}
