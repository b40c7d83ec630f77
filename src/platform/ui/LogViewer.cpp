#include "platform/ui/LogViewer.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace platform {

void LogViewer::OnActivate() {
    Log::sink().Watch(true);
    shown_ = UINT64_MAX;
}

void LogViewer::OnDeactivate() { Log::sink().Watch(false); }

void LogViewer::OnLateFrame() {
    if (Log::sink().recentCount() == shown_) return;
    Text* text = GetComponent<Text>();
    if (!text) return;
    shown_ = Log::sink().Recent(lines_);
    // Log lines are shown as written: a "<" in one must not be read as a tag.
    text->SetSupportRichText(false);
    std::string all;
    for (const LogLine& line : lines_) {
        if (!all.empty()) all += '\n';
        if (line.level >= LogLevel::Warning) all += std::string(ToString(line.level)) + ": ";
        all += line.text;
    }
    text->SetText(all);
}

}  // namespace platform
