#pragma once

namespace platform {

// The application's identity.
struct AppInfo {
    static constexpr const char* kName = "Vexora";
    static constexpr const char* kId = "com.vexora.game";
    static const char* version();
};

}  // namespace platform
