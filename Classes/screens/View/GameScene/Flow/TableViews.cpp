/*
 * Forwards calls from the table to its result screens, effects, menu windows and top bar, so that
 * a caller can work with the forward declarations in the header and needs none of the view
 * classes' own headers. Operations on an existing view test the pointer first and do nothing on
 * null, so a caller may pass on whatever pointer it holds. The factories hand their arguments
 * straight through and return what the view's own create gave, so a null from there reaches the
 * caller.
 */
#include "View/GameScene/Flow/TableViews.h"
#include "2d/Node.h"
#include "2d/Sprite.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"

#include "View/GameScene/Effects/BombsLayer.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Effects/MatchResultLayer.h"
#include "View/GameScene/Effects/PlaneAnimatin.h"
#include "View/GameScene/Effects/RelustLaber.h"
#include "View/GameScene/Effects/RocketLayer.h"
#include "View/GameScene/Effects/SpringLayer.h"
#include "View/GameScene/Effects/X2Layer.h"
#include "View/GameScene/Effects/X4Layer.h"
#include "View/GameScene/Seats/GamePlayerInfo.h"
#include "View/GameScene/Seats/GameSetLayer.h"
#include "View/GameScene/Seats/GameSetMenu.h"

namespace TableViews {

void showKeyWin(GameTopMenuLayer* top) {
    if (top) top->showKeyWin();
}
void unShowKeyWin(GameTopMenuLayer* top) {
    if (top) top->unShowKeyWin();
}
void createPerspective(GameTopMenuLayer* top) {
    if (top) top->createPerspective();
}
// A null bar gives a null sprite, so the result needs its own check.
eng::Sprite* bgSprite(GameTopMenuLayer* top) { return top ? top->getpBgSprite() : nullptr; }

// The conversion to the base class needs the full class definition; with the forward declaration
// alone a caller could not convert the pointer. Null stays null.
eng::Node* asNode(GameOverLayer* layer) { return layer; }
// The type of the data picks the overload, but both give the same layer class, so showThis,
// updataTime and close serve either kind of result.
GameOverLayer* createGameOver(LordGameOverData* data) { return GameOverLayer::createWithData(data); }
GameOverLayer* createGameOver(MatchGameOver* data) { return GameOverLayer::createWithData(data); }
void showThis(GameOverLayer* layer) {
    if (layer) layer->showThis();
}
void updataTime(GameOverLayer* layer, int seconds) {
    if (layer) layer->updataTime(seconds);
}
void close(GameOverLayer* layer) {
    if (layer) layer->close(nullptr);
}

eng::Node* asNode(MatchResultLayer* layer) { return layer; }
MatchResultLayer* createMatchResult(MatchPerformance* data) { return MatchResultLayer::createWithData(data); }
void showView(MatchResultLayer* layer) {
    if (layer) layer->showView();
}

eng::Node* createX2() { return X2Layer::create(); }
eng::Node* createX4() { return X4Layer::create(); }
eng::Node* createBombs(int from, int target1, int target2) {
    return BombsLayer::createWithSite(from, target1, target2);
}
eng::Node* createRocket(int target1, int target2) { return RocketLayer::createWith(target1, target2); }
eng::Node* createPlane() { return PlaneAnimatin::create(); }
eng::Node* createSpring() { return SpringLayer::create(); }
eng::Node* createResultLabels(int own, int right, int left) { return RelustLaber::create(own, right, left); }

eng::Node* asNode(GameSetMenu* menu) { return menu; }
GameSetMenu* createSetMenu() { return GameSetMenu::create(); }
void setSubstituteEnable(GameSetMenu* menu, bool enabled) {
    if (menu) menu->setSubstituteEnable(enabled);
}
void setSetingEnble(GameSetMenu* menu, bool enabled) {
    if (menu) menu->setSetingEnble(enabled);
}
void closeMenuCall(GameSetMenu* menu) {
    if (menu) menu->closeMenuCall();
}

eng::Node* createSetLayer(bool fromLobby) { return GameSetLayer::create(fromLobby); }

eng::Node* createPlayerInfo(int site) { return GamePlayerInfo::create(site); }

}  // namespace TableViews
