#pragma once
#include <vector>
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/GameTaskListCell.h"

namespace eng {
class Scale9Sprite;
class Sprite;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// The task panel the player opens at the card table from the chat panel: the table dims, a framed
// list shows one row per task ("%s(%d/%d)", a mark on finished ones), and a tap outside the frame
// closes it. Created empty; the task-list reply fills it through referTaskLayer. Running-scene
// child with tag kTableTaskPanel.
class GameTaskLayer : public eng::LayerColor {
public:
    static GameTaskLayer* createWithData();
    ~GameTaskLayer() override = default;
    void onEnter() override;
    void onExit() override;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY(eng::Scale9Sprite*, ContentBg)
    ZQ_PROPERTY(ZQTouchSprite*, mBtnExit)
    ZQ_PROPERTY(eng::ui::ListView*, pListView)

public:
    void createView();
    void referTaskLayer(std::vector<GameTaskListCell> tasks);
    void showTaskList();
    void parseTaskListData();
    eng::ui::Widget* createRenWuCell();
    const std::vector<GameTaskListCell>& getTaskList() const { return taskList; }

private:
    std::vector<GameTaskListCell> taskList;
    std::vector<GameTaskListCell> receivedList;
    std::vector<GameTaskListCell> groupOpen, groupDone, otherOpen, otherDone;
    int rowIndex = 0;
};
