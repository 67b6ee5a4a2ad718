/*
 * Runs an office window that opens on a task page and can turn, inside the same frame, to a page
 * of privileges for each step of the office ladder. Opening it sends the task request and builds
 * empty lists, which later calls fill. setMagicData has to run before refreshTaskListView, because
 * the rows and the upgrade button depend on the card counts, and refreshBottomView reads the
 * promote flag that refreshTaskListView leaves. The privileges button and the arrows move one
 * shared ladder index and request that page; the parsed answer clears the old page and draws the
 * new one. Using a card goes through dialogs whose buttons press back into the window.
 */
#include "View/Office/OfficeLayerNew.h"
#include "Control/Data/ProfileRules.h"
#include <algorithm>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/ItemIds.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/OfficeRules.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Office/OfficeInfoDialogNew.h"
#include "View/Office/OfficePictures.h"
#include "View/Office/OfficeRead.h"
#include "View/Office/OfficeStrip.h"
#include "View/Reward/CardCountDialog.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/EditBox.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

using namespace UiBuild;

namespace {

constexpr const char* kOfficeSection = "OfficeLayer";
// This sheet and the glow sheet are loaded by createView and dropped again by onExit, so the two
// places must name the same files.
constexpr const char* kOfficeSheet = "res/Images/Lobby/OfficeLayer.plist";
constexpr const char* kGlowSheet = "res/Images/Animation/liuguang.plist";
const eng::Color3B kBrown(80, 17, 1);
const eng::Color3B kGold(255, 225, 84);
const eng::Color3B kTitle(92, 48, 0);
const eng::Color3B kPrize(246, 246, 55);

UserData* user() { return UserData::getInstance(); }

// The page's texts fit 99 bytes; a longer one keeps its whole characters within them.
std::string fitText(const std::string& text) {
    constexpr int kMostBytes = 99;
    if (text.size() <= size_t(kMostBytes)) return text;
    int bytes = 0;
    // Takes one more character per turn and remembers the last byte count that fitted. With 40
    // characters of three bytes each, 33 characters make 99 bytes and the 34th would make 102, so
    // 99 bytes are kept and no character is split.
    for (int chars = 1;; ++chars) {
        const int next = StringTool::GetStringByte(text.c_str(), chars);
        // The second test ends the loop when one more character adds no bytes; without it a count
        // that stops growing would never leave the loop.
        if (next > kMostBytes || next <= bytes) break;
        bytes = next;
    }
    return text.substr(0, size_t(bytes));
}
eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }


// The tag is what the press handlers read to tell buttons apart. The result is null when the
// button could not be made, so callers test it before placing it.
ZQTouchSprite* button(const char* frameName, eng::Ref* target, ZQPressSelector selector, int tag) {
    ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(frameName, target, selector);
    if (b) b->setTag(tag);
    return b;
}

// Turns fractions of the parent's size into a point in it: 0.5 and 0.16 in a 400 by 600 parent
// give (200, 96).
eng::Vec2 at(eng::Node* parent, float fx, float fy) {
    const eng::Size s = parent->getContentSize();
    return eng::Vec2(s.width * fx, s.height * fy);
}

}  // namespace

// The kind has to reach init, so the factory passes it along in a lambda instead of using the
// plain create helper.
OfficeLayerNew* OfficeLayerNew::create(int kind) {
    return eng::createAutoreleasedWith<OfficeLayerNew>([kind](OfficeLayerNew* w) { return w->init(kind); });
}

OfficeLayerNew::~OfficeLayerNew() = default;

bool OfficeLayerNew::init(int kind) {
    // The base has to be set up first, since createView takes its background and close button from
    // it.
    if (!ZQFrameBase::init()) return false;
    // Only the close button closes the window: a tap outside is taken and does nothing.
    setTouchClose(false);
    // On the top step no task list is requested; createView makes the same test and shows a
    // closing text in place of the list, the strip and the upgrade button.
    if (!OfficeRules::isTopStep(user()->getLevel(), user()->getOfficeLevel()))
        MsgCommonRequest::sendGameTaskList(0, kind);
    taskListKind = kind;
    createView();
    return true;
}

// Lays out the task page with its lists still empty. Nodes that belong to this page alone are also
// put in mBgNodes, so that clearAll can take them away when the privileges are drawn. The title
// plate, the arrows and the bottom controls stay out of it and are shown or hidden one by one.
void OfficeLayerNew::createView() {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("res/Images/Lobby/backpack.plist");
    frames->addSpriteFramesWithFile(kOfficeSheet);
    frames->addSpriteFramesWithFile(kGlowSheet);
    mBg = getpBg();
    // Without a background none of the members below is set, which is one reason the later methods
    // test their pointers before use.
    if (!mBg) return;
    repicture(mBg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1821, 808));
    const int grade = user()->getLevel();
    const int half = user()->getOfficeLevel();

    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(DP(936, 850));
    mBg->addChild(plate);
    // Kept as a member because the privileges button swaps this picture for the other page's
    // title.
    Title_img = frame("office_title.png");
    Title_img->setPosition(DP(299, 84));
    plate->addChild(Title_img);

    eng::Sprite* figurePanel = frame("office_ren_bg.png");
    figurePanel->setPosition(DP(364, 392));
    mBg->addChild(figurePanel);
    mBgNodes.push_back(figurePanel);
    if (PlayerObj* figure = PlayerObj::create(kPlayerObjBoy, user()->getpIconShowPic(), true, 0.9f)) {
        figure->setPosition(at(figurePanel, 0.5f, 0.16f));
        figurePanel->addChild(figure);
        figure->play(PlayerObj::kIdle, 1, -1, -1);
    }

    eng::Sprite* namePlate = frame("office_name_bg.png");
    namePlate->setPosition(DP(366, 135));
    mBg->addChild(namePlate);
    mBgNodes.push_back(namePlate);
    // The frame name follows the step: grade 5 gives foffice_name_5.png when half is 0 and
    // foffice_name_c5.png otherwise. The last argument is the picture to fall back on.
    const std::string gradeFrame = OfficePictures::sheetFrame(
        (half == 0 ? "foffice_name_" : "foffice_name_c") + std::to_string(grade) + ".png", "foffice_name_0.png");
    eng::Sprite* gradeName = frame(gradeFrame);
    gradeName->setName(gradeFrame);
    gradeName->setPosition(DP(126, 28));
    namePlate->addChild(gradeName);

    // Stays empty until refreshTaskListView adds one row per task.
    pRenWuListView = OfficeStrip::list(eng::ui::ScrollView::Direction::VERTICAL, DS(1088, 395), 8);
    pRenWuListView->setPosition(DP(1151, 560));
    mBg->addChild(pRenWuListView);
    mBgNodes.push_back(pRenWuListView);

    std::string tip = ZQXMLManager::getInstance()->formatZQString("office_award_tip", kOfficeSection,
                                                                  OfficeRules::nextStepName(grade, half));
    tip = fitText(tip);
    Txt_upGrade_tip = label(tip, 48, eng::Color3B(247, 192, 59));
    Txt_upGrade_tip->setPosition(DP(1156, 325));
    mBg->addChild(Txt_upGrade_tip);
    mBgNodes.push_back(Txt_upGrade_tip);

    pAwardListView = OfficeStrip::list(eng::ui::ScrollView::Direction::HORIZONTAL, DS(1088, 187), 36);
    pAwardListView->setScrollBarEnabled(false);
    pAwardListView->setPosition(DP(1144, 164));
    // The strip's cells carry an item id as their tag when they can be tapped; the listener hands
    // the tap on to listItemClick.
    pAwardListView->addEventListener([this](eng::Ref* sender, eng::ui::ListView::EventType type) {
        listItemClick(sender, int(type));
    });
    mBg->addChild(pAwardListView);
    mBgNodes.push_back(pAwardListView);

    // Both arrows use one picture, mirrored for the left one. They start hidden, because only the
    // privileges page has steps to turn through.
    Btn_left_arrow = button("office_arrow.png", this, zq_press_selector(OfficeLayerNew::onTouchSpritePree), kPreviousStepButton);
    if (Btn_left_arrow) {
        Btn_left_arrow->setFlippedX(true);
        Btn_left_arrow->setPosition(DP(51, 379));
        Btn_left_arrow->setVisible(false);
        mBg->addChild(Btn_left_arrow);
    }
    Btn_right_arrow = button("office_arrow.png", this, zq_press_selector(OfficeLayerNew::onTouchSpritePree), kNextStepButton);
    if (Btn_right_arrow) {
        Btn_right_arrow->setPosition(DP(1874, 379));
        Btn_right_arrow->setVisible(false);
        mBg->addChild(Btn_right_arrow);
    }
    // This button, the upgrade button and the bottom tip are children of the window and not of the
    // background, so clearing the page does not remove them.
    Btn_tequan = button("Common2Button0.png", this, zq_press_selector(OfficeLayerNew::onTouchSpritePree), kPrivilegeButton);
    if (Btn_tequan) {
        Btn_tequan->setPosition(DP(391, 66));
        addChild(Btn_tequan);
        putOnButton(Btn_tequan, label(zqText("office_tequan_txt", kOfficeSection), 48, kBrown));
    }
    Btn_upGrade = button("Common2Button0.png", this, zq_press_selector(OfficeLayerNew::onTouchSpritePree), kUpgradeButton);
    if (Btn_upGrade) {
        Btn_upGrade->setPosition(DP(1568, 66));
        addChild(Btn_upGrade);
        putOnButton(Btn_upGrade, label(zqText("office_renwu_upgrade", kOfficeSection), 48, kBrown));
        // The badge and its number exist only if the upgrade button was made. setMagicData shows
        // the badge once it counts at least one promotion card.
        RedNode = frame("CommonRedPointer.png");
        RedNode->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        RedNode->setPosition(DP(352, 107));
        RedNode->setVisible(false);
        Btn_upGrade->addChild(RedNode);
        Txt_card_count = label("", 30, eng::Color3B::WHITE);
        Txt_card_count->setPosition(at(RedNode, 0.5f, 0.5f));
        RedNode->addChild(Txt_card_count);
    }
    Txt_bottom_tip = label("", 36, eng::Color3B(255, 225, 84));
    Txt_bottom_tip->setPosition(DP(1114, 67));
    addChild(Txt_bottom_tip);

    // On the top step the task parts are hidden but stay in the page's node list, so clearAll
    // still removes them. The privileges button remains usable.
    if (OfficeRules::isTopStep(grade, half)) {
        if (Btn_upGrade) Btn_upGrade->setVisible(false);
        pRenWuListView->setVisible(false);
        pAwardListView->setVisible(false);
        Txt_upGrade_tip->setVisible(false);
        Txt_bottom_tip->setVisible(false);
        eng::Label* top = label(zqText("office_max_office_tip", kOfficeSection), 48, eng::Color3B(255, 239, 1));
        top->setPosition(DP(1159, 431));
        top->setName("office_max_office_tip");
        mBg->addChild(top);
        // Listed with the page's nodes so that this text also disappears when the privileges are
        // drawn.
        mBgNodes.push_back(top);
    }
}

// Besides returning the index, this moves the window's current ladder position. A pair that has no
// place on the ladder gives a negative index and leaves the position alone: at position 4, such a
// pair returns 4.
int OfficeLayerNew::getIndex(int grade, int halfFlag) {
    const int index = OfficeRules::ladderIndex(grade, halfFlag);
    if (index >= 0) ladderIndex = index;
    return ladderIndex;
}

// What comes back is the name of a picture frame, which reflashTequanView looks up in the sheet,
// and not a text to show.
std::string OfficeLayerNew::getOfficeName(int index) { return OfficeRules::tequanFrame(index); }

// Takes down whatever page is showing, either the tasks or an earlier privileges page, because
// both register their nodes in the same list.
void OfficeLayerNew::clearAll() {
    for (eng::Node* node : mBgNodes)
        if (mBg) mBg->removeChild(node, true);
    // The list holds plain pointers, so it has to be emptied here; otherwise the next call would
    // work on nodes already removed.
    mBgNodes.clear();
    // The lists went with the page: later replies find no list to fill.
    pRenWuListView = nullptr;
    pAwardListView = nullptr;
    Txt_upGrade_tip = nullptr;
}

// One handler serves the window's own buttons and those inside its card dialogs; the tag decides.
// A sender that is not a node, or has an unknown tag, does nothing.
void OfficeLayerNew::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kPrivilegeButton:
            // Only the bottom controls and the title change at once. The task page itself stays
            // until the privileges have been read and reflashTequanView clears it.
            if (Btn_tequan) Btn_tequan->setVisible(false);
            if (Btn_upGrade) Btn_upGrade->setVisible(false);
            if (Txt_bottom_tip) Txt_bottom_tip->setVisible(false);
            if (Title_img) Title_img->setSpriteFrame("office_tequan_title.png");
            // Puts the ladder position on the player's own step, so the first page requested is
            // theirs.
            getIndex(user()->getLevel(), user()->getOfficeLevel());
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeLadderPage, ladderIndex);
            break;
        case kNextStepButton:
            // The position changes before the request, as the same number is sent and later used
            // to draw the page: from 3, the request is for 4. The range is not tested here;
            // reflashTequanView hides the arrow at either end of the ladder.
            ++ladderIndex;
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeLadderPage, ladderIndex);
            break;
        case kPreviousStepButton:
            --ladderIndex;
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeLadderPage, ladderIndex);
            break;
        case kUpgradeButton:
            defaults()->setBoolForKey("in_lobby_key", true);
            // The card dialog opens only if there are promotion cards and some task is still
            // unfinished. With two cards and one open task the player picks a card; with two cards
            // and every task finished the level-up request goes out directly.
            if (upgradeCardCount > 0 && !OfficeRules::allFinished(taskList))
                showUseCardView();
            else
                MsgCommonRequest::sendUserLevelUp(0);
            break;
        case kWeekBagButton:
            // The id was stored by panelEntries when it drew the bag that carries this tag.
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemInfo, weekBagId);
            break;
        case kDayBagButton:
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemInfo, dayBagId);
            break;
        case kCountMinButton:
            setCount(1);
            break;
        case kCountMaxButton:
            // The most that makes sense is the smaller of the cards held and the cards the task
            // needs: 8 held and 5 needed gives 5.
            setCount(std::min<long long>(taskCard.MagicCount, cardsNeeded));
            break;
        case kCountDownButton:
            // The count stops at 1; an empty or zero field is left as it is.
            if (countValue() - 1 > 0) setCount(countValue() - 1);
            break;
        case kCountUpButton: {
            // The sum is made in the wider type, so a very large typed number cannot overflow. A
            // result above the cards held or the cards needed leaves the field unchanged.
            const long long n = (long long)countValue() + 1;
            if (n <= taskCard.MagicCount && n <= cardsNeeded) setCount(n);
            break;
        }
        case kUseTaskCardsButton:
            // In spite of its tag, this button sits in showUseCardView and sends the MagicFID of
            // the promotion card chosen there. refreshTaskListView sends the same request code
            // without a card and stores true under the key that is set to false here.
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeTask, 1, selectedCard.MagicFID);
            defaults()->setBoolForKey("in_office_key", false);
            break;
        case kUseUpgradeCardButton:
            // Pressed in the detail dialog. The item-use request identifies the card by MagicID,
            // whereas the request above used its MagicFID.
            MsgCommonRequest::sendItemUseReq(selectedCard.MagicID);
            break;
        default:
            break;
    }
}

// Handles the button on a task row. The cases are tried in order, and the first that fits wins:
// task card, top-up, quick start in a zone, room chooser. A task that fits none of them does
// nothing.
void OfficeLayerNew::itemCallBack(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    // The tag is the row base plus the row's place in taskList as it was rearranged for display,
    // so the fourth row carries the base plus 3.
    const int index = node->getTag() - kRowTagBase;
    if (index < 0 || size_t(index) >= taskList.size()) {
        eng::log("OfficeLayerNew: no task row %d", index);
        return;
    }
    const GameTaskListCell& t = taskList[size_t(index)];
    // The same condition gives the row its card caption in createRenWuCell. The two must change
    // together, or the button would do something other than it says.
    if (taskCardCount > 0 && t.cardStep != 0) {
        cardsNeeded = OfficeRules::cardsNeeded(t);
        // Describes the task to the use request as four numbers joined by colons: type 2, room
        // kind 1, parameter 0 and target 10 become 2:1:0:10. It is set before the dialog opens
        // because the confirm button sends it.
        cardTaskText = std::to_string(t.taskType) + ":" + std::to_string(t.roomKind) + ":" +
                       std::to_string(t.taskParam) + ":" + std::to_string(t.target);
        createCardDialog();
    } else if (t.taskType == GameTaskListCell::kTopUpTask) {
        MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Exchange, ChargeMenu::Gold);
        // Leaving the parent can destroy the window and with it the list that t refers to, so this
        // stays the last step of the branch.
        removeFromParent();
    } else if (t.zoneId != 0) {
        MsgCommonRequest::sendHallReq(HallKind::QuickStart, t.zoneId);
    } else if (const int rooms = OfficeRules::roomListOf(t)) {
        openRoomListNomal(rooms);
    }
}

// ---- the task page

void OfficeLayerNew::setMagicData(std::vector<MagicDataStruct> items) {
    // The totals are rebuilt from zero on each call, so a kind of card missing from the new items
    // counts as none.
    upgradeCardCount = 0;
    taskCardCount = 0;
    upgradeCards.clear();
    for (const MagicDataStruct& item : items) {
        if (item.MagicFID == ItemId::TaskCompletionCard) {
            // The task card's count and details are replaced by each matching item and not added
            // up, unlike the promotion cards below.
            taskCardCount = item.MagicCount;
            taskCard = item;
        } else if (ItemId::isPromotionCard(item.MagicFID)) {
            // Different promotion cards share one total, so 2 of one and 3 of another show 5 on
            // the badge. The separate entries are kept, in order, for the card dialog, where the
            // list position is the index into them.
            upgradeCardCount += item.MagicCount;
            upgradeCards.push_back(item);
        }
    }
    // A used-up total hides the counter rather than leaving the last count showing.
    if (RedNode) RedNode->setVisible(upgradeCardCount > 0);
    if (upgradeCardCount > 0 && Txt_card_count) Txt_card_count->setString(StringTool::intToString(upgradeCardCount));
}

// Rebuilds the task rows and everything that depends on them: the cost tip, the upgrade button and
// the promote flag. On the privileges page the row list is gone and only the rest is updated.
void OfficeLayerNew::refreshTaskListView(std::vector<GameTaskListCell> tasks) {
    taskList = std::move(tasks);
    if (pRenWuListView) pRenWuListView->removeAllItems();
    // createRenWuCell reads and advances this index, so it has to start again at zero; otherwise
    // it would run past the end and return no rows.
    taskRowIndex = 0;
    const bool top = OfficeRules::isTopStep(user()->getLevel(), user()->getOfficeLevel());
    if (taskList.empty() && top) {
        if (mBg) {
            eng::Label* none = label(zqText("office_renwu_none", kOfficeSection), 55, eng::Color3B(97, 15, 0));
            none->setPosition(at(mBg, 0.66f, 0.5f));
            none->setName("office_renwu_none");
            mBg->addChild(none);
        }
        if (Btn_upGrade) Btn_upGrade->setVisible(false);
        return;
    }
    // This rearrangement must come before the rows are built, as their tags are positions in the
    // rearranged list.
    taskList = OfficeRules::openFirst(taskList);
    if (pRenWuListView) {
        // The loop only counts the calls; which task a row shows is decided by taskRowIndex and
        // not by i.
        for (size_t i = 0; i < taskList.size(); ++i)
            if (eng::ui::Widget* row = createRenWuCell()) pRenWuListView->pushBackCustomItem(row);
        pRenWuListView->scrollToTop(0.1f, true);
    }
    // The wording depends on the currency and the amount is filled in, so both cost members must
    // be current before this method is called.
    std::string tip = ZQXMLManager::getInstance()->formatZQString(
        upgradeCostType == Currency::Diamonds ? "office_renwu_upgrade_tip1" : "office_renwu_upgrade_tip2", kOfficeSection, upgradeCost);
    tip = fitText(tip);
    if (Txt_bottom_tip) Txt_bottom_tip->setString(tip);
    const OfficeRules::PromotionState state = OfficeRules::promotionState(upgradeCardCount, taskList);
    if (Btn_upGrade) Btn_upGrade->setEnabled(state.enabled);
    // The flag changes only when the new state says so; otherwise the earlier value stands.
    // refreshBottomView uses it to decide whether the rewards glow.
    if (state.changesPromote) canPromote = state.promote;
    const bool alwaysAsk = upgradeCardCount <= 0 && !OfficeRules::allFinished(taskList);
    // Below the top step the office task is requested every time. On the top step it is requested
    // only with no promotion cards and an unfinished task: 0 cards and one open task asks, 2 cards
    // does not.
    if (alwaysAsk || !top) {
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeTask);
        defaults()->setBoolForKey("in_office_key", true);
    }
}

// Builds the row for the task at taskRowIndex and moves on to the next, so it is meant to be
// called once per task and in order. Past the end of the list it returns null.
eng::ui::Widget* OfficeLayerNew::createRenWuCell() {
    if (taskRowIndex < 0 || size_t(taskRowIndex) >= taskList.size()) return nullptr;
    const GameTaskListCell& t = taskList[size_t(taskRowIndex)];
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(DS(1000, 72));
    row->setTouchEnabled(true);
    // The progress follows the name, as in name(3/10), and the whole is then cut to the byte
    // limit.
    std::string text = t.name + "(" + std::to_string(t.progress) + "/" + std::to_string(t.target) + ")";
    text = fitText(text);
    eng::Label* name = label(text, 40, t.status == GameTaskListCell::kOpen ? eng::Color3B::WHITE : eng::Color3B(184, 103, 77));
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(at(row, 0.01f, 0.5f));
    row->addChild(name, 3);
    if (t.status == GameTaskListCell::kOpen) {
        // Only an open task gets a button; its tag leads itemCallBack back to this task.
        ZQTouchSprite* go = button("office_item_btn.png", this, zq_press_selector(OfficeLayerNew::itemCallBack),
                                   kRowTagBase + taskRowIndex);
        if (go) {
            go->setPosition(at(row, 0.92f, 0.5f));
            row->addChild(go, 3);
            // With a task card in hand and a task that accepts cards, the button offers to finish
            // it and shows the number of cards; otherwise it offers to go and play.
            const bool byCard = taskCardCount >= 1 && t.cardStep != 0;
            eng::Label* caption =
                label(zqText(byCard ? "office_renwu_finish" : "office_renwu_go", kOfficeSection), 30, eng::Color3B(88, 17, 32));
            caption->setPosition(at(go, 0.5f, 0.5f));
            go->addChild(caption);
            if (byCard) {
                eng::Sprite* badge = frame("CommonRedPointer.png");
                badge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                badge->setPosition(DP(212, 53));
                badge->setName("cardBadge");
                go->addChild(badge);
                // The badge has room for two digits: 99 is written out, 100 becomes three dots.
                // The dots sit low in their line, so that label is placed higher.
                const bool many = taskCardCount >= 100;
                eng::Label* n = label(many ? "..." : StringTool::intToString(taskCardCount), 30, eng::Color3B::WHITE);
                n->setPosition(at(badge, 0.5f, many ? 0.7f : 0.5f));
                badge->addChild(n);
            }
        }
    } else if (t.status == GameTaskListCell::kFinished) {
        // A finished task shows this mark in place of the button. A task in another state shows
        // its name alone.
        eng::Sprite* done = frame("office_finish.png");
        done->setName("office_finish.png");
        done->setPosition(at(row, 0.92f, 0.5f));
        row->addChild(done, 3);
    }
    // Advanced only after the button's tag has been set from the old value.
    ++taskRowIndex;
    return row;
}

// Shared by the reward strip and the privilege list. Cells that can be asked about are touchable
// and carry their item id as tag.
void OfficeLayerNew::listItemClick(eng::Ref* sender, int eventType) { OfficeStrip::askChosenItem(sender, eventType); }

// ---- the privileges page

void OfficeLayerNew::parseOfficePrivilegeDesc() {
    OfficeRead::PrivilegeReply reply;
    // If the reply cannot be read, the page showing and the lists behind it stay as they were.
    if (!OfficeRead::privileges(reply)) return;
    privilegeList = std::move(reply.cells);
    weekAwardList = std::move(reply.week);
    dayAwardList = std::move(reply.day);
    reflashTequanView();
}

// Draws the page from the stored lists and the current ladder position, so those must be set
// first. Clearing at the start serves both the first turn away from the tasks and each later step.
void OfficeLayerNew::reflashTequanView() {
    clearAll();
    if (!mBg) return;
    // At position 0 there is no earlier step and at the top index no later one, so the matching
    // arrow is hidden.
    if (Btn_left_arrow) Btn_left_arrow->setVisible(ladderIndex != 0);
    if (Btn_right_arrow) Btn_right_arrow->setVisible(ladderIndex != OfficeRules::kTopIndex);
    eng::Sprite* bg = frame("office_tequan_bg.png");
    bg->setName("office_tequan_bg.png");
    bg->setPosition(DP(935, 578));
    mBg->addChild(bg);
    mBgNodes.push_back(bg);
    const std::string gradeFrame = OfficePictures::sheetFrame(getOfficeName(ladderIndex), "office_tequan_0.png");
    eng::Sprite* gradePic = frame(gradeFrame);
    gradePic->setName(gradeFrame);
    gradePic->setPosition(DP(96, 232));
    bg->addChild(gradePic);

    eng::ui::ListView* list = OfficeStrip::list(eng::ui::ScrollView::Direction::HORIZONTAL, DS(1580, 318), 36);
    list->setScrollBarEnabled(false);
    list->setPosition(DP(960, 180));
    list->setName("privileges");
    list->addEventListener(
        [this](eng::Ref* sender, eng::ui::ListView::EventType type) { listItemClick(sender, int(type)); });
    bg->addChild(list);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const TeQuanInfoListCell& c : privilegeList) {
        eng::ui::Layout* cell = eng::ui::Layout::create();
        cell->setContentSize(DS(210, 272));
        eng::Scale9Sprite* plate = eng::Scale9Sprite::createWithSpriteFrameName("office_teitem_bg.png");
        // If the frame is missing, an empty plate takes its place, so the picture still has a
        // parent and a size to be positioned by.
        if (!plate) plate = eng::Scale9Sprite::create();
        plate->setPosition(at(cell, 0.5f, 0.5f));
        cell->addChild(plate);
        eng::Sprite* pic = nullptr;
        // The row kind and then the picture kind choose the image. A combination not handled below
        // leaves no picture, and the cell shows its caption only.
        if (c.rowKind == OfficeRules::PrivilegeRow::Picture) {
            const char* fallback = "res/Images/character/item/1001a.png";
            switch (c.pictureKind) {
                case OfficeRules::PrivilegePicture::Head:
                    pic = picture(OfficePictures::named(c.picture, "res/Images/character/head/%s.png", fallback));
                    pic->setScale(0.8f);
                    break;
                case OfficeRules::PrivilegePicture::Show: {
                    std::string name = "office_show_" + c.picture + ".png";
                    // These pictures come from a loaded sheet and not from single files, so the
                    // frame cache is asked whether the name exists before it is used.
                    if (!frames->getSpriteFrameByName(name)) name = "office_show_1.png";
                    pic = frame(name);
                    pic->setPosition(at(plate, 0.5f, 0.55f));
                    break;
                }
                case OfficeRules::PrivilegePicture::Item:
                    pic = picture(OfficePictures::named(c.picture, "res/Images/character/item/%s.png", fallback));
                    pic->setScale(0.8f);
                    break;
                case OfficeRules::PrivilegePicture::ItemVariant:
                    // The variant's file has a c after its name, so 1001 becomes 1001c.png, and it
                    // is shown at full size while the plain item is scaled to 0.8.
                    pic = picture(OfficePictures::named(c.picture, "res/Images/character/item/%sc.png", fallback));
                    break;
                default:
                    break;
            }
            // The Show picture was already placed slightly above the centre and must not be moved
            // back.
            if (pic && c.pictureKind != OfficeRules::PrivilegePicture::Show) pic->setPosition(at(plate, 0.5f, 0.5f));
        } else if (c.rowKind == OfficeRules::PrivilegeRow::WeekBag) {
            // Within this list only the week bag can be tapped; its tag gives listItemClick the
            // item to ask about.
            cell->setTag(c.itemId);
            cell->setTouchEnabled(true);
            pic = frame("office_week_bag.png");
            pic->setPosition(at(plate, 0.5f, 0.5f));
        } else if (c.rowKind == OfficeRules::PrivilegeRow::Unlock && c.pictureKind == OfficeRules::PrivilegePicture::Head) {
            pic = frame("office_icon_unlock.png");
            pic->setPosition(at(plate, 0.5f, 0.5f));
        }
        if (pic) plate->addChild(pic);
        eng::Label* caption = label(c.name, 30, kPrize);
        caption->setPosition(at(cell, 0.5f, 0.06f));
        cell->addChild(caption);
        list->pushBackCustomItem(cell);
    }

    eng::Sprite* week = frame("office_award_bg.png");
    week->setName("week");
    week->setPosition(DP(516, 214));
    mBg->addChild(week);
    mBgNodes.push_back(week);
    eng::Sprite* day = frame("office_award_bg.png");
    day->setName("day");
    // Both panels use the same picture, so moving one centre by a panel's width plus D(35) leaves
    // a gap of exactly D(35) between them.
    day->setPosition(eng::Vec2(week->getPositionX() + week->getContentSize().width + D(35), week->getPositionY()));
    mBg->addChild(day);
    mBgNodes.push_back(day);
    const std::pair<eng::Sprite*, const char*> panels[] = {{week, "office_week_award"}, {day, "office_day_award"}};
    for (const auto& p : panels) {
        eng::Sprite* title = frame("office_title_bg.png");
        title->setPosition(DP(422, 297));
        p.first->addChild(title);
        eng::Label* t = label(zqText(p.second, kOfficeSection), 48, eng::Color3B(81, 45, 24));
        t->setPosition(DP(165, 29));
        title->addChild(t);
    }
    // The bag ids are passed by reference: the call stores the id that onTouchSpritePree sends
    // when the bag is pressed.
    panelEntries(week, weekAwardList, kWeekBagButton, weekBagId);
    panelEntries(day, dayAwardList, kDayBagButton, dayBagId);
}

// Spreads one to three awards evenly over a panel; two of them sit at 0.25 and 0.75 of its width.
// An item is a plain picture with its count, while any other kind becomes a bag button under the
// given tag.
void OfficeLayerNew::panelEntries(eng::Sprite* panel, const std::vector<AwardListCell>& list, int bagTag, int& bagId) {
    static const float kOne[] = {0.5f}, kTwo[] = {0.25f, 0.75f}, kThree[] = {0.17f, 0.5f, 0.83f};
    // There are positions for three awards at most, so an empty or longer list draws nothing;
    // without this test a fourth entry would read past the array.
    if (list.empty() || list.size() > 3) return;
    const float* xs = list.size() == 1 ? kOne : list.size() == 2 ? kTwo : kThree;
    for (size_t i = 0; i < list.size(); ++i) {
        const AwardListCell& a = list[i];
        eng::Scale9Sprite* plate = eng::Scale9Sprite::createWithSpriteFrameName("office_teitem_bg.png");
        if (!plate) plate = eng::Scale9Sprite::create();
        plate->setPosition(at(panel, xs[i], 0.46f));
        panel->addChild(plate);
        std::string caption;
        if (a.kind == OfficeRules::kAwardItem) {
            eng::Sprite* pic = picture(OfficePictures::named(a.picture, "res/Images/character/item/%s.png", nullptr));
            pic->setScale(0.8f);
            pic->setPosition(at(plate, 0.5f, 0.5f));
            plate->addChild(pic);
            caption = "x" + std::to_string(a.count);
        } else {
            // The pressed button brings only its tag, so the bag's id has to be kept outside the
            // panel. Without a bag in the list, the id is left untouched.
            bagId = a.itemId;
            if (ZQTouchSprite* bag = button("office_week_bag.png", this,
                                            zq_press_selector(OfficeLayerNew::onTouchSpritePree), bagTag)) {
                bag->setPosition(at(plate, 0.5f, 0.5f));
                plate->addChild(bag);
            }
            caption = a.name;
        }
        eng::Label* l = label(caption, 30, kPrize);
        l->setPosition(at(panel, xs[i], 0.1f));
        panel->addChild(l);
    }
}

// ---- cards and the reward strip

void OfficeLayerNew::showUseCardView() {
    CommDialog* dialog = CommDialog::createCommon();
    if (!dialog) return;
    // Remembered so that onExit can take the dialog down along with the window.
    useCardDialog = dialog;
    selectedCardIndex = 0;
    eng::Sprite* bg = dialog->getpBg();
    if (bg) {
        eng::Label* title = label("官职升级卡", 72, kTitle);
        title->setPosition(at(bg, 0.5f, 0.93f));
        bg->addChild(title);
        eng::Label* tip = label(zqText("office_card_tip", kOfficeSection), 36, kGold);
        tip->setPosition(at(bg, 0.5f, 0.73f));
        bg->addChild(tip);
        // The list is only as wide as its cards need, which keeps a short row centred in the
        // dialog.
        eng::ui::ListView* list = OfficeStrip::list(eng::ui::ScrollView::Direction::HORIZONTAL,
                                           DS(OfficeRules::listWidth(int(upgradeCards.size())), 272), 36);
        list->setPosition(at(bg, 0.5f, 0.46f));
        list->setName("cards");
        list->addEventListener(
            [this](eng::Ref* sender, eng::ui::ListView::EventType type) { cardListItemClick(sender, int(type)); });
        bg->addChild(list);
        for (size_t i = 0; i < upgradeCards.size(); ++i) {
            const MagicDataStruct& card = upgradeCards[i];
            eng::ui::Layout* cell = eng::ui::Layout::create();
            cell->setContentSize(DS(242, 272));
            cell->setTouchEnabled(true);
            const bool chosen = int(i) == selectedCardIndex;
            // The first card counts as chosen from the start, so the use button has a card to send
            // even if the player taps none.
            if (chosen) selectedCard = card;
            eng::Sprite* plate = frame(chosen ? "backpack_itembg2.png" : "backpack_itembg1.png");
            plate->setName(chosen ? "backpack_itembg2.png" : "backpack_itembg1.png");
            plate->setPosition(at(cell, 0.5f, 0.5f));
            // The tag is how cardListItemClick finds this plate again to change its picture.
            cell->addChild(plate, 1, kCardBgTag);
            eng::Sprite* pic = picture(ProfileRules::itemPicture(card.MagicPic));
            pic->setScale(0.75f);
            pic->setPosition(at(plate, 0.5f, 0.6f));
            plate->addChild(pic);
            eng::Label* n = label(std::to_string(card.MagicCount), 30, eng::Color3B::WHITE);
            n->setPosition(at(plate, 0.7f, 0.28f));
            plate->addChild(n);
            list->pushBackCustomItem(cell);
        }
        if (ZQTouchSprite* use =
                button("Common2Button0.png", this, zq_press_selector(OfficeLayerNew::onTouchSpritePree), kUseTaskCardsButton)) {
            use->setPosition(at(bg, 0.5f, 0.12f));
            bg->addChild(use);
            putOnButton(use, label("使 用", 56, eng::Color3B(88, 17, 1)));
        }
    }
    dialog->ShowFrame();
}

void OfficeLayerNew::cardListItemClick(eng::Ref* sender, int eventType) {
    // A tap reports several events; only the end of a selection counts.
    if (eventType != int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END)) return;
    eng::ui::ListView* list = dynamic_cast<eng::ui::ListView*>(sender);
    if (!list) return;
    const int index = int(list->getCurSelectedIndex());
    // Tapping the chosen card again changes nothing, and an index outside the list, such as -1 for
    // no selection, is ignored.
    if (index == selectedCardIndex || index < 0 || size_t(index) >= upgradeCards.size()) return;
    selectedCardIndex = index;
    selectedCard = upgradeCards[size_t(index)];
    // Every plate is set anew, which clears the old highlight without having to remember which
    // cell had it.
    for (size_t i = 0; i < list->getItemsCount(); ++i) {
        eng::ui::Widget* item = list->getItem(ssize_t(i));
        eng::Sprite* plate = item ? dynamic_cast<eng::Sprite*>(item->getChildByTag(kCardBgTag)) : nullptr;
        if (!plate) continue;
        const char* name = int(i) == index ? "backpack_itembg2.png" : "backpack_itembg1.png";
        plate->setSpriteFrame(name);
        plate->setName(name);
    }
}

// Fills both the reward strip and the list in the detail dialog from one reward text. Cells are
// only appended, so a list used before has to be emptied by the caller.
void OfficeLayerNew::fillRewards(eng::ui::ListView* list, const std::string& rewards, float height, bool glow) {
    // The list's width follows the number of pieces in the text and its height stays fixed; the
    // height argument sizes the cells alone.
    list->setContentSize(DS(OfficeRules::listWidth(OfficeRules::rewardPieces(rewards)), 187));
    for (const OfficeRules::RewardEntry& e : OfficeRules::rewardEntries(rewards)) {
        eng::ui::Layout* cell = eng::ui::Layout::create();
        cell->setContentSize(DS(180, height));
        eng::Scale9Sprite* plate = eng::Scale9Sprite::createWithSpriteFrameName("office_item_bg.png");
        if (!plate) plate = eng::Scale9Sprite::create();
        plate->setContentSize(DS(177, 180));
        plate->setPosition(at(cell, 0.5f, 0.5f));
        cell->addChild(plate);
        eng::Sprite* pic = nullptr;
        std::string caption = e.name;
        float captionSize = 25;
        if (e.kind == RewardRules::kItem) {
            pic = picture(ProfileRules::itemPicture(e.picture));
            pic->setScale(0.5f);
            // Only items show a count with their name, and their caption is larger; unlocks and
            // bags show the name by itself.
            caption = ZQXMLManager::getInstance()->formatZQString("vip_txt_name_num", "VipLayer", e.name, e.count);
            captionSize = 30;
        } else if (e.kind == RewardRules::kUnlock) {
            pic = frame("office_icon_unlock.png");
        } else {
            // Whatever is neither an item nor an unlock is treated as a bag and made touchable.
            // The strip on the task page has the listener that answers the tap; the detail dialog
            // adds none to its list.
            cell->setTouchEnabled(true);
            cell->setTag(e.id);
            pic = frame(e.kind == RewardRules::kDayBag ? "office_day_bag.png" : "office_week_bag.png");
            pic->setScale(0.8f);
        }
        pic->setPosition(at(plate, 0.5f, 0.6f));
        plate->addChild(pic);
        eng::Label* l = label(caption, captionSize, eng::Color3B::WHITE);
        l->setPosition(at(plate, 0.5f, 0.12f));
        plate->addChild(l);
        if (glow) OfficeStrip::addGlow(plate, 0.8f);
        list->pushBackCustomItem(cell);
    }
}

// Shows what the chosen card would bring and offers the button that really sends the use request.
// The rewards use the same text form as the strip, and the texts hold the cost and the tip in one
// string.
void OfficeLayerNew::showCardDetailView(std::string rewards, std::string texts) {
    CommDialog* dialog = CommDialog::createCommon();
    if (!dialog) return;
    // A second detail replaces the first: stacked, the older would stay behind with no way to reach it.
    if (cardDetailDialog) cardDetailDialog->removeFromParent();
    cardDetailDialog = dialog;
    if (eng::Sprite* bg = dialog->getpBg()) {
        eng::Label* title = label(selectedCard.MagicName, 72, kTitle);
        title->setPosition(at(bg, 0.5f, 0.93f));
        bg->addChild(title);
        std::vector<std::string> parts = StringTool::split(texts, "#");
        // The cost stands before the # and the tip after it, so 5 coins#Are you sure gives 5 coins
        // and Are you sure. Without a # both lines stay empty, and anything after a second # is
        // ignored.
        const std::string cost = parts.size() >= 2 ? parts[0] : "";
        const std::string tipText = parts.size() >= 2 ? parts[1] : "";
        const eng::Size bs = bg->getContentSize();
        // The text box is narrower than the dialog, so a long tip wraps; centring it both ways
        // makes the extra lines grow evenly around the chosen point.
        eng::Label* tip = label(tipText, 36, kGold, eng::Size(bs.width * 0.88f, bs.height));
        tip->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
        tip->setPosition(at(bg, 0.5f, 0.73f));
        bg->addChild(tip);
        eng::ui::ListView* list = OfficeStrip::list(eng::ui::ScrollView::Direction::HORIZONTAL, DS(588, 187), 36);
        list->setPosition(at(bg, 0.5f, 0.46f));
        list->setName("rewards");
        bg->addChild(list);
        fillRewards(list, rewards, 187, false);
        eng::Label* costLine = label(cost, 36, kGold);
        costLine->setPosition(at(bg, 0.5f, 0.23f));
        bg->addChild(costLine);
        // With no card chosen in this window there is nothing to use.
        if (selectedCard.MagicID != 0) {
            if (ZQTouchSprite* ok =
                    button("Common2Button0.png", this, zq_press_selector(OfficeLayerNew::onTouchSpritePree), kUseUpgradeCardButton)) {
                ok->setPosition(at(bg, 0.5f, 0.12f));
                bg->addChild(ok);
                putOnButton(ok, label("确定使用", 56, eng::Color3B(88, 17, 1)));
            }
        }
    }
    dialog->ShowFrame();
}

void OfficeLayerNew::refreshBottomView(std::string rewards) {
    // The strip is gone once the privileges are drawn, so rewards that arrive then are dropped.
    if (!pAwardListView) return;
    pAwardListView->removeAllItems();
    fillRewards(pAwardListView, rewards, 272, canPromote);
}

void OfficeLayerNew::createCardDialog() {
    // Only one count dialog is kept at a time; a new press replaces the earlier one.
    if (countDialog) countDialog->removeFromParent();
    CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this,
                                                  zq_press_selector(OfficeLayerNew::CommDialogBtn_confrim), false);
    if (!dialog) return;
    countDialog = dialog;
    // Unlike the other two card dialogs this one is a child of the window, so it leaves with it
    // and onExit need not remove it.
    addChild(dialog, 1000, kCountDialogTag);
    eng::Sprite* bg = dialog->getpBg();
    if (!bg) return;
    const CardCountDialog::Card card{
        taskCard.MagicName, taskCard.MagicDesc,
        ProfileRules::itemPicture(taskCard.MagicPic), taskCard.MagicCount};
    // The four count buttons press into onTouchSpritePree, where the same tags are handled.
    countEditBox = CardCountDialog::build(bg, card, this, zq_press_selector(OfficeLayerNew::onTouchSpritePree), {kCountMinButton, kCountDownButton, kCountUpButton, kCountMaxButton, 0}, this);
    if (countEditBox) {
        // The field starts at the largest useful count: with 12 cards held and 5 needed it shows
        // 5.
        setCount(std::min<long long>(taskCard.MagicCount, cardsNeeded));
    }
}

// Reads the field each time, so a number typed by hand counts as much as one set by the buttons.
// Without a field the count is 0.
int OfficeLayerNew::countValue() const {
    return countEditBox ? StringTool::stringToint(countEditBox->getString()) : 0;
}

// Writes the number as given; the limits are tested by the callers.
void OfficeLayerNew::setCount(long long n) {
    if (countEditBox) countEditBox->setText(std::to_string(n));
}

// Sends the use request for the task card, together with the description of the task that
// itemCallBack prepared.
void OfficeLayerNew::CommDialogBtn_confrim(eng::Ref*) {
    // The count goes as typed: the server decides what it allows.
    MsgCommonRequest::sendItemUseReq2(taskCard.MagicID, countValue(), cardTaskText);
}

void OfficeLayerNew::onUseDoneRespone() {
    std::string message;
    int itemId = 0;
    // An unreadable reply, or one about an item that is not an office card, leaves the window and
    // its dialogs as they are.
    if (!OfficeRead::useDone(message, itemId)) return;
    if (!ItemId::isOfficeCard(itemId)) return;
    // The message may hold a backslash and an n as two characters; they are turned into a real
    // line break before it is shown.
    message = StringTool::replaceAll(message, "\\n", "\n");
    if (CommDialog* dialog = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"), message))
        addToRunning(dialog, 1000);
    if (countDialog) {
        // The count field lives inside this dialog, so both pointers are cleared together;
        // otherwise countValue could read a field that is gone.
        countDialog->removeFromParent();
        countDialog = nullptr;
        countEditBox = nullptr;
    }
    // The card may have moved a task forward, so the list is requested again.
    MsgCommonRequest::sendGameTaskList(0, TaskListKind::Tasks);
}

// ---- entering and leaving

void OfficeLayerNew::onEnter() {
    // The plain node entry: opening this window leaves the event dispatcher as it is.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // A key never stored reads as true, so the introduction appears on the first entry; the key is
    // turned off before the dialog is made.
    if (defaults()->getBoolForKey("first_officeLayer_key", true)) {
        defaults()->setBoolForKey("first_officeLayer_key", false);
        if (OfficeInfoDialogNew* intro = OfficeInfoDialogNew::create()) {
            intro->setPosition(eng::Vec2::ZERO);
            addChild(intro, 1000);
        }
    }
}

void OfficeLayerNew::onExit() {
    // The dialogs on the running scene press into this window: they go with it.
    if (useCardDialog) useCardDialog->removeFromParent();
    if (cardDetailDialog) cardDetailDialog->removeFromParent();
    useCardDialog = nullptr;
    cardDetailDialog = nullptr;
    ZQFrameBase::onExit();
    // A sheet's frames keep its texture in use, so they have to go before the unused textures are
    // removed.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kOfficeSheet);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kGlowSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void OfficeLayerNew::close(eng::Ref* sender) {
    // Asked before the base closes the window, as closing may destroy it. Leaving by another way,
    // such as the top-up case in itemCallBack, does not pass through here.
    askSignInIfPending();
    ZQFrameBase::close(sender);
}
