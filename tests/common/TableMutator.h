#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace testing_support {

// Seeded damage to a packaged table's text, as a broken download, a bad edit or a hostile
// file would leave it: cuts, flipped bits, deleted or doubled elements (or lines), hostile
// numbers and nesting far past any real table's.
class TableMutator {
public:
    enum class Format { Xml, Json };

    TableMutator(std::string original, Format format, uint32_t seed);

    // The next mutant; `what()` then names the damage done, for the failure message.
    std::string Next();
    const std::string& what() const { return what_; }

private:
    std::string Truncated();
    std::string Flipped();
    std::string ElementDeleted(bool duplicate);
    std::string HostileNumber();
    std::string DeeplyNested();
    size_t Pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    std::string original_;
    Format format_;
    std::mt19937 rng_;
    std::string what_;
};

}  // namespace testing_support
