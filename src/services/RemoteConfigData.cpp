/*
 * Turns text into an envelope in stages, from syntax through the shape of the top level and of
 * "data" to decoding and sanitizing, so decoding only meets an object whose "data" is absent or
 * itself an object.
 */
#include "services/RemoteConfigData.h"

#include "platform/core/Log.h"

namespace QVNetWork {

using platform::Log;

std::optional<RemoteConfigData> RemoteConfigData::Parse(const std::string& text,
                                                        std::string_view where, bool requireData,
                                                        std::string_view consequence) {
    Dictionary d;
    try {
        d = Dictionary::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Log::Warning(where, ": not JSON (", e.what(), "); ", consequence);
        return std::nullopt;
    }
    // Valid JSON need not be an object: "[1]" parses and is turned away here.
    if (!d.is_object()) {
        Log::Warning(where, ": the JSON is ", DictionaryUtils::KindOf(d), ", not an object; ",
                     consequence);
        return std::nullopt;
    }
    const auto data = d.find("data");
    if (data == d.end()) {
        // When requireData is false, an absent "data" passes, so a stored envelope that never had
        // a data part can be read back.
        if (requireData) {
            Log::Warning(where, ": the JSON has no \"data\"; ", consequence);
            return std::nullopt;
        }
    } else if (!data->is_object()) {
        Log::Warning(where, ": \"data\" is ", DictionaryUtils::KindOf(*data), ", not an object; ",
                     consequence);
        return std::nullopt;
    }
    RemoteConfigData envelope;
    DictionaryUtils::Decode(envelope, d, where);
    if (envelope.data) envelope.data->Sanitize(where);
    return envelope;
}

}  // namespace QVNetWork
