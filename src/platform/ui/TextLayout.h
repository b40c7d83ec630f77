#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/FontLibrary.h"

namespace platform {

// One laid-out line: a byte range of the text and its width in pixels.
struct TextLine {
    size_t begin = 0;
    size_t length = 0;
    float width = 0.0f;
};

// Line breaking, measuring and best-fit sizing of plain text; the SDL backend draws the
// lines this gives, so that what is measured is what is shown.
class TextLayout {
public:
    // Breaks at '\n' and, when maxWidth > 0, wherever the next word would pass maxWidth
    // (after blanks, around CJK characters, and inside a word wider than a line).
    static void BreakLines(std::string_view text, const FontKey& key, float size, float maxWidth,
                           std::vector<TextLine>& out);
    // The widest line and the total height.
    static Vector2 Measure(std::string_view text, const FontKey& key, float size, float maxWidth,
                           float lineSpacing);
    // The largest whole size in [minSize, maxSize] at which the text fits `box`; minSize
    // when none does.
    static int BestFit(std::string_view text, const FontKey& key, int minSize, int maxSize, Vector2 box,
                       float lineSpacing, bool wrap);
};

}  // namespace platform
