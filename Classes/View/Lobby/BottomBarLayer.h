#pragma once
#include "2d/Node.h"

// The lobby's bottom bar (least form: the three buttons whose red dots the common events switch).
class BottomBarLayer : public eng::Node {
public:
    static BottomBarLayer* create() { return eng::createAutoreleased<BottomBarLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual eng::Node* getpActivityBtn() const { return m_pActivityBtn; }
    virtual void setpActivityBtn(eng::Node* v) { m_pActivityBtn = v; }
    virtual eng::Node* getpOfficeBtn() const { return m_pOfficeBtn; }
    virtual void setpOfficeBtn(eng::Node* v) { m_pOfficeBtn = v; }
    virtual eng::Node* getpDailyBtn() const { return m_pDailyBtn; }
    virtual void setpDailyBtn(eng::Node* v) { m_pDailyBtn = v; }

protected:
    eng::Node* m_pActivityBtn = nullptr;
    eng::Node* m_pOfficeBtn = nullptr;
    eng::Node* m_pDailyBtn = nullptr;
};
