// The desktop program: stands in for the phone host. It starts the system through its start
// entry and drives the frame loop in real time, headless.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <string>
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

void usage() {
    fprintf(stderr,
            "usage: ddz_desktop [--seconds S] [--frames N] [--resources DIR] [--writable DIR] [--set KEY=VALUE]\n"
            "  Runs headless until the time or frame count is reached, or the program ends itself.\n"
            "  --set overrides a configuration value after gameconfig.plist is loaded (repeatable),\n"
            "  e.g. --set vexel.tavin.autoLogin=true --set vexel.tavin.socketport=27001\n"
            "  With neither limit it runs until interrupted.\n%s",
            screenshotUsage());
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
            o.seconds = atof(v);
        } else if (a == "--frames") {
            if (!(v = next("--frames"))) return false;
            o.frames = atol(v);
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
            usage();
            exit(0);
        } else {
            fprintf(stderr, "unknown option %s\n", a.c_str());
            usage();
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) return 2;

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
