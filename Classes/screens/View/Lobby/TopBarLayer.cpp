/*
 * Builds the lobby's top strip from the player's data and answers presses on it. init creates the
 * nodes from UserData and UserDefault, and updataUserInfo later rewrites the same nodes, so it has
 * to run after that data changes. The buttons report to onTouchSpritePrs, which tells them apart
 * by tag and opens a window in the running scene or sends a request. The welfare button instead
 * folds out a panel that showFuLi builds on demand and closeFuLi tears down together with the
 * pointers into it. Tips hang on the bar until a one-shot timer removes them.
 */
#include "View/Lobby/TopBarLayer.h"
#include "Control/Data/ProfileRules.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/ParticleSnow.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Data/VipState.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/TequanLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Reward/VipLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/GiftBagLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Touch.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {

const char* kGlow = "res/Images/Common/guang_bg.png";
const eng::Color4B kBeige(192, 182, 149, 255);
const eng::Color4B kRed(255, 0, 0, 255);
// The profile window's open mode of the own profile from the top bar.
constexpr int kOwnProfileMode = -2;

eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
eng::Size visibleSize() { return eng::Director::getInstance()->getVisibleSize(); }
// A position with a design x and a y proportional to the visible height.
eng::Vec2 topPos(float x, float y1080) {
    // The two axes scale differently: x goes through the design conversion, y is a share of the
    // visible height. A y of 992 is 992 / 1080 = 0.919 of the height, about 661 on a screen 720
    // high.
    return eng::Vec2(VisibleRect::getSinglePointByDesign(x), y1080 / 1080.f * visibleSize().height);
}
// One beat lasts 2.6 seconds and ends at scale 1, so the repeat joins without a jump. It is meant
// for nodes whose resting scale is 1.
eng::Action* pulse() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(1.3f, 1.06f, 1.05f), eng::ScaleTo::create(1.3f, 1.f, 1.f)));
}
// The negative order puts the glow behind the button's own picture. It is centred by the button's
// content size and turns once in 4.5 seconds.
void addGlow(eng::Node* button, int tag) {
    if (!button) return;
    if (eng::Sprite* glow = eng::Sprite::create(kGlow)) {
        eng::Size s = button->getContentSize();
        glow->setPosition(eng::Vec2(s.width / 2, s.height / 2));
        glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(4.5f, 360)));
        button->addChild(glow, -1, tag);
    }
}
// The result may be null when the frame is missing, so callers test it before hiding or showing
// the dot. The position is in design units inside the parent.
eng::Sprite* redDot(eng::Node* parent, float x, float y, int z, int tag) {
    eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("CommonRedPointer.png");
    if (!dot || !parent) return dot;
    dot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    dot->setPosition(VisibleRect::getVec2ByDesign(x, y));
    parent->addChild(dot, z, tag);
    return dot;
}
// Local order 200 is what marks a window here: openWindow gets that order for the ordinary
// windows. The prize wheel goes in at 300 and is therefore not counted, which is why its case has
// a check of its own.
bool windowOpen() {
    eng::Scene* scene = runningScene();
    if (!scene) return false;
    for (eng::Node* child : scene->getChildren())
        if (child->getLocalZOrder() == 200) return true;
    return false;
}
void openWindow(eng::Node* window, int z, int tag) {
    // Callers pass the result of a create call straight in, so a window that could not be built
    // simply does not open.
    if (!window) return;
    window->setPosition(eng::Vec2(0, 0));
    addToRunning(window, z, tag);
}

}  // namespace

// Two-step construction: a bar whose init fails is deleted and null comes back. A good one is
// autoreleased, so the caller must add it to a parent or retain it before the pool is drained.
TopBarLayer* TopBarLayer::create() {
    TopBarLayer* bar = new TopBarLayer();
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

TopBarLayer::TopBarLayer() = default;
TopBarLayer::~TopBarLayer() = default;

std::string TopBarLayer::nameText(const std::string& nickname) {
    return ZQXMLManager::getInstance()->formatZQString("h_levelTxt", "HallScene", nickname);
}

// The flag chooses between a sprite frame name and a picture file path. The buttons share one
// press handler, so the tag set here is what later decides the action. Null comes back when the
// picture cannot be loaded.
static ZQTouchSprite* makeButton(TopBarLayer* bar, const std::string& name, bool frame, int tag) {
    ZQTouchSprite* b =
        frame ? ZQTouchSprite::createWithSpriteFrameName(name, bar, zq_press_selector(TopBarLayer::onTouchSpritePrs))
              : ZQTouchSprite::createWithFile(name, bar, zq_press_selector(TopBarLayer::onTouchSpritePrs));
    if (b) b->setTag(tag);
    return b;
}

// A failing base init is the one case that returns false. A missing picture merely leaves its part
// out, so the member pointers may stay null and the later methods test them before use.
bool TopBarLayer::init() {
    if (!eng::Layer::init()) return false;
    // The bar claims touches only inside its own box, which stays empty.
    setContentSize(eng::Size(0, 0));
    UserData* user = UserData::getInstance();
    std::string nickname = user->getNickname();

    m_pHeadFrame = makeButton(this, UserData::getHeadFramePic(user->getIconFrameID()), false, kHeadButton);
    if (m_pHeadFrame) {
        m_pHeadFrame->setPosition(topPos(87, 992));
        addChild(m_pHeadFrame, 4);
    }
    // Either binding is enough to keep the hint away; it shows for a player with neither Facebook
    // nor a telephone bound.
    if (m_pHeadFrame && user->getBindFacebook() != 1 && user->getBindTelephone() != 1) {
        m_BindTip = eng::Scale9Sprite::create("res/Images/Common/CommonTipLeft.png");
        if (m_BindTip) {
            m_BindTip->setContentSize(VisibleRect::getSizeByDesign(987, 87));
            eng::Vec2 head = m_pHeadFrame->getPosition();
            // The offset follows the tip's width, so the tip starts just right of the head's
            // centre. In design units, 987 * 0.6 puts its centre 592 to the right, and half its
            // width back leaves the left edge about 99 from the head's centre.
            m_BindTip->setPosition(eng::Vec2(head.x + 0.6f * m_BindTip->getContentSize().width,
                                             head.y - 0.3f * m_pHeadFrame->getContentSize().height));
            if (eng::Label* l = eng::Label::createWithTTF(zqText("user_txt_bind_fb", "UserInfoLayer"), kFont,
                                                          VisibleRect::getSinglePointByDesign(32))) {
                l->setHorizontalAlignment(eng::TextHAlignment::CENTER);
                l->setVerticalAlignment(eng::TextVAlignment::CENTER);
                eng::Size s = m_BindTip->getContentSize();
                l->setPosition(eng::Vec2(s.width / 2, s.height / 2));
                m_BindTip->addChild(l, 1);
            }
            addChild(m_BindTip, kTipZOrder);
            // The hint goes by itself after 10 seconds; a press on the head button brings that
            // forward.
            scheduleOnce(&TopBarLayer::tipTimer, 10.f);
        }
    }
    if (m_pHeadFrame) {
        // The portrait is a child of the frame, so it moves and disappears with it. It sits at
        // 0.57 of the frame's height, slightly above the middle.
        m_pHeadIcon = eng::Sprite::create(ProfileRules::headPicture(user->getIconID()));
        if (m_pHeadIcon) {
            eng::Size s = m_pHeadFrame->getContentSize();
            m_pHeadIcon->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.57f));
            m_pHeadFrame->addChild(m_pHeadIcon, 4);
        }
    }

    eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("Lobby1NameBg.png");
    if (plate) {
        plate->setPosition(topPos(355, 1012));
        addChild(plate, 3);
        int grade = user->getVipGrade();
        m_pVipBtn = makeButton(this, UserData::getVipIconName(grade), true, kVipButton);
        if (m_pVipBtn) {
            m_pVipBtn->setPosition(VisibleRect::getVec2ByDesign(105, 60));
            m_pVipBtn->setScale(0.7f);
            // The badge is dimmed for grade 0 and for a lapsed membership, though the grade's
            // number is still written on it.
            m_pVipBtn->setBright(!(grade == 0 || user->getVipStatus() == VipState::Lapsed));
            plate->addChild(m_pVipBtn);
            m_pVipLabel =
                eng::Label::createWithTTF(std::to_string(grade), kFont, VisibleRect::getSinglePointByDesign(34));
            if (m_pVipLabel) {
                m_pVipLabel->setHorizontalAlignment(eng::TextHAlignment::LEFT);
                m_pVipLabel->setVerticalAlignment(eng::TextVAlignment::CENTER);
                eng::Size s = m_pVipBtn->getContentSize();
                m_pVipLabel->setPosition(eng::Vec2(s.width * 0.7f, s.height * 0.18f));
                m_pVipBtn->addChild(m_pVipLabel);
            }
        }
        // The array holds the addresses of the members, so the loop fills the three pointers
        // themselves. The labels lie on one spot at the left of the plate and start with a
        // placeholder that setNames replaces below.
        eng::Label** names[3] = {&m_pNameLabel, &m_pNameLabel2, &m_pNameLabel3};
        eng::Size ps = plate->getContentSize();
        for (eng::Label** slot : names) {
            *slot = eng::Label::createWithSystemFont("name 12345", "", VisibleRect::getSinglePointByDesign(36));
            if (!*slot) continue;
            (*slot)->setTextColor(kBeige);
            (*slot)->setAnchorPoint(VisibleRect::anchLeft());
            (*slot)->setPosition(eng::Vec2(ps.width * 0.29f, ps.height * 0.5f));
            plate->addChild(*slot, 5);
        }
        // The red name needs both a grade above 0 and an active membership; otherwise the name is
        // beige.
        setNames(nickname, grade > 0 && user->getVipStatus() == VipState::Active);
    }

    // Title icons of the leaderboards the player holds.
    static const char* kTitleFrames[6] = {"rank_icon_day.png",    "rank_icon_season.png", "rank_icon_office.png",
                                          "rank_icon_wealth.png", "rank_icon_vip.png",    "rank_icon_renqi.png"};
    eng::ui::ListView* titles = eng::ui::ListView::create();
    if (titles) {
        titles->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        // The row is for display and does not scroll under the finger. Six cells of 68 with five
        // gaps of 16 take 488 design units, which fits the width of 498.
        titles->setTouchEnabled(false);
        titles->setBounceEnabled(true);
        titles->setBackGroundImageScale9Enabled(true);
        // Anchored at its left middle, the row keeps its left edge at 420 however many icons it
        // gets.
        titles->setAnchorPoint(eng::Vec2(0, 0.5f));
        titles->setItemsMargin(VisibleRect::getSinglePointByDesign(16));
        titles->setContentSize(VisibleRect::getSizeByDesign(498, 97));
        titles->setPosition(topPos(420, 926));
        titles->setName("titleList");
        addChild(titles);
        for (int i = 0; i < 6; ++i) {
            // Keys 3001 to 3006 run parallel to the frame table. For i = 2 the key is 3003, the
            // picture rank_icon_office.png and the tag kFirstTitleButton + 2. A key that was not
            // stored reads as -1 and is skipped like a 0, so the titles held close up without
            // gaps.
            if (defaults()->getIntegerForKey(std::to_string(3001 + i).c_str(), -1) <= 0) continue;
            eng::ui::Layout* cell = eng::ui::Layout::create();
            cell->setContentSize(VisibleRect::getSizeByDesign(68, 64));
            eng::Scale9Sprite* holder = eng::Scale9Sprite::create();
            holder->setContentSize(VisibleRect::getSizeByDesign(68, 64));
            holder->setPosition(eng::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
            cell->addChild(holder);
            if (ZQTouchSprite* icon = makeButton(this, kTitleFrames[i], true, kFirstTitleButton + i)) {
                // The icon is shrunk inside a cell of fixed size, so the spacing of the row does
                // not depend on the pictures.
                icon->setScale(0.8f);
                icon->setPosition(eng::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
                holder->addChild(icon);
            }
            titles->pushBackCustomItem(cell);
        }
    }

    // Must start as null, because addCounter leaves it untouched when the counter or its star
    // cannot be made.
    eng::Sprite* goldStar = nullptr;
    if (eng::Node* gold = addCounter(kGoldButton, "Lobby1CoinBg.png", 804, 1014, &goldStar)) {
        // The name plate's sparkle falls in the gold star's light.
        eng::ParticleSnow* snow = plate ? eng::ParticleSnow::create() : nullptr;
        if (snow) {
            // The snow borrows the star's texture. Without a star it keeps the texture it was
            // created with.
            if (goldStar) snow->setTexture(goldStar->getTexture());
            eng::Size ps = plate->getContentSize();
            snow->setPosition(eng::Vec2(ps.width * 0.72f, ps.height * 0.62f));
            plate->addChild(snow, 100);
        }
        m_pGoldLabel = eng::Label::createWithTTF("100,000", kFont, VisibleRect::getSinglePointByDesign(36));
        if (m_pGoldLabel) {
            m_pGoldLabel->setHorizontalAlignment(eng::TextHAlignment::CENTER);
            m_pGoldLabel->setVerticalAlignment(eng::TextVAlignment::CENTER);
            m_pGoldLabel->setTextColor(eng::Color4B(255, 246, 0, 255));
            eng::Size s = gold->getContentSize();
            m_pGoldLabel->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.49f));
            // The balance goes through the same reading and formatting as in updataUserInfo, so a
            // refresh does not change how the amount looks. A change to one place has to be made
            // in the other.
            m_pGoldLabel->setString(FactoryTools::formatMoney2(StringTool::readBalance(user->getGameGold())));
            gold->addChild(m_pGoldLabel);
        }
    }
    if (eng::Node* diamonds = addCounter(kDiamondButton, "Lobby1DiamBg.png", 1188, 1014)) {
        m_pDiamondLabel = eng::Label::createWithTTF("100,000", kFont, VisibleRect::getSinglePointByDesign(36));
        if (m_pDiamondLabel) {
            m_pDiamondLabel->setHorizontalAlignment(eng::TextHAlignment::CENTER);
            m_pDiamondLabel->setVerticalAlignment(eng::TextVAlignment::CENTER);
            m_pDiamondLabel->setTextColor(eng::Color4B(255, 246, 0, 255));
            eng::Size s = diamonds->getContentSize();
            m_pDiamondLabel->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.49f));
            m_pDiamondLabel->setString(FactoryTools::formatMoney2(StringTool::readBalance(user->getGameDiamond())));
            diamonds->addChild(m_pDiamondLabel, 4);
        }
    }

    eng::Size visible = visibleSize();
    m_pTableBtn = makeButton(this, "tableBtn.png", true, kPrizeWheelButton);
    if (m_pTableBtn) {
        // The wheel and the gift bag are placed by shares of the visible size, not by design x, so
        // they keep their distance from the right edge in proportion to the screen.
        m_pTableBtn->setPosition(eng::Vec2(visible.width * 0.86f, visible.height * 0.92f));
        addChild(m_pTableBtn, 5);
    }
    if (ZQTouchSprite* bag = makeButton(this, "hall_icon_giftbag.png", true, kGiftBagButton)) {
        bag->setPosition(eng::Vec2(visible.width * 0.77f, visible.height * 0.92f));
        addGlow(bag, 10088);
        // A missing "Discount" entry reads as "0", so the bag stays hidden until some other value
        // has been stored. It is created even when hidden. The value is read here once;
        // updataUserInfo does not look at it again.
        bag->setVisible(defaults()->getStringForKey("Discount", "0") != "0");
        addChild(bag, 5);
    }
    if (ZQTouchSprite* welfare = makeButton(this, "fuLiBtn.png", true, kWelfareButton)) {
        welfare->setPosition(topPos(110, 801));
        // The dot waits hidden under kRedDotTag; updataUserInfo finds it by that tag and decides
        // whether it shows.
        if (eng::Sprite* dot = redDot(welfare, 136, 125, 1, kRedDotTag)) dot->setVisible(false);
        addChild(welfare, 5);
    }
    m_Btn_showAD = makeButton(this, "res/Images/Common/btn_showAD.png", false, kAdVideoButton);
    if (m_Btn_showAD) {
        // Hidden first and revealed below when the ad status is 1. In that case the ad reward
        // information is also asked for at once, and the button gets its glow and pulse.
        m_Btn_showAD->setVisible(false);
        m_Btn_showAD->setPosition(topPos(321, 801));
        addChild(m_Btn_showAD, 5);
        if (user->getAdStatus() == 1) {
            m_Btn_showAD->setVisible(true);
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::AdReward, 1, 1);
            addGlow(m_Btn_showAD, -1);
            m_Btn_showAD->runAction(pulse());
        }
    }
    return true;
}

// Builds the button of one balance with a twinkling star on it and returns it, so that the caller
// can add the amount. When the button cannot be made it returns null and does not write starOut.
eng::Node* TopBarLayer::addCounter(int tag, const char* frame, float x, float y, eng::Sprite** starOut) {
    ZQTouchSprite* counter = makeButton(this, frame, true, tag);
    if (!counter) return nullptr;
    counter->setPosition(topPos(x, y));
    addChild(counter, 5);
    if (eng::Sprite* star = eng::Sprite::create("res/Images/Common/xingguang.png")) {
        eng::Size s = counter->getContentSize();
        star->setPosition(eng::Vec2(s.width * 0.22f, s.height * 0.62f));
        // A spawn lasts as long as its longest part, so one round takes 2 + 2 + 2 + 2 + 3 = 11
        // seconds. The star fades in during the first second and is gone 7 seconds in, which
        // leaves it dark for about 4 seconds before the next round.
        star->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::Spawn::create(eng::FadeIn::create(1.f), eng::RotateBy::create(2.f, 360)),
                                  eng::RotateBy::create(2.f, 360), eng::RotateBy::create(2.f, 360),
                                  eng::Spawn::create(eng::FadeOut::create(1.f), eng::RotateBy::create(2.f, 360)),
                                  eng::DelayTime::create(3.f))));
        counter->addChild(star, 100);
        if (starOut) *starOut = star;
    }
    return counter;
}

// The three labels are written together so that they cannot drift apart in text or colour. Labels
// that could not be created are skipped.
void TopBarLayer::setNames(const std::string& nickname, bool red) {
    // No fixed buffer: a long nickname is shown whole.
    std::string name = nameText(nickname);
    for (eng::Label* l : {m_pNameLabel, m_pNameLabel2, m_pNameLabel3}) {
        if (!l) continue;
        l->setString(name);
        l->setTextColor(red ? kRed : kBeige);
    }
}

// Copies the current UserData into the nodes that exist and creates none. It can run with the
// welfare panel open or closed.
void TopBarLayer::updataUserInfo() {
    UserData* user = UserData::getInstance();
    int grade = user->getVipGrade();
    if (m_pVipLabel) m_pVipLabel->setString(std::to_string(grade));
    if (m_pVipBtn) m_pVipBtn->loadTextureNormal(UserData::getVipIconName(grade));
    // One condition drives both badge and name. Grade 3 and active gives a lit badge and a red
    // name; grade 3 but lapsed gives a dimmed badge and a beige name.
    bool dim = grade <= 0 || user->getVipStatus() != VipState::Active;
    if (m_pVipBtn) m_pVipBtn->setBright(!dim);
    setNames(user->getNickname(), !dim);
    if (m_pGoldLabel) m_pGoldLabel->setString(FactoryTools::formatMoney2(StringTool::readBalance(user->getGameGold())));
    if (m_pDiamondLabel) m_pDiamondLabel->setString(FactoryTools::formatMoney2(StringTool::readBalance(user->getGameDiamond())));
    if (m_pHeadFrame) m_pHeadFrame->loadTextureNormal(UserData::getHeadFramePic(user->getIconFrameID()));
    if (m_pHeadIcon) m_pHeadIcon->setTexture(ProfileRules::headPicture(user->getIconID()));
    // These buttons exist only while the panel is open. This changes their visibility alone; the
    // panel's width and the places of its buttons are settled when showFuLi builds it.
    if (m_OfficeFuLiBg) {
        if (eng::Node* card = m_OfficeFuLiBg->getChildByTag(kPrivilegeCardButton))
            if (eng::Node* dot = card->getChildByTag(kRedDotTag)) dot->setVisible(user->getIsTequan());
        if (eng::Node* fund = m_OfficeFuLiBg->getChildByTag(kFundButton))
            if (eng::Node* dot = fund->getChildByTag(kRedDotTag)) dot->setVisible(user->getIsFund());
        if (m_pLiBaoBtn) m_pLiBaoBtn->setVisible(user->getFirstCharge() == 1);
    }
    // The welfare button carries a combined dot: it lights when either the privilege cards or the
    // fund has something to show, since their own dots cannot be seen while the panel is closed.
    if (eng::Node* welfare = getChildByTag(kWelfareButton))
        if (eng::Node* dot = welfare->getChildByTag(kRedDotTag)) dot->setVisible(user->getIsTequan() || user->getIsFund());
}

void TopBarLayer::showFuLi() {
    // A second panel would overwrite the pointer to the first, and closeFuLi could then no longer
    // remove that one.
    if (m_OfficeFuLiBg) return;
    UserData* user = UserData::getInstance();
    eng::Scale9Sprite* panel = eng::Scale9Sprite::createWithSpriteFrameName("iconListBg.png");
    if (!panel) return;
    panel->setContentSize(VisibleRect::getSizeByDesign(588, 168));
    panel->setPosition(topPos(556, 793));
    // Order 1000 lifts the panel over the bar's buttons and plate, which use orders up to 5.
    addChild(panel, 1000, kWelfarePanelTag);
    m_OfficeFuLiBg = panel;

    if (ZQTouchSprite* card = makeButton(this, "hall_icon_tequan.png", true, kPrivilegeCardButton)) {
        // From here on the positions count from the panel's lower left corner. Their y is still
        // scaled by the visible height of the screen, not by the height of the panel.
        card->setPosition(topPos(127, 75));
        panel->addChild(card);
        m_mTeHotNode = redDot(card, 110, 105, 1, kRedDotTag);
        if (m_mTeHotNode) m_mTeHotNode->setVisible(user->getIsTequan());
    }
    if (ZQTouchSprite* fund = makeButton(this, "hall_icon_fund.png", true, kFundButton)) {
        fund->setPosition(topPos(265, 70));
        panel->addChild(fund);
        m_mHotNode = redDot(fund, 110, 105, 1, kRedDotTag);
        if (m_mHotNode) m_mHotNode->setVisible(false);
    }
    std::string officePack = defaults()->getStringForKey("OfficePack", "0");
    if (ZQTouchSprite* office = makeButton(this, "hall_icon_libao.png", true, kOfficePackButton)) {
        office->setPosition(topPos(416, 75));
        // The button is made either way and merely hidden when the stored value is "0", which is
        // also what a missing entry gives.
        office->setVisible(officePack != "0");
        panel->addChild(office);
    }
    m_pLiBaoBtn = makeButton(this, "hall_icon_bag.png", true, kFirstPurchaseButton);
    if (m_pLiBaoBtn) {
        m_pLiBaoBtn->setPosition(topPos(606, 75));
        m_pLiBaoBtn->setVisible(user->getFirstCharge() == 1);
        addGlow(m_pLiBaoBtn, 10088);
        panel->addChild(m_pLiBaoBtn);
    }
    // The width follows the number of visible buttons: 728 for four, 538 for three and 368 for
    // two. The centre moves along with it, from 556 to 496 to 386, which holds the left edge near
    // the welfare button. A combination not listed keeps the 588 set above.
    int first = user->getFirstCharge();
    if (officePack == "1" && first == 1) {
        panel->setContentSize(VisibleRect::getSizeByDesign(728, 168));
        panel->setPosition(topPos(556, 793));
    } else if (officePack == "0" && first == 1) {
        panel->setContentSize(VisibleRect::getSizeByDesign(538, 168));
        panel->setPosition(topPos(496, 793));
        // With the office pack hidden, the first-purchase button takes over its slot at 416; at
        // 606 it would lie beyond the edge of a panel 538 wide.
        if (m_pLiBaoBtn) m_pLiBaoBtn->setPosition(topPos(416, 70));
    } else if (officePack == "1" && first == 0) {
        panel->setContentSize(VisibleRect::getSizeByDesign(538, 168));
        panel->setPosition(topPos(496, 793));
    } else if (officePack == "0" && first == 0) {
        panel->setContentSize(VisibleRect::getSizeByDesign(368, 168));
        panel->setPosition(topPos(386, 793));
    }
}

// Harmless when the panel is already closed, so callers need not check first. Removing the panel
// takes its buttons and dots with it. The pointers to them are therefore cleared in the same step,
// or updataUserInfo would reach into destroyed nodes.
void TopBarLayer::closeFuLi() {
    if (!m_OfficeFuLiBg) return;
    m_OfficeFuLiBg->removeFromParent();
    m_OfficeFuLiBg = nullptr;
    m_pLiBaoBtn = nullptr;
    m_mHotNode = nullptr;
    m_mTeHotNode = nullptr;
}

void TopBarLayer::onTouchSpritePrs(eng::Ref* sender) {
    // While a window of order 200 is open, presses on the bar are ignored, so windows do not pile
    // up.
    if (windowOpen()) return;
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    // The tag is read before closeFuLi runs, because the sender may be a button of the panel and
    // go away with it. The node is not used after that point.
    int tag = node->getTag();
    // The welfare button is a toggle and must return before the closeFuLi below. Otherwise the
    // panel it has just opened would be closed again at once.
    if (tag == kWelfareButton) {
        if (m_OfficeFuLiBg)
            closeFuLi();
        else
            showFuLi();
        return;
    }
    closeFuLi();
    UserData* user = UserData::getInstance();
    switch (tag) {
        case kMenuButton:
            eng::log("topBar menu button press!");
            break;
        case kHeadButton:
            eng::log("top bar head frame click!");
            UmengUtils::event("lobby_personal_button");
            openWindow(UserInfoLayer2::createWithUserid(std::to_string(user->getUserID()), kOwnProfileMode), 200, LobbyTag::Profile);
            // Opening the profile answers the hint, so the 10 second timer is swapped for one of
            // 0.1 seconds.
            if (m_BindTip) {
                unschedule(&TopBarLayer::tipTimer);
                scheduleOnce(&TopBarLayer::tipTimer, 0.1f);
            }
            break;
        case kGoldButton:
            eng::log("topBar coin add button press!");
            UmengUtils::event("lobby_gold_button");
            // The loading display appears at once, while the request itself waits for a second.
            GlobalView::getInstance()->showLoading();
            scheduleOnce(&TopBarLayer::requestJBCharge, 1.f);
            break;
        case kDiamondButton:
            eng::log("topBar diam add button press!");
            UmengUtils::event("lobby_Diamonds_button");
            GlobalView::getInstance()->showLoading();
            scheduleOnce(&TopBarLayer::requestZSCharge, 1.f);
            break;
        case kBroadcastButton:
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::BroadcastOffer);
            break;
        case kVipButton:
            openWindow(VipLayer::create(), 200, LobbyTag::Vip);
            break;
        case kPrivilegeCardButton:
            // The card data is requested before the window is created, and the window opens
            // without waiting for the reply.
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::RightCards);
            openWindow(TequanLayer::create(0), 200, LobbyTag::PrivilegeCards);
            break;
        case kFundButton:
            openWindow(FundLayer::create(), 200, LobbyTag::Fund);
            break;
        case kFirstPurchaseButton:
            // This asks for an address and opens no window here. The size requested depends on the
            // retina flag.
            MsgCommonRequest::sendRequestMediaURL(MediaAsk::FirstPurchase, user->getUserID(), 0,
                                                  user->getpIsMyGameRetina() ? MediaAsk::RetinaSize
                                                                             : MediaAsk::StandardSize);
            break;
        case kGiftBagButton:
            openWindow(GiftBagLayer::create(), 200, LobbyTag::GiftPacks);
            break;
        case kPrizeWheelButton:
            // The wheel is looked up by its tag because windowOpen does not see order 300; without
            // this, repeated presses would stack wheels. It also stops when no scene is running.
            if (!runningScene() || runningScene()->getChildByTag(LobbyTag::PrizeWheel)) break;
            if (TurnplateLayer* wheel = TurnplateLayer::create(TurnplateLayer::kGold)) {
                wheel->setName("turnplateLayer");
                openWindow(wheel, 300, LobbyTag::PrizeWheel);
            }
            break;
        case kOfficePackButton:
            openWindow(OfficeGiftLayer::create(), 200, LobbyTag::OfficeGiftPacks);
            break;
        case kAdVideoButton:
            // The video starts only if one is ready. Otherwise the player gets a toast and the
            // button stays as it is, so the press can be repeated.
            if (PlatformUtils::isAdReadyToDisplay()) {
                eng::log("isLoaded------->>%x", 1);
                PlatformUtils::showVideoAd2(adVideoParam);
            } else {
                eng::log("not isLoaded------->>%x", 0);
                ZQToast::makeText(adNotReadyTip, 5);
            }
            break;
        default:
            break;
    }
}

// The two requests open the same charge centre and differ in the section asked for, gold or
// diamonds. The unused float is there because scheduleOnce calls a method with the elapsed time.
void TopBarLayer::requestJBCharge(float) { MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Gold); }
void TopBarLayer::requestZSCharge(float) { MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds); }

// Clearing the pointer matters as much as removing the tip: the head button tests it to decide
// whether a hint is left to dismiss. A call with no tip does nothing.
void TopBarLayer::tipTimer(float) {
    if (m_BindTip) m_BindTip->removeFromParent();
    m_BindTip = nullptr;
}

void TopBarLayer::tipTimer2(float) {
    if (m_AchievementTip) m_AchievementTip->removeFromParent();
    m_AchievementTip = nullptr;
}

// showTip does the same removal inline before it shows another tip, so here the pointer may
// already be null.
void TopBarLayer::tipMedalTimer(float) {
    if (m_IconTip) m_IconTip->removeFromParent();
    m_IconTip = nullptr;
}

void TopBarLayer::showAwardTip() {
    // The tip is placed relative to the head frame, so without a frame there is nowhere to put it.
    if (!m_pHeadFrame) return;
    // Calling the timer's method directly clears a tip that is still showing, so at most one award
    // tip exists.
    tipTimer2(0);
    m_AchievementTip = eng::Scale9Sprite::create("res/Images/Common/CommonTipLeft.png");
    if (!m_AchievementTip) return;
    m_AchievementTip->setContentSize(VisibleRect::getSizeByDesign(577, 87));
    eng::Vec2 head = m_pHeadFrame->getPosition();
    // The same rule as for the binding hint, with a narrower box: 577 * 0.6 less half the width
    // leaves the left edge about 58 design units right of the head's centre.
    m_AchievementTip->setPosition(eng::Vec2(head.x + 0.6f * m_AchievementTip->getContentSize().width,
                                            head.y - 0.3f * m_pHeadFrame->getContentSize().height));
    if (eng::Label* l = eng::Label::createWithTTF(zqText("user_award_tip", "UserInfoLayer"), kFont,
                                                  VisibleRect::getSinglePointByDesign(36))) {
        l->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        l->setVerticalAlignment(eng::TextVAlignment::CENTER);
        l->setPosition(VisibleRect::getVec2ByDesign(308, 41));
        m_AchievementTip->addChild(l, 1);
    }
    addChild(m_AchievementTip, kTipZOrder);
    scheduleOnce(&TopBarLayer::tipTimer2, 10.f);
}

void TopBarLayer::showTip(int kind) {
    // The kind becomes part of the text key, rank_icon_tip1 to rank_icon_tip6, so other numbers
    // are turned away before a tip on display is touched.
    if (kind < 1 || kind > 6) return;
    if (m_IconTip) m_IconTip->removeFromParent();
    m_IconTip = nullptr;
    // The old timer has to go along with the old tip. If a tip came at 0 seconds and another at 3,
    // the first timer would remove the second tip at 4, after one second instead of four.
    unschedule(&TopBarLayer::tipMedalTimer);
    eng::Scale9Sprite* tip = eng::Scale9Sprite::create("res/Images/Common/CommonTipTop.png");
    if (!tip) return;
    std::string key = "rank_icon_tip" + std::to_string(kind);
    if (eng::Label* l = eng::Label::createWithTTF(zqText(key.c_str(), "RankLayer"), kFont,
                                                  VisibleRect::getSinglePointByDesign(30))) {
        eng::Size s = tip->getContentSize();
        l->setPosition(eng::Vec2(s.width / 2, s.height / 2));
        tip->addChild(l);
    }
    addChild(tip, 1000, kTitleTipTag);
    m_IconTip = tip;
    scheduleOnce(&TopBarLayer::tipMedalTimer, 4.f);
}

void TopBarLayer::onEnter() {
    eng::Layer::onEnter();
    // Drops cached textures that nothing holds any longer; those still used by a sprite stay.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    setTouchEnabled(true);
    // Swallowing concerns touches this layer claims, which are those where onTouchBegan returns
    // true.
    setSwallowsTouches(true);
}

void TopBarLayer::onExit() {
    setTouchEnabled(false);
    // Listeners registered for this node are removed before the base class leaves the scene, so no
    // touch reaches the bar afterwards.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::Layer::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

bool TopBarLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // A touch that reaches the bar folds the welfare panel away, wherever it lands. With the box
    // at zero size the test below turns down practically every point, so the touch goes on to
    // whatever lies under the bar.
    closeFuLi();
    return touch && getBoundingBox().containsPoint(touch->getLocation());
}
