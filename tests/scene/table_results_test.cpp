// The result screens of a hand, a match hand and a match, and the champion card.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "Control/Data/FriendData.h"
#include "Control/Data/LordGameOverData.h"
#include "Control/Data/MatchGameOver.h"
#include "Control/Data/MatchPerformance.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "View/GameScene/Effects/ChampionLayer.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Effects/MatchResultLayer.h"
#include "View/GameScene/Effects/SpringLayer.h"
#include "BaseCore/ZQUiKit.h"
#include "View/Rank/ShareLayer.h"
#include "audio/SimpleAudioEngine.h"
#include "scene/SeatsTableFixture.h"
#include "support/Found.h"

using namespace seatstest;

namespace {

// Builds the result windows straight from hand-filled data objects, hangs them on the table and
// reads them back, labels and pictures by node name and buttons by tag. The room type, the round
// counters and the user settings come from shared singletons, so a test sets them before it
// creates the window. Share cards open on the table by themselves a moment after the window asks
// for them, and the tests find them among the table's children.
class Results : public SeatsTable {
protected:
    // A hand over for the players [own, right, left] with the own result and score.
    static void fill(LordGameOverData& d, int ownResult, int ownScore) {
        // The lists run in parallel, with index 0 for the own player, 1 for the right and 2 for
        // the left. Each opponent gets half the own score with the sign turned: 1200 gives -600
        // twice, -1200 gives 600 twice. The opponents share one result, the opposite of the own,
        // where 1 is a win.
        d.getUserIDs() = {kOwnId, 22, 33};
        d.getScores() = {ownScore, -ownScore / 2, -ownScore / 2};
        d.getPlayResults() = {ownResult, ownResult == 1 ? 0 : 1, ownResult == 1 ? 0 : 1};
        d.getFans() = {6, 3, 3};
        d.getTScores() = {12345, 0, 0};
        d.getKeepWins() = {2, 0, 0};
        d.setBeanTax(30);
    }
    std::string text(eng::Node* parent, const char* name) {
        auto* l = parent ? dynamic_cast<eng::Label*>(parent->getChildByName(name)) : nullptr;
        return l ? l->getString() : "<none>";
    }
    GameOverLayer* show(GameOverLayer* layer) {
        EXPECT_NE(layer, nullptr);
        // From here the table holds the window. Tests that show several in a loop remove each one,
        // so that the next round starts with a clean table.
        table->addChild(layer, 200, 152);
        return layer;
    }
    // A won hand's result that asks for the share card of the kind, with the players' streaks.
    GameOverLayer* sharing(int kind, const std::vector<int>& keepWins) {
        // The data object ends with this method, while the card opens only 0.1 s later. The window
        // therefore has to take what it needs during creation and may not read the object
        // afterwards.
        LordGameOverData d;
        fill(d, 1, 100);
        d.setISShare(kind);
        // Replaces the streaks that fill has put in, so it has to come after fill.
        d.getKeepWins() = keepWins;
        return show(GameOverLayer::createWithData(&d));
    }
};

TEST_F(Results, AWonHandShowsTheMultipleTheGainTheBalanceAndContinue) {
    LordGameOverData d;
    fill(d, 1, 1200);
    GameOverLayer* result = show(GameOverLayer::createWithData(&d));
    eng::Sprite* bg = result->getpBg();
    EXPECT_FALSE(result->isVisible()) << "created hidden";
    EXPECT_EQ(bg->getPictureName(), "res/Images/GameScene/GameOverWinBg.png");
    EXPECT_EQ(text(bg, "multiple"), "6");
    // The label holds the digits alone; the sign beside it is a picture, checked next. A gain of
    // 1200 is thus "1200" and GameOverJia.png, while the opponents' scores carry their sign in the
    // text.
    EXPECT_EQ(text(bg, "ownChange"), "1200");
    EXPECT_EQ(test::found(dynamic_cast<eng::Sprite*>(bg->getChildByName("sign")), "the result's sign")->getPictureName(), "GameOverJia.png");
    EXPECT_EQ(text(bg, "balance"), "金币余额：12345");
    EXPECT_EQ(text(bg, "rightScore"), "-600");
    // The tax line hangs on the window itself, not on the background that holds the other labels.
    EXPECT_EQ(text(result, "tax"), "本局消耗30金币");
    ASSERT_NE(result->getChildByTag(GameOverLayer::kContinueTag), nullptr);
    EXPECT_EQ(result->getmPTime()->getString(), "(15)");
    // The countdown starts at 15, and later numbers are handed in from outside through updataTime.
    result->updataTime(9);
    EXPECT_EQ(result->getmPTime()->getString(), "(9)");
    result->showThis();
    // The window comes in over time after showThis, so it is read after the 0.6 s and not at once.
    stepSeconds(0.6f);
    EXPECT_TRUE(result->isVisible());
}

TEST_F(Results, ALostHandShowsTheMinusSignAndTheDigits) {
    const struct {
        int score;
        // A lost hand with a score of 0 still takes the losing background and the minus picture:
        // the result picks them, not the sign of the score.
        std::string digits;
    } cases[] = {{-1200, "1200"}, {0, "0"}};
    for (const auto& c : cases) {
        LordGameOverData d;
        fill(d, 0, c.score);
        // The own multiple is set to 0 to reach the lower limit; the label has to show 1.
        d.getFans() = {0, 1, 1};
        GameOverLayer* result = show(GameOverLayer::createWithData(&d));
        eng::Sprite* bg = result->getpBg();
        EXPECT_EQ(bg->getPictureName(), "res/Images/GameScene/GameOverLoseBg.png");
        EXPECT_EQ(text(bg, "ownChange"), c.digits);
        EXPECT_EQ(test::found(dynamic_cast<eng::Sprite*>(bg->getChildByName("sign")), "the result's sign")->getPictureName(), "GameOverJian.png");
        EXPECT_EQ(text(bg, "multiple"), "1") << "a multiple below 1 shows 1";
        // Holds for both rows: at -1200 the opponent has 600, and at 0 he has 0, which still
        // carries the plus.
        EXPECT_EQ(text(bg, "leftScore").substr(0, 1), "+") << "the winning opponent";
        result->removeFromParent();
    }
}

TEST_F(Results, ShortListsFromTheServerReadAsZero) {
    LordGameOverData d;
    // Only the ids are given. Scores, results and multiples stay empty, so each lookup by a
    // player's index falls outside its list and has to give a default.
    d.getUserIDs() = {kOwnId};
    GameOverLayer* result = show(GameOverLayer::createWithData(&d));
    eng::Sprite* bg = result->getpBg();
    EXPECT_EQ(text(bg, "ownChange"), "0");
    EXPECT_EQ(text(bg, "rightScore"), "0");
    EXPECT_EQ(text(bg, "multiple"), "1");
    // createWithData is overloaded for a hand, a match hand included, so a plain nullptr would be
    // ambiguous; the cast selects the hand's version.
    EXPECT_NE(GameOverLayer::createWithData(static_cast<LordGameOverData*>(nullptr)), nullptr) << "a bare window";
}

TEST_F(Results, ASpringHandStillEndsWithTheResultAndTheSpringEffect) {
    LordGameOverData d;
    fill(d, 1, 2400);
    d.setIsChunTian(1);
    d.getFans() = {12, 6, 6};
    GameOverLayer* result = show(GameOverLayer::createWithData(&d));
    // The effect takes itself off the table when it ends. This reference keeps it alive past that
    // moment, so its parent can still be asked for below.
    eng::RefPtr<SpringLayer> spring(SpringLayer::create());
    table->addChild(spring.get(), 900, 0);
    EXPECT_EQ(text(result->getpBg(), "multiple"), "12");
    EXPECT_EQ(text(result->getpBg(), "ownChange"), "2400");
    stepSeconds(3.1f);
    EXPECT_EQ(spring->getParent(), nullptr);
    EXPECT_EQ(result->getParent(), table);
}

TEST_F(Results, ButtonsByRoom) {
    // In a private room the round decides: 3 of 8 offers a continue, 8 of 8 the record, since no
    // hand follows. The invited player in room type 4 gets neither button. The last row turns the
    // automatic continue off and keeps the button, but loses its countdown.
    struct Case {
        int roomType;
        bool invited;
        int turn, count;
        bool continueKey;
        int tag;  // 0 none
    } cases[] = {
        {2, false, 0, 0, true, GameOverLayer::kContinueTag},  {4, true, 0, 0, true, 0},
        {3, false, 3, 8, true, GameOverLayer::kContinueTag},  {3, false, 8, 8, true, GameOverLayer::kRecordTag},
        {2, false, 0, 0, false, GameOverLayer::kContinueTag},
    };
    for (const Case& c : cases) {
        logic()->setCurRoomType(c.roomType);
        GameInviteDataManager* room = GameInviteDataManager::getInstance();
        room->setIsInvitedAtPLaying(c.invited);
        room->setCurPlayTurn(c.turn);
        room->setPlayCount(c.count);
        eng::UserDefault::getInstance()->setBoolForKey("continu_key", c.continueKey);
        LordGameOverData d;
        fill(d, 1, 100);
        GameOverLayer* result = show(GameOverLayer::createWithData(&d));
        // Looks for both tags, so that the row without a button rules out the record button as
        // well as the continue.
        const bool any =
            result->getChildByTag(GameOverLayer::kContinueTag) || result->getChildByTag(GameOverLayer::kRecordTag);
        if (c.tag == 0)
            EXPECT_FALSE(any) << c.roomType;
        else
            EXPECT_NE(result->getChildByTag(c.tag), nullptr) << c.roomType << " " << c.turn;
        // The countdown label exists only with a continue button and the setting on; the record
        // button and the last row have none.
        EXPECT_EQ(result->getmPTime() != nullptr, c.tag == GameOverLayer::kContinueTag && c.continueKey);
        if (c.roomType == 3) {
            EXPECT_EQ(text(result, "tax"), "<none>") << "no tax line in a private room";
        }
        result->removeFromParent();
    }
    // User settings outlive the window and the test, so the default is put back for the tests that
    // follow.
    eng::UserDefault::getInstance()->setBoolForKey("continu_key", true);
}

TEST_F(Results, ShareRequestsOpenTheirCards) {
    LordGameOverData d;
    fill(d, 0, -300);
    // Kind 2 asks for the screenshot card, kind 1 for the win-streak card.
    d.setISShare(2);
    GameOverLayer* result = show(GameOverLayer::createWithData(&d));
    stepSeconds(0.2f);
    ShareLayer* card = nullptr;
    // Keeps the first card found and passes over the rest of the children.
    for (eng::Node* n : table->getChildren()) card = card ? card : dynamic_cast<ShareLayer*>(n);
    ASSERT_NE(card, nullptr) << "the screenshot card opens even for a lost hand";
    bool minus = false;
    // The card writes the sign into the number, "-300", where the result window would show "300"
    // beside a picture.
    for (eng::Node* n : card->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(n)) minus = minus || l->getString() == "-300";
    EXPECT_TRUE(minus);
    // Both go before the second half, which expects no share card at all among the table's
    // children.
    card->removeFromParent();
    result->removeFromParent();

    // A won hand, but with an own streak of 0 there is nothing to tell, so the request is dropped.
    sharing(1, {0, 0, 0});
    stepSeconds(0.2f);
    for (eng::Node* n : table->getChildren()) EXPECT_EQ(dynamic_cast<ShareLayer*>(n), nullptr) << "no streak, no card";
}

// The share card on the table, null before it opens.
ShareLayer* shareCardOn(eng::Node* table) {
    for (eng::Node* n : table->getChildren())
        if (auto* card = dynamic_cast<ShareLayer*>(n)) return card;
    return nullptr;
}
// The card's own description label that shows the text.
eng::Label* cardLabel(ShareLayer* card, const std::string& text) {
    for (eng::Node* n : card->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() == text) return l;
    return nullptr;
}

TEST_F(Results, TheWinStreakCardReadsAsOneSentenceAroundTheStreak) {
    // The own streak comes first. The right player's 3 differs from it, so reading the wrong index
    // shows up as a wrong number.
    sharing(1, {12, 3, 0});
    stepSeconds(0.05f);
    EXPECT_EQ(shareCardOn(table), nullptr) << "the card waits 0.1 s";
    // Together 0.15 s have passed, on the far side of the 0.1 s wait that the check before stayed
    // short of.
    stepSeconds(0.1f);
    ShareLayer* card = shareCardOn(table);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getLocalZOrder(), 2000);
    EXPECT_EQ(cardLabel(card, "我刚打了"), nullptr) << "not the screenshot card";
    eng::Label* lead = cardLabel(card, "真是无人可挡，已经连胜");
    eng::Label* streak = cardLabel(card, "12");
    eng::Label* tail = cardLabel(card, "局了！");
    ASSERT_NE(lead, nullptr);
    ASSERT_NE(streak, nullptr) << "the own streak, not an opponent's";
    ASSERT_NE(tail, nullptr);
    // The lead grows to the right from its fixed left edge, whereas the number is centred on its
    // point and grows to both sides.
    EXPECT_EQ(lead->getAnchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(lead->getPosition(), DP(690, 600));
    EXPECT_EQ(streak->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(streak->getPosition(), eng::Vec2(D(1000), D(520)));
    EXPECT_GT(streak->getContentSize().width, 0.f);
    // The tail's place depends on the measured width: a number 20 wider moves it 20 to the right,
    // so a longer streak does not run into the text behind it.
    EXPECT_FLOAT_EQ(tail->getPositionX(), D(1060) + streak->getContentSize().width) << "the tail follows the number";
    EXPECT_FLOAT_EQ(tail->getPositionY(), D(500));
    for (eng::Label* l : {lead, streak, tail}) EXPECT_EQ(l->getLocalZOrder(), 1);
}

// Either card, the streak's or the screenshot's, holds the countdown from the moment it is asked for.
class ShareCountdown : public Results, public ::testing::WithParamInterface<int> {};

TEST_P(ShareCountdown, AShareStopsTheContinueCountdownUntilTheResultShows) {
    // The seat's own continue button with its countdown has to be showing first, or hiding it
    // later would prove nothing.
    seat->setShowGameOverFrame(true);
    ASSERT_TRUE(seat->getlTimeTx()->isVisible());
    table->startGameOverTime();
    // Stops between two steps of the countdown, so the reading is stable. The first step shows
    // (15) and the second (14), as the restarted countdown confirms below with (15) after 1.6 s.
    stepSeconds(2.55f);
    const std::string counted = seat->getlTimeTx()->getString();
    EXPECT_EQ(counted, "(14)");
    clearRequests();

    // An own streak of 4 lets kind 1 open its card too; with 0 it would open none and the
    // countdown would have no reason to stop.
    GameOverLayer* result = sharing(GetParam(), {4, 0, 0});
    ASSERT_NE(result, nullptr) << "the result window";
    EXPECT_FALSE(seat->getlTimeTx()->isVisible()) << "the seat hides its countdown";
    const eng::Size button = seat->getlContinueGame()->getContentSize();
    // With the time hidden the button's text moves to the middle, as it no longer shares the
    // button with a number.
    EXPECT_EQ(seat->getlContinueTx()->getPosition(), eng::Vec2(button.width / 2, button.height / 2));
    // Longer than the whole countdown, so one that ran on unseen would have sent its request by
    // now.
    stepSeconds(20.f);
    ASSERT_NE(shareCardOn(table), nullptr);
    EXPECT_EQ(seat->getlTimeTx()->getString(), counted) << "the countdown stands";
    EXPECT_TRUE(requestsOf(Msg::ContinueGame).empty()) << "no automatic next hand";
    EXPECT_EQ(result->getParent(), table);

    // The result screen shows while the card is still open, and its countdown starts from 15.
    result->showThis();
    stepSeconds(0.6f);
    EXPECT_TRUE(result->isVisible());
    stepSeconds(1.0f);
    EXPECT_EQ(seat->getlTimeTx()->getString(), "(15)");
    EXPECT_NE(shareCardOn(table), nullptr);
    // Adds up to 15.1 s since showThis: the last second is still to come and nothing may be sent.
    // Had the countdown gone on from 14, the request would already be out.
    stepSeconds(13.5f);
    EXPECT_TRUE(requestsOf(Msg::ContinueGame).empty());
    // At 17.1 s the countdown is over. Exactly one request also rules out that the stopped
    // countdown and the new one both fire.
    stepSeconds(2.0f);
    EXPECT_EQ(requestsOf(Msg::ContinueGame).size(), 1u) << "the restarted countdown runs out";
}

INSTANTIATE_TEST_SUITE_P(Cards, ShareCountdown, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names may hold only letters, digits and underscores, and each
                             // must be unique; these replace the bare index in the report.
                             return std::string(info.param == 1 ? "WinStreak" : "Screenshot");
                         });

TEST_F(Results, MatchRoundAndFinalPart) {
    logic()->setCurRoomType(1);
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    match->setPlayerCount(90);
    // Three parts in all, so part 1 is an ordinary round and part 3 the final one.
    match->setPartCount(3);
    for (const bool final : {false, true}) {
        match->setCurPart(final ? 3 : 1);
        MatchGameOver d;
        // The own player stands at index 1 here, not at 0 as in fill, so the window has to find
        // him by his id. Index 1 gives the score -30, the total 470 and the rank 12; the
        // right-hand player is then index 2.
        d.getUserID() = {22, kOwnId, 33};
        d.getResult() = {1, 0, 1};
        d.getScore() = {15, -30, 15};
        d.getTScore() = {300, 470, 200};
        d.getRanking() = {3, 12, 40};
        d.getFan() = {2, 0, 2};
        d.getFortuneChange() = {"100", "-200", "100"};
        d.getFortune() = {"1000", "23000", "900"};
        d.getNickName() = {"right?", "me", "left"};
        d.setTableFee(20);
        GameOverLayer* result = show(GameOverLayer::createWithData(&d));
        eng::Sprite* bg = result->getpBg();
        // Digits only, as for a hand: the score -30 reads "30", and the multiple 0 is raised to 1.
        EXPECT_EQ(text(bg, "ownScore"), "30");
        EXPECT_EQ(text(bg, "multiple"), "1");
        EXPECT_EQ(text(bg, "rank"), "当前排名：12/90");
        EXPECT_EQ(text(bg, "total"), "比赛积分：470");
        // The final part leaves out all that concerns coins: the balance, the change and the table
        // fee.
        EXPECT_EQ(text(bg, "coin"), final ? "<none>" : "金币：23000");
        EXPECT_EQ(text(bg, "ownGold"), final ? "<none>" : "200");
        EXPECT_EQ(text(result, "tax"), final ? "<none>" : "本局消耗20金币");
        EXPECT_EQ(text(bg, "rightScore"), "+15") << "the right-hand player is the next after the own";
        // Without the coin line the rank is placed 100 further to the right.
        EXPECT_EQ(test::found(bg->getChildByName("rank"), "the node rank")->getPositionX(), final ? 328.f : 228.f);
        EXPECT_FALSE(result->isVisible());
        // Nobody calls showThis here: a match hand's result brings itself up, unlike that of an
        // ordinary hand.
        stepSeconds(2.1f);
        EXPECT_TRUE(result->isVisible()) << "shown after 2 s";
        // One more second lets the window come to rest, so the position read is the final one.
        stepSeconds(1.f);
        const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
        EXPECT_EQ(bg->getPosition(), eng::Vec2(vis.width * 0.5f, vis.height * 0.62f)) << "above the middle, as a hand's result";
        result->removeFromParent();
    }
}

TEST_F(Results, FinalMatchResultWithAndWithoutAward) {
    MatchPerformance lost;
    // No reward is set, which makes this the losing window; its place text has blanks around the
    // number, the winner's below has none.
    lost.setRanking(41);
    lost.setMatchName("Cup");
    MatchResultLayer* out = MatchResultLayer::createWithData(&lost);
    ASSERT_NE(out, nullptr);
    table->addChild(out, 200, 153);
    eng::Sprite* bg = out->getpBg();
    EXPECT_EQ(bg->getPictureName(), "res/Images/GameScene/match_award_lose_bg.png");
    EXPECT_EQ(text(bg, "title"), "很遗憾，您在Cup中被淘汰");
    EXPECT_EQ(text(bg, "place"), "第 41 名");
    EXPECT_EQ(text(bg, "tips2"), "下次再接再厉！");
    EXPECT_FALSE(out->getIsWin());
    // Goes through the button's handler. Leaving a lost match must not store an award to announce.
    out->onTouchSpritePree(test::found(bg->getChildByTag(MatchResultLayer::kConfirmTag), "the node tagged MatchResultLayer::kConfirmTag"));
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("match_award_key", false)) << "nothing to announce";

    MatchPerformance won;
    won.setRanking(2);
    won.setRewardCount(1);
    won.setMatchName("Cup");
    // The parts between the colons are used one by one: the second is the count, shown as x3, the
    // third the award's name, the fourth its picture. The picture part here is a path and not a
    // plain name.
    won.setMatchAwardDesc("0:3:金币:../../etc");
    won.setMatchAwardDate("2026-12-28");
    MatchResultLayer* award = MatchResultLayer::createWithData(&won);
    table->addChild(award, 200, 153);
    bg = award->getpBg();
    EXPECT_EQ(text(bg, "place"), "第2名");
    EXPECT_EQ(text(bg, "awardCount"), "x3");
    EXPECT_EQ(test::found(dynamic_cast<eng::Sprite*>(bg->getChildByName("awardPicture")), "the award's picture")->getPictureName(),
              "res/Images/character/item/1101.png")
        << "a picture part that is not a plain name takes the fallback";
    EXPECT_EQ(text(bg, "date"), "2026-12-28(GMT+8)");
    // Closing stores the announcement in the user settings, to be read after the table is gone;
    // count and name join to 3金币.
    award->close(nullptr);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("match_award_key", false));
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("match_awardStr", ""), "3金币已经到账，请查收！");
    // The stored mark would outlive this test, so it is taken down again.
    eng::UserDefault::getInstance()->setBoolForKey("match_award_key", false);
}

TEST_F(Results, FinalMatchResultSoundsItsOutcome) {
    struct Case {
        // Place 5 with an award sounds like place 2 with one, and only the row without an award
        // gets the elimination sound. The last row also has a fifth part in its description, which
        // must not disturb the choice.
        int ranking;
        const char* awardDesc;
        const char* sound;
    } cases[] = {{41, "", "res/Audio/mp3/pk_Elimination.mp3"},
                 {2, "0:3:金币:1101", "res/Audio/mp3/pk_Winning.mp3"},
                 {5, "0:1:金币:1101:一张奖状", "res/Audio/mp3/pk_Winning.mp3"}};
    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ranking);
        MatchPerformance p;
        p.setRanking(c.ranking);
        p.setMatchName("Cup");
        p.setMatchAwardDesc(c.awardDesc);
        // The record is emptied before the window is created, so a sound played during creation
        // counts as well as one played on entering the table.
        audio->clearRecord();
        MatchResultLayer* window = MatchResultLayer::createWithData(&p);
        ASSERT_NE(window, nullptr);
        table->addChild(window, 200, 153);
        std::vector<std::string> played;
        for (const eng::AudioRecord& r : audio->recordsOf("playEffect")) played.push_back(r.file);
        // Compares the whole list, so a second sound or the same one played twice fails like a
        // wrong one.
        EXPECT_EQ(played, std::vector<std::string>{c.sound});
        window->removeFromParent();
    }
}

TEST_F(Results, ChampionCardNamesTheWinnerAsPlainText) {
    FriendData row;
    row.setmUserId(77);
    // The nickname looks like markup for a picture. It has to appear letter for letter inside the
    // sentence, as the last check spells out.
    row.setmUserNickName("[img src='x']王");
    row.setm_IconFramePic("abc");
    ChampionLayer* card = ChampionLayer::createWithData(&row);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getChampionUserId(), 77);
    EXPECT_EQ(text(card->getpBg(), "congratulation"), "恭喜[img src='x']王获得了本场比赛第一名");
}

}  // namespace
