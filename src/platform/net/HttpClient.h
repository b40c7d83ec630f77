#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/net/HttpRequest.h"

namespace platform {

// Runs the world's HTTP exchanges over libcurl on one worker thread, so that no frame waits
// for the network, and hands each result to the main thread at the start of a frame.
// HTTPS checks the peer's certificate and host name; only http and https are spoken, also
// across redirects, and an https exchange is never redirected to http. Every exchange has a
// time-out and an answer no larger than the setting "http_max_answer_bytes". Nothing is retried.
class HttpClient : public WorldModule {
public:
    static constexpr double kDefaultTimeoutSeconds = 30.0;
    static constexpr int kDefaultMaxAnswerBytes = 16 << 20;

    explicit HttpClient(World& world);
    ~HttpClient() override;

    // Frame step 1: finished exchanges become visible to their requests.
    void BeginFrame() override;
    int order() const override { return -90; }

    void Start(const std::shared_ptr<HttpRequest::State>& request);
    // The schemes an exchange that starts at `url` may be redirected to.
    static const char* RedirectProtocols(std::string_view url);
    int inFlight() const { return inFlight_; }

private:
    struct Transfer;
    void Run();
    void AddTransfers(void* multi);
    void Finish(void* multi, void* easy, int code);

    std::thread worker_;
    std::mutex mutex_;
    bool stopping_ = false;
    void* wakeup_ = nullptr;  // the multi handle, for curl_multi_wakeup
    std::vector<std::shared_ptr<HttpRequest::State>> inbox_;
    std::vector<std::pair<std::shared_ptr<HttpRequest::State>, HttpResult>> outbox_;
    std::condition_variable started_;
    std::vector<Transfer*> active_;  // worker thread only
    int inFlight_ = 0;  // main thread only
};

}  // namespace platform
