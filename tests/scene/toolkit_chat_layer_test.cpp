/*
 * Runs ChatLayer in a live scene with simulated taps and checks its buttons, phrase list, speech
 * bubble, task panel and the requests it builds. The fixture stacks a touch-counting Table at
 * z-order 0 under the menu at 6, so a tap the menu lets through shows up as a count. It also opens
 * a capture, through which the tests read back the last built frame field by field with Sent. User
 * data is set before a layer is created, because one of the buttons depends on the user's level.
 * Simulated time moves by explicit steps, so the order of waits and taps is part of each scenario.
 */
#include "AppStart.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Layer.h"
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "BaseCore/ChatLayer.h"
#include "BaseCore/TalkDialog.h"
#include "BaseCore/VisibleRect.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Seats/GameTaskLayer.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "ui/Layout.h"

using namespace eng;

namespace {

// The request frame last built by a writer: its type and a reader over its payload.
struct Sent {
    // Stays 0 when no frame was read, which matches neither request type below.
    int type = 0;
    std::vector<uint8_t> payload;
    size_t at = 0;
    // Assembles four bytes with the lowest first, so E1 10 00 00 gives 0x10E1, which is 4321. Each
    // read moves the position on, so fields have to be read in wire order. A payload that ends too
    // early makes at() throw, and the test fails there.
    int32_t i32() {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= uint32_t(payload.at(at++)) << (8 * k);
        return int32_t(v);
    }
    int8_t i8() { return int8_t(payload.at(at++)); }
    // The length prefix is two bytes, low byte first, and counts bytes, not characters: the
    // two-character nickname of the fixture takes six bytes in UTF-8, so its prefix is 06 00.
    std::string str() {
        size_t n = payload.at(at) | (size_t(payload.at(at + 1)) << 8);
        at += 2;
        std::string s(payload.begin() + long(at), payload.begin() + long(at + n));
        at += n;
        return s;
    }
};

// Copies the payload out of the last built body, leaving out the three bytes in front of it. A
// shorter body gives an empty payload, so the first field read then throws.
Sent lastSent() {
    Sent out;
    test::Bytes body = test::lastBuiltBody();
    out.type = test::lastBuiltType();
    if (body.size() >= 3) out.payload.assign(body.begin() + 3, body.end());
    return out;
}

// Packs three numbers into one value, one byte each: 6, 1 and 14 make 0x06010E, or 393486.
constexpr int kChat = 6 * 65536 + 1 * 256 + 14;
constexpr int kTaskList = 1 * 65536 + 1 * 256 + 76;

// The card table below the menu: records the touches that reach it.
struct Table : Layer {
    int touches = 0;
    // Returning true claims the touch; the comma operator counts it first.
    bool onTouchBegan(Touch*, Event*) override { return ++touches, true; }
};

class ChatLayerTest : public test::EngineFixture {
protected:
    // The engine set-up comes first because the later lines use the director and the scene it
    // prepares.
    void SetUp() override {
        EngineFixture::SetUp();
        // The task panel is a table screen the start entry hands to the chat menu.
        installLayerHooks();
        UserData* user = UserData::getInstance();
        user->setpIsMyGameRetina(true);
        user->setUserID(4321);
        user->setNickname("阿强");
        // Level 3 keeps the task button; level 9 with office level 0 would build the menu without
        // it.
        user->setLevel(3);
        user->setOfficeLevel(0);
        // This number comes back as the first field of the task list request.
        ZQDataManager::getInstance()->m_curGameRoom.setGZID(2205);
        // Has to be open before a button is pressed, since the tests read the built frames through
        // lastSent.
        test::openUnconnectedCapture();
        scene = runScene();
        table = createAutoreleased<Table>();
        // Without this the table would receive no touches, and the checks for swallowed taps would
        // pass for the wrong reason.
        table->setTouchEnabled(true);
        scene->addChild(table, 0);
    }
    // UserData is a singleton that outlives the test, so the level is put back before the engine
    // goes down.
    void TearDown() override {
        UserData::getInstance()->setLevel(0);
        EngineFixture::TearDown();
    }
    // Hands a failed creation back as null so that the calling test can assert on it. The z-order
    // of 6 puts the menu above the table at 0.
    ChatLayer* addChat() {
        ChatLayer* chat = ChatLayer::create();
        if (chat) scene->addChild(chat, 6, 152);
        return chat;
    }
    // Presses a button of the menu, after the debounce of the previous press has passed.
    void press(Node* button) {
        stepSeconds(0.4f);
        test::tapNode(button);
    }
    // Reads the same phrase file as the layer, so the expected texts follow the resource and an
    // edited phrase needs no change here.
    static std::vector<std::string> phrases() {
        ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(ChatLayer::kPhraseFile);
        std::vector<std::string> out;
        for (const Value& v : dict["chatChar"].asValueVector()) out.push_back(v.asString());
        return out;
    }

    Scene* scene = nullptr;
    Table* table = nullptr;
};

TEST_F(ChatLayerTest, BuildsTheButtonsAndOneListItemPerPhrase) {
    ChatLayer* chat = addChat();
    ASSERT_NE(chat, nullptr);
    const Size visible = director()->getVisibleSize();
    Node* chatBtn = chat->getChildByTag(ChatLayer::kChatBtnTag);
    ASSERT_NE(chatBtn, nullptr);
    EXPECT_EQ(chatBtn, chat->getChatBtn());
    // Positions are fractions of the visible size, so the check holds for other design sizes too.
    EXPECT_TRUE(chatBtn->getPosition().equals(Vec2(visible.width * 0.93f, visible.height * 0.045f)));
    EXPECT_EQ(chatBtn->getLocalZOrder(), 1);
    Node* taskBtn = chat->getChildByTag(ChatLayer::kTaskBtnTag);
    ASSERT_NE(taskBtn, nullptr);
    EXPECT_TRUE(taskBtn->getPosition().equals(Vec2(visible.width * 0.92f, visible.height * 0.4f)));
    EXPECT_EQ(chat->getOpacity(), 0);

    Scale9Sprite* panel = chat->getPhrasePanel();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getLocalZOrder(), 100);
    EXPECT_EQ(panel->getContentSize(), Size(654, 473));
    EXPECT_TRUE(panel->getPosition().equals(Vec2(visible.width * 0.82f, visible.height * 0.31f)));

    const std::vector<std::string> expected = phrases();
    ASSERT_FALSE(expected.empty());
    ui::ListView* list = chat->getPhraseList();
    // Fatal on purpose: the loop below takes items by index and needs both counts to agree.
    ASSERT_EQ(list->getItemsCount(), expected.size());
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 10);
    for (size_t n = 0; n < expected.size(); ++n) {
        ui::Widget* item = list->getItem(ssize_t(n));
        ASSERT_NE(item, nullptr) << "item n of the list";
        // The tag equals the index in the phrase file, which links a touched item to its phrase.
        EXPECT_EQ(item->getTag(), int(n));
        EXPECT_EQ(item->getContentSize(), Size(640, 100));
        Label* label = nullptr;
        for (Node* c : item->getChildren())
            if (auto* l = dynamic_cast<Label*>(c)) label = l;
        ASSERT_NE(label, nullptr) << n;
        EXPECT_EQ(label->getString(), expected[n]);
        EXPECT_EQ(label->getLabelType(), Label::LabelType::TTF);
        EXPECT_TRUE(label->getPosition().equals(Vec2(30, 60)));
    }
}

// The task button is missing just for the pair level 9 and office level 0. The other two rows
// change one value each, which shows that neither condition is enough alone.
TEST_F(ChatLayerTest, TopGradeHasNoTaskButton) {
    struct Case {
        int level, office;
        bool taskButton;
    };
    const Case cases[] = {{9, 0, false}, {9, 1, true}, {8, 0, true}};
    for (const Case& c : cases) {
        // Both values are set before create, because the button is looked up right after it, with
        // no step in between.
        UserData::getInstance()->setLevel(c.level);
        UserData::getInstance()->setOfficeLevel(c.office);
        ChatLayer* chat = ChatLayer::create();
        ASSERT_NE(chat, nullptr);
        EXPECT_EQ(chat->getChildByTag(ChatLayer::kTaskBtnTag) != nullptr, c.taskButton) << c.level << "/" << c.office;
    }
}

TEST_F(ChatLayerTest, OpenMenuSwallowsATapElsewhereAndClosesClosedOneLetsItThrough) {
    ChatLayer* chat = addChat();
    // With the menu closed the tap falls through to the table and sets the count to 1, the
    // baseline for the checks that follow.
    test::tap(Vec2(600, 600));
    EXPECT_EQ(table->touches, 1);

    press(chat->getChatBtn());
    ASSERT_TRUE(chat->isMenuOpen());
    EXPECT_TRUE(chat->getPhrasePanel()->isVisible());
    // The tap on the chat button was taken by the menu, so the count has not moved.
    EXPECT_EQ(table->touches, 1);

    // The same spot that reached the table before now closes the menu, and the tap is used up by
    // that.
    test::tap(Vec2(600, 600));
    EXPECT_FALSE(chat->isMenuOpen());
    EXPECT_FALSE(chat->getPhrasePanel()->isVisible());
    EXPECT_EQ(table->touches, 1);

    test::tap(Vec2(600, 600));
    EXPECT_EQ(table->touches, 2);

    // The chat button folds the list in again too.
    press(chat->getChatBtn());
    press(chat->getChatBtn());
    EXPECT_FALSE(chat->isMenuOpen());
    EXPECT_EQ(table->touches, 2);
}

TEST_F(ChatLayerTest, ChoosingAPhraseShowsItsBubbleSendsItAndClosesTheMenu) {
    ChatLayer* chat = addChat();
    press(chat->getChatBtn());
    // Items count from 0, so this is the third phrase, the same index as in phrases() below.
    ui::Widget* item = chat->getPhraseList()->getItem(2);
    ASSERT_NE(item, nullptr);
    // Tapped without the wait in press, as the item is another control than the button pressed
    // before it.
    test::tapNode(item);

    EXPECT_FALSE(chat->isMenuOpen());
    auto* bubble = dynamic_cast<TalkDialog*>(chat->getChildByTag(ChatLayer::kSelfTalkTag));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getLocalZOrder(), 6);
    // Given in design coordinates and converted, so the bubble is compared in the same space it
    // was placed in.
    EXPECT_TRUE(bubble->getPosition().equals(VisibleRect::getVec2ByDesign(521, 398)));
    ASSERT_NE(bubble->getm_pLabel(), nullptr);
    EXPECT_EQ(bubble->getm_pLabel()->getString(), phrases().at(2));

    Sent sent = lastSent();
    // Fatal on purpose: the reads below assume the field order of this one request type.
    ASSERT_EQ(sent.type, kChat);
    EXPECT_EQ(sent.i32(), 1001);
    EXPECT_EQ(sent.i32(), 4321);
    EXPECT_EQ(sent.i8(), 0);
    EXPECT_EQ(sent.str(), phrases().at(2));
    EXPECT_EQ(sent.str(), "阿强");
    EXPECT_EQ(sent.i32(), 0);
    EXPECT_EQ(sent.i8(), 1);
    // Proves that no field follows the last one read. With a phrase of n bytes the payload is
    // 4+4+1+(2+n)+(2+6)+4+1, which is 24+n.
    EXPECT_EQ(sent.at, sent.payload.size());
    EXPECT_EQ(table->touches, 0);
}

TEST_F(ChatLayerTest, ANewPhraseReplacesABubbleStillShowing) {
    ChatLayer* chat = addChat();
    press(chat->getChatBtn());
    test::tapNode(chat->getPhraseList()->getItem(0));
    Node* first = chat->getChildByTag(ChatLayer::kSelfTalkTag);
    ASSERT_NE(first, nullptr);
    // Together with the 0.4 seconds inside press, the second phrase is chosen about 1.4 seconds
    // after the first, while its bubble is still there.
    stepSeconds(1.0f);
    press(chat->getChatBtn());
    test::tapNode(chat->getPhraseList()->getItem(1));
    int bubbles = 0;
    // Adds each comparison as 0 or 1. The children are counted because a lookup by tag would
    // return a single match and hide a duplicate.
    for (Node* c : chat->getChildren()) bubbles += c->getTag() == ChatLayer::kSelfTalkTag;
    EXPECT_EQ(bubbles, 1);
    auto* second = dynamic_cast<TalkDialog*>(chat->getChildByTag(ChatLayer::kSelfTalkTag));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getm_pLabel()->getString(), phrases().at(1));
    // The bubble leaves by itself after its fade-in and wait.
    stepSeconds(2.6f);
    EXPECT_EQ(chat->getChildByTag(ChatLayer::kSelfTalkTag), nullptr);
}

TEST_F(ChatLayerTest, TaskButtonOpensOnePanelAndAsksForTheListEachTime) {
    ChatLayer* chat = addChat();
    // Taken before the first press as a baseline; each request is expected to raise the number by
    // one.
    const int sequence = ZQNetWorkManager::getInstance()->getSendMsgId();
    press(chat->getChildByTag(ChatLayer::kTaskBtnTag));
    // The panel is a child of the scene, not of the menu, so it is looked up there.
    auto* panel = dynamic_cast<GameTaskLayer*>(scene->getChildByTag(kTableTaskPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 1006);
    EXPECT_TRUE(panel->getPosition().equals(Vec2::ZERO));
    Sent sent = lastSent();
    ASSERT_EQ(sent.type, kTaskList);
    EXPECT_EQ(sent.i32(), 2205);
    EXPECT_EQ(sent.i8(), 2);
    // The payload is five bytes, an int and a char, and both have been read.
    EXPECT_EQ(sent.at, sent.payload.size());
    EXPECT_EQ(ZQNetWorkManager::getInstance()->getSendMsgId(), sequence + 1);

    // The panel covers the table now; a second press (on the button's spot) still asks again.
    panel->setVisible(false);
    press(chat->getChildByTag(ChatLayer::kTaskBtnTag));
    EXPECT_EQ(ZQNetWorkManager::getInstance()->getSendMsgId(), sequence + 2);
    int panels = 0;
    // Counted by type, so a second panel would be found even under another tag.
    for (Node* c : scene->getChildren()) panels += dynamic_cast<GameTaskLayer*>(c) != nullptr;
    EXPECT_EQ(panels, 1);
}

TEST_F(ChatLayerTest, ReopeningKeepsTheItemsAndTheScrollPosition) {
    ChatLayer* chat = addChat();
    press(chat->getChatBtn());
    ui::ListView* list = chat->getPhraseList();
    // Scrolls away from the start first, because an unscrolled list could not tell a kept position
    // from a reset one.
    list->jumpToBottom();
    const Vec2 scrolled = list->getInnerContainerPosition();
    const size_t items = list->getItemsCount();
    test::tap(Vec2(300, 900));  // closes
    ASSERT_FALSE(chat->isMenuOpen());
    press(chat->getChatBtn());
    EXPECT_TRUE(chat->isMenuOpen());
    EXPECT_EQ(list->getItemsCount(), items);
    EXPECT_TRUE(list->getInnerContainerPosition().equals(scrolled));
}

// Replaces the phrase file by a well-formed plist that lacks the expected key, to cover a menu
// without phrases.
class ChatLayerWithoutPhrasesTest : public ChatLayerTest {
protected:
    void SetUp() override {
        std::string root;
        ChatLayerTest::SetUp();
        root = tempDir() + "res-root/";
        // The folders have to exist first, since an output stream does not create them.
        std::filesystem::create_directories(root + "res/XML");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the search path is added.
        std::ofstream(root + ChatLayer::kPhraseFile)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>happy</key><array><string>x</string></array></dict></plist>";
        // Added before a ChatLayer is created, so that the layer finds this file when it loads its
        // phrases.
        FileUtils::getInstance()->addSearchPath(root, true);
    }
};

TEST_F(ChatLayerWithoutPhrasesTest, MenuStillOpensAndClosesEmpty) {
    ChatLayer* chat = addChat();
    ASSERT_NE(chat, nullptr);
    // The missing key is named on the console, while creation itself still succeeds.
    EXPECT_TRUE(consoleContains("chatChar"));
    EXPECT_EQ(chat->getPhraseList()->getItemsCount(), 0u);
    press(chat->getChatBtn());
    EXPECT_TRUE(chat->isMenuOpen());
    test::tap(Vec2(600, 600));
    EXPECT_FALSE(chat->isMenuOpen());
}

}  // namespace
