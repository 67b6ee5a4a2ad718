/*
 * Fills in a texture's path, pixel size and placeholder flag from an image, from given numbers or
 * from the fixed placeholder size. No pixels are held, and a refused size leaves the texture as it
 * was.
 */
#include "renderer/Texture2D.h"
#include "2d/Placeholders.h"
#include "base/Console.h"
#include "renderer/Image.h"

namespace eng {

bool Texture2D::initWithImage(Image* image, const std::string& path) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    // An image that was not read from a file has no path of its own, so its key has to come from
    // the caller.
    m_path = path.empty() ? image->getFilePath() : path;
    m_width = image->getWidth();
    m_height = image->getHeight();
    m_placeholder = false;
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh, const std::string& path) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    m_path = path;
    m_width = pixelsWide;
    m_height = pixelsHigh;
    m_placeholder = false;
    return true;
}

bool Texture2D::initAsPlaceholder(const std::string& name) {
    m_path = name;
    m_width = m_height = int(Placeholders::kSize);
    m_placeholder = true;
    return true;
}

std::string Texture2D::getDescription() const {
    return stringFormat("<Texture2D | Name = %s | Dimensions = %d x %d%s>", m_path.c_str(), m_width, m_height,
                        m_placeholder ? " | placeholder" : "");
}

}  // namespace eng
