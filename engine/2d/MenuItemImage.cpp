/*
 * Turns picture file names into sprites and hands them to MenuItemSprite, which does the switching
 * between states. The shorter create overloads fill in an empty name or a null callback and end in
 * the four-argument one.
 */
#include "2d/MenuItemImage.h"
#include "2d/Sprite.h"

namespace eng {

// Null is what the sprite setters take as no picture for a state, so callers need no special case
// for an empty name.
Node* MenuItemImage::loadImage(const std::string& file) {
    if (file.empty()) return nullptr;
    return Sprite::create(file);
}

MenuItemImage::MenuItemImage() = default;

MenuItemImage* MenuItemImage::create() { return createAutoreleased<MenuItemImage>(); }

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage) {
    return create(normalImage, selectedImage, std::string(), nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage) {
    return create(normalImage, selectedImage, disabledImage, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const ccMenuCallback& callback) {
    return create(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const ccMenuCallback& callback) {
    return createAutoreleasedWith<MenuItemImage>([&](MenuItemImage* item) {
        return item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback);
    });
}

// Three empty names load nothing: the item starts without pictures, and its content size is not
// set until a normal picture arrives or a caller sets it.
bool MenuItemImage::init() { return initWithNormalImage(std::string(), std::string(), std::string(), nullptr); }

bool MenuItemImage::initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disabledImage, const ccMenuCallback& callback) {
    // C++ leaves the order of argument evaluation open, so nothing may rely on which picture is
    // loaded first.
    return initWithNormalSprite(loadImage(normalImage), loadImage(selectedImage), loadImage(disabledImage), callback);
}

}  // namespace eng
