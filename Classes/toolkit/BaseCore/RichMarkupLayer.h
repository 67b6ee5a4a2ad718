#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include "2d/LayerColor.h"
#include "BaseCore/ZQUiKit.h"

namespace tinyxml2 {
class XMLNode;
class XMLElement;
}  // namespace tinyxml2

namespace eng {
class Label;
}

// The layout shared by the two markup renderers (SuperRichText, SuperRichText2): a transparent
// colour layer of a fixed box that lays the markup out in lines from its top down, wraps at its
// width and reports the height it used. The twins differ only in the label kind they draw text
// with and in the face they fall back to when the asked face has no file.
//
// Markup: XML with "[" and "]" standing for "<" and ">"; elements font (face, color, size,
// opacity, align), img (src, color, opacity), br and tr, names in any case; any other element
// is dropped with its content. Every font starts again from the defaults and stays in force
// after it ends, also into the next render.
class RichMarkupLayer : public eng::LayerColor {
public:
    // Largest `size` a markup may ask for, in design units; smaller or larger values are clamped.
    // The markup comes from the server: a size of millions would make labels whose textures no
    // device can hold, and a negative one a label that cannot be measured.
    static constexpr int kMaxFontSize = 200;
    static constexpr float kDefaultFontSize = 24.f;
    static constexpr const char* kDefaultFace = kFont;

    ~RichMarkupLayer() override;

    virtual bool init(const eng::Size& size);
    virtual void renderHtml(const char* markup);
    virtual void renderNode(tinyxml2::XMLNode* node);
    bool init() override;

    // The height used by the last render: the lines' heights plus the br gaps.
    float GetMaxHeight() const { return m_maxHeight; }
    // Takes one chunk off the front of `text` that fits the space left (at least the font size),
    // adds its label to `holder` and returns the chunk's size.
    eng::Size CreateTextLines(std::string& text, float spaceLeft, eng::Node* holder);
    void ResetFont();
    void ChangeLine();

    // Text from the server or from other players, made safe for wrapping into markup: it then
    // reads back as exactly this text, brackets and quotes included, and never as elements.
    static std::string escapeText(const std::string& text);
    // A file named by markup (img src, font face) must stay inside the resource folders: a
    // relative name without "..", without a scheme or drive and without backslashes.
    static bool isResourceName(const std::string& name);

    // The current font.
    const std::string& getFontFace() const { return m_fontFace; }
    float getFontSize() const { return m_fontSize; }
    const std::string& getFontAlign() const { return m_fontAlign; }
    const eng::Color3B& getFontColor() const { return m_fontColor; }
    uint8_t getFontOpacity() const { return m_fontOpacity; }
    const std::string& getFallbackFace() const { return m_fallbackFace; }
    eng::Node* getCurrentLine() const { return m_currentLine; }

protected:
    explicit RichMarkupLayer(std::string fallbackFace);

    // A label of the twin's kind, with no box of its own (it never wraps by itself).
    virtual eng::Label* makeTextLabel(const std::string& text, const std::string& face, float size) const = 0;

    std::string m_fontFace;
    float m_fontSize = kDefaultFontSize;
    std::string m_fontAlign;
    eng::Color3B m_fontColor;
    uint8_t m_fontOpacity = 255;
    std::string m_fallbackFace;

    float m_maxHeight = 0;
    float m_lineCursor = 0;
    float m_lineHeight = 0;
    eng::Node* m_currentLine = nullptr;  // a child of this layer

private:
    void renderElement(tinyxml2::XMLElement* element);
    void placeText(const char* raw);
    void placePicture(const std::string& src, const eng::Color3B& color, uint8_t opacity);
    void finishItem(float width, float height);
    const std::string& faceInUse();
    // Bytes of the longest run of text from `from` whose width stays within `limit`, measured
    // one character at a time, so a long text costs its length and not its square.
    size_t fittingBytes(const std::string& text, size_t from, float limit);
    // The label of one chunk, added to `holder`; its size.
    eng::Size placeChunk(const std::string& chunk, eng::Node* holder);

    // Set while a chunk is taken at the start of an empty line: it then keeps at least one
    // character, so a glyph wider than the whole line still moves the layout on.
    bool m_takeAtLeastOne = false;
    // Face file tests of the running render.
    std::unordered_map<std::string, bool> m_faceExists;
};
