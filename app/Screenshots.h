#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace eng {
class Scene;
}

// Screenshots of the desktop program: PNG files of the rendered screen written at given frames
// or times and at every scene change, into a folder named on the command line.
//
//   --screenshots DIR           write screenshots into DIR (created when missing); without it none are taken
//   --screenshot-frame N        after the draw of frame N (0 is the first step); repeatable
//   --screenshot-at SECONDS     at the first frame whose frame time reaches SECONDS; repeatable
//   --no-scene-screenshots      no screenshot at scene changes (on by default with --screenshots)
//   --screenshot-font FONT      font file or fontconfig name for the screen's text (default: DDZ_FONT,
//                               then WenQuanYi Micro Hei)
//
// Files: "frame-000120.png", "time-2.500s.png", "scene-001-LoginScene.png" (a running count and
// the entering scene's class).
struct ScreenshotOptions {
    std::string folder;
    std::vector<long> frames;
    std::vector<double> seconds;
    bool onSceneChange = true;
    std::string font;
    std::string error;  // set by parseScreenshotOption for a missing or bad value

    bool enabled() const { return !folder.empty(); }
};

// When argv[i] is one of the options above, takes it (and its value, moving i onto it) into
// `options` and returns true; a missing or bad value also sets options.error. False for any
// other argument.
bool parseScreenshotOption(int argc, char** argv, int& i, ScreenshotOptions& options);
// The usage lines of the options, each ending in a newline.
const char* screenshotUsage();

// Call once after the director exists and before the first scene runs, with or without
// screenshot options: captures (the system's own too) then show the rendered screen. With a
// folder it also schedules the frame and time screenshots. False, with a console line, when the
// folder cannot be made.
bool installScreenshots(const ScreenshotOptions& options);
// Call from the program's scene-change observer with the entering scene.
void screenshotSceneChanged(eng::Scene* scene);
// A picture of the screen now, into the folder under the given file name (nothing without a folder).
void takeScreenshot(const std::string& name, const std::string& why);
// Where the lines naming the files written go (standard error by default).
void setScreenshotReport(FILE* out);
// Call before the director is destroyed.
void uninstallScreenshots();
