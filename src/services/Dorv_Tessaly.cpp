/*
 * Downloads an XML list once the first frame comes and turns it into a sale percentage and
 * parallel link and icon lists on the current Dorv_Interface. LoadXML checks the address, the
 * answer and its size, then hands the body to ReadList, which writes into the facade entry by
 * entry, so what was taken before a bad entry stays. IdGame must be set before ReadList runs,
 * since it tells this app's entries from the others.
 */
#include "services/Dorv_Tessaly.h"

#include <charconv>

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/settings/Settings.h"
#include "services/Dorv_Interface.h"
#include "services/OutsideLinks.h"

using namespace platform;

namespace {

// The text of child `name`, or empty when the element lacks it.
std::optional<std::string> ChildText(const pugi::xml_node& node, const char* name) {
    pugi::xml_node child = node.child(name);
    if (!child) return std::nullopt;
    return std::string(child.text().get());
}

// Accepts one whole number with blanks around it: " 25 " gives 25, while "25%", "2.5", "+5", blank
// text and a value too large for int give nothing.
std::optional<int> Decimal(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::nullopt;
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

}  // namespace

void Dorv_Tessaly::OnFirstFrame() { StartRoutine(LoadXML()); }

Routine Dorv_Tessaly::LoadXML() {
    IdGame = OutsideLinks::PackageId();
    const std::string url = Settings::GetString("more_games_host_url") + kPath;
    if (!OutsideLinks::Allowed(url, "more-games list")) co_return;
    HttpRequest request = HttpRequest::Get(url);
    co_await request;
    const HttpResult& r = request.result();
    // A body that reads "Page not found" counts as a failure even when the request itself
    // succeeded.
    if (!r.ok() || r.body.empty() || r.body == "Page not found") {
        Log::Info("don't load!");
        co_return;
    }
    if (r.body.size() > kMaxListBytes) {
        Log::Warning("More-games list from ", url, " is ", r.body.size(), " bytes, above the limit of ",
                     kMaxListBytes, "; not read");
        co_return;
    }
    // Looked up after the download and not before, since the scene may have changed while the
    // routine waited.
    Dorv_Interface* facade = Dorv_Interface::Current;
    if (!facade) {
        Log::Warning("More-games list: no services facade in the scene");
        co_return;
    }
    ReadList(r.body, *facade);
}

bool Dorv_Tessaly::ReadList(std::string_view text, Dorv_Interface& facade) const {
    // ReadList can be called without LoadXML, so it keeps the limit itself.
    if (text.size() > kMaxListBytes) {
        Log::Warning("More-games list is ", text.size(), " bytes, above the limit of ", kMaxListBytes, "; not read");
        return false;
    }
    // Read as plain elements: no document type, so no entity of the list's own is ever expanded.
    pugi::xml_document doc;
    const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), options);
    if (!parsed) {
        Log::Warning("More-games list is not readable XML (", parsed.description(), " at byte ", parsed.offset,
                     "); nothing taken");
        return false;
    }
    const pugi::xml_node root = doc.child("moregames");
    for (const pugi::xml_node& sale : root.children("sale")) {
        const auto status = ChildText(sale, "status");
        const auto link = ChildText(sale, "link");
        const auto statusValue = status ? Decimal(*status) : std::nullopt;
        // Status and link are required before the entry is judged, so even a switched-off sale or
        // one for another app ends the reading when it lacks them, and the apps below are not
        // reached.
        if (!statusValue || !link) {
            Log::Warning("More-games list: a sale entry lacks a readable status or link; reading stops");
            return false;
        }
        if (*statusValue == 0 || link->find(IdGame) == std::string::npos) continue;
        const auto proportion = ChildText(sale, "proportion");
        const auto percent = proportion ? Decimal(*proportion) : std::nullopt;
        if (!percent) {
            Log::Warning("More-games list: a sale entry lacks a readable proportion; reading stops");
            return false;
        }
        facade.SaleState = true;
        // With several matching sales the last one wins: 20 followed by 35 leaves 35.
        facade.propo_sale = static_cast<float>(*percent);
    }
    for (const pugi::xml_node& app : root.children("app")) {
        const auto link = ChildText(app, "link");
        const auto icon = ChildText(app, "icon");
        if (!link || !icon) {
            Log::Warning("More-games list: an app entry lacks its link or icon; reading stops");
            return false;
        }
        // Leaves out this app's own entry, so the player is not offered the game already running.
        if (link->find(IdGame) != std::string::npos) continue;
        // Link and icon are added as a pair, after both were found, so these two pushes keep the
        // lists in step.
        facade.linkApp.push_back(*link);
        facade.linkIcon.push_back(*icon);
    }
    return true;
}
