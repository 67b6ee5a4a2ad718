/*
 * Turns each draw call into a Primitive appended to one list, so list order is drawing order.
 * Points are copied, and calls that use the line width store its current value, so later changes
 * to either do not affect what is recorded. Calls taking a point array pass through validPoints
 * first and add nothing if it fails.
 */
#include "2d/DrawNode.h"
#include "base/Console.h"

namespace eng {

DrawNode::DrawNode() = default;

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

bool DrawNode::validPoints(const Vec2* verts, int count, int least, const char* what) const {
    if (!verts || count < least) {
        // A null array is reported as 0 points, whatever count was passed.
        log("DrawNode: %s needs at least %d points, got %d; nothing drawn", what, least, verts ? count : 0);
        return false;
    }
    return true;
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!validPoints(verts, count, 3, "drawPolygon")) return;
    Primitive p;
    p.kind = Kind::POLYGON;
    p.points.assign(verts, verts + count);
    p.fillColor = fillColor;
    p.borderWidth = borderWidth;
    p.borderColor = borderColor;
    m_primitives.push_back(std::move(p));
}

void DrawNode::drawSolidPoly(const Vec2* verts, int count, const Color4F& color) {
    // Recorded as a POLYGON with no border, so the three-point minimum of drawPolygon applies here
    // too.
    drawPolygon(verts, count, color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawPoly(const Vec2* verts, int count, bool closePolygon, const Color4F& color) {
    // Two points are enough because an open outline may be a single line.
    if (!validPoints(verts, count, 2, "drawPoly")) return;
    Primitive p;
    p.kind = Kind::POLY;
    p.points.assign(verts, verts + count);
    p.borderWidth = m_lineWidth;
    p.borderColor = color;
    p.closed = closePolygon;
    m_primitives.push_back(std::move(p));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive p;
    p.kind = Kind::SOLID_RECT;
    // Walks round the rectangle from origin: (0,0) and (10,5) give (0,0), (10,0), (10,5), (0,5).
    // Corners are not sorted, so the winding depends on which two are passed.
    p.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    p.fillColor = color;
    m_primitives.push_back(std::move(p));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive p;
    p.kind = Kind::RECT;
    p.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    p.borderWidth = m_lineWidth;
    p.borderColor = color;
    m_primitives.push_back(std::move(p));
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive p;
    p.kind = Kind::LINE;
    p.points = {origin, destination};
    p.borderWidth = m_lineWidth;
    p.borderColor = color;
    p.closed = false;
    m_primitives.push_back(std::move(p));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Primitive p;
    p.kind = Kind::SEGMENT;
    p.points = {from, to};
    p.radius = radius;
    // The width is the full thickness, so radius 3 gives 6, and the current line width plays no
    // part.
    p.borderWidth = radius * 2;
    p.borderColor = color;
    p.closed = false;
    m_primitives.push_back(std::move(p));
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
    Primitive p;
    p.kind = Kind::DOT;
    p.points = {pos};
    p.radius = radius;
    // A dot is only filled; its border stays at width 0.
    p.fillColor = color;
    m_primitives.push_back(std::move(p));
}

}  // namespace eng
