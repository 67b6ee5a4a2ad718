#pragma once
#include <vector>
#include "2d/Node.h"

namespace eng {
class Sprite;
}

// One message as rich text sliding from right to left through a clipped window, once; then it
// reports that it is over and stands still out of sight. The broadcast banner makes one per
// message and asks getIsOver each frame.
class ScrollText : public eng::Node {
public:
    static constexpr float kStepInterval = 0.025f;

    static ScrollText* createWithMsg(const char* message);
    // Extra nodes shown inside the clipping window, the list ending with a null.
    template <class... More>
    static ScrollText* create(eng::Sprite*& bar, eng::Node*& content, eng::Node* first, More... more) {
        return createWithNodes(bar, content, {first, static_cast<eng::Node*>(more)...});
    }

    ScrollText();
    ~ScrollText() override;

    virtual bool init(const char* message);
    virtual bool initWithDatas(eng::Sprite*& bar, eng::Node*& content);
    virtual bool getIsOver() const { return m_isOver; }
    virtual void setIsOver(bool over) { m_isOver = over; }
    void update(float dt) override;
    using eng::Node::init;

    // byWidth false: auto-scroll = on. byWidth true: scrolls only when the content is wider
    // than the bar.
    void setAutoScroll(bool on, bool byWidth);
    bool getAutoScroll() const { return m_autoScroll; }
    // One scrolling step.
    void updateText(float dt);
    bool initClipper(eng::Sprite*& bar, eng::Node*& content);
    // The content must be a label.
    void changeString(const char* text);

    eng::Node* getContent() const { return m_content; }

private:
    static ScrollText* createWithNodes(eng::Sprite*& bar, eng::Node*& content, std::vector<eng::Node*> nodes);
    // One step of `distance`; true when the end was reached.
    bool scrollBy(float distance);

    eng::Node* m_content = nullptr;        // a child of the clipping node
    std::vector<eng::Node*> m_extraNodes;  // retained
    bool m_autoScroll = true;
    bool m_isOver = false;
};
