/*
 * Runs a one-second schedule that redraws a lead text and a number for the current phase.
 * setTimerStata drops the old schedule, stores phase, text and counter, and starts a new schedule;
 * countdown draws from that shared state on each tick. The node stays hidden until the first tick,
 * one second after the phase is set.
 */
#include "View/BaiRen/BaiRenTimeer.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "BaseCore/ZQUiKit.h"
#include "View/BaiRen/BaiRenKit.h"

namespace {
// The schedule's repeat count: it stops after 1001 ticks.
constexpr unsigned kTicks = 1000;
constexpr const char* kTickKey = "baiRenCountdown";
}  // namespace

BaiRenTimeer* BaiRenTimeer::createWithMyFont(const std::string& text, int fontSize) {
    return eng::createAutoreleased<BaiRenTimeer>(text, fontSize);
}

bool BaiRenTimeer::init(const std::string& text, int fontSize) {
    if (!eng::Sprite::init()) return false;
    m_text = text;
    setContentSize(DS(612, 65));
    eng::Scale9Sprite* bg = eng::Scale9Sprite::create("res/Images/WanRenScene/game_tips_bg.png");
    const float bgWidth = DS(612, 65).width;
    if (bg) {
        bg->setCapInsets(eng::Rect(305, 32, 1, 1));
        bg->setPreferredSize(DS(612, 65));
        bg->setPosition(DP(0, 20));
        addChild(bg, 0);
    }
    m_lead = eng::Label::createWithTTF(text, kFont, float(fontSize));
    m_lead->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_lead->setPosition(eng::Vec2(-0.05f * bgWidth, D(18)));
    addChild(m_lead, 1);
    m_number = eng::Label::createWithTTF("", kFont, float(fontSize));
    m_number->setTextColor(eng::Color4B(255, 246, 0, 255));
    m_number->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Both labels are placed from the node's origin, where the plate is centred, so -0.05 and 0.3
    // of the width put the number to the right of the lead text.
    m_number->setPosition(eng::Vec2(0.3f * bgWidth, D(18)));
    addChild(m_number, 1);
    setVisible(false);
    return true;
}

void BaiRenTimeer::setString(const std::string& text) {
    if (m_lead) m_lead->setString(text);
}

void BaiRenTimeer::setTimerStata(TimerStata state, int seconds) {
    m_state = state;
    // Comes before the phase is examined, so a hidden or unknown phase also stops a countdown
    // still running from the phase before.
    unschedule(kTickKey);
    m_running = false;
    setVisible(false);
    if (state == kTimerBetting) {
        // A start with 15 seconds or more plays the sound; 14 or fewer, as on entering late in the
        // phase, stays quiet.
        if (seconds > 14) bairenkit::playGameSound("res/Audio/bairen/xiazhu_start.mp3");
        m_counter = seconds;
        m_text = "当前剩余下注时间：";
        m_format = "%d";
    } else if (state == kTimerRest) {
        m_text = "休息一下";
        m_format.clear();
        m_counter = 1;
    } else {
        return;
    }
    schedule([this](float dt) { countdown(dt); }, 1.0f, kTicks, 1.0f, kTickKey);
    m_running = true;
}

void BaiRenTimeer::countdown(float) {
    // Tested before drawing, so 0 is not shown: a start at 3 draws 3, 2 and 1 on three ticks and
    // hides on the fourth.
    if (m_counter < 1) {
        unschedule(kTickKey);
        m_running = false;
        setVisible(false);
        return;
    }
    setVisible(true);
    if (m_state == kTimerBetting) {
        setString(m_text);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d", m_counter);
        m_number->setString(buf);
        if (m_counter < 6) bairenkit::playGameSound("res/Audio/bairen/daojishi.mp3");
        --m_counter;
    } else if (m_state == kTimerRest) {
        // The spaces pad the dots to three characters: counter 1 gives one dot and two spaces, 3
        // gives three dots, 4 gives three spaces.
        const int dots = m_counter % 4;
        setString(m_text + std::string(size_t(dots), '.') + std::string(size_t(3 - dots), ' '));
        m_number->setString("");
        ++m_counter;
    }
}
