// Back at the table after a cut, only a server that holds the session answers the way back. Servers
// that answer the re-connection's handshake, keep the line open and hold no session are given up
// within the limit, with one dialog, and the table asks them nothing on its own meanwhile.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include "BaseCore/CommDialog.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "RunWatcher.h"
#include "TablePlayer.h"
#include "View/GameScene/GameBasicScene.h"
#include "base/Configuration.h"
#include "net/PlayerFixture.h"
#include "scene/GlobalPayloads.h"
#include "support/TestServer.h"

namespace {

// Seed 3's first hand with a player at the keyboard who types nothing, his clock deciding for him.
// The connection is cut at his grab, its clock running (or once the play is under way), and the
// client comes back to the same address, where another server answers now.
class CutAtTheGrab : public test::PlayerFixture {
protected:
    // What the program has printed when the cut comes.
    virtual const char* cutWhen() const { return "choices: grab"; }
    void SetUp() override {
        test::PlayerFixture::SetUp();
        TablePlayer::Options options;
        options.keyboard = true;
        options.seed = 3;
        options.refusedPlayChance = options.timeOutChance = options.touchChance = 0;
        watchAndPlay(RunWatcher::Options(), options);
        startGame();
        ASSERT_TRUE(runUntil([this] { return said().find(cutWhen()) != std::string::npos; }, 60.f)) << said();
        const std::smatch logOn = matched("logged on as ([0-9]+)");
        ASSERT_FALSE(logOn.empty()) << said();
        ownId = std::stoi(logOn[1]);
    }
    // Points the client at `other` and cuts; then `seconds` of frames, `each` after every one.
    void comeBackTo(test::TestServer& other, float seconds, const std::function<void(float)>& each) {
        other.attachToDirector();
        eng::Configuration::getInstance()->setValue("vexel.tavin.socketport", eng::Value(int(other.port())));
        address = "127.0.0.1:" + std::to_string(other.port());
        cutAt = said().size();
        cut(0.f);
        for (float t = 0; t < seconds; t += kStep) {
            frame();
            mostDialogs = std::max(mostDialogs, dialogs());
            each(t);
        }
    }
    // The player asks for trustee in the table's menu once the connection stands (the desktop player
    // himself waits for the way back).
    void askTrusteeWhenConnected() {
        if (asked || said().find("waiting for the table", cutAt) == std::string::npos) return;
        MsgGameCommonRequest::sendSubstituteRequest(0, 0);
        asked = true;
    }
    size_t dialogs() {
        size_t n = 0;
        if (eng::Scene* scene = director()->getRunningScene())
            for (eng::Node* child : scene->getChildren())
                if (dynamic_cast<CommDialog*>(child)) ++n;
        return n;
    }
    std::smatch matched(const char* pattern) {
        m_all = said();
        std::smatch m;
        std::regex_search(m_all, m, std::regex(pattern));
        return m;
    }
    std::string afterCut() { return said().substr(cutAt); }
    int countAfterCut(const std::string& text) {
        const std::string after = afterCut();
        int n = 0;
        for (size_t at = after.find(text); at != std::string::npos; at = after.find(text, at + 1)) ++n;
        return n;
    }

    int ownId = 0;
    std::string address;
    size_t cutAt = 0;
    size_t mostDialogs = 0;
    bool asked = false;

private:
    std::string m_all;
};

struct NoSession {
    const char* name;
    test::TestServer::AfterHandshake server;
    const char* cutWhen = "choices: grab";
};

void PrintTo(const NoSession& c, std::ostream* out) { *out << c.name; }

class ResumeWithoutSession : public CutAtTheGrab, public ::testing::WithParamInterface<NoSession> {
protected:
    const char* cutWhen() const override { return GetParam().cutWhen; }
};

TEST_P(ResumeWithoutSession, IsGivenUpWithinTheLimitAndTheTableAsksItNothing) {
    test::TestServer other;
    other.setAfterHandshake(GetParam().server);
    // Its echo names another hand: the play id of a trustee request is its third field.
    other.setEchoEdit([](const test::MsgType& type, test::Bytes& payload) {
        if (type == test::MsgType(6, 1, 15) && payload.size() >= 12) payload[8] ^= 0x5A;
    });
    float gaveUpAt = -1;
    comeBackTo(other, 100.f, [&](float t) {
        askTrusteeWhenConnected();
        if (gaveUpAt < 0 && said().find("gave up connecting", cutAt) != std::string::npos) gaveUpAt = t;
    });
    const std::string after = afterCut();
    ASSERT_GT(gaveUpAt, 0.f) << after;
    EXPECT_LE(gaveUpAt, 70.f) << "given up within 70 s of the cut\n" << after;
    EXPECT_GE(gaveUpAt, 55.f) << "not before the limit\n" << after;
    EXPECT_EQ(mostDialogs, 1u) << after;
    EXPECT_EQ(dialogs(), 1u) << after;

    EXPECT_EQ(countAfterCut("\nconnected to " + address + ", waiting for the table\n"), 1) << after;
    EXPECT_EQ(countAfterCut("\ngave up connecting to " + address + " after 1 attempt: "), 1) << after;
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
                      NoSession{"SayingSignedInElsewhere", test::TestServer::AfterHandshake::SignedInElsewhere},
                      NoSession{"SendingOnlyKeepAlivesDuringThePlay", test::TestServer::AfterHandshake::KeepAlivesOnly,
                                "\nright plays "}),
    [](const ::testing::TestParamInfo<NoSession>& info) { return std::string(info.param.name); });

// What a server holding the session sends answers the way back: the hand's restore, or a message
// naming this hand by its play id (the player's own trustee request, taken up).
struct WithSession {
    const char* name;
    // After the handshake's answer: what the server sends, given the own user id; none to echo the
    // client's frames as they came.
    void (*answer)(test::TestServer&, int ownId);
};

void PrintTo(const WithSession& c, std::ostream* out) { *out << c.name; }

class ResumeWithSession : public CutAtTheGrab, public ::testing::WithParamInterface<WithSession> {};

TEST_P(ResumeWithSession, IsTheWayBack) {
    test::TestServer other;
    const WithSession& c = GetParam();
    other.setAfterHandshake(c.answer ? test::TestServer::AfterHandshake::Script : test::TestServer::AfterHandshake::Echo);
    bool answered = false;
    comeBackTo(other, 100.f, [&](float) {
        askTrusteeWhenConnected();
        if (c.answer && !answered && other.hasFrame()) {
            other.expectHandshake();
            other.answerHandshake(4711);
            c.answer(other, ownId);
            answered = true;
        }
    });
    const std::string after = afterCut();
    EXPECT_EQ(countAfterCut("\nconnected to " + address + " again\n"), 1) << after;
    EXPECT_EQ(after.find("gave up"), std::string::npos) << after;
    EXPECT_EQ(dialogs(), 0u) << after;
    EXPECT_EQ(other.connectionCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ResumeWithSession,
    ::testing::Values(WithSession{"TheRestore",
                                  [](test::TestServer& s, int own) {
                                      s.push(test::MsgType(7, 1, 23), globaltest::resumeGame({own, own + 1, own + 2}));
                                  }},
                      WithSession{"TheHandByItsPlayId", nullptr}),
    [](const ::testing::TestParamInfo<WithSession>& info) { return std::string(info.param.name); });

}  // namespace
