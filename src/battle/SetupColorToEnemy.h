#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/Point_Instantiate.h"
#include "platform/core/Component.h"

// The looks of one wave. The arrays are shared with the spawners that show them.
struct XEPCHUAN {
    std::string Wave;  // a label
    bool isTrung = false;
    Point_Instantiate SetToMeteorite;       // a meteorite wave's falling enemies
    Point_Instantiate SetToMeteoriteIfEgg;  // and the chicks its eggs hatch into
    std::shared_ptr<std::vector<Point_Instantiate>> SetToEgg;      // the chicks, per placement
    std::shared_ptr<std::vector<Point_Instantiate>> CachXepEnemy;  // the enemies, per placement
};

// The looks of one level, by wave index.
struct EachLevel {
    std::string Levelname;  // a label
    std::vector<XEPCHUAN> Wave;
};

// The enemy look table by level index and wave index; the controller reads a copy made at its
// first frame.
class SetupColorToEnemy : public platform::Behaviour<SetupColorToEnemy> {
public:
    std::vector<EachLevel> eachLevel;
};
