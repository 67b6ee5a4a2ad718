// The profile's own dialogs: the nickname change, the gender save, the phone binding with its
// code countdown and the country chooser.
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Profile/UserInfoLayer2.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "ui/EditBox.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {
// Text group handed to zqText and fmt for the profile's own texts; texts borrowed from other
// groups name "ButtonTxt" or "LoginScene" at the call.
constexpr const char* kProfileTexts = "UserInfoLayer";
// The two label colours that setMaButton swaps as the code button goes off and on.
const eng::Color3B kGrey(127, 127, 127);
const eng::Color3B kLive(88, 17, 1);

void toast(const std::string& text) { ZQToast::makeTextWithSpriteFrameName(text, "CommonToastBg.png", 0, 4.8f); }

// Sizes and font size are design units, scaled here by DS and D. The box gets a Scale9Sprite
// without a picture, so the field the player sees is the row picture that the caller lays beneath
// it.
eng::ui::EditBox* editBox(float w, float h, float fontSize, int maxLength) {
    eng::ui::EditBox* box = eng::ui::EditBox::create(DS(w, h), eng::Scale9Sprite::create());
    box->setFont(kFont, int(D(fontSize)));
    box->setFontColor(eng::Color3B::WHITE);
    box->setPlaceholderFontColor(eng::Color3B(233, 208, 179));
    box->setMaxLength(maxLength);
    box->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
    return box;
}

// Row and caption both hang on bg, so captionX and captionY count from the dialog background and
// not from the row. The caption is anchored at its left middle, so captionX is where the text
// starts however long it is. Input boxes go on at 101, above the row at 100.
void editRow(eng::Node* bg, float y, const std::string& caption, float captionX, float captionY, float size) {
    eng::Sprite* row = picture("res/Images/Common/CommonEditBg.png");
    row->setPosition(DP(637, y));
    bg->addChild(row, 100);
    eng::Label* l = label(caption, size, eng::Color3B(76, 38, 18));
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(DP(captionX, captionY));
    bg->addChild(l, 101);
}
}  // namespace

// ---- nickname

void UserInfoLayer2::showNickDialog(std::string message) {
    replaceDialog(kNickDialogTag);
    mDialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this,
                                       zq_press_selector(UserInfoLayer2::onBtnProNick), false);
    // Without a dialog nothing is added to the layer; the confirm handler also tests the dialog
    // and the edit box before it reads them.
    if (!mDialog) return;
    mDialog->setPosition(VisibleRect::anchCenter());
    if (eng::Sprite* bg = mDialog->getpBg()) {
        eng::Label* title = label(zqText("user_txt_update_nick", kProfileTexts), 58, eng::Color3B(86, 53, 35));
        title->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height * 0.92f);
        bg->addChild(title);
        eng::Sprite* row = picture("res/Images/Common/CommonEditBg.png");
        row->setPosition(DP(637, 449));
        bg->addChild(row, 100);
        eng::Label* caption = label(zqText("u_info_nick", kProfileTexts), 48, eng::Color3B(86, 53, 35));
        caption->setAnchorPoint(eng::Vec2(0, 0.5f));
        caption->setPosition(DP(36, 47));
        row->addChild(caption, 101);
        // This 10 is the limit the box puts on typing; the byte limit of 18 is applied later, when
        // the player confirms.
        m_mNewNameEdit = editBox(790, 110, 48, 10);
        m_mNewNameEdit->setPosition(DP(839, 449));
        // The current nickname is a placeholder and not the content, so confirming with nothing
        // typed hands checkOfNickName an empty string, not the old name.
        m_mNewNameEdit->setPlaceHolder(UserData::getInstance()->getNickname().c_str());
        m_mNewNameEdit->setPlaceholderFont(kFont, int(D(48)));
        bg->addChild(m_mNewNameEdit, 101);
        eng::Label* text = label(message, 36, eng::Color3B(255, 225, 84));
        text->setPosition(DP(637, 308));
        bg->addChild(text, 100);
    }
    addChild(mDialog.get(), 300, kNickDialogTag);
}

void UserInfoLayer2::onBtnProNick(eng::Ref*) {
    // mDialog is shared with the phone binding, so the nickname box is tested as well as the
    // dialog.
    if (!shown(mDialog) || !m_mNewNameEdit) return;
    // The name has to be stored before the check, because checkOfNickName sends m_mNewName and not
    // its own parameter.
    m_mNewName = m_mNewNameEdit->getString();
    // At three bytes a character in UTF-8, six Chinese characters make exactly 18 bytes, which
    // fits the six-character wording of the toast; a seventh would make 21.
    checkOfNickName(m_mNewName, 18);
}

// Each fault shows its toast and returns with the dialog still open, so the player can correct the
// name. A name without fault goes on to close the dialog and send the request.
void UserInfoLayer2::checkOfNickName(std::string name, int byteLimit) {
    switch (ProfileRules::nickNameFault(name, byteLimit)) {
        case ProfileRules::NickFault::Empty: toast(zqText("u_info_nick_none", kProfileTexts)); return;
        case ProfileRules::NickFault::TooLong: toast("昵称不能超过6个字！"); return;
        case ProfileRules::NickFault::BadChar: toast("昵称格式不对！"); return;
        case ProfileRules::NickFault::BadMark: toast("昵称格式不对1！"); return;
        case ProfileRules::NickFault::None: break;
    }
    // The edit box is a child of this dialog, so its pointer is cleared along with the dialog's; a
    // late press then stops at the tests in onBtnProNick. The dialog closes before the server has
    // answered.
    if (mDialog) mDialog->removeFromParent();
    mDialog = nullptr;
    m_mNewNameEdit = nullptr;
    MsgCommonRequest::sendRequestNickName(m_mNewName);
}

// ---- gender

void UserInfoLayer2::onChangGander(eng::Ref*) {
    // mGender was filled by refreshBasicInfo or maleCallback. The local record takes the same
    // value at once, without waiting for the answer.
    MsgCommonRequest::sendRequestGender(mGender);
    UserData::getInstance()->setGender(mGender);
    replaceDialog(-1);
    // Removal from the parent can drop the last reference to this layer while its own method is
    // still running. The extra reference keeps it alive until the method ends.
    eng::RefPtr<UserInfoLayer2> self(this);
    removeFromParent();
}

// Leaves the same way as onChangGander but sends and stores nothing, so the choice held in mGender
// is dropped with the layer.
void UserInfoLayer2::onChangGanderCansle(eng::Ref*) {
    replaceDialog(-1);
    eng::RefPtr<UserInfoLayer2> self(this);
    removeFromParent();
}

// ---- phone binding

void UserInfoLayer2::setMaButton(bool enabled) {
    // Switches the button and its label colour together so that they can't disagree. Both pointers
    // are tested because the button may have failed to load or its dialog may be closed.
    if (mMaBtn) mMaBtn->setEnabled(enabled);
    if (mMaBtnLabel) mMaBtnLabel->setTextColor(eng::Color4B(enabled ? kLive : kGrey));
}

void UserInfoLayer2::showBindDialog() {
    // Closing first stops a running countdown, puts mMaTime back to 300 and clears the pointers
    // into the old dialog. Without it the old timer would go on to write its seconds on the new
    // button.
    onCloseDialog(nullptr);
    replaceDialog(kBindDialogTag);
    // The new country button shows the "select" text again, so the code behind it must be empty
    // too, or a number would get a prefix the player can't see.
    mSelectedCode.clear();
    mDialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this,
                                       zq_press_selector(UserInfoLayer2::onBtnBindUser), false);
    if (!mDialog) return;
    mDialog->setPosition(VisibleRect::anchCenter());
    // The dialog's own close button is hidden in favour of the one added below, which calls
    // onCloseDialog and so also stops the countdown and clears the pointers.
    if (ZQTouchSprite* own = mDialog->getmClose()) own->setVisible(false);
    eng::Sprite* bg = mDialog->getpBg();
    if (bg) {
        if (ZQTouchSprite* close = ZQTouchSprite::createWithSpriteFrameName(
                "Common2Close.png", this, zq_press_selector(UserInfoLayer2::onCloseDialog))) {
            close->setPosition(DP(1245, 703));
            bg->addChild(close, 103);
        }
        eng::Label* title = label(zqText("u_bing_list", kProfileTexts), 48, eng::Color3B(92, 48, 0));
        title->setPosition(DP(637, 656));
        bg->addChild(title, 100);
        editRow(bg, 492, zqText("u_phone_num", kProfileTexts), 270, 490, 42);
        m_m_CountryCode = ZQTouchSprite::createWithFile("res/Images/Common/CountryBg.png", this,
                                                      zq_press_selector(UserInfoLayer2::getCountryListCallBack));
        if (m_m_CountryCode) {
            m_m_CountryCode->setPosition(DP(141, 492));
            // Kept as a member because getSelectedCodeCallBack later replaces its text with the
            // chosen code.
            mCountryLabel = label(zqText("country_select", "LoginScene"), 30, eng::Color3B(88, 17, 32));
            mCountryLabel->setPosition(m_m_CountryCode->getContentSize().width / 2,
                                       m_m_CountryCode->getContentSize().height / 2);
            m_m_CountryCode->addChild(mCountryLabel);
            bg->addChild(m_m_CountryCode, 101);
        }
        mPhoneEdit = editBox(790, 110, 50, 12);
        mPhoneEdit->setPosition(DP(819, 490));
        mPhoneEdit->setPlaceHolder(zqText("u_pls_phone_tip", kProfileTexts).c_str());
        mPhoneEdit->setPlaceholderFontSize(int(D(30)));
        mPhoneEdit->setInputMode(eng::ui::EditBox::InputMode::PHONE_NUMBER);
        // Of the two boxes here just the phone box reports to this layer, as it alone decides
        // whether a code can be asked for.
        mPhoneEdit->setDelegate(this);
        bg->addChild(mPhoneEdit, 101);
        editRow(bg, 340, zqText("u_yanzma", kProfileTexts), 270, 340, 42);
        mMaEdit = editBox(490, 110, 60, 6);
        mMaEdit->setPosition(DP(709, 344));
        mMaEdit->setInputMode(eng::ui::EditBox::InputMode::PHONE_NUMBER);
        bg->addChild(mMaEdit, 101);
        mMaBtn = ZQTouchSprite::createWithSpriteFrameName("Common2BtnBind.png", this,
                                                          zq_press_selector(UserInfoLayer2::onBtnMa));
        if (mMaBtn) {
            mMaBtn->setScale(0.89f);
            mMaBtn->setPosition(DP(900, 338));
            mMaBtnLabel = label(zqText("u_get_yanzma", kProfileTexts), 30, kLive);
            putOnButton(mMaBtn, mMaBtnLabel);
            bg->addChild(mMaBtn, 102);
        }
        // The phone box starts empty, so the code button starts off; editBoxTextChanged turns it
        // on at the third character.
        setMaButton(false);
        eng::Label* note = label(zqText("text_tip2", "LoginScene"), 35, eng::Color3B(255, 225, 84), DS(870, 300));
        note->setPosition(bg->getContentSize().width * 0.5f, bg->getContentSize().height * 0.32f);
        bg->addChild(note, 101);
    }
    addChild(mDialog.get(), 300, kBindDialogTag);
}

// The layer takes part in the edit box delegate but has nothing to do at these two moments; the
// code button is handled on text change and at the end of editing.
void UserInfoLayer2::editBoxEditingDidBegin(eng::ui::EditBox*) {}
void UserInfoLayer2::editBoxReturn(eng::ui::EditBox*) {}

// With the timer at rest (mMaTime 300), "13" leaves the code button off and "138" turns it on.
// With the count at 299 or lower it stays off whatever is typed.
void UserInfoLayer2::editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) {
    if (box != mPhoneEdit) return;
    // The code button waits while the countdown runs.
    setMaButton(text.size() > 2 && mMaTime == 300);
}

// Repeats the test when editing ends, this time on the text the box holds.
void UserInfoLayer2::editBoxEditingDidEnd(eng::ui::EditBox* box) {
    if (box != mPhoneEdit) return;
    setMaButton(mMaTime == 300 && mPhoneEdit->getString().size() > 2);
}

void UserInfoLayer2::onBtnMa(eng::Ref*) {
    // 300 is the resting value of mMaTime. Any other value means a code was asked for and its
    // countdown is under way, so a further press does nothing.
    if (!shown(mDialog) || !mPhoneEdit || mMaTime != 300) return;
    const std::string number = mPhoneEdit->getString();
    // No code exists yet at this point, hence the empty code and false; onBtnBindUser runs the
    // same check with the typed code and true.
    const ProfileRules::PhoneFault fault = ProfileRules::phoneFault(mSelectedCode, number, "", false);
    if (fault != ProfileRules::PhoneFault::None) {
        // A number that is too short is wiped, while the other faults leave the text in place for
        // correction.
        if (fault == ProfileRules::PhoneFault::TooShort) mPhoneEdit->setText("");
        toast(zqText(ProfileRules::phoneFaultKey(fault), kProfileTexts));
        return;
    }
    setMaButton(false);
    // The timer runs under the key "updateBtn", the same key that updateBtn, stopMaTime and
    // onCloseDialog use to stop it. Change them together.
    schedule([this](float dt) { updateBtn(dt); }, 1.0f, "updateBtn");
    // The country code goes in front and the zeros at the start of the number are dropped: code
    // "44" with "0123" gives "44123".
    mFullPhone = mSelectedCode + ProfileRules::stripLeadingZeros(number);
    MsgCommonRequest::sendRequestInfo(ProfileRules::decimalId(mFullPhone), InfoCode::PhoneBindCode, 0, 0, "");
}

// Called once a second. The first tick takes mMaTime from 300 to 299 and shows it, the 300th shows
// 0, and the 301st finds 0, restores the caption, resets the count to 300 and stops the timer.
void UserInfoLayer2::updateBtn(float) {
    if (mMaTime != 0) {
        --mMaTime;
        if (mMaBtnLabel) mMaBtnLabel->setString(fmt("u_get_yanzma2", kProfileTexts, mMaTime));
        setMaButton(false);
        return;
    }
    if (mMaBtnLabel) mMaBtnLabel->setString(zqText("u_get_yanzma", kProfileTexts));
    mMaTime = 300;
    unschedule("updateBtn");
    setMaButton(!(mPhoneEdit && mPhoneEdit->getString().empty()));
}

// Stops the ticks but leaves mMaTime at the value it had reached; onCloseDialog is the method that
// also puts it back to 300.
void UserInfoLayer2::stopMaTime() { unschedule("updateBtn"); }

void UserInfoLayer2::onBtnBindUser(eng::Ref*) {
    if (!shown(mDialog) || !mPhoneEdit || !mMaEdit) return;
    const std::string number = mPhoneEdit->getString(), code = mMaEdit->getString();
    const ProfileRules::PhoneFault fault = ProfileRules::phoneFault(mSelectedCode, number, code, true);
    if (fault != ProfileRules::PhoneFault::None) {
        if (fault == ProfileRules::PhoneFault::TooShort) mPhoneEdit->setText("");
        toast(zqText(ProfileRules::phoneFaultKey(fault), kProfileTexts));
        return;
    }
    // Built again from the box and not taken from the earlier code request, since the player may
    // have edited the number in between.
    mFullPhone = mSelectedCode + ProfileRules::stripLeadingZeros(number);
    // The typed code travels as a number in the argument that onBtnMa fills with 0. The dialog
    // stays open after sending.
    MsgCommonRequest::sendRequestInfo(ProfileRules::decimalId(mFullPhone), InfoCode::PhoneConfirm, int(ProfileRules::decimalId(code)), 0,
                                      "");
}

// Closes whichever dialog mDialog holds. It serves as the close button's handler and as a plain
// reset from showBindDialog, which passes null; the sender isn't read.
void UserInfoLayer2::onCloseDialog(eng::Ref*) {
    if (!mDialog) return;
    unschedule("updateBtn");
    mMaTime = 300;
    mDialog->removeFromParent();
    mDialog = nullptr;
    // These all point at nodes inside the closed dialog. Handlers and the timer test them for
    // null, so clearing them is what keeps a late call from reaching a removed node.
    mPhoneEdit = mMaEdit = m_mNewNameEdit = nullptr;
    mMaBtn = nullptr;
    mMaBtnLabel = mCountryLabel = nullptr;
    m_m_CountryCode = nullptr;
}

void UserInfoLayer2::getCountryListCallBack(eng::Ref*) {
    eng::log("--------->>getCountryListCallBack");
    // A second press on the country button replaces the open list instead of stacking another on
    // it.
    if (mCountryDialog) mCountryDialog->removeFromParent();
    mCountryDialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this, nullptr, true);
    if (!mCountryDialog) return;
    mCountryDialog->setPosition(VisibleRect::anchCenter());
    // The middle button isn't needed: choosing a country is what confirms, and it closes the list.
    if (ZQTouchSprite* mid = mCountryDialog->getmMidBtn()) mid->setVisible(false);
    eng::Label* title = label(zqText("country_select", "LoginScene"), 60, eng::Color3B(92, 48, 0));
    title->setPosition(mCountryDialog->getContentSize().width * 0.5f, mCountryDialog->getContentSize().height * 0.78f);
    mCountryDialog->addChild(title, 1);
    // Names and codes are parallel lists: the same index must mean the same country in both, so
    // they are cleared and filled together.
    mCountryNames.clear();
    mCountryCodes.clear();
    // A running position that createCountryItem moves forward from row to row; it must be 0 before
    // the first row is built.
    mCountryIndex = 0;
    for (const auto& entry : ProfileRules::parseCountries(zqText("country_code_data", "LoginScene"))) {
        mCountryNames.push_back(entry.first);
        mCountryCodes.push_back(entry.second);
    }
    // 1000 puts the list above the binding dialog, which sits at 300.
    addChild(mCountryDialog.get(), 1000);
    eng::Sprite* bg = mCountryDialog->getpBg();
    if (!bg) return;
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setAnchorPoint(eng::Vec2(0, 0.5f));
    list->setItemsMargin(D(8));
    list->setContentSize(DS(1179, 469));
    list->setPosition(eng::Vec2(bg->getContentSize().width * 0.11f, bg->getContentSize().height * 0.45f));
    list->setName("countryList");
    bg->addChild(list, 1000);
    // Rounds up to full rows of four: 8 countries give 2 rows, 9 give (9 + 3) / 4 = 3, and none
    // gives 0.
    const int rows = (int(mCountryNames.size()) + 3) / 4;
    std::vector<eng::ui::Widget*> items;
    for (int row = 0; row < rows; ++row)
        if (eng::ui::Widget* item = createCountryItem(row, 0)) items.push_back(item);
    list->pushBackCustomItems(items);
}

// Both arguments are ignored. The content comes from mCountryIndex, so rows must be built in order
// after that index was reset.
eng::ui::Widget* UserInfoLayer2::createCountryItem(int, int) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setTouchEnabled(true);
    row->setContentSize(DS(1150, 126));
    // Stops after four slots or when the names run out. With 9 countries the third row holds a
    // single button.
    for (int slot = 0; slot < 4 && mCountryIndex < int(mCountryNames.size()); ++slot, ++mCountryIndex) {
        ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button3.png", this, zq_press_selector(UserInfoLayer2::getSelectedCodeCallBack));
        // A button that fails to load leaves a gap, but slot and index still move on, so later
        // buttons keep their right place and tag.
        if (!b) continue;
        const float w = b->getContentSize().width;
        // The first centre lies 38 design units plus 0.54 of a button width from the left; each
        // next one is a button width plus 15 units further.
        b->setPosition(eng::Vec2(D(38) + 0.54f * w + slot * (D(15) + w), row->getContentSize().height / 2));
        // The tag carries the country's index: country 5 gets 10005, and getSelectedCodeCallBack
        // subtracts 10000 to get 5 back.
        b->setTag(10000 + mCountryIndex);
        eng::Label* name = label(mCountryNames[size_t(mCountryIndex)], 36, eng::Color3B(76, 38, 18));
        name->setPosition(w / 2, b->getContentSize().height / 2);
        b->addChild(name);
        row->addChild(b);
    }
    return row;
}

void UserInfoLayer2::getSelectedCodeCallBack(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int index = node->getTag() - 10000;
    // Rejects a tag that doesn't belong to a country in the current lists, before it is used as an
    // index.
    if (index < 0 || index >= int(mCountryCodes.size())) return;
    mSelectedCode = mCountryCodes[size_t(index)];
    // The plus sign is for display; mSelectedCode stays bare digits because it is joined to the
    // phone number.
    if (mCountryLabel) mCountryLabel->setString("+" + mSelectedCode);
    // The pressed button is inside this dialog, so its tag is read before the dialog is removed.
    if (mCountryDialog) mCountryDialog->removeFromParent();
    mCountryDialog = nullptr;
}
