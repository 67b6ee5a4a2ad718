// The room chooser, the match dialog and the private-room window rendered by the software renderer
// and captured as the screen. Each test reads what the capture drew: the window's cells, titles,
// texts and buttons are drawn and on screen, and those kept apart do not lie on one another. With
// DDZ_SHOT_DIR set the captures are also copied there for a look.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <png.h>
#include <set>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/ZQDataManager.h"
#include "View/Room/AwardDialog.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/LobbyInviteRecordLayer.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomListLayer.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "renderer/CairoRenderer.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

// The room windows in the walk over every screen, with art of their sizes at each resolution.
eng::Node* onRunning(eng::Node* n, int z, int tag) {
    // The same node is returned so that a row can build its window, attach it and hand it to the
    // walk in one expression.
    eng::Director::getInstance()->getRunningScene()->addChild(n, z, tag);
    return n;
}

// Every size here is for the retina art and is scaled by k, so at the lower resolution the 1870 by
// 1000 background becomes 935 by 500. Each row's builder calls this before it creates its window,
// so the art is in place by then.
void roomArt() {
    float k = UserData::getInstance()->getpIsMyGameRetina() ? 1.f : 0.5f;
    // The path is joined to "res/" without a separator, so the first search path has to end in a
    // slash.
    const std::string root = eng::FileUtils::getInstance()->getSearchPaths().front();
    test::writePng(root + "res/Images/Common/CommonNeBg.png", int(1870 * k), int(1000 * k));
    test::writePng(root + "res/Images/Common/CommonNewTitle.png", int(700 * k), int(160 * k));
    for (int i = 1; i <= 6; ++i) test::addFrame("roomlist_roombg" + std::to_string(i) + ".png", 400 * k, 520 * k);
    test::addFrame("listRankName.png", 140 * k, 570 * k);
    test::addFrame("listHeadBg.png", 128 * k, 128 * k);
    test::addFrame("Common2Button1.png", 360 * k, 130 * k);
    test::addFrame("Common2Button4.png", 360 * k, 130 * k);
    test::addFrame("matchInfo_title_bg.png", 700 * k, 110 * k);
    test::addFrame("chest_item_bg.png", 190 * k, 190 * k);
}

// The lambda runs while the program's globals are set up, before any test starts. It passes the
// builders on without calling them, which matters because they need a running scene and the game's
// managers.
const bool kRoomRows = [] {
    // A frame window shows its background through getpBg(). The cast can give null for another
    // kind of window, and test::found gets a name to report in that case. The two choosers use
    // none instead and give null for a background.
    auto bgOfFrame = [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<ZQFrameBase*>(n), "the ZQFrameBase")->getpBg(); };
    auto none = [](eng::Node*) -> eng::Node* { return nullptr; };
    const test::ScreenWindow rows[] = {
        {"room chooser",
         [] {
             roomArt();
             // The list and its rooms are heap objects handed to m_gameZone below. The test
             // neither keeps nor frees them afterwards.
             auto* list = new std::vector<GameRoom*>();
             for (int i = 0; i < 3; ++i) {
                 auto* r = new GameRoom();
                 r->setGZID(10 + i);
                 r->setName("room");
                 // The walk's taps must not start a game: a locked room the player may see is refused
                 // without a word.
                 r->setLockFlag(1);
                 r->setLevelMinLimit(-1);
                 list->push_back(r);
             }
             // The rooms are stored under 2 before the layer is created with the same 2. If the
             // order were swapped, create would run with no rooms of this test in the store.
             ZQDataManager::getInstance()->m_gameZone.setGameRooms(2, list);
             return onRunning(RoomListLayer::create(2), 200, 1031);
         },
         none, true, false},
        {"match chooser",
         [] {
             roomArt();
             return onRunning(RoomListLayer::create(1), 200, 1003);
         },
         none, true, false},
        {"match dialog",
         [] {
             roomArt();
             return onRunning(MatchInfoDialog::createWithData(2, 31), 300, 4243);
         },
         bgOfFrame, false, false},
        {"private-room record",
         [] {
             roomArt();
             // The counts and the lists must agree: one play and one player go with one name, one
             // total and a one by one score table. Raising either count means growing the lists
             // with it.
             RoomPlayListStruct record;
             record.PlayCount = 1;
             record.UserCount = 1;
             record.NickName = {"Ann"};
             record.TScore = {3};
             record.Score = {{3}};
             record.RoomInfoStr = "a,1,8";
             return onRunning(LobbyInviteRecordLayer::createWithData(record), 1000, 4244);
         },
         bgOfFrame, true, false},
        {"chest awards",
         [] {
             roomArt();
             std::vector<PropCanSaleListStruct> items(7);
             return onRunning(AwardDialog::create(items), 1000, 4245);
         },
         bgOfFrame, true, true},
    };
    for (const test::ScreenWindow& row : rows) test::addScreenWindow(row);
    return true;
}();

// A flat fill colour, one byte a channel. The member order lets the calls below write it as a
// plain {red, green, blue} list.
struct Rgb {
    uint8_t r, g, b;
};

// Shared ground for the screen tests. SetUp makes the art and installs the renderer, a derived
// open() builds a window and calls capture(), and drawn() then tells where that picture put each
// node. A check made through drawn() before a capture has no picture of the window to go by.
class RoomScreens : public test::GameFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because the art below is written under its resRoot().
        GameFixture::SetUp();
        // Each picture is one flat fill. The different fills are what lets the colour count from
        // capture() tell a drawn window from an empty screen.
        art("res/Images/Common/CommonNeBg.png", 1870, 1000, {38, 52, 96});
        art("res/Images/Common/CommonDialogBg.png", 1560, 940, {60, 70, 120});
        art("res/Images/Common/CommonNewTitle.png", 700, 160, {150, 90, 40});
        art("res/Images/Common/CommonEditBg.png", 1100, 110, {200, 190, 170});
        sheet("Common2Close.png", 90, 90, {200, 60, 60});
        for (const char* b : {"Common2Button0.png", "Common2Button1.png", "Common2Button4.png", "Common2Button6.png"})
            sheet(b, 350, 126, {240, 200, 90});
        // The first channel runs from 140 for picture 1 to 240 for picture 6. A seventh would give
        // 260, which wraps to 4 in a byte. The cast is needed because a braced list does not
        // accept a narrowing int.
        for (int i = 1; i <= 6; ++i)
            sheet("roomlist_roombg" + std::to_string(i) + ".png", 400, 520, {uint8_t(120 + 20 * i), 90, 50});
        sheet("listRankName.png", 140, 570, {90, 60, 40});
        sheet("listHeadBg.png", 128, 128, {170, 150, 120});
        sheet("roomlist_btn_tab.png", 380, 110, {230, 160, 60});
        sheet("roomlist_title_happy.png", 300, 90, {250, 220, 120});
        sheet("roomlist_box.png", 220, 160, {200, 120, 40});
        sheet("10001.png", 80, 80, {250, 240, 160});
        sheet("Lobby2LockRoom.png", 90, 110, {80, 80, 80});
        sheet("matchInfo_other1.png", 1800, 900, {40, 60, 90});
        sheet("matchInfo_roomBg.png", 760, 300, {150, 100, 60});
        sheet("matchInfo_btn_tab.png", 300, 100, {230, 160, 60});
        sheet("matchInfo_tab_time.png", 300, 100, {250, 220, 120});
        sheet("matchInfo_title_bg.png", 700, 110, {170, 110, 50});
        sheet("matchInfo_tabBG.png", 580, 70, {120, 80, 50});
        sheet("matchInfo_line.png", 580, 6, {220, 200, 150});
        sheet("CommonListBg9.png", 960, 550, {30, 40, 70});
        sheet("invite_create_room.png", 620, 420, {180, 80, 60});
        sheet("invite_join_game.png", 620, 420, {60, 120, 180});
        sheet("invite_help.png", 100, 100, {220, 220, 80});
        sheet("invite_title.png", 320, 90, {250, 230, 160});
        // Half the 1920 x 1080 design canvas in both directions, so one captured pixel covers two
        // design points. capture() expects this very size.
        director()->getOpenGLView()->setFrameSize(960, 540);
        // The renderer is in place before the scene runs, and the fixture keeps a share of it
        // because drawn() reads the layout from it.
        renderer = eng::CairoRenderer::installAsFrameSource();
        runScene();
    }
    eng::Scene* scene() { return director()->getRunningScene(); }
    void TearDown() override {
        // Cleared before the base fixture goes down, so that a later test does not capture through
        // this test's renderer.
        eng::ScreenCapture::setFrameSource(nullptr);
        GameFixture::TearDown();
    }

    // Writes a one-colour PNG below resRoot(), at the path the game code asks for.
    void art(const std::string& relative, int w, int h, Rgb c) {
        std::string path = resRoot() + relative;
        // libpng does not create directories, so the parent has to exist before the write.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The simplified libpng interface wants the structure zeroed and its version set before
        // any call.
        png_image img{};
        img.version = PNG_IMAGE_VERSION;
        img.width = png_uint_32(w);
        img.height = png_uint_32(h);
        img.format = PNG_FORMAT_RGB;
        // Three bytes a pixel with no padding between rows: the 580 by 6 line takes 10440 bytes.
        // The sides are widened to size_t before they are multiplied, so the product is not worked
        // out in int.
        std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 3);
        for (size_t i = 0; i < pixels.size(); i += 3) {
            pixels[i] = c.r;
            pixels[i + 1] = c.g;
            pixels[i + 2] = c.b;
        }
        // The second zero is the row stride and means tightly packed rows, which is how the buffer
        // was filled. A failed assertion leaves this helper alone; SetUp goes on to the next
        // picture.
        ASSERT_TRUE(png_image_write_to_file(&img, path.c_str(), 0, pixels.data(), 0, nullptr)) << path;
    }
    // Makes a picture of its own for one sprite frame, where the game would cut it from a shared
    // sheet. The frame covers the whole picture and is cached under the bare name, without the
    // "sheet/" folder, since windows look frames up by that name.
    void sheet(const std::string& name, int w, int h, Rgb c) {
        std::string file = "sheet/" + name;
        art(file, w, h, c);
        eng::SpriteFrame* f = eng::SpriteFrame::create(resRoot() + file, eng::Rect(0, 0, float(w), float(h)));
        ASSERT_TRUE(f) << name;
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(f, name);
    }

    // Captures the screen and returns the number of distinct colours, copying the picture to
    // DDZ_SHOT_DIR when that is set.
    size_t capture(const std::string& name) {
        // Half a second passes first, so a window that has just been added gets its layout and
        // opening moves done before it is pictured.
        stepSeconds(0.5f);
        eng::ScreenCapture::captureScreen(name + ".png");
        // The request is followed by one more step, so that a frame is drawn for the capture
        // before the file is read.
        step();
        std::string path = eng::FileUtils::getInstance()->getWritablePath() + name + ".png";
        png_image img{};
        img.version = PNG_IMAGE_VERSION;
        // A missing or unreadable picture gives 0 colours, which fails the callers' check for more
        // than 8.
        if (!png_image_begin_read_from_file(&img, path.c_str())) return 0;
        img.format = PNG_FORMAT_RGB;
        // The size depends on the format, so the RGB format has to be set after the header is read
        // and before this line. A 960 x 540 picture needs 1555200 bytes.
        std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(img));
        if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) return 0;
        // These are EXPECT checks because ASSERT can be used only in functions that return void,
        // and this one returns the count.
        EXPECT_EQ(img.width, 960u);
        EXPECT_EQ(img.height, 540u);
        // Each pixel is packed into one number, red highest: {38, 52, 96} becomes 0x263460. The
        // set drops repeats, so its size is the number of distinct colours.
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 2 < pixels.size(); i += 3)
            colours.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
        // The directory must exist already: copy_file does not create it, and this form throws
        // when it cannot copy. A picture left from an earlier run is replaced.
        if (const char* dir = std::getenv("DDZ_SHOT_DIR"))
            std::filesystem::copy_file(path, std::string(dir) + "/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        return colours.size();
    }

    // What the last capture drew, in design points of the 1920 x 1080 canvas.
    test::DrawnLayout drawn() const { return test::DrawnLayout(*renderer, eng::Size(1920, 1080)); }
    // Expected texts come from the same string tables as the game's, so a change of wording there
    // does not break a test.
    static std::string text(const std::string& key, const std::string& section) {
        return ZQXMLManager::getInstance()->getZQStringFromXML(key, section);
    }
    // Searches depth first, the node itself before its children, and returns the first label whose
    // text matches exactly, or null. The root is used unchecked, so it must not be null.
    static eng::Label* labelShowing(eng::Node* root, const std::string& shown) {
        if (auto* label = dynamic_cast<eng::Label*>(root))
            if (label->getString() == shown) return label;
        for (eng::Node* child : root->getChildren())
            if (eng::Label* found = labelShowing(child, shown)) return found;
        return nullptr;
    }
    // The button under the tag among the window's buttons (other nodes share the small tags).
    static ZQTouchSprite* button(eng::Node* root, int tag) {
        // The first match in depth-first order wins, so the root given decides which window is
        // searched. Tag 2 is the fast-start button under the chooser but the award tab under the
        // match dialog.
        if (auto* b = dynamic_cast<ZQTouchSprite*>(root))
            if (b->getTag() == tag) return b;
        for (eng::Node* child : root->getChildren())
            if (ZQTouchSprite* found = button(child, tag)) return found;
        return nullptr;
    }

    std::shared_ptr<eng::CairoRenderer> renderer;
};

// The rooms of the classic chooser, shown by their names.
const char* const kRoomNames[] = {"新手场", "初级场", "中级场", "高级场"};

// Opens the classic chooser with four rooms. open() fills names and cells side by side, so
// names[i] lies in cells[i].
class RoomChooserScreen : public RoomScreens {
protected:
    void open() {
        auto* rooms = new std::vector<GameRoom*>();
        for (int i = 0; i < 4; ++i) {
            auto* r = new GameRoom();
            r->setGZID(10 + i);
            r->setName(kRoomNames[i]);
            r->setFortuneBase(100 * (i + 1));
            // The entry grows with the square of the room's place: 1000, 4000, 9000 and 16000,
            // against stakes of 100, 200, 300 and 400. The different numbers keep the rooms' lines
            // distinct.
            r->setEnterFortune(1000 * (i + 1) * (i + 1));
            r->setDescription("欢乐斗地主");
            r->setLockFlag(i == 3 ? 1 : 0);
            r->setLevelMinLimit(5);
            r->setPlayType(2);
            rooms->push_back(r);
        }
        ZQDataManager::getInstance()->m_gameZone.setGameRooms(2, rooms);
        chooser = RoomListLayer::create(2);
        ASSERT_TRUE(chooser);
        scene()->addChild(chooser, 200, 1031);
        EXPECT_GT(capture("room-chooser"), 8u);
        // The first three rooms fill the list; the fourth is scrolled to.
        for (int i = 0; i < 3; ++i) {
            eng::Label* name = labelShowing(chooser, kRoomNames[i]);
            ASSERT_NE(name, nullptr) << kRoomNames[i];
            names.push_back(name);
            // The label sits on the room picture and the picture sits in the cell, hence the two
            // steps up. A node put between them would make this pick the wrong one.
            cells.push_back({name->getParent()->getParent(), std::string("the cell of ") + kRoomNames[i]});
        }
    }
    RoomListLayer* chooser = nullptr;
    std::vector<eng::Label*> names;
    std::vector<test::DrawnLayout::Element> cells;
};

TEST_F(RoomChooserScreen, RoomChooserRendersItsRoomsAndButtons) {
    open();
    // A failed assertion in open() ends open() but not the test, so the count is checked before
    // the lists are used.
    ASSERT_EQ(cells.size(), 3u);
    // The title stands on the tabs' line between them.
    drawn().expectOnScreen({{chooser->gets_lRoomTitle(), "the title"},
                            {button(chooser, 7), "the classic tab"},
                            {button(chooser, 8), "the wildcard tab"}});
    // The two tabs are held apart from each other here; the title is required to be on screen but
    // is not tested for overlap.
    drawn().expectApart({{button(chooser, 7), "the classic tab"}, {button(chooser, 8), "the wildcard tab"}});
    const std::vector<test::DrawnLayout::Element> buttons = {{button(chooser, 1), "the close button"},
                                                             {button(chooser, 2), "the fast-start button"},
                                                             {button(chooser, 3), "the prize wheel"}};
    drawn().expectOnScreen(buttons);
    drawn().expectOnScreen(cells);
    std::vector<test::DrawnLayout::Element> all = cells;
    all.insert(all.end(), buttons.begin(), buttons.end());
    // Cells and buttons go into one list, so a button lying on a cell is caught as well as two
    // cells or two buttons that touch.
    drawn().expectApart(all);
    for (eng::Label* name : names) {
        // Adds the room's name to any failure in this pass, as the checks are the same for all
        // three rooms.
        SCOPED_TRACE(name->getString());
        eng::Node* picture = name->getParent();
        // The name lies on the picture by design, so these two are checked for being on screen and
        // not for being apart.
        drawn().expectOnScreen({{picture, "the room picture"}, {name, "the room's name"}});
        // The name stands above the stake, the entry and the description.
        for (eng::Node* line : picture->getChildren())
            if (auto* other = dynamic_cast<eng::Label*>(line); other && other != name) {
                EXPECT_TRUE(drawn().apart(name, other, "the name and " + other->getString()));
            }
    }
}

// Opens the dialog of one timed match above the match chooser. The pointers stay null when open()
// stops early or a search finds nothing.
class MatchDialogScreen : public RoomScreens {
protected:
    void open() {
        auto* timed = new std::vector<MatchRoom*>();
        auto* m = new MatchRoom();
        // The id 31 and the begin type 2 are the pair that createWithData(2, 31) asks for below.
        // The list is also stored under 2, so all of them have to change together.
        m->setMatchID(31);
        m->setBeginType(2);
        m->setMatchName("晚间金币赛");
        m->setMatchTime("20:00");
        // 240 seconds is 4 minutes and 0 seconds, and the tests look for that as "04分00秒". The
        // capture lets about half a second pass, so adding much more waiting to open() could move
        // the text on.
        m->setWaitTime(240);
        m->setEntryFortune(2000);
        timed->push_back(m);
        ZQDataManager::getInstance()->m_gameZone.setMatchRooms(2, timed);
        RoomListLayer* chooser = RoomListLayer::create(1);
        ASSERT_TRUE(chooser);
        scene()->addChild(chooser, 200, 1003);
        dialog = MatchInfoDialog::createWithData(2, 31);
        ASSERT_TRUE(dialog);
        // The dialog hangs on the chooser under the chooser's own tag for it, and updateInfo()
        // follows before the capture so that the picture shows the match's data.
        chooser->addChild(dialog, 300, RoomListLayer::kMatchDialogTag);
        dialog->updateInfo();
        EXPECT_GT(capture("match-dialog"), 8u);
        // The expected line is built from the window's own format and the dialog's name for grade
        // 0. The match above is given no grade.
        grade = labelShowing(dialog, ZQXMLManager::getInstance()->formatZQString("matchInfo_enterLevelFmt", "RoomListLayer",
                                                                                  dialog->getOfficeGradeName(0)));
        signUp = button(dialog, MatchInfoDialog::kSignUpButtonTag);
    }
    MatchInfoDialog* dialog = nullptr;
    eng::Label* grade = nullptr;
    ZQTouchSprite* signUp = nullptr;
};

TEST_F(MatchDialogScreen, MatchDialogRendersItsPagesAndStatus) {
    open();
    // Stops here when open() gave up early, since the searches below would go through a null
    // dialog.
    ASSERT_NE(dialog, nullptr);
    eng::Label* name = labelShowing(dialog, "晚间金币赛");
    ASSERT_NE(name, nullptr);
    eng::Label* status = labelShowing(dialog, "04分00秒");
    ASSERT_NE(status, nullptr);
    const std::vector<test::DrawnLayout::Element> top = {{name->getParent(), "the title"},
                                                         {dialog->getpClose(), "the close button"},
                                                         {button(dialog, 2), "the award tab"},
                                                         {button(dialog, 3), "the rules tab"}};
    drawn().expectOnScreen(top);
    drawn().expectApart(top);
    // The right panel's lines: the two headers, the time left, the fee and the grade.
    std::vector<test::DrawnLayout::Element> lines;
    // Takes the visible labels that share the status text's parent and skips hidden ones and
    // labels nested deeper. A new visible label on that panel changes the count of five.
    for (eng::Node* n : status->getParent()->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(n))
            if (label->isVisible()) lines.push_back({label, label->getString()});
    ASSERT_EQ(lines.size(), 5u);
    drawn().expectOnScreen(lines);
    drawn().expectApart(lines);
    drawn().expectOnScreen({{signUp, "the sign-up button"}, {grade, "the grade line"}});
    // The grade line is left out: it must be on screen together with the button, but the two are
    // not required to be apart.
    for (const auto& line : lines)
        if (line.first != grade) {
            EXPECT_TRUE(drawn().apart(signUp, line.first, "the sign-up button and " + line.second));
        }
    for (const auto& element : top) EXPECT_TRUE(drawn().apart(signUp, element.first, "the sign-up button and " + element.second));
}

TEST_F(MatchDialogScreen, MatchDialogIsAMediumFrameWithItsTitleFromThePlatesCentre) {
    open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getOpacity(), 200) << "the medium frame's dim";
    eng::Label* name = labelShowing(dialog, "晚间金币赛");
    ASSERT_NE(name, nullptr);
    eng::Node* plate = name->getParent();
    eng::Size ps = plate->getContentSize();
    // The middle is taken in the plate's own space and then turned into world points, the units
    // boxOf() answers in. For a plate of 700 by 110 the local point is (350, 55).
    eng::Vec2 centre = plate->convertToWorldSpace(eng::Vec2(ps.width / 2, ps.height / 2));
    eng::Rect box = drawn().boxOf(name);
    // It is the left edge of the name that meets the middle, not its centre. One design point of
    // play is half a captured pixel.
    EXPECT_NEAR(box.getMinX(), centre.x, 1.f) << "the name starts at the plate's middle";
    // World y grows upwards, so a greater y means higher on the screen.
    EXPECT_GT(box.getMidY(), centre.y) << "and stands above it";
    ASSERT_NE(dialog->getpListView(), nullptr);
    EXPECT_TRUE(dialog->getpListView()->isBackGroundImageScale9Enabled()) << "the award rows' list stretches its background";
}

// Covers the private-room window and the join form opened from it. open() has to come before
// openJoinForm(), which uses the window it made.
class PrivateRoomScreen : public RoomScreens {
protected:
    void open() {
        eng::UserDefault::getInstance()->setStringForKey("InviteLimit1", "1");
        window = InviteFightLayer::create();
        ASSERT_TRUE(window);
        scene()->addChild(window, 200, 1004);
        EXPECT_GT(capture("private-room"), 8u);
        // Picks the plate by kind: a plain sprite on the background that is not a touch sprite.
        // The loop does not stop at a match, so with several such sprites the last one is taken.
        for (eng::Node* n : window->getpBg()->getChildren())
            if (dynamic_cast<eng::Sprite*>(n) && !dynamic_cast<ZQTouchSprite*>(n)) plate = n;
    }
    // Takes a second capture, and from then on drawn() describes the screen with the form on it.
    void openJoinForm() {
        window->showCreateJoinGame();
        EXPECT_GT(capture("private-room-join"), 8u);
        form = dynamic_cast<CommDialog*>(window->getChildByTag(InviteFightLayer::kJoinFormTag));
        // Without the form, box and caption stay null and the test's own assertion on form reports
        // it.
        if (!form) return;
        // The password box is a grandchild of the form's background, so each child is asked for it
        // by tag.
        for (eng::Node* n : form->getpBg()->getChildren())
            if (eng::Node* b = n->getChildByTag(InviteFightLayer::kPasswordBoxTag)) box = b;
        caption = labelShowing(form, text("invite_join_psw", "RoomListLayer"));
    }
    InviteFightLayer* window = nullptr;
    eng::Node* plate = nullptr;
    CommDialog* form = nullptr;
    eng::Node* box = nullptr;
    eng::Label* caption = nullptr;
};

TEST_F(PrivateRoomScreen, PrivateRoomWindowRendersItsFourButtons) {
    open();
    ASSERT_NE(window, nullptr);
    const std::vector<test::DrawnLayout::Element> view = {{plate, "the title plate"},
                                                          {button(window, 1), "the create button"},
                                                          {button(window, 2), "the join button"},
                                                          {button(window, 3), "the rules button"},
                                                          {window->getpClose(), "the close button"}};
    std::vector<test::DrawnLayout::Element> all = view;
    all.push_back({button(window, 4), "the record button"});
    drawn().expectOnScreen(all);
    drawn().expectApart(all);

    // The window's own checks are finished before this call, because the capture inside it
    // replaces the picture they read.
    openJoinForm();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(box, nullptr);
    const std::vector<test::DrawnLayout::Element> join = {
        {labelShowing(form, text("title_join_inroom", "Other")), "the form's title"},
        {caption, "the password caption"},
        {box, "the password box"},
        {labelShowing(form, text("invite_join_game_tips1", "RoomListLayer")), "the first hint"},
        {labelShowing(form, text("invite_join_game_tips2", "RoomListLayer")), "the second hint"},
        {form->getmMidBtn(), "the confirm button"},
        {form->getmClose(), "the form's close button"}};
    drawn().expectOnScreen(join);
    drawn().expectApart(join);
}

}  // namespace
