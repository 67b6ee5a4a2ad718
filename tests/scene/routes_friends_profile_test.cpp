// The friends window's and the profile's own rows walked with their samples: the replies the
// friends window reads at the card table, its gift results, and the profile's icon lists. A cut or
// over-counted frame changes nothing and leaves one drop line; the whole one changes what the
// player sees, holds or sends.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Social/FriendLayer.h"
#include "scene/ProfilePayloads.h"
#include "scene/ShopLobbyFixture.h"
#include "scene/SocialPayloads.h"
#include "scene/TableFlowFixture.h"
#include "support/RouteWalk.h"

namespace {

using test::Bytes;
using test::PayloadWriter;
using test::RouteSample;

// These must match the receiver() names of the route tables letter for letter, since the coverage
// tests pair samples with rows by name and key.
const char* const kFriendsWindow = "the friends window";
const char* const kGiftResults = "the friends window's results";
const char* const kIconLists = "the profile's icon lists";

// The payload with the 16-bit count at `offset` (written as `was`) raised to `now`.
Bytes raised(const PayloadWriter& w, size_t offset, int was, int now) {
    // Works on a copy and leaves the entries alone, so the frame claims more than it carries. The
    // count is stored low byte first: raising 2 to 9 turns 02 00 into 09 00.
    Bytes b = w.bytes();
    EXPECT_LT(offset + 1, b.size());
    // The check above does not stop the function, so this return keeps the reads below inside the
    // buffer. The bytes then go back unraised.
    if (offset + 1 >= b.size()) return b;
    // Guards the offset: if the payload's layout moves, the bytes found here no longer read as the
    // old count and the test says so.
    EXPECT_EQ(int(b[offset] | (b[offset + 1] << 8)), was) << "no count of " << was << " at " << offset;
    b[offset] = uint8_t(now & 0xFF);
    b[offset + 1] = uint8_t((now >> 8) & 0xFF);
    return b;
}

// Builds a result frame. The type goes out as three bytes, highest first, so 0x012345 would be 01
// 23 45. In the gift samples reasonType equals the row's key, 8 or 7.
Bytes root(int type, int userId, int result, const std::string& reason, int reasonType) {
    PayloadWriter w;
    w.writeUnsignedChar(uint8_t(type >> 16)).writeUnsignedChar(uint8_t(type >> 8)).writeUnsignedChar(uint8_t(type));
    w.writeInt(userId).writeChar(int8_t(result)).writeString(reason).writeShort(int16_t(reasonType));
    return w.bytes();
}

// ---- the friends window at the card table

const std::vector<RouteSample>& tableSamples() {
    // Built on the first call, so it is ready for both the registration and the parameter list
    // below, whichever global asks first. Both get the same vector.
    static const std::vector<RouteSample> kSamples = [] {
        PayloadWriter applications = socialtest::applications(2, socialtest::applicants(2, 4001, 1));
        // Two players are written and their count stands at byte 5, while the applications' count
        // stands at byte 2. Both are raised to 9 with two entries behind them.
        PayloadWriter players = socialtest::players(1, 50, 2, {socialtest::player(4001), socialtest::player(4002)});
        return std::vector<RouteSample>{
            {kFriendsWindow, Msg::FriendApplications, Msg::FriendApplications, applications.bytes(),
             {raised(applications, 2, 2, 9)}, "friends open"},
            {kFriendsWindow, Msg::FriendPage, Msg::FriendPage, players.bytes(), {raised(players, 5, 2, 9)},
             "friends open"},
        };
    }();
    return kSamples;
}

const bool kTableRows = test::addRouteSamples(tableSamples());

class FriendsAtTableRouteWalk : public tabletest::TableFlow, public ::testing::WithParamInterface<RouteSample> {};

TEST_P(FriendsAtTableRouteWalk, ACutOrOverCountedFrameChangesNothing) {
    GameBasicScene* table = enterTable();
    ASSERT_NE(table, nullptr);
    // The samples' "friends open" state is set up by hand here: the window is opened in its
    // card-table mode and given half a second before the frames are walked.
    table->addChild(FriendLayer::createWithOpenType(FriendLayer::kOpenAtTable), 200, kTableFriends);
    stepSeconds(0.5f);
    walkRoute(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, FriendsAtTableRouteWalk, ::testing::ValuesIn(tableSamples()), test::routeSampleName);

// ---- the gift results and the icon lists in the lobby

constexpr int kOwn = 31;

const std::vector<RouteSample>& lobbySamples() {
    static const std::vector<RouteSample> kSamples = [] {
        // All three lists travel as HeadShop. The last number in each entry, 1, 2 or 3, matches
        // the key its sample is filed under. The count of 1 stands at byte 12 and is raised to 9;
        // the gift results carry no such count, so their list is empty.
        PayloadWriter heads = profiletest::iconList(3, 2705, {{1, "1", 1, 1}});
        PayloadWriter frames = profiletest::iconList(3, 2705, {{2705, "2705", 1, 2}});
        PayloadWriter figures = profiletest::iconList(3, 2705, {{5, "5", 1, 3}}, "5");
        return std::vector<RouteSample>{
            {kGiftResults, 8, Msg::RootResult, root(Msg::FriendOperation, kOwn, 0, "300", 8), {}, "friends open"},
            {kGiftResults, 7, Msg::RootResult, root(Msg::FriendOperation, kOwn, 0, "given", 7), {}, "friends open"},
            {kIconLists, 1, Msg::HeadShop, heads.bytes(), {raised(heads, 12, 1, 9)}, "own profile open"},
            {kIconLists, 2, Msg::HeadShop, frames.bytes(), {raised(frames, 12, 1, 9)}, "own profile open"},
            {kIconLists, 3, Msg::HeadShop, figures.bytes(), {raised(figures, 12, 1, 9)}, "own profile open"},
        };
    }();
    return kSamples;
}

const bool kLobbyRows = test::addRouteSamples(lobbySamples());

// Walks the lobby samples. Each one names the window it needs, and enterState() opens it before
// the frames are sent.
class FriendsProfileRouteWalk : public shoptest::LobbyFixture, public ::testing::WithParamInterface<RouteSample> {
protected:
    void SetUp() override {
        shoptest::LobbyFixture::SetUp();
        // The user and gold are set before the lobby starts. The id is the one the result frames
        // carry and the one the profile is opened for, so both concern the player's own account.
        UserData::getInstance()->setUserID(kOwn);
        UserData::getInstance()->setGameGold("1000");
        startLobby();
    }

    void open(eng::Node* window, int tag) {
        ASSERT_NE(window, nullptr);
        window->setPosition(eng::Vec2::ZERO);
        scene()->addChild(window, 200, tag);
    }

    void enterState(const std::string& state) {
        // The names must match the samples' state texts exactly. An unknown one fails and returns
        // before the wait.
        if (state == "friends open")
            open(FriendLayer::createWithOpenType(FriendLayer::kOpenInLobby), LobbyTag::Friends);
        else if (state == "own profile open")
            open(UserInfoLayer2::createWithUserid(std::to_string(kOwn), -2), LobbyTag::Profile);
        else
            FAIL() << "no such state: " << state;
        stepSeconds(0.5f);
    }
};

TEST_P(FriendsProfileRouteWalk, ACutOrOverCountedFrameChangesNothing) {
    enterState(GetParam().state);
    walkRoute(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, FriendsProfileRouteWalk, ::testing::ValuesIn(lobbySamples()), test::routeSampleName);

}  // namespace
