#pragma once
#include "2d/LayerColor.h"
#include "ui/ListView.h"
#include "ui/Widget.h"

namespace eng {
class Scale9Sprite;
class Touch;
class Event;
}  // namespace eng
class ZQTouchSprite;

// The card table's corner menu: a chat button that folds a list of quick phrases out and in, and
// a task button that opens the table's task panel. A chosen phrase shows in the player's own
// bubble and goes to the other players. While the list is open, a touch anywhere else closes it
// and goes no further.
class ChatLayer : public eng::LayerColor {
public:
    static constexpr int kChatBtnTag = 1;
    static constexpr int kTaskBtnTag = 10;
    static constexpr int kSelfTalkTag = 1000;
    static constexpr const char* kPhraseFile = "res/XML/chatString.plist";

    static ChatLayer* create();
    // Builds the table's task panel, a screen above the toolkit; the screens install it at start-up.
    // None: the task button only asks for the task list.
    using TaskPanelFactory = eng::Node* (*)();
    static void setTaskPanelFactory(TaskPanelFactory make);
    ChatLayer();
    ~ChatLayer() override;

    bool init() override;

    virtual ZQTouchSprite* getChatBtn() const { return m_pChatBtn; }
    virtual void setChatBtn(ZQTouchSprite* button) { m_pChatBtn = button; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Folds the phrase list out or in.
    void touchFuncMenuBar();
    // Shows phrase n as the own bubble and sends it.
    void talk(int n);
    void selectChatItemEvent(eng::Ref* sender, eng::ui::ListView::EventType type);
    void onTouchSpriteBtnEvent(eng::Ref* sender);
    void touchOnList(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    // An animated way of opening and closing a button; nothing uses it.
    void controlFadeIn(eng::Node* node, float duration, int unused, const eng::Vec2& target);
    void controlFadeOut(eng::Node* node, float duration);
    void onMenuFadeInAnimEnd(eng::Node* node);
    void onMenuFadeOutAnimEnd(eng::Node* node);

    bool isMenuOpen() const { return m_isMenuOpen; }
    eng::Scale9Sprite* getPhrasePanel() const { return m_pPanel; }
    eng::ui::ListView* getPhraseList() const { return m_pList; }

private:
    void addChatList();

    ZQTouchSprite* m_pChatBtn = nullptr;  // a child of the layer
    bool m_isMenuOpen = false;
    eng::Scale9Sprite* m_pPanel = nullptr;  // a child of the layer
    eng::ui::ListView* m_pList = nullptr;   // a child of the panel
};
