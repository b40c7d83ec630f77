/*
 * Takes addresses apart and puts them together as plain text, without a full parser. WithQuery
 * builds on AppendQuery, which encodes through Encode, while Origin relies on Scheme for its first
 * part. Parts that are missing or malformed give an empty string, not an error.
 */
#include "platform/net/Url.h"

#include <cctype>

namespace platform {

namespace {

bool Unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string Url::Encode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Unsigned, so that bytes above 127 give table indexes from 0 to 15: 0xE9 splits into 14 and 9
    // and becomes "%E9".
    for (unsigned char c : value) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Url::AppendQuery(std::string url, std::string_view name, std::string_view value) {
    // A fragment has to stay last, so it is set aside while the query grows and put back at the
    // end.
    const size_t hash = url.find('#');
    std::string fragment;
    if (hash != std::string::npos) {
        fragment = url.substr(hash);
        url.erase(hash);
    }
    const size_t q = url.find('?');
    // No "?" yet adds one; "a?x=1" gets an "&"; "a?" and "a?x=1&" are ready for the next member as
    // they are.
    if (q == std::string::npos) {
        url += '?';
    } else if (q + 1 != url.size() && url.back() != '&') {
        url += '&';
    }
    url += Encode(name);
    url += '=';
    url += Encode(value);
    return url + fragment;
}

std::string Url::WithQuery(std::string url,
                           const std::vector<std::pair<std::string, std::string>>& members) {
    for (const auto& [name, value] : members) url = AppendQuery(std::move(url), name, value);
    return url;
}

std::string Url::Scheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    // A scheme is a letter followed by letters, digits, "+", "-" or "."; any other character
    // before the colon means there is none.
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = url[i];
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return Lower(url.substr(0, colon));
}

std::string Url::Origin(std::string_view url) {
    const std::string scheme = Scheme(url);
    if (scheme.empty() || url.substr(scheme.size(), 3) != "://") return {};
    std::string_view rest = url.substr(scheme.size() + 3);
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // Drops a user name and password before the last "@", so they neither reach the logs nor
    // affect comparisons of origins.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);
    }
    if (authority.empty()) return {};
    return scheme + "://" + Lower(authority);
}

std::string Url::Redacted(std::string_view url, std::string_view name) {
    std::string out(url);
    const size_t q = out.find('?');
    if (q == std::string::npos) return out;
    size_t pos = q + 1;
    while (pos < out.size()) {
        size_t end = out.find_first_of("&#", pos);
        if (end == std::string::npos) end = out.size();
        const size_t eq = out.find('=', pos);
        // Names are compared as they stand in the address, without decoding. In "u?k=abc&x=1" the
        // member k runs from 2 to 7; erasing three bytes leaves "u?k=&x=1" and the search goes on
        // at 5, so repeated members are emptied too.
        if (eq != std::string::npos && eq < end && std::string_view(out).substr(pos, eq - pos) == name) {
            out.erase(eq + 1, end - eq - 1);
            end = eq + 1;
        }
        if (end >= out.size() || out[end] == '#') break;
        pos = end + 1;
    }
    return out;
}

}  // namespace platform
