#include "Rules.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace ddzserver {

namespace {

using Counts = std::array<int, 16>;

Counts countRanks(const Bytes& cards) {
    Counts c{};
    for (uint8_t b : cards) c[cardRank(b)]++;
    return c;
}

// The ranks lo..hi (inclusive) all hold at least `need` cards, and none of them is a two or a joker.
bool runOf(const Counts& c, int lo, int hi, int need) {
    if (lo < 1 || hi > 12) return false;
    for (int r = lo; r <= hi; ++r) {
        if (c[r] < need) return false;
    }
    return true;
}

int addPlanes(const Counts& c, int n, Weight* out) {
    int m = 0;
    // Planes: k consecutive triples with k single wings (4k cards) or k pair wings (5k cards).
    for (int wing = 1; wing <= 2; ++wing) {
        int per = 3 + wing;
        if (n % per != 0 || n / per < 2) continue;
        int k = n / per;
        for (int hi = 12; hi - k + 1 >= 1; --hi) {
            int lo = hi - k + 1;
            if (!runOf(c, lo, hi, 3)) continue;
            Counts rest = c;
            for (int r = lo; r <= hi; ++r) rest[r] -= 3;
            bool ok = true;
            if (wing == 2) {
                for (int r = 1; r <= 15; ++r) {
                    if (rest[r] % 2 != 0 || (r >= 14 && rest[r] > 0)) ok = false;
                }
            }
            if (ok) {
                out[m++] = {wing == 1 ? kTripleWithOne : kTripleWithPair, hi, n};
                break;
            }
        }
    }
    return m;
}

}  // namespace

int cardRank(uint8_t card) {
    int suit = card >> 4, rank = card & 0x0F;
    if (suit == 5) return rank == 1 ? 14 : rank == 2 ? 15 : 0;
    if (suit < 1 || suit > 4 || rank < 1 || rank > 13) return 0;
    return rank;
}

int cardSuit(uint8_t card) { return card >> 4; }

bool isCard(uint8_t card) { return cardRank(card) != 0; }

Bytes fullDeck() {
    Bytes d;
    for (int s = 1; s <= 4; ++s) {
        for (int r = 1; r <= 13; ++r) d.push_back(uint8_t(s << 4 | r));
    }
    d.push_back(0x51);
    d.push_back(0x52);
    return d;
}

void sortCards(Bytes& cards) {
    // By rank, then the higher suit first: one key per card, worked out once and carried with it
    // (a deck is 54 cards; anything longer is sorted in place).
    auto key = [](uint8_t c) { return uint16_t((cardRank(c) * 16 + (15 - cardSuit(c))) << 8 | c); };
    uint16_t keyed[64];
    if (cards.size() > std::size(keyed)) {
        std::sort(cards.begin(), cards.end(), [&](uint8_t a, uint8_t b) { return key(a) < key(b); });
        return;
    }
    const size_t n = cards.size();
    for (size_t i = 0; i < n; ++i) keyed[i] = key(cards[i]);
    std::sort(keyed, keyed + n);
    for (size_t i = 0; i < n; ++i) cards[i] = uint8_t(keyed[i]);
}

namespace {

// At most this many readings of one set of cards (a long run of pairs that is also a plane, and so on).
constexpr int kMaxReadings = 8;

// Cards as the ranks count them, with what every reading asks first.
struct Shape {
    Counts c{};
    int n = 0;
    int distinct = 0, lo = 0, top = 0;
    int maxCount = 0, maxRank = 0;  // the largest group, the highest rank among the largest
    void add(int r, int k) {
        c[r] += k;
        n += k;
        ++distinct;
        if (!lo || r < lo) lo = r;
        if (r > top) top = r;
        if (k > maxCount || (k == maxCount && r > maxRank)) {
            maxCount = k;
            maxRank = r;
        }
    }
};

Shape shapeOf(const Bytes& cards) {
    Counts c = countRanks(cards);
    Shape s;
    for (int r = 1; r <= 15; ++r) {
        if (c[r]) s.add(r, c[r]);
    }
    return s;
}

// Every reading of the cards, into `out`; how many there are.
int readingsOf(const Shape& s, int wildcards, Weight* out) {
    int m = 0;
    const Counts& c = s.c;
    const int n = s.n, distinct = s.distinct, top = s.top, lo = s.lo, maxCount = s.maxCount, maxRank = s.maxRank;
    if (n == 0) return 0;
    if (n == 1) out[m++] = {kSingle, top, 1};
    if (n == 2 && c[14] == 1 && c[15] == 1) out[m++] = {kRocket, 14, 2};
    if (n == 2 && distinct == 1) out[m++] = {kPair, top, 2};
    if (n == 3 && distinct == 1) out[m++] = {kTriple, top, 3};
    if (n == 4 && distinct == 1) {
        int type = wildcards == 0 ? kBomb : wildcards >= 4 ? kWildBomb : kSoftBomb;
        out[m++] = {type, top, 4};
    }
    if (n == 4 && maxCount == 3) out[m++] = {kTripleWithOne, maxRank, 4};
    if (n == 5 && maxCount == 3 && distinct == 2 && maxRank != 0) {
        int other = 0;
        for (int r = 1; r <= 15; ++r) {
            if (c[r] == 2) other = r;
        }
        if (other && other < 14) out[m++] = {kTripleWithPair, maxRank, 5};
    }
    if (n >= 5 && n <= 12 && distinct == n && top - lo + 1 == n && runOf(c, lo, top, 1))
        out[m++] = {kStraight, top, n};
    if (n >= 6 && n % 2 == 0 && distinct == n / 2 && top - lo + 1 == n / 2 && runOf(c, lo, top, 2))
        out[m++] = {kPairRun, top, n};
    if (n >= 6 && n % 3 == 0 && distinct == n / 3 && top - lo + 1 == n / 3 && runOf(c, lo, top, 3))
        out[m++] = {kTripleRun, top, n};
    if (n == 6 && maxCount == 4) out[m++] = {kFourWithTwo, maxRank, 6};
    if (n >= 8) m += addPlanes(c, n, out + m);
    // A second four counts as the two pairs, the higher four deciding. It comes after the planes:
    // the first reading is what the table shows and is followed by, and two fours in a row read as a
    // plane there.
    if (n == 8 && maxCount == 4) {
        bool pairs = true;
        for (int r = 1; r <= 15; ++r) {
            if (r != maxRank && c[r] != 0 && c[r] != 2 && c[r] != 4) pairs = false;
        }
        if (pairs && (distinct == 3 || distinct == 2)) out[m++] = {kFourWithTwoPairs, maxRank, 8};
    }
    return m;
}

Weight playableOf(const Shape& shape, int wildcards, const Weight& last) {
    Weight found[kMaxReadings];
    int m = readingsOf(shape, wildcards, found);
    for (int i = 0; i < m; ++i) {
        if (beats(found[i], last)) return found[i];
    }
    return Weight();
}

bool allCards(const Bytes& cards) {
    for (uint8_t b : cards) {
        if (!isCard(b)) return false;
    }
    return true;
}

}  // namespace

std::vector<Weight> readings(const Bytes& counted, int wildcards) {
    if (counted.empty() || !allCards(counted)) return {};
    Weight found[kMaxReadings];
    int m = readingsOf(shapeOf(counted), wildcards, found);
    return std::vector<Weight>(found, found + m);
}

bool beats(const Weight& played, const Weight& last) {
    if (!played.isHand()) return false;
    if (!last.isHand()) return true;
    if (played.type == kRocket) return true;
    if (last.type == kRocket) return false;
    auto strength = [](int type) { return type == kWildBomb ? 3 : type == kBomb ? 2 : type == kSoftBomb ? 1 : 0; };
    int ps = strength(played.type), ls = strength(last.type);
    if (ps != ls) return ps > ls;
    if (ps > 0) return played.value > last.value;
    return played.type == last.type && played.count == last.count && played.value > last.value;
}

Weight playableReading(const Bytes& counted, int wildcards, const Weight& last) {
    if (counted.empty() || !allCards(counted)) return Weight();
    return playableOf(shapeOf(counted), wildcards, last);
}

bool removeCards(Bytes& hand, const Bytes& cards) {
    Bytes rest = hand;
    for (uint8_t b : cards) {
        auto it = std::find(rest.begin(), rest.end(), b);
        if (it == rest.end()) return false;
        rest.erase(it);
    }
    hand = std::move(rest);
    return true;
}

namespace {

// Rank r is one of the ranks in sequence of a reading of the cards: a run, or a plane's triples.
bool inSequence(const Bytes& counted, int r) {
    for (const Weight& w : readings(counted)) {
        int len = 0;
        if (w.type == kStraight) len = w.count;
        if (w.type == kPairRun) len = w.count / 2;
        if (w.type == kTripleRun) len = w.count / 3;
        if (w.type == kTripleWithOne && w.count >= 8) len = w.count / 4;
        if (w.type == kTripleWithPair && w.count >= 10) len = w.count / 5;
        if (len && r <= w.value && r > w.value - len) return true;
    }
    return false;
}

}  // namespace

int checkCounted(const Bytes& hand, const Bytes& played, const Bytes& counted, int wildRank) {
    Bytes rest = hand;
    if (played.empty() || !removeCards(rest, played)) return -1;
    if (counted.size() != played.size()) return -1;
    // Natural cards must be counted as themselves; each wildcard may stand for any rank 3..2.
    Bytes left = counted;
    int wild = 0;
    for (uint8_t b : played) {
        if (wildRank != 0 && cardRank(b) == wildRank) {
            ++wild;
            continue;
        }
        auto it = std::find(left.begin(), left.end(), b);
        if (it == left.end()) return -1;
        left.erase(it);
    }
    if (int(left.size()) != wild) return -1;
    int substituted = 0;
    Counts byWild{};
    for (uint8_t b : left) {
        int r = cardRank(b);
        if (r < 1 || r > 13) return -1;
        if (r != wildRank) {
            ++substituted;
            ++byWild[r];
        }
    }
    // Wildcards complete the natural cards of a rank; a rank of wildcards alone is only a rank of a
    // run or of a plane's triples. Anywhere else they count as themselves.
    Counts natural = countRanks(played);
    for (int r = 1; r <= 13; ++r) {
        if (byWild[r] && natural[r] == 0 && !inSequence(counted, r)) return -1;
    }
    // Four wildcards played as themselves still make the wildcard bomb.
    return substituted == 0 && wild == 4 && played.size() == 4 ? 4 : substituted;
}

int weightWireValue(const Weight& w) {
    if (w.value == 14) return 0x51;
    if (w.value == 15) return 0x52;
    return w.value;
}

namespace {

// Picks `count` cards of rank r from the hand.
void take(const Bytes& hand, int r, int count, Bytes& out) {
    for (uint8_t b : hand) {
        if (count == 0) return;
        if (cardRank(b) == r) {
            out.push_back(b);
            --count;
        }
    }
}

// The lowest rank other than those in `skip` holding exactly `size` cards (or at least, when `atLeast`).
int lowestGroup(const Counts& c, int size, int skipLo, int skipHi) {
    for (int r = 1; r <= 15; ++r) {
        if (r >= skipLo && r <= skipHi) continue;
        if (c[r] == size) return r;
    }
    return 0;
}

// Two or more triples in sequence, bare or with wings.
bool isPlane(const Weight& w) {
    return w.type == kTripleRun || ((w.type == kTripleWithOne || w.type == kTripleWithPair) && w.count >= 8);
}

// A hand the bot may play, as the ranks it takes cards of, in the order it takes them, and how many
// of each: the cards themselves are picked only for the hand chosen.
struct Pick {
    std::array<uint8_t, 16> rank;  // only the first `parts` are read
    std::array<uint8_t, 16> count;
    int parts = 0;
    int cards = 0;
    Shape shape;
    void add(int r, int k) {
        rank[parts] = uint8_t(r);
        count[parts] = uint8_t(k);
        ++parts;
        cards += k;
        shape.add(r, k);
    }
    Bytes from(const Bytes& hand) const {
        Bytes b;
        for (int i = 0; i < parts; ++i) take(hand, rank[i], count[i], b);
        return b;
    }
};

// Every simple hand that can be made from the hand, for the bot to choose from, in a fixed order.
template <class Visit>
void candidates(const Counts& c, Visit&& visit) {
    for (int r = 1; r <= 15; ++r) {
        for (int k = 1; k <= std::min(c[r], 3); ++k) {
            Pick b;
            b.add(r, k);
            visit(b);
        }
        if (c[r] == 3) {
            int s = lowestGroup(c, 1, r, r), p = lowestGroup(c, 2, r, r);
            if (s) {
                Pick b;
                b.add(r, 3);
                b.add(s, 1);
                visit(b);
            }
            if (p && p < 14) {
                Pick b;
                b.add(r, 3);
                b.add(p, 2);
                visit(b);
            }
        }
        if (c[r] == 4) {
            Pick b;
            b.add(r, 4);
            visit(b);
        }
    }
    if (c[14] && c[15]) {
        Pick b;
        b.add(14, 1);
        b.add(15, 1);
        visit(b);
    }
    // Runs of singles, pairs and triples; a run of triples breaks no bomb.
    for (int need = 1; need <= 3; ++need) {
        int minLen = need == 1 ? 5 : need == 2 ? 3 : 2;
        for (int lo = 1; lo <= 12; ++lo) {
            if (c[lo] < need || !runOf(c, lo, lo + minLen - 1, need)) continue;
            // The run from `lo` grows one rank at a time while the next rank holds enough.
            for (int hi = lo + minLen - 1; hi <= 12 && c[hi] >= need; ++hi) {
                if (need == 3 && (c[lo] != 3 || c[hi] != 3)) break;  // those between were checked as `hi`
                Pick b;
                for (int r = lo; r <= hi; ++r) b.add(r, need);
                visit(b);
                if (need == 3) {
                    // Planes with the lowest single or pair wings outside the run (no jokers).
                    for (int wing = 1; wing <= 2; ++wing) {
                        Pick p = b;
                        int k = hi - lo + 1, found = 0;
                        for (int r = 1; r <= 13 && found < k; ++r) {
                            if ((r < lo || r > hi) && c[r] == wing) {
                                p.add(r, wing);
                                ++found;
                            }
                        }
                        if (found == k) visit(p);
                    }
                }
            }
        }
    }
}

}  // namespace

bool wantsToCall(const Bytes& hand) {
    Counts c = countRanks(hand);
    int points = c[15] * 4 + c[14] * 3 + c[13] * 2 + c[12];
    for (int r = 1; r <= 13; ++r) {
        if (c[r] == 4) points += 4;
    }
    return points >= 7;
}

Bytes choosePlay(const Bytes& hand, const Weight& last, bool partnerLast, bool dangerous) {
    if (hand.empty()) return {};
    // The whole hand when it is one hand that may be played.
    Weight all = playableReading(hand, 0, last);
    if (all.isHand()) return hand;
    if (last.isHand() && partnerLast) return {};
    Pick best;
    Weight bestW;
    auto better = [&](const Weight& w, const Pick& b) {
        if (!best.cards) return true;
        // Prefer plain hands to bombs, then more cards when leading, then the lower rank.
        if (w.isBombLike() != bestW.isBombLike()) return !w.isBombLike();
        // A plane leads before anything else, the one with the most cards (its wings) first.
        if (!last.isHand() && isPlane(w) != isPlane(bestW)) return isPlane(w);
        if (!last.isHand() && isPlane(w) && b.cards != best.cards) return b.cards > best.cards;
        if (!last.isHand() && w.value != bestW.value) return w.value < bestW.value;
        if (!last.isHand() && b.cards != best.cards) return b.cards > best.cards;
        return w.value < bestW.value;
    };
    int held = int(hand.size());
    candidates(countRanks(hand), [&](const Pick& b) {
        // On a hand, only as many cards or a bomb can be played: the others need no reading.
        bool bombShape = (b.parts == 1 && b.cards == 4) || (b.parts == 2 && b.rank[0] == 14 && b.rank[1] == 15);
        if (last.isHand() && b.cards != last.count && !bombShape) return;
        Weight w = playableOf(b.shape, 0, last);
        if (!w.isHand()) return;
        if (w.isBombLike() && last.isHand() && !dangerous && held > 6) return;
        // Lead a bomb only when nothing else is left.
        if (w.isBombLike() && !last.isHand() && held > b.cards && best.cards) return;
        if (better(w, b)) {
            best = b;
            bestW = w;
        }
    });
    if (best.cards) return best.from(hand);
    if (last.isHand()) return {};
    Bytes sorted = hand;
    sortCards(sorted);
    return {sorted.front()};
}

}  // namespace ddzserver
