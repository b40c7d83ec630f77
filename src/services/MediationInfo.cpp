/*
 * Fetches the ads report from the mediation plugin as one string and turns it into AdsInformation
 * entries. Records are split at "$$$" and their fields at "~~~", and the fourth field is JSON from
 * which the ad id is taken. A record that cannot be read throws inside the loop, is logged and
 * skipped, and the rest go on. GetAvailableAdsInformation runs the whole fetch again on each call
 * and picks from the result.
 */
#include "services/MediationInfo.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/MediationInfoPlugin.h"
#include "platform/settings/Settings.h"

using nlohmann::json;
using platform::Log;

namespace WendarSDK {

namespace {

// Empty pieces are dropped, so "a$$$$$$b" gives "a" and "b". A four-field record with one empty
// field thus yields three pieces and is rejected by the caller. The separator must not be empty,
// or `start` would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string::npos) break;
        start = end + separator.size();
    }
    return pieces;
}

// The whole text must be a number: "7" gives 7, while "7x", an empty text or a value too large for
// int gives -1. A real -1 looks the same as a failure.
int ReadInt(const std::string& text) {
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// A missing or null member is simply absent, but a number or object in its place makes get throw,
// which costs the caller the whole record.
std::optional<std::string> Text(const json& j, const char* name) {
    if (!j.contains(name) || j[name].is_null()) return std::nullopt;
    return j[name].get<std::string>();
}

bool Blank(const std::optional<std::string>& s) {
    if (!s) return true;
    for (unsigned char ch : *s)
        if (!std::isspace(ch)) return false;
    return true;
}

}  // namespace

// Throws on malformed JSON or a non-object; GetAdsInformation catches this for each record.
AdsInfoJsonObject AdsInfoJsonObject::Parse(const std::string& text) {
    const json j = json::parse(text);
    if (!j.is_object()) throw std::runtime_error("the detail is not a JSON object");
    AdsInfoJsonObject o;
    o.placementId = Text(j, "placementId");
    o.PlacementId = Text(j, "PlacementId");
    o.adUnitId = Text(j, "adUnitId");
    o.zoneId = Text(j, "zoneId");
    o.unitId = Text(j, "unitId");
    // At each nested level a missing or wrongly typed container leaves its optional unset instead
    // of failing, so the reader must test every level before going deeper.
    if (j.contains("controllerConfig") && j["controllerConfig"].is_object()) {
        const json& cc = j["controllerConfig"];
        IS_controllerConfig config;
        if (cc.contains("instancesMap") && cc["instancesMap"].is_object()) {
            const json& im = cc["instancesMap"];
            IS_instancesMap map;
            if (im.contains("rewardedVideo") && im["rewardedVideo"].is_array()) {
                std::vector<IS_rewardedVideo> list;
                for (const json& rv : im["rewardedVideo"]) {
                    IS_rewardedVideo entry;
                    entry.demandGroupName = Text(rv, "demandGroupName");
                    // A non-string element in the array throws and fails the whole parse.
                    if (rv.contains("instances") && rv["instances"].is_array())
                        entry.instances = rv["instances"].get<std::vector<std::string>>();
                    list.push_back(std::move(entry));
                }
                map.rewardedVideo = std::move(list);
            }
            config.instancesMap = std::move(map);
        }
        o.controllerConfig = std::move(config);
    }
    return o;
}

std::optional<std::string> MediationInfo::GetAdsInformationString() {
    const auto answer =
        platform::World::Current().Module<platform::MediationInfoPlugin>().GetAdsInformation(
            "wendar.mediationinfo.AdsInformation");
    if (!answer.text) {
        Log::Error("MediationInfo: ", answer.error);
        return std::nullopt;
    }
    return answer.text;
}

std::optional<std::vector<AdsInformation>> MediationInfo::GetAdsInformation() {
    const std::optional<std::string> answer = GetAdsInformationString();
    // No answer gives nullopt, whereas an answer whose records all fail gives an empty list.
    if (!answer || answer->empty()) return std::nullopt;
    const std::string demandGroup = platform::Settings::GetString("mediation_demand_group");
    std::vector<AdsInformation> entries;
    // Counts the instance ids handed out so far across all records of this call, so it must stay
    // outside the loop.
    size_t instance = 0;
    for (const std::string& record : Split(*answer, "$$$")) {
        try {
            const std::vector<std::string> fields = Split(record, "~~~");
            if (fields.size() < 4)
                throw std::runtime_error("the record \"" + record + "\" has " +
                                         std::to_string(fields.size()) + " fields, not 4");
            ReadInt(fields[0]);
            const std::string& name = fields[1];
            const int state = ReadInt(fields[2]);
            const std::string& detail = fields[3];
            const AdsInfoJsonObject info = AdsInfoJsonObject::Parse(detail);
            // The first member present wins, even when its text is blank: a blank placementId
            // hides a filled adUnitId and leads to the group lookup below.
            std::optional<std::string> id = info.placementId   ? info.placementId
                                            : info.PlacementId ? info.PlacementId
                                            : info.adUnitId    ? info.adUnitId
                                            : info.zoneId      ? info.zoneId
                                                               : info.unitId;
            if (Blank(id) && info.controllerConfig && info.controllerConfig->instancesMap &&
                info.controllerConfig->instancesMap->rewardedVideo) {
                const auto& list = *info.controllerConfig->instancesMap->rewardedVideo;
                const IS_rewardedVideo* group = nullptr;
                for (const IS_rewardedVideo& entry : list) {
                    if (entry.demandGroupName && *entry.demandGroupName == demandGroup) {
                        group = &entry;
                        break;
                    }
                }
                // Only this record is lost; the catch below logs the message and the loop moves
                // on.
                if (!group)
                    throw std::runtime_error("no rewarded-video group \"" + demandGroup +
                                             "\" for " + name);
                // With instances "a" and "b", the first record that needs an id takes "a" and the
                // second "b"; a third finds none left and keeps its blank id. The counter moves
                // only when an id is taken.
                if (group->instances && instance < group->instances->size()) {
                    id = (*group->instances)[instance];
                    ++instance;
                }
            }
            entries.emplace_back(name, state, id.value_or(""), detail);
        } catch (const std::exception& e) {
            Log::Error("GetAdsInformation: ", e.what());
        }
    }
    return entries;
}

std::optional<AdsInformation> MediationInfo::GetAvailableAdsInformation() {
    const auto entries = GetAdsInformation();
    if (!entries) return std::nullopt;
    // The first available entry in the plugin's order wins; nullopt covers both a failed fetch and
    // a list with none available.
    for (const AdsInformation& entry : *entries)
        if (entry.Available) return entry;
    return std::nullopt;
}

}  // namespace WendarSDK
