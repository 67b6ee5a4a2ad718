#pragma once
#include "BaseCore/ZQFrameBase.h"
#include "View/Room/RoomPlayListStruct.h"

namespace eng {
namespace ui {
class Widget;
}
}  // namespace eng

// The older form of the private room's score record: the same record and rows as the lobby's
// window on the office dialog's picture, with a text title, its own columns and colours, and the
// room description taken from the private-room state.
class InviteRecordLayer : public ZQFrameBase {
public:
    static InviteRecordLayer* createWithData(RoomPlayListStruct record);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void close(eng::Ref* sender) override;

    void createView(RoomPlayListStruct record);
    eng::ui::Widget* createItem(RoomPlayListStruct record, int hand);
};
