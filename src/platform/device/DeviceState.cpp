/*
 * Settles the device id on first request and caches it. With a data folder the id is read from its
 * file, or drawn at random and written there; without one it is computed from the world's seed.
 * The folder should be set before the id is first asked for, as an id handed out earlier may
 * differ.
 */
#include "platform/device/DeviceState.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

namespace {

constexpr size_t kIdLength = 32;

// Accepts just what Hex() writes, 32 lowercase digits; the unsigned char parameter matters because
// isxdigit is undefined for negative values.
bool IsId(const std::string& s) {
    return s.size() == kIdLength &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

std::string Hex(uint64_t a, uint64_t b) {
    char buf[kIdLength + 1];
    // Zero padding keeps each half at 16 digits, so small numbers still pass IsId().
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return buf;
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

void DeviceState::SetDataFolder(std::string folder) {
    dataFolder_ = std::move(folder);
    // The cached id belonged to the old folder; the next uniqueId() looks in the new one.
    uniqueId_.clear();
}

const std::string& DeviceState::uniqueId() {
    if (!uniqueId_.empty()) return uniqueId_;
    if (dataFolder_.empty()) {
        // No folder to keep it in: the same seed gives the same device, as runs must repeat.
        uint64_t x = world().options().seed;
        // Drawn in its own statement because C++ leaves the order of argument evaluation open, and
        // swapped halves would change the id.
        uint64_t a = SplitMix(x);
        uniqueId_ = Hex(a, SplitMix(x));
        return uniqueId_;
    }
    const std::filesystem::path file = std::filesystem::path(dataFolder_) / kIdFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        std::string id;
        std::getline(in, id);
        if (IsId(id)) {
            uniqueId_ = id;
            return uniqueId_;
        }
        Log::Warning("Device: ", file.string(), " does not hold a device id; making a new one");
    }
    std::random_device rd;
    auto draw = [&rd] { return (static_cast<uint64_t>(rd()) << 32) | rd(); };
    uint64_t a = draw();
    uniqueId_ = Hex(a, draw());
    std::ofstream out(file, std::ios::trunc);
    out << uniqueId_ << '\n';
    // The flush brings a write error to light here; the new id still serves this run from the
    // cache.
    if (!out.flush()) Log::Error("Device: cannot keep the device id in ", file.string());
    return uniqueId_;
}

}  // namespace platform
