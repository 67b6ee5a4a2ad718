// The profile's picture and honour windows built over 1,000 entries each, headless, every cell
// built again and shown (target: under 16 ms each; their removal is not timed), and honour-list replies with hostile counts read and
// dropped by the profile window (target: under 1 ms each).
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQBTools/LogUtil.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Profile/HeadFrameDialog.h"
#include "View/Profile/HonorDialog.h"
#include "View/Profile/UserInfoLayer2.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "ui/ListView.h"

namespace {

// The head shop over a list the benchmark gives it.
struct BenchProfile : UserInfoLayer2 {
    // Replaces the inherited list directly, so the shop can be built without a list reply being
    // read.
    void fill(const std::vector<HeadShopStruct>& list) { headShopList = list; }
};

// Hands every frame to the open profile's honour reader.
struct Receiver : eng::Scene, NetRecvExecute {
    bool init() override { return eng::Scene::init(); }
    void onMsgRecv(int) override {
        // With no profile open the frame's payload is left unread.
        if (profile) profile->parseUserHonorList();
    }
    // Not owned. BM_HostileHonourList sets it and clears it before removing the profile, so no
    // later frame reaches a deleted window.
    UserInfoLayer2* profile = nullptr;
};

// The window's sheet as the game ships it: frames of plausible sizes.
void addFrame(const std::string& name, float width, float height) {
    // The frame has a rectangle and a size but no texture, which is enough for laying out cells
    // headless. The release at the end gives up the reference that new created, so the frame is
    // not to be used here after it.
    auto* frame = new eng::SpriteFrame();
    frame->setRect(eng::Rect(0, 0, width, height));
    frame->setOriginalSize(eng::Size(width, height));
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    frame->release();
}

// Runs its body once and hands the same scene to every benchmark in this file. The sheet's frames
// are registered first, before any window can ask for them by name.
Receiver* setUp() {
    static Receiver* receiver = nullptr;
    if (receiver) return receiver;
    const struct {
        const char* name;
        float w, h;
    } frames[] = {{"user_item_bg.png", 1228, 284},   {"user_name_bg.png", 420, 62},  {"user_seek_bg.png", 420, 48},
                  {"user_seek_pro.png", 420, 48},    {"Common2Button1.png", 260, 90}, {"Common2Close.png", 90, 90},
                  {"user_icon_star0.png", 180, 50}, {"user_icon_star1.png", 180, 50}, {"user_icon_star2.png", 180, 50},
                  {"user_icon_star3.png", 180, 50}, {"user_head_lock.png", 40, 40},  {"UserInfoHeadBg.png", 170, 230},
                  {"user_icon_using.png", 120, 60}, {"Common2Button0.png", 300, 100}};
    for (const auto& f : frames) addFrame(f.name, f.w, f.h);
    eng::setConsoleSink([](const std::string&) {});
    LogUtil::getInstance()->setEnable(false);
    ZQNetWorkManager::getInstance()->Connect("", 0);
    ZQNetWorkManager::getInstance()->m_IsNotLogin = false;
    // The honour replies below carry the same id, and the profile reading them is created for it.
    UserData::getInstance()->setUserID(700);
    GameGlobalDataManager::getInstance()->setCurSceneType(2);
    receiver = eng::createAutoreleased<Receiver>();
    receiver->retain();
    eng::Director::getInstance()->runWithScene(receiver);
    eng::Director::getInstance()->step(0);
    return receiver;
}

// Makes n distinct entries of one kind. Entry 4, for example, has shop id 904, price 104, price
// type 1, is owned and shows picture "2705". Every third entry, starting with the first, is not
// owned, so both states are built.
std::vector<HeadShopStruct> entries(int n, int kind) {
    std::vector<HeadShopStruct> list(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        HeadShopStruct& e = list[size_t(i)];
        e.ShopID = 900 + i;
        e.ItemID = i;
        e.Price = 100 + i;
        e.PriceType = 1 + i % 2;
        e.ItemName = "头像" + std::to_string(i);
        e.Owned = i % 3 ? 1 : 0;
        e.ListKind = kind;
        e.PicID = std::to_string(2701 + i);
    }
    return list;
}

void BM_HeadShopThousandEntries(benchmark::State& state) {
    Receiver* scene = setUp();
    BenchProfile* profile = eng::createAutoreleasedWith<BenchProfile>([](BenchProfile* p) { return p->init(); });
    scene->addChild(profile, 200, 1005);
    // Filled once: the loop rebuilds the window from this list on every pass.
    profile->fill(entries(1000, 1));
    for (auto _ : state) {
        profile->createHeadShopDialog();
        profile->reflashView();
        // The next reply replaces the shop; its going is not part of the building.
        state.PauseTiming();
        // Looked up by tag, since createHeadShopDialog's result is not kept here. Without the
        // removal each pass would start with the previous shop still in place.
        if (eng::Node* shop = profile->getChildByTag(UserInfoLayer2::kHeadShopTag)) shop->removeFromParent();
        // Stepped while the clock is paused, so work that the removal leaves for the next step is
        // not timed either.
        eng::Director::getInstance()->step(0);
        state.ResumeTiming();
    }
    // Every pass has removed its shop, so one more is built for the count to be checked on.
    profile->createHeadShopDialog();
    profile->reflashView();
    if (!profile->getpHeadListView() || profile->getpHeadListView()->getItemsCount() != 1000u)
        state.SkipWithError("not 1,000 heads");
    // The scene is shared, so the profile is taken out before the next benchmark uses it.
    profile->removeFromParent();
    eng::Director::getInstance()->step(0);
}
BENCHMARK(BM_HeadShopThousandEntries)->Unit(benchmark::kMillisecond);

void BM_FrameChooserThousandEntries(benchmark::State& state) {
    Receiver* scene = setUp();
    const std::vector<HeadShopStruct> list = entries(1000, 2);
    size_t rows = 0;
    for (auto _ : state) {
        // The chosen id 2705 belongs to entry 4 of the list, so the chooser opens with a selection
        // that exists.
        HeadFrameDialog* d = HeadFrameDialog::create(list, 2705);
        scene->addChild(d, 1000, 25);
        // Read before the removal below, after which d may no longer be valid.
        rows = d->getFrameListView()->getItemsCount();
        state.PauseTiming();
        d->removeFromParent();
        eng::Director::getInstance()->step(0);
        state.ResumeTiming();
    }
    // Four frames share a row: 1000 / 4 = 250.
    if (rows != 250u) state.SkipWithError("not 250 rows of frames");
    eng::Director::getInstance()->step(0);
}
BENCHMARK(BM_FrameChooserThousandEntries)->Unit(benchmark::kMillisecond);

void BM_HonorDialogThousandEntries(benchmark::State& state) {
    Receiver* scene = setUp();
    std::vector<HonorInfoListCell> list(1000);
    for (int i = 0; i < 1000; ++i) {
        HonorInfoListCell& h = list[size_t(i)];
        h.honorId = i;
        // Levels run through 1 to 3 and statuses through 0 to 2 in step, so the list mixes three
        // level and status pairs.
        h.level = 1 + i % 3;
        h.status = i % 3;
        h.progress = i;
        h.target = 1000;
        h.name = "荣誉" + std::to_string(i);
        h.desc = "说明";
        h.icon = "30002";
        h.awardNum = 2;
        // Two rewards per honour, matching awardNum, so 2,000 reward entries are handed over in
        // all.
        h.awardList = {AwardListCell{5, "t", "1101", "", 0, 0}, AwardListCell{10, "t", "1102", "", 0, 0}};
    }
    size_t items = 0;
    for (auto _ : state) {
        HonorDialog* d = HonorDialog::create(list, true);
        scene->addChild(d, 1000, 26);
        items = d->getListView()->getItemsCount();
        state.PauseTiming();
        d->removeFromParent();
        eng::Director::getInstance()->step(0);
        state.ResumeTiming();
    }
    // One list item per honour, unlike the chooser's rows of four.
    if (items != 1000u) state.SkipWithError("not 1,000 honours");
    eng::Director::getInstance()->step(0);
}
BENCHMARK(BM_HonorDialogThousandEntries)->Unit(benchmark::kMillisecond);

// A server frame: 16-bit length, two sequence bytes, type 1.1.39, payload.
std::vector<uint8_t> honourFrame(const std::vector<uint8_t>& payload) {
    // Counts the three type bytes and the payload; the length itself and the sequence bytes are
    // outside it. The 10-byte body of the short hostile list gives n = 13 and a frame of 17 bytes.
    const size_t n = 3 + payload.size();
    std::vector<uint8_t> out;
    out.reserve(7 + payload.size());
    for (uint8_t b : {uint8_t(n & 0xFF), uint8_t(n >> 8), uint8_t(1), uint8_t(0), uint8_t(1), uint8_t(1), uint8_t(39)})
        out.push_back(b);
    for (uint8_t b : payload) out.push_back(b);
    return out;
}
// Appends to p, low byte first, so a body can be written as a run of calls.
void le32(std::vector<uint8_t>& p, int v) {
    for (int i = 0; i < 4; ++i) p.push_back(uint8_t(v >> (8 * i)));
}
void le16(std::vector<uint8_t>& p, int v) {
    p.push_back(uint8_t(v));
    p.push_back(uint8_t(v >> 8));
}

// Counts no frame can carry: 32,767 honours in a short body, and one honour announcing 32,767
// rewards after a full body of honours.
void BM_HostileHonourList(benchmark::State& state) {
    Receiver* scene = setUp();
    UserInfoLayer2* profile = UserInfoLayer2::createWithUserid("700", -2);
    scene->addChild(profile, 200, 1005);
    // From here on dispatched frames reach this profile's honour reader.
    scene->profile = profile;
    std::vector<uint8_t> many;
    // The body ends right after the count, so not even the first of the announced honours is
    // there.
    le32(many, 700), le32(many, 0), le16(many, 32767);
    std::vector<uint8_t> rewards;
    le32(rewards, 700), le32(rewards, 0), le16(rewards, 1200);
    // Each honour takes 22 bytes, which makes the body 10 + 1200 * 22 = 26,410 bytes.
    for (int i = 0; i < 1200; ++i) {
        le32(rewards, i);
        rewards.push_back(1);
        le16(rewards, 0), le16(rewards, 0), le16(rewards, 0);
        rewards.push_back(0);
        le32(rewards, 1), le32(rewards, 2);
        // The impossible reward count is the body's last field, so the reader has to work through
        // all 1,200 honours before meeting it. This is the expensive way to be refused.
        le16(rewards, i == 1199 ? 32767 : 0);
    }
    const std::vector<uint8_t> frames[] = {honourFrame(many), honourFrame(rewards)};
    SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket();
    int k = 0;
    for (auto _ : state) {
        // The two frames take turns, so the reported time is an average over the short and the
        // long one.
        const std::vector<uint8_t>& f = frames[k++ % 2];
        socket->ResetRecvBuffer();
        socket->InjectRecvBytes(f.data(), long(f.size()));
        scene->dispatchBufferedFrame();
    }
    // A refused list must leave no honour window behind.
    if (profile->getChildByTag(UserInfoLayer2::kHonorTag)) state.SkipWithError("a hostile list opened a dialog");
    // Cleared before the removal, so the scene never holds a pointer to a profile that is gone.
    scene->profile = nullptr;
    profile->removeFromParent();
    eng::Director::getInstance()->step(0);
}
BENCHMARK(BM_HostileHonourList)->Unit(benchmark::kMicrosecond);

}  // namespace
