// What the desktop program tells of a hand at the table, the test server scripting it.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include "support/Printed.h"
#include "CardText.h"
#include "PlayByPlay.h"
#include "RunWatcher.h"
#include "Screenshots.h"
#include "TablePlayer.h"
#include "TableView.h"
#include "scene/TableFlowFixture.h"
#include "scene/TablePayloads.h"
#include "platform/ScreenCapture.h"

namespace {

using namespace tabletest;

class PlayByPlayLines : public TableFlow {
protected:
    void SetUp() override {
        TableFlow::SetUp();
        plays.reset(new PlayByPlay(out));
        enterTable(roomType);
    }
    // The lines typed; the input ends after them unless `more` (closeInput later).
    void typing(const std::vector<std::string>& lines, bool more = false) {
        TablePlayer::Options options;
        options.keyboard = true;
        options.refusedPlayChance = options.timeOutChance = options.touchChance = 0;
        player.reset(new TablePlayer(out, options));
        for (const std::string& line : lines) player->addLine(line);
        if (!more) player->closeInput();
    }
    void trustee(bool on) {
        PayloadWriter w;
        w.writeInt(kGameId).writeInt(kZone).writeInt(kPlay).writeInt(kOwn).writeChar(on ? 0 : 1);
        send(kTrustee, w);
    }
    // The own play `i` sent (from 0), its cards as played and as counted (wire form).
    std::pair<std::string, std::string> sentCards(size_t i) {
        std::vector<ClientFrame> sent = sentOf(kPlayCards);
        if (i >= sent.size()) return {};
        PayloadReader r = sent[i].reader();
        r.readInt();
        r.readInt();
        const Bytes played = r.readData();
        r.readInt();
        const Bytes counted = r.readData();
        return {std::string(played.begin(), played.end()), std::string(counted.begin(), counted.end())};
    }
    // The server takes the last play the own seat sent; the turn passes to the right.
    void takeOwnPlay() {
        const auto cards = sentCards(sentOf(kPlayCards).size() - 1);
        send(kPlayCards, playPayload(kOwn, cards.first, kRight, cards.second));
    }
    static std::vector<std::string> rankNames(const std::string& wire) {
        std::vector<std::string> names;
        for (char card : wire) names.push_back(cardtext::rankName(card & 0x0F));
        std::sort(names.begin(), names.end());
        return names;
    }
    // The cards of the own plays sent, by rank name, sorted.
    std::vector<std::vector<std::string>> sentPlays() {
        std::vector<std::vector<std::string>> out;
        for (size_t i = 0; i < sentOf(kPlayCards).size(); ++i) out.push_back(rankNames(sentCards(i).first));
        return out;
    }
    static std::vector<std::string> sortedWords(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        std::sort(words.begin(), words.end());
        return words;
    }
    // The own seat, the landlord, plays its last cards and wins: the result shows.
    void ownLandlordPlaysOut() {
        playDown(kOwn, 0);
        idle(1.f);
        deliver(kGameOver,
                gameOverPayload({{kOwn, 200, 1200, "", 1}, {kRight, -100, 900, "", 2}, {kLeft, -100, 900, "", 2}}));
        send(kTaskList, taskListPayload(-2), 4.f);
    }
    void TearDown() override {
        watcher.reset();
        player.reset();
        plays.reset();
        TableFlow::TearDown();
    }
    void send(int type, const PayloadWriter& payload, float seconds = 0.5f) {
        deliver(type, payload);
        idle(seconds);
    }
    void idle(float seconds) {
        for (float t = 0; t < seconds; t += kStep) {
            step();
            plays->frameDone();
            if (player) player->frameDone(kStep);
            if (watcher) watcher->frameDone(kStep);
        }
    }
    std::string said() {
        return printed.text();
    }

    int roomType = 2;
    std::unique_ptr<PlayByPlay> plays;
    std::unique_ptr<TablePlayer> player;
    std::unique_ptr<RunWatcher> watcher;
    test::Printed printed;
    FILE* out = printed.file();
};

TEST_F(PlayByPlayLines, ARedealTheClosingGrabAndTheBottomCardsInTheHandsOrder) {
    send(kStart, startPayload(StartMsg()), 2.1f);
    send(kCall, callPayload(kOwn, 0, kRight, 1));
    send(kCall, callPayload(kRight, 0, kLeft, 1));
    send(kCall, callPayload(kLeft, 0, kOwn, 1));
    StartMsg again;
    again.playId = kPlay + 1;
    send(kStart, startPayload(again), 2.1f);
    const std::string first = said();
    const size_t redeal = first.find("nobody called: the cards are dealt again\n");
    ASSERT_NE(redeal, std::string::npos) << first;
    EXPECT_LT(first.find("dealt to you: "), redeal);
    EXPECT_NE(first.find("dealt to you: ", redeal), std::string::npos) << "the new deal follows";

    // The grabbing ends with the left opponent's grab: its seat shows no word, the line tells it.
    send(kCall, callPayload(kOwn, 1, kRight, 2, kPlay + 1));
    PayloadWriter rightPasses;
    rightPasses.writeInt(kPlay + 1).writeInt(kRight).writeChar(0).writeChar(2).writeInt(kLeft).writeString("");
    send(kGrab, rightPasses);
    PayloadWriter leftGrabs;
    leftGrabs.writeInt(kPlay + 1).writeInt(kLeft).writeChar(1).writeChar(3).writeInt(kOwn).writeString(
        bytes({0x31, 0x32, 0x33}));
    send(kGrab, leftGrabs, 1.f);
    const std::string all = said();
    EXPECT_NE(all.find("right does not grab\nleft grabs\nlandlord: left, bottom cards 5 4 3\n"), std::string::npos)
        << all;
    EXPECT_EQ(all.find("nobody called", redeal + 1), std::string::npos) << "one redeal";

    // The own seat's answer can end the grabbing too.
    StartMsg third;
    third.playId = kPlay + 2;
    third.first = kRight;
    send(kStart, startPayload(third), 2.1f);
    send(kCall, callPayload(kRight, 1, kLeft, 2, kPlay + 2));
    PayloadWriter leftPasses;
    leftPasses.writeInt(kPlay + 2).writeInt(kLeft).writeChar(0).writeChar(2).writeInt(kOwn).writeString("");
    send(kGrab, leftPasses);
    PayloadWriter ownPasses;
    ownPasses.writeInt(kPlay + 2).writeInt(kOwn).writeChar(0).writeChar(3).writeInt(kRight).writeString(
        bytes({0x21, 0x3D, 0x15}));
    send(kGrab, ownPasses, 1.f);
    const std::string last = said();
    EXPECT_NE(last.find("left does not grab\nyou do not grab\nlandlord: right, bottom cards 2 7 3\n"),
              std::string::npos)
        << last;
}

// A server that lets no seat grab once it declined the call ends the grabbing earlier or asks the
// caller after one seat: the closing answer is told of the seat that gave it.
struct Bid {
    int type;  // kCall or kGrab
    int uid;
    int flag;
    int action;  // the next-action code; a grab's 3 ends the grabbing
    int next;
};

struct ClosingGrab {
    const char* name;
    int first;
    std::vector<Bid> bids;
    const char* told;
};

void PrintTo(const ClosingGrab& c, std::ostream* out) { *out << c.name; }

class TheClosingGrab : public PlayByPlayLines, public ::testing::WithParamInterface<ClosingGrab> {};

TEST_P(TheClosingGrab, IsToldOfTheSeatWhoseTurnItWas) {
    StartMsg start;
    start.first = GetParam().first;
    send(kStart, startPayload(start), 2.1f);
    for (const Bid& b : GetParam().bids) {
        if (b.type == kCall)
            send(kCall, callPayload(b.uid, b.flag, b.next, b.action));
        else
            send(kGrab, grabPayload(b.uid, b.flag, b.action, b.next, b.action >= 3 ? bytes({0x31, 0x32, 0x33}) : ""));
    }
    idle(1.f);
    EXPECT_NE(said().find(GetParam().told), std::string::npos) << said();
}

INSTANTIATE_TEST_SUITE_P(
    Bids, TheClosingGrab,
    ::testing::Values(
        ClosingGrab{"TheFirstAnswerAfterTheCall",
                    kOwn,
                    {{kCall, kOwn, 0, 1, kRight}, {kCall, kRight, 1, 2, kLeft}, {kGrab, kLeft, 0, 3, kRight}},
                    "you do not call\nright calls\nleft does not grab\nlandlord: right, bottom cards 5 4 3\n"},
        ClosingGrab{"TheCallerAfterOneSeat",
                    kRight,
                    {{kCall, kRight, 0, 1, kLeft},
                     {kCall, kLeft, 1, 2, kOwn},
                     {kGrab, kOwn, 1, 2, kLeft},
                     {kGrab, kLeft, 1, 3, kLeft}},
                    "left calls\nyou grab\nleft grabs\nlandlord: left, bottom cards 5 4 3\n"}),
    [](const ::testing::TestParamInfo<ClosingGrab>& info) { return std::string(info.param.name); });

TEST_F(PlayByPlayLines, ATypedGrabWaitsForTheGrabAndTheEndOfInputIsToldWhenItIsUsed) {
    typing({"grab"});
    send(kStart, startPayload(StartMsg()), 2.1f);
    EXPECT_EQ(said().find("end of input"), std::string::npos) << "the grab is still to be used";
    // The built-in player answers the call meanwhile; the grab comes back to the own seat.
    send(kCall, callPayload(kOwn, 1, kRight, 2));
    send(kGrab, grabPayload(kRight, 1, 2, kLeft));
    send(kGrab, grabPayload(kLeft, 0, 2, kOwn), 2.f);
    std::vector<ClientFrame> grabs = sentOf(kGrab);
    ASSERT_EQ(grabs.size(), 1u) << said();
    PayloadReader r = grabs[0].reader();
    r.readInt();
    r.readInt();
    EXPECT_EQ(r.readChar(), 1) << "the typed grab";
    const std::string all = said();
    EXPECT_EQ(all.find("grabbing is not asked now"), std::string::npos) << all;
    EXPECT_EQ(all.find("end of input"), std::string::npos) << "told at the built-in player's next decision: " << all;
    // The grab ends the grabbing; the doubling is the built-in player's.
    send(kGrab, grabPayload(kOwn, 1, 3, kRight, bytes({0x31, 0x32, 0x33})), 3.f);
    const std::string after = said();
    EXPECT_NE(after.find("end of input: the built-in player plays on"), std::string::npos) << after;
}

TEST_F(PlayByPlayLines, ABarePlayPlaysTheCardsAHintRaised) {
    biddingDone();
    typing({"hint", "play"});
    send(kPlayCards, playPayload(kLeft, "0", kOwn, ""), 3.f);
    std::vector<ClientFrame> plays = sentOf(kPlayCards);
    ASSERT_EQ(plays.size(), 1u) << said();
    PayloadReader r = plays[0].reader();
    r.readInt();
    r.readInt();
    EXPECT_FALSE(r.readData().empty()) << "cards, not a pass";
    EXPECT_EQ(said().find("play needs the ranks"), std::string::npos) << said();
}

// The reason is the server's: what a terminal would act on or hide is shown as \xNN.
struct RefusalCase {
    const char* name;
    const char* reason;
    const char* told;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusedPass : public PlayByPlayLines, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedPass, IsToldWithTheReasonAsATerminalCanShowIt) {
    biddingDone();
    typing({"pass"});
    // The left opponent leads a single 3: the own seat follows and may pass.
    send(kPlayCards, playPayload(kLeft, bytes({0x13}), kOwn, bytes({0x13})), 3.f);
    ASSERT_EQ(sentOf(kPlayCards).size(), 1u) << said();
    deliverRoot(kPlayCards, kOwn, 1, GetParam().reason);
    idle(0.5f);
    EXPECT_NE(said().find(std::string("the server refused your pass: ") + GetParam().told + "\n"), std::string::npos)
        << said();
    EXPECT_EQ(said().find('\x1B'), std::string::npos) << said();
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, RefusedPass,
    ::testing::Values(RefusalCase{"Plain", "现在不能出牌", "现在不能出牌"},
                      RefusalCase{"ControlsAndFormatCharacters",
                                  "\x1B[31m红\x7F\xFF\xEF\xBB\xBF\xE2\x80\x8B\xE2\x80\xAE",
                                  "\\x1B[31m红\\x7F\\xFF\\xEF\\xBB\\xBF\\xE2\\x80\\x8B\\xE2\\x80\\xAE"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(PlayByPlayLines, APlayTheServerRefusesIsToldAndOnlyOnce) {
    biddingDone();
    typing({"hint", "play"});
    send(kPlayCards, playPayload(kLeft, "0", kOwn, ""), 3.f);
    ASSERT_EQ(sentOf(kPlayCards).size(), 1u) << said();
    deliverRoot(kPlayCards, kOwn, 1, "出牌不符合规则");
    idle(0.5f);
    const std::string all = said();
    const size_t told = all.find("the server refused your play: 出牌不符合规则\n");
    ASSERT_NE(told, std::string::npos) << all;
    EXPECT_EQ(all.find("the server refused", told + 1), std::string::npos) << all;
}

// Typed cards that make no play are told and put down, nothing sent, and the next line plays.
TEST_F(PlayByPlayLines, ATypedPlayThatMakesNoPlayIsToldAndTheNextLineIsTaken) {
    biddingDone();
    typing({"play 3 4", "play 3"});
    idle(4.f);
    const std::string all = said();
    EXPECT_NE(all.find("? 4 3 cannot be played now: the play button stays off\n"), std::string::npos) << all;
    ASSERT_EQ(sentPlays().size(), 1u) << all;
    EXPECT_EQ(sentPlays()[0], std::vector<std::string>{"3"}) << all;
}

// After a typed hint, the built-in player that takes the turn plays the cards the hint raised.
TEST_F(PlayByPlayLines, AfterATypedHintTheBuiltInPlayerPlaysTheRaisedCards) {
    biddingDone();
    typing({"hint"}, true);
    idle(3.f);
    const std::string shown = said();
    const size_t at = shown.rfind("(raised: ");
    ASSERT_NE(at, std::string::npos) << shown;
    const std::vector<std::string> raised = sortedWords(shown.substr(at + 9, shown.find(')', at) - at - 9));
    ASSERT_TRUE(sentOf(kPlayCards).empty()) << "the decision waits for the keyboard";
    player->closeInput();
    idle(3.f);
    ASSERT_EQ(sentPlays().size(), 1u) << said();
    EXPECT_EQ(sentPlays()[0], raised) << said();
}

// A hint typed after the turn has waited a while for the keyboard raises the cards and no more: the
// player still chooses what to do with them.
TEST_F(PlayByPlayLines, AHintTypedLateOnlyRaisesTheCards) {
    biddingDone();
    typing({}, true);
    idle(2.f);
    ASSERT_NE(said().find("choices: hint play R ... trustee\n"), std::string::npos) << said();
    player->addLine("hint");
    idle(3.f);
    EXPECT_NE(said().find("(raised: "), std::string::npos) << said();
    EXPECT_TRUE(sentOf(kPlayCards).empty()) << said();
}

// The end of input is told once the last command's play is on the table, when the built-in player
// takes the next decision.
TEST_F(PlayByPlayLines, TheEndOfInputIsToldAfterTheLastCommandsPlay) {
    biddingDone();
    typing({"hint", "play"});
    idle(3.f);
    ASSERT_EQ(sentOf(kPlayCards).size(), 1u) << said();
    takeOwnPlay();
    send(kPlayCards, playPayload(kRight, "0", kLeft, ""));
    send(kPlayCards, playPayload(kLeft, "0", kOwn, ""), 3.f);
    const std::string all = said();
    const size_t own = all.find("you play ");
    const size_t end = all.find("end of input: the built-in player plays on");
    ASSERT_NE(own, std::string::npos) << all;
    ASSERT_NE(end, std::string::npos) << all;
    EXPECT_LT(own, end) << all;
}

// Commands refused at once: a pick where no chooser can open, words a command does not take, an
// unknown command shown as typed, with its control bytes, broken UTF-8 and format characters
// escaped (a long one cut short), a call after the calling; the lines after them are read.
TEST_F(PlayByPlayLines, CommandsWhoseMomentCannotComeOrWithWordsTooManyAreRefusedAtOnce) {
    biddingDone();
    typing({"pick 1", "Hint extra", "FooBar", std::string("fly\x01\xff\xe4\xbd", 7) + "好\xE2\x80\xAE\xEF\xBB\xBF",
            std::string(5247, 'w'), "call call", "pass"});
    idle(3.f);
    const std::string all = said();
    EXPECT_NE(all.find("? 'pick' is for the wildcard chooser, and this room has no wildcards\n"), std::string::npos)
        << all;
    // Commands are known whatever their case.
    EXPECT_NE(all.find("? 'hint' takes no more words, not 'extra'\n"), std::string::npos) << all;
    EXPECT_NE(all.find("? unknown command 'FooBar'; "), std::string::npos) << all;
    EXPECT_NE(all.find("? unknown command 'fly\\x01\\xFF\\xE4\\xBD好\\xE2\\x80\\xAE\\xEF\\xBB\\xBF'"),
              std::string::npos)
        << all;
    // A long word is echoed shortened, with its length.
    EXPECT_NE(all.find("? unknown command '" + std::string(40, 'w') + "... (5247 characters)'"), std::string::npos)
        << all;
    EXPECT_EQ(all.find(std::string(41, 'w')), std::string::npos) << all;
    // At the play, what matters of a call is that the calling is over.
    EXPECT_NE(all.find("? 'call' is over for this hand\n"), std::string::npos) << all;
    EXPECT_NE(all.find("? you lead: you cannot pass\n"), std::string::npos) << "the last line is read: " << all;
}

class TypedInUnicode : public PlayByPlayLines, public ::testing::WithParamInterface<const char*> {};

// Full-width letters and digits, a no-break space and the other Unicode spaces read as the ASCII
// command; an unknown word is still echoed as it was typed.
TEST_P(TypedInUnicode, ReadsAsTheAsciiCommand) {
    biddingDone();
    typing({"ｆｌｙ\u00A0away", GetParam()});
    idle(3.f);
    const std::string all = said();
    EXPECT_NE(all.find("? unknown command 'ｆｌｙ\u00A0away'; "), std::string::npos) << all;
    ASSERT_EQ(sentPlays().size(), 1u) << all;
    EXPECT_EQ(sentPlays()[0], std::vector<std::string>{"7"}) << all;
    EXPECT_EQ(all.find("? ", all.find("? unknown command") + 1), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(Lines, TypedInUnicode,
                         ::testing::Values("ｐｌａｙ ７", "PLAY\u00A07", "\u3000play\u20037\u00A0", "Ｐｌａｙ\u16807",
                                           "play\u202F７\u2009", "ｐｌａｙ\u2007７"));

// How the own lead ends with a pick typed after its commands and not read yet.
struct LeadEnd {
    const char* name;
    std::vector<std::string> lines;
    bool trustee;  // the trustee takes the seat (else the play goes out)
};

void PrintTo(const LeadEnd& c, std::ostream* out) { *out << c.name; }

class PickInAClassicRoom : public PlayByPlayLines, public ::testing::WithParamInterface<LeadEnd> {};

// No chooser waited for the pick: it is refused for the room once it is read, however the lead
// ended.
TEST_P(PickInAClassicRoom, IsRefusedForTheRoomAndNeverSaidToHaveWaited) {
    biddingDone();
    typing(GetParam().lines, true);
    if (GetParam().trustee) {
        // The hint is taken in the first frame, the pick not read yet.
        idle(kStep);
        trustee(true);
    } else {
        idle(3.f);
        ASSERT_EQ(sentPlays().size(), 1u) << said();
        takeOwnPlay();
        send(kPlayCards, playPayload(kRight, "0", kLeft, ""));
        send(kPlayCards, playPayload(kLeft, "0", kOwn, ""), 2.f);
    }
    const std::string all = said();
    EXPECT_NE(all.find("? 'pick' is for the wildcard chooser, and this room has no wildcards\n"), std::string::npos)
        << all;
    EXPECT_EQ(all.find("waited for the wildcard chooser"), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    LeadEnds, PickInAClassicRoom,
    ::testing::Values(LeadEnd{"ThePlayGoesOut", {"hint", "play", "pick 1"}, false},
                      LeadEnd{"TheTrusteeTakesTheSeat", {"hint", "pick 1"}, true}),
    [](const ::testing::TestParamInfo<LeadEnd>& info) { return std::string(info.param.name); });

// A play typed while the trustee plays the seat waits for the seat to come back, and is played then.
TEST_F(PlayByPlayLines, APlayTypedWhileTheTrusteePlaysWaitsForTheSeatToComeBack) {
    biddingDone();
    idle(0.5f);
    trustee(true);
    typing({"play 7"});
    // The built-in player takes the seat back by a touch on the hand.
    idle(2.f);
    ASSERT_FALSE(sentOf(0x06010F).empty()) << said();
    trustee(false);
    idle(3.f);
    const std::string all = said();
    EXPECT_EQ(all.find("? "), std::string::npos) << all;
    ASSERT_EQ(sentPlays().size(), 1u) << all;
    EXPECT_EQ(sentPlays()[0], std::vector<std::string>{"7"}) << all;
}

// A wildcard room, the nines wild: the right opponent is the landlord and leads.
class PlayByPlayWildcards : public PlayByPlayLines {
protected:
    PlayByPlayWildcards() { roomType = 4; }
    void rightLeads(const std::string& cards = ownCards()) {
        StartMsg m;
        m.laizi = 7;
        m.cards = cards;
        m.first = kRight;
        send(kStart, startPayload(m), 2.1f);
        send(kCall, callPayload(kRight, 1, kLeft, 2));
        send(kGrab, grabPayload(kLeft, 0, 2, kOwn));
        send(kGrab, grabPayload(kOwn, 0, 3, kRight, bytes({0x31, 0x32, 0x33})), 4.f);
        for (int uid : {kOwn, kRight, kLeft}) send(kJiaBei, jiaBeiPayload(uid, 0, 0));
        send(kJiaBei, jiaBeiPayload(kRight, 3, 5));
    }
};

// A card that stands in for another is told with the wildcard's mark, as the table draws it; so is
// a wildcard played as itself, and the one in the own hand.
TEST_F(PlayByPlayWildcards, APlayWithAWildcardMarksTheCardItStandsFor) {
    rightLeads();
    // A pair of sixes: the spade six and the heart nine standing in for the heart six.
    send(kPlayCards, playPayload(kRight, bytes({0x44, 0x37}), kLeft, bytes({0x44, 0x34})), 1.f);
    // A single nine, the wildcard as itself.
    send(kPlayCards, playPayload(kLeft, bytes({0x47}), kOwn, bytes({0x47})), 1.f);
    const std::string all = said();
    EXPECT_NE(all.find("dealt to you: "), std::string::npos) << all;
    EXPECT_NE(all.find(" 9* "), std::string::npos) << "the own nine is wild: " << all;
    const size_t right = all.find("right plays ");
    ASSERT_NE(right, std::string::npos) << all;
    const std::string pair = all.substr(right, all.find('\n', right) - right);
    EXPECT_TRUE(pair == "right plays 6 6*" || pair == "right plays 6* 6") << pair;
    EXPECT_NE(all.find("left plays 9*\n"), std::string::npos) << all;
}

// A pick whose words no chooser can take is refused once it is read, not set aside to be refused
// at a chooser a hand later; a pick with a row waits.
TEST_F(PlayByPlayWildcards, APickWithoutOneRowNumberIsRefusedWhenReadAndOnlyARowWaits) {
    typing({"pick x", "pick", "PICK 0", "pick 1 2", "pick -1", "pick 2"}, true);
    rightLeads();
    const std::string all = said();
    for (const char* refusal : {"? pick takes the number of a row from 1, not 'x'\n",
                                "? pick takes the number of a row, e.g. pick 1\n",
                                "? pick takes the number of a row from 1, not '0'\n", "? pick takes one row, not '2' too\n",
                                "? pick takes the number of a row from 1, not '-1'\n"})
        EXPECT_NE(all.find(refusal), std::string::npos) << refusal << all;
    EXPECT_EQ(player->waitingLines(), 1u) << "the row waits for its chooser: " << all;
}

// A pick waits for the chooser of the play it was typed for: when that play goes out without one,
// the pick is dropped and the next line is taken.
TEST_F(PlayByPlayWildcards, APickWhosePlayWentOutWithoutTheChooserIsDroppedAndTheNextLineTaken) {
    StartMsg m;
    m.laizi = 7;
    send(kStart, startPayload(m), 2.1f);
    send(kCall, callPayload(kOwn, 1, kRight, 2));
    send(kGrab, grabPayload(kRight, 0, 2, kLeft));
    send(kGrab, grabPayload(kLeft, 0, 3, kOwn, bytes({0x31, 0x32, 0x33})), 4.f);
    for (int uid : {kOwn, kRight, kLeft}) send(kJiaBei, jiaBeiPayload(uid, 0, 0));
    typing({"play K", "pick 1", "pass"});
    send(kJiaBei, jiaBeiPayload(kOwn, 3, 5), 3.f);
    ASSERT_EQ(sentPlays().size(), 1u) << said();
    EXPECT_EQ(sentPlays()[0], std::vector<std::string>{"K"}) << said();
    send(kPlayCards, playPayload(kOwn, bytes({0x1B}), kRight, bytes({0x1B})));
    send(kPlayCards, playPayload(kRight, bytes({0x4C}), kLeft, bytes({0x4C})));
    send(kPlayCards, playPayload(kLeft, "0", kOwn, ""), 3.f);
    const std::string all = said();
    EXPECT_NE(all.find("? 'pick' waited for the wildcard chooser, and your play went out without one\n"),
              std::string::npos)
        << all;
    ASSERT_EQ(sentPlays().size(), 2u) << all;
    PayloadReader pass = sentOf(kPlayCards)[1].reader();
    pass.readInt();
    pass.readInt();
    EXPECT_EQ(pass.readData(), Bytes{'0'}) << "the typed pass: " << all;
}

// A pick typed first waits for the chooser of the own lead, and the lines after it are taken at
// their moments meanwhile: the call, the grab and the double typed are the ones sent (the built-in
// player would not call, grab or double this hand), and the pick takes the lead's chooser.
TEST_F(PlayByPlayWildcards, ThePicksChooserIsWaitedForAsideAndTheLinesAfterItTakeTheirMoments) {
    typing({"pick 1", "call", "grab", "double", "play 4 4 4 9"});
    StartMsg m;
    m.laizi = 7;
    send(kStart, startPayload(m), 2.1f);
    send(kCall, callPayload(kOwn, 1, kRight, 2));
    send(kGrab, grabPayload(kRight, 1, 2, kLeft));
    send(kGrab, grabPayload(kLeft, 0, 2, kOwn), 2.f);
    send(kGrab, grabPayload(kOwn, 1, 3, kRight, bytes({0x31, 0x32, 0x33})), 3.f);
    // One answer of each kind went out, the typed one: its flag, after the hand and the seat, is 1.
    for (int type : {kCall, kGrab, kJiaBei}) {
        std::vector<ClientFrame> sent = sentOf(type);
        ASSERT_EQ(sent.size(), 1u) << std::hex << type << said();
        PayloadReader r = sent[0].reader();
        r.readInt();
        r.readInt();
        EXPECT_EQ(r.readChar(), 1) << std::hex << type << said();
    }
    EXPECT_EQ(said().find("is over for this hand"), std::string::npos) << said();
    EXPECT_EQ(player->waitingLines(), 2u) << "the pick and the play wait for the lead";

    for (int uid : {kOwn, kRight, kLeft}) send(kJiaBei, jiaBeiPayload(uid, uid == kOwn ? 1 : 0, 0));
    // Three fours and the wild nine read two ways: the chooser opens, and the pick takes it. The
    // chooser stays until the server takes the play.
    deliver(kJiaBei, jiaBeiPayload(kOwn, 3, 5));
    for (int frame = 0; frame < 600 && sentOf(kPlayCards).empty(); ++frame) idle(kStep);
    ASSERT_EQ(sentOf(kPlayCards).size(), 1u) << said();
    takeOwnPlay();
    const std::string all = said();
    EXPECT_NE(all.find("you pick row 1 of 2: 4 4 4 4*\n"), std::string::npos) << all;
    // The prompt at the chooser offers each of its rows.
    EXPECT_NE(all.find("choices: pick 1 ... pick 2\n"), std::string::npos) << all;
    EXPECT_EQ(all.find("? "), std::string::npos) << all;
    ASSERT_EQ(sentPlays().size(), 1u) << all;
    EXPECT_EQ(sentPlays()[0], (std::vector<std::string>{"4", "4", "4", "9"})) << all;
    // Sent as the row reads: the nine counted as a fourth four.
    EXPECT_EQ(rankNames(sentCards(0).second), std::vector<std::string>(4, "4")) << all;
}

// A pass sends no cards: the pick waits through it, and takes the chooser of the own play after it
// (three fours and the wild nine beat three threes with one two ways: as three with one, or as a
// bomb).
TEST_F(PlayByPlayWildcards, APickWaitsThroughAnOwnPassForTheChooserOfTheOwnNextPlay) {
    // The club three given up for a third four.
    std::string cards = ownCards();
    cards[13] = char(0x32);
    rightLeads(cards);
    typing({"pick 2", "pass", "play 4 4 4 9"});
    send(kPlayCards, playPayload(kRight, bytes({0x44}), kLeft, bytes({0x44})));
    send(kPlayCards, playPayload(kLeft, "0", kOwn, ""), 3.f);
    ASSERT_EQ(sentOf(kPlayCards).size(), 1u) << said();
    PayloadReader pass = sentOf(kPlayCards)[0].reader();
    pass.readInt();
    pass.readInt();
    EXPECT_EQ(pass.readData(), Bytes{'0'}) << said();
    send(kPlayCards, playPayload(kOwn, "0", kRight, ""));
    const std::string threes = bytes({0x41, 0x31, 0x21, 0x43});
    send(kPlayCards, playPayload(kRight, threes, kLeft, threes));
    deliver(kPlayCards, playPayload(kLeft, "0", kOwn, ""));
    for (int frame = 0; frame < 600 && sentOf(kPlayCards).size() < 2; ++frame) idle(kStep);
    const std::string all = said();
    EXPECT_EQ(all.find("? "), std::string::npos) << all;
    EXPECT_NE(all.find("you pick row 2 of 2: "), std::string::npos) << all;
    ASSERT_EQ(sentPlays().size(), 2u) << all;
    EXPECT_EQ(sentPlays()[1], (std::vector<std::string>{"4", "4", "4", "9"})) << all;
    // Sent as the second row reads: the nine as itself, not as a fourth four.
    EXPECT_EQ(rankNames(sentCards(1).second), (std::vector<std::string>{"4", "4", "4", "9"})) << all;
}

}  // namespace

namespace {

using namespace tabletest;

// The left opponent, the landlord, plays his last cards and the turn passes to the own seat: the
// hand is over there, so no decision is shown and the typed play waits for the next hand.
TEST_F(PlayByPlayLines, NoDecisionIsShownWhenTheLastPlayPassesTheTurnToTheOwnSeat) {
    biddingDone(kLeft);
    idle(1.f);
    playDown(kLeft, 1);
    idle(0.5f);
    send(kPlayCards, playPayload(kOwn, "0", kRight, ""));
    send(kPlayCards, playPayload(kRight, "0", kLeft, ""));
    typing({"play 3"});
    idle(1.f);
    const size_t before = said().size();
    playDown(kLeft, 0);
    idle(2.f);
    const std::string over = said().substr(before);
    EXPECT_NE(over.find("left plays "), std::string::npos) << over;
    EXPECT_EQ(over.find("hand: "), std::string::npos) << over;
    EXPECT_EQ(over.find("choices: "), std::string::npos) << over;
    EXPECT_TRUE(sentOf(kPlayCards).empty()) << over;

    deliver(kGameOver,
            gameOverPayload({{kOwn, -100, 900, "", 2}, {kRight, -100, 900, "", 2}, {kLeft, 200, 1200, "", 1}}));
    send(kTaskList, taskListPayload(-2), 4.f);
    const std::string result = said().substr(before);
    EXPECT_NE(result.find("choices: continue leave\n"), std::string::npos) << result;
    EXPECT_EQ(result.find("? "), std::string::npos) << result;
    EXPECT_TRUE(sentOf(kPlayCards).empty()) << result;
    EXPECT_EQ(result.find("end of input"), std::string::npos) << "the play still waits: " << result;
}

// At the result after the own last play the hand is told as played out, not as an empty line.
TEST_F(PlayByPlayLines, TheResultAfterTheOwnLastPlayTellsTheHandAsPlayedOut) {
    biddingDone(kOwn);
    idle(1.f);
    typing({}, true);
    ownLandlordPlaysOut();
    const std::string all = said();
    EXPECT_NE(all.find("hand: no cards left\nchoices: continue leave\n"), std::string::npos) << all;
}

// With --screenshots a picture of each hand's result is taken once the result has shown a while,
// and a line names it.
TEST_F(PlayByPlayLines, WithScreenshotsAHandsResultIsPicturedAndTheLineNamesIt) {
    char folder[] = "/tmp/ddz-shots-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    ScreenshotOptions shots;
    shots.folder = folder;
    shots.onSceneChange = false;
    ASSERT_TRUE(installScreenshots(shots));
    setScreenshotReport(out);
    RunWatcher::Options watching;
    watching.handScreenshots = true;
    watcher.reset(new RunWatcher(out, watching));
    biddingDone(kOwn);
    idle(1.f);
    ownLandlordPlaysOut();
    idle(1.f);
    uninstallScreenshots();
    setScreenshotReport(nullptr);
    eng::ScreenCapture::setFrameSource(nullptr);
    const std::string all = said();
    const std::string picture = std::string(folder) + "/hand-001-result.png";
    const size_t at = all.find("screenshot of hand 1 result: " + picture + "\n");
    EXPECT_NE(at, std::string::npos) << all;
    EXPECT_EQ(all.find("screenshot", at + 1), std::string::npos) << "one picture: " << all;
    EXPECT_LT(all.find("hand 1: the landlord won"), at) << all;
    EXPECT_EQ(std::remove(picture.c_str()), 0) << "the picture is written";
    rmdir(folder);
}

// A table entered on the way back into a hand under way holds what is left of the hand: no deal.
// What the others played meanwhile showed on no table: the cards they have left and the last play
// are told with it, not as a play of now.
TEST_F(PlayByPlayLines, AHandTakenUpAgainIsToldAsSuchNotAsADeal) {
    const std::string own = ownCards().substr(5) + bytes({0x31, 0x32});
    deliver(kResume, resumePayload(5, kOwn, kOwn, kLeft, bytes({0x1B, 0x2B}), bytes({0x1B, 0x2B}), own,
                                   {{kOwn, 14}, {kRight, 17}, {kLeft, 9}}));
    idle(2.f);
    const std::string all = said();
    EXPECT_EQ(all.find("dealt to you"), std::string::npos) << all;
    const size_t at = all.find("your hand, taken up again: ");
    ASSERT_NE(at, std::string::npos) << all;
    const std::string told = all.substr(at, all.find('\n', at) - at);
    const size_t left = told.find("; cards left: ");
    ASSERT_NE(left, std::string::npos) << told;
    EXPECT_EQ(sortedWords(told.substr(0, left)).size(), 14u + 5u) << told;
    EXPECT_EQ(told.substr(left), "; cards left: you 14, right 17, left 9; on the table: left K K") << told;
    EXPECT_EQ(all.find(" plays "), std::string::npos) << all;
}

// Cards the server played for the own seat while its connection was gone are no play the table
// showed; the hand's line counts them all the same, from what the hand holds at its end.
TEST_F(PlayByPlayLines, TheCardsPlayedAfterAResumeCountThosePlayedWhileAway) {
    watcher.reset(new RunWatcher(out, RunWatcher::Options()));
    biddingDone(kOwn);
    idle(1.f);
    playDown(kOwn, 15);
    send(kPlayCards, playPayload(kRight, "0", kLeft, ""));
    send(kPlayCards, playPayload(kLeft, "0", kOwn, ""));
    // Away, the own seat played three more and leads again.
    ownHeld.erase(0, 3);
    held[kOwn] = 12;
    deliver(kResume, resumePayload(5, kOwn, kOwn, kOwn, ownHeld.substr(0, 1), ownHeld.substr(0, 1), ownHeld,
                                   {{kOwn, 12}, {kRight, 17}, {kLeft, 17}}));
    idle(1.f);
    ownLandlordPlaysOut();
    const std::string all = said();
    EXPECT_NE(all.find("hand 1: the landlord won (you played the landlord, 20 cards played)"), std::string::npos)
        << all;
}

}  // namespace
