// The table's panels: the in-game settings, the drop-down menu, the top bar, the task panel and the
// player information card.
#include <gtest/gtest.h>
#include "2d/Label.h"
#include "2d/Placeholders.h"
#include "2d/Scale9Sprite.h"
#include "2d/ProgressTimer.h"
#include "View/WindowTags.h"
#include "Control/Data/GameTaskListCell.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Seats/GamePlayerInfo.h"
#include "View/GameScene/Seats/GameSetLayer.h"
#include "View/GameScene/Seats/GameSetMenu.h"
#include "View/GameScene/Seats/GameTaskLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "audio/SimpleAudioEngine.h"
#include "scene/SeatsTableFixture.h"
#include "ui/ListView.h"

using namespace seatstest;

namespace {

// Adds nothing to SeatsTable; it only gives these tests a name of their own. They create a panel
// directly, attach it to the table or scene where it has to take taps or let time run, and then
// tap it or call its handlers. The results are read from the nodes' state, the stored settings,
// the toast texts and the recorded requests.
class Panels : public SeatsTable {};

TEST_F(Panels, SettingsShowTheStoredSwitchesAndStoreEachChange) {
    GameSetLayer* settings = GameSetLayer::create(false);
    ASSERT_NE(settings, nullptr);
    table->addChild(settings, 200, 150);
    step();
    // First use: effects, music and voice on, vibration off.
    EXPECT_TRUE(settings->getSwitch(GameSetLayer::kEffectsTag)->isSelected());
    EXPECT_TRUE(settings->getSwitch(GameSetLayer::kMusicTag)->isSelected());
    EXPECT_TRUE(settings->getSwitch(GameSetLayer::kVoiceTag)->isSelected());
    EXPECT_FALSE(settings->getSwitch(GameSetLayer::kVibrationTag)->isSelected());

    struct Case {
        int tag;
        const char* key;
    } cases[] = {{GameSetLayer::kEffectsTag, "game_music_key"},
                 {GameSetLayer::kMusicTag, "bg_music_key"},
                 {GameSetLayer::kVoiceTag, "sound_key"},
                 {GameSetLayer::kVibrationTag, "shoct_key"}};
    eng::UserDefault* store = eng::UserDefault::getInstance();
    for (const Case& c : cases) {
        // Comparing with the state before the tap lets one loop cover the three switches that
        // begin on and the one that begins off.
        const bool before = settings->getSwitch(c.tag)->isSelected();
        ASSERT_TRUE(tapOn(settings->getSwitch(c.tag))) << c.key;
        EXPECT_EQ(settings->getSwitch(c.tag)->isSelected(), !before) << c.key;
        // The old state is passed as the default, so a key that was never written reads back as
        // unchanged and fails the check.
        EXPECT_EQ(store->getBoolForKey(c.key, before), !before) << c.key;
    }
    // The second dialog can take its state only from the store. The loop has left effects, music
    // and voice off and vibration on, the reverse of a first use.
    settings->removeFromParent();

    GameSetLayer* again = GameSetLayer::create(false);
    table->addChild(again, 200, 150);
    step();
    EXPECT_FALSE(again->getSwitch(GameSetLayer::kEffectsTag)->isSelected()) << "read back";
    EXPECT_FALSE(again->getSwitch(GameSetLayer::kVoiceTag)->isSelected());
    EXPECT_TRUE(again->getSwitch(GameSetLayer::kVibrationTag)->isSelected());
    EXPECT_FALSE(store->getBoolForKey("continu_key", false)) << "the automatic continue is not offered here";
    tapAt(eng::Vec2(5, 5));
    EXPECT_EQ(again->getParent(), table) << "a tap outside leaves the dialog open";
}

TEST_F(Panels, MusicSwitchStartsTheBackgroundMusic) {
    GameSetLayer* settings = GameSetLayer::create(false);
    table->addChild(settings, 200, 150);
    step();
    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();
    tapOn(settings->getSwitch(GameSetLayer::kMusicTag));  // off: nothing playing, only stored
    // Emptied between the two taps, so a play call found afterwards comes from switching the music
    // on.
    audio->clearRecord();
    tapOn(settings->getSwitch(GameSetLayer::kMusicTag));  // on
    EXPECT_FALSE(audio->recordsOf("playBackgroundMusic").empty());
}

TEST_F(Panels, MenuOpensAndClosesAndATapOutsideClosesIt) {
    GameSetMenu* menu = GameSetMenu::create();
    table->addChild(menu, 100);
    step();
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(menu->item(GameSetMenu::kBackTag)->isVisible());
    menu->btnStateCall();
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(menu->item(GameSetMenu::kBackTag)->isVisible());
    EXPECT_EQ(menu->getpSetBtn()->getRotation(), 180.f);
    // This point lies outside the open panel. The back item's visibility has to follow isOpen both
    // ways.
    tapAt(eng::Vec2(100, 100));
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(menu->item(GameSetMenu::kBackTag)->isVisible());
    menu->btnStateCall();
    menu->closeMenuCall();
    EXPECT_FALSE(menu->isOpen());
    menu->closeMenuCall();
    EXPECT_FALSE(menu->isOpen()) << "closing a closed menu does nothing";

    // In room type 1 the handler refuses trustee play even though the item has just been enabled:
    // the player gets the toast, and the menu closes all the same.
    logic()->setCurRoomType(1);
    menu->btnStateCall();
    menu->setSubstituteEnable(true);
    menu->subBtnCallBack(menu->item(GameSetMenu::kTrusteeTag));
    EXPECT_EQ(test::toastTexts(), std::vector<std::string>{"比赛和好友房不能托管"});
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(Panels, TopBarNetworkIconsAndTheRewardLine) {
    // The picture number follows the level but is held at the ends: wifi level 7 gives picture 4,
    // 4g level 0 gives picture 1, and wifi level 2 stays 2.
    struct Case {
        std::string kind;
        int level;
        std::string frame;
    } cases[] = {
        {"wifi", 7, "GameSceneWifi_4.png"}, {"4g", 0, "GameSceneSignal_1.png"}, {"wifi", 2, "GameSceneWifi_2.png"}};
    for (const Case& c : cases) {
        // The scripted answers must be in place before create, because the icon is checked right
        // after it with no step in between. Clearing first drops the previous case's kind and
        // level.
        fakeHost().clearScript();
        fakeHost().answer("com/zoqa/pmklq/utils/PlatformUtils", "checkNetState", "()Ljava/lang/String;",
                          host::HostValue(c.kind));
        fakeHost().answer("com/zoqa/pmklq/utils/PlatformUtils", "getNetStatus", "()I", host::HostValue(c.level));
        GameTopMenuLayer* top = GameTopMenuLayer::create();
        EXPECT_EQ(top->getNetIcon()->getPictureName(), c.frame) << c.kind << " " << c.level;
    }

    // The award text is a count, a comma and a picture name. Here the 5 becomes X5, while the
    // second field, with its dots and slashes, is not used as a name and picture 1101 is shown
    // instead.
    ZQDataManager::getInstance()->m_curGameRoom.setRoomAwardInfo("5,../../secret");
    ZQDataManager::getInstance()->m_curGameRoom.setRoomMaxFortune(50000);
    GameTopMenuLayer* top = GameTopMenuLayer::create();
    ASSERT_NE(top->getpKey(), nullptr);
    EXPECT_EQ(top->getpKey()->getPictureName(), "res/Images/character/item/1101.png") << "not a plain name";
    EXPECT_EQ(top->getpKeyNum()->getString(), "X5");
    EXPECT_TRUE(top->getpWinMax()->isVisible());
    // The reward line and the network icon exclude each other: hiding the line with unShowKeyWin
    // brings the icon back.
    EXPECT_FALSE(top->getNetIcon()->isVisible());
    top->unShowKeyWin();
    EXPECT_TRUE(top->getNetIcon()->isVisible());

    // The next bar goes by this stored text. "7" has no comma and so no picture field, and the
    // label getter then returns null, which callers have to expect.
    eng::UserDefault::getInstance()->setStringForKey("awardStr", "7");
    GameTopMenuLayer* oneField = GameTopMenuLayer::create();
    EXPECT_EQ(oneField->getpWinMax(), nullptr) << "an award text without a picture field makes no line";
}

TEST_F(Panels, TheBatteryIsABarFillingFromTheLeft) {
    GameTopMenuLayer* top = GameTopMenuLayer::create();
    eng::ProgressTimer* battery = top->getBatteryBar();
    ASSERT_NE(battery, nullptr);
    EXPECT_EQ(battery->getType(), eng::ProgressTimer::Type::BAR);
    // A midpoint x of 0 fixes the bar at its left edge, and the change rate (1, 0) lets only the
    // width follow the percentage: at 50 percent the left half shows in full height.
    EXPECT_EQ(battery->getMidpoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(battery->getBarChangeRate(), eng::Vec2(1, 0));
}

TEST_F(Panels, PerspectiveOfferNeedsItsRecords) {
    GameTopMenuLayer* top = GameTopMenuLayer::create();
    table->addChild(top, 1);
    top->createPerspective();
    EXPECT_EQ(top->getPerspectiveOffer(), nullptr);
    BackpackDataStruct prop;
    prop.FID = GameTopMenuLayer::kPerspectiveItem;
    prop.MagicID = 91;
    prop.MagicCount = 150;
    // The offer needs a held prop and a use rule with the same FID. The first call, made with
    // neither in place, created nothing.
    UserData::getInstance()->magicVector.assign(1, prop);
    MagicUseInfo rule;
    rule.FID = GameTopMenuLayer::kPerspectiveItem;
    rule.value1 = 20;
    UserData::getInstance()->magicUseVector.assign(1, rule);
    logic()->setGameState(4);
    top->createPerspective();
    ASSERT_NE(top->getPerspectiveOffer(), nullptr);
    EXPECT_FALSE(top->getPerspectiveOffer()->isVisible());
    // The offer is created hidden and appears by itself about a second later; 1.1 seconds leaves a
    // small margin.
    stepSeconds(1.1f);
    EXPECT_TRUE(top->getPerspectiveOffer()->isVisible());
    EXPECT_TRUE(test::showsText(top->getPerspectiveOffer(), "...")) << "more than 99 held";
    // The prop list was replaced since the offer was made: nothing is sent.
    UserData::getInstance()->magicVector.clear();
    clearRequests();
    // Called without a sender. The offer goes away even though its prop record is gone, and the
    // steps that follow give a late request time to show up.
    top->onTouchSpriteUse(nullptr);
    EXPECT_EQ(top->getPerspectiveOffer(), nullptr);
    step(3);
    EXPECT_TRUE(requests().empty());
}

TEST_F(Panels, TaskPanelOrdersItsRowsAndClosesOnATapOutside) {
    // The RefPtr keeps the panel alive after it has left the scene, so its parent can still be
    // asked for at the end.
    eng::RefPtr<GameTaskLayer> panel(GameTaskLayer::createWithData());
    scene()->addChild(panel.get(), 1006, kTableTaskPanel);
    GameTaskListCell finishedGroup, openOther, openGroup;
    finishedGroup.name = "A";
    finishedGroup.category = 2;
    finishedGroup.status = 1;
    openOther.name = "B";
    openGroup.name = "C";
    openGroup.category = 2;
    openGroup.progress = 3;
    openGroup.target = 5;
    // Rows of category 2 come first, and among them the unfinished one leads: A (category 2,
    // finished), B (other) and C (category 2, open) come out as C, A, B.
    panel->referTaskLayer({finishedGroup, openOther, openGroup});
    ASSERT_EQ(panel->getTaskList().size(), 3u);
    EXPECT_EQ(panel->getTaskList()[0].name, "C");
    EXPECT_EQ(panel->getTaskList()[1].name, "A");
    EXPECT_EQ(panel->getTaskList()[2].name, "B");
    EXPECT_EQ(panel->getpListView()->getItemsCount(), 3u);
    EXPECT_TRUE(test::showsText(panel->getpListView(), "C(3/5)"));
    // Far longer than an ordinary name, so cutting it at a fixed length would show. Progress and
    // target keep their defaults, hence the (0/0) behind it.
    std::string longName(300, 'x');
    GameTaskListCell big;
    big.name = longName;
    panel->referTaskLayer({big});
    EXPECT_TRUE(test::showsText(panel->getpListView(), longName + "(0/0)")) << "a long name is kept whole";
    tapAt(eng::Vec2(5, 5));
    EXPECT_EQ(panel->getParent(), nullptr);
}

// Without the art of its frame the panel is a bare dark layer: the first tap takes it away.
TEST_F(Panels, TaskPanelWithoutItsFrameGoesAtTheFirstTap) {
    // Placeholders would stand in for the missing picture, so they are off while the panel is
    // created. The switch is static and outlives the test, so it is turned on again at once,
    // before a check can fail.
    eng::Placeholders::setEnabled(false);
    eng::RefPtr<GameTaskLayer> panel(GameTaskLayer::createWithData());
    eng::Placeholders::setEnabled(true);
    scene()->addChild(panel.get(), 1006, kTableTaskPanel);
    tapAt(eng::Vec2(500, 500));
    EXPECT_EQ(panel->getParent(), nullptr);
}

// A tap on an opponent's win-streak badge shows its bubble pointing at the badge: mirrored at the
// right seat, its text reading forwards at either.
TEST_F(Panels, TheWinStreakBubblePointsAtItsSeatsBadge) {
    // At the right the bubble is mirrored by a scale of -1, which would mirror its text too. The
    // text therefore carries its own -1, and -1 * -1 = 1 reads forwards. The positions are
    // relative to the badge, the bubble's parent.
    const struct {
        const char* seat;
        bool right;
        float scaleX;
        eng::Vec2 at;
    } cases[] = {{"left", false, 1, eng::Vec2(360, 40)}, {"right", true, -1, eng::Vec2(-280, 40)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat);
        NpcPlayer* npc = c.right ? right() : left();
        ASSERT_NE(npc, nullptr);
        eng::ui::ImageView* badge = npc->getKeepwinBg();
        ASSERT_NE(badge, nullptr);
        ASSERT_TRUE(tapOn(badge));
        eng::Scale9Sprite* bubble = nullptr;
        for (eng::Node* n : badge->getChildren())
            if (auto* b = dynamic_cast<eng::Scale9Sprite*>(n)) bubble = b;
        ASSERT_NE(bubble, nullptr) << "the bubble";
        EXPECT_EQ(bubble->getScaleX(), c.scaleX);
        EXPECT_EQ(bubble->getPosition(), c.at);
        eng::Label* text = nullptr;
        for (eng::Node* n : bubble->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n)) text = l;
        ASSERT_NE(text, nullptr) << "the bubble's text";
        EXPECT_EQ(bubble->getScaleX() * text->getScaleX(), 1) << "the text reads forwards";
    }
}

// Without the bar's picture the room bar still stands, bare, so that the table can be built.
TEST_F(Panels, TheRoomBarWithoutItsPictureStandsBare) {
    eng::Placeholders::setEnabled(false);
    eng::RefPtr<RoomInfo> bare(RoomInfo::create());
    eng::Placeholders::setEnabled(true);
    ASSERT_NE(bare.get(), nullptr);
    EXPECT_EQ(bare->getMultipleLabel(), nullptr);
    // Both updates run without a label to write to. They must cope with that and must not build
    // one, so the bar still has no children afterwards.
    bare->updateMultiple(4);
    bare->updateBase(2);
    EXPECT_TRUE(bare->getChildren().empty());
}

TEST_F(Panels, PlayerCardGradeTestAndPropsWithoutRecords) {
    // The grade tests below compare with these two values. (2, 0) passes by its lower level; at
    // the equal level 3 the second number decides, so 1 passes and 0 does not; (4, 1) is above the
    // player and fails.
    UserData::getInstance()->setLevel(3);
    UserData::getInstance()->setOfficeLevel(1);
    EXPECT_TRUE(GamePlayerInfo::parseOffice(2, 0));
    EXPECT_TRUE(GamePlayerInfo::parseOffice(3, 1));
    EXPECT_FALSE(GamePlayerInfo::parseOffice(3, 0));
    EXPECT_FALSE(GamePlayerInfo::parseOffice(4, 1));
    EXPECT_EQ(GamePlayerInfo::getOfficeGradeName(0), "无品");
    EXPECT_EQ(GamePlayerInfo::getOfficeGradeName(3), "7品");
    // An index without a name gives an empty text.
    EXPECT_EQ(GamePlayerInfo::getOfficeGradeName(12), "");

    GameStartData m;
    fillStart(m, {kOwnId, 22, 33});
    // Index 2 belongs to user 33, the third id given to fillStart, so the card created for site 2
    // has no region to show and says that it is kept private.
    m.getRegion()[2] = "";
    ASSERT_TRUE(seat->initPlayerData(&m));
    eng::RefPtr<GamePlayerInfo> right(GamePlayerInfo::create(1));
    ASSERT_NE(right.get(), nullptr);
    EXPECT_TRUE(test::showsText(right.get(), "region22")) << "the right opponent's region";
    GamePlayerInfo* card = GamePlayerInfo::create(2);
    ASSERT_NE(card, nullptr);
    table->addChild(card, 200, 154);
    EXPECT_EQ(card->getShownUserId(), "33");
    EXPECT_TRUE(test::showsText(card, "保密")) << "an empty region";
    clearRequests();
    // A prop the player holds none of: the button carries no record; nothing is sent.
    eng::Node* rose = nullptr;
    // Keeps the first touch sprite among the card's children; the later ones are passed over
    // because rose is already set.
    for (eng::Node* n : card->getpBg()->getChildren())
        if (dynamic_cast<ZQTouchSprite*>(n) && !rose) rose = n;
    ASSERT_NE(rose, nullptr);
    card->onTouchDaoju(rose);
    // The refused prop leaves the card open, with only the toast to tell the player why.
    EXPECT_EQ(card->getParent(), table);
    EXPECT_EQ(test::toastTexts(), std::vector<std::string>{"您没有这个道具"});
    step(3);
    EXPECT_TRUE(requests().empty());
}

}  // namespace
