#pragma once

// Tags the toolkit's own widgets give the windows they open.

// The table's task panel (GameTaskLayer) on the running scene, which the chat menu opens.
constexpr int kTableTaskPanel = 174;
