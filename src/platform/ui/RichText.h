#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

// A stretch of text with the colour its tags gave it, or none (the text's own colour).
struct RichSpan {
    std::string text;
    std::optional<Color> color;
};

// Rich-text markup: <color=red>, <color="#00D2D9">, <color=#RRGGBBAA> ... </color> split a
// text into coloured spans (nested tags stack); <b>, <i> and <size=n> are taken out.
// A tag that is not well formed is kept as written.
class RichText {
public:
    static void Parse(std::string_view text, std::vector<RichSpan>& out);
    // The text without its tags, as it is measured and read.
    static std::string Strip(std::string_view text);
    // "red", "#00D2D9", "#00D2D980", with or without quotes.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace platform
