// Smaller pieces of the card table: the private room's voice bar, the pack details and the
// readers' log lines.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Node.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/PlayerObj.h"
#include "base/Configuration.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetLog.h"
#include "scene/TableFlowFixture.h"
#include "ui/ListView.h"
#include "support/Found.h"
#include "support/SceneHelpers.h"

namespace {

using namespace tabletest;

// Fixture for tests that enter a table, feed it hand-built payloads or calls, then read the
// outcome back from the node tree, the fake host's call list or the log. Nodes are looked up by
// name or tag, so a renamed or retagged node fails a test even when it looks the same on screen.
class TableFixes : public TableFlow {
protected:
    // Reaches the scene through the logic object, so the tests here call it after enterTable().
    GameBasicScene* table() { return logic()->getpUIgameScene(); }
    // Cards are logged as the wire bytes in hex.
    static std::string cardsLogged(const std::vector<unsigned char>& cards) {
        // An empty hand is allowed: the size is 0, so no byte is read. The match test uses this
        // for the player who has no cards left.
        return NetLog::hex(cards.data(), long(cards.size()));
    }
    // Depth-first search that tests the root before its children, so the first match in child
    // order wins when a name occurs twice. A null root gives null, which lets a failed lookup be
    // passed straight in.
    static eng::Node* named(eng::Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->getName() == name) return root;
        for (eng::Node* child : root->getChildren())
            if (eng::Node* hit = named(child, name)) return hit;
        return nullptr;
    }
};

// Drives the bar through one full cycle, off to on to off. After the first refresh the test does
// not call updateInviteBtnStatus() again, so switching itself has to bring the mute mark and the
// tip up to date.
TEST_F(TableFixes, TheVoiceButtonSwitchesTheMicrophoneAndTheBarFollows) {
    writeTexts(
        "<GameScene><string name=\"g_Game_Invite_Open_Voice_Tips\">voice-on?</string>"
        "<string name=\"g_Game_Invite_Close_Voice_Tips\">voice-off?</string></GameScene>");
    enterTable(3, 9);
    // The host is asked for an object through this static getter, so the fake needs an answer
    // ready before the first switch.
    fakeHost().answer("com/brisa/PMK/yaya/YunvaUtils", "getObject", "()Ljava/lang/Object;",
                      host::HostValue::newObject());
    // The bar as a private room's layout would build it.
    eng::Node* bar = eng::Node::create();
    eng::Node* button = eng::Node::create();
    eng::Node* mute = eng::Node::create();
    eng::Node* holder = eng::Node::create();
    eng::Label* tip = eng::Label::create();
    // The tags are what ties this hand-made bar to the table's code: 170 the button, 171 its mute
    // mark, 172 the tip's holder, 173 the tip. The mark and the tip are children of 170 and 172,
    // not of the bar itself.
    button->addChild(mute, 0, 171);
    holder->addChild(tip, 0, 173);
    bar->addChild(button, 0, 170);
    bar->addChild(holder, 0, 172);
    table()->addChild(bar, 10, kTableInviteBar);

    table()->updateInviteBtnStatus();
    // The mute mark shows while the microphone is off, and the tip then offers to open it; both
    // turn over with the switch.
    EXPECT_TRUE(mute->isVisible());
    EXPECT_EQ(tip->getString(), "voice-on?");
    table()->switchVoice();
    EXPECT_EQ(fakeHost().callsOf("mic").size(), 1u);
    EXPECT_FALSE(mute->isVisible());
    EXPECT_EQ(tip->getString(), "voice-off?");
    table()->onTouchSpriteDepress(button);  // the button's press, as the bar's layout wires it
    EXPECT_EQ(fakeHost().callsOf("unMic").size(), 1u);
    EXPECT_EQ(fakeHost().callsOf("isPausePlayAudio").size(), 1u) << "asked before the microphone goes off";
    EXPECT_TRUE(mute->isVisible());
    EXPECT_EQ(tip->getString(), "voice-on?");
}

TEST_F(TableFixes, APackEntryWithEmptyTextsIsShown) {
    enterTable();
    PayloadWriter w;
    // The smallest entry: 22 bytes, every text empty.
    w.writeShort(1).writeInt(0).writeInt(3).writeString("").writeInt(0).writeString("").writeString("");
    // Three ints make 12 bytes, two shorts 4, and each empty string still takes 2 for its length:
    // 12 + 4 + 6 = 22. The other 2 bytes of the payload are the leading entry count.
    w.writeShort(0).writeShort(0);
    ASSERT_EQ(w.bytes().size(), 2u + 22u);
    deliver(0x110310, w);
    // The cast gives null both for a missing node and for one of another type, so the assertion
    // below covers either case.
    auto* list = dynamic_cast<eng::ui::ListView*>(named(scene(), "packList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemsCount(), 1u);
    auto* caption = dynamic_cast<eng::Label*>(named(list->getItem(0), "caption"));
    ASSERT_NE(caption, nullptr);
    // The caption joins the text, empty here, and the amount 3 from the entry's second int, which
    // leaves the leading space.
    EXPECT_EQ(caption->getString(), " x3");
}

// Fields travel without names or markers, so the reader must take them in this order and at these
// widths. Reading the multiple, an unsigned short, as an int would swallow two bytes of the time
// that follows and shift the rest.
TEST_F(TableFixes, TheHandResultReaderLogsItsFields) {
    enterTable();
    dealt();
    PayloadWriter w;
    w.writeInt(kPlay).writeInt(kOwn).writeString("unit").writeString("data").writeChar(1).writeUnsignedShort(6);
    w.writeString("12:00").writeInt(kRight).writeChar(3).writeChar(2).writeInt(8).writeInt(100).writeChar(1);
    w.writeChar(0).writeInt(5).writeChar(1);
    // One magic entry, announced by the char 1 just before it; the char after it is the player
    // count.
    w.writeString("egg").writeInt(41).writeInt(2).writeInt(10011108).writeString("1108");
    w.writeChar(1);
    w.writeInt(kOwn).writeInt(-30).writeInt(970).writeInt(-60).writeShort(4).writeString(bytes({0x11, 0x2D}));
    // The player's own Fan is 9 while the hand's is 8, so the two log lines with the same label
    // can be told apart.
    w.writeChar(7).writeInt(9).writeInt(11).writeInt(12).writeString("lv").writeUnsignedShort(13);
    w.writeUnsignedShort(14).writeUnsignedShort(15).writeChar(2).writeInt(16);
    w.writeChar(3).writeChar(0).writeChar(0);
    deliver(kGameOver, w);
    // Exactly one hit is required, so a field that is skipped and a field that is logged twice
    // both fail.
    for (const char* line :
         {"parseGameOver:Unit=unit", "parseGameOver:Data=data", "parseGameOver:ZoneWin=1", "parseGameOver:Multiple=6",
          "parseGameOver:Time=12:00", "parseGameOver:BankUserID=2002", "parseGameOver:BankScore=3",
          "parseGameOver:BoomCount=2", "parseGameOver:Fan=8", "parseGameOver:FortuneBase=100",
          "parseGameOver:BigBoomCount=1", "parseGameOver:TableFee=5",
          "parseGameOver:----MagicID=41, MagicNum = 2, magicFid = 10011108,magicPic = 1108,",
          "parseGameOver:playerCount=1", "parseGameOver:goverCurUserID=1001", "parseGameOver:pos=0",
          "parseGameOver:UserID=1001", "parseGameOver:Score=-30", "parseGameOver:ZoneScore=970",
          "parseGameOver:TScore=-60", "parseGameOver:Level=4", "parseGameOver:remainPokerStr=", "parseGameOver:DLWL=7",
          "parseGameOver:Fan=9", "parseGameOver:GamePoint=11", "parseGameOver:TGamePoint=12",
          "parseGameOver:GameLevelName=lv", "parseGameOver:AllPlayCounts=13", "parseGameOver:KeepWins=14",
          "parseGameOver:NextKeepWins=15", "parseGameOver::parseCommonGameOver----CurrLevel=16",
          "parseGameOver::parseCommonGameOver----OfficeLevel=3"})
        EXPECT_EQ(logCount(line), 1) << line;
}

TEST_F(TableFixes, TheMatchReadersLogTheirFields) {
    enterTable(1, 0);
    dealt();
    PayloadWriter hand;
    hand.writeInt(kPlay).writeInt(9).writeInt(kGameId).writeChar(1).writeChar(2).writeChar(3).writeChar(4);
    hand.writeShort(6).writeInt(50).writeChar(2);
    hand.writeInt(kOwn).writeChar(0).writeString(bytes({0x11, 0x2D})).writeInt(2).writeInt(10).writeInt(320);
    // The log does not follow the wire here: the three fortune texts are sent before the ranking
    // change, the out flag and the result, but are logged after them.
    hand.writeString("+10").writeString("1200").writeString("1210").writeInt(-1).writeChar(0).writeChar(1).writeShort(6);
    hand.writeInt(kRight).writeChar(1).writeString("").writeInt(5).writeInt(-10).writeInt(90);
    hand.writeString("-10").writeString("1000").writeString("990").writeInt(3).writeChar(0).writeChar(2).writeShort(2);
    // The nicknames come after both player rows, in the same order as the rows, not inside them.
    hand.writeString("me").writeString("righty");
    deliver(Msg::MatchGameOver, hand);

    PayloadWriter final;
    final.writeInt(3).writeInt(9).writeInt(4).writeString("well played").writeInt(7).writeShort(2);
    final.writeShort(1).writeInt(500).writeInt(11).writeString("500 gold");
    final.writeShort(2).writeInt(3).writeInt(12).writeString("a cup");
    // The closing texts follow the reward list, so the summary line that carries them can be
    // complete only once both rewards have been read.
    final.writeString("cup").writeString("first").writeString("today");
    deliver(Msg::MatchPerformance, final);

    const std::string own = "GameBasicScene::parseIMatchGameOver----UserID=1001,UserType=0,Card=" + cardsLogged({0x11, 0x2D});
    const std::string right = "GameBasicScene::parseIMatchGameOver----UserID=2002,UserType=1,Card=" + cardsLogged({});
    for (const std::string& line :
         {std::string("GameBasicScene::parseIMatchGameOver----GamePlayID=") + std::to_string(kPlay) +
              ",MatchID=9,GameID=" + std::to_string(kGameId) +
              ",Cuntian=1,BoomCount=2,SnatchLord=3,DiscoverCards=4,Multiple=6,TableFee=50,Count=2",
          own + ",Ranking=2,Score=10,TScore=320,RankingDif=-1,OutFlag=0,Result=1,FortuneChange=+10,enterFortune=1200,"
                "Fortune=1210,Fan=6",
          right + ",Ranking=5,Score=-10,TScore=90,RankingDif=3,OutFlag=0,Result=2,FortuneChange=-10,enterFortune=1000,"
                  "Fortune=990,Fan=2",
          std::string("GameBasicScene::parseIMatchGameOver-----nickName=me"),
          std::string("GameBasicScene::parseIMatchGameOver-----nickName=righty"),
          std::string("MsgMatchRequest::parseMatchPerformance--------RewardType=1,RewardData=500,UserExchID=11,RewardStr=500 gold,"),
          std::string("MsgMatchRequest::parseMatchPerformance--------RewardType=2,RewardData=3,UserExchID=12,RewardStr=a cup,"),
          std::string("MsgMatchRequest::parseMatchPerformance--------instID=3,MatchID=9,Ranking=4,Desc=well played,"
                      "BestBanking=7,RewardCount=2,MatchName=cup,awardDesc=first,awardDate=today")})
        EXPECT_EQ(logCount(line), 1) << line;
}

// The last string lists the places where a message is shown. With "1" the table drops it and logs
// the empty queue; with "1,2" it is kept. The logged count is the one sent, so it reads 1 even for
// the dropped message.
TEST_F(TableFixes, TheBroadcastReaderLogsItsCountAndAnEmptyQueue) {
    enterTable();
    PayloadWriter w;
    w.writeInt(7).writeShort(1).writeInt(1).writeChar(0).writeString("lobby only").writeChar(0).writeString("1");
    deliver(0x010209, w);
    EXPECT_EQ(logCount("delay = 7, count = 1"), 1);
    EXPECT_EQ(logCount("list is empty...."), 1);
    EXPECT_TRUE(UserData::getInstance()->getFlashMsgList().empty());

    PayloadWriter shown;
    shown.writeInt(3).writeShort(1).writeInt(2).writeChar(0).writeString("at the table").writeChar(0).writeString("1,2");
    deliver(0x010209, shown);
    EXPECT_EQ(logCount("delay = 3, count = 1"), 1);
    // Log counts add up over the whole test, so a count still at 1 means the second delivery added
    // no such line.
    EXPECT_EQ(logCount("list is empty...."), 1) << "the queue now holds the table's message";
    EXPECT_EQ(UserData::getInstance()->getFlashMsgList().size(), 1u);
}

}  // namespace

// The fixture lives in the unnamed namespace closed above, yet stays reachable because this is the
// same source file.
TEST_F(TableFixes, TheFirstGameQuestionShowsTheGirlFacingRight) {
    // Both settings must be in place before the table is entered, since the question is expected
    // as soon as enterTable() returns.
    eng::Configuration::getInstance()->setValue("isNeedGameGuide", eng::Value(true));
    UserData::getInstance()->setTotalPlay(0);
    enterTable();
    eng::Node* question = table()->getGlobalUINode()->getChildByTag(kPopupGuide);
    ASSERT_NE(question, nullptr) << "the node tagged kPopupGuide";
    ASSERT_NE(dynamic_cast<CommDialog*>(question), nullptr);
    PlayerObj* girl = nullptr;
    // The figure is looked for among the question's direct children; one nested deeper would not
    // be found.
    for (eng::Node* child : question->getChildren())
        if (auto* figure = dynamic_cast<PlayerObj*>(child)) girl = figure;
    ASSERT_NE(girl, nullptr);
    EXPECT_GT(girl->getScaleX(), 0.0f) << "not mirrored";
    // A mirrored figure has a negative horizontal scale. Equal scales on top of that rule out a
    // stretched one, whatever size is chosen.
    EXPECT_EQ(girl->getScaleX(), girl->getScaleY());
}
