#pragma once
#include <string>
#include "2d/Node.h"

namespace eng {

class SpriteFrame;

// Nine-slice picture: the corners keep their size and the edges and centre stretch to the
// preferred (content) size. Headless it records its frame, cap insets and state. An empty one is
// a sized container. Missing art follows the placeholder policy as sprites do.
class Scale9Sprite : public Node {
public:
    enum class State { NORMAL, GRAY };

    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect::ZERO);

    Scale9Sprite();
    ~Scale9Sprite() override;
    bool init() override;
    virtual bool initWithFile(const std::string& file, const Rect& rect = Rect::ZERO,
                              const Rect& capInsets = Rect::ZERO);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    virtual bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect::ZERO);

    // Shows another picture at the current size (an empty one takes the picture's size).
    virtual bool setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    const Size& getOriginalSize() const { return m_originalSize; }

    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }
    // Insets from the picture's edges; they rewrite the cap insets.
    void setInsetLeft(float v);
    void setInsetTop(float v);
    void setInsetRight(float v);
    void setInsetBottom(float v);
    float getInsetLeft() const { return m_insetLeft; }
    float getInsetTop() const { return m_insetTop; }
    float getInsetRight() const { return m_insetRight; }
    float getInsetBottom() const { return m_insetBottom; }

    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }

    // Grey is the node's recorded grey flag.
    void setState(State state) { setGrey(state == State::GRAY); }
    State getState() const { return isGrey() ? State::GRAY : State::NORMAL; }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    const std::string& getPictureName() const { return m_pictureName; }
    bool hasPicture() const { return m_frame != nullptr; }
    bool isPlaceholder() const;

private:
    bool show(SpriteFrame* frame, const std::string& name, const Rect& capInsets);
    void insetsChanged();

    SpriteFrame* m_frame = nullptr;  // retained
    std::string m_pictureName;
    Size m_originalSize;
    Rect m_capInsets;
    float m_insetLeft = 0, m_insetTop = 0, m_insetRight = 0, m_insetBottom = 0;
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
