// A player's text made of blanks only, escaped into markup, still shows as that text.
#include <gtest/gtest.h>
#include <string>
#include "2d/Label.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/SuperRichText.h"
#include "base/Ref.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Joins the label texts in tree order with no mark between lines, so a wrap does not change the
// result. Only Label children count, so anything else in an item adds nothing.
std::string shownText(Node* layer) {
    std::string out;
    for (Node* line : layer->getChildren())
        for (Node* item : line->getChildren())
            for (Node* child : item->getChildren())
                if (auto* label = dynamic_cast<Label*>(child)) out += label->getString();
    return out;
}

class EscapedBlankTextTest : public test::EngineFixture {};

TEST_F(EscapedBlankTextTest, BlankTextsShowAsTheyAreAlsoBetweenElements) {
    for (const std::string text : {" ", "   ", "\t", " \t ", "\f"}) {
        // PrintToString quotes and escapes the blanks, so a failure names the text that caused it
        // instead of showing an empty gap.
        SCOPED_TRACE(testing::PrintToString(text));
        RefPtr<SuperRichText> layer(SuperRichText::create(Size(800, 300)));
        layer->renderHtml(RichMarkupLayer::escapeText(text).c_str());
        EXPECT_EQ(shownText(layer.get()), text);
        // Between two elements a run of blanks could pass for mere layout of the markup, so " "
        // has to come out here as "a b".
        layer->renderHtml(("[font]a[/font]" + RichMarkupLayer::escapeText(text) + "[font]b[/font]").c_str());
        EXPECT_EQ(shownText(layer.get()), "a" + text + "b");
    }
}

TEST_F(EscapedBlankTextTest, OtherTextsAreEscapedAsBefore) {
    EXPECT_EQ(RichMarkupLayer::escapeText(""), "");
    EXPECT_EQ(RichMarkupLayer::escapeText(" a "), " a ");
    EXPECT_EQ(RichMarkupLayer::escapeText("[b] &"), "&#91;b&#93; &amp;");
}

}  // namespace
