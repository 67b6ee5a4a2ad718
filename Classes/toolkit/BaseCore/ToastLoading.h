#pragma once
#include <string>
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Label;
class Scale9Sprite;
}  // namespace eng

// A waiting text whose trailing dots grow by one every second and start again after six. Its
// position is its centre; the caller places it, adds it and removes it when the wait is over.
class ToastLoading : public eng::LayerColor {
public:
    // Black text, no frame; the float is not used.
    static ToastLoading* create(const std::string& text, float unused);
    // A "CommonToastBg.png" frame (pBg) and the given label colour, font file ("" for the default
    // font) and font size in design units; the first float is not used.
    static ToastLoading* create(const std::string& text, float unused, const eng::Color3B& color,
                                const std::string& fontFile, float fontSize);

    ToastLoading();
    ~ToastLoading() override;
    void onEnter() override;
    void onExit() override;

    using eng::LayerColor::init;
    virtual bool init(const std::string& text, float unused);
    virtual bool init(const std::string& text, float unused, const eng::Color3B& color, const std::string& fontFile,
                      float fontSize);
    ZQ_PROPERTY_P(eng::Scale9Sprite*, Bg)
    ZQ_PROPERTY_P(eng::Label*, Label)

public:
    void startTimer();
    void endTimer();
    void updateTimer(float elapsed);

    int getStep() const { return m_step; }

private:
    bool build(const std::string& text, bool framed, const eng::Color3B& color, const std::string& fontFile,
               float fontSize);

    std::string m_baseText;
    int m_step = 0;
};
