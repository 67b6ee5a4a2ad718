#pragma once
#include <string>

namespace eng {
namespace ui {

class EditBox;

// Told about the editing of an edit box. Every operation defaults to doing nothing.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(EditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {
        (void)editBox;
        (void)text;
    }
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

}  // namespace ui
}  // namespace eng
