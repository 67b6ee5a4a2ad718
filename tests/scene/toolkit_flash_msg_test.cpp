/*
 * Tests the path of a scrolling announcement from the received bytes to the banner on screen.
 * FlashMsgLayer::readFlashMsgList decodes a list and appends the records meant for one place to
 * the queue in UserData. A banner takes from that queue one message at a time, lets each text
 * scroll to its end and hides when nothing is left. The queue is shared and outlives scenes and
 * tests, so the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Layer.h"
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "BaseCore/FlashMsgLayer.h"
#include "BaseCore/ScrollText.h"
#include "Control/Data/FlashMsg.h"
#include "Control/Data/UserData.h"
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "support/EngineFixture.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"

using namespace eng;

namespace {

// One announcement, with its fields in the order listMessage writes them.
struct Record {
    int id;
    int type;
    std::string content;
    int language;
    std::string showPos;
};

// Lies outside the range of the 16-bit count on the wire, so no count a test wants to announce can
// be mistaken for it.
constexpr int kRecordCount = 1 << 20;  // announce as many records as there are

// Builds a list payload: a header of six bytes, an int and a short, then the records. The
// announced count can differ from the records really written, which lets a test send a list that
// is too short for its count.
test::PayloadWriter listMessage(const std::vector<Record>& records, int count = kRecordCount) {
    test::PayloadWriter w;
    w.writeInt(3000);  // delay
    w.writeShort(int16_t(count == kRecordCount ? int(records.size()) : count));
    for (const Record& r : records) {
        w.writeInt(r.id);
        w.writeChar(int8_t(r.type));
        w.writeString(r.content);
        w.writeChar(int8_t(r.language));
        w.writeString(r.showPos);
    }
    return w;
}

// The queue holds bare pointers with one reference each, so they are released before the list is
// replaced. Clearing the list alone would leak them.
void dropQueue() {
    for (FlashMsg* m : UserData::getInstance()->getFlashMsgList()) m->release();
    UserData::getInstance()->setFlashMsgList({});
}

std::vector<std::string> queuedContents() {
    std::vector<std::string> out;
    for (FlashMsg* m : UserData::getInstance()->getFlashMsgList()) out.push_back(m->getContent());
    return out;
}

// The text drawn by a node and everything below it.
std::string textOf(Node* node) {
    std::string out;
    if (!node) return out;
    if (auto* label = dynamic_cast<Label*>(node)) out += label->getString();
    for (Node* c : node->getChildren()) out += textOf(c);
    return out;
}

class FlashMsgTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UserData::getInstance()->setpIsMyGameRetina(true);
        // Messages left in the singleton would otherwise show up in this test.
        dropQueue();
        // Opened before the socket is fetched, so the pointer belongs to this connection.
        test::openUnconnectedCapture();
        socket = ZQNetWorkManager::getInstance()->getCurSocket();
    }
    void TearDown() override {
        // Done while the engine is still up, ahead of the base tear-down.
        dropQueue();
        EngineFixture::TearDown();
    }
    // The message as the one being dispatched, read as the lobby reads it.
    long readAt(const test::PayloadWriter& payload, const char* place) {
        socket->ResetRecvBuffer();
        socket->InjectRecvBytes(payload.bytes().data(), long(payload.size()));
        socket->BeginFrame(long(payload.size()));
        FlashMsgLayer::readFlashMsgList(place);
        // Read before EndFrame, while the frame it refers to is still open.
        long read = socket->GetHaveReadLength();
        socket->EndFrame();
        return read;
    }
    FlashMsgLayer* addBanner(Scene* scene) {
        FlashMsgLayer* banner = FlashMsgLayer::create();
        scene->addChild(banner, 1);
        return banner;
    }
    // Steps until the banner has taken a new text or `limit` seconds passed; the frames stepped.
    // Steps until the banner shows another text than now (the texts of one test differ in turn).
    int stepUntilNewText(FlashMsgLayer* banner, float limit = 30) {
        // Kept as text and not as a pointer, since the banner replaces its text object. Two equal
        // texts in a row would not be noticed and would run into the limit.
        const std::string current = textOf(banner->getSrcTxt());
        int frames = 0;
        while (textOf(banner->getSrcTxt()) == current && frames * kStep < limit) {
            step();
            ++frames;
        }
        return frames;
    }

    SocketClient* socket = nullptr;
};

TEST_F(FlashMsgTest, LobbyQueuesOnlyRecordsWithTheItemOne) {
    struct Case {
        const char* showPos;
        bool queued;
    };
    // The value is split at commas and an item has to match exactly: "2,1" contains the item 1,
    // while "11" and "1 " do not. Empty items, as in "1,", do no harm.
    const Case cases[] = {{"1", true},   {"2,1", true}, {"1,2", true}, {"1,", true}, {",1", true},    {"11", false},
                          {"1 ", false}, {" 1", false}, {"2", false},  {"", false},  {"21,12", false}};
    for (const Case& c : cases)
        EXPECT_EQ(FlashMsgLayer::isShownAt(c.showPos, "1"), c.queued) << '"' << c.showPos << '"';

    std::vector<Record> records;
    std::vector<std::string> expected;
    int id = 1;
    for (const Case& c : cases) {
        // Each record's text carries its number, so the queue shows exactly which cases got in and
        // in which order.
        records.push_back({id, 0, "m" + std::to_string(id), 0, c.showPos});
        if (c.queued) expected.push_back("m" + std::to_string(id));
        ++id;
    }
    // Runs the same cases through the real reader, so the filter is checked both alone and in use.
    readAt(listMessage(records), "1");
    EXPECT_EQ(queuedContents(), expected);
}

TEST_F(FlashMsgTest, RecordFieldsAreReadInWireOrder) {
    // Negative id and type show that both are read as signed numbers, and the markup shows that
    // the content is stored as received.
    readAt(listMessage({{-7, -3, "[font color='ff0000']今晚[/font]八点", 2, "2,1"}}), "1");
    std::vector<FlashMsg*> queue = UserData::getInstance()->getFlashMsgList();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->getMsgID(), -7);
    EXPECT_EQ(queue[0]->getType(), -3);
    EXPECT_EQ(queue[0]->getContent(), "[font color='ff0000']今晚[/font]八点");
    EXPECT_EQ(queue[0]->getLanguage(), 2);
    EXPECT_EQ(queue[0]->getShowPos(), "2,1");
    step();  // the pool lets go: the queue's reference is the only one
    EXPECT_EQ(queue[0]->getReferenceCount(), 1u);
}

TEST_F(FlashMsgTest, OtherPlacesQueueTheirOwnRecords) {
    const std::vector<Record> records = {{1, 0, "lobby", 0, "1"}, {2, 0, "table", 0, "2"}, {3, 0, "both", 0, "1,2"}};
    readAt(listMessage(records), "2");
    EXPECT_EQ(queuedContents(), (std::vector<std::string>{"table", "both"}));
    // Needed between the two reads, because a new list is added to the queue and does not replace
    // it.
    dropQueue();
    // A null place turns the filter off and takes every record.
    readAt(listMessage(records), nullptr);
    EXPECT_EQ(queuedContents(), (std::vector<std::string>{"lobby", "table", "both"}));
}

TEST_F(FlashMsgTest, ASecondListComesAfterTheFirst) {
    readAt(listMessage({{1, 0, "a", 0, "1"}, {2, 0, "b", 0, "1"}}), "1");
    // The record for place 2 is skipped, and the others follow the first list in wire order.
    readAt(listMessage({{3, 0, "c", 0, "1"}, {4, 0, "d", 0, "2"}, {5, 0, "e", 0, "1"}}), "1");
    EXPECT_EQ(queuedContents(), (std::vector<std::string>{"a", "b", "c", "e"}));
}

TEST_F(FlashMsgTest, CountOfZeroOrLessReadsOnlyTheHeader) {
    // Zero, a small negative and the lowest 16-bit value; none of them may start the record loop.
    for (int count : {0, -1, -32768}) {
        test::PayloadWriter w = listMessage({{1, 0, "x", 0, "1"}}, count);
        // The four bytes of the delay and the two of the count. The record behind them is present
        // but stays unread.
        EXPECT_EQ(readAt(w, "1"), 6) << count;
        EXPECT_TRUE(queuedContents().empty()) << count;
    }
}

TEST_F(FlashMsgTest, ACountLargerThanTheMessageOrACutRecordQueuesNothing) {
    // Counts the console lines that report a dropped list. The total runs over the whole test, so
    // the second failure is expected to bring it to 2.
    auto drops = [this] {
        int n = 0;
        for (const std::string& line : consoleLines())
            n += line.find("dropped by FlashMsgLayer::readFlashMsgList") != std::string::npos;
        return n;
    };
    // Announces 32767 records, the highest possible count, with one in the message.
    readAt(listMessage({{1, 0, "a", 0, "1"}}, 32767), "1");
    EXPECT_TRUE(queuedContents().empty());
    EXPECT_EQ(drops(), 1);

    // Two whole records and a third cut inside its text: the list is dropped whole.
    test::PayloadWriter w = listMessage({{1, 0, "a", 0, "1"}, {2, 0, "b", 0, "1"}}, 3);
    // The text claims 40 bytes and 10 follow, so reading the third record runs past the message.
    // The two whole records before it must not reach the queue either.
    w.writeInt(3).writeChar(0).writeShort(40).writeRaw("abcdefghij", 10);
    readAt(w, "1");
    EXPECT_TRUE(queuedContents().empty());
    EXPECT_EQ(drops(), 2);
}

TEST_F(FlashMsgTest, BannerStartsHiddenAndLaysOutItsStrip) {
    Scene* scene = runScene();
    FlashMsgLayer* banner = addBanner(scene);
    // Checked before the first frame; the banner turns visible in the step further down.
    EXPECT_FALSE(banner->isVisible());
    Scale9Sprite* bg = banner->getBg();
    ASSERT_NE(bg, nullptr);
    EXPECT_FALSE(bg->isVisible());
    EXPECT_EQ(bg->getLocalZOrder(), FlashMsgLayer::kBgZ);
    EXPECT_EQ(bg->getContentSize(), Size(1082, 90));
    // Centred across a width of 1920 and near the top of the screen.
    EXPECT_TRUE(bg->getPosition().equals(Vec2(960, 912)));
    ASSERT_NE(banner->getSrcTxt(), nullptr);
    EXPECT_EQ(banner->getSrcTxt()->getParent(), bg);
    EXPECT_EQ(banner->getSrcTxt()->getLocalZOrder(), FlashMsgLayer::kTextZ);
    // The empty text of the start scrolls one invisible pass, then the banner hides.
    step();
    EXPECT_TRUE(banner->isVisible());
    // Long enough for the empty text to finish its pass, after which the banner finds an empty
    // queue.
    stepSeconds(10);
    EXPECT_TRUE(banner->getSrcTxt()->getIsOver());
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(FlashMsgTest, QueuedMessagesShowOneAfterAnotherThenTheBannerHides) {
    // The third message has an empty text, which must take its turn like the others and not end
    // the series.
    readAt(listMessage({{1, 0, "first", 0, "1"}, {2, 0, "second", 0, "1"}, {3, 0, "", 0, "1"}, {4, 0, "last", 0, "1"}}),
           "1");
    Scene* scene = runScene();
    FlashMsgLayer* banner = addBanner(scene);
    std::vector<FlashMsg*> held = UserData::getInstance()->getFlashMsgList();
    // An extra reference for the test, so the messages can still be inspected after the banner has
    // released them.
    for (FlashMsg* m : held) m->retain();

    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // Holds the old text object beyond its replacement, so its end state can be asked for
        // afterwards.
        RefPtr<ScrollText> before(banner->getSrcTxt());
        // Reaching 30 seconds would mean that the helper gave up without seeing a new text.
        ASSERT_LT(stepUntilNewText(banner) * kStep, 30) << i;
        // The previous text ended its pass before the next one came.
        EXPECT_TRUE(before->getIsOver()) << i;
        shown.push_back(textOf(banner->getSrcTxt()));
        EXPECT_TRUE(banner->isVisible());
        EXPECT_TRUE(banner->getBg()->isVisible());
        // A message leaves the queue when it is shown: with the first on screen three are waiting,
        // with the last none.
        EXPECT_EQ(queuedContents().size(), size_t(3 - i));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "", "last"}));
    // The queue let go of every message it showed.
    for (FlashMsg* m : held) {
        // The remaining reference is the test's own, which the next line gives back.
        EXPECT_EQ(m->getReferenceCount(), 1u);
        m->release();
    }

    stepSeconds(10);
    EXPECT_TRUE(banner->getSrcTxt()->getIsOver());
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(FlashMsgTest, AMessageQueuedWhileAnotherScrollsWaitsItsTurn) {
    Scene* scene = runScene();
    FlashMsgLayer* banner = addBanner(scene);
    readAt(listMessage({{1, 0, "first", 0, "1"}}), "1");
    stepUntilNewText(banner);
    // A bare pointer is enough here, as it is used only while this text is still the current one.
    ScrollText* first = banner->getSrcTxt();
    ASSERT_EQ(textOf(first), "first");
    step(10);
    readAt(listMessage({{2, 0, "second", 0, "1"}}), "1");
    step(10);
    // The same object is still there after ten more frames, so a new message does not interrupt
    // the running one.
    EXPECT_EQ(banner->getSrcTxt(), first);
    EXPECT_FALSE(first->getIsOver());
    // The waiting message stays in the queue until its turn and is not taken out early.
    EXPECT_EQ(queuedContents(), (std::vector<std::string>{"second"}));
    stepUntilNewText(banner);
    EXPECT_EQ(textOf(banner->getSrcTxt()), "second");
    EXPECT_TRUE(queuedContents().empty());
}

TEST_F(FlashMsgTest, AMessageQueuedBetweenScenesIsShownByTheNextBanner) {
    Scene* lobby = runScene();
    addBanner(lobby);
    step();
    director()->replaceScene(Scene::create());
    // Read after the change was requested and before the next step carries it out, so no new
    // banner exists yet. The message waits in UserData, which does not belong to either scene.
    readAt(listMessage({{9, 0, "carried over", 0, "1"}}), "1");
    step();
    FlashMsgLayer* banner = addBanner(director()->getRunningScene());
    stepUntilNewText(banner);
    EXPECT_EQ(textOf(banner->getSrcTxt()), "carried over");
}

TEST_F(FlashMsgTest, TouchesOnTheBannerReachTheControlsBelow) {
    struct Below : Layer {
        int touches = 0;
        // Claims and counts each touch that arrives.
        bool onTouchBegan(Touch*, Event*) override { return ++touches, true; }
    };
    Scene* scene = runScene();
    auto* below = createAutoreleased<Below>();
    below->setTouchEnabled(true);
    scene->addChild(below, 0);
    FlashMsgLayer* banner = addBanner(scene);
    readAt(listMessage({{1, 0, "hello", 0, "1"}}), "1");
    stepUntilNewText(banner);
    // A hidden banner would let touches through in any case, so the check has to be made while it
    // shows.
    ASSERT_TRUE(banner->isVisible());
    // The first tap hits the middle of the strip and the second an empty spot, and the layer below
    // must count both.
    test::tap(test::worldCenter(banner->getBg()));
    test::tap(Vec2(100, 100));
    EXPECT_EQ(below->touches, 2);
}

}  // namespace
