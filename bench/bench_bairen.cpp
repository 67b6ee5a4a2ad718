// The hundred-player chip layer at its worst, headless:
// - one frame with 4,000 chips in flight (8 slots of 500, each chip on its own path). Target: under 1 ms.
// - a worst-case payout: 8 slots of 500 chips, the losing half flown to the banker (directChilpsTo)
//   and the rest swept (ifWrongFlyChips). Target: under 1 ms; no chip is looked up by tag.
// - a copy of a full slot (addChips(-1) on 500 chips: 500 laid, the 500 oldest dropped). Target: well
//   under 1 ms; the dropped chips leave their holder in one pass, none is searched for.
// - the frame in which the swept 4,000 chips all arrive and go, for reference: they leave their holder
//   in one pass; what remains is the chips' own destruction.
#include <benchmark/benchmark.h>
#include "2d/Scene.h"
#include "2d/SpriteBatchNode.h"
#include "View/BaiRen/BaiRenChips.h"
#include "base/Director.h"

namespace {

const eng::Vec2 kFrom(100, 100), kTo(900, 500);

BaiRenChips* tableOfChips(eng::Scene** sceneOut) {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    d->step(0);
    BaiRenChips* chips = BaiRenChips::create();
    scene->addChild(chips);
    if (sceneOut) *sceneOut = scene;
    return chips;
}

void fill(BaiRenChips* chips) {
    chips->clear();
    for (int slot = 0; slot < 8; ++slot)
        while (chips->chipsIn(slot) < 500) chips->addChips(1000000, kFrom, kTo, 70, slot, 0);
}

// The piles lying on the table, their chips landed, as at a payout.
void fillAndLand(BaiRenChips* chips) {
    fill(chips);
    eng::Director::getInstance()->step(1.1f);
}

}  // namespace

static void BM_ChipFrameWith4000InFlight(benchmark::State& state) {
    BaiRenChips* chips = tableOfChips(nullptr);
    if (!chips) {
        state.SkipWithError("no chip layer");
        return;
    }
    fill(chips);
    eng::Director* d = eng::Director::getInstance();
    // Nearly every chip has left its wait and none has landed yet.
    d->step(0.49f);
    // Steps so short that no flight ends while the benchmark runs.
    for (auto _ : state) d->step(1e-7f);
    if (chips->getHolder()->getChildrenCount() != 4000u) state.SkipWithError("not 4,000 chips");
    eng::Director::destroyInstance();
}
BENCHMARK(BM_ChipFrameWith4000InFlight)->Unit(benchmark::kMicrosecond);

// Times `act` on a table of landed piles, laid again before each run.
template <class Act>
void onFullTables(benchmark::State& state, Act act) {
    BaiRenChips* chips = tableOfChips(nullptr);
    if (!chips) {
        state.SkipWithError("no chip layer");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        fillAndLand(chips);
        state.ResumeTiming();
        act(chips);
    }
    eng::Director::destroyInstance();
}

static void BM_WorstCasePayout(benchmark::State& state) {
    onFullTables(state, [](BaiRenChips* chips) {
        for (int slot : {0, 1, 4, 5}) chips->directChilpsTo(slot, 1.0f, kFrom, true);
        chips->ifWrongFlyChips(kFrom, kTo, 4);
    });
}
BENCHMARK(BM_WorstCasePayout)->Unit(benchmark::kMicrosecond);

static void BM_CopyOfAFullSlot(benchmark::State& state) {
    onFullTables(state, [](BaiRenChips* chips) { chips->addChips(-1, kFrom, kTo, 70, 3, 0); });
}
BENCHMARK(BM_CopyOfAFullSlot)->Unit(benchmark::kMicrosecond);

static void BM_FrameWhereTheSweptChipsArriveAndGo(benchmark::State& state) {
    BaiRenChips* chips = tableOfChips(nullptr);
    if (!chips) {
        state.SkipWithError("no chip layer");
        return;
    }
    eng::Director* d = eng::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        fillAndLand(chips);
        chips->ifWrongFlyChips(kFrom, kTo, 4);
        state.ResumeTiming();
        // Every flight (a wait below 0.5 s, then 0.5 s in the air) ends in this one step.
        d->step(1.01f);
    }
    if (chips->getHolder()->getChildrenCount() != 0u) state.SkipWithError("chips left over");
    eng::Director::destroyInstance();
}
BENCHMARK(BM_FrameWhereTheSweptChipsArriveAndGo)->Unit(benchmark::kMicrosecond);
