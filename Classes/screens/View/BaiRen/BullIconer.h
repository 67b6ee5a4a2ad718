/*
 * Declares a badge that is created hidden and revealed by a separate showAnimation call.
 */
#pragma once
#include <string>
#include "2d/Sprite.h"

// The hand-type badge of a hundred-player hand; shown once, with its voice.
class BullIconer : public eng::Sprite {
public:
    static BullIconer* create(const eng::Vec2& position, int type, int showTime, int display, bool fastShow,
                              bool bright);
    bool init(const eng::Vec2& position, int type, int display, bool fastShow, bool bright);

    static std::string getBullIconPath(int type, bool flag = false);
    void showAnimation(bool flag);
    void setTime(int) {}
    bool getIsFastShow() const { return m_fast; }
    void setIsFastShow(bool fast) { m_fast = fast; }
    int getType() const { return m_type; }

private:
    // Selects the picture in init and the voice file in showAnimation.
    int m_type = 0;
    int m_display = 1;
    bool m_fast = false;
    // Set by the first showAnimation, which makes further calls do nothing.
    bool m_shown = false;
};
