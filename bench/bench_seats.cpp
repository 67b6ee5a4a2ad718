// The table's per-frame work for played cards: two opponents' 20-card plays in flight, each frame
// evaluating every card's closed-form flight. Time per frame.
#include <benchmark/benchmark.h>
#include <vector>
#include "2d/Scene.h"
#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/Seats/OutCardLayer.h"
#include "base/Director.h"

static void BM_TwoPlaysOfTwentyCardsInFlight(benchmark::State& state) {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    std::vector<PokerObject*> cards;
    for (int i = 0; i < 20; ++i) cards.push_back(new PokerObject(0x11 + (i % 13) + 16 * (i % 4), false));
    scene->addChild(OutCardLayer::showOutCardOther(2, &cards, 7, true, false));
    scene->addChild(OutCardLayer::showOutCardOther(1, &cards, 7, false, false));
    d->runWithScene(scene);
    d->step(1.f / 60);
    for (auto _ : state) d->step(1.f / 600);  // short frames keep the cards in flight
    for (PokerObject* c : cards) delete c;
}
BENCHMARK(BM_TwoPlaysOfTwentyCardsInFlight);
