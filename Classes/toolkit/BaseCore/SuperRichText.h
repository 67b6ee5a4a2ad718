#pragma once
#include "BaseCore/RichMarkupLayer.h"

// Markup renderer drawing its text with system-font labels; a face without a file falls back to
// the platform's default font (the empty name).
class SuperRichText : public RichMarkupLayer {
public:
    static SuperRichText* create(const eng::Size& size);
    // Window-sized.
    static SuperRichText* create();

    SuperRichText();

protected:
    eng::Label* makeTextLabel(const std::string& text, const std::string& face, float size) const override;
};

bool IsEnglishChar(char c);
bool IsNumberChar(char c);
