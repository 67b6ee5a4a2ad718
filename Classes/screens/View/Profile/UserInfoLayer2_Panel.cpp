// The profile's panels built from the replies: the basic information (1.1.52), the game record
// (1.1.80), and the lists that open its dialogs (honours 1.1.39, pictures 1.1.66).
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/UserBasicInfoData.h"
#include "Control/Data/UserData.h"
#include "View/Profile/FigureLayer.h"
#include "View/Profile/HeadFrameDialog.h"
#include "View/Profile/HonorDialog.h"
#include "View/Profile/ProfileRead.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Profile/ProfileKinds.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/UserDefault.h"
#include "ui/CheckBox.h"

using namespace UiBuild;

namespace {
constexpr const char* kProfileTexts = "UserInfoLayer";
// The default colour of the panel's text lines; kCaption is used for the texts on buttons.
const eng::Color3B kInfo(255, 232, 92);
const eng::Color3B kCaption(88, 17, 1);

// Anchored at the left middle, so lines given the same x share a left edge whatever their length.
// The column layout through under() relies on this.
eng::Label* line(const std::string& text, float size, const eng::Color3B& colour = kInfo) {
    eng::Label* l = label(text, size, colour);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}

// Under a line, by its height and a design gap.
eng::Vec2 under(const eng::Node* above, float gap) {
    // Keeps the x of the line above and steps down by its height plus the gap. With D at a scale
    // of 1, a line at y 500, 40 high, with a gap of 35, puts the next at 425. The upper line must
    // already have its text and position.
    return eng::Vec2(above->getPositionX(), above->getPositionY() - above->getContentSize().height - D(gap));
}

// All these buttons share onTouchSpritePree, so the tag is what tells them apart. Returns null
// when the sprite can't be made; the caller must test for that, and also place the button and add
// it to a parent.
ZQTouchSprite* captioned(UserInfoLayer2* target, const char* frameName, int tag, const std::string& caption) {
    ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(frameName, target,
                                                                zq_press_selector(UserInfoLayer2::onTouchSpritePree));
    if (!b) return nullptr;
    b->setTag(tag);
    eng::Label* l = label(caption, 30, kCaption);
    l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
    b->addChild(l, 1);
    return b;
}

// Fixes the text group, so a call gives just the key and its values.
template <class... Args>
std::string text(const char* key, const Args&... args) {
    return fmt(key, kProfileTexts, args...);
}
}  // namespace

void UserInfoLayer2::parseGameUserBasicInfo() {
    // The record lives while the reply is handled.
    UserBasicInfoData* info = new UserBasicInfoData();
    // Leaves deletion to the autorelease pool, so the early returns below need no clean-up.
    info->autorelease();
    // A reply that can't be read changes neither the panel nor the player's stored data.
    if (!ProfileRead::basicInfo(*info)) return;
    UserData* user = UserData::getInstance();
    // Asks whether the reply is about the logged-in player, which is a different question from
    // whether it is about the player being viewed.
    const bool own = info->getUserId() == user->getUserID();
    // Another player's bound phone is not kept anywhere.
    if (!own) info->setBindPhone("");
    // Only the viewed player's answer is drawn, so the lobby's own reply never fills another's profile.
    if (ProfileRules::isDecimalId(m_mUserId) && info->getUserId() == int(viewedId()))
        refreshBasicInfo(info);
    else
        eng::log("UserInfoLayer2: basic information of user %d, not the viewed one", info->getUserId());
    // The player's own reply updates the stored data even while someone else's profile is open and
    // nothing was drawn from it; another player's data stops here.
    if (!own) return;
    user->setNickname(info->getNickName());
    user->setGender(info->getGender());
    user->setVipGrade(info->getVipGrade());
    user->setLevel(info->getLevel());
    // The reply's first cash field is the gold and the second the diamonds; the panel's labels use
    // the same pairing.
    user->setGameGold(info->getGameCash());
    user->setGameDiamond(info->getGameCash2());
    user->setRegisterTime(info->getRegisterTime());
    user->setLastTime(info->getLastTime());
    user->setLevelPercent(info->getLevelPercent());
    user->setIconID(info->getIconID());
    user->setRegion(info->getRegion());
    user->setOfficeLevel(info->getOfficeLevel());
    user->setOfficeNick(info->getOfficeNick());
    user->setpIconShowPic(info->getIconShow());
    user->setVipStatus(info->getVipStatus());
}

// Used when the panel is built and again after a figure save. It needs m_User_ren_bg, so
// refreshBasicInfo must set that first.
void UserInfoLayer2::showFigure(const std::string& suffix, float scale) {
    if (!m_User_ren_bg) return;
    // The former figure is found by its tag and removed before the new one is made, so two never
    // overlap. If creation then fails, the stand stays empty.
    m_User_ren_bg->removeChildByTag(kFigureNodeTag);
    PlayerObj* figure = PlayerObj::create(kPlayerObjBoy, suffix, true, scale);
    if (!figure) return;
    const eng::Size s = m_User_ren_bg->getContentSize();
    figure->setPosition(s.width * 0.5f, s.height * 0.16f);
    m_User_ren_bg->addChild(figure, 0, kFigureNodeTag);
    figure->play(PlayerObj::kIdle, true, -1, -1);
}

void UserInfoLayer2::refreshBasicInfo(UserBasicInfoData* info) {
    if (!info || !m_mBg) return;
    // A second reply rebuilds the panel instead of stacking one more.
    if (mBasicPanel) mBasicPanel->removeFromParent();
    // The widgets below hang on this node, so removing it takes the whole panel away. The member
    // pointers into the old panel therefore have to be set again or nulled in this method.
    mBasicPanel = eng::Node::create();
    m_mBg->addChild(mBasicPanel);
    eng::Node* panel = mBasicPanel;
    // Two separate conditions: topBar shows the buttons that change things, while ownId shows the
    // account bindings and the gender box.
    const bool topBar = mOpenMode == ProfileRules::OpenMode::OwnFromTopBar, ownId = viewsOwnId();
    UserData* user = UserData::getInstance();

    m_User_ren_bg = frame("user_ren_bg.png");
    m_User_ren_bg->setPosition(DP(497, 356));
    panel->addChild(m_User_ren_bg);
    showFigure(ProfileRules::figureSuffix(info->getIconShow(), info->getLevel()), 0.9f);
    if (ZQTouchSprite* change = captioned(this, "user_btn_bg.png", ProfileButton::Figure, zqText("user_txt_update_logo", kProfileTexts))) {
        change->setPosition(DP(182, 31));
        // The button is built in either case and merely hidden when the profile wasn't opened from
        // the top bar.
        change->setVisible(topBar);
        m_User_ren_bg->addChild(change);
    }

    eng::Sprite* hat = frame("user_icon_hat.png");
    hat->setPosition(DP(786, 596));
    panel->addChild(hat);
    char grade[48];
    // The office level chooses just the picture series; the number is the player's level in both.
    // Level 12 gives uoffice_name_c12.png with an office and uoffice_name_12.png without. Even the
    // longest int needs under 30 characters, so 48 is enough.
    std::snprintf(grade, sizeof grade, info->getOfficeLevel() != 0 ? "uoffice_name_c%d.png" : "uoffice_name_%d.png",
                  info->getLevel());
    eng::Sprite* gradeName = frame(grade);
    gradeName->setPosition(DP(76, 42));
    hat->addChild(gradeName);

    eng::Sprite* vipBg = frame("user_icon_bg.png");
    vipBg->setPosition(DP(768, 412));
    panel->addChild(vipBg);
    if (ZQTouchSprite* vip = ZQTouchSprite::createWithSpriteFrameName(
            ProfileRules::vipBadge(info->getVipGrade()), this, zq_press_selector(UserInfoLayer2::onTouchSpritePree))) {
        vip->setTag(ProfileButton::Vip);
        vip->setPosition(DP(89, 101));
        // On another player's profile the badge can be seen but not pressed.
        if (!topBar && !ownId) vip->setEnabled(false);
        // Lit for a grade other than 0 that hasn't lapsed: grade 3 is bright while valid and dim
        // once lapsed, though its number still shows.
        vip->setBright(info->getVipGrade() != 0 && info->getVipStatus() != VipState::Lapsed);
        eng::Label* l = label(std::to_string(info->getVipGrade()), 34, eng::Color3B::WHITE);
        l->setPosition(vip->getContentSize().width * 0.7f, vip->getContentSize().height * 0.18f);
        vip->addChild(l);
        vipBg->addChild(vip);
    }

    if (ZQTouchSprite* honor = ZQTouchSprite::createWithSpriteFrameName(
            "user_icon_achievement.png", this, zq_press_selector(UserInfoLayer2::onTouchSpritePree))) {
        honor->setTag(ProfileButton::Honours);
        honor->setPosition(DP(769, 223));
        panel->addChild(honor);
        eng::Sprite* dot = frame("CommonRedPointer.png");
        dot->setPosition(DP(145, 145));
        honor->addChild(dot);
        // The stored flag gives the dot its state before an honour list has arrived, and false is
        // assumed when nothing was stored. parseUserHonorList later updates both dot and flag.
        dot->setVisible((topBar || ownId) && eng::UserDefault::getInstance()->getBoolForKey("has_award_key", false));
        m_mHotNode = dot;
    }

    eng::Label* id = line(text("u_info_id", std::to_string(info->getUserId())), 30);
    id->setPosition(DP(907, 720));
    panel->addChild(id);

    // Nulled first because the old panel's labels are gone and another player's profile creates
    // none.
    mBindFBLabel = mBindPhoneLabel = nullptr;
    if (ownId) {
        const std::string fbName = eng::UserDefault::getInstance()->getStringForKey("fb_name_key", "");
        mBindFBLabel = line(text("u_info_bindFB_name", fbName), 30);
        mBindPhoneLabel = line(text("u_info_bindPhone", info->getBindPhone()), 30);
        const bool fb = user->getBindFacebook() == Binding::Bound, phone = user->getBindTelephone() == Binding::Bound;
        mBindFBLabel->setPosition(DP(1267, 720));
        // Both lines would stand at 720, so the phone line moves up to 755 when Facebook is bound
        // too.
        mBindPhoneLabel->setPosition(fb ? DP(1267, 755) : DP(1267, 720));
        eng::log("getFBName------>> name = %s", fbName.c_str());
        // A binding without a name has nothing to show, so the flag and the text are both
        // required; the phone line follows the same rule.
        mBindFBLabel->setVisible(fb && !fbName.empty());
        mBindPhoneLabel->setVisible(phone && !info->getBindPhone().empty());
        panel->addChild(mBindFBLabel);
        panel->addChild(mBindPhoneLabel);
    }

    mHeadFrameSprite = picture(UserData::getHeadFramePic(info->getIconFrameID()));
    mHeadFrameSprite->setPosition(DP(1567, 596));
    panel->addChild(mHeadFrameSprite);
    mHeadSprite = picture(ProfileRules::headPicture(info->getIconID()));
    mHeadSprite->setPosition(mHeadFrameSprite->getContentSize().width * 0.5f,
                             mHeadFrameSprite->getContentSize().height * 0.57f);
    // The head is a child of the frame sprite, so it moves with it. Later changes just swap the
    // texture of either sprite.
    mHeadFrameSprite->addChild(mHeadSprite);
    mChangeHeadBtn = captioned(this, "user_btn_bg.png", ProfileButton::Head, zqText("user_txt_chage_head", kProfileTexts));
    if (mChangeHeadBtn) {
        const eng::Vec2 at = mHeadFrameSprite->getPosition();
        // One full frame height below the frame's centre, which puts the button under the picture.
        mChangeHeadBtn->setPosition(at.x, at.y - mHeadFrameSprite->getContentSize().height);
        mChangeHeadBtn->setScale(1.3f);
        mChangeHeadBtn->setVisible(topBar);
        panel->addChild(mChangeHeadBtn);
    }

    const std::string nick = text("u_info_nickname", info->getNickName());
    // Three labels with the same text lie on the same spot. A change of name must reach all three,
    // or the old name shows through; the gold line also takes its position from the third.
    eng::Label** names[] = {&m_NameLabel, &m_NameLabel2, &m_NameLabel3};
    for (eng::Label** slot : names) {
        eng::Label* l = systemLabel(nick, 30, kInfo);
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(id->getPositionX(), id->getPositionY() - id->getContentSize().height - D(35));
        panel->addChild(l);
        *slot = l;
    }

    mNickBtn = mChargeBtn = mChargeBtn2 = nullptr;
    if (topBar) {
        mNickBtn = captioned(this, "user_btn_bg.png", ProfileButton::Nickname, zqText("user_txt_update_nick", kProfileTexts));
        if (mNickBtn) {
            mNickBtn->setPosition(DP(1267, 646));
            panel->addChild(mNickBtn);
            // Tracks the lowest button so far. The first charge button hangs under the nickname
            // button and the second under the first.
            eng::Node* above = mNickBtn;
            const std::pair<ZQTouchSprite**, int> charges[] = {{&mChargeBtn, ProfileButton::ChargeFirst},
                                                               {&mChargeBtn2, ProfileButton::ChargeSecond}};
            for (const auto& c : charges) {
                ZQTouchSprite* charge = captioned(this, "user_btn_bg.png", c.second, zqText("u_info_txt_charge", kProfileTexts));
                // Without this button the next has nothing to hang on, so the rest are left out
                // and their members stay null.
                if (!charge) break;
                charge->setPosition(under(above, 8));
                panel->addChild(charge);
                *c.first = charge;
                above = charge;
            }
        }
    }

    m_GoldLabel = line(text("u_info_gold", info->getGameCash()), 30);
    // From here each line is placed under the one before: name, gold, diamonds, region, gender.
    // Moving or dropping one shifts those below it.
    m_GoldLabel->setPosition(under(m_NameLabel3, 35));
    panel->addChild(m_GoldLabel);
    m_DiamondLabel = line(text("u_info_diamond", info->getGameCash2()), 30);
    m_DiamondLabel->setPosition(under(m_GoldLabel, 35));
    panel->addChild(m_DiamondLabel);
    eng::Label* region = line(text("u_info_address", info->getRegion()), 30);
    region->setPosition(under(m_DiamondLabel, 35));
    panel->addChild(region);

    // Stays null on another player's profile, where the gender is plain text; maleCallback tests
    // for it.
    m_mMaleCheckBox = nullptr;
    if (ownId) {
        eng::Label* caption = line(zqText("u_info_gander", kProfileTexts), 30);
        caption->setPosition(under(region, 35));
        panel->addChild(caption);
        // Both start from the reply, so confirming without touching the box sends the gender the
        // server already has.
        mOldGender = mGender = info->getGender();
        m_mMaleCheckBox = eng::ui::CheckBox::create("UserInfoGenderUnSelect.png", "UserInfoGenderUnSelect.png",
                                                  "UserInfoGenderSelect.png", "", "",
                                                  eng::ui::Widget::TextureResType::PLIST);
        if (m_mMaleCheckBox) {
            m_mMaleCheckBox->setPosition(eng::Vec2(caption->getPositionX() + D(315), caption->getPositionY()));
            // The single box stands for both genders: ticked is male, unticked is any other value.
            m_mMaleCheckBox->setSelected(info->getGender() == Gender::Male);
            m_mMaleCheckBox->addEventListener(
                [this](eng::Ref* sender, eng::ui::CheckBox::EventType type) { maleCallback(sender, type); });
            panel->addChild(m_mMaleCheckBox, 100);
        }
    } else {
        eng::Label* gender = line(info->getGender() == Gender::Male ? "性别：男" : "性别：女", 30);
        gender->setPosition(under(region, 35));
        panel->addChild(gender);
    }
}

void UserInfoLayer2::maleCallback(eng::Ref*, eng::ui::CheckBox::EventType type) {
    const bool selected = type == eng::ui::CheckBox::EventType::SELECTED;
    if (m_mMaleCheckBox) m_mMaleCheckBox->setSelected(selected);
    // Ticked gives 1 and unticked gives 2. The choice stays in this member until onChangGander
    // sends it; closing through the cancel handler loses it.
    mGender = selected ? 1 : 2;
}

void UserInfoLayer2::refreshUserGameInfo(GameInfoData* info) {
    if (!info) return;
    // The record likewise: another player's would show places and counts that are not the viewed one's.
    if (!ProfileRules::isDecimalId(m_mUserId) || info->getUserID() != int(viewedId())) {
        eng::log("UserInfoLayer2: game record of user %d, not the viewed one", info->getUserID());
        return;
    }
    buildRecordPanel(info);
    refreshBottomBtnLayer();
}

// As with the basic panel, a second record replaces the first node and doesn't pile up on it.
void UserInfoLayer2::buildRecordPanel(GameInfoData* info) {
    if (!m_mBg) return;
    if (mRecordPanel) mRecordPanel->removeFromParent();
    mRecordPanel = eng::Node::create();
    m_mBg->addChild(mRecordPanel);
    eng::Label* keepWin = line(text("u_info_keepWin", info->getKeepWin()), 36);
    keepWin->setPosition(DP(906, 266));
    mRecordPanel->addChild(keepWin);
    eng::Label* maxWin = line(text("u_info_maxWinCash", info->getMaxWinCash()), 36);
    maxWin->setPosition(under(keepWin, 39));
    mRecordPanel->addChild(maxWin);
    eng::Label* maxFan = line(text("u_info_maxFan", info->getMaxFan()), 36);
    maxFan->setPosition(DP(1467, 266));
    mRecordPanel->addChild(maxFan);
    eng::Label* charm = line(text("u_info_charm", info->getCharm()), 36);
    charm->setPosition(under(maxFan, 39));
    mRecordPanel->addChild(charm);
    eng::Sprite* strip = frame("user_odds_bg.png");
    strip->setPosition(DP(1302, 103));
    mRecordPanel->addChild(strip);
    // Each text is paired with its x inside the strip, in design units; all three share the height
    // 28.
    const std::pair<std::string, float> cells[] = {{text("u_info_win_precent", info->getWinPercent()), 30.f},
                                                   {text("u_info_total2", info->getTotalPlay()), 260.f},
                                                   {text("u_info_victory2", info->getTotalWin()), 577.f}};
    for (const auto& c : cells) {
        eng::Label* l = line(c.first, 30, eng::Color3B::WHITE);
        l->setPosition(DP(c.second, 28));
        strip->addChild(l);
    }
    // Pairs each ranking with its button. These buttons aren't children of the record panel, so
    // they outlive its rebuild and only their brightness is set here.
    const std::pair<int, ZQTouchSprite*> places[] = {{info->getDailyWinTop(), m_Btn_day},
                                                     {info->getQuarterWinTop(), m_Btn_season},
                                                     {info->getOfficeGradeTop(), m_Btn_office},
                                                     {info->getCharmTop(), m_Btn_renqi},
                                                     {info->getWealthTop(), m_Btn_wealth},
                                                     {info->getVipTop(), m_Btn_vip}};
    for (const auto& p : places)
        if (p.second) p.second->setBright(p.first != -1);
}

void UserInfoLayer2::parseUserHonorList() {
    std::vector<HonorInfoListCell> list;
    if (!ProfileRead::honorList(list)) return;
    const bool own = isOwnProfile();
    // An empty list says nothing about rewards, so the dot and the stored flag keep their state,
    // as they do for another player's list.
    if (own && !list.empty()) {
        bool waiting = false;
        // One honour with a reward waiting is enough to keep the result true for the rest of the
        // loop.
        for (const HonorInfoListCell& h : list) waiting = waiting || h.status == HonorStatus::RewardWaiting;
        if (m_mHotNode) m_mHotNode->setVisible(waiting);
        // Kept on the device so that the next panel can show the dot before its own honour list
        // arrives.
        eng::UserDefault::getInstance()->setBoolForKey("has_award_key", waiting);
    }
    // A new list replaces the open dialog, so no claim goes out from a stale list left behind it.
    replaceDialog(kHonorTag);
    if (HonorDialog* dialog = HonorDialog::create(list, own)) {
        dialog->setPosition(eng::Vec2::ZERO);
        addChild(dialog, kDialogZ, kHonorTag);
    }
}

// Heads, frames and figures all arrive here and share headShopList, so each reply overwrites the
// entries of the last, whatever its kind.
void UserInfoLayer2::onListDataRev() {
    ProfileRead::IconList list;
    if (!ProfileRead::iconList(list)) return;
    // The members must be filled before the routing below, because the handlers build their
    // dialogs from them.
    headShopList = list.entries;
    listHeadID = list.headId;
    listFrameID = list.frameId;
    // A kind without a route opens nothing and is logged, but the lists above have been replaced
    // by then.
    if (!iconListRoutes().tryRoute(*this, list.kind(), list))
        eng::log("UserInfoLayer2: icon list of kind %d opens nothing", list.kind());
}

const MsgRoutes<UserInfoLayer2, const ProfileRead::IconList&>& UserInfoLayer2::iconListRoutes() {
    // Built on the first call and then shared by all instances, which is why the layer is passed
    // to tryRoute and not stored. A handler may take the list, as showFigures does, or leave it
    // out; the last function words a kind for messages.
    static const MsgRoutes<UserInfoLayer2, const ProfileRead::IconList&> table(
        "the profile's icon lists",
        {{IconListKind::Heads, on<&UserInfoLayer2::showHeadShop>},
         {IconListKind::Frames, on<&UserInfoLayer2::showFrames>},
         {IconListKind::Figures, on<&UserInfoLayer2::showFigures>}},
        [](int kind) { return "icon list kind " + std::to_string(kind); });
    return table;
}

void UserInfoLayer2::showHeadShop() {
    // The dialog must come first: it creates the list view, and reflashView returns at once
    // without one.
    createHeadShopDialog();
    reflashView();
}

void UserInfoLayer2::showFrames() {
    replaceDialog(kFrameTag);
    // For this kind headShopList holds the frames, and listFrameID is the id that came with them.
    if (HeadFrameDialog* frames = HeadFrameDialog::create(headShopList, listFrameID)) {
        frames->setPosition(eng::Vec2::ZERO);
        addChild(frames, kDialogZ, kFrameTag);
    }
}

void UserInfoLayer2::showFigures(const ProfileRead::IconList& list) {
    replaceDialog(kFigureTag);
    // The current figure comes straight from the reply, as onListDataRev stores just the head and
    // frame ids in members. If creation fails, no dialog is opened.
    if (FigureLayer* figures = FigureLayer::create(headShopList, list.figure)) {
        figures->setPosition(eng::Vec2::ZERO);
        addChild(figures, kDialogZ, kFigureTag);
    }
}
