/*
 * Lets the user log on by typing an account and a password into a dialog built in createView. The
 * confirm button checks both fields, sends the logon, saves the account, sets flags on the running
 * LoginScene and then removes the layer. The scene is reached only through the runningAs lookup,
 * so without one the logon is still sent and the flags are skipped. The dialog and its boxes are
 * children of the layer and go with it.
 */
#include "View/Login/WriteLoginLayer.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/AccountUtils.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Login/LoginKinds.h"
#include "View/Login/LoginScene.h"
#include "ui/EditBox.h"

namespace {

eng::Label* label(const std::string& s, float size, const eng::Color3B& colour) {
    eng::Label* l = eng::Label::createWithTTF(s, kFont, VisibleRect::getSinglePointByDesign(size));
    if (l) l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    return l;
}

void toast(const std::string& s) { ZQToast::makeTextWithSpriteFrameName(s, "CommonToastBg.png", 0, 4.8f); }

// Settings common to both boxes, including the one length limit. Callers must expect null and set
// position, placeholder and password mode themselves.
eng::ui::EditBox* numericBox(float w) {
    eng::ui::EditBox* box = eng::ui::EditBox::create(VisibleRect::getSizeByDesign(w, 110), eng::Scale9Sprite::create());
    if (!box) return nullptr;
    box->setFontSize(int(VisibleRect::getSinglePointByDesign(60)));
    box->setFontColor(eng::Color3B(255, 255, 255));
    box->setPlaceholderFontColor(eng::Color3B(233, 208, 179));
    box->setPlaceholderFontSize(int(VisibleRect::getSinglePointByDesign(30)));
    box->setMaxLength(WriteLoginLayer::kMaxLength);
    box->setInputMode(eng::ui::EditBox::InputMode::NUMERIC);
    box->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
    return box;
}

// Draws the frame and its caption at the same height y. The edit box is added by the caller one
// level higher than the frame; either part may be missing without stopping the other.
void addRow(eng::Node* bg, const char* caption, float y) {
    if (eng::Sprite* row = eng::Sprite::create("res/Images/Common/CommonEditBg.png")) {
        row->setPosition(VisibleRect::getVec2ByDesign(637, y));
        bg->addChild(row, 100);
    }
    if (eng::Label* l = label(caption, 42, {76, 38, 18})) {
        // Anchored at the left edge, so captions of different widths all start at x 270.
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(VisibleRect::getVec2ByDesign(270, y));
        bg->addChild(l, 101);
    }
}

}  // namespace

bool WriteLoginLayer::init() {
    if (!eng::LayerColor::init()) return false;
    createView();
    return true;
}

void WriteLoginLayer::createView() {
    CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this,
                                                  zq_press_selector(WriteLoginLayer::loginCallBack), false);
    if (!dialog) return;
    m_mainDialog = dialog;
    dialog->setPosition(VisibleRect::anchCenter());
    if (dialog->getmClose()) dialog->getmClose()->setVisible(false);
    if (eng::Sprite* bg = dialog->getpBg()) {
        if (ZQTouchSprite* close = ZQTouchSprite::createWithSpriteFrameName(
                "Common2Close.png", this, zq_press_selector(WriteLoginLayer::onCloseDialog))) {
            close->setPosition(VisibleRect::getVec2ByDesign(1245, 703));
            bg->addChild(close, 103);
        }
        if (eng::Label* title = label("手动输入账号密码登录", 48, {92, 48, 0})) {
            title->setPosition(VisibleRect::getVec2ByDesign(637, 656));
            bg->addChild(title, 100);
        }
        addRow(bg, "账 号", 490);
        m_accountBox = numericBox(790);
        if (m_accountBox) {
            m_accountBox->setPosition(VisibleRect::getVec2ByDesign(819, 490));
            m_accountBox->setPlaceHolder("请输入账号");
            m_accountBox->setDelegate(this);
            bg->addChild(m_accountBox, 101);
        }
        addRow(bg, "密 码", 340);
        m_passwordBox = numericBox(490);
        if (m_passwordBox) {
            m_passwordBox->setPosition(VisibleRect::getVec2ByDesign(709, 344));
            // Hides the typed characters; getString still returns the real text for loginCallBack.
            m_passwordBox->setInputFlag(eng::ui::EditBox::InputFlag::PASSWORD);
            bg->addChild(m_passwordBox, 101);
        }
        // The code button of the phone window's layout; it does nothing here.
        if (ZQTouchSprite* code = ZQTouchSprite::createWithSpriteFrameName("Common2BtnBind.png", nullptr, nullptr)) {
            code->setScale(0.89f);
            code->setPosition(VisibleRect::getVec2ByDesign(900, 338));
            code->setEnabled(false);
            // Order 102 puts the button above the password box, which is 490 wide around x 709 and
            // reaches to 954, past the button's centre at 900.
            bg->addChild(code, 102);
        }
    }
    addChild(dialog, 100, kMainDialogTag);
}

// Checks run from empty account to empty password to short account, and the first failure shows
// its toast and leaves the window open. Returning toast's result is valid because both functions
// are void.
void WriteLoginLayer::loginCallBack(eng::Ref*) {
    std::string account = m_accountBox ? m_accountBox->getString() : "";
    std::string password = m_passwordBox ? m_passwordBox->getString() : "";
    if (account.empty()) return toast("请输入账号");
    if (password.empty()) return toast("请输入密码");
    if (account.size() < size_t(kMinAccountLength)) {
        // Only the account is cleared; the password stays, so the user retypes one field.
        if (m_accountBox) m_accountBox->setText("");
        return toast(zqText("u_info_number_error", "UserInfoLayer"));
    }
    MsgLogonRequest::sendLogon(account.c_str(), password.c_str(), LogonKind::Account);
    AccountUtils::getInstance()->saveAccount(account, password);
    LoginScene* login = runningAs<LoginScene>();
    // The lookup may give null, so each use of the scene is guarded.
    if (login) login->m_SendLogin = true;
    ZQNetWorkManager::getInstance()->openRecvJob();
    if (login) login->m_msgFlag = false;
    // Must stay last, since removing the layer can destroy it and its members.
    onCloseDialog(nullptr);
}

void WriteLoginLayer::onCloseDialog(eng::Ref*) {
    // Without a dialog there is no window to close, and the layer is left alone.
    if (!m_mainDialog) return;
    removeFromParent();
}

void WriteLoginLayer::onEnter() {
    eng::LayerColor::onEnter();
    setTouchEnabled(true);
    // Swallowing works with onTouchBegan's true result: the layer claims the touch and nothing
    // beneath it receives it.
    setSwallowsTouches(true);
}

void WriteLoginLayer::onExit() {
    // Touch handling is switched off before the base class takes the layer out of the running
    // scene, the reverse of the order in onEnter.
    setTouchEnabled(false);
    eng::LayerColor::onExit();
}

bool WriteLoginLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
