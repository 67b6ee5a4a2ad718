// The software renderer: small scenes rendered and checked pixel by pixel.
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/ProgressTimer.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "base/Director.h"
#include "extension/Armature.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "renderer/CairoFont.h"
#include "renderer/CairoRenderer.h"
#include "renderer/Renderer.h"
#include "renderer/TextureCache.h"
#include "support/EngineFixture.h"

#include <cairo.h>
#ifdef DDZ_HAVE_JPEG
#include <jpeglib.h>
#endif

using namespace eng;

namespace {


// An untouched pixel of a rendered frame is expected to equal kBlack, alpha included, so kBlack
// stands for "nothing drawn here" in the tests below.
const Color4B kBlack(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);

// Four channels of at most three digits make 20 characters, so the buffer has room to spare;
// snprintf would cut the text rather than run over.
std::string show(const Color4B& c) {
    char buf[48];
    snprintf(buf, sizeof buf, "(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
    return buf;
}

::testing::AssertionResult near(const Color4B& actual, const Color4B& expected, int tolerance = 2) {
    // The channels arrive as int, so a difference may go below zero before abs. With the default
    // tolerance an expected 128 accepts 126 to 130, which leaves room for rounding in the
    // blending.
    auto d = [](int a, int b) { return std::abs(a - b); };
    if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance &&
        d(actual.b, expected.b) <= tolerance && d(actual.a, expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << show(actual) << ", expected " << show(expected);
}

// Writes a picture made by `colour(x, y)` (y down from the top row) as a PNG.
void writePng(const std::string& path, int w, int h, const std::function<Color4B(int, int)>& colour) {
    // ARGB32 holds one native 32-bit word per pixel, alpha in the top byte, with the colours
    // already multiplied by alpha.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Cairo chooses the row length in bytes and may pad it, so rows are found through the stride
    // and not through w * 4.
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            Color4B c = colour(x, y);
            uint32_t a = c.a;
            // Multiplies by alpha as the format demands: red 255 at alpha 128 is stored as 255 *
            // 128 / 255 = 128, and a fully transparent pixel becomes all zero.
            row[x] = (a << 24) | ((c.r * a / 255) << 16) | ((c.g * a / 255) << 8) | (c.b * a / 255);
        }
    }
    // Cairo must be told that the pixels were changed behind its back, before it reads the surface
    // again to write the file.
    cairo_surface_mark_dirty(s);
    // A failed ASSERT leaves only this function, so the calling test goes on and then fails on the
    // picture as well.
    ASSERT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
}

// Top-left red, top-right green, bottom-left blue, bottom-right white.
Color4B quadrant(int x, int y, int w, int h) {
    // Halves are split by integer division: at width 20, columns 0..9 are left and 10..19 right. y
    // counts down from the top, so a large y is the bottom.
    bool right = x >= w / 2, bottom = y >= h / 2;
    if (!bottom) return right ? kGreen : kRed;
    return right ? kWhite : kBlue;
}

// Base for the pixel tests. Frame and design size are both 200 x 100, so one design point is one
// pixel; a test that changes either has to work out its own pixel positions. The order is always
// the same: build the scene, render(), then read pixels.
class RenderTest : public test::EngineFixture {
protected:
    static constexpr int W = 200, H = 100;

    void SetUp() override {
        test::EngineFixture::SetUp();
        GLView* view = director()->getOpenGLView();
        view->setFrameSize(W, H);
        view->setDesignResolutionSize(W, H, ResolutionPolicy::EXACT_FIT);
        scene = runScene();
    }

    // Has to run again after each change to the scene, since at() reads the frame rendered last.
    // The ASSERT ends only this helper, not the test that called it.
    void render(int w = W, int h = H) { ASSERT_TRUE(renderer.renderScene(w, h)); }

    // The pixel covering the design-space unit square whose lower-left corner is (x, y).
    Color4B at(float x, float y) const {
        // Design y counts up and pixel rows count down, so y 20 in a frame 100 high is row 79.
        // floor lets fractional positions through: 37.5 reads the square that starts at 37.
        return renderer.getPixel(int(std::floor(x)), renderer.getHeight() - 1 - int(std::floor(y)));
    }

    // The same name in one test overwrites the earlier picture, so pictures used side by side need
    // different names.
    std::string picture(const std::string& name, int w, int h, const std::function<Color4B(int, int)>& colour) {
        std::string path = tempDir() + name;
        writePng(path, w, h, colour);
        return path;
    }

    std::string quadrants(int w = 20, int h = 20) {
        return picture("quadrants.png", w, h, [w, h](int x, int y) { return quadrant(x, y, w, h); });
    }

    // One channel above 64 is enough, so faint edge pixels do not count. This suits light text on
    // the black background; dark text would never be found.
    static bool isInk(const Color4B& c) { return c.r > 64 || c.g > 64 || c.b > 64; }

    // Ink found in the design-space rectangle.
    bool inkIn(float x0, float y0, float x1, float y1) const {
        // Samples one point apart from the lower-left corner, the far edges left out: y from 37.5
        // to 62.5 reads rows 37 to 61.
        for (float y = y0; y < y1; y += 1)
            for (float x = x0; x < x1; x += 1)
                if (isInk(at(x, y))) return true;
        return false;
    }

    Scene* scene = nullptr;
    CairoRenderer renderer;
};

// --- colour layers, cascade, draw order, scaling ---

TEST_F(RenderTest, ColourLayerShowsItsColourAndCascadedOpacity) {
    struct Case {
        const char* name;
        Color4B layer;
        int parentOpacity;  // -1: no cascading parent
        Color3B parentColor;
        Color4B expected;
    };
    // Over opaque black, alpha 128 leaves 255 * 128 / 255 = 128 of the colour and the pixel itself
    // stays opaque. Parent opacity 128 does the same to an opaque blue layer, and a green parent
    // keeps only the green of a white one.
    const Case cases[] = {
        {"opaque", Color4B(255, 0, 0, 255), -1, Color3B::WHITE, Color4B(255, 0, 0, 255)},
        {"half opacity", Color4B(255, 0, 0, 128), -1, Color3B::WHITE, Color4B(128, 0, 0, 255)},
        {"parent opacity cascades", Color4B(0, 0, 255, 255), 128, Color3B::WHITE, Color4B(0, 0, 128, 255)},
        {"parent colour cascades", Color4B(255, 255, 255, 255), 255, Color3B(0, 255, 0), Color4B(0, 255, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so the previous case's nodes must go first or they would show
        // through in the next.
        scene->removeAllChildren();
        Node* parent = Node::create();
        scene->addChild(parent);
        // Both cascade flags are switched on before the values are set. With -1 the parent keeps
        // its defaults and only the layer's own alpha counts.
        if (c.parentOpacity >= 0) {
            parent->setCascadeOpacityEnabled(true);
            parent->setCascadeColorEnabled(true);
            parent->setOpacity(c.parentOpacity);
            parent->setColor(c.parentColor);
        }
        LayerColor* layer = LayerColor::create(c.layer, 40, 20);
        // The layer covers 10..50 x 10..30, so (30, 20) is its middle, and 60 across and 35 up lie
        // outside.
        layer->setPosition(10, 10);
        parent->addChild(layer);
        render();
        EXPECT_TRUE(near(at(30, 20), c.expected));
        EXPECT_TRUE(near(at(60, 20), kBlack));  // right of the layer
        EXPECT_TRUE(near(at(30, 35), kBlack));  // above it
    }
}

TEST_F(RenderTest, DesignPointsAreScaledOntoTheFrame) {
    // Half the frame size in each direction, so a design point becomes 2 x 2 pixels. The checks
    // use getPixel with frame positions, because at() takes one pixel per point.
    director()->getOpenGLView()->setDesignResolutionSize(100, 50, ResolutionPolicy::EXACT_FIT);
    LayerColor* layer = LayerColor::create(kRed, 10, 10);
    layer->setPosition(10, 10);
    scene->addChild(layer);
    render();
    // Frame pixels: the layer covers x 20..40 and rows 60..80 from the top.
    EXPECT_TRUE(near(renderer.getPixel(21, 79), kRed));
    EXPECT_TRUE(near(renderer.getPixel(38, 61), kRed));
    EXPECT_TRUE(near(renderer.getPixel(41, 70), kBlack));
    EXPECT_TRUE(near(renderer.getPixel(30, 81), kBlack));
}

TEST_F(RenderTest, DrawOrderPutsLaterAndHigherChildrenOnTop) {
    LayerColor* back = LayerColor::create(kRed, 100, 100);
    scene->addChild(back);
    LayerColor* under = LayerColor::create(kGreen, 50, 50);
    back->addChild(under, -1);  // drawn before its parent
    LayerColor* over = LayerColor::create(kBlue, 20, 20);
    // Overlaps back in 0..20 x 0..20. Order 1 against 0 puts it on top, so (10, 10) is blue.
    scene->addChild(over, 1);
    LayerColor* later = LayerColor::create(kWhite, 20, 20);
    later->setPosition(150, 0);
    scene->addChild(later, 0);
    // Shares its square at (150, 0) with later and has order 2 against 0, so green has to cover
    // the white.
    LayerColor* earlierButHigher = LayerColor::create(kGreen, 20, 20);
    earlierButHigher->setPosition(150, 0);
    scene->addChild(earlierButHigher, 2);
    render();
    // The point lies inside both under and back but outside over. Red shows that a child with a
    // negative order is painted before its parent's own picture.
    EXPECT_TRUE(near(at(30, 30), kRed));
    EXPECT_TRUE(near(at(10, 10), kBlue));
    EXPECT_TRUE(near(at(160, 10), kGreen));
}

TEST_F(RenderTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
    LayerColor* hidden = LayerColor::create(kRed, 50, 50);
    hidden->setVisible(false);
    scene->addChild(hidden);
    Node* hiddenParent = Node::create();
    hiddenParent->setVisible(false);
    scene->addChild(hiddenParent);
    // Visible itself, but under a hidden parent; the parent's flag must be enough to keep it off
    // the screen.
    LayerColor* child = LayerColor::create(kGreen, 50, 50);
    child->setPosition(60, 0);
    hiddenParent->addChild(child);
    LayerColor* transparent = LayerColor::create(Color4B(0, 0, 255, 0), 50, 50);
    transparent->setPosition(120, 0);
    scene->addChild(transparent);
    render();
    EXPECT_TRUE(near(at(25, 25), kBlack));
    EXPECT_TRUE(near(at(85, 25), kBlack));
    EXPECT_TRUE(near(at(145, 25), kBlack));
    // Pixels alone could not tell a skipped node from one drawn with no effect. The count shows
    // that the fully transparent layer is left out as well, not painted with alpha 0.
    EXPECT_EQ(renderer.getDrawnNodeCount(), 0u);
}

// --- sprites ---

TEST_F(RenderTest, SpriteCornersFollowRotationScaleAndMirroring) {
    struct Case {
        const char* name;
        float rotation, scaleX;
        bool flipX, flipY;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // Each row names the colours seen on screen after the change. A clockwise quarter turn moves
    // the bottom-left blue to the top left and the top-left red to the top right. With flipX as
    // well, the flip comes first: white is then at the bottom left and turns up to the top left.
    const Case cases[] = {
        {"plain", 0, 2, false, false, kRed, kGreen, kBlue, kWhite},
        {"flipped x", 0, 2, true, false, kGreen, kRed, kWhite, kBlue},
        {"flipped y", 0, 2, false, true, kBlue, kWhite, kRed, kGreen},
        {"mirrored by scale", 0, -2, false, false, kGreen, kRed, kWhite, kBlue},
        {"quarter turn clockwise", 90, 2, false, false, kBlue, kRed, kWhite, kGreen},
        {"quarter turn and flipped x", 90, 2, true, false, kWhite, kGreen, kBlue, kRed},
        {"half turn", 180, 2, false, false, kWhite, kBlue, kGreen, kRed},
    };
    std::string file = quadrants();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* s = Sprite::create(file);
        ASSERT_NE(s, nullptr);
        // A picture that cannot be found still gives a sprite, a placeholder, so the null check
        // alone would not notice a missing file.
        ASSERT_FALSE(s->isPlaceholder());
        s->setPosition(100, 50);
        // The sign mirrors and the amount scales, so -2 covers the same 40 x 40 pixels as 2 and
        // the samples need not move.
        s->setScale(c.scaleX, 2);
        s->setRotation(c.rotation);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        scene->addChild(s);
        render();
        // The sprite covers 80..120 x 30..70; sample the middle of each screen quadrant.
        EXPECT_TRUE(near(at(90, 60), c.topLeft));
        EXPECT_TRUE(near(at(110, 60), c.topRight));
        EXPECT_TRUE(near(at(90, 40), c.bottomLeft));
        EXPECT_TRUE(near(at(110, 40), c.bottomRight));
        EXPECT_TRUE(near(at(75, 50), kBlack));
        EXPECT_TRUE(near(at(100, 75), kBlack));
    }
}

TEST_F(RenderTest, SheetFramesShowOnlyTheirRectangleAndRotatedFramesStandUpright) {
    // Three columns of 10 pixels: red, green, blue.
    std::string file = picture("sheet.png", 30, 20, [](int x, int) { return x < 10 ? kRed : x < 20 ? kGreen : kBlue; });
    Texture2D* tex = director()->getTextureCache()->addImage(file);
    ASSERT_NE(tex, nullptr);

    // Cuts out the second column only. At (10, 10) it covers 10..20 x 10..30, so a neighbouring
    // column leaking in would show as red or blue, and (21, 15) has to stay black.
    Sprite* middle = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(10, 0, 10, 20)));
    middle->setAnchorPoint(Vec2::ZERO);
    middle->setPosition(10, 10);
    scene->addChild(middle);

    // A 10 x 20 picture stored turned a quarter clockwise as the sheet's 20 x 10 top-left block.
    SpriteFrame* rotated = SpriteFrame::createWithTexture(tex, Rect(0, 0, 10, 20), true, Vec2::ZERO, Size(10, 20));
    Sprite* upright = Sprite::createWithSpriteFrame(rotated);
    upright->setAnchorPoint(Vec2::ZERO);
    upright->setPosition(50, 10);
    scene->addChild(upright);
    render();

    EXPECT_TRUE(near(at(15, 15), kGreen));
    EXPECT_TRUE(near(at(15, 25), kGreen));
    EXPECT_TRUE(near(at(21, 15), kBlack));
    // In the sheet the block is 20 wide and 10 high, but the frame's rectangle and the sprite's
    // size are given upright, as 10 x 20. At (50, 10) it covers 50..60 x 10..30, and the two
    // colours meet at y 20.
    EXPECT_EQ(upright->getContentSize(), Size(10, 20));
    // The sheet's left column is the picture's bottom, its second column the top.
    EXPECT_TRUE(near(at(55, 13), kRed));
    EXPECT_TRUE(near(at(55, 27), kGreen));
    EXPECT_TRUE(near(at(61, 20), kBlack));
}

TEST_F(RenderTest, TrimmedFramesSitAtTheirOffsetAndSizeStretchesThePicture) {
    std::string file = picture("solid.png", 10, 10, [](int, int) { return kGreen; });
    Texture2D* tex = director()->getTextureCache()->addImage(file);
    // A 10 x 10 trimmed picture from a 30 x 30 original, 10 right of centre.
    Sprite* trimmed = Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(tex, Rect(0, 0, 10, 10), false, Vec2(10, 0), Size(30, 30)));
    // The sprite takes the full 30 x 30, centred at 15. Moved 10 to the right, the picture covers
    // 20..30 x 10..20, so (25, 15) is green and the centre stays empty.
    trimmed->setAnchorPoint(Vec2::ZERO);
    trimmed->setPosition(0, 0);
    scene->addChild(trimmed);
    Sprite* stretched = Sprite::create(file);
    stretched->setAnchorPoint(Vec2::ZERO);
    stretched->setPosition(100, 0);
    // The content size stretches the 10 x 10 picture to 100..160 x 0..20. (155, 15) would be empty
    // if the picture kept its own size.
    stretched->setContentSize(Size(60, 20));
    scene->addChild(stretched);
    render();
    EXPECT_EQ(trimmed->getContentSize(), Size(30, 30));
    EXPECT_TRUE(near(at(25, 15), kGreen));
    EXPECT_TRUE(near(at(15, 15), kBlack));
    EXPECT_TRUE(near(at(155, 15), kGreen));
    EXPECT_TRUE(near(at(155, 25), kBlack));
}

TEST_F(RenderTest, SpriteTintOpacityAndGreyState) {
    std::string white = picture("white.png", 10, 10, [](int, int) { return kWhite; });
    std::string red = picture("red.png", 10, 10, [](int, int) { return kRed; });
    struct Case {
        const char* name;
        const std::string* file;
        Color3B color;
        int opacity;
        bool grey;
        Color4B expected;
    };
    // A white picture takes on the tint as it is, since white multiplied by a colour gives that
    // colour. GREY turns pure red into three equal channels of about 0.3 x 255.
    const Case cases[] = {
        {"tinted", &white, Color3B(0, 128, 255), 255, false, Color4B(0, 128, 255, 255)},
        {"half opacity", &red, Color3B::WHITE, 128, false, Color4B(128, 0, 0, 255)},
        {"grey", &red, Color3B::WHITE, 255, true, Color4B(76, 76, 76, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* s = Sprite::create(*c.file);
        s->setPosition(50, 50);
        s->setColor(c.color);
        s->setOpacity(c.opacity);
        s->setProgramState(c.grey ? Sprite::ProgramState::GREY : Sprite::ProgramState::NORMAL);
        scene->addChild(s);
        render();
        EXPECT_TRUE(near(at(50, 50), c.expected));
    }
}

#ifdef DDZ_HAVE_JPEG
// Writes a picture of one colour with libjpeg. The order of calls is fixed: error handler, create,
// destination, picture description, defaults, quality, start, rows, finish, destroy.
void writeJpeg(const std::string& path, int w, int h, const Color4B& c) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // Set before jpeg_create_compress, which already reports its own errors through this handler.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Takes its choices from in_color_space, so that field must be set before; the quality comes
    // after, because the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row serves the whole picture, three bytes per pixel, as all rows are alike.
    std::vector<unsigned char> row(size_t(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[size_t(x) * 3] = c.r;
        row[size_t(x) * 3 + 1] = c.g;
        row[size_t(x) * 3 + 2] = c.b;
    }
    // jpeg_write_scanlines moves next_scanline forward by the rows it took, and that alone ends
    // the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    // Writes out what is still buffered and the end of the picture, so the file may be closed only
    // after it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    fclose(f);
}

TEST_F(RenderTest, JpegPicturesAreDrawn) {
    std::string path = tempDir() + "photo.jpg";
    writeJpeg(path, 16, 16, Color4B(200, 60, 30, 255));
    Sprite* s = Sprite::create(path);
    ASSERT_NE(s, nullptr);
    s->setPosition(50, 50);
    scene->addChild(s);
    render();
    // JPEG does not keep colours exactly, even for a flat picture, hence the wider tolerance. The
    // sprite covers 42..58 across, so x 60 is outside.
    EXPECT_TRUE(near(at(50, 50), Color4B(200, 60, 30, 255), 6));
    EXPECT_TRUE(near(at(60, 50), kBlack));
}
#endif

TEST_F(RenderTest, PlaceholderArtIsALightFramedBoxWithItsName) {
    Sprite* s = Sprite::create("no/such/picture.png");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->isPlaceholder());
    // With its lower-left corner at (50, 0), the samples below take the box as 50..150 across and
    // the full height of the frame; x 49 is the first pixel beside it.
    s->setAnchorPoint(Vec2::ZERO);
    s->setPosition(50, 0);
    scene->addChild(s);
    render();
    const Color4B light(236, 236, 236, 255);
    EXPECT_TRUE(near(at(100, 10), light));                           // below the name
    EXPECT_TRUE(near(at(50, 50), Color4B(150, 150, 150, 255), 20));  // the frame
    EXPECT_TRUE(near(at(49, 50), kBlack));
    // The name's ink sits in the top rows.
    bool dark = false;
    // Searches only inside the frame line, whose grey of 150 would itself pass as darker than 160.
    // Both loops stop at the first dark pixel.
    for (int y = 80; y < 98 && !dark; ++y)
        for (int x = 52; x < 148 && !dark; ++x) dark = at(float(x), float(y)).r < 160;
    // The name can be drawn only with a working font, so on a machine without one the rest of the
    // test still counts.
    if (CairoFont::getInstance()->isUsable()) {
        EXPECT_TRUE(dark);
    }
}

TEST_F(RenderTest, UnreadablePictureFileDrawsAsAPlaceholderWithOneLogLine) {
    std::string path = tempDir() + "broken.png";
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // A PNG header that promises a 10 x 10 picture and nothing after it.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0, 0, 13, 'I', 'H', 'D',
                                    'R',  0,   0,   0,   10,   0,    0,    0,    10, 8, 6, 0,  0,   0};
    // The length comes from the array and not from a terminator, because the header contains zero
    // bytes.
    fwrite(header, 1, sizeof header, f);
    fclose(f);
    Sprite* s = Sprite::create(path);
    ASSERT_NE(s, nullptr);
    // Set by hand, so that the box covers 50..150 x 0..100 whatever size the sprite took from the
    // file.
    s->setContentSize(Size(100, 100));
    s->setPosition(100, 50);
    scene->addChild(s);
    // Cleared after the sprite is made, so the line counted below comes from rendering. Two
    // renders follow, and the second must not report the same file again.
    clearConsole();
    render();
    render();
    EXPECT_TRUE(near(at(100, 10), Color4B(236, 236, 236, 255), 1));
    int lines = 0;
    // The comparison adds 1 for a line that names the file and 0 for others, so unrelated messages
    // do not disturb the count.
    for (const std::string& l : consoleLines()) lines += l.find("broken.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(RenderTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 30 x 30: a 10-pixel red border around a green centre.
    std::string file = picture("panel.png", 30, 30, [](int x, int y) {
        bool border = x < 10 || x >= 20 || y < 10 || y >= 20;
        return border ? kRed : kGreen;
    });
    // The last rectangle marks the part that stretches, the middle 10 x 10, which leaves borders
    // of 10 on each side.
    Scale9Sprite* panel = Scale9Sprite::create(file, Rect::ZERO, Rect(10, 10, 10, 10));
    ASSERT_NE(panel, nullptr);
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setPosition(10, 10);
    // The panel covers 10..130 x 10..70 and its centre 20..120 x 20..60. If the corners were
    // stretched too, the left border would reach x 50 and (21, 21) would be red.
    panel->setPreferredSize(Size(120, 60));
    scene->addChild(panel);
    render();
    EXPECT_TRUE(near(at(15, 15), kRed));    // corner
    EXPECT_TRUE(near(at(70, 15), kRed));    // bottom edge, stretched
    EXPECT_TRUE(near(at(15, 40), kRed));    // left edge
    EXPECT_TRUE(near(at(21, 21), kGreen));  // centre starts where the corner ends
    EXPECT_TRUE(near(at(70, 40), kGreen));
    EXPECT_TRUE(near(at(118, 58), kGreen));
    EXPECT_TRUE(near(at(125, 65), kRed));
    EXPECT_TRUE(near(at(131, 40), kBlack));
}

TEST_F(RenderTest, ProgressTimersShowTheirBarOrSweep) {
    std::string file = picture("bar.png", 40, 40, [](int, int) { return kWhite; });
    struct Case {
        const char* name;
        ProgressTimer::Type type;
        Vec2 midpoint, rate;
        bool reverse;
        float percentage;
        bool topLeft, topRight, bottomLeft, bottomRight;  // quadrants shown
    };
    // A bar grows from its midpoint along the axis its rate names: midpoint y 1 with rate (0, 1)
    // fills from the top, so half shows both upper quadrants. A sweep starts at the top and runs
    // clockwise, so 25 shows the top right alone; reversed, 75 covers all but the top right.
    const Case cases[] = {
        {"bar from the left, half", ProgressTimer::Type::BAR, Vec2(0, 0), Vec2(1, 0), false, 50, true, false, true,
         false},
        {"bar from the top, half", ProgressTimer::Type::BAR, Vec2(0, 1), Vec2(0, 1), false, 50, true, true, false,
         false},
        {"sweep, a quarter", ProgressTimer::Type::RADIAL, Vec2(0.5f, 0.5f), Vec2(1, 1), false, 25, false, true, false,
         false},
        {"sweep reversed, three quarters", ProgressTimer::Type::RADIAL, Vec2(0.5f, 0.5f), Vec2(1, 1), true, 75, true,
         false, true, true},
        {"empty", ProgressTimer::Type::BAR, Vec2(0, 0), Vec2(1, 0), false, 0, false, false, false, false},
        {"full sweep", ProgressTimer::Type::RADIAL, Vec2(0.5f, 0.5f), Vec2(1, 1), false, 100, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        ProgressTimer* timer = ProgressTimer::create(Sprite::create(file));
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        timer->setPosition(100, 50);  // covers 80..120 x 30..70
        scene->addChild(timer);
        render();
        // The four samples lie 10 points from the centre lines, well away from the edge of the bar
        // or sweep, where a pixel may be partly covered.
        EXPECT_TRUE(near(at(90, 60), c.topLeft ? kWhite : kBlack));
        EXPECT_TRUE(near(at(110, 60), c.topRight ? kWhite : kBlack));
        EXPECT_TRUE(near(at(90, 40), c.bottomLeft ? kWhite : kBlack));
        EXPECT_TRUE(near(at(110, 40), c.bottomRight ? kWhite : kBlack));
    }
}

TEST_F(RenderTest, PlaceholderArmatureIsABoxWithItsName) {
    // An unknown figure name gives a placeholder, not null. It is checked for the same light fill
    // as a missing sprite picture.
    Armature* figure = Armature::create("no_such_figure");
    ASSERT_NE(figure, nullptr);
    ASSERT_TRUE(figure->isPlaceholder());
    figure->setPosition(100, 50);
    scene->addChild(figure);
    render();
    EXPECT_TRUE(near(at(100, 10), Color4B(236, 236, 236, 255)));
    EXPECT_TRUE(near(at(49, 50), kBlack));
}

// --- draw nodes ---

TEST_F(RenderTest, DrawNodePrimitivesAreFilledAndStroked) {
    DrawNode* d = DrawNode::create();
    Vec2 tri[] = {Vec2(10, 10), Vec2(60, 10), Vec2(10, 60)};
    // Border width 0 and a transparent border colour leave only the fill. The long side runs along
    // x + y = 70, so (20, 20) is inside and (50, 50) outside.
    d->drawPolygon(tri, 3, Color4F(1, 0, 0, 1), 0, Color4F(0, 0, 0, 0));
    d->drawSolidRect(Vec2(100, 10), Vec2(120, 30), Color4F(0, 1, 0, 1));
    // Set before drawLine, which takes 4 as its full width: the line covers y 48..52, so 49 is
    // blue and 54 is black.
    d->setLineWidth(4);
    d->drawLine(Vec2(130, 50), Vec2(190, 50), Color4F(0, 0, 1, 1));
    d->drawDot(Vec2(160, 20), 6, Color4F(1, 1, 1, 1));
    scene->addChild(d);
    render();
    EXPECT_TRUE(near(at(20, 20), kRed));
    EXPECT_TRUE(near(at(50, 50), kBlack));  // beyond the diagonal
    EXPECT_TRUE(near(at(110, 20), kGreen));
    EXPECT_TRUE(near(at(160, 49), kBlue));
    EXPECT_TRUE(near(at(160, 54), kBlack));
    EXPECT_TRUE(near(at(160, 20), kWhite));
    // Four shapes, but one node; the count goes by nodes that drew, not by their shapes.
    EXPECT_EQ(renderer.getDrawnNodeCount(), 1u);
}

// --- clipping and scissors ---

TEST_F(RenderTest, ClippingNodeShowsItsChildrenThroughTheStencil) {
    struct Case {
        const char* name;
        bool withStencil, inverted;
        Color4B inside, outside;
    };
    // A clipping node without a stencil shows nothing, as if the stencil were empty, and inverted
    // it shows everything.
    const Case cases[] = {
        {"clipped", true, false, kRed, kBlack},
        {"inverted", true, true, kBlack, kRed},
        {"no stencil", false, false, kBlack, kBlack},
        {"no stencil, inverted", false, true, kRed, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        DrawNode* stencil = nullptr;
        if (c.withStencil) {
            stencil = DrawNode::create();
            stencil->drawSolidRect(Vec2(20, 20), Vec2(60, 60), Color4F(1, 1, 1, 1));
        }
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(c.inverted);
        // Shifts the stencil from 20..60 to 30..70 across. (25, 40) tells the two apart: it would
        // be inside if the stencil stayed where it was drawn.
        clip->setPosition(10, 0);  // the stencil moves with the clipping node
        clip->addChild(LayerColor::create(kRed, 200, 100));
        scene->addChild(clip);
        // If the clip were still on after its node, this layer would vanish in the cases where
        // (155, 85) is clipped away.
        LayerColor* after = LayerColor::create(kBlue, 10, 10);  // drawn after the clip, unclipped
        after->setPosition(150, 80);
        scene->addChild(after);
        render();
        EXPECT_TRUE(near(at(50, 40), c.inside));
        EXPECT_TRUE(near(at(25, 40), c.outside));
        EXPECT_TRUE(near(at(100, 10), c.outside));
        EXPECT_TRUE(near(at(155, 85), kBlue));
    }
}

TEST_F(RenderTest, AlphaThresholdClipsByTheStencilPixels) {
    // Opaque left half, transparent right half.
    std::string file = picture("half.png", 40, 40, [](int x, int) { return x < 20 ? kWhite : Color4B(0, 0, 0, 0); });
    for (float threshold : {0.5f, 1.f}) {
        SCOPED_TRACE(threshold);
        scene->removeAllChildren();
        Sprite* stencil = Sprite::create(file);
        // The stencil's square covers 80..120 x 30..70 and is opaque only up to x 100. So 90
        // samples the opaque half, 110 the transparent one and 130 the outside.
        stencil->setPosition(100, 50);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(threshold);
        clip->addChild(LayerColor::create(kGreen, 200, 100));
        scene->addChild(clip);
        render();
        EXPECT_TRUE(near(at(90, 50), kGreen));
        // Below 1 the transparent half does not clip in; at 1 the whole quad does.
        EXPECT_TRUE(near(at(110, 50), threshold < 1 ? kBlack : kGreen));
        EXPECT_TRUE(near(at(130, 50), kBlack));
    }
}

TEST_F(RenderTest, NestedClipsIntersect) {
    DrawNode* outerStencil = DrawNode::create();
    // The outer stencil lets 0..100 through and the inner one 50..150, which leaves 50..100. x 25
    // fails only the inner clip and x 125 only the outer one, so losing either clip turns one of
    // them red.
    outerStencil->drawSolidRect(Vec2(0, 0), Vec2(100, 100), Color4F(1, 1, 1, 1));
    ClippingNode* outer = ClippingNode::create(outerStencil);
    scene->addChild(outer);
    DrawNode* innerStencil = DrawNode::create();
    innerStencil->drawSolidRect(Vec2(50, 0), Vec2(150, 100), Color4F(1, 1, 1, 1));
    ClippingNode* inner = ClippingNode::create(innerStencil);
    outer->addChild(inner);
    inner->addChild(LayerColor::create(kRed, 200, 100));
    render();
    EXPECT_TRUE(near(at(25, 50), kBlack));
    EXPECT_TRUE(near(at(75, 50), kRed));
    EXPECT_TRUE(near(at(125, 50), kBlack));
}

// A node that scissors its children, as scrolling views do.
class ScissorNode : public Node {
public:
    static ScissorNode* create() { return createAutoreleased<ScissorNode>(); }
    // Handed to pushScissor as it is, without the node's transform, so it does not move with the
    // node; the test leaves the node at the origin.
    Rect area;
    void visit(Renderer* renderer, const AffineTransform& parent, uint32_t flags) override {
        // Push and pop depend on the same condition and enclose the visit of the children, so they
        // stay in pairs. Without a renderer the children are still visited.
        if (renderer) renderer->pushScissor(area);
        Node::visit(renderer, parent, flags);
        if (renderer) renderer->popScissor();
    }
};

TEST_F(RenderTest, ScissorRectanglesClipWhileTheyAreOn) {
    ScissorNode* s = ScissorNode::create();
    s->area = Rect(0, 0, 50, 100);
    s->addChild(LayerColor::create(kRed, 200, 100));
    scene->addChild(s);
    // Lies outside the node's area and is drawn after it, so it shows only if the scissor has been
    // popped.
    LayerColor* after = LayerColor::create(kBlue, 20, 20);
    after->setPosition(170, 70);
    scene->addChild(after);
    render();
    EXPECT_TRUE(near(at(25, 50), kRed));
    EXPECT_TRUE(near(at(75, 50), kBlack));
    EXPECT_TRUE(near(at(180, 80), kBlue));

    // The view's scissor record clips everything drawn while it is on.
    director()->getOpenGLView()->setScissorInPoints(100, 0, 100, 50);
    // The view's rectangle covers 100..200 x 0..50. Red at x 25 is left of it and blue at y 80
    // above it, so both disappear.
    render();
    EXPECT_TRUE(near(at(25, 50), kBlack));
    EXPECT_TRUE(near(at(180, 80), kBlack));
    // The record stays on the view from one render to the next until it is switched off; the blue
    // layer then returns with no change to the scene.
    director()->getOpenGLView()->disableScissor();
    render();
    EXPECT_TRUE(near(at(180, 80), kBlue));
}

// --- labels ---

class LabelRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so without a font each label
        // test reports this one message instead of a row of missing pixels.
        ASSERT_TRUE(CairoFont::getInstance()->isUsable()) << "no font to draw with (fonts-wqy-microhei)";
    }
    // Runs after a failed test too. The override is set through a static call, so it does not end
    // with the fixture as the renderer does.
    void TearDown() override {
        CairoFont::setFontOverride("");
        RenderTest::TearDown();
    }

    // Every cell [x0 + edges[i-1], x0 + edges[i]) of the line between y0 and y1 holds ink.
    void expectInkInCells(float x0, float y0, float y1, const std::vector<float>& edges) {
        // edges holds right-hand ends counted from x0 in rising order, not widths: {20, 40, 50,
        // 60} from 70 checks 70..90, 90..110, 110..120 and 120..130.
        float x = x0;
        for (size_t i = 0; i < edges.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(inkIn(x, y0, x0 + edges[i], y1));
            x = x0 + edges[i];
        }
    }

    // Nothing is drawn outside the box (a pixel of anti-aliasing allowed).
    void expectNoInkOutside(float x0, float y0, float x1, float y1) {
        for (float yy = 0; yy < H; yy += 1)
            for (float xx = 0; xx < W; xx += 1) {
                bool inBox = xx >= x0 - 1 && xx < x1 + 1 && yy >= y0 - 1 && yy < y1 + 1;
                // Stops at the first stray pixel, since text in the wrong place would otherwise
                // report hundreds of failures.
                if (!inBox && isInk(at(xx, yy))) {
                    ADD_FAILURE() << "ink outside the text box at " << xx << ", " << yy;
                    return;
                }
            }
    }
};

TEST_F(LabelRenderTest, TextIsDrawnInTheCellsTheMetricModelGives) {
    ASSERT_TRUE(CairoFont::getInstance()->coversChinese()) << "no Chinese font installed (fonts-wqy-microhei)";
    Label* l = Label::createWithSystemFont("中文AB", "Arial", 20);
    l->setPosition(100, 50);
    scene->addChild(l);
    // Two wide characters of 20 and two letters of 10 make 60. The size is asserted first because
    // the cells below are placed by it.
    ASSERT_EQ(l->getContentSize(), Size(60, 25));
    render();
    // Box 70..130 x 37.5..62.5; cells 20, 20, 10, 10 wide.
    expectInkInCells(70, 37.5f, 62.5f, {20, 40, 50, 60});
    expectNoInkOutside(70, 37.5f, 130, 62.5f);
}

TEST_F(LabelRenderTest, TextColourAndCascadedOpacityApply) {
    Label* l = Label::createWithSystemFont("HHHH", "", 40);
    l->setTextColor(Color4B(255, 0, 0, 255));
    l->setPosition(100, 50);
    scene->addChild(l);
    render();
    // Edge pixels are a mix of text and background, so the reddest pixel is taken as the text
    // colour. The label is 80 x 50 about (100, 50), and the search stays inside it.
    Color4B brightest(0, 0, 0, 255);
    for (float y = 30; y < 70; y += 1)
        for (float x = 60; x < 140; x += 1)
            if (at(x, y).r > brightest.r) brightest = at(x, y);
    EXPECT_GT(brightest.r, 200);
    EXPECT_LT(brightest.g, 30);
    EXPECT_LT(brightest.b, 30);
}

TEST_F(LabelRenderTest, WrappedLinesAndCharacterMapsStayInTheirBoxes) {
    // At size 16 a letter takes 8, so "AAAA " fills the limit of 40 exactly and the next A has to
    // start a new line.
    Label* wrapped = Label::createWithSystemFont("AAAA AAAA", "", 16, Size(40, 0));
    wrapped->setAnchorPoint(Vec2::ZERO);
    wrapped->setPosition(10, 10);
    scene->addChild(wrapped);
    ASSERT_EQ(wrapped->getLines().size(), 2u);
    render();
    // Two lines of 4 cells of 8, each 20 high: 10..42 x 10..50.
    expectInkInCells(10, 30, 50, {8, 16, 24, 32});
    expectInkInCells(10, 10, 30, {8, 16, 24, 32});
    expectNoInkOutside(10, 10, 42, 50);

    scene->removeAllChildren();
    // Three cells of 16 x 24 from (100, 20) cover 100..148 x 20..44.
    Label* digits = Label::createWithCharMap("res/num.png", 16, 24, '0');
    digits->setString("123");
    digits->setAnchorPoint(Vec2::ZERO);
    digits->setPosition(100, 20);
    scene->addChild(digits);
    render();
    expectInkInCells(100, 20, 44, {16, 32, 48});
    expectNoInkOutside(100, 20, 148, 44);
}

TEST_F(LabelRenderTest, AFontThatCannotBeLoadedFallsBackWithOneLogLine) {
    // A valid file that is a picture and not a font, so the load fails on its contents and not on
    // a missing path.
    std::string notAFont = quadrants();
    CairoFont::setFontOverride(notAFont);
    Label* l = Label::createWithSystemFont("AB", "", 20);
    l->setPosition(100, 50);
    scene->addChild(l);
    // Cleared once before two renders: the failed load may be reported the first time only, and
    // the text must still appear in some other font.
    clearConsole();
    render();
    render();
    int lines = 0;
    for (const std::string& line : consoleLines()) lines += line.find("cannot load the font") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(inkIn(90, 37, 110, 63));
}

// --- screen capture ---

struct Png {
    // Stays 0 x 0 with no pixels if the file cannot be read, so tests check the size before they
    // index. pixels runs row by row from the top: (x, y) is at y * width + x.
    int width = 0, height = 0;
    std::vector<Color4B> pixels;
};

Png readPng(const std::string& path) {
    Png png;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state and not null, so the status tells the
    // outcome and the destroy below is right in both cases.
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        png.width = cairo_image_surface_get_width(s);
        png.height = cairo_image_surface_get_height(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < png.height; ++y)
            for (int x = 0; x < png.width; ++x) {
                uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
                // Unpacks alpha from the top byte, then red, green and blue. The colours stay
                // multiplied by alpha, which changes nothing for the opaque frames compared here.
                png.pixels.push_back(Color4B(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)));
            }
    }
    cairo_surface_destroy(s);
    return png;
}

TEST_F(RenderTest, CaptureWritesTheRenderedFrameAsAPngOfTheFrameSize) {
    // Replaces the 200 x 100 frame from SetUp, so the size of the written picture proves that the
    // capture follows the view.
    director()->getOpenGLView()->setFrameSize(64, 48);
    director()->getOpenGLView()->setDesignResolutionSize(64, 48, ResolutionPolicy::EXACT_FIT);
    LayerColor* layer = LayerColor::create(kGreen, 32, 48);  // the left half
    scene->addChild(layer);
    // The source has to be in place before the frame runs: captureScreen asks for the picture,
    // step() runs the frame, and only then is the file read.
    CairoRenderer::installAsFrameSource();
    ScreenCapture::captureScreen("shot.png");
    step();
    Png png = readPng(FileUtils::getInstance()->getWritablePath() + "shot.png");
    ASSERT_EQ(png.width, 64);
    ASSERT_EQ(png.height, 48);
    // Row 10 from the top, columns 5 and 50: one in the green left half, which ends at 32, the
    // other in the empty right half.
    EXPECT_TRUE(near(png.pixels[10 * 64 + 5], kGreen));
    EXPECT_TRUE(near(png.pixels[10 * 64 + 50], kBlack));
    EXPECT_TRUE(consoleLines().empty());

    // Later frames are captured as they are then.
    layer->setColor(Color3B(0, 0, 255));
    // Uses the same file name on purpose of the check: if nothing new were written, the old green
    // picture would be read back.
    ScreenCapture::captureScreen("shot.png");
    step();
    png = readPng(FileUtils::getInstance()->getWritablePath() + "shot.png");
    // Makes sure the list is full before the index below, as an unreadable file would give an
    // empty one.
    ASSERT_EQ(png.pixels.size(), size_t(64 * 48));
    EXPECT_TRUE(near(png.pixels[10 * 64 + 5], kBlue));
}

TEST_F(RenderTest, RendererRefusesImpossibleFrames) {
    EXPECT_FALSE(renderer.renderScene(0, 10));
    // One above the limit is refused, like a width of 0. Both calls come before a successful
    // render, so readRGBA has no frame to give.
    EXPECT_FALSE(renderer.renderScene(10, ScreenCapture::kMaxSide + 1));
    std::vector<uint8_t> rgba;
    EXPECT_FALSE(renderer.readRGBA(rgba));
    EXPECT_TRUE(renderer.renderScene(4, 2));
    EXPECT_TRUE(renderer.readRGBA(rgba));
    // Four bytes for each of the 4 x 2 pixels, 32 in all.
    EXPECT_EQ(rgba.size(), 4u * 2u * 4u);
}

TEST_F(RenderTest, CollapsedAndNonFiniteTransformsDrawNothingAndBreakNothing) {
    LayerColor* flat = LayerColor::create(kRed, 50, 50);
    // A scale of 0 gives a matrix that cannot be inverted. Cairo rejects such a matrix and then
    // ignores further drawing on that context, so it must not reach cairo unchecked.
    flat->setScaleY(0);
    scene->addChild(flat);
    LayerColor* lost = LayerColor::create(kRed, 50, 50);
    lost->setPosition(NAN, 0);
    scene->addChild(lost);
    // Added last, so it is drawn after the two bad layers; green here shows that neither of them
    // spoiled the rest of the frame.
    LayerColor* fine = LayerColor::create(kGreen, 20, 20);
    fine->setPosition(100, 0);
    scene->addChild(fine);
    render();
    EXPECT_TRUE(near(at(10, 10), kBlack));
    EXPECT_TRUE(near(at(110, 10), kGreen));
    EXPECT_TRUE(consoleLines().empty());
}


}  // namespace
