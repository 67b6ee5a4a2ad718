/*
 * Gives the shared record layout its lobby look and ties it to a window's life: made() runs init()
 * and then createView(), and the layout, the closing and the texture release are all handed on to
 * InviteRecordView.
 */
#include "View/Room/LobbyInviteRecordLayer.h"
#include "View/Room/InviteRecordView.h"

namespace {

// Windows keep a pointer to this table, so it must outlive them; as a namespace constant it does.
// The title x of -1 selects the middle of the background.
const InviteRecordView::Style kStyle = {
    "res/Images/Common/CommonNeBg.png",
    false,
    1815,
    808,
    "",
    "",
    "res/Images/Common/CommonNewTitle.png",
    "",
    "GameInviteRecordTitle.png",
    "",
    -1,
    eng::Color3B(255, 225, 84),
    eng::Color3B(229, 212, 134),
    350,
    {700, 1110, 1505},
    48,
    eng::Color3B(212, 193, 134),
    {490, 895, 1290},
    eng::Color3B(204, 159, 87),
    eng::Color3B(233, 216, 149),
    false,
};

}  // namespace

std::string LobbyInviteRecordLayer::scoreText(int score) { return InviteRecordView::scoreText(score); }

LobbyInviteRecordLayer::LobbyInviteRecordLayer() : m_style(&kStyle) {}

LobbyInviteRecordLayer* LobbyInviteRecordLayer::createWithData(RoomPlayListStruct record) {
    return made(new LobbyInviteRecordLayer(), record);
}

bool LobbyInviteRecordLayer::init() { return InviteRecordView::initWindow(*this); }

void LobbyInviteRecordLayer::createView(RoomPlayListStruct record) {
    // The row builder refers to this call's own copy of the record, so it must not be used after
    // createView returns.
    InviteRecordView::build(*this, record, *m_style, [this, &record](int hand) { return createItem(record, hand); });
}

eng::ui::Widget* LobbyInviteRecordLayer::createItem(RoomPlayListStruct record, int hand) {
    return InviteRecordView::handRow(record, hand, *m_style);
}

void LobbyInviteRecordLayer::close(eng::Ref*) { InviteRecordView::closeWindow(*this); }

void LobbyInviteRecordLayer::onEnter() {
    ZQFrameBase::onEnter();
    InviteRecordView::entered();
}

void LobbyInviteRecordLayer::onExit() {
    ZQFrameBase::onExit();
    InviteRecordView::left();
}
