#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "support/FrameCodec.h"

// The walk over every routing row: each row of each receiver's table (MsgRoutes) has a sample, a
// well-formed frame that reaches the row in a state the row acts in. The walk delivers the sample
// cut at every length, and over-counted where it carries a list, through the real route: each
// such frame must leave what the player sees, what the client holds and what it sends as it was,
// with exactly one drop line in the log; the whole sample then must change something (what the
// row shows, where it names it) and be read without a drop line.
//
// A test file adds the samples of its rows and walks them in its own fixture:
//
//     const std::vector<test::RouteSample>& shopSamples() {
//         static const std::vector<test::RouteSample> kSamples = {
//             {"the lobby", Msg::ChargeMenu, Msg::ChargeMenu, chargeMenuPayload(), {overCountedMenu()}, "lobby"},
//         };
//         return kSamples;
//     }
//     const bool kShopRows = test::addRouteSamples(shopSamples());
//     class ShopRouteWalk : public ShopLobbyFixture, public ::testing::WithParamInterface<test::RouteSample> {};
//     TEST_P(ShopRouteWalk, ACutFrameChangesNothing) { enterState(GetParam().state); walkRoute(GetParam()); }
//     INSTANTIATE_TEST_SUITE_P(Rows, ShopRouteWalk, ::testing::ValuesIn(shopSamples()), test::routeSampleName);
namespace test {

struct RouteSample {
    // The row: its table's receiver name (MsgRoutes::receiver()) and its key.
    std::string table;
    int key = 0;
    // The frame that reaches the row: its type (Msg::RootResult for a root result, Msg::CommonEvent
    // for an event kind, Msg::UserResult for a user-result kind, ...) and a well-formed payload.
    int type = 0;
    Bytes payload;
    // The payload with a list's count raised past the entries it carries, one per list (none when
    // the payload carries no list).
    std::vector<Bytes> overCounted;
    // The state the row acts in, as the walking fixture names it ("lobby", "charge centre open",
    // "mid-hand", ...): the fixture brings it about before the walk.
    std::string state;
    // Where the row's message keeps a short tail as absent fields: cuts at this length or more are
    // read as sound frames and not walked (0: every cut is a drop).
    size_t keptFrom = 0;
    // False where the row's message carries nothing the client keeps (a list read and dropped): its
    // whole sample must then change nothing either, and be read without a drop line.
    bool acts = true;
    // What the whole sample shows where rows of one table differ only in that: pieces of the state
    // digest (a label's text, a window's class and tag), each absent before and present after.
    std::vector<std::string> shows = {};
    // Where rows differ in how long they show it (a toast): the first piece shown is still there
    // after this many seconds and gone a quarter of a second later (0: not checked).
    float shownFor = 0;
};

// How a failing walk names its sample.
inline void PrintTo(const RouteSample& sample, std::ostream* os) {
    *os << sample.table << " / " << sample.key << " in state \"" << sample.state << "\"";
}

// Adds samples to the registry that the walk's coverage test reads; returns true so that it can
// initialise a file-level constant.
bool addRouteSamples(const std::vector<RouteSample>& samples);
const std::vector<RouteSample>& routeSamples();

// A test name for a sample: its table and key ("the_lobby_ChargeMenu").
std::string routeSampleName(const ::testing::TestParamInfo<RouteSample>& info);

}  // namespace test
