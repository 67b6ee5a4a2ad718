#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"

namespace eng {
class Scale9Sprite;
}

// The width of a typed entry: an ASCII byte weighs 1, a continuation byte 0 and the lead byte of
// any longer character 2. The guild's entries are only ever told empty (0) from filled by it.
int GetUtf8StringLength(const char* text);

// The name of a member's rank (GuildRank in GuildKinds.h).
std::string guildRankName(int rank);

// The frame the guild dialogs share: their own background (also the rectangle a tap outside closes
// by), an optional close button and title, and the outer and inner panels. A tap that starts and
// ends outside the background removes the dialog.
class GuildDialog : public ZQFrameBase {
public:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;
    eng::Scale9Sprite* getDialogBg() const { return m_dialogBg; }

protected:
    // Runs the medium frame and names the dialog.
    bool initNamed(const char* name);
    // The background of the size, centred; with a close button when asked and a title when given.
    eng::Scale9Sprite* buildBackground(const char* frameName, float w, float h, bool closeButton, float closeX,
                                       float closeY, const std::string& title);
    // Outer panel (1234 x 597) and inner panel of the given size and place inside it.
    eng::Node* buildPanels(float innerW, float innerH, float innerX, float innerY);
    // A button of the guild sheet with a centred label (design size 60, button red).
    ZQTouchSprite* labelledButton(const char* frameName, ZQPressSelector handler, eng::Node* parent, float x, float y,
                                  const std::string& caption, float labelHeight = 0.5f);

    eng::Scale9Sprite* m_dialogBg = nullptr;
    eng::Scale9Sprite* m_outer = nullptr;
};
