#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "View/Reward/MagicDataStruct.h"
#include "View/Reward/RewardRead.h"

namespace eng {
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng

// The daily tasks as a row of cards: name, progress, up to two rewards and a claim button. The
// server grants a claim with the new-items message, whose award frame shows here.
class DailyTaskLayer : public ZQFrameBase {
public:
    static constexpr int kAwardFrameTag = 1002;

    static DailyTaskLayer* create() { return eng::createAutoreleased<DailyTaskLayer>(); }
    bool init() override;
    void onExit() override;
    void close(eng::Ref* sender) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Msg::DailyTasks.
    virtual void parseDailyTaskList();
    virtual void showAwardFrame(std::vector<MagicDataStruct> items);

    void upDataTaskList();
    void onTouchGetAward(eng::Ref* sender);
    eng::ui::ListView* getTaskList() const { return m_list; }

    // The two name lines: the first 12 bytes (cut back to a character boundary) and the rest; a
    // short name fills both.
    static std::pair<std::string, std::string> nameLines(const std::string& name);
    // The bar of progress of target: at least 15 once begun, 0 for a target of 0 or less.
    static int barPercent(int progress, int target);

private:
    eng::ui::Widget* createAwardCell(int index);

    eng::ui::ListView* m_list = nullptr;
    std::vector<DailyTaskListCell> m_tasks;
    bool m_hasClaimable = false;
};
