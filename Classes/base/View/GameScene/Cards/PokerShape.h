#pragma once

#include <cstdint>
#include <vector>

#include "View/GameScene/Cards/kWeightValue.h"

class PokerObject;

// What the hand recognisers look at in a selection: the natural cards per rank, the wildcards and
// the few positional facts the rules name (last card, highest natural, marked cards, group order).
// Built once per selection, so every recogniser is a handful of table look-ups.
class PokerShape {
public:
    // Reads a card list in its own order; cards of rank `laizi` are wildcards (0: none).
    void readList(const std::vector<PokerObject*>* cards, int laizi);
    // The same for a list sorted ascending, given as its cards per rank (wildcards included) in
    // 16-bit fields, rank r in word r / 4, and the number of marked cards.
    void readRankFields(const uint64_t perRank[4], int markedCards, int laizi);
    // The same with the cards per rank in 4-bit fields (rank r in bits 4r..4r+3), the ranks
    // present as bits and the number of cards.
    void readRankNibbles(uint64_t perRank, unsigned present, int cards, int markedCards, int laizi);

    // A trial set given as counts, read as if sorted ascending: call clear, add the naturals,
    // then finish with the number of wildcards put in.
    void clear(int laizi);
    void addNatural(int rank, int k) { cnt[rank] += k; }
    void finishSorted(int wild);

    // The recognisers; w is the wildcard count as the caller states it.
    kWeightValue checkTree(int w) const;
    kWeightValue checkBomb(int w) const;
    kWeightValue checkTreeWithOne(int w) const;
    kWeightValue checkTreeWithTwo(int w) const;
    kWeightValue checkFourWithOneOne(int w) const;
    kWeightValue checkFourWithTwoTwo(int w) const;
    kWeightValue checkShunzi(int w) const;
    kWeightValue checkShuangShun(int w) const;
    kWeightValue checkSanShun(int w) const;
    kWeightValue checkFeijiWithOne(int w) const;
    kWeightValue checkFeijiWithTwo(int w) const;
    // The first reading in the fixed order of the hand classification.
    kWeightValue classify(int w) const;
    // The two-card rule shared by classification and readings: rocket, pair or wildcard pair.
    kWeightValue twoCards(int w) const;
    // classify for a list of more than kMostCardsWithGroups cards sorted ascending, given as
    // readRankNibbles takes it, read in registers without filling a shape.
    static kWeightValue classifyMany(uint64_t perRank, unsigned present, int cards, int laizi);

    // Natural cards per rank. The nibble reader fills it only for up to kMostCardsWithGroups
    // cards; code that can see more reads count(r).
    int cnt[16];
    int pos[16];       // position of the last natural card of each rank, -1 when none (up to eight cards)
    int n;             // cards
    int wild;          // wildcard cards
    int marked;        // cards whose suit carries the wildcard mark (only four cards look at it)
    int firstRank;     // rank of the first card
    int lastRank;      // rank of the last card
    int lastNonJoker;  // rank of the last card that is not a joker, wildcards included; 0 none
    int highNatural;   // rank of the last card that is neither joker nor wildcard; 0 none
    int laizi;         // wildcard rank in force (0: none)
    // The natural ranks at a glance: bit r set when cnt[r] is not 0, and the sum of the counts;
    // the straights and runs are read from these and the counts below the 2.
    unsigned naturalMask;
    int naturalSum;
    // Largest group of equal natural ranks, then the largest among the rest, and again. Only the
    // recognisers of up to eight cards look at them, so for more cards they are left at 0.
    int g, gr, s, sr, t, tr;
    // The natural cards per rank in 4-bit fields as well, when the reader had them (at most
    // four a rank then); the planes read them in a few word operations.
    uint64_t rankNibbles;
    bool hasNibbles;
    static constexpr int kMostCardsWithGroups = 8;

    int count(int r) const { return hasNibbles ? static_cast<int>((rankNibbles >> (4 * r)) & 15) : cnt[r]; }

private:
    void finishCounts(unsigned present, int cards, int wildCards);
    void finishRanks();
    void finishGroups();
};
