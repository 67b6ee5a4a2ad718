// The desktop program's way back after a cut at a moment chosen at random: whatever the moment and
// however long the server plays on meanwhile, the run goes on to the next hand and tells each hand
// once, as the table and its result show it.
//
// RANDOM_CUTS_SEEDS=N runs seeds 1 to N (sharded with GTEST_TOTAL_SHARDS for a long run);
// RANDOM_CUTS_SEED=N replays seed N alone. A failure names its seed and its cuts.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include "BaseCore/GlobalView.h"
#include "Control/Data/UserData.h"
#include "RunWatcher.h"
#include "TablePlayer.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "net/PlayerFixture.h"

namespace {

constexpr int kCiSeeds = 40;
// Seeds past those that each found a fault, run every time:
// 70, 308: a continue just before the cut, its hand dealt and played out meanwhile: its end was
//   dropped as another hand's, no result, and 15 s of nothing before the next deal.
// 97: the landlord settled while away: the caller's hand counted as the landlord's 20 cards.
// 191: a second cut before the first way back was told: "back at the table" while cut.
// 263: a silent network at the call: the hand played out, its plays told again on the way back.
// 1264: a hand restored while the grabbing went on, named no landlord: its caller kept it without
//   taking the bottom cards, and was told 17 cards played of 20.
const uint64_t kFoundSeeds[] = {70, 97, 191, 263, 308, 1264};

std::vector<uint64_t> seedsToRun() {
    if (const char* one = std::getenv("RANDOM_CUTS_SEED")) return {std::strtoull(one, nullptr, 10)};
    long count = kCiSeeds;
    if (const char* many = std::getenv("RANDOM_CUTS_SEEDS")) count = std::max(1L, std::atol(many));
    std::vector<uint64_t> seeds;
    for (long s = 1; s <= count; ++s) seeds.push_back(uint64_t(s));
    for (uint64_t s : kFoundSeeds)
        if (s > uint64_t(count)) seeds.push_back(s);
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
    At at = At::FramesAfterDeal;
    int nth = 1;    // the word or play counted from the deal, 1 the first
    int after = 0;  // frames after the moment
    Cut first;
    // The server goes for good at the first cut: the client has no session to resume.
    bool serverGone = false;
    bool second = false;
    int secondAfter = 0;  // frames after the first way back is told
    Cut again;

    explicit Plan(uint64_t s) : seed(s) {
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
        out << "seed " << seed << " (replay: RANDOM_CUTS_SEED=" << seed << "), " << (wildcard ? "wildcard" : "classic")
            << " room, cut ";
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
const std::regex kPlayLine("(you|right|left) (play|plays|pass|passes)( .*)?");
const std::regex kHandLine(
    "hand (\\d+): (the landlord won|the farmers won|you won|you lost) \\((you played (the landlord|a farmer), )?"
    "(\\d+) cards? played( before the cut)?\\), score ([+-]\\d+)(, table fee (\\d+))?, balance (-?\\d+)");

bool isDeal(const std::string& line) {
    return line.rfind("dealt to you: ", 0) == 0 || line.rfind("your hand, taken up again: ", 0) == 0;
}

class RandomCuts : public test::PlayerFixture, public ::testing::WithParamInterface<uint64_t> {
protected:
    RandomCuts() : plan(GetParam()) {}
    uint64_t chooseSeed() override { return plan.seed; }
    // The relay would take a server gone for a failure of its own.
    bool watchesTheWire() override { return !plan.serverGone; }
    void sitDown() {
        RunWatcher::Options watching;
        watching.hands = 100;
        watching.wildcardRoom = plan.wildcard;
        watcher.reset(new RunWatcher(out, watching));
        TablePlayer::Options options;
        options.seed = plan.seed;
        // The refusals the built-in player asks for are the client's own: none reaches the server.
        player.reset(new TablePlayer(out, options));
        director()->setSceneChangeObserver([this](eng::Scene* scene) {
            watcher->sceneChanged(scene, (unsigned long long)director()->getTotalFrames());
        });
        startGame();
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
    std::vector<CutMoment> cuts;
    size_t m_readTo = 0;
    size_t m_dealSeen = std::string::npos;
    int m_dealAge = 0;
};

TEST_P(RandomCuts, TheRunGoesOnAndTellsEachHandOnceAsItsResultShows) {
    SCOPED_TRACE(plan.text());
    sitDown();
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
    // Each hand line once, numbered in turn; none else of the program's lines in a loop.
    long handLines = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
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
    for (const std::string& line : lines) {
        std::smatch m;
        if (!std::regex_match(line, m, kHandLine)) continue;
        if (size_t(n) >= told.size()) break;
        const test::HandResultFields& t = told[size_t(n++)];
        SCOPED_TRACE(line);
        const bool landlord = t.landlord == self;
        const int score = std::stoi(m[7]);
        EXPECT_EQ(score, t.score) << all;
        EXPECT_EQ(std::stol(m[10]), long(t.balance)) << all;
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

INSTANTIATE_TEST_SUITE_P(Seeds, RandomCuts, ::testing::ValuesIn(seedsToRun()),
                         [](const ::testing::TestParamInfo<uint64_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
