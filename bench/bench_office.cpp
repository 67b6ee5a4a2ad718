// The office readers at the largest counts a frame holds, and cut short: the task list (1.1.73,
// 700 tasks with their four passes and a card) and the privileges (1.1.81, 2,300 cells), each read
// from the frame being dispatched. Target: each under 1 ms.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Office/OfficeRead.h"

namespace {

// Builds a payload field by field. Each call returns the object itself, so a record can be written
// as one chain in wire order.
struct Bytes {
    std::vector<unsigned char> b;
    Bytes& i8(int v) { return put(uint32_t(v), 1); }
    Bytes& i16(int v) { return put(uint32_t(v), 2); }
    Bytes& i32(int v) { return put(uint32_t(v), 4); }
    Bytes& str(const std::string& s) {
        i16(int(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& put(uint32_t v, int n) {
        // Low byte first, and the bits above n bytes are dropped: i16(700) writes BC 02. Taking v
        // as unsigned keeps the shifts well defined for negative input.
        for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
};

// The fields of a task are spread over four passes of 29, 1, 4 and 12 bytes, with the card between
// the third and the fourth. For 700 tasks this gives 10 + 700 * 46 + 37 = 32,247 bytes.
Bytes taskList(int tasks) {
    Bytes w;
    w.i32(1).i32(500).i16(tasks);
    for (int i = 0; i < tasks; ++i) w.i32(i).i8(0).i32(1).i32(2).i32(i).i8(i % 2).i32(10).i32(3).i8(2).str("");
    for (int i = 0; i < tasks; ++i) w.i8(0);
    for (int i = 0; i < tasks; ++i) w.i32(0);
    w.i8(0).i8(0).str("").i32(0).i16(1).i32(10011302).i32(5).i32(3).str("1101").str("card").str("d");
    for (int i = 0; i < tasks; ++i) w.i32(0).i32(1).i32(0);
    return w;
}

// An 8-byte head, 14 bytes per cell and two closing 16-bit zeros: 2,300 cells take 32,212 bytes.
Bytes privileges(int cells) {
    Bytes w;
    w.i16(0).i8(1).str("").i8(0).i16(cells);
    for (int i = 0; i < cells; ++i) w.i8(1).i8(3).str("").i32(i).str("").i32(i);
    w.i16(0).i16(0);
    return w;
}

// Reads the payload (cut to `length` bytes when given) as the frame being dispatched.
template <class Read>
void run(benchmark::State& state, const Bytes& payload, long length, Read read) {
    ZQNetWorkManager::destroyInstance();
    SocketClient& s = recvFrame();
    const long n = length < 0 ? long(payload.b.size()) : length;
    // A payload that does not fit is reported as an error instead of being timed as a shortened
    // one.
    if (n > SocketClient::kBufferSize - 8) {
        state.SkipWithError("larger than a frame");
        return;
    }
    bool whole = false;
    for (auto _ : state) {
        s.ClearRecvBuffer();
        s.InjectRecvBytes(payload.b.data(), n);
        // Only the payload was injected, without length, sequence or type bytes, so the frame's
        // extent is declared by hand. The reader has to run between BeginFrame and EndFrame.
        s.BeginFrame(n);
        whole = read();
        s.EndFrame();
        benchmark::DoNotOptimize(whole);
    }
    // A full payload has to be accepted and a cut one refused. Only the verdict of the last pass
    // is looked at, which is enough because every pass reads the same bytes.
    if (whole != (length < 0)) state.SkipWithError("the reader's verdict is not the expected one");
    state.counters["bytes"] = double(n);
    ZQNetWorkManager::destroyInstance();
}

bool readTasks() {
    OfficeRead::TaskListReply r;
    // The second condition catches a reader that reports success without having stored a task.
    return OfficeRead::taskList(r, true) && !r.tasks.empty();
}

bool readPrivileges() {
    OfficeRead::PrivilegeReply r;
    return OfficeRead::privileges(r) && !r.cells.empty();
}

}  // namespace

static void BM_OfficeTaskListFull(benchmark::State& state) { run(state, taskList(700), -1, readTasks); }
static void BM_OfficeTaskListCut(benchmark::State& state) {
    const Bytes p = taskList(700);
    // Five bytes less removes the last int of the final task and one byte of the int before it, so
    // the shortage shows only at the very end of the fourth pass.
    run(state, p, long(p.b.size()) - 5, readTasks);
}
static void BM_OfficePrivilegesFull(benchmark::State& state) { run(state, privileges(2300), -1, readPrivileges); }
static void BM_OfficePrivilegesCut(benchmark::State& state) {
    const Bytes p = privileges(2300);
    // Three bytes less leaves all 2,300 cells whole and cuts into the two closing counts.
    run(state, p, long(p.b.size()) - 3, readPrivileges);
}
BENCHMARK(BM_OfficeTaskListFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfficeTaskListCut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfficePrivilegesFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfficePrivilegesCut)->Unit(benchmark::kMicrosecond);
