/*
 * Holds one reusable chat line whose visibility is driven by a tick counter. init starts a
 * schedule that runs on for good; initWithAMessage resets the counter and shows the row, and
 * checkSelf hides it again.
 */
#include "View/BaiRen/ChatAMessageItem.h"
#include <algorithm>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ChatAMessageData.h"

ChatAMessageItem* ChatAMessageItem::create() { return eng::createAutoreleased<ChatAMessageItem>(); }

bool ChatAMessageItem::init() {
    if (!eng::Sprite::init()) return false;
    setContentSize(DS(1000, 48));
    setVisible(false);
    schedule([this](float dt) { checkSelf(dt); }, 1.0f, eng::kRepeatForever, 1.0f, "chatTick");
    const float y = 0.2f * getContentSize().height;
    m_label = eng::Label::createWithTTF("", kFont, D(30));
    m_label->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_label->setPosition(eng::Vec2(D(10), y));
    addChild(m_label, 1);
    m_plate = eng::Scale9Sprite::create("res/Images/WanRenScene/WanRenChatItemBg.png");
    if (m_plate) {
        m_plate->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_plate->setPosition(eng::Vec2(0, y));
        addChild(m_plate, 0);
    }
    return true;
}

bool ChatAMessageItem::initWithAMessage(ChatAMessageData* data) {
    // Null data leaves the previous line and its remaining time untouched.
    if (!data) return false;
    m_ticks = 0;
    setVisible(true);
    m_data = data;
    m_label->setTextColor(eng::Color4B(255, 255, 255, 255));
    setMessageStr(data->getUserName() + "：" + data->getStrMessage());
    return true;
}

void ChatAMessageItem::setMessageStr(const std::string& text) {
    m_label->setVisible(true);
    m_label->setString(text);
    // The plate follows the text but has a minimum width: if D left numbers unchanged, a label of
    // 200 would get 317 and one of 300 would get 390.
    if (m_plate) m_plate->setPreferredSize(eng::Size(std::max(m_label->getContentSize().width + D(90), D(317)), D(48)));
}

void ChatAMessageItem::setAlpha(int alpha) {
    for (eng::Node* child : getChildren()) child->setOpacity(alpha);
}

void ChatAMessageItem::checkSelf(float) {
    // The eleventh tick after a reset hides the row.
    if (++m_ticks > 10) setVisible(false);
}
