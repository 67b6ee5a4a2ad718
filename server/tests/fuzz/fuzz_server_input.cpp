// Whatever a client sends: the frame decoder and the readers, then a hand driven by arbitrary
// requests of the one seat a player holds (calls, grabs, doubling, open hand, plays of any bytes).
#include <cstddef>
#include <cstdint>

#include "Table.h"
#include "Wire.h"

using namespace ddzserver;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t half = size / 2;
    FrameDecoder decoder(4096);
    decoder.feed(data, half);
    ClientFrame f;
    while (decoder.next(f) == FrameDecoder::Result::Frame) {
        Handshake h;
        parseHandshake(f.payload, h);
        Reader r(f.payload);
        while (!r.overrun() && r.remaining() > 0) {
            r.str();
            r.i32();
            r.i8();
        }
    }

    RoomConfig room;
    room.wildcards = size % 2 == 1;
    Table t(room, size, [](int32_t, int, const Bytes&) {});
    TableTiming quick;
    quick.firstBidDelayMs = quick.botDelayMs = quick.redealDelayMs = 0;
    quick.graceMs = 1000000;  // the player's seat moves only by the input
    t.setTiming(quick);
    for (int s = 0; s < 3; ++s) {
        Seat seat;
        seat.userId = 10 + s;
        seat.gold = 1000;
        seat.bot = s != 0;
        t.setSeat(s, seat);
    }
    int64_t now = 0;
    t.startHand(now);
    Reader in(data + half, size - half);
    while (!in.overrun() && in.remaining() > 0 && t.phase() != Table::Phase::Over) {
        int op = int(in.u8() % 7);
        bool yes = in.u8() & 1;
        switch (op) {
            case 0:
                t.call(10, yes, now);
                break;
            case 1:
                t.grab(10, yes, now);
                break;
            case 2:
                t.doubleUp(10, yes, now);
                break;
            case 3:
                t.openHand(10, yes, now);
                break;
            case 4: {
                Bytes played = in.data(), counted = in.data();
                t.play(10, played, counted, now);
                break;
            }
            case 5:
                t.setTrustee(10, yes, now);
                break;
            default:
                break;
        }
        now += 100;
        t.tick(now);
    }
    return 0;
}
