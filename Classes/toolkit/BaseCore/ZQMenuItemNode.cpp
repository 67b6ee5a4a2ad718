/*
 * Shows one of up to three child nodes as the look of a menu item, depending on whether it is
 * idle, pressed or disabled. The static makers build the look nodes and pass them to
 * initWithNormalSprite, which installs them through the setters. Each setter adds the new child,
 * drops the old one and calls updateImagesVisibility, while selected and unselected switch the
 * looks during a press. The normal look alone decides the item's content size, and so the area
 * that takes touches.
 */
#include "BaseCore/ZQMenuItemNode.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatchNode.h"
#include "base/Console.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

using namespace eng;

namespace {
constexpr float kPressedScale = 1.1f;

// A picture with another node at its centre; the pressed form is grey and slightly larger.
Node* pictureWithCentre(const std::string& bgFile, Node* centre, bool pressed) {
    Sprite* bg = Sprite::create(bgFile);
    if (!bg) return nullptr;
    if (pressed) {
        bg->setColor(Color3B::GRAY);
        bg->setScale(kPressedScale);
    }
    if (centre) {
        const Size& size = bg->getContentSize();
        centre->setPosition(size.width / 2, size.height / 2);
        bg->addChild(centre);
    }
    return bg;
}
}  // namespace

ZQMenuItemNode::ZQMenuItemNode() = default;
ZQMenuItemNode::~ZQMenuItemNode() = default;

ZQMenuItemNode* ZQMenuItemNode::create(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback) {
    // The item is returned even when the looks are null. It is autoreleased, so the caller has to
    // add it to a parent or retain it.
    auto* item = new ZQMenuItemNode();
    item->initWithNormalSprite(normal, selected, disabled, callback);
    item->autorelease();
    return item;
}

ZQMenuItemNode* ZQMenuItemNode::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

ZQMenuItemNode* ZQMenuItemNode::create(const std::string& file, const ccMenuCallback& callback) {
    // Two sprites of the same file are needed because a node can have only one parent and each
    // look is a child of its own.
    Sprite* normal = Sprite::create(file);
    Sprite* selected = Sprite::create(file);
    if (selected) {
        selected->setColor(Color3B::GRAY);
        selected->setScale(1.0f);
    }
    return create(normal, selected, nullptr, callback);
}

ZQMenuItemNode* ZQMenuItemNode::createImageButton(const std::string& bgFile, const std::string& fgFile,
                                                  const ccMenuCallback& callback) {
    // The foreground is created twice for the same reason: each look needs its own copy.
    Node* normal = pictureWithCentre(bgFile, Sprite::create(fgFile), false);
    Node* selected = pictureWithCentre(bgFile, Sprite::create(fgFile), true);
    return create(normal, selected, nullptr, callback);
}

ZQMenuItemNode* ZQMenuItemNode::createTextButton(const std::string& bgFile, const std::string& text,
                                                 const ccMenuCallback& callback) {
    Node* normal = pictureWithCentre(bgFile, Label::createWithSystemFont(text, "Arial", 28), false);
    Node* selected = pictureWithCentre(bgFile, Label::createWithSystemFont(text, "Arial", 28), true);
    return create(normal, selected, nullptr, callback);
}

ZQMenuItemNode* ZQMenuItemNode::createWithHalfImage(const std::string& halfFile, const std::string& centreFile,
                                                    const ccMenuCallback& callback) {
    return create(_createNode(halfFile, centreFile, false), _createNode(halfFile, centreFile, true), nullptr, callback);
}

// Joins the left half and its mirror image in one batch node, so both are drawn from a single
// texture. Returns null when the picture cannot be loaded.
Node* ZQMenuItemNode::createNodeWithHalfImage(const std::string& halfFile, bool grey) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(halfFile);
    if (!texture) {
        eng::log("ZQMenuItemNode: no picture %s for a half-image button", halfFile.c_str());
        return nullptr;
    }
    Sprite* left = Sprite::createWithTexture(texture);
    Sprite* right = Sprite::createWithTexture(texture);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture, 29);
    if (!left || !right || !batch) return nullptr;
    const Size size = left->getContentSize();
    left->setPosition(size.width / 2, size.height / 2);
    // The mirrored half meets the left one at x = width.
    right->setFlippedX(true);
    // For a half 60 wide the left centre is at 30 and the right one at 90, and the batch is 120
    // wide.
    right->setPosition(size.width / 2 + right->getContentSize().width, left->getPositionY());
    batch->setContentSize(Size(size.width * 2, size.height));
    batch->setPosition(0, 0);
    if (grey) {
        left->setColor(Color3B::GRAY);
        right->setColor(Color3B::GRAY);
    }
    batch->addChild(left);
    batch->addChild(right);
    return batch;
}

// Without the half picture there is no look at all, but a missing centre picture only leaves the
// button plain.
Node* ZQMenuItemNode::_createNode(const std::string& halfFile, const std::string& centreFile, bool grey) {
    Director::getInstance()->getTextureCache()->addImage(centreFile);
    Node* half = createNodeWithHalfImage(halfFile, grey);
    if (!half) return nullptr;
    half->setPosition(0, 0);
    // A batch node accepts only sprites of its own texture, so the centre picture sits beside the
    // batch in a plain node. That node takes over the batch's size, which centres the picture and
    // later gives the item its size.
    Node* node = Node::create();
    node->setPosition(0, 0);
    node->setContentSize(half->getContentSize());
    node->addChild(half);
    if (Sprite* centre = Sprite::create(centreFile)) {
        if (grey) centre->setColor(Color3B::GRAY);
        centre->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2);
        node->addChild(centre);
    }
    return node;
}

bool ZQMenuItemNode::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ccMenuCallback& callback) {
    initWithCallback(callback);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
    // Colour and opacity set on the item are passed on to its looks.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// The old look is removed with cleanup, and the item holds no reference of its own, so a caller
// who wants to use it again must retain it first. Null takes the look away and sets the size to
// zero.
void ZQMenuItemNode::setNormalImage(Node* node) {
    if (node == m_pNormalImage) return;
    if (node) {
        addChild(node, 0, kNormalTag);
        node->setAnchorPoint(Vec2::ZERO);
    }
    if (m_pNormalImage) removeChild(m_pNormalImage, true);
    m_pNormalImage = node;
    setContentSize(m_pNormalImage ? m_pNormalImage->getContentSize() : Size::ZERO);
    // Goes back to the idle or disabled state, so replacing a look in the middle of a press ends
    // the pressed picture.
    updateImagesVisibility();
}

// Passing the normal node here changes nothing: an item made with the same node for both looks has
// no selected look, and selected() keeps the normal one visible.
void ZQMenuItemNode::setSelectedImage(Node* node) {
    // The current look again must not be added twice and then removed under us.
    if (node == m_pNormalImage || node == m_pSelectedImage) return;
    if (node) {
        // At scale 1.1 the anchor is 0.05, so a look 200 wide spans about -11 to 209 over a normal
        // look from 0 to 200.
        addChild(node, 0, kSelectedTag);
        // Centres a look scaled about this anchor over the normal one.
        node->setAnchorPoint(Vec2((node->getScaleX() - 1) / 2, (node->getScaleY() - 1) / 2));
    }
    if (m_pSelectedImage) removeChild(m_pSelectedImage, true);
    m_pSelectedImage = node;
    updateImagesVisibility();
}

void ZQMenuItemNode::setDisabledImage(Node* node) {
    if (node == m_pNormalImage || node == m_pDisabledImage) return;
    if (node) {
        addChild(node, 0, kDisabledTag);
        node->setAnchorPoint(Vec2::ZERO);
    }
    if (m_pDisabledImage) removeChild(m_pDisabledImage, true);
    m_pDisabledImage = node;
    updateImagesVisibility();
}

// Shows the look for the enabled flag, never the pressed one. A disabled item without a disabled
// look falls back to the normal look.
void ZQMenuItemNode::updateImagesVisibility() {
    if (m_enabled) {
        if (m_pNormalImage) m_pNormalImage->setVisible(true);
        if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
        if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
    } else if (m_pDisabledImage) {
        if (m_pNormalImage) m_pNormalImage->setVisible(false);
        if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
        m_pDisabledImage->setVisible(true);
    } else {
        if (m_pNormalImage) m_pNormalImage->setVisible(true);
        if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
    }
}

void ZQMenuItemNode::selected() {
    MenuItem::selected();
    // Without a normal look the picture is left as it is; the base class has already handled the
    // press.
    if (!m_pNormalImage) return;
    if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
    if (m_pSelectedImage) {
        m_pNormalImage->setVisible(false);
        m_pSelectedImage->setVisible(true);
    } else {
        m_pNormalImage->setVisible(true);
    }
}

void ZQMenuItemNode::unselected() {
    MenuItem::unselected();
    if (!m_pNormalImage) return;
    m_pNormalImage->setVisible(true);
    if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
    if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
}

void ZQMenuItemNode::setEnabled(bool enabled) {
    // Repeating the current state returns early, so enabling an item that is already enabled does
    // not disturb a pressed look.
    if (m_enabled == enabled) return;
    MenuItem::setEnabled(enabled);
    // Runs after the base call because it reads the enabled flag that call changes.
    updateImagesVisibility();
}
