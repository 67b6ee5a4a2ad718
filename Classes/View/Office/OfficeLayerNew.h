#pragma once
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

    virtual void refreshBottomView(std::string rewards) {
        ++refreshBottomCalls;
        lastRewards = rewards;
    }
    virtual void showCardDetailView(std::string rewards, std::string texts) {
        ++cardDetailCalls;
        lastRewards = rewards;
        lastTexts = texts;
    }

    eng::RefPtr<eng::Node> useCardDialog;
    eng::RefPtr<eng::Node> cardDetailDialog;

    int refreshBottomCalls = 0;
    int cardDetailCalls = 0;
    std::string lastRewards, lastTexts;
};
