// The backpack grid rebuilt from a list of 500 items (84 rows of six), headless: every row and cell
// is built again, as every list reply and every successful use does. Each cell looks its picture
// up once (the picture or the 1101 fallback). Target: under 10 ms, one file-existence check per
// cell. The file-system look-ups are counted as stat calls during one rebuild ("stats_per_cell");
// making the cell's sprite costs the texture cache's own look-ups on top ("stats_per_sprite",
// counted for the same pictures alone), so the existence checks per cell are the difference.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "Control/Data/UserData.h"
#include "View/Reward/BackpackLayer.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "ui/ListView.h"

namespace {

std::atomic<long> g_stats{0};

// A 1 × 1 picture, so that half the items have their own picture file and half fall back.
const unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                              0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                              0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
                              0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03, 0xfd, 0xfb, 0x5e, 0x6b, 0x2b,
                              0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A resource folder holding only the item pictures the benchmark's items name.
std::string itemFolder() {
    char tmpl[] = "/tmp/bench_rewards_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) return "";
    const std::string root = dir;
    for (const char* sub : {"/res", "/res/Images", "/res/Images/character", "/res/Images/character/item"})
        mkdir((root + sub).c_str(), 0755);
    if (FILE* f = std::fopen((root + "/res/Images/character/item/1101.png").c_str(), "wb")) {
        std::fwrite(kPng, 1, sizeof kPng, f);
        std::fclose(f);
    }
    return root;
}

}  // namespace

// Every stat the program makes is counted, then made.
extern "C" int stat(const char* path, struct stat* st) {
    using Real = int (*)(const char*, struct stat*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "stat"));
    ++g_stats;
    return real ? real(path, st) : -1;
}

static void BM_BackpackFiveHundredItems(benchmark::State& state) {
    const std::string root = itemFolder();
    if (root.empty()) {
        state.SkipWithError("no resource folder");
        return;
    }
    eng::FileUtils::getInstance()->setResourceRoot(root);
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    d->step(0);
    BackpackLayer* pack = BackpackLayer::create();
    if (!pack) {
        state.SkipWithError("no backpack");
        return;
    }
    scene->addChild(pack, 200, 1003);
    std::vector<BackpackDataStruct>& items = UserData::getInstance()->backpackVector;
    items.clear();
    for (int i = 0; i < int(state.range(0)); ++i) {
        BackpackDataStruct b;
        b.ListIndex = i;
        b.MagicID = 5000 + i;
        b.MagicCount = 1 + i % 9;
        b.MagicName = "道具" + std::to_string(i);
        b.FID = i % 3 ? 1 : 10011305;
        b.ComposeCount = 3;
        b.SaleFlag = i % 4 == 0 ? 1 : 0;
        b.SalePrice = 100;
        b.MagicPic = i % 2 ? "1101" : "no_such_picture";
        items.push_back(b);
    }
    pack->reflashListView();
    const double cells = double(items.size());
    long before = g_stats.load();
    pack->reflashListView();
    const double perCell = double(g_stats.load() - before) / cells;
    // What the sprite of each cell costs by itself: the picture the cell shows, made once per cell.
    before = g_stats.load();
    for (size_t i = 0; i < items.size(); ++i) eng::Sprite::create("res/Images/character/item/1101.png");
    const double perSprite = double(g_stats.load() - before) / cells;
    for (auto _ : state) pack->reflashListView();
    const size_t rows = (items.size() + 5) / 6;
    if (pack->getpListView()->getItemsCount() != rows) state.SkipWithError("wrong row count");
    state.counters["cells"] = cells;
    state.counters["stats_per_cell"] = perCell;
    state.counters["stats_per_sprite"] = perSprite;
    items.clear();
    eng::Director::destroyInstance();
    std::remove((root + "/res/Images/character/item/1101.png").c_str());
    for (const char* sub : {"/res/Images/character/item", "/res/Images/character", "/res/Images", "/res", ""})
        rmdir((root + sub).c_str());
}
BENCHMARK(BM_BackpackFiveHundredItems)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
