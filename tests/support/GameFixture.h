#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "2d/Layer.h"
#include "FakeHost.h"
#include "support/EngineFixture.h"
#include "support/FrameCodec.h"
#include "support/SceneHelpers.h"
#include "support/TestServer.h"

class SocketClient;
class ZQNetWorkManager;

namespace test {

struct RouteSample;

// ---- hex -------------------------------------------------------------------------------------

// Bytes as upper-case hex pairs between separators: "07 01 03 55" (the log's dumps use "::").
std::string hex(const void* bytes, size_t count, const char* separator = " ");
inline std::string hex(const Bytes& bytes, const char* separator = " ") {
    return hex(bytes.data(), bytes.size(), separator);
}
inline std::string hex(const std::string& bytes, const char* separator = " ") {
    return hex(bytes.data(), bytes.size(), separator);
}
// A request from its type on (the three type bytes, then the payload), as a reader of the wire
// format lists it: "07 01 03 55 00 00 00".
std::string hexBody(const ClientFrame& frame);

// ---- requests built without a server -----------------------------------------------------------

// A fresh network manager whose connection object never connects: every writer builds its request
// into the send buffer and the send fails. For tests of the bytes a writer builds; GameFixture's
// connected server sees them decoded instead.
SocketClient* openUnconnectedCapture();
// The last request built into the send buffer: its type (0xAABBCC; 0 for none), its bytes from the
// type on, and those in hex.
int lastBuiltType();
Bytes lastBuiltBody();
std::string lastBuiltHex();

// ---- screens ---------------------------------------------------------------------------------

// A screen: its frame size in pixels and the retina flag. The design resolution is the one the game
// picks at start-up: 1920 x 1080 with retina, 960 x 540 without; fixed height for screens wider
// than 16:9, fixed width otherwise.
struct Screen {
    const char* name;
    float width, height;
    bool retina;
};

// Sets the frame size, the design resolution and the player's retina flag for the screen.
void applyScreen(const Screen& screen);

// The screens every window is walked at (the first one is what GameFixture applies by default).
const std::vector<Screen>& screens();
// The screen's name as a test name ("2340x1080 half" -> "2340x1080_half").
std::string screenTestName(const Screen& screen);

// One window in the walk over every screen (tests/scene/windows_screens_test.cpp): how to open it
// on the running scene, where its framed background is, and how it treats touches. A window is
// added by one row, from any test file of the scene tests:
//     const bool kShopRow = test::addScreenWindow({"prop shop", [] { ... return shop; }, bgOf, true, true});
struct ScreenWindow {
    const char* name;
    // Opens the window; returns the node now on the running scene (null fails the walk).
    std::function<eng::Node*()> open;
    // The framed part that must be centred and on screen; null for none.
    std::function<eng::Node*(eng::Node*)> background;
    // A screen-sized layer that takes every touch.
    bool fullWindow;
    // A tap in a corner of the screen (outside the background) closes it.
    bool cornerTapCloses;
    // Where its layout puts the background's centre, as a share of the screen's height (the
    // table's result windows stand above the cards).
    float centreHeight = 0.5f;
};
// Adds a row to the walk; returns true so that it can initialise a file-level constant.
bool addScreenWindow(const ScreenWindow& window);
// Every row added so far, in the order added.
const std::vector<ScreenWindow>& screenWindows();

// ---- art ---------------------------------------------------------------------------------------

// A grey picture file of the given size (at a path below a search root of the test).
void writePng(const std::string& path, int width, int height);
// A sheet frame of the given size in the sprite-frame cache.
void addFrame(const std::string& name, float width, float height);
// A sheet property list at the path listing the frames, each 32 x 32; its picture is missing, so
// the frames stand on a placeholder texture. Which frames the cache holds then tells whether the
// sheet is loaded.
void writeSheet(const std::string& path, const std::vector<std::string>& frameNames);

// ---- the node tree --------------------------------------------------------------------------

// The texts of every label below root (root included), in tree order.
std::vector<std::string> textsIn(const eng::Node* root);
// Whether some label below root shows exactly the text.
bool showsText(const eng::Node* root, const std::string& text);

// ---- touch probe -----------------------------------------------------------------------------

// A layer that takes and counts every touch that reaches it: put it under a window to see whether
// the window lets touches through.
class TouchProbe : public eng::Layer {
public:
    static TouchProbe* create();
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    int began = 0, moved = 0, ended = 0;
    eng::Vec2 lastPoint;  // where the last touch began, in world space
};
// A touch probe, touches on, added to parent at the z order.
TouchProbe* addTouchProbe(eng::Node* parent, int zOrder);

// ---- the fixture -----------------------------------------------------------------------------

// The base of every game test (scenes, windows, flows). At set-up: the engine fixture, every game
// singleton at its defaults (GameReset.h), a fake host that records every host call, the default
// screen (1920 x 1080, retina), a resource folder searched first (resRoot()), and a test server the client's network manager is connected to,
// handshake answered: the client stands as after log-on (channel id kChannelId, sequences counted
// from the handshake reply). The server is pumped at every director step.
//
// A test drives it as a user and a server would: it runs a scene or opens a window, delivers
// frames, taps, and then looks at the node tree, the requests sent, the host calls, the log, the
// stored settings. Tear-down removes the scene and the connection and resets the singletons again.
//
//     class PropShopTest : public test::GameFixture {};
//     TEST_F(PropShopTest, BuyAsksTheServer) { ... }
class GameFixture : public EngineFixture {
public:
    static constexpr int kChannelId = 4711;

    // What set-up does; change it in the derived fixture's constructor.
    struct Options {
        // Connect to the server and answer the handshake (off: the server listens, no connection).
        bool connect = true;
        // Create the external-storage folder before anything runs, so the log file is written
        // (without it the log writer is a silent no-op, as on a phone without a card).
        bool externalStorage = false;
        // The server's options (heartbeats hidden and answered by default).
        TestServer::Options server;
    };

protected:
    GameFixture();
    void SetUp() override;
    void TearDown() override;

    Options& options() { return m_options; }

    // ---- the server
    TestServer& server() { return *m_server; }
    // The client's network manager.
    static ZQNetWorkManager* network();
    // Connects the network manager to the server and answers the handshake (what set-up does unless
    // options().connect is off). Fails the test when the connection does not come up.
    void connect();
    // The program starting again (EngineFixture::restartProgram), on the same server: the fake
    // host, the screen and the server's address are set up again, and the client connects as at
    // set-up. A second player's client in a test is this one restarted.
    void restartProgram() override;

    // Hands one frame from the server to the client as if it had been received (the server's next
    // sequence number, client sequence 0), and lets the running scene's receive step dispatch it:
    // a scene that is a NetRecvExecute reads it on the next step; on any other scene the global
    // handlers read it. One director step is made; the frame not being read fails the test.
    void deliver(int type, const Bytes& payload = Bytes());
    void deliver(int type, const PayloadWriter& payload) { deliver(type, payload.bytes()); }
    // A root result (type 0) answering a request of `requestType`.
    void deliverRoot(int requestType, int userId, int result, const std::string& reason = std::string(),
                     int reasonType = 0);

    // Every request the server has received since set-up (or the last clearRequests()), decoded by
    // the server's codec, in order; heartbeats are not among them. Reading it takes what has arrived.
    const std::vector<ClientFrame>& requests();
    // Those of one type (0xAABBCC).
    std::vector<ClientFrame> requestsOf(int type);
    // The types sent, in order.
    std::vector<int> requestTypes();
    void clearRequests();

    // ---- the walk over the routing rows (support/RouteWalk.h)
    // What the player sees (the running scene's tree: classes, tags, names, visibility, places,
    // texts), what the client holds (the player's record, the stored settings), what it has sent
    // (the requests), played (sounds) and asked of the host, as one text: equal texts, equal states.
    std::string stateDigest();
    // Walks one row in the state the test has brought about: the sample cut at every length and
    // each over-counted variant must change nothing and log one drop line; the whole sample must
    // change something. Time stands still during the walk.
    void walkRoute(const RouteSample& sample);

    // ---- the log
    // How many console lines contain the text.
    int logCount(const std::string& text) const;

    // ---- the host
    // Records every host call; scripts answers (see host/FakeHost.h).
    host::FakeHost& fakeHost() { return *m_host; }

    // ---- art
    // A folder of the test searched first for resources (pictures, texts): art of a plausible size
    // put there gives layouts real sizes.
    const std::string& resRoot() const { return m_resRoot; }
    // A picture of the given size at a path relative to resRoot() ("res/Images/Common/X.png").
    void writeArt(const std::string& relative, int width, int height) { writePng(m_resRoot + relative, width, height); }
    // A small text table ("<Section><string name=...>...</string></Section>...") read in place of
    // the game's from then on.
    void writeTexts(const std::string& sections);

    // ---- screen and touches
    eng::Scene* scene() { return director()->getRunningScene(); }
    // A touch probe on the running scene at the z order (below windows opened later at higher z).
    TouchProbe* addTouchProbe(int zOrder = 10);
    // Taps the node's centre (false for a null node) or a point, then steps once.
    bool tapOn(const eng::Node* node);
    void tapAt(const eng::Vec2& point);
    // Holds a touch at the point for `seconds` of steps, then lifts it.
    void press(const eng::Vec2& point, float seconds);
    // Drags from one point to another in `moves` moves, stepping once after each.
    void dragFrom(const eng::Vec2& from, const eng::Vec2& to, int moves = 5);

private:
    // The screen, the server's address and the server's pump on the director.
    void prepareClient();
    void takeArrived();

    Options m_options;
    float m_deliverStep = kStep;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<host::FakeHost> m_host;
    std::vector<ClientFrame> m_requests;
    std::string m_resRoot;
};

}  // namespace test
