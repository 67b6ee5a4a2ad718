/*
 * Records what a picture element needs, after the base init has succeeded. No image is loaded
 * here: RichText::formatText() makes the sprite from the path, so a wrong path has no effect until
 * layout.
 */
#include "ui/RichElementImage.h"

namespace eng {
namespace ui {

RichElementImage* RichElementImage::create(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath,
                                           const std::string& url, Widget::TextureResType texType) {
    return createAutoreleased<RichElementImage>(tag, color, opacity, filePath, url, texType);
}

bool RichElementImage::init(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath,
                            const std::string& url, Widget::TextureResType texType) {
    if (!RichElement::init(tag, color, opacity)) return false;
    m_filePath = filePath;
    m_url = url;
    m_texType = texType;
    return true;
}

}  // namespace ui
}  // namespace eng
