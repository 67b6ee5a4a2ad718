#pragma once
// Server payloads the shop's scene tests share.
#include <cstdint>
#include <vector>
#include "support/FrameCodec.h"

namespace shoptest {

// A quick-charge menu reply 100.1.16 of gold, one item per channel type, each with one reward.
inline test::PayloadWriter quickMenu(const std::vector<int>& types) {
    test::PayloadWriter w;
    w.writeChar(2).writeChar(3).writeString("gold").writeChar(2).writeInt(0).writeInt(600).writeShort(int16_t(types.size()));
    for (size_t i = 0; i < types.size(); ++i) {
        w.writeInt(70 + int(i)).writeString("n").writeString("").writeChar(int8_t(types[i])).writeString("");
        w.writeString("gp.q").writeInt(0).writeInt(0).writeInt(5000).writeInt(0).writeString("").writeString("");
        w.writeInt(0).writeChar(1).writeInt(1101).writeString("card").writeInt(2).writeInt(0).writeString("1101");
    }
    return w;
}

}  // namespace shoptest
