#pragma once

// The system's start entry: what the host calls once the library is loaded. It creates the
// application delegate and hands it to the engine, which launches it.
void startApplication();
