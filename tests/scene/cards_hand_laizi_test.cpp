// The wildcard chooser and the wildcard reveal of the own hand.
#include "scene/CardsHandFixture.h"

#include <algorithm>
#include <sstream>

#include "2d/Placeholders.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "View/GameScene/Cards/CardsGroup.h"
#include "View/GameScene/Cards/LaiziCardsTable.h"
#include "audio/SimpleAudioEngine.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "ui/Layout.h"
#include "support/Found.h"

namespace {

using handtest::HandScene;
using test::hex;
using test::MsgType;

// Gives the cards of one chooser row as text, in child order, with a star after each rank whose
// colour has the wildcard bit 8. Children that are not card pictures are passed over, so other
// decoration in the row does not disturb the comparison.
std::string rowRanks(eng::Node* row) {
    std::string s;
    for (eng::Node* child : row->getChildren()) {
        CardSprite* c = dynamic_cast<CardSprite*>(child);
        if (!c) continue;
        if (!s.empty()) s += ' ';
        s += cardtest::rankName(c->poker.getPokerNum());
        if (c->poker.getPokerColor() & 8) s += '*';
    }
    return s;
}

// Tens are wild here, and pressing play on raised cards with more than one reading makes the table
// add the chooser as its child tagged 153. The lookup is done afresh on each call and gives null
// when there is no such child, so the tests can use it to check for absence as well.
class Chooser : public HandScene {
protected:
    void SetUp() override {
        HandScene::SetUp();
        setLaiziNumber(cardtest::rankOf("10"));
        logic()->setCurRoomType(4);
    }
    LaiziCardsTable* chooser() const { return dynamic_cast<LaiziCardsTable*>(table->getChildByTag(153)); }
    // A list item is a widget that wraps the row; the cards themselves sit in its child tagged 0.
    // Gives null when the list has no item at that index.
    eng::Node* rowOf(int item) const {
        eng::ui::Widget* w = test::found(chooser(), "the wildcard chooser")->getpListView()->getItem(item);
        return w ? w->getChildByTag(0) : nullptr;
    }
    // Raises the cards and presses play.
    void playRaised(const std::string& handText, const std::string& selection) {
        give(handText);
        std::istringstream in(selection);
        std::string r;
        while (in >> r) {
            // Equal ranks must raise different cards, so cards of the rank that are already up are
            // stepped over. For "6 6" the first six takes nth 0; for the second, nth 0 is up, so
            // nth 1 is raised. The selection must not name more cards of a rank than the hand
            // holds, or the search runs past the last of them.
            int nth = 0;
            while (test::found(at(pos(r, nth)), "the card at that position")->getCardState() == CARD_STATE_UP) ++nth;
            raise(pos(r, nth));
        }
        hand->onOutCardBtnClick();
        step();
    }
};

TEST_F(Chooser, OneRowPerReadingWithTheCardsAsTheyCount) {
    follow("3 3 3 4");
    // The king stays down, so the readings must come from the four raised cards alone.
    playRaised("6 6 W W K", "6 6 W W");
    LaiziCardsTable* c = chooser();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getLocalZOrder(), 1000);
    EXPECT_EQ(c->getContentSize(), eng::Size(656, 364));
    // The anchor is the lower left corner: half the width of 656 is taken from the middle of the
    // screen and both axes are then moved by 30, which gives (662, 570).
    EXPECT_EQ(c->getPosition(), eng::Vec2(960 - 328 + 30, 540 + 30));
    ASSERT_EQ(c->getpListView()->getItemsCount(), 2u);
    EXPECT_EQ(rowRanks(rowOf(0)), "6 6 6* 6*") << "a soft bomb of sixes";
    // The second wildcard stands for nothing here and keeps its own rank, ten, but it still
    // carries the wildcard mark.
    EXPECT_EQ(rowRanks(rowOf(1)), "6 6 6* 10*") << "three sixes with one";
    CardsGroup* row = dynamic_cast<CardsGroup*>(rowOf(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getCardSizeType(), CARD_SIZE_MIDDLE);
    eng::ui::Widget* item = c->getpListView()->getItem(0);
    ASSERT_NE(item, nullptr) << "item 0 of the list";
    EXPECT_NEAR(item->getContentSize().width, 623.28f, 1e-3);
    EXPECT_FLOAT_EQ(item->getContentSize().height, 47 + 15);
    EXPECT_EQ(row->getPosition(), eng::Vec2(623.28f / 2, 47 - 10));
}

// One row to lay out. In these cases a reading holds the type, the rank value and the number of
// cards, so {7, 5, 5} is a straight of five cards with its top at seven, which has rank value 5.
// The offset is how far the row is moved left of the middle of its item.
struct OffsetCase {
    const char* cards;
    kWeightValue reading;
    float offset;
    bool secondLine;
};

class ChooserRows : public Chooser, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(ChooserRows, LongRowsAreShiftedAndBroken) {
    // Takes back the wild tens from SetUp, so the tens in the long straight are plain cards. The
    // chooser is then created directly, without a play on the table.
    setLaiziNumber(0);
    cardtest::Cards cards(GetParam().cards);
    std::vector<kWeightValue> readings{GetParam().reading};
    LaiziCardsTable* c = LaiziCardsTable::create(cards.get(), &readings);
    ASSERT_NE(c, nullptr);
    eng::Node* row = test::found(c->getpListView()->getItem(0), "item 0 of the list")->getChildByTag(0);
    ASSERT_NE(row, nullptr) << "the node tagged 0";
    EXPECT_FLOAT_EQ(row->getPositionX(), 623.28f / 2 - GetParam().offset);
    EXPECT_FLOAT_EQ(LaiziCardsTable::rowOffset(int(cards->size())), GetParam().offset);
    // The last child is the last card of the row, so its height tells whether the row was broken:
    // 0 on the first line, -71 on the second.
    const eng::Node* last = test::found(row->getChildren().back(), "the last child");
    EXPECT_FLOAT_EQ(last->getPositionY(), GetParam().secondLine ? -71 : 0);
}

// Four cards are not moved. The rows of five to twelve cards here follow 23 * n - 69, so five give
// 46 and eight give 115. Fourteen cards are broken onto a second line and keep the 207 of a twelve
// card row instead of growing to 253.
INSTANTIATE_TEST_SUITE_P(Lengths, ChooserRows,
                         ::testing::Values(OffsetCase{"3 3 3 4", {10, 1, 4}, 0, false},
                                           OffsetCase{"3 4 5 6 7", {7, 5, 5}, 23 * 5 - 69, false},
                                           OffsetCase{"3 3 3 4 4 4 5 6", {10, 2, 8}, 115, false},
                                           OffsetCase{"3 4 5 6 7 8 9 10 J Q K A", {7, 12, 12}, 23 * 12 - 69, false},
                                           OffsetCase{"3 3 4 4 5 5 6 6 7 7 8 8 9 9", {8, 7, 14}, 207, true}));

TEST_F(Chooser, EmptyListsMakeNoChooser) {
    cardtest::Cards cards("3 3");
    std::vector<kWeightValue> none;
    std::vector<kWeightValue> one{{2, 1, 2}};
    cardtest::Cards empty("");
    EXPECT_EQ(LaiziCardsTable::create(cards.get(), &none), nullptr);
    EXPECT_EQ(LaiziCardsTable::create(empty.get(), &one), nullptr);
    EXPECT_EQ(LaiziCardsTable::create(nullptr, &one), nullptr);
    // The same rule by way of the table: with no reading to offer it must not leave an empty
    // chooser behind under tag 153.
    table->ChooseLaiziCardsToPlay(cards.get(), &none);
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(Chooser, TappedRowPlaysThatReadingWithTheRaisedCards) {
    follow("3 3 3 4");
    playRaised("6 6 W W K", "6 6 W W");
    ASSERT_NE(chooser(), nullptr);
    EXPECT_TRUE(nothingSent()) << "the chooser asks first";
    // Item 1 is the three with one, so the type sent below must be 10 and not that of the bomb in
    // item 0.
    test::tapNode(test::found(chooser(), "the wildcard chooser")->getpListView()->getItem(1));
    step();
    handtest::PlayFrame p = handtest::readPlay(sent(MsgType(7, 1, 3)));
    std::string natural = p.natural;
    // Sorted because the order in which the raised cards are sent is not what is tested. The high
    // digit of each byte is the suit and the low one the rank value, so 34 and 44 are the sixes,
    // 38 and 48 the tens.
    std::sort(natural.begin(), natural.end());
    EXPECT_EQ(hex(natural), "34 38 44 48") << "the cards as they lie, wildcards unmarked";
    EXPECT_EQ(p.counted.size(), 4u);
    EXPECT_EQ(p.type, 10);
    EXPECT_EQ(p.value, cardtest::rankOf("6"));
    EXPECT_NE(chooser(), nullptr) << "the table removes it when the play arrives";
    table->removeChooseLaiziTable();
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(Chooser, ScrollingWithoutSelectingPlaysNothing) {
    follow("3 3 3 4");
    playRaised("6 6 W W K", "6 6 W W");
    eng::ui::Widget* item = test::found(chooser(), "the wildcard chooser")->getpListView()->getItem(0);
    ASSERT_NE(item, nullptr) << "item 0 of the list";
    const eng::Vec2 p = test::worldCenter(item);
    // The drag starts in the middle of a row, where a plain tap would choose it, and moves 120 up
    // in six parts.
    test::drag(p, p + eng::Vec2(0, 120), 6);
    step();
    EXPECT_TRUE(nothingSent());
}

TEST_F(Chooser, TableUnderTheChooserTakesNoTouch) {
    follow("3 3 3 4");
    playRaised("6 6 W W K", "6 6 W W");
    ASSERT_NE(chooser(), nullptr);
    // The raised cards are lowered first, otherwise the empty string expected below could not tell
    // a swallowed tap from the earlier selection.
    hand->putCardsDown();
    step(3);
    tapRank("K");
    EXPECT_EQ(raised(), "") << "the chooser swallows the touch";
}

// --- the reveal ---

class Reveal : public HandScene {
protected:
    // Sevens are wild, and state 5 is one in which the bottom cards may still be shown.
    void SetUp() override {
        HandScene::SetUp();
        setLaiziNumber(cardtest::rankOf("7"));
        logic()->setCurRoomType(4);
        logic()->setGameState(5);
        // A sound table that knows the reveal's sound (read at the sound manager's first use).
        eng::FileUtils* files = eng::FileUtils::getInstance();
        // The folder "res" appears twice on purpose: the first is the search root, the second
        // belongs to the resource paths, which themselves begin with "res/". Pictures written by
        // the tests below must go under the same root.
        const std::string res = tempDir() + "res/";
        files->createDirectory(res + "res/Audio/mp3");
        files->setSearchPaths({res});
        files->writeStringToFile(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            "<key>laizi</key><string>laizi.mp3</string></dict></plist>",
            res + "res/Audio/mp3/soundsInfo.plist");
    }
    // The box and the wildcard card share tag 400 for part of the reveal. A lookup by tag finds
    // one child at most, so telling one from two needs a count.
    int countTag(int tag) const {
        int n = 0;
        for (eng::Node* child : hand->getChildren()) n += child->getTag() == tag;
        return n;
    }
    // Makes the player the landlord with seven cards, two of them wild: one from the deal and one
    // from the bottom. The seven of hearts comes first in the bottom list and so ends in the slot
    // tagged 300.
    void dealWithBottom() {
        give("3 7 9 K");
        hand->showLandLordCard();
        cardtest::Cards bottom("7h 5 4");
        hand->handleLastThreeCards(bottom.get(), true);
        step();
    }
    std::string ranks() const {
        std::string s;
        for (CardSprite* c : cards()) {
            if (!s.empty()) s += ' ';
            s += cardtest::rankName(c->poker.getPokerNum());
            if (c->poker.getPokerColor() & 8) s += '*';
        }
        return s;
    }
};

// Room 4 runs the reveal, and room 3 runs it when the private play type is 4. A wildcard number of
// 0 prevents it even in room 4.
struct RoomCase {
    int room;
    int privatePlayType;
    int laizi;
    bool runs;
};

class RevealRooms : public Reveal, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RevealRooms, OnlyInWildcardRooms) {
    logic()->setCurRoomType(GetParam().room);
    logic()->setCurInvitePlayType(GetParam().privatePlayType);
    setLaiziNumber(GetParam().laizi);
    logic()->setStepTime(23);
    hand->startChooseLaiZi();
    EXPECT_EQ(hand->getChildByTag(400) != nullptr, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RevealRooms,
                         ::testing::Values(RoomCase{4, 2, 5, true}, RoomCase{3, 4, 5, true}, RoomCase{3, 1, 5, false},
                                           RoomCase{2, 2, 5, false}, RoomCase{1, 2, 5, false},
                                           RoomCase{4, 2, 0, false}));

TEST_F(Reveal, BoxDropsOpensAndTheCardFliesToTheTop) {
    dealWithBottom();
    EXPECT_EQ(ranks(), "K 9 7* 7* 5 4 3") << "no wildcard order before the reveal";
    // A value that can be recognised on the seat's clock. The reveal starts the turn clock itself
    // when it is done, so 23 appearing there marks that moment.
    logic()->setStepTime(23);
    hand->startChooseLaiZi();
    // Looked up now, while the box is the single child with tag 400, because the wildcard card
    // joins it under that tag later.
    eng::Node* box = hand->getChildByTag(400);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPosition(), eng::Vec2(960, 1080 + 50));
    EXPECT_TRUE(box->isVisible());
    for (int tag = 401; tag <= 404; ++tag) {
        ASSERT_NE(hand->getChildByTag(tag), nullptr);
        EXPECT_FALSE(test::found(hand->getChildByTag(tag), "the node tagged tag")->isVisible());
    }
    // The waits add up from here: the box has landed at about 0.31 s, is open at 0.76 s, the light
    // is down at 1.06 s, and at 1.51 s the box is gone and the clock runs. Changing one duration
    // in the reveal moves the later checks too.
    stepSeconds(0.31f);
    EXPECT_EQ(box->getPosition(), eng::Vec2(960, 540 + 146));
    stepSeconds(0.45f);
    EXPECT_EQ(countTag(400), 2) << "the box and the wildcard card";
    EXPECT_TRUE(test::found(hand->getChildByTag(401), "the node tagged 401")->isVisible());
    EXPECT_TRUE(test::found(hand->getChildByTag(404), "the node tagged 404")->isVisible());
    CardSprite* card = hand->getLaiziCard();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isVisible());
    // The wildcard bit 0x80 on top of the rank value and no suit: for a seven this is 0x85.
    EXPECT_EQ(card->poker.getPokerValue(), 0x80 | cardtest::rankOf("7"));

    stepSeconds(0.3f);
    EXPECT_EQ(test::found(hand->getChildByTag(404), "the node tagged 404")->getPosition(), eng::Vec2(960, 100)) << "the light has fallen";
    EXPECT_NE(seat->getClockSeconds(), 23);
    stepSeconds(0.45f);
    EXPECT_EQ(seat->getClockSeconds(), 23) << "the flow goes on: the turn clock runs";
    EXPECT_EQ(countTag(400), 1);
    for (int tag = 401; tag <= 404; ++tag) EXPECT_EQ(hand->getChildByTag(tag), nullptr);
    EXPECT_TRUE(card->isVisible());
    const std::string laizi = GameSoundManager::getInstance()->getFilePathWithKey("laizi");
    int laiziSounds = 0;
    for (const eng::AudioRecord& r : eng::SimpleAudioEngine::getInstance()->recordsOf("playEffect"))
        laiziSounds += r.file == laizi;
    EXPECT_EQ(laiziSounds, 1);
    EXPECT_EQ(ranks(), "7* 7* K 9 5 4 3") << "the wildcards move to the left";
    EXPECT_EQ(
        test::found(dynamic_cast<eng::Sprite*>(cards().at(0)->getFace()->getChildByTag(CardSprite::kTagSmallSuit)), "the Sprite tagged CardSprite::kTagSmallSuit")->getPictureName(),
        "GameScenePokerRascal.png");
    CardSprite* bottom7 = dynamic_cast<CardSprite*>(hand->getChildByTag(300));
    ASSERT_NE(bottom7, nullptr);
    EXPECT_EQ(
        test::found(dynamic_cast<eng::Sprite*>(bottom7->getFace()->getChildByTag(CardSprite::kTagSmallSuit)), "the Sprite tagged CardSprite::kTagSmallSuit")->getPictureName(),
        "GameScenePokerRascal.png");
    EXPECT_TRUE(bottom7->getFace()->isVisible());
    EXPECT_EQ(bottom7->getCardSizeType(), CARD_SIZE_SMALL);

    // The slots are read as the unshifted places. The bottom cards then move left to make room for
    // the wildcard, the first by 20 and the third by 60.
    const float slot0 = hand->bottomSlot(0, bottom7->getContentSize()).x;
    const float slot2 = hand->bottomSlot(2, bottom7->getContentSize()).x;
    stepSeconds(1.05f);
    EXPECT_FLOAT_EQ(bottom7->getPositionX(), slot0 - 20);
    EXPECT_FLOAT_EQ(test::found(hand->getChildByTag(302), "the node tagged 302")->getPositionX(), slot2 - 60);
    EXPECT_EQ(card->getCardSizeType(), CARD_SIZE_SMALL);
    EXPECT_FLOAT_EQ(card->getScale(), 1);
    // With a picture 100 high this is (1050, 1050): half of the shrunken height, 12, and a margin
    // of 18 below the top edge.
    EXPECT_EQ(card->getPosition(), eng::Vec2(1920 * 35 / 64.f, 1080 - 100 * 0.24f / 2 - 18));
    EXPECT_TRUE(card->getFace()->isVisible());
}

TEST_F(Reveal, WithoutTheBoxPicturesTheCardStillAppearsAndFlies) {
    eng::Placeholders::setEnabled(false);
    dealWithBottom();
    logic()->setStepTime(23);
    hand->startChooseLaiZi();
    EXPECT_EQ(seat->getClockSeconds(), 23) << "at once";
    CardSprite* card = hand->getLaiziCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(countTag(400), 1);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->getPosition(), eng::Vec2(1920 * 0.48f, 540 + 142));
    stepSeconds(1.1f);
    // With no height to allow for, the margin of 18 alone remains and the card ends at 1062.
    EXPECT_EQ(card->getPosition(), eng::Vec2(1920 * 35 / 64.f, 1080 - 0 * 0.24f / 2 - 18));
    EXPECT_EQ(ranks(), "7* 7* K 9 5 4 3");
}

// One picture of the box missing is as good as all of them: the card appears at once.
class RevealMissing : public Reveal, public ::testing::WithParamInterface<const char*> {};

TEST_P(RevealMissing, OnePictureOfTheBoxMissingShowsTheCardAtOnce) {
    eng::Placeholders::setEnabled(false);
    // Writes the other four pictures as real files, so the one named by the parameter is the sole
    // gap. Placeholders have to be off, or they would fill it.
    for (const char* part : {"rascal_box_all", "rascal_box", "rascal_left", "rascal_right", "rascal_light"})
        if (std::string(part) != GetParam()) test::writePng(tempDir() + "res/res/Images/Animation/" + part + ".png", 80, 60);
    dealWithBottom();
    logic()->setStepTime(23);
    hand->startChooseLaiZi();
    EXPECT_EQ(seat->getClockSeconds(), 23) << "at once";
    CardSprite* card = hand->getLaiziCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(countTag(400), 1) << "the card alone";
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->getPosition(), eng::Vec2(1920 * 0.48f, 540 + 142));
}

INSTANTIATE_TEST_SUITE_P(Pictures, RevealMissing,
                         ::testing::Values("rascal_box_all", "rascal_box", "rascal_left", "rascal_right", "rascal_light"));

TEST_F(Reveal, ResumedHandShowsTheCardAtOnce) {
    hand->showLandLordCard();
    const float x0 = test::found(hand->getChildByTag(300), "the node tagged 300")->getPositionX();
    // The path for a player who comes back in the middle of a hand: no box and no flight, so the
    // final place is checked before any time has passed. The bottom cards still slide aside over
    // time.
    hand->addLaiziCardToTop();
    CardSprite* card = hand->getLaiziCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getLocalZOrder(), 0);
    EXPECT_EQ(card->getCardSizeType(), CARD_SIZE_SMALL);
    EXPECT_EQ(card->getPosition(), eng::Vec2(1920 * 35 / 64.f, 1080 - 100 * 0.24f / 2 - 18));
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(test::found(hand->getChildByTag(300), "the node tagged 300")->getPositionX(), x0 - 20);
    // The wildcard card goes away together with the bottom cards.
    hand->removeLandLordCards();
    EXPECT_EQ(hand->getLaiziCard(), nullptr);
}

TEST_F(Reveal, ResetDuringTheRevealStopsIt) {
    dealWithBottom();
    logic()->setStepTime(23);
    hand->startChooseLaiZi();
    // At this point the box has landed but the clock has not been started, so the steps that are
    // still waiting must be dropped by the reset.
    stepSeconds(0.5f);
    hand->reset();
    for (int tag = 400; tag <= 404; ++tag) EXPECT_EQ(hand->getChildByTag(tag), nullptr);
    // Much longer than the 1.51 s that the whole reveal needs to reach the clock, so a step left
    // running would show.
    stepSeconds(3);
    EXPECT_NE(seat->getClockSeconds(), 23) << "nothing of the old hand goes on";
}

}  // namespace
