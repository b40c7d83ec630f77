/*
 * Describes one gain or spend of a resource as a message that turns itself into JSON. The members
 * hold the values, Fields() pairs each with its JSON key after the base fields, and ToJson() walks
 * that list, so the list alone decides what is written.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "services/CSMessage.h"

namespace QVNetWork {

// A resource earned or spent, for the logger endpoint.
class CSResourceLog : public CSMessage {
  public:
    std::string flowType;
    std::string itemType;
    std::string itemId;
    std::string currency;
    int amount = 0;
    int level = 0;
    std::string country;
    std::string version;
    std::string platform;

    // The app's region, version and platform come from the client.
    CSResourceLog(const std::string& flowType_, const std::string& itemType_,
                  const std::string& itemId_, const std::string& currency_, int amount_,
                  int level_);

    // A member added to the class but not to this list is silently left out of the JSON. The key
    // strings are the names in the message, so renaming a member must not change them.
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields(),
                              std::make_tuple(MakeField("flowType", &CSResourceLog::flowType),
                                              MakeField("itemType", &CSResourceLog::itemType),
                                              MakeField("itemId", &CSResourceLog::itemId),
                                              MakeField("currency", &CSResourceLog::currency),
                                              MakeField("amount", &CSResourceLog::amount),
                                              MakeField("level", &CSResourceLog::level),
                                              MakeField("country", &CSResourceLog::country),
                                              MakeField("version", &CSResourceLog::version),
                                              MakeField("platform", &CSResourceLog::platform)));
    }

    // The same text as CoreEvents::CS_RESOURCE_LOG, written out again here, so the two must change
    // together.
    std::string GetEvent() const override { return "cs_resource_log"; }
    std::string ToJson() const override { return DictionaryUtils::ToJson(*this); }
};

}  // namespace QVNetWork
