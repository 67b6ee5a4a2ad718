#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "RunWatcher.h"
#include "base/Configuration.h"
#include "support/GameFixture.h"
#include "support/Loopback.h"
#include "support/Printed.h"

namespace {

// A scene whose update runs the receive step; it sends the handshake on every connection that stands
// and, as the login scene, the log-on on the first.
class PacedScene : public eng::Scene, public NetRecvExecute {
public:
    static PacedScene* create() { return eng::createAutoreleased<PacedScene>(); }
    bool init() override { return eng::Scene::init(); }
    void onEnter() override {
        eng::Scene::onEnter();
        scheduleUpdate();
    }
    void update(float dt) override {
        dealNetRecv(dt);
        if (afterStep) afterStep(dt);
    }
    void onSocketConnectEndCallBack(bool connected) override {
        ends.push_back(connected);
        if (!connected) return;
        // After the log-on the receive step has sent the re-connection handshake itself.
        if (!ZQNetWorkManager::getInstance()->getIsNotLogin()) return;
        ZQNetWorkManager::getInstance()->netShark();
        if (loggedOn) return;
        MsgLogonRequest::sendLogon("player1", "pw-123", 2);
        loggedOn = true;
    }
    // The profile signs the player in, as the login scene takes it: later connections resume.
    void onMsgRecv(int type) override {
        if (type == Msg::LogonProfile) ZQNetWorkManager::getInstance()->setIsNotLogin(false);
    }
    bool hasDialog() { return getChildByTag(GlobalView::kDisconnectDialogTag) != nullptr; }

    std::vector<bool> ends;
    bool loggedOn = false;
    // The desktop program's watcher, say, which sees every frame.
    std::function<void(float)> afterStep;
};

// The fixture's server listens; the scene's receive step opens the connections itself.
class NetConnectionPacing : public test::GameFixture {
protected:
    NetConnectionPacing() { options().connect = false; }

    void pointAt(int port) { eng::Configuration::getInstance()->setValue("vexel.tavin.socketport", eng::Value(port)); }
    PacedScene* start() {
        PacedScene* scene = PacedScene::create();
        runScene(scene);
        clearConsole();
        ZQNetWorkManager::getInstance()->openRecvJob();
        return scene;
    }
    // Steps until the dialog shows or the engine time runs out; the seconds it took.
    float runUntilDialog(PacedScene* scene, float limit, bool dropEveryClient) {
        float t = 0;
        while (t < limit && !scene->hasDialog()) {
            step();
            t += kStep;
            if (dropEveryClient && server().hasClient()) server().resetClient();
        }
        return t;
    }
    // The player logs on, then the connection is cut: later connections resume.
    bool logOnThenCut() {
        if (!server().waitForClient()) return false;
        server().expectHandshake();
        server().expect(test::MsgType(2, 1, 1));
        server().answerHandshake(4711);
        server().push(test::MsgType(2, 1, 2), test::PayloadWriter().writeInt(1));
        if (!server().waitFor([] { return !ZQNetWorkManager::getInstance()->getIsNotLogin(); })) return false;
        stepSeconds(1.f);
        server().resetClient();
        return true;
    }
    // Console lines other than the placeholders of missing art.
    size_t ownLines() const {
        size_t n = 0;
        for (const std::string& l : consoleLines())
            if (l.rfind("missing ", 0) != 0 && l.rfind("FileUtils:", 0) != 0) ++n;
        return n;
    }
};

TEST_F(NetConnectionPacing, ARefusingServerIsTriedOnceASecondAndGivenUpAfterSixtySeconds) {
    // A port bound and held, never listened on: it refuses every attempt, and no other test
    // program's server can be given it while this client dials it.
    struct HeldPort {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ~HeldPort() { close(fd); }
    } held;
    sockaddr_in bound = test::loopback(0);
    socklen_t length = sizeof bound;
    ASSERT_EQ(bind(held.fd, reinterpret_cast<sockaddr*>(&bound), sizeof bound), 0);
    ASSERT_EQ(getsockname(held.fd, reinterpret_cast<sockaddr*>(&bound), &length), 0);
    const int port = ntohs(bound.sin_port);
    pointAt(port);
    PacedScene* scene = start();
    float took = runUntilDialog(scene, 70.f, false);
    EXPECT_TRUE(scene->hasDialog());
    EXPECT_LT(took, 62.f);
    EXPECT_GE(scene->ends.size(), 50u);
    EXPECT_LE(scene->ends.size(), 62u) << "at most one attempt a second";
    for (bool connected : scene->ends) EXPECT_FALSE(connected);

    const std::string address = "127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(logCount("openRecvJob"), 1);
    EXPECT_EQ(logCount(address + " failed"), 1) << "the first failure once, with the address";
    EXPECT_GE(logCount("refused"), 1);
    EXPECT_EQ(logCount("further attempts"), 1) << "then one count";
    EXPECT_LE(ownLines(), 5u) << "a handful of lines";
}

TEST_F(NetConnectionPacing, AServerThatAcceptsAndDropsEndsInTheDialogLikeOneThatRefuses) {
    PacedScene* scene = start();
    float took = runUntilDialog(scene, 70.f, true);
    EXPECT_TRUE(scene->hasDialog()) << "no handshake reply: the connections do not hold the limit off";
    EXPECT_LT(took, 62.f);
    EXPECT_GE(server().connectionCount(), 30);
    EXPECT_LE(server().connectionCount(), 62) << "at most one attempt a second";
    EXPECT_EQ(logCount("openRecvJob"), 1);
    EXPECT_EQ(logCount("further attempts"), 1);
    EXPECT_LE(ownLines(), 5u) << "a handful of lines";

    int connections = server().connectionCount();
    stepSeconds(5.f);
    EXPECT_EQ(server().connectionCount(), connections) << "no attempt after the dialog";
}

TEST_F(NetConnectionPacing, AnAnsweredConnectionRestartsTheLimitAndEndsTheRun) {
    PacedScene* scene = start();
    // Three connections dropped before any answer, then one that is answered.
    ASSERT_TRUE(server().waitFor([this] {
        if (server().hasClient()) server().resetClient();
        return server().connectionCount() >= 3;
    }));
    stepSeconds(50.f);
    EXPECT_FALSE(scene->hasDialog());
    ASSERT_TRUE(server().waitForClient());
    server().answerHandshake(4711);
    EXPECT_TRUE(server().waitFor([] { return ZQNetWorkManager::getInstance()->getChannelID() == 4711; }));
    EXPECT_EQ(logCount("connected to"), 0) << "the handshake reply alone does not end the run";
    server().push(test::MsgType(2, 1, 2), test::PayloadWriter().writeInt(1));
    EXPECT_TRUE(server().waitFor([] { return ZQNetWorkManager::getInstance()->isConnectionAnswered(); }));
    EXPECT_EQ(logCount("connected to 127.0.0.1:" + std::to_string(server().port()) + " after"), 1);
    stepSeconds(15.f);
    EXPECT_FALSE(scene->hasDialog()) << "65 s after the start, but only 15 s after the answer";
    EXPECT_EQ(scene->getConnectingIndicator(), nullptr);
}

// After the log-on the connection is cut; every later connection has its resume handshake answered,
// then gets the case's frame and is closed 0.3 s on. Only a message for the session answers the
// resume: a server that answers the handshake alone is given up as one that refuses, not hammered
// with the password for as long as it keeps answering.
struct ResumeCase {
    const char* name;
    void (*after)(test::TestServer&);  // what follows the handshake's answer
    bool answered;
};

void PrintTo(const ResumeCase& c, std::ostream* out) { *out << c.name; }

class ResumeAnswers : public NetConnectionPacing, public ::testing::WithParamInterface<ResumeCase> {
protected:
    // What the desktop program prints of the run.
    int saidCount(const std::string& text) {
        const std::string all = said();
        int n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }
    std::string said() {
        return m_printed.text();
    }

    test::Printed m_printed;
    FILE* m_out = m_printed.file();
    RunWatcher m_watcher{m_out, RunWatcher::Options()};
};

TEST_P(ResumeAnswers, OnlyAMessageForTheSessionHoldsTheLimitOff) {
    const ResumeCase& c = GetParam();
    PacedScene* scene = start();
    scene->afterStep = [this](float dt) { m_watcher.frameDone(dt); };
    ASSERT_TRUE(logOnThenCut());

    int served = server().connectionCount();
    auto dialogs = [scene] {
        size_t n = 0;
        for (eng::Node* child : scene->getChildren())
            if (dynamic_cast<CommDialog*>(child)) ++n;
        return n;
    };
    size_t mostDialogs = 0;
    float t = 0, closeAt = -1, gaveUpAt = -1;
    int servedAtGiveUp = 0;
    for (; t < 100.f; t += kStep) {
        step();
        if (gaveUpAt < 0 && ZQNetWorkManager::getInstance()->isGivenUp()) {
            gaveUpAt = t;
            servedAtGiveUp = server().connectionCount();
        }
        mostDialogs = std::max(mostDialogs, dialogs());
        if (closeAt >= 0 && t >= closeAt) {
            server().closeClient();
            closeAt = -1;
        }
        if (server().connectionCount() > served && server().hasFrame()) {
            served = server().connectionCount();
            server().expectHandshake();
            server().answerHandshake(4711);
            c.after(server());
            closeAt = t + 0.3f;
        }
    }
    const std::string address = "127.0.0.1:" + std::to_string(server().port());
    if (c.answered) {
        EXPECT_FALSE(scene->hasDialog()) << said();
        EXPECT_EQ(logCount("gave up"), 0);
        EXPECT_GE(served, 60) << "a connection about once a second";
        EXPECT_GE(saidCount("connected to " + address + " again\n"), served - 3) << said();
        return;
    }
    ASSERT_GT(gaveUpAt, 0.f) << said();
    EXPECT_LE(gaveUpAt, 70.f) << "given up within 70 s of the cut";
    EXPECT_GE(gaveUpAt, 55.f) << "not before the limit";
    EXPECT_EQ(logCount("gave up connecting to " + address), 1);
    EXPECT_EQ(saidCount("gave up connecting to " + address + " after "), 1) << said();
    EXPECT_EQ(saidCount(" again"), 0) << "no resume was answered: " << said();
    EXPECT_LE(served, 64) << "at most one attempt a second until the give-up";
    EXPECT_EQ(mostDialogs, 1u) << "one dialog (a notice stays the one)";
    EXPECT_EQ(dialogs(), 1u);
    EXPECT_EQ(server().connectionCount(), servedAtGiveUp) << "no attempt after it";
}

INSTANTIATE_TEST_SUITE_P(
    Resumes, ResumeAnswers,
    ::testing::Values(ResumeCase{"AMessageForTheSession",
                                 [](test::TestServer& s) {
                                     s.push(test::MsgType(7, 1, 3), test::PayloadWriter().writeInt(1));
                                 },
                                 true},
                      ResumeCase{"TheHandshakeReplyAlone", [](test::TestServer&) {}, false},
                      ResumeCase{"AKeepAlive", [](test::TestServer& s) { s.pushKeepAlive(); }, false},
                      ResumeCase{"AMaintenanceNotice",
                                 [](test::TestServer& s) {
                                     s.push(test::MsgType(4, 0, 0),
                                            test::PayloadWriter().writeString(test::TestServer::kMaintenanceText));
                                 },
                                 false},
                      ResumeCase{"ARefusalOfTheHandshake",
                                 [](test::TestServer& s) {
                                     s.push(test::MsgType(0, 0, 0), test::PayloadWriter()
                                                                        .writeRaw(test::Bytes{18, 0, 0})
                                                                        .writeInt(0)
                                                                        .writeChar(1)
                                                                        .writeString("no session")
                                                                        .writeShort(0));
                                 },
                                 false}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

// In the lobby a resumed session hears nothing for the session; a connection that stood as long as
// the limit still restarts it, so a later cut is tried again for the full limit.
TEST_F(NetConnectionPacing, AResumedConnectionThatStoodTheLimitMeetsTheNextCutWithAFullLimit) {
    PacedScene* scene = start();
    ASSERT_TRUE(logOnThenCut());

    ASSERT_TRUE(server().waitFor([this] { return server().connectionCount() >= 2; }));
    ASSERT_TRUE(server().waitForFrame());
    server().expectHandshake();
    server().answerHandshake(4711);
    stepSeconds(90.f);  // the heartbeats are answered: the session is idle, not silent
    ASSERT_FALSE(scene->hasDialog());
    ASSERT_TRUE(server().hasClient());

    server().closeClient();
    float took = runUntilDialog(scene, 75.f, true);
    EXPECT_TRUE(scene->hasDialog());
    EXPECT_GE(took, 55.f) << "the second cut is tried again, not met with the dialog at once";
    EXPECT_LE(took, 62.f);
}

TEST_F(NetConnectionPacing, AConnectionClosedForABadFrameIsAFailedAttemptWhatItCarriedBefore) {
    PacedScene* scene = start();
    int served = 0;
    float t = 0;
    while (t < 70.f && !scene->hasDialog()) {
        step();
        t += kStep;
        // Every connection: the handshake answered, a well-formed message, then an impossible length.
        if (server().connectionCount() > served && server().hasFrame()) {
            served = server().connectionCount();
            server().answerHandshake(4711);
            server().push(test::MsgType(2, 1, 2), test::PayloadWriter().writeInt(1));
            server().pushRaw(test::Bytes{0xFD, 0x7F, 0x01, 0x00, 0x07, 0x01, 0x03});
        }
    }
    EXPECT_TRUE(scene->hasDialog());
    EXPECT_LT(t, 62.f);
    EXPECT_GE(served, 30);
}

// The give-up line names why, also when no connection failed with an error of its own.
TEST_F(NetConnectionPacing, TheGiveUpLineAlwaysNamesTheReason) {
    struct Case {
        const char* name;
        bool answerHandshake;
        const char* reason;
    };
    const Case cases[] = {
        {"the handshake never answered", false, "after 0 further attempts (no answered connection for 60 s)"},
        {"silent after the handshake", true, "after 0 further attempts (silent for 75 s)"},
    };
    server().setSilent(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PacedScene* scene = start();
        ASSERT_TRUE(server().waitFor([this] { return server().hasFrame(); }));
        if (c.answerHandshake) server().answerHandshake(4711);
        runUntilDialog(scene, 80.f, false);
        EXPECT_TRUE(scene->hasDialog());
        EXPECT_EQ(logCount(c.reason), 1);
        server().resetClient();
        restartProgram();  // the next case starts with no connection object
    }
}

}  // namespace
