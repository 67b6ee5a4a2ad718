#pragma once
#include <string>
#include "2d/LayerColor.h"
#include "ui/EditBoxDelegate.h"

namespace eng {
namespace ui {
class EditBox;
}
}  // namespace eng
class CommDialog;

// The account-and-password log-on window of the login screen, laid out like the phone log-on
// window. Its confirm checks the input, sends the account log-on, remembers the account and has
// the login scene log on again on a fresh connection.
class WriteLoginLayer : public eng::LayerColor, public eng::ui::EditBoxDelegate {
public:
    static constexpr int kMaxLength = 12;
    static constexpr int kMinAccountLength = 6;
    static constexpr int kMainDialogTag = 1006;

    static WriteLoginLayer* create() { return eng::createAutoreleased<WriteLoginLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    void editBoxEditingDidEnd(eng::ui::EditBox*) override {}
    void editBoxTextChanged(eng::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::ui::EditBox*) override {}

    void loginCallBack(eng::Ref* sender);
    void onCloseDialog(eng::Ref* sender);

    eng::ui::EditBox* getAccountBox() const { return m_accountBox; }
    eng::ui::EditBox* getPasswordBox() const { return m_passwordBox; }

private:
    void createView();

    CommDialog* m_mainDialog = nullptr;
    eng::ui::EditBox* m_accountBox = nullptr;
    eng::ui::EditBox* m_passwordBox = nullptr;
};
