/*
 * Sends encoded server frames through the real receive path and checks what the common message
 * readers do to user data, dialogs and outgoing requests. A test first calls enter() to run a
 * scene and make it the receiver, then receive() or event() builds a frame, injects it into the
 * current socket and has the scene dispatch it. The effects are then read from UserData, from the
 * dialogs under the running scene or from the requests recorded by the fixture. Calling receive()
 * before enter() would use a null receiver.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/VisibleRect.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Profile/UserInfoLayer2.h"
#include "support/GameFixture.h"
#include "ui/ListView.h"

namespace {

using test::Bytes;
using test::MsgType;
using test::PayloadWriter;

// The id of the logged-in user; entries and events carry it to be taken as the player's own.
constexpr int kOwn = 700;

// Replaces the nickname dialog with a list of the texts it was asked to show, so a test can count
// the requests.
struct ProfileSeen : UserInfoLayer2 {
    static ProfileSeen* create() { return eng::createAutoreleased<ProfileSeen>(); }
    void showNickDialog(std::string text) override { nickTexts.push_back(text); }
    std::vector<std::string> nickTexts;
};

// Frames go into the fixture connection's receive buffer and the scene's receiver dispatches them.
class NetCommonReaders : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // A fatal failure in the base SetUp does not stop this one by itself, so it returns before
        // touching UserData.
        if (HasFatalFailure()) return;
        UserData::getInstance()->setUserID(kOwn);
    }

    // S needs a static create() and must derive from NetRecvExecute, since the scene itself
    // becomes the receiver. Entering again redirects later frames to the new scene.
    template <class S>
    S* enter(int sceneType) {
        S* scene = S::create();
        runScene(scene);
        GameGlobalDataManager::getInstance()->setCurSceneType(sceneType);
        receiver = scene;
        return scene;
    }
    void receive(const MsgType& type, const PayloadWriter& payload) {
        test::ServerFrame f;
        f.serverSequence = 1;
        f.type = type;
        f.payload = payload.bytes();
        Bytes b = test::FrameCodec::encodeServerFrame(f);
        SocketClient* s = ZQNetWorkManager::getInstance()->getCurSocket();
        s->InjectRecvBytes(b.data(), long(b.size()));
        // Dispatched within the call, so a test can check the effects right after receive()
        // without stepping the engine.
        receiver->dispatchBufferedFrame();
    }
    // Writes the common event layout: own id, a 16-bit kind, a number, a text, two more numbers
    // and a second text. The order is the wire format, so the parameters may not be swapped.
    void event(int kind, int p1, const std::string& p2, int p3 = 0, int p4 = 0, const std::string& p5 = "") {
        PayloadWriter w;
        w.writeInt(kOwn).writeShort(int16_t(kind)).writeInt(p1).writeString(p2).writeInt(p3).writeInt(p4);
        receive(MsgType(0, 0, 7), w.writeString(p5));
    }
    // Looks only at direct children of the running scene; a dialog nested deeper is not counted.
    std::vector<CommDialog*> dialogs() {
        std::vector<CommDialog*> out;
        for (eng::Node* n : scene()->getChildren())
            if (CommDialog* d = dynamic_cast<CommDialog*>(n)) out.push_back(d);
        return out;
    }

    NetRecvExecute* receiver = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Common game over: the size check follows the fields read

struct OverCase {
    const char* name;
    int announced;                      // the player count on the wire
    std::vector<std::string> fortunes;  // the entries sent: their two wealth texts
    bool applied;
};

// The announced count is written as given, independent of the entries that follow, which lets a
// case promise more than it sends. Texts are taken in pairs and an odd last one is ignored.
PayloadWriter gameOver(int announced, const std::vector<std::string>& texts) {
    PayloadWriter w;
    w.writeInt(1001).writeInt(4242).writeInt(10).writeUnsignedShort(uint16_t(announced));
    for (size_t i = 0; i + 1 < texts.size(); i += 2) {
        // With four texts the first pair gets kOwn + 1 and the second kOwn, so the last text
        // always belongs to the own player.
        int id = i + 2 >= texts.size() ? kOwn : kOwn + 1;  // the own entry last
        // With empty texts an entry is 4 + 2 + 2 + 12 + 4 + 2 + 2 + 4 = 32 bytes, the smallest
        // that can occur.
        w.writeInt(id).writeString(texts[i]).writeString(texts[i + 1]).writeInt(1).writeInt(2).writeInt(3);
        w.writeInt(4).writeUnsignedShort(1).writeUnsignedShort(1).writeInt(6);
    }
    return w;
}

TEST_F(NetCommonReaders, GameOverEntriesAsShortAsTheirFieldsAreRead) {
    const OverCase kCases[] = {
        {"one-character texts", 1, {"0", "5"}, true},
        {"empty texts, 32 bytes", 1, {"", ""}, true},
        {"two short entries", 2, {"0", "7", "0", "5"}, true},
        {"more entries announced than sent", 2, {"0", "5"}, false},
    };
    for (const OverCase& c : kCases) {
        SCOPED_TRACE(c.name);
        enter<LobbyScene>(2);
        // A marker that differs from each case's expected gold, so an unchanged value proves that
        // nothing was applied.
        UserData::getInstance()->setGameGold("1");
        clearRequests();
        receive(MsgType(6, 1, 23), gameOver(c.announced, c.fortunes));
        size_t leaves = requestsOf(0x060102).size();
        if (!c.applied) {
            // The one entry sent is whole and is the player's own, yet it is not applied either: a
            // short message is refused as a unit.
            EXPECT_EQ(UserData::getInstance()->getGameGold(), "1");
            EXPECT_TRUE(dialogs().empty());
            EXPECT_EQ(leaves, 0u);
            continue;
        }
        // The player's gold is the second text of the own entry, which is the last text sent.
        EXPECT_EQ(UserData::getInstance()->getGameGold(), c.fortunes.back());
        EXPECT_FALSE(dialogs().empty());
        EXPECT_EQ(leaves, 1u) << "the leave request";
    }
}

// ---------------------------------------------------------------------------------------------
// Common event 23: the nickname price is kept whenever it arrives

TEST_F(NetCommonReaders, NicknamePriceIsKeptWithoutTheProfileWindow) {
    enter<GameBasicScene>(3);
    // The first number is the price and the last one the kind of money; the text is meant for the
    // dialog.
    event(23, 300, "rename?", 0, 2);
    EXPECT_EQ(UserData::getInstance()->getMoneyNum(), 300) << "at the table";
    EXPECT_EQ(UserData::getInstance()->getMoneyType(), 2);

    LobbyScene* lobby = enter<LobbyScene>(2);
    event(23, 500, "rename?", 0, 1);
    EXPECT_EQ(UserData::getInstance()->getMoneyNum(), 500) << "in the lobby, no profile window";
    EXPECT_EQ(UserData::getInstance()->getMoneyType(), 1);

    ProfileSeen* profile = ProfileSeen::create();
    // Added under the profile tag only now, so the two earlier events ran without a window.
    lobby->addChild(profile, 200, LobbyTag::Profile);
    event(23, 800, "rename for 800?", 0, 3);
    EXPECT_EQ(UserData::getInstance()->getMoneyNum(), 800);
    // Exactly one text: the earlier events stored their price but asked for no dialog.
    EXPECT_EQ(profile->nickTexts, std::vector<std::string>{"rename for 800?"}) << "only the dialog needs the window";
}

// ---------------------------------------------------------------------------------------------
// VIP award view: a horizontal list that scrolls and bounces

eng::ui::ListView* awardStrip(CommDialog* dialog) {
    // Gives null for a missing dialog or background, so the caller can assert on the result.
    return dialog && dialog->getpBg() ? dialog->getpBg()->getChildByName<eng::ui::ListView*>("awardStrip") : nullptr;
}

TEST_F(NetCommonReaders, ManyVipAwardsStayInsideTheDialogAndScroll) {
    enter<LobbyScene>(2);
    std::string rewards;
    // Builds six entries joined by "|", from 1001 to 1006, enough to be wider than the strip.
    for (int i = 0; i < 6; ++i) rewards += (i ? "|" : "") + std::to_string(1001 + i) + ":1:Item:item:0";
    event(35, 0, rewards, 0, 0, "thanks");
    stepSeconds(1.f);
    // Fatal, because the lines below index the first dialog.
    ASSERT_EQ(dialogs().size(), 1u);
    eng::ui::ListView* strip = awardStrip(dialogs()[0]);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getDirection(), eng::ui::ScrollView::Direction::HORIZONTAL);
    EXPECT_TRUE(strip->isBounceEnabled());
    EXPECT_TRUE(strip->isTouchEnabled());
    EXPECT_EQ(strip->getItemsCount(), 6u);
    EXPECT_FLOAT_EQ(strip->getItemsMargin(), VisibleRect::getSinglePointByDesign(30));

    // The list keeps its size inside the dialog; the cells overflow its inner container only.
    eng::Size bg = dialogs()[0]->getpBg()->getContentSize();
    // The bounding box is in the parent's coordinates, so it can be compared directly with 0 and
    // the background's width.
    eng::Rect box = strip->getBoundingBox();
    EXPECT_GE(box.getMinX(), 0.f);
    EXPECT_LE(box.getMaxX(), bg.width);
    // Without this overflow the drag below would have nothing to scroll.
    EXPECT_GT(strip->getInnerContainerSize().width, strip->getContentSize().width);

    // A drag to the left shows the later cells (once the wait of the lobby's entry requests is over).
    GlobalView::getInstance()->closeLoading();
    eng::Vec2 centre = test::worldCenter(strip);
    // Drags left by 40% of the strip's width, starting at its centre, so the touch stays inside
    // the strip.
    test::drag(centre, centre - eng::Vec2(strip->getContentSize().width * 0.4f, 0), 8);
    step();
    // Later cells come into view by moving the inner container to the left, hence a negative x.
    EXPECT_LT(strip->getInnerContainerPosition().x, 0.f);
    EXPECT_GT(strip->getScrolledPercentHorizontal(), 0.f);
}

}  // namespace
