#pragma once

namespace QVNetWork {

// The own server's environment; its name travels as is.
enum class Evironment { RELEASED = 0, DEV = 1 };

inline const char* ToString(Evironment e) {
    return e == Evironment::DEV ? "DEV" : "RELEASED";
}

}  // namespace QVNetWork
