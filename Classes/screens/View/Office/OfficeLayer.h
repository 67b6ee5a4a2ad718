#pragma once
#include <vector>
#include "2d/Node.h"
#include "Control/Data/GameTaskListCell.h"
#include "Control/Net/UserResultInfoStruct.h"

// What both office windows do to open the room chooser: their own child 1001 goes first.
void openOfficeRoomList(eng::Node* office, int playType);

// The older official-rank window (least form: the salary award frame).
class OfficeLayer : public eng::Node {
public:
    static OfficeLayer* create() { return eng::createAutoreleased<OfficeLayer>(); }
    // The older window, opened by the lobby with a copy of the office task list it keeps.
    static OfficeLayer* createWithData(const std::vector<GameTaskListCell>& tasks) {
        (void)tasks;
        return eng::createAutoreleased<OfficeLayer>();
    }
    virtual void parseVipDescListData() {}
    // Readers of the office information and of the privilege description.
    virtual void parseOfficeListData() {}
    virtual void parseOfficePrivilegeDesc() {}
    bool init() override { return eng::Node::init(); }

    virtual void showAwardFrameNew(UserResultInfoStruct&) {}
    // The room chooser of a play type, or the request for its rooms (the room-list reply calls
    // this again once they are stored).
    void openRoomListNomal(int playType) { openOfficeRoomList(this, playType); }

    // -2 when opened at the card table: no button then leads away from the table.
    int mUpgradeCount = 0;
};
