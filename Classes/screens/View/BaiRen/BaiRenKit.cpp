/*
 * Stateless helpers that turn a player's stored texts and settings into sounds, pictures and
 * colours, with a fallback where a head description is empty or a frame file is absent.
 */
#include "View/BaiRen/BaiRenKit.h"
#include <cstdio>
#include <cstdlib>
#include "2d/Sprite.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/UserData.h"
#include "Control/Data/VipState.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "base/Random.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"

namespace bairenkit {

void playGameSound(const std::string& file) {
    if (eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true))
        ZQSoundManager::getInstance()->playEffect(file);
}

float rnd() { return float(eng::Random::getInstance()->nextDouble()); }

int headNumber(const std::string& userIcon) {
    // Without a ":" find gives npos and the whole text is taken. "7:x" gives 7, ":x" gives 11 like
    // an empty text, and a text without leading digits gives 0.
    const std::string first = userIcon.substr(0, userIcon.find(':'));
    return first.empty() ? 11 : std::atoi(first.c_str());
}

std::string headFramePicture(const std::string& frameId) {
    const std::string file = UserData::getHeadFramePic(StringTool::stringToint(frameId));
    return eng::FileUtils::getInstance()->isFileExist(file) ? file : "res/Images/character/head/2710.png";
}

eng::Sprite* headInFrame(const std::string& framePicture, const std::string& headPic, float headScale, float ratioY,
                         float ratioX) {
    eng::Sprite* frame = eng::Sprite::create(framePicture);
    if (!frame) return nullptr;
    if (eng::Sprite* head = eng::Sprite::create(headPic)) {
        head->setScale(headScale);
        head->setPosition(eng::Vec2(frame->getContentSize().width * ratioX, frame->getContentSize().height * ratioY));
        // The head gets tag 1, by which BaiRenOther finds it again to lay a touch area over it. If
        // the head picture fails to load, the frame comes back without that child.
        frame->addChild(head, 1, 1);
    }
    return frame;
}

eng::Color4B vipNameColour(int vipLv, int vipStatus, const eng::Color4B& normal) {
    return vipLv > 0 && vipStatus != VipState::Lapsed ? eng::Color4B(255, 0, 0, 255) : normal;
}

}  // namespace bairenkit
