/*
 * Carries a load time and a level as a JSON record, without the country, version and platform that
 * the ad and level logs add.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "services/CSMessage.h"

namespace QVNetWork {

// How long the game took to load, for the logger endpoint.
class CSLoadGameLog : public CSMessage {
  public:
    int64_t timeLoadGame = 0;
    int level = 0;

    // With no default constructor, a record cannot be made without both values.
    CSLoadGameLog(int64_t timeLoadGame_, int level_);

    // The 64-bit time and the int level keep their own types through the member pointers.
    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseFields(), std::make_tuple(MakeField("timeLoadGame", &CSLoadGameLog::timeLoadGame),
                                          MakeField("level", &CSLoadGameLog::level)));
    }

    std::string GetEvent() const override { return "cs_load_game_log"; }
    std::string ToJson() const override { return DictionaryUtils::ToJson(*this); }
};

}  // namespace QVNetWork
