// The notice window reading a notice list itself, as a receiver that hands it the message does:
// the list it shows, the read marks it stores, the content it asks for, and cut lists refused.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "BoardsPayloads.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetRecvExecute.h"
#include "View/Mail/NoticeLayer.h"
#include "View/WindowTags.h"
#include "base/UserDefault.h"
#include "support/GameFixture.h"
#include "support/RouteWalk.h"
#include "ui/ListView.h"

namespace {

using test::RouteSample;

// A scene that hands every message to its notice window.
class NoticeScene : public eng::Scene, public NetRecvExecute {
public:
    static NoticeScene* create() { return eng::createAutoreleased<NoticeScene>(); }
    void onEnter() override {
        eng::Scene::onEnter();
        // Without this the engine does not call update, dealNetRecv never runs, and no message
        // reaches the notice window.
        scheduleUpdate();
    }
    void update(float dt) override { dealNetRecv(dt); }
    void onMsgRecv(int type) override {
        // The scene already runs before SetUp has made the window, so a message may come while the
        // pointer is still null.
        if (notices) notices->onDataReceiver(type);
    }
    // Not owned here: the window is a child of this scene, which keeps it alive.
    NoticeLayer* notices = nullptr;
};

// A static inside a function is built on the first call, so the list is ready for kRows and for
// the parameterized suite, whichever asks first.
const std::vector<RouteSample>& samples() {
    static const std::vector<RouteSample> kSamples = [] {
        const test::PayloadWriter list = boardstest::noticeList({{70, "n1"}, {71, "n2"}});
        test::PayloadWriter over;
        // The count says 3 but only two notices follow, so a reader that trusts the count runs
        // past the end. This is the frame that must be refused.
        over.writeShort(3).writeInt(70).writeInt(0).writeString("n1").writeString("");
        over.writeInt(71).writeInt(0).writeString("n2").writeString("");
        return std::vector<RouteSample>{
            {"the notice window", Msg::NoticeList, Msg::NoticeList, list.bytes(), {over.bytes()}, "notices open"}};
    }();
    return kSamples;
}

// Registers the rows while globals are set up; the value itself is not used.
const bool kRows = test::addRouteSamples(samples());

class NoticeWindow : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        receiving = NoticeScene::create();
        runScene(receiving);
        receiving->notices = NoticeLayer::create();
        receiving->addChild(receiving->notices, 200, LobbyTag::Notices);
        step();
        // Drops what opening the window has sent, so the test counts only the requests its own
        // list causes.
        clearRequests();
    }
    NoticeScene* receiving = nullptr;
};

TEST_F(NoticeWindow, AnOpenWindowReadsAListItself) {
    deliver(Msg::NoticeList, boardstest::noticeList({{30, "alpha"}, {31, "beta"}}));
    eng::ui::ListView* items = receiving->notices->getpListView();
    ASSERT_EQ(items->getItemsCount(), 2u);
    EXPECT_TRUE(test::showsText(items, "beta"));
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // In the stored marks 2 stands for a notice that was opened and 1 for one that was only
    // listed.
    EXPECT_EQ(store->getIntegerForKey("msg30", 0), 2) << "the first notice is opened";
    EXPECT_EQ(store->getIntegerForKey("msg31", 0), 1);
    const std::vector<test::ClientFrame> asked = requestsOf(boardstest::kNoticeRequest);
    // Exactly one request: the second notice is listed without its content being asked for.
    ASSERT_EQ(asked.size(), 1u);
    test::PayloadReader r = asked[0].reader();
    EXPECT_EQ(r.readShort(), 2) << "the content of";
    EXPECT_EQ(r.readInt(), 30) << "the first notice";
}

class NoticeWindowRoutes : public NoticeWindow, public ::testing::WithParamInterface<RouteSample> {};

TEST_P(NoticeWindowRoutes, ACutFrameChangesNothing) { walkRoute(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, NoticeWindowRoutes, ::testing::ValuesIn(samples()), test::routeSampleName);

}  // namespace
