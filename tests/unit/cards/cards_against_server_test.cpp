// The client's card rules against the local server's, over many seeded card sets: a hand the
// client reads, a play it lets through or a hint it offers must be what the server takes and
// counts; a play the server would take must not be refused, nor missing from the hints.
//
// CARDS_AGAINST_SERVER_SEEDS=N runs N seeds instead of the few the suite runs;
// CARDS_AGAINST_SERVER_SEED=S replays the one seed a failure names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Rules.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "unit/cards/CardNotation.h"

namespace {

using ddzserver::Bytes;
using ddzserver::Weight;
using Weights = std::vector<kWeightValue>;

constexpr uint32_t kDefaultSeeds = 60;

std::vector<uint32_t> seeds() {
    if (const char* one = std::getenv("CARDS_AGAINST_SERVER_SEED")) return {static_cast<uint32_t>(std::strtoul(one, nullptr, 10))};
    uint32_t n = kDefaultSeeds;
    if (const char* many = std::getenv("CARDS_AGAINST_SERVER_SEEDS")) n = static_cast<uint32_t>(std::strtoul(many, nullptr, 10));
    std::vector<uint32_t> v;
    for (uint32_t s = 1; s <= n; ++s) v.push_back(s);
    return v;
}

Weight toServer(const kWeightValue& w) { return {w.type, w.value, w.count}; }
kWeightValue toClient(const Weight& w) { return {w.type, w.value, w.count}; }

std::string text(const kWeightValue& w) {
    std::ostringstream os;
    os << "{" << w.type << ", " << w.value << ", " << w.count << "}";
    return os.str();
}

std::string text(const Weights& list) {
    std::string s = "[";
    for (const kWeightValue& w : list) s += (s.size() > 1 ? " " : "") + text(w);
    return s + "]";
}

std::string text(const Bytes& wire) {
    std::string s;
    for (uint8_t b : wire) {
        if (!s.empty()) s += ' ';
        s += cardtest::rankName(ddzserver::cardRank(b));
    }
    return s;
}

// What the client puts on the wire for cards.
Bytes wire(std::vector<PokerObject*>* cards) {
    kPokerUint_8* buffer = PokerUtil::getPokersFromArr(cards);
    if (!buffer) return {};
    PokerUtil::changeDataToSever(*buffer);
    Bytes b(buffer->pData, buffer->pData + buffer->nCount);
    delete buffer;
    return b;
}

// A server card of rank r (1..15) and suit s (1..4).
uint8_t serverCard(int r, int s) { return r == 14 ? 0x51 : r == 15 ? 0x52 : static_cast<uint8_t>(s << 4 | r); }

// --- seeded card sets ---

class Deck {
public:
    explicit Deck(std::mt19937& rng) : m_rng(rng) {
        for (int r = 1; r <= 13; ++r) {
            for (int s = 1; s <= 4; ++s) m_left[r].push_back(s << 4 | r);
            std::shuffle(m_left[r].begin(), m_left[r].end(), m_rng);
        }
        m_left[14] = {0x5E};
        m_left[15] = {0x5F};
    }
    int left(int r) const { return r >= 1 && r <= 15 ? static_cast<int>(m_left[r].size()) : 0; }
    // Up to n cards of rank r; how many it took.
    int take(int r, int n, std::vector<int>& out) {
        int k = 0;
        for (; k < n && left(r) > 0; ++k) {
            out.push_back(m_left[r].back());
            m_left[r].pop_back();
        }
        return k;
    }
    void takeAny(std::vector<int>& out, int notRank) {
        for (;;) {
            const int r = static_cast<int>(m_rng() % 15) + 1;
            if (r != notRank && take(r, 1, out)) return;
        }
    }

private:
    std::mt19937& m_rng;
    std::vector<int> m_left[16];
};

// A run's top: at the 2/joker edge half of the time.
int runTop(std::mt19937& rng, int len) {
    if (rng() % 2) return 11 + static_cast<int>(rng() % 3);
    return len + static_cast<int>(rng() % static_cast<unsigned>(std::max(1, 14 - len)));
}

// `size` distinct cards shaped like the hands players make: runs, planes with wings, fours with
// attachments, few ranks repeated, jokers and 2s, and wildcards of `wildRank` when it is not 0.
std::vector<int> randomSet(std::mt19937& rng, int size, int wildRank, int maxWildcards = 4) {
    Deck deck(rng);
    std::vector<int> cards;
    auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto takeRank = [&](int r, int n) {
        if (r != wildRank) deck.take(r, n, cards);
    };
    if (wildRank) deck.take(wildRank, std::min(maxWildcards, below(5)), cards);
    switch (below(6)) {
        case 0:
            break;
        case 1: {  // a run of singles, pairs or triples
            const int per = 1 + below(3);
            const int len = per == 1 ? 5 + below(8) : per == 2 ? 3 + below(8) : 2 + below(5);
            const int top = runTop(rng, len);
            for (int r = std::max(1, top - len + 1); r <= top; ++r) takeRank(r, per);
            break;
        }
        case 2: {  // a plane with single or pair wings, the wings anywhere (a fourth card, a 2, a joker)
            const int k = 2 + below(4);
            const int top = runTop(rng, k);
            for (int r = std::max(1, top - k + 1); r <= top; ++r) takeRank(r, 3);
            const int wing = 1 + below(2);
            for (int i = 0; i < k; ++i) takeRank(1 + below(15), wing);
            break;
        }
        case 3: {  // fours, the rocket, a few attachments
            for (int i = below(2); i >= 0; --i) takeRank(1 + below(13), 4);
            if (below(2)) {
                takeRank(14, 1);
                takeRank(15, 1);
            }
            for (int i = below(5); i > 0; --i) takeRank(1 + below(15), 1 + below(2));
            break;
        }
        case 4: {  // few ranks, repeated
            const int ranks = 1 + below(4);
            for (int i = 0; i < 4 * ranks; ++i) takeRank(1 + below(15), 1);
            break;
        }
        default:  // the top of the deck
            takeRank(14, 1);
            takeRank(15, 1);
            for (int r = 10; r <= 13; ++r) takeRank(r, below(5));
            break;
    }
    std::shuffle(cards.begin(), cards.end(), rng);
    // Trim to the size, wildcards last to go, then fill from the deck.
    std::stable_partition(cards.begin(), cards.end(), [&](int b) { return (b & 0x0F) == wildRank && wildRank; });
    if (static_cast<int>(cards.size()) > size) cards.resize(static_cast<size_t>(size));
    while (static_cast<int>(cards.size()) < size) deck.takeAny(cards, wildRank);
    std::shuffle(cards.begin(), cards.end(), rng);
    return cards;
}

// A last hand as the server could have counted it in this room; often one at the wildcard rank
// or near the top, where a rank above it is scarce.
kWeightValue randomLast(std::mt19937& rng, int wildRank, bool wildcardsHeld) {
    static const std::vector<kWeightValue> all = cardtest::everyLastHand();
    const unsigned near = rng() % 4;
    for (;;) {
        const kWeightValue w = all[rng() % all.size()];
        if (near == 0 && wildRank && w.value != wildRank) continue;
        if (near == 1 && w.value < 11) continue;
        if (w.type == HandType::SoftBomb && !wildRank) continue;
        if (w.type == HandType::WildcardBomb && (!wildRank || w.value != wildRank || wildcardsHeld)) continue;
        return w;
    }
}

bool bothJokers(const std::vector<int>& bytes) {
    return std::count(bytes.begin(), bytes.end(), 0x5E) && std::count(bytes.begin(), bytes.end(), 0x5F);
}

// --- what the server makes of a play ---

// One play as the client would send it: the cards, and the cards as they count for a reading.
struct Sent {
    Bytes played, counted;
};

Sent sendAs(std::vector<PokerObject*>* selection, const kWeightValue& reading) {
    Sent s;
    s.played = wire(selection);
    std::vector<PokerObject*>* counted = PokerUtil::getReplaceOutCard(selection, reading);
    s.counted = wire(counted);
    PokerUtil::DeletePokerVectory(&counted);
    return s;
}

// The hand the server counts the play as, or no hand when it refuses it.
Weight serverCounts(const Bytes& hand, const Sent& s, int wildRank, const kWeightValue& last) {
    const int wild = ddzserver::checkCounted(hand, s.played, s.counted, wildRank);
    if (wild < 0) return Weight();
    return ddzserver::playableReading(s.counted, wild, toServer(last));
}

// The hand every table reads from the play the server passes on: the counted cards, those a
// wildcard stands for marked, classified without wildcards.
kWeightValue tablesRead(const Sent& s) {
    std::vector<char> played(s.played.begin(), s.played.end()), counted(s.counted.begin(), s.counted.end());
    std::vector<PokerObject*>* real = PokerUtil::getSeverData(played.data(), static_cast<int>(played.size()));
    std::vector<PokerObject*>* as = PokerUtil::getSeverData(counted.data(), static_cast<int>(counted.size()));
    GameLogicManager::updateLaiziCards(real, as);
    const kWeightValue w = PokerUtil::getPokerType(as, false);
    PokerUtil::DeletePokerVectory(&real);
    PokerUtil::DeletePokerVectory(&as);
    return w;
}

// What a sent play must count as: what the tables read from it, which the next player follows;
// when that would not beat the last hand, the reading that does (the same type as the last hand).
kWeightValue shouldCount(const Sent& s, const kWeightValue& reading, const kWeightValue& last) {
    const kWeightValue read = tablesRead(s);
    return PokerUtil::CompareCardType(read, last) ? read : reading;
}

// Every way the server would take cards of these natural counts plus `wildcards` wildcards of
// `wildRank`, used in full, on `last`: calls `found` with the cards as they count and the reading,
// and stops at the first it returns true for. With `partial`, any part of the cards may be played;
// `sizes` are the numbers of cards worth trying.
template <class Found>
bool serverTakesAny(const int (&natural)[16], int wildcards, int wildRank, const kWeightValue& last, bool partial,
                    const std::vector<int>& sizes, Found&& found) {
    Bytes hand;
    for (int r = 1; r <= 15; ++r)
        for (int s = 1; s <= natural[r]; ++s) hand.push_back(serverCard(r, s));
    for (int s = 1; s <= wildcards; ++s) hand.push_back(serverCard(wildRank, s));
    const int most = *std::max_element(sizes.begin(), sizes.end());
    int used[16] = {}, asRank[16] = {};  // naturals played per rank; wildcards counted as each rank
    auto tryPlay = [&]() {
        Bytes played, counted;
        int wildUsed = 0;
        for (int r = 1; r <= 15; ++r) {
            for (int s = 1; s <= used[r]; ++s) {
                played.push_back(serverCard(r, s));
                counted.push_back(serverCard(r, s));
            }
            for (int k = 0; k < asRank[r]; ++k) {
                played.push_back(serverCard(wildRank, ++wildUsed));
                counted.push_back(serverCard(r, 1 + k % 4));
            }
        }
        const int wild = ddzserver::checkCounted(hand, played, counted, wildRank);
        if (wild < 0) return false;
        const Weight w = ddzserver::playableReading(counted, wild, toServer(last));
        return w.isHand() && found(counted, w);
    };
    // Ranks in turn: how many cards count as the rank, naturals first, wildcards for the rest.
    auto go = [&](auto& self, int r, int total, int wildUsed) -> bool {
        if (total > most) return false;
        if (r == 16) {
            if (!partial && wildUsed != wildcards) return false;
            if (total == 0 || std::find(sizes.begin(), sizes.end(), total) == sizes.end()) return false;
            return tryPlay();
        }
        const int own = r == wildRank ? 0 : natural[r];
        const int spare = r <= 13 ? wildcards - wildUsed : 0;
        for (int c = partial ? 0 : own; c <= std::min(4, own + spare); ++c) {
            used[r] = std::min(c, own);
            asRank[r] = c - used[r];
            if (self(self, r + 1, total + c, wildUsed + asRank[r])) return true;
            // Four wildcards counted as a rank whose naturals stay in the hand.
            if (partial && c == 4 && own > 0 && spare >= 4) {
                used[r] = 0;
                asRank[r] = 4;
                if (self(self, r + 1, total + 4, wildUsed + 4)) return true;
            }
        }
        used[r] = asRank[r] = 0;
        return false;
    };
    return go(go, 1, 0, 0);
}

// --- one case, described for a failure ---

struct Case {
    uint32_t seed;
    int wildRank;
    std::vector<int> bytes;
    kWeightValue last;
    std::string describe() const {
        setLaiziNumber(wildRank);
        cardtest::Cards c(bytes);
        PokerUtil::sortArrayStoB(c.get());
        std::ostringstream os;
        os << "seed " << seed << ", wildcard rank " << wildRank << " ("
           << (wildRank ? cardtest::rankName(wildRank) : "none") << "), " << bytes.size() << " cards "
           << cardtest::ranks(c.get()) << ", last " << text(last);
        return os.str();
    }
};

// A hand of `size` cards in a room drawn from `rng`, and the last hand it answers: none, when
// leading, one time in `leadOneIn` (0: never). False when the two could not come from one deck.
bool dealHand(std::mt19937& rng, uint32_t seed, int size, unsigned leadOneIn, Case& at) {
    at.seed = seed;
    at.wildRank = rng() % 2 ? 0 : static_cast<int>(rng() % 13) + 1;
    setLaiziNumber(at.wildRank);
    const bool leading = leadOneIn && rng() % leadOneIn == 0;
    at.last = leading ? PokerUtil::getEmptyWeight() : randomLast(rng, at.wildRank, false);
    at.bytes = randomSet(rng, size, at.wildRank, at.last.type == HandType::WildcardBomb ? 0 : 4);
    return !(at.last.type == HandType::Rocket && bothJokers(at.bytes));  // one rocket to a deck
}

void naturalCounts(std::vector<PokerObject*>* cards, int wildRank, int (&natural)[16], int& wildcards) {
    std::fill(natural, natural + 16, 0);
    wildcards = 0;
    for (PokerObject* p : *cards) {
        if (!p) continue;
        if (wildRank && p->getPokerNum() == wildRank)
            ++wildcards;
        else
            ++natural[p->getPokerNum()];
    }
}

class CardsAgainstServer : public ::testing::Test {
protected:
    void TearDown() override { setLaiziNumber(0); }
};

// A selection, leading or on a last hand: the client's play check lets it through exactly when the
// server takes it in some reading of its wildcards, and each reading the client would send (the
// first, or every row of the wildcard chooser) the server takes and counts as the tables read it.
// Without wildcards the client's classification is the server's first reading and its readings
// are the server's.
TEST_F(CardsAgainstServer, SelectionsReadAsTheServerCountsThem) {
    int failures = 0;
    for (uint32_t seed : seeds()) {
        std::mt19937 rng(seed);
        for (int size = 1; size <= 20 && failures < 10; ++size) {
            const int wildRank = rng() % 2 ? 0 : static_cast<int>(rng() % 13) + 1;
            setLaiziNumber(wildRank);
            const std::vector<int> bytes = randomSet(rng, size, wildRank);
            const bool leading = rng() % 3 == 0;
            const kWeightValue last = leading ? PokerUtil::getEmptyWeight() : randomLast(rng, wildRank, true);
            const Case at{seed, wildRank, bytes, last};
            cardtest::Cards sel(bytes);
            int natural[16], wildcards;
            naturalCounts(sel.get(), wildRank, natural, wildcards);
            const Bytes hand = wire(sel.get());

            const kWeightValue type = PokerUtil::getPokerType(sel.get(), true);
            const bool enabled =
                leading ? type.isValid() : PokerUtil::CheckIsEnableOutCard(sel.get(), last, true).isValid();
            const Weights readings = cardtest::take(PokerUtil::getCanPlayCardType(sel.get(), last, true));

            if (wildcards == 0) {
                const std::vector<Weight> server = ddzserver::readings(hand, 0);
                const kWeightValue first = server.empty() ? PokerUtil::getEmptyWeight() : toClient(server.front());
                const Weights all = cardtest::take(PokerUtil::getCanPlayCardType(sel.get(), PokerUtil::getEmptyWeight(), true));
                Weights serverAll;
                for (const Weight& w : server) serverAll.push_back(toClient(w));
                Weights a = all, b = serverAll;
                auto order = [](const kWeightValue& x, const kWeightValue& y) {
                    return std::tie(x.type, x.value, x.count) < std::tie(y.type, y.value, y.count);
                };
                std::sort(a.begin(), a.end(), order);
                std::sort(b.begin(), b.end(), order);
                if ((type.isValid() || first.isValid()) && (type != first || a != b)) {
                    ADD_FAILURE() << at.describe() << "\n  client reads " << text(type) << ", readings " << text(all)
                                  << "\n  server reads " << text(first) << ", readings " << text(serverAll);
                    ++failures;
                    continue;
                }
            }

            // The reading sent without asking, or every row the chooser shows.
            Weights sent;
            if (!readings.empty()) {
                if (readings.size() == 1 || wildcards == 0)
                    sent.push_back(readings.front());
                else
                    sent = readings;
            }
            if (enabled && sent.empty()) {
                ADD_FAILURE() << at.describe() << "\n  the play button is lit but no reading plays: check "
                              << text(leading ? type : PokerUtil::CheckIsEnableOutCard(sel.get(), last, true));
                ++failures;
            }
            for (const kWeightValue& r : sent) {
                const Sent s = sendAs(sel.get(), r);
                const Weight counted = serverCounts(hand, s, wildRank, last);
                if (toClient(counted) != shouldCount(s, r, last)) {
                    ADD_FAILURE() << at.describe() << "\n  client sends " << text(r) << " counted as "
                                  << text(s.counted) << " (readings " << text(readings) << "), which the tables read as "
                                  << text(tablesRead(s)) << "\n  server counts " << text(toClient(counted));
                    ++failures;
                }
            }
            if (!enabled) {
                serverTakesAny(natural, wildcards, wildRank, last, false, {size}, [&](const Bytes& cards, const Weight& w) {
                    ADD_FAILURE() << at.describe() << "\n  client refuses the play; server takes it counted as "
                                  << text(cards) << ": " << text(toClient(w));
                    ++failures;
                    return true;
                });
            }
        }
    }
}

// The server's side of two plays the client makes and two it never makes, in a wildcard room
// where the seven is the wildcard: each counted as the client counts it, or refused.
TEST_F(CardsAgainstServer, ServerCountsWildcardsAsTheClientDoes) {
    const int seven = 5;
    const uint8_t w1 = 0x15, w2 = 0x25, w3 = 0x35, w4 = 0x45;  // the four sevens
    const Bytes hand{w1, w2, w3, w4, 0x1C, 0x2C, 0x3C, 0x4B, 0x4A, 0x3A, 0x2A, 0x11};
    struct Row {
        const char* what;
        Bytes played, counted;
        Weight counts;
    } rows[] = {
        {"a lone wildcard is a seven, never a 2", {w1}, {0x1D}, {}},
        {"a lone wildcard as itself", {w1}, {w1}, {ddzserver::kSingle, seven, 1}},
        {"two wildcards are a pair of sevens, never of 2s", {w1, w2}, {0x1D, 0x2D}, {}},
        {"a wildcard completes the pair of aces", {w1, 0x1C}, {0x2C, 0x1C}, {ddzserver::kPair, 12, 2}},
        {"wildcards fill the missing ranks of a straight",
         {w1, w2, 0x4A, 0x4B, 0x1C},
         {0x48, 0x49, 0x4A, 0x4B, 0x1C},
         {ddzserver::kStraight, 12, 5}},
        {"three wildcards with a kicker are three sevens, never three 2s",
         {w1, w2, w3, 0x11},
         {0x1D, 0x2D, 0x3D, 0x11},
         {}},
        {"four wildcards are the wildcard bomb, never a bomb of 2s", {w1, w2, w3, w4}, {0x1D, 0x2D, 0x3D, 0x4D}, {}},
        {"four wildcards as themselves", {w1, w2, w3, w4}, {w1, w2, w3, w4}, {ddzserver::kWildBomb, seven, 4}},
        {"wildcards make a whole triple of a plane: J J J beside Q Q Q",
         {w1, w2, w3, 0x4A, 0x3A, 0x2A, 0x11, 0x4B},
         {0x19, 0x29, 0x39, 0x4A, 0x3A, 0x2A, 0x11, 0x4B},
         {ddzserver::kTripleWithOne, 10, 8}},
    };
    for (const Row& row : rows) {
        const int wild = ddzserver::checkCounted(hand, row.played, row.counted, seven);
        const Weight w = wild < 0 ? Weight() : ddzserver::playableReading(row.counted, wild, Weight());
        EXPECT_EQ(toClient(w), toClient(row.counts)) << row.what;
    }
}

// The beat rule, for every pair of hands that can lie on the table, and on an empty table.
TEST_F(CardsAgainstServer, BeatRuleIsTheServers) {
    std::vector<kWeightValue> hands = cardtest::everyLastHand();
    int failures = 0;
    for (const kWeightValue& played : hands) {
        for (const kWeightValue& last : hands) {
            const bool client = PokerUtil::CompareCardType(played, last);
            const bool server = ddzserver::beats(toServer(played), toServer(last));
            if (client != server && failures++ < 10)
                ADD_FAILURE() << text(played) << " on " << text(last) << ": client " << client << ", server " << server;
        }
        EXPECT_EQ(PokerUtil::CompareCardType(played, PokerUtil::getEmptyWeight()),
                  ddzserver::beats(toServer(played), Weight()))
            << text(played) << " on an empty table";
    }
}

// Every hint, leading or following, raises cards the client plays and the server takes, counted as
// the tables read them.
TEST_F(CardsAgainstServer, EveryHintIsTakenByTheServer) {
    int failures = 0;
    for (uint32_t seed : seeds()) {
        std::mt19937 rng(seed ^ 0x9E3779B9u);
        for (int round = 0; round < 300 && failures < 10; ++round) {
            Case at;
            if (!dealHand(rng, seed, 1 + round % 20, 4, at)) continue;
            const int wildRank = at.wildRank;
            const kWeightValue& last = at.last;
            const bool leading = !last.isValid();
            cardtest::Cards handCards(at.bytes);
            const Bytes hand = wire(handCards.get());
            const Weights hints = cardtest::take(leading ? PokerUtil::getFirstTipCardType(handCards.get(), true)
                                                         : PokerUtil::getFellowTipCardType(handCards.get(), last, true));
            for (const kWeightValue& hint : hints) {
                std::vector<PokerObject*> raised = cardtest::take(PokerUtil::getSelectHandCard(handCards.get(), hint));
                std::vector<PokerObject*> check(raised);
                const bool enabled = leading ? PokerUtil::getPokerType(&check, true).isValid()
                                             : PokerUtil::CheckIsEnableOutCard(&check, last, true).isValid();
                const Weights readings = cardtest::take(PokerUtil::getCanPlayCardType(&raised, last, true));
                if (!enabled || readings.empty()) {
                    ADD_FAILURE() << at.describe() << "\n  hint " << text(hint) << " raises " << cardtest::ranks(&raised)
                                  << ", which the client will not play (readings " << text(readings) << ")";
                    ++failures;
                    continue;
                }
                const bool chooser = readings.size() > 1 && PokerUtil::getLaiziCount(&raised, true) > 0;
                for (size_t i = 0; i < (chooser ? readings.size() : 1); ++i) {
                    const Sent s = sendAs(&raised, readings[i]);
                    const Weight counted = serverCounts(hand, s, wildRank, last);
                    if (toClient(counted) != shouldCount(s, readings[i], last)) {
                        ADD_FAILURE() << at.describe() << "\n  hint " << text(hint) << " raises "
                                      << cardtest::ranks(&raised) << ", sent as " << text(readings[i]) << " counted as "
                                      << text(s.counted) << ", which the tables read as " << text(tablesRead(s))
                                      << "\n  server counts " << text(toClient(counted));
                        ++failures;
                    }
                }
            }
        }
    }
}

// The server's own players: what one plays the server takes, and the tables read it as the server
// counts it.
TEST_F(CardsAgainstServer, BotPlaysReadAsTheServerCountsThem) {
    int failures = 0;
    for (uint32_t seed : seeds()) {
        std::mt19937 rng(seed ^ 0xC2B2AE35u);
        for (int round = 0; round < 100 && failures < 10; ++round) {
            Case at;
            if (!dealHand(rng, seed, 1 + round % 20, 3, at)) continue;
            const kWeightValue& last = at.last;
            cardtest::Cards handCards(at.bytes);
            const Bytes hand = wire(handCards.get());
            const Bytes cards = ddzserver::choosePlay(hand, toServer(last), rng() % 2, rng() % 2);
            if (cards.empty()) continue;
            const Sent s{cards, cards};
            const Weight counted = serverCounts(hand, s, at.wildRank, last);
            if (!counted.isHand() || toClient(counted) != shouldCount(s, toClient(counted), last)) {
                ADD_FAILURE() << at.describe() << "\n  the bot plays " << text(cards) << ", which the tables read as "
                              << text(tablesRead(s)) << "\n  server counts " << text(toClient(counted));
                ++failures;
            }
        }
    }
}

// A hand for which the client has no following hint (and so offers the pass) holds no play the
// server would take: every part of it, with its wildcards standing for any rank, is tried.
TEST_F(CardsAgainstServer, NoHintMeansTheServerTakesNothing) {
    int failures = 0, empty = 0;
    for (uint32_t seed : seeds()) {
        std::mt19937 rng(seed ^ 0x85EBCA6Bu);
        for (int round = 0; round < 40 && failures < 10; ++round) {
            Case at;
            if (!dealHand(rng, seed, 1 + static_cast<int>(rng() % 12), 0, at)) continue;
            const int wildRank = at.wildRank;
            const kWeightValue& last = at.last;
            cardtest::Cards handCards(at.bytes);
            const Weights hints = cardtest::take(PokerUtil::getFellowTipCardType(handCards.get(), last, true));
            if (!hints.empty()) continue;
            ++empty;
            int natural[16], wildcards;
            naturalCounts(handCards.get(), wildRank, natural, wildcards);
            std::vector<int> sizes{last.count, 4, 2};
            serverTakesAny(natural, wildcards, wildRank, last, true, sizes, [&](const Bytes& cards, const Weight& w) {
                ADD_FAILURE() << at.describe() << "\n  no hint, but the server takes " << text(cards) << " as "
                              << text(toClient(w));
                ++failures;
                return true;
            });
        }
    }
    EXPECT_GT(empty, 0) << "no hand without a hint was tried";
}

}  // namespace
