// The own hand's layout, deal, bottom cards, played row with its flight, notices and reset.
#include "scene/CardsHandFixture.h"

#include "2d/Sprite.h"
#include "audio/SimpleAudioEngine.h"
#include "base/UserDefault.h"
#include "support/Found.h"

namespace {

using handtest::HandScene;

// The card picture is 100 wide and the visible area 1920 by 1080, which the expected positions
// below rely on. Cards are read back from left to right, so index 0 is the leftmost.
class HandLayout : public HandScene {
protected:
    // n different cards, from the threes up.
    static std::vector<int> firstCards(int n) {
        std::vector<int> bytes;
        // The suits run from 4 down to 1 within each rank, so five cards are 41 31 21 11 42 in
        // hexadecimal. There are no jokers, and the list ends at 52 cards even if more are asked
        // for.
        for (int rank = 1; rank <= 13 && int(bytes.size()) < n; ++rank)
            for (int suit = 4; suit >= 1 && int(bytes.size()) < n; --suit) bytes.push_back((suit << 4) | rank);
        return bytes;
    }
    // Hands over exact bytes instead of rank names. With deal set, the cards appear one after
    // another and keep the layout of the deal.
    void giveBytes(const std::vector<int>& bytes, bool deal = false) {
        cardtest::Cards c(bytes);
        hand->addCard(c.get(), deal);
        step();
    }
    float width() const { return test::found(at(0), "the card at that position")->getContentSize().width; }  // 100: the placeholder face
    // The row from left to right, a star marking the wildcard bit, so one string checks both the
    // order and the marks.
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

// The cases fall into three layouts: 13 cards are centred with the first at 444, 14 and 16 cards
// start at a fixed 340, and 17 or more are set against the right edge. The notch counts in the
// last of these alone, where it widens the right margin from 20 to 80: 17 cards start at 474
// without it and at 414 with it.
struct RowCase {
    int n;
    bool notch;
    float firstX;
};

class HandRow : public HandLayout, public ::testing::WithParamInterface<RowCase> {};

TEST_P(HandRow, FirstCardAndSpacing) {
    // Set before the cards are given, because adding them already lays out the row.
    eng::UserDefault::getInstance()->setBoolForKey("has_notch_key", GetParam().notch);
    giveBytes(firstCards(GetParam().n));
    std::vector<CardSprite*> v = cards();
    ASSERT_EQ(int(v.size()), GetParam().n);
    EXPECT_FLOAT_EQ(v[0]->getPositionX(), GetParam().firstX);
    for (size_t i = 1; i < v.size(); ++i) {
        EXPECT_FLOAT_EQ(v[i]->getPositionX() - v[i - 1]->getPositionX(), 86);
        // Each card lies over its left neighbour, which leaves the last one as the card that is
        // fully uncovered.
        EXPECT_EQ(v[i]->getLocalZOrder(), int(i));
        EXPECT_FLOAT_EQ(v[i]->getPositionY(), 190);
        EXPECT_FLOAT_EQ(v[i]->getScale(), 1);
        EXPECT_TRUE(v[i]->getFace()->isVisible());
    }
    EXPECT_TRUE(v.back()->getIsLastCard());
    EXPECT_FALSE(v.front()->getIsLastCard());
}

// Visible width 1920, card width 100, spacing 86.
INSTANTIATE_TEST_SUITE_P(Counts, HandRow,
                         ::testing::Values(RowCase{13, false, (1920 - 86 * 12) / 2.f},  // centred
                                           RowCase{13, true, (1920 - 86 * 12) / 2.f}, RowCase{14, false, 290 + 50},
                                           RowCase{16, true, 290 + 50},
                                           RowCase{17, false, 1920 - 86 * 16 - 50 - 20},  // flush right
                                           RowCase{17, true, 1920 - 86 * 16 - 50 - 80},
                                           RowCase{20, false, 1920 - 86 * 19 - 50 - 20}));

TEST_F(HandLayout, DealStaysFlushRightUntilTheNextLayout) {
    giveBytes(firstCards(13), true);
    std::vector<CardSprite*> v = cards();
    // The first of 13 cards is at 818 during a deal, although the same number is centred at 444
    // otherwise.
    EXPECT_FLOAT_EQ(v.at(0)->getPositionX(), 1920 - 86 * 12 - 50 - 20);
    EXPECT_FALSE(v.at(5)->isVisible());
    // Card i appears 0.12 s times i after the start. At 0.61 s card 5 has just come, at 0.60,
    // while card 6 waits until 0.72.
    stepSeconds(0.12f * 5 + 0.01f);
    EXPECT_TRUE(v.at(5)->isVisible());
    EXPECT_FALSE(v.at(6)->isVisible());
    stepSeconds(1.5f);
    for (CardSprite* c : v) EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(eng::SimpleAudioEngine::getInstance()->recordsOf("playEffect").size(), 13u) << "one deal sound a card";
    EXPECT_EQ(eng::SimpleAudioEngine::getInstance()->recordsOf("playEffect").at(0).file, "res/Audio/bairen/deal.mp3");

    // A later layout drops the place used for dealing and centres the row.
    hand->updateMyCardsPos();
    EXPECT_FLOAT_EQ(cards().at(0)->getPositionX(), (1920 - 86 * 12) / 2.f);
}

TEST_F(HandLayout, DealIsSilentWithTheGameSoundsOff) {
    // Despite its name this key also silences the deal sound, which is played as an effect.
    eng::UserDefault::getInstance()->setBoolForKey("game_music_key", false);
    giveBytes(firstCards(5), true);
    // The fifth card appears at 0.48 s, so the whole deal is over and the silence is not just a
    // matter of waiting.
    stepSeconds(1);
    EXPECT_TRUE(eng::SimpleAudioEngine::getInstance()->recordsOf("playEffect").empty());
}

TEST_F(HandLayout, WildcardsLeftmostThenRankAndSuitDescending) {
    setLaiziNumber(cardtest::rankOf("7"));
    give("3 3 4 5 6 W W W 8 9 10 J Q K A 2 2 SJ BJ 5");
    EXPECT_EQ(ranks(), "7* 7* 7* BJ SJ 2 2 A K Q J 10 9 8 6 5 5 4 3 3");
    std::vector<CardSprite*> v = cards();
    // The first two are both wild, so the wildcard bit is equal and the suit decides. Places 5 and
    // 6 below hold the pair of twos, where the same rule applies to plain cards.
    EXPECT_GT(v.at(0)->poker.getPokerColor(), v.at(1)->poker.getPokerColor()) << "higher suit first";
    EXPECT_GT(v.at(5)->poker.getPokerColor(), v.at(6)->poker.getPokerColor());
}

TEST_F(HandLayout, LandlordMarkSitsOnTheRightmostCardOnly) {
    hand->setIsLord(true);
    give("3 5 7");
    std::vector<CardSprite*> v = cards();
    EXPECT_NE(v.at(2)->getFace()->getChildByTag(CardSprite::kTagLord), nullptr);
    EXPECT_EQ(v.at(0)->getFace()->getChildByTag(CardSprite::kTagLord), nullptr);
    // The nine sorts to the left and moves the others along: index 2 is now the five, and the
    // three at the right end has become index 3.
    give("9");
    v = cards();
    EXPECT_EQ(v.at(2)->getFace()->getChildByTag(CardSprite::kTagLord), nullptr) << "moved to the new rightmost";
    EXPECT_NE(v.at(3)->getFace()->getChildByTag(CardSprite::kTagLord), nullptr);
}

// --- bottom cards ---

TEST_F(HandLayout, BottomBacksGoToTheTopSlots) {
    hand->showLandLordCard();
    for (int i = 0; i < 3; ++i) {
        eng::Node* back = hand->getChildByTag(300 + i);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getLocalZOrder(), 300 + i);
        EXPECT_FLOAT_EQ(back->getScale(), 0.24f);
        // The slots are 34 apart, a shrunken width of 24 and a gap of 10. This puts them at 940.8,
        // 974.8 and 1008.8.
        EXPECT_FLOAT_EQ(back->getPositionX(), 960 + 100 * 0.24f * (i - 0.8f) + 10 * i);
        EXPECT_FLOAT_EQ(back->getPositionY(), 1080 - 100 * 0.24f / 2 - 18);
    }
}

TEST_F(HandLayout, BottomBacksFlyFromTheMiddle) {
    hand->showLandLordCardAnim();
    eng::Node* back = hand->getChildByTag(302);
    ASSERT_NE(back, nullptr);
    // The start, about (921.6, 433), is checked before any time passes; after one second the back
    // must be in its normal slot at its normal scale.
    EXPECT_FLOAT_EQ(back->getPositionX(), 1920 * 0.48f);
    EXPECT_FLOAT_EQ(back->getPositionY(), 432 + 1.0f);
    stepSeconds(1);
    EXPECT_FLOAT_EQ(back->getPositionX(), hand->bottomSlot(2, back->getContentSize()).x);
    EXPECT_NEAR(back->getScale(), 0.24f, 1e-4);
}

TEST_F(HandLayout, BottomCardShownEarlyOnlyUntilTheLandlordIsKnown) {
    hand->showLandLordCard();
    logic()->setGameState(5);
    // The server writes the small joker as 0x51, and the hand turns it into its own 0x5E before
    // making the picture. The new card takes over the tag of the back it replaces.
    hand->showPerCard(1, 0x51);
    CardSprite* c = dynamic_cast<CardSprite*>(hand->getChildByTag(301));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->poker.getPokerValue(), 0x5E) << "the server's small joker";
    EXPECT_EQ(c->getCardSizeType(), CARD_SIZE_SMALL);
    EXPECT_EQ(top->delectSprietUseCalls, 1);
    // The card is turned over in an animation, so which side is visible is checked after it has
    // run.
    stepSeconds(0.6f);
    EXPECT_TRUE(c->getFace()->isVisible());
    EXPECT_FALSE(c->getBack()->isVisible());

    logic()->setGameState(6);
    hand->showPerCard(2, 0x31);
    // A back is not a CardSprite, so the cast gives null although a node with this tag is still
    // there.
    EXPECT_EQ(dynamic_cast<CardSprite*>(hand->getChildByTag(302)), nullptr) << "still the back";
    EXPECT_EQ(top->delectSprietUseCalls, 2);
}

TEST_F(HandLayout, BottomCardIndexOutOfRangeIsIgnored) {
    logic()->setGameState(4);
    hand->showPerCard(3, 0x31);
    hand->showPerCard(-1, 0x31);
    // The range reaches one tag past each end, because an unchecked index of -1 or 3 would land on
    // 299 or 303.
    for (int tag = 299; tag <= 303; ++tag) EXPECT_EQ(hand->getChildByTag(tag), nullptr);
}

TEST_F(HandLayout, BottomCardsGoToTheOwnLandlord) {
    setLaiziNumber(cardtest::rankOf("9"));
    give("3 5 7");
    hand->showLandLordCard();
    cardtest::Cards bottom("9 K 2");
    hand->handleLastThreeCards(bottom.get(), true);
    // The cards are added without the wildcard order, yet the wildcard number must be in force
    // again afterwards, since the reveal and the later sorting use it.
    EXPECT_EQ(getLaiziNumber(), cardtest::rankOf("9")) << "restored";
    EXPECT_TRUE(hand->getIsLord());
    // The nine has its wildcard bit but still lies at its plain rank, between the king and the
    // seven.
    EXPECT_EQ(ranks(), "2 K 9* 7 5 3") << "sorted as a wildcard only by the reveal";
    for (int i = 0; i < 3; ++i) {
        CardSprite* c = dynamic_cast<CardSprite*>(hand->getChildByTag(300 + i));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->getCardSizeType(), CARD_SIZE_SMALL);
    }
    CardSprite* nine = dynamic_cast<CardSprite*>(hand->getChildByTag(300));
    ASSERT_NE(nine, nullptr) << "the CardSprite tagged 300";
    EXPECT_EQ(test::found(dynamic_cast<eng::Sprite*>(nine->getFace()->getChildByTag(CardSprite::kTagSmallSuit)), "the Sprite tagged CardSprite::kTagSmallSuit")->getPictureName(),
              "GameScenePokerSpade.png")
        << "no wildcard art before the reveal";
}

TEST_F(HandLayout, BottomCardsOfAnotherLandlordStayOnTop) {
    give("3 5 7");
    cardtest::Cards bottom("9 K 2");
    hand->handleLastThreeCards(bottom.get(), false);
    EXPECT_FALSE(hand->getIsLord());
    EXPECT_EQ(cards().size(), 3u);
    EXPECT_NE(hand->getChildByTag(302), nullptr);

    cardtest::Cards two("9 K");
    // Empties the slots of the first call, so a card found under tag 300 afterwards could only
    // come from the second.
    hand->removeLandLordCards();
    // A list that does not hold three cards is ignored: nothing goes to the slots or into the
    // hand, even for the own landlord.
    hand->handleLastThreeCards(two.get(), true);
    EXPECT_EQ(hand->getChildByTag(300), nullptr);
    EXPECT_EQ(cards().size(), 3u);
    EXPECT_EQ(top->delectSprietUseCalls, 2);
}

// --- the played row ---

TEST_F(HandLayout, PlayedStraightLeavesFromTheRightEnd) {
    give("3 4 5 6 7 K");
    std::vector<CardSprite*> before = cards();
    // Taken before the play, since the cards fly from their places in the hand. The hand lies in
    // falling order, so the seven is at index 1 and the three at index 5.
    const eng::Vec2 start7 = before.at(1)->getPosition();
    const eng::Vec2 start3 = before.at(5)->getPosition();
    cardtest::Cards played("3 4 5 6 7");
    hand->showPlayCardsResult(played.get(), played.get(), 7, false);
    ASSERT_EQ(hand->getOutCards().size(), 5u);
    EXPECT_EQ(cards().size(), 1u);
    EXPECT_FLOAT_EQ(cards().at(0)->getPositionX(), 960) << "the rest is laid out again";

    // Counted order is 3 4 5 6 7; the 7 (rightmost in the row) leaves first.
    CardSprite* three = dynamic_cast<CardSprite*>(hand->getpCardNode()->getChildByTag(0x41));
    CardSprite* seven = dynamic_cast<CardSprite*>(hand->getpCardNode()->getChildByTag(0x45));
    ASSERT_TRUE(three && seven);
    EXPECT_EQ(three->getLocalZOrder(), 50);
    EXPECT_EQ(seven->getLocalZOrder(), 54);
    const float t0 = hand->getAnimTime();
    EXPECT_FLOAT_EQ(seven->flyStartTime, t0);
    // Each card leaves 0.06 s after its right neighbour, so the three waits for four of them.
    // Every flight takes 0.2 s, which makes 0.44 s for the last arrival.
    EXPECT_NEAR(three->flyStartTime, t0 + 0.24f, 1e-5);
    EXPECT_NEAR(three->flyArriveTime, t0 + 0.44f, 1e-5);

    step(6);  // 0.1 s
    EXPECT_EQ(three->getPosition(), start3) << "waiting in its hand place";
    EXPECT_FLOAT_EQ(three->getScale(), 1);
    EXPECT_LT(seven->getScale(), 1);
    EXPECT_NE(seven->getPosition(), start7);

    stepSeconds(0.5f);
    // A row of five with a spacing of 48 is 192 wide and starts at 864, so the seven ends at 1056.
    const float x0 = (1920 - 48 * 4) / 2.f;
    EXPECT_EQ(three->getPosition(), eng::Vec2(x0, 450));
    EXPECT_EQ(seven->getPosition(), eng::Vec2(x0 + 48 * 4, 450));
    EXPECT_FLOAT_EQ(three->getScale(), 0.47f);
}

TEST_F(HandLayout, FlightEasesOutAndShrinksLinearly) {
    give("9 K");
    const eng::Vec2 start = cards().at(1)->getPosition();
    cardtest::Cards played("9");
    hand->showPlayCardsResult(played.get(), played.get(), 1, false);
    CardSprite* nine = hand->getOutCards().at(0);
    const float t0 = hand->getAnimTime();
    step(6);
    // Measured on the hand's own clock rather than assumed from the number of steps. After 0.1 s
    // the scale is 0.735, half of the way to 0.47, while the position has already covered 1 -
    // 2^-2, or 0.75, of its path.
    const float u = hand->getAnimTime() - t0;
    EXPECT_NEAR(nine->getScale(), 1 - 0.53f * u / 0.2f, 1e-4);
    const float k = 1 - std::pow(2.f, -4 * u / 0.2f);
    EXPECT_NEAR(nine->getPositionX(), start.x + k * (960 - start.x), 1e-3);
    EXPECT_NEAR(nine->getPositionY(), start.y + k * (450 - start.y), 1e-3);
}

TEST_F(HandLayout, PlayedThreeWithOnePilesAndFans) {
    hand->setIsLord(true);
    give("8 8 8 4 K");
    cardtest::Cards played("8 8 8 4");
    hand->showPlayCardsResult(played.get(), played.get(), 10, false);
    std::vector<CardSprite*> out = hand->getOutCards();
    ASSERT_EQ(out.size(), 4u);
    stepSeconds(0.5f);
    // The start is reckoned as for a plain row of four, 888. The three eights are piled around
    // this point, and the single card goes to 1080 rather than to the 1032 of a plain row.
    const float x0 = (1920 - 48 * 3) / 2.f;
    EXPECT_EQ(out[0]->getPosition(), eng::Vec2(x0 + 11, 450 - 14));
    EXPECT_FLOAT_EQ(out[0]->getRotation(), -30);
    EXPECT_EQ(out[1]->getPosition(), eng::Vec2(x0, 450));
    EXPECT_FLOAT_EQ(out[1]->getRotation(), 0);
    EXPECT_EQ(out[2]->getPosition(), eng::Vec2(x0 + 4, 450 + 14));
    EXPECT_FLOAT_EQ(out[2]->getRotation(), 24);
    EXPECT_EQ(out[3]->getPosition(), eng::Vec2(x0 + 48 * 4, 450 - 10)) << "the single four spacings right";
    for (CardSprite* c : out) {
        // The card and its face both turn about their lower left corner. With another anchor the
        // same rotations and offsets would give a different fan.
        EXPECT_EQ(c->getAnchorPoint(), eng::Vec2(0, 0));
        EXPECT_EQ(c->getFace()->getAnchorPoint(), eng::Vec2(0, 0));
    }
    EXPECT_NE(out[2]->getFace()->getChildByTag(CardSprite::kTagLord), nullptr) << "top of the pile";
    EXPECT_NE(out[3]->getFace()->getChildByTag(CardSprite::kTagLord), nullptr) << "last card";
    EXPECT_EQ(out[0]->getFace()->getChildByTag(CardSprite::kTagLord), nullptr);
}

TEST_F(HandLayout, PlayedBombFansFourCards) {
    give("6 6 6 6 K");
    cardtest::Cards played("6 6 6 6");
    hand->showPlayCardsResult(played.get(), played.get(), 4, false);
    std::vector<CardSprite*> out = hand->getOutCards();
    stepSeconds(0.5f);
    // The bomb ignores the spacing of 48 after the start is found: the four cards lie between 858
    // and 903, with the third one upright at 888.
    const float x0 = (1920 - 48 * 3) / 2.f;
    const float rotations[] = {-25, -12, 0, 16};
    const eng::Vec2 places[] = {{x0 - 30, 450 - 22}, {x0 - 17, 450 - 10}, {x0, 450}, {x0 + 15, 455}};
    for (int j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(out[j]->getRotation(), rotations[j]);
        EXPECT_EQ(out[j]->getPosition(), places[j]);
    }
}

TEST_F(HandLayout, WildcardStandingInShowsTheCardItCountsAs) {
    setLaiziNumber(cardtest::rankOf("3"));
    give("7 8 9 J W K");
    cardtest::Cards natural("7 8 9 J W");
    std::vector<int> counted = cardtest::bytesOf("7 8 9 J");
    // The wildcard is last in the natural list but fourth in the counted one, so the two lists
    // cannot be matched by position. The byte is given as a plain ten, and the hand has to add the
    // wildcard bit itself.
    counted.insert(counted.begin() + 3, 0x48);  // the wildcard as a ten
    cardtest::Cards countedCards(counted);
    hand->showPlayCardsResult(natural.get(), countedCards.get(), 7, false);
    std::vector<CardSprite*> out = hand->getOutCards();
    ASSERT_EQ(out.size(), 5u);
    CardSprite* ten = out[3];
    EXPECT_EQ(ten->poker.getPokerNum(), cardtest::rankOf("10"));
    EXPECT_TRUE(ten->poker.getPokerColor() & 8);
    EXPECT_EQ(test::found(dynamic_cast<eng::Sprite*>(ten->getFace()->getChildByTag(CardSprite::kTagSmallSuit)), "the Sprite tagged CardSprite::kTagSmallSuit")->getPictureName(),
              "GameScenePokerRascal.png");
    EXPECT_EQ(ranks(), "K");
}

TEST_F(HandLayout, SubstituteSharingANaturalByteStillTakesTheWildcardPicture) {
    setLaiziNumber(cardtest::rankOf("Q"));
    give("5h 5c Qh K");
    // The queen is wild and counts as a second five of hearts, so 0x33 occurs twice in the counted
    // list. A match by byte alone would find the one real five for both and leave the queen in the
    // hand.
    cardtest::Cards natural(std::vector<int>{0x33, 0x23, 0x3A});
    cardtest::Cards counted(std::vector<int>{0x33, 0x23, 0x33});
    hand->showPlayCardsResult(natural.get(), counted.get(), 3, false);
    EXPECT_EQ(hand->getOutCards().size(), 3u);
    EXPECT_EQ(ranks(), "K") << "the wildcard left the hand too";
}

TEST_F(HandLayout, CountedCardWithoutAPictureLeavesAGap) {
    give("9 9 K");
    cardtest::Cards natural("9 9");
    // The second counted card is neither among the natural ones nor backed by a wildcard, so it
    // gets no picture. The row keeps the width for two cards, and the nine stays at 936 instead of
    // moving to the middle.
    cardtest::Cards counted(std::vector<int>{0x47, 0x27});
    hand->showPlayCardsResult(natural.get(), counted.get(), 2, false);
    std::vector<CardSprite*> out = hand->getOutCards();
    ASSERT_EQ(out.size(), 1u);
    stepSeconds(0.5f);
    EXPECT_EQ(out[0]->getPosition(), eng::Vec2((1920 - 48) / 2.f, 450));
}

TEST_F(HandLayout, ResumedPlayBuildsNewPicturesFromTheRightEdge) {
    give("3 K");
    cardtest::Cards played("9 9");
    // The last argument marks a resumed game. The played nines are not in this hand, so the
    // pictures are made new and start at the right edge.
    hand->showPlayCardsResult(played.get(), played.get(), 2, true);
    std::vector<CardSprite*> out = hand->getOutCards();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->flyStartPos, eng::Vec2(1920, 190));
    EXPECT_EQ(cards().size(), 2u) << "the hand is not touched";
    hand->removeMyOutCards();
    EXPECT_TRUE(hand->getOutCards().empty());
    EXPECT_EQ(cards().size(), 2u);
}

TEST_F(HandLayout, EmptyPlayListsChangeNothing) {
    give("3 K");
    cardtest::Cards none("");
    cardtest::Cards some("3");
    // An empty or null list on either side ends the call before any card is moved.
    hand->showPlayCardsResult(none.get(), some.get(), 1, false);
    hand->showPlayCardsResult(some.get(), none.get(), 1, false);
    hand->showPlayCardsResult(nullptr, some.get(), 1, false);
    EXPECT_TRUE(hand->getOutCards().empty());
}

// --- notices and reset ---

TEST_F(HandLayout, TrusteeLooksGreyAndLowered) {
    give("3 5 7");
    // One card is raised so that the lowering by the trustee can be seen.
    raise(0);
    hand->setSubtitude(true);
    step(3);
    EXPECT_TRUE(hand->getIsAutoPlay());
    EXPECT_TRUE(hand->getpSubtitudeTip()->isVisible());
    EXPECT_EQ(raised(), "");
    for (CardSprite* c : cards()) EXPECT_EQ(c->getFace()->getColor(), eng::Color3B::GRAY);
    hand->setNoBiggerTipsShow(true);
    // The notice would switch card clicks off, so clicks still being on shows that it was refused.
    EXPECT_TRUE(hand->getIsCardClickEnable()) << "no notice while trustee is on";
    hand->setSubtitude(false);
    EXPECT_FALSE(hand->getpSubtitudeTip()->isVisible());
    for (CardSprite* c : cards()) EXPECT_EQ(c->getFace()->getColor(), eng::Color3B::WHITE);
}

TEST_F(HandLayout, NoBiggerNoticeOnlyWhenFollowingWithoutAnAnswer) {
    give("3 5 7");
    hand->setNoBiggerTipsShow(true);
    EXPECT_FALSE(hand->getpNoBiggerTip()->isVisible()) << "leading";
    follow("5");
    hand->setNoBiggerTipsShow(true);
    EXPECT_FALSE(hand->getpNoBiggerTip()->isVisible()) << "the seven beats it";
    // No card of this hand beats a two, which is the one situation of the three that brings up the
    // notice.
    follow("2");
    hand->setNoBiggerTipsShow(true);
    EXPECT_TRUE(hand->getpNoBiggerTip()->isVisible());
    EXPECT_FALSE(hand->getIsCardClickEnable());
    // Hiding the notice also gives the card clicks back; without this call the hand would stay
    // locked.
    hand->setNoBiggerTipsShow(false);
    EXPECT_FALSE(hand->getpNoBiggerTip()->isVisible());
    EXPECT_TRUE(hand->getIsCardClickEnable());
    hand->setSubtitude(true);
    EXPECT_FALSE(hand->getpNoBiggerTip()->isVisible());
}

TEST_F(HandLayout, ResetClearsTheHandForANewDeal) {
    hand->setIsLord(true);
    hand->setIsOutCards(true);
    give("3 5 7 9");
    hand->showLandLordCard();
    cardtest::Cards played("9");
    hand->showPlayCardsResult(played.get(), played.get(), 1, false);
    // Used before the reset, so the tip index below is checked after a tip has been asked for.
    hand->onTipBtnClick();
    hand->reset();
    EXPECT_FALSE(hand->getIsLord());
    EXPECT_FALSE(hand->getIsOutCards());
    // The played cards lie under this node too, so a count of zero covers the row on the table as
    // well.
    EXPECT_EQ(hand->getpCardNode()->getChildrenCount(), 0u);
    EXPECT_EQ(hand->getChildByTag(300), nullptr);
    EXPECT_EQ(hand->getTipIndex(), -1);
    EXPECT_TRUE(hand->getIsSmartSelect());
}

TEST_F(HandLayout, TouchListenerFollowsTheLayer) {
    ASSERT_NE(hand->getpTouchListener(), nullptr);
    EXPECT_TRUE(hand->getpTouchListener()->isEnabled());
    hand->setTouchEnabled(false);
    give("3 5 7");
    // The same tap is made twice on the same hand, so the switch alone accounts for the different
    // results.
    tapAt(0);
    EXPECT_EQ(raised(), "") << "switched off";
    hand->setTouchEnabled(true);
    tapAt(0);
    EXPECT_EQ(raised(), "7");
}

}  // namespace
