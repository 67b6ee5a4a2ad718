#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "BaseCore/GlobalView.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Configuration.h"
#include "support/GameFixture.h"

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
    void update(float dt) override { dealNetRecv(dt); }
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
    // Console lines other than the placeholders of missing art.
    size_t ownLines() const {
        size_t n = 0;
        for (const std::string& l : consoleLines())
            if (l.rfind("missing ", 0) != 0 && l.rfind("FileUtils:", 0) != 0) ++n;
        return n;
    }
};

TEST_F(NetConnectionPacing, ARefusingServerIsTriedOnceASecondAndGivenUpAfterSixtySeconds) {
    int port = 0;
    {
        test::TestServer gone;  // a port that was just free: nothing listens on it any more
        port = gone.port();
    }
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
    while (server().connectionCount() < 3) {
        step();
        if (server().hasClient()) server().resetClient();
    }
    stepSeconds(50.f);
    EXPECT_FALSE(scene->hasDialog());
    while (!server().hasClient()) step();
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

// After the log-on, a connection whose resume (the re-connection handshake) is answered holds the
// limit off as the log-on did, however often the server drops it.
TEST_F(NetConnectionPacing, AnAnsweredResumeRestartsTheLimit) {
    PacedScene* scene = start();
    ASSERT_TRUE(server().waitForClient());
    server().expectHandshake();
    server().expect(test::MsgType(2, 1, 1));
    server().answerHandshake(4711);
    server().push(test::MsgType(2, 1, 2), test::PayloadWriter().writeInt(1));
    ASSERT_TRUE(server().waitFor([] { return !ZQNetWorkManager::getInstance()->getIsNotLogin(); }));
    int served = server().connectionCount();
    float t = 0, dropAt = 2.f;
    while (t < 80.f && !scene->hasDialog()) {
        step();
        t += kStep;
        if (dropAt >= 0 && t >= dropAt && server().hasClient()) {
            server().resetClient();
            dropAt = -1;
        }
        // Every later connection: its resume answered, then dropped two seconds on.
        if (server().connectionCount() > served && server().hasFrame()) {
            served = server().connectionCount();
            server().expectHandshake();
            server().answerHandshake(4711);
            dropAt = t + 2.f;
        }
    }
    EXPECT_FALSE(scene->hasDialog()) << "given up after " << t << " s";
    EXPECT_GE(served, 20);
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
