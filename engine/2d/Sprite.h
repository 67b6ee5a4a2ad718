#pragma once
#include <string>
#include "2d/Node.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// A picture node. Its picture is a sprite frame (a whole texture for pictures from files); the
// sprite holds that frame, so removing the frame's sheet later does not affect it. A sprite takes
// its frame's size; a content size set afterwards stretches the picture.
//
// Missing art follows the placeholder policy (Placeholders.h): with placeholders on, creators
// give a sprite with a placeholder picture of the placeholder size, named after the missing file
// or frame; with them off, creators return null and init returns false.
class Sprite : public Node {
public:
    enum class ProgramState { NORMAL, GREY };

    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    ~Sprite() override;
    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // Shows the frame and takes its size. A missing name shows a placeholder (placeholders on)
    // or leaves the sprite as it was (off).
    virtual void setSpriteFrame(const std::string& frameName);
    virtual void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == m_frame; }

    // "" drops the picture and keeps the node. A sprite that showed a picture keeps its rectangle
    // and size; one that showed none takes the texture's. A missing file shows a placeholder
    // (placeholders on) or drops the picture (off).
    virtual void setTexture(const std::string& filename);
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    Rect getTextureRect() const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    // The program state is recorded as the node's grey flag.
    void setProgramState(ProgramState state) { setGrey(state == ProgramState::GREY); }
    ProgramState getProgramState() const { return isGrey() ? ProgramState::GREY : ProgramState::NORMAL; }

    // What the sprite shows: the file or frame name, "" for none. A placeholder keeps the
    // missing name and says so.
    const std::string& getPictureName() const { return m_pictureName; }
    bool hasPicture() const { return m_frame != nullptr; }
    bool isPlaceholder() const;

protected:
    // Shows the frame under the name; null drops the picture.
    void showFrame(SpriteFrame* frame, const std::string& name, bool takeSize);

    SpriteFrame* m_frame = nullptr;  // retained
    std::string m_pictureName;
    bool m_flippedX = false, m_flippedY = false;
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
