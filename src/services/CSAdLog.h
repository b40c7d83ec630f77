/*
 * Holds one shown ad as a flat record and describes its own JSON form. The constructor fills the
 * members, Fields pairs each with its key, and ToJson passes the object to DictionaryUtils for
 * writing.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "services/CSMessage.h"

namespace QVNetWork {

// An ad shown, for the logger endpoint.
class CSAdLog : public CSMessage {
  public:
    std::string sessionId;
    std::string type;
    std::string adId;
    std::string adSource;
    std::string adName;
    std::string adWhere;
    int level = 0;
    std::string country;
    std::string version;
    std::string platform;

    // The app's region, version and platform come from the client.
    CSAdLog(const std::string& sessionId_, const std::string& type_, const std::string& adId_,
            const std::string& adSource_, const std::string& adName_, const std::string& adWhere_,
            int level_);

    // Lists the JSON keys beside pointers to the members, with the base's clientTime first. A new
    // member needs an entry here to be part of the record's field list. The keys are separate
    // strings, so renaming a member leaves the JSON key as it was.
    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseFields(),
            std::make_tuple(
                MakeField("sessionId", &CSAdLog::sessionId), MakeField("type", &CSAdLog::type),
                MakeField("adId", &CSAdLog::adId), MakeField("adSource", &CSAdLog::adSource),
                MakeField("adName", &CSAdLog::adName), MakeField("adWhere", &CSAdLog::adWhere),
                MakeField("level", &CSAdLog::level), MakeField("country", &CSAdLog::country),
                MakeField("version", &CSAdLog::version),
                MakeField("platform", &CSAdLog::platform)));
    }

    std::string GetEvent() const override { return "cs_ad_log"; }
    // Written in the derived class because *this must have the type CSAdLog here; in the base it
    // would be a CSMessage, without these fields.
    std::string ToJson() const override { return DictionaryUtils::ToJson(*this); }
};

}  // namespace QVNetWork
