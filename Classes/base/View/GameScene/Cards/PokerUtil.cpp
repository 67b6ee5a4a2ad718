/*
 * Sorts card lists, names the hand a selection forms, decides what beats the last hand, lists
 * hints and picks cards out of a hand. Most entry points first sort the caller's list in place.
 * The sort also yields cards per rank, which fill a PokerShape whose recognisers produce a
 * kWeightValue. Hints work from the counts in a TipHand: simple hands are read off directly, while
 * runs and triples with attachments are built as trial shapes and confirmed by the same
 * recognisers. Selection takes cards from a working copy of the pointer list, setting each used
 * slot to null so that no card is taken twice.
 */
#include "View/GameScene/Cards/PokerUtil.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "View/GameScene/Cards/PokerShape.h"

namespace {

using CardList = std::vector<PokerObject*>;
using WeightList = std::vector<kWeightValue>;

// The answer for "no hand" throughout; getEmptyWeight hands out a reference to this one object, so
// it has to outlive its callers.
const kWeightValue kEmpty{HandType::None, 0, 0};

// The test on 0 comes first because 0 means that no wildcard rank is in force; without it a card
// of rank 0 would match.
inline bool isWildRank(int rank, int laizi) { return laizi != 0 && rank == laizi; }

// Lists up to this long are sorted on the stack; a hand never comes near it.
constexpr size_t kSortOnStack = 64;

// Per 16-bit field of x, the number of bits set in it.
inline uint64_t bitsPerField16(uint64_t x) {
    // Neighbouring bits are summed in ever wider fields: pairs, nibbles, bytes, then 16-bit
    // halves. A field can reach 16, which fits the low byte that the last mask keeps. A field with
    // bits 0, 1 and 9 set ends as 2 + 1 = 3.
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return (x + (x >> 8)) & 0x00FF00FF00FF00FFull;
}

// What the mask sort learns of a list on the way: the cards per rank in 4-bit fields, the ranks
// present and the number of cards.
struct MaskCounts {
    // Filled only by an ascending maskSort that succeeds. A descending sort flips the rank bits,
    // so its 4-bit fields would stand in reverse rank order.
    uint64_t perRank;
    unsigned ranks;
    int cards;
};

// The order of the rules in one pass for the lists of real hands: each card sets its place in a
// 64-bit mask (PokerObject::getMaskPlace), and the set bits read back in order are the sorted
// list. Every slot is written, which costs less than asking which ones change. Returns false,
// having written nothing, when two cards share a place or a rank mixes marked and unmarked cards;
// the full sort orders those.
template <bool ascending>
inline bool maskSort(CardList& cards, MaskCounts* counts) {
    // byPlace is left uninitialised on purpose: a slot is read only where the mask has its bit
    // set, and such a slot was written in the same step.
    const size_t size = cards.size();
    PokerObject** const slots = cards.data();
    PokerObject* byPlace[64];
    uint64_t mask = 0;
    unsigned sides = 0;
    size_t nulls = 0;
    for (size_t i = 0; i < size; ++i) {
        PokerObject* p = slots[i];
        if (!p) {
            ++nulls;
            continue;
        }
        // A place is six bits with the rank in the upper four. The XOR with 0x3C turns rank r into
        // 15 - r and leaves the two low bits alone, so a descending sort still puts equal ranks in
        // the same suit order as an ascending one.
        const unsigned place = static_cast<unsigned>(ascending ? p->getMaskPlace() : p->getMaskPlace() ^ 0x3C);
        mask |= 1ull << place;
        byPlace[place] = p;
        // Each rank has one bit in the low half and one in the high half, for the two kinds of
        // card the marks tell apart.
        sides |= p->getRankSideBit();
    }
    // Cards per place in 4-bit fields, then the bits set in all: a card short means two shared a place.
    uint64_t c = mask - ((mask >> 1) & 0x5555555555555555ull);
    // After this step each 4-bit field holds 0 to 4, the cards of one rank, because a rank owns
    // four neighbouring places. This intermediate value is what the caller later receives as
    // perRank.
    c = (c & 0x3333333333333333ull) + ((c >> 2) & 0x3333333333333333ull);
    const uint64_t bytes = (c + (c >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    // The multiplication adds all eight byte counts into the top byte; the sum is at most 64, so
    // it cannot overflow there.
    const size_t n = static_cast<size_t>((bytes * 0x0101010101010101ull) >> 56);
    // Both refusals must come before the first write, since the caller then sorts the untouched
    // list another way. With five slots, one null and two cards on the same place, n is 3 and 3 +
    // 1 is not 5. The second test is non-zero when some rank has its bit in both halves.
    if (n + nulls != size || (sides & (sides >> 16) & 0xFFFFu) != 0) return false;
    // Four cards a step: the end of a loop of a hand's twenty steps is often mispredicted.
    PokerObject** out = slots;
    // Writing over the slots loses nothing now, as every card pointer is also held in byPlace. x
    // &= x - 1 drops the lowest set bit, so the places come out in rising order.
    uint64_t x = mask;
    for (size_t k = n / 4; k; --k) {
        out[0] = byPlace[__builtin_ctzll(x)];
        x &= x - 1;
        out[1] = byPlace[__builtin_ctzll(x)];
        x &= x - 1;
        out[2] = byPlace[__builtin_ctzll(x)];
        x &= x - 1;
        out[3] = byPlace[__builtin_ctzll(x)];
        x &= x - 1;
        out += 4;
    }
    // The zero to three cards left over by the steps of four.
    for (; x; x &= x - 1) *out++ = byPlace[__builtin_ctzll(x)];
    // Nulls found on the way are put back at the end, so the list keeps its length.
    for (size_t i = n; i < size; ++i) slots[i] = nullptr;
    if (counts) {
        counts->perRank = c;
        // Folding the two halves together gives one bit per rank present, whichever kind of card
        // set it.
        counts->ranks = (sides | (sides >> 16)) & 0xFFFFu;
        counts->cards = static_cast<int>(n);
    }
    return true;
}

// Rank order with the higher suit byte first among equal ranks; nulls go last; equal cards keep
// their order. The key of a card (rank, then 15 - suit) is one of 256 bits: when no two cards
// share a key, as in any real hand, setting the bits and reading them back in order is the whole
// sort, and the cards per rank are the bits per 16-bit field. Cards sharing a key take a stable
// counting sort (suit, then rank) instead. Slots already holding their card are not written.
// perRankOut, when given, receives the cards per rank in 16-bit fields, rank r in word r / 4
// (ascending only).
template <bool ascending>
void countingSort(CardList& cards, uint64_t* perRankOut = nullptr) {
    // The list may hold at most kSortOnStack slots, because present and the arrays of the second
    // sort have that fixed size. Callers send longer lists to longSort.
    const size_t size = cards.size();
    PokerObject** const slots = cards.data();
    PokerObject* byKey[256];
    PokerObject* present[kSortOnStack];
    uint64_t keys[4] = {0, 0, 0, 0};
    unsigned n = 0;
    for (size_t i = 0; i < size; ++i) {
        PokerObject* p = slots[i];
        if (!p) continue;
        // The XOR with 0xF0 reverses only the rank half of the key, so the higher suit still comes
        // first within a rank when sorting downwards.
        const unsigned key = static_cast<unsigned>(ascending ? p->getOrderKey() : p->getOrderKey() ^ 0xF0);
        keys[key >> 6] |= 1ull << (key & 63);
        byKey[key] = p;
        // Cards are kept in their first order here; the stable sort below needs that order and can
        // no longer get it from the slots.
        present[n++] = p;
    }
    // The slots are written before the keys are known to be distinct; the cards are kept aside
    // for the other sort should two share a key.
    PokerObject** out = slots;
    // Each word of keys covers four ranks of 16 keys, which is why word q yields exactly the four
    // 16-bit fields of perRankOut[q].
    for (unsigned q = 0; q < 4; ++q) {
        const uint64_t word = keys[q];
        PokerObject* const* const row = byKey + 64 * q;
        for (uint64_t x = word; x; x &= x - 1) {
            PokerObject* p = row[static_cast<unsigned>(__builtin_ctzll(x))];
            if (*out != p) *out = p;
            ++out;
        }
        if (perRankOut) perRankOut[q] = bitsPerField16(word);
    }
    const int at = static_cast<int>(out - slots);
    // The number written equals the number of distinct keys. If it is below n, some cards shared a
    // key and all but the last of them were dropped from byKey, so the slots are rebuilt from
    // present. Two equal cards among five give at = 4 and n = 5.
    if (at != static_cast<int>(n)) {
        unsigned char suitKey[kSortOnStack], rankKey[kSortOnStack], bySuit[kSortOnStack];
        int suitStart[17] = {}, rankStart[17] = {};
        int m = 0;
        for (unsigned i = 0; i < n; ++i) {
            PokerObject* p = present[i];
            suitKey[m] = static_cast<unsigned char>(15 - p->getPokerColor());
            rankKey[m] = static_cast<unsigned char>(ascending ? p->getPokerNum() : 15 - p->getPokerNum());
            // Counts go one entry above their key, so that after the running sums entry k holds
            // the first output index for key k. Keys reach 15, hence 17 entries.
            ++suitStart[suitKey[m] + 1];
            ++rankStart[rankKey[m] + 1];
            ++m;
        }
        // The bit counts stored earlier are too low when keys repeat, so they are replaced by true
        // counts. This has to happen before the running sums below, while rankStart[r + 1] is
        // still the plain number of cards of rank r.
        if (perRankOut) {
            for (int q = 0; q < 4; ++q) {
                uint64_t w = 0;
                for (int j = 0; j < 4; ++j) w |= static_cast<uint64_t>(rankStart[q * 4 + j + 1]) << (16 * j);
                perRankOut[q] = w;
            }
        }
        for (int k = 1; k <= 16; ++k) {
            suitStart[k] += suitStart[k - 1];
            rankStart[k] += rankStart[k - 1];
        }
        // First pass by suit, second pass by rank. As both keep the order of equal keys, the suit
        // order survives inside each rank and identical cards stay in list order.
        for (int i = 0; i < m; ++i) bySuit[suitStart[suitKey[i]]++] = static_cast<unsigned char>(i);
        PokerObject* sorted[kSortOnStack];
        for (int k = 0; k < m; ++k) {
            const int i = bySuit[k];
            sorted[rankStart[rankKey[i]]++] = present[i];
        }
        for (int i = 0; i < m; ++i)
            if (slots[i] != sorted[i]) slots[i] = sorted[i];
    }
    // Slots past the cards may still hold pointers that were moved forward; clearing them keeps a
    // card from appearing twice.
    for (size_t i = static_cast<size_t>(n); i < size; ++i)
        if (slots[i]) slots[i] = nullptr;
}

// Lists too long for the stack: the same order by a stable sort on precomputed keys.
void longSort(CardList& cards, bool ascending) {
    std::vector<std::pair<int, PokerObject*>> keyed(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        PokerObject* p = cards[i];
        // The key for a null, 4096, lies above the largest card key of 15 * 16 + 15 = 255, so
        // nulls end up last in both directions. A card of rank 3 and suit 2 sorted ascending gets
        // 3 * 16 + 13 = 61.
        int key = 1 << 12;
        if (p) {
            const int rank = ascending ? p->getPokerNum() : 15 - p->getPokerNum();
            key = (rank << 4) | (15 - p->getPokerColor());
        }
        keyed[i] = {key, p};
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < cards.size(); ++i) cards[i] = keyed[i].second;
}

// Tries the cheapest sort first. maskSort leaves the list untouched when it declines, so
// countingSort can start from the same input.
void sortCards(CardList& cards, bool ascending) {
    if (cards.size() < 2) return;
    if (cards.size() <= kSortOnStack) {
        if (ascending ? !maskSort<true>(cards, nullptr) : !maskSort<false>(cards, nullptr))
            ascending ? countingSort<true>(cards) : countingSort<false>(cards);
    } else
        longSort(cards, ascending);
}

// Counts cards, not slots: null entries are skipped and a null list gives 0.
int countCards(const CardList* cards) {
    int n = 0;
    if (cards)
        for (PokerObject* p : *cards) n += p != nullptr;
    return n;
}

// Largest group of equal natural ranks over the cards not excluded, ties to the later card.
int sameCardNum(const CardList* list, int ex1, bool useEx1, int ex2, bool useEx2, int& rank, bool wildcardsOn) {
    // When no card qualifies the result is 0 and rank keeps whatever the caller put in it.
    if (!list) return 0;
    const int laizi = getLaiziNumberPlus(wildcardsOn);
    int counts[16] = {};
    for (PokerObject* p : *list)
        if (p && !isWildRank(p->getPokerNum(), laizi)) ++counts[p->getPokerNum()];
    int best = 0;
    for (PokerObject* p : *list) {
        if (!p) continue;
        const int r = p->getPokerNum();
        if (isWildRank(r, laizi) || (useEx1 && r == ex1) || (useEx2 && r == ex2)) continue;
        // The >= is what gives ties to the later card: for 3 3 5 5 the answer is 2 with rank 5. On
        // an ascending list that means the highest of the equally large groups.
        if (counts[r] >= best) {
            best = counts[r];
            rank = r;
        }
    }
    return best;
}

// Reads the list in the order it has and does not sort it, so first and last rank depend on what
// the caller passes.
PokerShape shapeOf(const CardList* cards, bool wildcardsOn) {
    PokerShape s;
    s.readList(cards, getLaiziNumberPlus(wildcardsOn));
    return s;
}

// Sorts the list ascending in place by its card mask when it can; true then, with what the sort
// learnt of the list.
inline bool sortByMask(CardList& cards, MaskCounts& counts) {
    // A false result also covers lists that are too long. counts is then left unfilled and may not
    // be read.
    return cards.size() <= kSortOnStack && maskSort<true>(cards, &counts);
}

// Reads the shape of a list sortByMask has sorted (byMask, with its counts) or has left alone,
// which is sorted here first.
void readSorted(CardList& cards, int laizi, bool byMask, const MaskCounts& counts, PokerShape& shape) {
    // byMask must be the result of sortByMask on this same list, since it decides which of the two
    // count forms is valid. Lists above the stack limit have neither and are read card by card.
    if (!byMask && cards.size() > kSortOnStack) {
        longSort(cards, true);
        shape.readList(&cards, laizi);
        return;
    }
    uint64_t perRank[4];
    if (!byMask) countingSort<true>(cards, perRank);
    // Only a four looks at the marks: a four completed by marked copies is a soft bomb.
    int marked = 0;
    // Nulls are last after sorting, so a fourth slot that is filled and a fifth that is absent or
    // null mean exactly four cards. Bit 8 of the suit is the wildcard mark.
    if (cards.size() >= 4 && cards[3] && (cards.size() == 4 || !cards[4]))
        for (int i = 0; i < 4; ++i) marked += (cards[i]->getPokerColor() & 8) != 0;
    if (byMask)
        shape.readRankNibbles(counts.perRank, counts.ranks, counts.cards, marked, laizi);
    else
        shape.readRankFields(perRank, marked, laizi);
}

// Sorts the list ascending in place and reads its shape from the sort's own rank counts.
void sortAndRead(CardList& cards, bool wildcardsOn, PokerShape& shape) {
    // counts holds nothing useful unless byMask is true; readSorted checks that before it looks.
    MaskCounts counts;
    const bool byMask = sortByMask(cards, counts);
    readSorted(cards, getLaiziNumberPlus(wildcardsOn), byMask, counts, shape);
}

// A wildcard's substitute: the wildcard's own suit with the rank it stands for, marked. It may
// repeat the byte of a natural card of the same play; the pictures follow the cards, not bytes.
PokerObject* makeSubstitute(const PokerObject* wildCard, int rank) {
    // The high half of the byte stays and the low half becomes the new rank: a wildcard 0x2D
    // standing for rank 5 becomes 0x25 before it is marked. The wildcard itself is not changed,
    // and the new card belongs to whoever receives the list it goes into.
    auto* card = new PokerObject((wildCard->getPokerValue() & 0xF0) | (rank & 0x0F), true);
    card->changColorToLaizi();
    return card;
}

// Used slots are null and are skipped. Returns an index, or -1 when no such card is left at or
// after from.
int firstOfRank(PokerObject** work, int count, int rank, int from = 0) {
    for (int i = from; i < count; ++i)
        if (work[i] && work[i]->getPokerNum() == rank) return i;
    return -1;
}

int firstWild(PokerObject** work, int count, int laizi) {
    // Without a wildcard rank nothing may match, not even a card of rank 0.
    if (laizi == 0) return -1;
    return firstOfRank(work, count, laizi);
}

// Ranks lo..hi clipped to the rank table at both ends, so any weight gives indices 1..15 or an
// empty range.
inline void clipRanks(long long lo, long long hi, int& from, int& to) {
    // lo can rise to 16 while hi stops at 15, so a range wholly above the table is empty, and hi
    // can fall to 0 for one wholly below it. A run of twelve ending at 5 asks for -6..5 and gets
    // 1..5. The wide type keeps the callers' subtractions from overflowing.
    from = static_cast<int>(std::clamp<long long>(lo, 1, 16));
    to = static_cast<int>(std::clamp<long long>(hi, 0, 15));
}

// The lowest rank above a hand's value; past the rank table when nothing is above it.
inline int rankAbove(int v) { return v >= 15 ? 16 : std::max(v + 1, 1); }

// ---- hints ----

// Room for the hints of any twenty-card hand but the rarest, so the list is allocated once.
constexpr size_t kTipsReserved = 32;

// All hint passes read the hand through these counts, never through the cards. As counts[L] stays
// 0, a window of ranks that includes L needs a wildcard there too, even when the wildcard stands
// for itself.
struct TipHand {
    int counts[16];  // natural cards per rank; the wildcard rank is never counted
    int W;           // wildcard cards
    int L;           // wildcard rank
    int nCards;
    bool small() const { return counts[14] > 0; }
    bool big() const { return counts[15] > 0; }
};

void readTipHand(const CardList* hand, bool wildcardsOn, TipHand& h) {
    for (int& c : h.counts) c = 0;
    // L is the configured rank, while eff is the rank in force under wildcardsOn. A card of rank L
    // that is not wild under eff goes into nCards only.
    h.L = getLaiziNumber();
    h.W = 0;
    h.nCards = 0;
    const int eff = getLaiziNumberPlus(wildcardsOn);
    if (!hand) return;
    for (PokerObject* p : *hand) {
        if (!p) continue;
        ++h.nCards;
        const int r = p->getPokerNum();
        if (isWildRank(r, eff)) ++h.W;
        if (!isWildRank(r, h.L)) ++h.counts[r];
    }
}

inline void pushHand(WeightList* out, const kWeightValue& w) {
    // No check for duplicates here, so passes that use it must not cover the same hand twice.
    // keepTrial goes through PushAvaildWeightValue, which does check.
    if (w.isValid()) out->push_back(w);
}

// Bombs, soft bombs, the wildcard bomb and the rocket, from step `from` (1..4).
void appendTail(WeightList* out, const TipHand& h, int from) {
    // The steps run from weakest to strongest within the caller's range and fall through, so from
    // = 3 leaves out natural and soft bombs but still offers the wildcard bomb and the rocket.
    if (from <= 1)
        for (int r = 1; r <= 13; ++r)
            if (h.counts[r] == 4) pushHand(out, {HandType::Bomb, r, 4});
    // At least one natural card is needed to give the bomb its rank. Two sevens with two wildcards
    // qualify; a natural four is left to the step above.
    if (from <= 2)
        for (int r = 1; r <= 13; ++r)
            if (h.counts[r] >= 1 && h.counts[r] <= 3 && h.counts[r] + h.W >= 4) pushHand(out, {HandType::SoftBomb, r, 4});
    if (from <= 3 && h.W == 4) pushHand(out, {HandType::WildcardBomb, h.L, 4});
    if (from <= 4 && h.small() && h.big()) pushHand(out, {HandType::Rocket, 14, 2});
}

// Reads a trial set and keeps it when it beats the last hand in kind.
void keepTrial(WeightList* out, const kWeightValue& reading, const kWeightValue& last) {
    // The recogniser's reading decides, not the rank the trial was built for, so value and count
    // are checked again here. The kind is not compared, because callers choose the recogniser by
    // last.type.
    if (reading.isValid() && reading.count == last.count && reading.value > last.value)
        PushAvaildWeightValue(out, reading);
}

void singlePasses(WeightList* out, const TipHand& h, int v) {
    // The order is the order of preference: lone cards, a lone joker, cards split off pairs and
    // then threes, and last a wildcard. Natural fours are not split.
    const int from = rankAbove(v);
    for (int r = from; r <= 13; ++r)
        if (h.counts[r] == 1) pushHand(out, {HandType::Single, r, 1});
    // With both jokers in hand neither is offered alone, which keeps the rocket whole. Otherwise
    // the small one needs v up to 13 and the big one v up to 14.
    if (!(h.small() && h.big())) {
        if (h.small() && v <= 13)
            pushHand(out, {HandType::Single, 14, 1});
        else if (h.big() && !h.small() && v <= 14)
            pushHand(out, {HandType::Single, 15, 1});
    }
    for (int k = 2; k <= 3; ++k)
        for (int r = from; r <= 13; ++r)
            if (h.counts[r] == k) pushHand(out, {HandType::Single, r, 1});
    // A wildcard played alone counts as its own rank, so it is compared by L.
    if (h.W >= 1 && h.L > v) pushHand(out, {HandType::Single, h.L, 1});
}

// Pairs and threes stop at the 2: a joker never pairs with a wildcard.
void pairPasses(WeightList* out, const TipHand& h, int v) {
    const int from = rankAbove(v);
    // Natural pairs come before pairs split off a three, and both come before anything that spends
    // a wildcard.
    for (int k : {2, 3})
        for (int r = from; r <= 13; ++r)
            if (h.counts[r] == k) pushHand(out, {HandType::Pair, r, 2});
    if (h.W >= 1)
        for (int r = from; r <= 13; ++r)
            if (h.counts[r] == 1) pushHand(out, {HandType::Pair, r, 2});
    // Wildcards by themselves form a pair of rank L, so the rank compared is L and not a free
    // choice.
    if (h.W >= 2 && h.L > v) pushHand(out, {HandType::Pair, h.L, 2});
}

void threePasses(WeightList* out, const TipHand& h, int v) {
    const int from = rankAbove(v);
    // Each later loop spends one wildcard more than the one before: none, one, two, and finally
    // three that form a three of rank L.
    for (int r = from; r <= 13; ++r)
        if (h.counts[r] == 3) pushHand(out, {HandType::Three, r, 3});
    if (h.W >= 1)
        for (int r = from; r <= 13; ++r)
            if (h.counts[r] == 2) pushHand(out, {HandType::Three, r, 3});
    if (h.W >= 2)
        for (int r = from; r <= 13; ++r)
            if (h.counts[r] == 1) pushHand(out, {HandType::Three, r, 3});
    if (h.W >= 3 && h.L > v) pushHand(out, {HandType::Three, h.L, 3});
}

void runTrials(WeightList* out, const TipHand& h, const kWeightValue& last) {
    // Straight, PairRun and TripleRun must stay consecutive in this order, because the subtraction
    // turns the kind into its cards per rank.
    const int per = last.type - HandType::Straight + 1;  // cards per rank: 1, 2 or 3
    const int len = last.count / per;
    if (len < 1) return;
    PokerShape trial;
    // Slides a window of len ranks upwards, starting just above the last hand and stopping at rank
    // 12. After a straight of five to 7 the first window is 4..8; holding 4, 5, 7 and 8 leaves one
    // card to be supplied by a wildcard.
    for (int top = rankAbove(last.value); top <= 12; ++top) {
        const int bottom = top - len + 1;
        if (bottom < 1) continue;
        int missing = 0;
        for (int r = bottom; r <= top; ++r)
            if (h.counts[r] < per) missing += per - h.counts[r];
        if (h.W < missing) continue;
        trial.clear(h.L);
        for (int r = bottom; r <= top; ++r) trial.addNatural(r, std::min(per, h.counts[r]));
        // Exactly the wildcards needed go in, so the trial has len * per cards and its count can
        // match that of the last hand. Spare wildcards stay out.
        trial.finishSorted(missing);
        const kWeightValue reading = per == 1   ? trial.checkShunzi(missing)
                                     : per == 2 ? trial.checkShuangShun(missing)
                                                : trial.checkSanShun(missing);
        keepTrial(out, reading, last);
    }
}

void threeWithOneTrials(WeightList* out, const TipHand& h, const kWeightValue& last) {
    const int v = last.value;
    PokerShape trial;
    for (int r = rankAbove(v); r <= 13; ++r) {
        const int c = h.counts[r];
        // c wildcards short of three must be available. A natural four is not broken up, and a
        // rank without natural cards is handled after the loop, where the wildcards form the
        // three.
        if (c < 1 || c > 3 || h.W < 3 - c) continue;
        int kicker = 0;
        // Takes the lowest other natural rank, jokers included, even if that splits a larger
        // group.
        for (int k = 1; k <= 15 && !kicker; ++k)
            if (k != r && h.counts[k] > 0) kicker = k;
        trial.clear(h.L);
        trial.addNatural(r, c);
        int wilds;
        // Both ways make four cards. With c = 2 and a kicker that is 2 + 1 natural and 1 wildcard;
        // without a kicker it is 2 natural and 2 wildcards, the second one being the kicker.
        if (kicker) {
            trial.addNatural(kicker, 1);
            wilds = 3 - c;
        } else if (h.W >= 4 - c) {
            wilds = 4 - c;
        } else {
            continue;
        }
        trial.finishSorted(wilds);
        keepTrial(out, trial.checkTreeWithOne(wilds), last);
    }
    // Three wildcards as the three itself, of rank L. The kicker must be a natural card here, as
    // four wildcards would be a bomb.
    if (h.W >= 3 && h.L > v) {
        int kicker = 0;
        for (int k = 1; k <= 15 && !kicker; ++k)
            if (h.counts[k] > 0) kicker = k;
        if (kicker) {
            trial.clear(h.L);
            trial.addNatural(kicker, 1);
            trial.finishSorted(3);
            keepTrial(out, trial.checkTreeWithOne(3), last);
        }
    }
}

void threeWithPairTrials(WeightList* out, const TipHand& h, const kWeightValue& last) {
    const int v = last.value;
    PokerShape trial;
    for (int r = rankAbove(v); r <= 13; ++r) {
        const int c = h.counts[r];
        if (c < 1 || c > 3 || h.W < 3 - c) continue;
        int source = 0;
        // With 4 - c wildcards one is left after the three is complete, so a lone card can be
        // paired with it. With fewer, the attachment has to be a natural pair.
        const int minCards = h.W >= 4 - c ? 1 : 2;
        // Stops at rank 13 because a joker cannot form a pair with a wildcard, and skips natural
        // fours so that a bomb is not split.
        for (int k = 1; k <= 13 && !source; ++k)
            if (k != r && h.counts[k] >= minCards && h.counts[k] <= 3) source = k;
        trial.clear(h.L);
        trial.addNatural(r, c);
        int wilds;
        if (source) {
            trial.addNatural(source, std::min(2, h.counts[source]));
            // For c = 2 with a single card as source: one wildcard completes the three and one the
            // pair, giving 2 + 1 + 2 = 5 cards.
            wilds = 3 - c + (h.counts[source] == 1 ? 1 : 0);
        } else if (h.W >= 5 - c) {
            // No natural source: two further wildcards form the pair.
            wilds = 5 - c;
        } else {
            continue;
        }
        trial.finishSorted(wilds);
        keepTrial(out, trial.checkTreeWithTwo(wilds), last);
    }
    if (h.W >= 3 && h.L > v && h.W <= 4) {
        // With three wildcards all go into the three and the pair must be natural; with four, the
        // spare one can complete a single card.
        const int minCards = h.W == 3 ? 2 : 1;
        int pair = 0;
        for (int k = 1; k <= 13 && !pair; ++k)
            if (h.counts[k] >= minCards) pair = k;
        if (pair) {
            const int wilds = h.counts[pair] == 1 ? 4 : 3;
            trial.clear(h.L);
            trial.addNatural(pair, std::min(2, h.counts[pair]));
            trial.finishSorted(wilds);
            keepTrial(out, trial.checkTreeWithTwo(wilds), last);
        }
    }
}

void planeSingleTrials(WeightList* out, const TipHand& h, const kWeightValue& last) {
    // c is the number of triples and also the number of kickers, as a plane with singles has four
    // cards per triple.
    const int c = last.count / 4;
    PokerShape trial;
    for (int top = rankAbove(last.value); top <= 12; ++top) {
        const int bottom = top - c + 1;
        if (bottom < 1) continue;
        int need = 0;
        for (int r = bottom; r <= top; ++r)
            if (h.counts[r] < 3) need += 3 - h.counts[r];
        if (h.W < need) continue;
        trial.clear(h.L);
        for (int r = bottom; r <= top; ++r) trial.addNatural(r, std::min(3, h.counts[r]));
        // Kickers: single cards from outside the window, lowest first; wildcards make up the rest.
        int taken = 0;
        for (int r = 1; r <= 15 && taken < c; ++r) {
            // Ranks inside the window are passed over, so a fourth card of a triple's rank is not
            // used as a kicker.
            if (r >= bottom && r <= top) continue;
            const int k = std::min(h.counts[r], c - taken);
            if (k > 0) {
                trial.addNatural(r, k);
                taken += k;
            }
        }
        // For two triples holding 3 and 2 naturals, need is 1. If two kickers are found, the set
        // is 5 + 2 natural cards and 1 wildcard, eight in all.
        const int wilds = need + (c - taken);
        if (wilds > h.W) continue;
        trial.finishSorted(wilds);
        keepTrial(out, trial.checkFeijiWithOne(wilds), last);
    }
}

void planePairTrials(WeightList* out, const TipHand& h, const kWeightValue& last) {
    const int c = last.count / 5;
    // Two attachments at most: a plane of three or more triples never fills its trial set.
    if (c != 2) return;
    PokerShape trial;
    for (int top = rankAbove(last.value); top <= 12; ++top) {
        const int bottom = top - c + 1;
        if (bottom < 1) continue;
        int need = 0;
        for (int r = bottom; r <= top; ++r)
            if (h.counts[r] < 3) need += 3 - h.counts[r];
        int attach[2];
        int found = 0, singles = 0;
        // Natural pairs are looked for over all ranks before any single card, so a wildcard is
        // spent on an attachment only when there are too few pairs.
        for (int r = 1; r <= 13 && found < 2; ++r)
            if ((r < bottom || r > top) && h.counts[r] >= 2) attach[found++] = r;
        for (int r = 1; r <= 13 && found < 2; ++r) {
            if ((r < bottom || r > top) && h.counts[r] == 1) {
                attach[found++] = r;
                ++singles;
            }
        }
        // At least one attachment must contain a natural card; a window with none is skipped.
        if (found == 0) continue;
        // Each single needs one wildcard, and a second attachment that was not found needs two.
        // Two full natural triples with one single give 6 + 1 natural cards and 3 wildcards, ten
        // in all.
        const int wilds = need + singles + (found == 1 ? 2 : 0);
        if (wilds > h.W) continue;
        trial.clear(h.L);
        for (int r = bottom; r <= top; ++r) trial.addNatural(r, std::min(3, h.counts[r]));
        // A single-card attachment goes in beside its wildcard, making the pair.
        for (int i = 0; i < found; ++i) trial.addNatural(attach[i], std::min(2, h.counts[attach[i]]));
        trial.finishSorted(wilds);
        keepTrial(out, trial.checkFeijiWithTwo(wilds), last);
    }
}

// ---- smart selection ----

struct Picker {
    // work, counts and out belong to the caller and are changed directly. Several Pickers may
    // therefore work in turn on the same selection and each sees what the others took. The cards
    // themselves are moved as pointers, not copied.
    PokerObject** work;
    int count;
    int laizi;
    int* counts;
    CardList* out;

    int takeNatural(int rank, int most) {
        int taken = 0;
        // The range test protects the index into counts. Wildcards are refused because they are
        // not in counts and must be taken with takeWild.
        if (rank < 0 || rank > 15 || isWildRank(rank, laizi)) return 0;
        for (int i = 0; i < count && taken < most; ++i) {
            if (work[i] && work[i]->getPokerNum() == rank) {
                out->push_back(work[i]);
                work[i] = nullptr;
                --counts[rank];
                ++taken;
            }
        }
        return taken;
    }
    int takeWild(int most) {
        int taken = 0;
        if (laizi == 0) return 0;
        for (int i = 0; i < count && taken < most; ++i) {
            if (work[i] && work[i]->getPokerNum() == laizi) {
                out->push_back(work[i]);
                work[i] = nullptr;
                // counts is not touched, as wildcards were never entered in it.
                ++taken;
            }
        }
        return taken;
    }
    // Counted from the slots on each call, since no running total of wildcards is kept.
    int wildLeft() const {
        int n = 0;
        if (laizi != 0)
            for (int i = 0; i < count; ++i) n += work[i] && work[i]->getPokerNum() == laizi;
        return n;
    }
};

}  // namespace

// ===================== card value, wire form and ordering =====================

bool SortPokerAdd(PokerObject* a, PokerObject* b) {
    // Only the rank direction differs between this and SortPokerDec; both put the higher suit
    // first among equal ranks. Neither accepts a null card.
    if (a->getPokerNum() != b->getPokerNum()) return a->getPokerNum() < b->getPokerNum();
    return a->getPokerColor() > b->getPokerColor();
}

bool SortPokerDec(PokerObject* a, PokerObject* b) {
    if (a->getPokerNum() != b->getPokerNum()) return a->getPokerNum() > b->getPokerNum();
    return a->getPokerColor() > b->getPokerColor();
}

std::vector<PokerObject*>* PokerUtil::getSeverData(char* bytes, int length) {
    // The caller owns both the list and its cards, and can release them together with
    // DeletePokerVectory. Bad input gives an empty list, not null.
    auto* list = new CardList();
    if (!bytes || length < 1) return list;
    list->reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        // Made unsigned first, because a plain char may be signed and would then shift to a
        // negative high half.
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        // Jokers arrive as 0x51 and 0x52 and become 0x5E and 0x5F, so that their low half is rank
        // 14 or 15 and compares like any other rank. The new byte is also written back into the
        // caller's buffer. changeDataToSever does the reverse.
        if ((b >> 4) == 5) {
            if ((b & 0x0F) == 1)
                b = 0x5E;
            else if ((b & 0x0F) == 2)
                b = 0x5F;
            bytes[i] = static_cast<char>(b);
        }
        list->push_back(new PokerObject(b, true));
    }
    return list;
}

kPokerUint_8* PokerUtil::getPokersFromArr(std::vector<PokerObject*>* cards) {
    const int n = countCards(cards);
    // This also covers a null list, so the loop below can use cards freely. Otherwise the caller
    // owns the returned buffer, which holds n bytes with nulls left out.
    if (n == 0) return nullptr;
    auto* buffer = new kPokerUint_8(n);
    int i = 0;
    for (PokerObject* p : *cards)
        if (p) buffer->pData[i++] = static_cast<unsigned char>(p->getPokerValue());
    return buffer;
}

void PokerUtil::changeDataToSever(kPokerUint_8& buffer) {
    if (!buffer.pData) return;
    for (int i = 0; i < buffer.nCount; ++i) {
        const unsigned char b = buffer.pData[i];
        const int high = b >> 4;
        const int rank = b & 0x0F;
        if (high == 5) {
            // Jokers return to 0x51 and 0x52; any other byte with high half 5 comes out unchanged.
            buffer.pData[i] = static_cast<unsigned char>(rank == 14 ? 0x51 : rank == 15 ? 0x52 : (0x50 | rank));
        } else if (high > 8) {
            // Subtracting 8 removes the wildcard mark from the suit, so 0x97 is sent as 0x17.
            buffer.pData[i] = static_cast<unsigned char>(((high - 8) << 4) | rank);
        }
    }
}

void PokerUtil::DeletePokerVectory(std::vector<PokerObject*>** list) {
    // Use this only on lists that own their cards, such as those from getSeverData or
    // getReplaceOutCard. A list from getSelectHandCard points at the hand's own cards, which would
    // be deleted with it. The double pointer lets the caller's variable be set to null.
    if (!list || !*list) return;
    for (PokerObject* p : **list) delete p;
    delete *list;
    *list = nullptr;
}

std::vector<PokerObject*>* PokerUtil::sortArrayStoB(std::vector<PokerObject*>* list) {
    // Sorts in place and returns the same pointer, so the result is not a second list. Null passes
    // through.
    if (list) sortCards(*list, true);
    return list;
}

std::vector<PokerObject*>* PokerUtil::sortArrayBtoS(std::vector<PokerObject*>* list) {
    if (list) sortCards(*list, false);
    return list;
}

int PokerUtil::getLaiziCount(std::vector<PokerObject*>* list, bool wildcardsOn) {
    // The test on 0 below keeps cards of rank 0 from counting as wildcards when none are in force.
    const int laizi = getLaiziNumberPlus(wildcardsOn);
    int n = 0;
    if (list && laizi != 0)
        for (PokerObject* p : *list) n += p && p->getPokerNum() == laizi;
    return n;
}

int PokerUtil::getSameCardNumWithNoLaizi(std::vector<PokerObject*>* list, int& rank, bool wildcardsOn) {
    return sameCardNum(list, 0, false, 0, false, rank, wildcardsOn);
}

int PokerUtil::getSecondSameCardNumWithNoLaizi(std::vector<PokerObject*>* list, int excludedRank, int& rank,
                                               bool wildcardsOn) {
    // excludedRank is normally the rank found by getSameCardNumWithNoLaizi, so that this call
    // finds the next largest group.
    return sameCardNum(list, excludedRank, true, 0, false, rank, wildcardsOn);
}

int PokerUtil::getThirdSameCardNumWithNoLaizi(std::vector<PokerObject*>* list, int excludedRank1, int excludedRank2,
                                              int& rank, bool wildcardsOn) {
    return sameCardNum(list, excludedRank1, true, excludedRank2, true, rank, wildcardsOn);
}

// ===================== hand classification =====================

const kWeightValue& PokerUtil::getEmptyWeight() { return kEmpty; }

// The name serves for both the PokerUtil method and the PokerShape method it calls, so the two
// must stay the same. The list is read unsorted, and laiziCount is passed on as the caller states
// it, without being checked against the cards.
#define POKER_RECOGNISER(name)                                                                         \
    kWeightValue PokerUtil::name(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn) { \
        return shapeOf(cards, wildcardsOn).name(laiziCount);                                           \
    }

POKER_RECOGNISER(checkTree)
POKER_RECOGNISER(checkBomb)
POKER_RECOGNISER(checkTreeWithOne)
POKER_RECOGNISER(checkTreeWithTwo)
POKER_RECOGNISER(checkFourWithOneOne)
POKER_RECOGNISER(checkFourWithTwoTwo)
POKER_RECOGNISER(checkShunzi)
POKER_RECOGNISER(checkShuangShun)
POKER_RECOGNISER(checkSanShun)
POKER_RECOGNISER(checkFeijiWithOne)
POKER_RECOGNISER(checkFeijiWithTwo)

#undef POKER_RECOGNISER

kWeightValue PokerUtil::getPokerType(std::vector<PokerObject*>* cards, bool wildcardsOn) {
    if (!cards) return kEmpty;
    const int laizi = getLaiziNumberPlus(wildcardsOn);
    MaskCounts counts;
    // The caller's list stays sorted ascending afterwards, with nulls at the end.
    const bool byMask = sortByMask(*cards, counts);
    // Longer selections are read straight from the sort's counts.
    if (byMask && counts.cards > PokerShape::kMostCardsWithGroups)
        return PokerShape::classifyMany(counts.perRank, counts.ranks, counts.cards, laizi);
    // Reached for up to eight cards and for longer lists that maskSort declined; readSorted then
    // finishes the sort if needed.
    PokerShape s;
    readSorted(*cards, laizi, byMask, counts, s);
    return s.classify(s.wild);
}

std::vector<PokerObject*>* PokerUtil::sortThreeTake(std::vector<PokerObject*>* cards, const kWeightValue& weight) {
    if (!cards || cards->empty()) return cards;
    // Kinds other than a three with attachments are just sorted. For those two the cards are laid
    // out as triples first, then attachments.
    sortCards(*cards, true);
    if (weight.type != HandType::ThreeWithOne && weight.type != HandType::ThreeWithPair) return cards;
    CardList work;
    work.reserve(cards->size());
    size_t nulls = 0;
    for (PokerObject* p : *cards) {
        if (p)
            work.push_back(p);
        else
            ++nulls;
    }
    const int n = static_cast<int>(work.size());
    // The number of triples comes from the cards present and not from weight.count.
    const int triples = n / (weight.type == HandType::ThreeWithOne ? 4 : 5);
    cards->clear();
    for (int k = 0; k < triples; ++k) {
        // The triples end at weight.value: eight cards with value 6 give two triples, first rank 5
        // and then rank 6. Ranks are compared as they stand, so a wildcard counts here only under
        // its own rank.
        const long long rank = static_cast<long long>(weight.value) - triples + 1 + k;
        int moved = 0;
        for (int i = 0; i < n && moved < 3; ++i) {
            if (work[i] && work[i]->getPokerNum() == rank) {
                cards->push_back(work[i]);
                work[i] = nullptr;
                ++moved;
            }
        }
    }
    if (weight.type == HandType::ThreeWithPair) {
        // Moves the lowest card left and the next one of the same rank. False means that nothing
        // was left or that the card had no partner, but in the second case the card has already
        // been moved.
        auto moveWithPartner = [&]() -> bool {
            int i = 0;
            while (i < n && !work[i]) ++i;
            if (i == n) return false;
            const int rank = work[i]->getPokerNum();
            cards->push_back(work[i]);
            work[i] = nullptr;
            const int j = firstOfRank(work.data(), n, rank, i + 1);
            if (j < 0) return false;
            cards->push_back(work[j]);
            work[j] = nullptr;
            return true;
        };
        for (int k = 0; k < triples; ++k)
            if (!moveWithPartner()) moveWithPartner();  // a lone card stays moved; the next lowest is tried once more
    }
    // What is left follows in ascending order, and the nulls go back on the end, so the list keeps
    // its length and loses no card.
    for (PokerObject* p : work)
        if (p) cards->push_back(p);
    cards->insert(cards->end(), nulls, nullptr);
    return cards;
}

std::vector<PokerObject*>* PokerUtil::sortFourTake(std::vector<PokerObject*>* cards) {
    if (!cards || cards->size() < 2) return cards;
    sortCards(*cards, true);
    int counts[16] = {};
    size_t nulls = 0;
    for (PokerObject* p : *cards) {
        if (p)
            ++counts[p->getPokerNum()];
        else
            ++nulls;
    }
    // The cards are copied aside because the list is emptied and refilled from them.
    CardList work(*cards);
    cards->clear();
    // The higher four first, each in card order, then the rest ascending.
    for (int r = 15; r >= 0; --r) {
        // With two fours the higher one leads: 3 3 3 3 7 7 7 7 becomes 7 7 7 7 3 3 3 3. A list
        // without a four stays simply ascending.
        if (counts[r] < 4) continue;
        for (PokerObject*& p : work) {
            if (p && p->getPokerNum() == r) {
                cards->push_back(p);
                p = nullptr;
            }
        }
    }
    for (PokerObject* p : work)
        if (p) cards->push_back(p);
    cards->insert(cards->end(), nulls, nullptr);
    return cards;
}

// ===================== beat rule, validation, readings =====================

bool PokerUtil::CompareCardType(const kWeightValue& played, const kWeightValue& last) {
    // With nothing to beat, anything passes, even an invalid hand; callers check validity
    // themselves, as getCanPlayCardType does.
    if (!last.isValid()) return true;
    if (!played.isValid()) return false;
    // The rocket is settled first in both directions, so the cases below need not consider it.
    if (played.type == HandType::Rocket) return true;
    if (last.type == HandType::Rocket) return false;
    switch (last.type) {
        case HandType::WildcardBomb:
            return played.type == HandType::WildcardBomb && played.value > last.value;
        case HandType::Bomb:
            return played.type == HandType::WildcardBomb || (played.type == HandType::Bomb && played.value > last.value);
        case HandType::SoftBomb:
            // Bombs rank soft, natural, wildcard. A higher kind wins at any value, and value
            // counts only within one kind.
            return played.type == HandType::Bomb || played.type == HandType::WildcardBomb || (played.type == HandType::SoftBomb && played.value > last.value);
        default:
            // Relies on the bomb kinds lying together in HandType from Bomb to WildcardBomb. Other
            // hands need the same kind and the same number of cards: a straight of six does not
            // beat one of five, whatever its top.
            if (played.type >= HandType::Bomb && played.type <= HandType::WildcardBomb) return true;
            return played.type == last.type && played.count == last.count && played.value > last.value;
    }
}

kWeightValue PokerUtil::CheckIsEnableOutCard(std::vector<PokerObject*>* selection, const kWeightValue& last,
                                             bool wildcardsOn) {
    // This answers only whether the selection beats an existing hand. When there is none the
    // result is the empty weight, so a leading play has to be judged elsewhere.
    if (!last.isValid() || countCards(selection) == 0) return kEmpty;
    PokerShape s;
    sortAndRead(*selection, wildcardsOn, s);
    const int n = s.n;
    // Two cards above 13 can only be jokers. This is tested before the next line because the
    // rocket is the only hand that gets past a wildcard bomb here.
    if (n == 2 && s.firstRank > 13 && s.lastRank > 13) return {HandType::Rocket, 14, 2};
    if (last.type == HandType::WildcardBomb || last.type == HandType::Rocket) return kEmpty;
    const int w = s.wild;
    const int g = s.g;
    const int r = s.gr;
    const int W = getLaiziNumberPlus(wildcardsOn);
    const int v = last.value;

    if (last.type == HandType::Bomb) {
        if (n != 4) return kEmpty;
        if (w == 4) return {HandType::WildcardBomb, W, 4};
        if (g == 4 && r > v) return {HandType::Bomb, r, 4};
        return kEmpty;
    }
    if (last.type == HandType::SoftBomb) {
        if (n != 4) return kEmpty;
        if (w == 4) return {HandType::WildcardBomb, W, 4};
        // A natural four beats any soft bomb, so its rank is not compared with v, unlike in the
        // branch above.
        if (g == 4) return {HandType::Bomb, r, 4};
        const kWeightValue b = s.checkBomb(w);
        if (b.isValid() && b.type == HandType::SoftBomb && b.value > v) return b;
        return kEmpty;
    }
    // Bomb readings take priority over the kind that was led. Three sevens and a wildcard against
    // a three with one are returned as the soft bomb of 7, never as a three with one.
    if (n == 4) {
        if (w == 4) return {HandType::WildcardBomb, W, 4};
        if (g == 4) return {HandType::Bomb, r, 4};
        // The limit of 13 keeps a joker with three wildcards from passing as a bomb.
        if (g + w == 4 && r <= 13) return {HandType::SoftBomb, r, 4};
        if (last.type == HandType::Single || last.type == HandType::Pair) return kEmpty;
    }
    switch (last.type) {
        case HandType::Single:
            // lastRank includes wildcards, so a wildcard played alone has its own rank.
            if (n == 1 && s.lastRank > v) return {HandType::Single, s.lastRank, 1};
            return kEmpty;
        case HandType::Pair:
            if (n != 2) return kEmpty;
            if (w == 0 && g == 2 && r > v) return {HandType::Pair, r, 2};
            // A single wildcard takes the rank of its partner, which may not be a joker; two
            // wildcards are a pair of their own rank.
            if (w == 1 && g == 1 && r <= 13 && r > v) return {HandType::Pair, r, 2};
            if (w == 2 && W > v) return {HandType::Pair, W, 2};
            return kEmpty;
        case HandType::Three:
        case HandType::Straight:
        case HandType::PairRun:
        case HandType::TripleRun:
        case HandType::ThreeWithOne:
        case HandType::ThreeWithPair:
        case HandType::FourWithTwo:
        case HandType::FourWithTwoPairs: {
            // The size must match before any recogniser is asked. That also lets n alone tell a
            // single three with attachment (4 or 5 cards) from a plane further down.
            if (n != last.count) return kEmpty;
            kWeightValue reading = kEmpty;
            switch (last.type) {
                case HandType::Three:
                    reading = s.checkTree(w);
                    break;
                case HandType::Straight:
                    reading = s.checkShunzi(w);
                    break;
                case HandType::PairRun:
                    reading = s.checkShuangShun(w);
                    break;
                case HandType::TripleRun:
                    reading = s.checkSanShun(w);
                    break;
                case HandType::ThreeWithOne:
                    reading = n == 4 ? s.checkTreeWithOne(w) : s.checkFeijiWithOne(w);
                    break;
                case HandType::ThreeWithPair:
                    reading = n == 5 ? s.checkTreeWithTwo(w) : s.checkFeijiWithTwo(w);
                    break;
                case HandType::FourWithTwo:
                    reading = s.checkFourWithOneOne(w);
                    break;
                default:
                    reading = s.checkFourWithTwoTwo(w);
                    break;
            }
            if (reading.isValid() && reading.value > v) return reading;
            return kEmpty;
        }
        default:
            return kEmpty;
    }
}

std::vector<kWeightValue>* PokerUtil::getCanPlayCardType(std::vector<PokerObject*>* selection, const kWeightValue& last,
                                                         bool wildcardsOn) {
    auto* out = new WeightList();
    if (countCards(selection) == 0) return out;
    PokerShape s;
    sortAndRead(*selection, wildcardsOn, s);
    const int n = s.n;
    const int w = s.wild;
    auto consider = [&](const kWeightValue& reading) {
        // When last is invalid CompareCardType accepts everything, so a leading player gets every
        // valid reading.
        if (reading.isValid() && CompareCardType(reading, last)) out->push_back(reading);
    };
    switch (n) {
        case 1:
            consider({HandType::Single, s.lastRank, 1});
            break;
        case 2:
            consider(s.twoCards(w));
            break;
        case 3:
            consider(s.checkTree(w));
            break;
        case 4:
            consider(s.checkBomb(w));
            // Four cards may be read in two ways, and the caller gets both to choose from; this
            // differs from CheckIsEnableOutCard, which settles on the bomb.
            consider(s.checkTreeWithOne(w));
            break;
        case 5:
            consider(s.checkTreeWithTwo(w));
            consider(s.checkShunzi(w));
            break;
        default:
            // Several sizes fit more than one kind, so the tests are independent. Twelve cards are
            // tried as a triple run, a pair run, a plane with singles and a straight, in that
            // order.
            if (n % 3 == 0) consider(s.checkSanShun(w));
            if (n % 2 == 0) consider(s.checkShuangShun(w));
            if (n > 7 && n % 4 == 0) consider(s.checkFeijiWithOne(w));
            if (n > 9 && n % 5 == 0) consider(s.checkFeijiWithTwo(w));
            if (n == 6) consider(s.checkFourWithOneOne(w));
            if (n == 8) consider(s.checkFourWithTwoTwo(w));
            consider(s.checkShunzi(w));
            break;
    }
    return out;
}

void GetPartReplaceCard(int need[16], PokerObject** work, int count, std::vector<PokerObject*>* out, bool wildcardsOn) {
    const int laizi = getLaiziNumberPlus(wildcardsOn);
    for (int a = 1; a <= 15; ++a) {
        // Fixed before the loop because need[a] shrinks as units are filled. The limit by count
        // keeps a very large request from looping longer than there are cards.
        const int units = std::min(need[a], count);
        for (int u = 0; u < units; ++u) {
            // Natural cards are used before wildcards. When a is the wildcard rank itself, its
            // cards are found here and copied as they are, without a substitute.
            const int i = firstOfRank(work, count, a);
            if (i >= 0) {
                out->push_back(new PokerObject(work[i]->getPokerValue(), true));
                work[i] = nullptr;
                --need[a];
                continue;
            }
            // If neither is left, the unit stays open in need[a] and nothing is added for it.
            const int wi = firstWild(work, count, laizi);
            if (wi >= 0) {
                out->push_back(makeSubstitute(work[wi], a));
                work[wi] = nullptr;
                --need[a];
            }
        }
    }
}

void GetTwoCardReplaceCard(PokerObject** work, int count, std::vector<PokerObject*>* out, bool wildcardsOn) {
    const int laizi = getLaiziNumberPlus(wildcardsOn);
    int i = 0;
    while (i < count && (!work[i] || isWildRank(work[i]->getPokerNum(), laizi))) ++i;
    // Only wildcards are left: nothing is output and they stay in work, for getReplaceOutCard to
    // copy at the end.
    if (i == count) return;
    const int rank = work[i]->getPokerNum();
    out->push_back(new PokerObject(work[i]->getPokerValue(), true));
    const int j = firstOfRank(work, count, rank, i + 1);
    if (j >= 0) {
        out->push_back(new PokerObject(work[j]->getPokerValue(), true));
        work[i] = work[j] = nullptr;
        return;
    }
    const int wi = firstWild(work, count, laizi);
    if (wi >= 0) {
        out->push_back(makeSubstitute(work[wi], rank));
        work[wi] = nullptr;
    }
    // A card without a partner has still been copied, so its slot is cleared to prevent a second
    // copy.
    work[i] = nullptr;
}

std::vector<PokerObject*>* PokerUtil::getReplaceOutCard(std::vector<PokerObject*>* selection,
                                                        const kWeightValue& reading) {
    // The result holds newly created cards only, owned by the caller. The selection keeps its own
    // cards and is merely sorted.
    auto* out = new CardList();
    if (!selection) return out;
    sortCards(*selection, true);
    CardList work;
    work.reserve(selection->size());
    for (PokerObject* p : *selection)
        if (p) work.push_back(p);
    const int n = static_cast<int>(work.size());
    out->reserve(work.size());

    int need[16] = {};
    int pairSteps = 0;
    const long long v = reading.value;
    // Marks the ranks ending at the hand's value, each with the same number of cards. A pair run
    // of six with value 8 gives need[6], need[7] and need[8] = 2.
    auto needRun = [&](long long ranks, int units) {
        int from, to;
        clipRanks(v - ranks + 1, v, from, to);
        for (int k = from; k <= to; ++k) need[k] = units;
    };
    switch (reading.type) {
        case HandType::Single:
        case HandType::Pair:
        case HandType::Three:
        case HandType::SoftBomb:
        case HandType::WildcardBomb:
            needRun(1, reading.count);
            break;
        case HandType::Straight:
            needRun(reading.count, 1);
            break;
        case HandType::PairRun:
            needRun(reading.count / 2, 2);
            break;
        case HandType::TripleRun:
            needRun(reading.count / 3, 3);
            break;
        case HandType::ThreeWithOne:
            // Planes are sized by the cards present: ten cards of a three with pair and value 6
            // need three each of 5 and 6, then two pair steps.
            needRun(n / 4, 3);
            break;
        case HandType::ThreeWithPair:
            needRun(n / 5, 3);
            pairSteps = n / 5;
            break;
        case HandType::FourWithTwo:
            needRun(1, 4);
            break;
        case HandType::FourWithTwoPairs:
            needRun(1, 4);
            pairSteps = 2;
            break;
        // Natural bombs and the rocket need no substitutes, so their cards are copied by the last
        // loop.
        default:
            break;
    }
    // The main part goes first because it has first claim on the wildcards. Pairs use what is
    // left, and single attachments are copied unchanged at the end.
    GetPartReplaceCard(need, work.data(), n, out, true);
    for (int k = 0; k < pairSteps; ++k) GetTwoCardReplaceCard(work.data(), n, out, true);
    for (PokerObject* p : work)
        if (p) out->push_back(new PokerObject(p->getPokerValue(), true));
    return out;
}

bool PushAvaildWeightValue(std::vector<kWeightValue>* list, const kWeightValue& weight) {
    if (!list || !weight.isValid()) return false;
    // A hand already listed counts as success. False is returned only for a null list or an
    // invalid hand.
    for (const kWeightValue& w : *list)
        if (w == weight) return true;
    list->push_back(weight);
    return true;
}

// ===================== hints =====================

std::vector<kWeightValue>* PokerUtil::getFirstTipCardType(std::vector<PokerObject*>* hand, bool wildcardsOn) {
    auto* out = new WeightList();
    out->reserve(kTipsReserved);
    TipHand h;
    readTipHand(hand, wildcardsOn, h);
    for (int r = 1; r <= 13; ++r) {
        const int c = h.counts[r];
        // The group size serves as both kind and card count, which relies on Single, Pair and
        // Three having the values 1, 2 and 3. Each rank is offered once, as its whole group.
        if (c >= 1 && c <= 3) pushHand(out, {c, r, c});
    }
    // Exactly one joker is offered as a single. Both together appear only as the rocket from
    // appendTail.
    if (h.small() != h.big()) pushHand(out, h.small() ? kWeightValue{HandType::Single, 14, 1} : kWeightValue{HandType::Single, 15, 1});
    // Up to three wildcards are offered as a group of their own rank; four of them are the
    // wildcard bomb that appendTail adds.
    if (h.W >= 1 && h.W <= 3) pushHand(out, {h.W, h.L, h.W});
    for (int r = 1; r <= 13; ++r)
        if (h.counts[r] == 4) pushHand(out, {HandType::Bomb, r, 4});
    // Starts at step 3, because the natural bombs were just added and would be listed twice. Soft
    // bombs are not offered when leading.
    appendTail(out, h, 3);
    return out;
}

std::vector<kWeightValue>* PokerUtil::getFellowTipCardType(std::vector<PokerObject*>* hand, const kWeightValue& last,
                                                           bool) {
    auto* out = new WeightList();
    out->reserve(kTipsReserved);
    if (hand) sortCards(*hand, true);
    TipHand h;
    // Wildcards are taken as on here whatever the caller passes, since the last parameter is
    // unnamed and not read.
    readTipHand(hand, true, h);
    const int v = last.value;
    switch (last.type) {
        case HandType::Rocket:
            return out;
        case HandType::WildcardBomb:
            // Only the rocket is left at step 4.
            appendTail(out, h, 4);
            return out;
        case HandType::Bomb:
            // Higher bombs of the same kind come first, then the stronger kinds from step 3 on,
            // which do not depend on v.
            for (int r = rankAbove(v); r <= 13; ++r)
                if (h.counts[r] == 4) pushHand(out, {HandType::Bomb, r, 4});
            appendTail(out, h, 3);
            return out;
        case HandType::SoftBomb:
            for (int r = rankAbove(v); r <= 13; ++r)
                if (h.counts[r] >= 1 && h.counts[r] <= 3 && h.counts[r] + h.W >= 4) pushHand(out, {HandType::SoftBomb, r, 4});
            for (int r = 1; r <= 13; ++r)
                if (h.counts[r] == 4) pushHand(out, {HandType::Bomb, r, 4});
            appendTail(out, h, 3);
            return out;
        default:
            break;
    }
    // A hand with fewer cards than the last play can still answer with a bomb or the rocket, so
    // only the passes for the same kind are skipped.
    if (h.nCards >= last.count) {
        switch (last.type) {
            case HandType::Single:
                singlePasses(out, h, v);
                break;
            case HandType::Pair:
                pairPasses(out, h, v);
                break;
            case HandType::Three:
                threePasses(out, h, v);
                break;
            case HandType::Straight:
            case HandType::PairRun:
            case HandType::TripleRun:
                runTrials(out, h, last);
                break;
            case HandType::ThreeWithOne:
                // A count of 4 means one three with its kicker; multiples of 4 from 8 up are
                // planes.
                if (last.count == 4)
                    threeWithOneTrials(out, h, last);
                else if (last.count >= 8 && last.count % 4 == 0)
                    planeSingleTrials(out, h, last);
                break;
            case HandType::ThreeWithPair:
                if (last.count == 5)
                    threeWithPairTrials(out, h, last);
                else if (last.count >= 10 && last.count % 5 == 0)
                    planePairTrials(out, h, last);
                break;
            default:
                break;
        }
    }
    // All bombs and the rocket follow the hints of the same kind, at any value, because they beat
    // every ordinary hand.
    appendTail(out, h, 1);
    return out;
}

// ===================== smart selection =====================

void getSelectHandCard_GetOneCard(int (&counts)[16], PokerObject**& work, int count, std::vector<PokerObject*>* out) {
    Picker pick{work, count, getLaiziNumber(), counts, out};
    // Takes one card from the lowest rank that has exactly k cards, so groups are broken in order
    // of size. True only if a card was really moved.
    auto lowestWith = [&](int k) {
        for (int r = 1; r <= 13; ++r)
            if (counts[r] == k && pick.takeNatural(r, 1) == 1) return true;
        return false;
    };
    // The cheapest card goes first: a lone card, then a lone joker, then one split off a pair, a
    // three or a four. A rocket is broken only after all of those.
    if (lowestWith(1)) return;
    const bool small = counts[14] > 0, big = counts[15] > 0;
    if (small != big && pick.takeNatural(small ? 14 : 15, 1) == 1) return;
    if (lowestWith(2) || lowestWith(3) || lowestWith(4)) return;
    if (small && big && pick.takeNatural(14, 1) == 1) return;
    // No natural card left: a wildcard completes the hand rather than leave it short.
    pick.takeWild(1);
}

void getSelectHandCard_GetTwoCard(int (&counts)[16], PokerObject**& work, int count, std::vector<PokerObject*>* out) {
    Picker pick{work, count, getLaiziNumber(), counts, out};
    // Prefers exact pairs, then splits threes, then fours, taking the lowest rank within each
    // size.
    for (int k = 2; k <= 4; ++k)
        for (int r = 1; r <= 13; ++r)
            if (counts[r] == k && pick.takeNatural(r, 2) > 0) return;
    // No natural pair left: a single with a wildcard, else two wildcards.
    const int wilds = pick.wildLeft();
    if (wilds >= 1) {
        for (int r = 1; r <= 13; ++r) {
            if (counts[r] == 1 && pick.takeNatural(r, 1) == 1) {
                pick.takeWild(1);
                return;
            }
        }
    }
    // Reached only when no single card could be paired. One wildcard alone is not taken, since it
    // would leave half a pair.
    if (wilds >= 2) pick.takeWild(2);
}

std::vector<PokerObject*>* PokerUtil::getSelectHandCard(std::vector<PokerObject*>* hand, const kWeightValue& weight) {
    auto* out = new CardList();
    // The limits on value also keep vr within the index range of counts.
    if (!hand || !weight.isValid() || weight.value < 1 || weight.value > 15) return out;
    sortCards(*hand, true);
    CardList workList;
    workList.reserve(hand->size());
    const int laizi = getLaiziNumber();
    int counts[16] = {};
    for (PokerObject* p : *hand) {
        if (!p) continue;
        workList.push_back(p);
        // Wildcards are kept out of counts so that the kicker searches do not take them for
        // natural cards.
        if (!isWildRank(p->getPokerNum(), laizi)) ++counts[p->getPokerNum()];
    }
    PokerObject** work = workList.data();
    const int count = static_cast<int>(workList.size());
    Picker pick{work, count, laizi, counts, out};
    const long long v = weight.value;
    const int c = weight.count;
    const int vr = weight.value;
    // Wildcards make up what the natural cards left open. If there are too few, the selection
    // stays short and the caller sees that from its size.
    auto fillTo = [&](int total) {
        const int have = static_cast<int>(out->size());
        if (have < total) pick.takeWild(total - have);
    };
    // A pair run of six with value 8 takes up to two cards each of 6, 7 and 8. If five are found,
    // one wildcard follows at the end of the list.
    auto runOf = [&](int per) {
        int from, to;
        clipRanks(v - c / per + 1, v, from, to);
        for (int r = from; r <= to; ++r) pick.takeNatural(r, per);
        fillTo(c);
    };
    auto triples = [&](int k) {
        int from, to;
        clipRanks(v - k + 1, v, from, to);
        for (int r = from; r <= to; ++r) {
            // Unlike runOf, each triple is completed before the next one starts, so its wildcards
            // lie beside their natural cards.
            const int got = pick.takeNatural(r, 3);
            pick.takeWild(3 - got);
            // Hides a fourth card of this rank from the kicker searches, which go by counts.
            counts[r] = 0;
        }
    };
    switch (weight.type) {
        case HandType::Single:
            // Also the way a wildcard is chosen under its own rank, since takeNatural returns 0
            // for that rank.
            if (pick.takeNatural(vr, 1) == 0) pick.takeWild(1);
            break;
        case HandType::Pair:
            pick.takeNatural(vr, 2);
            fillTo(2);
            break;
        case HandType::Three:
            pick.takeNatural(vr, 3);
            fillTo(3);
            break;
        case HandType::SoftBomb:
            pick.takeNatural(vr, 4);
            fillTo(4);
            break;
        case HandType::Bomb:
            // The limit lies above the number of cards in hand, so every card of the rank is
            // taken.
            pick.takeNatural(vr, 4 + count);
            break;
        case HandType::WildcardBomb:
            pick.takeWild(count);
            break;
        case HandType::Rocket:
            for (int i = 0; i < count; ++i) {
                if (work[i] && work[i]->getPokerNum() >= 14) {
                    out->push_back(work[i]);
                    work[i] = nullptr;
                }
            }
            break;
        case HandType::Straight:
            runOf(1);
            break;
        case HandType::PairRun:
            runOf(2);
            break;
        case HandType::TripleRun:
            runOf(3);
            break;
        case HandType::ThreeWithOne:
            if (c == 4 || c >= 8) {
                triples(c == 4 ? 1 : c / 4);
                // The triples must be complete before kickers are chosen; otherwise a kicker could
                // use up a card or wildcard they need.
                for (int k = 0; k < (c == 4 ? 1 : c / 4); ++k) getSelectHandCard_GetOneCard(counts, work, count, out);
            }
            break;
        case HandType::ThreeWithPair:
            if (c == 5 || c >= 10) {
                triples(c == 5 ? 1 : c / 5);
                for (int k = 0; k < (c == 5 ? 1 : c / 5); ++k) getSelectHandCard_GetTwoCard(counts, work, count, out);
            }
            break;
        case HandType::FourWithTwo:
        case HandType::FourWithTwoPairs: {
            const int got = pick.takeNatural(vr, 4);
            // The four is completed with wildcards before the two attachments are looked for, for
            // the same reason as with the triples.
            pick.takeWild(4 - got);
            for (int k = 0; k < 2; ++k) {
                if (weight.type == HandType::FourWithTwo)
                    getSelectHandCard_GetOneCard(counts, work, count, out);
                else
                    getSelectHandCard_GetTwoCard(counts, work, count, out);
            }
            break;
        }
        default:
            break;
    }
    return out;
}

std::vector<PokerObject*>* PokerUtil::getSelectHandCardShunzi(std::vector<PokerObject*>* hand, PokerObject* touched,
                                                              bool upwards) {
    auto* out = new CardList();
    // Fewer than five cards cannot make a straight, so nothing is suggested.
    if (!touched || countCards(hand) <= 4) return out;
    sortCards(*hand, true);
    CardList workList;
    for (PokerObject* p : *hand)
        if (p) workList.push_back(p);
    PokerObject** work = workList.data();
    const int count = static_cast<int>(workList.size());
    const int laizi = getLaiziNumber();
    const int r = touched->getPokerNum();
    // Uses a wildcard only when the rank has no natural card left, so wildcards go to the first
    // gaps met. The card taken is the first of that rank in sorted order, which need not be the
    // touched one.
    auto takeRank = [&](int rank) -> bool {
        int i = firstOfRank(work, count, rank);
        if (i < 0) i = firstWild(work, count, laizi);
        if (i < 0) return false;
        out->push_back(work[i]);
        work[i] = nullptr;
        return true;
    };
    if (upwards) {
        // Goes on to rank 12 or to the first rank that cannot be filled. From 4 with 4, 5, 7 and
        // one wildcard it takes 4, 5, the wildcard, 7 and stops at 8. The result may be shorter
        // than a straight.
        if (r <= 10)
            for (int k = r; k <= 12 && takeRank(k); ++k) {}
    } else if (r > 6) {
        // The same walk downwards, so the cards come out from high to low.
        for (int k = r; k >= 1 && takeRank(k); --k) {}
    }
    return out;
}

std::vector<PokerObject*>* PokerUtil::getSelectHandCardMoveShunzi(std::vector<PokerObject*>* swiped) {
    auto* out = new CardList();
    if (countCards(swiped) <= 4) return out;
    sortCards(*swiped, true);
    int counts[16] = {};
    // Wildcards count under their own rank here and do not fill gaps.
    for (PokerObject* p : *swiped)
        if (p) ++counts[p->getPokerNum()];
    int lo = 0, hi = 0;
    // Only ranks 1 to 12 can be part of a run; swiped cards above that are left out of the result
    // without spoiling it.
    for (int r = 1; r <= 12; ++r) {
        if (counts[r] == 0) continue;
        if (!lo) lo = r;
        hi = r;
    }
    if (!lo || lo == hi) return out;
    auto everyRankHas = [&](int k) {
        for (int r = lo; r <= hi; ++r)
            if (counts[r] < k) return false;
        return true;
    };
    int per = 0;
    // The widest reading wins, and each test rules out spans that are too short for the next: two
    // ranks work only as triples, three or four ranks need at least pairs, and singles need five.
    // 3 3 4 4 5 5 6 spans four ranks without a pair of 6, so the result is empty.
    if (everyRankHas(3))
        per = 3;
    else if (hi - lo == 1)
        return out;
    else if (everyRankHas(2))
        per = 2;
    else if (hi - lo <= 3)
        return out;
    else if (everyRankHas(1))
        per = 1;
    else
        return out;
    for (int r = lo; r <= hi; ++r) {
        int taken = 0;
        for (PokerObject* p : *swiped) {
            // Takes the first per cards of each rank and leaves surplus ones behind. The pointers
            // are those of the swiped cards, so the caller owns only the list.
            if (p && p->getPokerNum() == r && taken < per) {
                out->push_back(p);
                ++taken;
            }
        }
    }
    return out;
}
