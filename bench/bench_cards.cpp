// Card rules under load: 100,000 seeded 20-card hands with 0 to 4 wildcards, each led and
// followed against a last hand of every type. Each call is timed on its own; the counters give
// the median, the 99.9th percentile and the worst call in nanoseconds. The batched benchmarks
// time runs of calls instead, so that the clock's own cost does not weigh on calls of a few
// tens of nanoseconds, and count the allocations made inside the timed runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "unit/cards/CardNotation.h"

// Every allocation of the program is counted, so a benchmark can tell whether its calls allocate.
namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using cardtest::Deal;
using Clock = std::chrono::steady_clock;

constexpr int kHands = 100000;

struct HandCase {
    Deal deal;
    std::vector<kWeightValue> lasts;           // one last hand of each type 1..14
    std::vector<std::vector<int>> selections;  // cards of hints, for validation and readings
    std::vector<int> subset;                   // an arbitrary selection
    int touched;                               // index of a tapped card
    bool upwards;
    int swipeFrom, swipeLen;  // a swiped window of the sorted hand
};

// One last hand of every type, with values and sizes drawn from what can lie on the table.
std::vector<kWeightValue> lastOfEveryType(std::mt19937& rng) {
    const std::vector<kWeightValue> all = cardtest::everyLastHand();
    std::vector<std::vector<kWeightValue>> byType(15);
    for (const kWeightValue& w : all) byType[w.type].push_back(w);
    std::vector<kWeightValue> out;
    for (int type = 1; type <= 14; ++type) out.push_back(byType[type][rng() % byType[type].size()]);
    return out;
}

const std::vector<HandCase>& corpus() {
    static const std::vector<HandCase> cases = [] {
        std::mt19937 rng(424242);
        std::vector<HandCase> v(kHands);
        for (HandCase& c : v) {
            c.deal = cardtest::randomDeal(rng, 20, static_cast<int>(rng() % 5));
            c.lasts = lastOfEveryType(rng);
            c.subset = c.deal.bytes;
            std::shuffle(c.subset.begin(), c.subset.end(), rng);
            c.subset.resize(1 + rng() % 20);
            c.touched = static_cast<int>(rng() % 20);
            c.upwards = rng() % 2 == 0;
            c.swipeLen = 5 + static_cast<int>(rng() % 8);
            c.swipeFrom = static_cast<int>(rng() % (21 - c.swipeLen));

            setLaiziNumber(c.deal.laizi);
            cardtest::Cards hand(c.deal.bytes);
            auto addCards = [&](const kWeightValue& w) {
                std::vector<int> bytes;
                for (PokerObject* p : cardtest::take(PokerUtil::getSelectHandCard(hand.get(), w)))
                    bytes.push_back(p->getPokerValue());
                std::shuffle(bytes.begin(), bytes.end(), rng);
                c.selections.push_back(bytes);
            };
            std::vector<kWeightValue> lead = cardtest::take(PokerUtil::getFirstTipCardType(hand.get(), true));
            if (!lead.empty()) addCards(lead[rng() % lead.size()]);
            for (int k = 0; k < 3; ++k) {
                std::vector<kWeightValue> tips =
                    cardtest::take(PokerUtil::getFellowTipCardType(hand.get(), c.lasts[rng() % 14], true));
                if (!tips.empty()) addCards(tips[rng() % tips.size()]);
            }
        }
        setLaiziNumber(0);
        return v;
    }();
    return cases;
}

// Per-call times of one benchmark run. Each call runs three times on the same input: the first
// run is the observed time (median, p99.9, max); the best of the three gives the worst case of
// the work itself, free of interrupts and preemption ("max_best3_ns").
class CallTimes {
public:
    CallTimes() {
        m_ns.reserve(2 * kHands);
        m_best.reserve(2 * kHands);
    }
    template <class F, class R>
    void time(F&& f, R&& release) {
        double first = 0, best = 0;
        for (int rep = 0; rep < 3; ++rep) {
            const auto t0 = Clock::now();
            auto result = f();
            const auto t1 = Clock::now();
            benchmark::DoNotOptimize(result);
            release(result);
            const double ns = std::chrono::duration<double, std::nano>(t1 - t0).count();
            if (rep == 0) first = best = ns;
            best = std::min(best, ns);
        }
        m_ns.push_back(first);
        m_best.push_back(best);
    }
    void report(benchmark::State& state) {
        if (m_ns.empty()) return;
        std::sort(m_ns.begin(), m_ns.end());
        state.counters["median_ns"] = m_ns[m_ns.size() / 2];
        state.counters["p999_ns"] = m_ns[m_ns.size() * 999 / 1000];
        state.counters["max_ns"] = m_ns.back();
        state.counters["max_best3_ns"] = *std::max_element(m_best.begin(), m_best.end());
        state.counters["calls"] = static_cast<double>(m_ns.size());
    }

private:
    std::vector<double> m_ns;
    std::vector<double> m_best;
};

// The hand as the own hand holds it: a list of card objects in no particular order.
class HeldHand {
public:
    explicit HeldHand(const Deal& d) : m_cards(d.bytes) { setLaiziNumber(d.laizi); }
    std::vector<PokerObject*>* shuffled(std::mt19937& rng) {
        std::shuffle(m_cards->begin(), m_cards->end(), rng);
        return m_cards.get();
    }
    std::vector<PokerObject*>* get() { return m_cards.get(); }

private:
    cardtest::Cards m_cards;
};

// Warm caches and the allocator before the measured pass.
template <class F>
void warmUp(F&& perHand) {
    for (int i = 0; i < 2000; ++i) perHand(corpus()[i], nullptr);
}

template <class F>
void runOverCorpus(benchmark::State& state, F&& perHand) {
    const std::vector<HandCase>& cases = corpus();
    for (auto _ : state) {
        warmUp(perHand);
        CallTimes times;
        for (const HandCase& c : cases) perHand(c, &times);
        times.report(state);
    }
    setLaiziNumber(0);
}

// Times a call when measuring (times set), else just runs it; release frees the result.
template <class F, class R>
void timed(CallTimes* times, F&& f, R&& release) {
    if (times) {
        times->time(f, release);
    } else {
        auto result = f();
        release(result);
    }
}

const auto keep = [](const auto&) {};
const auto deleteIt = [](auto* p) { delete p; };
const auto deleteCards = [](std::vector<PokerObject*>* p) { PokerUtil::DeletePokerVectory(&p); };

void BM_Classify(benchmark::State& state) {
    std::mt19937 rng(1);
    runOverCorpus(state, [&](const HandCase& c, CallTimes* times) {
        setLaiziNumber(c.deal.laizi);
        for (const std::vector<int>* bytes : {&c.subset, c.selections.empty() ? &c.subset : &c.selections[0]}) {
            cardtest::Cards sel(*bytes);
            timed(
                times, [&] { return PokerUtil::getPokerType(sel.get(), true); }, keep);
        }
    });
}

void BM_CheckPlay(benchmark::State& state) {
    runOverCorpus(state, [&](const HandCase& c, CallTimes* times) {
        setLaiziNumber(c.deal.laizi);
        for (size_t i = 0; i < c.selections.size(); ++i) {
            cardtest::Cards sel(c.selections[i]);
            const kWeightValue& last = c.lasts[i % c.lasts.size()];
            timed(
                times, [&] { return PokerUtil::CheckIsEnableOutCard(sel.get(), last, true); }, keep);
        }
    });
}

void BM_LeadHints(benchmark::State& state) {
    std::mt19937 rng(2);
    runOverCorpus(state, [&](const HandCase& c, CallTimes* times) {
        HeldHand hand(c.deal);
        std::vector<PokerObject*>* cards = hand.shuffled(rng);
        timed(
            times, [&] { return PokerUtil::getFirstTipCardType(cards, true); }, deleteIt);
    });
}

void BM_FollowHints(benchmark::State& state) {
    std::mt19937 rng(3);
    runOverCorpus(state, [&](const HandCase& c, CallTimes* times) {
        HeldHand hand(c.deal);
        for (const kWeightValue& last : c.lasts) {
            std::vector<PokerObject*>* cards = hand.shuffled(rng);
            timed(
                times, [&] { return PokerUtil::getFellowTipCardType(cards, last, true); }, deleteIt);
        }
    });
}

void BM_SelectHintCards(benchmark::State& state) {
    std::mt19937 rng(4);
    runOverCorpus(state, [&](const HandCase& c, CallTimes* times) {
        HeldHand hand(c.deal);
        std::vector<kWeightValue> tips = cardtest::take(PokerUtil::getFirstTipCardType(hand.get(), true));
        for (const kWeightValue& last : c.lasts) {
            std::vector<kWeightValue> follow = cardtest::take(PokerUtil::getFellowTipCardType(hand.get(), last, true));
            if (!follow.empty()) tips.push_back(follow[0]);
        }
        for (size_t i = 0; i < tips.size(); i += 3) {
            std::vector<PokerObject*>* cards = hand.shuffled(rng);
            timed(
                times, [&] { return PokerUtil::getSelectHandCard(cards, tips[i]); }, deleteIt);
        }
    });
}

void BM_SelectTap(benchmark::State& state) {
    std::mt19937 rng(5);
    runOverCorpus(state, [&](const HandCase& c, CallTimes* times) {
        HeldHand hand(c.deal);
        std::vector<PokerObject*>* cards = hand.shuffled(rng);
        PokerObject* touched = (*cards)[c.touched];
        timed(
            times, [&] { return PokerUtil::getSelectHandCardShunzi(cards, touched, c.upwards); }, deleteIt);
    });
}

void BM_SelectSwipe(benchmark::State& state) {
    std::mt19937 rng(6);
    runOverCorpus(state, [&](const HandCase& c, CallTimes* times) {
        HeldHand hand(c.deal);
        PokerUtil::sortArrayStoB(hand.get());
        std::vector<PokerObject*> swiped(hand.get()->begin() + c.swipeFrom,
                                         hand.get()->begin() + c.swipeFrom + c.swipeLen);
        std::shuffle(swiped.begin(), swiped.end(), rng);
        timed(
            times, [&] { return PokerUtil::getSelectHandCardMoveShunzi(&swiped); }, deleteIt);
    });
}

void BM_WildcardReadings(benchmark::State& state) {
    runOverCorpus(state, [&](const HandCase& c, CallTimes* times) {
        setLaiziNumber(c.deal.laizi);
        for (size_t i = 0; i < c.selections.size(); ++i) {
            cardtest::Cards sel(c.selections[i]);
            const kWeightValue last = i == 0 ? PokerUtil::getEmptyWeight() : c.lasts[i % c.lasts.size()];
            timed(
                times, [&] { return PokerUtil::getCanPlayCardType(sel.get(), last, true); }, deleteIt);
        }
    });
}

void BM_WildcardReplace(benchmark::State& state) {
    runOverCorpus(state, [&](const HandCase& c, CallTimes* times) {
        setLaiziNumber(c.deal.laizi);
        for (const std::vector<int>& bytes : c.selections) {
            cardtest::Cards sel(bytes);
            for (const kWeightValue& r :
                 cardtest::take(PokerUtil::getCanPlayCardType(sel.get(), PokerUtil::getEmptyWeight(), true))) {
                timed(
                    times, [&] { return PokerUtil::getReplaceOutCard(sel.get(), r); }, deleteCards);
            }
        }
    });
}

// ---- batched ----

constexpr int kBatch = 256;  // calls per timed run
constexpr int kSelections = 8192;

constexpr int kHandsPerBatch = 16;

// Twenty-card selections (0 to 4 wildcards) in no order. A run of kBatch selections holds
// kHandsPerBatch hands, each in kBatch / kHandsPerBatch orders: a hand at the table is a few
// cards the cache already holds, and each call still finds its list unsorted.
struct Selections {
    std::vector<Deal> deals;                       // per selection
    std::vector<std::vector<PokerObject*>> dealt;  // per selection, in its own order
    std::vector<PokerObject*> owned;
    std::vector<kWeightValue> lasts;  // a last hand for each selection, every type in turn
    Selections() {
        std::mt19937 rng(777);
        const std::vector<kWeightValue> all = cardtest::everyLastHand();
        std::vector<std::vector<kWeightValue>> byType(15);
        for (const kWeightValue& w : all) byType[w.type].push_back(w);
        std::vector<Deal> hands;
        std::vector<std::vector<PokerObject*>> cards;
        for (int i = 0; i < kSelections; ++i) {
            if (i % kBatch < kHandsPerBatch) {
                hands.push_back(cardtest::randomDeal(rng, 20, static_cast<int>(rng() % 5)));
                cards.emplace_back();
                for (int b : hands.back().bytes) {
                    owned.push_back(new PokerObject(b, true));
                    cards.back().push_back(owned.back());
                }
            }
            const size_t hand = static_cast<size_t>(i / kBatch * kHandsPerBatch + i % kHandsPerBatch);
            deals.push_back(hands[hand]);
            dealt.push_back(cards[hand]);
            std::shuffle(dealt.back().begin(), dealt.back().end(), rng);
            const std::vector<kWeightValue>& ofType = byType[1 + i % 14];
            lasts.push_back(ofType[rng() % ofType.size()]);
        }
    }
    ~Selections() {
        for (PokerObject* p : owned) delete p;
    }
};

const Selections& selections() {
    static const Selections s;
    return s;
}

// Times runs of kBatch calls, each on a fresh copy of a dealt selection (copied outside the
// timed run); reports the median and the 99th percentile of the per-call mean of the runs, and
// the allocations per call. Each run goes over its selections once untimed first: at the table
// the hand's cards are in the cache, as they are here.
template <class Call>
void runBatched(benchmark::State& state, Call&& call) {
    const Selections& sel = selections();
    std::vector<std::vector<PokerObject*>> work(kBatch);
    std::vector<double> perCall;
    long long allocations = 0, calls = 0;
    for (auto _ : state) {
        for (int first = 0; first + kBatch <= kSelections; first += kBatch) {
            auto restore = [&] {
                for (int k = 0; k < kBatch; ++k) {
                    work[k].reserve(32);
                    work[k].assign(sel.dealt[first + k].begin(), sel.dealt[first + k].end());
                }
            };
            restore();
            for (int k = 0; k < kBatch; ++k) {
                setLaiziNumber(sel.deals[first + k].laizi);
                call(&work[k], sel.lasts[first + k]);
            }
            restore();
            const long long a0 = g_allocations.load(std::memory_order_relaxed);
            const auto t0 = Clock::now();
            for (int k = 0; k < kBatch; ++k) {
                setLaiziNumber(sel.deals[first + k].laizi);
                call(&work[k], sel.lasts[first + k]);
            }
            const auto t1 = Clock::now();
            allocations += g_allocations.load(std::memory_order_relaxed) - a0;
            calls += kBatch;
            perCall.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() / kBatch);
        }
    }
    setLaiziNumber(0);
    std::sort(perCall.begin(), perCall.end());
    state.counters["median_ns"] = perCall[perCall.size() / 2];
    state.counters["p99_ns"] = perCall[perCall.size() * 99 / 100];
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / static_cast<double>(calls);
}

void BM_ClassifyBatched(benchmark::State& state) {
    runBatched(state, [](std::vector<PokerObject*>* cards, const kWeightValue&) {
        benchmark::DoNotOptimize(PokerUtil::getPokerType(cards, true));
    });
}

void BM_SortBatched(benchmark::State& state) {
    runBatched(state, [](std::vector<PokerObject*>* cards, const kWeightValue&) {
        benchmark::DoNotOptimize(PokerUtil::sortArrayStoB(cards));
    });
}

void BM_LeadHintsBatched(benchmark::State& state) {
    runBatched(state, [](std::vector<PokerObject*>* cards, const kWeightValue&) {
        std::vector<kWeightValue>* tips = PokerUtil::getFirstTipCardType(cards, true);
        benchmark::DoNotOptimize(tips->data());
        delete tips;
    });
}

void BM_FollowHintsBatched(benchmark::State& state) {
    runBatched(state, [](std::vector<PokerObject*>* cards, const kWeightValue& last) {
        std::vector<kWeightValue>* tips = PokerUtil::getFellowTipCardType(cards, last, true);
        benchmark::DoNotOptimize(tips->data());
        delete tips;
    });
}

}  // namespace

BENCHMARK(BM_ClassifyBatched)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortBatched)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeadHintsBatched)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FollowHintsBatched)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Classify)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckPlay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeadHints)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FollowHints)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectHintCards)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectTap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectSwipe)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WildcardReadings)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WildcardReplace)->Iterations(1)->Unit(benchmark::kMillisecond);
