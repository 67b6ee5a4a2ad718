#pragma once
#include <string>
#include <vector>
#include "2d/LayerColor.h"
#include "ui/EditBoxDelegate.h"

namespace eng {
class Label;
namespace ui {
class EditBox;
}
}  // namespace eng
class CommDialog;
class ZQTouchSprite;

// The phone log-on window of the login screen: a country dialling code from a list, the number,
// a verification code asked for by a button that then counts down 300 s, and the confirm button.
// It checks the input, opens a fresh connection and sets the login scene's flags; what is sent
// once the connection is up is the login scene's. Created while the scene type is not the login
// scene, the confirm button binds the phone to the account instead.
class PhoneLoginLayer : public eng::LayerColor, public eng::ui::EditBoxDelegate {
public:
    static constexpr int kCountdownSeconds = 300;
    static constexpr int kMainDialogTag = 1006;
    static constexpr int kCountryTagBase = 10000;

    // The checks of both buttons in their order: the toast key of the first that fails, or "" when
    // all pass (then *plainNumber is the number without its leading zeros). `code` is the confirm
    // button's verification code, null for the code button.
    static std::string checkInput(const std::string& countryCode, const std::string& number, const char* code,
                                  std::string* plainNumber);

    PhoneLoginLayer();
    ~PhoneLoginLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::ui::EditBox*) override {}

    virtual ZQTouchSprite* getm_CountryCode() const { return m_CountryCode; }
    virtual void setm_CountryCode(ZQTouchSprite* button) { m_CountryCode = button; }

    void onSocketConnectEndCallBack(bool connected);
    void stopMaTime();
    void setBtnEnable(bool enable);

    void loginByTelCallBack(eng::Ref* sender);
    void getLoginCodeCallBack(eng::Ref* sender);
    void getCountryListCallBack(eng::Ref* sender);
    void getSelectedCodeCallBack(eng::Ref* sender);
    void onCloseDialog(eng::Ref* sender);
    void updateBtn(float dt);

    eng::ui::EditBox* getNumberBox() const { return m_numberBox; }
    eng::ui::EditBox* getCodeBox() const { return m_codeBox; }
    ZQTouchSprite* getCodeButton() const { return m_codeButton; }
    eng::Label* getCodeButtonLabel() const { return m_codeButtonLabel; }
    CommDialog* getCountryDialog() const { return m_countryDialog; }
    int getCountdown() const { return m_countdown; }
    const std::vector<std::string>& getCountryNames() const { return m_countryNames; }
    const std::string& getChosenCode() const { return m_chosenCode; }

private:
    void createView();
    eng::Node* createCountryItem();
    void showToast(const char* key);
    void setCodeButtonLook(bool enabled);

    CommDialog* m_mainDialog = nullptr;
    CommDialog* m_countryDialog = nullptr;
    eng::ui::EditBox* m_numberBox = nullptr;
    eng::ui::EditBox* m_codeBox = nullptr;
    ZQTouchSprite* m_codeButton = nullptr;
    eng::Label* m_codeButtonLabel = nullptr;
    eng::Label* m_countryLabel = nullptr;
    ZQTouchSprite* m_CountryCode = nullptr;
    int m_countdown = kCountdownSeconds;
    size_t m_nextCountry = 0;
    long long m_codeRequestNumber = 0;
    std::vector<std::string> m_countryNames;
    std::vector<std::string> m_countryCodes;
    std::string m_chosenCode;
    std::string m_fullNumber;
    bool m_bindingForm = false;
};
