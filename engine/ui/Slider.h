#pragma once
#include <functional>
#include <string>
#include "ui/Widget.h"

namespace eng {

class Scale9Sprite;

namespace ui {

// A horizontal slider: a bar picture (may be empty), a progress picture filling the bar from
// the left up to the percent (0..100, values outside are cut) and a ball picture at that point.
// With nine-slice on it keeps the size it is given; otherwise it takes the bar's size (the
// progress picture's when there is no bar). Touch-enabled from the start: pressing or dragging
// inside sets the percent from the touch and reports ON_PERCENTAGE_CHANGED.
class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED = 0, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using ccSliderCallback = std::function<void(Ref* sender, EventType type)>;

    static Slider* create();
    static Slider* create(const std::string& barTextureName, const std::string& normalBallTextureName,
                          TextureResType resType = TextureResType::LOCAL);
    Slider();
    ~Slider() override;
    bool init() override;
    std::string getDescription() const override;

    void loadBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType texType = TextureResType::LOCAL);
    void loadSlidBallTextureNormal(const std::string& normal, TextureResType texType = TextureResType::LOCAL);
    const std::string& getBarFile() const { return m_barFile; }
    const std::string& getProgressBarFile() const { return m_progressFile; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& capInsets);
    void setCapInsetsBarRenderer(const Rect& capInsets);
    void setCapInsetProgressBarRenderer(const Rect& capInsets);
    const Rect& getCapInsetsBarRenderer() const { return m_barInsets; }
    const Rect& getCapInsetsProgressBarRenderer() const { return m_progressInsets; }

    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return m_maxPercent; }
    void addEventListener(const ccSliderCallback& callback) { m_callback = callback; }

    Scale9Sprite* getBarRenderer() const { return m_bar; }
    Scale9Sprite* getProgressBarRenderer() const { return m_progress; }
    Scale9Sprite* getSlidBallRenderer() const { return m_ball; }
    // Width of the filled part in the widget's space.
    float getProgressWidth() const;

    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;

protected:
    void initRenderer() override;
    void adaptRenderers() override;

private:
    void percentFromTouch(const Vec2& worldPoint);

    Scale9Sprite* m_bar = nullptr;  // protected children
    Scale9Sprite* m_progress = nullptr;
    Scale9Sprite* m_ball = nullptr;
    std::string m_barFile, m_progressFile, m_ballFile;
    bool m_barLoaded = false, m_progressLoaded = false, m_ballLoaded = false;
    Rect m_barInsets, m_progressInsets;
    int m_percent = 0;
    int m_maxPercent = 100;
    ccSliderCallback m_callback;
};

}  // namespace ui
}  // namespace eng
