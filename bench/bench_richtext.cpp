// Layout cost of the markup renderers: a 2,000-character rich text of mixed fonts, sizes,
// colours and pictures, laid out in a box of the width the screens use (1440 design units for
// the broadcast bar, 600 for a popup's text area); and 4,000 characters of one run at the
// smallest size, where the whole text fits on one line, beside the same text at a normal size.
// The layout cost per character ("per_1000_chars") must not grow with the length of a line.
#include <benchmark/benchmark.h>
#include <string>
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/SuperRichText2.h"
#include "Control/Data/UserData.h"
#include "base/Console.h"
#include "base/Ref.h"
#include "base/StringUtils.h"
#include "renderer/Texture2D.h"

namespace {

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::setConsoleSink([](const std::string&) {});
    UserData::getInstance()->setpIsMyGameRetina(true);
    auto* tex = new eng::Texture2D();
    tex->initWithSize(40, 40, "coin");
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::createWithTexture(tex, eng::Rect(0, 0, 40, 40)), "coin.png");
    tex->release();
    eng::AutoreleasePool::getInstance()->clear();
}

// About 2,000 characters of text (CJK and Latin), split into runs of three fonts, with a picture
// every few runs and a line break now and then.
std::string markup(size_t* characters) {
    static const char* faces[] = {"[font color='ffd700' size='36']", "[font color='ffffff' size='24']",
                                  "[font color='33fff8' size='30' align='center']"};
    static const char* texts[] = {"恭喜玩家获得了金币奖励", "Daily task complete, reward x10 ",
                                  "比赛即将开始，请做好准备！"};
    std::string out;
    size_t count = 0;
    for (int i = 0; count < 2000; ++i) {
        out += faces[i % 3];
        out += texts[i % 3];
        out += "[/font]";
        count += eng::StringUtils::getCharacterCountInUTF8String(texts[i % 3]);
        if (i % 4 == 3) out += "[img src='coin.png'/]";
        if (i % 25 == 24) out += "[br/]";
    }
    *characters = count;
    return out;
}

template <class Renderer>
void BM_LayoutMixedRichText(benchmark::State& state) {
    setUp();
    size_t characters = 0;
    const std::string text = markup(&characters);
    Renderer* layer = Renderer::create(eng::Size(float(state.range(0)), 1000));
    layer->retain();
    for (auto _ : state) {
        layer->renderHtml(text.c_str());
        benchmark::DoNotOptimize(layer->getChildrenCount());
        eng::AutoreleasePool::getInstance()->clear();
    }
    state.counters["chars"] = double(characters);
    state.counters["lines"] = double(layer->getChildrenCount());
    state.counters["height"] = layer->GetMaxHeight();
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(characters));
    layer->release();
    eng::AutoreleasePool::getInstance()->clear();
}

// One run of about `characters` characters (CJK and Latin) at a font size; the count made.
std::string oneRun(size_t characters, int size, size_t* made) {
    static const char* pieces[] = {"恭喜玩家获得了金币奖励", "Daily task complete "};
    std::string body;
    size_t count = 0;
    for (int i = 0; count < characters; ++i) {
        body += pieces[i % 2];
        count += eng::StringUtils::getCharacterCountInUTF8String(pieces[i % 2]);
    }
    *made = count;
    return "[font color='ffffff' size='" + std::to_string(size) + "']" + body + "[/font]";
}

template <class Renderer>
void BM_LayoutLongRun(benchmark::State& state) {
    setUp();
    size_t characters = 0;
    const int size = int(state.range(0));
    const std::string text = oneRun(4000, size, &characters);
    Renderer* layer = Renderer::create(eng::Size(1440, 1000));
    layer->retain();
    for (auto _ : state) {
        layer->renderHtml(text.c_str());
        benchmark::DoNotOptimize(layer->getChildrenCount());
        eng::AutoreleasePool::getInstance()->clear();
    }
    state.counters["size"] = size;
    state.counters["lines"] = double(layer->getChildrenCount());
    state.counters["chars"] = double(characters);
    // Time per thousand characters.
    state.counters["per_1000_chars"] = benchmark::Counter(
        double(characters) / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(characters));
    layer->release();
    eng::AutoreleasePool::getInstance()->clear();
}

BENCHMARK_TEMPLATE(BM_LayoutLongRun, SuperRichText)->Arg(0)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LayoutLongRun, SuperRichText2)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LayoutMixedRichText, SuperRichText)->Arg(1440)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LayoutMixedRichText, SuperRichText2)->Arg(1440)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
