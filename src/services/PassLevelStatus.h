/*
 * Numbers the four results of a level and gives each its name as text.
 */
#pragma once

namespace QVNetWork {

enum class PassLevelStatus { Fail = 0, Pass = 1, FailAfterPassed = 2, Repass = 3 };

inline const char* ToString(PassLevelStatus s) {
    switch (s) {
        case PassLevelStatus::Fail:
            return "Fail";
        case PassLevelStatus::Pass:
            return "Pass";
        case PassLevelStatus::FailAfterPassed:
            return "FailAfterPassed";
        case PassLevelStatus::Repass:
            return "Repass";
    }
    // Reached only by a value outside the enumerators, such as one cast from 7.
    return "";
}

}  // namespace QVNetWork
