/*
 * Shows the contribution choices held in UserData as rows with a tick box and sends the chosen
 * one. initView builds the rows and leaves the confirm button disabled; ListItemClick stores the
 * chosen index, moves the tick and enables the button; onTouchSpriteOK sends the command. Row
 * number, tick number and index in contribList are the same number throughout, and that must stay
 * so.
 */
#include "View/Social/GuildContribListLayer.h"
#include "Control/Net/MsgCodes.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "BaseCore/UiBuild.h"
#include "View/Social/FriendRow.h"
#include "View/Social/GuildCommands.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

GuildContribListLayer* GuildContribListLayer::create() {
    auto* w = new GuildContribListLayer();
    if (!w->init()) {
        // The object is not in the autorelease pool yet, so a failed init has to delete it here.
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool GuildContribListLayer::init() { return initNamed("GuildContribListLayer"); }

void GuildContribListLayer::initView() {
    // The order matters: buildPanels hangs its panels on the background, and the confirm button
    // below needs the outer panel made there.
    buildBackground("GuildLayerBg4.png", 1255, 715, true, 1245, 703,
                    zqText("guild_contribu_list_title_text", "GuildLayer"));
    eng::Node* inner = buildPanels(1228, 466, 617, 357);
    m_list = FriendRow::rowList(1022, 427, 1);
    m_list->setPosition(DP(614, 238));
    m_list->addEventListener(
        [this](eng::Ref* sender, eng::ui::ListView::EventType type) { ListItemClick(sender, int(type)); });
    inner->addChild(m_list, 100);
    // No entry is skipped and no other row is put in the list; an extra heading row, say, would
    // make each click pick the wrong entry.
    for (const GuildContribEntry& e : UserData::getInstance()->myGuild.contribList) {
        eng::ui::Layout* row = eng::ui::Layout::create();
        row->setTouchEnabled(true);
        row->setContentSize(DS(1022, 98));
        eng::Label* l = label(fmt("guild_contribu_label_text", "GuildLayer", e.contribValue1, e.contribValue2), 40,
                              eng::Color3B(120, 77, 54));
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(DP(161, 56));
        row->addChild(l);
        eng::Sprite* box = frame("GuildLayerBg8.png");
        box->setPosition(DP(876, 58));
        row->addChild(box);
        eng::Sprite* mark = frame("GuildLayerOK.png");
        mark->setPosition(DP(34, 32));
        mark->setVisible(false);
        box->addChild(mark);
        // m_marks holds plain pointers; the ticks belong to their rows and are valid only as long
        // as those rows exist.
        m_marks.push_back(mark);
        eng::Sprite* line = frame("GuildLayerPageLine.png");
        // Stretches the line to the row's width; the check avoids a division by zero when the
        // picture has no size. A line half as wide as the row gets a scale of 2.
        if (line->getContentSize().width > 0) line->setScaleX(D(1022) / line->getContentSize().width);
        line->setPosition(DP(511, 14));
        row->addChild(line);
        m_list->pushBackCustomItem(row);
    }
    m_confirm = labelledButton("GuildLayerButton0.png", zq_press_selector(GuildContribListLayer::onTouchSpriteOK),
                               m_outer, 619, 60, zqText("guild_contribu_button_text", "GuildLayer"), 0.55f);
    // Nothing is selected at first (-1), so confirming waits for the first row click.
    if (m_confirm) m_confirm->setEnabled(false);
}

void GuildContribListLayer::ListItemClick(eng::Ref* sender, int event) {
    // The list also reports the start of a press; only its end counts as a choice.
    if (event != int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END) || sender != m_list) return;
    const ssize_t index = m_list->getCurSelectedIndex();
    // The index is checked against the shared list as it is now, which may differ from the one the
    // rows were built from.
    if (index < 0 || size_t(index) >= UserData::getInstance()->myGuild.contribList.size()) return;
    m_selected = int(index);
    if (m_confirm) m_confirm->setEnabled(true);
    // Going through all the ticks keeps a single one visible: choosing row 2 after row 0 hides
    // tick 0 and shows tick 2.
    for (size_t i = 0; i < m_marks.size(); ++i) m_marks[i]->setVisible(int(i) == m_selected);
}

void GuildContribListLayer::onTouchSpriteOK(eng::Ref*) {
    const std::vector<GuildContribEntry>& list = UserData::getInstance()->myGuild.contribList;
    // Checked again because contribList is shared data and can have become shorter since the
    // click.
    if (m_selected < 0 || size_t(m_selected) >= list.size()) return;
    // Only the entry's first value is sent. As a player's command it goes through send, which also
    // allows the automatic guild refreshes again. The window is not closed here.
    GuildCommands::send(GuildOp::Contribute, list[size_t(m_selected)].contribValue1, 0, 0);
}
