#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "2d/Node.h"
#include "renderer/CairoRenderer.h"

namespace test {

// What a capture drew, read as the eye reads a screenshot: whether a window's element shows on
// screen, and whether two elements that must stay apart lie on one another. An element is a node
// with whatever of it drew (its own content and its descendants').
class DrawnLayout {
public:
    DrawnLayout(const eng::CairoRenderer& renderer, const eng::Size& screen) : m_renderer(renderer), m_screen(screen) {}

    // The box covering all that the node and its descendants drew; empty when none of it drew.
    eng::Rect boxOf(const eng::Node* node) const;
    // Something of the node drew, and all of that lies on the screen.
    ::testing::AssertionResult onScreen(const eng::Node* node, const std::string& what) const;
    // Both drew, and their boxes do not intersect (touching edges are apart).
    ::testing::AssertionResult apart(const eng::Node* a, const eng::Node* b, const std::string& what) const;

    // A window's element and what to call it in a failure.
    using Element = std::pair<const eng::Node*, std::string>;
    // Each element drew, on screen.
    void expectOnScreen(const std::vector<Element>& elements) const;
    // No two of the elements lie on one another.
    void expectApart(const std::vector<Element>& elements) const;

private:
    const eng::CairoRenderer& m_renderer;
    eng::Size m_screen;
};

}  // namespace test
