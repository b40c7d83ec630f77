/*
 * Checks ids and builds picture paths from them; PicturePath does not call ValidId itself.
 */
#include "services/SocialGraph.h"

#include <cctype>

#include "platform/net/Url.h"

bool SocialGraph::ValidId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    // Read as unsigned because std::isalnum is undefined for negative char values, which non-ASCII
    // bytes can give.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

std::string SocialGraph::PicturePath(std::string_view id) {
    return "/" + platform::Url::Encode(id) + "/picture" + "?g" + "&width=" + std::to_string(50) + "&height=" +
           std::to_string(50);
}
