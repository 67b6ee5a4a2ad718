// The lobby's information windows, headless: a 100-row board rebuilt (every row widget made again,
// as every page and tab does), a 100-mail list rebuilt (as every detail reply does), and 60 KB of
// notice markup laid out twice (measure, then the final box), as a notice's content is.
// Targets: the board and the mail list under 5 ms each; the notice under 20 ms.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Mail/MailLayer.h"
#include "View/Mail/NoticeLayer.h"
#include "View/Rank/RankLayer.h"
#include "base/Director.h"

namespace {

struct Payload {
    std::vector<uint8_t> b;
    Payload& i8(int v) { return b.push_back(uint8_t(v)), *this; }
    Payload& i16(int v) { return i8(v & 0xFF).i8((v >> 8) & 0xFF); }
    Payload& i32(int v) { return i16(v & 0xFFFF).i16((v >> 16) & 0xFFFF); }
    Payload& text(const std::string& s) {
        i16(int(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

// Hands the payload to a reader as the frame being dispatched.
template <class Read>
void dispatch(const Payload& p, Read read) {
    SocketClient* s = ZQNetWorkManager::getInstance()->getCurSocket();
    s->InjectRecvBytes(p.b.data(), long(p.b.size()));
    s->BeginFrame(s->GetHaveReadLength() + long(p.b.size()));
    read();
    s->EndFrame();
}

eng::Scene* start() {
    eng::Director* d = eng::Director::getInstance();
    ZQNetWorkManager::getInstance()->Connect("", 0);
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    d->step(0);
    return scene;
}

Payload boardPage(int first) {
    Payload p;
    p.i32(1).i32(500).text("今日").i32(3).text("0").i16(3);
    for (int i = 1; i <= 3; ++i) p.i32(i).i32(900 + i).text("榜首").text("").text("100金");
    p.i16(10);
    for (int i = 0; i < 10; ++i)
        p.i32(first + i).i32(500 + first + i).text("玩家" + std::to_string(first + i)).text("").i32(3).i8(2)
            .text("县令").text("12345").text("2710");
    for (int i = 0; i < 10; ++i) p.i8(i % 2);
    return p;
}

}  // namespace

static void BM_BoardHundredRows(benchmark::State& state) {
    eng::Scene* scene = start();
    RankLayer* w = RankLayer::create();
    scene->addChild(w, 200);
    for (int first = 1; first <= 91; first += 10) dispatch(boardPage(first), [w] { w->parseRankListData(); });
    for (auto _ : state) w->reflashDayRankView();
    if (w->listOf(1)->getItemsCount() != 100u) state.SkipWithError("not 100 rows");
    eng::Director::destroyInstance();
}
BENCHMARK(BM_BoardHundredRows)->Unit(benchmark::kMillisecond);

static void BM_MailHundredMails(benchmark::State& state) {
    eng::Scene* scene = start();
    MailLayer* box = MailLayer::create();
    scene->addChild(box, 200);
    for (int page = 0; page < 5; ++page) {
        Payload p;
        p.i16(20);
        for (int i = 0; i < 20; ++i) {
            const int id = page * 20 + i + 1;
            p.i32(id).i32(0).i8(0).i8(id % 3 == 0 ? 1 : 2).text("2026-12-01 10:00:00").text("邮件" + std::to_string(id));
            p.text("系统").i32(0).text(id % 2 ? "金币:100:1101:0" : "");
        }
        dispatch(p, [box] { box->parseMailListData(); });
    }
    for (auto _ : state) box->reflashListView(0);
    if (box->getpListView()->getItemsCount() != 100u) state.SkipWithError("not 100 mails");
    eng::Director::destroyInstance();
}
BENCHMARK(BM_MailHundredMails)->Unit(benchmark::kMillisecond);

static void BM_NoticeSixtyKilobytesTwice(benchmark::State& state) {
    eng::Scene* scene = start();
    NoticeLayer* notices = NoticeLayer::create();
    scene->addChild(notices, 200);
    std::string markup;
    while (markup.size() < 60 * 1024)
        markup += "[font color='ffffff' size='30']活动公告：本周末双倍金币，欢迎参加。[/font][br/]";
    // A frame carries at most the receive buffer, so the markup is laid out as a content reply's is.
    for (auto _ : state) notices->showContent(markup);
    state.counters["bytes"] = double(markup.size());
    eng::Director::destroyInstance();
}
BENCHMARK(BM_NoticeSixtyKilobytesTwice)->Unit(benchmark::kMillisecond);
