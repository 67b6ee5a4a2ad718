/*
 * Shows a hand type as a picture and speaks it. create builds the badge with its children hidden,
 * and showAnimation later reveals them and plays the voice; the type chosen at creation selects
 * both picture and sound.
 */
#include "View/BaiRen/BullIconer.h"
#include <cstdio>
#include "BaseCore/ZQUiKit.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "ui/Button.h"

namespace {
// init stores the children under these tags and showAnimation finds them again by tag, so both
// must use the same values.
constexpr int kHolderTag = 1, kPictureTag = 2;
}

BullIconer* BullIconer::create(const eng::Vec2& position, int type, int showTime, int display, bool fastShow,
                               bool bright) {
    BullIconer* badge = eng::createAutoreleased<BullIconer>(position, type, display, fastShow, bright);
    if (badge) badge->setTime(showTime);
    return badge;
}

std::string BullIconer::getBullIconPath(int type, bool) {
    // The picture of each hand type, from no bull (0) to the five small cards (12 and 13).
    static const char* const kNames[] = {
        "game_text_gray_meiniu_b", "game_text_yellow_niuding", "game_text_yellow_niu2", "game_text_yellow_niu3",
        "game_text_yellow_niu4",   "game_text_yellow_niu5",    "game_text_yellow_niu6", "game_text_yellow_niu7",
        "game_text_yellow_niu8",   "game_text_yellow_niu9",    "game_text_yellow_sanhua_b", "game_text_wuhuaniu_b",
        "game_text_wuxiaoniu_b",   "game_text_wuxiaoniu_b",
    };
    // The range is checked against the table's own length, so adding a name extends it. Types -1
    // and 14 fall outside and give a path with an empty file name.
    const bool known = type >= 0 && size_t(type) < sizeof kNames / sizeof kNames[0];
    return std::string("res/Images/WanRenScene/") + (known ? kNames[type] : "") + ".png";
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
    // The picture may be missing, for instance for an unknown type; the badge is then still
    // created, and showAnimation checks for the child again.
    if (eng::ui::Button* picture = eng::ui::Button::create(getBullIconPath(type))) {
        picture->setPosition(centre);
        picture->setBright(bright);
        picture->setVisible(false);
        addChild(picture, 1, kPictureTag);
    }
    return true;
}

void BullIconer::showAnimation(bool) {
    // Later calls return here, so the voice isn't repeated.
    if (m_shown) return;
    m_shown = true;
    if (eng::Node* picture = getChildByTag(kPictureTag)) {
        picture->setScale(0.6f);
        picture->setVisible(true);
    }
    if (eng::Node* holder = getChildByTag(kHolderTag)) holder->setVisible(true);
    if (GameSoundManager* sound = GameSoundManager::getInstance()) {
        char buf[64];
        // The type goes into the file name as it is: type 10 plays cow_10.mp3. The longest int
        // still fits the buffer.
        std::snprintf(buf, sizeof buf, "res/Audio/bairen/niu_nv/cow_%d.mp3", m_type);
        sound->playEffectWithPath(buf);
    }
}
