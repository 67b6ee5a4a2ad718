#pragma once
#include <string>
#include "ui/Widget.h"

namespace eng {

class Scale9Sprite;

namespace ui {

// A picture widget. Its renderer is a nine-slice sprite (so callers can grey it). By default the
// widget takes the picture's size; with nine-slice on it keeps the size it is given and the
// picture stretches to it. Without a picture ("" or missing art with placeholders off) the
// renderer is empty and 0 x 0.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& imageFileName, TextureResType texType = TextureResType::LOCAL);
    ImageView();
    ~ImageView() override;
    bool init() override;
    virtual bool init(const std::string& imageFileName, TextureResType texType = TextureResType::LOCAL);
    std::string getDescription() const override;

    void loadTexture(const std::string& fileName, TextureResType texType = TextureResType::LOCAL);
    const std::string& getImageFile() const { return m_file; }
    TextureResType getImageResType() const { return m_type; }
    bool hasPicture() const { return m_hasPicture; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }

    void setFlippedX(bool flipped) override;
    void setFlippedY(bool flipped) override;

    Size getVirtualRendererSize() const override { return m_textureSize; }
    Node* getVirtualRenderer() override;
    Scale9Sprite* getImageRenderer() const { return m_renderer; }

protected:
    void initRenderer() override;
    void adaptRenderers() override;

private:
    Scale9Sprite* m_renderer = nullptr;  // protected child
    std::string m_file;
    TextureResType m_type = TextureResType::LOCAL;
    bool m_hasPicture = false;
    Rect m_capInsets;
    Size m_textureSize;
};

}  // namespace ui
}  // namespace eng
