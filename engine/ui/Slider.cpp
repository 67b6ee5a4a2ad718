/*
 * Turns an integer percent into three stacked sprites and turns touches back into a percent.
 * Picture loads, resizes and percent changes end in adaptRenderers, which lays everything out from
 * m_contentSize, m_percent and m_maxPercent. Touches run through Widget's handling before
 * percentFromTouch, so a parent can claim the gesture before the percent moves.
 */
#include "ui/Slider.h"
#include "2d/Scale9Sprite.h"
#include "base/Touch.h"

namespace eng {
namespace ui {

namespace {
// All three are negative so that Widget::visit draws them, in this order, before the slider's own
// draw and its ordinary children.
constexpr int kBarZ = -3, kProgressZ = -2, kBallZ = -1;
}  // namespace

Slider::Slider() = default;
Slider::~Slider() = default;

Slider* Slider::create() { return createAutoreleased<Slider>(); }

Slider* Slider::create(const std::string& barTextureName, const std::string& normalBallTextureName,
                       TextureResType resType) {
    Slider* s = create();
    if (!s) return nullptr;
    s->loadBarTexture(barTextureName, resType);
    s->loadSlidBallTextureNormal(normalBallTextureName, resType);
    return s;
}

bool Slider::init() {
    if (!Widget::init()) return false;
    m_ignoreSize = true;
    setTouchEnabled(true);
    return true;
}

std::string Slider::getDescription() const { return "Slider"; }

void Slider::initRenderer() {
    m_bar = Scale9Sprite::create();
    m_progress = Scale9Sprite::create();
    m_ball = Scale9Sprite::create();
    m_progress->setAnchorPoint(Vec2(0, 0.5f));
    addProtectedChild(m_bar, kBarZ);
    addProtectedChild(m_progress, kProgressZ);
    addProtectedChild(m_ball, kBallZ);
}

void Slider::loadBarTexture(const std::string& fileName, TextureResType resType) {
    m_barFile = fileName;
    m_barLoaded = loadPictureWithInsets(m_bar, fileName, resType, kBarZ, m_barInsets);
    updateContentSizeWithTextureSize(getVirtualRendererSize());
}

void Slider::loadProgressBarTexture(const std::string& fileName, TextureResType resType) {
    m_progressFile = fileName;
    m_progressLoaded = loadPictureWithInsets(m_progress, fileName, resType, kProgressZ, m_progressInsets);
    // An empty file name can put a fresh sprite into m_progress, and loadPicture copies position
    // and scale to it but not the anchor.
    m_progress->setAnchorPoint(Vec2(0, 0.5f));
    updateContentSizeWithTextureSize(getVirtualRendererSize());
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string&, const std::string&,
                                  TextureResType texType) {
    loadSlidBallTextureNormal(normal, texType);
}

void Slider::loadSlidBallTextureNormal(const std::string& normal, TextureResType texType) {
    m_ballFile = normal;
    m_ballLoaded = loadPicture(m_ball, normal, texType, kBallZ);
    adaptRenderers();
}

void Slider::setScale9Enabled(bool enabled) { switchScale9(enabled); }

void Slider::setCapInsets(const Rect& capInsets) {
    setCapInsetsBarRenderer(capInsets);
    setCapInsetProgressBarRenderer(capInsets);
}

void Slider::setCapInsetsBarRenderer(const Rect& capInsets) {
    m_barInsets = capInsets;
    if (m_bar) m_bar->setCapInsets(capInsets);
}

void Slider::setCapInsetProgressBarRenderer(const Rect& capInsets) {
    m_progressInsets = capInsets;
    if (m_progress) m_progress->setCapInsets(capInsets);
}

// Zero or less becomes 100, so getProgressWidth never divides by zero. The percent is cut to the
// new maximum: 80 becomes 50 when the maximum drops to 50.
void Slider::setMaxPercent(int maxPercent) {
    m_maxPercent = maxPercent > 0 ? maxPercent : 100;
    setPercent(m_percent);
}

// Sends no event; ON_PERCENTAGE_CHANGED comes only from percentFromTouch.
void Slider::setPercent(int percent) {
    m_percent = std::min(m_maxPercent, std::max(0, percent));
    adaptRenderers();
}

float Slider::getProgressWidth() const { return m_contentSize.width * float(m_percent) / float(m_maxPercent); }

Size Slider::getVirtualRendererSize() const {
    if (m_barLoaded) return m_bar->getOriginalSize();
    if (m_progressLoaded) return m_progress->getOriginalSize();
    return Size::ZERO;
}

Node* Slider::getVirtualRenderer() { return m_bar; }

void Slider::adaptRenderers() {
    if (!m_bar) return;
    const Size& size = m_contentSize;
    float fill = getProgressWidth();
    auto fitWhole = [&](Scale9Sprite* r, bool loaded) {
        Size natural = loaded ? r->getOriginalSize() : Size::ZERO;
        // Nine-slice stretches through the content size at scale 1, which leaves the corners
        // unscaled. Otherwise the sprite keeps its natural size and is scaled, unless the widget
        // follows the picture.
        if (m_scale9 && loaded) {
            r->setContentSize(size);
            r->setScale(1.f);
        } else {
            r->setContentSize(natural);
            float sx = natural.width > 0 && !m_ignoreSize ? size.width / natural.width : 1.f;
            float sy = natural.height > 0 && !m_ignoreSize ? size.height / natural.height : 1.f;
            r->setScale(sx, sy);
        }
    };
    fitWhole(m_bar, m_barLoaded);
    m_bar->setPosition(size.width / 2, size.height / 2);
    Size natural = m_progressLoaded ? m_progress->getOriginalSize() : Size::ZERO;
    if (m_scale9 && m_progressLoaded) {
        m_progress->setContentSize(Size(fill, size.height));
        m_progress->setScale(1.f);
    } else {
        m_progress->setContentSize(natural);
        // Unlike the height, the width is scaled even with m_ignoreSize on, since the fill depends
        // on the percent. At 25 of 100 in a 200 wide slider the fill is 50, so a 100 wide picture
        // gets scale 0.5 and is squeezed, not cut.
        float sx = natural.width > 0 ? fill / natural.width : 1.f;
        float sy = natural.height > 0 && !m_ignoreSize ? size.height / natural.height : 1.f;
        m_progress->setScale(sx, sy);
    }
    m_progress->setPosition(0, size.height / 2);
    m_ball->setPosition(fill, size.height / 2);
}

void Slider::percentFromTouch(const Vec2& worldPoint) {
    if (m_contentSize.width <= 0) return;
    float x = convertToNodeSpace(worldPoint).x;
    // Clamping lets a drag beyond either end settle at 0 or the maximum, and adding 0.5 rounds to
    // the nearest step: x = 200 in a width of 300 gives 67 of 100.
    int percent = int(clampf(x / m_contentSize.width, 0, 1) * float(m_maxPercent) + 0.5f);
    if (percent == m_percent) return;
    setPercent(percent);
    // The callback may drop the last reference to the slider or replace m_callback, hence the hold
    // and the copy.
    RefPtr<Slider> hold(this);
    if (auto cb = m_callback) cb(this, EventType::ON_PERCENTAGE_CHANGED);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    RefPtr<Slider> hold(this);
    // The base class resets m_takenByParent and lets the parents see the touch, so the flag can be
    // read only afterwards.
    bool claimed = Widget::onTouchBegan(touch, event);
    if (claimed && !m_takenByParent) percentFromTouch(touch->getLocation());
    return claimed;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    RefPtr<Slider> hold(this);
    Widget::onTouchMoved(touch, event);
    if (!m_takenByParent) percentFromTouch(touch->getLocation());
}

}  // namespace ui
}  // namespace eng
