#pragma once
#include <string>
#include "2d/Node.h"
#include "base/Ref.h"

// The backpack window (least form: the calls of the global handlers; its reader of the
// item list is not here yet).
class BackpackLayer : public eng::Node {
public:
    static BackpackLayer* create() { return eng::createAutoreleased<BackpackLayer>(); }
    virtual void onDoneResponce() {}
    virtual void onUseDoneRespone() {}
    bool init() override { return eng::Node::init(); }

    virtual void onDataReciver() {}
    virtual void createCardDialog(int, std::string) {}
    virtual void showCardDetailView(std::string, std::string) {}

    eng::RefPtr<eng::Node> cardDetailDialog;
};
