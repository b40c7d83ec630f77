#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Small helpers for building and showing addresses.
class Url {
public:
    // Percent-encodes everything but the unreserved characters (letters, digits, - . _ ~),
    // so a value can never end its query member or start another.
    static std::string Encode(std::string_view value);

    // `url` with "name=value" appended to its query; the value is always encoded.
    static std::string AppendQuery(std::string url, std::string_view name, std::string_view value);
    static std::string WithQuery(std::string url,
                                 const std::vector<std::pair<std::string, std::string>>& members);

    // The scheme in lower case ("https"), or empty when the text has none.
    static std::string Scheme(std::string_view url);
    // "scheme://host[:port]" in lower case, or empty when the address has no host.
    static std::string Origin(std::string_view url);

    // The address with the value of query member `name` left out ("?apikey=&x=1"), for logs.
    static std::string Redacted(std::string_view url, std::string_view name);
};

}  // namespace platform
