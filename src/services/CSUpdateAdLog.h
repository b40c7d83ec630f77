/*
 * Reports an ad session's new status as a small JSON message, its two texts following the base
 * fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "services/CSMessage.h"

namespace QVNetWork {

// A change of an ad's status, for the logger endpoint.
class CSUpdateAdLog : public CSMessage {
  public:
    std::string sessionId;
    std::string status;

    CSUpdateAdLog(const std::string& sessionId_, const std::string& status_);

    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields(),
                              std::make_tuple(MakeField("sessionId", &CSUpdateAdLog::sessionId),
                                              MakeField("status", &CSUpdateAdLog::status)));
    }

    std::string GetEvent() const override { return "cs_update_ad_log"; }
    // Written here rather than once in the base because Encode picks Fields() by static type, and
    // here *this is a CSUpdateAdLog.
    std::string ToJson() const override { return DictionaryUtils::ToJson(*this); }
};

}  // namespace QVNetWork
