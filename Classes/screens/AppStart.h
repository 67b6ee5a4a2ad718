#pragma once

// The system's start entry: what the host calls once the library is loaded. It writes the
// platform log line of the entry, hands the native callbacks' handlers to the host layer, creates
// the application delegate and launches it; the first scene enters on the engine's first step.
void startApplication();

// Hands the lower layers what they start above themselves: the request-wait indicator a sent lobby
// request shows, and the table's task panel of the chat menu. The start entry calls it first.
void installLayerHooks();
