#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "services/DataRemote.h"
#include "services/DictionaryUtils.h"

namespace QVNetWork {

// The remote-configuration envelope: the server's answer and the stored value. A freshly made
// envelope has no data part, and its JSON has no "data" member.
class RemoteConfigData {
  public:
    std::string code;
    std::string msg;
    std::optional<DataRemote> data;

    static constexpr auto Fields() {
        return std::make_tuple(MakeField("code", &RemoteConfigData::code),
                               MakeField("msg", &RemoteConfigData::msg),
                               MakeField("data", &RemoteConfigData::data));
    }

    // Reads an envelope from JSON text, checked before it may replace anything: the text must
    // be a JSON object whose "data", when present (and it must be when `requireData`), is an
    // object. A fault gives none, logged under `where` with `consequence`. A member of the wrong
    // kind or out of range takes its default, logged.
    static std::optional<RemoteConfigData> Parse(const std::string& text, std::string_view where,
                                                 bool requireData, std::string_view consequence);
};

}  // namespace QVNetWork
