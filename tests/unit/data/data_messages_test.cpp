/*
 * Checks who owns what in the message and record objects. Card messages own raw lists of raw
 * cards, and deleting a message must free each list and card once, even when two slots share a
 * list. Counting subclasses raise a global when built and lower it when destroyed, so what is left
 * over can be read from the counter. The later tests cover defaults, in-place filling and
 * reference counts, with a clear of the autorelease pool standing for the end of a frame.
 */
#include <gtest/gtest.h>
#include "Control/Data/ActivityInfoDetail.h"
#include "Control/Data/ActivityMagicData.h"
#include "Control/Data/CallLordData.h"
#include "Control/Data/GameStartData.h"
#include "Control/Data/GrabLordData.h"
#include "Control/Data/LordGameOverData.h"
#include "Control/Data/MingPaiData.h"
#include "Control/Data/OfficeReward.h"
#include "Control/Data/PlayCardData.h"
#include "Control/Data/QVChargeData.h"
#include "Control/Data/UserMatchEquipList.h"
#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "base/Ref.h"
#include "base/RefVector.h"

namespace {

// Expected back at 0 after each delete: above it a card has leaked, below it one was destroyed
// twice.
int g_cardsAlive = 0;

// The override on the destructor compiles only while PokerObject's own is virtual, which the
// counting depends on, as cards are deleted through PokerObject pointers.
struct CountedPoker : PokerObject {
    explicit CountedPoker(int byte) : PokerObject(byte, false) { ++g_cardsAlive; }
    ~CountedPoker() override { --g_cardsAlive; }
};

// The list and its cards come from new and pass to the message whose slot they are put in. The
// test must not delete them itself.
std::vector<PokerObject*>* cards(std::initializer_list<int> bytes) {
    auto* list = new std::vector<PokerObject*>();
    for (int b : bytes) list->push_back(new CountedPoker(b));
    return list;
}

class MessageOwnershipTest : public ::testing::Test {
protected:
    void SetUp() override { g_cardsAlive = 0; }
};

TEST_F(MessageOwnershipTest, DeletingAPlayFreesBothListsAndAllCardsOnce) {
    auto* play = new PlayCardData();
    play->outPokers = cards({0x13, 0x23, 0x5E});
    play->realPokers = cards({0x13, 0x23, 0x14});
    // Six and not four: 0x13 and 0x23 appear in both lists, but as separate objects. Equal bytes
    // do not make a shared card.
    ASSERT_EQ(g_cardsAlive, 6);
    BaseMessage* msg = play;
    delete msg;  // the controller deletes through the base
    EXPECT_EQ(g_cardsAlive, 0);
}

TEST_F(MessageOwnershipTest, OneListInBothSlotsIsFreedOnce) {
    auto* play = new PlayCardData();
    play->outPokers = cards({0x13, 0x23});
    // Both slots now hold the same pointer, so freeing slot by slot without comparing them would
    // delete the list twice.
    play->realPokers = play->outPokers;
    delete static_cast<BaseMessage*>(play);
    EXPECT_EQ(g_cardsAlive, 0);

    auto* over = new LordGameOverData();
    over->seatPokers[0] = cards({0x11});
    // Slots 0 and 2 are not neighbours, so comparing each slot only with the one before it would
    // miss the repeat.
    over->seatPokers[2] = over->seatPokers[0];
    delete static_cast<BaseMessage*>(over);
    EXPECT_EQ(g_cardsAlive, 0);
}

TEST_F(MessageOwnershipTest, EveryCardMessageFreesWhatItHoldsAndToleratesNone) {
    std::vector<BaseMessage*> messages;
    auto* call = new CallLordData();
    call->basePokers = cards({0x11, 0x12, 0x13});
    auto* grab = new GrabLordData();
    grab->basePokers = cards({});  // an empty card string gives an empty list, owned all the same
    auto* ming = new MingPaiData();
    ming->mingPokers = cards({0x2A});
    auto* over = new LordGameOverData();
    over->seatPokers[1] = cards({0x31, 0x32});
    // The last three messages never had a list set, so their null slots go through the same
    // delete.
    messages = {call, grab, ming, over, new CallLordData(), new PlayCardData(), new LordGameOverData()};
    // 3 for call, none for grab, 1 for ming and 2 for over.
    ASSERT_EQ(g_cardsAlive, 6);
    for (BaseMessage* m : messages) delete m;
    EXPECT_EQ(g_cardsAlive, 0);
}

TEST_F(MessageOwnershipTest, ServerCardStringsDecodeIntoAnOwnedList) {
    char wire[] = {0x51, 0x52, 0x13};
    auto* play = new PlayCardData();
    // getSeverData creates the cards itself, so they are not CountedPoker objects and g_cardsAlive
    // says nothing about them. The bytes 0x51 and 0x52 come out as the values 0x5E and 0x5F.
    play->outPokers = PokerUtil::getSeverData(wire, 3);
    ASSERT_EQ(play->outPokers->size(), 3u);
    EXPECT_EQ((*play->outPokers)[0]->getPokerValue(), 0x5E);
    EXPECT_EQ((*play->outPokers)[1]->getPokerValue(), 0x5F);
    delete static_cast<BaseMessage*>(play);  // ASan reports a leak or a double free
}

TEST(MessageDefaultsTest, NewRecordsCarryTheirDefaults) {
    GameStartData start;
    EXPECT_EQ(start.getGameType(), 1);
    EXPECT_EQ(start.getDoubleTime(), 10);
    EXPECT_EQ(start.getGamePlayId(), 0);
    EXPECT_FALSE(start.getResume());
    EXPECT_TRUE(start.getPlayerIds().empty());
    EXPECT_TRUE(start.getRecordCardData().empty());
    // The list getters hand out the record's own list for filling in place.
    start.getPlayerIds().resize(3);
    start.getPlayerIds()[2] = 42;
    EXPECT_EQ(start.getPlayerIds()[2], 42);
    // RecordCardData is by value both ways.
    std::vector<int> counts{4, 4, 4};
    start.setRecordCardData(counts);
    // Changed after the set, so a record that kept a reference to counts would now show 0.
    counts[0] = 0;
    EXPECT_EQ(start.getRecordCardData()[0], 4);

    PlayCardData play;
    EXPECT_EQ(play.outPokers, nullptr);
    EXPECT_EQ(play.realPokers, nullptr);
    LordGameOverData over;
    EXPECT_EQ(over.getCount(), 0);
    EXPECT_TRUE(over.getUserIDs().empty());
}

TEST(OfficeRewardTest, OneObjectWithEmptyOfferUntilSet) {
    OfficeReward* reward = OfficeReward::getInstance();
    EXPECT_EQ(reward, OfficeReward::getInstance());
    // The object is shared by the whole process, so these values hold only while no earlier test
    // has set an offer.
    EXPECT_EQ(reward->getCostType(), 0);
    EXPECT_EQ(reward->getNumber(), 0);
    EXPECT_EQ(reward->getReward(), "");
}

// Works like g_cardsAlive, but there is no fixture to reset it, so the test sets it to 0 itself.
int g_magicsAlive = 0;
struct CountedMagic : ActivityMagicData {
    CountedMagic() { ++g_magicsAlive; }
    ~CountedMagic() override { --g_magicsAlive; }
};

TEST(ActivityInfoDetailTest, ReplacingADetailDeletesItsRewardRecords) {
    g_magicsAlive = 0;
    auto* detail = new ActivityInfoDetail();
    auto* shared = new CountedMagic();
    detail->TaskID = {1, 2};
    // The shared record is listed under both tasks and the second task also has a null, so the
    // destructor has to delete repeats once and pass over the empty place. That makes two live
    // records for four entries.
    detail->TaskMagics = {{new CountedMagic(), shared}, {shared, nullptr}};
    ASSERT_EQ(g_magicsAlive, 2);
    delete detail;  // the holder replaces it
    EXPECT_EQ(g_magicsAlive, 0);

    ActivityInfoDetail empty;
    EXPECT_TRUE(empty.TaskID.empty());
    EXPECT_TRUE(empty.TaskMagics.empty());
}

TEST(ChargeItemTest, AHeldItemOutlivesTheFrameAndItsWindow) {
    auto* pool = eng::AutoreleasePool::getInstance();
    // Lets go of whatever earlier tests left in the pool, so the clear further down concerns this
    // item alone.
    pool->clear();
    QVChargeData* item = eng::createAutoreleased<QVChargeData>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getMagicNum(), 0);
    EXPECT_TRUE(item->getMagicIds().empty());
    EXPECT_EQ(item->getPosition(), 0);

    eng::RefPtr<QVChargeData> pendingOrder;
    {
        eng::Vector<QVChargeData*> windowList;
        windowList.pushBack(item);
        pendingOrder = item;
        pool->clear();  // end of frame: the creation reference goes
        // One reference from the window's list and one from pendingOrder.
        EXPECT_EQ(item->getReferenceCount(), 2u);
    }  // the window closes
    EXPECT_EQ(item->getReferenceCount(), 1u);
    // The raw pointer may still be used here only because pendingOrder keeps the object alive.
    item->setItemId(501);
    EXPECT_EQ(pendingOrder->getItemId(), 501);
}

TEST(ChargeItemTest, RewardListsAreFilledInPlace) {
    QVChargeData item;
    item.setMagicNum(2);
    // The test sizes the lists itself next to setting the count; the two are separate steps and
    // have to be kept equal.
    item.getMagicIds().resize(2);
    item.getMagicNames().resize(2);
    item.getMagicIds()[1] = 1101;
    item.getMagicNames()[1] = "gold";
    EXPECT_EQ(item.getMagicIds()[1], 1101);
    EXPECT_EQ(item.getMagicNames()[1], "gold");
}

TEST(UserMatchEquipListTest, SettingTheItemListRetainsNewAndReleasesOld) {
    auto* pool = eng::AutoreleasePool::getInstance();
    {
        EquipInfo* a = eng::createAutoreleased<EquipInfo>();
        UserMatchEquipList holder;
        eng::Vector<EquipInfo*> first;
        first.pushBack(a);
        holder.setEquipVec(first);
        // The holder's count on the item must come out unchanged, neither doubled nor lost.
        holder.setEquipVec(holder.getEquipVec());  // set to itself
        pool->clear();
        EXPECT_EQ(a->getReferenceCount(), 2u);  // `first` and the holder

        EquipInfo* b = eng::createAutoreleased<EquipInfo>();
        // Keeps a alive after both lists have let go, so that its count can still be read.
        eng::RefPtr<EquipInfo> watch(a);
        eng::Vector<EquipInfo*> second;
        second.pushBack(b);
        holder.setEquipVec(second);
        first.clear();
        EXPECT_EQ(a->getReferenceCount(), 1u);  // only the watcher is left
        EXPECT_EQ(holder.getEquipVec().at(0), b);
    }
    // Drops the creation reference of b, which the pool still holds after the block.
    pool->clear();
}

}  // namespace
