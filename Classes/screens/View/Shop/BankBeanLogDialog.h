#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"

namespace eng {
namespace ui {
class Widget;
}
}  // namespace eng

// The currency log of the charge centre: one line per entry as the server wrote it.
class BankBeanLogDialog : public ZQFrameBase {
public:
    static BankBeanLogDialog* create(int type, const std::vector<std::string>& lines);
    bool init(int type, const std::vector<std::string>& lines);
    eng::ui::Widget* createAwardCell(const std::string& line);
    // Unused textures go as the dialog comes and goes.
    void onEnter() override;
    void onExit() override;
    // Every touch is the dialog's; one that starts and ends outside the background removes it.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
};

namespace eng {
class Label;
}

// The list window both logs share: title, rows (or the empty text) and the note under them, the
// rows' panel `panelWidth` wide. Returns the title.
namespace shoplist {
eng::Label* build(ZQFrameBase* frame, const std::string& title, const std::vector<eng::ui::Widget*>& rows,
                  const std::string& emptyText, const std::string& note, float panelWidth, float listWidth);
eng::ui::Widget* row(const std::string& line);
}  // namespace shoplist
