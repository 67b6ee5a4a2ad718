#pragma once
#include <string>
#include <vector>
#include "2d/Layer.h"

namespace eng {
class MenuItem;
class MenuItemToggle;
class Scale9Sprite;
namespace ui {
class EditBox;
class ListView;
}  // namespace ui
}  // namespace eng

// The table's expression and phrase panel: a tab of twelve expressions, a tab of phrases, a text
// box and the switch of the scrolling chat display. It sends nothing yet: an expression chosen or
// a text sent only switches the display on when it is off. Its shade holds back the touches that
// fall on it.
class BaiRenExpressionLayer : public eng::Layer {
public:
    enum {
        kExpressionTab = 101,
        kPhraseTab = 102,
        kExpressionPage = 201,
        kPhrasePage = 202,
        kShadeTag = 300,
    };
    static constexpr int kExpressions = 12;

    // Whether the scrolling chat display is on; one for the whole game.
    static bool s_danmuOnoff;

    static BaiRenExpressionLayer* create();
    bool init() override;

    // Shows the page of a tab (101 or 102); other tags change nothing.
    void selectTab(int tag);
    // An expression button (its tag the expression's number, 1 to 12).
    void onExpression(eng::Ref* sender);
    // Puts the phrase into the text box.
    void onPhrase(int index);
    // The text box's text without its spaces; a text left over counts as sent and empties the box.
    void onSend(eng::Ref* sender);
    void onSwitch(eng::Ref* sender);

    eng::Scale9Sprite* getPanel() const { return m_panel; }
    eng::MenuItem* getTab(int tag) const;
    eng::Node* getPage(int tag) const;
    eng::MenuItem* getExpressionButton(int number) const;
    eng::ui::ListView* getPhraseList() const { return m_phraseList; }
    eng::ui::EditBox* getTextBox() const { return m_textBox; }
    eng::MenuItem* getSendButton() const { return m_send; }
    eng::MenuItemToggle* getSwitch() const { return m_switch; }
    const std::vector<std::string>& getPhrases() const { return m_phrases; }

private:
    void buildExpressions(eng::Node* page);
    void buildPhrases(eng::Node* page);
    void switchDisplayOn();

    std::vector<std::string> m_phrases;
    eng::Scale9Sprite* m_panel = nullptr;
    eng::MenuItem* m_tabs[2] = {nullptr, nullptr};
    eng::Node* m_pages[2] = {nullptr, nullptr};
    std::vector<eng::MenuItem*> m_expressions;
    eng::ui::ListView* m_phraseList = nullptr;
    eng::ui::EditBox* m_textBox = nullptr;
    eng::MenuItem* m_send = nullptr;
    eng::MenuItemToggle* m_switch = nullptr;
};
