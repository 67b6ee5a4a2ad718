#pragma once
#include <vector>
#include "2d/Layer.h"
#include "Control/Data/BaiRenInfos.h"

namespace eng::ui {
class ListView;
class Layout;
}  // namespace eng::ui

// The results of the last rounds, at the right edge of the screen; any touch closes it.
class BaiRenWinLine : public eng::Layer {
public:
    static BaiRenWinLine* create();
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // Reads the trend reply from the frame being dispatched and draws its rows.
    void parsePokerTrendRes();
    void showPokerTrend(const std::vector<WinLine>& lines);
    void flashPokerTrend();
    // One row; the first round's row takes the new-line background in flashPokerTrend.
    eng::ui::Layout* createItem(const WinLine& line);

    std::vector<WinLine> getWinLines() const { return m_lines; }
    void setWinLines(std::vector<WinLine> lines) { m_lines = std::move(lines); }
    eng::Node* getPanel() const { return m_panel; }
    // The list view the panel holds; the rows are not put into it.
    virtual eng::ui::ListView* getpWinLineListView() const { return m_list; }
    virtual void setpWinLineListView(eng::ui::ListView* list) { m_list = list; }

private:
    static constexpr int kLineBackgroundTag = 200;
    static void lineBackground(eng::Node* row, const char* picture);

    std::vector<WinLine> m_lines;
    eng::Node* m_panel = nullptr;
    eng::ui::ListView* m_list = nullptr;
};
