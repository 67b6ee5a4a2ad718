/*
 * Creates picture elements; the path is only stored here and no file is opened, so a wrong path
 * does not make init fail.
 */
#include "BaseCore/ZQRichElementImage.h"

ZQRichElementImage* ZQRichElementImage::create(int tag, const eng::Color3B& color, uint8_t opacity,
                                               const std::string& filePath) {
    return eng::createAutoreleased<ZQRichElementImage>(tag, color, opacity, filePath);
}

bool ZQRichElementImage::init(int tag, const eng::Color3B& color, uint8_t opacity, const std::string& filePath) {
    if (!ZQRichElement::init(tag, color, opacity)) return false;
    m_filePath = filePath;
    return true;
}
