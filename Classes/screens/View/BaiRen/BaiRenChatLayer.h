#pragma once
#include <string>
#include <vector>
#include "2d/Layer.h"

namespace eng::ui {
class ListView;
class Widget;
}  // namespace eng::ui
namespace eng {
class Scale9Sprite;
}

// The quick-chat popup of the table: fixed phrases only; a chosen one goes to the server and the
// popup hides. A touch that starts and ends outside it hides it too.
class BaiRenChatLayer : public eng::Layer {
public:
    static BaiRenChatLayer* create();
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    eng::ui::Widget* createItem(int index);
    void listItemClick(eng::Ref* sender, int event);
    void closeSelf();

    virtual eng::ui::ListView* getpListView() const { return m_list; }
    virtual void setpListView(eng::ui::ListView* list) { m_list = list; }
    eng::Scale9Sprite* getBackground() const { return m_bg; }
    const std::vector<std::string>& getPhrases() const { return m_phrases; }

private:
    std::vector<std::string> m_phrases;
    eng::ui::ListView* m_list = nullptr;
    eng::Scale9Sprite* m_bg = nullptr;
    eng::Vec2 m_touchStart;
};
