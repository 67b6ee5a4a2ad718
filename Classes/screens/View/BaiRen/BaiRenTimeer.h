#pragma once
#include <string>
#include "2d/Sprite.h"

namespace eng {
class Label;
}

// The phase of a round on the timer: 2 betting (counts down), 4 rest; any other value hides it.
// Held as an int underneath: the enter state hands over the server's phase byte, whatever it is.
enum TimerStata : int { kTimerHidden = 0, kTimerBetting = 2, kTimerRest = 4 };

// The round timer below the table's centre: the remaining betting seconds with a tick in the last
// five, or a resting text with moving dots.
class BaiRenTimeer : public eng::Sprite {
public:
    static BaiRenTimeer* createWithMyFont(const std::string& text, int fontSize);
    bool init(const std::string& text, int fontSize);

    void setString(const std::string& text);
    void setTimerStata(TimerStata state, int seconds);
    virtual TimerStata getTimerStata() const { return m_state; }
    void countdown(float dt);

    eng::Label* getLeadLabel() const { return m_lead; }
    eng::Label* getNumberLabel() const { return m_number; }

private:
    TimerStata m_state = kTimerRest;
    int m_counter = 0;
    bool m_running = false;
    std::string m_text;
    std::string m_format;
    eng::Label* m_lead = nullptr;
    eng::Label* m_number = nullptr;
};
