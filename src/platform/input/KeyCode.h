#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Keys the game reads. Escape stands for the phone's back button.
enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Space, Return, Backspace, Tab,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "W", "Escape", "Alpha1", "Space" ...
std::optional<KeyCode> ParseKeyCode(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

}  // namespace platform
