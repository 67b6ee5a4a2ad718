#include "View/BaiRen/BullIconer.h"
#include <cstdio>
#include "BaseCore/ZQUiKit.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "ui/Button.h"

namespace {
constexpr int kHolderTag = 1, kPictureTag = 2;
}

BullIconer* BullIconer::create(const eng::Vec2& position, int type, int showTime, int display, bool fastShow,
                               bool bright) {
    BullIconer* badge = eng::createAutoreleased<BullIconer>(position, type, display, fastShow, bright);
    if (badge) badge->setTime(showTime);
    return badge;
}

std::string BullIconer::getBullIconPath(int type, bool) {
    std::string name;
    if (type == 0) name = "game_text_gray_meiniu_b";
    else if (type == 1) name = "game_text_yellow_niuding";
    else if (type >= 2 && type <= 9) name = "game_text_yellow_niu" + std::to_string(type);
    else if (type == 10) name = "game_text_yellow_sanhua_b";
    else if (type == 11) name = "game_text_wuhuaniu_b";
    else if (type == 12 || type == 13) name = "game_text_wuxiaoniu_b";
    return "res/Images/WanRenScene/" + name + ".png";
}

bool BullIconer::init(const eng::Vec2& position, int type, int display, bool fastShow, bool bright) {
    if (!eng::Sprite::init()) return false;
    m_type = type;
    m_display = display;
    m_fast = fastShow;
    setContentSize(DS(290, 72));
    setPosition(position);
    const eng::Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.4f);
    eng::Sprite* holder = eng::Sprite::create();
    holder->setContentSize(getContentSize());
    holder->setPosition(centre);
    holder->setVisible(false);
    addChild(holder, 0, kHolderTag);
    if (eng::ui::Button* picture = eng::ui::Button::create(getBullIconPath(type))) {
        picture->setPosition(centre);
        picture->setBright(bright);
        picture->setVisible(false);
        addChild(picture, 1, kPictureTag);
    }
    return true;
}

void BullIconer::showAnimation(bool) {
    if (m_shown) return;
    m_shown = true;
    if (eng::Node* picture = getChildByTag(kPictureTag)) {
        picture->setScale(0.6f);
        picture->setVisible(true);
    }
    if (eng::Node* holder = getChildByTag(kHolderTag)) holder->setVisible(true);
    if (GameSoundManager* sound = GameSoundManager::getInstance()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "res/Audio/bairen/niu_nv/cow_%d.mp3", m_type);
        sound->playEffectWithPath(buf);
    }
}
