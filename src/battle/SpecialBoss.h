#pragma once

// How the death of a boss part is handled.
enum class SpecialBoss { none = 0, MiniBoss1 = 1, MiniBoss1Tachdoi = 2, MiniBoss1Tach4 = 3, ChildrMiniBoss3 = 4 };
