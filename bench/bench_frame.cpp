// One frame step of a scene with 10,000 nodes, each running an action: time per frame and heap
// allocations per frame.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <vector>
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
// Nodes and actions are over-aligned: their allocations are counted too.
void* operator new(size_t n, std::align_val_t al) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    const size_t a = size_t(al);
    if (void* p = std::aligned_alloc(a, (n + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }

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

// The same work without the engine: 10,000 separately allocated nodes, each stepping a repeated
// sequence of two moves through virtual calls, setting its position and dirtying its transform,
// then a visit in draw order that makes each world transform from its parent's. The frame step
// is judged against it, as a ratio, because an absolute time does not hold on a shared machine.
namespace plain {

struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Transform concat(const Transform& t) const {
        return {a * t.a + c * t.b,      b * t.a + d * t.b,      a * t.c + c * t.d,
                b * t.c + d * t.d,      a * t.tx + c * t.ty + tx, b * t.tx + d * t.ty + ty};
    }
};

// A node as small as the work allows: position, scale, turn (its cosine and sine kept), anchor.
struct Node {
    float x = 0, y = 0, scaleX = 1, scaleY = 1, cs = 1, sn = 0, anchorX = 0, anchorY = 0;
    int z = 0;
    bool dirty = true;
    Transform local, world;
    std::vector<Node*> children;
    void setPosition(float px, float py) {
        x = px;
        y = py;
        dirty = true;
    }
    void visit(const Transform& parent) {
        if (dirty) {
            local.a = cs * scaleX;
            local.b = sn * scaleX;
            local.c = -sn * scaleY;
            local.d = cs * scaleY;
            local.tx = x - (local.a * anchorX + local.c * anchorY);
            local.ty = y - (local.b * anchorX + local.d * anchorY);
            dirty = false;
        }
        world = parent.concat(local);
        for (Node* c : children) c->visit(world);
    }
};

struct Action {
    virtual ~Action() = default;
    virtual void start(Node* target) = 0;
    virtual void update(float t) = 0;
    virtual float duration() const = 0;
};

struct Move : Action {
    Node* target = nullptr;
    float dx, dy, length, sx = 0, sy = 0;
    Move(float mx, float my, float d) : dx(mx), dy(my), length(d) {}
    void start(Node* n) override {
        target = n;
        sx = n->x;
        sy = n->y;
    }
    void update(float t) override { target->setPosition(sx + dx * t, sy + dy * t); }
    float duration() const override { return length; }
};

struct Sequence : Action {
    Action* first;
    Action* second;
    Node* target = nullptr;
    int current = -1;
    Sequence(Action* a, Action* b) : first(a), second(b) {}
    ~Sequence() override {
        delete first;
        delete second;
    }
    void start(Node* n) override {
        target = n;
        current = -1;
    }
    float duration() const override { return first->duration() + second->duration(); }
    void update(float t) override {
        const float time = t * duration(), split = first->duration();
        const int now = time < split ? 0 : 1;
        Action* a = now == 0 ? first : second;
        if (now != current) {
            if (current == 0) first->update(1.f);
            a->start(target);
            current = now;
        }
        a->update(now == 0 ? time / split : (time - split) / second->duration());
    }
};

struct RepeatForever {
    Action* inner;
    float elapsed = 0;
    RepeatForever(Action* a, Node* n) : inner(a) { inner->start(n); }
    virtual ~RepeatForever() { delete inner; }
    virtual void step(float dt) {
        elapsed += dt;
        const float d = inner->duration();
        if (elapsed >= d) {
            inner->update(1.f);
            Node* target = static_cast<Sequence*>(inner)->target;
            while (elapsed >= d) elapsed -= d;
            inner->start(target);
        }
        inner->update(elapsed / d);
    }
};

}  // namespace plain

namespace {

struct PlainScene {
    plain::Node root;
    std::vector<plain::Node*> nodes;
    std::vector<plain::RepeatForever*> actions;
    explicit PlainScene(int count) {
        for (int i = 0; i < count; ++i) {
            plain::Node* n = new plain::Node;
            n->setPosition(float(i % 1920), float(i % 1080));
            n->z = i % 7;
            actions.push_back(new plain::RepeatForever(
                new plain::Sequence(new plain::Move(10, 5, 1.f), new plain::Move(-10, -5, 1.f)), n));
            nodes.push_back(n);
            root.children.push_back(n);
        }
        std::stable_sort(root.children.begin(), root.children.end(),
                         [](const plain::Node* a, const plain::Node* b) { return a->z < b->z; });
    }
    ~PlainScene() {
        for (plain::RepeatForever* a : actions) delete a;
        for (plain::Node* n : nodes) delete n;
    }
    void step(float dt) {
        for (plain::RepeatForever* a : actions) a->step(dt);
        root.visit(plain::Transform());
    }
};

eng::Scene* engineScene(int count) {
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < count; ++i) {
        eng::Node* n = eng::Node::create();
        n->setPosition(float(i % 1920), float(i % 1080));
        scene->addChild(n, i % 7);
        n->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(1.f, eng::Vec2(10, 5)), eng::MoveBy::create(1.f, eng::Vec2(-10, -5)), nullptr)));
    }
    return scene;
}

double microsPerFrame(const std::function<void()>& frame, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
}

}  // namespace

static void BM_PlainLoop10kNodes(benchmark::State& state) {
    PlainScene scene(int(state.range(0)));
    for (auto _ : state) {
        scene.step(1.f / 60);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoop10kNodes)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Both in one process, alternating rounds of frames; each figure is the best round's. Many short
// rounds, so that on a shared machine some of each run undisturbed.
static void BM_FrameStepAgainstPlainLoop(benchmark::State& state) {
    const int kNodes = int(state.range(0));
    // The plain nodes first, from a heap no engine object has cut up yet.
    PlainScene plainScene(kNodes);
    eng::Director* d = eng::Director::getInstance();
    d->runWithScene(engineScene(kNodes));
    d->step(1.f / 60);
    double engineBest = 1e30, plainBest = 1e30;
    for (auto _ : state) {
        for (int round = 0; round < 30; ++round) {
            engineBest = std::min(engineBest, microsPerFrame([d] { d->step(1.f / 60); }, 10));
            plainBest = std::min(plainBest, microsPerFrame([&plainScene] { plainScene.step(1.f / 60); }, 10));
        }
    }
    state.counters["engine_us"] = engineBest;
    state.counters["plain_us"] = plainBest;
    state.counters["ratio"] = engineBest / plainBest;
    eng::Director::destroyInstance();
}
BENCHMARK(BM_FrameStepAgainstPlainLoop)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
