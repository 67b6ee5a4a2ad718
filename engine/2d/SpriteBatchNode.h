#pragma once
#include <string>
#include "2d/Node.h"

namespace eng {

class Texture2D;

// A node that groups sprites of one texture. Headless it is an ordinary parent that records its
// texture and capacity. A missing file gives a placeholder texture (placeholders on) or fails.
class SpriteBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 29;

    static SpriteBatchNode* create(const std::string& file, int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);

    ~SpriteBatchNode() override;
    bool init() override { return true; }
    bool initWithFile(const std::string& file, int capacity = kDefaultCapacity);
    bool initWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    int getCapacity() const { return m_capacity; }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

private:
    Texture2D* m_texture = nullptr;  // retained
    int m_capacity = kDefaultCapacity;
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
