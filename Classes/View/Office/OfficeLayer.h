#pragma once
#include <vector>
#include "2d/Node.h"
#include "Control/Data/GameTaskListCell.h"
#include "Control/Net/UserResultInfoStruct.h"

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
    bool init() override { return eng::Node::init(); }

    virtual void showAwardFrameNew(UserResultInfoStruct&) {}
};
