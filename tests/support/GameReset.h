#pragma once

namespace test {

// Every game singleton back to its defaults: each is destroyed, and its next getInstance() makes a
// fresh one whose defaults are written in its class. Also the process-wide game state that is not a
// singleton (the wildcard rank, the log observer). Run it with no director alive, or with nothing on
// the running scene that still points into a singleton (EngineFixture, and with it every fixture, runs it at set-up and after the
// director is gone at tear-down).
//
// A new singleton gets a destroyInstance() and one line in GameReset.cpp.
void resetGameSingletons();

}  // namespace test
