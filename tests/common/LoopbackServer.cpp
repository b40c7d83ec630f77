#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

LoopbackServer::LoopbackServer() {
    // The record is written after the response went out, so a client can hold its answer before
    // the server has noted the request: count requests from their start and let readers wait.
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++unrecorded_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.set_logger([this](const httplib::Request& req, const httplib::Response&) {
        {
            std::lock_guard lock(mutex_);
            received_.push_back({req.method, req.path, req.target, req.headers, req.body});
            if (unrecorded_ > 0) --unrecorded_;
        }
        recorded_.notify_all();
    });
    // One request per connection, so that stopping never waits for an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LoopbackServer: no free port on 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    std::unique_lock lock(mutex_);
    recorded_.wait_for(lock, std::chrono::seconds(5), [this] { return unrecorded_ == 0; });
    return received_;
}

int LoopbackServer::ClosedPort() {
    // Bind a port and close it again: nothing listens there afterwards.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);
    close(fd);
    return port;
}

}  // namespace testing_support
