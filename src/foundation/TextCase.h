#pragma once

#include <string>
#include <string_view>

// Case changes of UTF-8 texts in the scripts the language tables use: Latin with its
// accents (Vietnamese, Portuguese, Spanish included), Greek and Cyrillic. Other characters,
// Japanese among them, have no case and pass unchanged.
class TextCase {
public:
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // Every word's first letter upper case and the rest lower case; a word written wholly in
    // capitals stays as it is.
    static std::string ToTitle(std::string_view text);

    static char32_t UpperOf(char32_t c);
    static char32_t LowerOf(char32_t c);
    static bool IsLetter(char32_t c) { return UpperOf(c) != LowerOf(c) || c == U'ß'; }
};
