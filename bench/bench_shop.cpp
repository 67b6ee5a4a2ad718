// The prop shop's props page rebuilt from a store list of 1,000 rows (2,000 props, two to a row),
// headless: every row and cell is built again, as every store list does (no cell recycling).
// Target: under 20 ms.
#include <benchmark/benchmark.h>
#include <string>
#include "Control/Data/StoreMagicList.h"
#include "View/Shop/PropShopLayer.h"
#include "2d/Scene.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "base/RefVector.h"
#include "ui/ListView.h"

static void BM_PropShopThousandRows(benchmark::State& state) {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    d->step(0);
    PropShopLayer* shop = PropShopLayer::create(1006);
    if (!shop) {
        state.SkipWithError("no shop");
        return;
    }
    scene->addChild(shop, 200, PropShopLayer::kTag);
    StoreMagicList list;
    list.storeId = 1006;
    for (int i = 0; i < 2000; ++i) {
        PropDataStruct p;
        p.listIndex = i;
        p.propId = 2000 + i;
        p.price = 5000 + i;
        p.moneyType = i % 2 ? 1 : 2;
        p.onSale = i % 7 ? 1 : 0;
        p.propName = "道具" + std::to_string(i);
        p.propCount = 1;
        p.propPic = "2001";
        list.items.push_back(p);
    }
    for (auto _ : state) shop->onStoreList(list);
    if (shop->getpListView()->getItemsCount() != 1000u) state.SkipWithError("not 1,000 rows");
    eng::Director::destroyInstance();
}
BENCHMARK(BM_PropShopThousandRows)->Unit(benchmark::kMillisecond);
