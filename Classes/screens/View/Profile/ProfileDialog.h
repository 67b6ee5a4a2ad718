#pragma once
#include "BaseCore/ZQFrameBase.h"

// The profile's modal dialogs over its window: a large frame that takes every touch and closes
// only by its close button, dropping the textures no node holds as it comes and goes.
class ProfileDialog : public ZQFrameBase {
public:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // True once after this dialog sent a save (its result then belongs to it).
    bool takeSavePending();

protected:
    // The base's background made an empty frame of 1255 x 715 with the close button at its corner,
    // and the dialog picture centred on it; null without a background.
    eng::Sprite* dialogPanel();
    bool m_savePending = false;
};
