#pragma once
#include "View/Office/OfficeLayer.h"
#include <string>
#include "2d/Node.h"
#include "base/Ref.h"

// The official-rank window (least form: the calls of the common events and the two dialogs it
// may hold, which the promotion event removes first).
class OfficeLayerNew : public eng::Node {
public:
    static OfficeLayerNew* create() { return eng::createAutoreleased<OfficeLayerNew>(); }
    static OfficeLayerNew* create(int tab) {
        (void)tab;
        return eng::createAutoreleased<OfficeLayerNew>();
    }
    virtual void parseOfficePrivilegeDesc() {}
    virtual void onUseDoneRespone() {}
    bool init() override { return eng::Node::init(); }

    virtual void refreshBottomView(std::string) {}
    virtual void showCardDetailView(std::string, std::string) {}
    void openRoomListNomal(int playType) { openOfficeRoomList(this, playType); }

    eng::RefPtr<eng::Node> useCardDialog;
    eng::RefPtr<eng::Node> cardDetailDialog;
};
