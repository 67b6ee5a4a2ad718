// The backpack grid rebuilt from a list of 500 items (84 rows of six), headless: every row and cell
// is built again, as every list reply and every successful use does. Each cell looks its picture
// up once (the picture or the 1101 fallback). Target: under 10 ms.
#include <benchmark/benchmark.h>
#include <string>
#include "2d/Scene.h"
#include "Control/Data/UserData.h"
#include "View/Reward/BackpackLayer.h"
#include "base/Director.h"
#include "ui/ListView.h"

static void BM_BackpackFiveHundredItems(benchmark::State& state) {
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
    for (auto _ : state) pack->reflashListView();
    const size_t rows = (items.size() + 5) / 6;
    if (pack->getpListView()->getItemsCount() != rows) state.SkipWithError("wrong row count");
    state.counters["cells"] = double(items.size());
    items.clear();
    eng::Director::destroyInstance();
}
BENCHMARK(BM_BackpackFiveHundredItems)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
