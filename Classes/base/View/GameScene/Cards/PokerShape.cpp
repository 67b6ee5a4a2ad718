#include "View/GameScene/Cards/PokerShape.h"

#include <algorithm>

#include "View/GameScene/Cards/PokerObject.h"

namespace {

const kWeightValue kNone{HandType::None, 0, 0};

// A list sorted ascending as its natural cards per rank in 4-bit fields (at most four a rank),
// under the names the shape gives the same facts; classifyMany reads the longer lists from it.
struct RankNibbles {
    static constexpr bool hasNibbles = true;
    uint64_t rankNibbles;
    unsigned naturalMask;
    int n;
    int naturalSum;
    int laizi;
    int count(int r) const { return static_cast<int>((rankNibbles >> (4 * r)) & 15); }
};

// The ranks present but the wildcard rank (no rank when laizi is 0). Rooms with and without
// wildcards come mixed, so that is not asked by a branch.
inline unsigned naturalRanks(unsigned present, int laizi) {
    return present & ~(static_cast<unsigned>(laizi != 0) << (laizi & 15));
}

// A sorted list's cards per rank in 4-bit fields, wildcards included, read with the wildcard rank
// taken out.
inline RankNibbles rankNibblesOf(uint64_t perRank, unsigned present, int cards, int laizi, int& wildCards) {
    const int at = 4 * (laizi & 15);
    const uint64_t field = ((0 - static_cast<uint64_t>(laizi != 0)) & 15) << at;
    wildCards = static_cast<int>((perRank & field) >> at);
    return {perRank & ~field, naturalRanks(present, laizi), cards, cards - wildCards, laizi};
}

}  // namespace

void PokerShape::clear(int laiziRank) {
    for (int r = 0; r < 16; ++r) {
        cnt[r] = 0;
        pos[r] = -1;
    }
    n = wild = marked = 0;
    hasNibbles = false;
    firstRank = lastRank = lastNonJoker = highNatural = 0;
    laizi = laiziRank;
    naturalMask = 0;
    naturalSum = 0;
}

void PokerShape::readList(const std::vector<PokerObject*>* cards, int laiziRank) {
    clear(laiziRank);
    if (cards) {
        for (PokerObject* card : *cards) {
            if (!card) continue;
            const int r = card->getPokerNum();
            const bool isWild = laizi != 0 && r == laizi;
            if (n == 0) firstRank = r;
            if (isWild) {
                ++wild;
            } else {
                ++cnt[r];
                pos[r] = n;
                if (r < 14) highNatural = r;
            }
            if (r < 14) lastNonJoker = r;
            if (card->getPokerColor() & 8) ++marked;
            lastRank = r;
            ++n;
        }
    }
    finishRanks();
    finishGroups();
}

void PokerShape::readRankFields(const uint64_t perRank[4], int markedCards, int laiziRank) {
    laizi = laiziRank;
    marked = markedCards;
    hasNibbles = false;
    constexpr uint64_t kOnes = 0x0001000100010001ull;
    constexpr uint64_t kHigh = 0x8000800080008000ull;
    // A field is a count of at most 64; adding 0x7FFF sets its top bit exactly when it is not 0.
    auto presentBits = [](uint64_t w) {
        const uint64_t t = ((w + 0x7FFF7FFF7FFF7FFFull) & kHigh) >> 15;
        return static_cast<unsigned>((t * 0x0000200040008001ull) >> 45) & 0xFu;
    };
    unsigned present = 0;
    int at = 0;
    for (int q = 0; q < 4; ++q) {
        const uint64_t w = perRank[q];
        for (int j = 0; j < 4; ++j) cnt[q * 4 + j] = static_cast<int>((w >> (16 * j)) & 0xFFFF);
        present |= presentBits(w) << (4 * q);
        at += static_cast<int>((w * kOnes) >> 48);
    }
    finishCounts(present, at, laizi != 0 ? cnt[laizi & 15] : 0);
}

void PokerShape::readRankNibbles(uint64_t perRank, unsigned present, int cards, int markedCards, int laiziRank) {
    laizi = laiziRank;
    marked = markedCards;
    int wildCards;
    rankNibbles = rankNibblesOf(perRank, present, cards, laiziRank, wildCards).rankNibbles;
    hasNibbles = true;
    // Longer selections are read from the nibbles alone.
    if (cards <= kMostCardsWithGroups)
        for (int r = 0; r < 16; ++r) cnt[r] = static_cast<int>((perRank >> (4 * r)) & 15);
    finishCounts(present, cards, wildCards);
}

void PokerShape::finishCounts(unsigned present, int cards, int wildCards) {
    n = cards;
    wild = wildCards;
    if (laizi != 0) cnt[laizi & 15] = 0;
    const unsigned naturals = naturalRanks(present, laizi);
    naturalMask = naturals;
    naturalSum = n - wild;
    auto highest = [](unsigned bits) { return bits ? 31 - __builtin_clz(bits) : 0; };
    firstRank = present ? __builtin_ctz(present) : 0;
    lastRank = highest(present);
    lastNonJoker = highest(present & 0x3FFFu);
    highNatural = highest(naturals & 0x3FFFu);
    if (n > kMostCardsWithGroups) {
        g = gr = s = sr = t = tr = 0;
        return;
    }
    // The groups need the position of each rank's last card in the sorted list.
    int end = 0;
    for (int r = 0; r < 16; ++r) {
        end += (laizi != 0 && r == laizi) ? wild : cnt[r];
        pos[r] = cnt[r] > 0 ? end - 1 : -1;
    }
    finishGroups();
}

void PokerShape::finishSorted(int wildCount) {
    wild = wildCount;
    marked = wildCount;
    n = wildCount;
    int lowest = 16, highest = 0;
    for (int r = 0; r < 16; ++r) {
        if (cnt[r] <= 0) continue;
        pos[r] = r;
        n += cnt[r];
        lowest = std::min(lowest, r);
        highest = r;
        if (r < 14) highNatural = r;
    }
    lastNonJoker = highNatural;
    if (wildCount > 0) {
        lowest = std::min(lowest, laizi);
        highest = std::max(highest, laizi);
        if (laizi < 14) lastNonJoker = std::max(lastNonJoker, laizi);
    }
    firstRank = lowest == 16 ? 0 : lowest;
    lastRank = highest;
    finishRanks();
    finishGroups();
}

void PokerShape::finishRanks() {
    naturalMask = 0;
    naturalSum = 0;
    for (int r = 0; r < 16; ++r) {
        naturalMask |= static_cast<unsigned>(cnt[r] != 0) << r;
        naturalSum += cnt[r];
    }
}

// The three largest groups of equal natural ranks, a tie going to the group whose last card comes
// later. Each rank is a key (count, position of its last card, rank), distinct per rank, kept in
// a running top three by max and min alone.
void PokerShape::finishGroups() {
    g = gr = s = sr = t = tr = 0;
    if (n > kMostCardsWithGroups) return;
    long long k1 = 0, k2 = 0, k3 = 0;
    for (int r = 0; r < 16; ++r) {
        const long long present = -static_cast<long long>(cnt[r] > 0);
        const long long key =
            ((static_cast<long long>(cnt[r]) << 40) | (static_cast<long long>(pos[r] + 1) << 8) | r) & present;
        const long long low1 = std::min(k1, key);
        k1 = std::max(k1, key);
        const long long low2 = std::min(k2, low1);
        k2 = std::max(k2, low1);
        k3 = std::max(k3, low2);
    }
    g = static_cast<int>(k1 >> 40);
    gr = static_cast<int>(k1 & 0xFF);
    s = static_cast<int>(k2 >> 40);
    sr = static_cast<int>(k2 & 0xFF);
    t = static_cast<int>(k3 >> 40);
    tr = static_cast<int>(k3 & 0xFF);
}

kWeightValue PokerShape::checkTree(int w) const {
    if (n != 3 || w == 4) return kNone;
    int v = 0;
    switch (w) {
        case 0:
            if (g == 3) v = gr;
            break;
        case 1:
            if (g == 2) v = gr;
            break;
        case 2:
            if (g == 1 && gr <= 13) v = gr;
            break;
        case 3:
            v = laizi;
            break;
        default:
            break;
    }
    return v ? kWeightValue{HandType::Three, v, 3} : kNone;
}

kWeightValue PokerShape::checkBomb(int w) const {
    if (n != 4) return kNone;
    switch (w) {
        case 4:
            return laizi ? kWeightValue{HandType::WildcardBomb, laizi, 4} : kNone;
        case 0:
            // Already replaced cards keep their marks: a four completed by marked copies is soft,
            // four marked copies are the wildcard bomb.
            if (g != 4) return kNone;
            if (marked == 0) return {HandType::Bomb, gr, 4};
            return marked >= 4 ? kWeightValue{HandType::WildcardBomb, gr, 4} : kWeightValue{HandType::SoftBomb, gr, 4};
        case 1:
            return g == 3 ? kWeightValue{HandType::SoftBomb, gr, 4} : kNone;
        case 2:
            return g == 2 ? kWeightValue{HandType::SoftBomb, gr, 4} : kNone;
        case 3:
            return (g == 1 && gr <= 13) ? kWeightValue{HandType::SoftBomb, gr, 4} : kNone;
        default:
            return kNone;
    }
}

kWeightValue PokerShape::checkTreeWithOne(int w) const {
    if (n != 4 || w == 4) return kNone;
    int v = 0;
    switch (w) {
        case 0:
            if (g == 3) v = gr;
            break;
        case 1:
            if (g == 2 || g == 3) v = gr;
            break;
        case 2:
            if (g == 2)
                v = gr;
            else if (g == 1)
                v = highNatural;
            break;
        case 3:
            v = laizi;
            break;
        default:
            break;
    }
    return v ? kWeightValue{HandType::ThreeWithOne, v, 4} : kNone;
}

kWeightValue PokerShape::checkTreeWithTwo(int w) const {
    if (n != 5) return kNone;
    int v = 0;
    switch (w) {
        case 0:
            if (g == 3 && s == 2) v = gr;
            break;
        case 1:
            if ((g == 2 && s == 2) || (g == 3 && s == 1 && sr <= 13)) v = gr;
            break;
        case 2:
            if (g == 2 && s == 1 && sr <= 13)
                v = highNatural;
            else if (g == 3)
                v = gr;
            break;
        case 3:
            if (g == 1 && s == 1 && gr <= 13 && sr <= 13)
                v = gr;
            else if (g == 2)
                v = lastRank;
            break;
        case 4:
            if (g == 1 && gr <= 13) v = lastRank;
            break;
        default:
            break;
    }
    return v ? kWeightValue{HandType::ThreeWithPair, v, 5} : kNone;
}

kWeightValue PokerShape::checkFourWithOneOne(int w) const {
    if (n != 6) return kNone;
    int v = 0;
    switch (w) {
        case 0:
            if (g == 4) v = gr;
            break;
        case 1:
            if (g == 3 || g == 4) v = gr;
            break;
        case 2:
            if (g >= 2 && g <= 4) v = gr;
            break;
        case 3:
            if (g >= 1 && g <= 3) v = highNatural;
            break;
        case 4:
            if (g == 1 || g == 2) v = lastNonJoker;
            break;
        default:
            break;
    }
    return v ? kWeightValue{HandType::FourWithTwo, v, 6} : kNone;
}

kWeightValue PokerShape::checkFourWithTwoTwo(int w) const {
    if (n != 8) return kNone;
    int v = 0;
    switch (w) {
        case 0:
            if ((g == 4 && s == 2 && t == 2) || (g == 4 && s == 4)) v = gr;
            break;
        case 1:
            if ((g == 3 && s == 2 && t == 2) || (g == 4 && s == 2 && t == 1 && tr <= 13))
                v = gr;
            else if (g == 4 && s == 3)
                v = highNatural;
            break;
        case 2:
            if ((g == 2 && s == 2 && t == 2) || (g == 4 && s == 1 && t == 1 && sr <= 13 && tr <= 13) ||
                (g == 3 && s == 2 && t == 1 && tr <= 13) || (g == 3 && s == 3))
                v = gr;
            else if (g == 4 && s == 2)
                v = highNatural;
            break;
        case 3:
            if ((g == 2 && s == 2 && t == 1 && tr <= 13) || (g == 3 && s == 2) || (g == 4 && s == 1 && sr <= 13))
                v = highNatural;
            else if (g == 3 && s == 1 && t == 1 && sr <= 13 && tr <= 13)
                v = gr;
            break;
        case 4:
            if ((g == 2 && s == 1 && t == 1 && sr <= 13 && tr <= 13) || (g == 3 && s == 1 && sr <= 13))
                v = highNatural;
            else if ((g == 2 && s == 2) || g == 4)
                v = lastNonJoker;
            break;
        default:
            break;
    }
    return v ? kWeightValue{HandType::FourWithTwoPairs, v, 8} : kNone;
}

// The runs and planes read the natural cards per rank alone, so one set of rules serves both the
// shape and a selection held as its rank nibbles in registers (RankNibbles).

namespace {

inline int shortOfThree(int c) { return c < 3 ? 3 - c : 0; }

// A value per rank from the 3 to the ace in 4-bit fields, rank r in field r - 1. A window of up
// to five ranks sums to at most 15 there, so one multiplication sums every window at once and a
// few word operations compare every sum, each in its field's top bit.
constexpr int kMostTriplesInFields = 5;

constexpr uint64_t fieldOnes(int fields) {
    uint64_t v = 0;
    for (int i = 0; i < fields; ++i) v |= 1ull << (4 * i);
    return v;
}

constexpr uint64_t kFieldOnes = fieldOnes(12);
constexpr uint64_t kFieldTops = kFieldOnes << 3;
constexpr uint64_t kWindowOf[kMostTriplesInFields + 1] = {
    0, fieldOnes(1), fieldOnes(2), fieldOnes(3), fieldOnes(4), fieldOnes(5)};
// The top bits of the fields where a window of k ranks lies wholly within the 3 .. ace.
constexpr uint64_t kWholeOf[kMostTriplesInFields + 1] = {
    0, kFieldTops, kFieldTops >> 4 << 4, kFieldTops >> 8 << 8, kFieldTops >> 12 << 12, kFieldTops >> 16 << 16};

// The top bits of the fields whose window of k ranks (the rank and the k - 1 below it) sums to
// at most most; only windows lying wholly within the 3 .. ace.
inline uint64_t windowsAtMost(uint64_t fields, int k, int most) {
    const uint64_t sums = fields * kWindowOf[k];
    const uint64_t whole = kWholeOf[k];
    if (most < 8) {
        // A sum of at most most has its top bit clear, and its low bits gain none from 7 - most.
        const uint64_t low = (sums & (7 * kFieldOnes)) + static_cast<uint64_t>(7 - most) * kFieldOnes;
        return ~(sums | low) & whole;
    }
    if (most >= 15) return whole;
    uint64_t fit = 0;
    for (int i = k - 1; i < 12; ++i)
        if (static_cast<int>((sums >> (4 * i)) & 15) <= most) fit |= 8ull << (4 * i);
    return fit;
}

// The windows of k ranks, k at most five, the wildcards can fill to three and holding no four.
inline uint64_t planeCandidates(uint64_t shortFields, uint64_t fourFields, int k, int w) {
    const uint64_t withFour = (fourFields * kWindowOf[k] + 7 * kFieldOnes) & kFieldTops;
    return windowsAtMost(shortFields, k, w) & ~withFour;
}

// The rank whose field holds the highest of the bits.
inline int topRank(uint64_t bits) { return ((63 - __builtin_clzll(bits)) >> 2) + 1; }

// Some natural rank, none above the ace, and at most per cards of each.
template <class S>
inline bool runShape(const S& s, int per) {
    const unsigned mask = s.naturalMask;
    if (s.hasNibbles) {
        // A field of c at most four reaches 8 with 7 - per added exactly when c is above per.
        // Both tests make one branch: the first alone holds for a few selections in ten.
        const uint64_t ranks = s.rankNibbles & 0x000FFFFFFFFFFFFFull;
        const uint64_t over = (ranks + static_cast<uint64_t>(7 - per) * 0x0001111111111111ull) & 0x0008888888888888ull;
        return (over | static_cast<uint64_t>(mask - 1u >= 0x1FFFu)) == 0;
    }
    if (mask == 0 || (mask >> 13) != 0) return false;
    for (int r = 0; r <= 12; ++r)
        if (s.count(r) > per) return false;
    return true;
}

template <class S>
inline kWeightValue runOf(const S& s, int per, int type, int w) {
    // At most `per` of each natural rank, none above the ace; the gaps are what the naturals lack.
    // Most selections are no run: their path is laid out straight.
    if (__builtin_expect(!runShape(s, per), 1)) return kNone;
    const unsigned mask = s.naturalMask;
    const int lo = __builtin_ctz(mask);
    const int hi = 31 - __builtin_clz(mask);
    const int missing = per * (hi - lo + 1) - s.naturalSum;
    if (w < missing) return kNone;
    // Spare wildcards lengthen the run upwards, never past the ace.
    const int v = w == missing ? hi : std::min(hi + (w - missing) / per, 12);
    return v ? kWeightValue{type, v, s.n} : kNone;
}

// The ranks 3 .. ace in 4-bit fields, rank r in field r - 1: what each lacks of three cards, and a
// 1 where it holds four or more.
template <class S>
inline void planeFields(const S& s, uint64_t& shortfall, uint64_t& fours) {
    // Looked up by the count clamped to four, so that no rank costs a branch.
    static constexpr unsigned char kShortOf[5] = {3, 2, 1, 0, 0};
    if (s.hasNibbles) {
        // Per rank 3 - c, or 4 for a four (c is at most four here), with no borrow between fields.
        constexpr uint64_t kNibbleOnes = 0x1111111111111111ull;
        const uint64_t nibbles = s.rankNibbles;
        const uint64_t fourNibbles = (nibbles >> 2) & kNibbleOnes;
        const uint64_t x = ((3 * kNibbleOnes + 5 * fourNibbles) - nibbles) >> 4;
        fours = (x >> 2) & kFieldOnes;
        shortfall = x & (3 * kFieldOnes);
        return;
    }
    shortfall = fours = 0;
    for (int r = 1; r <= 12; ++r) {
        const unsigned c = std::min(static_cast<unsigned>(s.count(r)), 4u);
        shortfall |= static_cast<uint64_t>(kShortOf[c]) << (4 * (r - 1));
        fours |= static_cast<uint64_t>(c >> 2) << (4 * (r - 1));
    }
}

// Both planes take the highest window of k ranks ending at the ace or below, so the highest plane
// is the reading. A window of triples holds when the wildcards make up what its ranks lack; one
// pass over the ranks slides the window's sums along. The fields are read only for up to five
// triples with no wildcard debt.

template <class S>
kWeightValue feijiWithOne(const S& s, int w, uint64_t shortFields) {
    const int n = s.n;
    const int k = n / 4;
    if (w < 0) {
        // No wildcard to spend: every rank of the window must be above three by the debt.
        for (int top = 12; top >= k; --top) {
            bool ok = true;
            for (int r = top; r > top - k && ok; --r) ok = s.count(r) >= 3 - w;
            if (ok) return {HandType::ThreeWithOne, top, n};
        }
        return kNone;
    }
    // The wings are not looked at.
    if (k <= kMostTriplesInFields) {
        const uint64_t fit = windowsAtMost(shortFields, k, w);
        return fit ? kWeightValue{HandType::ThreeWithOne, topRank(fit), n} : kNone;
    }
    int shortfall = 0, best = 0;
    for (int r = 1; r <= 12; ++r) {
        shortfall += shortOfThree(s.count(r));
        if (r > k) shortfall -= shortOfThree(s.count(r - k));
        if (r >= k && shortfall <= w) best = r;
    }
    return best ? kWeightValue{HandType::ThreeWithOne, best, n} : kNone;
}

template <class S>
kWeightValue feijiWithTwo(const S& s, int w, uint64_t shortFields, uint64_t fourFields) {
    const int n = s.n;
    const int k = n / 5;
    if (s.count(14) > 0 || s.count(15) > 0) return kNone;
    // With a debt of wildcards no rank can be filled to three and kept below four.
    if (w < 0) return kNone;
    // Odd groups outside the window, up to the 2, are the wings a wildcard must pair.
    auto isOdd = [&](int r) { return r != s.laizi && s.count(r) % 2 != 0; };
    auto spareFits = [&](int shortfall, int oddIn, int oddAll) {
        // Spare wildcards pair among themselves.
        const int spare = w - shortfall - (oddAll - oddIn);
        return spare == 0 || spare == 2 || spare == 4;
    };
    if (k <= kMostTriplesInFields) {
        // The highest window first.
        uint64_t candidates = planeCandidates(shortFields, fourFields, k, w);
        if (!candidates) return kNone;
        if (s.hasNibbles) {
            // The odd counts in fields as well (the wildcard rank holds none), so that a window's
            // sums are read off its field.
            const uint64_t odd = (s.rankNibbles >> 4) & 0x1111111111111ull;
            const int oddAll = static_cast<int>((odd * 0x1111111111111111ull) >> 60);
            const uint64_t shortSums = shortFields * kWindowOf[k];
            const uint64_t oddSums = (odd & kFieldOnes) * kWindowOf[k];
            while (candidates) {
                // The top bit of the highest window's field.
                const int at = 63 - __builtin_clzll(candidates);
                const int shortfall = static_cast<int>((shortSums >> (at - 3)) & 15);
                const int oddIn = static_cast<int>((oddSums >> (at - 3)) & 15);
                if (spareFits(shortfall, oddIn, oddAll)) return {HandType::ThreeWithPair, topRank(candidates), n};
                candidates &= ~(1ull << at);
            }
            return kNone;
        }
        int oddAll = 0;
        for (int r = 1; r <= 13; ++r) oddAll += isOdd(r);
        while (candidates) {
            const int top = topRank(candidates);
            int shortfall = 0, oddIn = 0;
            for (int r = top - k + 1; r <= top; ++r) {
                shortfall += shortOfThree(s.count(r));
                oddIn += isOdd(r);
            }
            if (spareFits(shortfall, oddIn, oddAll)) return {HandType::ThreeWithPair, top, n};
            candidates &= ~(1ull << (63 - __builtin_clzll(candidates)));
        }
        return kNone;
    }
    int oddAll = 0;
    for (int r = 1; r <= 13; ++r) oddAll += isOdd(r);
    int shortfall = 0, fours = 0, oddIn = 0, best = 0;
    for (int r = 1; r <= 12; ++r) {
        const int c = s.count(r);
        shortfall += shortOfThree(c);
        fours += c >= 4;
        oddIn += isOdd(r);
        if (r > k) {
            const int o = s.count(r - k);
            shortfall -= shortOfThree(o);
            fours -= o >= 4;
            oddIn -= isOdd(r - k);
        }
        if (r >= k && fours == 0 && shortfall <= w && spareFits(shortfall, oddIn, oddAll)) best = r;
    }
    return best ? kWeightValue{HandType::ThreeWithPair, best, n} : kNone;
}

// What the number of cards alone says of the runs and planes of six cards or more.
// Eight bytes, so that a look-up is one load.
struct CountFacts {
    bool triples, pairs, straight;  // can be a run of triples, of pairs, a straight
    bool one, two;                  // can be a plane with single wings, with pair wings
    bool inFields;                  // few enough for the planes to be read from the fields
    // n / 4 and n / 5, held to a byte: they are read only for planes of at most twelve triples.
    unsigned char fourths, fifths;
};

constexpr CountFacts countFactsOf(int n) {
    const int fourths = n / 4, fifths = n / 5;
    return {n % 3 == 0,
            n % 2 == 0,
            n <= 12,
            n >= 8 && n % 4 == 0 && fourths <= 12,
            n > 9 && fifths * 5 == n && fifths <= 12,
            n <= 5 * kMostTriplesInFields,
            static_cast<unsigned char>(std::min(fourths, 255)),
            static_cast<unsigned char>(std::min(fifths, 255))};
}

// Looked up for the counts a mask sort can give.
constexpr int kCountsInTable = 64;

struct CountTable {
    CountFacts facts[kCountsInTable + 1];
    constexpr CountTable() : facts() {
        for (int n = 0; n <= kCountsInTable; ++n) facts[n] = countFactsOf(n);
    }
};

constexpr CountTable kCountTable;

inline CountFacts countFacts(int n) { return n <= kCountsInTable ? kCountTable.facts[n] : countFactsOf(n); }

// The readings of six cards or more that look at the counts alone, in the fixed order of the
// hand classification: runs of triples, of pairs, the straight, then the planes.
template <class S>
inline kWeightValue runsAndPlanes(const S& s, int w) {
    const int n = s.n;
    const CountFacts f = countFacts(n);
    kWeightValue v;
    if (f.triples && (v = runOf(s, 3, HandType::TripleRun, w)).isValid()) return v;
    if (f.pairs && (v = runOf(s, 2, HandType::PairRun, w)).isValid()) return v;
    if (f.straight && (v = runOf(s, 1, HandType::Straight, w)).isValid()) return v;
    // Jokers come with about half the hands, so they are not asked by a branch.
    const bool two = f.two & ((s.count(14) | s.count(15)) == 0);
    if ((f.one || two) && w >= 0 && f.inFields) {
        // The planes of both kinds read the same fields; twenty cards ask for both.
        uint64_t shortFields, fourFields;
        planeFields(s, shortFields, fourFields);
        if (f.one) {
            if (f.fourths <= kMostTriplesInFields) {
                const uint64_t fit = windowsAtMost(shortFields, f.fourths, w);
                if (__builtin_expect(fit != 0, 0)) return {HandType::ThreeWithOne, topRank(fit), n};
            } else if ((v = feijiWithOne(s, w, shortFields)).isValid()) {
                return v;
            }
        }
        const uint64_t windows =
            planeCandidates(shortFields, fourFields, f.fifths, w) & (0 - static_cast<uint64_t>(two));
        if (__builtin_expect(windows != 0, 0) && (v = feijiWithTwo(s, w, shortFields, fourFields)).isValid()) return v;
    } else {
        if (f.one && (v = feijiWithOne(s, w, 0)).isValid()) return v;
        if (two && (v = feijiWithTwo(s, w, 0, 0)).isValid()) return v;
    }
    return kNone;
}

}  // namespace

kWeightValue PokerShape::checkShunzi(int w) const {
    if (n < 5 || n > 12) return kNone;
    return runOf(*this, 1, HandType::Straight, w);
}

kWeightValue PokerShape::checkShuangShun(int w) const {
    if (n % 2 != 0) return kNone;
    return runOf(*this, 2, HandType::PairRun, w);
}

kWeightValue PokerShape::checkSanShun(int w) const {
    if (n % 3 != 0) return kNone;
    return runOf(*this, 3, HandType::TripleRun, w);
}

kWeightValue PokerShape::checkFeijiWithOne(int w) const {
    if (n < 8 || n % 4 != 0 || n / 4 > 12) return kNone;
    uint64_t shortfall = 0, fours = 0;
    if (n / 4 <= kMostTriplesInFields && w >= 0) planeFields(*this, shortfall, fours);
    return feijiWithOne(*this, w, shortfall);
}

kWeightValue PokerShape::checkFeijiWithTwo(int w) const {
    if (n < 10 || n % 5 != 0 || n / 5 > 12) return kNone;
    uint64_t shortfall = 0, fours = 0;
    if (n / 5 <= kMostTriplesInFields && w >= 0) planeFields(*this, shortfall, fours);
    return feijiWithTwo(*this, w, shortfall, fours);
}

kWeightValue PokerShape::twoCards(int w) const {
    if (n != 2) return kNone;
    const int r0 = std::min(firstRank, lastRank);
    const int r1 = std::max(firstRank, lastRank);
    if (r0 > 13) return {HandType::Rocket, 14, 2};
    if (r0 == r1 && r0 <= 13) return {HandType::Pair, r0, 2};
    if (w == 1 && r1 <= 13) {
        const int other = (r0 == laizi) ? r1 : r0;
        return {HandType::Pair, other, 2};
    }
    return {HandType::None, r0, 2};
}

kWeightValue PokerShape::classify(int w) const {
    if (n == 0) return kNone;
    if (n == 1) return {HandType::Single, lastRank, 1};
    if (n == 2) return twoCards(w);
    kWeightValue v;
    switch (n) {
        case 3:
            v = checkTree(w);
            return v.isValid() ? v : kWeightValue{HandType::None, 0, 3};
        case 4:
            v = checkBomb(w);
            if (v.isValid()) return v;
            v = checkTreeWithOne(w);
            return v.isValid() ? v : kWeightValue{HandType::None, 0, 4};
        case 5:
            v = checkTreeWithTwo(w);
            if (v.isValid()) return v;
            v = checkShunzi(w);
            return v.isValid() ? v : kWeightValue{HandType::None, 0, 5};
        default:
            break;
    }
    if ((v = runsAndPlanes(*this, w)).isValid()) return v;
    // The fours with attachments come last.
    if (n == 6 && (v = checkFourWithOneOne(w)).isValid()) return v;
    if (n == 8 && (v = checkFourWithTwoTwo(w)).isValid()) return v;
    return {HandType::None, 0, n};
}

kWeightValue PokerShape::classifyMany(uint64_t perRank, unsigned present, int cards, int laiziRank) {
    int wildCards;
    const RankNibbles s = rankNibblesOf(perRank, present, cards, laiziRank, wildCards);
    const kWeightValue v = runsAndPlanes(s, wildCards);
    return v.isValid() ? v : kWeightValue{HandType::None, 0, cards};
}
