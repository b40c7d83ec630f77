#pragma once

#include <string>

#include "foundation/Key.h"

// One part of a composed label: the text of `key`, or `stringText` as it stands when set.
struct MultiKeyText {
    Key key = Key::DailyRaidBoss;
    std::string stringText;
};
