// The leaderboard's views and buttons, the award dialog, the share cards and the settings and help
// windows as the player sees and touches them.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/PlayerObj.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BoardsPayloads.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Data/UserData.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Mail/AboutLayer.h"
#include "View/Mail/KefuLayer.h"
#include "View/Mail/MailLayer.h"
#include "View/Mail/NoticeLayer.h"
#include "View/Mail/SetLayer.h"
#include "View/Mail/VersonUpdateLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/RankLayer.h"
#include "View/Rank/RankShareLayer.h"
#include "View/Rank/ShareLayer.h"
#include "View/Rank/TopAwardInfoDialog.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

using namespace boardstest;

// Drives the leaderboard, share, settings, help and service windows over a running lobby, through
// delivered replies, real touches and direct calls to their handlers. A bare node that carries
// only a tag stands in for a pressed button, because the handlers are called with a node and tell
// buttons apart by tag. Results are read from the nodes and from what the fakes record: requests
// sent, host calls, audio calls and stored keys. Those records pile up, so tests clear them before
// the step they examine.
eng::Node* tagged(int tag) {
    eng::Node* node = eng::Node::create();
    node->setTag(tag);
    return node;
}

class BoardsWindows : public test::GameFixture {
protected:
    // The id is set before the lobby is built, and later tests look for this 31 in the number
    // lines of the windows.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        // The lobby's hub hands the windows their replies.
        runScene(LobbyScene::create());
    }
    // The window is put under the lobby's leaderboard tag first and the page delivered after, so
    // the reply fills this window. The scene owns it, so the pointer is good only while it stays
    // there or something else holds it. A test that opens several boards removes each one before
    // the next, which keeps the tag unique.
    RankLayer* board(const test::PayloadWriter& page) {
        auto* w = RankLayer::create();
        scene()->addChild(w, 200, LobbyTag::Leaderboards);
        deliver(kTopScore, page);
        return w;
    }
    // The three award lines are followed by the third holder's name, so a test also sees whether
    // that name is cleared when there is no third holder.
    std::vector<std::string> topThree(RankLayer* w) {
        return {w->getFirst_txt()->getString(), w->getSecond_txt()->getString(), w->getThird_txt()->getString(),
                w->getThird_nick_txt()->getString()};
    }
};

TEST_F(BoardsWindows, TheTopThreeFollowTheHoldersAndMoreThanThreeShowTheFirstThree) {
    // A page without holders comes first: it must show the line about no previous leaders, hide
    // the first name's background and draw no figures.
    RankLayer* w = board(boardPage(1, 5, 1, 5, 0));
    ASSERT_NE(w, nullptr) << "the board window";
    EXPECT_EQ(w->getRank_title_txt()->getString(), "暂无上期榜首");
    EXPECT_FALSE(w->getFirst_nick_bg()->isVisible());
    EXPECT_TRUE(w->getmIconNodes().empty());
    const std::vector<Holder> four = {{1, "a", "1", "A"}, {2, "b", "2", "B"}, {3, "c", "3", "C"}, {4, "d", "4", "D"}};
    struct Case {
        size_t holders;
        std::vector<std::string> texts;
        size_t figures;
    };
    // With two holders the third line and name must be empty strings; with four the result equals
    // that for three.
    const Case cases[] = {
        {2, {"第一名：A", "第二名：B", "", ""}, 2},
        {3, {"第一名：A", "第二名：B", "第三名：C", "c"}, 3},
        {4, {"第一名：A", "第二名：B", "第三名：C", "c"}, 3},
    };
    for (const Case& c : cases) {
        // Takes the first so many holders of the list of four. All cases reuse one window, so
        // texts left by an earlier page would show up as a mismatch.
        deliver(kTopScore, boardPage(2, 5, 1, 0, 0, std::vector<Holder>(four.begin(), four.begin() + long(c.holders))));
        EXPECT_EQ(topThree(w), c.texts) << c.holders << " holders";
        EXPECT_EQ(w->getmIconNodes().size(), c.figures) << c.holders << " holders";
        EXPECT_TRUE(w->getFirst_nick_bg()->isVisible());
    }
    // Four holders after a board of one: the first three, never what the other board left.
    deliver(kTopScore, boardPage(3, 5, 1, 0, 0, {{1, "z", "", "Z"}}));
    // If the page before were not fully replaced, the first line would still name "Z".
    deliver(kTopScore, boardPage(4, 5, 1, 0, 0, four));
    EXPECT_EQ(topThree(w).at(0), "第一名：A");
    // The first holder's name in red, the second's and third's in white.
    const struct {
        const eng::Label* nick;
        eng::Color4B colour;
    } nicks[] = {{w->getFirst_nick_txt(), eng::Color4B(246, 48, 28, 255)},
                 {w->getSecond_nick_txt(), eng::Color4B(255, 255, 255, 255)},
                 {w->getThird_nick_txt(), eng::Color4B(255, 255, 255, 255)}};
    // The sum is worked out before the output operator, so the message counts places from 1.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(nicks[i].nick->getTextColor(), nicks[i].colour) << "place " << i + 1;
}

TEST_F(BoardsWindows, TheOwnPlaceDecidesTheStartButtonAndTheBoardIcon) {
    struct Case {
        int type, myNo;
        bool start, bright;
        std::string line;
    };
    // Own place 0 means not on the board: the icon is dull and the line says so. Any other place
    // lights the icon. The start button is hidden for the first place on board 1 and for place 2
    // on board 9, but stays for place 2 on board 2.
    const Case cases[] = {{1, 0, true, false, "我的排名：未上榜"},
                          {1, 1, false, true, "我的排名：1"},
                          {2, 2, true, true, "我的排名：2"},
                          {9, 2, false, true, "我的排名：2"}};
    for (const Case& c : cases) {
        RankLayer* w = board(boardPage(c.type, 5, 1, 3, c.myNo));
        ASSERT_NE(w, nullptr) << "the board window";
        EXPECT_EQ(w->getBtn_start()->isVisible(), c.start) << c.type << "/" << c.myNo;
        EXPECT_EQ(w->getBtn_medal_icon()->isBright(), c.bright) << c.type << "/" << c.myNo;
        EXPECT_EQ(w->getCur_rank()->getString(), c.line);
        EXPECT_FALSE(w->getmShare()->isVisible()) << "no view shows the share button";
        // Removed so that the next board in the loop is the only one under the leaderboard tag.
        w->removeFromParent();
    }
}

TEST_F(BoardsWindows, MatchScoresSplitIntoThreeColumnsOrNone) {
    struct Case {
        std::string score;
        std::vector<std::string> cols;
    };
    // The columns are filled only when the score gives three parts. An empty part at the start
    // counts, so ",a,b" fills the second and third column, but one at the end does not, so "a,b,"
    // is treated like "a,b" and leaves all three empty.
    const Case cases[] = {{"a,b,c", {"a", "b", "c"}}, {"a,b", {"", "", ""}}, {"a,b,c,d", {"", "", ""}},
                          {",a,b", {"", "a", "b"}},   {"a,b,", {"", "", ""}}};
    for (const Case& c : cases) {
        RankLayer* w = board(boardPage(9, 1, 1, 1, 0, {}, {}, 3, c.score));
        ASSERT_NE(w, nullptr) << "the board window";
        // The labels are not children of the list item itself but of its first child, under the
        // names column1 to column3.
        eng::Node* row = test::found(w->listOf(9)->getItem(0), "item 0 of the list")->getChildren().at(0);
        std::vector<std::string> cols;
        for (int i = 1; i <= 3; ++i)
            cols.push_back(test::found(dynamic_cast<eng::Label*>(row->getChildByName("column" + std::to_string(i))), "the column's label")->getString());
        EXPECT_EQ(cols, c.cols) << c.score;
        EXPECT_EQ(row->getChildByName("vip"), nullptr) << "no VIP badge on the match board";
        w->removeFromParent();
    }
}

TEST_F(BoardsWindows, ButtonsStartPlayAskTheShopOrShowTheTip) {
    // The zone must be stored before the start button is pressed, as the request is expected to
    // carry it.
    eng::UserDefault::getInstance()->setIntegerForKey("last_gameZID_key", 7);
    RankLayer* w = board(boardPage(1, 5, 1, 5, 3));
    ASSERT_NE(w, nullptr) << "the board window";
    // Drops whatever opening the board has sent, so the count of one below belongs to the button
    // alone.
    clearRequests();
    w->onTouchSpritePree(test::found(tagged(RankLayer::kStart), "the node tagged RankLayer::kStart"));
    ASSERT_EQ(requestsOf(0x060110).size(), 1u);
    test::PayloadReader hall = requestsOf(0x060110)[0].reader();
    // Reads past the first number without checking it. Fields have to be read in the order they
    // were written, or the next two values would be wrong.
    hall.readInt();
    EXPECT_EQ(hall.readChar(), 2);
    EXPECT_EQ(hall.readInt(), 7) << "the stored zone";

    w->onTouchSpritePree(test::found(tagged(RankLayer::kMedal), "the node tagged RankLayer::kMedal"));
    eng::Node* tip = w->getmBg()->getChildByTag(RankLayer::kTipTag);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(test::showsText(tip, "日榜称号"));
    // The second press comes one second after the first. The bubble must then be gone 3.1 seconds
    // after that second press.
    stepSeconds(1.0f);
    w->onTouchSpritePree(test::found(tagged(RankLayer::kMedal), "the node tagged RankLayer::kMedal"));
    int bubbles = 0;
    // Each comparison adds 0 or 1, so two bubbles alive at once would give 2.
    for (eng::Node* c : w->getmBg()->getChildren()) bubbles += c->getTag() == RankLayer::kTipTag;
    EXPECT_EQ(bubbles, 1) << "a second press replaces the bubble";
    stepSeconds(3.1f);
    EXPECT_EQ(w->getmBg()->getChildByTag(RankLayer::kTipTag), nullptr);

    // The same window switches to board 4. The press below then removes it from the scene, so w
    // must not be used after that.
    deliver(kTopScore, boardPage(4, 5, 1, 5, 3));
    clearRequests();
    w->onTouchSpritePree(test::found(tagged(RankLayer::kStart), "the node tagged RankLayer::kStart"));
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::Leaderboards), nullptr) << "the wealth board's start closes it";
    EXPECT_EQ(requestsOf(0x640101).size(), 1u) << "and asks the charge centre";
}

TEST_F(BoardsWindows, ARowOpensItsPlayersProfileAndTheLoadingRowNothing) {
    RankLayer* w = board(boardPage(9, 35, 1, 10, 0));
    ASSERT_NE(w, nullptr) << "the board window";
    // The page holds ten rows, at indices 0 to 9, out of a longer list. Scrolling to the bottom
    // adds the loading row behind them at index 10.
    w->listviewScrollEvent(nullptr, eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM);
    eng::ui::ListView* list = w->listOf(9);
    // The selection is set by hand because the click handler is called directly, without a touch
    // that would choose a row.
    list->setCurSelectedIndex(10);
    w->listItemClick(list, eng::ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::Profile), nullptr) << "the loading row";
    // Index 6 is an ordinary row, and the same handler must now open a profile.
    list->setCurSelectedIndex(6);
    w->listItemClick(list, eng::ui::ListView::EventType::ON_SELECTED_ITEM_END);
    eng::Node* profile = scene()->getChildByTag(LobbyTag::Profile);
    ASSERT_NE(profile, nullptr) << "the node tagged LobbyTag::Profile";
    ASSERT_NE(dynamic_cast<UserInfoLayer2*>(profile), nullptr);
    EXPECT_EQ(profile->getLocalZOrder(), 300);
}

TEST_F(BoardsWindows, TheAwardDialogClosesOnATapWhollyOutsideItsFrame) {
    // The art gives the frame its real size, so that its middle and the point (5, 5) are clearly
    // inside and outside.
    writeArt("res/Images/Common/CommonDialogBg.png", 1255, 715);
    auto* d = TopAwardInfoDialog::create(6, 5, "周", {{3, 3, "A"}, {4, 10, "B"}});
    // The closing tap takes the dialog off the scene, and this reference keeps it alive so that
    // its parent can still be read afterwards.
    eng::RefPtr<TopAwardInfoDialog> held(d);
    scene()->addChild(d, 1000);
    stepSeconds(0.5f);
    EXPECT_EQ(test::found(findNamed(d, "awardList"), "the node awardList")->getChildrenCount() > 0, true);
    const eng::Rect frame = d->getpBg()->getBoundingBox();
    const eng::Vec2 inside(frame.getMidX(), frame.getMidY());
    const eng::Vec2 outside(5, 5);
    // Ending outside is not enough to close it: the touch must also have begun outside, as the tap
    // below does.
    dragFrom(inside, outside);
    EXPECT_NE(d->getParent(), nullptr) << "a touch that starts inside stays";
    tapAt(outside);
    EXPECT_EQ(d->getParent(), nullptr);
    EXPECT_EQ(TopAwardInfoDialog::ruleText(9, 5, "x"), "") << "the match board has no rule text";
    // The one count of 5 appears twice in the sentence, once for the rewarded places and once for
    // the total, and the third argument is the word for the period.
    EXPECT_EQ(TopAwardInfoDialog::ruleText(1, 5, "周"), "日榜每周结算，前5名有奖励，共5个名次");
}

TEST_F(BoardsWindows, TheBoardShareCardShowsEveryPlaceOrOneBoardAndNeverClosesOnATap) {
    // This card must be built before a rank record is stored further down, as it covers the case
    // without one.
    RankShareLayer* none = RankShareLayer::create(5, 1, "", "");
    EXPECT_EQ(countNamed(none, "placeLine"), 0) << "without a record: the single card";
    EXPECT_FALSE(test::showsText(none, "第-1名"));
    auto* record = new GameInfoData();
    record->autorelease();
    // Goes through six setters as member pointers, which works because they share one signature,
    // and gives every board place 4. Six places make the six lines expected next.
    for (auto set : {&GameInfoData::setDailyWinTop, &GameInfoData::setQuarterWinTop, &GameInfoData::setOfficeGradeTop,
                     &GameInfoData::setWealthTop, &GameInfoData::setVipTop, &GameInfoData::setCharmTop})
        (record->*set)(4);
    UserData::getInstance()->setGameInfoRank(record);
    RankShareLayer* full = RankShareLayer::create(5, 1, "", "");
    EXPECT_EQ(countNamed(full, "placeLine"), 6);
    EXPECT_TRUE(test::showsText(full, "赛季第4名"));
    // One missing place is enough to fall back from the full card to the single one. The change is
    // made on the record that was handed over, so the next card sees it.
    record->setVipTop(-1);
    RankShareLayer* single = RankShareLayer::create(5, 1, "", "");
    EXPECT_EQ(countNamed(single, "placeLine"), 0);
    EXPECT_FALSE(test::showsText(single, "我在VIP榜排名第-1名！")) << "no place is not a place";

    // With two parts in the text the star and the honour picture appear. With "3" alone, as in the
    // second card, the star is missing but the caption still shows.
    RankShareLayer* honour = RankShareLayer::create(0, 2, "3,30005", "新荣誉");
    EXPECT_NE(findNamed(honour, "star"), nullptr);
    EXPECT_NE(findNamed(honour, "honour"), nullptr);
    EXPECT_TRUE(test::showsText(honour, "新荣誉"));
    RankShareLayer* bare = RankShareLayer::create(0, 2, "3", "新荣誉");
    EXPECT_EQ(findNamed(bare, "star"), nullptr);
    EXPECT_TRUE(test::showsText(bare, "新荣誉"));
    eng::RefPtr<RankShareLayer> held(honour);
    scene()->addChild(honour, 1000);
    stepSeconds(0.5f);
    // The same kind of tap that closes the award dialog must leave this card in place.
    tapAt(eng::Vec2(5, 5));
    EXPECT_NE(honour->getParent(), nullptr);
}

TEST_F(BoardsWindows, TheQrCodeHidesForItsChannelOnBothCards) {
    for (int sp : {0, 1009}) {
        // The value is set before the cards of this round are created. Only 1009 hides the code
        // and its caption; 0 keeps both.
        eng::Configuration::getInstance()->setValue("game.sp", eng::Value(sp));
        // The casts give both entries one type, without which the braced list could not be looped
        // over.
        for (eng::Node* card : {static_cast<eng::Node*>(ShareLayer::create(nullptr)),
                                static_cast<eng::Node*>(RankShareLayer::create(1, 2, "", ""))}) {
            EXPECT_EQ(test::found(findNamed(card, "qrCode"), "the node qrCode")->isVisible(), sp != 1009) << sp;
            EXPECT_EQ(test::found(findNamed(card, "qrCaption"), "the node qrCaption")->isVisible(), sp != 1009) << sp;
        }
    }
}

TEST_F(BoardsWindows, TheGenericCardTakesTheCaptureOrTheDescriptionAndHidesItsNode) {
    // No file may exist at this path when the first card is created, since that card has to fall
    // back to the description.
    const std::string capture = eng::FileUtils::getInstance()->getWritablePath() + "JXscreenshot.png";
    ShareLayer* missing = ShareLayer::create(capture, nullptr);
    EXPECT_NE(findNamed(missing, "description"), nullptr) << "no capture yet";
    EXPECT_EQ(findNamed(missing, "picture"), nullptr);

    test::writePng(capture, 1000, 540);
    // Stands for the window behind the card, which is hidden while the card shows and must come
    // back afterwards.
    eng::Node* profile = eng::Node::create();
    scene()->addChild(profile);
    ShareLayer* card = ShareLayer::create(capture, profile);
    eng::Node* picture = findNamed(card, "picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(findNamed(card, "description"), nullptr);
    // The picture is fitted to a width of 964: a capture 1000 wide gets the scale 0.964.
    EXPECT_FLOAT_EQ(picture->getScaleX(), 964.0f / 1000.0f);
    EXPECT_FALSE(profile->isVisible());
    scene()->addChild(card, 1000);
    step();
    // Leaving the scene is what brings the node back, and no further step is needed before the
    // check.
    card->removeFromParent();
    EXPECT_TRUE(profile->isVisible()) << "shown again when the card goes";

    // The node's owner takes it away while the card is open: the card leaves it alone.
    eng::RefPtr<eng::Node> gone(eng::Node::create());
    scene()->addChild(gone.get());
    ShareLayer* over = ShareLayer::create(gone.get());
    scene()->addChild(over, 1000);
    step();
    // The order is the point of this part: the node leaves first and the card second, so the card
    // must notice that the node is no longer on a scene.
    gone->removeFromParent();
    over->removeFromParent();
    EXPECT_FALSE(gone->isVisible()) << "a node removed meanwhile is not shown again";

    // The card holds the node's only reference once its owner lets it go: leaving touches no freed node.
    eng::Node* dropped = eng::Node::create();
    scene()->addChild(dropped);
    ShareLayer* holder = ShareLayer::create(dropped);
    scene()->addChild(holder, 1000);
    step();
    // From here the raw pointer is usable only through the card's reference. The two checks that
    // follow depend on it, and after the card is removed the node must not be touched.
    dropped->removeFromParent();
    EXPECT_EQ(dropped->getParent(), nullptr);
    EXPECT_FALSE(dropped->isVisible());
    holder->removeFromParent();
    step();

    // Overwrites the file at the same path. A texture cached from the first capture would give
    // 0.964 again, while the new width gives about 0.502.
    test::writePng(capture, 1920, 1080);
    ShareLayer* again = ShareLayer::create(capture, nullptr);
    EXPECT_FLOAT_EQ(test::found(findNamed(again, "picture"), "the node picture")->getScaleX(), 964.0f / 1920.0f) << "the new capture, not the cached one";
}

// The head sits inside its frame at the draw order each card gives it: 2 on the generic card, 4 on
// the board card.
TEST_F(BoardsWindows, EachShareCardDrawsTheHeadInItsFrameAtItsOwnOrder) {
    // The cards are made inside the loop through functions, so each is built under its own trace
    // name.
    const struct {
        const char* card;
        std::function<eng::Node*()> make;
        int headZ;
    } cards[] = {{"generic", [] { return ShareLayer::create(nullptr); }, 2},
                 {"board", [] { return RankShareLayer::create(1, 1, "", ""); }, 4}};
    for (const auto& c : cards) {
        SCOPED_TRACE(c.card);
        eng::Node* box = findNamed(test::found(c.make(), "the card"), "infoBox");
        ASSERT_NE(box, nullptr);
        eng::Node* frame = nullptr;
        // The frame has no name to look up, so it is recognised as a child at draw order 1 that
        // has children itself. If several match, the last one is taken.
        for (eng::Node* child : box->getChildren())
            if (child->getLocalZOrder() == 1 && !child->getChildren().empty()) frame = child;
        ASSERT_NE(frame, nullptr) << "the head frame";
        ASSERT_EQ(frame->getChildrenCount(), 1u);
        EXPECT_EQ(frame->getChildren().at(0)->getLocalZOrder(), c.headZ);
    }
}

TEST_F(BoardsWindows, TheSettingsSwitchesStoreTheirKeysAndDriveTheHallMusic) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    SetLayer* set = SetLayer::create(true);
    scene()->addChild(set, 200);
    // The switches are gathered in tree order, which makes index 0 the game sound and index 1 the
    // background music. Adding them to the window in another order would swap the two below.
    std::vector<eng::ui::CheckBox*> switches;
    // The function is stored in a named std::function because it calls itself for every child.
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
        if (auto* c = dynamic_cast<eng::ui::CheckBox*>(n)) switches.push_back(c);
        for (eng::Node* child : n->getChildren()) walk(child);
    };
    walk(set);
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_TRUE(switches[0]->isSelected()) << "no stored keys: both on";
    EXPECT_TRUE(switches[1]->isSelected());
    EXPECT_TRUE(test::showsText(set, "V 1.0.0"));
    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();
    // Forgets earlier audio calls, so the counts below start from zero.
    audio->clearRecord();

    set->gameSoundSetCallBack(switches[0], eng::ui::CheckBox::EventType::UNSELECTED);
    // The default passed to the read is the opposite of the expected value, so the check passes
    // only if the key was really stored.
    EXPECT_FALSE(store->getBoolForKey("game_music_key", true));
    set->backgroundSetCallBack(switches[1], eng::ui::CheckBox::EventType::SELECTED);
    EXPECT_TRUE(store->getBoolForKey("bg_music_key", false));
    EXPECT_TRUE(audio->recordsOf("playBackgroundMusic").empty()) << "the hall music is missing: silence";
    set->backgroundSetCallBack(switches[1], eng::ui::CheckBox::EventType::UNSELECTED);
    EXPECT_FALSE(store->getBoolForKey("bg_music_key", true));
    EXPECT_TRUE(audio->recordsOf("stopBackgroundMusic").empty()) << "nothing played, nothing stopped";

    // Any file at this path will do, as only its existence matters here. With it present, the same
    // switch that was silent above must start the music.
    writeArt(SetLayer::kHallMusic, 1, 1);
    set->backgroundSetCallBack(switches[1], eng::ui::CheckBox::EventType::SELECTED);
    ASSERT_EQ(audio->recordsOf("playBackgroundMusic").size(), 1u);
    EXPECT_TRUE(audio->recordsOf("playBackgroundMusic")[0].loop);
    set->backgroundSetCallBack(switches[1], eng::ui::CheckBox::EventType::UNSELECTED);
    EXPECT_EQ(audio->recordsOf("stopBackgroundMusic").size(), 1u);

    // A newly built window has to read the stored keys. The list is cleared first because walk
    // only appends, and index 0 would otherwise still be the old switch.
    SetLayer* again = SetLayer::create(true);
    switches.clear();
    walk(again);
    EXPECT_FALSE(switches[0]->isSelected()) << "the stored choice";
}

// Each window of these menus brings the frames of its sheet when it is built and takes them away
// when it leaves, so its art is there while it shows and the memory is given back after.
TEST_F(BoardsWindows, EachMenuWindowLoadsItsSheetAndUnloadsItWhenItLeaves) {
    // The first three windows share one sheet, so the table also covers a sheet that is loaded and
    // dropped several times in a row.
    const struct {
        const char* name;
        const char* sheet;
        std::function<eng::Node*()> make;
    } windows[] = {
        {"settings", SetLayer::kSheet, [] { return SetLayer::create(true); }},
        {"service", SetLayer::kSheet, [] { return KefuLayer::create(); }},
        {"about", SetLayer::kSheet, [] { return AboutLayer::create(true); }},
        {"mail", MailLayer::kSheet, [] { return MailLayer::create(); }},
        {"notices", NoticeLayer::kSheet, [] { return NoticeLayer::create(); }},
    };
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        // The frame name differs for each window, so a frame left over from another one cannot
        // make the check pass.
        const std::string probe = std::string(w.name) + "_sheet_probe.png";
        test::writeSheet(resRoot() + w.sheet, {probe});
        eng::Node* window = test::found(w.make(), "the window");
        // Checked before the window joins the scene: loading belongs to building it, not to
        // entering.
        EXPECT_NE(frames->getSpriteFrameByName(probe), nullptr) << "built";
        scene()->addChild(window, 200);
        step();
        EXPECT_NE(frames->getSpriteFrameByName(probe), nullptr) << "shown";
        window->removeFromParent();
        // No step runs in between, so the frames must go as part of the removal itself.
        EXPECT_EQ(frames->getSpriteFrameByName(probe), nullptr) << "gone";
    }
}

TEST_F(BoardsWindows, SettingsOpensItsChildrenAndClosesOnlyOnATapOutsideItsPanel) {
    SetLayer* set = SetLayer::create(true);
    // Needed because the last tap removes the window, and its parent is read after that.
    eng::RefPtr<SetLayer> held(set);
    scene()->addChild(set, 200);
    stepSeconds(0.5f);
    // Three presses give three children at order 1000. Questions and about both open an
    // AboutLayer, hence "about" twice in the expected list.
    set->onTouchSpritePree(test::found(tagged(SetLayer::kKefu), "the node tagged SetLayer::kKefu"));
    set->onTouchSpritePree(test::found(tagged(SetLayer::kQuestions), "the node tagged SetLayer::kQuestions"));
    set->onTouchSpritePree(test::found(tagged(SetLayer::kAbout), "the node tagged SetLayer::kAbout"));
    std::vector<std::string> kinds;
    for (eng::Node* c : set->getChildren())
        if (c->getLocalZOrder() == 1000) kinds.push_back(dynamic_cast<KefuLayer*>(c) ? "kefu" : dynamic_cast<AboutLayer*>(c) ? "about" : "?");
    EXPECT_EQ(kinds, std::vector<std::string>({"kefu", "about", "about"}));
    EXPECT_TRUE(test::showsText(set, "您的编号：31"));
    EXPECT_TRUE(test::showsText(set, "您的版本：V 1.0.0"));
    // Loops over a copy, because every removal changes the window's own list of children. With the
    // children gone, the touches below meet the settings window alone.
    for (eng::Node* c : std::vector<eng::Node*>(set->getChildren().begin(), set->getChildren().end()))
        if (c->getLocalZOrder() == 1000) c->removeFromParent();
    const eng::Rect panel = set->getContentPanel()->getBoundingBox();
    // The bounding box is in the coordinates of the panel's parent, so its middle is converted
    // through that parent into a touch position. This drag begins inside the panel and ends
    // outside, and must not close the window.
    dragFrom(set->getContentPanel()->getParent()->convertToWorldSpace(eng::Vec2(panel.getMidX(), panel.getMidY())),
             eng::Vec2(2, 2));
    EXPECT_NE(set->getParent(), nullptr);
    tapAt(eng::Vec2(2, 2));
    EXPECT_EQ(set->getParent(), nullptr);
}

TEST_F(BoardsWindows, TheServiceWindowsCallButtonDialsTheConfiguredNumberAndNoOtherButtonDials) {
    KefuLayer* kefu = KefuLayer::create();
    scene()->addChild(kefu, 1000);
    // A tag next to the call button's 400 must do nothing.
    kefu->onTouchSpritePree(test::found(tagged(401), "the node tagged 401"));
    EXPECT_TRUE(fakeHost().callsOf("makePhoneCall").empty());
    kefu->onTouchSpritePree(test::found(tagged(400), "the node tagged 400"));
    // Set after the first call on the same window, so the second call shows that the number is
    // looked up at each press and not when the window is built.
    eng::Configuration::getInstance()->setValue("vexel.tavin.kefuphone", eng::Value("4008001234"));
    kefu->onTouchSpritePree(test::found(tagged(400), "the node tagged 400"));
    const std::vector<host::HostCall> calls = fakeHost().callsOf("makePhoneCall");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[0].textValue(), "4000000000") << "the number the window shows, when none is configured";
    EXPECT_EQ(calls[1].args[0].textValue(), "4008001234");
}

// The customer-service window's line showing the text, or null.
eng::Label* serviceLine(KefuLayer* kefu, const std::string& text) {
    // Looks only at direct children of the background and wants the whole text to match, so a line
    // that merely contains the text gives null.
    for (eng::Node* c : kefu->getpBg()->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(c); l && l->getString() == text) return l;
    return nullptr;
}

TEST_F(BoardsWindows, TheServiceWindowShowsThePlayersNumberAndVersionAndPutsTheMailInPlaceOfTheQQLine) {
    struct Case {
        int userId;
        const char* version;  // the configured version, or none
        std::string number, versionLine;
    };
    // The case without a version must come first, because a configured value stays for the rest of
    // the test and would replace the default 1.0.0.
    const Case cases[] = {
        {31, nullptr, "您的编号：31", "您的版本：V 1.0.0"},
        {8052, "2.4.1", "您的编号：8052", "您的版本：V 2.4.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId);
        UserData::getInstance()->setUserID(c.userId);
        if (c.version) eng::Configuration::getInstance()->setValue("vexel.tavin.version", eng::Value(c.version));
        // Built after the id and the version are set, so each round's window shows that round's
        // values.
        KefuLayer* kefu = KefuLayer::create();
        scene()->addChild(kefu, 1000);
        EXPECT_TRUE(serviceLine(kefu, c.number));
        EXPECT_TRUE(serviceLine(kefu, c.versionLine));
        eng::Label* desc = serviceLine(kefu, "遇到问题请联系客服");
        eng::Label* qq = serviceLine(kefu, "客服QQ：10000");
        eng::Label* mail = serviceLine(kefu, "客服邮箱：service@example.com");
        eng::Label* phone = serviceLine(kefu, "客服电话：400-000-0000");
        ASSERT_TRUE(desc && qq && mail && phone);
        // The QQ line still exists but is invisible, and it keeps the position that the e-mail
        // line has to share.
        EXPECT_FALSE(qq->isVisible());
        EXPECT_TRUE(mail->isVisible());
        EXPECT_FLOAT_EQ(mail->getPositionY(), qq->getPositionY()) << "the e-mail stands in the QQ line's place";
        // The step down is 1.6 times the height of the line above: with a height of 40 the e-mail
        // stands 64 below the description. The phone line follows the e-mail by the same rule.
        EXPECT_FLOAT_EQ(mail->getPositionY(), desc->getPositionY() - 1.6f * desc->getContentSize().height);
        EXPECT_FLOAT_EQ(phone->getPositionY(), mail->getPositionY() - 1.6f * mail->getContentSize().height)
            << "the phone one step below the e-mail";
        kefu->removeFromParent();
    }
}

TEST_F(BoardsWindows, TheServiceWindowsLastLineStepsDownByItsOwnHeight) {
    // One text has a line break and the other has not, so the labels differ in height and the test
    // can tell which height sets the distance.
    writeTexts("<SetLayer><string name=\"set_kefu_phone_desc\">hours</string>"
               "<string name=\"set_kefu_phone_desc2\">holidays\ntoo</string></SetLayer>");
    KefuLayer* kefu = KefuLayer::create();
    scene()->addChild(kefu, 1000);
    eng::Label* hours = serviceLine(kefu, "hours");
    eng::Label* last = serviceLine(kefu, "holidays\ntoo");
    ASSERT_TRUE(hours && last);
    ASSERT_GT(last->getContentSize().height, hours->getContentSize().height) << "two lines against one";
    // Unlike the lines above it, this one moves by its own height. If the lines were 40 and 80
    // high, the distance would be 128 and not 64.
    EXPECT_FLOAT_EQ(last->getPositionY(), hours->getPositionY() - 1.6f * last->getContentSize().height);
}

TEST_F(BoardsWindows, HelpShowsEightQuestionsAndTabsRebuildTheirPages) {
    // With false the window opens on the questions, a single list kept among the mMianzeNodes;
    // with true it opens on the about page with nine nodes.
    AboutLayer* questions = AboutLayer::create(false);
    ASSERT_EQ(questions->getmMianzeNodes().size(), 1u);
    EXPECT_EQ(test::found(dynamic_cast<eng::ui::ListView*>(questions->getmMianzeNodes()[0]), "the ListView")->getItemsCount(), 8u);
    AboutLayer* about = AboutLayer::create(true);
    EXPECT_EQ(about->getmAboutNodes().size(), 9u);
    EXPECT_TRUE(test::showsText(about, "玩家编号：31"));
    EXPECT_TRUE(test::showsText(about, "客户端版本：V1.1.0"));
    // Switching tabs must empty the node list of the page left behind as well as fill the new one.
    about->onTouchSpritePree(test::found(tagged(AboutLayer::kYinsiTab), "the node tagged AboutLayer::kYinsiTab"));
    EXPECT_TRUE(about->getmAboutNodes().empty());
    EXPECT_EQ(about->getmYinsiNodes().size(), 1u);
    EXPECT_EQ(about->getmTitle()->getString(), "隐私政策");
    // Pressing the tab that is already open builds its page again, and a page not cleared first
    // would leave two nodes.
    about->onTouchSpritePree(test::found(tagged(AboutLayer::kYinsiTab), "the node tagged AboutLayer::kYinsiTab"));
    EXPECT_EQ(about->getmYinsiNodes().size(), 1u) << "the shown tab rebuilds without leftovers";

    // The loop stops at the first multiple of three that reaches 2000, which is 667 characters or
    // 2001 bytes.
    std::string longText;
    while (longText.size() < 2000) longText += "中";  // three bytes a character
    // The long text replaces the stored one before the tab is pressed, because the page reads it
    // when it is built.
    writeTexts("<RichText><string name=\"set_mianze_txt\">" + longText + "</string></RichText>");
    about->onTouchSpritePree(test::found(tagged(AboutLayer::kMianzeTab), "the node tagged AboutLayer::kMianzeTab"));
    auto* list = dynamic_cast<eng::ui::ListView*>(about->getmMianzeNodes().at(0));
    ASSERT_NE(list, nullptr) << "the ListView";
    eng::Node* item = list->getItem(0);
    ASSERT_NE(item, nullptr) << "item 0 of the list";
    ASSERT_EQ(item->getChildrenCount(), 2u) << "2000 bytes or more: two labels";
    const std::string a = test::found(dynamic_cast<eng::Label*>(item->getChildren().at(0)), "the Label")->getString();
    const std::string b = test::found(dynamic_cast<eng::Label*>(item->getChildren().at(1)), "the Label")->getString();
    // Joining the two labels must give the text back, so nothing is lost or repeated at the cut.
    EXPECT_EQ(a + b, longText);
    // Since every character here takes three bytes, a first part whose length does not divide by
    // three would end in the middle of one.
    EXPECT_EQ(a.size() % 3, 0u) << "cut between two characters";
}

TEST_F(BoardsWindows, TheVersionWindowShowsFixedVersionsAndADisabledClaim) {
    // The configured 2.0.0 must not appear: the two version lines below are the same whatever is
    // configured.
    eng::Configuration::getInstance()->setValue("vexel.tavin.version", eng::Value(std::string("2.0.0")));
    VersonUpdateLayer* update = VersonUpdateLayer::create();
    EXPECT_TRUE(test::showsText(update, "当前版本：V1.0.0"));
    EXPECT_TRUE(test::showsText(update, "最新版本：V1.1.0"));
    EXPECT_FALSE(update->getmLingqu()->isEnabled());
    EXPECT_NE(update->getmUpdate()->getChildByName("redDot"), nullptr);
    clearRequests();
    // The button itself is passed as the sender this time, and pressing it must send no request.
    update->onTouchSpritePree(update->getmUpdate());
    EXPECT_TRUE(requests().empty());
}

}  // namespace
