/*
 * Supplies the fixed look of this score record and hands it to the lobby window's constructor,
 * which it shares.
 */
#include "View/Room/InviteRecordLayer.h"
#include "View/Room/InviteRecordView.h"

namespace {

// Values match the fields of Style by position, so a new one must go exactly where the struct
// declares it.
const InviteRecordView::Style kStyle = {
    "res/Images/Common/office_dialog_bg.png",
    true,
    1715,
    875,
    "Common2Bg4.png",
    "Common2Bg2.png",
    "",
    "Common2TitleBg.png",
    "",
    "btn_in_jilu",
    858,
    eng::Color3B(120, 77, 54),
    eng::Color3B(120, 77, 54),
    250,
    {620, 1010, 1405},
    36,
    eng::Color3B(178, 117, 98),
    {515, 905, 1300},
    eng::Color3B(185, 117, 96),
    eng::Color3B(233, 181, 149),
    true,
};

}  // namespace

InviteRecordLayer::InviteRecordLayer() : LobbyInviteRecordLayer(kStyle) {}

InviteRecordLayer* InviteRecordLayer::createWithData(RoomPlayListStruct record) {
    return made(new InviteRecordLayer(), record);
}
