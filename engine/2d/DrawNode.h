#pragma once
#include <vector>
#include "2d/Node.h"

namespace eng {

// Records vector primitives in node space, in drawing order, for a renderer to draw.
class DrawNode : public Node {
public:
    enum class Kind { POLYGON, SOLID_RECT, RECT, LINE, SEGMENT, DOT, POLY };

    struct Primitive {
        Kind kind = Kind::POLYGON;
        std::vector<Vec2> points;
        Color4F fillColor{0, 0, 0, 0};  // transparent when the primitive has no fill
        float borderWidth = 0;          // outline width; line width for lines
        Color4F borderColor{0, 0, 0, 0};
        float radius = 0;  // segments and dots
        bool closed = true;
    };

    static DrawNode* create();
    bool init() override { return true; }

    // A filled polygon with an optional outline (borderWidth 0 draws none).
    void drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* verts, int count, const Color4F& color);
    // An outline through the points, closed or open, at the current line width.
    void drawPoly(const Vec2* verts, int count, bool closePolygon, const Color4F& color);
    // Axis-aligned rectangles between two opposite corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A line at the current line width.
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A line with round ends of the given radius.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    void clear() { m_primitives.clear(); }

    void setLineWidth(float width) { m_lineWidth = width; }
    float getLineWidth() const { return m_lineWidth; }
    void setBlendFunc(const BlendFunc& blendFunc) { m_blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    const std::vector<Primitive>& getPrimitives() const { return m_primitives; }

    DrawNode();

private:
    bool validPoints(const Vec2* verts, int count, int least, const char* what) const;

    std::vector<Primitive> m_primitives;
    float m_lineWidth = 1.f;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
