/*
 * Declares a menu item whose state pictures are given by file name, at creation or later through
 * the file setters.
 */
#pragma once
#include <string>
#include "2d/MenuItemSprite.h"

namespace eng {

// A sprite menu item made from picture files (sprites, so missing art follows the placeholder
// policy). An empty file name leaves that state empty.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage);
    // The third argument picks the overload: a string names the disabled picture, a callable is
    // the callback. A bare nullptr converts to both and is ambiguous.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const ccMenuCallback& callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const ccMenuCallback& callback);
    bool init() override;
    bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                             const std::string& disabledImage, const ccMenuCallback& callback);

    // The item takes the new picture's content size. An empty name removes the picture but leaves
    // the size as it was.
    void setNormalImageFile(const std::string& file) { setNormalImage(loadImage(file)); }
    // Unlike the normal picture, this one and the disabled one do not change the item's content
    // size.
    void setSelectedImageFile(const std::string& file) { setSelectedImage(loadImage(file)); }
    void setDisabledImageFile(const std::string& file) { setDisabledImage(loadImage(file)); }

    MenuItemImage();

private:
    static Node* loadImage(const std::string& file);
};

}  // namespace eng
