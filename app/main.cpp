// The desktop program: stands in for the phone host. It starts the system through its start
// entry, drives the frame loop in real time, headless, and watches the run from outside: it taps the
// lobby's quick start as a player would, plays the own seat at the table (built in, or by commands
// typed on standard input) and tells and counts the hands played.
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>
#include "2d/Scene.h"
#include "AppStart.h"
#include "ConsoleRouting.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "DesktopHost.h"
#include "LineInput.h"
#include "RunWatcher.h"
#include "Screenshots.h"
#include "TablePlayer.h"
#include "View/Lobby/LobbyScene.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"

namespace {

#ifndef DDZ_VERSION
#define DDZ_VERSION "unknown"
#endif

// The player's commands for the help text, one line each.
std::string commandList() {
    std::string text = TablePlayer::commandHelp();
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 5) text.replace(at, 1, "\n    ");
    return text;
}

// The file the system's console lines go to, in the writable folder.
constexpr const char* kConsoleFile = "console.txt";
// The remembered log-on accounts in the settings.
constexpr const char* kAccountsKey = "qv_account_key";
// Typed lines the player holds before more are read.
constexpr size_t kMostWaitingLines = 64;

struct Options {
    double seconds = -1;
    long frames = -1;
    long hands = 3;
    double idleLimit = 180;
    std::string resources = "Resources";
    bool resourcesGiven = false;
    std::string writable;
    std::string config;
    bool verbose = false;
    bool guest = false;
    // Who plays the own seat: "builtin", "stdin" (commands, then built in) or "none".
    std::string play = "builtin";
    // The room the lobby is left for: "quick" (the quick start, a classic room) or "wildcard".
    std::string room = "quick";
    unsigned long long playerSeed = 1;
    // Configuration values set over the loaded ones once the application has started.
    std::vector<std::pair<std::string, std::string>> settings;
    ScreenshotOptions shots;
};

volatile std::sig_atomic_t g_interrupted = 0;
volatile std::sig_atomic_t g_outputClosed = 0;

void onSignal(int) { g_interrupted = 1; }
// Standard output's reader went (`| head`): the run ends as an interrupted one does, the settings
// put back, instead of the program being killed mid-run.
void onOutputClosed(int) { g_outputClosed = 1; }

void usage(FILE* out) {
    fprintf(out,
            "usage: ddz_desktop [options]\n"
            "  Runs the game headless: it logs on, taps the lobby's quick start and plays the own seat at the\n"
            "  table by touches on what it shows (unless the configuration's debug mode lets the table play\n"
            "  itself), until the hands are played, the time or frame count is reached, or it is interrupted.\n"
            "  --hands N                stop once N hands are played, a positive whole number (default: 3)\n"
            "  --play WHO               who plays the own seat: builtin (the program's own player, default),\n"
            "                           stdin (commands read from standard input, then the built-in player)\n"
            "                           or none (nobody presses anything at the table)\n"
            "  --player-seed N          seed of the built-in player's odd moves (default: 1)\n"
            "  --room KIND              the room to play: quick (the lobby's quick start, a classic room;\n"
            "                           default) or wildcard (the first room of the lobby's wildcard list)\n"
            "  --seconds S              stop after S seconds, a positive number (default: no limit)\n"
            "  --idle-limit S           stop when for S seconds no scene changed and nothing happened at\n"
            "                           the table (no call, play or hand's end), a positive number\n"
            "                           (default: 180)\n"
            "  --frames N               stop after N frames, a positive whole number (default: no limit)\n"
            "  --resources DIR          the resources folder, holding configs/gameconfig.plist (default:\n"
            "                           Resources in the current folder, else the one beside the program)\n"
            "  --config FILE            read the configuration from FILE instead of the resources folder's\n"
            "                           configs/gameconfig.plist (which stays as it is)\n"
            "  --set KEY=VALUE          set a configuration value once the application has started, for the\n"
            "                           values read later (server, log-on, debug mode); repeatable\n"
            "  --writable DIR           where settings, the log, the console file and screenshots are written\n"
            "                           (default: the platform's writable folder, shared by every run)\n"
            "  --guest                  log on as a new guest: the remembered accounts are not offered, and are\n"
            "                           put back as they were at the end (for a server that starts empty)\n"
            "  --verbose                the system's console lines also on standard error\n"
            "%s"
            "  --version                the program's version\n"
            "  --help                   this text\n"
            "  Standard output shows scene changes, connection events, each hand play by play (the cards dealt,\n"
            "  the calls, the landlord and bottom cards, every play and pass by seat), one line per hand\n"
            "  (\"hand N: ...\") and a last line \"played N hands ...\"; the system's console lines go to %s in\n"
            "  the writable folder.\n"
            "  With --play stdin, each decision prints \"hand: ...\" and \"choices: ...\"; the commands:\n"
            "    %s\n"
            "Exit status: 0 when the hands were played, 1 when the run stopped before (time, frame or idle limit,\n"
            "the client gave up connecting, interrupted, the player left the table, or the program ended\n"
            "itself), 2 for a wrong option or a missing or unreadable configuration.\n",
            screenshotUsage(), kConsoleFile, commandList().c_str());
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

// "true"/"false" as a flag, a whole number as an integer, anything else as text.
eng::Value settingValue(const std::string& text) {
    if (text == "true") return eng::Value(true);
    if (text == "false") return eng::Value(false);
    char* end = nullptr;
    errno = 0;
    long n = strtol(text.c_str(), &end, 10);
    if (!text.empty() && *end == '\0' && errno == 0 && n >= INT_MIN && n <= INT_MAX) return eng::Value(int(n));
    return eng::Value(text);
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
        } else if (a == "--idle-limit") {
            if (!(v = next("--idle-limit"))) return false;
            if (!positiveSeconds(v, o.idleLimit)) {
                fprintf(stderr, "--idle-limit takes a positive number of seconds, not '%s'\n", v);
                return false;
            }
        } else if (a == "--hands") {
            if (!(v = next("--hands"))) return false;
            if (!positiveCount(v, o.hands)) {
                fprintf(stderr, "--hands takes a positive whole number of hands, not '%s'\n", v);
                return false;
            }
        } else if (a == "--resources") {
            if (!(v = next("--resources"))) return false;
            o.resources = v;
            o.resourcesGiven = true;
        } else if (a == "--config") {
            if (!(v = next("--config"))) return false;
            o.config = v;
        } else if (a == "--set") {
            if (!(v = next("--set"))) return false;
            std::string kv = v;
            size_t eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) {
                fprintf(stderr, "--set takes KEY=VALUE, not '%s'\n", v);
                return false;
            }
            o.settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--writable") {
            if (!(v = next("--writable"))) return false;
            o.writable = v;
        } else if (a == "--play") {
            if (!(v = next("--play"))) return false;
            o.play = v;
            if (o.play != "builtin" && o.play != "stdin" && o.play != "none") {
                fprintf(stderr, "--play takes builtin, stdin or none, not '%s'\n", v);
                return false;
            }
        } else if (a == "--room") {
            if (!(v = next("--room"))) return false;
            o.room = v;
            if (o.room != "quick" && o.room != "wildcard") {
                fprintf(stderr, "--room takes quick or wildcard, not '%s'\n", v);
                return false;
            }
        } else if (a == "--player-seed") {
            if (!(v = next("--player-seed"))) return false;
            char* end = nullptr;
            errno = 0;
            o.playerSeed = strtoull(v, &end, 10);
            if (end == v || *end != '\0' || errno != 0 || *v == '-') {
                fprintf(stderr, "--player-seed takes a whole number, not '%s'\n", v);
                return false;
            }
        } else if (a == "--version") {
            printf("ddz_desktop %s\n", DDZ_VERSION);
            exit(0);
        } else if (a == "--guest") {
            o.guest = true;
        } else if (a == "--verbose") {
            o.verbose = true;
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

bool isFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A configuration the engine takes: a property list with a metadata format of 1 and a data dictionary.
bool readsAsConfiguration(const std::string& path, std::string& why) {
    std::string text = eng::FileUtils::getInstance()->getStringFromFile(path);
    eng::Value parsed;
    if (!eng::FileUtils::parsePropertyList(text.data(), text.size(), parsed, why)) return false;
    if (parsed.getType() != eng::Value::Type::MAP) {
        why = "not a dictionary";
        return false;
    }
    const eng::ValueMap& top = parsed.asValueMap();
    auto data = top.find("data");
    auto meta = top.find("metadata");
    if (data == top.end() || data->second.getType() != eng::Value::Type::MAP || meta == top.end() ||
        meta->second.getType() != eng::Value::Type::MAP) {
        why = "no data and metadata dictionaries";
        return false;
    }
    return true;
}

// The game reads its configuration as configs/gameconfig.plist through the search paths; a folder
// searched first that holds only a copy of FILE under that name makes it read FILE.
struct ConfigOverride {
    std::string root;

    bool install(const std::string& file) {
        char pattern[] = "/tmp/ddz-config-XXXXXX";
        if (!mkdtemp(pattern)) return false;
        root = std::string(pattern) + "/";
        eng::FileUtils* files = eng::FileUtils::getInstance();
        std::string text = files->getStringFromFile(file);
        if (!files->createDirectory(root + "configs") ||
            !files->writeStringToFile(text, root + "configs/gameconfig.plist"))
            return false;
        files->addSearchPath(root, true);
        return true;
    }
    ~ConfigOverride() {
        if (root.empty()) return;
        nftw(
            root.c_str(), [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); }, 8,
            FTW_DEPTH | FTW_PHYS);
    }
};

// The settings file as found: whether it is there and which file, as written when, it is.
struct FileMark {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    struct timespec modified {};
    off_t size = 0;

    static FileMark of(const std::string& path) {
        FileMark mark;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return mark;
        mark.exists = true;
        mark.device = st.st_dev;
        mark.inode = st.st_ino;
        mark.modified = st.st_mtim;
        mark.size = st.st_size;
        return mark;
    }
    // A save writes a new file and renames it over the old one, so a file written since is another
    // file, or at least changed.
    bool sameAs(const FileMark& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) return 2;
    // Without its configuration the game would dial an empty host; say where it was looked for.
    // Without --resources, a folder Resources here, else the one beside the program (or installed
    // with it).
    if (!opt.resourcesGiven && !isFile(opt.resources + "/configs/gameconfig.plist")) {
        char self[4096];
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n > 0) {
            self[n] = '\0';
            std::string dir(self);
            dir = dir.substr(0, dir.rfind('/'));
            for (const std::string& candidate : {dir + "/Resources", dir + "/../../Resources",
                                                  dir + "/../share/ddz-client/Resources"})
                if (isFile(candidate + "/configs/gameconfig.plist")) {
                    opt.resources = candidate;
                    break;
                }
        }
    }
    std::string shipped = opt.resources + "/configs/gameconfig.plist";
    if (!isFile(shipped)) {
        fprintf(stderr, "ddz_desktop: no configuration at %s; --resources must name the game's resources folder\n",
                shipped.c_str());
        return 2;
    }
    std::string why;
    if (opt.config.empty() && !readsAsConfiguration(shipped, why)) {
        fprintf(stderr, "ddz_desktop: %s is not a configuration file: %s\n", shipped.c_str(), why.c_str());
        return 2;
    }
    why.clear();
    if (!opt.config.empty() && (!isFile(opt.config) || !readsAsConfiguration(opt.config, why))) {
        fprintf(stderr, "ddz_desktop: --config %s is not a configuration file%s%s\n", opt.config.c_str(),
                why.empty() ? "" : ": ", why.c_str());
        return 2;
    }

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(opt.resources);
    if (!opt.writable.empty()) files->setWritablePath(opt.writable);
    ConfigOverride override;
    if (!opt.config.empty() && !override.install(opt.config)) {
        fprintf(stderr, "ddz_desktop: cannot put %s in front of the resources\n", opt.config.c_str());
        return 2;
    }
    // Taken before anything reads or writes the settings, so that the last line names the file only
    // when this run wrote it.
    const std::string settingsPath = eng::UserDefault::getXMLFilePath();
    const FileMark settingsBefore = FileMark::of(settingsPath);
    std::string consolePath = files->getWritablePath() + kConsoleFile;
    std::string error;
    if (!openConsole(consolePath, opt.verbose, &error)) {
        fprintf(stderr, "ddz_desktop: cannot write the console file %s: %s\n", consolePath.c_str(), error.c_str());
        return 2;
    }
    FILE* out = programOut();
    fprintf(out, "writable folder %s (console lines in %s)\n", files->getWritablePath().c_str(), kConsoleFile);
    fprintf(out, "configuration %s\n", opt.config.empty() ? shipped.c_str() : opt.config.c_str());

    // A new guest: the remembered accounts are set aside for this run, none when there were none.
    std::string rememberedAccounts;
    bool accountsKept = false;
    if (opt.guest) {
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        accountsKept = settings->hasKey(kAccountsKey);
        rememberedAccounts = settings->getStringForKey(kAccountsKey, "");
        if (!rememberedAccounts.empty()) settings->setStringForKey(kAccountsKey, "");
    }

    // Answers every host call the system makes, as the phone's host application would.
    host::DesktopHost desktopHost;

    eng::Director* director = eng::Director::getInstance();
    setScreenshotReport(out);
    if (!installScreenshots(opt.shots)) {
        closeConsole();
        return 2;
    }
    RunWatcher::Options watch;
    watch.hands = opt.hands;
    watch.handScreenshots = opt.shots.enabled();
    watch.wildcardRoom = opt.room == "wildcard";
    RunWatcher watcher(out, watch);
    director->setSceneChangeObserver([director, &watcher](eng::Scene* scene) {
        watcher.sceneChanged(scene, (unsigned long long)director->getTotalFrames());
        screenshotSceneChanged(scene);
    });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGPIPE, onOutputClosed);
    startApplication();
    for (const auto& kv : opt.settings) eng::Configuration::getInstance()->setValue(kv.first, settingValue(kv.second));
    // Debug modes 2 and 3 have the server play the own seat and the table continue by itself.
    const int debugMode =
        eng::Configuration::getInstance()->getValue("vexel.tavin.debugmode", eng::Value(0)).asInt();
    std::unique_ptr<TablePlayer> player;
    std::unique_ptr<LineInput> keyboard;
    if (opt.play != "none" && debugMode != 2 && debugMode != 3) {
        TablePlayer::Options playing;
        playing.seed = opt.playerSeed;
        playing.keyboard = opt.play == "stdin";
        player.reset(new TablePlayer(out, playing));
        if (playing.keyboard) keyboard.reset(new LineInput(STDIN_FILENO));
    } else if (opt.play == "stdin") {
        fprintf(out, "the table plays itself (debug mode %d): standard input is not read\n", debugMode);
    }

    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    auto last = start;
    long frame = 0;
    double frameTime = 0;
    std::string stop = "the program ended itself";
    for (;;) {
        if (director->isEnded()) break;
        if (watcher.finished()) {
            stop.clear();
            break;
        }
        if (g_interrupted) {
            stop = "interrupted";
            break;
        }
        if (g_outputClosed) {
            stop = "standard output closed";
            break;
        }
        if (opt.frames >= 0 && frame >= opt.frames) {
            stop = "frame limit reached";
            break;
        }
        if (watcher.gaveUp()) {
            stop = "the client gave up connecting";
            break;
        }
        if (watcher.idleSeconds() >= opt.idleLimit) {
            char text[64];
            snprintf(text, sizeof text, "nothing new for %g s", opt.idleLimit);
            stop = text;
            break;
        }
        auto now = clock::now();
        double elapsed = std::chrono::duration<double>(now - start).count();
        if (opt.seconds >= 0 && elapsed >= opt.seconds) {
            stop = "time limit reached";
            break;
        }
        float dt = frame == 0 ? float(director->getAnimationInterval())
                              : float(std::chrono::duration<double>(now - last).count());
        last = now;
        director->step(dt);
        frameTime += dt;
        ++frame;
        watcher.frameDone(dt);
        if (keyboard) {
            // Lines are read as the player takes them: a script far ahead of the table waits in
            // its pipe.
            if (player->waitingLines() < kMostWaitingLines)
                for (const std::string& typed : keyboard->poll()) player->addLine(typed);
            if (keyboard->ended()) player->closeInput();
        }
        if (player) {
            player->waitForTheWayBack(watcher.wayBackUntold());
            player->frameDone(dt);
            if (player->leftTheTable() && dynamic_cast<LobbyScene*>(director->getRunningScene())) {
                stop = "you left the table";
                break;
            }
        }
        auto due = start + std::chrono::duration_cast<clock::duration>(
                               std::chrono::duration<double>(frame * director->getAnimationInterval()));
        std::this_thread::sleep_until(due);
    }
    // Leave the server as a player closing the game would: the connection goes first.
    if (ZQNetWorkManager* net = ZQNetWorkManager::peekInstance()) net->closeSocket();
    // The guest this run logged on as is forgotten with its server: the accounts are put back as
    // they were, also when there were none.
    if (opt.guest) {
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        if (!accountsKept)
            settings->deleteValueForKey(kAccountsKey);
        else if (settings->getStringForKey(kAccountsKey, "") != rememberedAccounts)
            settings->setStringForKey(kAccountsKey, rememberedAccounts);
    }
    const FileMark settingsAfter = FileMark::of(settingsPath);
    const bool settingsWritten = settingsAfter.exists && !settingsAfter.sameAs(settingsBefore);
    fprintf(out, "played %ld hand%s in %ld frames (%.1f s)%s%s; %s%s\n", watcher.handsPlayed(),
            watcher.handsPlayed() == 1 ? "" : "s", frame, frameTime,
            stop.empty() ? "" : ", stopped before: ", stop.c_str(),
            settingsWritten ? "settings saved in " : "no settings saved", settingsWritten ? settingsPath.c_str() : "");
    uninstallScreenshots();
    eng::Director::destroyInstance();
    closeConsole();
    return watcher.handsDone() ? 0 : 1;
}
