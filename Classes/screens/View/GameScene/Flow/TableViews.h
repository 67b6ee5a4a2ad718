#pragma once

class GameOverLayer;
class GameTopMenuLayer;
class GameSetMenu;
class LordGameOverData;
class MatchGameOver;
class MatchPerformance;
class MatchResultLayer;
namespace eng {
class Node;
class Sprite;
}  // namespace eng

// The table's way to the result screens, the effect layers, the menu windows and the top bar: one
// place that makes them and hands them on as nodes, each operation safe on a null view.
namespace TableViews {

eng::Node* asNode(GameOverLayer* layer);
eng::Node* asNode(MatchResultLayer* layer);
eng::Node* asNode(GameSetMenu* menu);

GameOverLayer* createGameOver(LordGameOverData* data);
GameOverLayer* createGameOver(MatchGameOver* data);
void showThis(GameOverLayer* layer);
void updataTime(GameOverLayer* layer, int seconds);
void close(GameOverLayer* layer);

MatchResultLayer* createMatchResult(MatchPerformance* data);
void showView(MatchResultLayer* layer);

eng::Node* createX2();
eng::Node* createX4();
eng::Node* createBombs(int from, int target1, int target2);
eng::Node* createRocket(int target1, int target2);
eng::Node* createPlane();
eng::Node* createSpring();
eng::Node* createResultLabels(int own, int right, int left);

GameSetMenu* createSetMenu();
void setSubstituteEnable(GameSetMenu* menu, bool enabled);
void setSetingEnble(GameSetMenu* menu, bool enabled);
void closeMenuCall(GameSetMenu* menu);
eng::Node* createSetLayer(bool fromLobby);
eng::Node* createPlayerInfo(int site);

// The top bar's room reward line, perspective offer and background.
void showKeyWin(GameTopMenuLayer* top);
void unShowKeyWin(GameTopMenuLayer* top);
void createPerspective(GameTopMenuLayer* top);
eng::Sprite* bgSprite(GameTopMenuLayer* top);

}  // namespace TableViews
