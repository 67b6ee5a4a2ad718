/*
 * Cycles three reusable chat rows as a ring, overwriting the oldest with each new message and then
 * placing all three again.
 */
#include "View/BaiRen/ChatAMessageList.h"
#include "BaseCore/ZQUiKit.h"
#include "View/BaiRen/ChatAMessageItem.h"

ChatAMessageList* ChatAMessageList::create() { return eng::createAutoreleased<ChatAMessageList>(); }

bool ChatAMessageList::init() {
    for (ChatAMessageItem*& item : m_items) {
        item = ChatAMessageItem::create();
        if (!item) return false;
        item->setAnchorPoint(eng::Vec2(0, 0.5f));
        addChild(item);
    }
    return true;
}

void ChatAMessageList::addOneMessage(ChatAMessageData* data) {
    if (!data) return;
    m_items[m_next]->initWithAMessage(data);
    // Rows from the bottom hold the items from the newest message upwards.
    for (int row = 0; row < 3; ++row) {
        // Adding 3 keeps the index from going negative: with m_next at 0, rows 0, 1 and 2 take
        // items 0, 2 and 1.
        ChatAMessageItem* item = m_items[(m_next - row + 3) % 3];
        item->setPosition(DP(16, 124 + 58 * row));
        item->setAlpha(row < 2 ? 255 : 127);
    }
    m_next = (m_next + 1) % 3;
}
