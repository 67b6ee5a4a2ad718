#pragma once
#include <string>
#include <vector>
#include "View/Profile/ProfileDialog.h"
#include "Control/Data/HonorInfoListCell.h"

namespace eng {
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng

// The honour list of a player over the profile window. The own list shows each honour's progress
// bar or its claim button; another player's shows only finished or unfinished. It keeps its own
// copy of the list for the claims.
class HonorDialog : public ProfileDialog {
public:
    static constexpr int kClaimTagBase = 10000;

    static HonorDialog* create(std::vector<HonorInfoListCell> list, bool own);
    virtual bool init(std::vector<HonorInfoListCell> list, bool own);
    virtual eng::ui::Widget* createHonorCell(int index);
    // The claim button of an honour whose reward waits.
    virtual void itemCallBack(eng::Ref* sender);

    eng::ui::ListView* getListView() const { return m_listView; }
    const std::vector<HonorInfoListCell>& getList() const { return m_list; }

    // The star picture of a level and status ("" for a level without one).
    static const char* starFrame(int level, int status);
    // The reward strip's width for a number of rewards.
    static float stripWidth(int rewards);

private:
    using ZQFrameBase::init;
    std::vector<HonorInfoListCell> m_list;
    int m_index = 0;
    bool m_own = false;
    eng::ui::ListView* m_listView = nullptr;
    // The state texts, looked up once per dialog.
    std::string m_finish, m_unfinish, m_claim;
};
