/*
 * Draws one opponent's seat, mirrored for the right side, and tracks how many cards he holds.
 * create builds the nodes once with neutral content; updateUserInfo fills them from the seat's
 * fields, dealAction starts a hand and updateLeftCardCount follows each change to it. The count
 * lives in m_LeftPokersCount, m_pCurCardCount and the cardBacks list, which dealAction sets to the
 * same number. The card back on the table belongs to the own seat's desk and is fetched by tag
 * when needed. An opened hand is passed on to the table's MingPaiLayer, and resetHead and
 * resetAllData empty the seat's view and data.
 */
#include "View/GameScene/Seats/NpcPlayer.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/LogUtil.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQShanderFactory.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "View/GameScene/Cards/CardsGroup.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/MingPaiLayer.h"
#include "View/GameScene/Seats/OutCardLayer.h"
#include "View/GameScene/Seats/SeatRules.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "ui/ImageView.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/VipState.h"

namespace {

eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }
int roomType() { return GameLogicManager::getInstance()->getCurRoomType(); }

}  // namespace

NpcPlayer* NpcPlayer::create(bool right) {
    NpcPlayer* seat = new NpcPlayer();
    if (seat->init(right)) {
        seat->autorelease();
        return seat;
    }
    delete seat;
    return nullptr;
}

// The side must be stored before anything is built, because positions and mirroring depend on it.
// A missing status picture makes the whole seat fail.
bool NpcPlayer::init(bool right) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    m_pIsRightDirect = right;
    createView();
    return createPlayStatus();
}

// statusMarks holds the addresses of the member pointers, so each entry is dereferenced to get the
// sprite itself.
std::vector<eng::Sprite*> NpcPlayer::getStatusMarks() const {
    std::vector<eng::Sprite*> marks;
    for (eng::Sprite* const* mark : statusMarks) marks.push_back(*mark);
    return marks;
}

void NpcPlayer::createView() {
    const eng::Size vis = visible();
    const bool retina = UserData::getInstance()->getpIsMyGameRetina();
    cardCountLabel = eng::Label::createWithBMFont("res/Fonts/myCardBackNum.fnt", "", eng::TextHAlignment::CENTER);
    cardCountLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    cardCountLabel->setScale(0.8f);
    cardCountLabel->setVisible(false);
    cardCountLabel->setPosition(DP(m_pIsRightDirect ? 1525 : 385, retina ? 616 : 603));
    // The label gets no parent here and would be freed by the autorelease pool; this reference
    // keeps it alive until the destructor releases it.
    cardCountLabel->retain();

    m_lKnock = ZQTouchSprite::createWithSpriteFrameName("Common2Close.png", this,
                                                        zq_press_selector(NpcPlayer::onTouchSpriteDepress));
    if (m_lKnock) {
        m_lKnock->setScale(0.8f);
        // The right seat is measured from the screen's right edge, so the button keeps its
        // distance to that edge at any width.
        m_lKnock->setPosition(m_pIsRightDirect ? eng::Vec2(vis.width - D(100), D(900)) : DP(100, 900));
        addChild(m_lKnock, 1001, kKnockTag);
    }

    infoPanel = eng::Node::create();
    panelBack = eng::Sprite::createWithSpriteFrameName("noname1.png");
    if (panelBack) {
        // One picture serves both sides; a negative x scale mirrors it for the right seat.
        if (m_pIsRightDirect) panelBack->setScaleX(-1);
        infoPanel->addChild(panelBack, 1);
    }
    addChild(infoPanel, 3);

    eng::Label* name = eng::Label::createWithSystemFont("", "", D(24), eng::Size::ZERO, eng::TextHAlignment::LEFT,
                                                        eng::TextVAlignment::CENTER);
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setColor(eng::Color3B::WHITE);
    infoPanel->addChild(name, 1, kNameTag);
    // In a private room this icon node does not exist, which is why later lookups by kGoldIconTag
    // test for null.
    if (roomType() != RoomPlay::Private) {
        if (eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("CommonGoldSmall.png"))
            infoPanel->addChild(icon, 1, kGoldIconTag);
    }
    eng::Label* gold = eng::Label::createWithSystemFont(" ", kFont, D(36), eng::Size::ZERO, eng::TextHAlignment::LEFT,
                                                        eng::TextVAlignment::CENTER);
    gold->setAnchorPoint(eng::Vec2(0, 0.5f));
    gold->setColor(eng::Color3B(255, 249, 182));
    infoPanel->addChild(gold, 1, kGoldTag);

    // Grade 0, level 0 is only a starting picture; updateUserInfo sets the one that fits the
    // player.
    gradeBadge = eng::Sprite::createWithSpriteFrameName(UserData::getOfficeGradePic(0, 0));
    if (gradeBadge) {
        gradeBadge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        gradeBadge->setScale(0.69f);
        gradeBadge->setPosition(DP(-5.5f, 49.5f));
        infoPanel->addChild(gradeBadge, 1000);
    }
    // The badge starts without a picture and gets its frame from updateUserInfo, which also places
    // the level number once the size is known.
    vipBadge = eng::Sprite::create();
    vipBadge->setPosition(DP(-77.5f, 53.5f));
    infoPanel->addChild(vipBadge, 1000);
    vipLevelLabel = eng::Label::createWithTTF("0", kFont, D(36));
    vipLevelLabel->setColor(eng::Color3B::WHITE);
    vipLevelLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    vipBadge->addChild(vipLevelLabel);

    KeepwinBg = eng::ui::ImageView::create("hall_icon_win.png", eng::ui::Widget::TextureResType::PLIST);
    KeepwinBg->setTouchEnabled(true);
    KeepwinBg->addTouchEventListener(
        [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { clickOnKeepwin(sender, int(type)); });
    keepWinLabel = eng::Label::createWithBMFont("res/Fonts/keepWinNum.fnt", "", eng::TextHAlignment::RIGHT);
    keepWinLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    keepWinLabel->setPosition(retina ? eng::Vec2(43, 16) : eng::Vec2(21, 0));
    KeepwinBg->addChild(keepWinLabel, 1);
    infoPanel->addChild(KeepwinBg, 100);

    // This needs the panel's children to exist already, and it sets the starting height that a
    // left landlord's panel later keeps.
    setNpcPanelPosition(false);
    KeepwinBg->setPosition(DP(m_pIsRightDirect ? 50.f : -40.f, 350));
    m_nCircleCenter =
        m_pIsRightDirect ? eng::Vec2(vis.width - D(117), vis.height - D(126)) : eng::Vec2(D(117), vis.height - D(126));
    // The winning-streak badge is shown in classic and wildcard rooms only.
    KeepwinBg->setVisible(roomType() == RoomPlay::Classic || roomType() == RoomPlay::Wildcard);

    m_pJiaBeiSprite = eng::Sprite::create();
    m_pJiaBeiSprite->setPosition(m_pIsRightDirect ? eng::Vec2(D(1829), vis.height - D(152))
                                                  : eng::Vec2(D(91), vis.height - D(152)));
    addChild(m_pJiaBeiSprite, 100);
    m_pJiaBeiSprite->setVisible(false);
    if (m_lKnock) m_lKnock->setVisible(false);
}

// Creates the status pictures and keeps a reference to each, since they get no parent here. If one
// is missing, create deletes the seat and the destructor releases those already stored.
bool NpcPlayer::createPlayStatus() {
    const eng::Size vis = visible();
    for (int i = 0; i < 11; ++i) {
        eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(kStatusPictures[i]);
        if (!mark) return false;
        mark->retain();
        float x = m_pIsRightDirect ? vis.width - D(541) : D(541);
        // This one mark is moved a little further towards the middle of the table: on the left
        // from 541 to 581 design units, on the right by another 30 away from the edge.
        if (statusMarks[i] == &statusSuperJiabei) x += m_pIsRightDirect ? -D(30) : D(40);
        mark->setPosition(x, D(642));
        *statusMarks[i] = mark;
    }
    hidePlayStatus();
    return true;
}

// The marks and the count label are kept by reference: they live on the own seat's desk.
NpcPlayer::NpcPlayer() = default;

// Gives back the references taken in createPlayStatus and createView. The null tests matter when
// init stopped partway.
NpcPlayer::~NpcPlayer() {
    for (eng::Sprite** mark : statusMarks)
        if (*mark) (*mark)->release();
    if (cardCountLabel) cardCountLabel->release();
}

// Places the panel and then its texts, whose offsets are the same on both sides. The landlord flag
// matters on the left only.
void NpcPlayer::setNpcPanelPosition(bool landlord) {
    const eng::Size vis = visible();
    if (m_pIsRightDirect)
        infoPanel->setPosition(vis.width * 0.94f, vis.height * 0.5f + D(90));
    else if (!landlord)
        infoPanel->setPosition(DP(112, 630));
    else
        infoPanel->setPositionX(D(112));
    if (eng::Node* icon = infoPanel->getChildByTag(kGoldIconTag)) icon->setPosition(DP(-79.5f, -17.5f));
    if (eng::Node* name = infoPanel->getChildByTag(kNameTag)) name->setPosition(DP(-47.5f, 20.5f));
    if (eng::Node* gold = infoPanel->getChildByTag(kGoldTag)) gold->setPosition(DP(-47.5f, -17.5f));
}

void NpcPlayer::updateUserInfo(bool resetFigure) {
    // An id of 0 or less means that nobody sits here; the nodes are then left as they are.
    if (m_Userid <= 0) return;
    if (resetFigure) updateRole(kFigureRoleFarmer);
    infoPanel->setVisible(true);
    const int type = roomType();
    if (auto* gold = dynamic_cast<eng::Label*>(infoPanel->getChildByTag(kGoldTag))) {
        auto* icon = dynamic_cast<eng::Sprite*>(infoPanel->getChildByTag(kGoldIconTag));
        // Match and private rooms show points, each from its own field; the other rooms show the
        // money the player came in with. The icon changes along with the number.
        if (type == RoomPlay::Match || type == RoomPlay::Private) {
            const int points = type == RoomPlay::Match ? m_MatchPoints : int(m_InvitePoints);
            gold->setString(SeatRules::pointsText(points));
            if (icon) {
                icon->setSpriteFrame("matchFen.png");
                icon->setVisible(true);
            }
        } else {
            gold->setString(FactoryTools::formatMoney(StringTool::readBalance(m_EnterCash)));
            if (icon) {
                icon->setSpriteFrame("CommonGoldSmall.png");
                icon->setVisible(true);
            }
        }
    }
    if (gradeBadge) gradeBadge->setSpriteFrame(UserData::getOfficeGradePic(m_Grade, m_OfficeLevel));
    if (keepWinLabel) keepWinLabel->setString(std::to_string(m_ZoneKeepWin));
    if (auto* name = dynamic_cast<eng::Label*>(infoPanel->getChildByTag(kNameTag))) {
        // Red needs both a level of at least 1 and an active status; otherwise the name goes back
        // to white, as the label is reused for the next player.
        name->setColor(m_Vip >= 1 && m_VipStatus == VipState::Active ? eng::Color3B(255, 0, 0) : eng::Color3B::WHITE);
        name->setString(m_NickName);
    }
    // The frame comes first because the badge's size, from which the number is placed, depends on
    // it.
    vipBadge->setSpriteFrame(UserData::getVipIconName(m_Vip));
    vipBadge->setScale(0.55f);
    const eng::Size badge = vipBadge->getContentSize();
    vipLevelLabel->setPosition(badge.width * 0.7f, badge.height * 0.25f);
    vipLevelLabel->setString(std::to_string(m_Vip));
    // The badge turns grey below level 1 or after a lapse. The normal branch is needed as well, to
    // undo the grey left by an earlier update.
    if (m_Vip < 1 || m_VipStatus == VipState::Lapsed)
        ZQShanderFactory::convSpriteGray(vipBadge);
    else
        ZQShanderFactory::convSpriteNormal(vipBadge);
}

// Returns null when the own seat or its desk is not there, so callers have to test the result.
eng::Node* NpcPlayer::deskCardBack() const {
    GamePlayerLayer* own = GameLogicManager::getInstance()->getpUIGamePlayerLayer();
    eng::Sprite* desk = own ? own->getImgDesk() : nullptr;
    return desk ? desk->getChildByTag(m_pIsRightDirect ? kRightCardBackTag : kLeftCardBackTag) : nullptr;
}

// At zero cards the number and the card back disappear together. Match rooms hide the number after
// this call, since it would make the number visible again.
void NpcPlayer::showCount() {
    cardCountLabel->setString(std::to_string(m_pCurCardCount));
    const bool any = m_pCurCardCount >= 1;
    cardCountLabel->setVisible(any);
    if (eng::Node* back = deskCardBack()) back->setVisible(any);
}

// Starts a hand of count cards; the second argument is not used. In a match room the number is
// shown at first and hidden when the turning animation ends.
void NpcPlayer::dealAction(int count, bool) {
    m_LeftPokersCount = m_pCurCardCount = count;
    showCount();
    if (roomType() == RoomPlay::Match) {
        startOrbitAction();
        ZQToast::makeText("比赛房，牌数多于3张时不显示当局牌数", 4);
    }
    // Backs left from the previous hand must go before new ones are added, or the list would no
    // longer match the count. This also closes an opened hand.
    cleanPoker();
    for (int i = 0; i < count; ++i) cardBacks.pushBack(eng::Sprite::createWithSpriteFrameName("npcCard.png"));
}

// A negative delta means cards played, a positive one cards received. With 17 cards, -2 removes
// two backs and shows 15; 0 takes the first branch and only refreshes the number.
void NpcPlayer::updateLeftCardCount(int delta) {
    const bool debug = eng::Configuration::getInstance()->getBool("isDebug", false);
    if (debug) eng::log("%s----------------> %d", m_pIsRightDirect ? "RightChangeCount" : "LeftChangeCount", delta);
    m_LeftPokersCount += delta;
    if (debug) eng::log("debug log(NpcPlayer)------------------->>line 617 PokersCount = %d", m_LeftPokersCount);
    if (delta < 1) {
        const int n = -delta;
        // A play larger than the list of backs is not applied to the list or to the shown count,
        // which keeps the erase loop from running past the end.
        if (int(cardBacks.size()) < n) return;
        for (int i = 0; i < n; ++i) cardBacks.erase(0);
        m_pCurCardCount -= n;
        if (!m_pIsRightDirect && int(cardBacks.size()) != m_pCurCardCount) {
            LogUtil::getInstance()->writeLog(LEVEL_INFO, "playPoker", "牌张数不一致 （%d,%d） 出%d张牌的时候",
                                             m_pCurCardCount, int(cardBacks.size()), n);
        }
        showCount();
        // In a match room going from 6 to 4 cards hides the number, while going from 5 to 3 shows
        // it.
        if (roomType() == RoomPlay::Match && m_pCurCardCount > 3) cardCountLabel->setVisible(false);
    } else {
        for (int i = 0; i < 3; ++i) cardBacks.pushBack(eng::Sprite::createWithSpriteFrameName("npcCard.png"));
        m_pCurCardCount += delta;
        showCount();
        if (roomType() == RoomPlay::Match && m_pCurCardCount >= 4) cardCountLabel->setVisible(false);
    }
}

void NpcPlayer::startOrbitAction() {
    eng::Node* back = deskCardBack();
    if (!back) return;
    back->runAction(eng::Sequence::create(eng::OrbitCamera::create(1.2f, 1, 0, 0, 90, 0, 0), eng::Hide::create(),
                                          eng::Show::create(), eng::OrbitCamera::create(1.2f, 1, 0, 270, 90, 0, 0),
                                          eng::CallFunc::create([this] { actionIsDownFunc(); })));
}

void NpcPlayer::actionIsDownFunc() {
    // The count is read when the turn ends, so cards played during the animation are taken into
    // account.
    if (m_pCurCardCount > 3) cardCountLabel->setVisible(false);
}

// Drops the list of backs and the opened hand but leaves the counters alone; dealAction relies on
// this, having set them just before.
void NpcPlayer::cleanPoker() {
    cardBacks.clear();
    m_pIsMingpai = false;
    if (MingPaiLayer* panel = MingPaiLayer::ofTable()) panel->closeMingpaiDirt();
}

// Changes data only; the nodes go on showing the old player until resetHead hides them. The
// multiplier's neutral value is 1, not 0.
void NpcPlayer::resetAllData() {
    m_Userid = 0;
    m_PlayMultile = 1;
    figureRole = kFigureRoleFarmer;
    m_HeadImgId = 0;
    m_GamePoints = 0;
    m_MatchPoints = 0;
    m_InvitePoints = 0;
    m_IsQiangdizhu = false;
    m_IsMingpai = false;
    m_LeftPokersCount = 0;
    m_IsInviteOut = false;
    m_IsRecvJiaBei = false;
}

void NpcPlayer::hideUserInfo() {
    infoPanel->setVisible(false);
    m_PlayMultile = 1;
}

void NpcPlayer::resetHead() {
    const bool privateRoom = roomType() == RoomPlay::Private;
    // In a private room the knock-out button is left as it is while a player still sits here and
    // has not been put out. The test reads m_Userid and m_IsInviteOut, so after resetAllData,
    // which zeroes the id, the button is always hidden.
    if (!privateRoom || m_IsInviteOut || m_Userid <= 0) {
        if (m_lKnock) m_lKnock->setVisible(false);
    }
    hideHead();
    removeHead();
    hideUserInfo();
    cardCountLabel->setVisible(false);
    setNpcPanelPosition(false);
}

// The number tells the manager which seat was pressed: 1 for right, 2 for left.
void NpcPlayer::onHeadDepress(eng::Ref*) { GameLogicManager::getInstance()->showPlayerInfo(m_pIsRightDirect ? 1 : 2); }

void NpcPlayer::onSmogAnimEnd() {
    setHeadAfterSmogAnim();
    // Roles below kFigureRoleFarmer get the landlord position of the panel; a farmer's panel does
    // not move.
    if (figureRole < kFigureRoleFarmer) {
        showHead();
        setNpcPanelPosition(true);
    }
}

void NpcPlayer::SetRoleVisible(bool visible) {
    if (visible) showHead();
}

// Played cards and the cards left at the end share one tag, so clearOutCard can remove either
// without knowing which it is.
void NpcPlayer::saveOutCard(OutCardLayer* layer) {
    if (layer) addChild(layer, 150, kPlayedCardsTag);
}

void NpcPlayer::saveLeftCard(CardsGroup* group) {
    if (group) addChild(group, 150, kPlayedCardsTag);
}

void NpcPlayer::clearOutCard() {
    // A lookup by tag finds one child at a time. It runs twice because a played group and a group
    // of left cards may both be present.
    if (eng::Node* played = getChildByTag(kPlayedCardsTag)) played->removeFromParentAndCleanup(true);
    if (eng::Node* played = getChildByTag(kPlayedCardsTag)) played->removeFromParentAndCleanup(true);
}

void NpcPlayer::noticficationMingpai(std::vector<PokerObject*>* cards) {
    m_pIsMingpai = true;
    if (MingPaiLayer* panel = MingPaiLayer::ofTable()) {
        // The hand is loaded before it is shown, because drawing works from the panel's own copy.
        panel->wakeupMingpaiDirt(cards);
        panel->showMingpaiBtnLogic();
    }
}

void NpcPlayer::onTouchSpriteDepress(eng::Ref* sender) {
    auto* button = dynamic_cast<ZQTouchSprite*>(sender);
    // Only this seat's own knock-out button passes; the request then names the seated user and his
    // invite seat.
    if (!button || button != m_lKnock || button->getTag() != kKnockTag) return;
    GameLogicManager::getInstance()->GameInviteKnockOutCallBack(m_Userid, m_InviteSeatId);
}

void NpcPlayer::clickOnKeepwin(eng::Ref*, int touchType) {
    // Only a completed tap counts, and taps are ignored while a bubble is up, so bubbles cannot
    // pile up.
    if (touchType != int(eng::ui::Widget::TouchEventType::ENDED) || keepWinTip) return;
    keepWinTip = eng::Scale9Sprite::create("res/Images/Common/CommonTipLeft.png");
    if (!keepWinTip) return;
    keepWinTip->setContentSize(VisibleRect::getSizeByDesign(530, 87));
    KeepwinBg->addChild(keepWinTip, 1000);
    eng::Label* text = eng::Label::createWithTTF("当前房间连胜，可获得连胜奖励！", kFont, D(30), eng::Size::ZERO,
                                                 eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    text->setColor(eng::Color3B::WHITE);
    text->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size size = keepWinTip->getContentSize();
    text->setPosition(size.width / 2, size.height / 2);
    keepWinTip->addChild(text);
    if (m_pIsRightDirect) {
        // The bubble's picture points left; mirrored, it points at the right seat's badge, and its
        // text, mirrored with it, is mirrored back so that it does not read backwards.
        keepWinTip->setScaleX(-1);
        text->setScaleX(-1);
        keepWinTip->setPosition(DP(-280, 40));
    } else {
        keepWinTip->setPosition(DP(360, 40));
    }
    // The bubble removes itself after three seconds.
    scheduleOnce(&NpcPlayer::removeKeepwinTip, 3.0f);
}

void NpcPlayer::removeKeepwinTip(float) {
    if (!keepWinTip) return;
    keepWinTip->removeFromParentAndCleanup(true);
    // Null is what allows clickOnKeepwin to open the next bubble.
    keepWinTip = nullptr;
}
