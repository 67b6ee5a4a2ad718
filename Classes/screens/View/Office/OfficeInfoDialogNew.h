#pragma once
#include "BaseCore/ZQFrameBase.h"

// The one-time introduction of the office system: what the ranks bring, with the guide figure.
class OfficeInfoDialogNew : public ZQFrameBase {
public:
    static OfficeInfoDialogNew* create() { return eng::createAutoreleased<OfficeInfoDialogNew>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    static constexpr const char* kSheet = "res/Images/Lobby/NewMagic.plist";
};
