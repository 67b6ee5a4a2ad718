#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/AwardInfoListCell.h"

namespace eng {
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng

// The award table of one board: the board's rule text over a list of place ranges and their
// awards. Every award-table reply opens a new one; a tap outside the frame always closes it.
class TopAwardInfoDialog : public ZQFrameBase {
public:
    static TopAwardInfoDialog* create(int boardType, int number, const std::string& text,
                                      const std::vector<AwardInfoListCell>& rows);
    ~TopAwardInfoDialog() override;
    virtual bool init(int boardType, int number, const std::string& text, const std::vector<AwardInfoListCell>& rows);
    using ZQFrameBase::init;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    eng::ui::Widget* createAwardCell(int index);

    // The rule text of a board type, as the dialog shows it.
    static std::string ruleText(int boardType, int number, const std::string& text);

private:
    std::vector<AwardInfoListCell> m_rows;
};
