#pragma once
#include <string>
#include "ui/EditBoxDelegate.h"
#include "ui/Widget.h"

namespace eng {

class Label;
class Scale9Sprite;

namespace ui {

// A one-line text input of a fixed size over an optional nine-slice background. Headless there
// is no keyboard: a tap (or beginEditing) starts editing, type() enters text, endEditing() and
// pressReturn() finish. The delegate hears, in order: editBoxEditingDidBegin; one
// editBoxTextChanged(box, text) per accepted character; editBoxEditingDidEnd; and for the return
// key editBoxEditingDidEnd then editBoxReturn. setText changes the text silently.
//
// The maximum length counts code points (UTF-8 characters); a length <= 0 means no limit.
// Typing past it is refused (no change, no call) and a longer text given to setText is cut.
// The input mode and flags are recorded (no character is filtered); the password flag shows the
// text masked. The placeholder is shown while the text is empty.
class EditBox : public Widget {
public:
    enum class InputMode { ANY = 0, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD = 0,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT = 0, DONE = 1, SEND, SEARCH, GO, NEXT };

    // An empty name gives no background picture.
    static EditBox* create(const Size& size, const std::string& normalImage,
                           TextureResType texType = TextureResType::LOCAL);
    static EditBox* create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite = nullptr,
                           Scale9Sprite* disabledSprite = nullptr);
    EditBox();
    ~EditBox() override;
    bool init() override;
    virtual bool initWithSizeAndBackgroundSprite(const Size& size, const std::string& normalImage,
                                                 TextureResType texType = TextureResType::LOCAL);
    virtual bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalSprite);
    std::string getDescription() const override;

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    void setText(const char* text);
    void setText(const std::string& text) { setText(text.c_str()); }
    const char* getText() const { return m_text.c_str(); }
    const std::string& getString() const { return m_text; }

    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName);
    void setFontSize(int fontSize);
    void setFontColor(const Color3B& color);
    void setFontColor(const Color4B& color);
    const std::string& getFontName() const { return m_fontName; }
    int getFontSize() const { return m_fontSize; }
    const Color4B& getFontColor() const { return m_fontColor; }

    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return m_placeholder.c_str(); }
    void setPlaceholderFont(const char* fontName, int fontSize);
    void setPlaceholderFontName(const char* fontName);
    void setPlaceholderFontSize(int fontSize);
    void setPlaceholderFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color4B& color);
    const std::string& getPlaceholderFontName() const { return m_placeholderFontName; }
    int getPlaceholderFontSize() const { return m_placeholderFontSize; }
    const Color4B& getPlaceholderFontColor() const { return m_placeholderColor; }

    void setMaxLength(int maxLength) { m_maxLength = maxLength; }
    int getMaxLength() const { return m_maxLength; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    InputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }

    Scale9Sprite* getBackgroundSprite() const { return m_background; }
    // What is shown: the text (masked for passwords) or, while it is empty, the placeholder.
    Label* getTextLabel() const { return m_textLabel; }
    Label* getPlaceholderLabel() const { return m_placeholderLabel; }
    std::string getDisplayedText() const;

    // --- headless input ---
    bool isEditing() const { return m_editing; }
    void beginEditing();
    // Enters the characters one by one; returns how many were accepted. Starts editing first
    // when it has not begun.
    size_t type(const std::string& text);
    // Removes the last character (one change) when there is one.
    void deleteBackward();
    void endEditing();
    void pressReturn();
    // Deprecated name of beginEditing.
    void openKeyboard() { beginEditing(); }

protected:
    void initRenderer() override;
    void adaptRenderers() override;
    void releaseUpEvent() override;

private:
    void refreshLabels();
    std::string cut(const std::string& text) const;

    EditBoxDelegate* m_delegate = nullptr;
    Scale9Sprite* m_background = nullptr;  // protected children
    Label* m_textLabel = nullptr;
    Label* m_placeholderLabel = nullptr;
    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName;
    int m_fontSize = 20;
    Color4B m_fontColor = Color4B::WHITE;
    std::string m_placeholderFontName;
    int m_placeholderFontSize = 20;
    Color4B m_placeholderColor = Color4B(127, 127, 127, 255);
    int m_maxLength = -1;
    InputMode m_inputMode = InputMode::SINGLE_LINE;
    InputFlag m_inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType m_returnType = KeyboardReturnType::DEFAULT;
    bool m_editing = false;
};

}  // namespace ui
}  // namespace eng
