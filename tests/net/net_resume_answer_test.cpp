// Back at the table after a cut, only a server that holds the session answers the way back. Servers
// that answer the re-connection's handshake, keep the line open and hold no session are given up
// within the limit, with one dialog, and the table asks them nothing on its own meanwhile.
#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <string>
#include "BaseCore/CommDialog.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "RunWatcher.h"
#include "TablePlayer.h"
#include "View/GameScene/GameBasicScene.h"
#include "base/Configuration.h"
#include "net/PlayerFixture.h"
#include "support/TestServer.h"

namespace {

struct NoSession {
    const char* name;
    test::TestServer::AfterHandshake server;
};

void PrintTo(const NoSession& c, std::ostream* out) { *out << c.name; }

class ResumeWithoutSession : public test::PlayerFixture, public ::testing::WithParamInterface<NoSession> {
protected:
    // Seed 3's first hand with a player at the keyboard who types nothing: his clock decides.
    void sitDown() {
        TablePlayer::Options options;
        options.keyboard = true;
        options.seed = 3;
        options.refusedPlayChance = options.timeOutChance = options.touchChance = 0;
        watchAndPlay(RunWatcher::Options(), options);
        startGame();
        ASSERT_TRUE(runUntil([this] { return running<GameBasicScene>() != nullptr; }, 30.f));
    }
    size_t dialogs() {
        size_t n = 0;
        if (eng::Scene* scene = director()->getRunningScene())
            for (eng::Node* child : scene->getChildren())
                if (dynamic_cast<CommDialog*>(child)) ++n;
        return n;
    }
    int countSaid(const std::string& text, size_t from) {
        const std::string all = said();
        int n = 0;
        for (size_t at = all.find(text, from); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }
};

// The connection is cut at the own grab, its clock running; the client comes back to the same
// address, where now a server holding no session answers.
TEST_P(ResumeWithoutSession, IsGivenUpWithinTheLimitAndTheTableAsksItNothing) {
    ASSERT_NO_FATAL_FAILURE(sitDown());
    ASSERT_TRUE(runUntil([this] { return said().find("choices: grab") != std::string::npos; }, 60.f)) << said();

    test::TestServer other;
    other.setAfterHandshake(GetParam().server);
    // Its echo names another hand: the play id of a trustee request is its third field.
    other.setEchoEdit([](const test::MsgType& type, test::Bytes& payload) {
        if (type == test::MsgType(6, 1, 15) && payload.size() >= 12) payload[8] ^= 0x5A;
    });
    other.attachToDirector();
    eng::Configuration::getInstance()->setValue("vexel.tavin.socketport", eng::Value(int(other.port())));
    const std::string address = "127.0.0.1:" + std::to_string(other.port());
    const size_t cutAt = said().size();
    cut(0.f);

    size_t mostDialogs = 0;
    float gaveUpAt = -1;
    bool asked = false;
    for (float t = 0; t < 100.f; t += kStep) {
        frame();
        // The player asks for trustee in the table's menu (the desktop player waits for the way
        // back): the echo of his request names another hand.
        if (!asked && said().find("waiting for the table", cutAt) != std::string::npos) {
            MsgGameCommonRequest::sendSubstituteRequest(0, 0);
            asked = true;
        }
        mostDialogs = std::max(mostDialogs, dialogs());
        if (gaveUpAt < 0 && said().find("gave up connecting", cutAt) != std::string::npos) gaveUpAt = t;
    }
    const std::string after = said().substr(cutAt);
    ASSERT_GT(gaveUpAt, 0.f) << after;
    EXPECT_LE(gaveUpAt, 70.f) << "given up within 70 s of the cut\n" << after;
    EXPECT_GE(gaveUpAt, 55.f) << "not before the limit\n" << after;
    EXPECT_EQ(mostDialogs, 1u) << after;
    EXPECT_EQ(dialogs(), 1u) << after;

    EXPECT_EQ(countSaid("\nconnected to " + address + ", waiting for the table\n", cutAt), 1) << after;
    EXPECT_EQ(countSaid("\ngave up connecting to " + address + " after 1 attempt: ", cutAt), 1) << after;
    EXPECT_EQ(after.find(" again"), std::string::npos) << after;
    EXPECT_EQ(after.find("back at the table"), std::string::npos) << after;
    EXPECT_EQ(after.find("cannot connect"), std::string::npos) << after;

    // One connection, and nothing on it but its handshake, the player's own request and heartbeats:
    // the clock ran out at the grab and no trustee was asked for it of a server that may have
    // played the turn already.
    EXPECT_EQ(other.connectionCount(), 1);
    ASSERT_TRUE(other.hasFrame());
    EXPECT_TRUE(other.takeFrame().handshake);
    int chosen = 0;
    while (other.hasFrame()) {
        const test::ClientFrame f = other.takeFrame();
        if (f.type == test::MsgType::heartbeat()) continue;
        ASSERT_TRUE(f.type == test::MsgType(6, 1, 15)) << "a request sent while cut\n" << after;
        // Game id, play room id, play id, user id, then on (0) and why: chosen (0) or the clock (1).
        test::PayloadReader r = f.reader();
        for (int i = 0; i < 4; ++i) r.readInt();
        EXPECT_EQ(r.readChar(), 0);
        EXPECT_EQ(r.readChar(), 0) << "trustee asked for by the clock while cut\n" << after;
        ++chosen;
    }
    EXPECT_EQ(chosen, 1) << after;
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ResumeWithoutSession,
    ::testing::Values(NoSession{"EchoingUnderAnotherPlayId", test::TestServer::AfterHandshake::Echo},
                      NoSession{"SendingOnlyKeepAlives", test::TestServer::AfterHandshake::KeepAlivesOnly},
                      NoSession{"SayingSignedInElsewhere", test::TestServer::AfterHandshake::SignedInElsewhere}),
    [](const ::testing::TestParamInfo<NoSession>& info) { return std::string(info.param.name); });

}  // namespace
