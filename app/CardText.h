#pragma once
#include <string>
#include <vector>

class CardSprite;
class PokerObject;

// How the desktop program names cards: ranks 3 ... 10 J Q K A 2, the jokers jb (black, small) and jr
// (red, big); a card standing in as the wildcard is marked with a "*".
namespace cardtext {

// The rank of a card's rank number (1 is 3, ..., 13 is 2, 14 and 15 the jokers); "?" outside them.
std::string rankName(int rank);
// The rank number of a typed rank ("3" ... "10", "j", "Q", "a", "2", "jb", "jr"; a trailing "*" is
// allowed); 0 for anything else.
int rankOfName(const std::string& text);
// The card shows the wildcard's mark: a card of the wildcard rank, or one a wildcard stands in
// for (marked in its suit), while the hand has a wildcard.
bool showsWildcard(const PokerObject& card);
// "10", "10*" for a card that shows the wildcard's mark.
std::string cardName(const PokerObject& card);
// The suit as a picture ("♦", "♣", "♥", "♠"), "" for a joker or a card with no natural suit.
std::string suitSymbol(const PokerObject& card);
// Ranks in the order given, separated by spaces.
std::string names(const std::vector<const PokerObject*>& cards);
std::string names(const std::vector<CardSprite*>& cards);

}  // namespace cardtext
