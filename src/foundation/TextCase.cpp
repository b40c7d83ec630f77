/*
 * Decodes UTF-8 into code points, maps them by ranges and single cases, and encodes the result
 * again. UpperOf and LowerOf hold the mappings; ToUpper and ToLower apply them to each character,
 * while ToTitle first cuts the text into words. The two mappings must stay mirror images, because
 * IsLetter takes a character for a letter when they disagree on it.
 */
#include "foundation/TextCase.h"

#include <vector>

namespace {

// A broken byte sequence decodes to U+FFFD, so a bad text changes shape but never crashes.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        const bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= s.size();
        if (extra < 0 || truncated) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips only the lead byte, so that a valid character right after the broken one is
            // still found.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <class Fn>
std::string MapEach(std::string_view text, Fn fn) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : Decode(text)) Encode(fn(c), out);
    return out;
}

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Ranges where upper and lower case letters alternate, the upper one first on `upperParity`.
bool Paired(char32_t c, char32_t lo, char32_t hi, unsigned upperParity) {
    return In(c, lo, hi) && (c & 1u) == upperParity;
}

}  // namespace

char32_t TextCase::UpperOf(char32_t c) {
    if (In(c, U'a', U'z')) return c - 0x20;
    if (c < 0x80) return c;
    // U+00F7 is the division sign, which sits among the letters but has no case.
    if (In(c, 0x00E0, 0x00FE) && c != 0x00F7) return c - 0x20;
    if (c == 0x00FF) return 0x0178;
    // The parity of the lower case letter flips between these blocks, so each needs its own range.
    if (Paired(c, 0x0101, 0x0137, 1) || Paired(c, 0x013A, 0x0148, 0) || Paired(c, 0x014B, 0x0177, 1) ||
        Paired(c, 0x017A, 0x017E, 0))
        return c - 1;
    if (c == 0x01A1 || c == 0x01B0) return c - 1;  // ơ ư
    if (Paired(c, 0x1E01, 0x1E95, 1) || Paired(c, 0x1EA1, 0x1EFF, 1)) return c - 1;
    // Final sigma, U+03C2, is left out: 0x20 below it lies an unassigned code point.
    if (In(c, 0x03B1, 0x03C9) && c != 0x03C2) return c - 0x20;
    if (In(c, 0x0430, 0x044F)) return c - 0x20;
    if (In(c, 0x0450, 0x045F)) return c - 0x50;
    return c;
}

char32_t TextCase::LowerOf(char32_t c) {
    if (In(c, U'A', U'Z')) return c + 0x20;
    if (c < 0x80) return c;
    if (In(c, 0x00C0, 0x00DE) && c != 0x00D7) return c + 0x20;
    if (c == 0x0178) return 0x00FF;
    if (Paired(c, 0x0100, 0x0136, 0) || Paired(c, 0x0139, 0x0147, 1) || Paired(c, 0x014A, 0x0176, 0) ||
        Paired(c, 0x0179, 0x017D, 1))
        return c + 1;
    if (c == 0x01A0 || c == 0x01AF) return c + 1;  // Ơ Ư
    if (Paired(c, 0x1E00, 0x1E94, 0) || Paired(c, 0x1EA0, 0x1EFE, 0)) return c + 1;
    if (In(c, 0x0391, 0x03A9) && c != 0x03A2) return c + 0x20;
    if (In(c, 0x0410, 0x042F)) return c + 0x20;
    if (In(c, 0x0400, 0x040F)) return c + 0x50;
    return c;
}

std::string TextCase::ToUpper(std::string_view text) { return MapEach(text, UpperOf); }

std::string TextCase::ToLower(std::string_view text) { return MapEach(text, LowerOf); }

std::string TextCase::ToTitle(std::string_view text) {
    const std::vector<char32_t> chars = Decode(text);
    std::string out;
    out.reserve(text.size());
    // Digits and apostrophes belong to the word, so "don't" becomes "Don't" and not "Don'T".
    auto inWord = [](char32_t c) { return IsLetter(c) || In(c, U'0', U'9') || c == U'\'' || c == U'’'; };
    for (size_t i = 0; i < chars.size();) {
        if (!inWord(chars[i])) {
            Encode(chars[i++], out);
            continue;
        }
        size_t end = i;
        bool allCapitals = true;
        for (; end < chars.size() && inWord(chars[end]); ++end) {
            // One lower case letter that has a capital form is enough to lose the all-capitals
            // exemption.
            if (LowerOf(chars[end]) == chars[end] && UpperOf(chars[end]) != chars[end]) allCapitals = false;
        }
        bool first = true;
        for (size_t k = i; k < end; ++k) {
            const char32_t c = chars[k];
            if (allCapitals) Encode(c, out);
            else if (first && IsLetter(c)) Encode(UpperOf(c), out);
            else Encode(LowerOf(c), out);
            // A leading digit or apostrophe does not use up the capital: "'tis" becomes "'Tis".
            if (IsLetter(c)) first = false;
        }
        i = end;
    }
    return out;
}
