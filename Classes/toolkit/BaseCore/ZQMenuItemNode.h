#pragma once
#include <string>
#include "2d/MenuItem.h"

// A menu item whose three looks (normal, pressed, disabled) are arbitrary nodes, with makers for
// the common button looks built from picture files.
class ZQMenuItemNode : public eng::MenuItem {
public:
    static constexpr int kNormalTag = 1;
    static constexpr int kSelectedTag = 2;
    static constexpr int kDisabledTag = 3;

    static ZQMenuItemNode* create(eng::Node* normal, eng::Node* selected, eng::Node* disabled,
                                  const eng::ccMenuCallback& callback);
    static ZQMenuItemNode* create(eng::Node* normal, eng::Node* selected, const eng::ccMenuCallback& callback);
    // The picture, and the same picture in grey while pressed.
    static ZQMenuItemNode* create(const std::string& file, const eng::ccMenuCallback& callback);
    // A background with a foreground picture at its centre; pressed: grey background at 1.1.
    static ZQMenuItemNode* createImageButton(const std::string& bgFile, const std::string& fgFile,
                                             const eng::ccMenuCallback& callback);
    // A background with a text at its centre; pressed: grey background at 1.1.
    static ZQMenuItemNode* createTextButton(const std::string& bgFile, const std::string& text,
                                            const eng::ccMenuCallback& callback);
    // A wide button from the left half of a picture and that half mirrored, with a centre picture.
    static ZQMenuItemNode* createWithHalfImage(const std::string& halfFile, const std::string& centreFile,
                                               const eng::ccMenuCallback& callback);
    static eng::Node* createNodeWithHalfImage(const std::string& halfFile, bool grey);
    static eng::Node* _createNode(const std::string& halfFile, const std::string& centreFile, bool grey);

    ZQMenuItemNode();
    ~ZQMenuItemNode() override;

    bool initWithNormalSprite(eng::Node* normal, eng::Node* selected, eng::Node* disabled,
                              const eng::ccMenuCallback& callback);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    virtual eng::Node* getNormalImage() const { return m_pNormalImage; }
    virtual void setNormalImage(eng::Node* node);
    virtual eng::Node* getSelectedImage() const { return m_pSelectedImage; }
    virtual void setSelectedImage(eng::Node* node);
    virtual eng::Node* getDisabledImage() const { return m_pDisabledImage; }
    virtual void setDisabledImage(eng::Node* node);
    virtual void updateImagesVisibility();

protected:
    // Children of the item; the child list keeps them alive.
    eng::Node* m_pNormalImage = nullptr;
    eng::Node* m_pSelectedImage = nullptr;
    eng::Node* m_pDisabledImage = nullptr;
};
