/*
 * Moves HTTP exchanges between the main thread and a worker that drives a libcurl multi handle.
 * Start queues a request in inbox_, the worker's loop in Run turns it into a Transfer, and curl's
 * callbacks fill that Transfer while the loop performs. Finish packs the outcome into outbox_,
 * from which BeginFrame copies it to the request's shared state. The mutex guards the two queues,
 * the stop flag and the wake-up handle; the worker reads the request itself without a lock between
 * Start and Finish.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <cctype>
#include <cstring>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/net/Url.h"
#include "platform/settings/SettingsTable.h"

namespace platform {

namespace {

void GlobalInit() {
    // curl's global set-up has to come before any handle is made and is shared by the whole
    // process, so several clients still run it once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char above 127 may be; hence the
    // cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

// The picture kind by its first bytes, or empty when the bytes are no picture we know.
std::string PictureType(const std::string& b) {
    auto starts = [&](const char* magic, size_t n) { return b.size() >= n && std::memcmp(b.data(), magic, n) == 0; };
    if (starts("\x89PNG\r\n\x1a\n", 8)) return "image/png";
    if (starts("\xff\xd8\xff", 3)) return "image/jpeg";
    if (starts("GIF87a", 6) || starts("GIF89a", 6)) return "image/gif";
    return {};
}

// Addresses are logged without their query: it may carry keys.
std::string ForLog(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

// The worker's record of one running exchange. AddTransfers creates it, and Finish or the end of
// Run deletes it. curl holds its address for the callbacks and the error buffer, so it must not
// move or go away before the easy handle is cleaned up.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest::State> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    size_t uploaded = 0;
    std::string statusLine;
    std::map<std::string, std::string> answerHeaders;
    char error[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    static size_t OnBody(char* data, size_t size, size_t n, void* self) {
        auto* t = static_cast<Transfer*>(self);
        // Checked before appending, so the body never grows past the limit: with a limit of 100
        // and 90 bytes held, a piece of 20 is refused. Returning less than was offered makes curl
        // fail the exchange, and tooLarge tells Finish why.
        if (t->body.size() + size * n > t->request->maxAnswerBytes) {
            t->tooLarge = true;
            return 0;  // ends the exchange
        }
        t->body.append(data, size * n);
        return size * n;
    }
    static size_t OnHeader(char* data, size_t size, size_t n, void* self) {
        auto* t = static_cast<Transfer*>(self);
        std::string line(data, size * n);
        if (line.rfind("HTTP/", 0) == 0) {
            // A new answer (after a redirect or "100 Continue") starts afresh.
            t->statusLine = Trim(line);
            t->answerHeaders.clear();
        } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
            // Splits at the first colon only, so a value with colons of its own, such as a time of
            // day, stays whole. Names are lowered because HttpResult::Header looks them up that
            // way.
            t->answerHeaders[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
        }
        return size * n;
    }
    // Feeds a chunked body to curl piece by piece. A body of 10 bytes with a buffer of 4 goes out
    // as 4, 4 and 2; the next call returns 0, which tells curl that the body has ended.
    static size_t OnRead(char* buffer, size_t size, size_t n, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::string& src = t->request->body;
        const size_t count = std::min(size * n, src.size() - t->uploaded);
        std::memcpy(buffer, src.data() + t->uploaded, count);
        t->uploaded += count;
        return count;
    }
};

HttpClient::HttpClient(World& world) : WorldModule(world) {
    GlobalInit();
    worker_ = std::thread([this] { Run(); });
    std::unique_lock lock(mutex_);
    // Start and the destructor use wakeup_ without testing it, so construction waits until the
    // worker has published the handle.
    started_.wait(lock, [this] { return wakeup_ != nullptr; });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Ends the worker's poll at once; a wake-up sent while it is not polling makes its next
        // poll return immediately. The worker clears wakeup_ under this same mutex before freeing
        // the handle, so the handle still exists here.
        curl_multi_wakeup(static_cast<CURLM*>(wakeup_));
    }
    worker_.join();
}

void HttpClient::Start(const std::shared_ptr<HttpRequest::State>& request) {
    if (request->sent) return;
    request->sent = true;
    ++inFlight_;
    // Settings are read here, on the main thread; the worker only sees the request.
    auto* settings = world().FindModule<SettingsTable>();
    auto setting = [&](const char* name, double def) {
        std::optional<std::string> text = settings ? settings->Find(name) : std::nullopt;
        double v = 0;
        if (!text) return def;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
        // The whole text has to be a number: "30s" stops at the "s" and falls back to the default.
        // Writing the test as !(v > 0) also turns away NaN, which would slip through v <= 0.
        if (ec != std::errc() || end != text->data() + text->size() || !(v > 0)) {
            Log::Warning("HTTP: setting ", name, " = \"", *text, "\" is not a positive number; using ", def);
            return def;
        }
        return v;
    };
    if (request->timeout <= 0.0) request->timeout = setting("http_timeout_seconds", kDefaultTimeoutSeconds);
    // The cap comes before the cast because an infinite setting, which from_chars accepts, has no
    // integer value.
    request->maxAnswerBytes = static_cast<size_t>(
        std::min(setting("http_max_answer_bytes", kDefaultMaxAnswerBytes), 1e12));
    Log::Debug("HTTP ", request->method, " ", ForLog(request->url));
    std::lock_guard lock(mutex_);
    inbox_.push_back(request);
    // Without this the worker could sleep out the rest of its one-second poll before it sees the
    // request.
    curl_multi_wakeup(static_cast<CURLM*>(wakeup_));
}

const char* HttpClient::RedirectProtocols(std::string_view url) {
    // Once secure, an exchange stays secure across redirects.
    return Url::Scheme(url) == "https" ? "https" : "http,https";
}

void HttpClient::BeginFrame() {
    std::vector<std::pair<std::shared_ptr<HttpRequest::State>, HttpResult>> finished;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short, so the worker is not held up while results are handed
        // out.
        finished.swap(outbox_);
    }
    auto* clock = world().FindModule<CheatResistantClock>();
    for (auto& [request, result] : finished) {
        --inFlight_;
        if (result.networkError) {
            Log::Debug("HTTP ", request->method, " ", ForLog(request->url), " failed: ", result.error);
        }
        // Has to come before the move below, which empties the result.
        if (clock) clock->ObserveAnswer(result);
        request->result = std::move(result);
        // Set for failures too, and only after the result is in place, because awaiting routines
        // resume on this flag.
        request->done = true;
    }
}

// The worker thread's body. It creates the multi handle and is the one to free it; other threads
// touch the handle only through curl_multi_wakeup.
void HttpClient::Run() {
    CURLM* multi = curl_multi_init();
    {
        std::lock_guard lock(mutex_);
        wakeup_ = multi;
    }
    started_.notify_all();
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
        }
        AddTransfers(multi);
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            // msg belongs to curl and becomes invalid once Finish removes the handle, so its
            // fields are passed by value and msg is not used afterwards.
            if (msg->msg == CURLMSG_DONE) Finish(multi, msg->easy_handle, msg->data.result);
        }
        // Sleeps until a socket is ready, a curl timer is due, a wake-up comes or a second has
        // passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Unfinished exchanges end with the world; nobody is left to read them.
    for (Transfer* t : active_) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
        delete t;
    }
    active_.clear();
    {
        std::lock_guard lock(mutex_);
        // Cleared under the lock before the handle is freed, so that no wake-up can reach a freed
        // handle.
        wakeup_ = nullptr;
    }
    curl_multi_cleanup(multi);
}

void HttpClient::AddTransfers(void* multiHandle) {
    CURLM* multi = static_cast<CURLM*>(multiHandle);
    std::vector<std::shared_ptr<HttpRequest::State>> fresh;
    {
        std::lock_guard lock(mutex_);
        fresh.swap(inbox_);
    }
    for (auto& request : fresh) {
        auto* t = new Transfer;
        active_.push_back(t);
        // This share keeps the request's state alive even when the caller has dropped every
        // HttpRequest handle.
        t->request = request;
        CURL* e = curl_easy_init();
        t->easy = e;
        // Finish receives only the easy handle and finds its Transfer again through this pointer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, t);
        curl_easy_setopt(e, CURLOPT_URL, request->url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(request->url));
        // Lets curl give up early when the server announces too large a length; OnBody counts the
        // bytes that really arrive.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxAnswerBytes));
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        // A ninth redirect fails the exchange and is reported as a network error.
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for time-outs, which does not work well in a process with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t);
        // Seconds become milliseconds, 2.5 giving 2500. The cap of one day yields 86,400,000,
        // which fits even a 32-bit long.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::min(request->timeout, 86400.0) * 1000.0));

        const std::string& m = request->method;
        if (m == "GET") {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else if (m == "HEAD") {
            // Tells curl to expect no body; with only the method name changed it would wait for
            // one.
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else {
            // Replaces just the method word. PUT and the other methods still use curl's POST mode
            // below, which is what sends the body.
            if (m != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, m.c_str());
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            if (request->chunked) {
                curl_easy_setopt(e, CURLOPT_READFUNCTION, &Transfer::OnRead);
                curl_easy_setopt(e, CURLOPT_READDATA, t);
                t->headers = curl_slist_append(t->headers, "Transfer-Encoding: chunked");
            } else {
                // The length is given explicitly because a body may contain zero bytes.
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->body.size()));
                // curl keeps this pointer instead of a copy, so the request's body must stay
                // unchanged until Finish.
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, request->body.data());
            }
        }
        // No "Expect: 100-continue" round trip before the body.
        t->headers = curl_slist_append(t->headers, "Expect:");
        for (const auto& [name, value] : request->headers) {
            // "Name;" is curl's form for a header with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // curl copies the line, so the temporary string may go; the list itself is needed
            // until the exchange ends.
            t->headers = curl_slist_append(t->headers, line.c_str());
        }
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_multi_add_handle(multi, e);
    }
}

// Turns an ended transfer into an HttpResult and frees all that belongs to it. Runs on the worker
// thread, once for each completed exchange.
void HttpClient::Finish(void* multiHandle, void* easyHandle, int code) {
    CURL* e = static_cast<CURL*>(easyHandle);
    Transfer* t = nullptr;
    curl_easy_getinfo(e, CURLINFO_PRIVATE, &t);

    HttpResult r;
    r.url = t->request->url;
    if (const char* final = nullptr; curl_easy_getinfo(e, CURLINFO_EFFECTIVE_URL, &final) == CURLE_OK && final)
        r.finalUrl = final;
    // A failed exchange keeps status 0 and passes on no headers or body, even if part of an answer
    // had arrived.
    if (code != CURLE_OK) {
        r.networkError = true;
        if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            r.error = "the answer is larger than " + std::to_string(t->request->maxAnswerBytes) + " bytes";
        else if (code == CURLE_UNSUPPORTED_PROTOCOL && Url::Scheme(r.url) == "https" && !r.finalUrl.empty())
            r.error = std::string("refused a redirect away from https: ") + (t->error[0] ? t->error : "");
        else
            r.error = t->error[0] ? t->error : curl_easy_strerror(static_cast<CURLcode>(code));
    } else {
        long status = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        r.status = status;
        r.headers = std::move(t->answerHeaders);
        r.body = std::move(t->body);
        if (status >= 400) {
            r.httpError = true;
            // Gives the server's own line, such as "HTTP/1.1 404 Not Found", or "HTTP 404" when
            // none was kept.
            r.error = t->statusLine.empty() ? "HTTP " + std::to_string(status) : t->statusLine;
        } else if (t->request->picture) {
            std::string type = PictureType(r.body);
            // Bytes of an unknown kind leave picture unset while the result still counts as a
            // success, so callers have to test both.
            if (!type.empty()) r.picture = Picture{std::vector<uint8_t>(r.body.begin(), r.body.end()), type};
        }
    }
    // The easy handle leaves the multi handle before it is cleaned up, and the header list is
    // freed only when nothing uses it any more.
    curl_multi_remove_handle(static_cast<CURLM*>(multiHandle), e);
    curl_easy_cleanup(e);
    curl_slist_free_all(t->headers);
    active_.erase(std::find(active_.begin(), active_.end(), t));
    std::lock_guard lock(mutex_);
    // From here on the worker no longer touches the request; the main thread takes it over in
    // BeginFrame.
    outbox_.emplace_back(std::move(t->request), std::move(r));
    delete t;
}

}  // namespace platform
