#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

size_t CodePointLength(unsigned char c) { return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1; }

bool IsWideAt(std::string_view s, size_t i) {
    // Three-byte sequences from U+2E80 on are CJK and full-width forms: breakable on both sides.
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0xE2) return false;
    return FontLibrary::HasCjk(s.substr(i, CodePointLength(c)));
}

// Where a line may end before position i (a break opportunity).
bool CanBreakBefore(std::string_view s, size_t i) {
    if (i == 0 || i >= s.size()) return false;
    if (s[i - 1] == ' ') return s[i] != ' ';
    if (IsWideAt(s, i)) return true;
    // After a wide character: find its start.
    size_t j = i - 1;
    while (j > 0 && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) --j;
    return IsWideAt(s, j);
}

float WidthOf(std::string_view text, size_t begin, size_t end, const FontKey& key, float size) {
    while (end > begin && text[end - 1] == ' ') --end;  // trailing blanks take no room
    return FontLibrary::Shared().LineWidth(text.substr(begin, end - begin), key, size);
}

void BreakParagraph(std::string_view text, size_t begin, size_t end, const FontKey& key, float size,
                    float maxWidth, std::vector<TextLine>& out) {
    size_t lineBegin = begin;
    size_t lastFit = begin;  // end of the longest run of whole words that fits
    size_t i = begin;
    while (i < end) {
        size_t next = i + CodePointLength(static_cast<unsigned char>(text[i]));
        if (next > end) next = end;
        if (next < end && !CanBreakBefore(text, next)) {
            i = next;
            continue;
        }
        // [lineBegin, next) ends at a break opportunity.
        if (maxWidth <= 0.0f || WidthOf(text, lineBegin, next, key, size) <= maxWidth) {
            lastFit = next;
        } else if (lastFit > lineBegin) {
            out.push_back({lineBegin, lastFit - lineBegin, WidthOf(text, lineBegin, lastFit, key, size)});
            lineBegin = lastFit;
            continue;  // measure the same word again on the new line
        } else {
            // One word wider than the line: cut it between characters.
            size_t cut = lineBegin, k = lineBegin;
            while (k < next) {
                size_t after = k + CodePointLength(static_cast<unsigned char>(text[k]));
                if (cut > lineBegin && WidthOf(text, lineBegin, after, key, size) > maxWidth) break;
                cut = after;
                k = after;
            }
            out.push_back({lineBegin, cut - lineBegin, WidthOf(text, lineBegin, cut, key, size)});
            lineBegin = lastFit = cut;
            if (cut >= next) i = next;
            continue;
        }
        i = next;
    }
    out.push_back({lineBegin, end - lineBegin, WidthOf(text, lineBegin, end, key, size)});
}

}  // namespace

void TextLayout::BreakLines(std::string_view text, const FontKey& key, float size, float maxWidth,
                            std::vector<TextLine>& out) {
    out.clear();
    size_t begin = 0;
    while (true) {
        size_t nl = text.find('\n', begin);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        BreakParagraph(text, begin, end, key, size, maxWidth, out);
        if (nl == std::string_view::npos) break;
        begin = nl + 1;
    }
}

Vector2 TextLayout::Measure(std::string_view text, const FontKey& key, float size, float maxWidth,
                            float lineSpacing) {
    // Kept per thread: best fit measures a label several times whenever it changes.
    thread_local std::vector<TextLine> lines;
    BreakLines(text, key, size, maxWidth, lines);
    float widest = 0.0f;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    float lineHeight = FontLibrary::Shared().LineHeight(key, size);
    float height = lines.empty() ? 0.0f : lineHeight * (1.0f + (lines.size() - 1) * lineSpacing);
    return {widest, height};
}

int TextLayout::BestFit(std::string_view text, const FontKey& key, int minSize, int maxSize, Vector2 box,
                        float lineSpacing, bool wrap) {
    minSize = std::max(minSize, 1);
    maxSize = std::max(maxSize, minSize);
    auto fits = [&](int size) {
        Vector2 m = Measure(text, key, static_cast<float>(size), wrap ? box.x : 0.0f, lineSpacing);
        return m.y <= box.y + 0.01f && m.x <= box.x + 0.01f;
    };
    if (fits(maxSize)) return maxSize;
    int lo = minSize, hi = maxSize - 1, best = minSize;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace platform
