/*
 * Runs game tests against a server inside the test program. SetUp() brings up the engine, the fake
 * host and the server, points the client's configuration at that server and, if the options ask
 * for it, connects and completes the handshake. Requests from the client collect in m_requests
 * through takeArrived(); deliver() goes the other way, putting a frame into the client's receive
 * buffer and driving the receive step until it is read. Free helpers inspect requests built
 * without a server, choose screen sizes, write placeholder art and search node trees.
 */
#include "support/GameFixture.h"
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <png.h>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Data/UserData.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/Touch.h"
#include "platform/FileUtils.h"
#include "support/GameReset.h"

namespace test {

// ---- hex

std::string hex(const void* bytes, size_t count, const char* separator) {
    static const char kDigits[] = "0123456789ABCDEF";
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::string out;
    out.reserve(count * 3);
    for (size_t i = 0; i < count; ++i) {
        if (i) out += separator;
        out += kDigits[p[i] >> 4];
        out += kDigits[p[i] & 15];
    }
    return out;
}

std::string hexBody(const ClientFrame& frame) {
    // The type and payload without length or sequence word, so the result can be compared with
    // lastBuiltHex().
    Bytes body{uint8_t(frame.type.majorType), uint8_t(frame.type.minorType), uint8_t(frame.type.command)};
    body.insert(body.end(), frame.payload.begin(), frame.payload.end());
    return hex(body);
}

// ---- requests built without a server

SocketClient* openUnconnectedCapture() {
    ZQNetWorkManager::destroyInstance();
    ZQNetWorkManager::getInstance()->Connect("", 0);
    return ZQNetWorkManager::getInstance()->getCurSocket();
}

Bytes lastBuiltBody() {
    ZQNetWorkManager* m = ZQNetWorkManager::peekInstance();
    SocketClient* s = m ? m->getCurSocket() : nullptr;
    if (!s || s->GetSendIndex() <= SocketClient::kSendHeader) return Bytes();
    const unsigned char* f = s->GetSendBuffer();
    return Bytes(f + SocketClient::kSendHeader, f + s->GetSendIndex());
}

int lastBuiltType() {
    Bytes b = lastBuiltBody();
    // The same number as MsgType::value(): 7.1.3 gives 459011. Fewer than three bytes hold no type
    // and give 0.
    return b.size() < 3 ? 0 : b[0] * 65536 + b[1] * 256 + b[2];
}

std::string lastBuiltHex() { return hex(lastBuiltBody()); }

// ---- screens

void applyScreen(const Screen& s) {
    UserData::getInstance()->setpIsMyGameRetina(s.retina);
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    view->setFrameSize(s.width, s.height);
    float dw = s.retina ? 1920.f : 960.f, dh = s.retina ? 1080.f : 540.f;
    // Compares with 16:9 in whole numbers: 2340x1080 gives 21060 against 17280 and is wide,
    // 1440x1080 gives 12960 against 17280 and is not. Exactly 16:9 takes FIXED_WIDTH.
    bool wide = s.width * 9 > s.height * 16;
    view->setDesignResolutionSize(dw, dh,
                                  wide ? eng::ResolutionPolicy::FIXED_HEIGHT : eng::ResolutionPolicy::FIXED_WIDTH);
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> kScreens = {
        {"1920x1080", 1920, 1080, true},
        {"2340x1080", 2340, 1080, true},
        {"1440x1080", 1440, 1080, true},
        {"2340x1080 half", 2340, 1080, false},
    };
    return kScreens;
}

// GoogleTest accepts only letters, digits and underscores in the name of a parameterised test, so
// "2340x1080 half" becomes 2340x1080_half. Names must still differ after this, since duplicates
// are rejected.
std::string screenTestName(const Screen& screen) {
    std::string n = screen.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

namespace {
// Made at first use, so addScreenWindow() can be called while static objects of other source files
// are initialised, whatever their order. Its constant true result lets such an object's
// initialiser make the call.
std::vector<ScreenWindow>& windowRows() {
    static std::vector<ScreenWindow> rows;
    return rows;
}
}  // namespace

bool addScreenWindow(const ScreenWindow& window) {
    windowRows().push_back(window);
    return true;
}

const std::vector<ScreenWindow>& screenWindows() { return windowRows(); }

// ---- art

void writePng(const std::string& path, int width, int height) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(width);
    img.height = png_uint_32(height);
    // One byte per pixel, matching the buffer of width * height zeros; the row stride of 0 below
    // lets libpng work it out from the width.
    img.format = PNG_FORMAT_GRAY;
    std::vector<unsigned char> pixels(size_t(width) * size_t(height), 0);
    if (!png_image_write_to_file(&img, path.c_str(), 0, pixels.data(), 0, nullptr))
        ADD_FAILURE() << "cannot write " << path;
}

void addFrame(const std::string& name, float width, float height) {
    auto* frame = new eng::SpriteFrame();
    frame->setRect(eng::Rect(0, 0, width, height));
    frame->setOriginalSize(eng::Size(width, height));
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    frame->release();
}

// Every name gets the same 32x32 rectangle at the origin. Names go in unescaped, so they must not
// hold & or <.
void writeSheet(const std::string& path, const std::vector<std::string>& frameNames) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const std::string& name : frameNames)
        text += "<key>" + name +
                "</key><dict><key>frame</key><string>{{0,0},{32,32}}</string>"
                "<key>sourceSize</key><string>{32,32}</string></dict>";
    text += "</dict></dict></plist>";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// ---- the node tree

namespace {
// Depth first, a node before its children, so texts come in tree order. Classes derived from Label
// count, and visibility is not looked at.
void collectTexts(const eng::Node* n, std::vector<std::string>& out) {
    if (auto* l = dynamic_cast<const eng::Label*>(n)) out.push_back(l->getString());
    for (const eng::Node* c : n->getChildren()) collectTexts(c, out);
}
}  // namespace

std::vector<std::string> textsIn(const eng::Node* root) {
    std::vector<std::string> out;
    if (root) collectTexts(root, out);
    return out;
}

bool showsText(const eng::Node* root, const std::string& text) {
    for (const std::string& t : textsIn(root))
        if (t == text) return true;
    return false;
}

// ---- touch probe

TouchProbe* TouchProbe::create() { return eng::createAutoreleased<TouchProbe>(); }

bool TouchProbe::onTouchBegan(eng::Touch* touch, eng::Event*) {
    ++began;
    if (touch) lastPoint = touch->getLocation();
    // Claims the touch; without true no move or end would follow for this probe.
    return true;
}

void TouchProbe::onTouchMoved(eng::Touch*, eng::Event*) { ++moved; }

void TouchProbe::onTouchEnded(eng::Touch*, eng::Event*) { ++ended; }

// ---- the fixture

namespace {
// The receive step of a scene that is not a receiver itself: only the global handlers.
struct GlobalReceiver : NetRecvExecute {};
}  // namespace

GameFixture::GameFixture() = default;

ZQNetWorkManager* GameFixture::network() { return ZQNetWorkManager::getInstance(); }

// The sections are markup, placed as they are inside the resources element. The temporary stream
// closes at the end of its statement, so the file is complete before the manager is dropped.
void GameFixture::writeTexts(const std::string& sections) {
    std::filesystem::create_directories(m_resRoot + "res/XML");
    std::ofstream(m_resRoot + "res/XML/ZQString.xml")
        << "<?xml version='1.0' encoding='utf-8'?>\n<resources>" << sections << "</resources>\n";
    ZQXMLManager::destroyInstance();
}

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    // A fatal assertion in the base returns only from the base's SetUp(), so it has to be asked
    // for here.
    if (HasFatalFailure()) return;
    if (m_options.externalStorage) eng::FileUtils::getInstance()->createDirectory(tempDir() + "sdcard");
    m_host.reset(new host::FakeHost());
    m_resRoot = tempDir() + "res-root/";
    eng::FileUtils::getInstance()->addSearchPath(m_resRoot, true);
    m_server.reset(new TestServer(m_options.server));
    ASSERT_TRUE(m_server->isListening());
    prepareClient();
    if (m_options.connect) connect();
    m_server->setStepper([this] { step(); });
}

// Used at set-up and again after a restart, since the new director and configuration no longer
// hold the screen, the server's address or the attachment.
void GameFixture::prepareClient() {
    applyScreen(screens().front());
    // Connections the client opens by itself (a re-connection, the log-in scene) come here too.
    eng::Configuration* config = eng::Configuration::getInstance();
    config->setValue("vexel.tavin.socketip", eng::Value("127.0.0.1"));
    config->setValue("vexel.tavin.socketport", eng::Value(int(m_server->port())));
    m_server->attachToDirector();
}

// The stages build on one another: connection made, client accepted, handshake received, reply
// buffered, reply dispatched. A failed ASSERT returns from this method alone; a caller can tell by
// HasFatalFailure().
void GameFixture::connect() {
    ZQNetWorkManager* manager = network();
    ASSERT_TRUE(manager->Connect("127.0.0.1", m_server->port()));
    SocketClient* s = manager->getCurSocket();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(m_server->waitFor([s] {
        s->IsOnConnect();
        return !s->IsConnectPending();
    })) << "the client did not connect";
    ASSERT_TRUE(s->IsConnect());
    ASSERT_TRUE(m_server->waitForClient());
    ASSERT_TRUE(manager->netShark());
    m_server->expectHandshake();
    m_server->answerHandshake(kChannelId);
    // The reply is read here, without a scene: the global receive step takes the handshake reply.
    ASSERT_TRUE(m_server->waitFor([s] {
        long size = 0, header = 0;
        if (s->PeekFrame(&size, &header) != 1) s->Recv();
        return s->PeekFrame(&size, &header) == 1;
    })) << "no handshake reply arrived";
    GlobalReceiver receiver;
    receiver.dispatchBufferedFrame();
    ASSERT_EQ(manager->getChannelID(), kChannelId);
    // As after log-on: the connection has been reported, a lost one is re-connected.
    manager->setIsConnectEndPending(false);
    manager->setIsNotLogin(false);
}

// The server and host objects are kept, so the restarted client finds the same server on the same
// port, and m_requests keeps what was collected before.
void GameFixture::restartProgram() {
    EngineFixture::restartProgram();
    prepareClient();
    if (m_options.connect) connect();
}

void GameFixture::TearDown() {
    // The scenes go first (their windows may still talk to the singletons), then the connection.
    eng::Director::destroyInstance();
    m_server.reset();
    EngineFixture::TearDown();  // the singletons back to their defaults, while the host still answers
    m_host.reset();
}

// The low three bytes of type are major, minor and command: 0x070103 becomes 7.1.3. When the frame
// cannot be delivered or is not read, a non-fatal failure is added and the test continues.
void GameFixture::deliver(int type, const Bytes& payload) {
    SocketClient* s = network()->getCurSocket();
    if (!s) {
        ADD_FAILURE() << "deliver: the client has no connection object";
        return;
    }
    ServerFrame f;
    f.serverSequence = m_server->serverSequence();
    f.type = MsgType((type >> 16) & 0xFF, (type >> 8) & 0xFF, type & 0xFF);
    f.payload = payload;
    // Counting through an unsigned byte makes the sequence wrap: 127 is followed by -128, and -1
    // by 0.
    m_server->setServerSequence(int8_t(uint8_t(f.serverSequence) + 1));
    Bytes bytes = FrameCodec::encodeServerFrame(f);
    if (s->InjectRecvBytes(bytes.data(), long(bytes.size())) != long(bytes.size())) {
        ADD_FAILURE() << "deliver: the receive buffer is full";
        return;
    }
    // Read once the read cursor has passed its end (or the buffer was emptied after it).
    const long end = s->GetAllReadLength();
    // The socket comparison must stay first: if handling the frame replaced the connection, s may
    // be gone and must not be used.
    auto read = [&] {
        return s != network()->getCurSocket() || s->GetHaveReadLength() >= end || s->GetAllReadLength() < end;
    };
    if (!dynamic_cast<NetRecvExecute*>(scene())) {
        GlobalReceiver receiver;
        // Frames buffered earlier are dispatched before this one, hence the loop; it also ends
        // when a call dispatches nothing, so it cannot spin.
        while (!read() && receiver.dispatchBufferedFrame() == NetRecvExecute::FrameResult::Dispatched) {}
        step(1, m_deliverStep);
    } else {
        // One frame per step: frames that were waiting before it go first.
        for (int i = 0; i < 16 && !read(); ++i) step(1, m_deliverStep);
    }
    if (!read())
        ADD_FAILURE() << "deliver: frame 0x" << std::hex << type
                      << " was not read (does the running scene run its receive step?)";
}

// Builds a frame of type 0: the three type bytes of the request concerned, user id, one-byte
// result, reason text and two-byte reason type. The casts keep the low byte, so 0x070103 gives 07
// 01 03.
void GameFixture::deliverRoot(int requestType, int userId, int result, const std::string& reason, int reasonType) {
    PayloadWriter w;
    w.writeUnsignedChar(uint8_t(requestType >> 16)).writeUnsignedChar(uint8_t(requestType >> 8));
    w.writeUnsignedChar(uint8_t(requestType)).writeInt(userId).writeChar(int8_t(result)).writeString(reason);
    w.writeShort(int16_t(reasonType));
    deliver(0, w);
}

// Handshakes are left out, so a re-connection does not show among the requests. Without a server,
// as after TearDown(), nothing is added.
void GameFixture::takeArrived() {
    if (!m_server) return;
    m_server->pump();
    while (m_server->hasFrame()) {
        ClientFrame f = m_server->takeFrame();
        if (!f.handshake) m_requests.push_back(std::move(f));
    }
}

// Gives what has arrived so far, without stepping the director. The reference is to the live list:
// a later call may add to it and clearRequests() empties it.
const std::vector<ClientFrame>& GameFixture::requests() {
    takeArrived();
    return m_requests;
}

std::vector<ClientFrame> GameFixture::requestsOf(int type) {
    std::vector<ClientFrame> out;
    for (const ClientFrame& f : requests())
        if (f.type.value() == type) out.push_back(f);
    return out;
}

std::vector<int> GameFixture::requestTypes() {
    std::vector<int> out;
    for (const ClientFrame& f : requests()) out.push_back(f.type.value());
    return out;
}

void GameFixture::clearRequests() {
    // Frames already at the server are fetched first, or they would turn up in the next
    // requests().
    takeArrived();
    m_requests.clear();
}

int GameFixture::logCount(const std::string& text) const {
    int n = 0;
    for (const std::string& line : consoleLines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

TouchProbe* addTouchProbe(eng::Node* parent, int zOrder) {
    TouchProbe* probe = TouchProbe::create();
    // The probe is autoreleased: with a null parent the caller must retain it to keep it.
    probe->setTouchEnabled(true);
    if (parent) parent->addChild(probe, zOrder);
    return probe;
}

TouchProbe* GameFixture::addTouchProbe(int zOrder) {
    eng::Scene* s = scene();
    if (!s) s = runScene();
    // Qualified because the method's own name hides the free function.
    return test::addTouchProbe(s, zOrder);
}

bool GameFixture::tapOn(const eng::Node* node) {
    // The result is that of the tap itself; the step follows even when it is false.
    bool ok = tapNode(node);
    step();
    return ok;
}

void GameFixture::tapAt(const eng::Vec2& point) {
    tap(point);
    step();
}

void GameFixture::press(const eng::Vec2& point, float seconds) {
    touchDown(point);
    stepSeconds(seconds);
    touchUp(point);
    step();
}

void GameFixture::dragFrom(const eng::Vec2& from, const eng::Vec2& to, int moves) {
    touchDown(from);
    // At least one move, which also avoids dividing by zero. Four moves from x 0 to x 100 touch
    // 25, 50, 75 and 100, one step each, so the drag reaches its end before the release.
    if (moves < 1) moves = 1;
    for (int i = 1; i <= moves; ++i) {
        touchMove(from + (to - from) * (float(i) / float(moves)));
        step();
    }
    touchUp(to);
    step();
}

}  // namespace test
