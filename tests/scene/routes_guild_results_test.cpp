// The lobby's rows for a guild management result that succeeded, one per result kind, walked with
// their samples: a cut frame changes nothing and leaves one drop line, the whole one shows the
// result, asks the guild again or changes the guild the player holds.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgTypes.h"
#include "scene/ShopLobbyFixture.h"
#include "scene/SocialPayloads.h"
#include "support/RouteWalk.h"

namespace {

const char* const kResults = "the lobby's guild results";
constexpr int kOwn = 31;
constexpr int kOther = 40;

test::RouteSample result(int kind, int target, const char* state = "lobby", int value = 0) {
    return {kResults, kind, Msg::GuildManage, socialtest::guildManage(target, kind, 1, "done", value).bytes(), {},
            state};
}

const std::vector<test::RouteSample>& samples() {
    static const std::vector<test::RouteSample> kSamples = {
        result(GuildResult::Renamed, kOwn),
        result(GuildResult::NoticeChanged, kOwn),
        // The guild applied to stands where the command named it.
        result(GuildResult::Applied, kOwn, "guild applied to"),
        result(GuildResult::Left, kOwn, "in a guild"),
        result(GuildResult::JoinAnswered, kOwn),
        result(GuildResult::Removed, kOther),
        result(GuildResult::DeputyRank, kOther, "lobby", 2),
        result(GuildResult::LeveledUp, kOwn),
        result(GuildResult::HandedOver, kOther),
        result(GuildResult::Notice10, kOwn),
        result(GuildResult::Contributed, kOwn),
        result(GuildResult::Muted, kOther, "lobby", 2),
        result(GuildResult::Notice13, kOwn),
    };
    return kSamples;
}

const bool kRows = test::addRouteSamples(samples());

class GuildResultRouteWalk : public shoptest::LobbyFixture,
                             public ::testing::WithParamInterface<test::RouteSample> {
protected:
    void SetUp() override {
        shoptest::LobbyFixture::SetUp();
        UserData::getInstance()->setUserID(kOwn);
        startLobby();
    }

    void enterState(const std::string& state) {
        UserData* u = UserData::getInstance();
        if (state == "lobby") {
        } else if (state == "in a guild") {
            u->myGuild.guildId = 5;
        } else if (state == "guild applied to") {
            GuildInfoStruct g;
            g.guildId = 5;
            u->guildList = {g};
            u->lastGuildArg1 = 0;
            u->lastGuildArg2 = 5;
        } else {
            FAIL() << "no such state: " << state;
        }
        stepSeconds(0.5f);
    }
};

TEST_P(GuildResultRouteWalk, ACutFrameChangesNothing) {
    enterState(GetParam().state);
    walkRoute(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, GuildResultRouteWalk, ::testing::ValuesIn(samples()), test::routeSampleName);

}  // namespace
