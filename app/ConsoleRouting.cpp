/*
 * Swaps descriptor 1 for a pipe whose read end a thread copies to the console file, while engine
 * lines reach the same file through the sink. Both paths meet in emit. The shared Routing lives
 * from openConsole to closeConsole, which must stop every user of it before deleting it.
 */
#include "ConsoleRouting.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include "base/Console.h"

namespace {

struct Routing {
    int file = -1;
    bool mirror = false;
    int savedStdout = -1;
    FILE* out = nullptr;
    int pipeRead = -1;
    std::thread drain;
    // Held for a whole emit, so a chunk from the drain thread and an engine line do not mix.
    std::mutex lock;
};

Routing* g_routing = nullptr;

// A write may take only part: after 60 of 100 bytes the loop goes on with the other 40. An error
// other than an interruption drops the rest.
void writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        size -= size_t(n);
    }
}

void emit(const char* data, size_t size) {
    std::lock_guard<std::mutex> hold(g_routing->lock);
    writeAll(g_routing->file, data, size);
    if (g_routing->mirror) writeAll(STDERR_FILENO, data, size);
}

}  // namespace

bool openConsole(const std::string& path, bool alsoToStandardError, std::string* error) {
    if (g_routing) return true;
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) {
        if (error) *error = strerror(errno);
        return false;
    }
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        if (error) *error = strerror(errno);
        close(file);
        return false;
    }
    // Text still buffered belongs to the old output; flushed later it would land in the pipe.
    fflush(stdout);
    g_routing = new Routing();
    g_routing->file = file;
    g_routing->mirror = alsoToStandardError;
    g_routing->savedStdout = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    g_routing->out = g_routing->savedStdout >= 0 ? fdopen(g_routing->savedStdout, "w") : nullptr;
    if (g_routing->out) setvbuf(g_routing->out, nullptr, _IOLBF, 0);
    dup2(pipeFds[1], STDOUT_FILENO);
    // Standard output must be the pipe's only writer, or the drain would never read its end and
    // the join in closeConsole would hang.
    close(pipeFds[1]);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    g_routing->pipeRead = pipeFds[0];
    g_routing->drain = std::thread([] {
        char buffer[4096];
        for (;;) {
            ssize_t n = read(g_routing->pipeRead, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            emit(buffer, size_t(n));
        }
    });
    eng::setConsoleSink([](const std::string& line) {
        std::string text = line + "\n";
        emit(text.data(), text.size());
    });
    return true;
}

void closeConsole() {
    if (!g_routing) return;
    // The sink goes first, as it uses the Routing deleted below.
    eng::setConsoleSink(nullptr);
    fflush(stdout);
    // Standard output back to where it was: the pipe's last writer goes and the drain ends.
    if (g_routing->savedStdout >= 0) {
        fflush(g_routing->out);
        dup2(g_routing->savedStdout, STDOUT_FILENO);
    } else {
        // With no saved output, the null device still displaces the pipe's writer, so the drain
        // can end.
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    // The drain reads the pipe and writes the file until it ends, so both are closed only after
    // the join.
    g_routing->drain.join();
    close(g_routing->pipeRead);
    close(g_routing->file);
    if (g_routing->out) fclose(g_routing->out);
    delete g_routing;
    g_routing = nullptr;
}

// The stream is closed by closeConsole, so ask again rather than keep the pointer.
FILE* programOut() { return g_routing && g_routing->out ? g_routing->out : stdout; }
