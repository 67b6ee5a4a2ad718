/*
 * Turns a finished hand into a share card. The two entry points, one for a single win and one for
 * a winning streak, stop the running countdown displays, save a screenshot and schedule shareCard
 * a tenth of a second later. shareCard then composes the sentence on a ShareLayer from separate
 * labels, using the multiple, score or streak length kept in the layer.
 */
#include "2d/Label.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQUiKit.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/Rank/ShareLayer.h"
#include "base/Director.h"

namespace {

eng::Label* words(const std::string& text, const eng::Vec2& anchor) {
    eng::Label* l = eng::Label::createWithTTF(text, kFont, D(55), eng::Size::ZERO, eng::TextHAlignment::LEFT,
                                              eng::TextVAlignment::BOTTOM);
    l->setAnchorPoint(anchor);
    return l;
}

// Bitmap font counterpart of words. The text may include characters besides digits, as the
// multiple is passed together with its "倍", so the font file must contain those glyphs as well.
eng::Label* number(const std::string& text, const eng::Vec2& anchor) {
    eng::Label* l = eng::Label::createWithBMFont("res/Fonts/shareNum.fnt", text, eng::TextHAlignment::LEFT);
    l->setAlignment(eng::TextHAlignment::LEFT, eng::TextVAlignment::BOTTOM);
    l->setAnchorPoint(anchor);
    return l;
}

}  // namespace

// The scene and the seat layer may each be absent and are checked separately. The card is opened
// by a later callback, after the screenshot has been requested.
void GameOverLayer::onTouchShare(eng::Ref*) {
    if (GameBasicScene* scene = GameLogicManager::getInstance()->getpUIgameScene()) scene->endGameOverTime();
    if (GamePlayerLayer* seat = GameLogicManager::getInstance()->getpUIGamePlayerLayer()) seat->colseTimeShow();
    FactoryTools::saveScreenshot();
    scheduleOnce(&GameOverLayer::shareDt, 0.1f);
}

void GameOverLayer::shareLiansheng() {
    if (GameBasicScene* scene = GameLogicManager::getInstance()->getpUIgameScene()) scene->endGameOverTime();
    if (GamePlayerLayer* seat = GameLogicManager::getInstance()->getpUIGamePlayerLayer()) seat->colseTimeShow();
    FactoryTools::saveScreenshot();
    scheduleOnce(&GameOverLayer::shareLianshengDt, 0.1f);
}

void GameOverLayer::shareDt(float) { shareCard(false); }

void GameOverLayer::shareLianshengDt(float) { shareCard(true); }

// Only the layer's stored values are used here, so they must be set before a share is started.
// When no card can be created, nothing is shown.
void GameOverLayer::shareCard(bool streak) {
    if (GameBasicScene* scene = GameLogicManager::getInstance()->getpUIgameScene()) scene->endGameOverTime();
    ShareLayer* card = ShareLayer::create(nullptr);
    if (!card) return;
    const eng::Vec2 centre(0.5f, 0.5f);
    if (streak) {
        eng::Label* a = words("真是无人可挡，已经连胜", eng::Vec2(0, 0.5f));
        a->setPosition(VisibleRect::getVec2ByDesign(690, 600));
        card->addChild(a, 1);
        eng::Label* b = number(std::to_string(ShowKeepWins), centre);
        b->setPosition(D(1000), D(520));
        card->addChild(b, 1);
        eng::Label* c = words("局了！", centre);
        // Each piece after a number is shifted by that number's measured width, so the sentence
        // does not overlap when digits are added: a number 80 wide puts this text at D(1060) + 80.
        c->setPosition(D(1060) + b->getContentSize().width, D(500));
        card->addChild(c, 1);
    } else {
        eng::Label* a = words("我刚打了", centre);
        a->setPosition(VisibleRect::getVec2ByDesign(690, 600));
        card->addChild(a, 1);
        // Anchored at its lower left corner, so "24倍" grows to the right from 810, and the next
        // words move along by its width.
        eng::Label* b = number(std::to_string(ShowMultiple) + "倍", eng::Vec2(0, 0));
        b->setPosition(D(810), D(640));
        card->addChild(b, 1);
        eng::Label* c = words("，赢了", centre);
        c->setPosition(D(890) + b->getContentSize().width, D(600));
        card->addChild(c, 1);
        eng::Label* d = number(std::to_string(ShowScore), centre);
        d->setPosition(D(870), D(520));
        card->addChild(d, 1);
        eng::Label* e = words("。谁敢跟我比！！", centre);
        e->setPosition(D(930) + d->getContentSize().width, D(500));
        card->addChild(e, 1);
    }
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    card->setAnchorPoint(centre);
    // This is the lower left corner of a centred card: one of 800 x 600 in a 1280 x 720 view gets
    // (240, 60).
    card->setPosition(vis.width * 0.5f - card->getContentSize().width * 0.5f,
                      vis.height * 0.5f - card->getContentSize().height * 0.5f);
    addToRunning(card, 2000);
}
