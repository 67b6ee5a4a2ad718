/*
 * Builds a toast around a measured label and animates its trailing dots. Both init forms fill in
 * their defaults and pass them to build, which writes the first text, sizes the layer and optional
 * frame from the label, and starts a one-second timer. Each tick, updateTimer rewrites the label
 * from m_baseText and the suffix chosen by m_step.
 */
#include "BaseCore/ToastLoading.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQUiKit.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

namespace {
const char* const kDefaultFont = kFont;
// Each suffix is six characters wide so the left-aligned text does not shift.
const char* const kDots[7] = {"      ", ".     ", "..    ", "...   ", "....  ", "..... ", "......"};

void purgeUnusedTextures() { eng::Director::getInstance()->getTextureCache()->removeUnusedTextures(); }
}  // namespace

ToastLoading::ToastLoading() = default;
ToastLoading::~ToastLoading() = default;

ToastLoading* ToastLoading::create(const std::string& text, float unused) {
    return eng::createAutoreleased<ToastLoading>(text, unused);
}

ToastLoading* ToastLoading::create(const std::string& text, float unused, const eng::Color3B& color,
                                   const std::string& fontFile, float fontSize) {
    return eng::createAutoreleased<ToastLoading>(text, unused, color, fontFile, fontSize);
}

bool ToastLoading::init(const std::string& text, float) {
    return build(text, false, eng::Color3B::BLACK, kDefaultFont, 46);
}

bool ToastLoading::init(const std::string& text, float, const eng::Color3B& color, const std::string& fontFile,
                        float fontSize) {
    // Only an empty font name is replaced; the colour and size are used as given.
    return build(text, true, color, fontFile.empty() ? std::string(kDefaultFont) : fontFile, fontSize);
}

bool ToastLoading::build(const std::string& text, bool framed, const eng::Color3B& color, const std::string& fontFile,
                         float fontSize) {
    // The layer itself is fully transparent, so it adds no background of its own.
    if (!initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    m_baseText = text;
    // Both calls are needed for the position to mean the centre: the anchor must be honoured and
    // lie in the middle.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));

    eng::Label* label =
        eng::Label::createWithTTF("", fontFile, VisibleRect::getSinglePointByDesign(fontSize), eng::Size::ZERO,
                                  eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    if (!label) return false;
    setpLabel(label);
    // Called by hand so the label holds its text before it is measured below. It needs the label
    // stored first, and it uses up step 0, so the first timed tick shows one dot.
    updateTimer(0);

    eng::Size win = eng::Director::getInstance()->getWinSize();
    // Text wider than three fifths of the window is wrapped: in a window of 960 the limit is 576.
    // The zero height leaves the label free to grow downwards, so the size is read again
    // afterwards.
    if (label->getContentSize().width > win.width * 3 / 5) label->setDimensions(win.width * 3 / 5, 0);
    label->setTextColor(eng::Color4B(color.r, color.g, color.b, 255));

    eng::Size size(label->getContentSize().width + VisibleRect::getSinglePointByDesign(160),
                   label->getContentSize().height + VisibleRect::getSinglePointByDesign(50));
    setContentSize(size);
    label->setPosition(size.width / 2, size.height / 2);
    addChild(label);

    if (framed) {
        eng::Scale9Sprite* bg = eng::Scale9Sprite::createWithSpriteFrameName("CommonToastBg.png");
        if (!bg) bg = eng::Scale9Sprite::create();  // missing art: an empty frame keeps pBg usable
        setpBg(bg);
        bg->setContentSize(size);
        bg->setPosition(size.width / 2, size.height / 2);
        addChild(bg);
    }
    startTimer();
    return true;
}

void ToastLoading::startTimer() { schedule(&ToastLoading::updateTimer, 1.0f); }

void ToastLoading::endTimer() { unschedule(&ToastLoading::updateTimer); }

// m_step stays within 0 to 6, the valid indexes of kDots. Step 6 shows six dots and resets the
// counter, so the next tick shows the blank suffix; a full cycle takes seven ticks.
void ToastLoading::updateTimer(float) {
    int s = m_step;
    m_step = s + 1;
    if (m_pLabel) m_pLabel->setString(m_baseText + kDots[s]);
    if (s >= 6) m_step = 0;
}

void ToastLoading::onEnter() {
    eng::LayerColor::onEnter();
    purgeUnusedTextures();
}

void ToastLoading::onExit() {
    // The timer is started in build, not in onEnter, so a toast that is shown again after leaving
    // needs startTimer for its dots to move.
    endTimer();
    eng::LayerColor::onExit();
    purgeUnusedTextures();
}
