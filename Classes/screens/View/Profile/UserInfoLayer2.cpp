/*
 * Builds the fixed part of the profile window, sends its requests and carries out its button
 * presses. init stores the viewed id and open mode first, because the requests, the own-profile
 * tests and the bottom bar all derive from them. Badges and bar buttons share one press handler,
 * which tells them apart by tag and hands each to a short step method. Steps that end the window
 * hold a reference to it while it leaves its parent. The two confirmations share pCommonDialog and
 * stand on the running scene, so they have to be removed separately from the window.
 */
#include "View/Profile/UserInfoLayer2.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Data/BoardRules.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserBasicInfoData.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Login/LoginScene.h"
#include "View/Mail/SetLayer.h"
#include "View/Mail/WindowSteps.h"
#include "View/Profile/FigureLayer.h"
#include "View/Profile/HeadFrameDialog.h"
#include "View/Profile/HonorDialog.h"
#include "View/Profile/ProfileKinds.h"
#include "View/Profile/ProfileRead.h"
#include "View/Reward/VipLayer.h"
#include "BaseCore/UiBuild.h"
#include "View/Social/FriendKinds.h"
#include "View/Social/FriendLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

namespace {
// Text group passed to zqText for the window's own captions; shared captions name their own group,
// such as "ButtonTxt".
constexpr const char* kProfileTexts = "UserInfoLayer";
// Loaded in createView and named again in onExit, so both ends of the window's life must use the
// same path.
constexpr const char* kSheet = "res/Images/Lobby/UserInfoLayer.plist";
// The order is a contract: index i is the badge's tag offset, its place in the slots of createView
// and in getBtn, and its tip type less one. Reordering one list alone would pair a badge with
// another's tip.
constexpr const char* kBadgeFrames[] = {"rank_icon_day.png",    "rank_icon_season.png", "rank_icon_office.png",
                                        "rank_icon_wealth.png", "rank_icon_vip.png",    "rank_icon_renqi.png"};

// With the anchor at the left middle, the x given to setPosition is where the text starts,
// whatever its length.
eng::Label* leftLabel(const std::string& text, float size, const eng::Color3B& colour) {
    eng::Label* l = label(text, size, colour);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}

// A caption at the very centre of its button, above the button's own art.
void centreOn(eng::Node* button, eng::Node* caption) {
    // A child's position counts from its parent's lower left corner, so half the size is the
    // middle: on a 300 by 100 button the caption goes to (150, 50).
    caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(caption, 2);
}
}  // namespace

UserInfoLayer2* UserInfoLayer2::createWithUserid(std::string userId, int mode) {
    return eng::createAutoreleasedWith<UserInfoLayer2>([&](UserInfoLayer2* w) { return w->init(userId, mode); });
}

bool UserInfoLayer2::init() { return ZQFrameBase::init(); }

// An id that is not decimal is logged but does not stop the window from opening; false comes only
// from the base window's init.
bool UserInfoLayer2::init(std::string userId, int mode) {
    if (!init()) return false;
    UmengUtils::event("lobby_personal_display");
    if (!ProfileRules::isDecimalId(userId)) eng::log("UserInfoLayer2: viewed id is no decimal id, read as 0");
    // Must come before the first request and before createView, since viewedId() parses this
    // member at each call.
    m_mUserId = std::move(userId);
    mOpenMode = mode;
    MsgCommonRequest::sendRequestInfo(viewedId(), InfoCode::ProfileBasicInfo, kGameId, 0, "");
    createView();
    return true;
}

// The held reference keeps a closed dialog's memory valid, so asking it for its parent is allowed;
// having no parent is what marks it as closed.
CommDialog* UserInfoLayer2::shown(const eng::RefPtr<CommDialog>& dialog) {
    return dialog && dialog->getParent() ? dialog.get() : nullptr;
}

long long UserInfoLayer2::viewedId() const { return ProfileRules::decimalId(m_mUserId); }

// The decimal test matters because a malformed id is read as 0: without it such a profile would
// count as the own one whenever the own id is 0.
bool UserInfoLayer2::viewsOwnId() const {
    return int(viewedId()) == UserData::getInstance()->getUserID() && ProfileRules::isDecimalId(m_mUserId);
}

// Maps a board type to its badge by its distance from TopBoard::Day, which needs the board values
// to run on without gaps in the array's order. A type outside the range gives null, so callers
// must test the result.
ZQTouchSprite* UserInfoLayer2::getBtn(int boardType) const {
    ZQTouchSprite* const badges[] = {m_Btn_day, m_Btn_season, m_Btn_office, m_Btn_wealth, m_Btn_vip, m_Btn_renqi};
    return boardType >= TopBoard::Day && boardType <= TopBoard::Popularity ? badges[boardType - TopBoard::Day] : nullptr;
}

void UserInfoLayer2::createView() {
    // Comes first because the sprites below are looked up by frame name, and those names are known
    // only once the sheet is in the cache.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_mBg = getpBg();
    repicture(m_mBg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1821, 808));
    if (m_mBg) {
        eng::Sprite* plate = frame("user_title_bg.png");
        plate->setPosition(DP(936, 850));
        m_mBg->addChild(plate);
        eng::Sprite* title = frame("user_title.png");
        // Relative to the plate, not to the background, because the title is the plate's child and
        // moves with it.
        title->setPosition(DP(299, 84));
        plate->addChild(title);
        eng::Sprite* medals = frame("user_medal_bg.png");
        medals->setPosition(DP(231, 406));
        m_mBg->addChild(medals);
        // Pointers to the members, so that the loop can fill each named badge by its index.
        ZQTouchSprite** slots[] = {&m_Btn_day, &m_Btn_season, &m_Btn_office, &m_Btn_wealth, &m_Btn_vip, &m_Btn_renqi};
        // The centre of the next badge, moved down by each badge's height plus a gap. With badges
        // 92 high and D(8) equal to 8, the centres lie 100 apart: 640, 540, 440.
        eng::Vec2 at = DP(245, 640);
        for (int i = 0; i < 6; ++i) {
            ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(
                kBadgeFrames[i], this, zq_press_selector(UserInfoLayer2::onTouchSpritePree));
            // A badge that cannot be made does not move the position, so the next one takes its
            // place; tags still follow i, so each badge keeps its own meaning.
            if (!b) continue;
            b->setPosition(at);
            // onTouchSpritePree subtracts FirstBadge again to find out which tip to show.
            m_mBg->addChild(b, 0, ProfileButton::FirstBadge + i);
            *slots[i] = b;
            at.y -= b->getContentSize().height + D(8);
        }
        eng::Sprite* basic = frame("user_basic_bg.png");
        basic->setPosition(DP(1293, 509));
        m_mBg->addChild(basic);
    }
    // Sent even when there is no background to draw on. The bottom bar depends on the answer, as
    // it is built upon a game-record reply and not here.
    MsgCommonRequest::sendRequestInfo(viewedId(), InfoCode::GameRecords, kGameId, 0, "");
}

// Shows the explanation of one badge, type 1 to 6 from top to bottom; another type is ignored. One
// tip stands at a time, found again by kTipTag.
void UserInfoLayer2::showTip(int type) {
    if (!m_mBg || type < 1 || type > 6) return;
    // The pointer is cleared and the countdown stopped before the old tip goes, so tipTimer cannot
    // reach a removed node and the new tip gets its full four seconds.
    if (eng::Node* old = m_mBg->getChildByTag(kTipTag)) {
        m_IconTip = nullptr;
        unschedule("tipTimer");
        old->removeFromParent();
    }
    eng::Scale9Sprite* tip = eng::Scale9Sprite::createWithSpriteFrameName("user_tip_bg.png");
    // Without the art an empty sprite takes its place, so the text still has a parent and is
    // shown.
    if (!tip) tip = eng::Scale9Sprite::create();
    tip->setContentSize(DS(370, 100));
    // One step of 100 down for each type, beside the column of badges: type 1 stands at 650, type
    // 3 at 650 - 200 = 450.
    tip->setPosition(DP(490, 650 - 100 * (type - 1)));
    eng::Label* text = label(zqText("rank_icon_tip" + std::to_string(type), "RankLayer"), 30, eng::Color3B::WHITE,
                             DS(360, 100));
    text->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    text->setVerticalAlignment(eng::TextVAlignment::CENTER);
    text->setPosition(DP(199, 52));
    tip->addChild(text);
    m_mBg->addChild(tip, 1000, kTipTag);
    m_IconTip = tip;
    // The key is the one showTip unschedules, so the two must stay equal.
    scheduleOnce([this](float dt) { tipTimer(dt); }, 4.0f, "tipTimer");
}

void UserInfoLayer2::tipTimer(float) {
    if (!m_IconTip) return;
    m_IconTip->removeFromParent();
    m_IconTip = nullptr;
}

// The plain node's steps, not the frame base's: the profile opens only from a tap (in the lobby's
// windows or the table's friend window), so touches are on wherever it opens. No second touch
// listener either: the frame base's, registered at creation, already claims and swallows every
// touch for onTouchBegan, which takes them all.
void UserInfoLayer2::onEnter() { WindowSteps::enterPlain(*this); }

void UserInfoLayer2::onExit() { WindowSteps::leavePlain(*this, kSheet); }

bool UserInfoLayer2::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void UserInfoLayer2::onTouchEnded(eng::Touch*, eng::Event*) {}

// Closing has two outcomes. An unsaved gender change on the own profile only opens the question,
// and the window stays until its buttons are answered; in the other cases the window goes at once.
void UserInfoLayer2::close(eng::Ref*) {
    if (mGender != mOldGender && viewsOwnId()) {
        // Takes away an earlier confirmation, so pressing close repeatedly leaves one question on
        // the scene, not a stack.
        replaceDialog(-1);
        pCommonDialog = CommDialog::creatTwoBtnOneMessage(
            zqText("cancel", "ButtonTxt"), zqText("sure", "ButtonTxt"), "确定要保存修改吗？", this,
            zq_press_selector(UserInfoLayer2::onChangGanderCansle), zq_press_selector(UserInfoLayer2::onChangGander));
        if (pCommonDialog) addToRunning(pCommonDialog.get(), 1000);
        return;
    }
    const bool same = mGender == mOldGender;
    // Leaving the parent may drop the last other reference; this one keeps the window alive until
    // the method returns. The same guard stands in the other steps that close the window.
    eng::RefPtr<UserInfoLayer2> self(this);
    removeFromParent();
    // The two stored game records are dropped only when the gender is unchanged, as compared
    // before the removal.
    if (same) {
        UserData::getInstance()->setGameInfoHappy(nullptr);
        UserData::getInstance()->setGameInfoLaiZi(nullptr);
    }
}

// A negative tag means the shared confirmation in pCommonDialog, another tag a child of this
// window. The two need separate routes because getChildByTag does not see what hangs on the scene.
void UserInfoLayer2::replaceDialog(int tag) {
    if (tag < 0) {
        // The confirmation dialog stands on the running scene.
        if (pCommonDialog) pCommonDialog->removeFromParent();
        pCommonDialog = nullptr;
        return;
    }
    // A member that still holds the removed dialog is not cleared here; shown() reads it as null
    // once the dialog has no parent.
    if (eng::Node* old = getChildByTag(tag)) old->removeFromParent();
}

// ---- the press handler

void UserInfoLayer2::onTouchSpritePree(eng::Ref* sender) {
    // A null sender or one of another type yields null here and is ignored.
    ZQTouchSprite* button = dynamic_cast<ZQTouchSprite*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    if (tag >= ProfileButton::FirstBadge && tag <= ProfileButton::LastBadge) {
        // Turns the tag into a type counted from 1: the third badge has FirstBadge + 2 and so
        // gives 3, the text "rank_icon_tip3".
        showTip(tag - ProfileButton::FirstBadge + 1);
        return;
    }
    switch (tag) {
        case ProfileButton::Nickname: askNickname(); break;
        case ProfileButton::ChargeFirst: openChargeCentre(ChargeMenu::Gold); break;
        case ProfileButton::ChargeSecond: openChargeCentre(ChargeMenu::Diamonds); break;
        case ProfileButton::Head:
            // The head list is asked for on the own profile only, while figures and honours can be
            // requested from any profile.
            if (!isOwnProfile()) break;
            MsgCommonRequest::sendRequestIconList(IconListKind::Heads);
            UmengUtils::event("lobby_personal_Avatar");
            break;
        case ProfileButton::Figure: MsgCommonRequest::sendRequestIconList(IconListKind::Figures); break;
        case ProfileButton::Honours:
            MsgCommonRequest::sendRequestInfo(viewedId(), InfoCode::ProfileAward, kGameId, 0, "");
            break;
        case ProfileButton::Vip: openVip(); break;
        case ProfileButton::Accept: answerApplication(FriendAnswer::Accept); break;
        case ProfileButton::Refuse: answerApplication(FriendAnswer::Refuse); break;
        case ProfileButton::AddFriend: applyAsFriend(); break;
        case ProfileButton::DeleteFriend: confirmDeleteFriend(); break;
        case ProfileButton::BindPhone: showBindDialog(); break;
        case ProfileButton::SwitchAccount: switchAccount(); break;
        case ProfileButton::BindFacebook:
            // Set before the platform login starts, so that the flag is already in place for
            // whatever the login leads to.
            eng::UserDefault::getInstance()->setBoolForKey("is_bindFB_key", true);
            PlatformUtils::sendLogin();
            break;
        case ProfileButton::Settings: openSettings(); break;
        default: break;
    }
}

void UserInfoLayer2::askNickname() {
    MsgCommonRequest::sendRequestInfo(viewedId(), InfoCode::ProfileNickname, 0, 0, "");
    UmengUtils::event("lobby_personal_Nickname");
}

void UserInfoLayer2::openChargeCentre(int tab) {
    // The window leaves before the menu is requested, and the reference keeps it valid for the
    // rest of the step.
    eng::RefPtr<UserInfoLayer2> self(this);
    removeFromParent();
    MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, tab);
}

void UserInfoLayer2::openVip() {
    if (VipLayer* vip = VipLayer::create()) {
        vip->setPosition(eng::Vec2::ZERO);
        addToRunning(vip, 200, LobbyTag::Vip);
    }
}

// Accepting and refusing take the same path, differing only in the answer sent, and both close the
// window. m_mMsgId must already hold the application's id when the button is pressed.
void UserInfoLayer2::answerApplication(int answer) {
    MsgCommonRequest::sendBuddyInfoReq(FriendOp::Answer, m_mMsgId, answer, 0, "");
    if (FriendLayer* friends = findWindow<FriendLayer>(LobbyTag::Friends)) friends->setmIsShowNone(false);
    eng::RefPtr<UserInfoLayer2> self(this);
    removeFromParent();
}

// A search result is asked again, so that it shows the application.
void UserInfoLayer2::applyAsFriend() {
    MsgCommonRequest::sendBuddyInfoReq(FriendOp::Apply, int(viewedId()), 0, 0, "");
    if (mOpenMode == ProfileRules::OpenMode::SearchResult)
        MsgCommonRequest::sendBuddyInfoReq(FriendOp::Search, int(viewedId()), 0, 0, "");
}

void UserInfoLayer2::confirmDeleteFriend() {
    // This question and the gender question share pCommonDialog, so opening one removes the other.
    replaceDialog(-1);
    pCommonDialog = CommDialog::creatTwoBtnOneMessage(
        zqText("cancel", "ButtonTxt"), zqText("sure", "ButtonTxt"), "确定要删除该好友吗？", this,
        zq_press_selector(UserInfoLayer2::onDeleteCancel), zq_press_selector(UserInfoLayer2::onDeleteSure));
    if (pCommonDialog) addToRunning(pCommonDialog.get(), 1000);
}

// An account bound to nothing asks before it is left; a bound one is left at once.
void UserInfoLayer2::switchAccount() {
    UmengUtils::event("lobby_personal_Switch");
    // One binding of the two is enough to skip the question: a bound phone without Facebook goes
    // straight to onLoginOutSure. That method ignores its sender, which is why null can be passed.
    if (UserData::getInstance()->getBindFacebook() != Binding::Bound && UserData::getInstance()->getBindTelephone() != Binding::Bound)
        onLoginOut();
    else
        onLoginOutSure(nullptr);
}

void UserInfoLayer2::openSettings() {
    SetLayer* settings = SetLayer::create(true);
    if (!settings) return;
    const eng::Size vs = eng::Director::getInstance()->getVisibleSize();
    const eng::Size own = settings->getContentSize();
    settings->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    settings->setPosition((vs.width - own.width) / 2, (vs.height - own.height) / 2);
    addToRunning(settings, 1000);
}

// ---- friends

void UserInfoLayer2::onAddResultBack() {
    // Both are null until the bar is first built, so a result arriving before that changes
    // nothing. A later rebuild sets their visibility afresh from the open mode.
    if (!mAddFriendBtn || !mAppliedLabel) return;
    mAddFriendBtn->setVisible(false);
    mAppliedLabel->setVisible(true);
}

void UserInfoLayer2::onDeleteSure(eng::Ref*) {
    // Sent while the window is still whole, because the id comes from its members.
    MsgCommonRequest::sendBuddyInfoReq(FriendOp::Remove, int(viewedId()), 0, 0, "");
    // The question hangs on the scene and would outlast the window, leaving buttons whose target
    // is gone; hence it is removed first.
    replaceDialog(-1);
    eng::RefPtr<UserInfoLayer2> self(this);
    removeFromParent();
}

void UserInfoLayer2::onDeleteCancel(eng::Ref*) { replaceDialog(-1); }

// ---- the bottom bar

void UserInfoLayer2::refreshBottomBtnLayer() {
    // Each game-record reply builds the bar anew. It replaces the old bar rather than stacking on
    // it: the window's button members would name only the newest set, while the older buttons
    // stayed pressable beneath.
    if (mBottomBar) mBottomBar->removeFromParent();
    // Everything made below hangs on this node, so removing it clears the whole bar at the next
    // reply.
    mBottomBar = eng::Node::create();
    addChild(mBottomBar, 100);
    // These pointed into the old bar and are filled again only in the own-account case; left
    // alone, they would name removed buttons in the other cases.
    m_mLoginOut = m_mBindUser = m_mFacebook = nullptr;
    if (m_BindTip) {
        // The tip went with the old bar, so only its timer and pointers are left to clear. A timer
        // kept running could take away the new bar's tip too early.
        unschedule("tipBindTimer");
        m_BindTip = nullptr;
        m_TipLabel = nullptr;
    }
    // Makes a bar button that reports to the common press handler under the given tag. It returns
    // null when the frame is missing, so each caller tests the result before adding a caption.
    auto button = [this](const char* frameName, int tag, const eng::Vec2& at, int z) {
        ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(
            frameName, this, zq_press_selector(UserInfoLayer2::onTouchSpritePree));
        if (!b) return b;
        b->setPosition(at);
        mBottomBar->addChild(b, z, tag);
        return b;
    };
    // The add button and the applied label are made in every mode and only hidden or shown below,
    // so onAddResultBack can swap them without building anything.
    ZQTouchSprite* add = button("Common2Button0.png", ProfileButton::AddFriend, DP(1517, 70), 100);
    if (add) centreOn(add, label(zqText("u_add_friend", kProfileTexts), 48, eng::Color3B(80, 17, 1)));
    mAddFriendBtn = add;
    eng::Label* applied = leftLabel(zqText("u_info_yiShenq", kProfileTexts), 48, eng::Color3B(135, 64, 42));
    applied->setPosition(DP(1276, 97));
    mBottomBar->addChild(applied, 101);
    mAppliedLabel = applied;

    // One rule gives three separate answers: whether the add button shows, whether the applied
    // label shows, and which further set of buttons is built.
    const ProfileRules::BottomBar bar = ProfileRules::bottomBarFor(mOpenMode, viewsOwnId());
    if (mAddFriendBtn) mAddFriendBtn->setVisible(bar.addFriend);
    mAppliedLabel->setVisible(bar.applied);
    UserData* user = UserData::getInstance();
    switch (bar.buttons) {
        case ProfileRules::BarButtons::AnswerApplication:
            // The two text keys differ by one letter: "friend_uagree" captions the refusal,
            // "friend_agree" the acceptance.
            if (ZQTouchSprite* refuse = button("Common2Button6.png", ProfileButton::Refuse, DP(1102, 70), 0))
                putOnButton(refuse, label(zqText("friend_uagree", "FriendLayer"), 60, eng::Color3B(0, 43, 88)), 2);
            if (ZQTouchSprite* agree = button("Common2Button0.png", ProfileButton::Accept, DP(1558, 70), 0))
                putOnButton(agree, label(zqText("friend_agree", "FriendLayer"), 60, eng::Color3B(80, 17, 1)), 2);
            break;
        case ProfileRules::BarButtons::DeleteFriend:
            if (ZQTouchSprite* del = button("CommonBtnBule.png", ProfileButton::DeleteFriend, DP(1517, 70), 100))
                centreOn(del, label(zqText("u_delete_friend", kProfileTexts), 48, eng::Color3B(35, 80, 129)));
            break;
        case ProfileRules::BarButtons::OwnAccount: {
            const eng::Color3B brown(80, 17, 1);
            const bool phone = user->getBindTelephone() == Binding::Bound, facebook = user->getBindFacebook() == Binding::Bound;
            // Without a bound phone the button moves left to 1190, leaving the place at 1640 to
            // the binding buttons.
            m_mLoginOut = button("Common2Button0.png", ProfileButton::SwitchAccount, phone ? DP(1640, 70) : DP(1190, 70), 100);
            if (m_mLoginOut) putOnButton(m_mLoginOut, label(zqText("u_change_user", kProfileTexts), 60, brown));
            m_mBindUser = button("Common2Button0.png", ProfileButton::BindPhone, DP(1640, 70), 100);
            if (m_mBindUser) {
                putOnButton(m_mBindUser, label(zqText("u_bind_phone", kProfileTexts), 60, brown));
                // Kept hidden, yet its position still serves as the reference point for the
                // binding tip below.
                m_mBindUser->setVisible(false);
            }
            m_mFacebook = button("Common2Button0.png", ProfileButton::BindFacebook, DP(1640, 70), 100);
            if (m_mFacebook) {
                putOnButton(m_mFacebook, label("绑定FB", 60, brown));
                // Offered only while Facebook is not bound.
                m_mFacebook->setVisible(!facebook);
            }
            if (ZQTouchSprite* settings = button("Common2Button0.png", ProfileButton::Settings, DP(290, 70), 100))
                putOnButton(settings, label("设 置", 60, brown));
            // The hint to bind appears under the same condition as the Facebook button and goes
            // after ten seconds, or earlier when the bar is rebuilt.
            if (!facebook) {
                eng::Scale9Sprite* tip = eng::Scale9Sprite::create("res/Images/Common/CommonTipBottom.png");
                if (!tip) tip = eng::Scale9Sprite::create();
                tip->setContentSize(DS(987, 121));
                // The fallback repeats the button's own coordinates, so the tip lands in the same
                // place without it.
                const eng::Vec2 at = m_mBindUser ? m_mBindUser->getPosition() : DP(1640, 70);
                // Placed up and to the left of the button. At a design scale of 1, a button at
                // (1640, 70) and a height of 121 give (1440, 201).
                tip->setPosition(at.x - 200, at.y + tip->getContentSize().height + 10);
                m_TipLabel = label(zqText("user_txt_bind_fb", kProfileTexts), 32, eng::Color3B::WHITE);
                m_TipLabel->setPosition(tip->getContentSize().width * 0.5f, tip->getContentSize().height * 0.58f);
                tip->addChild(m_TipLabel);
                // Above the bar's buttons at 100 and the applied label at 101, so neither covers
                // the tip.
                mBottomBar->addChild(tip, 105);
                m_BindTip = tip;
                scheduleOnce([this](float dt) { tipBindTimer(dt); }, 10.0f, "tipBindTimer");
            }
            break;
        }
        case ProfileRules::BarButtons::None:
            break;
    }
}

// The label is the tip's child and goes with it, so both pointers are cleared together.
void UserInfoLayer2::tipBindTimer(float) {
    if (!m_BindTip) return;
    m_BindTip->removeFromParent();
    m_BindTip = nullptr;
    m_TipLabel = nullptr;
}

// ---- account switch

void UserInfoLayer2::onLoginOut() { onReLogin(zqText("user_login_change2", kProfileTexts)); }

// Asks before the account is left. The dialog is not kept in pCommonDialog, so replaceDialog(-1)
// does not remove it; its name is what identifies it on the scene. Cancel has no handler of this
// window.
void UserInfoLayer2::onReLogin(std::string message) {
    CommDialog* dialog =
        CommDialog::creatTwoBtnOneMessage(zqText("cancel", "ButtonTxt"), zqText("sure", "ButtonTxt"), "", this,
                                          nullptr, zq_press_selector(UserInfoLayer2::onLoginOutSure));
    if (!dialog) return;
    dialog->setName("profileLoginOut");
    // The dialog is created with an empty message, and the text is added here as a label of its
    // own, with its own colour and place.
    if (eng::Sprite* bg = dialog->getpBg()) {
        eng::Label* text = leftLabel(message, 36, eng::Color3B(255, 225, 84));
        // A fixed width makes a long message wrap instead of running past the dialog's edge.
        text->setDimensions(D(1100), D(500));
        text->setPosition(DP(100, 381));
        bg->addChild(text, 101);
        eng::Label* title = label("提 示", 72, eng::Color3B(92, 48, 0));
        title->setPosition(DP(637, 656));
        bg->addChild(title, 100);
    }
    addToRunning(dialog, 1000);
}

// Leaves the account: tells the server, closes the connection, resets the remembered login state
// and moves to the login scene. The sender is not used, so the step can also be called directly.
void UserInfoLayer2::onLoginOutSure(eng::Ref*) {
    // The request leaves before the socket closes: the send is synchronous.
    MsgLogonRequest::sendLogonOut();
    ZQNetWorkManager::getInstance()->closeSocket();
    GameGlobalDataManager::getInstance()->setLoginFromType(1);
    eng::UserDefault::getInstance()->setIntegerForKey("last_gameZID_key", 0);
    // The old scene can remain until the director makes the switch; its update is stopped so that
    // it does no more work for the account just left.
    if (eng::Scene* scene = runningScene()) scene->unscheduleUpdate();
    auto* login = new LoginScene();
    // Nothing else owns the scene yet, so after a failed init it is deleted directly. autorelease
    // must come only after this test, or the pool would release it a second time.
    if (!login->init()) {
        delete login;
        eng::log("UserInfoLayer2: the login scene could not be made");
        return;
    }
    login->autorelease();
    eng::Director::getInstance()->replaceScene(login);
}
