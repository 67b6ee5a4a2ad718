#pragma once
#include <string>
#include <unordered_map>
#include "BaseCore/ZQFrameBase.h"
#include "base/Ref.h"

namespace eng {
class Texture2D;
}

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
    // A sprite of a server-named picture, the name resolved once (with its fallback) and the
    // texture shared by every sprite of it that this dialog makes.
    eng::Sprite* namedPicture(const std::string& name, std::string (*resolve)(const std::string&));
    bool m_savePending = false;

private:
    std::unordered_map<std::string, eng::RefPtr<eng::Texture2D>> m_pictures;
};
