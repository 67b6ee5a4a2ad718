// The hundred-player table's parts on their own: the chip layer, the timer, the own bar, the
// chairs, the hands, the jackpot node, the settlement and the mode's state.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatchNode.h"
#include "BaiRenFixture.h"
#include "BaseCore/WindowTags.h"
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
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenOther.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/BaiRenTimeer.h"
#include "View/BaiRen/DNCardSprite.h"
#include "View/BaiRen/LRTuoyuanBy.h"
#include "View/BaiRen/PokerHands.h"
#include "audio/SimpleAudioEngine.h"

namespace {

using namespace bairentest;

class BaiRenParts : public BaiRenScene {
protected:
    BaiRenChips* newChips() {
        BaiRenChips* chips = BaiRenChips::create();
        scene()->addChild(chips);
        return chips;
    }
    static size_t plays(const std::string& file) {
        size_t n = 0;
        for (const eng::AudioRecord& r : eng::SimpleAudioEngine::getInstance()->recordsOf("playEffect"))
            if (r.file == file) ++n;
        return n;
    }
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
    chips->addChips(-1, a, b, 70, 0, 0);
    EXPECT_EQ(chips->chipsIn(0), 0) << "a copy of nothing is nothing";
    for (int i = 0; i < 7; ++i) chips->addChips(100, a, b, 70, 4, 0);
    ASSERT_EQ(chips->chipsIn(4), 7);
    chips->directChilpsTo(4, 0.5f, b, true);
    EXPECT_EQ(chips->chipsIn(4), 4) << "half of 7 moves 3";
    int zeroed = 0;
    for (eng::Node* chip : chips->getHolder()->getChildren()) zeroed += chip->getTag() == 0;
    EXPECT_EQ(zeroed, 3);
    for (eng::Node* chip : chips->getHolder()->getChildren())
        EXPECT_TRUE(chip->getTag() == 0 || chip->getTag() <= 5000004) << "the newest flew, the oldest stay";
    chips->clear();
    chips->addChips(100, a, b, 70, 2, 0);
    EXPECT_EQ(chips->getChipsendTag()[2], 3000003);
    EXPECT_EQ(chips->getHolder()->getChildren().at(0)->getTag(), 3000001);
    for (int i = 0; i < 7; ++i) chips->addChips(1000000, a, b, 70, 0, 0);
    EXPECT_EQ(chips->chipsIn(0), 441);
    chips->addChips(-1, a, b, 70, 0, 0);
    EXPECT_EQ(chips->chipsIn(0), 500) << "the slot keeps its newest 500";
    EXPECT_EQ(chips->getChipsbeginTag()[0], 1000000 + 382);
}

TEST_F(BaiRenParts, TheSweepSendsTheOwnSlotsToTheOwnBarByTag) {
    BaiRenChips* chips = newChips();
    chips->addChips(100, eng::Vec2(0, 0), eng::Vec2(300, 300), 70, 3, 0);
    chips->addChips(100, eng::Vec2(0, 0), eng::Vec2(300, 300), 70, 4, 0);
    eng::RefPtr<eng::Node> area(chips->getHolder()->getChildren().at(0));
    eng::RefPtr<eng::Node> own(chips->getHolder()->getChildren().back());
    ASSERT_EQ(own->getTag(), 5000001);
    stepSeconds(1.0f);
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
    timer->setTimerStata(kTimerBetting, 14);
    EXPECT_EQ(plays("res/Audio/bairen/xiazhu_start.mp3"), 0u);
    timer->setTimerStata(kTimerBetting, 15);
    EXPECT_EQ(plays("res/Audio/bairen/xiazhu_start.mp3"), 1u);
    EXPECT_FALSE(timer->isVisible());
    stepSeconds(1.02f);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(timer->getNumberLabel()->getString(), "15");
    stepSeconds(14.0f);
    EXPECT_EQ(timer->getNumberLabel()->getString(), "1");
    EXPECT_EQ(plays("res/Audio/bairen/daojishi.mp3"), 5u) << "ticks for 5 to 1";
    stepSeconds(1.0f);
    EXPECT_FALSE(timer->isVisible());
    timer->setTimerStata(kTimerRest, 15);
    step(1001, 1.0f);
    EXPECT_TRUE(timer->isVisible());
    const std::string last = timer->getLeadLabel()->getString();
    step(5, 1.0f);
    EXPECT_EQ(timer->getLeadLabel()->getString(), last) << "the rest stops after 1001 ticks";
    timer->setTimerStata(3, 10);
    EXPECT_FALSE(timer->isVisible());
}

TEST_F(BaiRenParts, TheOwnBarPicksAChipItsGoldAffordsAndOpensBetting) {
    BaiRenInfos* own = BaiRenInfos::create();
    own->setUserClip("7000");
    BaiRenSelfer* bar = BaiRenSelfer::create(own);
    scene()->addChild(bar);
    bar->addButtonArea({100, 1000, 300, 10000});
    EXPECT_EQ(bar->getChipRow()->getChildrenCount(), 3u) << "300 is no chip of the table";
    EXPECT_EQ(bar->getCurDownClip(), 0) << "betting is closed";
    bar->clear(false);
    EXPECT_EQ(bar->getCurDownClip(), 1000);
    bar->onBets(500, true);
    EXPECT_EQ(own->getUserClip(), "6500");
    EXPECT_EQ(BaiRenGameManager::getInstance()->getMyMoney(), 6500);
    EXPECT_EQ(bar->getCurDownClip(), 100) << "6500 no longer affords 1000";
    bar->chooseBets(bar->getChipRow()->getChildByTag(100));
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
    EXPECT_TRUE(chair->getChildByTag(BaiRenOther::kSitMenuTag)->isVisible());
    EXPECT_EQ(chair->getChildByTag(BaiRenOther::kHeadTag), nullptr);
    BaiRenInfos* seated = BaiRenInfos::create();
    seated->setUserId(40);
    seated->setSeat(2);
    seated->setUserName("p");
    seated->setUserClip("123456");
    seated->setVipLv(2);
    seated->setVipStatus(1);
    chair->initwithBaiRenInfos(seated);
    EXPECT_FALSE(chair->getChildByTag(BaiRenOther::kSitMenuTag)->isVisible());
    EXPECT_NE(chair->getChildByTag(BaiRenOther::kHeadTag), nullptr);
    EXPECT_TRUE(test::showsText(chair, "12.34万"));
    chair->initwithBaiRenInfos(empty);
    EXPECT_TRUE(chair->getChildByTag(BaiRenOther::kSitMenuTag)->isVisible());
    EXPECT_EQ(chair->getChildByTag(BaiRenOther::kHeadTag), nullptr) << "no head left over";
    chair->updateClips("999");
    EXPECT_EQ(empty->getUserClip(), "") << "an empty chair keeps its record";
}

TEST_F(BaiRenParts, AHandIsDealtCardByCardAndTurnsOnceAfterItsLastCard) {
    enter();
    BaiRenDirection* area = table()->getDirections()[1];
    const unsigned char cards[] = {1, 14, 27};
    const float spacing[6] = {0, 0.53f, 0.53f, 0.53f, 0.53f, 0.53f};
    area->initPokerHands(cards, 3, 8, 8, 2, spacing);
    PokerHands* hand = area->getPokerHands();
    ASSERT_NE(hand, nullptr);
    const float w = hand->getPokerHands()[0]->getCardSize().width;
    EXPECT_EQ(hand->getPokerHands()[1]->getPositionX(), float(int(0.53f * w)));
    EXPECT_EQ(hand->getPokerHands()[2]->getPositionX(), float(int(1.06f * w)));
    for (int i = 0; i < 3; ++i) area->runDistributeCardAction(eng::Vec2(0, 0), i);
    area->runDistributeCardAction(eng::Vec2(0, 0), 3);
    stepSeconds(0.65f);
    EXPECT_EQ(hand->getBullIconer(), nullptr);
    stepSeconds(2.0f);  // area 1 turns 2.0 s after its last card, its badge 0.8 s later
    EXPECT_EQ(hand->getBullIconer(), nullptr);
    stepSeconds(0.9f);
    ASSERT_NE(hand->getBullIconer(), nullptr);
    EXPECT_EQ(hand->getBullIconer()->getType(), 8);
    stepSeconds(1.0f);
    EXPECT_TRUE(test::showsText(area, "未下注"));
}

TEST_F(BaiRenParts, TheJackpotShowsItsAmountInTheAtlasAndDraws) {
    BaiRenAwardPool* pool = BaiRenAwardPool::create();
    scene()->addChild(pool);
    pool->setAwardPoolClip("15000");
    EXPECT_EQ(pool->getAmountLabel()->getString(), "1:5;");
    pool->setAwardPoolClip("900");
    EXPECT_EQ(pool->getAmountLabel()->getString(), "900");
    EXPECT_EQ(pool->getOpenAwardConfig().text, "900");
    eng::Node* parent = eng::Node::create();
    scene()->addChild(parent);
    pool->showThelottery(parent, "123456");
    ASSERT_NE(parent->getChildByTag(BaiRenAwardPool::kDrawLayerTag), nullptr);
    stepSeconds(2.45f);
    EXPECT_EQ(parent->getChildByTag(BaiRenAwardPool::kDrawLayerTag), nullptr) << "the draw lasts 2.4 s";
}

TEST_F(BaiRenParts, TheEllipseStartsAtTheBottomAndGoesRoundOnce) {
    eng::Node* dot = eng::Node::create();
    scene()->addChild(dot);
    _lrTuoyuanConfig flat{eng::Vec2(0, 0), 100, 100, 0};
    dot->runAction(LRTuoyuanBy::create(1.0f, flat));
    step();
    EXPECT_NEAR(dot->getPositionY(), 0, 0.001f) << "a = c runs on a horizontal line";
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
    m->setMyMoney(5000000000LL, true);
    EXPECT_EQ(m->getMyMoney(), 5000000000LL);
    eng::Node* node = eng::Node::create();
    m->addSwapLightAnim(node, "", "", "", "", "", true);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    m->addSwapLightAnim(node, "", "", "res/glow.png", "", "", true);
    EXPECT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(m->slipString("abcd", 2), "ab\ncd\n\n");
}

TEST_F(BaiRenParts, TheSettlementShowsItsRowsAndPassesTouchesUntilRevealed) {
    enter();
    std::vector<eng::RefPtr<BaiRenInfos>> list{player(31, "me", "12300"), player(0, "b", "-500"),
                                               player(40, "p1", "800"), player(-1, "gone", "0"),
                                               player(41, "p2", "300"), player(0, "sys", "-200")};
    list[1]->setIsBank(true);
    BaiRenAccountsLayer* popup = BaiRenAccountsLayer::create(list, 1, 0, false);
    ASSERT_NE(popup, nullptr);
    table()->addChild(popup, 200, BaiRenCardsLayer::kAccountsTag);
    eng::Node* headline = popup->getContentLayer()->getChildByTag(BaiRenAccountsLayer::kHeadlineTag);
    eng::Node* amount = headline->getChildByTag(BaiRenAccountsLayer::kAmountTag);
    ASSERT_NE(amount, nullptr);
    EXPECT_TRUE(test::showsText(amount, "=1"));
    EXPECT_TRUE(test::showsText(amount, "23;"));
    eng::Node* rows = popup->getContentLayer()->getChildByTag(BaiRenAccountsLayer::kRowsTag);
    eng::Node* container = rows->getChildByTag(BaiRenAccountsLayer::kRowContainerTag);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getChildrenCount(), 2u) << "the negative id leaves its slot empty";
    EXPECT_EQ(container->getContentSize().width, DS(2 * 233 + 30, 0).width) << "the width counts the shown";
    EXPECT_EQ(container->getChildren().at(1)->getPosition(), DP(-100 + 2 * 263, 0)) << "the later card keeps its slot";
    ASSERT_NE(rows->getChildByTag(BaiRenAccountsLayer::kLoserTag), nullptr);
    EXPECT_EQ(list[5]->getUserName(), "系统庄家") << "user id 0 is the system banker";
    EXPECT_EQ(list[5]->getmIconPic(), "2719");

    test::TouchProbe* probe = addTouchProbe(1);
    tapAt(eng::Vec2(960, 540));
    EXPECT_EQ(probe->began, 1) << "before the reveal, touches reach the table";
    popup->showAnimation();
    stepSeconds(0.55f);
    EXPECT_TRUE(popup->isClosable());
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
        EXPECT_EQ(headline->getChildByTag(BaiRenAccountsLayer::kAmountTag) != nullptr, c.amount);
        EXPECT_EQ(headline->getChildrenCount(), 1u);
        eng::Node* rows = popup->getContentLayer()->getChildByTag(BaiRenAccountsLayer::kRowsTag);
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
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getNameLabel()->getString(), "boss");
    EXPECT_EQ(rows[0]->getNameLabel()->getTextColor().r, 245);
    EXPECT_NE(rows[0]->getBankerMark(), nullptr);
    EXPECT_EQ(rows[1]->getGoldLabel()->getString(), "88000");
    EXPECT_EQ(rows[1]->getNameLabel()->getTextColor().r, 92);
    EXPECT_EQ(rows[1]->getBankerMark(), nullptr);
    rows[0]->initWithInfos(players[2].get());
    EXPECT_EQ(rows[0]->getBankerMark(), nullptr) << "a row given another player loses the mark";
    tapAt(eng::Vec2(5, 5));
    EXPECT_NE(list->getParent(), nullptr) << "it takes every touch and closes on none";
}

}  // namespace
