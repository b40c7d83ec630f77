#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The bytes of a downloaded picture, kept as they came (PNG, JPEG or GIF); the renderer
// turns them into a sprite.
struct Picture {
    std::vector<uint8_t> bytes;
    std::string contentType;
};

// How a finished request ended. Exactly one of: a network error (no answer at all: refused,
// timed out, bad certificate ...), an HTTP error (an answer with status 400 or above), or success.
struct HttpResult {
    bool networkError = false;
    bool httpError = false;
    long status = 0;          // 0 without an answer
    std::string body;         // the answer's body, also for HTTP errors
    std::string error;        // what went wrong, empty on success
    std::string url;          // the address asked for
    std::string finalUrl;     // the address that answered, after redirects
    // Answer headers by lower-case name (the last one wins when a name repeats).
    std::map<std::string, std::string> headers;
    // For picture downloads: the picture, when a successful answer carried one.
    std::optional<Picture> picture;

    bool ok() const { return !networkError && !httpError; }
    std::string Header(const std::string& lowerCaseName) const {
        auto it = headers.find(lowerCaseName);
        return it == headers.end() ? std::string() : it->second;
    }
};

}  // namespace platform
