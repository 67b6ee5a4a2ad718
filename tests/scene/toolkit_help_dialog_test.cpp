// The help dialog of the fund and VIP windows: its text must show inside the dialog, at the top
// of the scrolled area, short or long.
#include <gtest/gtest.h>
#include <string>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/HelpDialog.h"
#include "renderer/CairoRenderer.h"
#include "scene/ToolkitFixture.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "ui/ScrollView.h"

namespace {

// showHelpDialog is called without using a result, so the helpers find its parts in the scene
// tree: the dialog under the scene, the scrolled area under its background, the label by its text.
class HelpDialogTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        runScene();
    }
    CommDialog* dialog() {
        // With several dialogs the last one in the scene's child order wins; with none the result
        // is null.
        CommDialog* found = nullptr;
        for (eng::Node* n : scene()->getChildren())
            if (auto* d = dynamic_cast<CommDialog*>(n)) found = d;
        return found;
    }
    eng::ui::ScrollView* scrollOf(CommDialog* d) {
        for (eng::Node* n : d->getpBg()->getChildren())
            if (auto* s = dynamic_cast<eng::ui::ScrollView*>(n)) return s;
        return nullptr;
    }
    // The label that shows the given text, anywhere under the node.
    static eng::Label* labelShowing(eng::Node* node, const std::string& text) {
        // The search goes depth first and by exact match: the node itself is tried before its
        // children, and a partial text is not accepted.
        if (auto* l = dynamic_cast<eng::Label*>(node); l && l->getString() == text) return l;
        for (eng::Node* c : node->getChildren())
            if (eng::Label* l = labelShowing(c, text)) return l;
        return nullptr;
    }
};

TEST_F(HelpDialogTest, TheTextShowsAtTheTopOfTheScrolledArea) {
    std::string longText;
    // The input holds a backslash followed by the letter n, while longShown holds real line
    // breaks: the dialog has to turn one into the other before the label can match.
    for (int i = 0; i < 40; ++i) longText += "line " + std::to_string(i) + "\\n";
    std::string longShown;
    for (int i = 0; i < 40; ++i) longShown += "line " + std::to_string(i) + "\n";
    struct Case {
        const char* what;
        std::string text, shown;
        bool scrolls;
    };
    const Case cases[] = {{"short", "one\\ntwo", "one\ntwo", false}, {"long", longText, longShown, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showHelpDialog("规则", c.text);
        CommDialog* d = test::found(dialog(), "the help dialog");
        eng::ui::ScrollView* scroll = test::found(scrollOf(d), "the scrolled area");
        eng::Label* body = test::found(labelShowing(scroll, c.shown), "the help text");
        const eng::Size bg = d->getpBg()->getContentSize();
        EXPECT_EQ(scroll->getContentSize(), eng::Size(bg.width * 0.98f, bg.height * 0.75f));
        // Two lines must fit the view; forty must make the inner container taller than it.
        EXPECT_EQ(scroll->getInnerContainerSize().height > scroll->getContentSize().height, c.scrolls);

        stepSeconds(0.5f);
        eng::CairoRenderer r;
        const eng::Size screen = director()->getVisibleSize();
        ASSERT_TRUE(r.renderScene(int(screen.width), int(screen.height)));
        // The checks below use the box drawn in a real render, since node sizes alone would not
        // show a text that is laid out but not drawn.
        const test::DrawnLayout drawn(r, screen);
        const eng::Rect text = drawn.boxOf(body);
        eng::Sprite* bgNode = d->getpBg();
        const eng::Vec2 low = bgNode->convertToWorldSpace(eng::Vec2::ZERO);
        const eng::Vec2 high = bgNode->convertToWorldSpace(eng::Vec2(bg.width, bg.height));
        const eng::Rect window(low.x, low.y, high.x - low.x, high.y - low.y);
        ASSERT_GT(text.size.height, 0) << "the help text draws nothing";
        EXPECT_GE(text.getMinX(), window.getMinX());
        EXPECT_LE(text.getMaxX(), window.getMaxX());
        // The first line sits in the dialog's upper half, under its top edge.
        EXPECT_GT(text.getMaxY(), window.getMidY());
        EXPECT_LT(text.getMaxY(), window.getMaxY());
        // The short text must also end above the bottom edge; the long one is expected to go on
        // below the view.
        if (!c.scrolls) {
            EXPECT_GE(text.getMinY(), window.getMinY());
        }
        // Removed so that dialog() cannot find this one in the next case.
        d->removeFromParent();
    }
}

}  // namespace
