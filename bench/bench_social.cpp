// The guild window's member list redrawn with 500 members held, headless: every row is built again,
// as every guild reply does. Target: under 20 ms, at most three file-system look-ups per row (head,
// head frame and badge checks; counted here as stat calls during one redraw).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <atomic>
#include <string>
#include "2d/Scene.h"
#include "Control/Data/UserData.h"
#include "View/Social/GuildLayer.h"
#include "base/Director.h"
#include "ui/ListView.h"

namespace {
std::atomic<long> g_stats{0};
}

// Every stat the program makes is counted, then made.
extern "C" int stat(const char* path, struct stat* st) {
    using Real = int (*)(const char*, struct stat*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "stat"));
    ++g_stats;
    return real ? real(path, st) : -1;
}

static void BM_GuildMemberListFiveHundredRows(benchmark::State& state) {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    d->step(0);
    MyGuildInfoStruct& g = UserData::getInstance()->myGuild;
    g.guildId = 77;
    g.myRank = 2;
    g.memberCount = 500;
    g.maxMembers = 500;
    for (int i = 0; i < 500; ++i) {
        MyGuildMemberInfoStruct m;
        m.userId = 1000 + i;
        m.nickName = "成员" + std::to_string(i);
        m.memberRank = i == 0 ? 2 : i % 7 == 0 ? 1 : 0;
        m.headId = i % 12;
        m.headFrameId = std::to_string(i % 5);
        m.lastLoginTime = "2026-12-28 04:00";
        g.membersByLogin.push_back(m);
    }
    GuildLayer* window = GuildLayer::create();
    if (!window) {
        state.SkipWithError("no guild window");
        return;
    }
    scene->addChild(window, 200, 1011);
    window->setCurPage(102);
    window->UpdateView();
    const long before = g_stats.load();
    window->UpdateView();
    const double perRow = double(g_stats.load() - before) / 500.0;
    for (auto _ : state) window->UpdateView();
    if (!window->getListView() || window->getListView()->getItemsCount() != 500u)
        state.SkipWithError("not 500 rows");
    state.counters["stats_per_row"] = perRow;
    eng::Director::destroyInstance();
    UserData::destroyInstance();
}
BENCHMARK(BM_GuildMemberListFiveHundredRows)->Unit(benchmark::kMillisecond);
