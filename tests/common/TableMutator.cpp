/*
 * Produces damaged variants of a data table for testing its reader. Each call to `Next` picks one
 * kind of damage and applies it to the untouched original, so damage never builds up between
 * calls. Every mutation also writes a description to `what_`, which tells a failing test what was
 * done. XML is handled by element and the other format by line.
 */
#include "common/TableMutator.h"

#include <cctype>
#include <iterator>
#include <vector>

namespace testing_support {

namespace {

constexpr int kDeep = 100000;

// Where each "<name" start tag or each line begins.
std::vector<size_t> Starts(const std::string& text, bool xml) {
    std::vector<size_t> at;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // Requiring a letter after "<" skips end tags, comments and declarations.
        if (xml ? (text[i] == '<' && std::isalpha(static_cast<unsigned char>(text[i + 1])))
                : (i == 0 || text[i - 1] == '\n'))
            at.push_back(i);
    }
    return at;
}

// The end of the element that starts at `from`: past its "/>" or its matching end tag.
size_t ElementEnd(const std::string& text, size_t from) {
    // Counts nested elements of the same name. For "<a><a></a></a>" from 0, the inner start raises
    // the depth to 2, the end tag at 6 lowers it to 1, and the one at 10 brings it to 0, giving
    // 14. An element that is never closed runs to the end of the text.
    size_t nameEnd = from + 1;
    while (nameEnd < text.size() && (std::isalnum(static_cast<unsigned char>(text[nameEnd])) || text[nameEnd] == '_'))
        ++nameEnd;
    const std::string name = text.substr(from + 1, nameEnd - from - 1);
    const size_t close = text.find('>', nameEnd);
    if (close == std::string::npos) return text.size();
    if (text[close - 1] == '/') return close + 1;
    int depth = 1;
    size_t i = close + 1;
    while (depth > 0) {
        const size_t open = text.find("<" + name, i);
        const size_t end = text.find("</" + name + ">", i);
        if (end == std::string::npos) return text.size();
        if (open != std::string::npos && open < end) {
            ++depth;
            i = open + 1;
        } else {
            --depth;
            // The 3 covers "</" and ">" around the name.
            i = end + name.size() + 3;
        }
    }
    return i;
}

}  // namespace

TableMutator::TableMutator(std::string original, Format format, uint32_t seed)
    : original_(std::move(original)), format_(format), rng_(seed) {}

std::string TableMutator::Next() {
    switch (Pick(6)) {
        case 0: return Truncated();
        case 1: return Flipped();
        case 2: return ElementDeleted(false);
        case 3: return ElementDeleted(true);
        case 4: return HostileNumber();
        default: return DeeplyNested();
    }
}

std::string TableMutator::Truncated() {
    const size_t at = Pick(original_.size());
    what_ = "cut at byte " + std::to_string(at);
    return original_.substr(0, at);
}

std::string TableMutator::Flipped() {
    std::string text = original_;
    const size_t flips = 1 + Pick(8);
    what_ = "bits flipped at";
    for (size_t k = 0; k < flips; ++k) {
        const size_t at = Pick(text.size());
        // Toggles a single bit: bit 0 turns '1' into '0'. Positions are drawn independently, so
        // one byte may be hit more than once.
        text[at] = static_cast<char>(text[at] ^ (1 << Pick(8)));
        what_ += " " + std::to_string(at);
    }
    return text;
}

std::string TableMutator::ElementDeleted(bool duplicate) {
    const std::vector<size_t> starts = Starts(original_, format_ == Format::Xml);
    const size_t from = starts.empty() ? 0 : starts[Pick(starts.size())];
    // For a line the range stops before its newline. Deleting therefore leaves an empty line, and
    // doubling repeats the text on the same line: "a," becomes "a,a,".
    size_t to = format_ == Format::Xml ? ElementEnd(original_, from) : original_.find('\n', from);
    if (to == std::string::npos) to = original_.size();
    what_ = std::string(duplicate ? "doubled" : "deleted") + " bytes " + std::to_string(from) + ".." + std::to_string(to);
    std::string text = original_;
    if (duplicate)
        text.insert(to, original_.substr(from, to - from));
    else
        text.erase(from, to - from);
    return text;
}

std::string TableMutator::HostileNumber() {
    // Covers both sides of the 32-bit integer limits, magnitudes beyond float, non-finite words, a
    // decimal comma and no text at all.
    static const char* const kHostile[] = {"2147483647", "-2147483648", "2147483648", "99999999999999999999999",
                                           "-1",         "1e39",        "-1e39",      "1e-50",
                                           "nan",        "inf",         "-inf",       "0x7fffffff",
                                           "",           "1,5",         "3.4e38",     "-0"};
    std::vector<std::pair<size_t, size_t>> numbers;
    // Collects runs of digits and dots as offset and length. A minus sign stays outside the run,
    // so "-12.5" at 0 is noted as offset 1, length 4, and putting "-1" there gives "--1".
    for (size_t i = 0; i < original_.size();) {
        if (std::isdigit(static_cast<unsigned char>(original_[i]))) {
            size_t j = i;
            while (j < original_.size() && (std::isdigit(static_cast<unsigned char>(original_[j])) || original_[j] == '.')) ++j;
            numbers.emplace_back(i, j - i);
            i = j;
        } else {
            ++i;
        }
    }
    std::string text = original_;
    // Several at once: a reader that stops at the first must still stop well.
    const size_t count = numbers.empty() ? 0 : 1 + Pick(4);
    what_ = "hostile numbers";
    for (size_t k = 0; k < count; ++k) {
        const auto [at, length] = numbers[Pick(numbers.size())];
        const std::string value = kHostile[Pick(std::size(kHostile))];
        // Offsets come from the original, while earlier replacements may have shortened the text,
        // so a range that no longer fits is skipped.
        if (at + length > text.size()) continue;
        text.replace(at, length, value);
        what_ += " " + value + "@" + std::to_string(at);
        // Later picks may point into the changed text; they just damage other bytes.
    }
    return text;
}

std::string TableMutator::DeeplyNested() {
    std::string deep;
    if (format_ == Format::Xml) {
        // Seven bytes per level: three for "<d>" and four for "</d>".
        deep.reserve(kDeep * 7);
        for (int i = 0; i < kDeep; ++i) deep += "<d>";
        for (int i = 0; i < kDeep; ++i) deep += "</d>";
    } else {
        deep = std::string(kDeep, '[') + std::string(kDeep, ']');
    }
    std::string text = original_;
    size_t at = 0;
    if (format_ == Format::Xml) {
        const std::vector<size_t> starts = Starts(original_, true);
        // Skips the first start tag, the root in a well-formed table, so that the nesting lands
        // inside the document instead of ahead of it.
        at = starts.size() > 1 ? starts[1 + Pick(starts.size() - 1)] : 0;
    } else {
        // A well-formed member of its own, so that the nesting reaches the reader.
        at = original_.find('{') == std::string::npos ? 0 : original_.find('{') + 1;
        // The trailing comma joins it to the members that follow: {"a":1} becomes
        // {"deep":[[...]],"a":1}.
        deep = "\"deep\":" + deep + ",";
    }
    what_ = "nesting " + std::to_string(kDeep) + " deep at byte " + std::to_string(at);
    text.insert(at, deep);
    return text;
}

}  // namespace testing_support
