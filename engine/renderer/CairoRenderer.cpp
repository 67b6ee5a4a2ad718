/*
 * Draws a scene graph in software into a cairo image surface, whose pixels can then be read back
 * as straight RGBA. A frame runs from beginFrame through drawNode, scissor and clip calls to
 * finish, which closes whatever is still open before the context is released. drawNode picks a
 * draw method by the node's type and wraps it in a save and restore, so matrix, clip and operator
 * settings stay local to one node. A clip renders its stencil through a second renderer into an
 * alpha mask, collects the content in a cairo group, and composites the two when it closes. Both
 * renderers share one picture cache and one failure flag. Built without cairo, the same methods
 * are stubs that render nothing.
 */
#include "renderer/CairoRenderer.h"
#include <cmath>
#include <string>
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/ProgressTimer.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/TextMetrics.h"
#include "base/Console.h"
#include "base/Director.h"
#include "extension/Armature.h"
#include "platform/ScreenCapture.h"
#include "renderer/CairoFont.h"
#include "renderer/RasterPictureCache.h"
#include "renderer/Texture2D.h"

#ifdef DDZ_HAVE_CAIRO
#include <cairo.h>
#endif

namespace eng {

#ifdef DDZ_HAVE_CAIRO

namespace {

// Stencils are drawn into an alpha mask: every node's whole shape (alpha threshold 1), or its
// pixels, thresholded afterwards.
enum class Mode { COLOUR, STENCIL_SHAPE, STENCIL_ALPHA };

// Straight (not premultiplied) colour with channels from 0 to 1, as cairo_set_source_rgba takes
// it. The default is opaque white, which is also what stencil drawing uses.
struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
};

// Grey replaces the three channels by their weighted brightness and leaves alpha alone: pure red
// (1, 0, 0) becomes 0.299 in each channel.
Rgba makeRgba(double r, double g, double b, double a, bool grey) {
    if (grey) r = g = b = 0.299 * r + 0.587 * g + 0.114 * b;
    return {r, g, b, a};
}

// Maps a GL blend function to the nearest cairo operator. The destination factor is tested first,
// so a destination of ONE means additive whatever the source factor is, and unrecognised pairs
// fall back to normal alpha blending.
cairo_operator_t operatorFor(const BlendFunc& f) {
    if (f.dst == BlendFunc::ONE) return CAIRO_OPERATOR_ADD;
    if (f.src == BlendFunc::DST_COLOR) return CAIRO_OPERATOR_MULTIPLY;
    return CAIRO_OPERATOR_OVER;
}

void setSource(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Frame pixels, straight RGBA, from a premultiplied ARGB32 word.
void unpremultiply(uint32_t p, uint8_t* out) {
    uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // Adding a / 2 rounds to nearest: with a = 128 and r = 64 the result is (16320 + 64) / 128 =
    // 128. The clamp covers a channel larger than its alpha, which would otherwise overflow a
    // byte.
    if (a != 0 && a != 255) {
        r = std::min(255u, (r * 255 + a / 2) / a);
        g = std::min(255u, (g * 255 + a / 2) / a);
        b = std::min(255u, (b * 255 + a / 2) / a);
    } else if (a == 0) {
        // With zero alpha there is nothing to divide by and no colour to recover, so the pixel
        // becomes transparent black.
        r = g = b = 0;
    }
    out[0] = uint8_t(r);
    out[1] = uint8_t(g);
    out[2] = uint8_t(b);
    out[3] = uint8_t(a);
}

// State common to a renderer and the stencil renderers it spawns. Stencils reuse pictures already
// cached, and a drawing failure is logged once, since the flag is not reset between frames.
struct Shared {
    RasterPictureCache pictures;
    bool reportedFailure = false;
};

}  // namespace

// Holds the drawing state of one renderer. The context cr exists only between the start of a frame
// and finish(), while the surface, its size and the drawn list outlive the frame so they can be
// read afterwards.
struct CairoRenderer::Impl {
    // An open scissor (a saved state) or an open clip (a group and its mask).
    struct Open {
        bool clip = false;
        // Owned by this entry from the moment it is pushed; closeTop() destroys it. It stays null
        // for a scissor and for a clip that lets everything through.
        cairo_surface_t* mask = nullptr;
        // True when a cairo group was pushed for the clip. A clip entry without a group has
        // nothing to undo and exists only so that endClip() finds its partner.
        bool grouped = false;
    };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    cairo_surface_t* surface = nullptr;
    bool borrowed = false;  // a stencil mask owned by the clipping renderer
    cairo_t* cr = nullptr;
    int width = 0, height = 0;
    // Set by beginFrame() from the frame and design sizes, separately per axis, so a differing
    // aspect ratio stretches the picture.
    double sx = 1, sy = 1;  // pixels per design point
    Mode mode = Mode::COLOUR;
    GLView* view = nullptr;
    // Stack of open scissors and clips, innermost last. Its order mirrors the saves and groups on
    // the cairo context, so entries must be closed strictly from the back.
    std::vector<Open> open;
    // Nodes that drew something this frame, with their world bounds, in drawing order. It is
    // cleared when the next frame starts, not when this one ends.
    std::vector<CairoRenderer::Drawn> drawn;

    // The frame has to end first, because finish() still uses the context and flushes the surface.
    ~Impl() {
        finish();
        if (surface && !borrowed) cairo_surface_destroy(surface);
    }

    bool stencil() const { return mode != Mode::COLOUR; }

    // Design points with y up to frame pixels with y down. In a 720 pixel high frame with sy = 2,
    // world y = 100 lands at pixel row 720 - 200 = 520.
    cairo_matrix_t worldMatrix() const {
        cairo_matrix_t m;
        cairo_matrix_init(&m, sx, 0, 0, -sy, 0, height);
        return m;
    }

    // Node space (points, y up) to frame pixels (y down); false when it collapses the node.
    bool nodeMatrix(const AffineTransform& t, cairo_matrix_t& m) const {
        double xx = sx * t.a, xy = sx * t.c, x0 = sx * t.tx;
        double yx = -sy * t.b, yy = -sy * t.d, y0 = height - sy * t.ty;
        double det = xx * yy - xy * yx;
        // Cairo puts a context into a lasting error state when it is given a matrix that cannot be
        // inverted, which would lose the rest of the frame. A node scaled to zero or with
        // non-finite values is therefore skipped before cairo sees its matrix.
        if (!std::isfinite(xx) || !std::isfinite(xy) || !std::isfinite(x0) || !std::isfinite(yx) ||
            !std::isfinite(yy) || !std::isfinite(y0) || !std::isfinite(det) || std::fabs(det) < 1e-12)
            return false;
        // cairo_matrix_init takes its values column by column: xx, yx, xy, yy and then the
        // translation.
        cairo_matrix_init(&m, xx, yx, xy, yy, x0, y0);
        return true;
    }

    // Undoes the innermost open entry, which must exist. A scissor is a plain restore; a grouped
    // clip paints the collected group through its mask.
    void closeTop() {
        Open o = open.back();
        open.pop_back();
        if (!o.clip) {
            cairo_restore(cr);
            return;
        }
        if (o.grouped) {
            cairo_pop_group_to_source(cr);
            cairo_save(cr);
            // The mask is in frame pixels, so it must be placed without any scale or flip. The
            // group is not moved by this, because cairo locks a source to the matrix in force when
            // it was set.
            cairo_identity_matrix(cr);
            cairo_mask_surface(cr, o.mask, 0, 0);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0, 0, 0, 0);  // lets the group go
        }
        if (o.mask) cairo_surface_destroy(o.mask);
    }

    // Ends the frame; false when cairo failed on the way (the frame is not to be trusted).
    bool finish() {
        if (!cr) return true;
        while (!open.empty()) closeTop();
        // Cairo errors stick to the context, so one check here covers all the drawing calls made
        // on it. It must come before cairo_destroy.
        bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        if (!ok && !shared->reportedFailure) {
            shared->reportedFailure = true;
            log("CairoRenderer: drawing failed: %s", cairo_status_to_string(cairo_status(cr)));
        }
        cairo_destroy(cr);
        cr = nullptr;
        // Makes pending drawing visible to code that reads the surface's bytes directly.
        cairo_surface_flush(surface);
        return ok;
    }

    // The node's displayed colour and opacity times a base colour, greyed for the grey state.
    Rgba look(const Node* n, const Color3B& base = Color3B::WHITE, uint8_t baseAlpha = 255) const {
        // A stencil is about coverage, so tint, opacity and greying are ignored and the shape is
        // drawn in opaque white.
        if (stencil()) return Rgba();
        const Color3B& c = n->getDisplayedColor();
        // Two byte values are multiplied, so the divisor is 255 * 255 = 65025. A white node with a
        // base of 236 gives 255 * 236 / 65025, about 0.925.
        return makeRgba(c.r * base.r / 65025.0, c.g * base.g / 65025.0, c.b * base.b / 65025.0,
                        n->getDisplayedOpacity() * baseAlpha / 65025.0, n->isGrey());
    }

    double opacityOf(const Node* n) const { return stencil() ? 1.0 : n->getDisplayedOpacity() / 255.0; }

    // --- building blocks ---

    // Draws the part (u0, v0, uw, vh) of a frame, in the frame's own pixels (y down from its top
    // edge), into the node-space rectangle (dx, dy, dw, dh). A seamless part (one of the nine)
    // repeats its edge pixels up to the rectangle's edge, so neighbouring slices meet without a
    // seam; otherwise the part's edges blend out as a textured quad's do.
    void paintFrame(cairo_surface_t* picture, const Rect& r, bool rotated, double u0, double v0, double uw, double vh,
                    double dx, double dy, double dw, double dh, bool flipX, bool flipY, double alpha,
                    cairo_operator_t op, bool smooth, bool seamless) {
        // Written as a negated test so that NaN sizes are rejected along with zero and negative
        // ones. Empty slices of a nine-slice end here too.
        if (!(uw > 0 && vh > 0 && dw > 0 && dh > 0)) return;
        // For a shape stencil the rectangle itself counts, not the picture's pixels, so the frame
        // is not sampled at all.
        if (mode == Mode::STENCIL_SHAPE) {
            cairo_rectangle(cr, dx, dy, dw, dh);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill(cr);
            return;
        }
        // Node x, y to frame u, v (flips mirror inside the rectangle).
        double ku = uw / dw, kv = vh / dh, cu, cv;
        // With u0 = 0, uw = 10, dx = 0 and dw = 20, ku is 0.5. Unflipped, x = 0 maps to u = 0 and
        // x = 20 to u = 10; flipped, cu is 10 and the slope negative, so x = 0 maps to 10 and x =
        // 20 to 0.
        if (!flipX) {
            cu = u0 - dx * ku;
        } else {
            cu = u0 + (dx + dw) * ku;
            ku = -ku;
        }
        // The unflipped case is the one with the negative slope here, because node y runs up while
        // frame rows run down.
        if (!flipY) {
            cv = v0 + (dy + dh) * kv;
            kv = -kv;
        } else {
            cv = v0 - dy * kv;
        }
        // Frame u, v to texture pixels; a rotated frame lies turned a quarter clockwise in its sheet.
        cairo_matrix_t pm;
        double px, py, pw, ph;  // the part's block of the texture
        if (!rotated) {
            cairo_matrix_init(&pm, ku, 0, 0, kv, r.origin.x + cu, r.origin.y + cv);
            px = r.origin.x + u0;
            py = r.origin.y + v0;
            pw = uw;
            ph = vh;
        } else {
            // The rect holds the unrotated size, so the block in the sheet is height wide and
            // width high. A 40 x 20 frame at (100, 50) covers 20 x 40 texels, and its top-left
            // corner (u, v) = (0, 0) lies at (120, 50).
            cairo_matrix_init(&pm, 0, ku, -kv, 0, r.origin.x + r.size.height - cv, r.origin.y + cu);
            px = r.origin.x + r.size.height - v0 - vh;
            py = r.origin.y + u0;
            pw = vh;
            ph = uw;
        }
        // Sampling stays inside the part, so neither sheet neighbours nor the other slices of a
        // nine-slice bleed in.
        const int tw = cairo_image_surface_get_width(picture), th = cairo_image_surface_get_height(picture);
        // Bounds grow outward to whole texels, since a slice may start inside one. The 1e-6
        // absorbs rounding error, so an edge at 33.9999999 counts as 34 and does not pull in a
        // neighbouring column.
        int bx0 = std::max(0, int(std::floor(px + 1e-6))), by0 = std::max(0, int(std::floor(py + 1e-6)));
        int bx1 = std::min(tw, int(std::ceil(px + pw - 1e-6))), by1 = std::min(th, int(std::ceil(py + ph - 1e-6)));
        // The part lies outside the texture or covers no texel, so there is nothing to sample.
        if (bx1 <= bx0 || by1 <= by0) return;
        bool whole = bx0 == 0 && by0 == 0 && bx1 == tw && by1 == th;
        // Both branches yield a reference this method owns, so the single cairo_surface_destroy
        // below fits either. The pattern keeps its own reference to the surface.
        cairo_surface_t* part = whole ? cairo_surface_reference(picture)
                                      : cairo_surface_create_for_rectangle(picture, bx0, by0, bx1 - bx0, by1 - by0);
        // The sub-surface has its origin at the block's corner, so the mapping into the full
        // texture is shifted by the same amount.
        pm.x0 -= bx0;
        pm.y0 -= by0;
        cairo_pattern_t* p = cairo_pattern_create_for_surface(part);
        cairo_surface_destroy(part);
        cairo_pattern_set_matrix(p, &pm);
        cairo_pattern_set_filter(p, smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        cairo_pattern_set_extend(p, seamless ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
        cairo_set_source(cr, p);
        cairo_set_operator(cr, op);
        if (seamless) {
            // Pixel-snapped slices tile without the faint seams of two anti-aliased edges.
            cairo_save(cr);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_rectangle(cr, dx, dy, dw, dh);
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, alpha);
            cairo_restore(cr);
        } else {
            // The part's own extent bounds the paint: one composite, no coverage mask.
            cairo_paint_with_alpha(cr, alpha);
        }
        // Replacing the source makes the context drop its reference to the pattern, and with it
        // the picture.
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
        cairo_pattern_destroy(p);
    }

    // For colour drawing the node's tint and greying are already in the returned picture, so
    // callers apply nothing but opacity when painting it. Stencils ask for the untinted picture.
    // Callers treat a null result as missing art and draw the placeholder instead.
    cairo_surface_t* pictureOf(const Node* n, const Texture2D* texture) {
        if (stencil()) return shared->pictures.pictureFor(texture);
        return shared->pictures.lookFor(texture, n->getDisplayedColor(), n->isGrey());
    }

    // Missing art: a light framed box of the node's size with the missing name in small text.
    bool drawPlaceholder(const Node* n, const Size& size, const std::string& name) {
        if (!(size.width > 0 && size.height > 0)) return false;
        cairo_rectangle(cr, 0, 0, size.width, size.height);
        if (stencil()) {
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill(cr);
            return true;
        }
        setSource(cr, look(n, Color3B(236, 236, 236)));
        cairo_fill(cr);
        // The frame is at most one point wide and thinner on tiny boxes: a box 2 points high gets
        // 0.5. The path is inset by half the line width so the stroke stays inside the box.
        double line = std::min(1.0, std::min(size.width, size.height) / 4.0);
        cairo_rectangle(cr, line / 2, line / 2, size.width - line, size.height - line);
        setSource(cr, look(n, Color3B(150, 150, 150)));
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        if (name.empty()) return true;
        const float textSize = std::min(12.f, size.height / TextMetrics::kLineHeight);
        const float pad = std::min(2.f, size.width / 8);
        // The wrap width never falls below one text size, so a very narrow box still gets a
        // positive width.
        std::vector<TextLine> lines = TextMetrics::wrap(name, textSize, std::max(size.width - 2 * pad, textSize));
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, size.width, size.height);
        cairo_clip(cr);
        CairoFont::Paint paint;
        Rgba ink = look(n, Color3B(90, 90, 90));
        paint.fill[0] = ink.r;
        paint.fill[1] = ink.g;
        paint.fill[2] = ink.b;
        paint.fill[3] = ink.a;
        CairoFont::Cells cells;
        cells.fontSize = textSize;
        double y = size.height - pad;
        for (const TextLine& l : lines) {
            // Lines are stacked from the top down and y is the bottom of the current one. The loop
            // ends once a line's top is below the box; partly visible lines are cut by the clip.
            y -= l.height;
            if (y + l.height < 0) break;
            cells.cellHeight = l.height;
            CairoFont::getInstance()->drawLine(cr, l.text, pad, y, cells, paint);
        }
        cairo_restore(cr);
        return true;
    }

    // --- node kinds ---

    bool drawLayer(LayerColor* layer) {
        const Size& s = layer->getContentSize();
        if (!(s.width > 0 && s.height > 0)) return false;
        cairo_set_operator(cr, stencil() ? CAIRO_OPERATOR_OVER : operatorFor(layer->getBlendFunc()));
        setSource(cr, look(layer));
        cairo_rectangle(cr, 0, 0, s.width, s.height);
        cairo_fill(cr);
        return true;
    }

    // Draws the sprite's frame in the node space currently set on the context. The factor
    // extraAlpha lets drawProgress() fade its inner sprite by the timer's opacity.
    bool drawSprite(Sprite* sprite, double extraAlpha = 1) {
        SpriteFrame* frame = sprite->getSpriteFrame();
        Size c = sprite->getContentSize();
        if (!frame || !(c.width > 0 && c.height > 0)) return false;
        const std::string& name = sprite->getPictureName().empty() ? frame->getName() : sprite->getPictureName();
        if (sprite->isPlaceholder()) return drawPlaceholder(sprite, c, name);
        Texture2D* texture = frame->getTexture();
        cairo_surface_t* picture = pictureOf(sprite, texture);
        if (!picture) return drawPlaceholder(sprite, c, name);
        const Rect& r = frame->getRect();
        if (!(r.size.width > 0 && r.size.height > 0)) return false;
        Size o = frame->getOriginalSize();
        // A frame without an untrimmed size is treated as untrimmed, which also keeps the
        // divisions below away from zero.
        if (!(o.width > 0 && o.height > 0)) o = r.size;
        // A trimmed frame sits at its offset from the centre of the untrimmed picture; a content
        // size set afterwards stretches the whole untrimmed picture.
        double kx = c.width / o.width, ky = c.height / o.height;
        const Vec2& off = frame->getOffset();
        // A flip mirrors the whole untrimmed picture, so the trimmed part's offset changes sides
        // as well.
        double ox = sprite->isFlippedX() ? -off.x : off.x, oy = sprite->isFlippedY() ? -off.y : off.y;
        // For a 40 x 20 part of a 100 x 100 picture with offset (10, 0), shown at 200 x 200, the
        // scale is 2 and qx = (30 + 10) * 2 = 80. Flipped horizontally, qx = (30 - 10) * 2 = 40.
        double qx = ((o.width - r.size.width) / 2 + ox) * kx, qy = ((o.height - r.size.height) / 2 + oy) * ky;
        paintFrame(picture, r, frame->isRotated(), 0, 0, r.size.width, r.size.height, qx, qy, r.size.width * kx,
                   r.size.height * ky, sprite->isFlippedX(), sprite->isFlippedY(), opacityOf(sprite) * extraAlpha,
                   operatorFor(sprite->getBlendFunc()), texture->isAntiAlias(), false);
        return true;
    }

    // Splits the frame into three rows and three columns at the cap insets and paints each cell
    // separately: corners keep their size, edges stretch along one axis and the centre along both.
    bool drawScale9(Scale9Sprite* s9) {
        SpriteFrame* frame = s9->getSpriteFrame();
        Size c = s9->getContentSize();
        if (!frame || !(c.width > 0 && c.height > 0)) return false;
        const std::string& name = s9->getPictureName().empty() ? frame->getName() : s9->getPictureName();
        if (s9->isPlaceholder()) return drawPlaceholder(s9, c, name);
        Texture2D* texture = frame->getTexture();
        cairo_surface_t* picture = pictureOf(s9, texture);
        if (!picture) return drawPlaceholder(s9, c, name);
        const Rect& r = frame->getRect();
        double w = r.size.width, h = r.size.height;
        if (!(w > 0 && h > 0)) return false;
        // Cap insets in the frame's pixels from its top-left; none given splits it in thirds.
        Rect caps = s9->getCapInsets();
        if (!(caps.size.width > 0 && caps.size.height > 0))
            caps = Rect(float(w / 3), float(h / 3), float(w / 3), float(h / 3));
        // Insets are clamped to the frame, and the right and bottom ones also to what the left and
        // top leave over, so the source columns and rows never overlap.
        double left = std::min(std::max(double(caps.origin.x), 0.0), w);
        double right = std::min(std::max(w - caps.getMaxX(), 0.0), w - left);
        double top = std::min(std::max(double(caps.origin.y), 0.0), h);
        double bottom = std::min(std::max(h - caps.getMaxY(), 0.0), h - top);
        // Corners keep their size unless the node is smaller than two of them.
        double dl = left, dr = right, dt = top, db = bottom;
        // With left = right = 10 and a node 15 wide, k = 15 / 20 and both sides shrink to 7.5. The
        // middle column is then 0 wide and paintFrame() skips it.
        if (dl + dr > c.width) {
            double k = c.width / (dl + dr);
            dl *= k;
            dr *= k;
        }
        if (dt + db > c.height) {
            double k = c.height / (dt + db);
            dt *= k;
            db *= k;
        }
        const double su[4] = {0, left, w - right, w};
        const double sv[4] = {0, top, h - bottom, h};  // frame rows, top down
        const double du[4] = {0, dl, c.width - dr, double(c.width)};
        // Node y runs up, so these values fall while the frame rows rise. For each row, dv[row +
        // 1] is therefore the lower edge and dv[row] the upper one.
        const double dv[4] = {double(c.height), c.height - dt, db, 0};  // node rows, top down
        double alpha = opacityOf(s9);
        cairo_operator_t op = operatorFor(s9->getBlendFunc());
        if (std::fabs(c.width - w) < 1e-3 && std::fabs(c.height - h) < 1e-3) {
            // Nothing stretched: the picture drawn whole.
            paintFrame(picture, r, frame->isRotated(), 0, 0, w, h, 0, 0, w, h, false, false, alpha, op,
                       texture->isAntiAlias(), false);
            return true;
        }
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                paintFrame(picture, r, frame->isRotated(), su[col], sv[row], su[col + 1] - su[col],
                           sv[row + 1] - sv[row], du[col], dv[row + 1], du[col + 1] - du[col], dv[row] - dv[row + 1],
                           false, false, alpha, op, texture->isAntiAlias(), true);
        return true;
    }

    // The timer's sprite over the timer's box, cut to the shown part: a bar growing from the
    // midpoint along the change rate, or a sweep clockwise from twelve o'clock (counter-clockwise
    // reversed).
    bool drawProgress(ProgressTimer* timer) {
        Sprite* sprite = timer->getSprite();
        const Size& c = timer->getContentSize();
        double f = timer->getShownFraction();
        if (!sprite || f <= 0 || !(c.width > 0 && c.height > 0)) return false;
        const Vec2& mid = timer->getMidpoint();
        if (timer->getType() == ProgressTimer::Type::BAR) {
            const Vec2& rate = timer->getBarChangeRate();
            // An axis with rate 0 stays full and one with rate 1 follows the fraction. With rate
            // (1, 0) and f = 0.25, ax = 0.25 and ay = 1: a midpoint x of 0 shows the left quarter,
            // while 0.5 gives x0 = 0.375, growing from the centre.
            double ax = 1 - rate.x + rate.x * f, ay = 1 - rate.y + rate.y * f;
            double x0 = mid.x * (1 - ax), y0 = mid.y * (1 - ay);
            cairo_rectangle(cr, x0 * c.width, y0 * c.height, ax * c.width, ay * c.height);
            cairo_clip(cr);
        } else if (f < 1) {
            // The radius is made larger than the box's diagonal, so the wedge's curved edge falls
            // outside the box and only its straight sides cut the sprite. A full fraction skips
            // the clip altogether.
            double cx = mid.x * c.width, cy = mid.y * c.height, reach = 2.0 * (c.width + c.height);
            // A fraction of 0.25 sweeps a quarter turn, from twelve to three o'clock when not
            // reversed.
            double sweep = 2 * M_PI * f;
            cairo_move_to(cr, cx, cy);
            // Node space is y up: clockwise on screen is the decreasing angle.
            if (timer->isReverseDirection())
                cairo_arc(cr, cx, cy, reach, M_PI / 2, M_PI / 2 + sweep);
            else
                cairo_arc_negative(cr, cx, cy, reach, M_PI / 2, M_PI / 2 - sweep);
            cairo_close_path(cr);
            cairo_clip(cr);
        }
        return drawSprite(sprite, opacityOf(timer));
    }

    // Draws the lines the label has already laid out, at the positions stored in them. A label
    // with no lines or with fully transparent ink returns false and is not listed as drawn.
    bool drawLabel(Label* label) {
        const std::vector<TextLine>& lines = label->getLines();
        if (lines.empty()) return false;
        Label::LabelType type = label->getLabelType();
        Rgba ink;
        // System and TTF labels multiply their text colour into the displayed colour; the other
        // types use the displayed colour alone.
        if (type == Label::LabelType::SYSTEM_FONT || type == Label::LabelType::TTF) {
            const Color4B& tc = label->getTextColor();
            ink = look(label, Color3B(tc.r, tc.g, tc.b), tc.a);
        } else {
            ink = look(label);
        }
        if (ink.a <= 0) return false;
        CairoFont::Paint paint;
        paint.fill[0] = ink.r;
        paint.fill[1] = ink.g;
        paint.fill[2] = ink.b;
        paint.fill[3] = ink.a;
        if (label->isOutlineEnabled() && !stencil()) {
            const Color4B& e = label->getEffectColor();
            // The outline takes the effect colour without the node's tint, but fades with the
            // node's opacity and follows its grey state.
            Rgba o = makeRgba(e.r / 255.0, e.g / 255.0, e.b / 255.0, e.a / 255.0 * label->getDisplayedOpacity() / 255.0,
                              label->isGrey());
            paint.outline[0] = o.r;
            paint.outline[1] = o.g;
            paint.outline[2] = o.b;
            paint.outline[3] = o.a;
            paint.outlineWidth = label->getOutlineSize();
        }
        CairoFont::Cells cells;
        if (type == Label::LabelType::CHARMAP) {
            cells.cellWidth = label->getItemWidth();
            // Chosen so that font size times kLineHeight equals the item height, which makes a
            // character fill its cell. The cell width is fixed for this type only.
            cells.fontSize = label->getItemHeight() / TextMetrics::kLineHeight;
        } else {
            cells.fontSize = label->getMeasureSize();
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        CairoFont* font = CairoFont::getInstance();
        for (const TextLine& l : lines) {
            cells.cellHeight = type == Label::LabelType::CHARMAP ? label->getItemHeight() : l.height;
            font->drawLine(cr, l.text, l.x, l.y, cells, paint);
        }
        return true;
    }

    // Replays the node's recorded primitives in order, so later ones cover earlier ones.
    // Coordinates and line widths are in node space and scale with the node.
    bool drawPrimitives(DrawNode* node) {
        const auto& prims = node->getPrimitives();
        if (prims.empty()) return false;
        const double alpha = opacityOf(node);
        const bool grey = node->isGrey();
        auto colour = [&](const Color4F& c) {
            // In a stencil a primitive counts fully as soon as its alpha is above zero; otherwise
            // alpha is scaled by the node's opacity.
            if (stencil()) return Rgba{1, 1, 1, c.a > 0 ? 1.0 : 0.0};
            return makeRgba(c.r, c.g, c.b, c.a * alpha, grey);
        };
        auto path = [&](const std::vector<Vec2>& pts, bool closed) {
            cairo_new_path(cr);
            for (size_t i = 0; i < pts.size(); ++i) {
                if (i == 0)
                    cairo_move_to(cr, pts[i].x, pts[i].y);
                else
                    cairo_line_to(cr, pts[i].x, pts[i].y);
            }
            if (closed) cairo_close_path(cr);
        };
        auto stroke = [&](const Color4F& c, double width, cairo_line_cap_t cap) {
            Rgba k = colour(c);
            if (!(width > 0) || k.a <= 0) {
                // A fill may have left its path in place for the outline. When there is no outline
                // to draw, that path is dropped here.
                cairo_new_path(cr);
                return;
            }
            setSource(cr, k);
            cairo_set_line_width(cr, width);
            cairo_set_line_cap(cr, cap);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
            cairo_stroke(cr);
        };
        cairo_set_operator(cr, stencil() ? CAIRO_OPERATOR_OVER : operatorFor(node->getBlendFunc()));
        for (const DrawNode::Primitive& p : prims) {
            switch (p.kind) {
                case DrawNode::Kind::POLYGON:
                case DrawNode::Kind::SOLID_RECT: {
                    path(p.points, true);
                    Rgba f = colour(p.fillColor);
                    if (f.a > 0) {
                        setSource(cr, f);
                        // Keeps the path so that the same outline can be stroked over the fill.
                        cairo_fill_preserve(cr);
                    }
                    // The outline straddles the edge, borderWidth to each side.
                    stroke(p.borderColor, 2.0 * p.borderWidth, CAIRO_LINE_CAP_BUTT);
                    break;
                }
                case DrawNode::Kind::RECT:
                case DrawNode::Kind::POLY:
                    path(p.points, p.kind == DrawNode::Kind::RECT || p.closed);
                    stroke(p.borderColor, p.borderWidth, CAIRO_LINE_CAP_BUTT);
                    break;
                case DrawNode::Kind::LINE:
                    path(p.points, false);
                    stroke(p.borderColor, p.borderWidth, CAIRO_LINE_CAP_BUTT);
                    break;
                case DrawNode::Kind::SEGMENT:
                    path(p.points, false);
                    // The round caps extend the segment by its radius at both ends, which gives a
                    // capsule shape.
                    stroke(p.borderColor, 2.0 * p.radius, CAIRO_LINE_CAP_ROUND);
                    break;
                case DrawNode::Kind::DOT: {
                    Rgba f = colour(p.fillColor);
                    if (p.points.empty() || !(p.radius > 0) || f.a <= 0) break;
                    cairo_new_path(cr);
                    cairo_arc(cr, p.points[0].x, p.points[0].y, p.radius, 0, 2 * M_PI);
                    setSource(cr, f);
                    cairo_fill(cr);
                    break;
                }
            }
        }
        // The current path is not part of what cairo_save and cairo_restore keep, so a leftover
        // would join the next node's shape.
        cairo_new_path(cr);
        return true;
    }
};

CairoRenderer::CairoRenderer() : m_impl(new Impl()) {}
// Used by beginClip() to build a renderer around a prepared state that draws into a stencil mask.
CairoRenderer::CairoRenderer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defined here because destroying the state needs the complete Impl type.
CairoRenderer::~CairoRenderer() = default;

bool CairoRenderer::isAvailable() { return true; }

// Starts a frame filled with the background, first ending one that is still open. Returns false on
// a stencil renderer, a size outside 1 to kMaxSide, or a failed allocation. A refused size leaves
// the earlier pixels and drawn list readable.
bool CairoRenderer::beginFrame(int width, int height, const Size& designSize, const Color4B& background) {
    Impl& m = *m_impl;
    if (m.borrowed) return false;
    m.finish();
    if (width < 1 || height < 1 || width > ScreenCapture::kMaxSide || height > ScreenCapture::kMaxSide) return false;
    // The surface is kept while the size stays the same, so repeated captures do not allocate it
    // again.
    if (!m.surface || m.width != width || m.height != height) {
        if (m.surface) cairo_surface_destroy(m.surface);
        m.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        // Cairo reports a failed creation through the status of a non-null error surface, so a
        // null check would not catch it. The size is reset so that the next call tries again.
        if (cairo_surface_status(m.surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(m.surface);
            m.surface = nullptr;
            m.width = m.height = 0;
            return false;
        }
        m.width = width;
        m.height = height;
    }
    // A frame 1280 wide for a design 640 wide gives 2 pixels per point. A design size of zero
    // falls back to one pixel per point.
    m.sx = designSize.width > 0 ? width / double(designSize.width) : 1.0;
    m.sy = designSize.height > 0 ? height / double(designSize.height) : 1.0;
    m.cr = cairo_create(m.surface);
    // SOURCE replaces the old pixels including their alpha; with OVER a translucent background
    // would let the previous frame show through. OVER is then restored as the default for the
    // nodes.
    cairo_set_operator(m.cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(m.cr, background.r / 255.0, background.g / 255.0, background.b / 255.0, background.a / 255.0);
    cairo_paint(m.cr);
    cairo_set_operator(m.cr, CAIRO_OPERATOR_OVER);
    Director* d = Director::peekInstance();
    m.view = d ? d->getOpenGLView() : nullptr;
    m.drawn.clear();
    return true;
}

void CairoRenderer::endFrame() { m_impl->finish(); }

// Fits the director's design size to the requested pixels and lets the director drive this
// renderer. The result comes from finish(), so it is also false when cairo failed while drawing.
bool CairoRenderer::renderScene(int width, int height) {
    Director* d = Director::getInstance();
    if (!beginFrame(width, height, d->getOpenGLView()->getDesignResolutionSize())) return false;
    d->drawScene(this);
    return m_impl->finish();
}

int CairoRenderer::getWidth() const { return m_impl->width; }
int CairoRenderer::getHeight() const { return m_impl->height; }
size_t CairoRenderer::getDrawnNodeCount() const { return m_impl->drawn.size(); }
const std::vector<CairoRenderer::Drawn>& CairoRenderer::getDrawn() const { return m_impl->drawn; }
void CairoRenderer::clearPictureCache() { m_impl->shared->pictures.clear(); }

// Writes width * height * 4 bytes, top row first, and resizes the vector to fit. A mask renderer
// is refused because its surface holds one byte per pixel, not 32-bit words.
bool CairoRenderer::readRGBA(std::vector<uint8_t>& rgba) const {
    const Impl& m = *m_impl;
    if (!m.surface || m.borrowed) return false;
    cairo_surface_flush(m.surface);
    const unsigned char* data = cairo_image_surface_get_data(m.surface);
    int stride = cairo_image_surface_get_stride(m.surface);
    rgba.resize(size_t(m.width) * size_t(m.height) * 4);
    uint8_t* out = rgba.data();
    for (int y = 0; y < m.height; ++y) {
        // Rows are found through the stride, which cairo may make larger than width * 4.
        auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < m.width; ++x, out += 4) unpremultiply(row[x], out);
    }
    return true;
}

// Counts y from the top row. A position outside the frame, or a renderer without a surface, gives
// transparent black.
Color4B CairoRenderer::getPixel(int x, int y) const {
    const Impl& m = *m_impl;
    if (!m.surface || m.borrowed || x < 0 || y < 0 || x >= m.width || y >= m.height) return Color4B(0, 0, 0, 0);
    cairo_surface_flush(m.surface);
    const unsigned char* data = cairo_image_surface_get_data(m.surface);
    auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(cairo_image_surface_get_stride(m.surface)));
    uint8_t px[4];
    unpremultiply(row[x], px);
    return Color4B(px[0], px[1], px[2], px[3]);
}

std::shared_ptr<CairoRenderer> CairoRenderer::installAsFrameSource() {
    auto renderer = std::make_shared<CairoRenderer>();
    // The callback holds a shared pointer, so the renderer lives as long as the frame source is
    // installed. Pixels are copied only after a successful render, and the caller receives the
    // same instance and can inspect its last frame.
    ScreenCapture::setFrameSource([renderer](int width, int height, std::vector<uint8_t>& rgba) {
        return renderer->renderScene(width, height) && renderer->readRGBA(rgba);
    });
    return renderer;
}

// Draws this one node and does not visit its children. Calls outside a frame are ignored.
void CairoRenderer::drawNode(Node* node, const AffineTransform& transform, uint32_t flags) {
    (void)flags;
    Impl& m = *m_impl;
    if (!m.cr || !node) return;
    // A stencil node still counts at zero opacity, because its shape or pixels matter there and
    // not its visibility.
    if (!m.stencil() && node->getDisplayedOpacity() == 0) return;
    // Only these kinds draw; every other node is a container.
    Sprite* sprite = nullptr;
    Label* label = nullptr;
    LayerColor* layer = nullptr;
    Scale9Sprite* s9 = nullptr;
    DrawNode* draw = nullptr;
    ProgressTimer* progress = nullptr;
    Armature* figure = nullptr;
    // The first matching type wins, so a class derived from Sprite is drawn as a sprite whatever
    // else it offers. An armature draws here only as a placeholder.
    if (!(sprite = dynamic_cast<Sprite*>(node)) && !(label = dynamic_cast<Label*>(node)) &&
        !(layer = dynamic_cast<LayerColor*>(node)) && !(s9 = dynamic_cast<Scale9Sprite*>(node)) &&
        !(draw = dynamic_cast<DrawNode*>(node)) && !(progress = dynamic_cast<ProgressTimer*>(node)) &&
        !((figure = dynamic_cast<Armature*>(node)) && figure->isPlaceholder()))
        return;
    cairo_matrix_t matrix;
    if (!m.nodeMatrix(transform, matrix)) return;
    cairo_t* cr = m.cr;
    cairo_save(cr);
    if (m.view && m.view->isScissorEnabled()) {
        // The scissor rectangle is in world points, so it is clipped under the world matrix before
        // the node's matrix is set. Cairo keeps a clip in place when the matrix changes later.
        cairo_matrix_t world = m.worldMatrix();
        cairo_set_matrix(cr, &world);
        Rect r = m.view->getScissorRect();
        cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
        cairo_clip(cr);
    }
    cairo_set_matrix(cr, &matrix);
    bool drew = sprite     ? m.drawSprite(sprite)
                : label    ? m.drawLabel(label)
                : layer    ? m.drawLayer(layer)
                : s9       ? m.drawScale9(s9)
                : draw     ? m.drawPrimitives(draw)
                : progress ? m.drawProgress(progress)
                           : m.drawPlaceholder(figure, figure->getContentSize(), figure->getArmatureName());
    cairo_restore(cr);
    if (drew && !m.stencil()) {
        const Size& size = node->getContentSize();
        // Records the content box carried into world space, not the exact extent of the pixels
        // drawn.
        m.drawn.push_back({node, transform.applyRect(Rect(0, 0, size.width, size.height))});
    }
}

// The save stays open until closeTop() restores it. Cairo intersects clips, so a nested scissor
// can only narrow the visible area. The world matrix left behind does no harm, since drawNode()
// sets its own.
void CairoRenderer::pushScissor(const Rect& worldRect) {
    Impl& m = *m_impl;
    if (!m.cr) return;
    cairo_save(m.cr);
    cairo_matrix_t world = m.worldMatrix();
    cairo_set_matrix(m.cr, &world);
    cairo_rectangle(m.cr, worldRect.origin.x, worldRect.origin.y, worldRect.size.width, worldRect.size.height);
    cairo_clip(m.cr);
    m.open.push_back(Impl::Open{});
}

void CairoRenderer::popScissor() {
    Impl& m = *m_impl;
    // An unbalanced pop never closes a clip.
    if (!m.cr || m.open.empty() || m.open.back().clip) return;
    m.closeTop();
}

// Prepares the mask for a clipping node and starts collecting its content. False means that
// nothing can show; no entry is pushed then, so a following endClip() would close an enclosing
// clip instead.
bool CairoRenderer::beginClip(ClippingNode* node, const AffineTransform& transform, uint32_t flags) {
    Impl& m = *m_impl;
    if (!m.cr || !node) return true;
    Node* stencil = node->getStencil();
    Impl::Open o;
    o.clip = true;
    if (!stencil || !stencil->isVisible()) {
        // Nothing shows through an empty stencil; everything shows outside it.
        if (!node->isInverted()) return false;
        // An entry without mask or group, so the matching endClip() has something to close while
        // the content is drawn directly.
        m.open.push_back(o);
        return true;
    }
    // One alpha byte per frame pixel, initially zero. Matching the frame's size lets mask and
    // group line up without scaling.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, m.width, m.height);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        m.open.push_back(o);  // drawn unclipped rather than lost
        return true;
    }
    const float threshold = node->getAlphaThreshold();
    // A threshold below 1 needs the stencil's real alpha values; at 1 or above whole shapes are
    // drawn and the cut is skipped.
    const bool byPixels = threshold < 1;
    {
        // The size, scale and view are copied so the stencil lands on the same pixels as the
        // content. Being a full renderer, it also handles clipping nodes inside the stencil. The
        // inner scope ends it before the mask's bytes are read.
        std::unique_ptr<Impl> sub(new Impl());
        sub->shared = m.shared;
        sub->surface = mask;
        // Keeps the stencil renderer's destructor from destroying the mask, which is still needed
        // after it is gone.
        sub->borrowed = true;
        sub->cr = cairo_create(mask);
        sub->width = m.width;
        sub->height = m.height;
        sub->sx = m.sx;
        sub->sy = m.sy;
        sub->mode = byPixels ? Mode::STENCIL_ALPHA : Mode::STENCIL_SHAPE;
        sub->view = m.view;
        CairoRenderer stencilRenderer(std::move(sub));
        stencil->visit(&stencilRenderer, transform, flags);
        stencilRenderer.endFrame();
    }
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    const bool inverted = node->isInverted();
    // A threshold of 0.5 gives floor(127.5) = 127, so alpha 128 passes and 127 does not. Zero or a
    // negative value gives 0, which lets through any pixel that is not fully transparent.
    const int cut = int(std::floor(std::max(0.f, threshold) * 255));
    if (byPixels || inverted) {
        for (int y = 0; y < m.height; ++y) {
            unsigned char* row = data + size_t(y) * size_t(stride);
            for (int x = 0; x < m.width; ++x) {
                unsigned v = row[x];
                if (byPixels) v = int(v) > cut ? 255 : 0;
                // For whole shapes the inversion keeps the soft edge: a coverage of 64 becomes
                // 191.
                row[x] = uint8_t(inverted ? 255 - v : v);
            }
        }
        // Cairo has to be told that the bytes were changed behind its back before it uses the
        // surface again.
        cairo_surface_mark_dirty(mask);
    }
    // From here on drawing goes into the group, until closeTop() pops it and paints it through the
    // mask.
    cairo_push_group(m.cr);
    o.mask = mask;
    o.grouped = true;
    m.open.push_back(o);
    return true;
}

// Closes the innermost clip. Saves made inside a group must be restored before the group is
// popped, or cairo puts the context into an error state, so leftover scissors go first.
void CairoRenderer::endClip(ClippingNode* node) {
    (void)node;
    Impl& m = *m_impl;
    if (!m.cr) return;
    // Scissors opened inside the clip and left open end with it.
    while (!m.open.empty() && !m.open.back().clip) m.closeTop();
    if (!m.open.empty()) m.closeTop();
}

#else  // built without cairo: nothing is rendered and captures stay blank

// The type has to be complete here as well, since the constructors and destructor below create and
// destroy it.
struct CairoRenderer::Impl {};
CairoRenderer::CairoRenderer() : m_impl(new Impl()) {}
CairoRenderer::CairoRenderer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
CairoRenderer::~CairoRenderer() = default;
bool CairoRenderer::isAvailable() { return false; }
bool CairoRenderer::beginFrame(int, int, const Size&, const Color4B&) { return false; }
void CairoRenderer::endFrame() {}
bool CairoRenderer::renderScene(int, int) { return false; }
int CairoRenderer::getWidth() const { return 0; }
int CairoRenderer::getHeight() const { return 0; }
size_t CairoRenderer::getDrawnNodeCount() const { return 0; }
// A function-local static gives the returned reference something that outlives the call.
const std::vector<CairoRenderer::Drawn>& CairoRenderer::getDrawn() const {
    static const std::vector<Drawn> none;
    return none;
}
void CairoRenderer::clearPictureCache() {}
bool CairoRenderer::readRGBA(std::vector<uint8_t>&) const { return false; }
Color4B CairoRenderer::getPixel(int, int) const { return Color4B(0, 0, 0, 0); }
// Registers no frame source, but still returns a usable object so callers need no null check.
std::shared_ptr<CairoRenderer> CairoRenderer::installAsFrameSource() {
    log("CairoRenderer: built without cairo; captures stay blank");
    return std::make_shared<CairoRenderer>();
}
void CairoRenderer::drawNode(Node*, const AffineTransform&, uint32_t) {}
void CairoRenderer::pushScissor(const Rect&) {}
void CairoRenderer::popScissor() {}
// Returns true as the cairo version does outside a frame; no clip is opened.
bool CairoRenderer::beginClip(ClippingNode*, const AffineTransform&, uint32_t) { return true; }
void CairoRenderer::endClip(ClippingNode*) {}

#endif

}  // namespace eng
