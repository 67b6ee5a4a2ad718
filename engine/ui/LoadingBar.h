#pragma once
#include <string>
#include "ui/Widget.h"

namespace eng {

class Scale9Sprite;

namespace ui {

// A progress bar: its picture shown from one end up to the percent. Percentages are cut to
// 0..100, so values below 0 show an empty bar. With nine-slice on it keeps the size it is given;
// otherwise it takes the picture's size.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT = 0, RIGHT = 1 };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& textureName, float percentage = 0);
    static LoadingBar* create(const std::string& textureName, TextureResType texType, float percentage = 0);
    LoadingBar();
    ~LoadingBar() override;
    bool init() override;
    std::string getDescription() const override;

    void loadTexture(const std::string& texture, TextureResType texType = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return m_file; }
    void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }
    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }

    Scale9Sprite* getBarRenderer() const { return m_bar; }
    // Width of the shown part in the widget's space.
    float getShownWidth() const { return m_contentSize.width * m_percent / 100.f; }

    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    void initRenderer() override;
    void adaptRenderers() override;

private:
    Scale9Sprite* m_bar = nullptr;  // protected child
    std::string m_file;
    bool m_loaded = false;
    Direction m_direction = Direction::LEFT;
    float m_percent = 100;
    Rect m_capInsets;
};

}  // namespace ui
}  // namespace eng
