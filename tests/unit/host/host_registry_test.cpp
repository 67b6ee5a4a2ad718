/*
 * Exercises the table that maps a class path, method name and signature to a handler, and the fake
 * that sits behind that table. Each test builds its own HostRegistry, adds handlers, calls through
 * the registry and reads the answer from a HostCallResult, whose found flag separates a miss from
 * an answer. Static calls go through call(), while instance calls first need an object, usually
 * taken from a static call. The FakeHost tests script answers instead of registering handlers,
 * then read back the recorded calls. A FakeHost holds a pointer to its registry, so the registry
 * is declared first and destroyed last.
 */
#include <gtest/gtest.h>
#include <sstream>
#include "FakeHost.h"
#include "HostClasses.h"
#include "HostRegistry.h"

using namespace host;

namespace {

const std::string kCls = kPlatformUtilsClass;

TEST(HostRegistry, HitNeedsClassMethodAndSignatureAllToMatch) {
    HostRegistry reg;
    // Counts handler runs, so the end of the test can show that the near misses ran nothing.
    int calls = 0;
    reg.registerStatic(kCls, "getBatteryPersent", "()I", [&](const HostArgs&) {
        ++calls;
        return HostValue(57);
    });
    HostCallResult hit = reg.call(kCls, "getBatteryPersent", "()I");
    EXPECT_TRUE(hit.found);
    EXPECT_EQ(hit.asInt(), 57);

    struct Miss {
        std::string cls, method, sig;
    };
    // Each entry spoils one part of the key: another class, a corrected spelling of the method, a
    // return type of J instead of I, and a trailing slash on the class path. Matching is therefore
    // exact, and the odd spelling "Persent" is part of the name.
    for (const Miss& m :
         {Miss{"com/zoqa/pmklq/utils/Other", "getBatteryPersent", "()I"}, Miss{kCls, "getBatteryPercent", "()I"},
          Miss{kCls, "getBatteryPersent", "()J"}, Miss{kCls + "/", "getBatteryPersent", "()I"}}) {
        HostCallResult r = reg.call(m.cls, m.method, m.sig);
        EXPECT_FALSE(r.found) << m.cls << " " << m.method << m.sig;
        // A miss reads as -1, which a handler could also return, so only found tells the two
        // apart.
        EXPECT_EQ(r.asInt(), -1);
    }
    EXPECT_EQ(calls, 1);
}

TEST(HostRegistry, LooksUpAtEveryCallNothingCached) {
    HostRegistry reg;
    // Calling before anything is registered matters: a registry that remembered this miss would
    // fail the "wifi" check below.
    EXPECT_FALSE(reg.call(kCls, "checkNetState", "()Ljava/lang/String;").found);
    reg.registerStatic(kCls, "checkNetState", "()Ljava/lang/String;",
                       [](const HostArgs&) { return HostValue("wifi"); });
    EXPECT_EQ(reg.call(kCls, "checkNetState", "()Ljava/lang/String;").asText(), "wifi");
    // Registering the same three-part key again replaces the handler, with no unregister in
    // between.
    reg.registerStatic(kCls, "checkNetState", "()Ljava/lang/String;", [](const HostArgs&) { return HostValue("4g"); });
    EXPECT_EQ(reg.call(kCls, "checkNetState", "()Ljava/lang/String;").asText(), "4g");
    reg.unregisterStatic(kCls, "checkNetState", "()Ljava/lang/String;");
    HostCallResult gone = reg.call(kCls, "checkNetState", "()Ljava/lang/String;");
    EXPECT_FALSE(gone.found);
    EXPECT_EQ(gone.asText(), "");
}

TEST(HostRegistry, PassesTypedArgumentsInOrder) {
    HostRegistry reg;
    // Filled by the handler and read after the call has returned, hence a copy of the arguments
    // rather than a reference to them.
    HostArgs seen;
    reg.registerStatic(kYunvaUtilsClass, "login", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                       [&](const HostArgs& args) {
                           seen = args;
                           return HostValue();
                       });
    HostCallResult r = reg.call(kYunvaUtilsClass, "login", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                                {"10086", "\xE5\xB0\x8F\xE6\x98\x8E", std::string("pw"), 1});
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.value.isVoid());
    // Fatal on purpose, because the checks below index up to seen[3].
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], HostValue("10086"));
    EXPECT_EQ(seen[1].textValue(), "\xE5\xB0\x8F\xE6\x98\x8E");
    EXPECT_EQ(seen[2], HostValue("pw"));
    EXPECT_EQ(seen[3], HostValue(1));
    // Equality compares the kind as well as the value: int 1 is not bool true.
    EXPECT_FALSE(seen[3] == HostValue(true));
}

// What a caller reads from each kind of answer, and from a miss.
TEST(HostRegistry, TypedResultsAndDefaults) {
    // One row gives a handler's answer and what the three readers must make of it. When found is
    // false no handler is registered and value goes unused.
    struct Case {
        const char* name;
        bool found;
        HostValue value;
        int32_t asInt;
        bool asBool;
        std::string asText;
    };
    // A reader answers only for its own kind and otherwise gives its default: -1, false or "". So
    // bool true reads as -1 through asInt, not 1, and int 42 reads as false through asBool. A
    // miss, a void answer and a null string look alike to all three readers.
    const Case cases[] = {
        {"miss", false, HostValue(), -1, false, ""},
        {"void", true, HostValue(), -1, false, ""},
        {"int", true, HostValue(42), 42, false, ""},
        {"negative int", true, HostValue(-7), -7, false, ""},
        {"bool true", true, HostValue(true), -1, true, ""},
        {"bool false", true, HostValue(false), -1, false, ""},
        {"string object", true, HostValue("2024-03-05"), -1, false, "2024-03-05"},
        {"empty string", true, HostValue(""), -1, false, ""},
        {"null string", true, HostValue(static_cast<const char*>(nullptr)), -1, false, ""},
        {"null object", true, HostValue::null(), -1, false, ""},
        {"other object", true, HostValue::newObject(), -1, false, ""},
    };
    for (const Case& c : cases) {
        // A new registry for each row keeps an earlier handler from turning the miss row into a
        // hit.
        HostRegistry reg;
        if (c.found)
            reg.registerStatic(kCls, "m", "()Ljava/lang/Object;", [v = c.value](const HostArgs&) { return v; });
        HostCallResult r = reg.call(kCls, "m", "()Ljava/lang/Object;");
        EXPECT_EQ(r.found, c.found) << c.name;
        EXPECT_EQ(r.asInt(), c.asInt) << c.name;
        EXPECT_EQ(r.asBool(), c.asBool) << c.name;
        EXPECT_EQ(r.asText(), c.asText) << c.name;
    }
}

TEST(HostRegistry, InstanceCallsNeedAnObject) {
    HostRegistry reg;
    HostValue voice = HostValue::newObject();
    const void* seenObject = nullptr;
    reg.registerStatic(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;", [&](const HostArgs&) { return voice; });
    reg.registerInstance(kYunvaUtilsClass, "isPausePlayAudio", "()Z", [&](const HostValue& obj, const HostArgs&) {
        // Keeps the handle so that the test can check that the handler got the very object
        // getObject returned, not just some object.
        seenObject = obj.objectHandle();
        return HostValue(true);
    });

    HostValue obj = reg.call(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;").asObject();
    ASSERT_TRUE(obj.isObject());
    HostCallResult r = reg.callInstance(obj, kYunvaUtilsClass, "isPausePlayAudio", "()Z");
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.asBool());
    EXPECT_EQ(seenObject, voice.objectHandle());

    // A static method is not an instance method of the same name.
    EXPECT_FALSE(reg.call(kYunvaUtilsClass, "isPausePlayAudio", "()Z").found);
    // A null object (getObject answered null, or is missing) makes the call a miss.
    for (const HostValue& none : {HostValue::null(), HostValue(), HostValue::object(nullptr), HostValue("text")}) {
        // The handler is still registered here, so the receiver alone causes the miss. The four
        // receivers are a null object, a void value, an object with a null handle, and a text.
        HostCallResult miss = reg.callInstance(none, kYunvaUtilsClass, "isPausePlayAudio", "()Z");
        EXPECT_FALSE(miss.found) << describe(none);
        EXPECT_FALSE(miss.asBool());
    }
    reg.unregisterStatic(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;");
    // A missing getObject yields a null object, so a caller may chain it straight into
    // callInstance and gets a miss.
    EXPECT_TRUE(reg.call(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;").asObject().isNull());
}

TEST(HostRegistry, HandlerMayUseTheRegistry) {
    HostRegistry reg;
    // The handler changes the registry and calls into it while it is itself running. A registry
    // that held a non-recursive lock across the handler would hang here. The inner call gives 2
    // and the outer adds 1, hence 3.
    reg.registerStatic(kCls, "outer", "()I", [&](const HostArgs&) {
        reg.registerStatic(kCls, "inner", "()I", [](const HostArgs&) { return HostValue(2); });
        return HostValue(reg.call(kCls, "inner", "()I").asInt() + 1);
    });
    EXPECT_EQ(reg.call(kCls, "outer", "()I").asInt(), 3);
}

TEST(HostRegistry, ClearLeavesAHostWithoutClasses) {
    HostRegistry reg;
    reg.registerStatic(kCls, "a", "()V", [](const HostArgs&) { return HostValue(); });
    reg.registerInstance(kCls, "b", "()V", [](const HostValue&, const HostArgs&) { return HostValue(); });
    // Static and instance handlers share one count: 1 + 1.
    EXPECT_EQ(reg.handlerCount(), 2u);
    reg.clear();
    EXPECT_EQ(reg.handlerCount(), 0u);
    EXPECT_FALSE(reg.call(kCls, "a", "()V").found);
    // Uses a real object, so the miss comes from clear() and not from a null receiver.
    EXPECT_FALSE(reg.callInstance(HostValue::newObject(), kCls, "b", "()V").found);
}

TEST(FakeHost, EmptyFakeMissesEverythingAndRecordsIt) {
    HostRegistry reg;
    // With no script the fake answers nothing, yet it still sees and records the calls that the
    // registry cannot resolve.
    FakeHost fake(&reg);
    EXPECT_FALSE(
        reg.call(kCls, "getLocalDate", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Object;", {"yyyy", "0"})
            .found);
    EXPECT_FALSE(reg.call(kGooglePlayBillingClass, "isSupported", "()Z").found);
    ASSERT_EQ(fake.calls().size(), 2u);
    EXPECT_EQ(fake.calls()[0].method, "getLocalDate");
    EXPECT_EQ(fake.calls()[0].args, (HostArgs{"yyyy", "0"}));
    EXPECT_FALSE(fake.calls()[0].found);
    EXPECT_EQ(fake.calls()[1].classPath, kGooglePlayBillingClass);
}

TEST(FakeHost, AnswersFromItsScriptInOrderLastOneStays) {
    HostRegistry reg;
    FakeHost fake(&reg);
    // Answers for one key queue up. The first call takes 1, the second takes 3, and the third gets
    // 3 again because the last answer is not used up.
    fake.answer(kCls, "getNetStatus", "()I", 1);
    fake.answer(kCls, "getNetStatus", "()I", 3);
    EXPECT_EQ(reg.call(kCls, "getNetStatus", "()I").asInt(), 1);
    EXPECT_EQ(reg.call(kCls, "getNetStatus", "()I").asInt(), 3);
    EXPECT_EQ(reg.call(kCls, "getNetStatus", "()I").asInt(), 3);
    // Scripted later is found at the next call.
    EXPECT_FALSE(reg.call(kPayToolClass, "pay", "(Ljava/lang/String;Ljava/lang/String;)V", {"{}", "o"}).found);
    // A void answer still counts as found, which is how a scripted V method differs from a missing
    // one.
    fake.answer(kPayToolClass, "pay", "(Ljava/lang/String;Ljava/lang/String;)V", HostValue());
    EXPECT_TRUE(reg.call(kPayToolClass, "pay", "(Ljava/lang/String;Ljava/lang/String;)V", {"{}", "o"}).found);
    // Computes the answer from the arguments at call time: "1" becomes "$1".
    fake.answerWith(kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                    [](const HostArgs& a) { return HostValue("$" + a.at(0).textValue()); });
    EXPECT_EQ(
        reg.call(kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;", {"1"}).asText(),
        "$1");
    // Drops the script but not the record: the count below is 4, three answered calls plus the
    // miss after this line.
    fake.forget(kCls, "getNetStatus", "()I");
    EXPECT_FALSE(reg.call(kCls, "getNetStatus", "()I").found);
    EXPECT_EQ(fake.countOf(kCls, "getNetStatus"), 4u);
    EXPECT_EQ(fake.callsOf("pay").size(), 2u);
}

TEST(FakeHost, ScriptsTheVoiceObjectAndItsInstanceMethods) {
    HostRegistry reg;
    FakeHost fake(&reg);
    fake.answer(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;", HostValue::newObject());
    // The same answer() serves static and instance methods; the kind of call is noted in the
    // record.
    fake.answer(kYunvaUtilsClass, "mic", "()V", HostValue());
    HostValue obj = reg.call(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;").asObject();
    EXPECT_TRUE(reg.callInstance(obj, kYunvaUtilsClass, "mic", "()V").found);
    EXPECT_FALSE(reg.callInstance(obj, kYunvaUtilsClass, "unMic", "()V").found);
    EXPECT_FALSE(reg.callInstance(HostValue::null(), kYunvaUtilsClass, "mic", "()V").found);
    // The null-object call never reaches the host.
    ASSERT_EQ(fake.calls().size(), 3u);
    // Index 0 is getObject, 1 is mic and 2 is the unscripted unMic, which is recorded although it
    // missed.
    EXPECT_TRUE(fake.calls()[1].instance);
    EXPECT_TRUE(fake.calls()[1].found);
    EXPECT_FALSE(fake.calls()[2].found);
}

TEST(FakeHost, RegisteredHandlersComeFirstAndTheFakeLeavesCleanly) {
    HostRegistry reg;
    reg.registerStatic(kCls, "getBatteryPersent", "()I", [](const HostArgs&) { return HostValue(100); });
    {
        // The inner scope ends the fake's life while the registry goes on.
        FakeHost fake(&reg);
        fake.answer(kCls, "getBatteryPersent", "()I", 5);
        EXPECT_EQ(reg.call(kCls, "getBatteryPersent", "()I").asInt(), 100);
        // A call answered by a registered handler bypasses the fake, so it is neither answered
        // with 5 nor recorded.
        EXPECT_TRUE(fake.calls().empty());
        fake.answer(kCls, "getNetStatus", "()I", 2);
        EXPECT_EQ(reg.call(kCls, "getNetStatus", "()I").asInt(), 2);
    }
    // The script went away with the fake, so the registry must not still be asking it.
    EXPECT_FALSE(reg.call(kCls, "getNetStatus", "()I").found);
}

TEST(FakeHost, PrintedRecordsShowTextsOnlyByLength) {
    HostRegistry reg;
    FakeHost fake(&reg);
    reg.call(kYunvaUtilsClass, "login", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
             {"10086", "nick", "roomSecret77", 1});
    ASSERT_EQ(fake.calls().size(), 1u);
    std::ostringstream printed;
    PrintTo(fake.calls()[0], &printed);
    // Joins three ways of printing, the PrintTo hook, toString() and gtest's own printer for the
    // argument list, so one search covers them all.
    std::string text = printed.str() + fake.calls()[0].toString() + ::testing::PrintToString(fake.calls()[0].args);
    EXPECT_EQ(text.find("roomSecret77"), std::string::npos) << text;
    EXPECT_NE(text.find("login"), std::string::npos);
    // The third argument has 12 characters and shows as its length only, while the int argument is
    // printed by value.
    EXPECT_NE(text.find("text of 12 bytes"), std::string::npos);
    EXPECT_NE(text.find("int 1"), std::string::npos);
}

}  // namespace
