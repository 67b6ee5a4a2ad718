#pragma once
#include <string>
#include "2d/Sprite.h"
#include "base/Ref.h"

class ChatAMessageData;
namespace eng {
class Label;
class Scale9Sprite;
}  // namespace eng

// One line of the table's chat ticker: "name：text" on a plate, hidden again after about eleven
// seconds.
class ChatAMessageItem : public eng::Sprite {
public:
    static ChatAMessageItem* create();
    bool init() override;

    bool initWithAMessage(ChatAMessageData* data);
    void setMessageStr(const std::string& text);
    void setAlpha(int alpha);
    void checkSelf(float dt);

    eng::Label* getLabel() const { return m_label; }
    eng::Scale9Sprite* getPlate() const { return m_plate; }

private:
    eng::RefPtr<ChatAMessageData> m_data;
    eng::Label* m_label = nullptr;
    eng::Scale9Sprite* m_plate = nullptr;
    int m_ticks = 0;
};
