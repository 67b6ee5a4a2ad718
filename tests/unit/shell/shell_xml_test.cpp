/*
 * Checks the XML text table with its lookups, format check and node handles, the decoder for
 * escaped Unicode characters, and the reading of property lists. Tests on the ShellXml fixture
 * write their files into a temporary folder that stands first on the search path, so a file put
 * there hides the packaged one of the same name. ZQXMLManager is a singleton that keeps the table
 * it read at its first use. A test that replaces the table therefore destroys the instance before
 * its first lookup and again at its end. Handles such as ZQXMLNode work on the manager's document,
 * so a change made through them is seen by later lookups and by saving.
 */
#include <gtest/gtest.h>
#include <string>
#include "BaseCore/ZQBTools/UnicodeManager.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/ZQConfigManager.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

// A resource folder of the test's own, in front of the packaged resources.
class ShellXml : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        res = tempDir() + "res/";
        files()->createDirectory(res);
        files()->addSearchPath(res, true);
    }
    eng::FileUtils* files() { return eng::FileUtils::getInstance(); }
    // Writes a file below the test's folder and creates the folders its name contains. For a name
    // without a slash, rfind gives npos, and adding 1 wraps to 0, so the folder part is empty and
    // the file goes straight into res. A failed ASSERT leaves only this helper, not the calling
    // test.
    void put(const std::string& name, const std::string& text) {
        files()->createDirectory(res + name.substr(0, name.rfind('/') + 1));
        ASSERT_TRUE(files()->writeStringToFile(text, res + name));
    }
    std::string res;
};

// Each entry stands for one rule of the lookup. The reference &#x4E2D; comes out as the three
// UTF-8 bytes E4 B8 AD. The entry "child" starts with an element instead of text, so its value is
// empty and "tail" is not found.
const char* const kTable =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<resources>\n"
    "  <Other>\n"
    "    <string>no name</string>\n"
    "    <string name=\"amp\">a &amp; b &#x4E2D;</string>\n"
    "    <string name=\"spaced\">  two\n lines  </string>\n"
    "    <b name=\"skipped\">other element</b>\n"
    "    <string name=\"dup\">first</string>\n"
    "    <string name=\"dup\">second</string>\n"
    "    <string name=\"child\"><i>x</i>tail</string>\n"
    "    <string name=\"empty\"></string>\n"
    "    <string name=\"mill\">%d万</string>\n"
    "    <string name=\"bad\">%s万</string>\n"
    "    <string name=\"two\">%s x%d</string>\n"
    "  </Other>\n"
    "  <Other>\n"
    "    <string name=\"later\">hidden</string>\n"
    "  </Other>\n"
    "</resources>\n";

TEST_F(ShellXml, LookupRules) {
    // The table in front of the packaged one: the singleton reads it at its first use.
    put("res/XML/ZQString.xml", kTable);
    // An instance left from earlier use would already hold the packaged table and never look at
    // the file just written.
    ZQXMLManager::destroyInstance();
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"amp", "a & b \xE4\xB8\xAD"},
        {"spaced", "  two\n lines  "},
        {"dup", "first"},
        {"child", ""},
        {"empty", ""},
        {"skipped", ""},   // an element of another name is passed over
        {"later", ""},     // only the first section of a name is searched
        {"mill", "%d万"},
        {"missing", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(texts->getZQStringFromXML(c.key, "Other"), c.text) << c.key;
    // The `string` without `name` stands first: it counts as the empty key, which is never looked up.
    EXPECT_EQ(texts->getZQStringFromXML("", "Other"), "");
    // Without this, the next user of the singleton would go on reading the test's table.
    ZQXMLManager::destroyInstance();
}

TEST_F(ShellXml, SingletonReadsThePackagedTable) {
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    EXPECT_EQ(texts->getZQStringFromXML("sure", "ButtonTxt"), "确定");
    EXPECT_FALSE(texts->getZQStringFromXML("c_charge_no_apple_menu", "ChargeLayer").empty());
    EXPECT_EQ(texts->getZQStringFromXML("", "ButtonTxt"), "");
    // Both the key and the section have to be given and to exist; whichever is missing, the answer
    // is the empty text.
    EXPECT_EQ(texts->getZQStringFromXML("sure", ""), "");
    EXPECT_EQ(texts->getZQStringFromXML("sure", "NoSuchSection"), "");
    EXPECT_EQ(texts->getZQStringFromXML("no_such_key", "ButtonTxt"), "");
    // A stack instance looks up in the singleton's table whatever it has loaded itself.
    put("other.xml", "<r><ButtonTxt><string name=\"sure\">mine</string></ButtonTxt></r>");
    ZQXMLManager other(res + "other.xml");
    EXPECT_EQ(other.getZQStringFromXML("sure", "ButtonTxt"), "确定");
}

TEST_F(ShellXml, BrokenDownloadedTableIsNamedInTheLog) {
    // A download cut short lies in front of the packaged table: the screens get empty captions
    // and the log says which file broke.
    put("res/XML/ZQString.xml", "<resources><ButtonTxt><string name=\"sure\">确定</string></ButtonTxt><Other>");
    ZQXMLManager::destroyInstance();
    // Cleared before the table is read, so that the line found below can only come from this load.
    clearConsole();
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    EXPECT_TRUE(consoleContains("res/XML/ZQString.xml is not well-formed XML")) << "no line names the broken table";
    // The ButtonTxt section is complete in the broken file, yet nothing of it is used: a document
    // that fails to parse is dropped as a whole.
    EXPECT_EQ(texts->getZQStringFromXML("sure", "ButtonTxt"), "");
    ZQXMLManager::destroyInstance();
}

TEST_F(ShellXml, SamePathIsParsedOnce) {
    put("once.xml", "<r><a/></r>");
    ZQXMLManager m(res + "once.xml");
    EXPECT_EQ(m.getXMLRootKeyValue(), "r");
    put("once.xml", "<changed/>");
    // The path equals the one already loaded, so the call returns true without opening the file,
    // and the root is still "r" although the file now holds "changed".
    EXPECT_TRUE(m.loadXMLFile(res + "once.xml"));
    EXPECT_EQ(m.getXMLRootKeyValue(), "r");
    ZQXMLManager missing(res + "missing.xml");
    // The root handle tells whether a document is there. The return value does not, since the next
    // call gives true for this path without any document.
    EXPECT_TRUE(missing.getXMLRootNode().isNULL());
    EXPECT_TRUE(missing.loadXMLFile(res + "missing.xml"));  // the same path, even after a failure
    // Built on another path, so that the load below meets a new one and really parses the file.
    // Its crossed tags make the load return false.
    ZQXMLManager broken(res + "x");
    put("broken.xml", "<a><b></a>");
    EXPECT_FALSE(broken.loadXMLFile(res + "broken.xml"));
}

TEST_F(ShellXml, NodeAndAttributeHandles) {
    put("n.xml", "<r a=\"12\" b=\"yes\" c=\"1.5\" d=\"x\"><k/></r>");
    ZQXMLManager m(res + "n.xml");
    ZQXMLNode root = m.getXMLRootNode();
    ZQXMLAttribute a = root.firstAttribute();
    EXPECT_EQ(a.getName(), "a");
    EXPECT_EQ(a.intValue(), 12);
    EXPECT_FALSE(a.next().boolValue());  // "yes" is not a bool
    EXPECT_FLOAT_EQ(root.firstAttribute("c").floatValue(), 1.5f);
    // An attribute that exists but holds no number gives 0, while a missing one gives -1, as the
    // checks on "zz" show.
    EXPECT_EQ(root.firstAttribute("d").intValue(), 0);
    ZQXMLAttribute none = root.firstAttribute("zz");
    EXPECT_TRUE(none.isNULL());
    EXPECT_EQ(none.intValue(), -1);
    EXPECT_DOUBLE_EQ(none.doubleValue(), -1.0);
    EXPECT_FALSE(none.boolValue());
    EXPECT_EQ(none.value(), "");

    ZQXMLNode k = root.findChildNode("k");
    // The new node goes behind the existing one although both have the same name, so each finds
    // the other as its neighbour in the next two checks.
    ZQXMLNode added = root.addChildNode("k");
    EXPECT_EQ(k.findSlibingNode("k").element(), added.element());
    EXPECT_EQ(added.preSlibingNode("k").element(), k.element());
    added.setAttributeValue("name", "v");
    added.setNodeValue("text");
    EXPECT_EQ(added.getNodeValue(), "text");
    added.deleteAttribute("name");
    EXPECT_EQ(added.getAttributeValue("name"), "");
    EXPECT_EQ(added.getAttributeValue(nullptr), "");
    // The new name also matters for the removal check: it looks for "m", which the first node,
    // still named "k", cannot satisfy.
    added.setNodeName("m");
    EXPECT_EQ(added.getNodeName(), "m");
    added.removeSelf();
    EXPECT_TRUE(root.findChildNode("m").isNULL());
    root.removeAllChildNode();
    EXPECT_TRUE(root.findChildNode("k").isNULL());

    // A handle without an element accepts the same calls as a real one: searching or adding gives
    // another null handle and reading gives the empty text. The last two calls have no result to
    // compare; the test only needs them to return.
    ZQXMLNode null;
    EXPECT_TRUE(null.findChildNode("x").isNULL());
    EXPECT_TRUE(null.addChildNode("x").isNULL());
    EXPECT_EQ(null.getNodeValue(), "");
    null.setAttributeValue("a", "b");
    null.removeSelf();
}

TEST_F(ShellXml, CreateAndSave) {
    ZQXMLManager m(res + "unused.xml");
    // A bare name is placed in the writable folder, where the second manager opens it below.
    ASSERT_TRUE(m.createXMLFile("made.xml", "root"));
    EXPECT_EQ(m.getXMLRootKeyValue(), "root");
    // The handle changes the document in memory only; the file gets the item with saveXMLFile.
    m.getXMLRootNode().addChildNode("item").setAttributeValue("id", "3");
    ASSERT_TRUE(m.saveXMLFile());
    ZQXMLManager again(files()->getWritablePath() + "made.xml");
    EXPECT_EQ(again.getXMLRootNode().findChildNode("item").getAttributeValue("id"), "3");
    EXPECT_TRUE(m.isXmlFileExist(files()->getWritablePath() + "made.xml"));
    // Missing folders are not created on the way, so creating a file below them fails.
    EXPECT_FALSE(m.createXMLFile(tempDir() + "no/such/folder/x.xml", "r"));
}

TEST_F(ShellXml, UserDefaultsForwarders) {
    ZQXMLManager* m = ZQXMLManager::getInstance();
    m->setDefaultXMLIntegerForKey("n", 4);
    m->setDefaultXMLStringForKey("s", "t");
    EXPECT_EQ(m->getDefaultXMLIntegerForKey("n"), 4);
    EXPECT_EQ(m->getDefaultXMLStringForKey("s"), "t");
    EXPECT_TRUE(m->getDefaultXMLBoolForKey("absent", true));
    EXPECT_EQ(m->getDefaultXMLFilePath(), eng::UserDefault::getXMLFilePath());
    // Drops the loaded defaults, so the value checked next has to come from the stored file and
    // not from memory.
    m->purgeSharedUserDefault();
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("n"), 4);  // re-read from its file
}

TEST(ShellFormatCheck, ConversionsAgainstArguments) {
    // Each letter in kinds stands for one argument: i for int, l for long, L for long long, f for
    // floating point and s for text. The number of conversions must equal the number of letters,
    // and l and L are not interchangeable even where both types have the same size. %c and %hd
    // take i because small integers are promoted to int in a variable argument list. %n, %* and
    // numbered arguments are refused whatever is passed. A width of 999 is accepted, but 9999 is
    // not.
    struct {
        const char* format;
        const char* kinds;
        bool fits;
    } cases[] = {
        {"%d万", "i", true},   {"%s万", "i", false},   {"%d", "", false},       {"plain", "", true},
        {"100%%", "", true},   {"%s x%d", "si", true}, {"%d x%s", "si", false}, {"%.1f亿", "f", true},
        {"%5.2lf", "f", true}, {"%lld", "L", true},    {"%ld", "L", false},     {"%ld", "l", true},
        {"%n", "i", false},    {"%*d", "ii", false},   {"%1$s", "s", false},    {"%d%d", "i", false},
        {"%-08x", "i", true},  {"%", "", false},       {"%hd", "i", true},      {"%c", "i", true},
        {"%p", "s", false},    {"%999d", "i", true},   {"%9999d", "i", false},  {"%.9999f", "f", false},
    };
    for (auto c : cases)
        EXPECT_EQ(ZQXMLManager::checkFormat(c.format, c.kinds), c.fits) << c.format << " / " << c.kinds;
}

TEST_F(ShellXml, FormattedTextsAreCheckedBeforeUse) {
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    // The packaged table: "%s x%d".
    EXPECT_EQ(texts->formatZQString("vip_txt_name_num", "VipLayer", "金币", 5), "金币 x5");
    // The value 2LL is a long long and does not fit %d, so the key is returned in place of the
    // text and named in the log.
    EXPECT_EQ(texts->formatZQString("vip_txt_name_num", "VipLayer", std::string("a"), 2LL), "vip_txt_name_num");
    EXPECT_TRUE(consoleContains("vip_txt_name_num"));
    clearConsole();
    EXPECT_EQ(texts->formatZQString("vip_txt_name_num", "VipLayer", 5, "金币"), "vip_txt_name_num");
    EXPECT_TRUE(consoleContains("does not fit"));
    EXPECT_EQ(texts->formatZQString("sure", "ButtonTxt"), "确定");
    // A missing entry gives the empty text, not its key, which is returned only for a format that
    // does not fit.
    EXPECT_EQ(texts->formatZQString("no_such_key", "ButtonTxt"), "");
}

// ---- Unicode table ----

TEST_F(ShellXml, UnicodeDecoder) {
    UnicodeManager decoder;
    EXPECT_TRUE(decoder.getXMLRootNode().isNULL());  // a default instance has no document
    EXPECT_EQ(decoder.getUnicodeStringValue("\\u4e00\\u4e01"), "\xE4\xB8\x80\xE4\xB8\x81");
    EXPECT_EQ(decoder.getUnicodeStringValue("no escape"), "");
    // Only the escaped characters reach the result; the letters around them are dropped.
    EXPECT_EQ(decoder.getUnicodeStringValue("a\\u4e00b"), "\xE4\xB8\x80");
    // The digits after the u are matched in lower case, so 4E00 is not recognised where 4e00 is.
    EXPECT_EQ(decoder.getUnicodeStringValue("\\u4E00"), "");
    EXPECT_EQ(decoder.getUnicodeStringValue("\\u3042"), "");
    EXPECT_EQ(decoder.getUnicodeStringValue("\\u4e2d\\u3042\\u4e00"), "\xE4\xB8\xAD");  // stops at 3040
    EXPECT_EQ(decoder.getUnicodeStringValue("\\u9fa5"), "\xE9\xBE\xA5");
    EXPECT_EQ(decoder.getUnicodeStringValue(""), "");
    EXPECT_EQ(decoder.getZQStringFromXML("4e00", ""), "");
    // One entry holds 48 bytes, as many as sixteen ideographs of three bytes. Decoding a single
    // escape gives three bytes, so the decoder picks one character out of an entry.
    EXPECT_EQ(decoder.getZQStringFromXML("4e00", "unicode").size(), 48u);
}

TEST_F(ShellXml, UnicodeTableMissing) {
    // Both the search paths and the resource root are moved away, or the decoder would still find
    // the packaged table.
    files()->setSearchPaths({});
    files()->setResourceRoot(tempDir() + "empty/");
    UnicodeManager decoder;
    EXPECT_EQ(decoder.getUnicodeStringValue("\\u4e00"), "");
}

// ---- configuration lookup ----

TEST_F(ShellXml, ConfigManagerTextValues) {
    put("c.plist",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>name</key><string>zq</string>"
        "<key>n</key><integer>3</integer></dict></plist>");
    ZQConfigManager* config = eng::createAutoreleased<ZQConfigManager>();
    EXPECT_EQ(config->getValue("name"), "");
    config->loadXML(res + "c.plist");
    EXPECT_EQ(config->getValue("name"), "zq");
    // An integer entry is returned as text too, so the caller converts it.
    EXPECT_EQ(config->getValue("n"), "3");
    EXPECT_EQ(config->getValue("missing"), "");
    EXPECT_EQ(config->getValue(""), "");
    // A load that fails also drops the values loaded before: "name" was "zq" a moment ago and is
    // now empty.
    config->loadXML(res + "none.plist");
    EXPECT_FALSE(config->isLoaded());
    EXPECT_EQ(config->getValue("name"), "");
}

}  // namespace
