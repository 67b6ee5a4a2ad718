#pragma once
#include "2d/Node.h"

class ChatAMessageData;
class ChatAMessageItem;

// The ticker of the table's last three chat lines, newest at the bottom.
class ChatAMessageList : public eng::Node {
public:
    static ChatAMessageList* create();
    bool init() override;

    void addOneMessage(ChatAMessageData* data);
    ChatAMessageItem* getItem(int i) const { return i >= 0 && i < 3 ? m_items[i] : nullptr; }

private:
    ChatAMessageItem* m_items[3] = {nullptr, nullptr, nullptr};
    int m_next = 0;
};
