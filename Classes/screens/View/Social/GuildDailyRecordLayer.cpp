/*
 * Shows the loaded guild record lines and asks for more when the list is scrolled to its end.
 * Opening it stores the record marker as seen, and leaving it makes an open guild window update
 * itself. initView is the only place that makes rows, from dailyRecords in UserData;
 * ListViewScrollEvent just sends the request, so newly arrived lines need the view to be built
 * again.
 */
#include "View/Social/GuildDailyRecordLayer.h"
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
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "Control/Data/SocialRules.h"
#include "View/Social/GuildLayer.h"
#include "base/UserDefault.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {
// Lines are asked for up to this many; the last answer may bring a few more.
constexpr int kMostAsked = 29;
}  // namespace

GuildDailyRecordLayer* GuildDailyRecordLayer::create() {
    auto* w = new GuildDailyRecordLayer();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool GuildDailyRecordLayer::init() { return initNamed("GuildDailyRecordLayer"); }

void GuildDailyRecordLayer::initView() {
    const MyGuildInfoStruct& g = UserData::getInstance()->myGuild;
    const std::string seen = SocialRules::markerField(g.redDotMarks, 1);
    // An empty marker must not overwrite the one stored earlier.
    if (!seen.empty()) eng::UserDefault::getInstance()->setStringForKey("GuildDailyRecord", seen);
    buildBackground("GuildLayerBg4.png", 1255, 715, true, 1245, 703,
                    zqText("guild_daily_record_title_text", "GuildLayer"));
    eng::Node* inner = buildPanels(1228, 590, 617, 297);
    m_list = FriendRow::rowList(1024, 590, 1);
    m_list->setPosition(DP(617, 297));
    m_list->addEventListener(
        [this](eng::Ref* sender, eng::ui::ListView::EventType type) { ListItemClick(sender, int(type)); });
    // The list view's own addEventListener hides the scroll view's, so the base class is named to
    // reach it. Both listeners are needed: one for item events, one for scrolling.
    m_list->eng::ui::ScrollView::addEventListener(
        [this](eng::Ref* sender, eng::ui::ScrollView::EventType type) { ListViewScrollEvent(sender, int(type)); });
    inner->addChild(m_list, 100);
    for (const std::string& line : g.dailyRecords) {
        SuperRichText* text = SuperRichText::create(DS(1022, 98));
        if (!text) continue;
        text->renderHtml(line.c_str());
        text->setAnchorPoint(eng::Vec2(0, 1));
        // The height is taken after renderHtml, from the laid-out text plus 60 design units, so a
        // record that wraps gets a taller row.
        const float h = text->GetMaxHeight() + D(60);
        eng::ui::Layout* row = eng::ui::Layout::create();
        row->setTouchEnabled(true);
        row->setContentSize(eng::Size(D(1022), h));
        text->setPosition(eng::Vec2(0, h - D(116)));
        row->addChild(text);
        m_list->pushBackCustomItem(row);
    }
    const int n = int(g.dailyRecords.size());
    // The extra row appears only while the server has more lines and the limit is not reached:
    // with 25 of 40 loaded it shows, with 30 of 40 it does not. ListViewScrollEvent tests the same
    // limits in reverse, so change both together.
    if (n < g.recordTotal && n <= kMostAsked) {
        eng::ui::Layout* more = eng::ui::Layout::create();
        more->setTouchEnabled(true);
        more->setContentSize(DS(1022, 158));
        // This row is only a hint. ListItemClick does nothing, and loading starts by scrolling to
        // the bottom.
        more->setName("loadMore");
        eng::Sprite* reload = frame("GuildLayerReload.png");
        reload->setPosition(DP(390, 152));
        more->addChild(reload);
        eng::Label* l = label(zqText("guild_join_load_text", "GuildLayer"), 48, eng::Color3B(120, 77, 54));
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(DP(430, 152));
        more->addChild(l);
        m_list->pushBackCustomItem(more);
    }
}

void GuildDailyRecordLayer::onExit() {
    GuildDialog::onExit();
    // The guild window may not be open, in which case there is nothing to update.
    if (GuildLayer* guild = findWindow<GuildLayer>(LobbyTag::Guild)) guild->UpdateView();
}

void GuildDailyRecordLayer::ListViewScrollEvent(eng::Ref* sender, int event) {
    if (event != int(eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM) || sender != m_list) return;
    MyGuildInfoStruct& g = UserData::getInstance()->myGuild;
    const int n = int(g.dailyRecords.size());
    if (n >= g.recordTotal || n > kMostAsked) return;
    GuildCommands::send(GuildOp::RecordPage, n + 1, 5, 0, g.recordStamps[n + 1]);
}
