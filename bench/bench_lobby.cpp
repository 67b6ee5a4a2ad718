// One headless frame of the whole lobby (landscape, clouds, scroller, the three bars, their
// forever-actions and the receive step on a connection that never comes up): time per frame,
// its 99th percentile and heap allocations per frame.
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Lobby/LobbyScene.h"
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

static void BM_LobbyFrame(benchmark::State& state) {
    eng::Director* d = eng::Director::getInstance();
    ZQNetWorkManager::getInstance()->Connect("", 0);
    LobbyScene* lobby = LobbyScene::create();
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    d->runWithScene(lobby);
    for (int i = 0; i < 90; ++i) d->step(1.f / 60);  // past the fading mask
    std::vector<double> micros;
    size_t frames = 0;
    micros.reserve(size_t(state.max_iterations));
    size_t before = g_allocs.load();
    size_t allocatingFrames = 0;
    for (auto _ : state) {
        size_t frameStart = g_allocs.load(std::memory_order_relaxed);
        auto t0 = std::chrono::steady_clock::now();
        d->step(1.f / 60);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        if (g_allocs.load(std::memory_order_relaxed) != frameStart) ++allocatingFrames;
        ++frames;
    }
    size_t allocs = g_allocs.load() - before;
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros.empty() ? 0.0 : micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0.0;
    // Frames that allocated at all (the connection attempts, the indicators and the dialog appearing).
    state.counters["allocating_frames"] = double(allocatingFrames);
    eng::Director::destroyInstance();
    ZQNetWorkManager::destroyInstance();
}
BENCHMARK(BM_LobbyFrame)->Iterations(10000)->Unit(benchmark::kMicrosecond);
