// One frame step of a scene with 10,000 nodes, each running an action: time per frame and heap
// allocations per frame.
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include "2d/ActionInterval.h"
#include "2d/Scene.h"
#include "base/Director.h"

// Counting replacement of the global allocator; the pair is consistent, the warning is not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<size_t> g_allocs{0};
}

void* operator new(size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

static void BM_FrameStep10kNodesWithActions(benchmark::State& state) {
    const int kNodes = int(state.range(0));
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < kNodes; ++i) {
        eng::Node* n = eng::Node::create();
        n->setPosition(float(i % 1920), float(i % 1080));
        scene->addChild(n, i % 7);
        n->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(1.f, eng::Vec2(10, 5)), eng::MoveBy::create(1.f, eng::Vec2(-10, -5)), nullptr)));
    }
    d->runWithScene(scene);
    d->step(1.f / 60);
    size_t frames = 0;
    size_t before = g_allocs.load();
    for (auto _ : state) {
        d->step(1.f / 60);
        ++frames;
    }
    size_t allocs = g_allocs.load() - before;
    state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0.0;
    state.counters["nodes"] = kNodes;
    eng::Director::destroyInstance();
}
BENCHMARK(BM_FrameStep10kNodesWithActions)->Arg(10000)->Unit(benchmark::kMicrosecond);
