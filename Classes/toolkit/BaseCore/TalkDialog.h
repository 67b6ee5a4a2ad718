#pragma once
#include <string>
#include "2d/Sprite.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Label;
class Touch;
class Event;
}  // namespace eng

// The chat bubble: a bubble picture with a line or two of text that fades in, stays two seconds
// and removes itself. The caller positions and adds the empty bubble, then calls one show
// operation. The own-phrase form also sends the phrase to the table.
class TalkDialog : public eng::Sprite {
public:
    static TalkDialog* create();

    TalkDialog();
    ~TalkDialog() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The bubble registers no touch listener, so this is never called.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    ZQ_PROPERTY(eng::Label*, m_pLabel)

public:
    // Card table: seat 0 self, 1 right (mirrored bubble), 2 left.
    void showChatContent(int seat, std::string text);
    // Hundred-player table: seats 1 to 6, mirrored above 3.
    void showChatContentWanRen(int seat, std::string text);
    // The player's quick phrase at `index` of the "chatChar" list, sent to the table.
    void showSelfTalk(int index);
    void getRandomString(int index);
    // "<list>_<n>" of the first emotion list holding the phrase (n = min(position + 1, 3)), or "".
    std::string getIconByName(std::string phrase);

    static constexpr const char* kChatFile = "res/XML/chatString.plist";

private:
    eng::Label* makeLabel(float xFraction, float width, const eng::Color4B& color);
    void runShowSequence();
};
