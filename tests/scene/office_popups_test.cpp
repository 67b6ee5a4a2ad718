// The promotion pop-ups, the next-step preview with its guide, and the table's office task panel.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/MaskNode.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/OfficeReward.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQDataManager.h"
#include "OfficePayloads.h"
#include "TableFlowFixture.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Office/LevelUpLayer.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Office/OfficeInfoDialogNew.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Office/LevelUpLayer2.h"
#include "View/Office/NextLevelLayer.h"
#include "View/Office/OfficeStrip.h"
#include "View/Office/OfficeTaskLayer.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

namespace {

eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }

// Looks at direct children only and keeps their order. The cast also accepts classes derived from
// T, and no match gives an empty vector.
template <class T>
std::vector<T*> childrenOf(eng::Node* parent) {
    std::vector<T*> out;
    for (eng::Node* n : parent->getChildren())
        if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
    return out;
}

// Searches depth first, the root included, and returns the first match. A null root gives null, so
// a window that could not be created fails the caller's check instead of crashing the search.
eng::Node* findNamed(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

class OfficePopups : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // The frames are added before the lobby is created, so they are there for whatever it and
        // the windows opened later look up.
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("Common2Close.png", 90, 90);
        UserData::getInstance()->setUserID(31);
        lobby = LobbyScene::create();
        runScene(lobby);
        step();
        // The lobby sends requests of its own on entry; they are dropped so that tests count only
        // what their pop-ups send.
        clearRequests();
    }
    void TearDown() override {
        // An empty scene takes the lobby's place, and the step completes the change, so the lobby
        // and its pop-ups are gone before the fixture is taken down.
        runScene(eng::Scene::create());
        step();
        test::GameFixture::TearDown();
    }
    // Counts the information requests of type 78 whose first number is p1. The leading long long
    // has to be read to reach the type byte, and the number is read only when the type matches.
    int infos78(int p1) {
        int n = 0;
        for (const test::ClientFrame& f : requestsOf(Msg::RequestInfo)) {
            test::PayloadReader r = f.reader();
            r.readLongLong();
            n += r.readUnsignedChar() == 78 && r.readInt() == p1;
        }
        return n;
    }
    // A promotion window with a strip of gold and a bag: choosing the bag asks for the bag's contents.
    void expectTheBagAsksForItsContents(eng::Node* window) {
        ASSERT_NE(window, nullptr);
        scene()->addChild(window, 1000);
        step();
        eng::ui::Widget* bag = nullptr;
        // A depth-first walk with its own stack, ended by the first list that has exactly two
        // items. Those are the gold and the bag, so item 1 is the bag. Lists are not entered, and
        // one of another length is passed over.
        std::vector<eng::Node*> open{window};
        while (!open.empty() && !bag) {
            eng::Node* n = open.back();
            open.pop_back();
            if (auto* list = dynamic_cast<eng::ui::ListView*>(n)) {
                if (list->getItemsCount() == 2) bag = list->getItem(1);
                continue;
            }
            for (eng::Node* c : n->getChildren()) open.push_back(c);
        }
        ASSERT_NE(bag, nullptr);
        // Requests sent while the window opened must not count towards the single one expected
        // from the tap.
        clearRequests();
        stepSeconds(0.5f);
        ASSERT_TRUE(test::tapNode(bag));
        EXPECT_EQ(infos78(2001), 1);
    }
    LobbyScene* lobby = nullptr;
};

// Entries are split by a bar and their fields by a colon: ID, count, name, picture, kind. The
// first entry is 5 of \"gold\" with picture 1101 and kind 1. The second has ID 2001 and kind 3,
// which makes it a bag that can be chosen.
constexpr const char* kGoldAndBag = "1:5:gold:1101:1|2001:1:day:x:3";

TEST_F(OfficePopups, TheStripWidthFollowsTheEntriesAndOnlyBagsCanBeChosen) {
    struct Case {
        const char* rewards;
        size_t cells;
        float width;
    };
    // One entry is 260 wide and each further one adds 328: two give 588, three give 916. Five
    // would give 1572 but stop at 1103. The width counts pieces, not cells: the empty piece in the
    // fourth row still makes it three wide, while the cells end at the first piece that is empty
    // or lacks fields. A bar at the very end adds nothing, and an empty text has the width of two.
    const Case cases[] = {{"", 0, 588},
                          {"1:5:gold:1101:1|", 1, 260},
                          {"1:5:gold:1101:1|2001:1:day:x:3", 2, 588},
                          {"1:5:gold:1101:1||2:1:b:x:3", 1, 916},
                          {"1:1:a:p:1|2:1:b:p:2|3:1:c:p:3|4:1:d:p:4|5:1:e:p:1", 5, 1103},
                          {"1:2:short|2:1:b:p:3", 0, 588}};
    for (const Case& c : cases) {
        eng::ui::ListView* strip = OfficeStrip::create(c.rewards, OfficeStrip::askChosenItem);
        EXPECT_EQ(strip->getItemsCount(), c.cells) << c.rewards;
        EXPECT_FLOAT_EQ(strip->getContentSize().width, DS(c.width, 306).width) << c.rewards;
    }
    eng::ui::ListView* strip = OfficeStrip::create("1:5:gold:1101:1|2001:1:day:x:3", OfficeStrip::askChosenItem);
    // Kind decides whether a cell takes touches. The bag's tag is its ID, the same number the
    // request for its contents carries.
    EXPECT_FALSE(test::found(strip->getItem(0), "item 0 of the list")->isTouchEnabled());
    EXPECT_TRUE(test::found(strip->getItem(1), "item 1 of the list")->isTouchEnabled());
    EXPECT_EQ(test::found(strip->getItem(1), "item 1 of the list")->getTag(), 2001);
    EXPECT_TRUE(test::showsText(strip->getItem(0), "gold"));
    EXPECT_TRUE(test::showsText(strip->getItem(0), "x5")) << "an item tells its count";
    EXPECT_TRUE(test::showsText(strip->getItem(1), "day"));
    EXPECT_FALSE(test::showsText(strip->getItem(1), "x1")) << "a bag its name only";
}

TEST_F(OfficePopups, ChoosingABagOnTheLevelUpStripAsksForItsContents) {
    expectTheBagAsksForItsContents(LevelUpLayer::create(kGoldAndBag, 0));
}

TEST_F(OfficePopups, ChoosingABagOnThePreviewStripAsksForItsContents) {
    UserData::getInstance()->setLevel(3);  // past the commoner's guide
    // The preview takes the size of its background from this picture, so the file has to exist
    // before the layer is created.
    writeArt("res/Images/Common/office_up_level_bg.png", int(D(1900)), int(D(1000)));
    expectTheBagAsksForItsContents(NextLevelLayer::create(2, 500, kGoldAndBag));
}

TEST_F(OfficePopups, ARewardPictureIsTakenOnlyByAPlainNameOfAnExistingFile) {
    writeArt("res/Images/character/item/1101.png", 120, 120);
    writeArt("res/Images/character/item/1102.png", 120, 120);
    const std::string dir = "res/Images/character/item/";
    // Only the plain 1102 gets its own picture; the others fall back to 1101. The name
    // \"../item/1102\" would lead to a file that does exist, so checking for the file alone is not
    // enough: the name itself has to be refused. The percent signs must not be read as a format.
    const std::pair<const char*, std::string> cases[] = {
        {"1102", dir + "1102.png"},      {"../item/1102", dir + "1101.png"}, {"%s%s%n", dir + "1101.png"},
        {"1102.png", dir + "1101.png"}, {"9999", dir + "1101.png"},        {"", dir + "1101.png"}};
    for (const auto& c : cases) {
        eng::ui::ListView* strip = OfficeStrip::create(std::string("1:5:gold:") + c.first + ":1", OfficeStrip::askChosenItem);
        ASSERT_EQ(strip->getItemsCount(), 1u) << c.first;
        // Stays empty if no sprite in the cell uses a picture from the item directory, and the
        // comparison below then fails.
        std::string shown;
        std::vector<eng::Node*> open{strip->getItem(0)};
        while (!open.empty()) {
            eng::Node* n = open.back();
            open.pop_back();
            // rfind with position 0 matches only at the start, so this asks whether the name
            // begins with the directory. Other sprites of the cell are passed over.
            if (auto* sprite = dynamic_cast<eng::Sprite*>(n))
                if (sprite->getPictureName().rfind(dir, 0) == 0) shown = sprite->getPictureName();
            for (eng::Node* child : n->getChildren()) open.push_back(child);
        }
        EXPECT_EQ(shown, c.second) << c.first;
    }
}

TEST_F(OfficePopups, ThePreviewAsksForThePromotionAndEventSeventeenOpensEitherForm) {
    // These are the names the two success pop-ups look for: grade 3 with half 1 gives c3, grade 4
    // with half 0 gives 4. They have to be loaded before the events arrive.
    for (const char* f : {"office_name_c3.png", "office_name_4.png"}) test::addFrame(f, 200, 60);
    // This number has to come back in the promotion request, which shows that the request names
    // the current room.
    ZQDataManager::getInstance()->m_curGameRoom.setGZID(4321);
    UserData::getInstance()->setLevel(2);
    defaults()->setBoolForKey("in_lobby_key", true);
    NextLevelLayer* preview = NextLevelLayer::create(1, 12000, "1:5:gold:1101:1");
    addToRunning(preview, 1006);
    step();
    EXPECT_EQ(preview->getGuideLayer(), nullptr) << "no guide above the commoner";
    EXPECT_EQ(test::found(dynamic_cast<eng::Label*>(preview->getmBg()->getChildByName("cost")), "the Label cost")->getString(), "晋升需要12000钻石");
    // Calls the press handler directly. One press sends the request, clears in_lobby_key and
    // closes the preview.
    preview->onTouchSpritePree(preview->getUpgradeButton());
    const std::vector<test::ClientFrame> ups = requestsOf(Msg::LevelUp);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].reader().readInt(), 4321);
    EXPECT_FALSE(defaults()->getBoolForKey("in_lobby_key", true));
    EXPECT_TRUE(childrenOf<NextLevelLayer>(scene()).empty());

    // The press has left in_lobby_key false, so this event leads straight to the success pop-up.
    deliver(Msg::CommonEvent, officetest::event(17, 3, "1:1:a:1101:1", 1, 12, "2711"));
    ASSERT_EQ(childrenOf<LevelUpLayer2>(scene()).size(), 1u) << "the preview's answer: the success pop-up alone";
    EXPECT_TRUE(childrenOf<LevelUpLayer>(scene()).empty());
    EXPECT_NE(findNamed(childrenOf<LevelUpLayer2>(scene())[0], "office_name_c3.png"), nullptr);
    childrenOf<LevelUpLayer2>(scene())[0]->onTouchSpritePree(
        test::found(childrenOf<LevelUpLayer2>(scene())[0]->getChildByTag(LevelUpLayer2::kSureTag), "the node tagged LevelUpLayer2::kSureTag"));
    EXPECT_TRUE(childrenOf<LevelUpLayer2>(scene()).empty());

    // With the flag on, the same kind of event opens the reward window first, and its confirm
    // button then leads to the success pop-up.
    defaults()->setBoolForKey("in_lobby_key", true);
    deliver(Msg::CommonEvent, officetest::event(17, 4, "1:1:a:1101:1|9:1:bag:x:4", 0, 7, "2712"));
    ASSERT_EQ(childrenOf<LevelUpLayer>(scene()).size(), 1u);
    LevelUpLayer* first = childrenOf<LevelUpLayer>(scene())[0];
    EXPECT_EQ(first->getStrip()->getItemsCount(), 2u);
    first->onTouchSpritePree(test::found(first->getmBg()->getChildByTag(LevelUpLayer::kSureTag), "the node tagged LevelUpLayer::kSureTag"));
    step();
    EXPECT_TRUE(childrenOf<LevelUpLayer>(scene()).empty());
    ASSERT_EQ(childrenOf<LevelUpLayer2>(scene()).size(), 1u);
    EXPECT_EQ(childrenOf<LevelUpLayer2>(scene())[0]->getLocalZOrder(), 1000);
    EXPECT_NE(findNamed(childrenOf<LevelUpLayer2>(scene())[0], "office_name_4.png"), nullptr);
}

TEST_F(OfficePopups, FramesNamedByAServerGradeFallBackWithOneLogLine) {
    // Only grade 0 and the first gift have frames, so grade 12 has to fall back. The log line
    // names the frame that was wanted, not the one used in its place.
    for (const char* f : {"office_name_0.png", "foffice_name_0.png", "office_gift_1.png"}) test::addFrame(f, 200, 60);
    UserData::getInstance()->setLevel(12);
    UserData::getInstance()->setOfficeLevel(0);
    LevelUpLayer2* success = LevelUpLayer2::create(5);
    EXPECT_NE(findNamed(success, "office_name_0.png"), nullptr);
    EXPECT_EQ(logCount("no frame office_name_12.png"), 1);
    OfficeLayerNew* office = OfficeLayerNew::create(3);
    EXPECT_NE(findNamed(office, "foffice_name_0.png"), nullptr);
    EXPECT_EQ(logCount("no frame foffice_name_12.png"), 1);
    // The call looks for office_gift_3.png first, as the log line checked next shows, and settles
    // for the first gift's frame.
    EXPECT_EQ(OfficeGiftLayer::giftFrame(5), "office_gift_1.png");
    EXPECT_EQ(logCount("no frame office_gift_3.png"), 1);

    // The counterpart: with the frame for grade 2, half 1 loaded, there must be neither a fallback
    // nor a log line.
    test::addFrame("office_name_c2.png", 200, 60);
    UserData::getInstance()->setLevel(2);
    UserData::getInstance()->setOfficeLevel(1);
    EXPECT_NE(findNamed(LevelUpLayer2::create(5), "office_name_c2.png"), nullptr) << "a loaded frame is used";
    EXPECT_EQ(logCount("no frame office_name_c2.png"), 0);
}

TEST_F(OfficePopups, TheCommonersGuideLeavesOnlyTheUpgradeButtonFreeAtEveryScreenSize) {
    test::addFrame("icon_arrow.png", 60, 60);
    for (const test::Screen& screen : test::screens()) {
        test::applyScreen(screen);
        // Set again for every screen because the press at the end of each pass clears the flag.
        // Without it only the first screen would get a guide.
        UserData::getInstance()->setLevel(0);
        defaults()->setBoolForKey("first_guildLayer_game_key", true);
        clearRequests();
        // The background's art at the screen's scale.
        eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
        // The same path is written anew at each size. Unused textures are dropped beforehand so
        // that the picture of the screen before is not taken from the cache.
        writeArt("res/Images/Common/office_up_level_bg.png", int(D(1900)), int(D(1000)));
        NextLevelLayer* preview = NextLevelLayer::create(2, 500, "");
        ASSERT_NE(preview->getGuideLayer(), nullptr) << screen.name;
        ASSERT_FLOAT_EQ(preview->getmBg()->getContentSize().width, D(1900)) << screen.name;
        const eng::Rect hole = preview->holeRect();
        eng::Node* arrow = preview->getGuideLayer()->getChildByName("icon_arrow.png");
        ASSERT_NE(arrow, nullptr);
        // The arrow hangs on the hole: 3 left of its middle and 85 above its top. On the design
        // screen the middle is at x = 965 and the top at y = 335, which gives (962, 420).
        EXPECT_TRUE(arrow->getPosition().equals(eng::Vec2(hole.getMidX() - D(3), hole.getMaxY() + D(85))))
            << screen.name << ": where the design screen's hole at (800, 225) puts it at (962, 420)";
        addToRunning(preview, 1006);
        stepSeconds(1.0f);
        ZQTouchSprite* button = preview->getUpgradeButton();
        // The button's position is relative to its parent, while the hole is in the preview's
        // coordinates. The point therefore goes through world space before the two are compared.
        const eng::Vec2 centre = preview->convertToNodeSpace(
            button->getParent()->convertToWorldSpace(button->getPosition()));
        EXPECT_TRUE(hole.containsPoint(centre)) << screen.name;
        const eng::Rect box = arrow->getBoundingBox();
        EXPECT_GT(box.getMidX(), hole.getMinX()) << screen.name << ": the arrow stands over the button";
        EXPECT_LT(box.getMidX(), hole.getMaxX()) << screen.name;
        // After a second of running time a range is accepted instead of an exact place: the
        // arrow's lower edge lies between the hole's top and 150 above it.
        EXPECT_GE(box.getMinY(), hole.getMaxY()) << screen.name << ": above it, not on it";
        EXPECT_LT(box.getMinY(), hole.getMaxY() + D(150)) << screen.name << ": and close to it";
        preview->showUpGradeTip();
        EXPECT_EQ(childrenOf<MaskNode>(preview->getGuideLayer()).size(), 5u) << "a second call adds nothing";

        // The requests sent so far have had their answers: no wait indicator covers the screen.
        GlobalView::getInstance()->closeLoading();
        // A tap has to pass through the guide's masks like a player's touch. Calling the press
        // handler directly would go round them and prove nothing about what is covered.
        tapOn(preview->getpClose());
        EXPECT_EQ(childrenOf<NextLevelLayer>(scene()).size(), 1u) << screen.name << ": the close button is covered";
        EXPECT_TRUE(requestsOf(Msg::LevelUp).empty());
        // The same kind of tap now lands in the hole. It sends the request, closes the preview and
        // clears the flag that lets the guide appear.
        tapOn(button);
        EXPECT_EQ(requestsOf(Msg::LevelUp).size(), 1u) << screen.name << ": the button is free";
        EXPECT_TRUE(childrenOf<NextLevelLayer>(scene()).empty()) << screen.name;
        EXPECT_FALSE(defaults()->getBoolForKey("first_guildLayer_game_key", true));
    }
    // The user is still at level 0, so it is the cleared flag alone that keeps the guide away.
    NextLevelLayer* later = NextLevelLayer::create(2, 500, "");
    EXPECT_EQ(later->getGuideLayer(), nullptr) << "the guide is shown once";
}

TEST_F(OfficePopups, OpeningAnOfficeWindowLeavesTheSwitchedOffDispatcherOff) {
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    const std::vector<std::pair<const char*, eng::Node*>> windows = {
        {"office", OfficeLayerNew::create(3)},        {"introduction", OfficeInfoDialogNew::create()},
        {"gift packs", OfficeGiftLayer::create()},    {"preview", NextLevelLayer::create(2, 500, "")},
        {"level-up", LevelUpLayer::create("", 0)}};
    for (const auto& w : windows) {
        ASSERT_NE(w.second, nullptr) << w.first;
        // The loading scene keeps the dispatcher off while it shows. A window that switched it on
        // when added would let touches and keys through too early.
        dispatcher->setEnabled(false);
        scene()->addChild(w.second, 500);
        EXPECT_FALSE(dispatcher->isEnabled()) << w.first;
        // Switched on again after each window, so neither the next round nor a later test inherits
        // the off state.
        dispatcher->setEnabled(true);
        w.second->removeFromParent();
    }
}

// ---- the table's panel

class OfficeTaskPanel : public tabletest::TableFlow {
protected:
    // The name equals the key and the target is fixed, as the tests vary only status, category and
    // extraB. Status 0 is an open task and 1 a finished one; the category decides the group it is
    // listed in.
    static GameTaskListCell task(const std::string& key, int status, int category, int extraB = 0) {
        GameTaskListCell t;
        t.key = key;
        t.name = key;
        t.status = status;
        t.category = category;
        t.extraB = extraB;
        t.target = 3;
        return t;
    }
};

TEST_F(OfficeTaskPanel, LeavingUnloadsTheSheetsThePanelLoaded) {
    defaults()->setBoolForKey("first_taskLayer_key", false);
    const std::pair<const char*, const char*> sheets[] = {
        {"res/Images/GameScene/taskLayer.plist", "probe_task.png"},
        {"res/Images/Animation/liuguang.plist", "probe_glow.png"},
        {"res/Images/Lobby/levelUp.plist", "probe_level.png"},
        {"res/Images/Lobby/SignInLayer.plist", "probe_sign.png"},
        {"res/Images/Lobby/NewMagic.plist", "probe_magic.png"}};
    // Each sheet is written with one frame of a name found nowhere else, so looking that name up
    // tells whether its sheet is loaded. The files must exist before the panel is created.
    for (const auto& s : sheets) test::writeSheet(resRoot() + s.first, {s.second});
    enterTable();
    OfficeTaskLayer* panel = OfficeTaskLayer::createWithData({task("a", 0, 2)}, {task("a", 0, 2)});
    scene()->addChild(panel, 1000, 178);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // Without this check, finding no frames after the removal would also pass if the panel had
    // never loaded the sheets.
    for (const auto& s : sheets) EXPECT_NE(frames->getSpriteFrameByName(s.second), nullptr) << s.first;
    panel->removeFromParent();
    for (const auto& s : sheets) EXPECT_EQ(frames->getSpriteFrameByName(s.second), nullptr) << s.first;
}

TEST_F(OfficeTaskPanel, TasksFinishedByTheHandAreCelebratedBeforeTheButtons) {
    enterTable();
    // The first list is the state before the hand, the second the state after it. Tasks a and b go
    // from 0 to 1 and count as finished now; c stays open.
    OfficeTaskLayer* panel = OfficeTaskLayer::createWithData(
        {task("a", 0, 2), task("b", 0, 2), task("c", 0, 1)}, {task("a", 1, 2, 5), task("b", 1, 2, 6), task("c", 0, 1)});
    scene()->addChild(panel, 1000, 178);
    ASSERT_EQ(panel->getFinishedNow().size(), 2u);
    EXPECT_FALSE(panel->getBtn_exit()->isVisible());
    // Three tasks in two categories: 3 rows and 2 headers make 5.
    EXPECT_EQ(panel->getRows().size(), 5u) << "two groups under their headers";
    stepSeconds(0.5f);
    EXPECT_FALSE(panel->getBtn_continue()->isVisible());
    // Two seconds have passed in all by now. Until the effects are over the buttons stay hidden,
    // so the player cannot leave in the middle of them.
    stepSeconds(1.5f);
    EXPECT_TRUE(panel->getBtn_exit()->isVisible()) << "both effects have ended";
}

TEST_F(OfficeTaskPanel, AllDoneShowsTheFinishedLabelAndTheRewardOpensThePreviewOnce) {
    enterTable();
    defaults()->setBoolForKey("is_show_LevelUp_key", true);
    // The task is finished in both lists, so this hand finished nothing: there is no effect to
    // wait for, and the buttons show at once.
    OfficeTaskLayer* panel = OfficeTaskLayer::createWithData({task("a", 1, 2)}, {task("a", 1, 2)});
    scene()->addChild(panel, 1000, 178);
    EXPECT_TRUE(panel->getBtn_exit()->isVisible()) << "nothing finished by this hand";
    EXPECT_FALSE(panel->getpListView()->isVisible());
    EXPECT_TRUE(test::found(panel->getmBg()->getChildByName("office_finish_office"), "the node office_finish_office")->isVisible());
    OfficeReward::getInstance()->setReward("1:1:a:1101:1");
    // The event shows the promotion button and, as is_show_LevelUp_key is on, opens the preview
    // too. Opening it clears the flag.
    deliver(Msg::CommonEvent, officetest::event(25, 800, "1:1:a:1101:1", 1, 0, ""));
    EXPECT_TRUE(panel->getmBtn_levelUp()->isVisible());
    EXPECT_EQ(childrenOf<NextLevelLayer>(scene()).size(), 1u);
    EXPECT_FALSE(defaults()->getBoolForKey("is_show_LevelUp_key", true));
    // The same event again finds the flag off, so no second preview opens.
    deliver(Msg::CommonEvent, officetest::event(25, 800, "1:1:a:1101:1", 1, 0, ""));
    EXPECT_EQ(childrenOf<NextLevelLayer>(scene()).size(), 1u);
    // The button does not ask the flag, so a second preview joins the one still open.
    panel->onTouchSpritePree(panel->getmBtn_levelUp());
    EXPECT_EQ(childrenOf<NextLevelLayer>(scene()).size(), 2u) << "the button opens it every time";
}

TEST_F(OfficeTaskPanel, ANewTaskListRefreshesTheOpenPanel) {
    enterTable();
    OfficeTaskLayer* panel = OfficeTaskLayer::createWithData({task("a", 0, 2)}, {task("a", 0, 2)});
    scene()->addChild(panel, 1000, 178);
    officetest::Task t, u;
    t.name = "x", u.name = "y";
    deliver(Msg::TaskList, officetest::taskList(1, 100, {t, u}));
    // The two new tasks and the two headers make 4. Had they been added to the old task instead of
    // replacing it, there would be 5.
    EXPECT_EQ(panel->getRows().size(), 4u) << "both headers, the first over no task";
}

TEST_F(OfficeTaskPanel, AnUnlockRewardIsShownButCannotBeChosen) {
    enterTable();
    OfficeTaskLayer* panel = OfficeTaskLayer::createWithData({task("a", 0, 2)}, {task("a", 0, 2)});
    scene()->addChild(panel, 1000, 178);
    // One entry of each kind, 1, 2 and 3. All three get a cell, but only kind 3 takes touches and
    // carries its ID, 900, as the tag.
    OfficeReward::getInstance()->setReward("1:1:a:1101:1|2:1:unlock:x:2|900:1:day:x:3");
    panel->showOffAward();
    eng::ui::ListView* rewards = nullptr;
    // The background holds the task list as well, so the reward strip is found as the list that is
    // not the task list.
    for (eng::ui::ListView* l : childrenOf<eng::ui::ListView>(panel->getmBg()))
        if (l != panel->getpListView()) rewards = l;
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->getItemsCount(), 3u);
    const struct {
        bool chosen;
        int tag;
    } cells[] = {{false, -1}, {false, -1}, {true, 900}};
    // The tag is compared only for a cell that can be chosen; the -1 entries are mere fillers.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(test::found(rewards->getItem(i), "item i of the list")->isTouchEnabled(), cells[i].chosen) << i;
        if (cells[i].chosen) {
            EXPECT_EQ(test::found(rewards->getItem(i), "item i of the list")->getTag(), cells[i].tag) << i;
        }
    }
}

TEST_F(OfficeTaskPanel, TheNextStepNameFollowsTheLadder) {
    struct Case {
        int grade, half;
        const char* next;
    };
    // Within a grade, half 1 comes before half 0, and after half 0 the next grade starts with its
    // half 1. So 0/1 leads to 1/1, 1/1 to 1/0, and 4/0 to 5/1. 9/0 is the top and has no next
    // name.
    for (const Case& c : {Case{0, 1, "从九品"}, Case{1, 1, "正九品"}, Case{4, 0, "从五品"}, Case{9, 0, ""}}) {
        // The panel works the name out from the shared user data, so both values have to be set
        // before it is asked.
        UserData::getInstance()->setLevel(c.grade);
        UserData::getInstance()->setOfficeLevel(c.half);
        EXPECT_EQ(OfficeTaskLayer::create()->getNextLvName(), c.next) << c.grade << "/" << c.half;
    }
}

TEST_F(OfficeTaskPanel, APrivilegeDescriptionAtTheTableOpensTheClassicPrivilegePage) {
    test::addFrame("office_arrow_btn.png", 80, 80);
    test::addFrame("office_arrow.png", 80, 80);
    enterTable();
    test::PayloadWriter privileges;
    // The second short is the number of entries that follow, 2 here and 1 in the later reply. It
    // has to match them. Each entry is a grade, a title, a text and a closing byte.
    privileges.writeShort(0).writeShort(2);
    privileges.writeChar(0).writeString("t").writeString("[font color='ffffff']a[/font]").writeChar(1);
    privileges.writeChar(1).writeString("t").writeString("b").writeChar(1);
    deliver(Msg::OfficePrivilegeDesc, privileges);
    // The test opens no window itself: at the table the reply alone has to bring up this one,
    // found by its tag and its type.
    OfficeLayer* window = findWindow<OfficeLayer>(1019);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->mTequanList.size(), 2u);
    EXPECT_TRUE(window->getmTeQuanBg()->isVisible());
    EXPECT_FALSE(test::found(window->getmTeQuanBg()->getChildByName("previous"), "the node previous")->isVisible()) << "grade 0 comes first";
    EXPECT_TRUE(test::found(window->getmTeQuanBg()->getChildByName("next"), "the node next")->isVisible());
    // Each card's privilege text stands inside its scroll area, by its lower-left corner.
    int texts = 0;
    // Goes down from page to card, scroll area, inner container and text, passing over children of
    // other types at each level.
    for (eng::Node* card : window->getmTeQuanBg()->getChildren())
        for (eng::Node* c : card->getChildren())
            if (auto* area = dynamic_cast<eng::ui::ScrollView*>(c))
                for (eng::Node* t : area->getInnerContainer()->getChildren())
                    if (auto* rich = dynamic_cast<SuperRichText*>(t)) {
                        ++texts;
                        const eng::Rect box = rich->getBoundingBox();
                        EXPECT_EQ(box.origin, DP(12, 0));
                        // The text begins 12 to the right of the area's left edge, so its right
                        // edge may lie up to 12 beyond the area's width.
                        EXPECT_LE(box.getMaxX(), area->getInnerContainerSize().width + D(12));
                        EXPECT_LE(box.getMaxY(), area->getInnerContainerSize().height);
                    }
    // The count guards the loop: if the nesting changed and no text were found, the checks inside
    // would never run and the test would pass without them.
    EXPECT_EQ(texts, 2);
    test::PayloadWriter one;
    one.writeShort(0).writeShort(1).writeChar(3).writeString("t").writeString("c").writeChar(0);
    // The window is already open, so this reply must refill it. The old pointer is read again, and
    // with a single entry there is nothing to go on to.
    deliver(Msg::OfficePrivilegeDesc, one);
    EXPECT_EQ(window->mTequanList.size(), 1u) << "a reply replaces the entries";
    EXPECT_FALSE(test::found(window->getmTeQuanBg()->getChildByName("next"), "the node next")->isVisible());
}

}  // namespace
