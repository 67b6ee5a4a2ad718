#pragma once
#include <cstdint>
#include "base/Ref.h"
#include "base/Types.h"

// One element of ZQRichTextBase: a kind, a tag, a colour and an opacity.
class ZQRichElement : public eng::Ref {
public:
    enum class Type { TEXT = 0, IMAGE = 1, CUSTOM = 2 };

    ZQRichElement() = default;
    bool init(int tag, const eng::Color3B& color, uint8_t opacity);

    Type getType() const { return m_type; }
    int getTag() const { return m_tag; }
    const eng::Color3B& getColor() const { return m_color; }
    uint8_t getOpacity() const { return m_opacity; }

protected:
    Type m_type = Type::TEXT;
    int m_tag = 0;
    eng::Color3B m_color;
    uint8_t m_opacity = 255;
};
