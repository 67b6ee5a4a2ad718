/*
 * Runs the activity window: a list of activities on the left and the page of the selected one on
 * the right. Picking an activity shows its cached detail at once, if there is one, and requests a
 * fresh one, whose reply redraws the page. curDetail points at the detail on show; page builders,
 * taps and claims read it, so it has to be set before they run. Purchases go through a confirming
 * dialog before the claim is sent, and the claim's reply updates the page, the balances and the
 * lobby marks.
 */
#include "View/Reward/ActivityLayer.h"
#include <utility>
#include <cstdio>
#include <cstdlib>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/ItemIds.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlatformUtils.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Reward/RewardRead.h"
#include "BaseCore/UiBuild.h"
#include "renderer/TextureCache.h"
#include "base/Director.h"
#include "base/Console.h"
#include "base/UserDefault.h"
#include "ui/EditBox.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

using namespace UiBuild;

namespace {

constexpr const char* kSheet = "res/Images/Lobby/activity.plist";
constexpr const char* kActivitySection = "ActivityLayer";
// createItem puts these tags on the parts of a list row, and select uses them to find and repaint
// those parts without rebuilding the list.
constexpr int kItemBgTag = 10010, kItemNameTag = 10011, kItemDotTag = 10058;
const eng::Color3B kNameColour(96, 40, 23);

const TextSection kTexts{kActivitySection};

// The activity type is the index into the table, from 0 to 6. Other values get the sign-in icon,
// so an unknown type still has a picture.
const char* typeIcon(int type) {
    static const char* kIcons[] = {"ActivityRefIcon.png",      "ActivityTextIcon.png", "ActivitySiginIcon.png",
                                   "ActivityDalmandIcon.png", "ActivityZheIcon.png",  "ActivityIcon.png",
                                   "ActivityExchangIcon.png"};
    return type >= 0 && type <= 6 ? kIcons[type] : "ActivitySiginIcon.png";
}

// What a tap on a task row does by the task's type: a claimable task is claimed (or bought);
// a charge task not yet reached opens the charge centre.
enum class TapAction { None, Claim, ChargeOrClaim, Purchase };

// Maps a task type to its tap action. A type missing from the table gives None, which tapTaskRow
// treats as a tap that does nothing but is still logged.
TapAction tapActionOf(int taskType) {
    using namespace RewardRules::ActivityTaskType;
    static const std::pair<int, TapAction> kRows[] = {
        {SignIn1, TapAction::Claim},           {SignIn2, TapAction::Claim},
        {Charge1, TapAction::ChargeOrClaim},   {Charge2, TapAction::ChargeOrClaim},
        {Purchase1, TapAction::Purchase},      {Purchase2, TapAction::Purchase},
        {Exchange, TapAction::Claim},          {Wins1, TapAction::Claim},
        {Wins2, TapAction::Claim},
    };
    for (const auto& [type, action] : kRows)
        if (type == taskType) return action;
    return TapAction::None;
}

// Statuses other than the three named count as running, so a row is never left without a badge.
const char* statusBadge(int status) {
    switch (status) {
        case RewardRules::ActivityStatus::StartingSoon: return "ActivityStatusBeginSoon.png";
        case RewardRules::ActivityStatus::New: return "ActivityStatusNew.png";
        case RewardRules::ActivityStatus::Ended: return "ActivityStatusEnd.png";
        default: return "ActivityStatusBegining.png";
    }
}

// The status picture of a task row, by the activity's type; "" for none.
std::string statusPicture(int type, int taskType, int s) {
    // Here the status itself is the index into the picture table, so the order of the names must
    // follow the status values 0 to 4.
    if (type == ActivityKind::SignIn || type == ActivityKind::Charge) {
        static const char* kSign[] = {"ActivityFlagCant.png", "ActivityFlagCanGetIt.png", "ActivityFlagGetIt.png",
                                      "ActivityFlagBuyEnded.png", "ActivityFlagNoStart.png"};
        // Keeps an unexpected status from reading past the five entries; the row then has no
        // status picture.
        if (s < 0 || s > 4) return "";
        // A charge task not yet reached invites the player to charge, which matches what a tap on
        // it does in tapTaskRow.
        if (type == ActivityKind::Charge && s == RewardRules::ActivityTaskStatus::NotReached) return "ActivityFlagGoCharge.png";
        return kSign[s];
    }
    // NotReached and Claimable give no picture for a purchase: createTaskItem draws the old and
    // new price in that part of the row.
    if (type == ActivityKind::Purchase)
        return s == RewardRules::ActivityTaskStatus::Claimed      ? "ActivityFlagBuyEnd.png"
               : s == RewardRules::ActivityTaskStatus::Ended      ? "ActivityFlagBuyEnded.png"
               : s == RewardRules::ActivityTaskStatus::NotStarted ? "ActivityFlagNoStart.png"
                                                                  : "";
    if (type == ActivityKind::Wins) {
        // A wins activity can mix ordinary and exchange tasks, so the wording of the claimable and
        // claimed pictures follows the task's type and not the activity's.
        const bool exchange = taskType == ActivityKind::kExchangeTask;
        switch (s) {
            case RewardRules::ActivityTaskStatus::NotReached: return "ActivityFlagCant.png";
            case RewardRules::ActivityTaskStatus::Claimable: return exchange ? "ActivityFlagCanExchang.png" : "ActivityFlagCanGetIt.png";
            case RewardRules::ActivityTaskStatus::Claimed: return exchange ? "ActivityFlagExchanged.png" : "ActivityFlagGetIt.png";
            case RewardRules::ActivityTaskStatus::NotStarted: return "ActivityFlagNoStart.png";
            default: return "ActivityFlagBuyEnded.png";
        }
    }
    return "";
}

// Gives null when the running scene is not the lobby, or when the lobby has no main view, so
// callers have to test the result.
BottomBarLayer* bottomBar() {
    LobbyScene* lobby = runningAs<LobbyScene>();
    MainViewLayer* view = lobby ? lobby->getpMainView() : nullptr;
    return view ? view->getpBottomBar() : nullptr;
}

// Stores the notice flag and, when turning it off, also hides the two marks on the lobby's
// activity button. Turning it on changes just the stored flag; nothing is made visible here.
void setLobbyMarks(bool on) {
    eng::UserDefault::getInstance()->setBoolForKey("activity_notice", on);
    if (on) return;
    if (BottomBarLayer* bar = bottomBar())
        if (eng::Node* button = bar->getpActivityBtn()) {
            if (eng::Node* dot = button->getChildByTag(10086)) dot->setVisible(false);
            if (eng::Node* glow = button->getChildByTag(10088)) glow->setVisible(false);
        }
}


}  // namespace

ActivityLayer::~ActivityLayer() = default;

bool ActivityLayer::init() {
    if (!ZQFrameBase::init()) return false;
    // Loaded before createView, which asks for frames of this sheet by name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Built here, once, and not on entry: a second entry would stack a second view on the first.
    createView();
    return true;
}

void ActivityLayer::onEnter() {
    // The plain node entry: opening this window leaves the event dispatcher as it is.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // A second listener claims every touch without swallowing it, beside the window's own.
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ActivityLayer::onExit() {
    ZQFrameBase::onExit();
    // Takes down a dialog that is still open, so it does not outlast the window whose methods its
    // buttons call.
    dropDialog();
    // A pop-up still shown when the window goes would have no touch left to end it.
    RewardRead::dropChild(runningScene(), kRowTipTag);
    RewardRead::dropChild(runningScene(), kDialogTipTag);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

bool ActivityLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void ActivityLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

// Builds the fixed parts of the window: the activity list, the task panel with its two overlapping
// views, and the title bar. The rows and texts are filled in later, when replies arrive.
void ActivityLayer::createView() {
    eng::Sprite* frameBg = getpBg();
    if (!frameBg) return;
    repicture(frameBg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1820, 810));
    const eng::Size fs = frameBg->getContentSize();
    eng::Sprite* bar = picture("res/Images/Common/CommonNewTitle.png");
    bar->setPosition(eng::Vec2(fs.width * 0.5f, D(848)));
    frameBg->addChild(bar, 2);
    eng::Sprite* title = frame("ActivityTitle.png");
    title->setPosition(DP(299, 84));
    bar->addChild(title);

    m_pActivityListView = eng::ui::ListView::create();
    m_pActivityListView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_pActivityListView->setTouchEnabled(true);
    m_pActivityListView->setBounceEnabled(true);
    m_pActivityListView->setItemsMargin(D(10));
    m_pActivityListView->setContentSize(DS(660, 720));
    // With the centre as anchor, the position below comes to x = 850 - 823 + 440 = 467 and y = 410
    // - 370 + 369.155 = 409.155.
    m_pActivityListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The centre of the left panel, which stands at (440, half its height) in the body, itself
    // centred at (850, 410) on the frame.
    m_pActivityListView->setPosition(DP(850 - 1646 * 0.5f + 440, 410 - 740 * 0.5f + 731 * 0.505f));
    m_pActivityListView->addEventListener([this](eng::Ref* sender, eng::ui::ListView::EventType type) {
        listItemClick(sender, int(type));
    });
    frameBg->addChild(m_pActivityListView, 100);

    // If the sheet has no such frame, an empty sprite takes its place, so the views added to the
    // panel still have a parent.
    eng::Scale9Sprite* panel = eng::Scale9Sprite::createWithSpriteFrameName("ActivityTaskBg.png");
    if (!panel) panel = eng::Scale9Sprite::create();
    panel->setContentSize(DS(955, 725));
    panel->setPosition(DP(1319, 374));
    frameBg->addChild(panel, 3);
    m_pActivityTaskInfoBg = panel;

    // One view with three uses: the rules of a task activity, the body of a text activity, and the
    // form for entering a code. Each use clears the children of the one before.
    contentView = eng::ui::ScrollView::create();
    contentView->setTouchEnabled(true);
    contentView->setBounceEnabled(true);
    contentView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    contentView->setContentSize(DS(920, 590));
    contentView->setPosition(DP(450, 304));
    panel->addChild(contentView, 3);

    // Covers nearly the same area as contentView but at z-order 100 against 3, so showPage and the
    // rule button switch between them by visibility.
    m_pActivityTaskListView = eng::ui::ListView::create();
    m_pActivityTaskListView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_pActivityTaskListView->setTouchEnabled(true);
    m_pActivityTaskListView->setBounceEnabled(true);
    m_pActivityTaskListView->setItemsMargin(D(10));
    m_pActivityTaskListView->setContentSize(DS(920, 538));
    m_pActivityTaskListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pActivityTaskListView->setPosition(DP(470, 294));
    m_pActivityTaskListView->addEventListener([this](eng::Ref* sender, eng::ui::ListView::EventType type) {
        taskListItemClick(sender, int(type));
    });
    panel->addChild(m_pActivityTaskListView, 100);

    eng::Sprite* titleBar = frame("ActivityTaskTitleBg.png");
    titleBar->setPosition(DP(484, 656));
    panel->addChild(titleBar, 3);
    const eng::Size ts = titleBar->getContentSize();
    ruleButton = ZQTouchSprite::createWithSpriteFrameName("ActivityRoleBtn.png", this,
                                                          zq_press_selector(ActivityLayer::onRulCallBack));
    // Stays 0 when the button could not be made, and the title is then centred on the whole bar.
    float ruleWidth = 0;
    if (ruleButton) {
        ruleWidth = ruleButton->getContentSize().width;
        // Half its own width in from the bar's right end, so the button's right edge meets the end
        // of the bar.
        ruleButton->setPosition(eng::Vec2(ts.width - 0.5f * ruleWidth, 0.5f * ts.height));
        titleBar->addChild(ruleButton, 4);
        ruleButtonLabel = label(kTexts.format("activity_rule_btn"), 36, eng::Color3B(96, 30, 11));
        putOnButton(ruleButton, ruleButtonLabel);
        ruleButtonLabel->setPositionY(ruleButton->getContentSize().height * 0.5f);
    }
    titleLabel = label("", 36, eng::Color3B(255, 255, 255));
    titleLabel->setPosition(eng::Vec2((ts.width - ruleWidth) * 0.5f, 0.5f * ts.height));
    titleBar->addChild(titleLabel, 3);
}

// Acts when the touch on a row ends; the start event is ignored, so a row is not selected the
// moment it is pressed.
void ActivityLayer::listItemClick(eng::Ref* sender, int eventType) {
    if (eventType != int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END)) return;
    if (auto* list = dynamic_cast<eng::ui::ListView*>(sender)) select(int(list->getCurSelectedIndex()));
}

void ActivityLayer::taskListItemClick(eng::Ref* sender, int eventType) {
    if (eventType == int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_START)) eng::log("rulo taskListItemClick start...");
    if (eventType != int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END)) return;
    if (auto* list = dynamic_cast<eng::ui::ListView*>(sender)) tapTaskRow(int(list->getCurSelectedIndex()));
}

// Reads the reply into a local list first. If the read fails, the list on show is left as it was.
void ActivityLayer::parseActivityList() {
    std::vector<std::unique_ptr<ActivityData>> read;
    if (RewardRead::activityList(read)) showActivityList(std::move(read));
}

// Takes ownership of the new list and shows either its rows or a notice that there are none. For a
// list with entries it also requests the detail of the first one, whose reply fills the right
// side.
void ActivityLayer::showActivityList(std::vector<std::unique_ptr<ActivityData>> read) {
    // A new list replaces the one shown.
    activityList = std::move(read);
    eng::Sprite* bg = getpBg();
    if (activityList.empty()) {
        m_pActivityListView->setVisible(false);
        m_pActivityTaskInfoBg->setVisible(false);
        if (bg) {
            // Drops the notice of an earlier empty list first; otherwise two empty replies in a
            // row would stack two labels.
            RewardRead::dropChild(bg, kNoListTag);
            eng::Label* none = label(kTexts.format("activity_no_list"), 68, eng::Color3B(255, 225, 84));
            none->setPosition(bg->getContentSize().width * 0.5f, bg->getContentSize().height * 0.53f);
            bg->addChild(none, 100, kNoListTag);
        }
        return;
    }
    // A list after an empty one shows again.
    RewardRead::dropChild(bg, kNoListTag);
    m_pActivityListView->setVisible(true);
    m_pActivityTaskInfoBg->setVisible(true);
    // Row 0 is drawn as selected to match the detail requested next, which is that of
    // activityList[0].
    reflashListView(0);
    MsgCommonRequest::sendRequestActivity(ActivityOp::Detail, kGameId, activityList[0]->ActivityID, 0, 0, "");
}

// Rebuilds the rows from activityList in the same order, so the index of a row is also the index
// of its activity. select and listItemClick depend on that match.
void ActivityLayer::reflashListView(int selected) {
    m_pActivityListView->removeAllItems();
    if (activityList.empty()) return;
    for (size_t i = 0; i < activityList.size(); ++i) m_pActivityListView->pushBackCustomItem(createItem(int(i), selected));
    m_pActivityListView->refreshView();
    // With a single activity, its row is the one drawn as selected and there is no other to point
    // to, so the lobby marks go off at once.
    if (activityList.size() == 1) setLobbyMarks(false);
}

// Builds one row of the left list. The index is used unchecked, so it must be a valid position in
// activityList, as it is in the loop of reflashListView.
eng::ui::Widget* ActivityLayer::createItem(int index, int selected) {
    const ActivityData& a = *activityList[size_t(index)];
    eng::ui::Layout* item = eng::ui::Layout::create();
    item->setContentSize(DS(645, 180));
    item->setTouchEnabled(true);
    eng::Sprite* bg = frame(index == selected ? "ActivityListItemBgSelect.png" : "ActivityListItemBgNormal.png");
    bg->setPosition(item->getContentSize().width * 0.5f, item->getContentSize().height * 0.5f);
    item->addChild(bg, 0, kItemBgTag);
    eng::Sprite* dot = frame("CommonRedPointer.png");
    dot->setPosition(DP(25, 145));
    // An ended activity shows no dot even when its notice is still set.
    dot->setVisible(a.Notice != 0 && a.Status != RewardRules::ActivityStatus::Ended);
    bg->addChild(dot, 1, kItemDotTag);
    eng::Label* name = label(a.Name, 36, index == selected ? eng::Color3B(255, 255, 255) : kNameColour);
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(DP(60, 132));
    bg->addChild(name, 1, kItemNameTag);
    eng::Sprite* badge = frame(statusBadge(a.Status));
    // Just over half the badge's own width puts its left edge near the row's left edge, whatever
    // the width of the picture.
    badge->setPosition(eng::Vec2(0.54f * badge->getContentSize().width, D(54)));
    bg->addChild(badge, 1);
    eng::Sprite* icon = frame(typeIcon(a.Type));
    icon->setPosition(DP(539, 110));
    bg->addChild(icon, 1);
    return item;
}

// Repaints the rows in place to move the highlight, which keeps the list's scroll position, and
// then brings up the page of the chosen activity.
void ActivityLayer::select(int index) {
    if (index < 0 || size_t(index) >= activityList.size()) return;
    ActivityData& a = *activityList[size_t(index)];
    for (size_t i = 0; i < activityList.size(); ++i) {
        eng::ui::Widget* item = m_pActivityListView->getItem(ssize_t(i));
        eng::Sprite* bg = item ? dynamic_cast<eng::Sprite*>(item->getChildByTag(kItemBgTag)) : nullptr;
        if (!bg) continue;
        const bool on = int(i) == index;
        bg->setSpriteFrame(on ? "ActivityListItemBgSelect.png" : "ActivityListItemBgNormal.png");
        if (auto* name = dynamic_cast<eng::Label*>(bg->getChildByTag(kItemNameTag)))
            name->setTextColor(on ? eng::Color4B(255, 255, 255, 255) : eng::Color4B(96, 40, 23, 255));
        // Looking at an activity clears its notice when the value is 1. The change is made in the
        // stored data, so a later rebuild of the list does not bring the dot back.
        if (on && a.Notice == 1) {
            a.Notice = 0;
            if (eng::Node* dot = bg->getChildByTag(kItemDotTag)) dot->setVisible(false);
        }
    }
    // A cached detail is shown straight away, so the player need not wait for the reply. At most
    // one entry can match, since parseActivityDetail adds an activity that is not in the cache
    // yet.
    for (const auto& cached : detailCache)
        if (cached->ActivityID == a.ActivityID) {
            curDetail = cached.get();
            showPage();
        }
    // Runs after the loop has cleared the notice, so opening the last activity with a notice also
    // turns the lobby marks off.
    refreshNoticeMarks();
    // Sent even when a cached page was shown, because task statuses and progress may have changed
    // since that copy was stored.
    MsgCommonRequest::sendRequestActivity(ActivityOp::Detail, kGameId, a.ActivityID, 0, 0, "");
}

// A single activity with a notice other than 0 is enough to keep the lobby flag on.
void ActivityLayer::refreshNoticeMarks() {
    bool any = false;
    for (const auto& a : activityList) any = any || a->Notice != 0;
    setLobbyMarks(any);
}

// Turns a detail reply into the page on show. The object read is kept either in the cache or in
// m_latest, and curDetail borrows it without owning it.
void ActivityLayer::parseActivityDetail() {
    auto d = std::make_unique<ActivityInfoDetail>();
    if (!RewardRead::activityDetail(*d)) return;
    // The times are replaced by display text before the detail is stored, so the page builders can
    // print them as they are and must not convert them again.
    d->BeginTime = PlatformUtils::getLocalDate("yyyy年MM月dd日 HH:mm", d->BeginTime);
    d->EndTime = PlatformUtils::getLocalDate("yyyy年MM月dd日 HH:mm", d->EndTime);
    bool cached = false;
    for (const auto& c : detailCache) cached = cached || c->ActivityID == d->ActivityID;
    if (cached) {
        // An activity already in the cache keeps its first copy there, and the newer one goes into
        // m_latest. The assignment frees the previous m_latest, so curDetail must be pointed at
        // the new object right after it.
        m_latest = std::move(d);
        curDetail = m_latest.get();
    } else {
        // The cache holds pointers, so its growth moves the pointers and not the details; a
        // curDetail aimed at an earlier entry stays valid.
        detailCache.push_back(std::move(d));
        curDetail = detailCache.back().get();
    }
    showPage();
}

// Picks the builder for the current detail's type and resets the rule button to its starting
// state. A type matching none of the branches leaves the previous page standing.
void ActivityLayer::showPage() {
    const int type = curDetail->Type;
    if (type == ActivityKind::Text) {
        createTextTaskContent();
    } else if (type >= ActivityKind::SignIn && type <= ActivityKind::Wins) {
        // True asks for a scroll to the first claimable task, which suits a page being opened; the
        // rebuild after a claim passes false.
        buildTaskPage(true);
        m_pActivityTaskListView->setVisible(true);
        contentView->setVisible(false);
    } else if (type == ActivityKind::Code) {
        createDuiTaskContent();
    }
    // The flag and the button's caption are reset together, since the player may have left the
    // last page with its rules open.
    isTaskListShown = true;
    if (ruleButtonLabel) ruleButtonLabel->setString(kTexts.format("activity_rule_btn"));
}

// Renders markup into contentView and makes the scroll area as tall as the result. The height is
// known only after rendering, so the text is rendered, measured, and rendered again at its final
// size.
void ActivityLayer::renderContent(const std::string& markup) {
    contentView->removeAllChildren();
    // The code box was inside the children just removed, so the pointer must not be kept;
    // onDuiCallBack tests it for null.
    m_codeBox = nullptr;
    contentText = SuperRichText::create(DS(840, 528));
    if (!contentText) return;
    contentText->setPosition(DP(40, 0));
    contentView->addChild(contentText, 1);
    contentText->renderHtml(markup.c_str());
    const eng::Size vs = contentView->getContentSize();
    contentText->setContentSize(eng::Size(D(840), vs.height));
    contentView->setInnerContainerSize(vs);
    contentText->renderHtml(markup.c_str());
    // Takes the larger of the two heights the text reports, so the scroll area covers the longer
    // of them.
    const float h = std::max(contentText->getContentSize().height, contentText->GetMaxHeight());
    contentText->setContentSize(eng::Size(D(840), h));
    contentView->setInnerContainerSize(eng::Size(vs.width, h));
    // Rendered once more because the container's height has changed since the last pass.
    contentText->renderHtml(markup.c_str());
}

// Shows a text activity: its content fills the scroll view, the task list is emptied, and the rule
// button is hidden because there are no separate rules to switch to.
void ActivityLayer::createTextTaskContent() {
    contentView->setVisible(true);
    m_pActivityTaskListView->removeAllItems();
    if (ruleButton) ruleButton->setVisible(false);
    contentView->setContentSize(DS(920, 538));
    contentView->setPosition(DP(466, 294));
    renderContent(curDetail->Content);
    titleLabel->setString(curDetail->Title);
    // With the rule button hidden, the title can use the middle of the whole bar.
    titleLabel->setPositionX(titleLabel->getParent()->getContentSize().width * 0.5f);
}

// The three kinds of task page share one builder and differ in where the title stands: sign-in and
// purchase pages make room for the rule button, the wins page does not.
void ActivityLayer::createSignTaskContent(bool jumpToClaimable) { createTaskListContent(jumpToClaimable, true); }
void ActivityLayer::createBuyTaskContent(bool jumpToClaimable) { createTaskListContent(jumpToClaimable, true); }
void ActivityLayer::createWinTaskContent(bool jumpToClaimable) { createTaskListContent(jumpToClaimable, false); }

// Types other than sign-in and wins, such as charge and purchase, use the purchase page. showPage
// and parseActivityResult check the type's range before calling.
void ActivityLayer::buildTaskPage(bool jumpToClaimable) {
    if (curDetail->Type == ActivityKind::SignIn)
        createSignTaskContent(jumpToClaimable);
    else if (curDetail->Type == ActivityKind::Wins)
        createWinTaskContent(jumpToClaimable);
    else
        createBuyTaskContent(jumpToClaimable);
}

// Fills both halves of a task page: the rules go into the hidden contentView and the tasks into
// the list, so the rule button has nothing to build and just switches between them.
void ActivityLayer::createTaskListContent(bool jumpToClaimable, bool titleBesideRule) {
    contentView->setVisible(false);
    const bool rules = !curDetail->Rule.empty();
    // Without rule text there is no button, and the width reserved for it below is 0 as well.
    if (ruleButton) ruleButton->setVisible(rules);
    const float parentWidth = titleLabel->getParent()->getContentSize().width;
    const float ruleWidth = ruleButton && rules && titleBesideRule ? ruleButton->getContentSize().width : 0;
    // As an example, a bar 900 wide with a button 200 wide puts the title at 350; with no space
    // reserved it stands at 450.
    titleLabel->setPositionX((parentWidth - ruleWidth) * 0.5f);
    renderContent(curDetail->Rule);
    titleLabel->setString(curDetail->Title);
    m_pActivityTaskListView->removeAllItems();
    // The index -1 makes the heading with the time and description. It takes list position 0, so
    // task i is found at position i + 1.
    m_pActivityTaskListView->pushBackCustomItem(createTaskItem(-1));
    const int n = int(curDetail->TaskID.size());
    for (int i = 0; i < n; ++i) m_pActivityTaskListView->pushBackCustomItem(createTaskItem(i));
    // Finds the first claimable task, or leaves -1 when there is none.
    int first = -1;
    for (int i = 0; i < n && first < 0; ++i)
        if (curDetail->TaskStatus[size_t(i)] == RewardRules::ActivityTaskStatus::Claimable) first = i;
    float p = 0;
    if (jumpToClaimable) {
        if (first >= 0) {
            // Remembered so that the rebuild after a claim, which passes false, can return to the
            // same part of the list.
            taskScrollIndex = first;
            p = float(first + 1) / float(n);
        }
    } else if (n > 0) {
        // After a claim the place comes from the remembered task and not from the next claimable
        // one, so the list does not jump away from what the player tapped.
        p = float(taskScrollIndex + 1) / float(n);
    }
    m_pActivityTaskListView->refreshView();
    // With 5 tasks and the third claimable, first is 2 and p is 3 / 5, so the list scrolls to 60
    // percent. When the first task is the claimable one, or none is, the list goes to the top.
    m_pActivityTaskListView->scrollToPercentVertical(first > 0 ? p * 100.f : 0.f, 0.01f, false);
}

// Builds one row of the task list: the heading for a negative index, otherwise the task with its
// name, rewards, status and, for purchases, prices.
eng::ui::Widget* ActivityLayer::createTaskItem(int index) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setTouchEnabled(true);
    if (index < 0) {
        eng::Label* t = label(kTexts.format("activity_tiem"), 36, eng::Color3B(255, 40, 86));
        eng::Label* range = label(kTexts.format("activity_time_zoom", curDetail->BeginTime, curDetail->EndTime), 34,
                                  eng::Color3B(255, 40, 86));
        eng::Label* desc = label(curDetail->Content, 30, eng::Color3B(247, 229, 70), DS(720, 120));
        // The row is as tall as its three labels together, so a longer description pushes the
        // first task further down.
        const float h = t->getContentSize().height + range->getContentSize().height + desc->getContentSize().height;
        row->setContentSize(eng::Size(D(796), h));
        t->setAnchorPoint(eng::Vec2(0, 0.5f));
        t->setPosition(eng::Vec2(D(39), h - t->getContentSize().height));
        range->setAnchorPoint(eng::Vec2(0, 0.5f));
        range->setPosition(eng::Vec2(D(39), t->getPositionY() - D(40)));
        desc->setAnchorPoint(eng::Vec2(0, 1));
        // Anchored at its top left corner, the description starts at the middle line of the time
        // range and grows downwards.
        desc->setPosition(range->getPosition());
        row->addChild(t);
        row->addChild(range);
        row->addChild(desc);
        return row;
    }
    const size_t i = size_t(index);
    const ActivityInfoDetail& d = *curDetail;
    row->setContentSize(DS(930, 231));
    // The tag carries the task index; tapTaskRow reads it back, so it need not allow for the
    // heading row.
    row->setTag(index);
    eng::Sprite* bg = frame("ActivityTaskItemBg.png");
    bg->setPosition(row->getContentSize().width * 0.5f, row->getContentSize().height * 0.5f);
    row->addChild(bg, 1);
    std::string name = d.TaskName[i];
    char buf[64];
    // The task's type is tested before the activity's, so an exchange task inside a wins activity
    // shows how often it was exchanged, such as (1/3次), and not its progress.
    if (d.TaskType[i] == ActivityKind::kExchangeTask) {
        std::snprintf(buf, sizeof buf, " (%d/%d次)", d.AwardCount[i], d.TotalAwardCount[i]);
        name += buf;
    } else if (d.Type == ActivityKind::Charge) {
        // Charge amounts are held in hundredths and printed without decimals: a progress of 600
        // towards 3000 reads (6/30).
        std::snprintf(buf, sizeof buf, " (%.f/%.f)", double(float(d.Progress[i]) / 100.f), double(float(d.TaskValue[i]) / 100.f));
        name += buf;
    } else if (d.Type == ActivityKind::Wins) {
        std::snprintf(buf, sizeof buf, " (%d/%d)", d.Progress[i], d.TaskValue[i]);
        name += buf;
    }
    eng::Label* nameLabel = label(name, 36, eng::Color3B(255, 255, 255));
    nameLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
    nameLabel->setPosition(DP(20, 200));
    bg->addChild(nameLabel, 1);
    eng::ui::ListView* rewards = eng::ui::ListView::create();
    rewards->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    rewards->setTouchEnabled(true);
    rewards->setBounceEnabled(true);
    rewards->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    rewards->setItemsMargin(D(20));
    rewards->setContentSize(DS(550, 160));
    rewards->setPosition(DP(295, 90));
    bg->addChild(rewards, 100);
    const std::vector<ActivityMagicData*>& items = d.TaskMagics[i];
    const bool exchange = d.TaskType[i] == ActivityKind::kExchangeTask;
    // For an exchange task, item 0 is the cost and is drawn on its own below, so the rewards start
    // at item 1. The original index j is passed on, which keeps the cells matched to TaskMagics.
    for (size_t j = exchange ? 1 : 0; j < items.size(); ++j) rewards->pushBackCustomItem(createTaskMagicItem(index, int(j)));
    // Two listeners serve different events: this one opens the item pop-up, and the one after it
    // takes the pop-up away once the row scrolls.
    rewards->addEventListener([this](eng::Ref* sender, eng::ui::ListView::EventType type) {
        taskMagicListItemClick(sender, int(type));
    });
    rewards->addEventListener([this](eng::Ref* sender, eng::ui::ScrollView::EventType type) {
        listViewScrollEvent(sender, int(type));
    });
    // An exchange task: its first item is what it costs, the rest what it gives.
    if (exchange && !items.empty()) {
        eng::Scale9Sprite* holder = eng::Scale9Sprite::create();
        holder->setContentSize(DS(126, 126));
        holder->setPosition(DP(92, 90));
        bg->addChild(holder, 1);
        const eng::Size hs = holder->getContentSize();
        eng::Sprite* cost = picture(FactoryTools::getItemPicturePath(items[0]->MagicPic));
        cost->setScale(0.5f);
        cost->setPosition(hs.width * 0.5f, hs.height * 0.65f);
        holder->addChild(cost, 1);
        std::snprintf(buf, sizeof buf, "%d/%d", d.Progress[i], d.TaskValue[i]);
        eng::Label* have = label(buf, 30, eng::Color3B(244, 238, 216));
        have->setPosition(hs.width * 0.52f, have->getContentSize().height * 0.1f);
        holder->addChild(have, 1);
        eng::Sprite* arrow = frame("ActivityTaskExchangDeng.png");
        arrow->setPosition(DP(200, 90));
        bg->addChild(arrow, 1);
        // The reward list is made narrower and moved to the right, leaving space for the cost and
        // the arrow.
        rewards->setContentSize(DS(326, 135));
        rewards->setPosition(DP(409, 90));
    }
    const int s = d.TaskStatus[i];
    const std::string status = statusPicture(d.Type, d.TaskType[i], s);
    if (!status.empty()) {
        eng::Sprite* flag = frame(status);
        flag->setPosition(DP(741, 105));
        flag->setName("status");
        bg->addChild(flag, 1);
    }
    // The parameter holds the new price, the old price and the currency, separated by commas. With
    // 30,60,1 the task costs 30 instead of 60, paid in diamonds.
    const std::vector<std::string> price = StringTool::split(d.TaskParam[i], ",");
    if (d.Type == ActivityKind::Purchase &&
        (s == RewardRules::ActivityTaskStatus::NotReached || s == RewardRules::ActivityTaskStatus::Claimable) &&
        price.size() == 3) {
        // Draws one price line and puts the currency behind it, placed by the measured width of
        // the text, so that longer amounts do not run into the mark.
        auto priced = [&](const std::string& key, const std::string& amount, float y, const eng::Color3B& c,
                          const eng::Color3B& money) {
            eng::Label* l = label(kTexts.format(key, amount), 36, c);
            l->setAnchorPoint(eng::Vec2(0, 0.5f));
            l->setPosition(DP(618, y));
            bg->addChild(l, 1);
            const float x = l->getPositionX() + l->getContentSize().width;
            // Currency 1 is shown with the diamond picture and 2 with the gold picture; other
            // values get the yuan text instead of a picture.
            if (price[2] == "1" || price[2] == "2") {
                eng::Sprite* mark = frame(price[2] == "1" ? "CommonDiamondSmall.png" : "CommonGoldSmall.png");
                mark->setPosition(eng::Vec2(x + mark->getContentSize().width * 0.5f + D(5), l->getPositionY()));
                bg->addChild(mark, 1);
            } else {
                eng::Label* yuan = label(kTexts.format("activity_task_yuan"), 36, money);
                yuan->setAnchorPoint(eng::Vec2(0, 0.5f));
                yuan->setPosition(eng::Vec2(x + D(5), l->getPositionY()));
                bg->addChild(yuan, 1);
            }
        };
        priced("activity_task_old_price", price[1], 140, eng::Color3B(119, 58, 50), eng::Color3B(178, 104, 59));
        // Shares the height 140 with the old price and is added after it, so the line runs across
        // that price.
        eng::Sprite* strike = frame("ActivityZheLine.png");
        strike->setPosition(DP(735, 140));
        bg->addChild(strike, 1);
        priced("activity_task_new_price", price[0], 66, eng::Color3B(65, 28, 12), eng::Color3B(135, 64, 42));
    }
    return row;
}

// Builds the cell of one reward. Both indexes are used unchecked, so they must come from the
// current detail, as they do in createTaskItem.
eng::ui::Widget* ActivityLayer::createTaskMagicItem(int task, int item) {
    const ActivityMagicData& m = *curDetail->TaskMagics[size_t(task)][size_t(item)];
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setTouchEnabled(true);
    cell->setContentSize(DS(126, 126));
    cell->setTag(m.MagicID);
    // The tag is already taken by the item's id, so the two indexes travel in the name: item 1 of
    // task 2 is named 2,1. taskMagicListItemClick splits the name again.
    cell->setName(std::to_string(task) + "," + std::to_string(item));
    const eng::Size cs = cell->getContentSize();
    eng::Sprite* icon = picture(FactoryTools::getItemPicturePath(m.MagicPic));
    icon->setScale(m.MagicPic == "1100" ? 0.85f : 0.5f);
    icon->setPosition(cs.width * 0.5f, cs.height * 0.66f);
    cell->addChild(icon, 1);
    eng::Label* count = systemLabel("x" + std::to_string(m.MagicCount), 30, eng::Color3B(244, 238, 216));
    count->setPosition(cs.width * 0.5f, cs.height * 0.1f);
    cell->addChild(count, 1);
    return cell;
}

// Builds the form for entering an exchange code: time, description, input box and button.
// contentView is cleared and refilled directly, without renderContent.
void ActivityLayer::createDuiTaskContent() {
    // Leaves the window untouched while there is no detail to take the texts from.
    if (!hasDetail()) return;
    contentView->setVisible(true);
    if (ruleButton) ruleButton->setVisible(false);
    contentView->setContentSize(DS(920, 568));
    contentView->setInnerContainerSize(DS(920, 568));
    m_pActivityTaskListView->removeAllItems();
    m_pActivityTaskListView->setVisible(false);
    contentView->removeAllChildren();
    titleLabel->setString(curDetail->Title);
    titleLabel->setPositionX(titleLabel->getParent()->getContentSize().width * 0.5f);
    const eng::Size vs = contentView->getContentSize();
    eng::Label* t = label(kTexts.format("activity_tiem"), 36, eng::Color3B(255, 40, 86));
    t->setAnchorPoint(eng::Vec2(0, 0.5f));
    t->setPosition(DP(39, 533));
    contentView->addChild(t, 1);
    eng::Label* range = label(kTexts.format("activity_time_zoom", curDetail->BeginTime, curDetail->EndTime), 30, eng::Color3B(255, 40, 86));
    range->setAnchorPoint(eng::Vec2(0, 0.5f));
    range->setPosition(eng::Vec2(D(39), D(493)));
    contentView->addChild(range, 1);
    eng::Label* desc = label(curDetail->Content, 30, eng::Color3B(247, 229, 70), DS(920, 120));
    desc->setAnchorPoint(eng::Vec2(0, 1));
    desc->setPosition(range->getPosition());
    contentView->addChild(desc, 1);
    eng::Sprite* inputBg = frame("ActivityDuiEditBg.png");
    inputBg->setPosition(eng::Vec2(vs.width * 0.48f, D(301)));
    contentView->addChild(inputBg, 1);
    eng::Label* caption = label(kTexts.format("activity_task_duihuanma"), 48, eng::Color3B(86, 53, 35));
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    caption->setPosition(DP(14, 48));
    inputBg->addChild(caption, 1);
    // Replaces the pointer to a box that went with the children cleared above. A failed creation
    // leaves null, and the button then acts as if no code had been typed.
    m_codeBox = eng::ui::EditBox::create(DS(680, 70), eng::Scale9Sprite::create());
    if (m_codeBox) {
        const eng::Size is = inputBg->getContentSize();
        m_codeBox->setPosition(eng::Vec2(is.width * 0.7f, is.height * 0.5f));
        m_codeBox->setFont(kFont, int(D(46)));
        m_codeBox->setFontColor(eng::Color3B(132, 76, 33));
        m_codeBox->setPlaceHolder(kTexts.format("activity_dialog_edit_holder").c_str());
        m_codeBox->setPlaceholderFont(kFont, int(D(46)));
        m_codeBox->setPlaceholderFontColor(eng::Color3B(203, 175, 145));
        m_codeBox->setMaxLength(15);
        m_codeBox->setInputMode(eng::ui::EditBox::InputMode::ANY);
        inputBg->addChild(m_codeBox, 1);
    }
    if (ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                    zq_press_selector(ActivityLayer::onDuiCallBack))) {
        b->setPosition(eng::Vec2(vs.width * 0.48f, D(126)));
        contentView->addChild(b, 1);
        putOnButton(b, label(kTexts.format("activity_task_duihuan"), 56, eng::Color3B(88, 17, 1)));
    }
}

// Sends the typed code as a claim for the current activity. An empty box shows a toast and nothing
// is sent.
void ActivityLayer::onDuiCallBack(eng::Ref*) {
    const std::string code = m_codeBox ? m_codeBox->getText() : "";
    if (code.empty()) {
        ZQToast::makeText(kTexts.format("activity_dialog_toast"), 5.0f);
        return;
    }
    // A code activity may come without tasks; the request then carries task 0.
    const int task = curDetail->TaskID.empty() ? 0 : curDetail->TaskID[0];
    MsgCommonRequest::sendRequestActivity(ActivityOp::Claim, kGameId, curDetail->ActivityID, task, 0, code);
}

// Swaps the task list and the rules. The flag is read in its old state for the three lines and
// flipped last: from true, the list is hidden, the rules appear, and the button offers the way
// back.
void ActivityLayer::onRulCallBack(eng::Ref*) {
    m_pActivityTaskListView->setVisible(!isTaskListShown);
    contentView->setVisible(isTaskListShown);
    if (ruleButtonLabel) ruleButtonLabel->setString(kTexts.format(isTaskListShown ? "activity_rule_back_btn" : "activity_rule_btn"));
    isTaskListShown = !isTaskListShown;
}

// Sends the claim for a task of the current activity. The argument is an index into TaskID, not
// the task's id, and callers check its range.
void ActivityLayer::claim(int task) {
    MsgCommonRequest::sendRequestActivity(ActivityOp::Claim, kGameId, curDetail->ActivityID,
                                          curDetail->TaskID[size_t(task)], 0, "");
}

// Decides what a tap on a task row does from the task's type and status: claim it, open the
// purchase dialog, go to the charge centre, or nothing.
void ActivityLayer::tapTaskRow(int row) {
    // Row 0 is the heading with the time and description, so it has no task behind it.
    if (row <= 0) return;
    // Forgets the price of a purchase that was opened but not completed, so the reply to a
    // different claim does not deduct it.
    pendingDiamondCost = 0;
    eng::ui::Widget* item = m_pActivityTaskListView->getItem(row);
    // The row's tag is the task index: list row 3 holds task 2.
    const int i = item ? item->getTag() : -1;
    if (i < 0 || size_t(i) >= curDetail->TaskID.size()) return;
    const int t = curDetail->TaskType[size_t(i)], s = curDetail->TaskStatus[size_t(i)];
    // The closing line follows every action taken, and a row of a type not named here.
    const TapAction tap = tapActionOf(t);
    // Stays true for a type without an action. It becomes false when the type has an action but
    // the task's status does not allow it, for example a task already claimed.
    bool acted = true;
    if (tap == TapAction::None)
        ;
    else if (s == RewardRules::ActivityTaskStatus::Claimable)
        tap == TapAction::Purchase ? openPurchase(i) : claim(i);
    else if (s == RewardRules::ActivityTaskStatus::NotReached && tap == TapAction::ChargeOrClaim)
        MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds);
    else
        acted = false;
    if (acted) eng::log("rulo taskListItemClick end...");
}

// Makes the horizontal item list used by both the purchase dialog and the reward dialog. The
// caller adds the cells, whose tags must be positions in dialogMagics.
eng::ui::ListView* ActivityLayer::dialogList(eng::Node* bg, size_t count) {
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    list->setItemsMargin(D(25));
    list->setContentSize(DS(UiBuild::widthByCount(count, 832, 953, 588), 306));
    list->setPosition(eng::Vec2(bg->getContentSize().width * 0.5f, D(400)));
    list->setName("dialogItems");
    list->addEventListener([this](eng::Ref* sender, eng::ui::ListView::EventType type) {
        DialogListItemClick(sender, int(type));
    });
    list->addEventListener([this](eng::Ref* sender, eng::ui::ScrollView::EventType type) {
        listViewDialogScrollEvent(sender, int(type));
    });
    bg->addChild(list, 100);
    return list;
}

// Shows the pop-up describing an item, above the cell that was touched. It belongs to the scene
// and not to the window, so it has to be removed by its tag; onExit does so when the window goes.
void ActivityLayer::showItemTip(const ActivityMagicData& m, eng::Node* cell, bool inDialog) {
    eng::Scene* scene = runningScene();
    if (!scene || !cell) return;
    eng::Sprite* tip = frame("ActivityMagicInfoBg.png");
    eng::Sprite* icon = picture(FactoryTools::getItemPicturePath(m.MagicPic));
    icon->setPosition(inDialog ? DP(88, 115) : DP(88, 125));
    icon->setScale(0.65f);
    tip->addChild(icon);
    char buf[160];
    std::snprintf(buf, sizeof buf, "%d %s", m.MagicCount, m.MagicName.c_str());
    eng::Label* name = systemLabel(buf, 48, eng::Color3B(255, 234, 0));
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(DP(182, 164));
    name->setVisible(false);
    tip->addChild(name);
    eng::Label* desc = eng::Label::createWithSystemFont(m.MagicDesc, "", D(28), DS(270, 100));
    if (!desc) desc = eng::Label::create();
    desc->setAnchorPoint(eng::Vec2(0, 0.5f));
    desc->setPosition(inDialog ? DP(156, 125) : DP(156, 115));
    tip->addChild(desc);
    const eng::Size cs = cell->getContentSize();
    // In the dialog the height above the cell follows the cell's size, while in a task row it
    // follows the pop-up's own height.
    const float rise = inDialog ? cs.height * 1.35f : tip->getContentSize().height * 1.1f;
    // The pop-up is a child of the scene, so the cell's corner is converted to world coordinates
    // first; that also takes in how far the list has been scrolled.
    tip->setPosition(cell->convertToWorldSpace(eng::Vec2::ZERO) + eng::Vec2(cs.width * 0.5f, rise));
    scene->addChild(tip, inDialog ? 2000 : 1000, inDialog ? kDialogTipTag : kRowTipTag);
}

// Shared first step of both item lists. It removes the pop-up on show and returns the touched cell
// for a touch that starts, so lifting the finger takes the pop-up away and opens no new one.
eng::ui::Widget* ActivityLayer::touchedTipCell(eng::Ref* sender, int eventType, int tipTag) {
    auto* list = dynamic_cast<eng::ui::ListView*>(sender);
    eng::ui::Widget* cell = list ? list->getItem(list->getCurSelectedIndex()) : nullptr;
    if (!cell) return nullptr;
    // Dropped before a new one can be made, which keeps to one pop-up for each tag.
    RewardRead::dropChild(runningScene(), tipTag);
    const bool start = eventType == int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_START);
    const bool end = eventType == int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END);
    eng::log(start ? "rulo start tempTag = %d" : end ? "rulo end tempTag = %d" : "rulo move tempTag = %d", cell->getTag());
    return start ? cell : nullptr;
}

// Finds the touched reward again through the two indexes in the cell's name and shows what it is.
void ActivityLayer::taskMagicListItemClick(eng::Ref* sender, int eventType) {
    eng::ui::Widget* cell = touchedTipCell(sender, eventType, kRowTipTag);
    if (!cell) return;
    const std::vector<std::string> at = StringTool::split(cell->getName(), ",");
    if (at.size() != 2) return;
    const long i = std::strtol(at[0].c_str(), nullptr, 10), j = std::strtol(at[1].c_str(), nullptr, 10);
    // Both indexes are checked against the current detail before they are used to reach the item.
    if (i < 0 || size_t(i) >= curDetail->TaskMagics.size() || j < 0 || size_t(j) >= curDetail->TaskMagics[size_t(i)].size())
        return;
    const ActivityMagicData& m = *curDetail->TaskMagics[size_t(i)][size_t(j)];
    // The server describes the gift bags itself.
    if (m.MagicPic == "1100") {
        // The request replaces the local pop-up for these items, so nothing is shown here.
        RewardRead::sendItemClick(m.MagicID, m.MagicPic, false);
        return;
    }
    showItemTip(m, cell, false);
}

// The dialog's cells carry their position in dialogMagics as the tag. No cell gives -1, which the
// range check turns away along with positions past the end.
void ActivityLayer::DialogListItemClick(eng::Ref* sender, int eventType) {
    eng::ui::Widget* cell = touchedTipCell(sender, eventType, kDialogTipTag);
    const int k = cell ? cell->getTag() : -1;
    if (k < 0 || size_t(k) >= dialogMagics.size()) return;
    showItemTip(dialogMagics[size_t(k)], cell, true);
}

// A pop-up keeps its place in the scene while the cells move under it, so it is removed as soon as
// the list scrolls.
void ActivityLayer::listViewScrollEvent(eng::Ref*, int eventType) {
    if (eventType == int(eng::ui::ScrollView::EventType::SCROLLING)) RewardRead::dropChild(runningScene(), kRowTipTag);
}

void ActivityLayer::listViewDialogScrollEvent(eng::Ref*, int eventType) {
    if (eventType == int(eng::ui::ScrollView::EventType::SCROLLING)) RewardRead::dropChild(runningScene(), kDialogTipTag);
}

// Clears the pointer after the removal, so a second call finds nothing to do. The methods that
// open a dialog use it to replace the one before.
void ActivityLayer::dropDialog() {
    if (activityDialog) activityDialog->removeFromParentAndCleanup(true);
    activityDialog = nullptr;
}

// Opens the dialog that confirms a purchase, with the items and a button showing the price. No
// claim is sent from here; that is left to onDuihuanCallBack.
void ActivityLayer::openPurchase(int task) {
    dialogMagics.clear();
    // The items are copied, so the dialog's cells and pop-ups do not depend on the detail staying
    // in place while the dialog is open.
    for (const ActivityMagicData* m : curDetail->TaskMagics[size_t(task)]) dialogMagics.push_back(*m);
    dropDialog();
    CommDialog* dialog = CommDialog::createCommon();
    if (!dialog) return;
    activityDialog = dialog;
    eng::Sprite* bg = dialog->getpBg();
    if (bg) {
        const eng::Size bs = bg->getContentSize();
        eng::Label* t = label(kTexts.format("activity_dialog_title_d"), 60, eng::Color3B(92, 48, 0));
        t->setPosition(bs.width * 0.5f, bs.height * 0.93f);
        bg->addChild(t, 100);
        eng::ui::ListView* list = dialogList(bg, dialogMagics.size());
        // False keeps these cells from adding to the balances: the items are just being offered.
        for (size_t k = 0; k < dialogMagics.size(); ++k) list->pushBackCustomItem(createDialogItem(int(k), false));
        list->refreshView();
        if (ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(
                "Common2Button0.png", this, zq_press_selector(ActivityLayer::onDuihuanCallBack))) {
            b->setPosition(eng::Vec2(bs.width * 0.5f, D(76)));
            // The task index goes into the button's tag, where onDuihuanCallBack reads it.
            bg->addChild(b, 100, task);
            const std::vector<std::string> p = StringTool::split(curDetail->TaskParam[size_t(task)], ",");
            if (SuperRichText* rich = SuperRichText::create(DS(250, 76))) {
                rich->setPosition(eng::Vec2(b->getContentSize().width * 0.2f, b->getContentSize().height * 0.18f));
                if (p.size() == 3 && (p[2] == "1" || p[2] == "2")) {
                    // A diamond price is noted for the reply, which deducts it. With 30,60,1 this
                    // becomes 30; a gold price leaves it at 0.
                    if (p[2] == "1") pendingDiamondCost = StringTool::stringToint(p[0]);
                    rich->renderHtml(ZQXMLManager::getInstance()
                                         ->formatZQString("activity_dialog_btn_txt", "ActivityLayer", p[0],
                                                          std::string(p[2] == "1" ? "CommonDiamondSmall" : "CommonGoldSmall"))
                                         .c_str());
                }
                b->addChild(rich, 1);
            }
        }
    }
    dialog->ShowFrame();
}

// Carries out a confirmed purchase. The balance is compared with the price first, and the claim
// goes out when it is enough.
void ActivityLayer::onDuihuanCallBack(eng::Ref* sender) {
    dropDialog();
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    const int i = button ? button->getTag() : -1;
    if (i < 0 || size_t(i) >= curDetail->TaskID.size()) return;
    // Splits the same three-part parameter again: p[0] is the price to pay and p[2] the currency.
    const std::vector<std::string> p = StringTool::split(curDetail->TaskParam[size_t(i)], ",");
    if (p.size() != 3) return;
    const long long price = StringTool::readBalance(p[0]);
    UserData* user = UserData::getInstance();
    if (p[2] == "1") {
        if (StringTool::readBalance(user->getGameDiamond()) < price) {
            // Too few diamonds opens a second dialog in place of the claim; its confirming button
            // leads to the charge centre through onToCharge.
            CommDialog* shortage = CommDialog::createTwoBtn(zqText("cancel", "ButtonTxt"), zqText("sure", "ButtonTxt"),
                                                            this, nullptr, zq_press_selector(ActivityLayer::onToCharge));
            if (!shortage) return;
            activityDialog = shortage;
            if (eng::Sprite* bg = shortage->getpBg()) {
                eng::Label* l = label(kTexts.format("activity_dialog_no_d_txt"), 46, eng::Color3B(255, 225, 84));
                l->setPosition(bg->getContentSize().width * 0.5f, bg->getContentSize().height * 0.55f);
                bg->addChild(l, 100);
            }
            shortage->ShowFrame();
            return;
        }
        claim(i);
    } else if (p[2] == "2") {
        if (StringTool::readBalance(user->getGameGold()) >= price) claim(i);
    }
}

// Closes the shortage dialog before asking for the charge centre, so it is not left open behind
// that.
void ActivityLayer::onToCharge(eng::Ref*) {
    dropDialog();
    MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds);
}

// Builds a dialog cell for one item. With credit set it also adds gold or diamonds to the player's
// balance, so such a cell must be built once for each granted item; building it again would add
// the amount again.
eng::ui::Widget* ActivityLayer::createDialogItem(int index, bool credit) {
    const ActivityMagicData& m = dialogMagics[size_t(index)];
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setTouchEnabled(true);
    cell->setContentSize(DS(284, 296));
    // DialogListItemClick uses this tag to find the item in dialogMagics.
    cell->setTag(index);
    const eng::Size cs = cell->getContentSize();
    eng::Sprite* icon = picture(FactoryTools::getItemPicturePath(m.MagicPic));
    icon->setPosition(cs.width * 0.5f, cs.height * 0.65f);
    cell->addChild(icon, 1);
    eng::Label* l = systemLabel(m.MagicName + " x" + std::to_string(m.MagicCount), 46, eng::Color3B(255, 225, 84));
    l->setPosition(DP(133, 24));
    cell->addChild(l, 1);
    if (credit && (m.MagicID == ItemId::Gold || m.MagicID == ItemId::Diamonds)) {
        RewardRules::creditFamily(m.MagicID == ItemId::Gold ? RewardRules::kGoldFamily : RewardRules::kDiamondFamily, m.MagicCount);
        // Tells the rest of the interface that the balance has changed and has to be drawn again.
        UserData::getInstance()->setpModifyUserUi(true);
    }
    return cell;
}

// Handles the reply to a claim. A refusal shows the server's text as a toast; a success shows the
// items received, credits them, and brings the page, the notices and the diamond balance up to
// date.
void ActivityLayer::parseActivityResult() {
    ActivityClaimReply reply;
    if (!RewardRead::activityClaim(reply)) return;
    const int activityId = reply.activityId, taskId = reply.taskId, result = reply.result;
    const std::string& desc = reply.desc;
    const std::vector<ActivityMagicData>& granted = reply.items;
    // createDialogItem and the pop-ups look items up here by position, so the granted items must
    // be in place before the list is filled.
    dialogMagics = granted;
    if (result != RewardRules::kActivityClaimed) {
        ZQToast::makeText(desc, 5.0f);
        return;
    }
    // Removes a dialog left from before, since activityDialog can hold just one.
    dropDialog();
    if (CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), nullptr, nullptr, false)) {
        activityDialog = dialog;
        if (eng::Sprite* bg = dialog->getpBg()) {
            eng::Label* t = label(kTexts.format("activity_dialog_title_g"), 60, eng::Color3B(92, 48, 0));
            t->setPosition(bg->getContentSize().width * 0.5f, bg->getContentSize().height * 0.93f);
            bg->addChild(t, 100);
            eng::ui::ListView* list = dialogList(bg, dialogMagics.size());
            // True makes the cells credit gold and diamonds as they are built, so this loop must
            // run once for a reply.
            for (size_t k = 0; k < dialogMagics.size(); ++k) list->pushBackCustomItem(createDialogItem(int(k), true));
            list->refreshView();
        }
        dialog->ShowFrame();
    }
    // Applied before the page is rebuilt, because the new rows take their status from curDetail.
    const bool otherClaimable = RewardRules::applyClaim(*curDetail, taskId);
    if (!curDetail->TaskID.empty() && curDetail->Type >= ActivityKind::SignIn && curDetail->Type <= ActivityKind::Wins) {
        // False returns the list to the remembered task instead of choosing a new one.
        buildTaskPage(false);
        m_pActivityTaskListView->setVisible(true);
        contentView->setVisible(false);
    }
    if (!otherClaimable && !activityList.empty()) {
        size_t at = 0;
        for (size_t i = 0; i < activityList.size(); ++i)
            if (activityList[i]->ActivityID == activityId) {
                at = i;
                break;
            }
        activityList[at]->Notice = 0;
        // The rebuilt row reads the notice just cleared, so its dot is gone; the lobby marks are
        // then worked out from the whole list.
        reflashListView(int(at));
        refreshNoticeMarks();
    }
    if (pendingDiamondCost > 0) {
        // Deducts the price noted by openPurchase as a negative credit, for example -30. Setting
        // it to 0 afterwards keeps a later reply from deducting it a second time.
        RewardRules::creditFamily(RewardRules::kDiamondFamily, -pendingDiamondCost);
        UserData::getInstance()->setpModifyUserUi(true);
        pendingDiamondCost = 0;
    }
}
