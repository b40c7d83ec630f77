#pragma once

#include <string>
#include <unordered_map>

using LanguageTable = std::unordered_map<std::string, std::string>;

// Reads a packaged language table "Xml/PAPER/" + name: each child node of the document
// element is one entry, its name the key and its whole inner text the text.
class LanguageTableReader {
public:
    static constexpr const char* kFolder = "Xml/PAPER/";
    // Markup inside one text nests no deeper than this.
    static constexpr int kMaxDepth = 32;

    // Fills `into` in document order. False, with an error line naming the table, when the
    // table is missing or not well-formed, or at a duplicate key (the entries before it stay).
    // A text nested deeper than kMaxDepth is left out with an error line; the rest is read.
    static bool Read(const std::string& name, LanguageTable& into);
};
