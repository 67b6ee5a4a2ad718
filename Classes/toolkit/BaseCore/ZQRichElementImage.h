/*
 * Describes a picture element by its path; the constructor sets the kind, so code holding the base
 * class can tell it from text.
 */
#pragma once
#include <string>
#include "BaseCore/ZQRichElement.h"

// A picture file inside the rich text.
class ZQRichElementImage : public ZQRichElement {
public:
    static ZQRichElementImage* create(int tag, const eng::Color3B& color, uint8_t opacity, const std::string& filePath);
    ZQRichElementImage() { m_type = Type::IMAGE; }
    bool init(int tag, const eng::Color3B& color, uint8_t opacity, const std::string& filePath);

    const std::string& getFilePath() const { return m_filePath; }

private:
    std::string m_filePath;
};
