/*
 * Gives the table free functions for creating and driving its top bar, result layers, effects,
 * menus and player panels without the callers needing the full classes. Each block tests with
 * __has_include whether a layer's header is there and defines a macro, which then picks either
 * forwarding functions or versions with the same signatures that return null or do nothing.
 * Callers compile either way but must accept a null node. The top bar works differently: templates
 * test for the single method, not for a header. Nothing here keeps state.
 */
#include "View/GameScene/Flow/TableViews.h"
#include "2d/Node.h"
#include "2d/Sprite.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"

#if __has_include("View/GameScene/Effects/GameOverLayer.h")
#include "View/GameScene/Effects/GameOverLayer.h"
#define DDZ_HAS_GAME_OVER 1
#endif
#if __has_include("View/GameScene/Effects/MatchResultLayer.h")
#include "View/GameScene/Effects/MatchResultLayer.h"
#define DDZ_HAS_MATCH_RESULT 1
#endif
#if __has_include("View/GameScene/Effects/X2Layer.h")
#include "View/GameScene/Effects/BombsLayer.h"
#include "View/GameScene/Effects/PlaneAnimatin.h"
#include "View/GameScene/Effects/RelustLaber.h"
#include "View/GameScene/Effects/RocketLayer.h"
#include "View/GameScene/Effects/SpringLayer.h"
#include "View/GameScene/Effects/X2Layer.h"
#include "View/GameScene/Effects/X4Layer.h"
// The X2Layer.h test speaks for all seven effect headers, so they have to arrive together: with
// X2Layer.h present and another one absent, the build stops at the include.
#define DDZ_HAS_EFFECTS 1
#endif
#if __has_include("View/GameScene/Seats/GameSetMenu.h")
#include "View/GameScene/Seats/GameSetMenu.h"
#define DDZ_HAS_SET_MENU 1
#endif
#if __has_include("View/GameScene/Seats/GameSetLayer.h")
#include "View/GameScene/Seats/GameSetLayer.h"
#define DDZ_HAS_SET_LAYER 1
#endif
#if __has_include("View/GameScene/Seats/GamePlayerInfo.h")
#include "View/GameScene/Seats/GamePlayerInfo.h"
#define DDZ_HAS_PLAYER_INFO 1
#endif

namespace TableViews {

namespace {
// The top bar's operations are called where the bar has them.
template <class T>
auto callShowKeyWin(T* t, int) -> decltype(t->showKeyWin(), void()) {
    t->showKeyWin();
}
// Taken when T has no showKeyWin: the decltype above then fails and that overload drops out
// without an error. When T has the method both overloads fit, and the literal 0 from the caller
// prefers int, because long would need a conversion.
template <class T>
void callShowKeyWin(T*, long) {}
template <class T>
auto callUnShowKeyWin(T* t, int) -> decltype(t->unShowKeyWin(), void()) {
    t->unShowKeyWin();
}
template <class T>
void callUnShowKeyWin(T*, long) {}
template <class T>
auto callCreatePerspective(T* t, int) -> decltype(t->createPerspective(), void()) {
    t->createPerspective();
}
template <class T>
void callCreatePerspective(T*, long) {}
// The cast in the return type also tests that getpBgSprite yields something convertible to
// eng::Sprite*; if not, the null version below is taken.
template <class T>
auto callBgSprite(T* t, int) -> decltype(static_cast<eng::Sprite*>(t->getpBgSprite())) {
    return t->getpBgSprite();
}
template <class T>
eng::Sprite* callBgSprite(T*, long) {
    return nullptr;
}
}  // namespace

// The null test has to be made here, since the templates call through the pointer unchecked. The 0
// must stay an int: 0L would pick the empty overload even for a bar that has the method.
void showKeyWin(GameTopMenuLayer* top) {
    if (top) callShowKeyWin(top, 0);
}
void unShowKeyWin(GameTopMenuLayer* top) {
    if (top) callUnShowKeyWin(top, 0);
}
void createPerspective(GameTopMenuLayer* top) {
    if (top) callCreatePerspective(top, 0);
}
eng::Sprite* bgSprite(GameTopMenuLayer* top) { return top ? callBgSprite(top, 0) : nullptr; }

#ifdef DDZ_HAS_GAME_OVER
// The implicit conversion to the base class needs the full definition of GameOverLayer, so it can
// only stand in the guarded half.
eng::Node* asNode(GameOverLayer* layer) { return layer; }
GameOverLayer* createGameOver(LordGameOverData* data) { return GameOverLayer::createWithData(data); }
// The type of the data alone decides which createGameOver runs, so a bare nullptr argument would
// be ambiguous.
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
#else
// With the class merely declared, the compiler knows no base to convert to, so the answer is null
// even for a non-null pointer.
eng::Node* asNode(GameOverLayer*) { return nullptr; }
GameOverLayer* createGameOver(LordGameOverData*) { return nullptr; }
GameOverLayer* createGameOver(MatchGameOver*) { return nullptr; }
void showThis(GameOverLayer*) {}
void updataTime(GameOverLayer*, int) {}
void close(GameOverLayer*) {}
#endif

#ifdef DDZ_HAS_MATCH_RESULT
eng::Node* asNode(MatchResultLayer* layer) { return layer; }
MatchResultLayer* createMatchResult(MatchPerformance* data) { return MatchResultLayer::createWithData(data); }
void showView(MatchResultLayer* layer) {
    if (layer) layer->showView();
}
#else
eng::Node* asNode(MatchResultLayer*) { return nullptr; }
MatchResultLayer* createMatchResult(MatchPerformance*) { return nullptr; }
void showView(MatchResultLayer*) {}
#endif

#ifdef DDZ_HAS_EFFECTS
eng::Node* createX2() { return X2Layer::create(); }
eng::Node* createX4() { return X4Layer::create(); }
eng::Node* createBombs(int from, int target1, int target2) {
    return BombsLayer::createWithSite(from, target1, target2);
}
eng::Node* createRocket(int target1, int target2) { return RocketLayer::createWith(target1, target2); }
eng::Node* createPlane() { return PlaneAnimatin::create(); }
eng::Node* createSpring() { return SpringLayer::create(); }
// The numbers go in seat order, own, right, left, which matches the seats 0, 1 and 2 of
// GameLogicManager.
eng::Node* createResultLabels(int own, int right, int left) { return RelustLaber::create(own, right, left); }
#else
eng::Node* createX2() { return nullptr; }
eng::Node* createX4() { return nullptr; }
eng::Node* createBombs(int, int, int) { return nullptr; }
eng::Node* createRocket(int, int) { return nullptr; }
eng::Node* createPlane() { return nullptr; }
eng::Node* createSpring() { return nullptr; }
eng::Node* createResultLabels(int, int, int) { return nullptr; }
#endif

#ifdef DDZ_HAS_SET_MENU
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
#else
eng::Node* asNode(GameSetMenu*) { return nullptr; }
GameSetMenu* createSetMenu() { return nullptr; }
void setSubstituteEnable(GameSetMenu*, bool) {}
void setSetingEnble(GameSetMenu*, bool) {}
void closeMenuCall(GameSetMenu*) {}
#endif

#ifdef DDZ_HAS_SET_LAYER
eng::Node* createSetLayer(bool fromLobby) { return GameSetLayer::create(fromLobby); }
#else
eng::Node* createSetLayer(bool) { return nullptr; }
#endif

#ifdef DDZ_HAS_PLAYER_INFO
eng::Node* createPlayerInfo(int site) { return GamePlayerInfo::create(site); }
#else
eng::Node* createPlayerInfo(int) { return nullptr; }
#endif

}  // namespace TableViews
