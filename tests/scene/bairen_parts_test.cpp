// The hundred-player table's parts on their own: the chip layer, the timer, the own bar, the
// chairs, the hands, the jackpot node, the settlement, the rules pages and the mode's state.
#include <functional>
#include <gtest/gtest.h>
#include "renderer/Texture2D.h"
#include <string>
#include <vector>
#include "2d/ClippingNode.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatchNode.h"
#include "BaiRenFixture.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "View/BaiRen/BaiRenAccountsLayer.h"
#include "View/BaiRen/BaiRenAwardPool.h"
#include "BaseCore/ZQTableView.h"
#include "BaseCore/ZQTableViewCell.h"
#include "View/BaiRen/BaiRenBanker.h"
#include "View/BaiRen/BaiRenBankerList.h"
#include "View/BaiRen/ItemBanker.h"
#include "View/BaiRen/BaiRenChips.h"
#include "View/BaiRen/BullIconer.h"
#include "View/BaiRen/BaiRenDirection.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenOther.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/BaiRenTimeer.h"
#include "View/BaiRen/DNCardSprite.h"
#include "View/BaiRen/DNGameRuleDialog.h"
#include "View/BaiRen/DNPokerObject.h"
#include "View/BaiRen/DNPokerUtil.h"
#include "View/BaiRen/LRTuoyuanBy.h"
#include "View/BaiRen/PokerHands.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Touch.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "support/Found.h"

namespace {

using namespace bairentest;

// Some tests call enter() and take their part from the running table; the others create a single
// part and put it on the scene. Both need the scene to run, because the parts move by actions and
// timers that the steps drive.
class BaiRenParts : public BaiRenScene {
protected:
    BaiRenChips* newChips() {
        BaiRenChips* chips = BaiRenChips::create();
        scene()->addChild(chips);
        return chips;
    }
    // Counts the recorded playEffect calls for exactly this file. Nothing is emptied here, so the
    // result is a running total, and tests compare totals such as 0 and then 1.
    static size_t plays(const std::string& file) {
        size_t n = 0;
        for (const eng::AudioRecord& r : eng::SimpleAudioEngine::getInstance()->recordsOf("playEffect"))
            if (r.file == file) ++n;
        return n;
    }
    // Puts a card face up on the scene, or returns null if it cannot be created. The pictures are
    // written first, since the card is built from them, and startTurnCard(0) turns it without a
    // delay. The scene holds the card, so a caller ends it with removeFromParent().
    DNCardSprite* newCard(int byte, const eng::Vec2& at) {
        writeArt("res/Images/WanRenScene/poker_positive_bg.png", 140, 190);
        writeArt("res/Images/WanRenScene/poker_opposite_bg.png", 140, 190);
        DNCardSprite* card = DNCardSprite::create(DNPokerObject::create(byte), kCardSize13);
        if (!card) return nullptr;
        card->setPosition(at);
        card->startTurnCard(0);
        scene()->addChild(card);
        return card;
    }
    static eng::Color3B faceColour(DNCardSprite* card) { return test::found(card->getChildByTag(DNCardSprite::kFaceTag), "the node tagged DNCardSprite::kFaceTag")->getColor(); }
    // Income is signed text, so a loss is written as "-500". The id matters to the settlement: 0
    // is the system banker, and a negative one gets no card in the row.
    static eng::RefPtr<BaiRenInfos> player(int id, const std::string& name, const std::string& income) {
        BaiRenInfos* r = BaiRenInfos::create();
        r->setUserId(id);
        r->setUserName(name);
        r->setInCome(income);
        return eng::RefPtr<BaiRenInfos>(r);
    }
};

TEST_F(BaiRenParts, ChipSlotsKeepTagsNewestFirstAndTheirCap) {
    BaiRenChips* chips = newChips();
    const eng::Vec2 a(100, 100), b(500, 500);
    // -1 asks for a copy of the chips the slot holds already, which doubles it; here there are
    // none to double.
    chips->addChips(-1, a, b, 70, 0, 0);
    EXPECT_EQ(chips->chipsIn(0), 0) << "a copy of nothing is nothing";
    // A chip's tag is (slot + 1) * 1000000 plus its running number, so slot 4 holds 5000001 to
    // 5000007 after seven single chips.
    for (int i = 0; i < 7; ++i) chips->addChips(100, a, b, 70, 4, 0);
    ASSERT_EQ(chips->chipsIn(4), 7);
    // 0.5 * 7 = 3.5 is cut to 3. The chips that leave are numbers 5 to 7; their tag becomes 0 at
    // once, so they no longer count for the slot although they stay in the holder while they fly.
    chips->directChilpsTo(4, 0.5f, b, true);
    EXPECT_EQ(chips->chipsIn(4), 4) << "half of 7 moves 3";
    int zeroed = 0;
    for (eng::Node* chip : chips->getHolder()->getChildren()) zeroed += chip->getTag() == 0;
    EXPECT_EQ(zeroed, 3);
    for (eng::Node* chip : chips->getHolder()->getChildren())
        EXPECT_TRUE(chip->getTag() == 0 || chip->getTag() <= 5000004) << "the newest flew, the oldest stay";
    chips->clear();
    chips->addChips(100, a, b, 70, 2, 0);
    EXPECT_EQ(chips->getChipsendTag().at(2), 3000003);
    EXPECT_EQ(test::found(chips->getHolder()->getChildren().at(0), "child 0")->getTag(), 3000001);
    // A bet of 1000000 is laid out as 63 chips, so seven make 441. Copying them would give 882;
    // the 382 oldest are dropped to keep 500, and the slot's begin tag stands 382 above 1000000.
    for (int i = 0; i < 7; ++i) chips->addChips(1000000, a, b, 70, 0, 0);
    EXPECT_EQ(chips->chipsIn(0), 441);
    chips->addChips(-1, a, b, 70, 0, 0);
    EXPECT_EQ(chips->chipsIn(0), 500) << "the slot keeps its newest 500";
    EXPECT_EQ(chips->getChipsbeginTag().at(0), 1000000 + 382);
}

TEST_F(BaiRenParts, TheSweepSendsTheOwnSlotsToTheOwnBarByTag) {
    BaiRenChips* chips = newChips();
    chips->addChips(100, eng::Vec2(0, 0), eng::Vec2(300, 300), 70, 3, 0);
    chips->addChips(100, eng::Vec2(0, 0), eng::Vec2(300, 300), 70, 4, 0);
    // Both chips leave the holder when they land, yet their position is read afterwards, so the
    // test keeps its own references. The first child belongs to slot 3, the last to slot 4.
    eng::RefPtr<eng::Node> area(chips->getHolder()->getChildren().at(0));
    eng::RefPtr<eng::Node> own(test::found(chips->getHolder()->getChildren().back(), "the last child"));
    ASSERT_EQ(own->getTag(), 5000001);
    stepSeconds(1.0f);
    // The limit 4 splits the slots: slot 4 goes to the first point, slot 3 to the second. The tag
    // is cleared as the flight begins, which the check right after the call shows, and the chip is
    // removed when it ends.
    chips->ifWrongFlyChips(eng::Vec2(10, 20), eng::Vec2(900, 800), 4);
    EXPECT_EQ(own->getTag(), 0);
    stepSeconds(1.1f);
    EXPECT_EQ(chips->getHolder()->getChildrenCount(), 0u) << "every chip flew away";
    EXPECT_EQ(own->getPosition(), eng::Vec2(10, 20)) << "slot 4, above the limit, to the own bar";
    EXPECT_EQ(area->getPosition(), eng::Vec2(900, 800));
}

TEST_F(BaiRenParts, TheTimerCountsDownWithItsSoundsAndRestsForAThousandTicks) {
    BaiRenTimeer* timer = BaiRenTimeer::createWithMyFont("", 42);
    scene()->addChild(timer);
    // A betting time of 14 plays no start sound and 15 does, so the sound depends on the seconds
    // given as well as on the state.
    timer->setTimerStata(kTimerBetting, 14);
    EXPECT_EQ(plays("res/Audio/bairen/xiazhu_start.mp3"), 0u);
    timer->setTimerStata(kTimerBetting, 15);
    EXPECT_EQ(plays("res/Audio/bairen/xiazhu_start.mp3"), 1u);
    EXPECT_FALSE(timer->isVisible());
    // The timer shows nothing until its first tick at 1 s. The extra 0.02 s puts each later look
    // just past a tick: tick 1 shows 15, so tick 15 shows 1 and tick 16 hides it.
    stepSeconds(1.02f);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(timer->getNumberLabel()->getString(), "15");
    stepSeconds(14.0f);
    EXPECT_EQ(timer->getNumberLabel()->getString(), "1");
    EXPECT_EQ(plays("res/Audio/bairen/daojishi.mp3"), 5u) << "ticks for 5 to 1";
    stepSeconds(1.0f);
    EXPECT_FALSE(timer->isVisible());
    timer->setTimerStata(kTimerRest, 15);
    // 1001 frames of one second each give 1001 ticks, the last of which still changes the text;
    // five more leave it as it is.
    step(1001, 1.0f);
    EXPECT_TRUE(timer->isVisible());
    const std::string last = timer->getLeadLabel()->getString();
    step(5, 1.0f);
    EXPECT_EQ(timer->getLeadLabel()->getString(), last) << "the rest stops after 1001 ticks";
    timer->setTimerStata(TimerStata(3), 10);
    EXPECT_FALSE(timer->isVisible());
}

TEST_F(BaiRenParts, TheRestCyclesItsDotsOneTwoThreeNone) {
    BaiRenTimeer* timer = BaiRenTimeer::createWithMyFont("", 42);
    scene()->addChild(timer);
    timer->setTimerStata(kTimerBetting, 15);
    // After three ticks the number reads 13, so the empty number checked below proves that the
    // rest wipes what betting left.
    stepSeconds(3.02f);
    timer->setTimerStata(kTimerRest, 15);
    EXPECT_FALSE(timer->isVisible()) << "hidden until the first tick";
    // The dots are padded with spaces, so the text keeps its length while they change. The fifth
    // entry equals the first: the cycle has four steps.
    const char* shown[] = {"休息一下.  ", "休息一下.. ", "休息一下...", "休息一下   ", "休息一下.  "};
    for (const char* text : shown) {
        stepSeconds(1.0f);
        EXPECT_TRUE(timer->isVisible());
        EXPECT_EQ(timer->getLeadLabel()->getString(), text);
        EXPECT_EQ(timer->getNumberLabel()->getString(), "") << "no number while resting";
    }
}

TEST_F(BaiRenParts, TheOwnBarPicksAChipItsGoldAffordsAndOpensBetting) {
    BaiRenInfos* own = BaiRenInfos::create();
    own->setUserClip("7000");
    BaiRenSelfer* bar = BaiRenSelfer::create(own);
    scene()->addChild(bar);
    bar->addButtonArea({100, 1000, 300, 10000});
    // The chips drawn chosen: a yellow face under brown text.
    auto chosen = [bar] {
        // Both the yellow face and the brown text are asked for, so a chip whose look changed by
        // half is not counted. Listing every matching tag also catches two chips chosen at once.
        std::vector<int> tags;
        for (eng::Node* n : bar->getChipRow()->getChildren()) {
            auto* chip = dynamic_cast<eng::ui::Button*>(n);
            auto* text = chip ? dynamic_cast<eng::Label*>(chip->getChildByTag(BaiRenSelfer::kChipLabelTag)) : nullptr;
            if (text && chip->getNormalFile() == "res/Images/WanRenScene/btn_bg_yellow_for_bairen1.png" &&
                text->getTextColor() == eng::Color4B(110, 31, 5, 255))
                tags.push_back(chip->getTag());
        }
        return tags;
    };
    EXPECT_EQ(bar->getChipRow()->getChildrenCount(), 3u) << "300 is no chip of the table";
    EXPECT_EQ(bar->getCurDownClip(), 0) << "betting is closed";
    // clear(false) opens betting for a player who is not the banker and chooses a chip: with 7000
    // gold the 1000, since 10000 is out of reach.
    bar->clear(false);
    EXPECT_EQ(bar->getCurDownClip(), 1000);
    EXPECT_EQ(chosen(), std::vector<int>{1000});
    // The bet lowers the bar's record and the mode's shared money together, 7000 - 500 = 6500. The
    // choice is then made anew and drops to 100, so a chip needs far more gold than its face
    // value.
    bar->onBets(500, true);
    EXPECT_EQ(own->getUserClip(), "6500");
    EXPECT_EQ(BaiRenGameManager::getInstance()->getMyMoney(), 6500);
    EXPECT_EQ(bar->getCurDownClip(), 100) << "6500 no longer affords 1000";
    EXPECT_EQ(chosen(), std::vector<int>{100}) << "the chosen look moves with the choice";
    bar->chooseBets(test::found(bar->getChipRow()->getChildByTag(100), "the node tagged 100"));
    bar->onCloseBets();
    EXPECT_EQ(bar->getCurDownClip(), 0);
    bar->clear(true);
    EXPECT_FALSE(bar->getChipRow()->isVisible()) << "the banker's bar hides its chips";
}

TEST_F(BaiRenParts, AChairShowsItsPlayerOrInvitesToSit) {
    BaiRenInfos* empty = BaiRenInfos::create();
    empty->setUserId(0);
    empty->setSeat(2);
    BaiRenOther* chair = BaiRenOther::create(empty);
    scene()->addChild(chair);
    EXPECT_EQ(chair->getPosition(), DP(-780, 0));
    EXPECT_TRUE(test::found(chair->getChildByTag(BaiRenOther::kSitMenuTag), "the node tagged BaiRenOther::kSitMenuTag")->isVisible());
    EXPECT_EQ(chair->getChildByTag(BaiRenOther::kHeadTag), nullptr);
    BaiRenInfos* seated = BaiRenInfos::create();
    seated->setUserId(40);
    seated->setSeat(2);
    seated->setUserName("p");
    seated->setUserClip("123456");
    seated->setVipLv(2);
    seated->setVipStatus(1);
    // The same chair is filled and emptied through this one method, which has to remove the last
    // player's head as well as switch the menu.
    chair->initwithBaiRenInfos(seated);
    EXPECT_FALSE(test::found(chair->getChildByTag(BaiRenOther::kSitMenuTag), "the node tagged BaiRenOther::kSitMenuTag")->isVisible());
    EXPECT_NE(chair->getChildByTag(BaiRenOther::kHeadTag), nullptr);
    // 123456 is 12.3456万; the text is cut to four digits, not rounded.
    EXPECT_TRUE(test::showsText(chair, "12.34万"));
    chair->initwithBaiRenInfos(empty);
    EXPECT_TRUE(test::found(chair->getChildByTag(BaiRenOther::kSitMenuTag), "the node tagged BaiRenOther::kSitMenuTag")->isVisible());
    EXPECT_EQ(chair->getChildByTag(BaiRenOther::kHeadTag), nullptr) << "no head left over";
    // User id 0 means that nobody sits here, so an amount that arrives now must not be written
    // into the chair's record.
    chair->updateClips("999");
    EXPECT_EQ(empty->getUserClip(), "") << "an empty chair keeps its record";
}

TEST_F(BaiRenParts, AHandIsDealtCardByCardAndTurnsOnceAfterItsLastCard) {
    enter();
    BaiRenDirection* area = table()->getDirections().at(1);
    const unsigned char cards[] = {1, 14, 27};
    // The first entry places card 0, each further one is the step to the next card in card widths.
    // The steps add up, 0.53 and then 1.06, and each sum is cut to a whole number.
    const float spacing[6] = {0, 0.53f, 0.53f, 0.53f, 0.53f, 0.53f};
    area->initPokerHands(cards, 3, 8, 8, 2, spacing);
    PokerHands* hand = area->getPokerHands();
    ASSERT_NE(hand, nullptr);
    const float w = hand->getPokerHands().at(0)->getCardSize().width;
    EXPECT_EQ(hand->getPokerHands().at(1)->getPositionX(), float(int(0.53f * w)));
    EXPECT_EQ(hand->getPokerHands().at(2)->getPositionX(), float(int(1.06f * w)));
    for (int i = 0; i < 3; ++i) area->runDistributeCardAction(eng::Vec2(0, 0), i);
    area->runDistributeCardAction(eng::Vec2(0, 0), 3);
    stepSeconds(0.65f);
    EXPECT_EQ(hand->getBullIconer(), nullptr);
    // The landed cards' faces, in the table's coordinates, are centred on the area's card point.
    eng::Rect drawn;
    std::vector<float> dealtX;
    for (DNCardSprite* card : hand->getPokerHands()) {
        dealtX.push_back(card->getPositionX());
        // The face's box is in its card's space, so the card's and the hand's positions are added.
        // The first box is taken as it is, because uniting it with the empty start box could pull
        // in the origin.
        eng::Rect face = test::found(card->getChildByTag(DNCardSprite::kFaceTag), "the node tagged DNCardSprite::kFaceTag")->getBoundingBox();
        face.origin += card->getPosition() + hand->getPosition();
        drawn = drawn.size.width == 0 ? face : drawn.unionWithRect(face);
    }
    EXPECT_NEAR(drawn.getMidX(), area->getPokerPoint().x, 1.0f);
    EXPECT_NEAR(drawn.getMidY(), area->getPokerPoint().y, 0.01f);
    // The hand's rectangle starts at the top left of the cards: its origin's y equals their drawn
    // top edge, not the bottom one as is usual for a Rect.
    const eng::Rect rect = hand->getCardRect();
    EXPECT_NEAR(rect.origin.x, drawn.getMinX(), 0.01f);
    EXPECT_NEAR(rect.origin.y, drawn.getMaxY(), 0.01f);
    stepSeconds(2.0f);  // area 1 turns 2.0 s after its last card, its badge 0.8 s later
    EXPECT_EQ(hand->getBullIconer(), nullptr);
    // So far 0.65 + 2.0 = 2.65 s have passed, too early for a badge that waits for the flight, 2.0
    // s and 0.8 s. At 3.55 s it is there.
    stepSeconds(0.9f);
    ASSERT_NE(hand->getBullIconer(), nullptr);
    EXPECT_EQ(hand->getBullIconer()->getType(), 8);
    EXPECT_NEAR(hand->getBullIconer()->getPositionX(), drawn.getMidX(), 0.01f) << "the badge stands below the cards";
    EXPECT_NEAR(hand->getBullIconer()->getPositionY(), drawn.getMinY(), 0.01f);
    EXPECT_EQ(hand->getBullIconer()->getAnchorPoint(), eng::Vec2(0.5f, 0)) << "it stands on the cards' bottom edge";
    // Compared with the positions measured before the turn: each card ends 5 further right, while
    // the badge stands under the middle of the cards as they were dealt.
    for (size_t i = 0; i < dealtX.size(); ++i)
        EXPECT_FLOAT_EQ(hand->getPokerHands().at(i)->getPositionX(), dealtX[i] + 5)
            << "card " << i << " slides as it turns";
    stepSeconds(1.0f);
    EXPECT_TRUE(test::showsText(area, "未下注"));
}

TEST_F(BaiRenParts, TheJackpotShowsItsAmountInTheAtlasAndDraws) {
    BaiRenAwardPool* pool = BaiRenAwardPool::create();
    scene()->addChild(pool);
    // 15000 is 1.5万. In the atlas ':' is drawn as the point and ';' as 万, the two characters that
    // follow '9' in ASCII. An amount below 10000 shows its plain digits.
    pool->setAwardPoolClip("15000");
    EXPECT_EQ(pool->getAmountLabel()->getString(), "1:5;");
    pool->setAwardPoolClip("900");
    EXPECT_EQ(pool->getAmountLabel()->getString(), "900");
    EXPECT_EQ(pool->getOpenAwardConfig().text, "900");
    eng::Node* parent = eng::Node::create();
    scene()->addChild(parent);
    // The draw hangs on the parent handed in, not on the jackpot node, and removes itself. It is
    // therefore looked up by tag each time instead of being kept as a pointer.
    pool->showThelottery(parent, "123456");
    ASSERT_NE(parent->getChildByTag(BaiRenAwardPool::kDrawLayerTag), nullptr);
    stepSeconds(2.45f);
    EXPECT_EQ(parent->getChildByTag(BaiRenAwardPool::kDrawLayerTag), nullptr) << "the draw lasts 2.4 s";
}

TEST_F(BaiRenParts, TheEllipseStartsAtTheBottomAndGoesRoundOnce) {
    eng::Node* dot = eng::Node::create();
    scene()->addChild(dot);
    // With both lengths at 100 the half height is sqrt(100 * 100 - 100 * 100) = 0, so the path is
    // flat and y stays at the centre's 0.
    _lrTuoyuanConfig flat{eng::Vec2(0, 0), 100, 100, 0};
    dot->runAction(LRTuoyuanBy::create(1.0f, flat));
    step();
    EXPECT_NEAR(dot->getPositionY(), 0, 0.001f) << "a = c runs on a horizontal line";
    // 50 and 0 give a half height of sqrt(2500 - 0) = 50, a circle round (10, 10). Its bottom is
    // at y = 10 - 50 = -40, and a quarter of the way on x = 10 - 50 = -40, so the path sets off to
    // the left.
    _lrTuoyuanConfig round{eng::Vec2(10, 10), 50, 0, 0};
    eng::Node* other = eng::Node::create();
    scene()->addChild(other);
    LRTuoyuanBy* path = LRTuoyuanBy::create(1.0f, round);
    other->runAction(path);
    step();
    path->update(0);
    EXPECT_NEAR(other->getPositionY(), -40, 0.01f);
    path->update(0.25f);
    EXPECT_NEAR(other->getPositionX(), -40, 0.01f) << "then the left end";
}

TEST_F(BaiRenParts, TheModesStateStartsFreshAndKeepsSixtyFourBitMoney) {
    BaiRenGameManager* m = BaiRenGameManager::getInstance();
    EXPECT_EQ(m->getRoomId(), 0);
    EXPECT_EQ(m->getPlayType(), 0);
    EXPECT_TRUE(m->getRandomShowFast());
    EXPECT_EQ(m->getIsWaitLastGame(), 0);
    // 5000000000 is above 4294967295, the largest unsigned 32-bit number, so a narrower variable
    // on the way would change it.
    m->setMyMoney(5000000000LL, true);
    EXPECT_EQ(m->getMyMoney(), 5000000000LL);
    eng::Node* node = eng::Node::create();
    m->addSwapLightAnim(node, "", "", "", "", "", true);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    m->addSwapLightAnim(node, "", "", "res/glow.png", "", "", true);
    EXPECT_EQ(node->getChildrenCount(), 1u);
    // Each piece of two characters is followed by a line break, and this text, which divides
    // evenly, gets one more at the end.
    EXPECT_EQ(m->slipString("abcd", 2), "ab\ncd\n\n");
}

// The sweep: a light crossing its stencil left to right in 3 s, resting 1.5 s, starting again; the
// orbiting dots: two rings round the node, the first drawn smaller, their dots going round in
// opposite senses from the bottom.
TEST_F(BaiRenParts, TheLightSweepsAcrossItsStencilAndTwoDotsCircleInOppositeSenses) {
    // The sizes set the expected numbers: a stencil 300 wide lets the light travel from -300 to
    // 300, and a ring of 400 by 100 gives half axes of 200 and 50.
    writeArt("res/Images/WanRenScene/sweep_stencil.png", 300, 80);
    writeArt("res/Images/WanRenScene/sweep_light.png", 50, 50);
    writeArt("res/Images/WanRenScene/orbit_ring.png", 400, 100);
    writeArt("res/Images/WanRenScene/orbit_dot.png", 10, 10);
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(400, 100));
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    scene()->addChild(node);
    BaiRenGameManager::getInstance()->addSwapLightAnim(node, "res/Images/WanRenScene/sweep_stencil.png",
                                                       "res/Images/WanRenScene/sweep_light.png", "",
                                                       "res/Images/WanRenScene/orbit_ring.png",
                                                       "res/Images/WanRenScene/orbit_dot.png", true);
    std::vector<eng::ClippingNode*> clips;
    for (eng::Node* child : node->getChildren()) {
        auto* clip = dynamic_cast<eng::ClippingNode*>(child);
        ASSERT_NE(clip, nullptr) << "every effect is clipped";
        EXPECT_EQ(clip->getLocalZOrder(), 10000);
        EXPECT_EQ(clip->getPosition(), eng::Vec2(200, 50)) << "at the node's anchor";
        EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0);
        clips.push_back(clip);
    }
    ASSERT_EQ(clips.size(), 3u) << "the sweep and two rings, no glow";
    auto moving = [](eng::ClippingNode* clip) -> eng::Node* {
        // The moving part is the child at z 2. The stencil is a child of the clip too, so it has
        // to be left out by comparison.
        for (eng::Node* child : clip->getChildren())
            if (child != clip->getStencil() && child->getLocalZOrder() == 2) return child;
        return nullptr;
    };
    eng::ClippingNode* sweep = clips[0];
    EXPECT_EQ(sweep->getContentSize(), eng::Size(300, 80)) << "the stencil's size";
    ASSERT_NE(sweep->getStencil(), nullptr);
    EXPECT_EQ(sweep->getStencil()->getParent(), sweep) << "the stencil is drawn as well";
    eng::Node* light = test::found(moving(sweep), "the light");
    std::vector<eng::Node*> dots;
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(clips[i]->getContentSize(), eng::Size(400, 100));
        dots.push_back(test::found(moving(clips[i]), "a dot"));
    }
    EXPECT_FLOAT_EQ(clips[1]->getScale(), 0.9f) << "the first ring drawn smaller";
    EXPECT_FLOAT_EQ(clips[2]->getScale(), 1.0f);

    struct At {
        float seconds;
        float lightX;
        eng::Vec2 first, second;  // the dots, on an ellipse of semi-axes 200 and 50
    };
    // The light covers 600 in 3 s, so at 0.75 s it is at -300 + 150 = -150. It then rests till 4.5
    // s: 3.75 s still reads 300, and 6 s is 1.5 s into the second sweep, at 0. The dots need 3 s a
    // turn and do not rest, so 6 s ends their second turn at the bottom.
    const At times[] = {
        {0.75f, -150, {200, 0}, {-200, 0}},
        {1.5f, 0, {0, 50}, {0, 50}},        {2.25f, 150, {-200, 0}, {200, 0}},
        {3.f, 300, {0, -50}, {0, -50}},     {3.75f, 300, {200, 0}, {-200, 0}},
        {6.f, 0, {0, -50}, {0, -50}},
    };
    float now = 0;
    for (const At& at : times) {
        SCOPED_TRACE(at.seconds);
        if (at.seconds > now) stepSeconds(at.seconds - now - 0.001f);
        now = at.seconds;
        // 4 units are 0.02 s of the light's way. A dot moves at up to 200 * 2 * 3.14 / 3, about
        // 419 a second, so its 8 units allow about the same error in time.
        EXPECT_NEAR(light->getPositionX(), at.lightX, 4.f);
        EXPECT_NEAR(light->getPositionY(), 0, 0.01f);
        EXPECT_NEAR(dots[0]->getPositionX(), at.first.x, 8.f);
        EXPECT_NEAR(dots[0]->getPositionY(), at.first.y, 8.f);
        EXPECT_NEAR(dots[1]->getPositionX(), at.second.x, 8.f);
        EXPECT_NEAR(dots[1]->getPositionY(), at.second.y, 8.f);
    }
}

TEST_F(BaiRenParts, TheSettlementShowsItsRowsAndPassesTouchesUntilRevealed) {
    enter();
    // Record 0 is the player, record 1 the banker and the last the loser, while those between fill
    // the row of cards. The ids choose the treatment: -1 gets no card, 0 becomes the system
    // banker.
    std::vector<eng::RefPtr<BaiRenInfos>> list{player(31, "me", "12300"), player(0, "b", "-500"),
                                               player(40, "p1", "800"), player(-1, "gone", "0"),
                                               player(41, "p2", "300"), player(0, "sys", "-200")};
    list[1]->setIsBank(true);
    BaiRenAccountsLayer* popup = BaiRenAccountsLayer::create(list, 1, 0, false);
    ASSERT_NE(popup, nullptr);
    // Added under its tag so that closing can be checked by looking it up; the popup pointer is
    // not to be used after that.
    table()->addChild(popup, 200, BaiRenCardsLayer::kAccountsTag);
    eng::Node* headline = popup->getContentLayer()->getChildByTag(BaiRenAccountsLayer::kHeadlineTag);
    ASSERT_NE(headline, nullptr) << "the node tagged BaiRenAccountsLayer::kHeadlineTag";
    eng::Node* amount = headline->getChildByTag(BaiRenAccountsLayer::kAmountTag);
    ASSERT_NE(amount, nullptr);
    // 12300 is 1.23万, drawn in two labels that part at the point: "=1" and "23;".
    EXPECT_TRUE(test::showsText(amount, "=1"));
    EXPECT_TRUE(test::showsText(amount, "23;"));
    eng::Node* rows = popup->getContentLayer()->getChildByTag(BaiRenAccountsLayer::kRowsTag);
    ASSERT_NE(rows, nullptr) << "the node tagged BaiRenAccountsLayer::kRowsTag";
    eng::Node* container = rows->getChildByTag(BaiRenAccountsLayer::kRowContainerTag);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getChildrenCount(), 2u) << "the negative id leaves its slot empty";
    // Slots are 233 + 30 = 263 apart. p1 has slot 0, the skipped record slot 1 and p2 slot 2, at
    // -100 + 526 = 426, while the width is for two cards and one gap, 496.
    EXPECT_EQ(container->getContentSize().width, DS(2 * 233 + 30, 0).width) << "the width counts the shown";
    EXPECT_EQ(test::found(container->getChildren().at(1), "child 1")->getPosition(), DP(-100 + 2 * 263, 0)) << "the later card keeps its slot";
    ASSERT_NE(rows->getChildByTag(BaiRenAccountsLayer::kLoserTag), nullptr);
    // Winner and loser cards are built alike, with one child frame that holds a head under tag 1.
    // The frame's width is checked first, because 0.44 * 0 = 0 would pass unnoticed on an empty
    // frame.
    for (eng::Node* card : {container->getChildren().at(0), rows->getChildByTag(BaiRenAccountsLayer::kLoserTag)}) {
        int heads = 0;
        for (eng::Node* frame : card->getChildren())
            if (eng::Node* head = frame->getChildByTag(1)) {
                ++heads;
                ASSERT_GT(frame->getContentSize().width, 0.f);
                EXPECT_FLOAT_EQ(head->getPositionX(), 0.44f * frame->getContentSize().width) << "the head sits left of centre";
                EXPECT_FLOAT_EQ(head->getPositionY(), 0.48f * frame->getContentSize().height);
            }
        EXPECT_EQ(heads, 1);
    }
    // Each card tells its player's name in brown and the signed amount of the round below it.
    struct Told {
        eng::Node* card;
        const char *name, *amount;
    } told[] = {{container->getChildren().at(0), "p1", "800"},
                {rows->getChildByTag(BaiRenAccountsLayer::kLoserTag), "系统庄家", "-200"}};
    for (const Told& t : told) {
        SCOPED_TRACE(t.name);
        eng::Label *name = nullptr, *won = nullptr;
        for (eng::Node* child : t.card->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(child)) (l->getString() == t.name ? name : won) = l;
        ASSERT_NE(name, nullptr);
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(name->getTextColor(), eng::Color4B(92, 59, 34, 255));
        EXPECT_EQ(won->getString(), t.amount);
        EXPECT_EQ(won->getTextColor(), eng::Color4B(74, 57, 41, 255));
        EXPECT_GT(name->getPositionY(), won->getPositionY());
    }
    // The record itself was changed, not merely its card: list[5] came in with the name "sys".
    EXPECT_EQ(list[5]->getUserName(), "系统庄家") << "user id 0 is the system banker";
    EXPECT_EQ(list[5]->getmIconPic(), "2719");

    test::TouchProbe* probe = addTouchProbe(1);
    tapAt(eng::Vec2(960, 540));
    EXPECT_EQ(probe->began, 1) << "before the reveal, touches reach the table";
    popup->showAnimation();
    stepSeconds(0.55f);
    EXPECT_TRUE(popup->isClosable());
    // The hidden node must be on the scene before the popup closes, since closing looks for its
    // tag and shows it. Closing also refreshes the own bar from UserData, so the gold is set
    // before the tap; 77777 is cut to 7.777万.
    eng::Node* relief = eng::Node::create();
    relief->setVisible(false);
    scene()->addChild(relief, 1100, LobbyTag::ReliefGrant);
    UserData::getInstance()->setGameGold("77777");
    tapAt(eng::Vec2(960, 540));
    EXPECT_EQ(probe->began, 1) << "once shown, a touch closes it and is swallowed";
    EXPECT_EQ(table()->getChildByTag(BaiRenCardsLayer::kAccountsTag), nullptr);
    EXPECT_TRUE(relief->isVisible()) << "the waiting relief grant shows";
    EXPECT_EQ(table()->getSelfer()->getLabelClip()->getString(), "7.777万");
}

TEST_F(BaiRenParts, DrawLossAndJackpotSettlementsShowTheirHeadlines) {
    // The result is 0 for a draw, 1 for a win and 2 for a loss; mode 0 is an ordinary round, the
    // other two are jackpot rounds. A loss and a jackpot won show an amount. A jackpot without a
    // win shows none, although the record's income reads 1200.
    struct Case {
        int result, mode;
        const char* what;
        bool amount;
    } cases[] = {{0, 0, "draw", false}, {2, 0, "loss", true}, {1, 1, "jackpot, nothing won", false},
                 {1, 2, "jackpot won", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<eng::RefPtr<BaiRenInfos>> list{player(31, "me", c.result == 2 ? "-5000" : "1200"),
                                                   player(0, "b", "100")};
        BaiRenAccountsLayer* popup = BaiRenAccountsLayer::create(list, (signed char)c.result, c.mode, false);
        eng::Node* headline = popup->getContentLayer()->getChildByTag(BaiRenAccountsLayer::kHeadlineTag);
        ASSERT_NE(headline, nullptr) << "the node tagged BaiRenAccountsLayer::kHeadlineTag";
        EXPECT_EQ(headline->getChildByTag(BaiRenAccountsLayer::kAmountTag) != nullptr, c.amount);
        // One child in each case: the headline holds either the amount or something in its place,
        // not both.
        EXPECT_EQ(headline->getChildrenCount(), 1u);
        eng::Node* rows = popup->getContentLayer()->getChildByTag(BaiRenAccountsLayer::kRowsTag);
        ASSERT_NE(rows, nullptr) << "the node tagged BaiRenAccountsLayer::kRowsTag";
        // With two records, player and banker, there is nobody between them to fill an ordinary
        // row.
        EXPECT_EQ(rows->getChildByTag(BaiRenAccountsLayer::kRowContainerTag) != nullptr, c.mode != 0)
            << "the jackpot's row is its winner; an ordinary list of two builds none";
        EXPECT_EQ(rows->getChildByTag(BaiRenAccountsLayer::kLoserTag), nullptr) << "the banker won";
    }
}

TEST_F(BaiRenParts, TheBankerListMarksTheBankerInRed) {
    std::vector<eng::RefPtr<BaiRenInfos>> players{player(40, "boss", "0"), player(41, "next", "0"), player(42, "third", "0")};
    players[0]->setIsBank(true);
    players[1]->setUserClip("88000");
    BaiRenBankerList* list = BaiRenBankerList::create(players, 1, 2);
    ASSERT_NE(list, nullptr);
    scene()->addChild(list, 1000);
    step();
    ASSERT_EQ(list->numberOfCellsInTableView(list->getTable()), 3);
    std::vector<ItemBanker*> rows;
    for (long i = 0; i < 3; ++i)
        if (ZQTableViewCell* cell = list->getTable()->cellAtIndex(i))
            rows.push_back(dynamic_cast<ItemBanker*>(cell->getChildByTag(BaiRenBankerList::kRowTag)));
    // A missing cell is left out of rows, so this count has to hold before the indices below are
    // used.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getNameLabel()->getString(), "boss");
    EXPECT_EQ(rows[0]->getNameLabel()->getTextColor().r, 245);
    EXPECT_NE(rows[0]->getBankerMark(), nullptr);
    // The gold stands in full here, without the 万 used on the bars.
    EXPECT_EQ(rows[1]->getGoldLabel()->getString(), "88000");
    EXPECT_EQ(rows[1]->getNameLabel()->getTextColor().r, 92);
    EXPECT_EQ(rows[1]->getBankerMark(), nullptr);
    // A row object can be given another record, so initWithInfos() has to take away what the
    // former one put there.
    rows[0]->initWithInfos(players[2].get());
    EXPECT_EQ(rows[0]->getBankerMark(), nullptr) << "a row given another player loses the mark";
    tapAt(eng::Vec2(5, 5));
    EXPECT_NE(list->getParent(), nullptr) << "it takes every touch and closes on none";
}

TEST_F(BaiRenParts, ACardChangesItsSelectionStateOnlyFromTheAllowedOnes) {
    const dn_card_state N = kCardNormal, R = kCardRaised, F = kCardFixed, S = kCardSelecting;
    struct Case {
        // Each case lists the states asked for in order and what must be left in the end. Three
        // rules show in them: raising twice lifts once; a fixed card ignores raise and normal and
        // keeps its height; selecting remembers the state before the first selecting, so that a
        // cancel can bring it back.
        std::vector<dn_card_state> requests;
        bool cancel;
        dn_card_state state;
        bool raised, grey;
        const char* what;
    } cases[] = {
        {{R}, false, R, true, false, "raised"},
        {{R, R}, false, R, true, false, "raised once only"},
        {{N}, false, N, false, false, "a normal card goes no lower"},
        {{R, N}, false, N, false, false, "down again"},
        {{F, R}, false, F, false, false, "a fixed card stays"},
        {{R, F, N}, false, F, true, false, "fixed where it was raised"},
        {{S}, false, S, false, true, "being selected greys the face"},
        {{R, S, N}, false, N, false, false, "selected while raised, then normal: down, white"},
        {{S, R}, false, R, true, false, "selected, then raised"},
        {{R, S, R}, false, R, true, false, "a raised card selected and raised rises once"},
        {{R, S}, true, R, true, false, "cancelling brings back the raised state"},
        {{S, S}, true, N, false, false, "a second selecting remembers normal"},
        {{F, S}, true, F, false, false, "cancelling brings back the fixed state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new card at y = 0 for each case, so its height at the end is the lift itself. Had it
        // risen twice, it would stand at 2 * D(20).
        DNCardSprite* card = newCard(5, eng::Vec2(0, 0));
        ASSERT_NE(card, nullptr);
        for (dn_card_state r : c.requests) {
            card->setCardState(r);
            stepSeconds(0.05f);
        }
        if (c.cancel) card->cancelSelecting();
        EXPECT_EQ(card->getCardState(), c.state);
        EXPECT_FLOAT_EQ(card->getPositionY(), c.raised ? D(20) : 0.f);
        EXPECT_EQ(faceColour(card), c.grey ? eng::Color3B::GRAY : eng::Color3B::WHITE);
        card->removeFromParent();
    }
}

TEST_F(BaiRenParts, ACardIsHitOnItsFaceUnlessFixedAndRedrawsAtAnotherSize) {
    DNCardSprite* card = newCard(27, eng::Vec2(300, 200));
    ASSERT_NE(card, nullptr);
    const eng::Size size = card->getCardSize();
    // The face is centred on the card's position.
    eng::Touch on(0, card->convertToWorldSpace(eng::Vec2(-size.width * 0.4f, -size.height * 0.4f)));
    eng::Touch off(1, card->convertToWorldSpace(eng::Vec2(size.width * 0.75f, size.height * 0.75f)));
    EXPECT_TRUE(card->isContainsTouch(&on, nullptr));
    EXPECT_FALSE(card->isContainsTouch(&off, nullptr));
    card->setCardState(kCardFixed);
    EXPECT_FALSE(card->isContainsTouch(&on, nullptr)) << "a fixed card is never hit";
    // Another size draws the card anew, so what the old pictures carried has to be set again:
    // which side shows, the smoothing, and the rank and suit marks.
    card->setCardSize(kCardSize12);
    // The two sizes are 0.6 and 0.5 of the same picture, so a width of 84 would become 84 / 0.6 *
    // 0.5 = 70.
    EXPECT_FLOAT_EQ(card->getCardSize().width, size.width / 0.6f * 0.5f);
    EXPECT_EQ(card->getContentSize(), card->getCardSize());
    eng::Node* face = card->getChildByTag(DNCardSprite::kFaceTag);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->isVisible()) << "a card face up stays face up";
    for (int tag : {DNCardSprite::kFaceTag, DNCardSprite::kBackTag})
        EXPECT_TRUE(test::found(dynamic_cast<eng::Sprite*>(card->getChildByTag(tag)), "the card's picture")->getTexture()->isAntiAlias()) << "smooth " << tag;
    EXPECT_EQ(card->getChildrenCount(), 2u) << "the old pictures are gone";
    for (int tag : {DNCardSprite::kRankTag, DNCardSprite::kRankTurnedTag, DNCardSprite::kSuitTag})
        EXPECT_NE(face->getChildByTag(tag), nullptr) << tag;
}

TEST_F(BaiRenParts, AHandLaidFromCardsDrawsItsThreeApartAndThenShowsItsBadge) {
    writeArt("res/Images/WanRenScene/poker_positive_bg.png", 140, 190);
    writeArt("res/Images/WanRenScene/poker_opposite_bg.png", 140, 190);
    // The bytes make a round trip: into card objects, back to bytes in the same order, and through
    // a copy whose cards are new objects with equal values.
    const unsigned char bytes[] = {1, 14, 27, 40, 12};
    const eng::Vector<DNPokerObject*> cards = DNPokerUtil::getSeverData(bytes, 5);
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(DNPokerUtil::getPokersFromArr(cards), std::vector<unsigned char>(bytes, bytes + 5));
    EXPECT_EQ(cards.at(4)->getPokerBullValue(), 10) << "the queen counts 10";
    const eng::Vector<DNPokerObject*> copy = DNPokerUtil::copyWithPokerArr(cards);
    EXPECT_NE(copy.at(0), cards.at(0));
    EXPECT_EQ(DNPokerUtil::getPokersFromArr(copy), DNPokerUtil::getPokersFromArr(cards));

    const unsigned char two[] = {2, 3};
    const float spacing[] = {0, 1};
    // The hand starts with two other cards so that showPokers() has something to replace; five
    // children afterwards mean that those two were removed.
    PokerHands* hand = PokerHands::create(two, 2, 0, kCardSize13, spacing, false);
    ASSERT_NE(hand, nullptr);
    scene()->addChild(hand);
    hand->showPokers(cards, eng::Vec2(100, 50), kCardSize13, 0.5f, 7);
    EXPECT_EQ(hand->getPosition(), eng::Vec2(100, 50));
    ASSERT_EQ(hand->getPokerHands().size(), 5u);
    EXPECT_EQ(hand->getChildrenCount(), 5u) << "the old cards are gone";
    // With a spacing of 0.5 the cards start half a width apart, so card 3 belongs at 1.5 widths.
    // The move then carries it half a width further, to about 2.0, while card 2 stays at 1.0.
    const float w = hand->getPokerHands()[0]->getCardSize().width;
    for (size_t i = 0; i < 5; ++i) {
        DNCardSprite* card = hand->getPokerHands().at(i);
        EXPECT_EQ(card->getPoker()->getPokerValue(), bytes[i]);
        EXPECT_TRUE(test::found(card->getChildByTag(DNCardSprite::kFaceTag), "the node tagged DNCardSprite::kFaceTag")->isVisible()) << i;
    }
    EXPECT_EQ(hand->getBullIconer(), nullptr);
    stepSeconds(0.35f);
    EXPECT_EQ(hand->getPokerHands().at(2)->getPositionX(), float(int(1.0f * w)));
    EXPECT_EQ(hand->getPokerHands().at(3)->getPositionX(), float(int(1.5f * w)) + w / 2) << "the rest moves apart";
    ASSERT_NE(hand->getBullIconer(), nullptr);
    EXPECT_EQ(hand->getBullIconer()->getType(), 7);

    DNCardSprite* extra = DNCardSprite::create(DNPokerObject::create(52), kCardSize13);
    // The hand takes the card both into its list and as a child; one without the other would leave
    // it undrawn or uncounted.
    hand->putLastPoker(extra);
    ASSERT_EQ(hand->getPokerHands().size(), 6u);
    EXPECT_EQ(hand->getPokerHands().back(), extra);
    EXPECT_EQ(extra->getParent(), hand);
}

TEST_F(BaiRenParts, TheChargeLightGrowsAndFadesThenStartsAgainAtOnce) {
    writeArt("res/Images/WanRenScene/game_btn_charge_neiguang.png", 200, 120);
    enter();
    // The light is found as the child that is missing from this copy of the list, taken before the
    // call.
    const eng::Vector<eng::Node*> before = table()->getChildren();
    table()->addChargeGuangxiao();
    eng::Sprite* light = nullptr;
    for (eng::Node* child : table()->getChildren())
        if (!before.contains(child)) light = dynamic_cast<eng::Sprite*>(child);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getPosition(), eng::Vec2(155, 50));
    EXPECT_EQ(light->getScale(), 0.f);
    EXPECT_EQ(light->getBlendFunc(), (eng::BlendFunc{1, 1})) << "additive";
    // Halfway through a pulse of 1.5 s: the scale grows by 1 a second to 0.75, while the opacity
    // falls from 255 to about 128.
    stepSeconds(0.75f);
    EXPECT_NEAR(light->getScale(), 0.75f, 0.05f);
    EXPECT_NEAR(light->getOpacity(), 128, 10);
    // At 1.55 s the second pulse is 0.05 s old, with a scale of about 0.05 and an opacity of about
    // 246. 1.5 s later the third is just as old, so the same limit holds.
    stepSeconds(0.8f);
    EXPECT_LT(light->getScale(), 0.15f) << "a new pulse starts from nothing";
    EXPECT_GT(light->getOpacity(), 235);
    stepSeconds(1.5f);
    EXPECT_LT(light->getScale(), 0.15f) << "and again, for ever";
}

TEST_F(BaiRenParts, TheBankersBarHangsFromTheTopWithItsPartsInPlace) {
    // The places below are computed from the nodes' content sizes, so the pictures have to be
    // there before the bar is built.
    writeArt("res/Images/character/head/2719.png", 130, 130);
    writeArt("res/Images/character/head/head_16.png", 110, 110);
    writeArt("res/Images/WanRenScene/clip_icon.png", 40, 40);
    writeArt("res/Images/WanRenScene/btn_bg_yellow.png", 200, 80);
    writeArt("res/Images/WanRenScene/game_top_poker_bg_for_bairen.png", 60, 60);
    writeArt("res/Images/WanRenScene/game_icon_zhuang.png", 40, 40);
    BaiRenInfos* system = BaiRenInfos::create();
    system->setUserId(0);
    BaiRenBanker* banker = BaiRenBanker::create(system);
    ASSERT_NE(banker, nullptr);
    scene()->addChild(banker);
    eng::Label* name = banker->getLabelName();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "系统庄家");
    auto* bar = dynamic_cast<eng::Sprite*>(name->getParent());
    ASSERT_NE(bar, nullptr);
    const float visibleHeight = VisibleRect::getVisibleRect().size.height;
    const eng::Size b = bar->getContentSize();
    EXPECT_EQ(bar->getAnchorPoint(), eng::Vec2(0.5f, 1));
    // The banker node's origin is the middle of the screen, so half the visible height above it is
    // the top edge, and the anchor (0.5, 1) hangs the bar from there.
    EXPECT_EQ(bar->getPosition(), eng::Vec2(0, visibleHeight / 2));
    // The bar's lower left corner in the banker's space. The bar's children are placed from that
    // corner, so adding it turns a child's position into the point the banker reports for its
    // head, gold or cards.
    const eng::Vec2 barOrigin(-b.width / 2, visibleHeight / 2 - b.height);

    ASSERT_NE(banker->getHeadIcon(), nullptr);
    eng::Node* frame = banker->getHeadIcon()->getParent();
    const eng::Size f = frame->getContentSize();
    EXPECT_EQ(frame->getParent(), bar);
    EXPECT_EQ(frame->getPosition(), DP(75, 73));
    EXPECT_FLOAT_EQ(frame->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(banker->getHeadIcon()->getScale(), 0.85f);
    EXPECT_EQ(banker->getHeadIcon()->getPosition(), eng::Vec2(0.5f * f.width, 0.57f * f.height));
    EXPECT_EQ(banker->getUserIconPosition(), barOrigin + DP(75, 73));

    EXPECT_EQ(name->getAnchorPoint(), eng::Vec2(0, 0.5f));
    // The frame is drawn at 0.9, so half of it is 0.45 of its content width; centred at D(75), it
    // ends at D(75) + 0.45 * width.
    EXPECT_FLOAT_EQ(name->getPositionX(), D(75) + 0.45f * f.width) << "from the frame's right edge";
    EXPECT_FLOAT_EQ(name->getPositionY(), D(98));

    eng::Scale9Sprite* goldRow = nullptr;
    eng::Scale9Sprite* cardsBox = nullptr;
    // Both boxes are of the same type. The gold row is the one anchored at its left edge, the
    // cards' box the other.
    for (eng::Node* child : bar->getChildren())
        if (auto* box = dynamic_cast<eng::Scale9Sprite*>(child)) (child->getAnchorPoint().x == 0 ? goldRow : cardsBox) = box;
    ASSERT_NE(goldRow, nullptr);
    EXPECT_EQ(goldRow->getContentSize(), DS(190, 40));
    EXPECT_EQ(goldRow->getPosition(), eng::Vec2(D(75) + 0.4f * f.width, D(40)));
    EXPECT_TRUE(test::showsText(goldRow, "888888"));
    float icon = 0;
    // The drawn width is the content width times the scale. The row's position is its left edge,
    // so half an icon to the right of it is the icon's centre. A width left at 0 means that no
    // icon was found.
    for (eng::Node* child : goldRow->getChildren())
        if (dynamic_cast<eng::Sprite*>(child)) icon = child->getContentSize().width * child->getScaleX();
    EXPECT_GT(icon, 0.f);
    EXPECT_EQ(banker->getClipPosition(), barOrigin + goldRow->getPosition() + eng::Vec2(icon / 2, 0))
        << "chips leave from the gold icon's centre";

    ASSERT_NE(cardsBox, nullptr);
    EXPECT_EQ(cardsBox->getContentSize(), DS(210, 96));
    EXPECT_EQ(cardsBox->getPosition(), eng::Vec2(b.width / 2 + D(60), D(73)));
    EXPECT_EQ(banker->getPokerPoint(), barOrigin + cardsBox->getPosition());

    eng::Node* button = bar->getChildByTag(BaiRenBanker::kButtonTag);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(),
              eng::Vec2(b.width - 0.65f * button->getContentSize().width, 0.55f * b.height));
}

}  // namespace

TEST_F(BaiRenParts, TheOwnBarShowsThePlayersHeadAndTakesTheServersOwnRecordOnce) {
    writeArt("res/Images/character/head/2710.png", 130, 130);
    writeArt("res/Images/character/head/head_6.png", 110, 110);
    // Set before enter(), which builds the bar with the head in it.
    UserData::getInstance()->setIconID(6);
    EnterState state;
    // Both records carry the player's own id 31. The first fills the bar and sets its init flag;
    // the second, with another name and 9000, must then change nothing.
    state.seats = {{31, "own on the server", 0, "8000"}, {31, "a second own record", 2, "9000"}};
    enter(state);
    BaiRenSelfer* bar = table()->getSelfer();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->getIsInit()) << "the table state's own record was shown";
    EXPECT_EQ(bar->getLabelName()->getString(), "own on the server") << "the first own record only";
    EXPECT_EQ(bar->getLabelClip()->getString(), "8000");
    // The gold grows to the right from a fixed start, never back over the name.
    const float start = bar->getLabelClip()->getBoundingBox().getMinX();
    bar->updateClips("123456789");
    EXPECT_EQ(bar->getLabelClip()->getString(), "1.234亿");
    EXPECT_FLOAT_EQ(bar->getLabelClip()->getBoundingBox().getMinX(), start);

    eng::Sprite* head = bar->getHeadIcon();
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->getTexture(), nullptr);
    EXPECT_NE(head->getTexture()->getPath().find("head_6.png"), std::string::npos);
    eng::Node* frame = head->getParent();
    ASSERT_NE(frame, nullptr);
    // The frame's position is its lower left corner, so half its size is added to get the centre.
    // The bar tells the same point in its own space; both go to world coordinates to be compared.
    const eng::Vec2 frameCentre = frame->getParent()->convertToWorldSpace(
        frame->getPosition() + eng::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    const eng::Vec2 told = bar->convertToWorldSpace(bar->getUserIconPosition());
    EXPECT_NEAR(told.x, frameCentre.x, 0.01f);
    EXPECT_NEAR(told.y, frameCentre.y, 0.01f);
}

TEST_F(BaiRenParts, ATableAndItsOwnBarShowThroughThePartsTheyAreGiven) {
    enter();
    BaiRenCardsLayer* t = table();
    BaiRenSelfer* bar = t->getSelfer();
    ASSERT_NE(bar, nullptr);
    eng::Label* ownGold = bar->getLabelClip();
    ASSERT_NE(ownGold, nullptr);
    eng::Label* otherGold = eng::Label::create();
    scene()->addChild(otherGold);
    bar->setLabelClip(otherGold);
    const std::string before = ownGold->getString();
    bar->updateClips("8000");
    EXPECT_EQ(otherGold->getString(), "8000") << "the gold shows on the label given";
    EXPECT_EQ(ownGold->getString(), before);

    // A second table lends its areas and timer to the first: the first's own bet and rest show there.
    BaiRenCardsLayer* lender = BaiRenCardsLayer::create();
    ASSERT_NE(lender, nullptr);
    scene()->addChild(lender);
    // A copy of the table's own areas, taken before the exchange, so that the test can see that
    // the bet does not reach them.
    const std::vector<BaiRenDirection*> ownAreas = t->getDirections();
    t->setDirections(lender->getDirections());
    t->setTimer(lender->getTimer());
    // An accepted bet of 300 on area 0 goes to the areas the table was last given, both as the
    // counted bet and as the text shown.
    t->onSelfBets(kWanRenAccepted, 0, "300");
    EXPECT_EQ(lender->getDirections().at(0)->getMyBets(), 300);
    EXPECT_TRUE(test::showsText(lender->getDirections().at(0), "300"));
    EXPECT_FALSE(test::showsText(ownAreas[0], "300"));
    t->clear(nullptr);
    EXPECT_EQ(lender->getTimer()->getTimerStata(), kTimerRest);
}

TEST_F(BaiRenParts, EachRulesPageSetShowsItsOwnTwoPicturesPageOneOnTop) {
    struct Case {
        int set;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {0, "res/Images/WanRenScene/setting_rule_introduce_1.png",
         "res/Images/WanRenScene/setting_rule_introduce_2.png"},
        {1, "res/Images/Common/ruleGuide1.png", "res/Images/Common/ruleGuide2.png"},
        {2, "res/Images/Common/rascalRule1.png", "res/Images/Common/rascalRule2.png"},
    };
    // All six pictures exist before the first dialog is made, so a dialog that took another set's
    // pages is caught by the file names and not by a missing picture.
    for (const Case& c : cases) {
        writeArt(c.first, 1600, 900);
        writeArt(c.second, 1600, 700);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        DNGameRuleDialog* rules = DNGameRuleDialog::create(c.set);
        ASSERT_NE(rules, nullptr);
        scene()->addChild(rules, 1000);
        eng::ui::ScrollView* scroll = nullptr;
        // Searches the whole tree under the dialog; the lambda is held in a std::function so that
        // it can call itself.
        std::function<void(eng::Node*)> find = [&](eng::Node* n) {
            if (auto* s = dynamic_cast<eng::ui::ScrollView*>(n)) scroll = s;
            for (eng::Node* child : n->getChildren()) find(child);
        };
        find(rules);
        ASSERT_NE(scroll, nullptr);
        std::vector<eng::ui::ImageView*> pages;
        for (eng::Node* child : scroll->getInnerContainer()->getChildren())
            if (auto* page = dynamic_cast<eng::ui::ImageView*>(child)) pages.push_back(page);
        ASSERT_EQ(pages.size(), 2u);
        // The order of the children is not relied on: the page with the greater y is the upper
        // one.
        if (pages[0]->getPositionY() < pages[1]->getPositionY()) std::swap(pages[0], pages[1]);
        EXPECT_EQ(pages[0]->getImageFile(), c.first) << "page 1 on top";
        EXPECT_EQ(pages[1]->getImageFile(), c.second);
        // The pages are placed by their middles from the bottom up: page 2 is 700 high, so 350;
        // page 1 is 900 high, so 700 + 450 = 1150. Together they make the inner height of 1600,
        // without a gap.
        EXPECT_FLOAT_EQ(pages[1]->getPositionY(), 350);
        EXPECT_FLOAT_EQ(pages[0]->getPositionY(), 700 + 450);
        EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 1600);
        rules->removeFromParent();
    }
}
