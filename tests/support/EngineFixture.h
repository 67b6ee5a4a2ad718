#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/Clock.h"
#include "base/Director.h"

namespace test {

// A fresh director, a manual clock moved by each step, a seeded random source, a temporary
// writable folder and captured console lines; the engine's and the game's singletons at their
// defaults at set-up and again at tear-down (GameReset.h). Derive test fixtures from it.
class EngineFixture : public ::testing::Test {
public:
    static constexpr float kStep = 1.f / 60;

protected:
    void SetUp() override;
    void TearDown() override;

    // Steps the director n frames of dt, moving the clock first, each time once nothing is on its
    // way between the program's sockets (settleLoopback).
    void step(int frames = 1, float dt = kStep);
    // Steps whole frames of kStep until at least `seconds` have passed.
    void stepSeconds(float seconds);
    // Runs a scene and steps once so it has entered.
    eng::Scene* runScene(eng::Scene* scene = nullptr);

    eng::Director* director() { return eng::Director::getInstance(); }
    eng::ManualClock& clock() { return m_clock; }
    const std::string& tempDir() const { return m_tempDir; }
    const std::vector<std::string>& consoleLines() const { return m_console; }
    bool consoleContains(const std::string& text) const;
    void clearConsole() { m_console.clear(); }

    // The program starting again on the same device, for what must survive a restart: the director
    // and every singleton, the engine's and the game's, are made afresh, so each store reads its
    // files again at its next use. The folders (resources, writable, external storage) and the
    // search paths stay, as do the files.
    virtual void restartProgram();

    // Drops the engine's singletons so nothing leaks between tests.
    static void resetSingletons();

private:
    // The director and every singleton go: the HTTP worker first, then the scenes, the game's
    // singletons and the engine's.
    static void endProgram();

    eng::ManualClock m_clock;
    std::string m_tempDir;
    std::vector<std::string> m_console;
};

// Finds a node by a path of names and/or tags below root: "menu/play" or "#12/ok".
eng::Node* findNode(eng::Node* root, const std::string& path);

}  // namespace test
