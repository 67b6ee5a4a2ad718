/*
 * Plugs TTF fonts into the shared markup renderer by passing it kDefaultFace and overriding the
 * call that makes its text labels.
 */
#include "BaseCore/SuperRichText2.h"
#include "2d/Label.h"

SuperRichText2::SuperRichText2() : RichMarkupLayer(kDefaultFace) {}

SuperRichText2* SuperRichText2::create(const eng::Size& size) { return eng::createAutoreleased<SuperRichText2>(size); }

SuperRichText2* SuperRichText2::create() { return eng::createAutoreleased<SuperRichText2>(); }

eng::Label* SuperRichText2::makeTextLabel(const std::string& text, const std::string& face, float size) const {
    return eng::Label::createWithTTF(text, face, size);
}

// ASCII only, so a byte of a multi-byte UTF-8 character is not a letter.
bool IsEnglishChar2(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsNumberChar2(char c) { return c >= '0' && c <= '9'; }
