/*
 * Shows a toggle as one background sprite with an optional cross over it, picked from five slots
 * by the selection and the bright style. The loaders go through load, which fills a slot, refits
 * the sprites and refreshes the look. Press changes, taps and setSelected end in show, which works
 * out the visible sprites afresh from m_selected, m_brightStyle and the loaded flags. The sprites
 * are created together in initRenderer, and show counts on all five being there.
 */
#include "ui/CheckBox.h"
#include "2d/Scale9Sprite.h"

namespace eng {
namespace ui {

namespace {
constexpr int kBackZ = -2, kCrossZ = -1;
}  // namespace

CheckBox::CheckBox() = default;
CheckBox::~CheckBox() = default;

CheckBox* CheckBox::create() { return createAutoreleased<CheckBox>(); }

CheckBox* CheckBox::create(const std::string& backGround, const std::string& backGroundSelected,
                           const std::string& cross, const std::string& backGroundDisabled,
                           const std::string& frontCrossDisabled, TextureResType texType) {
    return createAutoreleased<CheckBox>(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled,
                                        texType);
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& cross, TextureResType texType) {
    return create(backGround, "", cross, "", "", texType);
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    m_ignoreSize = true;
    setTouchEnabled(true);
    return true;
}

bool CheckBox::init(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                    const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                    TextureResType texType) {
    if (!init()) return false;
    loadTextures(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType);
    return true;
}

std::string CheckBox::getDescription() const { return "CheckBox"; }

void CheckBox::initRenderer() {
    for (int i = 0; i < kSlots; ++i) {
        m_renderers[i] = Scale9Sprite::create();
        addProtectedChild(m_renderers[i], i == kCross || i == kCrossDisabled ? kCrossZ : kBackZ);
    }
}

void CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled, TextureResType texType) {
    loadTextureBackGround(backGround, texType);
    loadTextureBackGroundSelected(backGroundSelected, texType);
    loadTextureFrontCross(cross, texType);
    loadTextureBackGroundDisabled(backGroundDisabled, texType);
    loadTextureFrontCrossDisabled(frontCrossDisabled, texType);
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureResType t) { load(kBackGround, name, t); }
void CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureResType t) {
    load(kBackGroundSelected, name, t);
}
void CheckBox::loadTextureFrontCross(const std::string& name, TextureResType t) { load(kCross, name, t); }
void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType t) {
    load(kBackGroundDisabled, name, t);
}
void CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureResType t) {
    load(kCrossDisabled, name, t);
}

void CheckBox::load(Slot slot, const std::string& name, TextureResType texType) {
    int z = slot == kCross || slot == kCrossDisabled ? kCrossZ : kBackZ;
    m_loaded[slot] = loadPicture(m_renderers[slot], name, texType, z);
    // The box takes its size from the background alone, so a new background resizes it; the other
    // pictures are just fitted to the size it has.
    if (slot == kBackGround)
        updateContentSizeWithTextureSize(getVirtualRendererSize());
    else
        adaptRenderers();
    updateLook();
}

Size CheckBox::getVirtualRendererSize() const {
    return m_loaded[kBackGround] ? m_renderers[kBackGround]->getOriginalSize() : Size::ZERO;
}

Node* CheckBox::getVirtualRenderer() { return m_renderers[kBackGround]; }

void CheckBox::adaptRenderers() {
    Vec2 centre(m_contentSize.width / 2, m_contentSize.height / 2);
    for (int i = 0; i < kSlots; ++i) {
        Scale9Sprite* r = m_renderers[i];
        if (!r) continue;
        Size natural = m_loaded[i] ? r->getOriginalSize() : Size::ZERO;
        r->setContentSize(natural);
        float sx = 1, sy = 1;
        // Each picture is stretched from its own natural size. On a box set to 80x60, a 40x40
        // background scales by 2 and 1.5 and a 20x20 cross by 4 and 3, so both fill it; with the
        // size ignored the cross stays 20x20 at the centre. Empty slots have size zero and skip
        // the division.
        if (!m_ignoreSize && natural.width > 0 && natural.height > 0) {
            sx = m_contentSize.width / natural.width;
            sy = m_contentSize.height / natural.height;
        }
        r->setScale(sx, sy);
        r->setPosition(centre);
    }
}

void CheckBox::setSelected(bool selected) {
    m_selected = selected;
    show();
}

void CheckBox::releaseUpEvent() {
    // The base handler and the listener may run code that drops the last reference to the box, and
    // its members are still used after them.
    RefPtr<CheckBox> hold(this);
    Widget::releaseUpEvent();
    // The toggle and the redraw come before the report, so a listener that asks isSelected gets
    // the new value.
    m_selected = !m_selected;
    show();
    // Called through a copy, so a listener may replace itself with addEventListener while it runs.
    if (auto cb = m_callback) cb(this, m_selected ? EventType::SELECTED : EventType::UNSELECTED);
}

void CheckBox::onPressStateChangedToNormal() { show(); }
void CheckBox::onPressStateChangedToPressed() { show(); }
void CheckBox::onPressStateChangedToDisabled() { show(); }

void CheckBox::show() {
    // initRenderer fills all the slots in one loop, so this one test stands for the five sprites
    // used below.
    if (!m_renderers[kBackGround]) return;
    bool dim = m_brightStyle == BrightStyle::NONE;
    bool pressed = m_brightStyle == BrightStyle::HIGHLIGHT;
    for (Scale9Sprite* r : m_renderers) {
        r->setVisible(false);
        r->setState(Scale9Sprite::State::NORMAL);
    }
    Slot back = kBackGround;
    // A missing disabled or pressed background is replaced by the normal one, greyed for the
    // dimmed look and unchanged for the pressed one.
    if (dim && m_loaded[kBackGroundDisabled])
        back = kBackGroundDisabled;
    else if (pressed && m_loaded[kBackGroundSelected])
        back = kBackGroundSelected;
    m_renderers[back]->setVisible(true);
    if (dim && back == kBackGround) m_renderers[back]->setState(Scale9Sprite::State::GRAY);
    if (m_selected) {
        // The cross has no pressed form and is chosen apart from the background: a dimmed,
        // selected box with a disabled cross but no disabled background shows a greyed background
        // under an ungreyed kCrossDisabled.
        Slot cross = dim && m_loaded[kCrossDisabled] ? kCrossDisabled : kCross;
        m_renderers[cross]->setVisible(true);
        if (dim && cross == kCross) m_renderers[cross]->setState(Scale9Sprite::State::GRAY);
    }
}

}  // namespace ui
}  // namespace eng
