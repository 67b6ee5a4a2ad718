/*
 * Gives each test an engine with nothing left over: SetUp and TearDown drop the singletons, put a
 * test clock in place of the real one, keep written files in a temporary directory and collect the
 * console's lines. Time passes only through step, which moves the clock and the director together.
 * Between the two, restartProgram plays a new start of the program: endProgram drops the state in
 * memory while the files on disk stay.
 */
#include "support/EngineFixture.h"
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include "2d/AnimationCache.h"
#include "2d/Placeholders.h"
#include "2d/SpriteFrameCache.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Random.h"
#include "base/UserDefault.h"
#include "extension/ArmatureDataManager.h"
#include "extension/TimelineLoader.h"
#include "network/HttpClient.h"
#include "platform/Device.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "support/GameReset.h"
#include "support/Loopback.h"

// The captures of the tests are drawn with cairo: a test build without it would pass what it
// cannot see.
#ifndef DDZ_HAVE_CAIRO
#error "the tests need cairo (libcairo2-dev) to draw their captures"
#endif

namespace test {

void EngineFixture::SetUp() {
    eng::Director::destroyInstance();
    eng::AutoreleasePool::getInstance()->clear();
    eng::Clock::setInstance(&m_clock);
    // A fixed seed makes random choices the same from run to run.
    eng::Random::getInstance()->seed(12345);
    eng::Placeholders::setEnabled(true);
    eng::Placeholders::resetLogged();
    eng::SpriteFrameCache::destroyInstance();
    eng::AnimationCache::destroyInstance();
    // mkdtemp writes the directory's name over the X's, so this must be a writable array.
    char tmpl[] = "/tmp/ddz-test-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    ASSERT_NE(dir, nullptr);
    m_tempDir = std::string(dir) + "/";
    // The game's singletons too: a test of the engine or the toolkit may use one (the text table,
    // the log), and none may carry what an earlier test left.
    resetGameSingletons();
    resetSingletons();
    // Set after resetSingletons, which destroys FileUtils and the paths it held.
    eng::FileUtils::getInstance()->setWritablePath(m_tempDir + "writable/");
    eng::FileUtils::getInstance()->setExternalStorageRoot(m_tempDir + "sdcard/");
    m_console.clear();
    // The sink captures this fixture, so TearDown has to remove it before the fixture goes.
    eng::setConsoleSink([this](const std::string& line) { m_console.push_back(line); });
}

void EngineFixture::resetSingletons() {
    eng::HttpClient::destroyInstance();
    eng::UserDefault::destroyInstance();
    eng::Configuration::destroyInstance();
    eng::SimpleAudioEngine::destroyInstance();
    eng::FileUtils::destroyInstance();
    eng::Device::reset();
    eng::ScreenCapture::setFrameSource(nullptr);
    eng::ArmatureDataManager::destroyInstance();
    eng::TimelineLoader::resetTimelineLengths();
}

void EngineFixture::restartProgram() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // Copied by value, since endProgram destroys the object they come from; the pointer is fetched
    // anew for the same reason.
    const std::string resources = files->getResourceRoot();
    const std::string writable = files->getWritablePath();
    const std::string external = files->getExternalStorageRoot();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    endProgram();
    files = eng::FileUtils::getInstance();
    files->setResourceRoot(resources);
    files->setWritablePath(writable);
    files->setExternalStorageRoot(external);
    files->setSearchPaths(searchPaths);
}

void EngineFixture::endProgram() {
    eng::HttpClient::destroyInstance();
    eng::Director::destroyInstance();
    resetGameSingletons();
    resetSingletons();
    eng::SpriteFrameCache::destroyInstance();
    eng::AnimationCache::destroyInstance();
    // Comes last, so objects that the steps above left in the pool are let go too.
    eng::AutoreleasePool::getInstance()->clear();
}

void EngineFixture::TearDown() {
    endProgram();
    eng::setConsoleSink(nullptr);
    eng::Clock::setInstance(nullptr);
    std::error_code ec;
    // The path is empty when SetUp failed to make the directory. With the error code a failed
    // removal does not throw.
    if (!m_tempDir.empty()) std::filesystem::remove_all(m_tempDir, ec);
}

void EngineFixture::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // Time moves on only once what the sockets sent has arrived, however late the kernel
        // delivers it on a busy machine.
        settleLoopback();
        // The clock moves first, so code run by the director's step reads the new time.
        m_clock.advance(dt);
        director()->step(dt);
    }
}

void EngineFixture::stepSeconds(float seconds) {
    // A quotient that rounding puts just over a whole number, such as 30.000002, would be raised
    // to 31 frames; the small amount taken off keeps it at 30.
    int frames = int(std::ceil(seconds / kStep - 1e-4));
    step(frames);
}

eng::Scene* EngineFixture::runScene(eng::Scene* scene) {
    if (!scene) scene = eng::Scene::create();
    director()->runWithScene(scene);
    step(1);
    return scene;
}

bool EngineFixture::consoleContains(const std::string& text) const {
    for (const auto& l : m_console)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

eng::Node* findNode(eng::Node* root, const std::string& path) {
    // In "panel/#3/title" the middle part is a tag and the others are names, each looked up among
    // direct children. Empty parts are skipped, so an empty path gives the root; a part that is
    // not found gives null.
    std::stringstream ss(path);
    std::string part;
    eng::Node* n = root;
    while (n && std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        if (part[0] == '#')
            n = n->getChildByTag(std::atoi(part.c_str() + 1));
        else
            n = n->getChildByName(part);
    }
    return n;
}

}  // namespace test
