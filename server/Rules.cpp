#include "Rules.h"

#include <algorithm>
#include <array>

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

void addPlanes(const Counts& c, int n, std::vector<Weight>& out) {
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
                out.push_back({wing == 1 ? kTripleWithOne : kTripleWithPair, hi, n});
                break;
            }
        }
    }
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
    std::sort(cards.begin(), cards.end(), [](uint8_t a, uint8_t b) {
        if (cardRank(a) != cardRank(b)) return cardRank(a) < cardRank(b);
        return cardSuit(a) > cardSuit(b);
    });
}

std::vector<Weight> readings(const Bytes& counted, int wildcards) {
    std::vector<Weight> out;
    int n = int(counted.size());
    if (n == 0) return out;
    for (uint8_t b : counted) {
        if (!isCard(b)) return out;
    }
    Counts c = countRanks(counted);
    int distinct = 0, top = 0, maxCount = 0, maxRank = 0;
    for (int r = 1; r <= 15; ++r) {
        if (c[r] == 0) continue;
        ++distinct;
        top = r;
        if (c[r] >= maxCount) {
            maxCount = c[r];
            maxRank = r;
        }
    }
    int lo = 0;
    for (int r = 1; r <= 15 && !lo; ++r) {
        if (c[r]) lo = r;
    }
    if (n == 1) out.push_back({kSingle, top, 1});
    if (n == 2 && c[14] == 1 && c[15] == 1) out.push_back({kRocket, 14, 2});
    if (n == 2 && distinct == 1) out.push_back({kPair, top, 2});
    if (n == 3 && distinct == 1) out.push_back({kTriple, top, 3});
    if (n == 4 && distinct == 1) {
        int type = wildcards == 0 ? kBomb : wildcards >= 4 ? kWildBomb : kSoftBomb;
        out.push_back({type, top, 4});
    }
    if (n == 4 && maxCount == 3) out.push_back({kTripleWithOne, maxRank, 4});
    if (n == 5 && maxCount == 3 && distinct == 2 && maxRank != 0) {
        int other = 0;
        for (int r = 1; r <= 15; ++r) {
            if (c[r] == 2) other = r;
        }
        if (other && other < 14) out.push_back({kTripleWithPair, maxRank, 5});
    }
    if (n >= 5 && n <= 12 && distinct == n && top - lo + 1 == n && runOf(c, lo, top, 1))
        out.push_back({kStraight, top, n});
    if (n >= 6 && n % 2 == 0 && distinct == n / 2 && top - lo + 1 == n / 2 && runOf(c, lo, top, 2))
        out.push_back({kPairRun, top, n});
    if (n >= 6 && n % 3 == 0 && distinct == n / 3 && top - lo + 1 == n / 3 && runOf(c, lo, top, 3))
        out.push_back({kTripleRun, top, n});
    if (n == 6 && maxCount == 4) out.push_back({kFourWithTwo, maxRank, 6});
    if (n == 8 && maxCount == 4) {
        bool pairs = true;
        for (int r = 1; r <= 15; ++r) {
            if (r != maxRank && c[r] != 0 && c[r] != 2) pairs = false;
        }
        if (pairs && distinct == 3) out.push_back({kFourWithTwoPairs, maxRank, 8});
    }
    if (n >= 8) addPlanes(c, n, out);
    return out;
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
    for (const Weight& w : readings(counted, wildcards)) {
        if (beats(w, last)) return w;
    }
    return Weight();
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
    for (uint8_t b : left) {
        int r = cardRank(b);
        if (r < 1 || r > 13) return -1;
        if (r != wildRank) ++substituted;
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

// Every simple hand that can be made from the hand, for the bot to choose from.
std::vector<Bytes> candidates(const Bytes& hand) {
    std::vector<Bytes> out;
    Counts c = countRanks(hand);
    for (int r = 1; r <= 15; ++r) {
        for (int k = 1; k <= std::min(c[r], 3); ++k) {
            Bytes b;
            take(hand, r, k, b);
            out.push_back(b);
        }
        if (c[r] == 3) {
            int s = lowestGroup(c, 1, r, r), p = lowestGroup(c, 2, r, r);
            if (s) {
                Bytes b;
                take(hand, r, 3, b);
                take(hand, s, 1, b);
                out.push_back(b);
            }
            if (p && p < 14) {
                Bytes b;
                take(hand, r, 3, b);
                take(hand, p, 2, b);
                out.push_back(b);
            }
        }
        if (c[r] == 4) {
            Bytes b;
            take(hand, r, 4, b);
            out.push_back(b);
        }
    }
    if (c[14] && c[15]) out.push_back(Bytes{0x51, 0x52});
    // Runs of singles, pairs and triples; a run of triples breaks no bomb.
    for (int need = 1; need <= 3; ++need) {
        int minLen = need == 1 ? 5 : need == 2 ? 3 : 2;
        for (int lo = 1; lo <= 12; ++lo) {
            for (int hi = lo + minLen - 1; hi <= 12 && runOf(c, lo, hi, need); ++hi) {
                if (need == 3 && (c[lo] != 3 || c[hi] != 3)) break;  // those between were checked as `hi`
                Bytes b;
                for (int r = lo; r <= hi; ++r) take(hand, r, need, b);
                out.push_back(b);
                if (need == 3) {
                    // Planes with the lowest single or pair wings outside the run (no jokers).
                    for (int wing = 1; wing <= 2; ++wing) {
                        Bytes p = b;
                        int k = hi - lo + 1, found = 0;
                        for (int r = 1; r <= 13 && found < k; ++r) {
                            if ((r < lo || r > hi) && c[r] == wing) {
                                take(hand, r, wing, p);
                                ++found;
                            }
                        }
                        if (found == k) out.push_back(p);
                    }
                }
            }
        }
    }
    return out;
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
    Bytes best;
    Weight bestW;
    auto better = [&](const Weight& w, const Bytes& b) {
        if (!best.size()) return true;
        // Prefer plain hands to bombs, then more cards when leading, then the lower rank.
        if (w.isBombLike() != bestW.isBombLike()) return !w.isBombLike();
        // A plane leads before anything else, the one with the most cards (its wings) first.
        if (!last.isHand() && isPlane(w) != isPlane(bestW)) return isPlane(w);
        if (!last.isHand() && isPlane(w) && b.size() != best.size()) return b.size() > best.size();
        if (!last.isHand() && w.value != bestW.value) return w.value < bestW.value;
        if (!last.isHand() && b.size() != best.size()) return b.size() > best.size();
        return w.value < bestW.value;
    };
    for (const Bytes& b : candidates(hand)) {
        Weight w = playableReading(b, 0, last);
        if (!w.isHand()) continue;
        if (w.isBombLike() && last.isHand() && !dangerous && hand.size() > 6) continue;
        if (w.isBombLike() && !last.isHand() && hand.size() > b.size()) {
            // Lead a bomb only when nothing else is left.
            bool others = false;
            for (uint8_t x : hand) {
                if (std::find(b.begin(), b.end(), x) == b.end()) others = true;
            }
            if (others && best.size()) continue;
        }
        if (better(w, b)) {
            best = b;
            bestW = w;
        }
    }
    if (!last.isHand() && best.empty()) {
        Bytes sorted = hand;
        sortCards(sorted);
        best.push_back(sorted.front());
    }
    return best;
}

}  // namespace ddzserver
