/*
 * Draws a push button from up to three nine-slice sprites and an optional label, and swaps the
 * sprites as the press state changes. The load methods record the file name and whether a picture
 * was obtained, then bring size, fit and look up to date. Those loaded flags steer the fitting and
 * the choice made in the onPressStateChanged handlers, which all go through showOnly. The pressed
 * and disabled sprites stay null until a picture is named for them, so code that loops over the
 * sprites tests each pointer.
 */
#include "ui/Button.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"

namespace eng {
namespace ui {

namespace {
// The three pictures can share one depth because showOnly leaves at most one of them visible; the
// title lies above them.
constexpr int kNormalZ = -2, kPressedZ = -2, kDisabledZ = -2, kTitleZ = -1;
}  // namespace

Button::Button() = default;
Button::~Button() = default;

Button* Button::create() { return createAutoreleased<Button>(); }

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType texType) {
    return createAutoreleased<Button>(normalImage, selectedImage, disableImage, texType);
}

bool Button::init() {
    if (!Widget::init()) return false;
    m_ignoreSize = true;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normalImage, const std::string& selectedImage, const std::string& disableImage,
                  TextureResType texType) {
    if (!init()) return false;
    loadTextures(normalImage, selectedImage, disableImage, texType);
    return true;
}

std::string Button::getDescription() const { return "Button"; }

// The pressed and disabled renderers are made when a picture is first given to them: most
// buttons have none, and a list of a thousand buttons would carry two empty nodes each.
void Button::initRenderer() {
    m_normal = Scale9Sprite::create();
    addProtectedChild(m_normal, kNormalZ);
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType texType) {
    loadTextureNormal(normal, texType);
    loadTexturePressed(selected, texType);
    loadTextureDisabled(disabled, texType);
}

void Button::loadTextureNormal(const std::string& normal, TextureResType texType) {
    m_normalFile = normal;
    m_normalLoaded = loadPicture(m_normal, normal, texType, kNormalZ);
    // Kept aside because getVirtualRendererSize reports it. Without a picture it goes back to
    // zero, so the size of an earlier picture does not linger.
    m_normalSize = m_normalLoaded ? m_normal->getOriginalSize() : Size::ZERO;
    updateContentSizeWithTextureSize(m_normalSize);
    updateLook();
}

void Button::loadTexturePressed(const std::string& selected, TextureResType texType) {
    m_pressedFile = selected;
    // With no sprite yet and an empty name, loadPicture is skipped and no node is made. Once a
    // sprite exists an empty name still goes through, so the state can be emptied again.
    m_pressedLoaded = (m_pressed || !selected.empty()) && loadPicture(m_pressed, selected, texType, kPressedZ);
    adaptRenderers();
    updateLook();
}

void Button::loadTextureDisabled(const std::string& disabled, TextureResType texType) {
    m_disabledFile = disabled;
    m_disabledLoaded = (m_disabled || !disabled.empty()) && loadPicture(m_disabled, disabled, texType, kDisabledZ);
    adaptRenderers();
    updateLook();
}

void Button::setScale9Enabled(bool enabled) { switchScale9(enabled); }

void Button::setCapInsets(const Rect& capInsets) {
    m_capInsets = capInsets;
    for (Scale9Sprite* r : {m_normal, m_pressed, m_disabled})
        if (r) r->setCapInsets(capInsets);
}

Size Button::getVirtualRendererSize() const {
    if (m_normalLoaded) return m_normalSize;
    return m_title ? m_title->getContentSize() : Size::ZERO;
}

Node* Button::getVirtualRenderer() { return getShownRenderer(); }

Scale9Sprite* Button::getShownRenderer() const {
    for (Scale9Sprite* r : {m_pressed, m_disabled})
        if (r && r->isVisible()) return r;
    return m_normal;
}

// Centres the sprites and fits them to the content size. With a 100x40 picture on a 200x60 button,
// nine-slice gives the sprite a 200x60 content size at scale 1, while plain mode keeps 100x40 and
// scales by 2 and 1.5, or by 1 when the size is ignored. An empty picture gets size zero, and the
// check on the natural size keeps it out of the divisions.
void Button::adaptRenderers() {
    const Size& size = m_contentSize;
    Vec2 centre(size.width / 2, size.height / 2);
    auto fit = [&](Scale9Sprite* r, bool loaded) {
        if (!r) return;
        Size natural = loaded ? r->getOriginalSize() : Size::ZERO;
        float sx = 1, sy = 1;
        if (m_scale9 && loaded) {
            r->setContentSize(size);
        } else {
            r->setContentSize(natural);
            if (!m_ignoreSize && natural.width > 0 && natural.height > 0) {
                sx = size.width / natural.width;
                sy = size.height / natural.height;
            }
        }
        r->setScaleX(m_flippedX ? -sx : sx);
        r->setScaleY(m_flippedY ? -sy : sy);
        r->setPosition(centre);
    };
    fit(m_normal, m_normalLoaded);
    fit(m_pressed, m_pressedLoaded);
    fit(m_disabled, m_disabledLoaded);
    if (m_title) m_title->setPosition(centre);
}

void Button::showOnly(Scale9Sprite* shown, bool grey) {
    for (Scale9Sprite* r : {m_normal, m_pressed, m_disabled}) {
        if (!r) continue;
        r->setVisible(r == shown);
        // The state is written on each pass, so the grey of a dimmed button is cleared when it
        // returns to normal.
        r->setState(r == shown && grey ? Scale9Sprite::State::GRAY : Scale9Sprite::State::NORMAL);
    }
}

void Button::onPressStateChangedToNormal() { showOnly(m_normal, false); }

void Button::onPressStateChangedToPressed() {
    if (m_pressedLoaded)
        showOnly(m_pressed, false);
    else
        showOnly(m_normal, false);
}

void Button::onPressStateChangedToDisabled() {
    if (m_disabledLoaded)
        showOnly(m_disabled, false);
    else
        showOnly(m_normal, true);
}

// --- title ---

void Button::ensureTitle() {
    if (m_title) return;
    // Font, size and colour come from the stored fields, so title setters called before there is a
    // label still take effect.
    m_title = Label::createWithSystemFont("", m_titleFontName, m_titleFontSize);
    m_title->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_title->setColor(m_titleColor);
    addProtectedChild(m_title, kTitleZ);
    m_title->setPosition(m_contentSize.width / 2, m_contentSize.height / 2);
}

void Button::setTitleText(const std::string& text) {
    if (text.empty() && !m_title) return;
    ensureTitle();
    m_title->setString(text);
    // Without a normal picture the title decides the size, so the button is measured again after
    // the string changes.
    if (m_ignoreSize && !m_normalLoaded) updateContentSizeWithTextureSize(getVirtualRendererSize());
}

std::string Button::getTitleText() const { return m_title ? m_title->getString() : std::string(); }

void Button::setTitleColor(const Color3B& color) {
    m_titleColor = color;
    if (m_title) m_title->setColor(color);
}

Color3B Button::getTitleColor() const { return m_titleColor; }

void Button::setTitleFontSize(float size) {
    m_titleFontSize = size;
    if (m_title) m_title->setSystemFontSize(size);
}

float Button::getTitleFontSize() const { return m_titleFontSize; }

void Button::setTitleFontName(const std::string& fontName) {
    m_titleFontName = fontName;
    if (m_title) m_title->setSystemFontName(fontName);
}

std::string Button::getTitleFontName() const { return m_titleFontName; }

}  // namespace ui
}  // namespace eng
