/*
 * Holds the outcome of one level as a record that can write itself as JSON. The longer constructor
 * fills every member declared here, while the default one leaves numbers at 0 and texts empty for
 * the caller to set.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "services/CSMessage.h"

namespace QVNetWork {

// A level played, for the logger endpoint.
class CSLevelLog : public CSMessage {
  public:
    int level = 0;
    std::string difficulty;
    int duration = 0;
    std::string status;
    std::string where;
    std::string country;
    std::string version;
    std::string platform;

    // Only the base's time.
    CSLevelLog() = default;
    // The app's region, version and platform come from the client.
    CSLevelLog(int level_, const std::string& difficulty_, int duration_,
               const std::string& status_, const std::string& where_);

    // Joins the base's field list with this record's own, so clientTime comes ahead of level. Key
    // and member pointer must stay paired: two members of the same type swapped by mistake would
    // still compile and send values under the wrong keys.
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields(),
                              std::make_tuple(MakeField("level", &CSLevelLog::level),
                                              MakeField("difficulty", &CSLevelLog::difficulty),
                                              MakeField("duration", &CSLevelLog::duration),
                                              MakeField("status", &CSLevelLog::status),
                                              MakeField("where", &CSLevelLog::where),
                                              MakeField("country", &CSLevelLog::country),
                                              MakeField("version", &CSLevelLog::version),
                                              MakeField("platform", &CSLevelLog::platform)));
    }

    std::string GetEvent() const override { return "cs_level_log"; }
    // Passes the object with its concrete type, so that Fields of this class is the one found, not
    // just the base's list.
    std::string ToJson() const override { return DictionaryUtils::ToJson(*this); }
};

}  // namespace QVNetWork
