#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/net/HttpResult.h"

namespace platform {

class World;

// One HTTP exchange, built, sent without blocking the frame and awaited by a routine:
//   HttpRequest req = HttpRequest::Get(url);
//   req.SetHeader("access-key", key).SetTimeout(5);
//   co_await req;                       // sends it if not yet sent
//   if (req.result().ok()) ...
// The result arrives on the main thread at the start of a frame. Copies share one exchange.
// Nothing is retried; a request is sent at most once.
class HttpRequest {
public:
    HttpRequest(std::string method, std::string url);

    static HttpRequest Get(std::string url) { return HttpRequest("GET", std::move(url)); }
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest Put(std::string url, std::string body, std::string contentType);
    // A GET whose successful answer is kept as a picture.
    static HttpRequest GetPicture(std::string url);

    // Header names and values with line breaks are refused (they would inject headers).
    HttpRequest& SetHeader(std::string name, std::string value);
    HttpRequest& SetBody(std::string body);
    // Seconds for the whole exchange; 0 takes the setting "http_timeout_seconds" (30 by default).
    HttpRequest& SetTimeout(double seconds);
    // Sends the body in chunks of unknown length instead of with a length header.
    HttpRequest& SetChunked(bool chunked);

    // Hands the request to the current world's HTTP client; later calls do nothing.
    HttpRequest& Send();
    HttpRequest& Send(World& world);

    bool sent() const;
    bool done() const;
    // The outcome; empty until done().
    const HttpResult& result() const;

    const std::string& method() const;
    const std::string& url() const;

    // The routine resumes in the first frame after the result arrived.
    WaitAwaiter operator co_await();

    // What the client works from; shared between the handles and the transfer.
    struct State {
        std::string method;
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        double timeout = 0.0;
        size_t maxAnswerBytes = 16u << 20;  // the client sets it from its setting
        bool chunked = false;
        bool picture = false;
        bool sent = false;  // main thread only
        bool done = false;  // main thread only
        HttpResult result;
    };
    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

}  // namespace platform
