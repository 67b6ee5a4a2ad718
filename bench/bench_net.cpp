// Frames decoded and dispatched per second, and request frames written per second.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "BaseCore/ZQBTools/LogUtil.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgLordGameRequest.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Ref.h"

namespace {

// Reads an int and then a string from each message it is given, the layout the 7.1.3 frames below
// are written in. DoNotOptimize keeps the compiler from dropping reads whose results nobody uses.
struct Receiver : eng::Scene, NetRecvExecute {
    bool init() override { return eng::Scene::init(); }
    void onMsgRecv(int) override {
        SocketClient* s = ZQNetWorkManager::getInstance()->getCurSocket();
        benchmark::DoNotOptimize(s->ReadInt());
        benchmark::DoNotOptimize(s->ReadString());
    }
};

// A server frame: 16-bit length, two sequence bytes, type, payload.
void appendFrame(std::vector<uint8_t>& out, int a, int b, int c, const std::vector<uint8_t>& payload) {
    // The length counts the three type bytes and the payload, not itself or the two sequence
    // bytes. An empty payload gives 3 and a frame of 7 bytes in all. Only 16 bits are written, so
    // a payload above 65,532 bytes would get a wrapped length.
    size_t L = 3 + payload.size();
    out.push_back(uint8_t(L & 0xFF));
    out.push_back(uint8_t(L >> 8));
    out.push_back(1);
    out.push_back(0);
    out.push_back(uint8_t(a));
    out.push_back(uint8_t(b));
    out.push_back(uint8_t(c));
    out.insert(out.end(), payload.begin(), payload.end());
}

// Low byte first: 500 becomes F4 01 00 00.
std::vector<uint8_t> le32(int v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

// A 16-bit byte count, low byte first, then the bytes without a terminator. The three-byte card
// string becomes 03 00 13 23 33, and an empty string is just two zero bytes.
std::vector<uint8_t> text(const std::string& s) {
    std::vector<uint8_t> out(s.size() + 2);
    out[0] = uint8_t(s.size());
    out[1] = uint8_t(s.size() >> 8);
    for (size_t i = 0; i < s.size(); ++i) out[i + 2] = uint8_t(s[i]);
    return out;
}

// Keep-alives, table plays for the scene and gold events for the global handler, in turn.
std::vector<uint8_t> mixedStream(int frames) {
    std::vector<uint8_t> out;
    // 300 frames give 100 of each kind. Their sizes are 7, 16 and 33 bytes, so the whole stream is
    // 5,600 bytes.
    for (int i = 0; i < frames; ++i) {
        std::vector<uint8_t> p;
        switch (i % 3) {
            case 0:
                appendFrame(out, 127, 127, 127, {});
                break;
            case 1:
                p = le32(i);
                for (uint8_t x : text("\x13\x23\x33")) p.push_back(x);
                appendFrame(out, 7, 1, 3, p);
                break;
            default:
                // The same id that setUp stores as the user's.
                p = le32(500);
                p.push_back(2);
                p.push_back(0);
                for (uint8_t x : le32(0)) p.push_back(x);
                for (uint8_t x : text(std::to_string(1000 + i))) p.push_back(x);
                for (uint8_t x : le32(0)) p.push_back(x);
                for (uint8_t x : le32(0)) p.push_back(x);
                for (uint8_t x : text("")) p.push_back(x);
                appendFrame(out, 0, 0, 7, p);
        }
    }
    return out;
}

// Prepares the singletons and the running scene once for all benchmarks in this file. The library
// may call a benchmark function several times while it settles the iteration count, so later calls
// return the same receiver and change nothing.
Receiver* setUp() {
    static Receiver* receiver = nullptr;
    if (receiver) return receiver;
    eng::setConsoleSink([](const std::string&) {});
    // The shipped configuration writes no log ("vexel.tavin.writelog" false).
    LogUtil::getInstance()->setEnable(false);
    ZQNetWorkManager::getInstance()->Connect("", 0);
    ZQNetWorkManager::getInstance()->m_IsNotLogin = false;
    UserData::getInstance()->setUserID(500);
    GameGlobalDataManager::getInstance()->setCurSceneType(3);
    receiver = eng::createAutoreleased<Receiver>();
    // The static pointer outlives the autorelease pool, so it needs a reference of its own; that
    // reference is kept until the process ends.
    receiver->retain();
    eng::Director::getInstance()->runWithScene(receiver);
    // The scene's first step is taken here, outside the timed loops.
    eng::Director::getInstance()->step(0);
    return receiver;
}

void BM_DecodeAndDispatch(benchmark::State& state) {
    Receiver* receiver = setUp();
    SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket();
    std::vector<uint8_t> stream = mixedStream(300);
    int64_t frames = 0;
    for (auto _ : state) {
        // Every pass decodes the same bytes from the start. The reset has to come before the
        // injection, or it would throw away the new frames.
        socket->ResetRecvBuffer();
        socket->InjectRecvBytes(stream.data(), long(stream.size()));
        while (receiver->dispatchBufferedFrame() == NetRecvExecute::FrameResult::Dispatched) ++frames;
    }
    // Counts only frames reported as Dispatched. The inner loop stops at the first other result,
    // so a frame that is refused also leaves the rest of its batch uncounted.
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_DecodeAndDispatch);

// The same with the log on: every frame is dumped as hex (the log file is opened per line).
void BM_DecodeAndDispatchLogged(benchmark::State& state) {
    Receiver* receiver = setUp();
    SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket();
    std::vector<uint8_t> stream = mixedStream(300);
    // Has to follow setUp, whose first call switches the log off.
    LogUtil::getInstance()->setEnable(true);
    int64_t frames = 0;
    for (auto _ : state) {
        socket->ResetRecvBuffer();
        socket->InjectRecvBytes(stream.data(), long(stream.size()));
        while (receiver->dispatchBufferedFrame() == NetRecvExecute::FrameResult::Dispatched) ++frames;
    }
    // setUp returns early from now on and would not switch the log off again, so without this line
    // the later benchmarks would be timed with logging.
    LogUtil::getInstance()->setEnable(false);
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_DecodeAndDispatchLogged);

// One large frame (a 30 KB string) split into pieces that arrive one by one.
void BM_LargeFrameInPieces(benchmark::State& state) {
    Receiver* receiver = setUp();
    SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket();
    std::vector<uint8_t> payload = le32(1);
    std::vector<uint8_t> big = text(std::string(30000, 'x'));
    payload.insert(payload.end(), big.begin(), big.end());
    std::vector<uint8_t> stream;
    appendFrame(stream, 7, 1, 3, payload);
    for (auto _ : state) {
        socket->ResetRecvBuffer();
        // The stream is 30,013 bytes: 7 of header, 4 for the int, 2 for the string length and
        // 30,000 of text. That makes 21 pieces, twenty of 1,460 bytes and a last one of 813.
        for (size_t off = 0; off < stream.size(); off += 1460) {
            size_t n = std::min<size_t>(1460, stream.size() - off);
            socket->InjectRecvBytes(stream.data() + off, long(n));
            // Tried after every piece, so the cost of finding the frame still incomplete is timed
            // 20 times for each completed frame.
            receiver->dispatchBufferedFrame();
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}
BENCHMARK(BM_LargeFrameInPieces);

void BM_WritePlayRequest(benchmark::State& state) {
    // Called for its effects only; the receiver is not needed to write requests.
    setUp();
    for (auto _ : state) MsgLordGameRequest::sendTurnOutPoker("\x13\x23\x33\x43\x14", "\x13\x23\x33\x43\x14", 7, 5);
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_WritePlayRequest);

void BM_WriteNicknameRecord(benchmark::State& state) {
    setUp();
    for (auto _ : state) MsgCommonRequest::sendRequestNickName("a player");
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_WriteNicknameRecord);

}  // namespace
