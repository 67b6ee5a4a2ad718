#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>
#include "2d/Node.h"

class CardSprite;
class GameBasicScene;
class GameLogicManager;
class GamePlayerLayer;
class MyCardsLayer;
class NpcPlayer;
class PokerObject;

// The card table as the desktop program sees it from outside: the running table scene, its
// controller's state, the seats and the own hand, and touches on what they show, as a finger would.
namespace tableview {

// One line of the program's output: the text, a newline, flushed.
void printLine(FILE* out, const char* format, va_list args);

template <class T>
T* findBelow(eng::Node* node) {
    if (!node) return nullptr;
    if (T* hit = dynamic_cast<T*>(node)) return hit;
    for (eng::Node* child : node->getChildren()) {
        if (T* hit = findBelow<T>(child)) return hit;
    }
    return nullptr;
}

template <class T>
void findAllBelow(eng::Node* node, std::vector<T*>& out) {
    if (!node) return;
    if (T* hit = dynamic_cast<T*>(node)) out.push_back(hit);
    for (eng::Node* child : node->getChildren()) findAllBelow<T>(child, out);
}

// The node and every ancestor visible (false for null).
bool shownOnScreen(const eng::Node* node);

// The running scene when it is the card table, else null.
GameBasicScene* table();
// The controller, only while the table runs (asking elsewhere would make one).
GameLogicManager* logic();
GamePlayerLayer* ownSeat();
MyCardsLayer* ownHand();
// 0 own, 1 right, 2 left.
NpcPlayer* opponent(int site);
const char* siteName(int site);

// A down and up at the centre of the node's content; false for a null node or one not shown.
bool tap(eng::Node* node);
// A down and up on a point of the node that none of its shown siblings drawn above it covers (as a
// finger touches the part of a cell that shows); false when it is all covered or not shown.
bool tapUncovered(eng::Node* node);
// The node is shown and, for a button, enabled.
bool pressable(eng::Node* node);
// Taps a card of the own hand where the hand gives the touch to that card (the hand overlaps) and
// no button drawn in front of the hand takes it; false when no such point is found.
bool tapHandCard(CardSprite* card);

// The own hand's cards, as laid out, and their pokers.
std::vector<CardSprite*> handCards();
std::vector<const PokerObject*> pokersOf(const std::vector<CardSprite*>& cards);
std::vector<CardSprite*> raisedCards();
// The own turn clock has time left.
bool ownClockRunning();

}  // namespace tableview
