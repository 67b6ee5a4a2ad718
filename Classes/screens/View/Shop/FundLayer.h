#pragma once
#include <string>
#include "2d/Node.h"

// The fund window (least form: its current tab and the calls of the common events).
class FundLayer : public eng::Node {
public:
    static FundLayer* create() { return eng::createAutoreleased<FundLayer>(); }
    virtual void parseFundListData() {}
    virtual void parseChargeMenu() {}
    bool init() override { return eng::Node::init(); }

    virtual void showAwardDialog(std::string, int) {}
    virtual void showHelpView(std::string, std::string) {}
    // The selected tab, 1 or 2.
    virtual int getCurTab() const { return m_curTab; }
    virtual void setCurTab(int tab) { m_curTab = tab; }

protected:
    int m_curTab = 1;
};
