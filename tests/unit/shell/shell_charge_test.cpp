/*
 * Follows a purchase through the charge bridge and checks both of its outward sides: the frames
 * queued for the game server and the calls made into the host platform. An item enters through
 * requestOrder, which selects it and sends an order request; afterOrder passes the item's JSON and
 * the order text to the host's pay method; the returned pay code becomes a report frame. These
 * steps share one selected item held by the PlantformChargeUtils singleton, so their order
 * matters. The fixture supplies a recording host and fixed user and configuration values that
 * reappear in the expected bytes.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Control/Data/QVChargeData.h"
#include "Control/Data/UserData.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "FakeHost.h"
#include "HostClasses.h"
#include "base/Configuration.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"
#include "unit/shell/ShellFrames.h"

using namespace host;

namespace {

// JNI signature for a method taking two strings and returning nothing. The fake looks methods up
// by class, name and signature together, so answer and forget must both be given this same text.
const char* const kPaySig = "(Ljava/lang/String;Ljava/lang/String;)V";

// A connection object without a connection: requests are written into its send buffer and the
// test reads the last one; the host is a recording fake.
class ShellCharge : public test::EngineFixture {
protected:
    // The registry is emptied before the fake is made, so nothing from an earlier test stays
    // registered. The socket is asserted here because the frame checks depend on it. The user ID
    // has four different bytes, so a swapped byte order would show up in the frames.
    void SetUp() override {
        EngineFixture::SetUp();
        HostRegistry::getInstance()->clear();
        fake.reset(new FakeHost());
        // An empty HostValue serves as the result of a void method. Registering it is what makes
        // pay callable; a test that needs a host without the pay tool takes it away again with
        // forget.
        fake->answer(kPayToolClass, "pay", kPaySig, HostValue());
        test::openUnconnectedCapture();
        ASSERT_NE(ZQNetWorkManager::getInstance()->getCurSocket(), nullptr);
        UserData::getInstance()->setUserID(0x01020304);
        // This 9 is the 16-bit field in both the order and the report frame. It is separate from
        // the item's own SP of 7, which the order carries as a 32-bit value.
        eng::Configuration::getInstance()->setValue("game.sp", eng::Value(9));
    }
    void TearDown() override {
        fake.reset();
        HostRegistry::getInstance()->clear();
        EngineFixture::TearDown();
    }

    // Builds an item whose values are mostly distinct, so a mixed-up field is likely to change the
    // result. The quotes, backslash and newline exercise JSON escaping. The item is autoreleased:
    // it lives until the pool is cleared unless something retains it. The user ID is left unset,
    // because requestOrder fills it in.
    static QVChargeData* item(int itemId, int magicNum = 0) {
        QVChargeData* d = eng::createAutoreleased<QVChargeData>();
        d->setMenuId(3);
        d->setItemId(itemId);
        d->setName("60万金币");
        d->setHot(1);
        d->setCashType(2);
        d->setChargeType(19);
        d->setToUser(0);
        d->setSendTo("to \"you\"");
        d->setMenuData("gp.gold.60");
        d->setCommand("cmd\\1");
        d->setMoney(600);
        d->setSP(7);
        d->setSPServiceId(-5);
        d->setCash(600000);
        d->setDonateCash(50000);
        d->setMenuKey("key/1");
        d->setDescripition1("d1\n");
        d->setDescripition2("");
        d->setDescripition3("d3");
        d->setConfirm(1);
        d->setSmsType(0);
        d->setSmsOrder("");
        d->setMenuType(4);
        d->setTMagicId(0);
        d->setMagicNum(magicNum);
        d->setPosition(6);
        d->setIcon("icon.png");
        d->setDisplayMoney(6);
        // The reward lists run in parallel, one entry per index. With magicNum 2 they hold IDs
        // 1000 and 1001, counts 1 and 2, and FIDs 20 and 21.
        for (int i = 0; i < magicNum; ++i) {
            d->getMagicIds().push_back(1000 + i);
            d->getMagicNames().push_back("道具" + std::to_string(i));
            d->getMagicCounts().push_back(i + 1);
            d->getMagicFIDs().push_back(20 + i);
            d->getMagicPicInfos().push_back("p.png");
        }
        return d;
    }

    // Builds the expected report frame. The texts are in wire order, not in pay code order: for
    // "success,A,B,C,D" the arguments are B, D, the result 0, then C and A. Unlike the order
    // frame, it has no closing byte after the last text.
    static std::vector<uint8_t> report(int itemId, const std::string& a, const std::string& b, int result,
                                       const std::string& c, const std::string& d) {
        return ExpectedFrame(100, 1, 18)
            .i32(0x01020304)
            .i32(itemId)
            .i32(0)
            .i8(0)
            .str(a)
            .str(b)
            .i16(9)
            .i32(result)
            .str(c)
            .str(d)
            .bytes;
    }

    std::unique_ptr<FakeHost> fake;
};

// The whole string is compared, so key order and escaping count as much as the values. The icon,
// position, display money and picture infos set on the item do not appear in the text.
TEST_F(ShellCharge, JsonDescriptionByteForByte) {
    PlantformChargeUtils* bridge = PlantformChargeUtils::getInstance();
    QVChargeData* d = item(42, 2);
    // The writer is called without a preceding requestOrder, so the ID has to be set by hand.
    // 0x01020304 is printed in decimal as 16909060.
    d->setUserId(0x01020304);
    EXPECT_EQ(bridge->writeJsonValus(d),
              "{\"m_menuID\":3,\"m_itemID\":42,\"m_menuName\":\"60万金币\",\"m_menuHot\":1,\"m_menuCashType\":2,"
              "\"m_menuChargeType\":19,\"m_menuToUser\":0,\"m_menuSendTo\":\"to \\\"you\\\"\","
              "\"m_menuData\":\"gp.gold.60\",\"m_menuCommond\":\"cmd\\\\1\",\"m_menuMoney\":600,\"m_menuSp\":7,"
              "\"m_menuSpServiceID\":-5,\"m_menuCash\":600000,\"m_menuDonateCash\":50000,\"m_menuKey\":\"key/1\","
              "\"m_menuDescription1\":\"d1\\n\",\"m_menuDescription2\":\"\",\"m_menuDescription3\":\"d3\","
              "\"m_menuConfirm\":1,\"m_menuSmsType\":0,\"m_menuSmsOrder\":\"\",\"m_menuType\":4,\"m_menuTMagicID\":0,"
              "\"m_menuMagicNum\":2,\"m_menuUserId\":16909060,\"m_menuMagics\":["
              "{\"m_menuMagicID\":1000,\"m_menuMagicName\":\"道具0\",\"m_menuMagicCount\":1,\"m_menuMagicFID\":20},"
              "{\"m_menuMagicID\":1001,\"m_menuMagicName\":\"道具1\",\"m_menuMagicCount\":2,\"m_menuMagicFID\":21}]}");
}

TEST_F(ShellCharge, RewardListsAreWrittenOnlyAsFarAsTheyGo) {
    PlantformChargeUtils* bridge = PlantformChargeUtils::getInstance();
    std::string none = bridge->writeJsonValus(item(1, 0));
    EXPECT_NE(none.find("\"m_menuMagics\":[]}"), std::string::npos);
    QVChargeData* shortLists = item(1, 2);
    // The count is written as it stands, 5, while the array ends after the second entry, whose FID
    // is 21. The writer must be bounded by the list sizes and not by the count alone.
    shortLists->setMagicNum(5);  // the lists hold two
    std::string json = bridge->writeJsonValus(shortLists);
    EXPECT_NE(json.find("\"m_menuMagicNum\":5"), std::string::npos);
    EXPECT_NE(json.find("\"m_menuMagicFID\":21}]}"), std::string::npos);
    QVChargeData* negative = item(1, 0);
    // A negative count must give an empty array, just as zero does.
    negative->setMagicNum(-3);
    EXPECT_NE(bridge->writeJsonValus(negative).find("\"m_menuMagics\":[]}"), std::string::npos);
}

TEST_F(ShellCharge, OrderThenPayThenReport) {
    PlantformChargeUtils* bridge = PlantformChargeUtils::getInstance();
    QVChargeData* d = item(42);
    // Ordering does three things at once: it selects the item, stamps the current user's ID on it
    // and sends the frame. The frame holds the item's menu ID 3 and SP 7 and ends in the byte 6.
    bridge->requestOrder(d);
    EXPECT_EQ(bridge->getSelectedMenuData(), d);
    EXPECT_EQ(d->getUserId(), 0x01020304);
    EXPECT_EQ(lastRequest(), ExpectedFrame(100, 1, 18)
                                 .i32(0x01020304)
                                 .i32(42)
                                 .i32(0)
                                 .i8(3)
                                 .str("")
                                 .str("")
                                 .i16(9)
                                 .i32(7)
                                 .str("")
                                 .str("")
                                 .i8(6)
                                 .bytes);
    EXPECT_TRUE(consoleContains("getChargeType---->>19"));
    EXPECT_TRUE(consoleContains("---->>google charge"));

    // The item outlives the window that offered it.
    eng::AutoreleasePool::getInstance()->clear();
    // Clearing the pool drops the autorelease reference. The one left belongs to the selection,
    // and without it the following steps would use a destroyed item.
    EXPECT_EQ(d->getReferenceCount(), 1u);

    bridge->afterOrder("ORDER-123");
    std::vector<HostCall> pays = fake->callsOf("pay");
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0].classPath, kPayToolClass);
    ASSERT_EQ(pays[0].args.size(), 2u);
    // The JSON is produced again from the same item, so this also shows that nothing changed the
    // item between the order and the payment.
    EXPECT_EQ(pays[0].args[0].textValue(), bridge->writeJsonValus(d));
    EXPECT_EQ(pays[0].args[1].textValue(), "ORDER-123");

    // The code is split at commas: B becomes the first text, C the third and A the last, while the
    // second stays empty because there is no fifth part.
    bridge->afterPayAction("success,A,B,C");
    EXPECT_EQ(lastRequest(), report(42, "B", "", 0, "C", "A"));
    EXPECT_EQ(bridge->getSelectedMenuData(), d);  // stays selected
    // The order text goes to the host but must not appear in any console line.
    for (const std::string& l : consoleLines()) EXPECT_EQ(l.find("ORDER-123"), std::string::npos) << l;
}

// At least four parts are needed; with fewer, the report carries -1 and empty texts. The first
// part must match "success" in exact case to give 0, and other words give 1. A fifth part fills
// the second text, and a sixth is ignored.
TEST_F(ShellCharge, PayCodeTable) {
    struct {
        const char* code;
        std::vector<uint8_t> frame;
    } cases[] = {
        {"success,A,B,C", report(8, "B", "", 0, "C", "A")},
        {"fail,A,B,C,D", report(8, "B", "D", 1, "C", "A")},
        {"success,A,B,C,D,E", report(8, "B", "D", 0, "C", "A")},
        {"Success,A,B,C", report(8, "B", "", 1, "C", "A")},
        {"success,A,B", report(8, "", "", -1, "", "")},
        {"success,A,B,C,", report(8, "B", "", 0, "C", "A")},  // the empty last part is dropped
    };
    PlantformChargeUtils* bridge = PlantformChargeUtils::getInstance();
    // Selecting the item directly skips the order, and the report still carries the user ID. One
    // selection serves every row, because reporting does not clear it.
    bridge->setSelectedMenuData(item(8));
    for (auto& c : cases) {
        bridge->reportAfterCharge(c.code);
        EXPECT_EQ(lastRequest(), c.frame) << c.code;
    }
}

TEST_F(ShellCharge, NothingWithoutASelectedItemOrACode) {
    PlantformChargeUtils* bridge = PlantformChargeUtils::getInstance();
    // Whatever the buffer holds now is the reference; an unchanged last request means that nothing
    // new was sent.
    std::vector<uint8_t> before = lastRequest();
    bridge->afterOrder("ORDER");
    bridge->reportAfterCharge("success,A,B,C");
    EXPECT_EQ(fake->countOf(kPayToolClass, "pay"), 0u);
    EXPECT_EQ(lastRequest(), before);
    // With an item now selected, the empty code alone must be enough to stop the report.
    bridge->setSelectedMenuData(item(8));
    bridge->reportAfterCharge("");
    EXPECT_EQ(lastRequest(), before);
}

// The selection is a single slot and a reply does not name its item. The second order replaces the
// first selection, so replies O1 and O2 both pay with the JSON of item 2.
TEST_F(ShellCharge, TwoOrdersBeforeOneReplyPayForTheSecondItem) {
    PlantformChargeUtils* bridge = PlantformChargeUtils::getInstance();
    QVChargeData* first = item(1);
    QVChargeData* second = item(2);
    bridge->requestOrder(first);
    bridge->requestOrder(second);
    bridge->afterOrder("O1");
    bridge->afterOrder("O2");
    std::vector<HostCall> pays = fake->callsOf("pay");
    ASSERT_EQ(pays.size(), 2u);
    EXPECT_EQ(pays[0].args[0].textValue(), bridge->writeJsonValus(second));
    EXPECT_EQ(pays[1].args[0].textValue(), bridge->writeJsonValus(second));
}

TEST_F(ShellCharge, HostWithoutThePayToolOrBilling) {
    fake->forget(kPayToolClass, "pay", kPaySig);
    PlantformChargeUtils* bridge = PlantformChargeUtils::getInstance();
    bridge->requestOrder(item(1));
    // requestOrder writes console lines of its own; they are cleared so that the emptiness check
    // covers afterOrder alone.
    clearConsole();
    bridge->afterOrder("O1");
    EXPECT_TRUE(consoleLines().empty());  // no pay data of the item, no order, no miss line
    EXPECT_FALSE(consoleContains("JNI CALL"));
    // The billing queries differ from pay: a method missing on the host leaves a console line and
    // yields false or an empty text.
    EXPECT_FALSE(bridge->isSupported());
    EXPECT_TRUE(consoleContains("JNI CALL isSupported but not found this method"));
    EXPECT_EQ(bridge->getPriceInfo("gp.gold.60"), "");
    EXPECT_TRUE(consoleContains("JNI CALL getPriceInfo but not found this method"));
    EXPECT_EQ(bridge->getSkuDetails("x"), "");
    EXPECT_TRUE(consoleContains("JNI CALL getSkuDetails but not found this method"));
    bridge->getLocation();
    EXPECT_TRUE(consoleContains("JNI CALL getLocation but not found this method"));
    // An answer added later takes effect at once, so the earlier miss is not remembered by the
    // bridge.
    fake->answer(kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;", HostValue("$0.99"));
    EXPECT_EQ(bridge->getPriceInfo("gp.gold.60"), "$0.99");
    ASSERT_FALSE(fake->callsOf("getPriceInfo").empty());
    EXPECT_EQ(fake->callsOf("getPriceInfo").back().args, (HostArgs{HostValue("gp.gold.60")}));
}

}  // namespace
