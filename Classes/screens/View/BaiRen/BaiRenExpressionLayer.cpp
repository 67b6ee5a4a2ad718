/*
 * Builds a panel with two pages behind tabs, a text box with a send button, and a switch for the
 * barrage display. Picking a phrase only fills the text box, while sending or tapping an
 * expression turns the switch on. The switch state lives in a static flag, and the toggle item has
 * to be kept in step with it. Tabs, pages and expression buttons are found by arithmetic on their
 * tags, so the numbering used while building must match the getters.
 */
#include "View/BaiRen/BaiRenExpressionLayer.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/MenuItemToggle.h"
#include "2d/Scale9Sprite.h"
#include "BaseCore/ZQMenuItemNode.h"
#include "BaseCore/ZQUiKit.h"
#include "View/BaiRen/BaiRenExpressionShade.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "ui/EditBox.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

// Static, so the choice outlives the layer and a newly created one starts with it.
bool BaiRenExpressionLayer::s_danmuOnoff = false;

namespace {
const char* const kButton = "res/Images/WanRenScene/btn_bg_green.png";
constexpr int kColumns = 4;
constexpr int kMaxText = 30;
}  // namespace

BaiRenExpressionLayer* BaiRenExpressionLayer::create() { return eng::createAutoreleased<BaiRenExpressionLayer>(); }

bool BaiRenExpressionLayer::init() {
    if (!eng::Layer::init()) return false;
    m_phrases = {"有钱就是任性", "23333333333", "友谊的小船说翻就翻", "金币跟着三公飞了"};
    m_panel = eng::Scale9Sprite::create("res/Images/WanRenScene/game_bg_for_chat_or_result.png");
    // An empty sprite stands in when the picture does not load, so everything attached to the
    // panel still has a parent.
    if (!m_panel) m_panel = eng::Scale9Sprite::create();
    m_panel->setPreferredSize(DS(720, 600));
    m_panel->setPosition(VisibleRect::center());
    addChild(m_panel, 1);
    addChild(BaiRenExpressionShade::create(m_panel), 0, kShadeTag);
    const eng::Size p = m_panel->getContentSize();

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Vec2::ZERO);
    m_panel->addChild(menu, 3);
    const char* titles[2] = {"表情", "常用语"};
    for (int i = 0; i < 2; ++i) {
        // selectTab, getTab and getPage subtract kExpressionTab to get an array index, which
        // requires kPhraseTab to be the very next value. The lambda captures the tag by value
        // because it outlives the loop.
        const int tag = kExpressionTab + i;
        ZQMenuItemNode* tab = ZQMenuItemNode::createTextButton(kButton, titles[i], [this, tag](eng::Ref*) { selectTab(tag); });
        tab->setPosition(eng::Vec2(p.width * (i == 0 ? 0.3f : 0.7f), p.height - D(50)));
        tab->setTag(tag);
        menu->addChild(tab);
        m_tabs[i] = tab;
        eng::Node* page = eng::Node::create();
        page->setContentSize(DS(680, 360));
        page->setPosition(eng::Vec2((p.width - page->getContentSize().width) / 2, D(130)));
        m_panel->addChild(page, 2, kExpressionPage + i);
        m_pages[i] = page;
    }
    buildExpressions(m_pages[0]);
    buildPhrases(m_pages[1]);

    m_textBox = eng::ui::EditBox::create(DS(420, 70), "res/Images/WanRenScene/WanRenChatItemBg.png");
    m_textBox->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_textBox->setPosition(eng::Vec2(D(20), D(65)));
    m_textBox->setFont(kFont, int(D(30)));
    m_textBox->setMaxLength(kMaxText);
    m_panel->addChild(m_textBox, 3);
    m_send = ZQMenuItemNode::createTextButton(kButton, "发送", [this](eng::Ref* s) { onSend(s); });
    m_send->setPosition(eng::Vec2(D(520), D(65)));
    menu->addChild(m_send);
    // Index 0 is off and 1 is on; onSwitch and switchDisplayOn rely on this order of the two
    // items. The closing nullptr ends the variable argument list.
    m_switch = eng::MenuItemToggle::createWithCallback(
        [this](eng::Ref* s) { onSwitch(s); }, ZQMenuItemNode::createTextButton(kButton, "弹幕关", nullptr),
        ZQMenuItemNode::createTextButton(kButton, "弹幕开", nullptr), nullptr);
    m_switch->setSelectedIndex(s_danmuOnoff ? 1 : 0);
    m_switch->setPosition(eng::Vec2(D(640), D(65)));
    menu->addChild(m_switch);
    // Comes after the loop because it touches both pages and both tabs.
    selectTab(kExpressionTab);
    return true;
}

void BaiRenExpressionLayer::buildExpressions(eng::Node* page) {
    eng::Menu* grid = eng::Menu::create();
    grid->setPosition(eng::Vec2::ZERO);
    page->addChild(grid);
    const eng::Size s = page->getContentSize();
    // The row count is an integer division, so kExpressions must be a multiple of kColumns, or the
    // last row would slip below the page. Fewer than four would divide by zero.
    const float cellW = s.width / kColumns, cellH = s.height / (kExpressions / kColumns);
    for (int i = 0; i < kExpressions; ++i) {
        char file[80];
        // Files and tags count from 1, the vector from 0; getExpressionButton converts between
        // them.
        std::snprintf(file, sizeof file, "res/Images/WanRenScene/expression/bairen_face_%d.png", i + 1);
        ZQMenuItemNode* face = ZQMenuItemNode::create(file, [this](eng::Ref* sender) { onExpression(sender); });
        face->setTag(i + 1);
        // Cell centres, filled from the top left. On a 680 by 360 page with 12 faces, i = 5 is
        // column 1, row 1, which gives (255, 180).
        face->setPosition(eng::Vec2(cellW * (float(i % kColumns) + 0.5f), s.height - cellH * (float(i / kColumns) + 0.5f)));
        grid->addChild(face);
        m_expressions.push_back(face);
    }
}

void BaiRenExpressionLayer::buildPhrases(eng::Node* page) {
    m_phraseList = eng::ui::ListView::create();
    m_phraseList->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_phraseList->setBounceEnabled(true);
    m_phraseList->setTouchEnabled(true);
    m_phraseList->setContentSize(page->getContentSize());
    m_phraseList->setItemsMargin(D(6));
    m_phraseList->addEventListener([this](eng::Ref*, eng::ui::ListView::EventType type) {
        if (type == eng::ui::ListView::EventType::ON_SELECTED_ITEM_END)
            onPhrase(int(m_phraseList->getCurSelectedIndex()));
    });
    // Rows are added in vector order, because onPhrase uses the selected row number as an index
    // into m_phrases.
    for (const std::string& phrase : m_phrases) {
        eng::ui::Layout* item = eng::ui::Layout::create();
        item->setContentSize(eng::Size(page->getContentSize().width, D(80)));
        // The list reports a selection only for rows that accept touches.
        item->setTouchEnabled(true);
        eng::Label* text = eng::Label::createWithTTF(phrase, kFont, D(32));
        text->setAnchorPoint(eng::Vec2(0, 0.5f));
        text->setPosition(eng::Vec2(D(20), D(40)));
        item->addChild(text, 1);
        m_phraseList->pushBackCustomItem(item);
    }
    page->addChild(m_phraseList);
}

// Shows one page and hides the other; an unknown tag leaves the current page open.
void BaiRenExpressionLayer::selectTab(int tag) {
    if (tag != kExpressionTab && tag != kPhraseTab) return;
    for (int i = 0; i < 2; ++i) {
        const bool shown = kExpressionTab + i == tag;
        m_pages[i]->setVisible(shown);
        // The open tab is not pressed again.
        m_tabs[i]->setEnabled(!shown);
    }
}

void BaiRenExpressionLayer::onExpression(eng::Ref*) { switchDisplayOn(); }

void BaiRenExpressionLayer::onPhrase(int index) {
    // Covers the -1 the list gives when nothing is selected.
    if (index < 0 || index >= int(m_phrases.size())) return;
    // Replaces whatever was typed; the player can still edit the phrase before sending.
    m_textBox->setText(m_phrases[size_t(index)]);
}

void BaiRenExpressionLayer::onSend(eng::Ref*) {
    std::string text = m_textBox->getString();
    // Spaces go everywhere, not just at the ends: "a b" becomes "ab". Text made only of spaces
    // ends up empty, and the method returns with the box and the switch unchanged.
    BaiRenGameManager::getInstance()->replaceAll(text, " ", "");
    if (text.empty()) return;
    m_textBox->setText("");
    switchDisplayOn();
}

// The toggle has already moved to its new item when this callback runs, so the index is the new
// state.
void BaiRenExpressionLayer::onSwitch(eng::Ref*) { s_danmuOnoff = m_switch->getSelectedIndex() == 1; }

// Only ever turns the display on; turning it off is left to the player. Flag and toggle are both
// set here, since setting the index from code does not run onSwitch.
void BaiRenExpressionLayer::switchDisplayOn() {
    if (s_danmuOnoff) return;
    s_danmuOnoff = true;
    m_switch->setSelectedIndex(1);
}

eng::MenuItem* BaiRenExpressionLayer::getTab(int tag) const {
    // The check keeps the index at 0 or 1; any other tag yields null.
    return tag == kExpressionTab || tag == kPhraseTab ? m_tabs[tag - kExpressionTab] : nullptr;
}

eng::Node* BaiRenExpressionLayer::getPage(int tag) const {
    return tag == kExpressionTab || tag == kPhraseTab ? m_pages[tag - kExpressionTab] : nullptr;
}

eng::MenuItem* BaiRenExpressionLayer::getExpressionButton(int number) const {
    // Takes the number from 1 as in the file names, so number 1 reads entry 0. The vector is
    // filled during init, so call this only afterwards.
    return number >= 1 && number <= kExpressions ? m_expressions[size_t(number - 1)] : nullptr;
}
