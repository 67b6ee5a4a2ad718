/*
 * Plugs system fonts into the shared markup renderer by passing it an empty default face and
 * overriding the call that makes its text labels.
 */
#include "BaseCore/SuperRichText.h"
#include "2d/Label.h"

SuperRichText::SuperRichText() : RichMarkupLayer("") {}

SuperRichText* SuperRichText::create(const eng::Size& size) { return eng::createAutoreleased<SuperRichText>(size); }

SuperRichText* SuperRichText::create() { return eng::createAutoreleased<SuperRichText>(); }

eng::Label* SuperRichText::makeTextLabel(const std::string& text, const std::string& face, float size) const {
    return eng::Label::createWithSystemFont(text, face, size);
}

// ASCII only: bytes of multi-byte UTF-8 characters fall outside both ranges.
bool IsEnglishChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsNumberChar(char c) { return c >= '0' && c <= '9'; }
