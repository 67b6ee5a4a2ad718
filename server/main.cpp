/*
 * Reads the command line, starts the game server on the loopback and steps it on this thread until
 * a signal asks it to stop. Options are gathered first and the server is built from them once, so
 * a bad option ends the program before any socket is opened. The exit code is 2 for a bad command
 * line, 1 when listening fails and 0 otherwise.
 */
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/resource.h>

#include "Allocator.h"
#include "Server.h"

#ifndef DDZ_VERSION
#define DDZ_VERSION "unknown"
#endif

namespace {

// Written by the signal handler and read by the main loop; this is the type the standard lets a
// handler write to.
volatile std::sig_atomic_t g_stop = 0;

// Only sets the flag, since little else is allowed in a handler. The loop sees it between two
// steps, so the server is closed in the normal flow of `main`.
void onSignal(int) { g_stop = 1; }

void usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: ddz_server [--port N] [--seed N] [--bot-delay MS] [--io-threads N] [--no-open-hand]\n"
                 "                  [--quiet] [--version]\n"
                 "  --port N       port on 127.0.0.1 and [::1] (default 27001; 0 takes a free port)\n"
                 "  --seed N       seed of the deals (default 1)\n"
                 "  --bot-delay MS time the server's seats take for a move (default 800)\n"
                 "  --io-threads N threads for the sockets (default 4; 0: the game's thread does it all)\n"
                 "  --no-open-hand the doubling ends straight in the landlord's first lead\n"
                 "  --quiet        no log lines on standard error\n"
                 "  --version      the program's version\n"
                 "The port is printed on standard output as \"listening on 127.0.0.1:PORT\".\n");
}

// Accepts a decimal number within lo and hi, both included, and leaves `out` untouched on failure.
bool number(const char* text, long long lo, long long hi, long long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // `strtoll` reports overflow only through `errno` and never clears it, so an old error would
    // otherwise reject a good number.
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    // Anything left after the digits is refused, so "80x" does not pass as 80.
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ddzserver::keepMemoryReturnable();
    ddzserver::ServerOptions opt;
    opt.ioThreads = ddzserver::kProgramIoThreads;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        long long v = 0;
        // For the last argument this is the empty string, which `number` refuses, so "--port" at
        // the end gets the usual message.
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        auto take = [&](long long lo, long long hi, const char* what) {
            if (number(value, lo, hi, v)) {
                // Steps over the value, so the loop does not read it as an option; this happens
                // only when the value was good.
                ++i;
                return true;
            }
            std::fprintf(stderr, "ddz_server: %s takes %s, not '%s'\n", a.c_str(), what, value);
            return false;
        };
        if (a == "--help" || a == "-h") {
            usage(stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("ddz_server %s\n", DDZ_VERSION);
            return 0;
        } else if (a == "--port") {
            if (!take(0, 65535, "a port number from 0 to 65535")) return 2;
            opt.port = uint16_t(v);
        } else if (a == "--seed") {
            if (!take(0, INT64_MAX, "a whole number")) return 2;
            opt.seed = uint64_t(v);
        } else if (a == "--bot-delay") {
            if (!take(0, 60000, "milliseconds from 0 to 60000")) return 2;
            opt.timing.botDelayMs = v;
        } else if (a == "--io-threads") {
            if (!take(0, 64, "a number from 0 to 64")) return 2;
            opt.ioThreads = unsigned(v);
        } else if (a == "--no-open-hand") {
            opt.openHandStep = false;
        } else if (a == "--quiet") {
            quiet = true;
        } else {
            std::fprintf(stderr, "ddz_server: unknown option '%s'\n", a.c_str());
            usage(stderr);
            return 2;
        }
    }
    if (quiet) opt.log = [](const std::string&) {};
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // whole process.
    std::signal(SIGPIPE, SIG_IGN);
    // Descriptors for the connection cap, as far as the system lets this program have them.
    rlimit files{};
    // Raises the soft limit to the hard one, which needs no privilege. A failure is not fatal: the
    // server runs on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    // Declared before the server that is built on it, so it is destroyed after it.
    ddzserver::SteadyClock clock;
    ddzserver::Server server(clock, opt);
    std::string error;
    if (!server.listen(&error)) {
        std::fprintf(stderr, "ddz_server: cannot listen on the loopback at port %u: %s\n", unsigned(opt.port),
                     error.c_str());
        return 1;
    }
    // Prints the server's own port, not the option, because with port 0 the system picks one. The
    // flush matters when the output is a pipe, where the line would otherwise stay in the buffer
    // while the server runs.
    std::printf("listening on 127.0.0.1:%u\n", unsigned(server.port()));
    std::fflush(stdout);
    while (!g_stop) server.step(50);
    server.close();
    return 0;
}
