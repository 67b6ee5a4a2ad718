#pragma once
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// The one-time introduction of the office system: what the ranks bring, with the guide figure.
class OfficeInfoDialogNew : public ZQFrameBase {
public:
    static OfficeInfoDialogNew* create() { return eng::createAutoreleased<OfficeInfoDialogNew>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void close(eng::Ref* sender) override;

    static constexpr const char* kSheet = "res/Images/Lobby/NewMagic.plist";

    // The frame's background, emptied by init.
    ZQ_PROPERTY(eng::Sprite*, mBg)
    // A level title that nothing fills.
    ZQ_PROPERTY(eng::Label*, Txt_level_name)
};
