/*
 * Names the five level difficulties and gives each its English text, which LogManager lower-cases
 * for its level message.
 */
#pragma once

namespace QVNetWork {

enum class LevelDifficulty { Easy = 0, Normal = 1, Hard = 2, Hell = 3, God = 4 };

inline const char* ToString(LevelDifficulty d) {
    switch (d) {
        case LevelDifficulty::Easy:
            return "Easy";
        case LevelDifficulty::Normal:
            return "Normal";
        case LevelDifficulty::Hard:
            return "Hard";
        case LevelDifficulty::Hell:
            return "Hell";
        case LevelDifficulty::God:
            return "God";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "";
}

}  // namespace QVNetWork
