/*
 * Drives GlobalView::showWeihu on an empty running scene and checks what the player is left with:
 * one dialog carrying the newest non-empty text, under an unchanged number of dim layers. Each
 * test sends its notices through the singleton and then reads the scene tree back, finding dialogs
 * by type and tag and their texts through the dialog's background node.
 */
#include <gtest/gtest.h>
#include <vector>
#include "2d/Label.h"
#include "2d/Layer.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "scene/ToolkitFixture.h"

namespace {

using toolkit::childOf;

class WeihuNoticeTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        runScene(eng::Scene::create());
    }
    std::vector<CommDialog*> maintenanceDialogs() {
        std::vector<CommDialog*> out;
        // The tag is shared with the dialog of showStartGameFailed, so the result can hold both
        // kinds, in the order of the scene's children.
        for (eng::Node* c : scene()->getChildren())
            if (auto* d = dynamic_cast<CommDialog*>(c); d && d->getTag() == GlobalView::kStartGameFailedTag)
                out.push_back(d);
        return out;
    }
    // The dim layers the player sees over the scene.
    static int dims(eng::Node* n) {
        int k = dynamic_cast<eng::LayerColor*>(n) && n->isVisible() ? 1 : 0;
        for (eng::Node* c : n->getChildren()) k += dims(c);
        return k;
    }
    static std::string messageOf(CommDialog* d) {
        eng::Label* l = childOf<eng::Label>(d->getpBg(), 101);
        // A missing label gives a readable mismatch instead of a null dereference.
        return l ? l->getString() : "<none>";
    }
};

TEST_F(WeihuNoticeTest, RepeatedNoticesKeepOneDialogWithTheNewestText) {
    for (int i = 0; i < 50; ++i) GlobalView::getInstance()->showWeihu("down " + std::to_string(i));
    auto dialogs = maintenanceDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(messageOf(dialogs[0]), "down 49");
    int labels = 0;
    for (eng::Node* c : dialogs[0]->getpBg()->getChildren()) labels += dynamic_cast<eng::Label*>(c) ? 1 : 0;
    EXPECT_EQ(labels, 2);  // the text and the title, no more
}

TEST_F(WeihuNoticeTest, ANoticeWithoutTextKeepsTheShownTextUnderOneDim) {
    GlobalView::getInstance()->showWeihu("down until 18:00");
    stepSeconds(0.5f);
    const int shown = dims(scene());
    // The last empty text follows "back at 19:00", so the final check fails if an empty notice
    // wipes the text. The dim count is compared after each notice.
    for (const char* text : {"", "", "back at 19:00", ""}) {
        GlobalView::getInstance()->showWeihu(text);
        stepSeconds(0.5f);
        EXPECT_EQ(dims(scene()), shown) << "after '" << text << "'";
    }
    ASSERT_EQ(maintenanceDialogs().size(), 1u);
    EXPECT_EQ(messageOf(maintenanceDialogs()[0]), "back at 19:00");
}

TEST_F(WeihuNoticeTest, ANoticeAfterTheDialogClosedShowsANewOne) {
    GlobalView::getInstance()->showWeihu("first");
    stepSeconds(0.35f);
    ASSERT_TRUE(test::tapNode(maintenanceDialogs().at(0)->getmMidBtn()));
    // The closed dialog is looked for after a frame has run.
    step();
    ASSERT_TRUE(maintenanceDialogs().empty());
    GlobalView::getInstance()->showWeihu("second");
    ASSERT_EQ(maintenanceDialogs().size(), 1u);
    EXPECT_EQ(messageOf(maintenanceDialogs()[0]), "second");
}

TEST_F(WeihuNoticeTest, AStartGameFailedNoticeIsNotTakenForTheMaintenanceDialog) {
    GlobalView::getInstance()->showStartGameFailed("room full");
    GlobalView::getInstance()->showWeihu("down");
    auto dialogs = maintenanceDialogs();
    // Both dialogs carry the tag, so the second notice must not overwrite "room full" just because
    // the tag matches.
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(messageOf(dialogs[0]), "room full");
    EXPECT_EQ(messageOf(dialogs[1]), "down");
}

}  // namespace
