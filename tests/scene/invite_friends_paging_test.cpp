// The friend invitation at a private room's table pages through the whole friend list: the pages
// come from the reply's total, and an arrow asks for its page.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "View/WindowTags.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Room/InviteFriendLayer.h"
#include "support/GameFixture.h"
#include "RoomsPayloads.h"

namespace {

class InviteFriendsPaging : public test::GameFixture {
protected:
    // Opens the invitation through the table's own callback, with the room type, scene type, zone
    // and room ids set beforehand. Returns null if the table cannot be created, it has no UI node
    // or the window is not there, so callers assert on the result.
    InviteFriendLayer* openInvitation() {
        GameLogicManager::getInstance()->setCurRoomType(3);
        GameBasicScene* table = GameBasicScene::create();
        if (!table) return nullptr;
        GameGlobalDataManager::getInstance()->setCurSceneType(3);
        runScene(table);
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        invite->setGameZoneId(7002);
        invite->setRoomId(7358);
        GameLogicManager::getInstance()->GameInviteFriendCallBack(nullptr);
        step(2);
        return table->getGlobalUINode()
                   ? dynamic_cast<InviteFriendLayer*>(table->getGlobalUINode()->getChildByTag(kPopupInviteFriends))
                   : nullptr;
    }
    // The first friend and the count of the one friend-list request sent since the last clear.
    std::pair<int, int> askedPage() {
        // Failures come back as pairs that no real page can equal: {-1, n} when n requests were
        // sent instead of one, and {-2, 0} when the leading byte is not 9. A failed comparison
        // then shows what went wrong.
        const std::vector<test::ClientFrame> sent = requestsOf(Msg::FriendOperation);
        if (sent.size() != 1) return {-1, int(sent.size())};
        test::PayloadReader r = sent[0].reader();
        if (r.readChar() != 9) return {-2, 0};
        const int first = r.readInt();
        return {first, r.readInt()};
    }
    // Builds the expected text from the game's own text table, so the tests check the page numbers
    // and do not depend on the wording.
    static std::string pageText(int page, int pages) {
        return ZQXMLManager::getInstance()->formatZQString("friend_page", "FriendLayer", page, pages);
    }
    // A press a while after the last one, as a player's.
    bool press(eng::Node* arrow) {
        stepSeconds(1.0f);
        return tapOn(arrow);
    }
    // Gives n consecutive ids: ids(501, 10) runs from 501 to 510.
    static std::vector<int> ids(int from, int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(from + i);
        return out;
    }
};

TEST_F(InviteFriendsPaging, ThePagesComeFromTheRepliesTotalAndAnArrowAsksForItsPage) {
    InviteFriendLayer* window = openInvitation();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getmPageNum(), nullptr);
    EXPECT_EQ(window->getmPageNum()->getString(), pageText(1, 1)) << "before any reply";
    auto* next = dynamic_cast<ZQTouchSprite*>(window->getpBg()->getChildByTag(InviteFriendLayer::kNextTag));
    auto* previous = dynamic_cast<ZQTouchSprite*>(window->getpBg()->getChildByTag(InviteFriendLayer::kPreviousTag));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);

    // With ten friends to a page, a total of 25 makes three pages: 10, 10 and 5. The total travels
    // in the reply, since the ten ids alone could not tell it.
    deliver(Msg::FriendPage, roomstest::friendPage(9, ids(501, 10), 25));
    ASSERT_EQ(window->getmFUserList().size(), 10u);
    EXPECT_EQ(window->getmPageNum()->getString(), pageText(1, 3)) << "25 friends in all";
    EXPECT_TRUE(next->isEnabled());
    EXPECT_FALSE(previous->isEnabled());

    // askedPage() accepts exactly one request, so the record is emptied before each press.
    clearRequests();
    ASSERT_TRUE(press(next));
    // Positions count from 1, so page 2 begins at (2 - 1) * 10 + 1 = 11 and page 3 at 21. The
    // label already shows the new page before its reply arrives.
    EXPECT_EQ(askedPage(), std::make_pair(11, 10)) << "the second page";
    EXPECT_EQ(window->getmPageNum()->getString(), pageText(2, 3));
    EXPECT_TRUE(previous->isEnabled());

    deliver(Msg::FriendPage, roomstest::friendPage(9, ids(511, 10), 25));
    clearRequests();
    ASSERT_TRUE(press(next));
    EXPECT_EQ(askedPage(), std::make_pair(21, 10));
    deliver(Msg::FriendPage, roomstest::friendPage(9, ids(521, 5), 25));
    EXPECT_EQ(window->getmPageNum()->getString(), pageText(3, 3));
    EXPECT_FALSE(next->isEnabled()) << "the last page";
    // The reply replaces the list: 5 entries remain, not 25.
    EXPECT_EQ(window->getmFUserList().size(), 5u);

    clearRequests();
    ASSERT_TRUE(press(previous));
    EXPECT_EQ(askedPage(), std::make_pair(11, 10)) << "back to the second page";
    EXPECT_EQ(window->getmPageNum()->getString(), pageText(2, 3));
}

}  // namespace
