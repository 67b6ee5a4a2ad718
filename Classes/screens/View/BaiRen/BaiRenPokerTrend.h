#pragma once
#include <string>
#include <vector>
#include "2d/LayerColor.h"

namespace eng {
class Scale9Sprite;
namespace ui {
class Layout;
class ListView;
}  // namespace ui
}  // namespace eng

// The trend of the last rounds: one line per round, latest first, one mark per betting area under
// the areas' icons. A round is a text whose bytes are the areas' results in area order: 1 won,
// anything else lost. Modal; any touch closes it.
class BaiRenPokerTrend : public eng::LayerColor {
public:
    enum { kTitleTag = 1, kHeaderTag = 2, kListTag = 3, kLineBgTag = 200, kNewTag = 201 };
    static constexpr int kAreas = 4;
    // Rounds past this many are left out.
    static constexpr int kMaxLines = 64;

    static BaiRenPokerTrend* create(const std::vector<std::string>& rounds);
    bool init(const std::vector<std::string>& rounds);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // One round's line; the latest stands on its own picture with the new mark.
    eng::ui::Layout* createItem(const std::string& round, bool latest);

    eng::Scale9Sprite* getPanel() const { return m_panel; }
    eng::ui::ListView* getpListView() const { return m_list; }

private:
    // The centre x of an area's column on a line (and under its icon).
    float columnX(int area) const;

    eng::Scale9Sprite* m_panel = nullptr;
    eng::ui::ListView* m_list = nullptr;
    float m_lineWidth = 0, m_lineHeight = 0, m_columnGap = 0, m_listHeight = 0;
};
