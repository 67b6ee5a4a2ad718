/*
 * Builds the result dialog of a finished hand and passes the player's choice on to
 * GameLogicManager. createWithData lays out the view from the own player's position in the result
 * lists and leaves it hidden; showThis must follow to reveal it after a short delay, play the
 * sound and start the scene's timer. Room type and series progress decide which button appears,
 * and the continueOffered flag set there later decides what closing does. The buttons are told
 * apart by their tags.
 */
#include "View/GameScene/Effects/GameOverLayer.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/LordGameOverData.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/SeatRules.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "Control/Data/GameRoom.h"

namespace {

using SeatRules::entryOr;

const TextSection kOverTexts{"GameOverLayer"};

// Anchored at the left middle, so the positions set by callers are the left edge and longer texts
// grow to the right.
eng::Label* ttf(const std::string& text, float size, const eng::Color3B& colour) {
    eng::Label* l = eng::Label::createWithTTF(text, kFont, D(size));
    l->setColor(colour);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}

// The atlas starts at '0' and is cut into cells of w by h, scaled and then truncated to whole
// pixels. A minus sign comes before '0' and has no cell, so callers pass digits only and show the
// sign as a separate sprite.
eng::Label* digits(const char* atlas, float w, float h, const std::string& text) {
    eng::Label* l = eng::Label::createWithCharMap(atlas, float(int(D(w))), float(int(D(h))), '0');
    l->setString(text);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}

bool classicRoom(int type) { return type == RoomPlay::Classic || type == RoomPlay::Wildcard; }

}  // namespace

// Returns null only when init fails. With null data the layer is still returned, but createView
// stops after loading the sprite sheet and leaves it without content.
GameOverLayer* GameOverLayer::createWithData(LordGameOverData* data) {
    GameOverLayer* layer = new GameOverLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->createView(data);
    layer->autorelease();
    return layer;
}

void GameOverLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void GameOverLayer::onExit() {
    ZQFrameBase::onExit();
    // Sprite frames keep their texture referenced, so the sheet's frames have to go before the
    // unused textures are dropped.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

bool GameOverLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

// Every button goes to the same spot, so a dialog can hold only one. The tag is what
// onTouchSpritePree acts on, and createView fetches the label again as child 0, so no other child
// may be added before it. Returns null when the sprite can't be made.
eng::Node* GameOverLayer::button(int tag, const char* frame, const std::string& text, float size) {
    ZQTouchSprite* b =
        ZQTouchSprite::createWithSpriteFrameName(frame, this, zq_press_selector(GameOverLayer::onTouchSpritePree));
    if (!b) return nullptr;
    b->setPosition(DP(1406, 105));
    addChild(b, 100, tag);
    eng::Label* words = ttf(text, size, eng::Color3B(138, 81, 27));
    words->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    words->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
    b->addChild(words);
    return b;
}

void GameOverLayer::createView(LordGameOverData* data) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!data) return;
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    const int type = GameLogicManager::getInstance()->getCurRoomType();
    UserData* user = UserData::getInstance();
    ShareKind = data->getISShare();

    int o = SeatRules::ownPosition(data->getUserIDs(), user->getUserID());
    if (o < 0) o = 0;
    // The result lists share one order of three players, and the neighbours follow from the own
    // index by wrapping around. With o = 2 the right player is entry 0 and the left one entry 1.
    // An own id that isn't found counts as entry 0.
    const int right = (o + 1) % 3, left = (o + 2) % 3;
    const int result = entryOr(data->getPlayResults(), o, 0);
    bg->setPosition(vis.width * 0.5f, vis.height * 0.62f);
    EffectTimeline::showPicture(
        bg, result == kHandWon ? "res/Images/GameScene/GameOverWinBg.png" : "res/Images/GameScene/GameOverLoseBg.png");
    if (ZQTouchSprite* close = getpClose()) close->setPosition(DP(1454, 726));

    std::string figure = user->getpIconShowPic();
    // Without a chosen picture the figure follows the level, counted from one: level 0 gives "1".
    if (figure.empty()) figure = std::to_string(user->getLevel() + 1);
    if (PlayerObj* own = PlayerObj::create(kPlayerObjBoy, figure, false, 1.0f)) {
        own->setPosition(DP(397, 269));
        bg->addChild(own, 1000);
        own->play(result == kHandWon ? PlayerObj::kWin : PlayerObj::kLose, true, -1, -1);
    }
    if (type != RoomPlay::Private) {
        if (eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("GameOverGoldIcon.png")) {
            icon->setPosition(DP(594, 461));
            bg->addChild(icon, 1);
        }
    }
    // The shown multiple is never below 1, so an entry of 0 still reads as 1.
    ShowMultiple = std::max(1, entryOr(data->getFans(), o, 0));
    ShowKeepWins = entryOr(data->getKeepWins(), o, 0);
    eng::Label* multiple = digits("res/Images/GameScene/beishu.png", 68, 78, std::to_string(ShowMultiple));
    multiple->setPosition(DP(728, 545));
    multiple->setName("multiple");
    bg->addChild(multiple, 1);
    if (eng::Sprite* bei = eng::Sprite::createWithSpriteFrameName("GameOverBeiText.png")) {
        // The number is anchored at its left edge but the sprite at its centre, so the full width
        // of the one and half the width of the other are added to make them touch.
        bei->setPosition(multiple->getPositionX() + multiple->getContentSize().width + bei->getContentSize().width / 2,
                         multiple->getPositionY());
        bg->addChild(bei, 1);
    }
    // Holds the result code, not an amount; onDelayActionEnd picks the win or fail sound from it.
    m_BeanChange = result;
    eng::Sprite* sign = eng::Sprite::createWithSpriteFrameName("GameOverJia.png");
    ShowScore = entryOr(data->getScores(), o, 0);
    if (sign) {
        sign->setAnchorPoint(eng::Vec2(0, 0.5f));
        sign->setPosition(DP(650, 451));
        sign->setName("sign");
        bg->addChild(sign, 1);
        std::string change = std::to_string(ShowScore);
        // A lost score is expected to be negative, and its minus is cut off because the sign
        // sprite shows it: -300 becomes "300". A score of 0 has no minus, so it is left whole.
        if (result != kHandWon && ShowScore != 0) change.erase(0, 1);
        eng::Label* own = digits(result == kHandWon ? "res/Images/GameScene/addNum.png" : "res/Images/GameScene/jianNum.png",
                                 74, 76, change);
        own->setPosition(sign->getPositionX() + sign->getContentSize().width, sign->getPositionY());
        own->setName("ownChange");
        bg->addChild(own, 1);
    }
    if (classicRoom(type)) {
        if (eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("GameOverGoldIcon.png")) {
            icon->setScale(0.8f);
            icon->setPosition(DP(588, 331));
            bg->addChild(icon, 1);
            eng::Label* balance = ttf("金币余额：" + FactoryTools::formatMoney2(entryOr(data->getTScores(), o, 0)), 56,
                                      eng::Color3B(149, 34, 0));
            balance->setPosition(icon->getPositionX() + icon->getContentSize().width, icon->getPositionY());
            balance->setName("balance");
            bg->addChild(balance, 1);
        }
    }
    GamePlayerLayer* seats = GameLogicManager::getInstance()->getpUIGamePlayerLayer();
    // Fills one opponent's corner from list entry i. The seat is used only for the nickname, which
    // stays empty when there is no seat; the score still comes from the result lists.
    auto opponent = [&](int i, NpcPlayer* seat, const char* picture, float picX, float nameX, float scoreX,
                        const char* name) {
        if (eng::Sprite* p = eng::Sprite::createWithSpriteFrameName(picture)) {
            p->setPosition(DP(picX, 100));
            bg->addChild(p, 1);
        }
        eng::Label* nick = eng::Label::createWithSystemFont(seat ? seat->getNickName() : "", "", D(36));
        nick->setColor(eng::Color3B(146, 103, 29));
        nick->setAnchorPoint(eng::Vec2(0, 0.5f));
        nick->setPosition(DP(nameX, 144));
        bg->addChild(nick, 1);
        const int score = entryOr(data->getScores(), i, 0);
        std::string text = type == RoomPlay::Private
                               ? ZQXMLManager::getInstance()->formatZQString("Invite_Room_UserCash_Fmt", "Other", score)
                               : std::to_string(score);
        // Only the winner's plus has to be added, since a negative number brings its own minus:
        // 200 becomes "+200", while -100 stays as it is.
        if (entryOr(data->getPlayResults(), i, 0) == 1) text = "+" + text;
        eng::Label* label = ttf(text, 60, eng::Color3B(149, 34, 0));
        label->setPosition(DP(scoreX, 68));
        label->setName(name);
        bg->addChild(label, 1);
    };
    opponent(left, seats ? seats->getnpcLeft() : nullptr, "GameOverShangjia.png", 232, 339, 331, "leftScore");
    opponent(right, seats ? seats->getnpcRight() : nullptr, "GameOverXiaJia.png", 908, 1021, 1009, "rightScore");

    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    const bool seriesOver = invite->getCurPlayTurn() == invite->getPlayCount();
    // Classic and wildcard rooms offer another hand unless an invitation came in during play; a
    // private room does so while its series runs. On turn 3 of 4 the continue button appears, on
    // turn 4 of 4 the record button takes its place. Other room types get neither.
    continueOffered = (classicRoom(type) && !invite->getIsInvitedAtPlaying()) || (type == RoomPlay::Private && !seriesOver);
    if (continueOffered) {
        // With this setting on, which is the default, the button also carries a countdown.
        // Otherwise no time label is made, and updataTime has nothing to change.
        if (eng::UserDefault::getInstance()->getBoolForKey("continu_key", true)) {
            eng::Node* b = button(kContinueTag, "CommonBtnLong.png",
                                  kOverTexts(type == RoomPlay::Private ? "g_over_invite_aganNow" : "g_over_agan"), 45);
            if (b) {
                auto* words = static_cast<eng::Label*>(b->getChildren().at(0));
                // Moves the words left to make room for the countdown. On a button 400 wide with
                // words 100 wide, they are centred at 170 and the time at 300.
                words->setPosition(b->getContentSize().width * 0.5f - words->getContentSize().width * 0.3f,
                                   b->getContentSize().height * 0.5f);
                m_mPTime = ttf(kOverTexts.format("g_over_times", m_Times), 36, eng::Color3B(138, 81, 27));
                m_mPTime->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                m_mPTime->setPosition(b->getContentSize().width * 0.75f, b->getContentSize().height * 0.5f);
                b->addChild(m_mPTime);
            }
        } else {
            button(kContinueTag, "Common2Button0.png",
                   kOverTexts(type == RoomPlay::Private ? "g_over_invite_agan" : "g_over_agan"), 45);
        }
    } else if (type == RoomPlay::Private && seriesOver) {
        button(kRecordTag, "Common2Button0.png", kOverTexts("g_over_invite_record"), 45);
    }
    if (type != RoomPlay::Private) {
        eng::Label* tax = ttf(kOverTexts.format("g_over_xiaohao", data->getBeanTax()), 24, eng::Color3B(170, 154, 111));
        tax->setPosition(DP(1287, 30));
        tax->setName("tax");
        addChild(tax, 100);
    }
    if (sign) sign->setSpriteFrame(result == kHandWon ? "GameOverJia.png" : "GameOverJian.png");
    // Stays hidden until onDelayActionEnd, so the finished view doesn't appear before the delay of
    // showThis has passed.
    setVisible(false);
    // The sharing comes last, when the view is built and the Show fields are filled. ShareKind is
    // cleared before each call, so the called method already finds None in it. A streak card also
    // needs at least one win in a row.
    if (ShareKind == HandShare::ScreenshotCard) {
        ShareKind = HandShare::None;
        onTouchShare(nullptr);
    } else if (ShareKind == HandShare::WinStreakCard && ShowKeepWins > 0) {
        ShareKind = HandShare::None;
        shareLiansheng();
    }
}

// The delay is an action on this layer, so it counts down only once the layer is part of the
// running scene.
void GameOverLayer::showThis() {
    runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { onDelayActionEnd(); })));
}

void GameOverLayer::onDelayActionEnd() {
    // Only match and private rooms get the win or fail sound here, and only while the music
    // setting is on. Showing the dialog and starting the timer happen in every room type.
    const int type = GameLogicManager::getInstance()->getCurRoomType();
    if ((type == RoomPlay::Match || type == RoomPlay::Private) && eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true))
        if (GameSoundManager* sound = GameSoundManager::getInstance())
            sound->playEffectWithKey(m_BeanChange == 1 ? "win" : "fail");
    setVisible(true);
    if (GameBasicScene* scene = GameLogicManager::getInstance()->getpUIgameScene()) scene->startGameOverTime();
}

void GameOverLayer::updataTime(int seconds) {
    if (m_mPTime) m_mPTime->setString(kOverTexts.format("g_over_times", seconds));
}

// When another hand was offered and this is no match result, closing starts the scene's timer
// again and turns on the seat layer's game-over frame. In the other cases the game-over bar is
// hidden. The close callback has to stay last, as the dialog may be gone after it.
void GameOverLayer::close(eng::Ref*) {
    GameLogicManager* logic = GameLogicManager::getInstance();
    if (continueOffered && !matchResult) {
        if (GameBasicScene* scene = logic->getpUIgameScene()) scene->startGameOverTime();
        if (GamePlayerLayer* seat = logic->getpUIGamePlayerLayer()) seat->setShowGameOverFrame(true);
    } else {
        logic->HideGameOverBarCallBack();
    }
    // The controller removes the dialog from the table.
    logic->GameOverCloseCallBack();
}

// Acts on the tag given in button(); a sender that is no node, or has another tag, is ignored.
void GameOverLayer::onTouchSpritePree(eng::Ref* sender) {
    auto* b = dynamic_cast<eng::Node*>(sender);
    if (!b) return;
    if (b->getTag() == kContinueTag) GameLogicManager::getInstance()->GameOverContinueCallBack();
    if (b->getTag() == kRecordTag) GameLogicManager::getInstance()->GameOverInviteRecordCallBack();
}
