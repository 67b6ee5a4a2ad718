#pragma once
#include <string>
#include "BaseCore/ZQTouchSprite.h"

namespace eng {
class Sprite;
namespace ui {
class EditBox;
class EditBoxDelegate;
}
}  // namespace eng

// The body of the dialog that asks how many task cards to spend (the backpack and the office use
// it): the card's name, picture, description and count, then the bar "消耗 [-][<] n [>][+]
// 张完成此任务" with the count's edit box. The steps press `target`'s `press`, tagged as given.
namespace CardCountDialog {

struct Card {
    std::string name, description, picture;
    long long count = 0;
};

// The step buttons' tags, least to most, and their depth on the bar.
struct Steps {
    int min, sub, add, max;
    int z;
};

// Builds the body on `bg`; the edit box (null when it cannot be made) is on the count field, its
// text and placeholder in the count colour, four digits at most, told to `delegate`, for the caller
// to fill.
eng::ui::EditBox* build(eng::Sprite* bg, const Card& card, eng::Ref* target, ZQPressSelector press, const Steps& steps,
                        eng::ui::EditBoxDelegate* delegate);

}  // namespace CardCountDialog
