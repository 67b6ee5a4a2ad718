// The card rules give the results recorded from the reference implementation over many seeded
// selections: classification (with the in-place order it leaves), play checks, readings, their
// replacement, lead and follow hints and the cards a hint selects. A change meant to keep the
// rules as they are (a faster classification, say) must leave every digest as it is.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "unit/cards/CardNotation.h"

namespace {

using cardtest::everyLastHand;

// FNV-1a over the values fed in, in order.
class Digest {
public:
    void add(int v) {
        for (int i = 0; i < 4; ++i) {
            m_h ^= static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
            m_h *= 1099511628211ull;
        }
    }
    void add(const kWeightValue& w) {
        add(w.type);
        add(w.value);
        add(w.count);
    }
    void add(const std::vector<kWeightValue>& list) {
        add(static_cast<int>(list.size()));
        for (const kWeightValue& w : list) add(w);
    }
    void add(const std::vector<PokerObject*>& list) {
        add(static_cast<int>(list.size()));
        for (PokerObject* p : list) add(p ? p->getPokerColor() << 8 | p->getPokerValue() : -1);
    }
    uint64_t value() const { return m_h; }

private:
    uint64_t m_h = 1469598103934665603ull;
};

// Draws of our own over the standard engine (whose output the standard fixes), so the
// selections are the same with every library.
class Draw {
public:
    explicit Draw(uint32_t seed) : m_rng(seed) {}
    int below(int n) { return static_cast<int>(m_rng() % static_cast<uint32_t>(n)); }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[below(i + 1)]);
    }

private:
    std::mt19937 m_rng;
};

struct Hand {
    std::vector<int> bytes;
    int laizi;
};

Hand deal(Draw& d, int size, int wildcards) {
    Hand h;
    h.laizi = d.below(13) + 1;
    std::vector<int> others, wilds;
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit) (rank == h.laizi ? wilds : others).push_back((suit << 4) | rank);
    others.push_back(0x5E);
    others.push_back(0x5F);
    d.shuffle(others);
    d.shuffle(wilds);
    h.bytes.assign(wilds.begin(), wilds.begin() + wildcards);
    h.bytes.insert(h.bytes.end(), others.begin(), others.begin() + (size - wildcards));
    d.shuffle(h.bytes);
    if (wildcards == 0 && d.below(2) == 0) h.laizi = 0;
    return h;
}

struct Digests {
    Digest classify, plain, order, check, readings, replaced, lead, follow, picked;
    int hands = 0;  // selections that classify as a hand
};

// One selection through the classification, the play check, the readings and their replacement.
void runSelection(Draw& d, const std::vector<int>& bytes, const std::vector<kWeightValue>& lasts, Digests& out) {
    cardtest::Cards sel(bytes);
    if (d.below(16) == 0) sel->insert(sel->begin() + d.below(static_cast<int>(sel->size()) + 1), nullptr);
    std::vector<PokerObject*> asGiven(*sel.get());
    const kWeightValue type = PokerUtil::getPokerType(sel.get(), true);
    out.classify.add(type);
    out.hands += type.isValid();
    out.order.add(*sel.get());
    std::vector<PokerObject*> again(asGiven);
    out.plain.add(PokerUtil::getPokerType(&again, false));
    out.order.add(again);
    const kWeightValue last = d.below(3) == 0 ? PokerUtil::getEmptyWeight() : lasts[d.below(int(lasts.size()))];
    *sel.get() = asGiven;
    out.check.add(PokerUtil::CheckIsEnableOutCard(sel.get(), last, true));
    const std::vector<kWeightValue> readings = cardtest::take(PokerUtil::getCanPlayCardType(sel.get(), last, true));
    out.readings.add(readings);
    for (const kWeightValue& r : readings) {
        std::vector<PokerObject*>* replaced = PokerUtil::getReplaceOutCard(sel.get(), r);
        out.replaced.add(*replaced);
        PokerUtil::DeletePokerVectory(&replaced);
    }
    sel->erase(std::remove(sel->begin(), sel->end(), nullptr), sel->end());
}

Digests runAll() {
    Digests out;
    Draw d(20240611);
    const std::vector<kWeightValue> lasts = everyLastHand();
    for (int round = 0; round < 6000; ++round) {
        const Hand h = deal(d, 17 + d.below(4), d.below(5));
        setLaiziNumber(h.laizi);
        // An arbitrary subset, and the whole hand as a twenty-card selection would be.
        std::vector<int> subset(h.bytes);
        d.shuffle(subset);
        subset.resize(1 + d.below(static_cast<int>(subset.size())));
        runSelection(d, subset, lasts, out);
        runSelection(d, h.bytes, lasts, out);

        // The hints, and the cards each of a few of them raises, played back as selections.
        cardtest::Cards hand(h.bytes);
        const std::vector<kWeightValue> lead = cardtest::take(PokerUtil::getFirstTipCardType(hand.get(), true));
        out.lead.add(lead);
        std::vector<kWeightValue> chosen;
        if (!lead.empty()) chosen.push_back(lead[d.below(int(lead.size()))]);
        for (int k = 0; k < 4; ++k) {
            const kWeightValue& last = lasts[d.below(int(lasts.size()))];
            d.shuffle(*hand.get());
            const std::vector<kWeightValue> tips =
                cardtest::take(PokerUtil::getFellowTipCardType(hand.get(), last, true));
            out.follow.add(tips);
            out.order.add(*hand.get());
            if (!tips.empty()) chosen.push_back(tips[d.below(int(tips.size()))]);
        }
        for (const kWeightValue& w : chosen) {
            d.shuffle(*hand.get());
            std::vector<PokerObject*> picked = cardtest::take(PokerUtil::getSelectHandCard(hand.get(), w));
            out.picked.add(picked);
            std::vector<int> bytes;
            for (PokerObject* p : picked) bytes.push_back(p->getPokerValue());
            d.shuffle(bytes);
            if (!bytes.empty()) runSelection(d, bytes, lasts, out);
        }
    }
    setLaiziNumber(0);
    return out;
}

TEST(CardsRecordedResults, EveryDigestIsAsRecorded) {
    const Digests got = runAll();
    const struct {
        const char* what;
        const Digest& digest;
        uint64_t recorded;
    } rows[] = {
        {"classification", got.classify, 0xed98002799802660},
        {"classification without wildcards", got.plain, 0xf59bc46c8b3e6f5b},
        {"order left by the sorts", got.order, 0x3c44c7d41133e7e3},
        {"play check", got.check, 0xc06fc08bf6b412df},
        {"readings", got.readings, 0xc58acbe558adb76a},
        {"replacement", got.replaced, 0xeb9aa2218f58a480},
        {"lead hints", got.lead, 0x5280bce5ea9c8d34},
        {"follow hints", got.follow, 0x266ff1a887068288},
        {"hint cards", got.picked, 0x2dc83d35c288974d},
    };
    EXPECT_GT(got.hands, 20000) << got.hands;  // the played-back hint selections are hands
    for (const auto& row : rows)
        EXPECT_EQ(row.digest.value(), row.recorded) << row.what << std::hex << " 0x" << row.digest.value();
}

}  // namespace
