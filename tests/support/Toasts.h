#pragma once
#include <functional>
#include <string>
#include <vector>
#include "2d/Node.h"

// What the player sees of the toasts (ZQToast): the holders on the running scene, their texts and
// how long they stay. Read from the node tree only.
namespace test {

// The toast holders on the running scene, oldest first.
std::vector<eng::Node*> toastsOnScreen();
// The text of a toast holder (its label), "" for none.
std::string toastText(const eng::Node* toast);
// The texts of the toasts on the running scene, oldest first.
std::vector<std::string> toastTexts();

struct ToastSeen {
    std::string text;
    float seconds;  // how long it stayed after sliding in, to one frame
};
// Steps (stepOnce moves the clock and the director one frame of 1/60 s) until every toast now on the
// running scene has gone, at most `limit` seconds; returns them oldest first with the time each
// stayed (a toast still there at the limit stays `limit`).
std::vector<ToastSeen> watchToasts(const std::function<void()>& stepOnce, float limit = 10);

}  // namespace test
