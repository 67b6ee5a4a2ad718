// The prop shop's props page and the fund window's list rebuilt from 1,000 rows, headless: every
// row and cell is built again, as every list reply does (no cell recycling). Each iteration ends
// as a frame does, draining the autorelease pool, so the rows that left are destroyed (with their
// buttons' listeners) inside the measured time and do not pile up between builds.
// Target: under 20 ms for each list.
#include <benchmark/benchmark.h>
#include <string>
#include <utility>
#include "Control/Data/FundInfoListCell.h"
#include "Control/Data/StoreMagicList.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/PropShopLayer.h"
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "ui/ListView.h"

namespace {

constexpr int kRows = 1000;

// The sheets' pictures the rows show, as a loaded sheet would give them (a missing one would be
// a placeholder made anew for every sprite).
void addFrames() {
    for (const char* name :
         {"prop_item_bg.png", "prop_saleout.png", "prop_s_btn_1.png", "prop_c_used.png", "prop_c_jiantou.png",
          "prop_c_cant.png", "prop_c_btn_2.png", "CommonGoldSmall.png", "CommonDiamondSmall.png", "Common2Button1.png",
          "Common2Button0.png", "fund_item_bg.png", "fund_diamond_1.png", "fund_diamond_2.png", "fund_diamond_3.png",
          "fund_diamond_4.png"}) {
        auto* frame = new eng::SpriteFrame();
        frame->setRect(eng::Rect(0, 0, 200, 100));
        frame->setOriginalSize(eng::Size(200, 100));
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        frame->release();
    }
}

eng::Scene* startScene() {
    addFrames();
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    d->step(0);
    return scene;
}

void endFrame() { eng::AutoreleasePool::getInstance()->clear(); }

// Builds the list once per iteration, each ending as a frame does; then checks the rows shown
// and ends the scene.
template <class Build>
void measureBuilds(benchmark::State& state, Build build, eng::ui::ListView* list) {
    endFrame();
    for (auto _ : state) {
        build();
        endFrame();
    }
    if (!list || list->getItemsCount() != size_t(kRows)) state.SkipWithError("not 1,000 rows");
    eng::Director::destroyInstance();
}

}  // namespace

static void BM_PropShopThousandRows(benchmark::State& state) {
    eng::Scene* scene = startScene();
    PropShopLayer* shop = PropShopLayer::create(1006);
    if (!shop) {
        state.SkipWithError("no shop");
        return;
    }
    scene->addChild(shop, 200, PropShopLayer::kTag);
    StoreMagicList list;
    list.storeId = 1006;
    for (int i = 0; i < 2 * kRows; ++i) {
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
    measureBuilds(state, [&] { shop->onStoreList(list); }, shop->getpListView());
}
BENCHMARK(BM_PropShopThousandRows)->Unit(benchmark::kMillisecond);

static void BM_FundThousandRows(benchmark::State& state) {
    eng::Scene* scene = startScene();
    FundLayer* fund = FundLayer::create();
    if (!fund) {
        state.SkipWithError("no fund window");
        return;
    }
    scene->addChild(fund, 200, 1022);
    FundListInfo list;
    list.tab = 1;
    list.header = "<font color='#ffe154'>基金</font>";
    list.buyState = 1;
    for (int i = 0; i < kRows; ++i) {
        FundInfoListCell row;
        row.state = 1 + i % 3;
        row.amount = 100 + i;
        row.vipBonus = i % 4 ? 10 : 0;
        row.title = "第" + std::to_string(i + 1) + "天";
        row.vipGrade = i % 16;
        row.rowId = i;
        list.rows.push_back(row);
    }
    measureBuilds(state, [&] { fund->onFundList(list); }, fund->getDataListView());
}
BENCHMARK(BM_FundThousandRows)->Unit(benchmark::kMillisecond);
