/*
 * Checks how sprites, nine-slice sprites, batch nodes, sprite sheets and the texture cache get
 * their pictures and sizes, and what they fall back on when art is missing. The tests write small
 * PNG, JPEG and property-list files into a temporary directory that the fixture puts on the search
 * path, then load them by relative name through the same calls a scene would use. The frame cache,
 * the search paths and the placeholder switch with its log-once memory are shared by the whole
 * process, so the fixture resets the switch and the log memory and puts the paths back around each
 * test. Several tests call step() between dropping an object and asking a cache to purge, because
 * autoreleased references have to drain before something counts as unused.
 */
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <png.h>
#include <vector>
#include "2d/Placeholders.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatchNode.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "support/EngineFixture.h"
#include "support/Found.h"

using namespace eng;

namespace {

// Writes an RGBA picture with every byte 0x80, since the tests look at sizes and not at pixels.
// The ASSERT ends just this helper when it fails, so the calling test runs on and reports its own
// failures as well.
void writePng(const std::string& path, int w, int h) {
    png_image img;
    // libpng's simplified API wants the structure cleared before use, with the version field set;
    // the write call refuses it otherwise.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(w);
    img.height = png_uint_32(h);
    img.format = PNG_FORMAT_RGBA;
    // Both factors are widened before multiplying, so the product is not computed in int. A 64 x
    // 32 sheet takes 64 * 32 * 4 = 8192 bytes.
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4, 0x80);
    // The zero after the path means no conversion to 8 bits, the zero after the pixels means rows
    // are tightly packed, and the null says there is no colour map.
    ASSERT_TRUE(png_image_write_to_file(&img, path.c_str(), 0, pixels.data(), 0, nullptr)) << path;
}

// Binary mode keeps the bytes as given, which matters because JPEG data passes through here as a
// string too. Truncation lets a test replace an earlier file of the same name.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Wraps the body in the property-list header and one outer dict. The body goes in unescaped, so
// names and values must not hold characters that are special in XML.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" +
           body + "</dict></plist>\n";
}

// One picture of a generated sheet. The position is not stored: stringSheet derives it from the
// widths of the entries before it, so the order in the list decides where each frame lies.
struct FrameDef {
    std::string name;
    int w, h;                // trimmed size in the sheet
    int srcW = 0, srcH = 0;  // original size, 0 = untrimmed
};

// A sheet in the common string form ("frame", "offset", "sourceSize").
std::string stringSheet(const std::vector<FrameDef>& frames, const std::string& texture) {
    // Frames are laid side by side along the top edge. For the sheet of writeUiSheet the x
    // positions come out as 0, 20 and 36, and the last frame ends at 44, inside the 64 pixel wide
    // texture.
    std::string body = "<key>frames</key><dict>";
    int x = 0;
    for (const auto& f : frames) {
        // Width and height fall back separately, so a frame that gives neither source size is
        // written with its trimmed size: icon.png gets {16,16}, while btn.png gets {24,12} for a
        // frame of {20,10}.
        int sw = f.srcW ? f.srcW : f.w, sh = f.srcH ? f.srcH : f.h;
        body += "<key>" + f.name + "</key><dict>" + "<key>frame</key><string>{{" + std::to_string(x) + ",0},{" +
                std::to_string(f.w) + "," + std::to_string(f.h) + "}}</string>" +
                "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>" + "<key>sourceSize</key><string>{" +
                std::to_string(sw) + "," + std::to_string(sh) + "}</string></dict>";
        x += f.w;
    }
    body += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>";
    // Without a texture name the key is left out altogether, and the sheet then says nothing about
    // which picture it belongs to.
    if (!texture.empty()) body += "<key>textureFileName</key><string>" + texture + "</string>";
    body += "</dict>";
    return plist(body);
}

// Gives each test a search path that includes its own temporary directory, placeholders switched
// on and an empty log memory, with short accessors for the shared caches.
class SpritesTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // Set here and again in TearDown, because some tests switch placeholders off and an ASSERT
        // can leave a test before it switches them back on.
        Placeholders::setEnabled(true);
        // Missing names are logged once per name for the whole process. Without the reset, a name
        // already reported by an earlier test would not be logged again and the line counts would
        // be off.
        Placeholders::resetLogged();
        // The paths are saved before the temporary directory is added, so that TearDown puts back
        // a list without it.
        m_savedPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath(tempDir(), true);
    }
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(m_savedPaths);
        Placeholders::setEnabled(true);
        Placeholders::resetLogged();
        test::EngineFixture::TearDown();
    }
    // Plain concatenation, so tempDir() has to end in a separator.
    std::string path(const std::string& name) const { return tempDir() + name; }
    TextureCache* textures() { return director()->getTextureCache(); }
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
    // Counts console lines and not occurrences: a line that holds the text twice adds one.
    // Matching is by substring, so the searched name must not be part of another name that gets
    // logged.
    int linesContaining(const std::string& text) const {
        int n = 0;
        for (const auto& l : consoleLines()) n += l.find(text) != std::string::npos;
        return n;
    }
    // A sheet "ui.plist" with texture "ui.png" (64 x 32) and three frames.
    void writeUiSheet() {
        writePng(path("ui.png"), 64, 32);
        writeText(path("ui.plist"),
                  stringSheet({{"btn.png", 20, 10, 24, 12}, {"icon.png", 16, 16}, {"bar.png", 8, 4}}, "ui.png"));
    }

private:
    // Search paths as they were before the test; FileUtils is a singleton, so a change left in
    // place would reach later tests.
    std::vector<std::string> m_savedPaths;
};

// --- picture headers ---------------------------------------------------------------------------

TEST_F(SpritesTest, PngTakesItsSizeFromTheHeader) {
    // Width and height differ on purpose, so that swapping them would be noticed.
    writePng(path("pic.png"), 37, 21);
    Sprite* s = Sprite::create("pic.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(37, 21));
    EXPECT_FALSE(s->isPlaceholder());
    EXPECT_EQ(s->getPictureName(), "pic.png");
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 37);
    EXPECT_EQ(s->getTexture()->getPixelsHigh(), 21);
    // The cache answers to the name the caller passed, although the file was found through the
    // search path.
    EXPECT_EQ(textures()->getTextureForKey("pic.png"), s->getTexture());
}

// A JPEG start: APP0, `metadataSegments` large APP1 segments (as EXIF data may be), a DHT, then
// the frame header.
std::vector<unsigned char> jpegBytes(unsigned char sof, int w, int h, int metadataSegments) {
    // Start marker, then an APP0 segment of declared length 0x10 = 16. A JPEG segment length
    // counts its own two bytes, so 14 filler bytes follow.
    std::vector<unsigned char> d = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
    d.insert(d.end(), 14, 0x4A);
    for (int i = 0; i < metadataSegments; ++i) {
        // 60000 is 0xEA60, stored high byte first as EA 60, and it stays under the 65535 limit of
        // a segment. With its marker each segment takes 60002 bytes, so two of them push the frame
        // header to offset 120032.
        size_t len = 60000;
        d.insert(d.end(), {0xFF, 0xE1, (unsigned char)(len >> 8), (unsigned char)(len & 0xFF)});
        d.insert(d.end(), len - 2, 0x45);
    }
    d.insert(d.end(), {0xFF, 0xFF});                          // fill bytes before a marker are allowed
    // The marker C4 lies in the same range as the frame markers C0 and C2, so a parser that
    // accepts the whole range would take this segment for a frame header and read a wrong size.
    d.insert(d.end(), {0xFF, 0xC4, 0x00, 0x04, 0x00, 0x00});  // a DHT segment is not a frame header
    // Declared length 0x11 = 17: two length bytes, precision, two bytes each for height and width,
    // the component count, and the nine bytes added below. Height comes before width, so a 640 x
    // 480 picture has 01 E0 and then 02 80.
    d.insert(d.end(), {0xFF, sof, 0x00, 0x11, 0x08, (unsigned char)(h >> 8), (unsigned char)h, (unsigned char)(w >> 8),
                       (unsigned char)w, 0x03});
    d.insert(d.end(), 9, 0x00);
    d.insert(d.end(), {0xFF, 0xD9});
    return d;
}

// Feeds readHeaderSize built byte arrays directly: baseline and progressive headers that must be
// measured, then inputs that each break off or go wrong at a different point and must return
// false.
TEST_F(SpritesTest, JpegAndPngHeadersParsedAndBadOnesRefused) {
    int w = 0, h = 0;
    Image::Format f = Image::Format::UNKNOWN;
    auto baseline = jpegBytes(0xC0, 640, 480, 0);
    ASSERT_TRUE(Image::readHeaderSize(baseline.data(), baseline.size(), &w, &h, &f));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(f, Image::Format::JPG);
    auto progressive = jpegBytes(0xC2, 300, 1200, 2);
    // The format argument is left out here, so a caller that needs just the size may skip it. The
    // two 60000 byte segments must be stepped over by their lengths.
    ASSERT_TRUE(Image::readHeaderSize(progressive.data(), progressive.size(), &w, &h));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 1200);

    // A file whose frame header lies beyond the first read is still measured.
    writeText(path("big.jpg"), std::string(progressive.begin(), progressive.end()));
    EXPECT_EQ(textures()->addImage("big.jpg")->getContentSize(), Size(300, 1200));

    struct Bad {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    // The last 16 bytes are the end marker (2), the component bytes (9) and the final 5 bytes of
    // the frame header: component count, width and height. What remains stops right after the
    // precision byte, so no size can be read.
    auto cut = baseline;
    cut.resize(cut.size() - 16);  // inside the frame header
    // Signature, chunk length 13 and the IHDR tag are complete, but just two of the four width
    // bytes follow. 18 bytes are too few for a size even though the file is recognisably a PNG.
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,
                                      0,    0,   13,  'I', 'H',  'D',  'R',  0,    0};
    // Scan data starts before any frame header has appeared, and the search has to give up there
    // instead of reading on into compressed data.
    std::vector<unsigned char> noFrame = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xD9};
    // A length of 1 is impossible, as the two length bytes count themselves. Trusting it would
    // move the parser back into the length field.
    std::vector<unsigned char> badLength = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01};
    for (const Bad& b :
         {Bad{"cut jpeg", cut}, Bad{"cut png", png}, Bad{"scan before frame", noFrame},
          Bad{"segment length 1", badLength}, Bad{"text", {'h', 'e', 'l', 'l', 'o'}}, Bad{"empty", {}}}) {
        // The empty case passes a size of zero with a data() pointer that may be null, so the size
        // has to be checked before any byte is read.
        EXPECT_FALSE(Image::readHeaderSize(b.bytes.data(), b.bytes.size(), &w, &h)) << b.what;
    }
}

// The file is found here, unlike in the missing-art tests, but its header cannot be read. The
// sprite is still created, and the problem is logged under the file's name.
TEST_F(SpritesTest, ExistingFileThatIsNoPictureGetsThePlaceholderSize) {
    writeText(path("broken.png"), "not a picture");
    Sprite* s = Sprite::create("broken.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Placeholders::size());
    EXPECT_EQ(linesContaining("broken.png"), 1);
}

// --- placeholder policy ------------------------------------------------------------------------

TEST_F(SpritesTest, MissingArtGivesWorkingPlaceholdersLoggedOncePerName) {
    Sprite* a = Sprite::create("res/none.png");
    Sprite* b = Sprite::create("res/none.png");
    Sprite* c = Sprite::createWithSpriteFrameName("none_frame.png");
    Scale9Sprite* n = Scale9Sprite::createWithSpriteFrameName("none_frame.png");
    Scale9Sprite* nf = Scale9Sprite::create("res/none9.png");
    SpriteBatchNode* batch = SpriteBatchNode::create("res/none.png", 29);
    // The vector's Node* element type brings both sprite classes to a common base, so one loop can
    // check them.
    for (Node* node : std::vector<Node*>{a, b, c, n, nf}) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getContentSize(), Size(100, 100));
    }
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_TRUE(c->isPlaceholder());
    EXPECT_TRUE(n->isPlaceholder());
    EXPECT_EQ(a->getPictureName(), "res/none.png");
    EXPECT_EQ(c->getPictureName(), "none_frame.png");
    ASSERT_NE(c->getTexture(), nullptr);  // code may set texture parameters on any sprite
    c->getTexture()->setAntiAliasTexParameters();

    // The caller's content size holds.
    n->setPreferredSize(Size(300, 40));
    EXPECT_EQ(n->getContentSize(), Size(300, 40));

    // Existence stays truthful.
    EXPECT_EQ(frames()->getSpriteFrameByName("none_frame.png"), nullptr);
    EXPECT_EQ(textures()->getTextureForKey("res/none.png"), nullptr);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist("res/none.png"));

    // Sprites a and b and the batch all asked for res/none.png, yet there is one line. The same
    // holds for none_frame.png, asked for by a plain sprite and a nine-slice.
    EXPECT_EQ(linesContaining("res/none.png"), 1);
    EXPECT_EQ(linesContaining("none_frame.png"), 1);
    // The reset clears the memory of reported names and not the console, so the next request adds
    // a second line to the one already there.
    Placeholders::resetLogged();
    Sprite::create("res/none.png");
    EXPECT_EQ(linesContaining("res/none.png"), 2);
}

// With placeholders off every factory tried here returns null and the init forms return false, so
// callers can detect missing art. TearDown turns the switch back on.
TEST_F(SpritesTest, StrictSwitchMakesMissingArtFail) {
    Placeholders::setEnabled(false);
    EXPECT_EQ(Sprite::create("res/none.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("none_frame.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Scale9Sprite::create("res/none.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("none_frame.png"), nullptr);
    EXPECT_EQ(SpriteBatchNode::create("res/none.png"), nullptr);
    EXPECT_EQ(textures()->addImage("res/none.png"), nullptr);
    EXPECT_EQ(SpriteFrame::create("res/none.png"), nullptr);

    // An empty sprite is valid without any art, so it can be used to try the init forms on an
    // existing object. Their failure must leave it without a picture.
    Sprite* s = Sprite::create();
    EXPECT_FALSE(s->initWithSpriteFrameName("none_frame.png"));
    EXPECT_FALSE(s->initWithFile("res/none.png"));
    EXPECT_FALSE(s->hasPicture());

    // Changing to a missing frame leaves the sprite as it was.
    writeUiSheet();
    frames()->addSpriteFramesWithFile("ui.plist");
    Sprite* shown = Sprite::createWithSpriteFrameName("icon.png");
    ASSERT_NE(shown, nullptr);
    shown->setSpriteFrame("none_frame.png");
    EXPECT_EQ(shown->getPictureName(), "icon.png");
    // A missing file drops the picture and keeps the node.
    shown->setTexture("res/none.png");
    EXPECT_FALSE(shown->hasPicture());
    EXPECT_EQ(shown->getContentSize(), Size(16, 16));
}

// --- sheets ------------------------------------------------------------------------------------

TEST_F(SpritesTest, SheetFramesCarryNamesAndOriginalSizes) {
    writeUiSheet();
    frames()->addSpriteFramesWithFile("ui.plist");
    SpriteFrame* btn = frames()->getSpriteFrameByName("btn.png");
    ASSERT_NE(btn, nullptr);
    // The rectangle is the trimmed area in the sheet, 20 x 10, while the original size of 24 x 12
    // includes the transparent border cut off when packing.
    EXPECT_EQ(btn->getRect(), Rect(0, 0, 20, 10));
    EXPECT_EQ(btn->getOriginalSize(), Size(24, 12));
    EXPECT_EQ(btn->getName(), "btn.png");
    ASSERT_NE(btn->getTexture(), nullptr);
    EXPECT_EQ(btn->getTexture()->getContentSize(), Size(64, 32));
    EXPECT_EQ(test::found(frames()->getSpriteFrameByName("icon.png"), "the frame icon.png")->getRect(),
              Rect(20, 0, 16, 16));
    EXPECT_EQ(test::found(frames()->getSpriteFrameByName("bar.png"), "the frame bar.png")->getTexture(),
              btn->getTexture());

    Sprite* s = Sprite::createWithSpriteFrameName("btn.png");
    EXPECT_EQ(s->getContentSize(), Size(24, 12));  // sprites take the untrimmed size
    // The sprite refers to the cached frame object itself and not to a copy.
    EXPECT_EQ(s->getSpriteFrame(), btn);
}

// Covers two further key sets for the same data: separate numbers per field, and the textureRect
// family with aliases. Neither sheet names a texture, so it is passed in, once by file name and
// once as an object.
TEST_F(SpritesTest, NumericAndAliasSheetFormatsAndExplicitTexture) {
    writePng(path("old.png"), 50, 50);
    writeText(path("old.plist"),
              plist("<key>frames</key><dict><key>a.png</key><dict>"
                    "<key>x</key><integer>2</integer><key>y</key><integer>3</integer>"
                    "<key>width</key><integer>10</integer><key>height</key><integer>11</integer>"
                    "<key>offsetX</key><real>0.5</real><key>offsetY</key><real>0</real>"
                    "<key>originalWidth</key><integer>12</integer><key>originalHeight</key><integer>-13</integer>"
                    "</dict></dict><key>metadata</key><dict><key>format</key><integer>0</integer></dict>"));
    frames()->addSpriteFramesWithFile("old.plist", "old.png");
    SpriteFrame* a = frames()->getSpriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getRect(), Rect(2, 3, 10, 11));
    // The sheet says -13 for the original height; the sign is dropped on reading.
    EXPECT_EQ(a->getOriginalSize(), Size(12, 13));
    EXPECT_EQ(a->getTexture()->getContentSize(), Size(50, 50));

    writeText(path("new.plist"),
              plist("<key>frames</key><dict><key>b.png</key><dict>"
                    "<key>textureRect</key><string>{{4,5},{6,7}}</string>"
                    "<key>spriteSourceSize</key><string>{8,9}</string>"
                    "<key>spriteOffset</key><string>{1,-1}</string><key>textureRotated</key><true/>"
                    "<key>aliases</key><array><string>b_alias.png</string></array>"
                    "</dict></dict><key>metadata</key><dict><key>format</key><integer>3</integer></dict>"));
    // old.png was already loaded for the first sheet, so this returns the texture its frames use.
    // Frames of both sheets therefore hang on one texture, which the removal below relies on.
    Texture2D* tex = textures()->addImage("old.png");
    frames()->addSpriteFramesWithFile("new.plist", tex);
    SpriteFrame* b = frames()->getSpriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRect(), Rect(4, 5, 6, 7));
    EXPECT_EQ(b->getOriginalSize(), Size(8, 9));
    EXPECT_TRUE(b->isRotated());
    EXPECT_EQ(b->getOffset(), Vec2(1, -1));
    // An alias is a second name for the same frame object.
    EXPECT_EQ(frames()->getSpriteFrameByName("b_alias.png"), b);
    EXPECT_EQ(b->getTexture(), tex);

    // Removal goes by texture and not by sheet: a.png from old.plist and the alias from new.plist
    // both disappear in one call.
    frames()->removeSpriteFramesFromTexture(tex);
    EXPECT_EQ(frames()->getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName("b_alias.png"), nullptr);
}

// Each add of a sheet raises its count and each remove lowers it, and the frames go when the count
// reaches zero. Every remove must therefore pair with one add by the same owner.
TEST_F(SpritesTest, SheetLoadsAreCountedSoTwoOwnersShareIt) {
    writeUiSheet();
    writePng(path("other.png"), 8, 8);
    writeText(path("other.plist"), stringSheet({{"other.png", 8, 8}}, "other.png"));

    // Never loaded: nothing happens (were it counted below zero, A's leaving below would unload).
    frames()->removeSpriteFramesFromFile("ui.plist");

    frames()->addSpriteFramesWithFile("ui.plist");  // owner A
    frames()->addSpriteFramesWithFile("other.plist");
    SpriteFrame* first = frames()->getSpriteFrameByName("btn.png");
    frames()->addSpriteFramesWithFile("ui.plist");  // owner B: counted, frames not loaded again
    // Pointer equality shows that the second add did not replace the frames; sprites made before
    // and after it share the same objects.
    EXPECT_EQ(frames()->getSpriteFrameByName("btn.png"), first);

    // The count goes from 2 to 1 here, and the next remove takes it to 0. Had the early remove
    // been counted as -1, this call would already reach 0 and the check below would fail.
    frames()->removeSpriteFramesFromFile("ui.plist");  // A leaves
    EXPECT_NE(frames()->getSpriteFrameByName("btn.png"), nullptr);
    frames()->removeSpriteFramesFromFile("ui.plist");  // B leaves
    EXPECT_EQ(frames()->getSpriteFrameByName("btn.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName("icon.png"), nullptr);
    EXPECT_NE(frames()->getSpriteFrameByName("other.png"), nullptr);  // another sheet untouched
    frames()->removeSpriteFramesFromFile("ui.plist");                 // below zero: nothing
    // The count stayed at zero: one add loads the sheet and one remove unloads it.
    frames()->addSpriteFramesWithFile("ui.plist");
    EXPECT_NE(frames()->getSpriteFrameByName("btn.png"), nullptr);
    frames()->removeSpriteFramesFromFile("ui.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("btn.png"), nullptr);

    // Removing every frame forgets the counts: one add and one remove now unload the sheet.
    frames()->addSpriteFramesWithFile("ui.plist");
    frames()->addSpriteFramesWithFile("ui.plist");
    // The count stands at 2 when everything is dropped. If it survived, the next add would make 3
    // and a single remove would leave 2, keeping the frames.
    frames()->removeSpriteFrames();
    for (const char* name : {"btn.png", "icon.png", "bar.png", "other.png"})
        EXPECT_EQ(frames()->getSpriteFrameByName(name), nullptr) << name;
    frames()->addSpriteFramesWithFile("ui.plist");
    EXPECT_NE(frames()->getSpriteFrameByName("btn.png"), nullptr);
    frames()->removeSpriteFramesFromFile("ui.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("btn.png"), nullptr);
}

// The frame cache is one holder among others: a sprite keeps its frame, and through it the
// texture, after the sheet is unloaded and both caches have been purged.
TEST_F(SpritesTest, SpriteKeepsItsFrameAfterTheSheetGoes) {
    writeUiSheet();
    runScene();
    frames()->addSpriteFramesWithFile("ui.plist");
    Sprite* s = Sprite::createWithSpriteFrameName("btn.png");
    // The running scene has to hold the sprite, because the pool drops its own reference in the
    // steps below.
    test::found(director()->getRunningScene(), "the running scene")->addChild(s);
    frames()->removeSpriteFramesFromFile("ui.plist");
    frames()->removeUnusedSpriteFrames();
    textures()->removeUnusedTextures();
    step(2);  // the autorelease pool drains
    EXPECT_EQ(frames()->getSpriteFrameByName("btn.png"), nullptr);
    ASSERT_NE(s->getSpriteFrame(), nullptr);
    EXPECT_EQ(s->getSpriteFrame()->getRect(), Rect(0, 0, 20, 10));
    EXPECT_EQ(s->getSpriteFrame()->getName(), "btn.png");
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->getContentSize(), Size(64, 32));
    EXPECT_EQ(textures()->getTextureForKey("ui.png"), s->getTexture());  // still in use, so kept
    // The sprite may be destroyed from here on, so s is not used again. With its last user gone,
    // the same purge that kept ui.png above now drops it.
    s->removeFromParent();
    step();
    textures()->removeUnusedTextures();
    EXPECT_EQ(textures()->getTextureForKey("ui.png"), nullptr);
}

TEST_F(SpritesTest, UnusedFramesGoAndSingleFramesCanBeRemoved) {
    writeUiSheet();
    frames()->addSpriteFramesWithFile("ui.plist");
    // RefPtr keeps the sprite alive across the step, so icon.png has a user while btn.png is held
    // by the cache alone. The step drains temporary references that would make every frame look
    // used.
    RefPtr<Sprite> held(Sprite::createWithSpriteFrameName("icon.png"));
    step();
    frames()->removeUnusedSpriteFrames();
    EXPECT_NE(frames()->getSpriteFrameByName("icon.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName("btn.png"), nullptr);
    frames()->removeSpriteFrameByName("icon.png");
    EXPECT_EQ(frames()->getSpriteFrameByName("icon.png"), nullptr);
    // Removing a name from the cache does not touch sprites that already show the frame.
    EXPECT_EQ(held->getPictureName(), "icon.png");
    // The sheet lost all its frames, so the next add loads it again.
    frames()->addSpriteFramesWithFile("ui.plist");
    EXPECT_NE(frames()->getSpriteFrameByName("btn.png"), nullptr);

    // A frame added by hand.
    SpriteFrame* f = SpriteFrame::createWithTexture(textures()->addImage("ui.png"), Rect(1, 2, 3, 4));
    frames()->addSpriteFrame(f, "hand.png");
    EXPECT_EQ(frames()->getSpriteFrameByName("hand.png"), f);
    // The frame was made from a rectangle without an original size, so the sprite takes the
    // rectangle's 3 x 4.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("hand.png")->getContentSize(), Size(3, 4));
}

TEST_F(SpritesTest, MissingSheetRegistersNothingAndLogsOnce) {
    frames()->addSpriteFramesWithFile("res/gone.plist");
    frames()->addSpriteFramesWithFile("res/gone.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("gone.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName("res/gone.plist"), nullptr);
    EXPECT_EQ(linesContaining("res/gone.plist"), 1);
    // Three removes against two adds: leaving a sheet that could not be loaded has to be harmless,
    // however often it is done.
    frames()->removeSpriteFramesFromFile("res/gone.plist");
    frames()->removeSpriteFramesFromFile("res/gone.plist");
    frames()->removeSpriteFramesFromFile("res/gone.plist");

    // A sheet whose texture is missing: frames stand on a placeholder texture, or none are added
    // when placeholders are off.
    writeText(path("lost.plist"), stringSheet({{"lost.png", 5, 5}}, "lost_texture.png"));
    Placeholders::setEnabled(false);
    frames()->addSpriteFramesWithFile("lost.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("lost.png"), nullptr);
    // Pairs with the failed add above, so that the next add, with placeholders on, starts afresh.
    frames()->removeSpriteFramesFromFile("lost.plist");
    Placeholders::setEnabled(true);
    frames()->addSpriteFramesWithFile("lost.plist");
    ASSERT_NE(frames()->getSpriteFrameByName("lost.png"), nullptr);
    EXPECT_TRUE(test::found(frames()->getSpriteFrameByName("lost.png"), "the frame lost.png")->isPlaceholder());
    EXPECT_EQ(Sprite::createWithSpriteFrameName("lost.png")->getContentSize(), Size(5, 5));

    // A file that is no property list logs and registers nothing.
    writeText(path("junk.plist"), "<plist><dict><key>frames</key>");
    frames()->addSpriteFramesWithFile("junk.plist");
    EXPECT_NE(frames()->getSpriteFrameByName("lost.png"), nullptr) << "the other sheet's frame stays";
    // The failed add was counted but loaded nothing: once the file is a sheet, the next add loads
    // it, and only a second remove unloads it.
    writeText(path("junk.plist"), stringSheet({{"junk.png", 4, 4}}, "lost_texture.png"));
    frames()->addSpriteFramesWithFile("junk.plist");
    EXPECT_NE(frames()->getSpriteFrameByName("junk.png"), nullptr);
    // The count was 1 after the failed add and 2 after the good one, so this remove brings it to 1
    // and the next one to 0.
    frames()->removeSpriteFramesFromFile("junk.plist");
    EXPECT_NE(frames()->getSpriteFrameByName("junk.png"), nullptr);
    frames()->removeSpriteFramesFromFile("junk.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("junk.png"), nullptr);
}

// --- texture cache -----------------------------------------------------------------------------

TEST_F(SpritesTest, TextureCacheKeysTexturesAndReadsChangedFilesAgain) {
    writePng(path("shot.png"), 10, 10);
    Texture2D* t = textures()->addImage("shot.png");
    ASSERT_NE(t, nullptr);
    // The relative name and the full path lead to the same file and so to one entry; two entries
    // would hold the picture twice.
    EXPECT_EQ(textures()->addImage(path("shot.png")), t);  // same file, same texture
    EXPECT_EQ(textures()->getTextureForKey(path("shot.png")), t);

    writePng(path("shot.png"), 30, 20);  // a screenshot written again
    // The existing texture object is updated in place, so sprites that already hold it see the new
    // size without being told.
    EXPECT_EQ(textures()->addImage("shot.png"), t);
    EXPECT_EQ(t->getContentSize(), Size(30, 20));
    EXPECT_EQ(Sprite::create("shot.png")->getContentSize(), Size(30, 20));

    writePng(path("other.png"), 4, 4);
    Image* img = Image::create();
    ASSERT_TRUE(img->initWithImageFile(path("other.png")));
    Texture2D* keyed = textures()->addImage(img, "avatar_42");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(textures()->getTextureForKey("avatar_42"), keyed);
    EXPECT_EQ(keyed->getContentSize(), Size(4, 4));
    // With a known key the cached texture is returned before the image matters, so a null image is
    // fine here.
    EXPECT_EQ(textures()->addImage(nullptr, "avatar_42"), keyed);

    // The two entries are shot.png and avatar_42. other.png was read into an Image and cached
    // under the given key, so its file name is no entry of its own.
    EXPECT_NE(textures()->getDescription().find("Number of textures = 2"), std::string::npos);
    EXPECT_NE(textures()->getCachedTextureInfo().find("avatar_42"), std::string::npos);

    EXPECT_TRUE(textures()->reloadTexture("shot.png"));
    // Reloading reports a missing file even while placeholders are on.
    EXPECT_FALSE(textures()->reloadTexture("res/none.png"));

    textures()->removeTextureForKey("avatar_42");
    EXPECT_EQ(textures()->getTextureForKey("avatar_42"), nullptr);
    textures()->removeTexture(t);
    EXPECT_EQ(textures()->getTextureForKey("shot.png"), nullptr);
    EXPECT_EQ(textures()->getTextureCount(), 0u);
}

TEST_F(SpritesTest, RemoveUnusedTexturesKeepsTexturesInUse) {
    writePng(path("a.png"), 2, 2);
    writePng(path("b.png"), 3, 3);
    RefPtr<Sprite> s(Sprite::create("a.png"));
    // Nobody keeps the result, so after the step the cache is the sole holder of b.png.
    textures()->addImage("b.png");
    step();
    textures()->removeUnusedTextures();
    EXPECT_NE(textures()->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(textures()->getTextureForKey("b.png"), nullptr);
    // Unlike the purge above, this forgets textures that are in use too; their users keep them
    // alive.
    textures()->removeAllTextures();
    EXPECT_EQ(textures()->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(s->getTexture()->getContentSize(), Size(2, 2));  // the sprite still holds its texture
}

// Callbacks are queued and run during a step, in the order of the requests that still have one.
// They capture got by reference, so the vector has to outlive anything still queued.
TEST_F(SpritesTest, AsyncLoadsCompleteOnTheMainThreadQueue) {
    writePng(path("late.png"), 6, 7);
    std::vector<Texture2D*> got;
    textures()->addImageAsync("late.png", [&](Texture2D* t) { got.push_back(t); });
    textures()->addImageAsync("late.png", [&](Texture2D* t) { got.push_back(t); });
    // Unbinding affects the two requests made so far and not later ones for the same file: the
    // third callback still runs.
    textures()->unbindImageAsync("late.png");
    textures()->addImageAsync("late.png", [&](Texture2D* t) { got.push_back(t); });
    textures()->addImageAsync("res/none.png", [&](Texture2D* t) { got.push_back(t); });
    EXPECT_TRUE(got.empty());
    step();
    ASSERT_EQ(got.size(), 2u);  // the unbound callbacks never run; the loads still happen
    EXPECT_EQ(got[0], textures()->getTextureForKey("late.png"));
    EXPECT_EQ(got[0]->getContentSize(), Size(6, 7));
    ASSERT_NE(got[1], nullptr);
    EXPECT_TRUE(got[1]->isPlaceholder());

    got.clear();
    textures()->addImageAsync("late.png", [&](Texture2D* t) { got.push_back(t); });
    // As before, this clears what is bound at the moment. The request after it would still
    // deliver, so it is waitForQuit that keeps got empty and brings the pending count to zero.
    textures()->unbindAllImageAsync();
    textures()->addImageAsync("late.png", [&](Texture2D* t) { got.push_back(t); });
    textures()->waitForQuit();
    step();
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(textures()->getPendingAsyncCount(), 0u);
}

// --- sprite behaviour --------------------------------------------------------------------------

TEST_F(SpritesTest, SpriteFramesTexturesAndLook) {
    writeUiSheet();
    writePng(path("face.png"), 40, 30);
    frames()->addSpriteFramesWithFile("ui.plist");

    Sprite* empty = Sprite::create();
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
    EXPECT_FALSE(empty->hasPicture());
    EXPECT_EQ(empty->getAnchorPoint(), Vec2(0.5f, 0.5f));
    empty->setTexture("face.png");  // an empty sprite takes the picture's size
    EXPECT_EQ(empty->getContentSize(), Size(40, 30));
    EXPECT_EQ(empty->getPictureName(), "face.png");

    Sprite* s = Sprite::createWithSpriteFrameName("icon.png");
    s->setSpriteFrame("btn.png");
    // Frame changes resize to the new frame's original size: 24 x 12 and not the trimmed 20 x 10.
    EXPECT_EQ(s->getContentSize(), Size(24, 12));
    EXPECT_EQ(s->getPictureName(), "btn.png");
    s->setSpriteFrame(frames()->getSpriteFrameByName("bar.png"));
    EXPECT_EQ(s->getContentSize(), Size(8, 4));
    EXPECT_EQ(s->getPictureName(), "bar.png");
    s->setSpriteFrame("none_frame.png");  // placeholders on: a placeholder frame
    EXPECT_TRUE(s->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), Size(100, 100));

    // setContentSize stretches the picture; the frame stays.
    s->setSpriteFrame("bar.png");
    // The stretch lives in the sprite. The frame is shared with others through the cache, and its
    // original size stays 8 x 4.
    s->setContentSize(Size(80, 8));
    EXPECT_EQ(s->getContentSize(), Size(80, 8));
    EXPECT_EQ(s->getSpriteFrame()->getOriginalSize(), Size(8, 4));

    // Replacing the texture of a sprite that shows one keeps its size; "" drops the picture.
    s->setTexture("face.png");
    EXPECT_EQ(s->getPictureName(), "face.png");
    // face.png is 40 x 30, but the sprite already showed a picture, so the stretched 80 x 8 holds.
    EXPECT_EQ(s->getContentSize(), Size(80, 8));
    s->setTexture("");
    EXPECT_FALSE(s->hasPicture());
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getPictureName(), "");
    EXPECT_EQ(s->getContentSize(), Size(80, 8));

    Sprite* t = Sprite::createWithTexture(textures()->addImage("face.png"));
    EXPECT_EQ(t->getContentSize(), Size(40, 30));
    EXPECT_FALSE(t->isFlippedX());
    t->setFlippedX(true);
    t->setFlippedY(true);
    EXPECT_TRUE(t->isFlippedX());
    EXPECT_TRUE(t->isFlippedY());
    EXPECT_EQ(t->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    t->setBlendFunc({BlendFunc::ONE, BlendFunc::ONE});
    EXPECT_EQ(t->getBlendFunc().src, 1u);
    EXPECT_EQ(t->getBlendFunc().dst, 1u);
    t->getTexture()->setAliasTexParameters();
    EXPECT_FALSE(t->getTexture()->isAntiAlias());
    t->getTexture()->setAntiAliasTexParameters();
    EXPECT_TRUE(t->getTexture()->isAntiAlias());
    t->setProgramState(Sprite::ProgramState::GREY);
    EXPECT_TRUE(t->isGrey());
    t->setProgramState(Sprite::ProgramState::NORMAL);
    EXPECT_EQ(t->getProgramState(), Sprite::ProgramState::NORMAL);
    t->setColor(Color3B(128, 128, 128));
    t->setOpacity(100);
    EXPECT_EQ(t->getColor(), Color3B(128, 128, 128));
    EXPECT_EQ(t->getOpacity(), 100);

    Sprite* part = Sprite::create("face.png", Rect(0, 0, 10, 5));
    EXPECT_EQ(part->getContentSize(), Size(10, 5));
    EXPECT_EQ(part->getTextureRect(), Rect(0, 0, 10, 5));
}

// A subclass whose init() calls one of the base class's init forms. The frame icon.png must be in
// the cache before an object of this type is created.
struct ProbeSprite : Sprite {
    // If initWithSpriteFrameName called the virtual init() itself, the call would come back here
    // and never end.
    bool init() override { return Sprite::initWithSpriteFrameName("icon.png"); }
};

TEST_F(SpritesTest, SubclassInitCallingAnInitFormDoesNotRecurse) {
    writeUiSheet();
    frames()->addSpriteFramesWithFile("ui.plist");
    ProbeSprite* p = createAutoreleased<ProbeSprite>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getContentSize(), Size(16, 16));
}

TEST_F(SpritesTest, BatchNodeHoldsSpritesOfItsTexture) {
    writePng(path("half.png"), 50, 40);
    SpriteBatchNode* batch = SpriteBatchNode::create("half.png", 29);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 29);
    EXPECT_EQ(batch->getTexture(), textures()->getTextureForKey("half.png"));
    Sprite* left = Sprite::createWithTexture(batch->getTexture());
    Sprite* right = Sprite::createWithTexture(batch->getTexture());
    right->setFlippedX(true);
    batch->addChild(left, 0, 1);
    batch->addChild(right, 0, 2);
    EXPECT_EQ(batch->getChildByTag(2), right);
    // Both children have z-order 0, so the one added later stays last.
    EXPECT_EQ(batch->getChildren().back(), right);
    batch->removeChild(left, true);
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    // A null texture is refused even with placeholders on, whereas a missing file name gives a
    // working batch, as the placeholder test shows.
    EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr), nullptr);
}

TEST_F(SpritesTest, NineSliceSizesInsetsAndState) {
    writeUiSheet();
    frames()->addSpriteFramesWithFile("ui.plist");

    Scale9Sprite* box = Scale9Sprite::create();
    EXPECT_EQ(box->getContentSize(), Size::ZERO);
    EXPECT_FALSE(box->hasPicture());
    box->setContentSize(Size(500, 300));
    EXPECT_EQ(box->getPreferredSize(), Size(500, 300));

    Scale9Sprite* n = Scale9Sprite::createWithSpriteFrameName("btn.png", Rect(4, 3, 16, 6));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getContentSize(), Size(24, 12));
    EXPECT_EQ(n->getOriginalSize(), Size(24, 12));
    EXPECT_EQ(n->getCapInsets(), Rect(4, 3, 16, 6));
    // Right and bottom insets are derived from the original 24 x 12: 24 - 4 - 16 = 4 and 12 - 3 -
    // 6 = 3.
    EXPECT_EQ(n->getInsetRight(), 4);
    EXPECT_EQ(n->getInsetBottom(), 3);
    n->setPreferredSize(Size(200, 60));
    EXPECT_EQ(n->getContentSize(), Size(200, 60));
    // Moving the left edge keeps the right inset of 4, so the centre widens to 24 - 2 - 4 = 18.
    // The sum uses the original width and not the preferred width of 200, as insets belong to the
    // picture and not to the stretched box.
    n->setInsetLeft(2);
    EXPECT_EQ(n->getCapInsets(), Rect(2, 3, 18, 6));
    n->setState(Scale9Sprite::State::GRAY);
    EXPECT_TRUE(n->isGrey());
    EXPECT_EQ(n->getState(), Scale9Sprite::State::GRAY);
    n->setState(Scale9Sprite::State::NORMAL);
    EXPECT_FALSE(n->isGrey());
    // A plain sprite would shrink to 16 x 16 here; a nine-slice keeps the size its layout gave it.
    n->setSpriteFrame(frames()->getSpriteFrameByName("icon.png"));
    EXPECT_EQ(n->getContentSize(), Size(200, 60));  // keeps its size
    EXPECT_EQ(n->getPictureName(), "icon.png");

    writePng(path("panel.png"), 90, 70);
    Scale9Sprite* f = Scale9Sprite::create("panel.png");
    EXPECT_EQ(f->getContentSize(), Size(90, 70));
    EXPECT_EQ(f->getPictureName(), "panel.png");
}

}  // namespace
