/*
 * Holds the text of an input field, shows it or a placeholder through two labels, and lets callers
 * play the part of the keyboard. The setters for text, fonts and colours store a value and call
 * refreshLabels, which copies the stored state to the labels, so the fields lead and the labels
 * follow. A tap or type starts editing, and endEditing or pressReturn closes it. The delegate,
 * when set, hears of these steps and of typed or deleted characters, but not of setText.
 */
#include "ui/EditBox.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "base/StringUtils.h"

namespace eng {
namespace ui {

namespace {
constexpr float kTextInset = 5.f;
constexpr int kBackgroundZ = -1;
}  // namespace

EditBox::EditBox() = default;
EditBox::~EditBox() = default;

EditBox* EditBox::create(const Size& size, const std::string& normalImage, TextureResType texType) {
    return createAutoreleasedWith<EditBox>(
        [&](EditBox* box) { return box->initWithSizeAndBackgroundSprite(size, normalImage, texType); });
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite*, Scale9Sprite*) {
    return createAutoreleasedWith<EditBox>(
        [&](EditBox* box) { return box->initWithSizeAndBackgroundSprite(size, normalSprite); });
}

bool EditBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, const std::string& normalImage,
                                              TextureResType texType) {
    if (!init()) return false;
    if (!normalImage.empty()) loadPicture(m_background, normalImage, texType, kBackgroundZ);
    setContentSize(size);
    return true;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalSprite) {
    if (!init()) return false;
    // A node can have one parent, so a sprite that already has one is not taken; the box is then
    // made without a background and creation still succeeds.
    if (normalSprite && !normalSprite->getParent()) {
        m_background = normalSprite;
        addProtectedChild(normalSprite, kBackgroundZ);
    }
    setContentSize(size);
    return true;
}

std::string EditBox::getDescription() const { return "EditBox"; }

void EditBox::initRenderer() {
    m_textLabel = Label::createWithSystemFont("", m_fontName, float(m_fontSize));
    m_placeholderLabel = Label::createWithSystemFont("", m_placeholderFontName, float(m_placeholderFontSize));
    for (Label* l : {m_textLabel, m_placeholderLabel}) {
        l->setAnchorPoint(Vec2(0, 0.5f));
        addProtectedChild(l, 0);
    }
    refreshLabels();
}

void EditBox::adaptRenderers() {
    const Size& size = m_contentSize;
    // The background is stretched by content size, not by scale. On a 200x40 box it is centred at
    // (100, 20) and both labels are placed at (5, 20), their left middle point.
    if (m_background) {
        m_background->setContentSize(size);
        m_background->setPosition(size.width / 2, size.height / 2);
    }
    for (Label* l : {m_textLabel, m_placeholderLabel})
        if (l) l->setPosition(kTextInset, size.height / 2);
}

// --- text ---

std::string EditBox::cut(const std::string& text) const {
    // Zero or less means no limit. Otherwise whole characters are counted, not bytes: with a limit
    // of 2, the four bytes of "aéb" become the three bytes of "aé".
    if (m_maxLength <= 0) return text;
    std::string out;
    size_t pos = 0, count = 0;
    while (pos < text.size() && count < size_t(m_maxLength)) {
        size_t start = pos;
        char32_t cp;
        StringUtils::nextCodePoint(text, pos, cp);
        out.append(text, start, pos - start);
        ++count;
    }
    return out;
}

void EditBox::setText(const char* text) {
    m_text = cut(text ? text : "");
    refreshLabels();
}

std::string EditBox::getDisplayedText() const {
    if (m_text.empty()) return m_placeholder;
    // The label is read rather than m_text, so a password comes back as its stars.
    return m_textLabel ? m_textLabel->getString() : m_text;
}

void EditBox::refreshLabels() {
    // Setters may run before initRenderer; their values wait in the fields. The two labels are
    // made together, so one test covers both.
    if (!m_textLabel) return;
    std::string shown = m_text;
    // One star stands for each character, so "aé" gives two although it has three bytes; m_text
    // keeps the real text.
    if (m_inputFlag == InputFlag::PASSWORD) shown.assign(StringUtils::getCharacterCountInUTF8String(m_text), '*');
    m_textLabel->setString(shown);
    m_textLabel->setSystemFontName(m_fontName);
    m_textLabel->setSystemFontSize(float(m_fontSize));
    m_textLabel->setTextColor(m_fontColor);
    m_textLabel->setVisible(!m_text.empty());
    m_placeholderLabel->setString(m_placeholder);
    m_placeholderLabel->setSystemFontName(m_placeholderFontName);
    m_placeholderLabel->setSystemFontSize(float(m_placeholderFontSize));
    m_placeholderLabel->setTextColor(m_placeholderColor);
    m_placeholderLabel->setVisible(m_text.empty());
}

void EditBox::setFont(const char* fontName, int fontSize) {
    m_fontName = fontName ? fontName : "";
    m_fontSize = fontSize;
    refreshLabels();
}

void EditBox::setFontName(const char* fontName) { setFont(fontName, m_fontSize); }
void EditBox::setFontSize(int fontSize) { setFont(m_fontName.c_str(), fontSize); }

void EditBox::setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }

void EditBox::setFontColor(const Color4B& color) {
    m_fontColor = color;
    refreshLabels();
}

void EditBox::setPlaceHolder(const char* text) {
    m_placeholder = text ? text : "";
    refreshLabels();
}

void EditBox::setPlaceholderFont(const char* fontName, int fontSize) {
    m_placeholderFontName = fontName ? fontName : "";
    m_placeholderFontSize = fontSize;
    refreshLabels();
}

void EditBox::setPlaceholderFontName(const char* fontName) { setPlaceholderFont(fontName, m_placeholderFontSize); }
void EditBox::setPlaceholderFontSize(int fontSize) { setPlaceholderFont(m_placeholderFontName.c_str(), fontSize); }
void EditBox::setPlaceholderFontColor(const Color3B& color) { setPlaceholderFontColor(Color4B(color, 255)); }

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    m_placeholderColor = color;
    refreshLabels();
}

void EditBox::setInputFlag(InputFlag flag) {
    m_inputFlag = flag;
    refreshLabels();
}

// --- headless input ---

void EditBox::releaseUpEvent() {
    // The base handler may run code that releases the box, which is still needed for beginEditing.
    RefPtr<EditBox> hold(this);
    Widget::releaseUpEvent();
    beginEditing();
}

void EditBox::beginEditing() {
    if (m_editing) return;
    RefPtr<EditBox> hold(this);
    // Set before the delegate is told, so a beginEditing from inside the callback returns at once
    // and the start is not reported twice.
    m_editing = true;
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

size_t EditBox::type(const std::string& text) {
    RefPtr<EditBox> hold(this);
    if (!m_editing) beginEditing();
    size_t accepted = 0, pos = 0;
    // The delegate runs after each accepted character and may end editing, which stops the loop.
    // If it already did so in the begin callback, nothing is accepted.
    while (pos < text.size() && m_editing) {
        size_t start = pos;
        char32_t cp;
        StringUtils::nextCodePoint(text, pos, cp);
        // Counted anew each time, since the delegate may have changed the text. With a limit of 3
        // and "ab" stored, typing "cde" accepts "c" and returns 1.
        if (m_maxLength > 0 && StringUtils::getCharacterCountInUTF8String(m_text) >= size_t(m_maxLength)) break;
        m_text.append(text, start, pos - start);
        ++accepted;
        refreshLabels();
        if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
    }
    return accepted;
}

void EditBox::deleteBackward() {
    if (m_text.empty()) return;
    RefPtr<EditBox> hold(this);
    // Step back over continuation bytes to the start of the last character.
    size_t end = m_text.size();
    // For "aé" the scan goes from the last byte back to the lead byte at index 1, and "a" is left.
    // It spans at most four bytes, the longest UTF-8 character, so a run of stray continuation
    // bytes is not removed in one go.
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(m_text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
    m_text.erase(start);
    refreshLabels();
    if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::endEditing() {
    if (!m_editing) return;
    RefPtr<EditBox> hold(this);
    m_editing = false;
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::pressReturn() {
    if (!m_editing) return;
    RefPtr<EditBox> hold(this);
    // The end of editing is reported before the return key. The delegate is tested again
    // afterwards, because the first callback may have changed it.
    endEditing();
    if (m_delegate) m_delegate->editBoxReturn(this);
}

}  // namespace ui
}  // namespace eng
