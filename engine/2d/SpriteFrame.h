#pragma once
#include <string>
#include "base/Ref.h"
#include "base/Types.h"

namespace eng {

class Texture2D;

// A rectangle of a texture with the size the picture had before it was trimmed into a sheet.
// Sprites take the original size. Frames are reference-counted: a sprite holds the frame it
// shows, so removing a sheet from the cache never breaks a built sprite.
class SpriteFrame : public Ref {
public:
    // The whole picture of a file (the texture through the director's texture cache). For a
    // missing file: a placeholder frame while placeholders are on, else null; logged once.
    static SpriteFrame* create(const std::string& filename);
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    // A stand-in frame of the placeholder size for a missing name.
    static SpriteFrame* createPlaceholder(const std::string& name);

    SpriteFrame() = default;
    bool init() { return true; }
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& offset) { m_offset = offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }

    // The name the frame was first known by (sheet frame name or picture file).
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    bool isPlaceholder() const { return m_placeholder; }

    SpriteFrame* clone() const;

private:
    Texture2D* m_texture = nullptr;  // retained
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
    std::string m_name;
    bool m_placeholder = false;
};

}  // namespace eng
