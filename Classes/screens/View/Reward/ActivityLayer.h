#pragma once
#include <memory>
#include <string>
#include <vector>
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/ActivityData.h"
#include "Control/Data/ActivityInfoDetail.h"
#include "Control/Data/ActivityMagicData.h"
#include "View/Reward/RewardRead.h"

namespace eng {
class Label;
class Scale9Sprite;
class Node;
namespace ui {
class EditBox;
class ListView;
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace eng
class SuperRichText;
class ZQTouchSprite;

// The activity centre: the server's activities on the left, the selected one's page on the right
// (a task list, a text page or the exchange-code page). Its replies come through the lobby; the
// server decides every claim and the window mirrors the counters until the next detail.
class ActivityLayer : public ZQFrameBase {
public:
    static constexpr int kNoListTag = 1001;
    static constexpr int kRowTipTag = 1001001;
    static constexpr int kDialogTipTag = 1001002;

    static ActivityLayer* create() { return eng::createAutoreleased<ActivityLayer>(); }
    ~ActivityLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Msg::ActivityList, Msg::ActivityDetail, Msg::ActivityResult, read from the frame being dispatched.
    virtual void parseActivityList();
    // Shows an activity list already read.
    void showActivityList(std::vector<std::unique_ptr<ActivityData>> list);
    virtual void parseActivityDetail();
    virtual void parseActivityResult();

    ZQ_PROPERTY_P(eng::Scale9Sprite*, ActivityTaskInfoBg)
    ZQ_PROPERTY_P(eng::ui::ListView*, ActivityListView)
    ZQ_PROPERTY_P(eng::ui::ListView*, ActivityTaskListView)

public:
    // Kept for the window's scroll areas; sizing them needs nothing more.
    void reSetScrollViewContent(int, int) {}

    const std::vector<std::unique_ptr<ActivityData>>& getActivityList() const { return activityList; }
    ActivityInfoDetail* getCurDetail() const { return curDetail; }
    // False until a detail has been read: the current one is then the empty stand-in.
    bool hasDetail() const { return curDetail != &m_empty; }
    int getPendingDiamondCost() const { return pendingDiamondCost; }
    CommDialog* getActivityDialog() const { return activityDialog.get(); }
    eng::ui::EditBox* getCodeBox() const { return m_codeBox; }
    bool getIsTaskListShown() const { return isTaskListShown; }
    eng::ui::ScrollView* getContentView() const { return contentView; }

    void select(int index);
    void onRulCallBack(eng::Ref* sender);
    void onToCharge(eng::Ref* sender);
    void onDuiCallBack(eng::Ref* sender);
    void onDuihuanCallBack(eng::Ref* sender);
    // The exchange-code page of the current detail; nothing without one.
    void createDuiTaskContent();
    // A tap on the task row at `row` of the task list (row 0 is the header).
    void tapTaskRow(int row);

private:
    void createView();
    // The selection listeners of the activity list and of the task list.
    void listItemClick(eng::Ref* sender, int eventType);
    void taskListItemClick(eng::Ref* sender, int eventType);
    void reflashListView(int selected);
    eng::ui::Widget* createItem(int index, int selected);
    void showPage();
    void refreshNoticeMarks();
    void createTextTaskContent();
    // The task-list pages differ only in where the title stands beside the rule button.
    void createSignTaskContent(bool jumpToClaimable);
    void createBuyTaskContent(bool jumpToClaimable);
    void createWinTaskContent(bool jumpToClaimable);
    void buildTaskPage(bool jumpToClaimable);
    void createTaskListContent(bool jumpToClaimable, bool titleBesideRule);
    eng::ui::Widget* createTaskItem(int index);
    eng::ui::Widget* createTaskMagicItem(int task, int item);
    eng::ui::Widget* createDialogItem(int index, bool credit);
    eng::ui::ListView* dialogList(eng::Node* bg, size_t count);
    // Reward items show a small information pop-up on the running scene while touched.
    void taskMagicListItemClick(eng::Ref* sender, int eventType);
    void DialogListItemClick(eng::Ref* sender, int eventType);
    void listViewScrollEvent(eng::Ref* sender, int eventType);
    void listViewDialogScrollEvent(eng::Ref* sender, int eventType);
    void showItemTip(const ActivityMagicData& m, eng::Node* cell, bool inDialog);
    // The touched cell of a reward list once its pop-up is gone; null unless the touch starts.
    eng::ui::Widget* touchedTipCell(eng::Ref* sender, int eventType, int tipTag);
    void renderContent(const std::string& markup);
    void openPurchase(int task);
    void claim(int task);
    void dropDialog();

    std::vector<std::unique_ptr<ActivityData>> activityList;
    // Each detail has one owner: the cache keeps the first per activity, `m_latest` a later one.
    std::vector<std::unique_ptr<ActivityInfoDetail>> detailCache;
    std::unique_ptr<ActivityInfoDetail> m_latest;
    ActivityInfoDetail m_empty;
    ActivityInfoDetail* curDetail = &m_empty;
    std::vector<ActivityMagicData> dialogMagics;
    int pendingDiamondCost = 0;
    int taskScrollIndex = -1;
    bool isTaskListShown = true;
    eng::RefPtr<CommDialog> activityDialog;
    eng::ui::ScrollView* contentView = nullptr;
    SuperRichText* contentText = nullptr;
    ZQTouchSprite* ruleButton = nullptr;
    eng::Label* ruleButtonLabel = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::ui::EditBox* m_codeBox = nullptr;
};
