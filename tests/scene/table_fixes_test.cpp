// Smaller pieces of the card table: the private room's voice bar, the pack details and the
// readers' log lines.
#include <gtest/gtest.h>
#include <string>
#include "2d/Label.h"
#include "2d/Node.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowTags.h"
#include "Control/Data/UserData.h"
#include "scene/TableFlowFixture.h"
#include "ui/ListView.h"
#include "support/SceneHelpers.h"

namespace {

using namespace tabletest;

class TableFixes : public TableFlow {
protected:
    GameBasicScene* table() { return logic()->getpUIgameScene(); }
    static eng::Node* named(eng::Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->getName() == name) return root;
        for (eng::Node* child : root->getChildren())
            if (eng::Node* hit = named(child, name)) return hit;
        return nullptr;
    }
};

TEST_F(TableFixes, TheVoiceButtonSwitchesTheMicrophoneAndTheBarFollows) {
    writeTexts(
        "<GameScene><string name=\"g_Game_Invite_Open_Voice_Tips\">voice-on?</string>"
        "<string name=\"g_Game_Invite_Close_Voice_Tips\">voice-off?</string></GameScene>");
    enterTable(3, 9);
    fakeHost().answer("com/brisa/PMK/yaya/YunvaUtils", "getObject", "()Ljava/lang/Object;",
                      host::HostValue::newObject());
    // The bar as a private room's layout would build it.
    eng::Node* bar = eng::Node::create();
    eng::Node* button = eng::Node::create();
    eng::Node* mute = eng::Node::create();
    eng::Node* holder = eng::Node::create();
    eng::Label* tip = eng::Label::create();
    button->addChild(mute, 0, 171);
    holder->addChild(tip, 0, 173);
    bar->addChild(button, 0, 170);
    bar->addChild(holder, 0, 172);
    table()->addChild(bar, 10, kTableInviteBar);

    table()->updateInviteBtnStatus();
    EXPECT_TRUE(mute->isVisible());
    EXPECT_EQ(tip->getString(), "voice-on?");
    table()->switchVoice();
    EXPECT_EQ(fakeHost().callsOf("mic").size(), 1u);
    EXPECT_FALSE(mute->isVisible());
    EXPECT_EQ(tip->getString(), "voice-off?");
    table()->switchVoice();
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
    w.writeShort(0).writeShort(0);
    ASSERT_EQ(w.bytes().size(), 2u + 22u);
    deliver(0x110310, w);
    auto* list = dynamic_cast<eng::ui::ListView*>(named(scene(), "packList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemsCount(), 1u);
    auto* caption = dynamic_cast<eng::Label*>(named(list->getItem(0), "caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), " x3");
}

}  // namespace
