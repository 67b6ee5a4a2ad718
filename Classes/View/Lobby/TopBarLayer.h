#pragma once
#include <string>
#include "2d/Node.h"

// The lobby's top bar (least form: the video-ad button and its three ad texts).
class TopBarLayer : public eng::Node {
public:
    static TopBarLayer* create() { return eng::createAutoreleased<TopBarLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual eng::Node* getBtn_showAD() const { return m_Btn_showAD; }
    virtual void setBtn_showAD(eng::Node* v) { m_Btn_showAD = v; }

    // Toasted when the video-ad button is pressed and no ad is ready.
    std::string adNotReadyTip;
    // Read by nothing.
    std::string adSpareTip;
    // Handed to the host's video-ad call.
    std::string adVideoParam;

protected:
    eng::Node* m_Btn_showAD = nullptr;
};
