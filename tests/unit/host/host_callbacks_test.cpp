/*
 * Calls the native entry functions as the Java side would and checks how their effects reach the
 * handlers set in NativeCallbacks. An entry only queues its effect on the director; the next
 * step() runs it on the stepping thread, and the handler is looked up at that moment. The fixture
 * records effects as text in events, to be compared with kEveryEffect. Handlers are global and
 * capture the fixture, so they are cleared before and after each test.
 */
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include "FakeHost.h"
#include "NativeCallbacks.h"
#include "NativeEntries.h"
#include "support/EngineFixture.h"

using namespace host;

namespace {

class NativeEntryTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Handlers are shared by the whole process, so one set elsewhere could otherwise receive
        // this test's effects.
        NativeCallbacks::clearAll();
        director();  // the queue the entries post to
    }
    void TearDown() override {
        // The handlers hold a pointer to this fixture, so they must be gone before it is
        // destroyed.
        NativeCallbacks::clearAll();
        EngineFixture::TearDown();
    }

    // Every handler appends what it got to `events`.
    void recordAll() {
        NativeCallbacks::setReturnPayCode([this](const std::string& s) { events.push_back("returnPayCode " + s); });
        NativeCallbacks::setShowProTips([this](const std::string& s) { events.push_back("showProTips " + s); });
        // Records the first and the fourth to sixth of the texts passed by callEveryEntry(), plus
        // the last and the three numbers. That is enough to show an argument that slipped to a
        // neighbouring place around the numbers.
        NativeCallbacks::setGetDeviceBaseInfoCallBack([this](const DeviceBaseInfo& d) {
            events.push_back("device " + d.t1 + "|" + d.t4 + "|" + std::to_string(d.n1) + "," + std::to_string(d.n2) +
                             "," + std::to_string(d.n3) + "|" + d.t5 + "|" + d.t10);
        });
        NativeCallbacks::setSendLocationInfo(
            [this](const std::string& p, const std::string& c, const std::string& n, const std::string& k) {
                events.push_back("location " + p + "," + c + "," + n + "," + k);
            });
        NativeCallbacks::setSendNoticeInfo([this] { events.push_back("sendNoticeInfo"); });
        NativeCallbacks::setSendFANNoticeInfo([this] { events.push_back("sendFANNoticeInfo"); });
        NativeCallbacks::setOpenBGM([this] { events.push_back("openBGM"); });
        NativeCallbacks::setPauseBGM([this] { events.push_back("pauseBGM"); });
        NativeCallbacks::setSetFBEmail([this](const std::string& s) { events.push_back("setFBEmail " + s); });
        NativeCallbacks::setSetFBName([this](const std::string& s) { events.push_back("setFBName " + s); });
        NativeCallbacks::setSendFBLogin([this](const std::string& id, const std::string& tok) {
            events.push_back("sendFBLogin " + id + ":" + tok);
        });
    }

    // Static and free of fixture state, so it can run on another thread without touching events.
    static void callEveryEntry() {
        Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode("success,A,B,C");
        Java_com_zoqa_pmklq_sdk_PayTool_showProTips("tip");
        // Four texts, three numbers and six more texts follow the leading null. The distinct
        // values T1 to T10 let a swapped argument show in the recorded line.
        Java_com_zoqa_pmklq_utils_PlatformUtils_getDeviceBaseInfoCallBack(nullptr, "T1", "T2", "T3", "T4", 1, 2, 3,
                                                                          "T5", "T6", "T7", "T8", "T9", "T10");
        Java_com_zoqa_pmklq_sdk_GoogleLocationManger_sendLocationInfo("GD", "SZ", "CN", "86");
        Java_com_zoqa_pmklq_sdk_AppLovinHelper_sendNoticeInfo();
        Java_com_zoqa_pmklq_sdk_FANHelper_sendFANNoticeInfo();
        Java_com_zoqa_pmklq_AppActivity_openBGM();
        Java_com_zoqa_pmklq_AppActivity_pauseBGM();
        Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBEmail("a@b.c");
        Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBName("Name");
        Java_com_zoqa_pmklq_sdk_FacebookHelper_sendFBLogin("77", "tok");
    }

    // Must list the effects in the order of callEveryEntry(). A new entry needs a handler in
    // recordAll(), a call there and a line here, or the comparisons and the pending count
    // disagree.
    const std::vector<std::string> kEveryEffect = {"returnPayCode success,A,B,C",
                                                   "showProTips tip",
                                                   "device T1|T4|1,2,3|T5|T10",
                                                   "location GD,SZ,CN,86",
                                                   "sendNoticeInfo",
                                                   "sendFANNoticeInfo",
                                                   "openBGM",
                                                   "pauseBGM",
                                                   "setFBEmail a@b.c",
                                                   "setFBName Name",
                                                   "sendFBLogin 77:tok"};

    std::vector<std::string> events;
};

TEST_F(NativeEntryTest, EffectsWaitForTheNextStepAndRunInCallOrder) {
    recordAll();
    callEveryEntry();
    EXPECT_TRUE(events.empty());
    // Each entry queues exactly one call, and nothing has run yet.
    EXPECT_EQ(director()->pendingMainThreadCount(), kEveryEffect.size());
    step();
    EXPECT_EQ(events, kEveryEffect);
    // A second step must add nothing, which shows that effects leave the queue when they run.
    step();
    EXPECT_EQ(events.size(), kEveryEffect.size());
}

TEST_F(NativeEntryTest, EntriesFromAnotherThreadChangeNothingThere) {
    recordAll();
    std::thread::id hostThread, effectThread;
    // Replaces the handler from recordAll(). It writes the same text, so the full comparison still
    // holds, and also notes which thread runs it.
    NativeCallbacks::setReturnPayCode([&](const std::string& code) {
        effectThread = std::this_thread::get_id();
        events.push_back("returnPayCode " + code);
    });
    // The checks that follow read hostThread and the queue at once, so the test needs this call to
    // return only when the other thread is done.
    FakeHost::onOtherThread([&] {
        hostThread = std::this_thread::get_id();
        callEveryEntry();
    });
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_EQ(events, kEveryEffect);
    // The effect runs on the thread that called step(), not on the one that called the entry.
    EXPECT_EQ(effectThread, std::this_thread::get_id());
    EXPECT_NE(effectThread, hostThread);
}

TEST_F(NativeEntryTest, CallOrderHoldsAcrossThreads) {
    recordAll();
    Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode("1");
    FakeHost::onOtherThread([] { Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode("2"); });
    Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode("3");
    FakeHost::onOtherThread([] {
        // The temporary string ends with the statement, long before step(), so the entry has to
        // copy its text.
        for (int i = 4; i <= 6; ++i) Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode(std::to_string(i).c_str());
    });
    step();
    // One queue serves all threads, so the effects run in the order of the calls and are not
    // grouped by thread.
    EXPECT_EQ(events, (std::vector<std::string>{"returnPayCode 1", "returnPayCode 2", "returnPayCode 3",
                                                "returnPayCode 4", "returnPayCode 5", "returnPayCode 6"}));
}

TEST_F(NativeEntryTest, ArgumentsAreCopiedAtTheCall) {
    recordAll();
    std::string code = "success,1,2,3";
    Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode(code.c_str());
    // Overwrites the characters in place with the same length, so a kept pointer would show x's at
    // the step; the longer text after it may also move the buffer.
    code.assign(code.size(), 'x');
    code = "overwritten and longer than before";
    // Null arguments arrive as empty strings, which leaves just the colon between the two login
    // parts.
    Java_com_zoqa_pmklq_sdk_FacebookHelper_sendFBLogin(nullptr, nullptr);
    Java_com_zoqa_pmklq_sdk_PayTool_showProTips(nullptr);
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"returnPayCode success,1,2,3", "sendFBLogin :", "showProTips "}));
}

TEST_F(NativeEntryTest, WithoutAHandlerTheEffectIsDropped) {
    NativeCallbacks::setOpenBGM([this] { events.push_back("openBGM"); });
    callEveryEntry();
    step();
    EXPECT_EQ(events, std::vector<std::string>{"openBGM"});
    // Effects without a handler are taken off the queue and dropped, not kept until a handler is
    // set.
    EXPECT_EQ(director()->pendingMainThreadCount(), 0u);
}

TEST_F(NativeEntryTest, TheHandlerIsTheOneSetWhenTheEffectRuns) {
    NativeCallbacks::setSetFBName([this](const std::string& s) { events.push_back("old " + s); });
    Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBName("a");
    NativeCallbacks::setSetFBName([this](const std::string& s) { events.push_back("new " + s); });
    Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBName("b");
    // Clearing the handler between calls does not drop the effects already queued, nor "c" queued
    // while it is empty, because no effect looks for its handler before the step.
    NativeCallbacks::setSetFBName(nullptr);
    Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBName("c");
    NativeCallbacks::setSetFBName([this](const std::string& s) { events.push_back("last " + s); });
    step();
    // The "old" and "new" handlers never run: the last one set before the step receives all three
    // names.
    EXPECT_EQ(events, (std::vector<std::string>{"last a", "last b", "last c"}));
}

TEST_F(NativeEntryTest, AnEntryCalledFromAnEffectArrivesOneStepLater) {
    NativeCallbacks::setReturnPayCode([this](const std::string& s) {
        events.push_back("pay " + s);
        // Queues a call while the queue is being run. It must wait for the next step, or effects
        // that queue each other could keep one step from ending.
        Java_com_zoqa_pmklq_sdk_PayTool_showProTips("after");
    });
    NativeCallbacks::setShowProTips([this](const std::string& s) { events.push_back("tip " + s); });
    Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode("x");
    step();
    EXPECT_EQ(events, std::vector<std::string>{"pay x"});
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"pay x", "tip after"}));
}

TEST_F(NativeEntryTest, NothingRunsWhileDrawingIsStopped) {
    recordAll();
    director()->stopAnimation();
    Java_com_zoqa_pmklq_AppActivity_pauseBGM();
    // Three steps with drawing stopped run nothing, but the effect stays queued.
    step(3);
    EXPECT_TRUE(events.empty());
    director()->startAnimation();
    // The first step after drawing resumes delivers the waiting effect once.
    step();
    EXPECT_EQ(events, std::vector<std::string>{"pauseBGM"});
}

}  // namespace
