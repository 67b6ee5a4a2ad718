// A long text on one line is measured in proportion to its length, not its square, and wraps
// exactly where it did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Label.h"
#include "BaseCore/RichMarkupLayer.h"
#include "Control/Data/UserData.h"
#include "base/Ref.h"
#include "support/EngineFixture.h"

namespace {

// A label that adds up the bytes it is asked to lay out.
class MeasuringLabel : public eng::Label {
public:
    explicit MeasuringLabel(size_t* measured) : m_measured(measured) {}
    void setString(const std::string& text) override {
        *m_measured += text.size();
        eng::Label::setString(text);
    }

private:
    size_t* m_measured;
};

class MeasuringRichText : public RichMarkupLayer {
public:
    MeasuringRichText() : RichMarkupLayer("") {}
    static MeasuringRichText* create(const eng::Size& size) { return eng::createAutoreleased<MeasuringRichText>(size); }
    size_t measured = 0;

protected:
    eng::Label* makeTextLabel(const std::string& text, const std::string& face, float size) const override {
        auto* label = new MeasuringLabel(const_cast<size_t*>(&measured));
        label->initWithSystemFont("", face, size, eng::Size::ZERO, eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
        label->setString(text);
        label->autorelease();
        return label;
    }
};

class RichTextLongLine : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        UserData::getInstance()->setpIsMyGameRetina(true);
    }
    void TearDown() override {
        UserData::getInstance()->setpIsMyGameRetina(false);
        test::EngineFixture::TearDown();
    }
    static std::string text(size_t characters) {
        std::string out;
        for (size_t i = 0; i < characters; ++i) out += i % 3 == 0 ? "奖" : "a";
        return out;
    }
    // The labels of a render, line by line, as their texts.
    static std::vector<std::vector<std::string>> lines(eng::Node* layer) {
        std::vector<std::vector<std::string>> out;
        for (eng::Node* line : layer->getChildren()) {
            out.emplace_back();
            for (eng::Node* holder : line->getChildren())
                for (eng::Node* n : holder->getChildren())
                    if (auto* l = dynamic_cast<eng::Label*>(n)) out.back().push_back(l->getString());
        }
        return out;
    }
};

TEST_F(RichTextLongLine, MeasuringCostsTheLengthOfTheText) {
    const std::string body = text(1500);
    for (int size : {0, 1, 24}) {
        eng::RefPtr<MeasuringRichText> layer(MeasuringRichText::create(eng::Size(1440, 400)));
        layer->renderHtml(("[font size='" + std::to_string(size) + "']" + body + "[/font]").c_str());
        // Each character measured about once, and each line's text placed once.
        EXPECT_LT(layer->measured, 4 * body.size()) << "size " << size;
    }
}

TEST_F(RichTextLongLine, LinesBreakWhereTheWidthRunsOut) {
    // At 24 points "a" is 12 wide and "奖" 24: a box of 100 holds "奖aa奖aa" (96); the 4 left are
    // measured against the font size, so "奖" is taken and moves whole to the next line.
    eng::RefPtr<MeasuringRichText> layer(MeasuringRichText::create(eng::Size(100, 400)));
    layer->renderHtml(("[font size='24']" + text(14) + "[/font]").c_str());
    const std::vector<std::vector<std::string>> want = {{"奖aa奖aa"}, {"奖", "aa奖aa"}, {"奖", "a"}};
    std::vector<std::vector<std::string>> got;
    for (const auto& line : lines(layer.get()))
        if (!line.empty()) got.push_back(line);
    EXPECT_EQ(got, want);
}

}  // namespace
