#pragma once
#include "View/Social/GuildDialogKit.h"
namespace eng { namespace ui { class ListView; } }
// The guild daily record (tag 1017): the loaded lines, five more asked for at the end of the list up to thirty; leaving it lets the guild window judge its record dot again.
class GuildDailyRecordLayer : public GuildDialog {
public:
    static GuildDailyRecordLayer* create();
    bool init() override;
    void initView() override;
    void onExit() override;
    void ListViewScrollEvent(eng::Ref* sender, int event);
    void ListItemClick(eng::Ref*, int) {}
    eng::ui::ListView* getListView() const { return m_list; }

private:
    eng::ui::ListView* m_list = nullptr;
};
