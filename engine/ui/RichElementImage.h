#pragma once
#include <string>
#include "ui/RichElement.h"
#include "ui/Widget.h"

namespace eng {
namespace ui {

// A picture inside rich text, from a file or a sheet frame. It counts as one unbreakable
// character of the picture's size (or of the width and height set on it).
class RichElementImage : public RichElement {
public:
    static RichElementImage* create(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath,
                                    const std::string& url = "",
                                    Widget::TextureResType texType = Widget::TextureResType::LOCAL);
    RichElementImage() { m_type = Type::IMAGE; }
    bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath, const std::string& url = "",
              Widget::TextureResType texType = Widget::TextureResType::LOCAL);

    const std::string& getFilePath() const { return m_filePath; }
    const std::string& getUrl() const { return m_url; }
    Widget::TextureResType getTextureType() const { return m_texType; }
    // A size of 0 takes the picture's own.
    void setWidth(int width) { m_width = width; }
    void setHeight(int height) { m_height = height; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

private:
    std::string m_filePath;
    std::string m_url;
    Widget::TextureResType m_texType = Widget::TextureResType::LOCAL;
    int m_width = 0, m_height = 0;
};

}  // namespace ui
}  // namespace eng
