#pragma once
#include "2d/Node.h"

// The own seat of the card table (least form: the play buttons' enabled states and the card
// gesture flag that the own hand sets; each is stored so that it can be read back).
class GamePlayerLayer : public eng::Node {
public:
    static GamePlayerLayer* create() { return eng::createAutoreleased<GamePlayerLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void setOutBtnEnable(bool on) { m_outBtnEnable = on; }
    virtual void setPassBtnEnable(bool on) { m_passBtnEnable = on; }
    virtual void setDownBtnEnable(bool on) { m_downBtnEnable = on; }
    virtual bool getIsCardSelecting() const { return m_isCardSelecting; }
    virtual void setIsCardSelecting(bool on) { m_isCardSelecting = on; }
    // The play-button group (pass, hint, put down, play).
    virtual void setShowPlayCardFrame(bool show) { m_showPlayCardFrame = show; }

    bool isOutBtnEnable() const { return m_outBtnEnable; }
    bool isPassBtnEnable() const { return m_passBtnEnable; }
    bool isDownBtnEnable() const { return m_downBtnEnable; }
    bool isPlayCardFrameShown() const { return m_showPlayCardFrame; }

private:
    bool m_outBtnEnable = true;
    bool m_passBtnEnable = true;
    bool m_downBtnEnable = true;
    bool m_isCardSelecting = false;
    bool m_showPlayCardFrame = false;
};
