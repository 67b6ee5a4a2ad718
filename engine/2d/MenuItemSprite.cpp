/*
 * Holds up to three child nodes, one for each look, and switches between them by visibility. The
 * setters swap a child through replaceImage and then let updateImagesVisibility choose by the
 * enabled flag; selected() and unselected() change that choice during a touch. The normal image
 * also gives the item its content size, and with it the touch area.
 */
#include "2d/MenuItemSprite.h"
#include "base/Console.h"

namespace eng {

MenuItemSprite::MenuItemSprite() = default;

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback) {
    return createAutoreleasedWith<MenuItemSprite>(
        [&](MenuItemSprite* item) { return item->initWithNormalSprite(normal, selected, disabled, callback); });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ccMenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (m_normalImage) setContentSize(m_normalImage->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Works on the caller's slot by reference, keeping slot and child list in step; a null image
// empties the slot. A refused image is treated as null, so the old picture still goes. Passing one
// node as both normal and selected therefore fills only the normal slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (image) {
        if (image->getParent()) {
            // A node lives under one parent only: refuse rather than steal it from another.
            log("MenuItemSprite: image already has a parent; not used");
            image = nullptr;
        } else {
            addChild(image, 0, tag);
            image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        }
    }
    // Must come before the slot is overwritten, as the slot is the only pointer here to the old
    // child.
    if (slot) removeChild(slot, true);
    slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image, kNormalTag);
    if (m_normalImage) setContentSize(m_normalImage->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image, kSelectedTag);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabledImage, image, kDisableTag);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    // With no normal picture there is nothing to switch back to, so visibility is left alone.
    if (!m_normalImage) return;
    if (m_disabledImage) m_disabledImage->setVisible(false);
    if (m_selectedImage) {
        m_normalImage->setVisible(false);
        m_selectedImage->setVisible(true);
    } else {
        // Without a selected picture the normal one also serves as the pressed look.
        m_normalImage->setVisible(true);
    }
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    if (!m_normalImage) return;
    m_normalImage->setVisible(true);
    if (m_selectedImage) m_selectedImage->setVisible(false);
    if (m_disabledImage) m_disabledImage->setVisible(false);
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    // The flag has to change first, because updateImagesVisibility() reads it.
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Goes by m_enabled and does not look at m_selected, so a call during a touch brings back the
// normal picture.
void MenuItemSprite::updateImagesVisibility() {
    if (m_enabled) {
        if (m_normalImage) m_normalImage->setVisible(true);
        if (m_selectedImage) m_selectedImage->setVisible(false);
        if (m_disabledImage) m_disabledImage->setVisible(false);
    } else if (m_disabledImage) {
        if (m_normalImage) m_normalImage->setVisible(false);
        if (m_selectedImage) m_selectedImage->setVisible(false);
        m_disabledImage->setVisible(true);
    } else {
        // A disabled item without a disabled picture keeps its normal look.
        if (m_normalImage) m_normalImage->setVisible(true);
        if (m_selectedImage) m_selectedImage->setVisible(false);
    }
}

}  // namespace eng
