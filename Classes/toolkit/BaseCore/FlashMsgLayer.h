#pragma once
#include <string>
#include "2d/LayerColor.h"

namespace eng {
class Scale9Sprite;
class Touch;
class Event;
}  // namespace eng
class ScrollText;

// The broadcast banner: a strip near the top of the screen through which the queued broadcasts
// of the player state scroll once each, oldest first. It hides while there is nothing to show and
// lets every touch through to what lies below.
class FlashMsgLayer : public eng::LayerColor {
public:
    static constexpr int kBgZ = 1000;
    static constexpr int kTextZ = 1001;

    // Reads the broadcast list message (Msg::Broadcasts) of the current connection and queues, in wire
    // order after those already queued, each record whose show positions hold the item `place`
    // ("1" the lobby, "2" the card table); a null place queues every record.
    static void readFlashMsgList(const char* place);
    // The same for a scene's own reader: the delay and count, each record's fields, and an empty queue,
    // to the debug log.
    static void readFlashMsgListLogged(const char* place);
    // True when an item of the comma-separated list is exactly `place`.
    static bool isShownAt(const std::string& showPos, const char* place);

    static FlashMsgLayer* create();
    FlashMsgLayer();
    ~FlashMsgLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    virtual void setBackKeyEnabled(bool enabled);
    virtual eng::Scale9Sprite* getBg() const { return m_pBg; }
    virtual void setBg(eng::Scale9Sprite* bg) { m_pBg = bg; }
    virtual ScrollText* getSrcTxt() const { return m_pSrcTxt; }
    virtual void setSrcTxt(ScrollText* text) { m_pSrcTxt = text; }

private:
    eng::Scale9Sprite* m_pBg = nullptr;  // a child of the banner
    ScrollText* m_pSrcTxt = nullptr;     // a child of the background
};
