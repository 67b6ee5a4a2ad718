/*
 * Measures how the login scene retries, limits and gives up its connections when the server
 * misbehaves. ConnectionFaults::run steps the engine and records connection times, log-ons,
 * dialogs and the moment of giving up; the tests then judge these records. ConnectionFaultBound
 * does so for a table of faults, and RunLines checks what RunWatcher prints for a similar table.
 * The order of calls matters: the fault is set before openLogin, and watch comes before openLogin,
 * so that the watcher sees the first frame.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "Control/AccountUtils.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "RunWatcher.h"
#include "View/Login/LoginScene.h"
#include "base/Configuration.h"
#include "support/GameFixture.h"
#include "support/Printed.h"

namespace {

using test::MsgType;
using test::PayloadWriter;
using Fault = test::TestServer::AfterHandshake;

// Unusual enough to be searched for in the console lines, where it must not turn up.
constexpr const char* kPassword = "pw-secret-77";

// Servers that answer the handshake and then fail, against the real login scene with a remembered
// account. The scene's receive step opens every connection itself.
class ConnectionFaults : public test::GameFixture {
protected:
    ConnectionFaults() { options().connect = false; }
    ~ConnectionFaults() override {
        // The watcher writes to the file held by m_printed. Members are destroyed in reverse
        // order, which would end m_printed first, so the watcher is released here while the file
        // still exists.
        m_watcher.reset();
    }

    LoginScene* openLogin(bool autoLogin) {
        // The account is stored before the scene is made, because an automatic log-on picks it up
        // from there.
        AccountUtils::getInstance()->init();
        AccountUtils::getInstance()->saveAccount("777001", kPassword);
        GameGlobalDataManager::getInstance()->setLoginFromType(0);
        eng::Configuration::getInstance()->setValue("vexel.tavin.autoLogin", eng::Value(autoLogin));
        LoginScene* login = new LoginScene();
        EXPECT_TRUE(login->init());
        login->autorelease();
        // The program's watcher sees every frame, the scene's first among them.
        if (m_watcher) m_watcher->frameDone(kStep);
        runScene(login);
        if (m_watcher) m_watcher->frameDone(kStep);
        return login;
    }
    // Looks at direct children only, and gives an empty list when there is no scene.
    static std::vector<CommDialog*> dialogsOn(eng::Node* scene) {
        std::vector<CommDialog*> out;
        if (scene)
            for (eng::Node* child : scene->getChildren())
                if (CommDialog* d = dynamic_cast<CommDialog*>(child)) out.push_back(d);
        return out;
    }
    // Steps `seconds` of engine time, noting when each connection came, the most notice dialogs
    // seen at once, and every log-on with the number of the connection it came on.
    void run(float seconds) {
        // The loop's time starts again with each call, while m_clock runs on over several calls.
        // Connections found after a step get that step's time, so two made within one step share
        // it.
        for (float t = 0; t < seconds; t += kStep) {
            step();
            m_clock += kStep;
            if (m_watcher) m_watcher->frameDone(kStep);
            while (int(m_connectedAt.size()) < server().connectionCount()) m_connectedAt.push_back(m_clock);
            // Sampled after every step, because a second dialog that came and went would not show
            // at the end of the run.
            m_mostDialogs = std::max(m_mostDialogs, dialogsOn(scene()).size());
            // Keeps the time of the first give-up; the negative start value means that none has
            // been seen.
            if (m_gaveUpAt < 0 && !giveUpLine().empty()) m_gaveUpAt = m_clock;
            // The running scene may be another one, hence the cast. The flag stays set once a
            // failure notice and the connecting indicator have stood together, however briefly.
            auto* login = dynamic_cast<LoginScene*>(scene());
            if (login && login->getChildByTag(GlobalView::kStartGameFailedTag) && login->getConnectingIndicator())
                m_indicatorOverNotice = true;
            // Takes every waiting frame but keeps only the log-ons. The connection count at that
            // moment is the number of the newest connection, starting from 1.
            while (server().hasFrame()) {
                test::ClientFrame f = server().takeFrame();
                if (!f.handshake && f.type == MsgType(2, 1, 1)) m_logonsOn.push_back(server().connectionCount());
            }
        }
    }
    void pressQuickStart(LoginScene* login) {
        // The assertion leaves this helper only, not the calling test, so the test goes on with a
        // failure recorded.
        eng::Node* holder = login->getChildByTag(LoginScene::kButtonHolderTag);
        ASSERT_NE(holder, nullptr) << "the log-on buttons are shown";
        login->onTouchSpriteDepress(holder->getChildByTag(LoginScene::kQuickStartBtnTag));
    }
    // Returns the first matching line, or an empty string as long as the client has not given up.
    std::string giveUpLine() const {
        for (const std::string& line : consoleLines())
            if (line.find("gave up") != std::string::npos) return line;
        return std::string();
    }

    // The desktop program's watcher of the run, its lines kept.
    void watch() {
        // To be called before openLogin, which reports frames to the watcher only if there is one.
        m_watcher.reset(new RunWatcher(m_out, RunWatcher::Options()));
    }
    std::string said() {
        return m_printed.text();
    }
    int saidCount(const std::string& text) {
        const std::string all = said();
        int n = 0;
        // Counts the text wherever it occurs, also inside longer lines. Callers who mean the end
        // of a line therefore include the line break in the text.
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }

    std::unique_ptr<RunWatcher> m_watcher;
    test::Printed m_printed;
    // Has to stay below m_printed, because members are initialised in the order of their
    // declaration.
    FILE* m_out = m_printed.file();
    float m_clock = 0;
    float m_gaveUpAt = -1;
    bool m_indicatorOverNotice = false;
    std::vector<float> m_connectedAt;
    size_t m_mostDialogs = 0;
    // One entry per log-on: {1, 2} means the first came on connection 1 and the second on
    // connection 2.
    std::vector<int> m_logonsOn;
};

struct FaultCase {
    const char* name;
    Fault fault;
    // The server's connections carry a well-formed message (the refusal).
    bool answered;
    // What the give-up line names as the last error and as the limit that ran out; null: the
    // client never gives up.
    const char* lastError;
    // Read only when lastError is not null, so both are null together.
    const char* limit;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the struct's
// bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class ConnectionFaultBound : public ConnectionFaults, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ConnectionFaultBound, OneDialogAtATimeNoAttemptAfterSixtyFiveSecondsAndAtMostThreeLogOns) {
    const FaultCase& c = GetParam();
    server().setAfterHandshake(c.fault);
    LoginScene* login = openLogin(true);
    // About twice the 60 second limit, so that an attempt made after the give-up would be
    // recorded.
    run(120.f);

    EXPECT_LE(m_mostDialogs, 1u) << "one notice dialog at a time";
    EXPECT_EQ(dialogsOn(login).size(), 1u) << "and one stands at the end";
    ASSERT_FALSE(m_connectedAt.empty());
    // Finds the longest stretch without an answered connection. With attempts at 1, 30 and 60 s
    // and none answered, lastAnswered stays 0 and the result is 60; if each were answered, the
    // result would be 30.
    float lastAnswered = 0, longestUnanswered = 0;
    for (float at : m_connectedAt) {
        longestUnanswered = std::max(longestUnanswered, at - lastAnswered);
        if (c.answered) lastAnswered = at;
    }
    EXPECT_LE(longestUnanswered, 65.f) << "a connection attempt that long after the last answered one";
    // A server that closes at once reads no log-on.
    if (c.fault != Fault::CloseOnAccept) {
        EXPECT_GE(m_logonsOn.size(), 1u);
    }
    EXPECT_LE(m_logonsOn.size(), 3u) << "the log-on, with the remembered password, at most three times";
    for (const std::string& line : consoleLines()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    // The connection must be closed at the end, whether the client gave up or was refused.
    EXPECT_FALSE(server().hasClient()) << "the connection is closed";
    EXPECT_NE(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr) << "the log-on buttons are back";
    EXPECT_EQ(login->getChildByTag(LoginScene::kLogonAnimationTag), nullptr);
    if (c.lastError) {
        std::string line = giveUpLine();
        EXPECT_NE(line.find(c.lastError), std::string::npos) << line;
        EXPECT_NE(line.find(c.limit), std::string::npos) << line;
        EXPECT_GT(m_gaveUpAt, 0.f);
        // The limit in the lines is 60 s; the 5 s above it leave room for the attempt then under
        // way.
        EXPECT_LE(m_gaveUpAt, 65.f) << "given up within 65 s";
    } else {
        EXPECT_EQ(giveUpLine(), "");
    }
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters and digits. LogonRefused is the one case counted as answered and therefore
// has no give-up line.
INSTANTIATE_TEST_SUITE_P(
    Faults, ConnectionFaultBound,
    ::testing::Values(
        FaultCase{"CutFrame", Fault::CutFrame, false, "closed by the server part-way through a frame",
                  "no answered connection for 60 s"},
        FaultCase{"ShortMessage", Fault::ShortMessage, false, "closed by the server", "no answered connection for 60 s"},
        FaultCase{"ImpossibleLength", Fault::ImpossibleLength, false, "frame length FD:7F:01:00:07:01 not possible",
                  "no answered connection for 60 s"},
        FaultCase{"Garbage", Fault::Garbage, false, "closed by the server part-way through a frame",
                  "no answered connection for 60 s"},
        FaultCase{"LogonRefused", Fault::LogonRefused, true, nullptr, nullptr},
        FaultCase{"Flood", Fault::Flood, false, "(the log-on had no answer for 60 s)", ""},
        FaultCase{"MaintenanceThenClose", Fault::MaintenanceThenClose, false, "closed by the server",
                  "no answered connection for 60 s"},
        FaultCase{"NoReply", Fault::NoReply, false, "", "for 60 s)"},
        FaultCase{"NoticeUnanswered", Fault::NoticeUnanswered, false, "closed by the server",
                  "no answered connection for 60 s"},
        FaultCase{"CloseOnAccept", Fault::CloseOnAccept, false, "", "no answered connection for 60 s"},
        FaultCase{"NoticeThenClose", Fault::NoticeThenClose, false, "closed by the server",
                  "no answered connection for 60 s"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// A whole frame of the log-on's profile that stops short of its fields answers neither the log-on nor
// the connection: each is dropped with its one line, nothing of it is kept, and the attempts end
// in the give-up as with a server that never answers.
TEST_F(ConnectionFaults, AProfileShorterThanItsFieldsIsDroppedAndAnswersNothing) {
    server().setAfterHandshake(Fault::ShortMessage);
    LoginScene* login = openLogin(true);
    // Long enough for the 60 second limit to run out, which it does only if the cut profiles are
    // not counted as answers.
    run(70.f);
    ASSERT_NE(giveUpLine(), "") << "no connection counted as answered";
    EXPECT_LE(m_gaveUpAt, 65.f);
    // Makes sure that the counts below rest on many connections and not on one or two.
    ASSERT_GE(server().connectionCount(), 10);
    // The last connection may have been given up before its profile was read.
    const int dropped = logCount("LogonProfile dropped by LoginScene::parseProfile: the profile is cut short");
    // With 12 connections, for example, 11 or 12 dropped profiles pass.
    EXPECT_GE(dropped, server().connectionCount() - 1) << "one line for each connection's profile";
    EXPECT_LE(dropped, server().connectionCount());
    EXPECT_EQ(logCount(" dropped by "), dropped) << "and no other";
    EXPECT_EQ(scene(), login) << "the log-on did not go through";
    // The cut profile carries this user id, so finding it here would mean that fields were stored
    // before the whole message had been checked.
    EXPECT_NE(UserData::getInstance()->getUserID(), test::TestServer::kShortMessageUser);
    EXPECT_LE(m_logonsOn.size(), 3u);
}

TEST_F(ConnectionFaults, AFloodOfKeepAlivesAndUnknownFramesHoldsNoAnswerBack) {
    LoginScene* login = openLogin(true);
    // No fault is set in this test; it plays the server's part by hand.
    ASSERT_TRUE(server().waitForClient());
    server().expectHandshake();
    server().answerHandshake(test::TestServer::kFaultChannel);
    server().expect(MsgType(2, 1, 1));
    // Odd numbers send keep-alives and even ones unknown frames, 10000 of each. The first unknown
    // frame has its own line and the other 9999 are counted in one, which is where the figure in
    // the last check comes from.
    const int kFrames = 20000;
    for (int i = 0; i < kFrames; ++i) {
        if (i % 2)
            server().pushKeepAlive();
        else
            server().push(test::TestServer::kUnknownType, PayloadWriter().writeInt(i));
    }
    // A refusal of the log-on, queued behind the whole flood. Its dialog shows that everything
    // before it has been read.
    server().push(MsgType(0, 0, 0),
                  PayloadWriter().writeRaw(test::Bytes{2, 1, 1}).writeInt(0).writeChar(1).writeString("behind").writeShort(0));
    run(3.f);
    std::vector<CommDialog*> dialogs = dialogsOn(login);
    ASSERT_EQ(dialogs.size(), 1u) << "the answer behind the flood is read within 3 s";
    EXPECT_EQ(dialogs[0]->getMessage(), "behind");
    EXPECT_EQ(logCount("outside the catalogue, dropped"), 1) << "one line for the first";
    EXPECT_EQ(logCount("9999 more frames of types outside the catalogue dropped"), 1) << "the rest counted";
}

TEST_F(ConnectionFaults, APressAfterTheGiveUpConnectsAgainWithItsOwnSixtySeconds) {
    // This server leaves the connection open, so the client stays on a single one until the limit
    // runs out.
    server().setAfterHandshake(Fault::NoReply);
    LoginScene* login = openLogin(true);
    run(70.f);
    ASSERT_NE(giveUpLine(), "");
    ASSERT_EQ(server().connectionCount(), 1);
    ASSERT_FALSE(server().hasClient());
    pressQuickStart(login);
    // The clock then stands at about 100 s, but only 30 s after the press. If the limit still
    // counted from the first attempt, the new one would be given up at once.
    run(30.f);
    EXPECT_EQ(server().connectionCount(), 2) << "a new attempt, not given up at once";
    EXPECT_TRUE(server().hasClient());
    EXPECT_EQ(m_logonsOn, (std::vector<int>{1, 2}));
}

TEST_F(ConnectionFaults, TheMaintenanceNoticeStaysTheOneDialogAndNoSpinnerLiesOverIt) {
    server().setAfterHandshake(Fault::MaintenanceThenClose);
    LoginScene* login = openLogin(true);
    run(90.f);
    std::vector<CommDialog*> dialogs = dialogsOn(login);
    // The give-up is reached as well, as its console line shows, but it must not replace or cover
    // the notice, which tells the user more.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getTag(), GlobalView::kStartGameFailedTag) << "the notice, not the give-up";
    EXPECT_EQ(login->getChildByTag(GlobalView::kDisconnectDialogTag), nullptr);
    EXPECT_FALSE(m_indicatorOverNotice) << "the connecting indicator never lay over the notice";
    EXPECT_NE(giveUpLine(), "");
}

// What the desktop program prints of a run against each failing server.
struct RunLinesCase {
    const char* name;
    Fault fault;
    const char* refusal;  // the refusal line's reason; null: no refusal line
    const char* giveUp;   // what follows the address in the give-up line; null: no give-up line
    // When set, the run must show one full line for the first close and one line with the number
    // of the others.
    bool closes;          // connections that connected were closed: one line, then a count
    const char* notice = nullptr;  // the server's notice; null: none
    // The server closes every connection before anything stands: each close is told or counted.
    bool everyCloseTold = false;
    // The server's words in its notice and refusal (setWords); the lines show `notice` / `refusal`.
    const char* words = nullptr;
    // Connects to the server never complete.
    bool neverAccept = false;
};

// The whole number that follows `before` in `text` (-1: none).
int numberAfter(const std::string& text, const std::string& before) {
    // Uses the first place where the text occurs. atoi stops at the first character that is no
    // digit, so "after 12 attempts" gives 12; without digits the result is 0.
    const size_t at = text.find(before);
    return at == std::string::npos ? -1 : atoi(text.c_str() + at + before.size());
}

// Serves the same purpose as the overload for FaultCase: readable parameters in the test output.
void PrintTo(const RunLinesCase& c, std::ostream* out) { *out << c.name; }

class RunLines : public ConnectionFaults, public ::testing::WithParamInterface<RunLinesCase> {
protected:
    // The parameter can already be read in the constructor, and the server's options have to be
    // set before SetUp starts it.
    RunLines() { options().server.neverAccept = GetParam().neverAccept; }
};

TEST_P(RunLines, TheRefusalTheGiveUpAndTheClosesEachHaveTheirLine) {
    const RunLinesCase& c = GetParam();
    server().setAfterHandshake(c.fault);
    // Set before the scene opens, so that the first notice or refusal already carries these words.
    if (c.words) server().setWords(c.words);
    watch();
    openLogin(true);
    run(100.f);
    // The port is known only at run time, so the expected lines are put together here.
    const std::string address = "127.0.0.1:" + std::to_string(server().port());
    const std::string out = said();
    if (c.refusal)
        EXPECT_EQ(saidCount(std::string("log-on refused by the server: ") + c.refusal + "\n"), 1) << out;
    else
        EXPECT_EQ(saidCount("log-on refused"), 0) << out;
    const int connections = server().connectionCount();
    if (c.giveUp) {
        EXPECT_EQ(saidCount("gave up connecting to " + address + " after "), 1) << out;
        EXPECT_EQ(saidCount(c.giveUp), 1) << out;
        const int attempts = numberAfter(out, "gave up connecting to " + address + " after ");
        // Connects that never complete are no measure on the server's side, so only a lower bound
        // is checked. With 5 s for each, a 60 s limit leaves room for about 12.
        if (c.neverAccept)
            EXPECT_GE(attempts, 10) << "an attempt after each connect left unanswered: " << out;
        else
            EXPECT_EQ(attempts, connections) << "every attempt counted: " << out;
        // The give-up lines of these cases do not contain the word themselves, so the whole output
        // can be searched for it.
        if (!c.closes) {
            EXPECT_EQ(saidCount(" closed"), 0) << "the give-up's own close is told by its line: " << out;
        }
    } else {
        EXPECT_EQ(saidCount("gave up"), 0) << out;
    }
    // The line break at the end keeps "gave up connecting to", where more text follows the
    // address, out of this count.
    EXPECT_EQ(saidCount("connecting to " + address + "\n"), 1) << "the attempts after it are counted: " << out;
    if (c.neverAccept) {
        EXPECT_EQ(saidCount("cannot connect to " + address + ": no answer within 5 s; still trying\n"), 1) << out;
        EXPECT_LT(out.find("connecting to"), out.find("still trying")) << out;
        EXPECT_LT(out.find("still trying"), out.find("gave up")) << out;
        EXPECT_EQ(saidCount("connected to"), 0) << out;
    } else {
        EXPECT_EQ(saidCount("still trying"), 0) << "every connection connected: " << out;
    }
    if (c.closes) {
        EXPECT_EQ(saidCount("connected to " + address + "\n"), 1) << out;
        EXPECT_EQ(saidCount("connected to " + address + " again"), 0) << "no connection was answered: " << out;
        EXPECT_EQ(saidCount("connection to " + address + " closed: "), 1) << out;
        EXPECT_EQ(saidCount("connection to " + address + " closed "), 1) << "the rest counted: " << out;
        // The first close has its own line and the count covers the others, so a count of 11 means
        // 12 closes. The colon after "closed" in the first line keeps it from matching here.
        const int closes = 1 + numberAfter(out, "connection to " + address + " closed ");
        if (c.everyCloseTold) {
            EXPECT_EQ(closes, connections) << out;
        } else {
            // The give-up may close the last connection itself.
            EXPECT_GE(closes, connections - 1) << out;
            EXPECT_LE(closes, connections) << out;
        }
    }
    if (c.notice)
        EXPECT_EQ(saidCount(std::string("server notice: ") + c.notice + "\n"), 1) << out;
    else
        EXPECT_EQ(saidCount("server notice"), 0) << out;
    // The connection comes first, then the server's word, then the close it caused.
    if (c.refusal) {
        EXPECT_LT(out.find("connected to"), out.find("log-on refused")) << out;
        // If no close was printed, find returns npos, the largest value, and the comparison still
        // holds.
        EXPECT_LT(out.find("log-on refused"), out.find(" closed")) << out;
    }
    if (c.notice) {
        EXPECT_LT(out.find("connected to"), out.find("server notice")) << out;
        EXPECT_LT(out.find("server notice"), out.find(" closed")) << out;
    }
    EXPECT_EQ(out.find('\x1B'), std::string::npos) << "no escape reaches the terminal";
}

// Words a terminal would act on or hide: escapes that clear the screen and set its title, a DEL,
// bytes that are no UTF-8, a byte-order mark, a zero-width space and a right-to-left override.
constexpr const char* kHostileWords = "\x1B[2J\x1B]0;owned\x07 rm\x7F \xFF\xFE \xEF\xBB\xBF\xE2\x80\x8B\xE2\x80\xAE!";
// The backslashes are doubled, so this is plain text: bytes that would act or hide appear as \x
// and two hex digits, byte by byte, and a three-byte character becomes three of them. Printable
// characters stay, as does the "[2J" that followed an escape.
constexpr const char* kHostileShown =
    "\\x1B[2J\\x1B]0;owned\\x07 rm\\x7F \\xFF\\xFE \\xEF\\xBB\\xBF\\xE2\\x80\\x8B\\xE2\\x80\\xAE!";

// Texts that begin with " attempts:" leave the number out, because it depends on timing; the test
// compares it separately. Flood and NoReply stay on one connection, so theirs is fixed at 1. The
// two hostile cases reuse ordinary faults and change only the server's words.
INSTANTIATE_TEST_SUITE_P(
    Faults, RunLines,
    ::testing::Values(
        RunLinesCase{"LogonRefused", Fault::LogonRefused, "refused 1", nullptr, false},
        RunLinesCase{"CutFrame", Fault::CutFrame, nullptr,
                     " attempts: closed by the server part-way through a frame; no answered connection for 60 s\n",
                     true},
        RunLinesCase{"MaintenanceThenClose", Fault::MaintenanceThenClose, nullptr,
                     " attempts: closed by the server; no answered connection for 60 s\n", true,
                     test::TestServer::kMaintenanceText},
        RunLinesCase{"ShortMessage", Fault::ShortMessage, nullptr,
                     " attempts: closed by the server; no answered connection for 60 s\n", true},
        RunLinesCase{"Flood", Fault::Flood, nullptr, " after 1 attempt: the log-on had no answer for 60 s\n", false},
        RunLinesCase{"NoReply", Fault::NoReply, nullptr, " after 1 attempt: no answered connection for 60 s\n", false},
        RunLinesCase{"NoticeUnanswered", Fault::NoticeUnanswered, nullptr,
                     " attempts: closed by the server; no answered connection for 60 s\n", true,
                     test::TestServer::kMaintenanceText},
        RunLinesCase{"CloseOnAccept", Fault::CloseOnAccept, nullptr, "; no answered connection for 60 s\n", true,
                     nullptr, true},
        RunLinesCase{"NoticeThenClose", Fault::NoticeThenClose, nullptr,
                     " attempts: closed by the server; no answered connection for 60 s\n", true,
                     test::TestServer::kMaintenanceText},
        RunLinesCase{"HostileNotice", Fault::NoticeThenClose, nullptr,
                     " attempts: closed by the server; no answered connection for 60 s\n", true, kHostileShown,
                     false, kHostileWords},
        RunLinesCase{"HostileRefusal", Fault::LogonRefused, kHostileShown, nullptr, false, nullptr, false,
                     kHostileWords},
        RunLinesCase{"NeverAccepts", Fault::Script, nullptr, " attempts: no answer within 5 s; no answered connection for 60 s\n",
                     false, nullptr, false, nullptr, true}),
    [](const ::testing::TestParamInfo<RunLinesCase>& info) { return std::string(info.param.name); });

TEST_F(ConnectionFaults, AnUnansweredLogOnGoesOutAgainTwiceEachTimeOnANewConnection) {
    server().setAfterHandshake(Fault::CutFrame);
    LoginScene* login = openLogin(true);
    run(20.f);
    // The first log-on and two resends, each on the next connection. From the fourth connection
    // on, the client connects without logging on.
    EXPECT_EQ(m_logonsOn, (std::vector<int>{1, 2, 3}));
    EXPECT_GE(server().connectionCount(), 10) << "the connections go on; only the log-on stops";
    EXPECT_EQ(logCount("went out 3 times without an answer"), 1);
    EXPECT_NE(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr) << "the buttons come back";
    EXPECT_EQ(login->getChildByTag(LoginScene::kLogonAnimationTag), nullptr);

    // A press is a new log-on, with its own resends.
    pressQuickStart(login);
    run(10.f);
    // Three more after the press. Only the number is compared, because the connections they came
    // on depend on timing.
    ASSERT_EQ(m_logonsOn.size(), 6u);
}

TEST_F(ConnectionFaults, ARefusalLeavesOneDialogAndNoAttemptUntilAPress) {
    server().setAfterHandshake(Fault::LogonRefused);
    // Without automatic log-on the server's result arrives before any log-on was sent, which is
    // the case checked first.
    LoginScene* login = openLogin(false);
    run(5.f);
    EXPECT_TRUE(dialogsOn(login).empty()) << "a result with no log-on pending is ignored";
    EXPECT_EQ(logCount("no log-on pending"), 1);
    EXPECT_EQ(server().connectionCount(), 1);
    EXPECT_TRUE(server().hasClient()) << "and the connection stays";

    pressQuickStart(login);
    run(30.f);
    std::vector<CommDialog*> dialogs = dialogsOn(login);
    ASSERT_EQ(dialogs.size(), 1u);
    // The first connection's refusal was ignored, so the one shown is that of the second
    // connection, which the press opened.
    EXPECT_EQ(dialogs[0]->getMessage(), "refused 2");
    // 30 s leave ample time for a retry, so a count of 2 shows that a refusal ends the attempts.
    EXPECT_EQ(server().connectionCount(), 2) << "no new attempt after the refusal";
    EXPECT_EQ(m_logonsOn, (std::vector<int>{2}));

    pressQuickStart(login);
    run(5.f);
    // Collected again, because the earlier pointers may belong to a dialog that has since been
    // removed.
    dialogs = dialogsOn(login);
    ASSERT_EQ(dialogs.size(), 1u) << "a later refusal takes the place of the shown one";
    EXPECT_EQ(dialogs[0]->getMessage(), "refused 3");
    EXPECT_EQ(m_logonsOn, (std::vector<int>{2, 3}));
    EXPECT_EQ(server().connectionCount(), 3);
}

}  // namespace
