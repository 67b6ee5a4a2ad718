#pragma once
#include <string>

// The help dialog of the VIP and fund windows: a buttonless common dialog, shown at once, with a
// title and a scrolling text in which each backslash-n pair is a line break.
void showHelpDialog(const std::string& title, const std::string& text);
