/*
 * Builds a request in a shared State and hands that State to the world's HttpClient. The setters
 * only fill in the State and return the request for chaining, so they belong before Send, after
 * which the worker reads the same object. Awaiting a request sends it if needed and then waits for
 * the done flag that the client sets.
 */
#include "platform/net/HttpRequest.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/HttpClient.h"

namespace platform {

namespace {

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

}  // namespace

HttpRequest::HttpRequest(std::string method, std::string url) : state_(std::make_shared<State>()) {
    state_->method = std::move(method);
    state_->url = std::move(url);
    // Filled in at once, so the result names its address even before an answer exists.
    state_->result.url = state_->url;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest r("POST", std::move(url));
    r.SetHeader("Content-Type", std::move(contentType)).SetBody(std::move(body));
    return r;
}

HttpRequest HttpRequest::Put(std::string url, std::string body, std::string contentType) {
    HttpRequest r("PUT", std::move(url));
    r.SetHeader("Content-Type", std::move(contentType)).SetBody(std::move(body));
    return r;
}

HttpRequest HttpRequest::GetPicture(std::string url) {
    HttpRequest r = Get(std::move(url));
    r.state_->picture = true;
    return r;
}

HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
    // A colon in the name would end the name early, as the receiver splits the line at the first
    // one. A refused header is skipped and the chain goes on without it.
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
        name.find(':') != std::string::npos) {
        Log::Warning("HTTP header \"", name, "\" refused for ", state_->url,
                     ": its name or value would break the header block");
        return *this;
    }
    for (auto& [n, v] : state_->headers) {
        // Setting the same name again replaces the value. The comparison minds case, so "Accept"
        // and "accept" become two headers.
        if (n == name) {
            v = std::move(value);
            return *this;
        }
    }
    state_->headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest& HttpRequest::SetBody(std::string body) {
    state_->body = std::move(body);
    return *this;
}

HttpRequest& HttpRequest::SetTimeout(double seconds) {
    // Negative values and NaN also become 0, which Start replaces with the configured time-out.
    state_->timeout = seconds > 0.0 ? seconds : 0.0;
    return *this;
}

HttpRequest& HttpRequest::SetChunked(bool chunked) {
    state_->chunked = chunked;
    return *this;
}

HttpRequest& HttpRequest::Send() { return Send(World::Current()); }

HttpRequest& HttpRequest::Send(World& world) {
    if (!state_->sent) world.Module<HttpClient>().Start(state_);
    return *this;
}

bool HttpRequest::sent() const { return state_->sent; }
bool HttpRequest::done() const { return state_->done; }
const HttpResult& HttpRequest::result() const { return state_->result; }
const std::string& HttpRequest::method() const { return state_->method; }
const std::string& HttpRequest::url() const { return state_->url; }

WaitAwaiter HttpRequest::operator co_await() {
    Send();
    // The lambda holds its own share of the state, so the wait outlives the HttpRequest object it
    // began from.
    return Until([s = state_] { return s->done; });
}

}  // namespace platform
