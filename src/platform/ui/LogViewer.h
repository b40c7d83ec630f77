#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace platform {

// The on-screen log viewer: while its object is shown, the last log lines fill the text on
// the same object, newest at the bottom, warnings and errors marked.
class LogViewer : public Behaviour<LogViewer> {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;

private:
    uint64_t shown_ = UINT64_MAX;
    std::vector<LogLine> lines_;
};

}  // namespace platform
