#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "Clock.h"
#include "Server.h"

namespace servertest {

// A server run as the program runs it, on a free port: its socket threads and a thread of its own
// that steps the game, as the program's main loop does.
class RunningServer {
public:
    // `options` with a free port, no log lines and, unless they say otherwise, the program's threads.
    static ddzserver::ServerOptions quiet(ddzserver::ServerOptions options = {}) {
        options.port = 0;
        options.log = [](const std::string&) {};
        if (options.ioThreads == 0) options.ioThreads = ddzserver::kProgramIoThreads;
        return options;
    }
    explicit RunningServer(const ddzserver::ServerOptions& options)
        : m_server(std::make_unique<ddzserver::Server>(m_clock, options)) {
        if (!m_server->listen(&m_error)) return;
        m_game = std::thread([this] {
            while (!m_stop.load()) m_server->step(50);
        });
    }
    ~RunningServer() { stop(); }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    bool listening() const { return m_game.joinable(); }
    const std::string& error() const { return m_error; }
    ddzserver::Server& operator*() { return *m_server; }
    ddzserver::Server* operator->() { return m_server.get(); }
    // Its game thread stops; the sockets' threads go with the server.
    void stop() {
        m_stop = true;
        if (m_game.joinable()) m_game.join();
    }

private:
    ddzserver::SteadyClock m_clock;
    std::unique_ptr<ddzserver::Server> m_server;
    std::string m_error;
    std::atomic<bool> m_stop{false};
    std::thread m_game;
};

}  // namespace servertest
