/*
 * Declares a toggle widget that keeps its pictures in two parallel arrays indexed by Slot, one for
 * the sprites and one for whether a picture is loaded. The public loaders fill the slots through
 * load, and the press-state overrides lead to show, which picks the visible sprites. The selection
 * is a plain flag, changed by setSelected or by a completed tap.
 */
#pragma once
#include <functional>
#include <string>
#include "ui/Widget.h"

namespace eng {

class Scale9Sprite;

namespace ui {

// A check box of five pictures (background, background when pressed, the cross, and the
// disabled forms of background and cross), any of which may be empty. A tap (ended inside)
// toggles the selection and reports SELECTED or UNSELECTED; setSelected changes it silently.
// Touch-enabled from the start; it takes the background's size.
class CheckBox : public Widget {
public:
    // Names the state after the toggle: a tap on an unselected box reports SELECTED.
    enum class EventType { SELECTED = 0, UNSELECTED = 1 };
    using ccCheckBoxCallback = std::function<void(Ref* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
    static CheckBox* create(const std::string& backGround, const std::string& cross,
                            TextureResType texType = TextureResType::LOCAL);
    CheckBox();
    ~CheckBox() override;
    bool init() override;
    virtual bool init(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                      const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                      TextureResType texType = TextureResType::LOCAL);
    std::string getDescription() const override;

    void loadTextures(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                      const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                      TextureResType texType = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& name, TextureResType texType = TextureResType::LOCAL);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // There is one listener: a new one replaces the old, and an empty function turns reporting
    // off.
    void addEventListener(const ccCheckBoxCallback& callback) { m_callback = callback; }

    // The sprite getters return null until initRenderer has run. It makes a sprite for each slot
    // before a picture is loaded, so a non-null result does not mean that the slot has a picture.
    Scale9Sprite* getRendererBackground() const { return m_renderers[kBackGround]; }
    Scale9Sprite* getRendererBackgroundSelected() const { return m_renderers[kBackGroundSelected]; }
    Scale9Sprite* getRendererFrontCross() const { return m_renderers[kCross]; }
    Scale9Sprite* getRendererBackgroundDisabled() const { return m_renderers[kBackGroundDisabled]; }
    Scale9Sprite* getRendererFrontCrossDisabled() const { return m_renderers[kCrossDisabled]; }

    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    void initRenderer() override;
    void adaptRenderers() override;
    void releaseUpEvent() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    // kSlots is the count and sizes both arrays, so it must stay last. A further cross slot would
    // also have to join the depth tests in initRenderer and load, which name the crosses one by
    // one.
    enum Slot { kBackGround = 0, kBackGroundSelected, kCross, kBackGroundDisabled, kCrossDisabled, kSlots };
    void load(Slot slot, const std::string& name, TextureResType texType);
    void show();

    Scale9Sprite* m_renderers[kSlots] = {};
    // A false entry makes show pass over a pressed or disabled picture in favour of the normal
    // one, and makes adaptRenderers give the sprite size zero.
    bool m_loaded[kSlots] = {};
    bool m_selected = false;
    ccCheckBoxCallback m_callback;
};

}  // namespace ui
}  // namespace eng
