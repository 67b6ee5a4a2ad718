#pragma once
#include "BaseCore/RichMarkupLayer.h"

// Markup renderer drawing its text with TTF labels; a face without a file falls back to
// "res/Fonts/FounderSemiBold.ttf".
class SuperRichText2 : public RichMarkupLayer {
public:
    static SuperRichText2* create(const eng::Size& size);
    // Window-sized.
    static SuperRichText2* create();

    SuperRichText2();

protected:
    eng::Label* makeTextLabel(const std::string& text, const std::string& face, float size) const override;
};

bool IsEnglishChar2(char c);
bool IsNumberChar2(char c);
