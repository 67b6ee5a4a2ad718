#pragma once
#include <string>
#include "2d/Node.h"
#include "base/Ref.h"

// The backpack window (least form: the calls of the global handlers, recorded; its reader of the
// item list is not here yet).
class BackpackLayer : public eng::Node {
public:
    static BackpackLayer* create() { return eng::createAutoreleased<BackpackLayer>(); }
    virtual void onDoneResponce() {}
    virtual void onUseDoneRespone() {}
    bool init() override { return eng::Node::init(); }

    virtual void onDataReciver() { ++dataReciverCalls; }
    virtual void createCardDialog(int count, std::string text) {
        ++cardDialogCalls;
        lastCount = count;
        lastText = text;
    }
    virtual void showCardDetailView(std::string rewards, std::string texts) {
        ++cardDetailCalls;
        lastRewards = rewards;
        lastText = texts;
    }

    eng::RefPtr<eng::Node> cardDetailDialog;

    int dataReciverCalls = 0;
    int cardDialogCalls = 0;
    int cardDetailCalls = 0;
    int lastCount = 0;
    std::string lastText, lastRewards;
};
