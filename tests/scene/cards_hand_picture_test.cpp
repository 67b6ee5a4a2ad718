// Card pictures and card rows: face composition, size kinds, the selection state machine, the hit
// test, the flip and the landlord mark.
#include <gtest/gtest.h>
#include <string>

#include "2d/Placeholders.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "Control/Data/UserData.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/CardsGroup.h"
#include "base/Touch.h"
#include "renderer/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "unit/cards/CardNotation.h"

namespace {

// Shared ground for the picture and row tests: it puts the game's global card settings in a known
// state, supplies a running scene, and builds cards from a byte. Faces are then checked by looking
// children up by tag. Symbols hang under the face, while face and back hang directly under the
// card, so lookups have to start from the right parent.
class CardPicture : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        UserData::getInstance()->setpIsMyGameRetina(true);
        // The wildcard rank is global, and 0 means no wildcard is in force. It is cleared on both
        // sides of a test because the face pictures depend on it, so a leftover rank would change
        // the symbols of unrelated cards.
        setLaiziNumber(0);
        scene = runScene();
    }
    void TearDown() override {
        // Both settings outlive the fixture object, so they are put back here, before the base
        // fixture takes the engine down.
        setLaiziNumber(0);
        UserData::getInstance()->setpIsMyGameRetina(false);
        test::EngineFixture::TearDown();
    }
    // Builds a card from its byte, whose high digit picks the suit and low digit the rank: 0x1D is
    // suit 1 (diamond), rank 13. Returns null when create refuses.
    CardSprite* make(int byte, card_size size = CARD_SIZE_BIG, bool art = true, bool mark = false) {
        PokerObject card(byte, false);
        // The mark has to be set before create, because the glyph and suit pictures are chosen
        // while the card is being built.
        if (mark) card.changColorToLaizi();
        CardSprite* c = CardSprite::create(&card, size, art);
        // Joining the running scene lets step() advance the card's moves and flips.
        if (c) scene->addChild(c);
        return c;
    }
    static std::string picture(eng::Node* parent, int tag) {
        eng::Sprite* s = parent ? dynamic_cast<eng::Sprite*>(parent->getChildByTag(tag)) : nullptr;
        return s ? s->getPictureName() : "<none>";
    }
    // A sheet frame of a given size under the name.
    static void frame(const std::string& name, float w, float h) {
        // The name serves twice, as the texture's name and as the cache key. The texture size is
        // cut to whole numbers while the frame's rectangle keeps the floats, so pass whole sizes
        // to keep the two equal.
        eng::Texture2D* t = new eng::Texture2D();
        t->initWithSize(int(w), int(h), name);
        t->autorelease();
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(t, eng::Rect(0, 0, w, h)), name);
    }
    eng::Scene* scene = nullptr;
};

// One expected face. The rank is a complete file name, but the suit is given without ".png", which
// the test appends; the same suit picture is expected for both the small and the big symbol.
struct FaceCase {
    int byte;
    bool mark;
    int laizi;  // wildcard rank in force
    bool art;
    const char* rank;
    const char* suit;
};

class FaceComposition : public CardPicture, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceComposition, RankGlyphAndSuitSymbols) {
    const FaceCase& c = GetParam();
    // Must come before make, since the wildcard rank is consulted when the face is composed.
    setLaiziNumber(c.laizi);
    CardSprite* card = make(c.byte, CARD_SIZE_BIG, c.art, c.mark);
    ASSERT_NE(card, nullptr);
    eng::Sprite* face = card->getFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(picture(face, CardSprite::kTagRank), c.rank);
    EXPECT_EQ(picture(face, CardSprite::kTagSmallSuit), std::string(c.suit) + ".png");
    EXPECT_EQ(picture(face, CardSprite::kTagBigSuit), std::string(c.suit) + ".png");
    EXPECT_EQ(picture(card, CardSprite::kTagFace), "GameScenePokerFace.png");
    EXPECT_EQ(picture(card, CardSprite::kTagBack), "GameScenePokerBack.png");
}

// Unmarked clubs and spades take a "B" glyph, hearts and diamonds an "R" one. With wildcard rank 3
// and art on, 0x43 swaps its spade for the Rascal symbol but keeps its "B" glyph; with art off it
// keeps the spade as well. A marked card differs: with rank 7 in force, 0x23 gets the Rascal
// symbol even with art off and although its own rank is 3.
INSTANTIATE_TEST_SUITE_P(Cards, FaceComposition,
                         ::testing::Values(FaceCase{0x21, false, 0, true, "GameSceneB1.png", "GameScenePokerClub"},
                                           FaceCase{0x31, false, 0, true, "GameSceneR1.png", "GameScenePokerHeart"},
                                           FaceCase{0x1D, false, 0, true, "GameSceneR13.png", "GameScenePokerDiamond"},
                                           FaceCase{0x4C, false, 0, true, "GameSceneB12.png", "GameScenePokerSpade"},
                                           // A card of the wildcard rank with wildcard art, whatever its suit.
                                           FaceCase{0x43, false, 3, true, "GameSceneB3.png", "GameScenePokerRascal"},
                                           FaceCase{0x13, false, 3, true, "GameSceneR3.png", "GameScenePokerRascal"},
                                           FaceCase{0x43, false, 3, false, "GameSceneB3.png", "GameScenePokerSpade"},
                                           // A marked club: always a red glyph; its own suit only without a wildcard.
                                           FaceCase{0x23, true, 0, true, "GameSceneR3.png", "GameScenePokerClub"},
                                           FaceCase{0x23, true, 7, true, "GameSceneR3.png", "GameScenePokerRascal"},
                                           FaceCase{0x23, true, 7, false, "GameSceneR3.png", "GameScenePokerRascal"}));

TEST_F(CardPicture, FullSizeFaceLayout) {
    CardSprite* card = make(0x21);
    eng::Sprite* face = card->getFace();
    // Placeholder pictures are 100 x 100.
    EXPECT_EQ(test::found(face->getChildByTag(CardSprite::kTagRank), "the node tagged CardSprite::kTagRank")->getPosition(), eng::Vec2(50 + 15, 100 - 50 - 15));
    // The small suit hangs 66 units below the glyph's centre. The glyph is inset 15 from the top
    // left corner, giving (65, 35), so the symbol lands at (65, -31).
    EXPECT_EQ(test::found(face->getChildByTag(CardSprite::kTagSmallSuit), "the node tagged CardSprite::kTagSmallSuit")->getPosition(), eng::Vec2(65, 35 - 66));
    EXPECT_FLOAT_EQ(test::found(face->getChildByTag(CardSprite::kTagSmallSuit), "the node tagged CardSprite::kTagSmallSuit")->getScale(), 0.6f);
    EXPECT_EQ(test::found(face->getChildByTag(CardSprite::kTagBigSuit), "the node tagged CardSprite::kTagBigSuit")->getPosition(), eng::Vec2(64, 25));
    EXPECT_EQ(card->getCardSize(), eng::Size(100, 100));
    EXPECT_EQ(card->getContentSize(), eng::Size(100, 100));
    EXPECT_EQ(card->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_TRUE(face->getTexture()->isAntiAlias());
    // A new card shows neither side. Something must reveal one, such as startTurnCard or the row
    // builders.
    EXPECT_FALSE(face->isVisible()) << "hidden until shown";
    EXPECT_FALSE(card->getBack()->isVisible());
}

// A joker has no rank or suit children. Its glyph and figure share one tag, so they can be told
// apart only by child order, which the joined name string pins down: glyph first, figure second.
TEST_F(CardPicture, BigJokerShowsGlyphAndFigureOnly) {
    CardSprite* card = make(0x5F);
    eng::Sprite* face = card->getFace();
    int jokers = 0;
    std::string names;
    for (eng::Node* child : face->getChildren()) {
        EXPECT_EQ(child->getTag(), CardSprite::kTagJoker);
        names += test::found(dynamic_cast<eng::Sprite*>(child), "the Sprite")->getPictureName() + " ";
        ++jokers;
    }
    EXPECT_EQ(jokers, 2);
    EXPECT_EQ(names, "GameSceneJoeker15.png GameSceneKing15.png ");
    EXPECT_EQ(test::found(face->getChildren().at(1), "child 1")->getPosition(), eng::Vec2(62, 45));
}

TEST_F(CardPicture, SizeKinds) {
    CardSprite* medium = make(0x21, CARD_SIZE_MIDDLE);
    // The middle size scales the card node itself and leaves the face at 1. Scaling both would
    // shrink the picture twice.
    EXPECT_FLOAT_EQ(medium->getScale(), 0.47f);
    EXPECT_FLOAT_EQ(medium->getFace()->getScale(), 1);

    CardSprite* small = make(0x21, CARD_SIZE_SMALL);
    EXPECT_FLOAT_EQ(small->getScale(), 1);
    EXPECT_EQ(small->getContentSize(), eng::Size(100, 100)) << "the full face size";
    // The small size works the other way round: the card stays at 1 and its face and back are
    // scaled, so the content size still reports the full 100 x 100.
    EXPECT_FLOAT_EQ(small->getFace()->getScale(), 0.24f);
    EXPECT_FLOAT_EQ(small->getBack()->getScale(), 0.24f);
    eng::Node* glyph = small->getFace()->getChildByTag(CardSprite::kTagRank);
    ASSERT_NE(glyph, nullptr) << "the node tagged CardSprite::kTagRank";
    // Symbols inherit the face's scale, so they are enlarged to stay legible: 1.3125 * 0.24 draws
    // the glyph at 0.315 of its picture size. The big suit is left out altogether at this size.
    EXPECT_FLOAT_EQ(glyph->getScale(), 1.3125f);
    EXPECT_EQ(glyph->getPosition(), eng::Vec2(25, 80));
    eng::Node* suit = small->getFace()->getChildByTag(CardSprite::kTagSmallSuit);
    ASSERT_NE(suit, nullptr) << "the node tagged CardSprite::kTagSmallSuit";
    EXPECT_FLOAT_EQ(suit->getScale(), 1.25f);
    EXPECT_EQ(suit->getPosition(), eng::Vec2(50, 35));
    EXPECT_EQ(small->getFace()->getChildByTag(CardSprite::kTagBigSuit), nullptr);

    CardSprite* joker = make(0x5E, CARD_SIZE_SMALL);
    EXPECT_FLOAT_EQ(test::found(joker->getFace()->getChildren().at(0), "child 0")->getScale(), 0.92f);
    EXPECT_FLOAT_EQ(test::found(joker->getFace()->getChildren().at(1), "child 1")->getScale(), 0.84f);
    EXPECT_FLOAT_EQ(joker->getFace()->getScale(), 0.24f);
}

TEST_F(CardPicture, RebuildShowsTheNewIdentity) {
    setLaiziNumber(cardtest::rankOf("7"));
    CardSprite* card = make(0x43);
    // Changing the identity is a plain assignment to the card's own copy; the setCardSize call
    // that follows rebuilds the pictures. The spade 8 then shows a red glyph because it is marked,
    // and the Rascal symbol because rank 7 is in force.
    card->poker = PokerObject(0x48, false);
    card->poker.changColorToLaizi();
    card->setCardSize(CARD_SIZE_MIDDLE);
    EXPECT_EQ(picture(card->getFace(), CardSprite::kTagRank), "GameSceneR8.png");
    EXPECT_EQ(picture(card->getFace(), CardSprite::kTagSmallSuit), "GameScenePokerRascal.png");
    EXPECT_EQ(card->getCardSizeType(), CARD_SIZE_MIDDLE);
    // A rebuild has to replace the old face and back. If it only added new ones the count would be
    // 4.
    EXPECT_EQ(card->getChildrenCount(), 2u) << "face and back, built once";
}

TEST_F(CardPicture, NullCardIsRefused) {
    EXPECT_EQ(CardSprite::create(nullptr), nullptr);
    EXPECT_TRUE(consoleContains("CardSPrite::init fail! poker is nullptr"));
}

TEST_F(CardPicture, MissingArtLeavesOutWhatIsMissing) {
    // Without placeholders, only frames registered below can be found, so each stage controls
    // exactly which art exists.
    eng::Placeholders::setEnabled(false);
    frame("GameScenePokerFace.png", 170, 230);
    frame("GameSceneB1.png", 30, 40);
    CardSprite* card = make(0x21);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getCardSize(), eng::Size(170, 230));
    EXPECT_EQ(card->getBack(), nullptr);
    // The glyph's own frame is present here, yet it is withheld because the club picture is not. A
    // face shows rank and suit together or neither.
    EXPECT_EQ(card->getFace()->getChildByTag(CardSprite::kTagRank), nullptr) << "glyph only with its suit symbol";
    EXPECT_EQ(card->getFace()->getChildrenCount(), 0u);

    frame("GameScenePokerClub.png", 20, 20);
    // A new card is made because the added frame is wanted at build time. With real sizes the
    // inset rule reads: x = 30 / 2 + 15 = 30, y = 230 - 40 / 2 - 15 = 195.
    CardSprite* club = make(0x21);
    EXPECT_EQ(test::found(club->getFace()->getChildByTag(CardSprite::kTagRank), "the node tagged CardSprite::kTagRank")->getPosition(), eng::Vec2(15 + 15, 230 - 20 - 15));
    EXPECT_NE(club->getFace()->getChildByTag(CardSprite::kTagBigSuit), nullptr);

    frame("GameSceneJoeker15.png", 20, 60);
    CardSprite* joker = make(0x5F);
    EXPECT_EQ(joker->getFace()->getChildrenCount(), 0u) << "figure missing: neither is shown";

    CardSprite* noFace = nullptr;
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("GameScenePokerFace.png");
    noFace = make(0x21);
    ASSERT_NE(noFace, nullptr) << "still created";
    EXPECT_EQ(noFace->getChildrenCount(), 0u);
    // With neither face nor back present, the flip and the landlord mark must both return without
    // touching a null sprite. Nothing is asserted after them; reaching the end is the check.
    noFace->startTurnCard(0);
    noFace->addLordSign();
}

// One row of the transition table: start state, requested state, resulting state, change in
// height, and whether the face is grey afterwards.
struct StateCase {
    card_state from;
    card_state request;
    card_state to;
    float dy;
    bool grey;
};

class StateMachine : public CardPicture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateMachine, Transition) {
    const StateCase& c = GetParam();
    CardSprite* card = make(0x21);
    card->setPosition(500, 300);
    // Start states are reached through the same requests the game uses. Grey states come from
    // SELECTING, which resolves to GREY_DOWN or GREY_UP depending on whether the card was raised,
    // so GREY_UP needs UP first. A fresh card is already DOWN.
    switch (c.from) {
        case CARD_STATE_UP:
            card->setCardState(CARD_STATE_UP);
            break;
        case CARD_STATE_LOCK:
            card->setCardState(CARD_STATE_LOCK);
            break;
        case CARD_STATE_GREY_DOWN:
            card->setCardState(CARD_STATE_SELECTING);
            break;
        case CARD_STATE_GREY_UP:
            card->setCardState(CARD_STATE_UP);
            card->setCardState(CARD_STATE_SELECTING);
            break;
        default:
            break;
    }
    step(3);
    ASSERT_EQ(card->getCardState(), c.from);
    // Taken after the start state has settled, so dy measures the tested request alone. From UP
    // the card is at 340, and DOWN brings it back to 300, giving -40.
    const float y = card->getPositionY();
    card->setCardState(c.request);
    step(3);
    EXPECT_EQ(card->getCardState(), c.to);
    EXPECT_FLOAT_EQ(card->getPositionY() - y, c.dy);
    EXPECT_EQ(card->getFace()->getColor(), c.grey ? eng::Color3B::GRAY : eng::Color3B::WHITE);
}

// Rules the rows pin down: repeating UP or DOWN does not move the card again, LOCK ignores the
// later requests tried here, and a grey card cannot be locked. Raising a GREY_DOWN card or
// lowering a GREY_UP one moves it by 40 but leaves the grey tint, as setCardState does not restore
// the colour there.
INSTANTIATE_TEST_SUITE_P(
    Table, StateMachine,
    ::testing::Values(StateCase{CARD_STATE_DOWN, CARD_STATE_UP, CARD_STATE_UP, 40, false},
                      StateCase{CARD_STATE_GREY_DOWN, CARD_STATE_UP, CARD_STATE_UP, 40, true},
                      StateCase{CARD_STATE_UP, CARD_STATE_UP, CARD_STATE_UP, 0, false},
                      StateCase{CARD_STATE_UP, CARD_STATE_DOWN, CARD_STATE_DOWN, -40, false},
                      StateCase{CARD_STATE_GREY_UP, CARD_STATE_DOWN, CARD_STATE_DOWN, -40, true},
                      StateCase{CARD_STATE_DOWN, CARD_STATE_DOWN, CARD_STATE_DOWN, 0, false},
                      StateCase{CARD_STATE_GREY_DOWN, CARD_STATE_DOWN, CARD_STATE_GREY_DOWN, 0, true},
                      StateCase{CARD_STATE_DOWN, CARD_STATE_LOCK, CARD_STATE_LOCK, 0, false},
                      StateCase{CARD_STATE_UP, CARD_STATE_LOCK, CARD_STATE_LOCK, 0, false},
                      StateCase{CARD_STATE_LOCK, CARD_STATE_UP, CARD_STATE_LOCK, 0, false},
                      StateCase{CARD_STATE_LOCK, CARD_STATE_SELECTING, CARD_STATE_LOCK, 0, false},
                      StateCase{CARD_STATE_GREY_DOWN, CARD_STATE_LOCK, CARD_STATE_GREY_DOWN, 0, true},
                      StateCase{CARD_STATE_DOWN, CARD_STATE_SELECTING, CARD_STATE_GREY_DOWN, 0, true},
                      StateCase{CARD_STATE_UP, CARD_STATE_SELECTING, CARD_STATE_GREY_UP, 0, true},
                      StateCase{CARD_STATE_GREY_UP, CARD_STATE_GREY_DOWN, CARD_STATE_GREY_UP, 0, true}));

// cancelSelecting returns a grey card to the plain state it came from and whitens the face. It
// acts on the state, not the colour: a card in UP that was tinted through setCardColor stays grey.
TEST_F(CardPicture, CancelSelectingEndsTheGreyStates) {
    CardSprite* down = make(0x21);
    down->setCardState(CARD_STATE_SELECTING);
    down->cancelSelecting();
    EXPECT_EQ(down->getCardState(), CARD_STATE_DOWN);
    EXPECT_EQ(down->getFace()->getColor(), eng::Color3B::WHITE);
    CardSprite* up = make(0x31);
    up->setCardState(CARD_STATE_UP);
    up->setCardState(CARD_STATE_SELECTING);
    up->cancelSelecting();
    EXPECT_EQ(up->getCardState(), CARD_STATE_UP);
    up->setCardColor(eng::Color3B::GRAY);
    up->cancelSelecting();
    EXPECT_EQ(up->getFace()->getColor(), eng::Color3B::GRAY) << "other states are left alone";
}

TEST_F(CardPicture, StateChangesAreLogged) {
    CardSprite* card = make(0x21);
    card->setTag(33);
    card->setCardState(CARD_STATE_UP);
    // The state is logged as a number, which ties this text to the numeric values of card_state.
    EXPECT_TRUE(consoleContains("pcardsprite tag(33), state(2)"));
}

TEST_F(CardPicture, HitTestCoversTheVisibleStripUnlessLast) {
    CardSprite* card = make(0x21);
    card->setPosition(500, 300);
    // The hit area is centred on the card's position, so a 100 x 100 card at (500, 300) spans 450
    // to 550 across and 250 to 350 up.
    auto hits = [card](float x, float y) {
        eng::Touch t(0, eng::Vec2(x, y));
        return card->isContainsTouch(&t, nullptr);
    };
    EXPECT_TRUE(hits(451, 300));
    EXPECT_TRUE(hits(535, 349));
    // The touchable strip ends at 450 + 86 = 536, so 535 hits and 540 misses. The last card of a
    // row has no neighbour over it and answers across its full width, up to 550.
    EXPECT_FALSE(hits(540, 300)) << "beyond 86 units from the left edge";
    EXPECT_FALSE(hits(449, 300));
    EXPECT_FALSE(hits(500, 351));
    card->setIsLastCard(true);
    EXPECT_TRUE(hits(540, 300));
    EXPECT_TRUE(hits(549, 300));
    EXPECT_FALSE(hits(551, 300));
    // A locked card refuses touches even at its centre.
    card->setCardState(CARD_STATE_LOCK);
    EXPECT_FALSE(hits(500, 300));
    EXPECT_FALSE(card->isContainsTouch(nullptr, nullptr));
}

TEST_F(CardPicture, FlipTurnsFromBackToFace) {
    CardSprite* card = make(0x21);
    card->startTurnCard(0.5f);
    // One frame has to run before the back is visible. The waits that follow reach past the
    // midpoint of the 0.5 second flip (0.25) and then past its end.
    step();
    EXPECT_TRUE(card->getBack()->isVisible());
    EXPECT_FALSE(card->getFace()->isVisible());
    stepSeconds(0.3f);
    EXPECT_FALSE(card->getBack()->isVisible());
    EXPECT_TRUE(card->getFace()->isVisible());
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(card->getFace()->getRotationY(), 360);

    CardSprite* now = make(0x31);
    // A duration of 0 skips the animation: the face is visible at once, with no frame stepped.
    now->startTurnCard(0);
    EXPECT_TRUE(now->getFace()->isVisible());
    EXPECT_FALSE(now->getBack()->isVisible());
}

TEST_F(CardPicture, LandlordMarkInTheTopRightCorner) {
    CardSprite* card = make(0x21);
    card->addLordSign();
    // The second call must not stack another mark, hence the count by tag below, where each match
    // adds 1.
    card->addLordSign();
    eng::Sprite* face = card->getFace();
    int marks = 0;
    for (eng::Node* child : face->getChildren()) marks += child->getTag() == CardSprite::kTagLord;
    EXPECT_EQ(marks, 1);
    // A mark flush with the corner has its centre half its size in from the face's top right: 100
    // - 50 on both axes.
    EXPECT_EQ(test::found(face->getChildByTag(CardSprite::kTagLord), "the node tagged CardSprite::kTagLord")->getPosition(), eng::Vec2(50, 50));
    EXPECT_EQ(picture(face, CardSprite::kTagLord), "GameSceneLandLord.png");
    card->removeLordSign();
    EXPECT_EQ(face->getChildByTag(CardSprite::kTagLord), nullptr);
}

TEST_F(CardPicture, AnchorReachesTheFace) {
    CardSprite* card = make(0x21);
    EXPECT_EQ(card->getFace()->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // The card's own anchor is already (0, 0) after creation while the face's is centred. Setting
    // the same value must still be passed on, so an early return for an unchanged anchor would
    // break this.
    card->setAnchorPoint(eng::Vec2(0, 0));
    EXPECT_EQ(card->getFace()->getAnchorPoint(), eng::Vec2(0, 0));
}

// --- rows ---

TEST_F(CardPicture, RowOfElevenBreaksAfterTenWithTwoLandlordMarks) {
    cardtest::Cards cards("3 4 5 6 7 8 9 10 J Q K");
    CardsGroup* row = CardsGroup::create(cards.get(), CARD_SIZE_MIDDLE, true);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildrenCount(), 11u);
    for (int i = 0; i < 11; ++i) {
        CardSprite* c = dynamic_cast<CardSprite*>(row->getChildren().at(i));
        ASSERT_NE(c, nullptr) << "the CardSprite";
        EXPECT_EQ(c->getTag(), (*cards.get()).at(i)->getPokerValue());
        EXPECT_EQ(c->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        EXPECT_TRUE(c->getFace()->isVisible());
        // Cards are placed 48 apart, ten to a line; the eleventh starts again at x 0, 71 lower.
        EXPECT_EQ(c->getPosition(), i < 10 ? eng::Vec2(48.f * i, 0) : eng::Vec2(0, -71));
        const bool marked = c->getFace()->getChildByTag(CardSprite::kTagLord) != nullptr;
        // In a broken row both the card ending the first line and the very last card carry the
        // mark.
        EXPECT_EQ(marked, i == 9 || i == 10) << i;
    }
    // The group size uses the unscaled face: 100 plus nine steps of 48 is 532 wide, and 100 + 71
    // is 171 high. The single card size below is scaled, 100 * 0.47 = 47, and the node's own
    // content size stays zero, so layout code must ask for getGroupSize.
    EXPECT_EQ(row->getGroupSize(), eng::Size(100 + 48 * 9, 100 + 71));
    EXPECT_EQ(row->getCardContentSize(), eng::Size(47, 47));
    EXPECT_EQ(row->getContentSize(), eng::Size(0, 0));
}

TEST_F(CardPicture, ShortRowAndChooserRow) {
    cardtest::Cards three("3 4 5");
    CardsGroup* row = CardsGroup::create(three.get(), CARD_SIZE_BIG, true);
    // Three cards need two steps, 2 * 48 = 96, and there is no second line to add height. Only one
    // line also means one mark, on the last card.
    EXPECT_EQ(row->getGroupSize(), eng::Size(100 + 96, 100));
    EXPECT_EQ(row->getCardContentSize(), eng::Size(100, 100));
    EXPECT_NE(test::found(dynamic_cast<CardSprite*>(row->getChildren().at(2)), "the CardSprite")->getFace()->getChildByTag(CardSprite::kTagLord),
              nullptr);
    EXPECT_EQ(test::found(dynamic_cast<CardSprite*>(row->getChildren().at(1)), "the CardSprite")->getFace()->getChildByTag(CardSprite::kTagLord),
              nullptr);

    cardtest::Cards many("3 4 5 6 7 8 9 10 J Q K A 2");
    // The overload taking a height ratio builds a chooser row, which holds twelve cards to a line
    // instead of ten: index 11 is still on the first line at x 528, and index 12 wraps.
    CardsGroup* chooser = CardsGroup::create(many.get(), CARD_SIZE_MIDDLE, 0.7f, true);
    EXPECT_TRUE(chooser->getIsRascalChoose());
    EXPECT_FLOAT_EQ(chooser->getHeightMarginRatio(), 0.7f);
    EXPECT_EQ(test::found(chooser->getChildren().at(11), "child 11")->getPosition(), eng::Vec2(48 * 11, 0));
    EXPECT_EQ(test::found(chooser->getChildren().at(12), "child 12")->getPosition(), eng::Vec2(0, -71));

    cardtest::Cards none("");
    // An empty list yields null from both overloads, not an empty row, so callers have to check
    // the result before using it.
    EXPECT_EQ(CardsGroup::create(none.get(), CARD_SIZE_MIDDLE, false), nullptr);
    EXPECT_EQ(CardsGroup::create(nullptr, CARD_SIZE_MIDDLE, false), nullptr);
    EXPECT_EQ(CardsGroup::create(none.get(), CARD_SIZE_MIDDLE, 0.7f, true), nullptr);
}

TEST_F(CardPicture, SinglePlayedCardPicture) {
    PokerObject card(0x5E, false);
    // Unlike a card from CardSprite::create, whose face starts hidden and whose anchor is (0, 0),
    // this one comes back placed, tagged with its card value, centre-anchored and face up.
    CardSprite* c = CardsGroup::createPoker(&card, CARD_SIZE_MIDDLE, eng::Vec2(10, 20), true);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getTag(), 0x5E);
    EXPECT_EQ(c->getPosition(), eng::Vec2(10, 20));
    EXPECT_EQ(c->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(c->getFace()->isVisible());
    EXPECT_FLOAT_EQ(c->getScale(), 0.47f);
}

}  // namespace
