#pragma once
#include <string>
#include "ui/Widget.h"

namespace eng {

class LayerColor;
class Scale9Sprite;

namespace ui {

// A container widget of the size it is given (anchored at its lower-left corner). It may show a
// background colour and a background picture behind its children. Without a colour type
// (NONE, the default) a background colour is only remembered and nothing is drawn. Clipping is
// recorded (headless nothing is cut); touches are clipped only by scroll and list views.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE = 0, SOLID = 1, GRADIENT = 2 };
    enum class ClippingType { STENCIL = 0, SCISSOR = 1 };

    static Layout* create();
    Layout();
    ~Layout() override;
    bool init() override;
    std::string getDescription() const override;

    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return m_colorType; }
    void setBackGroundColor(const Color3B& color);
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundColor() const { return m_color; }
    const Color3B& getBackGroundStartColor() const { return m_startColor; }
    const Color3B& getBackGroundEndColor() const { return m_endColor; }
    void setBackGroundColorOpacity(int opacity);
    int getBackGroundColorOpacity() const { return m_colorOpacity; }
    // The colour renderer; null while the colour type is NONE.
    LayerColor* getBackGroundColorRenderer() const { return m_colorRenderer; }

    // "" removes the picture.
    void setBackGroundImage(const std::string& fileName, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage();
    // A nine-slice background stretches to the layout's size; otherwise it keeps its own size.
    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return m_bgScale9; }
    void setBackGroundImageCapInsets(const Rect& capInsets);
    const Rect& getBackGroundImageCapInsets() const { return m_bgCapInsets; }
    const std::string& getBackGroundImageFile() const { return m_bgFile; }
    // The picture renderer; null without a background picture.
    Scale9Sprite* getBackGroundImageRenderer() const { return m_bgRenderer; }
    Size getBackGroundImageTextureSize() const;

    virtual void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const { return m_clipping; }
    void setClippingType(ClippingType type) { m_clippingType = type; }
    ClippingType getClippingType() const { return m_clippingType; }

protected:
    void onSizeChanged() override;

private:
    void fitBackground();

    BackGroundColorType m_colorType = BackGroundColorType::NONE;
    Color3B m_color{255, 255, 255};
    Color3B m_startColor{255, 255, 255};
    Color3B m_endColor{0, 0, 0};
    int m_colorOpacity = 255;
    LayerColor* m_colorRenderer = nullptr;  // protected child
    Scale9Sprite* m_bgRenderer = nullptr;   // protected child
    std::string m_bgFile;
    TextureResType m_bgType = TextureResType::LOCAL;
    bool m_bgScale9 = false;
    Rect m_bgCapInsets;
    bool m_clipping = false;
    ClippingType m_clippingType = ClippingType::STENCIL;
};

}  // namespace ui
}  // namespace eng
