/*
 * Turns the renderer's list of drawn boxes into layout checks: boxOf joins the boxes that belong
 * to an element, onScreen and apart judge the result, and the expect functions run them over
 * lists. The list is read at each call, so a frame with the elements must have been drawn before.
 * The drawn nodes must still be alive and in their tree, because parent links decide what belongs
 * to what.
 */
#include <gtest/gtest.h>
#include "support/DrawnLayout.h"
#include <algorithm>
#include <sstream>

namespace test {

namespace {

bool within(const eng::Node* node, const eng::Node* top) {
    // Starts at the node itself, so a node counts as within itself.
    for (const eng::Node* n = node; n; n = n->getParent())
        if (n == top) return true;
    return false;
}

std::string show(const eng::Rect& r) {
    std::ostringstream out;
    out << "(" << r.origin.x << ", " << r.origin.y << " " << r.size.width << "x" << r.size.height << ")";
    return out.str();
}

}  // namespace

eng::Rect DrawnLayout::boxOf(const eng::Node* node) const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const eng::CairoRenderer::Drawn& d : m_renderer.getDrawn()) {
        // A null node matches no box, which leads to the empty rectangle at the end.
        if (!node || !within(d.node, node)) continue;
        const eng::Rect& b = d.box;
        // The first box sets the limits; starting from the zeros would stretch the result to the
        // origin. Boxes (10, 10 20x20) and (40, 5 10x10) join to (10, 5 40x25).
        if (!any) {
            x0 = b.origin.x, y0 = b.origin.y, x1 = b.origin.x + b.size.width, y1 = b.origin.y + b.size.height;
            any = true;
            continue;
        }
        x0 = std::min(x0, b.origin.x), y0 = std::min(y0, b.origin.y);
        x1 = std::max(x1, b.origin.x + b.size.width), y1 = std::max(y1, b.origin.y + b.size.height);
    }
    return any ? eng::Rect(x0, y0, x1 - x0, y1 - y0) : eng::Rect();
}

::testing::AssertionResult DrawnLayout::onScreen(const eng::Node* node, const std::string& what) const {
    if (!node) return ::testing::AssertionFailure() << what << " is not in the tree";
    eng::Rect b = boxOf(node);
    if (b.size.width <= 0 || b.size.height <= 0) return ::testing::AssertionFailure() << what << " drew nothing";
    const float slack = 1;
    if (b.origin.x < -slack || b.origin.y < -slack || b.origin.x + b.size.width > m_screen.width + slack ||
        b.origin.y + b.size.height > m_screen.height + slack)
        return ::testing::AssertionFailure() << what << " lies off the screen at " << show(b);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DrawnLayout::apart(const eng::Node* a, const eng::Node* b, const std::string& what) const {
    eng::Rect ra = boxOf(a), rb = boxOf(b);
    if (ra.size.width <= 0 || rb.size.width <= 0) return ::testing::AssertionFailure() << what << ": one drew nothing";
    // Strict comparisons: spans 0 to 10 and 10 to 20 do not overlap.
    const bool overlap = ra.origin.x < rb.origin.x + rb.size.width && rb.origin.x < ra.origin.x + ra.size.width &&
                         ra.origin.y < rb.origin.y + rb.size.height && rb.origin.y < ra.origin.y + ra.size.height;
    if (overlap) return ::testing::AssertionFailure() << what << " lie on one another: " << show(ra) << " and " << show(rb);
    return ::testing::AssertionSuccess();
}

void DrawnLayout::expectOnScreen(const std::vector<Element>& elements) const {
    for (const Element& e : elements) EXPECT_TRUE(onScreen(e.first, e.second));
}

void DrawnLayout::expectApart(const std::vector<Element>& elements) const {
    // Starting j after i takes each pair once: four elements make six checks.
    for (size_t i = 0; i < elements.size(); ++i)
        for (size_t j = i + 1; j < elements.size(); ++j)
            EXPECT_TRUE(apart(elements[i].first, elements[j].first, elements[i].second + " and " + elements[j].second));
}

}  // namespace test
