/*
 * Maps keys to their names and back through one table indexed by the enum's numeric value.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <string>

namespace platform {

namespace {
// Entries must stay in the enum's order, since position is the only link between them. A missing
// entry would still compile, leaving an empty name at the end.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
    "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3",
    "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Escape", "Space", "Return",
    "Backspace", "Tab", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "LeftShift",
    "RightShift", "LeftControl", "RightControl", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
    "F9", "F10", "F11", "F12"};
}  // namespace

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    // Starts at 1, so the text "None" gives no key.
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace platform
