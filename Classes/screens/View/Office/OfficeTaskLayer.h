#pragma once
#include <string>
#include <vector>
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/GameTaskListCell.h"

namespace eng {
class Label;
class Scale9Sprite;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// The card table's office task panel after a hand: the office tasks with their progress, the
// tasks the hand has just finished celebrated one by one, the next step's reward and, when every
// task is done, the promotion; its buttons leave the table, show the hand result or go on.
class OfficeTaskLayer : public eng::LayerColor {
public:
    static constexpr int kExitTag = 1, kDetailsTag = 2, kContinueTag = 3, kLevelUpTag = 5;

    // An empty panel (no view); the table makes the panel from its task lists with createWithData.
    static OfficeTaskLayer* create() { return eng::createAutoreleased<OfficeTaskLayer>(); }
    static OfficeTaskLayer* createWithData(std::vector<GameTaskListCell> previous, std::vector<GameTaskListCell> current);
    bool init() override { return eng::LayerColor::init(); }
    virtual bool init(std::vector<GameTaskListCell> previous, std::vector<GameTaskListCell> current);
    ~OfficeTaskLayer() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    ZQ_PROPERTY_P(eng::ui::ListView*, ListView)
    ZQ_PROPERTY(eng::Scale9Sprite*, mBg)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_exit)
    ZQ_PROPERTY(ZQTouchSprite*, mBtn_levelUp)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_details)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_continue)

    // The tasks after the hand; the table replaces them when a new list arrives, then calls
    // showNextList.
    std::vector<GameTaskListCell> currentTasks;
    // A new task list arrived while the panel is open: the rows again, without effects.
    void showNextList();
    virtual void showOffAward();
    // Run when the panel's own award animation has ended: the table reveals its award window.
    virtual void showGameAward();
    std::string getNextLvName();
    void onTouchSpritePree(eng::Ref* sender);
    void listItemClick(eng::Ref* sender, int eventType);

    const std::vector<GameTaskListCell>& getFinishedNow() const { return finishedNow; }
    const std::vector<GameTaskListCell>& getRows() const { return rows; }
    bool getCanPromote() const { return canPromote; }

private:
    void getFinishEffect();
    void createView(const std::vector<GameTaskListCell>& current);
    void showTaskList();
    void parseTaskListData();
    eng::ui::Widget* createRenWuCell();
    void showEffect();
    void callbackN(eng::Node* node);
    void ShowBtn();
    bool finishedByHand(const GameTaskListCell& task) const;

    std::vector<GameTaskListCell> previousTasks;
    std::vector<GameTaskListCell> finishedNow;
    std::vector<GameTaskListCell> rows;
    int rowIndex = 0;
    bool canPromote = false;
    int pendingEffects = 0;
    eng::Label* m_finished = nullptr;
    eng::Label* m_awardTip = nullptr;
    eng::ui::ListView* m_awardList = nullptr;
    bool m_loaded = false;
};
