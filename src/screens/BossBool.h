#pragma once

// The won stars of one boss: easy, medium, hard.
struct BossBool {
    bool ease = false;
    bool medium = false;
    bool hard = false;
};
