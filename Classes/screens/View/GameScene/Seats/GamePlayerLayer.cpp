/*
 * Builds the seat area of the table and keeps its three seats in step with the game. Creation runs
 * createView, createInteractionView and createPlayStatus in that order, and create returns null
 * when the first or the last of them fails. Methods that take a site pick the left opponent for 2
 * and the right one for 1, while the own seat is this layer itself. The desk picture is a child of
 * the left seat and carries both opponents' card counts, status marks and card backs, so it has to
 * exist before those are attached. Touches on the avatar areas go to GameLogicManager as site
 * numbers.
 */
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GameBgLayer.h"
#include "View/GameScene/Seats/MingPaiLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Touch.h"
#include "base/UserDefault.h"
#include "Control/Data/GameRoom.h"

namespace {

eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }
GameLogicManager* logic() { return GameLogicManager::getInstance(); }

// An opacity of 76 out of 255 leaves the black text about 30 percent opaque, so the desk shows
// through it.
eng::Label* deskLabel(const std::string& text, float size) {
    eng::Label* label = eng::Label::createWithTTF(text, kFont, D(size), eng::Size::ZERO, eng::TextHAlignment::CENTER,
                                                  eng::TextVAlignment::CENTER);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setColor(eng::Color3B::BLACK);
    label->setOpacity(76);
    return label;
}

eng::Sprite* warningLight(float x, float y) {
    eng::Sprite* light = eng::Sprite::create("res/Images/GameScene/game_baojin.png");
    if (!light) return nullptr;
    light->setVisible(false);
    light->setPosition(DP(x, y));
    if (eng::Sprite* glow = eng::Sprite::create("res/Images/GameScene/game_deng.png")) {
        const eng::Size size = light->getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        light->addChild(glow);
        glow->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::FadeIn::create(0.8f), eng::FadeOut::create(0.8f))));
    }
    return light;
}

}  // namespace

// The layer joins the autorelease pool only once init has succeeded, so the caller must add it to
// a parent or retain it before the pool drains. After a failed init it is deleted here, which also
// releases the children added so far.
GamePlayerLayer* GamePlayerLayer::create() {
    GamePlayerLayer* layer = new GamePlayerLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

GamePlayerLayer::GamePlayerLayer() { setTouchEnabled(true); }

GamePlayerLayer::~GamePlayerLayer() = default;

// A missing button picture does not stop creation, since makeButton just leaves that pointer null.
// A missing seat, desk or status picture does.
bool GamePlayerLayer::init() {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    if (!createView()) return false;
    createInteractionView();
    return createPlayStatus();
}

void GamePlayerLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::log("GamePlayerLayer::onEnter");
}

void GamePlayerLayer::onExit() {
    eng::LayerColor::onExit();
    setTouchEnabled(false);
    // The countdown is stored in UserData under its key, not in this layer, so it would outlive
    // the scene if it were not deleted here.
    UserData::getInstance()->deleteTimeLineByKey(kClockKey);
    unschedule(&GamePlayerLayer::tick);
    eng::log("GamePlayerLayer::onExit");
}

bool GamePlayerLayer::createView() {
    const eng::Size vis = visible();
    m_npcLeft = NpcPlayer::create(false);
    // The right seat is tried only when the left one exists, so the log line can tell the failed
    // side from m_npcLeft alone.
    m_npcRight = m_npcLeft ? NpcPlayer::create(true) : nullptr;
    if (!m_npcLeft || !m_npcRight) {
        eng::log("GamePlayerLayer: the %s opponent's seat cannot be made; no table", m_npcLeft ? "right" : "left");
        // Keeps the pair whole: after this method either both seats are set or both are null,
        // which lets other methods use them together.
        m_npcLeft = m_npcRight = nullptr;
        return false;
    }
    m_npcLeft->setPosition(0, 0);
    addChild(m_npcLeft, 0);
    m_npcRight->setPosition(0, 0);
    addChild(m_npcRight, 0);

    m_ImgDesk = eng::Sprite::create(kDeskPicture);
    if (!m_ImgDesk) {
        eng::log("GamePlayerLayer: no desk picture %s; no table", kDeskPicture);
        return false;
    }
    m_ImgDesk->setPosition(vis.width * 0.5f, D(346));
    // The desk hangs under the left seat, so hiding or moving that seat takes the desk and
    // everything on it along.
    m_npcLeft->addChild(m_ImgDesk, 1);

    const int type = logic()->getCurRoomType();
    const float deskWidth = m_ImgDesk->getContentSize().width;
    if (type == RoomPlay::Classic || type == RoomPlay::Wildcard) {
        roomNameLabel = deskLabel(ZQDataManager::getInstance()->m_curGameRoom.getName(), 30);
        // The label is a child of the desk, so x is measured from the desk's own left edge and
        // half its width centres the text.
        roomNameLabel->setPosition(deskWidth / 2, vis.height * 0.5f + D(110));
        m_ImgDesk->addChild(roomNameLabel, 1);
    }
    if (type == RoomPlay::Match) {
        matchNameLabel = deskLabel(logic()->getCurJinDu(), 40);
        matchNameLabel->setString("比 赛");
        matchNameLabel->setPosition(deskWidth / 2, D(638));
        m_ImgDesk->addChild(matchNameLabel, 1);
    }

    m_BaojingImg1 = warningLight(159, 746);
    if (m_BaojingImg1) addChild(m_BaojingImg1, 100);
    m_BaojingImg2 = warningLight(1788, 746);
    if (m_BaojingImg2) addChild(m_BaojingImg2, 100);

    // The landlord mark is created inside addButtonToDesk, so it can be placed only after that
    // call. It may still be null when its picture is missing, hence the test.
    addButtonToDesk(m_npcRight);
    if (eng::Sprite* mark = m_npcRight->getLandlordMark()) mark->setPosition(vis.width * 0.96f, vis.height * 0.77f);
    addButtonToDesk(m_npcLeft);
    if (eng::Sprite* mark = m_npcLeft->getLandlordMark()) mark->setPosition(DP(91, 809));

    m_IconShowPic = UserData::getInstance()->getpIconShowPic();
    // This call is what fills m_pPlayerObj; when no figure results, the layer goes on without one.
    setPlayerObj(kPlayerObjBoy, m_IconShowPic);
    if (m_pPlayerObj) {
        m_pPlayerObj->setPosition(DP(140, 261));
        addChild(m_pPlayerObj, 2);
        m_pPlayerObj->play(PlayerObj::kIdle, true, -1, -1);
    }
    return true;
}

// Takes parts that belong to a seat and attaches them to the desk, so m_ImgDesk must already be
// set. The landlord mark is the exception: it goes on this layer at order 2, and the caller
// positions it.
void GamePlayerLayer::addButtonToDesk(NpcPlayer* seat) {
    if (!seat) return;
    if (seat->getCardCountLabel()) m_ImgDesk->addChild(seat->getCardCountLabel(), 101);
    for (eng::Sprite* mark : seat->getStatusMarks())
        if (mark) m_ImgDesk->addChild(mark, 101);
    if (eng::Sprite* flag = eng::Sprite::createWithSpriteFrameName("GameSceneDizhuFlg.png")) {
        seat->setLandlordMark(flag);
        addChild(flag, 2);
        flag->setVisible(false);
    }
    if (eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("npcCard.png")) {
        const bool right = seat->getpIsRightDirect();
        back->setPosition(DP(right ? 1525 : 385, 606));
        // The back lies at order 100, just below the count label and status marks at 101, so these
        // stay readable on top of it. The tag differs per side, which lets either back be found
        // again among the desk's children.
        m_ImgDesk->addChild(back, 100, right ? NpcPlayer::kRightCardBackTag : NpcPlayer::kLeftCardBackTag);
        back->setVisible(false);
    }
}

// Walks two parallel tables: kStatusPictures gives the picture, and statusMarks gives the address
// of the pointer field that receives the sprite. Both need 11 entries in the same order, or a
// status would show the wrong picture.
bool GamePlayerLayer::createPlayStatus() {
    for (int i = 0; i < 11; ++i) {
        eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(kStatusPictures[i]);
        if (!mark) return false;
        // Compares addresses of fields, not sprites, so it works although the fields are not
        // filled yet. Three marks stand at height 581, the ready mark at 331 and the others at
        // 435.
        const bool low =
            statusMarks[i] == &statusMingCard || statusMarks[i] == &statusNotMing || statusMarks[i] == &statusBujiabei;
        mark->setPosition(DP(965, statusMarks[i] == &statusReady ? 331.f : (low ? 581.f : 435.f)));
        addChild(mark, 1);
        *statusMarks[i] = mark;
    }
    // New sprites are visible by default, so all marks are hidden once they exist.
    hidePlayStatus();
    return true;
}

// Brings the table name up to date for the current room type. Labels that createView did not make,
// because the type was different then, are created here on first need; later calls reuse them, so
// no second label piles up on the desk.
void GamePlayerLayer::showRoomName() {
    const int type = logic()->getCurRoomType();
    const eng::Size vis = visible();
    const float deskWidth = m_ImgDesk->getContentSize().width;
    if (type == RoomPlay::Classic || type == RoomPlay::Wildcard) {
        const std::string name = ZQDataManager::getInstance()->m_curGameRoom.getName();
        if (roomNameLabel) {
            roomNameLabel->setVisible(true);
            roomNameLabel->setString(name);
        } else {
            roomNameLabel = deskLabel(name, 30);
            roomNameLabel->setPosition(deskWidth / 2, vis.height * 0.5f + D(110));
            m_ImgDesk->addChild(roomNameLabel, 1);
        }
    }
    if (type == RoomPlay::Private) {
        if (GameBasicScene* scene = logic()->getpUIgameScene()) scene->showInviteRoomName();
    }
    if (type == RoomPlay::Match) {
        ZQToast::makeTextWithHeight(logic()->getCurJinDu(), 4, 0.39f);
        if (matchNameLabel) {
            matchNameLabel->setVisible(true);
            matchNameLabel->setString("比 赛");
        } else {
            matchNameLabel = deskLabel("比 赛", 40);
            matchNameLabel->setPosition(deskWidth / 2, D(638));
            m_ImgDesk->addChild(matchNameLabel, 1);
        }
    }
}

void GamePlayerLayer::updateUserInfo(bool resetFigure) {
    if (m_npcLeft) m_npcLeft->updateUserInfo(resetFigure);
    if (m_npcRight) m_npcRight->updateUserInfo(resetFigure);
    GameBasicScene* scene = logic()->getpUIgameScene();
    // The bar is looked up by tag and checked by type, so a missing scene, a missing bar or
    // another node under that tag just skips the refresh.
    if (auto* bar = scene ? dynamic_cast<RoomInfo*>(scene->getChildByTag(RoomInfo::kTag)) : nullptr)
        bar->updateUserInfo();
}

// The change is signed and not clamped: a count of 17 with a delta of -3 becomes 14.
void GamePlayerLayer::updateLeftCardCount(int delta) { m_LeftPokersCount += delta; }

// Finds the seat by user id, trying the own one first. An id that sits at none of the three seats
// changes nothing.
void GamePlayerLayer::updateLeftCardCountById(int userId, int delta) {
    if (userId == m_Userid)
        updateLeftCardCount(delta);
    else if (m_npcLeft && userId == m_npcLeft->getUserid())
        m_npcLeft->updateLeftCardCount(delta);
    else if (m_npcRight && userId == m_npcRight->getUserid())
        m_npcRight->updateLeftCardCount(delta);
}

void GamePlayerLayer::updateMingpaiDataById(int userId, std::vector<PokerObject*>* cards) {
    NpcPlayer* seat = nullptr;
    if (m_npcLeft && userId == m_npcLeft->getUserid())
        seat = m_npcLeft;
    else if (m_npcRight && userId == m_npcRight->getUserid())
        seat = m_npcRight;
    // Only an opponent who plays with open cards has a panel to update; the own id finds no seat
    // above and ends here too.
    if (!seat || !seat->getpIsMingpai()) return;
    if (MingPaiLayer* panel = MingPaiLayer::ofTable()) panel->removeMingpaiData(userId, cards);
}

// Gives one seat role 1 and the other two role 0, so an earlier landlord is always cleared. Any
// site other than 1 or 2 makes the own seat the landlord. Both opponent seats must exist, as they
// are used without a test. The landlord's background then becomes the room picture.
void GamePlayerLayer::setPlayerRole(PlayerSite landlordSite) {
    Player* landlord = this;
    if (landlordSite == 2) {
        m_npcLeft->updateRole(1);
        updateRole(0);
        m_npcRight->updateRole(0);
        landlord = m_npcLeft;
    } else if (landlordSite == 1) {
        m_npcRight->updateRole(1);
        updateRole(0);
        m_npcLeft->updateRole(0);
        landlord = m_npcRight;
    } else {
        updateRole(1);
        m_npcLeft->updateRole(0);
        m_npcRight->updateRole(0);
    }
    const std::string skin = landlord->getBackGround();
    GameBasicScene* scene = logic()->getpUIgameScene();
    if (auto* bg = scene ? dynamic_cast<GameBgLayer*>(scene->getChildByTag(GameBgLayer::kTag)) : nullptr)
        bg->resetRoomImg(skin);
}

void GamePlayerLayer::hidePlayerStatus(PlayerSite site) {
    if (site == 2)
        m_npcLeft->hidePlayStatus();
    else if (site == 1)
        m_npcRight->hidePlayStatus();
    else
        hidePlayStatus();
}

void GamePlayerLayer::hideAllPlayerStatus() {
    hidePlayStatus();
    if (m_npcLeft) m_npcLeft->hidePlayStatus();
    if (m_npcRight) m_npcRight->hidePlayStatus();
}

// For an opponent the cards are handed to his seat; for the own seat they are not used, and only
// the mark and, in guide mode, the rule guide appear. The sound follows in either case unless the
// music setting is off; a setting never stored counts as on.
void GamePlayerLayer::showMinPaiResult(std::vector<PokerObject*>* cards, PlayerSite site) {
    if (site == 2 || site == 1) {
        NpcPlayer* seat = site == 2 ? m_npcLeft : m_npcRight;
        seat->noticficationMingpai(cards);
        seat->setPlayStatus(kStatusOpened);
    } else if (site == 0) {
        if (UserData::getInstance()->getIsInGuide()) showRuleGuide();
        setPlayStatus(kStatusOpened);
        if (m_pOweMingPaiSprite) m_pOweMingPaiSprite->setVisible(true);
    }
    if (eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true))
        if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playEffectWithKey("animation_Ming");
}

// Moves a seat's figure onto this layer, first detaching it, because a node can have only one
// parent. Cleanup is off so that its running actions survive the move. The left figure is mirrored
// by a scale of -1, and both stand 272 from their own side of the screen.
void GamePlayerLayer::addPlayerObj(bool left) {
    NpcPlayer* seat = left ? m_npcLeft : m_npcRight;
    PlayerObj* figure = seat ? seat->getpPlayerObj() : nullptr;
    if (!figure) return;
    if (figure->getParent()) figure->removeFromParentAndCleanup(false);
    if (left) {
        figure->setPosition(DP(272, 769));
        figure->setScaleX(-1);
    } else {
        figure->setPosition(visible().width - D(272), D(769));
    }
    addChild(figure, -1);
    figure->play(PlayerObj::kIdle, true, -1, -1);
}

// The results come in the order own, right, left. A value of 1 or more plays the winning pose, and
// 0 or a negative value plays the losing one; a seat without a figure is skipped.
void GamePlayerLayer::showGameOverAction(int own, int right, int left) {
    auto pose = [](Player* seat, int value) {
        if (PlayerObj* figure = seat ? seat->getpPlayerObj() : nullptr)
            figure->play(value >= 1 ? PlayerObj::kWin : PlayerObj::kLose, true, -1, 0);
    };
    pose(this, own);
    pose(m_npcRight, right);
    pose(m_npcLeft, left);
}

void GamePlayerLayer::updateGameOverTime(int seconds) {
    if (!m_lTimeTx) return;
    // The cast folds two tests into one: -1 turns into a huge unsigned number, so both negative
    // values and those above 15 end the countdown. Values from 0 to 15 are shown. The flag set
    // here makes the next setShowGameOverFrame(true) show nothing.
    if (unsigned(seconds) > 15u) {
        m_IsGameOverTimeUp = true;
        m_lTimeTx->setVisible(false);
        return;
    }
    m_lTimeTx->setString(ZQXMLManager::getInstance()->formatZQString("g_over_times", "GameOverLayer", seconds));
}

// With the countdown hidden, the text of the continue button moves from its left part back to the
// middle.
void GamePlayerLayer::colseTimeShow() {
    if (!m_lContinueGame || !m_lContinueTx) return;
    const eng::Size size = m_lContinueGame->getContentSize();
    m_lContinueTx->setPosition(size.width / 2, size.height / 2);
    if (m_lTimeTx) m_lTimeTx->setVisible(false);
}

bool GamePlayerLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    GamePlayerLayer* own = logic()->getpUIGamePlayerLayer();
    // While cards are being selected, a touch only ends that mode. It is not claimed, so no player
    // card opens from it.
    if (own && own->getIsCardSelecting()) {
        own->setIsCardSelecting(false);
        return false;
    }
    const eng::Vec2 at = touch->getLocation();
    struct Area {
        float x, y, w, h;
        int site;
    };
    // Each row holds x, y, width, height and site: the second one spans x 140 to 390 and y 620 to
    // 1010 and opens the left opponent's card. The areas do not overlap, so their order does not
    // matter.
    static const Area kAreas[] = {{0, 0, 290, 440, 0}, {140, 620, 250, 390, 2}, {1530, 620, 250, 390, 1}};
    for (const Area& a : kAreas) {
        const eng::Rect rect(D(a.x), D(a.y), D(a.w), D(a.h));
        if (rect.containsPoint(at)) {
            logic()->showPlayerInfo(a.site);
            return true;
        }
    }
    return false;
}
