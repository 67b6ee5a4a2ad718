// The desktop program: stands in for the phone host. It starts the system through its start
// entry and drives the frame loop in real time, headless.
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>
#include "2d/Scene.h"
#include "AppStart.h"
#include "DesktopHost.h"
#include "Screenshots.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "platform/FileUtils.h"

namespace {

struct Options {
    double seconds = -1;
    long frames = -1;
    std::string resources = "Resources";
    std::string writable;
    // Configuration values set over the shipped ones once the application has loaded them.
    std::vector<std::pair<std::string, std::string>> settings;
    ScreenshotOptions shots;
};

// "true"/"false" as a bool, a whole number as an integer, anything else as text.
eng::Value settingValue(const std::string& text) {
    if (text == "true") return eng::Value(true);
    if (text == "false") return eng::Value(false);
    char* end = nullptr;
    long n = strtol(text.c_str(), &end, 10);
    if (!text.empty() && end && *end == '\0') return eng::Value(int(n));
    return eng::Value(text);
}

std::string className(const eng::Scene* scene) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*scene).name();
    free(name);
    return out;
}

void usage(FILE* out) {
    fprintf(out,
            "usage: ddz_desktop [options]\n"
            "  Runs the game headless until the time or frame count is reached, or the program ends itself.\n"
            "  --seconds S              stop after S seconds, a positive number (default: no limit)\n"
            "  --frames N               stop after N frames, a positive whole number (default: no limit)\n"
            "  --resources DIR          the resources folder, holding configs/gameconfig.plist (default: Resources)\n"
            "  --writable DIR           where settings, the log and screenshots are written (default: the\n"
            "                           platform's writable folder, shared by every run)\n"
            "  --set KEY=VALUE          a configuration value over the shipped one once gameconfig.plist is\n"
            "                           loaded (repeatable), e.g. --set vexel.tavin.autoLogin=true\n"
            "  --help                   this text\n"
            "  With neither limit it runs until interrupted.\n"
            "Exit status: 0 when the run ended normally, 2 for a wrong option or a missing configuration.\n%s",
            screenshotUsage());
}

// Only positive, finite numbers with nothing after them: "abc", "-1", "nan", "2x" and "0" are refused.
bool positiveSeconds(const char* text, double& out) {
    char* end = nullptr;
    errno = 0;
    double v = strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !std::isfinite(v) || v <= 0) return false;
    out = v;
    return true;
}

bool positiveCount(const char* text, long& out) {
    char* end = nullptr;
    errno = 0;
    long v = strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || v <= 0) return false;
    out = v;
    return true;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (parseScreenshotOption(argc, argv, i, o.shots)) {
            if (!o.shots.error.empty()) {
                fprintf(stderr, "%s\n", o.shots.error.c_str());
                return false;
            }
            continue;
        }
        auto next = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                fprintf(stderr, "%s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        const char* v = nullptr;
        if (a == "--seconds") {
            if (!(v = next("--seconds"))) return false;
            if (!positiveSeconds(v, o.seconds)) {
                fprintf(stderr, "--seconds takes a positive number of seconds, not '%s'\n", v);
                return false;
            }
        } else if (a == "--frames") {
            if (!(v = next("--frames"))) return false;
            if (!positiveCount(v, o.frames)) {
                fprintf(stderr, "--frames takes a positive whole number of frames, not '%s'\n", v);
                return false;
            }
        } else if (a == "--resources") {
            if (!(v = next("--resources"))) return false;
            o.resources = v;
        } else if (a == "--writable") {
            if (!(v = next("--writable"))) return false;
            o.writable = v;
        } else if (a == "--set") {
            if (!(v = next("--set"))) return false;
            std::string kv = v;
            size_t eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) {
                fprintf(stderr, "--set needs KEY=VALUE\n");
                return false;
            }
            o.settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--help" || a == "-h") {
            usage(stdout);
            exit(0);
        } else {
            fprintf(stderr, "unknown option %s\n", a.c_str());
            usage(stderr);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) return 2;
    // Without its configuration the game would dial an empty host; say where it was looked for.
    std::string config = opt.resources + "/configs/gameconfig.plist";
    struct stat st {};
    if (stat(config.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        fprintf(stderr, "ddz_desktop: no configuration at %s; --resources must name the game's resources folder\n",
                config.c_str());
        return 2;
    }

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(opt.resources);
    if (!opt.writable.empty()) files->setWritablePath(opt.writable);
    // Answers every host call the system makes, as the phone's host application would.
    host::DesktopHost desktopHost;

    eng::Director* director = eng::Director::getInstance();
    if (!installScreenshots(opt.shots)) return 2;
    director->setSceneChangeObserver([director](eng::Scene* scene) {
        fprintf(stderr, "[scene] frame %llu: %s\n", (unsigned long long)director->getTotalFrames(),
                className(scene).c_str());
        screenshotSceneChanged(scene);
    });
    startApplication();
    for (const auto& kv : opt.settings) eng::Configuration::getInstance()->setValue(kv.first, settingValue(kv.second));

    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    auto last = start;
    long frame = 0;
    while (!director->isEnded()) {
        if (opt.frames >= 0 && frame >= opt.frames) break;
        auto now = clock::now();
        double elapsed = std::chrono::duration<double>(now - start).count();
        if (opt.seconds >= 0 && elapsed >= opt.seconds) break;
        float dt = float(std::chrono::duration<double>(now - last).count());
        last = now;
        director->step(frame == 0 ? float(director->getAnimationInterval()) : dt);
        ++frame;
        auto due = start + std::chrono::duration_cast<clock::duration>(
                               std::chrono::duration<double>(frame * director->getAnimationInterval()));
        std::this_thread::sleep_until(due);
    }
    uninstallScreenshots();
    eng::Director::destroyInstance();
    return 0;
}
