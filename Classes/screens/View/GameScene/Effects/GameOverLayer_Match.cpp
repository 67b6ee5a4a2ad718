/*
 * Builds the match form of the result dialog and times its appearance. createWithData makes the
 * layer and runs createView, which finds the own position by user id, derives the two opponents
 * from it and reads the per-seat lists at those positions. Whether this is the last part of the
 * match decides the layout: the gold rows, the balance and the fee are left out then, and the
 * remaining rows move. The finished dialog starts hidden; a timed action leads to
 * onMatchDelayActionEnd, which shows it, and a second one to onMatchShowActionEnd, which hands the
 * closing to GameLogicManager.
 */
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/MatchGameOver.h"
#include "Control/Data/UserData.h"
#include "Control/GameMatchDataManager.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/SeatRules.h"
#include "base/Director.h"

namespace {

using SeatRules::entryOr;

// The anchor is the middle of the left edge, so a position given to the label is where its text
// starts and longer text grows to the right.
eng::Label* ttf(const std::string& text, float size, const eng::Color3B& colour, const char* name) {
    eng::Label* l = eng::Label::createWithTTF(text, kFont, D(size));
    l->setColor(colour);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setName(name);
    return l;
}

// The atlas holds glyphs from '0' upwards in character order. A minus sign has a lower code than
// '0' and so no cell, which is why callers cut it off and draw the sign as a picture of its own.
eng::Label* digits(const char* atlas, const std::string& text) {
    eng::Label* l = eng::Label::createWithCharMap(atlas, float(int(D(74))), float(int(D(76))), '0');
    l->setString(text);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}

// Returns null when the frame is not found, so a caller that places something relative to the
// picture must check the result first.
eng::Sprite* picture(eng::Node* bg, const char* frame, float x, float y, float scale) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setPosition(DP(x, y));
    s->setScale(scale);
    bg->addChild(s, 1);
    return s;
}

}  // namespace

// A failed init deletes the layer directly because it is not yet in the autorelease pool. After
// autorelease the caller has to add the layer to a parent, or retain it, before the pool is
// drained.
GameOverLayer* GameOverLayer::createWithData(MatchGameOver* data) {
    GameOverLayer* layer = new GameOverLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->matchResult = true;
    layer->createView(data);
    layer->autorelease();
    return layer;
}

// Null data or a missing background ends the build early, before the timer at the end is started,
// so such a layer neither hides itself nor closes by itself.
void GameOverLayer::createView(MatchGameOver* data) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!data) return;
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    UserData* user = UserData::getInstance();
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    // Part 3 of 3 is final, part 2 of 3 is not. Both sides are narrowed to short before they are
    // compared.
    const bool final = short(match->getCurPart()) == short(match->getPartCount());
    // A negative position, meaning the own id was not matched, falls back to the first entry so
    // that the indices below stay in range.
    int o = SeatRules::ownPosition(data->getUserID(), user->getUserID());
    if (o < 0) o = 0;
    // Positions run in a ring of three: with o = 2, right is 0 and left is 1.
    const int right = (o + 1) % 3, left = (o + 2) % 3;
    const bool won = entryOr(data->getResult(), o, 0) == 1;

    bg->setPosition(vis.width * 0.5f, vis.height * 0.62f);
    EffectTimeline::showPicture(
        bg, won ? "res/Images/GameScene/GameOverWinBg.png" : "res/Images/GameScene/GameOverLoseBg.png");
    if (ZQTouchSprite* close = getpClose()) close->setPosition(DP(1454, 726));
    // Without a figure of its own the user gets one named after the level, counted from one: level
    // 0 gives "1".
    std::string figure = user->getpIconShowPic();
    if (figure.empty()) figure = std::to_string(user->getLevel() + 1);
    if (PlayerObj* own = PlayerObj::create(kPlayerObjBoy, figure, false, 0.8f)) {
        own->setPosition(DP(397, 349));
        bg->addChild(own, 1000);
        own->play(won ? PlayerObj::kWin : PlayerObj::kLose, true, -1, -1);
    }
    // A missing or zero entry is shown as 1, so the dialog never reads as zero times.
    const int multiple = std::max(1, entryOr(data->getFan(), o, 0));
    eng::Label* fan =
        eng::Label::createWithCharMap("res/Images/GameScene/beishu.png", float(int(D(68))), float(int(D(78))), '0');
    fan->setString(std::to_string(multiple));
    fan->setAnchorPoint(eng::Vec2(0, 0.5f));
    fan->setPosition(DP(1089, 439));
    fan->setName("multiple");
    bg->addChild(fan, 1);
    if (eng::Sprite* bei = eng::Sprite::createWithSpriteFrameName("GameOverBeiText.png")) {
        // The number is anchored at its left edge and this picture at its centre, so the offset is
        // the whole number width plus half the picture: 136 and 60 wide give 136 + 30 = 166.
        bei->setPosition(fan->getPositionX() + fan->getContentSize().width + bei->getContentSize().width / 2,
                         fan->getPositionY());
        bg->addChild(bei, 1);
    }
    picture(bg, "GameOverMatchScoreImg.png", 564, final ? 516 : 551, 0.83f);
    const int score = entryOr(data->getScore(), o, 0);
    std::string scoreText = std::to_string(score);
    // The sign is drawn as a picture, so a lost score of -120 is cut to "120". A zero has no sign
    // to remove and stays "0".
    if (!won && score != 0) scoreText.erase(0, 1);
    if (eng::Sprite* sign = picture(bg, won ? "GameOverMatchScoreAdd.png" : "GameOverMatchScoreSub.png", 622,
                                    final ? 512 : 547, 0.85f)) {
        // Moving the anchor to the left edge makes x = 622 the start of the sign. The number then
        // begins one unscaled sign width further on; as the sign is drawn at 0.85, a small gap
        // remains between them.
        sign->setAnchorPoint(eng::Vec2(0, 0.5f));
        eng::Label* n = digits("res/Images/GameScene/match_scoreNum.png", scoreText);
        n->setScale(0.85f);
        n->setName("ownScore");
        n->setPosition(sign->getPositionX() + sign->getContentSize().width, sign->getPositionY());
        bg->addChild(n, 1);
    }
    if (!final) {
        picture(bg, "GameOverGoldIcon.png", 564, 441, 0.83f);
        if (eng::Sprite* sign = picture(bg, "GameOverJia.png", 622, 434, 0.85f)) {
            sign->setAnchorPoint(eng::Vec2(0, 0.5f));
            sign->setSpriteFrame(won ? "GameOverJia.png" : "GameOverJian.png");
            std::string gold = entryOr(data->getFortuneChange(), o, std::string("0"));
            // The change arrives as text, so its value is parsed first: "-500" becomes "500",
            // while "0" keeps its only digit.
            if (!won && StringTool::readBalance(gold) != 0 && !gold.empty()) gold.erase(0, 1);
            eng::Label* n = digits(won ? "res/Images/GameScene/addNum.png" : "res/Images/GameScene/jianNum.png", gold);
            n->setScale(0.85f);
            n->setName("ownGold");
            n->setPosition(sign->getPositionX() + sign->getContentSize().width, sign->getPositionY());
            bg->addChild(n, 1);
        }
    }
    picture(bg, "GameOverMatchInfoBg.png", 780, 295, 1.0f);
    ZQXMLManager* table = ZQXMLManager::getInstance();
    const eng::Color3B brown(149, 35, 0);
    // The last part has two texts in this strip, rank and total, at 328 and 875 in a larger size.
    // Earlier parts fit a third, the coin balance, at 1033, and so start at 228 and 625.
    const float size = final ? 42 : 40;
    eng::Label* rank = ttf(table->formatZQString("m_over_rank_fmt", "GameOverLayer", entryOr(data->getRanking(), o, 0),
                                                 match->getPlayerCount()),
                           size, brown, "rank");
    rank->setPosition(DP(final ? 328 : 228, 300));
    bg->addChild(rank, 1);
    eng::Label* total =
        ttf(table->formatZQString("m_over_score_fmt", "GameOverLayer", entryOr(data->getTScore(), o, 0)), size, brown,
            "total");
    total->setPosition(DP(final ? 875 : 625, 300));
    bg->addChild(total, 1);
    if (!final) {
        const std::string coins =
            FactoryTools::formatMoney(StringTool::readBalance(entryOr(data->getFortune(), o, std::string("0"))));
        eng::Label* coin = ttf(table->formatZQString("m_over_coin_fmt", "GameOverLayer", coins), size, brown, "coin");
        coin->setPosition(DP(1033, 300));
        bg->addChild(coin, 1);
    }
    // Draws one opponent's column from position i; the x values are the only difference in layout
    // between the two sides. The captures are references to locals of createView, so the lambda
    // must not outlive this call.
    auto opponent = [&](int i, float idX, float nameX, const char* pic, float picX, float scoreX, const char* name) {
        if (pic) picture(bg, pic, picX, 100, 1.0f);
        const eng::Color3B grey(146, 103, 29);
        eng::Label* id = ttf(std::to_string(entryOr(data->getUserID(), i, 0)), 36, grey, "id");
        id->setPosition(DP(idX, 164));
        bg->addChild(id, 1);
        eng::Label* nick = ttf(entryOr(data->getNickName(), i, std::string()), 36, grey, "nick");
        nick->setPosition(DP(nameX, 164));
        bg->addChild(nick, 1);
        picture(bg, "GameOverMatchScoreImg.png", scoreX - 40, final ? 78 : 103, 0.45f);
        const bool winner = entryOr(data->getResult(), i, 0) == 1;
        // These labels use a normal font that has sign glyphs, so nothing is cut off. A winner's
        // 120 gets a plus in front, and a loser's -60 already carries its minus.
        eng::Label* change =
            ttf((winner ? "+" : "") + std::to_string(entryOr(data->getScore(), i, 0)), 48, brown, name);
        change->setPosition(DP(scoreX, final ? 78 : 103));
        bg->addChild(change, 1);
        if (!final) {
            picture(bg, "GameOverGoldIcon.png", scoreX - 40, 44, 0.45f);
            eng::Label* gold =
                ttf((winner ? "+" : "") + entryOr(data->getFortuneChange(), i, std::string("0")), 48, brown, "gold");
            gold->setPosition(DP(scoreX, 44));
            bg->addChild(gold, 1);
        }
    };
    opponent(left, 159, 339, "GameOverShangjia.png", 232, 394, "leftScore");
    opponent(right, 820, 1021, "GameOverXiaJia.png", 908, 1076, "rightScore");
    if (!final) {
        eng::Label* fee = ttf(table->formatZQString("g_over_xiaohao", "GameOverLayer", data->getTableFee()), 24,
                              eng::Color3B(170, 154, 111), "tax");
        // The fee is a child of the layer and not of the background, so its position does not
        // follow the background's.
        fee->setPosition(DP(1287, 85));
        addChild(fee, 100);
    }
    // An invisible node still runs its actions, so the two second wait passes while the dialog is
    // hidden.
    setVisible(false);
    runAction(eng::Sequence::create(eng::DelayTime::create(2.0f),
                                    eng::CallFunc::create([this] { onMatchDelayActionEnd(); })));
}

void GameOverLayer::onMatchDelayActionEnd() {
    setVisible(true);
    // The old actions must be stopped before the new wait is started, since stopping them
    // afterwards would cancel that wait too and the dialog would stay open. Closing thus comes
    // about 2 + 4 = 6 seconds after the build.
    stopAllActions();
    runAction(
        eng::Sequence::create(eng::DelayTime::create(4.0f), eng::CallFunc::create([this] { onMatchShowActionEnd(); })));
}

void GameOverLayer::onMatchShowActionEnd() { GameLogicManager::getInstance()->GameOverCloseCallBack(); }
