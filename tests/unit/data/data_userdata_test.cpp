/*
 * Checks the player state held by UserData: its defaults, its lookups, and who holds references to
 * the objects put into it. Three kinds of holding occur side by side. The statistics setters take
 * their own reference, the broadcast queue takes over one that the caller has added, and the
 * privilege card list retains what is pushed. Most tests build a local UserData, so that they do
 * not depend on what others did to the singleton and can watch what its destruction releases.
 */
#include <gtest/gtest.h>
#include "Control/Data/UserData.h"
#include "base/Ref.h"
#include "support/Found.h"

namespace {

TEST(UserDataTest, AFreshPlayerStateHoldsTheDefaults) {
    UserData user;
    // Not all defaults are zero or empty: this text, the flag below, the guild id of -2 and
    // lastGuildArg1 of 1 are the exceptions checked here.
    EXPECT_EQ(user.getWinPrecent(), "0%");
    EXPECT_TRUE(user.getIsShowBrokeHelp());

    EXPECT_EQ(user.getpEnterEnterBackgroundTime(), 0);
    EXPECT_EQ(user.getUserID(), 0);
    EXPECT_EQ(user.getIconFrameID(), 0);
    EXPECT_EQ(user.getLevel(), 0);
    EXPECT_EQ(user.getOfficeLevel(), 0);
    EXPECT_EQ(user.getFirstCharge(), 0);
    EXPECT_EQ(user.getBaiRenShare(), 0);
    EXPECT_FALSE(user.getpIsMyGameRetina());
    EXPECT_FALSE(user.getIsInGuide());
    EXPECT_FALSE(user.getpModifyUserUi());
    EXPECT_FALSE(user.getIsTequan());
    EXPECT_FALSE(user.getIsHaveDailyFinfished());
    EXPECT_EQ(user.getGameGold(), "");
    EXPECT_EQ(user.getGameDiamond(), "");
    EXPECT_EQ(user.getUserPwd(), "");
    EXPECT_EQ(user.getpUsedPicInfo(), "");
    EXPECT_EQ(user.getGameInfoHappy(), nullptr);
    EXPECT_EQ(user.getGameInfoLaiZi(), nullptr);
    EXPECT_EQ(user.getGameInfoRank(), nullptr);

    EXPECT_FALSE(user.enterBackgroundFlag);
    EXPECT_EQ(user.enterBackgroundTick, 0);
    EXPECT_FALSE(user.isCommonSheetLoaded);
    EXPECT_TRUE(user.timeLineMap.empty());

    EXPECT_EQ(user.myGuild.guildId, -2);
    EXPECT_EQ(user.lastGuildArg1, 1);
    EXPECT_EQ(user.lastGuildOp, 0);
    EXPECT_EQ(user.guildListTotal, 0);
    EXPECT_TRUE(user.getFlashMsgList().empty());
    EXPECT_TRUE(user.continuousArrVector.empty());
    EXPECT_TRUE(user.signInDayVector.empty());
    EXPECT_TRUE(user.backpackVector.empty());
    EXPECT_TRUE(user.guildList.empty());
    EXPECT_TRUE(user.magicVector.empty());
    EXPECT_TRUE(user.magicUseVector.empty());
    EXPECT_TRUE(user.teQuanCardVector.empty());
    EXPECT_TRUE(user.myGuild.members.empty());
    EXPECT_TRUE(user.myGuild.memberStamps.empty());
}

TEST(UserDataTest, TheSingletonIsOneObject) { EXPECT_EQ(UserData::getInstance(), UserData::getInstance()); }

TEST(UserDataTest, StatisticsSettersHoldOneReferenceEach) {
    eng::AutoreleasePool::getInstance()->clear();
    GameInfoData* happy = eng::createAutoreleased<GameInfoData>();
    GameInfoData* next = eng::createAutoreleased<GameInfoData>();
    GameInfoData* rank = eng::createAutoreleased<GameInfoData>();
    // The watchers keep the three records alive after the player state lets go, so their counts
    // can still be read. Each adds 1 to the counts below.
    eng::RefPtr<GameInfoData> watchHappy(happy), watchNext(next), watchRank(rank);
    {
        UserData user;
        user.setGameInfoHappy(happy);
        user.setGameInfoHappy(happy);               // the record already held: unchanged
        EXPECT_EQ(happy->getReferenceCount(), 3u);  // creation, watcher, player state

        user.setGameInfoHappy(next);
        // Replacing the record released the old one, which leaves the creation reference and the
        // watcher.
        EXPECT_EQ(happy->getReferenceCount(), 2u);
        EXPECT_EQ(user.getGameInfoHappy(), next);

        user.setGameInfoLaiZi(next);
        user.setGameInfoRank(rank);
        eng::AutoreleasePool::getInstance()->clear();  // end of the reader's frame
        // The creation reference is gone, but next sits in two slots and each holds its own:
        // watcher, Happy and LaiZi.
        EXPECT_EQ(next->getReferenceCount(), 3u);

        user.deleteUserGameInfo();
        EXPECT_EQ(user.getGameInfoHappy(), nullptr);
        EXPECT_EQ(user.getGameInfoLaiZi(), nullptr);
        EXPECT_EQ(user.getGameInfoRank(), rank);  // the ranked record stays
        // Both slots gave back their reference, so only the watcher is left.
        EXPECT_EQ(next->getReferenceCount(), 1u);
        EXPECT_EQ(rank->getReferenceCount(), 2u);
    }
    // Destroying the player state released the ranked record, from 2 down to 1.
    EXPECT_EQ(rank->getReferenceCount(), 1u);
}

TEST(UserDataTest, TheBroadcastQueueIsCopiedBothWaysWithoutTouchingReferences) {
    UserData user;
    FlashMsg* a = eng::createAutoreleased<FlashMsg>();
    FlashMsg* b = eng::createAutoreleased<FlashMsg>();
    a->retain();
    b->retain();  // the queue's references, taken by whoever queues them
    user.setFlashMsgList({a, b});
    std::vector<FlashMsg*> copy = user.getFlashMsgList();
    EXPECT_EQ(copy, (std::vector<FlashMsg*>{a, b}));
    copy.erase(copy.begin());
    EXPECT_EQ(user.getFlashMsgList().size(), 2u);
    // Setting the list and copying it out added nothing: one creation reference and the one retain
    // above.
    EXPECT_EQ(a->getReferenceCount(), 2u);
    // The queue has to be emptied before the releases below. A message still in it would be
    // released again when user is destroyed.
    user.setFlashMsgList({});
    a->release();
    b->release();
    eng::AutoreleasePool::getInstance()->clear();
}

TEST(UserDataTest, MessagesStillQueuedAreLetGoWithThePlayerState) {
    FlashMsg* queued = eng::createAutoreleased<FlashMsg>();
    queued->retain();  // the test's own
    {
        UserData user;
        queued->retain();  // the queue's
        user.setFlashMsgList({queued});
        // Creation, the test and the queue, one each.
        EXPECT_EQ(queued->getReferenceCount(), 3u);
    }
    // The destructor gave back the queue's reference and no other.
    EXPECT_EQ(queued->getReferenceCount(), 2u);
    eng::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(queued->getReferenceCount(), 1u);
    queued->release();
}

TEST(UserDataTest, PropLookupsByItemKindFindTheFirstOrNothing) {
    UserData user;
    EXPECT_EQ(user.getMagicByFID(10011116), nullptr);
    BackpackDataStruct perspective;
    perspective.FID = 10011116;
    perspective.MagicID = 7;
    BackpackDataStruct second = perspective;
    second.MagicID = 8;
    // A blank record stands in front and two records share the kind, so the search has to skip the
    // first and stop at MagicID 7, not 8.
    user.magicVector = {BackpackDataStruct(), perspective, second};
    ASSERT_NE(user.getMagicByFID(10011116), nullptr);
    EXPECT_EQ(test::found(user.getMagicByFID(10011116), "the record of 10011116")->MagicID, 7);
    EXPECT_EQ(user.getMagicByFID(10011118), nullptr);

    EXPECT_EQ(user.getMagicUseInfoByFID(10011117), nullptr);
    user.magicUseVector.push_back(MagicUseInfo{10011117, 1, 2, 3});
    ASSERT_NE(user.getMagicUseInfoByFID(10011117), nullptr);
    // useCount is the last of the four values given above.
    EXPECT_EQ(test::found(user.getMagicUseInfoByFID(10011117), "the record of 10011117")->useCount, 3);
}

TEST(UserDataTest, PrivilegeCardsStayAliveWhileTheListHoldsThem) {
    auto* pool = eng::AutoreleasePool::getInstance();
    pool->clear();
    UserData user;
    TeQuanCardData* card = eng::createAutoreleased<TeQuanCardData>();
    card->setStatus(2);
    user.teQuanCardVector.pushBack(card);
    // After this the list is the only holder, so the status read below shows that pushBack took
    // its own reference.
    pool->clear();
    ASSERT_EQ(user.teQuanCardVector.size(), 1u);
    EXPECT_EQ(user.teQuanCardVector.at(0)->getStatus(), 2);
    // Taken before the list is emptied; without it the card would be destroyed and its count could
    // not be read.
    eng::RefPtr<TeQuanCardData> watch(card);
    user.teQuanCardVector.clear();  // the next reply empties the list
    EXPECT_EQ(card->getReferenceCount(), 1u);
}

}  // namespace
