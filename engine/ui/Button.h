#pragma once
#include <string>
#include "ui/Widget.h"

namespace eng {

class Label;
class Scale9Sprite;

namespace ui {

// A push button with a normal, a pressed and a disabled picture, each from a file or a sheet
// frame and each possibly empty (reloading with "" leaves that state empty). It is touch-enabled
// from the start. The look follows the state: pressed shows the pressed picture (the normal one
// when there is none); the dimmed look (disabled or not bright) shows the disabled picture, or
// the normal one greyed when there is none. By default the button takes the normal picture's
// size; with nine-slice on it keeps the size it is given and the pictures stretch to it. An
// optional title label sits at the centre.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                          const std::string& disableImage = "", TextureResType texType = TextureResType::LOCAL);
    Button();
    ~Button() override;
    bool init() override;
    virtual bool init(const std::string& normalImage, const std::string& selectedImage = "",
                      const std::string& disableImage = "", TextureResType texType = TextureResType::LOCAL);
    std::string getDescription() const override;

    void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled = "",
                      TextureResType texType = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& normal, TextureResType texType = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& selected, TextureResType texType = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& disabled, TextureResType texType = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return m_normalFile; }
    const std::string& getPressedFile() const { return m_pressedFile; }
    const std::string& getDisabledFile() const { return m_disabledFile; }
    bool hasNormalPicture() const { return m_normalLoaded; }
    bool hasPressedPicture() const { return m_pressedLoaded; }
    bool hasDisabledPicture() const { return m_disabledLoaded; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsetsNormalRenderer() const { return m_capInsets; }

    // Recorded press feedback.
    void setPressedActionEnabled(bool enabled) { m_pressedAction = enabled; }
    bool isPressedActionEnabled() const { return m_pressedAction; }
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& fontName);
    std::string getTitleFontName() const;
    // Null until a title is set.
    Label* getTitleRenderer() const { return m_title; }

    Scale9Sprite* getRendererNormal() const { return m_normal; }
    Scale9Sprite* getRendererClicked() const { return m_pressed; }
    Scale9Sprite* getRendererDisabled() const { return m_disabled; }
    // The renderer now shown.
    Scale9Sprite* getShownRenderer() const;

    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    void initRenderer() override;
    void adaptRenderers() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    void ensureTitle();
    void showOnly(Scale9Sprite* shown, bool grey);

    Scale9Sprite* m_normal = nullptr;  // protected children
    Scale9Sprite* m_pressed = nullptr;
    Scale9Sprite* m_disabled = nullptr;
    Label* m_title = nullptr;
    std::string m_normalFile, m_pressedFile, m_disabledFile;
    bool m_normalLoaded = false, m_pressedLoaded = false, m_disabledLoaded = false;
    Size m_normalSize;
    Rect m_capInsets;
    bool m_pressedAction = false;
    float m_zoomScale = 0.1f;
    Color3B m_titleColor = Color3B::WHITE;
    float m_titleFontSize = 14;
    std::string m_titleFontName;
};

}  // namespace ui
}  // namespace eng
