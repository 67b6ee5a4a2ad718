/*
 * Builds the window once in createView and then runs it from button, edit and timer callbacks that
 * share the chosen dialling code, the countdown and the two edit boxes. Both action buttons pass
 * their input through checkInput and stop at the first failed rule with a toast. A code request
 * stores the full number, starts the one-second timer and reopens the connection;
 * onSocketConnectEndCallBack then sends that stored number. Confirming hands number and code to
 * the running LoginScene or, in the binding form, sends the request itself, and the window then
 * removes itself.
 */
#include "View/Login/PhoneLoginLayer.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Login/LoginKinds.h"
#include "View/Login/LoginScene.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/EditBox.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {

// setCodeButtonLook writes the same 88, 17, 1 for the enabled state, so a new colour must be set
// in both places.
const eng::Color3B kLabelColour(88, 17, 1);

// The size is in design units and is scaled to the screen here. The result is null when the label
// can't be created, which is why callers test it before placing it.
eng::Label* label(const std::string& s, float size, const eng::Color3B& colour) {
    eng::Label* l = eng::Label::createWithTTF(s, kFont, VisibleRect::getSinglePointByDesign(size));
    if (l) l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    return l;
}

bool startsWithAny(const std::string& s, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (StringTool::startWith(s, p)) return true;
    return false;
}

// The box gets an empty sprite as its background because the visible frame is the separate
// CommonEditBg.png row beneath it.
eng::ui::EditBox* editBox(float w, float h) {
    return eng::ui::EditBox::create(VisibleRect::getSizeByDesign(w, h), eng::Scale9Sprite::create());
}

}  // namespace

// The order of the tests decides which toast the user sees, so the missing country comes before
// anything about the number. *plainNumber is written only on success; after a failure it keeps its
// old value.
std::string PhoneLoginLayer::checkInput(const std::string& countryCode, const std::string& number, const char* code,
                                        std::string* plainNumber) {
    if (countryCode.empty()) return "u_pls_select_country";
    if (number.empty()) return "u_pls_phone_num";
    if (countryCode == "86") {
        // Of the second digits after the leading 1, this leaves 3, 4, 5 and 8, so numbers starting
        // with 13, 14, 15 or 18 pass, and only with exactly 11 digits.
        bool ok = number.size() == 11 && StringTool::startWith(number, "1") &&
                  !startsWithAny(number, {"10", "11", "12", "16", "17", "19"});
        if (!ok) return "u_pls_right_phone_num";
    } else if (countryCode == "852") {
        // Only the first digit is tested for this code; the length is left to the common minimum
        // below. Other dialling codes have no prefix rule at all.
        if (!startsWithAny(number, {"5", "6", "9"})) return "u_pls_right_phone_num";
    }
    // Null means that no verification code is expected yet, whereas an empty string means the user
    // left the box blank and is refused.
    if (code) {
        std::string c = code;
        if (c.empty()) return "u_pls_yanzma";
        if (c.size() != 6) return "u_pls_right_yanzma";
    }
    // Leading zeros go before the length is measured: "0012345678" becomes "12345678" and passes,
    // "000123" becomes "123" and fails. A number of zeros only finds no other digit, becomes empty
    // and fails too.
    size_t first = number.find_first_not_of('0');
    std::string plain = first == std::string::npos ? std::string() : number.substr(first);
    if (plain.size() < 6) return "u_info_number_error";
    if (plainNumber) *plainNumber = plain;
    return "";
}

PhoneLoginLayer::PhoneLoginLayer() = default;
PhoneLoginLayer::~PhoneLoginLayer() = default;

bool PhoneLoginLayer::init() {
    if (!eng::LayerColor::init()) return false;
    // This must be set before createView, which picks the title by it. It is fixed for the life of
    // the window, so a later change of scene type does not alter what the confirm button does.
    m_bindingForm = GameGlobalDataManager::getInstance()->getCurSceneType() != SceneType::Login;
    createView();
    return true;
}

void PhoneLoginLayer::createView() {
    CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this,
                                                  zq_press_selector(PhoneLoginLayer::loginByTelCallBack), false);
    if (!dialog) return;
    m_mainDialog = dialog;
    dialog->setPosition(VisibleRect::anchCenter());
    if (dialog->getmClose()) dialog->getmClose()->setVisible(false);
    eng::Sprite* bg = dialog->getpBg();
    if (bg) {
        if (ZQTouchSprite* close = ZQTouchSprite::createWithSpriteFrameName(
                "Common2Close.png", this, zq_press_selector(PhoneLoginLayer::onCloseDialog))) {
            close->setPosition(VisibleRect::getVec2ByDesign(1245, 703));
            bg->addChild(close, 103);
        }
        if (eng::Label* title =
                label(zqText(m_bindingForm ? "u_bing_list" : "u_login_list", "UserInfoLayer"), 48, {92, 48, 0})) {
            title->setPosition(VisibleRect::getVec2ByDesign(637, 656));
            bg->addChild(title, 100);
        }
        // The frames lie at order 100, captions and boxes at 101, the code button at 102 and the
        // close button at 103, so the parts that take touches stay above the frames.
        if (eng::Sprite* row = eng::Sprite::create("res/Images/Common/CommonEditBg.png")) {
            row->setPosition(VisibleRect::getVec2ByDesign(637, 492));
            bg->addChild(row, 100);
        }
        m_CountryCode = ZQTouchSprite::createWithFile("res/Images/Common/CountryBg.png", this,
                                                      zq_press_selector(PhoneLoginLayer::getCountryListCallBack));
        if (m_CountryCode) {
            m_CountryCode->setPosition(VisibleRect::getVec2ByDesign(141, 492));
            bg->addChild(m_CountryCode, 101);
            m_countryLabel = label(zqText("country_select", "LoginScene"), 30, {88, 17, 32});
            if (m_countryLabel) {
                eng::Size s = m_CountryCode->getContentSize();
                m_countryLabel->setPosition(eng::Vec2(s.width / 2, s.height / 2));
                m_CountryCode->addChild(m_countryLabel);
            }
        }
        if (eng::Label* l = label(zqText("u_phone_num", "UserInfoLayer"), 42, {76, 38, 18})) {
            l->setAnchorPoint(eng::Vec2(0, 0.5f));
            l->setPosition(VisibleRect::getVec2ByDesign(270, 490));
            bg->addChild(l, 101);
        }
        m_numberBox = editBox(790, 110);
        if (m_numberBox) {
            m_numberBox->setPosition(VisibleRect::getVec2ByDesign(819, 490));
            m_numberBox->setFontSize(int(VisibleRect::getSinglePointByDesign(60)));
            m_numberBox->setFontColor(eng::Color3B(255, 255, 255));
            m_numberBox->setPlaceHolder(zqText("u_pls_phone_tip", "UserInfoLayer").c_str());
            m_numberBox->setPlaceholderFontColor(eng::Color3B(233, 208, 179));
            m_numberBox->setPlaceholderFontSize(int(VisibleRect::getSinglePointByDesign(30)));
            // This caps what can be typed; the real length rules are in checkInput.
            m_numberBox->setMaxLength(12);
            m_numberBox->setInputMode(eng::ui::EditBox::InputMode::NUMERIC);
            m_numberBox->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
            // Only the number box gets the delegate here, because the code button depends on the
            // number and not on the verification code.
            m_numberBox->setDelegate(this);
            bg->addChild(m_numberBox, 101);
        }
        if (eng::Sprite* row = eng::Sprite::create("res/Images/Common/CommonEditBg.png")) {
            row->setPosition(VisibleRect::getVec2ByDesign(637, 340));
            bg->addChild(row, 100);
        }
        if (eng::Label* l = label(zqText("u_yanzma", "UserInfoLayer"), 42, {76, 38, 18})) {
            l->setAnchorPoint(eng::Vec2(0, 0.5f));
            l->setPosition(VisibleRect::getVec2ByDesign(270, 340));
            bg->addChild(l, 101);
        }
        m_codeBox = editBox(490, 110);
        if (m_codeBox) {
            m_codeBox->setPosition(VisibleRect::getVec2ByDesign(709, 344));
            m_codeBox->setFontSize(int(VisibleRect::getSinglePointByDesign(60)));
            m_codeBox->setFontColor(eng::Color3B(255, 255, 255));
            m_codeBox->setPlaceholderFontColor(eng::Color3B(233, 208, 179));
            // Equal to the exact length that checkInput demands of a verification code.
            m_codeBox->setMaxLength(6);
            m_codeBox->setInputMode(eng::ui::EditBox::InputMode::NUMERIC);
            m_codeBox->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
            bg->addChild(m_codeBox, 101);
        }
        // The code box is 490 wide around x 709 and so reaches to 954, under this button at 900.
        // The button therefore needs the higher order to be seen and pressed there.
        m_codeButton = ZQTouchSprite::createWithSpriteFrameName(
            "Common2BtnBind.png", this, zq_press_selector(PhoneLoginLayer::getLoginCodeCallBack));
        if (m_codeButton) {
            m_codeButton->setScale(0.89f);
            m_codeButton->setPosition(VisibleRect::getVec2ByDesign(900, 338));
            m_codeButtonLabel = label(zqText("u_get_yanzma", "UserInfoLayer"), 30, kLabelColour);
            if (m_codeButtonLabel) {
                eng::Size s = m_codeButton->getContentSize();
                m_codeButtonLabel->setPosition(eng::Vec2(s.width / 2, s.height / 2));
                m_codeButton->addChild(m_codeButtonLabel);
            }
            // With no number typed there is nothing to send a code to; the edit callbacks enable
            // the button once the number has three characters.
            m_codeButton->setEnabled(false);
            bg->addChild(m_codeButton, 102);
        }
        if (eng::Label* tip = eng::Label::createWithTTF(zqText("text_tip1", "LoginScene"), kFont,
                                                        VisibleRect::getSinglePointByDesign(35),
                                                        VisibleRect::getSizeByDesign(850, 300))) {
            tip->setTextColor(eng::Color4B(255, 225, 84, 255));
            tip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            eng::Size s = bg->getContentSize();
            tip->setPosition(eng::Vec2(s.width / 2, s.height * 0.32f));
            bg->addChild(tip, 101);
        }
    }
    // The dialog is a child of this layer, so removing the layer in onCloseDialog takes the whole
    // window with it.
    addChild(dialog, 100, kMainDialogTag);
}

// The text is looked up in the UserInfoLayer section, so every key that checkInput returns has to
// exist there.
void PhoneLoginLayer::showToast(const char* key) {
    ZQToast::makeTextWithSpriteFrameName(zqText(key, "UserInfoLayer"), "CommonToastBg.png", 0, 4.8f);
}

// Both states use the same picture; only the touch state and the text colour differ. Calls made
// before the button exists, or when it could not be created, do nothing.
void PhoneLoginLayer::setCodeButtonLook(bool enabled) {
    if (!m_codeButton) return;
    m_codeButton->loadTextureNormal("Common2BtnBind.png", eng::ui::Widget::TextureResType::PLIST);
    m_codeButton->setEnabled(enabled);
    if (m_codeButtonLabel)
        m_codeButtonLabel->setTextColor(enabled ? eng::Color4B(88, 17, 1, 255) : eng::Color4B(127, 127, 127, 255));
}

void PhoneLoginLayer::getCountryListCallBack(eng::Ref*) {
    CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), nullptr, nullptr, false);
    if (!dialog) return;
    // Pressing the country button again replaces the open list instead of stacking a second one on
    // it.
    if (m_countryDialog) m_countryDialog->removeFromParent();
    m_countryDialog = dialog;
    dialog->setPosition(VisibleRect::anchCenter());
    // Picking a country is the answer to this dialog, so its own button is hidden.
    if (dialog->getmMidBtn()) dialog->getmMidBtn()->setVisible(false);
    eng::Size size = dialog->getContentSize();
    if (eng::Label* title = label(zqText("country_select", "LoginScene"), 60, {92, 48, 0})) {
        title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        title->setPosition(eng::Vec2(size.width / 2, size.height * 0.78f));
        dialog->addChild(title, 1);
    }
    m_countryNames.clear();
    m_countryCodes.clear();
    // createCountryItem continues from this index on each call, so it must return to 0 whenever
    // the lists are rebuilt; otherwise the new rows would start past the first countries.
    m_nextCountry = 0;
    for (const std::string& piece : StringTool::split(zqText("country_code_data", "LoginScene"), "|")) {
        std::vector<std::string> parts = StringTool::splitByArr(piece, ":");
        // A piece without a code is skipped whole, which keeps names and codes at equal indexes.
        // For example "A:1|B|C:44" gives names A, C and codes 1, 44.
        if (parts.size() < 2) continue;
        m_countryNames.push_back(parts[0]);
        m_countryCodes.push_back(parts[1]);
    }
    addChild(dialog, 1000);
    eng::ui::ListView* list = eng::ui::ListView::create();
    if (!list) return;
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setBackGroundImageScale9Enabled(true);
    list->setAnchorPoint(eng::Vec2(0, 0.5f));
    list->setItemsMargin(8);
    list->setContentSize(VisibleRect::getSizeByDesign(1179, 469));
    if (eng::Sprite* bg = dialog->getpBg()) {
        eng::Size s = bg->getContentSize();
        list->setPosition(eng::Vec2(s.width * 0.11f, s.height * 0.45f));
        bg->addChild(list, 1000);
    }
    // Rounds up to rows of four: 8 countries need 2 rows, 9 need 3, and an empty list needs none.
    size_t rows = (m_countryNames.size() + 3) / 4;
    for (size_t r = 0; r < rows; ++r) {
        if (auto* row = dynamic_cast<eng::ui::Widget*>(createCountryItem())) list->pushBackCustomItem(row);
    }
}

// Builds one row of up to four buttons and moves m_nextCountry past the countries it has used.
// With 9 countries the third call places a single button.
eng::Node* PhoneLoginLayer::createCountryItem() {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setTouchEnabled(true);
    row->setContentSize(VisibleRect::getSizeByDesign(1150, 126));
    // Both counters advance even when a button can't be made, so that slot stays empty and the
    // later tags still match their countries.
    for (int i = 0; i < 4 && m_nextCountry < m_countryNames.size(); ++i, ++m_nextCountry) {
        ZQTouchSprite* button = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button3.png", this, zq_press_selector(PhoneLoginLayer::getSelectedCodeCallBack));
        if (!button) continue;
        // The tag is how getSelectedCodeCallBack finds the country again: index 5 is stored as
        // 10005.
        button->setTag(kCountryTagBase + int(m_nextCountry));
        float w = button->getContentSize().width;
        // The first button sits at 38 + 0.54w and each next one a width plus 15 further. With a
        // width of 260 and no scaling, the first two are at 178.4 and 453.4.
        button->setPosition(eng::Vec2(
            VisibleRect::getSinglePointByDesign(38) + 0.54f * w + i * (VisibleRect::getSinglePointByDesign(15) + w),
            row->getContentSize().height / 2));
        if (eng::Label* name = label(m_countryNames[m_nextCountry], 36, {76, 38, 18})) {
            eng::Size s = button->getContentSize();
            name->setPosition(eng::Vec2(s.width / 2, s.height / 2));
            button->addChild(name);
        }
        row->addChild(button);
    }
    return row;
}

void PhoneLoginLayer::getSelectedCodeCallBack(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    int index = node->getTag() - kCountryTagBase;
    // The tag must fall inside the list now held; any other value is ignored and leaves the
    // earlier choice in place.
    if (index < 0 || size_t(index) >= m_countryCodes.size()) return;
    // Kept without the plus sign, which belongs to the label only, because checkInput compares the
    // bare digits and the full number is built from them.
    m_chosenCode = m_countryCodes[size_t(index)];
    if (m_countryLabel) m_countryLabel->setString("+" + m_chosenCode);
    if (m_countryDialog) {
        m_countryDialog->removeFromParent();
        // The next opening of the list calls removeFromParent on any pointer left here, so it is
        // cleared together with the window.
        m_countryDialog = nullptr;
    }
}

void PhoneLoginLayer::getLoginCodeCallBack(eng::Ref*) {
    std::string plain;
    std::string number = m_numberBox ? m_numberBox->getString() : "";
    // The null code skips the verification code tests, since the user is only now asking for one.
    std::string failed = checkInput(m_chosenCode, number, nullptr, &plain);
    if (!failed.empty()) {
        // Only a number that is too short once its zeros are gone is wiped; after other failures
        // the text stays for correction.
        if (failed == "u_info_number_error" && m_numberBox) m_numberBox->setText("");
        showToast(failed.c_str());
        return;
    }
    if (m_codeButton) m_codeButton->loadTextureNormal("Common2BtnBind.png", eng::ui::Widget::TextureResType::PLIST);
    if (m_codeButtonLabel) m_codeButtonLabel->setTextColor(eng::Color4B(127, 127, 127, 255));
    schedule(&PhoneLoginLayer::updateBtn, 1.0f);
    m_fullNumber = m_chosenCode + plain;
    // A two-digit dialling code and an 11-digit number make 13 digits, more than 32 bits can hold.
    // The value is stored before the connection is opened because onSocketConnectEndCallBack sends
    // it from here.
    m_codeRequestNumber = StringTool::stringToLongLong(m_fullNumber);
    GameGlobalDataManager::getInstance()->setLoginFromType(LoginFrom::First);
    ZQNetWorkManager* net = ZQNetWorkManager::getInstance();
    // The old connection is closed first so that the request goes out on a new one.
    net->closeSocket();
    net->openRecvJob();
    if (GameGlobalDataManager::getInstance()->getCurSceneType() == SceneType::Login) {
        // The running scene is looked up afresh and may not be a LoginScene, in which case no
        // flags are set.
        if (LoginScene* login = runningAs<LoginScene>()) {
            login->m_msgFlag = false;
            login->m_SendTelMa = true;
        }
    }
}

// Sends the number saved by getLoginCodeCallBack, not the present text of the box, so editing the
// number meanwhile does not change the request. A failed connection sends nothing and shows no
// toast.
void PhoneLoginLayer::onSocketConnectEndCallBack(bool connected) {
    if (!connected) return;
    MsgCommonRequest::sendRequestInfo(m_codeRequestNumber, InfoCode::PhoneLogInCode, 0, 0, "");
    ZQToast::makeText(zqText("u_send_msg_tip", "UserInfoLayer"), 0.8f);
}

// Runs once a second after a code request. The first tick shows 299 and the 300th shows 0; the
// 301st finds 0, restores the button and stops the timer.
void PhoneLoginLayer::updateBtn(float) {
    if (m_countdown != 0) {
        --m_countdown;
        if (m_codeButtonLabel)
            m_codeButtonLabel->setString(
                ZQXMLManager::getInstance()->formatZQString("u_get_yanzma2", "UserInfoLayer", m_countdown));
        if (m_codeButton) m_codeButton->setEnabled(false);
        return;
    }
    setCodeButtonLook(true);
    if (m_codeButtonLabel) m_codeButtonLabel->setString(zqText("u_get_yanzma", "UserInfoLayer"));
    // A full counter is also what editBoxEditingDidEnd reads as no countdown running, so it has to
    // be refilled here.
    m_countdown = kCountdownSeconds;
    unschedule(&PhoneLoginLayer::updateBtn);
    // The number may have been erased during the wait; the button just enabled is then switched
    // off again.
    if (m_numberBox && m_numberBox->getString().empty()) setCodeButtonLook(false);
}

void PhoneLoginLayer::editBoxTextChanged(eng::ui::EditBox* box, const std::string& s) {
    if (box != m_numberBox) return;
    setCodeButtonLook(s.size() >= 3);
}

void PhoneLoginLayer::editBoxEditingDidEnd(eng::ui::EditBox* box) {
    if (box != m_numberBox) return;
    // Needs at least three characters, as editBoxTextChanged does, and also a full counter, so
    // ending an edit in mid-countdown leaves the button disabled.
    setCodeButtonLook(m_countdown == kCountdownSeconds && box->getString().size() > 2);
}

// Stops the ticking but leaves the counter and caption as they stood; setBtnEnable(false) puts
// those back.
void PhoneLoginLayer::stopMaTime() { unschedule(&PhoneLoginLayer::updateBtn); }

// Acts on false only. It does not stop the timer, so if that is still running the next tick counts
// on from 300 to 299.
void PhoneLoginLayer::setBtnEnable(bool enable) {
    if (enable) return;
    setCodeButtonLook(false);
    m_countdown = kCountdownSeconds;
    if (m_codeButtonLabel) m_codeButtonLabel->setString(zqText("u_get_yanzma", "UserInfoLayer"));
}

void PhoneLoginLayer::loginByTelCallBack(eng::Ref*) {
    std::string plain;
    std::string number = m_numberBox ? m_numberBox->getString() : "";
    std::string code = m_codeBox ? m_codeBox->getString() : "";
    // The code is passed even when the box is empty, so a blank one is reported as missing.
    std::string failed = checkInput(m_chosenCode, number, code.c_str(), &plain);
    if (!failed.empty()) {
        if (failed == "u_info_number_error" && m_numberBox) m_numberBox->setText("");
        showToast(failed.c_str());
        return;
    }
    // Binding goes straight out as a request, with the number lacking its dialling code, and needs
    // neither a LoginScene nor its flags.
    if (m_bindingForm) {
        MsgCommonRequest::sendRequestInfo(StringTool::stringToLongLong(plain), InfoCode::PhoneConfirm, StringTool::stringToint(code), 0, "");
        onCloseDialog(nullptr);
        return;
    }
    m_fullNumber = m_chosenCode + plain;
    GameGlobalDataManager::getInstance()->setLoginFromType(LoginFrom::First);
    LoginScene* login = runningAs<LoginScene>();
    // The scene receives number and code before the connection is opened and before m_SendTelLogin
    // is raised, so they are in place when the flag is seen.
    if (login) login->getTelNumberAndMa(m_fullNumber, code);
    ZQNetWorkManager::getInstance()->openRecvJob();
    if (login) {
        login->m_msgFlag = false;
        login->m_SendTelLogin = true;
    }
    onCloseDialog(nullptr);
}

void PhoneLoginLayer::onCloseDialog(eng::Ref*) {
    if (!m_mainDialog) return;
    // The timer is stopped before the layer leaves its parent. Removal can destroy the layer, so
    // callers do this last and touch no member afterwards.
    unschedule(&PhoneLoginLayer::updateBtn);
    removeFromParent();
}

void PhoneLoginLayer::onEnter() {
    eng::LayerColor::onEnter();
    // Drops cached textures that nothing uses any more, to free memory while the window is
    // opening; onExit does the same after it has closed.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void PhoneLoginLayer::onExit() {
    setTouchEnabled(false);
    eng::LayerColor::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Returning true claims each touch; together with setSwallowsTouches this keeps the screen below
// from reacting while the window is open.
bool PhoneLoginLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void PhoneLoginLayer::onTouchEnded(eng::Touch*, eng::Event*) {}
