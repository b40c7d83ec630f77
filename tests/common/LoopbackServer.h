#pragma once

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// An HTTP server on a free port of 127.0.0.1 for one test. It records every request it
// receives; tests add handlers through server() before sending.
class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string target;  // path and raw query, as sent
        httplib::Headers headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return server_; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string baseUrl() const;

    std::vector<Received> received() const;
    // A port on 127.0.0.1 where nothing listens (refused connections).
    static int ClosedPort();

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable recorded_;
    std::vector<Received> received_;
    int unrecorded_ = 0;  // requests begun but not recorded yet
};

}  // namespace testing_support
