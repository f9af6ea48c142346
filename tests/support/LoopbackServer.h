#pragma once

#include <httplib.h>

#include <string>
#include <thread>

/// A web server on a free loopback port: add handlers (`Get`, `Post`, ...), which run on other threads, then `Start`.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (thread_.joinable()) thread_.join();
    }

    /// Gives the base address, "http://127.0.0.1:<port>".
    std::string Start() {
        set_keep_alive_max_count(1);  // an open connection would hold up the end of the test
        const int port = bind_to_any_port("127.0.0.1");
        if (port < 0) throw std::runtime_error("Could not open a loopback port");
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread thread_;
};
