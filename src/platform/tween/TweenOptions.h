#pragma once

namespace platform {

// How a tween with several laps runs each lap after the first.
enum class LoopType {
    Restart,      // each lap starts again where the first lap started
    Yoyo,         // back and forth: every second lap runs backwards
    Incremental,  // each lap starts where the previous one ended
};

// How a rotation to Euler angles travels.
enum class RotateMode {
    Fast,           // the shortest way on each axis, never more than half a turn
    FastBeyond360,  // straight from the start angles to the end angles, whole turns included
};

enum class PathType { CatmullRom, Linear };

// Which axes a path moves. The object is never turned to face along the path.
enum class PathMode {
    Full3D,  // x, y and z follow the path
    Planar,  // x and y follow the path; z stays where it was when the path started
};

struct PathOptions {
    PathType type = PathType::CatmullRom;
    PathMode mode = PathMode::Full3D;
    int resolution = 10;  // samples per segment for measuring the curve
    bool closed = false;  // adds the way back from the last point to the start
};

}  // namespace platform
