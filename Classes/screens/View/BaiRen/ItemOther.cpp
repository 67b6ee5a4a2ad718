/*
 * Builds the plate with two empty labels, then fills them through the same method that later swaps
 * the player, so both paths show a record alike.
 */
#include "View/BaiRen/ItemOther.h"
#include "2d/Label.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"

ItemOther* ItemOther::create(BaiRenInfos* record) { return eng::createAutoreleased<ItemOther>(record); }

bool ItemOther::init(BaiRenInfos* record) {
    if (!record) return false;
    // Without its plate the player keeps the plate's place, so the row around it holds.
    if (!initWithFile("res/Images/WanRenScene/dialog/bairen_no_seat_list_user_bg.png")) {
        if (!eng::Sprite::init()) return false;
        setContentSize(DS(330, 110));
    }
    const eng::Size s = getContentSize();
    m_name = eng::Label::createWithSystemFont("", "", D(28));
    m_name->setPosition(eng::Vec2(s.width / 2, 0.68f * s.height));
    addChild(m_name, 1);
    m_gold = eng::Label::createWithTTF("", kFont, D(26));
    m_gold->setTextColor(eng::Color4B(255, 249, 84, 255));
    m_gold->setPosition(eng::Vec2(s.width / 2, 0.3f * s.height));
    addChild(m_gold, 1);
    // The labels must exist by now, since initWithInfos writes to them unchecked.
    return initWithInfos(record);
}

bool ItemOther::initWithInfos(BaiRenInfos* record) {
    // A missing record leaves the previous player on the plate.
    if (!record) return false;
    // The counted reference keeps the record alive for getUserInfos as long as the plate shows it.
    m_record = record;
    m_name->setString(record->getUserName());
    m_gold->setString(record->getUserClip());
    return true;
}
