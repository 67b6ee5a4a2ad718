#pragma once
#include <cstdint>
#include <vector>

#include "Wire.h"

// The server's own card rules. Cards are the wire bytes: suit in the high nibble (1 diamond to
// 4 spade), rank in the low nibble (1 = three ... 13 = two); the small joker is 0x51, the big 0x52.
namespace ddzserver {

enum HandType {
    kNoHand = 0,
    kSingle = 1,
    kPair = 2,
    kTriple = 3,
    kBomb = 4,
    kSoftBomb = 5,
    kWildBomb = 6,
    kStraight = 7,
    kPairRun = 8,
    kTripleRun = 9,
    kTripleWithOne = 10,
    kTripleWithPair = 11,
    kFourWithTwo = 12,
    kFourWithTwoPairs = 13,
    kRocket = 14,
};

struct Weight {
    int type = kNoHand;
    int value = 0;  // the deciding rank, 1..15
    int count = 0;
    bool isHand() const { return type != kNoHand; }
    bool isBombLike() const { return type == kBomb || type == kSoftBomb || type == kWildBomb || type == kRocket; }
};

int cardRank(uint8_t card);  // 1..15, 0 for a byte that is no card
int cardSuit(uint8_t card);
bool isCard(uint8_t card);
Bytes fullDeck();  // the 54 cards

// Every reading of the cards as a hand. `wildcards` is how many of them stood in for other cards
// (it tells a bomb from a soft or a wildcard bomb).
std::vector<Weight> readings(const Bytes& counted, int wildcards = 0);
bool beats(const Weight& played, const Weight& last);
// The reading with which the cards may be played: any when leading (`last` empty), else one that
// beats `last`. No hand when none does.
Weight playableReading(const Bytes& counted, int wildcards, const Weight& last);

// Checks a play against a hand: the cards played must be in the hand, and the cards as they count
// must be the same cards with each wildcard (a card of `wildRank`, 0 for none) read as any rank
// from three to two. Returns how many wildcards were substituted, or -1 when the play is not made
// of the hand's cards.
int checkCounted(const Bytes& hand, const Bytes& played, const Bytes& counted, int wildRank);

// Wire value of a hand for the play message: the rank, the jokers as 0x51 and 0x52.
int weightWireValue(const Weight& w);

// A simple player: the cards to play from `hand` on `last` (empty to pass). Leading (`last` empty)
// always plays. `partnerLast` tells that the last hand was the partner's; `dangerous` that an
// opponent is close to finishing, so bombs are worth it.
Bytes choosePlay(const Bytes& hand, const Weight& last, bool partnerLast, bool dangerous);
// Whether the simple player calls the landlord with this hand.
bool wantsToCall(const Bytes& hand);

// Removes the cards from the hand; false (hand unchanged) when one is missing.
bool removeCards(Bytes& hand, const Bytes& cards);
void sortCards(Bytes& cards);  // by rank, higher suit first among equals

}  // namespace ddzserver
