#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "services/CSMessage.h"
#include "services/RemoteConfigData.h"

namespace QVNetWork {

// The receiver of a remote-configuration answer.
class CSRemoteConfig : public CSMessage {
  public:
    std::optional<RemoteConfigData> remoteConfigData;
    // For the dictionary form of OnData.
    Dictionary dictData = Dictionary::object();

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseFields(),
            std::make_tuple(MakeField("remoteConfigData", &CSRemoteConfig::remoteConfigData)));
    }

    // Checks and stores an answer: on success the parsed envelope is cached and its JSON (as
    // written from the record, not the raw body) stored; true then. A faulty answer changes
    // nothing and is logged under `where`.
    bool OnData(const std::string& json, std::string_view where = "Remote config answer");
    // Decodes dictData into remoteConfigData (which must be set first), then caches and stores
    // it as OnData(json) does, without the answer event.
    bool OnData();

    // Nothing asks the receiver for its event.
    std::string GetEvent() const override;
    std::string ToJson() const override { return DictionaryUtils::ToJson(*this); }
};

}  // namespace QVNetWork
