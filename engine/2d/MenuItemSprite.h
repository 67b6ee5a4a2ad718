#pragma once
#include "2d/MenuItem.h"

namespace eng {

// A menu item shown by up to three child nodes: normal, selected and disabled. The item takes
// the normal image's size; the images sit at its lower-left corner.
class MenuItemSprite : public MenuItem {
public:
    static constexpr int kNormalTag = 0x1, kSelectedTag = 0x2, kDisableTag = 0x3;

    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const ccMenuCallback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback);

    Node* getNormalImage() const { return m_normalImage; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabledImage; }
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    MenuItemSprite();

protected:
    void replaceImage(Node*& slot, Node* image, int tag);
    virtual void updateImagesVisibility();

    // Children of this item; the child list holds them.
    Node* m_normalImage = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
};

}  // namespace eng
