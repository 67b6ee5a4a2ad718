#pragma once
#include <cstddef>
#include <string>
#include "2d/Label.h"

namespace eng {

// A text-input label. While its text is empty it shows the placeholder in the placeholder
// colour; otherwise the text in the text colour. Typed text arrives through insertText (the
// input method, or tests directly): a line end stops the input there and closes the input
// method, as the keyboard's return key does. deleteBackward takes off the last character.
// getString, setString, getTextColor and setTextColor speak of the typed text; called through a
// Label pointer they see what is shown instead.
class TextFieldTTF : public Label {
public:
    // Font names ending in ".ttf" make a TTF label, others a system-font label; the metrics are
    // the same either way.
    static TextFieldTTF* create(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                                const std::string& fontName, float fontSize);
    static TextFieldTTF* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                             const std::string& fontName, float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, const std::string& fontName, float fontSize);

    void setString(const std::string& text) override;
    const std::string& getString() const { return m_inputText; }
    // Characters of the typed text (UTF-8 code points).
    size_t getCharCount() const;

    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    bool isShowingPlaceholder() const { return m_inputText.empty(); }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_colorText; }
    void setColorSpaceHolder(const Color4B& color);
    const Color4B& getColorSpaceHolder() const { return m_colorPlaceholder; }

    // Headless there is no keyboard: these open and close the input state and say whether it
    // changed.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const { return m_attached; }

    // Appends up to `length` bytes, stopping at a line end.
    virtual void insertText(const char* text, size_t length);
    void insertText(const std::string& text) { insertText(text.data(), text.size()); }
    virtual void deleteBackward();

    TextFieldTTF();

private:
    void refresh();

    std::string m_inputText;
    std::string m_placeholder;
    Color4B m_colorText = Color4B::WHITE;
    Color4B m_colorPlaceholder = Color4B(127, 127, 127, 255);
    bool m_attached = false;
};

}  // namespace eng
