/*
 * Carries the user's identity and device details as a JSON record. It has no constructor of its
 * own, so the texts start empty and the sender fills them in before sending; the base stamps
 * clientTime.
 */
#pragma once

#include <string>
#include <tuple>

#include "services/CSMessage.h"

namespace QVNetWork {

// The user notification sent once at start-up.
class CSNotifyUser : public CSMessage {
  public:
    std::string request_id;
    std::string player_id;
    std::string player_name;
    std::string version;
    std::string platform;
    std::string country;
    std::string timezone;

    // Keys such as "player_id" use underscores, unlike the base's "clientTime". They are part of
    // the message format, so the receiving side has to follow a change here.
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields(),
                              std::make_tuple(MakeField("request_id", &CSNotifyUser::request_id),
                                              MakeField("player_id", &CSNotifyUser::player_id),
                                              MakeField("player_name", &CSNotifyUser::player_name),
                                              MakeField("version", &CSNotifyUser::version),
                                              MakeField("platform", &CSNotifyUser::platform),
                                              MakeField("country", &CSNotifyUser::country),
                                              MakeField("timezone", &CSNotifyUser::timezone)));
    }

    // Nothing asks a notification for its event.
    std::string GetEvent() const override;
    // Works without GetEvent, so the notification can be turned into JSON although its event name
    // throws.
    std::string ToJson() const override { return DictionaryUtils::ToJson(*this); }
};

}  // namespace QVNetWork
