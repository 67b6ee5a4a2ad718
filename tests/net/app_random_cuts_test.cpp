// The desktop program's way back after a cut at a moment chosen at random: whatever the moment and
// however long the server plays on meanwhile, the run goes on to the next hand and tells each hand
// once, as the table and its result show it. The seeds play in the lobby's classic and wildcard
// rooms and, as a second suite, in a private room a friend made and the client joined by its
// password, where the room's points and its count of hands also hold across the cut.
//
// RANDOM_CUTS_SEEDS=N runs seeds 1 to N in both suites (sharded with GTEST_TOTAL_SHARDS for a long
// run); RANDOM_CUTS_SEED=N replays seed N alone. A failure names its seed, its room and its cuts.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "Control/Data/UserData.h"
#include "RunWatcher.h"
#include "TablePlayer.h"
#include "TableView.h"
#include "TestClient.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "base/UserDefault.h"
#include "net/PlayerFixture.h"
#include "support/Found.h"
#include "ui/EditBox.h"

namespace {

constexpr int kCiSeeds = 40;
constexpr int kCiPrivateSeeds = 16;
// The hands of the private room the friend makes.
constexpr long kPrivateHands = 3;
// Seeds past those that each found a fault, run every time:
// 70, 308: a continue just before the cut, its hand dealt and played out meanwhile: its end was
//   dropped as another hand's, no result, and 15 s of nothing before the next deal.
// 97: the landlord settled while away: the caller's hand counted as the landlord's 20 cards.
// 191: a second cut before the first way back was told: "back at the table" while cut.
// 263: a silent network at the call: the hand played out, its plays told again on the way back.
// 1264: a hand restored while the grabbing went on, named no landlord: its caller kept it without
//   taking the bottom cards, and was told 17 cards played of 20.
// 1219, 2438: cut again at the own turn: the built-in player pressed the turn's button the table
//   still showed from before the cut, the server having played the seat meanwhile: "还没轮到您出牌".
const uint64_t kFoundSeeds[] = {70, 97, 191, 263, 308, 1219, 1264, 2438};

// In a private room, seeds past those that each found a fault, run every time besides the faults
// seeds up to kCiPrivateSeeds found (the seat of a closed connection given away, the room's hands
// counted one too many from the join):
// 13, 31: a hand nobody called, dealt again: counted as one of the room's hands, it made the
//   second-last hand the last (no continue, the room waiting for a ready that never came) or
//   offered a continue after the last.
// 63, 143: the room's last hand clears the own hand as it ends (143: a frame before its end is
//   taken): told as 17 cards played of 7 or 8.
// 248: the retry of a continue whose hand was played out while away asked for a quick start while
//   the result still showed; the hand it dealt left the result's countdown running, and its end
//   cleared that hand.
const uint64_t kFoundPrivateSeeds[] = {13, 31, 63, 143, 248};

struct Run {
    uint64_t seed;
    bool privateRoom;
};

void PrintTo(const Run& run, std::ostream* out) { *out << (run.privateRoom ? "private room, seed " : "seed ") << run.seed; }

std::vector<Run> seedsToRun(bool privateRoom) {
    if (const char* one = std::getenv("RANDOM_CUTS_SEED")) return {{std::strtoull(one, nullptr, 10), privateRoom}};
    long count = privateRoom ? kCiPrivateSeeds : kCiSeeds;
    if (const char* many = std::getenv("RANDOM_CUTS_SEEDS")) count = std::max(1L, std::atol(many));
    std::vector<Run> seeds;
    for (long s = 1; s <= count; ++s) seeds.push_back({uint64_t(s), privateRoom});
    if (privateRoom) {
        for (uint64_t s : kFoundPrivateSeeds)
            if (s > uint64_t(count)) seeds.push_back({s, true});
    } else {
        for (uint64_t s : kFoundSeeds)
            if (s > uint64_t(count)) seeds.push_back({s, false});
    }
    return seeds;
}

// Where in the first hand the connection goes.
enum class At { FramesAfterDeal, Word, Play, HandLine, ResultWindow, Continue };
const char* const kAtNames[] = {"frames after the deal", "seat's word", "play", "hand line", "result window",
                                "continue"};

struct Cut {
    float serverSeconds = 0;  // the server plays on while the client is held
    bool serverHears = true;  // else the network goes silent: the server hears nothing of the cut
};

struct Plan {
    uint64_t seed = 0;
    bool wildcard = false;
    // A private room of three hands, classic or with wildcards as `wildcard` says.
    bool privateRoom = false;
    At at = At::FramesAfterDeal;
    int nth = 1;    // the word or play counted from the deal, 1 the first
    int after = 0;  // frames after the moment
    Cut first;
    // The server goes for good at the first cut: the client has no session to resume.
    bool serverGone = false;
    bool second = false;
    int secondAfter = 0;  // frames after the first way back is told
    Cut again;

    explicit Plan(Run run) : seed(run.seed), privateRoom(run.privateRoom) {
        const uint64_t s = run.seed;
        std::mt19937_64 random(s);
        auto below = [&random](int n) { return int(random() % uint64_t(n)); };
        // Holds short enough for the hand to be taken up again, long enough for it to end while
        // away, and long enough for the server to give up a silent connection.
        auto hold = [&]() {
            static const float bands[][2] = {{0.1f, 3.f}, {3.f, 30.f}, {30.f, 130.f}};
            const float* band = bands[below(3)];
            return band[0] + (band[1] - band[0]) * float(random() % 10000) / 10000.f;
        };
        wildcard = below(2) == 1;
        at = At(below(6));
        nth = 1 + below(at == At::Play ? 14 : 5);
        after = at == At::FramesAfterDeal ? below(2400) : below(at == At::ResultWindow ? 90 : 8);
        first = {hold(), below(3) != 0};
        second = below(5) < 2;
        secondAfter = below(240);
        again = {hold(), below(3) != 0};
        // Every twelfth seed, from its number, leaving the other seeds' moments as they were.
        serverGone = s % 12 == 9;
        second = second && !serverGone;
    }
    std::string cutText(const Cut& c) const {
        std::ostringstream out;
        out << c.serverSeconds << " s on the server" << (c.serverHears ? "" : ", which hears nothing of it");
        return out.str();
    }
    std::string text() const {
        std::ostringstream out;
        out << "seed " << seed << " (replay: RANDOM_CUTS_SEED=" << seed << "), " << (privateRoom ? "private " : "")
            << (wildcard ? "wildcard" : "classic") << " room, cut ";
        if (at == At::FramesAfterDeal)
            out << after << " frames after the deal";
        else if (at == At::Word || at == At::Play)
            out << after << " frames after " << kAtNames[int(at)] << " " << nth;
        else
            out << after << " frames after the " << kAtNames[int(at)];
        out << ", " << (serverGone ? "the server gone for good" : cutText(first));
        if (second) out << "; again " << secondAfter << " frames after the way back, " << cutText(again);
        return out.str();
    }
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::regex kWordLine(
    "(you|right|left) (call|calls|do not call|does not call|grab|grabs|do not grab|does not grab|double|doubles|"
    "super-double|super-doubles|do not double|does not double|open your hand|opens the hand|do not open your hand|"
    "does not open the hand)");
const std::regex kCallLine("(you|right|left) (call|calls|do not call|does not call)");
const std::regex kPlayLine("(you|right|left) (play|plays|pass|passes)( .*)?");
const std::regex kHandLine(
    "hand (\\d+): (the landlord won|the farmers won|you won|you lost) \\((you played (the landlord|a farmer), )?"
    "(\\d+) cards? played( before the cut)?\\), score ([+-]\\d+)(, table fee (\\d+))?, (balance|points) (-?\\d+)");

bool isDeal(const std::string& line) {
    return line.rfind("dealt to you: ", 0) == 0 || line.rfind("your hand, taken up again: ", 0) == 0;
}

// The friend who made the private room: on a connection of his own, he lets the server play his
// seat and is ready for every hand as soon as the one before has ended.
class Friend {
public:
    explicit Friend(uint16_t port) : m_client(port) {}
    // Logged on, a room of three hands made; its password, empty when that failed.
    std::string openRoom(bool wildcards, const std::function<bool(const std::function<bool()>&)>& waitFor) {
        using servertest::type;
        if (!m_client.connected()) return "";
        m_client.handshake();
        m_client.request(type(2, 1, 1), servertest::logonPayload("", "", 1));
        servertest::Frame f;
        if (!waitFor([&] { return read() && m_client.take(type(2, 1, 2), f); })) return "";
        m_id = f.body().s32();
        m_zone = wildcards ? 3004 : 3002;
        m_client.request(type(6, 1, 52), servertest::Pack().s32(m_zone).s16(1).s16(0).bytes);
        if (!waitFor([&] { return read() && m_client.take(0, f); })) return "";
        const servertest::RootResult made = servertest::readRoot(f);
        if (made.result != 0) return "";
        const std::string password = made.reason.substr(0, made.reason.find(','));
        m_room = std::atoi(password.substr(0, password.size() - 2).c_str());
        return password;
    }
    void ready() { roomAction(1); }
    // Reads and answers what came, and says he is still there now and then (`nowMs`, the server's).
    void frameDone(int64_t nowMs) {
        using servertest::type;
        if (!read()) return;
        for (const servertest::Frame& f : m_client.frames()) {
            if (f.type == type(7, 1, 1)) {
                const int32_t playId = servertest::readDeal(f).playId;
                m_client.request(type(6, 1, 15), servertest::Pack().s32(1001).s32(2001).s32(playId).s32(m_id).b(0).b(0).bytes);
            } else if (f.type == type(7, 1, 4)) {
                roomAction(10);
            }
        }
        m_client.frames().clear();
        if (nowMs - m_saidAt >= 20000) {
            m_saidAt = nowMs;
            m_client.request(type(18, 2, 1));
        }
    }

private:
    bool read() { return m_client.readAvailable(); }
    void roomAction(int act) {
        m_client.request(servertest::type(6, 1, 55),
                         servertest::Pack().s32(m_zone).s32(m_room).s32(m_id).b(act).b(0).bytes);
    }
    servertest::TestClient m_client;
    int32_t m_id = 0;
    int32_t m_zone = 0;
    int32_t m_room = 0;
    int64_t m_saidAt = 0;
};

class RandomCuts : public test::PlayerFixture, public ::testing::WithParamInterface<Run> {
protected:
    RandomCuts() : plan(GetParam()) {}
    uint64_t chooseSeed() override { return plan.seed; }
    // The relay would take a server gone for a failure of its own.
    bool watchesTheWire() override { return !plan.serverGone; }
    void afterClientFrame() override {
        PlayerFixture::afterClientFrame();
        if (roomFriend) roomFriend->frameDone(serverClock.nowMs());
    }
    void whileCut() override {
        if (roomFriend) roomFriend->frameDone(serverClock.nowMs());
    }
    void sitDown() {
        RunWatcher::Options watching;
        watching.hands = 100;
        watching.wildcardRoom = plan.wildcard && !plan.privateRoom;
        // The friend's room is joined by its password: the quick start is never tapped.
        if (plan.privateRoom) watching.lobbySettle = 1e9;
        watcher.reset(new RunWatcher(out, watching));
        TablePlayer::Options options;
        options.seed = plan.seed;
        // The refusals the built-in player asks for are the client's own: none reaches the server.
        player.reset(new TablePlayer(out, options));
        director()->setSceneChangeObserver([this](eng::Scene* scene) {
            watcher->sceneChanged(scene, (unsigned long long)director()->getTotalFrames());
        });
        startGame();
        if (plan.privateRoom) {
            ASSERT_NO_FATAL_FAILURE(joinTheFriendsRoom());
        }
    }
    // From the lobby, the friend's password typed into the private-room window's join form, and the
    // table's ready button tapped.
    void joinTheFriendsRoom() {
        ASSERT_TRUE(runUntil([this] { return running<LobbyScene>() != nullptr; }, 30.f)) << said();
        runUntil([] { return false; }, 2.f);
        std::unique_ptr<Friend> made(new Friend(server->port()));
        const std::string password =
            made->openRoom(plan.wildcard, [this](const std::function<bool()>& done) { return runUntil(done, 5.f); });
        ASSERT_FALSE(password.empty()) << "the friend made no room\n" << story();
        auto* lobby = running<LobbyScene>();
        ASSERT_TRUE(lobby && lobby->getpMainView());
        lobby->getpMainView()->openInviteFight();
        auto* window =
            dynamic_cast<InviteFightLayer*>(lobby->getpMainView()->getChildByTag(MainViewLayer::kInviteFightTag));
        ASSERT_NE(window, nullptr);
        window->TouchSpriteBtnEvent(test::found(window->getpBg()->getChildByTag(2), "the join button"));
        auto* form = dynamic_cast<CommDialog*>(window->getChildByTag(InviteFightLayer::kJoinFormTag));
        ASSERT_NE(form, nullptr);
        eng::ui::EditBox* box = nullptr;
        for (eng::Node* c : form->getpBg()->getChildren())
            if (auto* b = dynamic_cast<eng::ui::EditBox*>(c->getChildByTag(InviteFightLayer::kPasswordBoxTag))) box = b;
        ASSERT_NE(box, nullptr);
        box->setText(password.c_str());
        window->editBoxEditingDidEnd(box);
        window->onJoinGameSure(nullptr);
        GamePlayerLayer* seat = nullptr;
        ASSERT_TRUE(runUntil(
            [&] {
                seat = running<GameBasicScene>() ? test::findBelow<GamePlayerLayer>(director()->getRunningScene())
                                                 : nullptr;
                return seat && tableview::pressable(seat->getlReady());
            },
            15.f))
            << "no ready button at the private table\n" << story();
        ASSERT_TRUE(tableview::tap(seat->getlReady()));
        roomFriend = std::move(made);
        roomFriend->ready();
    }
    // Lines printed since the last call.
    std::vector<std::string> newLines() {
        const std::string all = said();
        const size_t end = all.rfind('\n');
        if (end == std::string::npos || end + 1 <= m_readTo) return {};
        std::vector<std::string> lines = linesOf(all.substr(m_readTo, end + 1 - m_readTo));
        m_readTo = end + 1;
        return lines;
    }
    GameOverLayer* resultWindow() {
        GameOverLayer* window = test::findBelow<GameOverLayer>(director()->getRunningScene());
        return window && test::shownOnScreen(window) ? window : nullptr;
    }
    // Frames until the plan's moment in the first hand; false when it never came.
    bool runToTheMoment() {
        bool dealt = false, shown = false;
        int counted = 0;
        for (int i = 0; i < int(240.f / kStep); ++i) {
            frame();
            for (const std::string& line : newLines()) {
                if (!dealt) {
                    dealt = isDeal(line);
                    continue;
                }
                if ((plan.at == At::Word && std::regex_match(line, kWordLine)) ||
                    (plan.at == At::Play && std::regex_match(line, kPlayLine)))
                    ++counted;
                // A moment the hand ended before (fewer plays than asked) is taken at its end.
                if (std::regex_match(line, kHandLine) && (plan.at == At::Word || plan.at == At::Play))
                    counted = plan.nth;
                if (plan.at == At::HandLine && std::regex_match(line, kHandLine)) counted = plan.nth;
            }
            if (!dealt) continue;
            if (plan.at == At::FramesAfterDeal) counted = plan.nth;
            if (plan.at == At::ResultWindow && resultWindow()) counted = plan.nth;
            if (plan.at == At::Continue) {
                if (resultWindow()) shown = true;
                if (shown && !resultWindow()) counted = plan.nth;
            }
            if (counted >= plan.nth) {
                for (int f = 0; f < plan.after; ++f) frame();
                return true;
            }
        }
        return false;
    }
    // Whether a hand is under way as the program has told it: dealt, and neither ended nor dealt again.
    bool handUnderWay() {
        bool under = false;
        for (const std::string& line : linesOf(said())) {
            if (isDeal(line)) under = true;
            if (std::regex_match(line, kHandLine) || line.rfind("nobody called", 0) == 0) under = false;
        }
        return under;
    }
    void cutNow(const Cut& c) {
        cuts.push_back({said().size(), handUnderWay(), watcher->handsPlayed()});
        cut(c.serverSeconds, c.serverHears);
    }
    // What the program printed, then what the server logged.
    std::string story() {
        std::string all = said();
        for (const std::string& line : serverLog) all += "server: " + line + "\n";
        return all;
    }
    bool gaveUp() { return said().find("gave up connecting to ") != std::string::npos; }
    // The hand under way at the last cut has ended and the next one is dealt and stands (a hand
    // played out while away may be dealt on the way back only to end at once), or the client gave up.
    bool goneOn() {
        if (gaveUp()) return watcher->gaveUp();
        // After a private room's last hand there is no next one.
        if (plan.privateRoom && watcher->handsPlayed() >= kPrivateHands) return true;
        const CutMoment& last = cuts.back();
        if (watcher->handsPlayed() < last.hands + (last.inHand ? 1 : 0)) return false;
        const std::string all = said();
        size_t from = last.at;
        const size_t hand = all.rfind("\nhand ");
        if (hand != std::string::npos && hand > from) from = hand;
        const size_t deal = all.find("\ndealt to you: ", from);
        if (deal == std::string::npos) return false;
        if (deal != m_dealSeen) {
            m_dealSeen = deal;
            m_dealAge = 0;
        }
        return ++m_dealAge > int(3.f / kStep);
    }
    struct CutMoment {
        size_t at;    // printed so far
        bool inHand;  // a hand was under way as told
        long hands;   // hands played by then
    };
    Plan plan;
    std::unique_ptr<Friend> roomFriend;
    std::vector<CutMoment> cuts;
    size_t m_readTo = 0;
    size_t m_dealSeen = std::string::npos;
    int m_dealAge = 0;
};

TEST_P(RandomCuts, TheRunGoesOnAndTellsEachHandOnceAsItsResultShows) {
    SCOPED_TRACE(plan.text());
    ASSERT_NO_FATAL_FAILURE(sitDown());
    ASSERT_TRUE(runToTheMoment()) << "the moment never came\n" << said();
    ASSERT_NO_FATAL_FAILURE(cutNow(plan.first));
    if (plan.serverGone) server->close();
    if (plan.second) {
        ASSERT_TRUE(runUntil([this] { return said().find(" again\n", cuts[0].at) != std::string::npos || gaveUp(); },
                             90.f))
            << "no way back within 90 s\n" << said();
        if (!gaveUp()) {
            for (int f = 0; f < plan.secondAfter; ++f) frame();
            ASSERT_NO_FATAL_FAILURE(cutNow(plan.again));
        }
    }
    ASSERT_TRUE(runUntil([this] { return goneOn(); }, 300.f)) << "no next hand within 300 s\n" << story();
    if (plan.privateRoom && !gaveUp()) {
        // The room's count of hands held across the cut: its last hand's result offers no continue,
        // the others did (their continues dealt the next).
        ASSERT_TRUE(runUntil([this] { return watcher->handsPlayed() >= kPrivateHands || gaveUp(); }, 300.f))
            << "the room's hands not played out within 300 s\n" << story();
        GameOverLayer* last = nullptr;
        runUntil([&] { return (last = resultWindow()) != nullptr || gaveUp(); }, 5.f);
        if (!gaveUp()) {
            ASSERT_NE(last, nullptr) << "no result window after the room's last hand\n" << story();
            EXPECT_FALSE(test::shownOnScreen(last->getChildByTag(GameOverLayer::kContinueTag)))
                << "a continue offered after the room's last hand\n" << story();
            runUntil([] { return false; }, 3.f);
            EXPECT_EQ(watcher->handsPlayed(), kPrivateHands) << story();
        }
    }
    const std::string all = said();
    const std::vector<std::string> lines = linesOf(all);
    EXPECT_EQ(gaveUp(), plan.serverGone) << all;
    if (plan.serverGone) {
        // No session to go back to: the give-up is told once, one dialog says so and waits for a
        // touch, and nothing of the table is told after the cut.
        int dialogs = 0;
        for (eng::Node* child : director()->getRunningScene()->getChildren())
            dialogs += child->getTag() == GlobalView::kDisconnectDialogTag ? 1 : 0;
        EXPECT_EQ(dialogs, 1) << all;
        const size_t gaveUpAt = all.find("gave up connecting to ");
        EXPECT_EQ(all.find("gave up connecting to ", gaveUpAt + 1), std::string::npos) << all;
        for (const char* text : {" again\n", "\nhand ", "\ndealt to you", "\nback at the table"})
            EXPECT_EQ(all.find(text, cuts[0].at), std::string::npos) << text << "\n" << all;
    }
    // Each hand line once, numbered in turn; none else of the program's lines in a loop. Each seat
    // answers the call once a deal: a second answer told is a deal the program did not see.
    long handLines = 0;
    std::map<std::string, int> calls;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch w;
        if (isDeal(lines[i])) calls.clear();
        if (std::regex_match(lines[i], w, kCallLine) && ++calls[w[1]] > 1)
            ADD_FAILURE() << "a second answer to the call in one deal: " << lines[i] << "\n" << all;
        std::smatch m;
        if (std::regex_match(lines[i], m, kHandLine)) {
            EXPECT_EQ(std::stol(m[1]), ++handLines) << lines[i] << "\n" << all;
        } else if (lines[i].rfind("hand ", 0) == 0 && lines[i].rfind("hand: ", 0) != 0) {
            ADD_FAILURE() << "a hand line that tells no result: " << lines[i] << "\n" << all;
        }
        if (i >= 2 && lines[i] == lines[i - 1] && lines[i] == lines[i - 2])
            ADD_FAILURE() << "told three times running: " << lines[i] << "\n" << all;
        EXPECT_EQ(lines[i].find("the server refused your"), std::string::npos) << all;
    }
    EXPECT_EQ(handLines, watcher->handsPlayed()) << all;
    // Two hands at most are told after the cut: a loop of lines, however they alternate, is more.
    EXPECT_LT(linesOf(all.substr(cuts[0].at)).size(), 400u) << all;
    // The way back into a hand, only where one was under way, and once for each cut.
    size_t backs = 0;
    for (size_t at = all.find("\nback at the table"); at != std::string::npos;
         at = all.find("\nback at the table", at + 1)) {
        ++backs;
        bool afterACutInAHand = false;
        for (const CutMoment& c : cuts) afterACutInAHand = afterACutInAHand || (c.inHand && c.at <= at);
        EXPECT_TRUE(afterACutInAHand) << "back at the table with no hand under way at the cut\n" << all;
    }
    EXPECT_LE(backs, cuts.size()) << all;
    // What the restored table shows is told after the way back's line, as it happened.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("back at the table", 0) != 0) continue;
        for (size_t j = i; j-- > 0 && lines[j].find(" again") == std::string::npos;)
            EXPECT_FALSE(std::regex_match(lines[j], kPlayLine) || std::regex_match(lines[j], kWordLine) ||
                         lines[j].rfind("landlord: ", 0) == 0)
                << "told before the way back: " << lines[j] << "\n" << all;
    }

    // Each hand line says what the result the client was sent says.
    if (!wire) return;
    const int32_t self = UserData::getInstance()->getUserID();
    std::vector<test::HandResultFields> told;
    for (const test::ServerFrame& f : wire->answers()) {
        if (!(f.type == test::MsgType(7, 1, 4))) continue;
        const test::HandResultFields t = test::readHandResult(f.payload, self);
        bool again = false;
        for (const test::HandResultFields& before : told) again = again || before.playId == t.playId;
        if (!again) told.push_back(t);
    }
    EXPECT_EQ(long(told.size()), handLines) << "results sent and hands told differ\n" << all;
    long n = 0;
    long roomPoints = 0;
    for (const std::string& line : lines) {
        std::smatch m;
        if (!std::regex_match(line, m, kHandLine)) continue;
        if (size_t(n) >= told.size()) break;
        const test::HandResultFields& t = told[size_t(n++)];
        SCOPED_TRACE(line);
        const bool landlord = t.landlord == self;
        const int score = std::stoi(m[7]);
        EXPECT_EQ(score, t.score) << all;
        // A private room's seat shows its points over the room's hands, cut or not.
        EXPECT_EQ(m[10] == "points", plan.privateRoom) << all;
        roomPoints += score;
        if (plan.privateRoom) {
            EXPECT_EQ(std::stol(m[11]), roomPoints) << "the room's points lost across the cut\n" << all;
        }
        EXPECT_EQ(std::stol(m[11]), long(t.balance)) << all;
        if (m[9].matched) {
            EXPECT_EQ(std::stol(m[9]), long(t.fee)) << all;
        }
        if (m[3].matched) {
            EXPECT_EQ(m[4] == "the landlord", landlord) << all;
            EXPECT_EQ(m[2] == "the landlord won", t.landlordWon) << all;
        } else {
            EXPECT_EQ(m[2] == "you won", landlord == t.landlordWon) << all;
        }
        const int played = (landlord ? 20 : 17) - t.cardsLeft;
        if (m[6].matched) {
            EXPECT_LE(std::stoi(m[5]), played) << all;
        } else {
            EXPECT_EQ(std::stoi(m[5]), played) << all;
        }
    }
}

std::string seedName(const ::testing::TestParamInfo<Run>& info) { return "Seed" + std::to_string(info.param.seed); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomCuts, ::testing::ValuesIn(seedsToRun(false)), seedName);
INSTANTIATE_TEST_SUITE_P(PrivateRoom, RandomCuts, ::testing::ValuesIn(seedsToRun(true)), seedName);

}  // namespace
