/*
 * Works out which playing shape a set of cards forms, as a type, a deciding rank and a card count.
 * A reader (readList, readRankCounts or finishSorted) first fills shared tallies that keep natural
 * cards apart from wildcards, together with the three largest groups g, s and t and their ranks.
 * classify and the checks then read those tallies, taking w as the number of wildcards to spend.
 * The checks change nothing except the plane sums, which are built on demand and dropped again by
 * the readers.
 */
#include "View/GameScene/Cards/PokerShape.h"

#include <algorithm>

#include "View/GameScene/Cards/PokerObject.h"

namespace {
// Returned by a check whose shape does not fit; inside the checks a v of 0 likewise means no
// match.
const kWeightValue kNone{0, 0, 0};
}

void PokerShape::clear(int laiziRank) {
    for (int r = 0; r < 16; ++r) {
        cnt[r] = 0;
        // A position of -1 marks an absent rank; real positions start at 0.
        pos[r] = -1;
    }
    n = wild = marked = 0;
    firstRank = lastRank = lastNonJoker = highNatural = 0;
    laizi = laiziRank;
    naturalMask = 0;
    naturalMax = naturalSum = 0;
    m_planeSums = false;
}

void PokerShape::readList(const std::vector<PokerObject*>* cards, int laiziRank) {
    clear(laiziRank);
    if (cards) {
        for (PokerObject* card : *cards) {
            // Null entries are skipped before n grows, so they take up no position.
            if (!card) continue;
            const int r = card->getPokerNum();
            // A laizi of 0 means no wildcard rank, and then all cards count as natural.
            const bool isWild = laizi != 0 && r == laizi;
            if (n == 0) firstRank = r;
            if (isWild) {
                ++wild;
            } else {
                ++cnt[r];
                pos[r] = n;
                // This is the last natural below the jokers in list order, so it is the highest
                // only when the list is ascending: 5 then 3 leaves 3.
                if (r < 14) highNatural = r;
            }
            // Unlike highNatural, this one also takes wildcards at their own rank.
            if (r < 14) lastNonJoker = r;
            // Marks are counted apart from wild, because a card may carry the mark while its rank
            // is not the wildcard's.
            if (card->getPokerColor() & 8) ++marked;
            lastRank = r;
            ++n;
        }
    }
    finishRanks();
    finishGroups();
}

// Gives the tallies an ascending list would give, straight from counts that still include the
// wildcards. finishRanks is not needed, as the loop collects the same three values.
void PokerShape::readRankCounts(const int rankCounts[16], int markedCards, int laiziRank) {
    laizi = laiziRank;
    m_planeSums = false;
    marked = markedCards;
    // One pass without a guess: ranks present, and naturals present, as bit masks.
    int at = 0, most = 0;
    unsigned present = 0, naturals = 0;
    for (int r = 0; r < 16; ++r) {
        const int c = rankCounts[r];
        const bool isWild = laizi != 0 && r == laizi;
        // The running total makes at - 1 the index of the rank's last card. Two cards of rank 3
        // and one of rank 5 give positions 1 and 2.
        at += c;
        const int natural = isWild ? 0 : c;
        cnt[r] = natural;
        pos[r] = natural > 0 ? at - 1 : -1;
        present |= static_cast<unsigned>(c > 0) << r;
        naturals |= static_cast<unsigned>(natural > 0) << r;
        most = std::max(most, natural);
    }
    n = at;
    wild = laizi != 0 ? rankCounts[laizi & 15] : 0;
    naturalMask = naturals;
    naturalMax = most;
    naturalSum = n - wild;
    // __builtin_clz is undefined for 0, so an empty mask yields rank 0 instead.
    auto highest = [](unsigned bits) { return bits ? 31 - __builtin_clz(bits) : 0; };
    firstRank = present ? __builtin_ctz(present) : 0;
    lastRank = highest(present);
    // The mask keeps bits 0 to 13 and so drops jokers 14 and 15.
    lastNonJoker = highest(present & 0x3FFFu);
    highNatural = highest(naturals & 0x3FFFu);
    finishGroups();
}

// Expects cnt and laizi to be filled in already, with wildcards left out of cnt. Positions of
// absent ranks and highNatural are not reset here, so clear has to come before the counts.
void PokerShape::finishSorted(int wildCount) {
    m_planeSums = false;
    wild = wildCount;
    marked = wildCount;
    n = wildCount;
    // 16 lies above any rank and means that no natural was found.
    int lowest = 16, highest = 0;
    for (int r = 0; r < 16; ++r) {
        if (cnt[r] <= 0) continue;
        // Positions only settle ties between groups, so the rank itself serves as an ascending
        // position.
        pos[r] = r;
        n += cnt[r];
        lowest = std::min(lowest, r);
        highest = r;
        if (r < 14) highNatural = r;
    }
    lastNonJoker = highNatural;
    // Wildcards take their own rank's place in the order: naturals 5 and 6 with a wildcard of rank
    // 9 give first 5 and last 9.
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
    naturalMax = naturalSum = 0;
    for (int r = 0; r < 16; ++r) {
        naturalMask |= static_cast<unsigned>(cnt[r] != 0) << r;
        naturalMax = std::max(naturalMax, cnt[r]);
        naturalSum += cnt[r];
    }
}

// The three largest groups of equal natural ranks, a tie going to the group whose last card comes
// later. Each rank is a key (count, position of its last card, rank), distinct per rank, kept in
// a running top three by max and min alone.
void PokerShape::finishGroups() {
    g = gr = s = sr = t = tr = 0;
    // Larger sets leave all groups at 0; the checks that read g, s or t each require a fixed n of
    // at most 8.
    if (n > kMostCardsWithGroups) return;
    long long k1 = 0, k2 = 0, k3 = 0;
    for (int r = 0; r < 16; ++r) {
        // All ones when the rank is present, else 0, which blanks the key without a branch.
        const long long present = -static_cast<long long>(cnt[r] > 0);
        const long long key =
            ((static_cast<long long>(cnt[r]) << 40) | (static_cast<long long>(pos[r] + 1) << 8) | r) & present;
        // The loser of each comparison drops to the next slot. Pairs of 3 and 5, with the 5s
        // later, end as g = 2, gr = 5, s = 2, sr = 3.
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
            // Wildcards cannot stand in for a joker, hence the limit of 13. A natural 7 with two
            // wildcards gives {3, 7, 3}.
            if (g == 1 && gr <= 13) v = gr;
            break;
        case 3:
            v = laizi;
            break;
        default:
            break;
    }
    return v ? kWeightValue{3, v, 3} : kNone;
}

// Type 4 is four naturals, 5 a four completed by wildcards, 6 a four made wholly of wildcards.
kWeightValue PokerShape::checkBomb(int w) const {
    if (n != 4) return kNone;
    switch (w) {
        case 4:
            return laizi ? kWeightValue{6, laizi, 4} : kNone;
        case 0:
            // Already replaced cards keep their marks: a four completed by marked copies is soft,
            // four marked copies are the wildcard bomb.
            if (g != 4) return kNone;
            if (marked == 0) return {4, gr, 4};
            return marked >= 4 ? kWeightValue{6, gr, 4} : kWeightValue{5, gr, 4};
        case 1:
            return g == 3 ? kWeightValue{5, gr, 4} : kNone;
        case 2:
            return g == 2 ? kWeightValue{5, gr, 4} : kNone;
        case 3:
            return (g == 1 && gr <= 13) ? kWeightValue{5, gr, 4} : kNone;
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
            // classify reads three naturals and a wildcard as a bomb first, so the g == 3 case
            // matters to direct callers.
            if (g == 2 || g == 3) v = gr;
            break;
        case 2:
            if (g == 2)
                v = gr;
            else if (g == 1)
                v = highNatural;
            break;
        case 3:
            // The three wildcards form the triple. In classify this is reached when the fourth
            // card is a joker, since any other rank has already made a bomb.
            v = laizi;
            break;
        default:
            break;
    }
    return v ? kWeightValue{10, v, 4} : kNone;
}

kWeightValue PokerShape::checkTreeWithTwo(int w) const {
    if (n != 5) return kNone;
    int v = 0;
    switch (w) {
        case 0:
            if (g == 3 && s == 2) v = gr;
            break;
        case 1:
            // Of two pairs, gr is the later one and takes the wildcard. A triple with a single
            // needs it for the pair, which a joker cannot form.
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
    return v ? kWeightValue{11, v, 5} : kNone;
}

// The two side cards are not examined, so they may be jokers or a pair.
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
            // Four wildcards can be the four themselves, so their own rank competes with the
            // naturals: a 5, a joker and wildcards of rank 9 give 9.
            if (g == 1 || g == 2) v = lastNonJoker;
            break;
        default:
            break;
    }
    return v ? kWeightValue{12, v, 6} : kNone;
}

kWeightValue PokerShape::checkFourWithTwoTwo(int w) const {
    if (n != 8) return kNone;
    int v = 0;
    switch (w) {
        case 0:
            // Two fours also fit: the later one leads and the other serves as two pairs.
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
    return v ? kWeightValue{13, v, 8} : kNone;
}

kWeightValue PokerShape::checkShunzi(int w) const {
    if (n < 5 || n > 12) return kNone;
    // Single naturals below the 2 only.
    if (naturalMask == 0 || (naturalMask >> 13) != 0 || naturalMax > 1) return kNone;
    // The mask is known to be nonzero here, which both bit builtins require.
    const int lo = __builtin_ctz(naturalMask);
    const int hi = 31 - __builtin_clz(naturalMask);
    // Ranks 4, 5 and 7 span four places and leave one gap. With two wildcards one is spare, so the
    // straight ends at 8.
    const int gaps = hi - lo + 1 - naturalSum;
    if (w < gaps) return kNone;
    // Spare wildcards lengthen the straight upwards, never past the ace.
    const int v = w == gaps ? hi : std::min(hi + (w - gaps), 12);
    return v ? kWeightValue{7, v, n} : kNone;
}

// Shared by the runs of pairs and triples. It sets no minimum length; classify gets here with six
// cards or more.
kWeightValue PokerShape::runOf(int per, int type, int w) const {
    // At most `per` of each natural rank, none above the ace; the gaps are what the naturals lack.
    if (naturalMask == 0 || (naturalMask >> 13) != 0 || naturalMax > per) return kNone;
    const int lo = __builtin_ctz(naturalMask);
    const int hi = 31 - __builtin_clz(naturalMask);
    const int missing = per * (hi - lo + 1) - naturalSum;
    if (w < missing) return kNone;
    // With n a multiple of per, the spare wildcards make whole ranks. Pairs of 5 and 6 with two
    // wildcards end at 7.
    const int v = w == missing ? hi : std::min(hi + (w - missing) / per, 12);
    return v ? kWeightValue{type, v, n} : kNone;
}

kWeightValue PokerShape::checkShuangShun(int w) const {
    if (n % 2 != 0) return kNone;
    return runOf(2, 8, w);
}

kWeightValue PokerShape::checkSanShun(int w) const {
    if (n % 3 != 0) return kNone;
    return runOf(3, 9, w);
}

// Both planes try the windows of k ranks from the ace down, so the highest plane is the reading.
// A window of triples holds when the wildcards make up what its ranks lack: with prefix sums of
// the shortfall per rank, each window is two look-ups.

kWeightValue PokerShape::checkFeijiWithOne(int w) const {
    if (n < 8 || n % 4 != 0) return kNone;
    const int k = n / 4;
    // A plane lies within ranks 1 to 12, so more than twelve triples cannot fit.
    if (k > 12) return kNone;
    if (w < 0) {
        // No wildcard to spend: every rank of the window must be above three by the debt.
        for (int top = 12; top >= k; --top) {
            bool ok = true;
            // With w at -1 each rank must hold at least four cards.
            for (int r = top; r > top - k && ok; --r) ok = cnt[r] >= 3 - w;
            if (ok) return {10, top, n};
        }
        return kNone;
    }
    // The wings are not looked at.
    if (!m_planeSums) buildPlaneSums();
    for (int top = 12; top >= k; --top)
        if (m_shortBefore[top + 1] - m_shortBefore[top - k + 1] <= w) return {10, top, n};
    return kNone;
}

// Entry r + 1 totals ranks 1 to r, so a window's total is the entry after its top minus the entry
// at its bottom. The sums stay valid until a reader changes the counts.
void PokerShape::buildPlaneSums() const {
    m_shortBefore[1] = m_fourBefore[1] = m_oddBefore[1] = 0;
    for (int r = 1; r <= 13; ++r) {
        const int c = cnt[r];
        m_shortBefore[r + 1] = m_shortBefore[r] + (c < 3 ? 3 - c : 0);
        m_fourBefore[r + 1] = m_fourBefore[r] + (c >= 4);
        // An odd group outside the triples needs one wildcard to become pairs.
        m_oddBefore[r + 1] = m_oddBefore[r] + (r != laizi && c % 2 != 0);
    }
    m_planeSums = true;
}

kWeightValue PokerShape::checkFeijiWithTwo(int w) const {
    if (n < 10 || n % 5 != 0) return kNone;
    const int k = n / 5;
    // A joker can neither join a triple nor be paired, so one is enough to refuse the shape.
    if (k > 12 || cnt[14] > 0 || cnt[15] > 0) return kNone;
    // With a debt of wildcards no rank can be filled to three and kept below four.
    if (w < 0) return kNone;
    if (!m_planeSums) buildPlaneSums();
    // The windows end at the ace, so the sums through the 2 serve only the odd groups.
    const int* shortBefore = m_shortBefore;
    const int* fourBefore = m_fourBefore;
    const int* oddBefore = m_oddBefore;
    const int oddAll = oddBefore[14];
    for (int top = 12; top >= k; --top) {
        const int bottom = top - k + 1;
        const int after = top + 1;
        // A window rank holding four cards is refused, as the fourth would be left over from its
        // triple.
        if (fourBefore[after] - fourBefore[bottom] > 0) continue;
        const int shortfall = shortBefore[after] - shortBefore[bottom];
        if (shortfall > w) continue;
        const int wings = oddAll - (oddBefore[after] - oddBefore[bottom]);
        // What is left after filling the triples and pairing the odd groups. Three 5s, two 6s, two
        // 8s, two 9s and one wildcard leave 0, giving {11, 6, 10}.
        const int spare = w - shortfall - wings;
        // Spare wildcards pair among themselves.
        if (spare == 0 || spare == 2 || spare == 4) return {11, top, n};
    }
    return kNone;
}

kWeightValue PokerShape::twoCards(int w) const {
    if (n != 2) return kNone;
    // The list may come in either order, so the two ranks are sorted first.
    const int r0 = std::min(firstRank, lastRank);
    const int r1 = std::max(firstRank, lastRank);
    // Both cards are jokers.
    if (r0 > 13) return {14, 14, 2};
    if (r0 == r1 && r0 <= 13) return {2, r0, 2};
    if (w == 1 && r1 <= 13) {
        // The wildcard takes the rank of its partner, whichever side it sorted to. A joker partner
        // fails the test above and gives type 0.
        const int other = (r0 == laizi) ? r1 : r0;
        return {2, other, 2};
    }
    return {0, r0, 2};
}

// Returns the first shape that fits, so the order of the checks decides ambiguous sets. Type 0
// with the card count means the cards form no shape.
kWeightValue PokerShape::classify(int w) const {
    if (n == 0) return kNone;
    if (n == 1) return {1, lastRank, 1};
    if (n == 2) return twoCards(w);
    kWeightValue v;
    switch (n) {
        case 3:
            v = checkTree(w);
            return v.isValid() ? v : kWeightValue{0, 0, 3};
        case 4:
            // The bomb goes first: three 7s and a wildcard also fit a triple with one card.
            v = checkBomb(w);
            if (v.isValid()) return v;
            v = checkTreeWithOne(w);
            return v.isValid() ? v : kWeightValue{0, 0, 4};
        case 5:
            // Ranks 5 and 6 with three wildcards fit both shapes and are read as a triple of 6
            // with a pair.
            v = checkTreeWithTwo(w);
            if (v.isValid()) return v;
            v = checkShunzi(w);
            return v.isValid() ? v : kWeightValue{0, 0, 5};
        default:
            break;
    }
    // Four consecutive triples would also pass as a three-triple plane with three side cards;
    // trying the plain run first keeps them type 9.
    if (n % 3 == 0 && (v = checkSanShun(w)).isValid()) return v;
    if (n % 2 == 0 && (v = checkShuangShun(w)).isValid()) return v;
    if ((v = checkShunzi(w)).isValid()) return v;
    if (n == 6 && (v = checkFourWithOneOne(w)).isValid()) return v;
    if (n >= 8) {
        // Two fours of neighbouring ranks, such as 5 and 6, are taken as a plane here before the
        // four with two pairs is tried.
        if (n % 4 == 0 && (v = checkFeijiWithOne(w)).isValid()) return v;
        if (n > 9 && n % 5 == 0 && (v = checkFeijiWithTwo(w)).isValid()) return v;
        if (n == 8 && (v = checkFourWithTwoTwo(w)).isValid()) return v;
    }
    return {0, 0, n};
}
