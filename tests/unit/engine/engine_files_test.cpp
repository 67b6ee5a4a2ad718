#include <climits>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <png.h>
#include <sstream>
#include <sys/stat.h>
#include "2d/LayerColor.h"
#include "base/Configuration.h"
#include "base/StringUtils.h"
#include "base/Value.h"
#include "platform/Device.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

class FilesTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        res = tempDir() + "res/";
        writable = tempDir() + "writable/";
        ::mkdir(res.c_str(), 0755);
        fu()->setResourceRoot(res);
        fu()->setWritablePath(writable);
    }
    FileUtils* fu() { return FileUtils::getInstance(); }

    std::string res, writable;
};

// ---- values ---------------------------------------------------------------------------------------

struct ConversionCase {
    Value value;
    int asInt;
    bool asBool;
    double asDouble;
    std::string asString;
};

TEST(ValueTest, TypedReadsConvertFromTheStoredType) {
    const ConversionCase cases[] = {
        {Value("12abc"), 12, true, 12.0, "12abc"},
        {Value("abc"), 0, false, 0.0, "abc"},
        {Value("true"), 0, true, 0.0, "true"},
        {Value("false"), 0, false, 0.0, "false"},
        {Value("3.7"), 3, true, 3.7, "3.7"},
        {Value(" -5"), -5, true, -5.0, " -5"},
        {Value("0"), 0, false, 0.0, "0"},
        {Value(""), 0, false, 0.0, ""},
        {Value(7), 7, true, 7.0, "7"},
        {Value(0), 0, false, 0.0, "0"},
        {Value(true), 1, true, 1.0, "true"},
        {Value(false), 0, false, 0.0, "false"},
        {Value(2.5), 2, true, 2.5, "2.5"},
        {Value(-0.75f), 0, true, -0.75, "-0.75"},
        {Value(1e30), INT_MAX, true, 1e30, "1e+30"},
        {Value(), 0, false, 0.0, ""},
        {Value(ValueVector{Value(1)}), 0, false, 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("value " + c.value.asString());
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
    EXPECT_EQ(Value(0.1f).asString(), "0.1");
    EXPECT_EQ(Value(0.1).asString(), "0.1");
    EXPECT_EQ(Value("99999999999").asInt(), INT_MAX);
    EXPECT_EQ(Value("99999999999").asInt64(), 99999999999LL);
}

TEST(ValueTest, ContainersCopyDeeplyAndMismatchedReadsAreEmpty) {
    ValueMap inner{{"n", Value(1)}};
    Value map(ValueMap{{"inner", Value(inner)}, {"list", Value(ValueVector{Value("a"), Value(2.0)})}});
    Value copy = map;
    copy.asValueMap()["inner"].asValueMap()["n"] = Value(5);
    EXPECT_EQ(map.asValueMap().at("inner").asValueMap().at("n").asInt(), 1);
    EXPECT_EQ(copy.asValueMap().at("inner").asValueMap().at("n").asInt(), 5);
    EXPECT_NE(map, copy);
    EXPECT_EQ(map.asValueMap().at("list").asValueVector().size(), 2u);

    Value text("x");
    text.asValueMap()["junk"] = Value(1);  // lands in a scratch map, not in the value
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_EQ(text.getType(), Value::Type::STRING);
    EXPECT_TRUE(Value(3).asValueVector().empty());
}

// ---- text encodings ---------------------------------------------------------------------------

TEST(StringUtilsTest, ConvertsBetweenUtf8AndUtf16) {
    const std::string text = "a\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a, U+4E2D, U+1F600
    std::u16string u16;
    ASSERT_TRUE(StringUtils::UTF8ToUTF16(text, u16));
    EXPECT_EQ(u16, (std::u16string{u'a', u'\u4E2D', char16_t(0xD83D), char16_t(0xDE00)}));
    std::string back;
    ASSERT_TRUE(StringUtils::UTF16ToUTF8(u16, back));
    EXPECT_EQ(back, text);
    EXPECT_EQ(StringUtils::getCharacterCountInUTF8String(text), 3u);
}

TEST(StringUtilsTest, MalformedTextConvertsToNothing) {
    const std::string bad[] = {"\xC0\x80", "\xED\xA0\x80", "ab\xFF", "\xE4\xB8", "\xF4\x90\x80\x80"};
    for (const auto& s : bad) {
        std::u16string out = u"stale";
        EXPECT_FALSE(StringUtils::UTF8ToUTF16(s, out));
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(StringUtils::isValidUTF8(s));
    }
    std::string out8 = "stale";
    EXPECT_FALSE(StringUtils::UTF16ToUTF8(std::u16string{u'a', char16_t(0xD800)}, out8));
    EXPECT_TRUE(out8.empty());
    EXPECT_FALSE(StringUtils::UTF16ToUTF8(std::u16string{char16_t(0xDC00), u'a'}, out8));
    // Every byte that starts no well-formed sequence counts as one character.
    EXPECT_EQ(StringUtils::getCharacterCountInUTF8String("ab\xFF\xE4\xB8"), 5u);
}

// ---- resources ----------------------------------------------------------------------------------

TEST_F(FilesTest, SearchPathsComeFirstInOrderThenTheResourceFolder) {
    const std::string abs = tempDir() + "download/";
    ::mkdir((res + "dl").c_str(), 0755);
    ::mkdir(abs.c_str(), 0755);
    writeFile(res + "a.txt", "root");
    writeFile(res + "dl/a.txt", "dl");
    writeFile(abs + "a.txt", "download");
    writeFile(res + "only-root.txt", "root");

    EXPECT_EQ(fu()->fullPathForFilename("a.txt"), res + "a.txt");
    fu()->addSearchPath("dl");
    EXPECT_EQ(fu()->fullPathForFilename("a.txt"), res + "dl/a.txt");
    fu()->addSearchPath(abs, true);
    EXPECT_EQ(fu()->getSearchPaths(), (std::vector<std::string>{abs, "dl/"}));
    EXPECT_EQ(fu()->getStringFromFile("a.txt"), "download");
    EXPECT_EQ(fu()->fullPathForFilename("only-root.txt"), res + "only-root.txt");

    fu()->addSearchPath("dl", true);  // present already: moves to the front
    EXPECT_EQ(fu()->getSearchPaths(), (std::vector<std::string>{"dl/", abs}));
    EXPECT_EQ(fu()->getStringFromFile("a.txt"), "dl");

    fu()->setSearchPaths({});
    EXPECT_EQ(fu()->getStringFromFile("a.txt"), "root");
}

TEST_F(FilesTest, ExistenceIsTruthful) {
    ::mkdir((res + "folder").c_str(), 0755);
    writeFile(res + "here.png", "x");
    EXPECT_TRUE(fu()->isFileExist("here.png"));
    EXPECT_FALSE(fu()->isFileExist("gone.png"));
    EXPECT_FALSE(fu()->isFileExist(""));
    EXPECT_FALSE(fu()->isFileExist("folder"));
    EXPECT_TRUE(fu()->isDirectoryExist("folder"));
    EXPECT_EQ(fu()->fullPathForFilename("gone.png"), "");
    // Absolute names are used as they are.
    EXPECT_TRUE(fu()->isFileExist(res + "here.png"));
    EXPECT_FALSE(fu()->isFileExist(res + "gone.png"));
    EXPECT_EQ(fu()->fullPathForFilename("/no/such/file"), "/no/such/file");
    EXPECT_EQ(fu()->getFileSize("here.png"), 1);
    EXPECT_EQ(fu()->getFileSize("gone.png"), -1);
}

TEST_F(FilesTest, ReadingAMissingFileGivesEmptyAndOneLine) {
    EXPECT_EQ(fu()->getStringFromFile("missing.txt"), "");
    EXPECT_TRUE(fu()->getDataFromFile("missing.bin").empty());
    EXPECT_EQ(consoleLines().size(), 2u);
    writeFile(res + "bytes.bin", std::string("a\0b", 3));
    EXPECT_EQ(fu()->getDataFromFile("bytes.bin"), (std::vector<uint8_t>{'a', 0, 'b'}));
}

TEST_F(FilesTest, RelativeFileIsTakenInTheOtherFilesFolder) {
    EXPECT_EQ(fu()->fullPathFromRelativeFile("sheet.plist", "/x/anim/desc.xml"), "/x/anim/sheet.plist");
    EXPECT_EQ(fu()->fullPathFromRelativeFile("sheet.plist", "res/anim/desc.xml"), "res/anim/sheet.plist");
    EXPECT_EQ(fu()->fullPathFromRelativeFile("sheet.plist", "desc.xml"), "sheet.plist");
    EXPECT_EQ(fu()->fullPathFromRelativeFile("/abs/sheet.plist", "/x/desc.xml"), "/abs/sheet.plist");
}

// ---- property lists -----------------------------------------------------------------------------

TEST_F(FilesTest, PropertyListOfEveryKindIsRead) {
    writeFile(res + "all.plist",
              plist("<dict>"
                    "<key>text</key><string> a &amp; b </string>"
                    "<key>empty</key><string/>"
                    "<key>int</key><integer>-42</integer>"
                    "<key>real</key><real>2.5</real>"
                    "<key>yes</key><true/>"
                    "<key>no</key><false/>"
                    "<key>when</key><date>2024-01-02T03:04:05Z</date>"
                    "<key>blob</key><data>AAEC</data>"
                    "<key>list</key><array><string>x</string><integer>1</integer><array/></array>"
                    "<key>nested</key><dict><key>\xE4\xB8\xAD</key><string>\xE6\x96\x87</string></dict>"
                    "</dict>"));
    ValueMap m = fu()->getValueMapFromFile("all.plist");
    ASSERT_EQ(m.size(), 10u);
    EXPECT_EQ(m["text"], Value(" a & b "));
    EXPECT_EQ(m["empty"], Value(""));
    EXPECT_EQ(m["int"], Value(-42));
    EXPECT_EQ(m["real"], Value(2.5));
    EXPECT_EQ(m["yes"], Value(true));
    EXPECT_EQ(m["no"], Value(false));
    EXPECT_EQ(m["when"], Value("2024-01-02T03:04:05Z"));
    EXPECT_EQ(m["blob"], Value("AAEC"));
    EXPECT_EQ(m["list"], Value(ValueVector{Value("x"), Value(1), Value(ValueVector{})}));
    EXPECT_EQ(m["nested"].asValueMap().at("\xE4\xB8\xAD").asString(), "\xE6\x96\x87");
    EXPECT_TRUE(consoleLines().empty());

    writeFile(res + "list.plist", plist("<array><string>one</string><real>1</real></array>"));
    EXPECT_EQ(fu()->getValueVectorFromFile("list.plist"), (ValueVector{Value("one"), Value(1.0)}));
}

TEST_F(FilesTest, MalformedPropertyListGivesEmptyAndOneLine) {
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "<array>";
    for (int i = 0; i < 300; ++i) deep += "</array>";
    const std::string cases[] = {
        "",
        "not xml at all",
        plist("<dict><key>a</key>"),
        plist("<dict><key>a</key></dict>"),
        plist("<dict><string>a</string><string>b</string></dict>"),
        plist("<dict><key>a</key><integer>12x</integer></dict>"),
        plist("<dict><key>a</key><integer></integer></dict>"),
        plist("<dict><key>a</key><real>fast</real></dict>"),
        plist("<dict><key>a</key><widget/></dict>"),
        plist("<array><string>not a dict</string></array>"),
        plist("<dict/><dict/>"),
        plist(""),
        plist(deep),
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        clearConsole();
        EXPECT_TRUE(fu()->getValueMapFromData(text.data(), text.size()).empty());
        EXPECT_EQ(consoleLines().size(), 1u);
    }
    clearConsole();
    writeFile(res + "bad.plist", plist("<dict><key>a</key>"));
    EXPECT_TRUE(fu()->getValueMapFromFile("bad.plist").empty());
    EXPECT_TRUE(fu()->getValueMapFromFile("absent.plist").empty());
    EXPECT_TRUE(fu()->getValueVectorFromFile("bad.plist").empty());
    EXPECT_EQ(consoleLines().size(), 3u);
}

TEST_F(FilesTest, WrittenPropertyListReadsBackTheSame) {
    ValueMap m{{"text", Value("<&> \"q\" \xE4\xB8\xAD")},
               {"int", Value(123456789012LL)},
               {"real", Value(0.1)},
               {"flag", Value(false)},
               {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueMap{{"k", Value(true)}})})}};
    ASSERT_TRUE(fu()->writeValueMapToFile(m, "out.plist"));
    EXPECT_EQ(fu()->getValueMapFromFile(writable + "out.plist"), m);
}

// ---- writes -------------------------------------------------------------------------------------

TEST_F(FilesTest, WritableFolderEndsWithSeparatorAndWritesReplaceAtomically) {
    const std::string w = fu()->getWritablePath();
    ASSERT_EQ(w, writable);
    EXPECT_TRUE(fu()->isDirectoryExist(w));
    ASSERT_TRUE(fu()->writeStringToFile("first", "data.bin"));
    ASSERT_TRUE(fu()->writeDataToFile(std::vector<uint8_t>{'n', 'e', 'w'}, w + "data.bin"));
    EXPECT_EQ(readFile(w + "data.bin"), "new");
    EXPECT_FALSE(exists(w + "data.bin.tmp"));
    EXPECT_EQ(fu()->listFiles(w), (std::vector<std::string>{"data.bin"}));

    EXPECT_FALSE(fu()->writeStringToFile("x", w + "no/such/folder/file"));
    EXPECT_FALSE(exists(w + "no"));
}

TEST_F(FilesTest, ExternalStorageWrapperWorksUnderItsRedirectedRoot) {
    const std::string ext = tempDir() + "ext/";
    ::mkdir(ext.c_str(), 0755);
    fu()->setExternalStorageRoot(ext);
    EXPECT_EQ(fu()->getExternalStorageRoot(), ext);
    const std::string log = std::string(FileUtils::kExternalStorageFolder) + "ZoqaPMKLog.log";
    EXPECT_EQ(fu()->mapExternalPath(log), ext + "ZoqaPMKLog.log");
    ASSERT_TRUE(fu()->appendToFile(log, "one\n"));
    ASSERT_TRUE(fu()->appendToFile(log, "two\n"));
    EXPECT_EQ(readFile(ext + "ZoqaPMKLog.log"), "one\ntwo\n");
    EXPECT_TRUE(fu()->isFileExist(log));
    ASSERT_TRUE(fu()->createDirectory(std::string(FileUtils::kExternalStorageFolder) + "sub/deeper"));
    bool ok = false;
    EXPECT_EQ(fu()->listFiles(FileUtils::kExternalStorageFolder, &ok),
              (std::vector<std::string>{"ZoqaPMKLog.log", "sub"}));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(fu()->isDirectoryExist(std::string(FileUtils::kExternalStorageFolder) + "sub"));
    EXPECT_TRUE(fu()->removeFile(log));
    EXPECT_FALSE(fu()->removeFile(log));
    EXPECT_TRUE(fu()->listFiles(ext + "missing", &ok).empty());
    EXPECT_FALSE(ok);

    fu()->setExternalStorageRoot(ext + "gone/");
    EXPECT_FALSE(fu()->appendToFile(log, "lost\n"));
}

// ---- configuration ------------------------------------------------------------------------------

std::string configFile(const std::string& metadata, const std::string& data) {
    return plist("<dict>" + metadata + data + "</dict>");
}

TEST_F(FilesTest, ConfigurationMissingFileGivesNoKeysAndOneLine) {
    EXPECT_FALSE(Configuration::getInstance()->loadConfigFile("configs/gameconfig.plist"));
    EXPECT_EQ(consoleLines().size(), 1u);
    EXPECT_EQ(Configuration::getInstance()->getInt("vexel.tavin.loglevel", 7), 7);
}

TEST_F(FilesTest, ConfigurationIsTakenOnlyWithMetadataFormatOne) {
    const std::string data = "<key>data</key><dict><key>k</key><string>v</string></dict>";
    const std::string meta1 = "<key>metadata</key><dict><key>format</key><integer>1</integer></dict>";
    const std::string cases[] = {
        configFile("", data),
        configFile("<key>metadata</key><string>format 1</string>", data),
        configFile("<key>metadata</key><dict><key>format</key><integer>2</integer></dict>", data),
        configFile("<key>metadata</key><dict/>", data),
        configFile(meta1, ""),
        configFile(meta1, "<key>data</key><array/>"),
        plist("<dict><key>metadata</key>"),
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        restartProgram();
        clearConsole();
        writeFile(res + "config.plist", text);
        EXPECT_FALSE(Configuration::getInstance()->loadConfigFile("config.plist"));
        EXPECT_FALSE(Configuration::getInstance()->hasKey("k"));
        EXPECT_EQ(consoleLines().size(), 1u);
    }
    writeFile(res + "config.plist", configFile(meta1, data));
    clearConsole();
    EXPECT_TRUE(Configuration::getInstance()->loadConfigFile("config.plist"));
    EXPECT_EQ(Configuration::getInstance()->getString("k"), "v");
    EXPECT_TRUE(consoleLines().empty());
}

TEST_F(FilesTest, ConfigurationTypedReadsConvert) {
    writeFile(res + "config.plist", configFile("<key>metadata</key><dict><key>format</key><integer>1</integer></dict>",
                                               "<key>data</key><dict>"
                                               "<key>num.text</key><string>45abc</string>"
                                               "<key>word</key><string>abc</string>"
                                               "<key>true.text</key><string>true</string>"
                                               "<key>false.text</key><string>false</string>"
                                               "<key>zero</key><integer>0</integer>"
                                               "<key>two</key><integer>2</integer>"
                                               "<key>real</key><real>2.9</real>"
                                               "<key>flag</key><true/>"
                                               "</dict>"));
    Configuration* c = Configuration::getInstance();
    ASSERT_TRUE(c->loadConfigFile("config.plist"));
    EXPECT_EQ(c->getInt("num.text", -1), 45);
    EXPECT_EQ(c->getInt("word", -1), 0);
    EXPECT_TRUE(c->getBool("true.text", false));
    EXPECT_FALSE(c->getBool("false.text", true));
    EXPECT_TRUE(c->getBool("num.text", false));
    EXPECT_FALSE(c->getBool("zero", true));
    EXPECT_TRUE(c->getBool("two", false));
    EXPECT_EQ(c->getInt("real", -1), 2);
    EXPECT_EQ(c->getString("flag", "?"), "true");
    EXPECT_EQ(c->getString("two", "?"), "2");
    EXPECT_EQ(c->getInt("flag", -1), 1);
    EXPECT_EQ(c->getInt("absent", -1), -1);
    EXPECT_EQ(c->getString("absent", "dflt"), "dflt");
    EXPECT_TRUE(c->getValue("absent").isNull());
    c->setValue("absent", Value(9));
    EXPECT_EQ(c->getInt("absent", -1), 9);
}

// ---- device -------------------------------------------------------------------------------------

TEST_F(FilesTest, DeviceRecordsKeepScreenOnAndHasFixedDpi) {
    EXPECT_EQ(Device::getDPI(), 160);
    EXPECT_FALSE(Device::isKeepScreenOn());
    // Each call takes effect, in call order.
    for (bool on : {true, false, true}) {
        Device::setKeepScreenOn(on);
        EXPECT_EQ(Device::isKeepScreenOn(), on);
    }
}

// ---- screen capture -----------------------------------------------------------------------------

struct Png {
    bool ok = false;
    unsigned width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

Png readPng(const std::string& path) {
    Png out;
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return out;
    img.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&img);
        return out;
    }
    out.ok = true;
    out.width = img.width;
    out.height = img.height;
    return out;
}

bool allPixels(const Png& png, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    for (size_t i = 0; i + 3 < png.rgba.size(); i += 4)
        if (png.rgba[i] != r || png.rgba[i + 1] != g || png.rgba[i + 2] != b || png.rgba[i + 3] != a) return false;
    return !png.rgba.empty();
}

TEST_F(FilesTest, CaptureWritesAWhitePngOfTheFrameSizeAfterTheNextStep) {
    director()->getOpenGLView()->setFrameSize(64, 48);
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    ScreenCapture::captureScreen("shot.png");
    EXPECT_FALSE(exists(writable + "shot.png"));
    step();
    Png png = readPng(writable + "shot.png");
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 64u);
    EXPECT_EQ(png.height, 48u);
    EXPECT_TRUE(allPixels(png, 255, 255, 255, 255));
    EXPECT_FALSE(exists(writable + "shot.png.tmp"));
    EXPECT_TRUE(consoleLines().empty());
}

TEST_F(FilesTest, EachCaptureReplacesTheFileAndReadersSeeThePreviousUntilThen) {
    director()->getOpenGLView()->setFrameSize(8, 4);
    uint8_t shade = 10;
    ScreenCapture::setFrameSource([&shade](int w, int h, std::vector<uint8_t>& rgba) {
        rgba.assign(size_t(w) * size_t(h) * 4, shade);
        return true;
    });
    const std::string path = tempDir() + "capture.png";
    ScreenCapture::captureScreen(path);
    step();
    EXPECT_TRUE(allPixels(readPng(path), 10, 10, 10, 10));
    shade = 200;
    ScreenCapture::captureScreen(path);
    EXPECT_TRUE(allPixels(readPng(path), 10, 10, 10, 10));
    step();
    EXPECT_TRUE(allPixels(readPng(path), 200, 200, 200, 200));
}

TEST_F(FilesTest, FailedCaptureLogsOneLine) {
    director()->getOpenGLView()->setFrameSize(8, 4);
    ScreenCapture::captureScreen(tempDir() + "no/such/folder/shot.png");
    step();
    EXPECT_EQ(consoleLines().size(), 1u);
    EXPECT_FALSE(exists(tempDir() + "no"));

    clearConsole();
    ScreenCapture::setFrameSource([](int, int, std::vector<uint8_t>&) { return false; });
    ScreenCapture::captureScreen("shot.png");
    step();
    EXPECT_EQ(consoleLines().size(), 1u);
    EXPECT_FALSE(exists(writable + "shot.png"));
}

}  // namespace
