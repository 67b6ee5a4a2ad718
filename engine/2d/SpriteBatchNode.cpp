#include "2d/SpriteBatchNode.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
    return createAutoreleasedWith<SpriteBatchNode>([&](SpriteBatchNode* b) { return b->initWithFile(file, capacity); });
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    return createAutoreleasedWith<SpriteBatchNode>(
        [&](SpriteBatchNode* b) { return b->initWithTexture(texture, capacity); });
}

SpriteBatchNode::~SpriteBatchNode() {
    if (m_texture) m_texture->release();
}

bool SpriteBatchNode::initWithFile(const std::string& file, int capacity) {
    // The texture cache applies the placeholder policy to a missing file.
    return initWithTexture(Director::getInstance()->getTextureCache()->addImage(file), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (!texture) return false;
    setTexture(texture);
    m_capacity = capacity > 0 ? capacity : kDefaultCapacity;
    return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

}  // namespace eng
