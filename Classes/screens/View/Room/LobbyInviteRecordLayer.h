#pragma once
#include "BaseCore/ZQFrameBase.h"
#include "View/Room/InviteRecordView.h"
#include "View/Room/RoomPlayListStruct.h"

namespace eng {
namespace ui {
class Widget;
}
}  // namespace eng

// The score record of a private room: the record's time and the first player's total, the players
// with their totals, one row per hand and the room's description. Built once from its own copy of
// the record; the lists are read only within their lengths. The older record window is this one
// under another look (InviteRecordLayer).
class LobbyInviteRecordLayer : public ZQFrameBase {
public:
    static LobbyInviteRecordLayer* createWithData(RoomPlayListStruct record);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void close(eng::Ref* sender) override;

    void createView(RoomPlayListStruct record);
    eng::ui::Widget* createItem(RoomPlayListStruct record, int hand);

    // "+12", "+0", "-12".
    static std::string scoreText(int score);

protected:
    explicit LobbyInviteRecordLayer(const InviteRecordView::Style& style) : m_style(&style) {}
    // Runs the initialiser of a new window and builds its view; null (the window destroyed) when
    // the initialiser fails.
    template <class Window>
    static Window* made(Window* window, const RoomPlayListStruct& record) {
        if (!window->init()) {
            delete window;
            return nullptr;
        }
        window->createView(record);
        window->autorelease();
        return window;
    }

private:
    LobbyInviteRecordLayer();
    const InviteRecordView::Style* m_style;
};
