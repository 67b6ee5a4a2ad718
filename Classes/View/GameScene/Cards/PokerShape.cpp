#include "View/GameScene/Cards/PokerShape.h"

#include <algorithm>

#include "View/GameScene/Cards/PokerObject.h"

namespace {
const kWeightValue kNone{0, 0, 0};
}

void PokerShape::clear(int laiziRank) {
    for (int r = 0; r < 16; ++r) {
        cnt[r] = 0;
        pos[r] = -1;
    }
    n = wild = marked = 0;
    firstRank = lastRank = lastNonJoker = highNatural = 0;
    laizi = laiziRank;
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
    finishGroups();
}

int PokerShape::group(int ex1, int ex2, int& rank) const {
    int best = 0, bestPos = -1;
    for (int r = 0; r < 16; ++r) {
        if (cnt[r] <= 0 || r == ex1 || r == ex2) continue;
        // A later card wins a tie, so on an ascending list the higher rank does.
        if (cnt[r] > best || (cnt[r] == best && pos[r] > bestPos)) {
            best = cnt[r];
            bestPos = pos[r];
            rank = r;
        }
    }
    return best;
}

void PokerShape::finishGroups() {
    gr = sr = tr = 0;
    g = group(-1, -1, gr);
    s = group(gr, -1, sr);
    t = group(gr, sr, tr);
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
    return v ? kWeightValue{3, v, 3} : kNone;
}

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
    return v ? kWeightValue{12, v, 6} : kNone;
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
    return v ? kWeightValue{13, v, 8} : kNone;
}

kWeightValue PokerShape::checkShunzi(int w) const {
    if (n < 5 || n > 12) return kNone;
    int lo = -1, hi = -1, ranks = 0;
    for (int r = 0; r < 16; ++r) {
        if (cnt[r] == 0) continue;
        if (r >= 13 || cnt[r] > 1) return kNone;
        if (lo < 0) lo = r;
        hi = r;
        ++ranks;
    }
    if (lo < 0) return kNone;
    const int gaps = hi - lo + 1 - ranks;
    if (w < gaps) return kNone;
    // Spare wildcards lengthen the straight upwards, never past the ace.
    const int v = w == gaps ? hi : std::min(hi + (w - gaps), 12);
    return v ? kWeightValue{7, v, n} : kNone;
}

kWeightValue PokerShape::runOf(int per, int type, int w) const {
    int lo = -1, hi = -1;
    for (int r = 0; r < 16; ++r) {
        if (cnt[r] == 0) continue;
        if (r > 12 || cnt[r] > per) return kNone;
        if (lo < 0) lo = r;
        hi = r;
    }
    if (lo < 0) return kNone;
    int missing = 0;
    for (int r = lo; r <= hi; ++r)
        if (cnt[r] < per) missing += per - cnt[r];
    if (w < missing) return kNone;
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

kWeightValue PokerShape::checkFeijiWithOne(int w) const {
    if (n < 8 || n % 4 != 0) return kNone;
    const int k = n / 4;
    if (k > 12) return kNone;
    // From the ace down, so the highest plane is the reading; the wings are not looked at.
    for (int top = 12; top >= k; --top) {
        int budget = w;
        bool ok = true;
        for (int r = top; r > top - k; --r) {
            if (cnt[r] + budget < 3) {
                ok = false;
                break;
            }
            if (cnt[r] < 3) budget -= 3 - cnt[r];
        }
        if (ok) return {10, top, n};
    }
    return kNone;
}

kWeightValue PokerShape::checkFeijiWithTwo(int w) const {
    if (n < 10 || n % 5 != 0) return kNone;
    const int k = n / 5;
    if (k > 12 || cnt[14] > 0 || cnt[15] > 0) return kNone;
    for (int top = 12; top >= k; --top) {
        const int bottom = top - k + 1;
        int budget = w;
        bool ok = true;
        for (int r = top; r >= bottom && ok; --r) {
            if (cnt[r] + budget < 3 || cnt[r] >= 4)
                ok = false;
            else if (cnt[r] < 3)
                budget -= 3 - cnt[r];
        }
        for (int r = 1; r <= 13 && ok; ++r) {
            if ((r >= bottom && r <= top) || cnt[r] == 0 || r == laizi) continue;
            if (cnt[r] % 2 != 0) {
                if (budget == 0)
                    ok = false;
                else
                    --budget;
            }
        }
        // Spare wildcards pair among themselves.
        if (ok && (budget == 0 || budget == 2 || budget == 4)) return {11, top, n};
    }
    return kNone;
}

kWeightValue PokerShape::twoCards(int w) const {
    if (n != 2) return kNone;
    const int r0 = std::min(firstRank, lastRank);
    const int r1 = std::max(firstRank, lastRank);
    if (r0 > 13) return {14, 14, 2};
    if (r0 == r1 && r0 <= 13) return {2, r0, 2};
    if (w == 1 && r1 <= 13) {
        const int other = (r0 == laizi) ? r1 : r0;
        return {2, other, 2};
    }
    return {0, r0, 2};
}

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
            v = checkBomb(w);
            if (v.isValid()) return v;
            v = checkTreeWithOne(w);
            return v.isValid() ? v : kWeightValue{0, 0, 4};
        case 5:
            v = checkTreeWithTwo(w);
            if (v.isValid()) return v;
            v = checkShunzi(w);
            return v.isValid() ? v : kWeightValue{0, 0, 5};
        default:
            break;
    }
    if (n % 3 == 0 && (v = checkSanShun(w)).isValid()) return v;
    if (n % 2 == 0 && (v = checkShuangShun(w)).isValid()) return v;
    if ((v = checkShunzi(w)).isValid()) return v;
    if (n == 6 && (v = checkFourWithOneOne(w)).isValid()) return v;
    if (n >= 8) {
        if (n % 4 == 0 && (v = checkFeijiWithOne(w)).isValid()) return v;
        if (n > 9 && n % 5 == 0 && (v = checkFeijiWithTwo(w)).isValid()) return v;
        if (n == 8 && (v = checkFourWithTwoTwo(w)).isValid()) return v;
    }
    return {0, 0, n};
}
