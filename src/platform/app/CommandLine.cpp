/*
 * Walks the arguments once, left to right, filling the options and stopping at the first fault
 * with a message. A flag that takes a value consumes the next argument whatever it looks like, and
 * a repeated flag overwrites the earlier value. Help and version only set a mark here, so a bad
 * flag after them still fails the parse.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <filesystem>

#include "platform/input/InputScript.h"

namespace platform {

namespace {
// The whole text must be the number: "12" passes, while "12a", an empty string and a value too
// large for T fail. from_chars takes no leading space or plus sign, and a minus only for signed
// types, so a seed of -1 is refused.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// An input script must be a plain file of a sane size: a device or a pipe would never end or
// never start. A missing file is left to the script's loader, which names it.
std::string InputFileFault(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file is accepted.
    const fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) return "";
    if (!fs::is_regular_file(st)) return "--input needs a regular file: " + path + " is not one";
    // On an error file_size yields the largest uintmax_t, so a file whose size cannot be read is
    // refused here too.
    if (fs::file_size(path, ec) > InputScript::kMaxFileBytes)
        return "--input file " + path + " is larger than " + std::to_string(InputScript::kMaxFileBytes) + " bytes";
    return "";
}
}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result r;
    // Marks the result as failed and returns a copy of it, which lets a branch report and leave in
    // one statement.
    auto fail = [&r](std::string why) {
        r.ok = false;
        r.error = std::move(why);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value so that the loop does not read it as a flag next. After the last
        // argument it returns false and leaves out untouched. The reference a stays bound to the
        // flag itself.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--version") {
            r.options.version = true;
        } else if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--frames") {
            long long n = 0;
            // Refusing negative counts keeps -1, the mark for no limit, out of reach of the flag;
            // 0 is accepted and runs no frames.
            if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a count");
            r.options.frames = n;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v) || !ParseNumber(v, s)) return fail("--seed needs a number");
            r.options.seed = s;
        } else if (a == "--input") {
            if (!value(r.options.inputFile) || r.options.inputFile.empty()) return fail("--input needs a file");
            if (std::string fault = InputFileFault(r.options.inputFile); !fault.empty()) return fail(fault);
        } else if (a == "--data-dir") {
            // An empty value would quietly mean the default folder.
            if (!value(r.options.dataDir) || r.options.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--save-dir") {
            if (!value(r.options.saveDir) || r.options.saveDir.empty()) return fail("--save-dir needs a folder");
        } else if (a == "--screen") {
            if (!value(v)) return fail("--screen needs a size such as 1080x2400");
            const size_t x = v.find('x');
            int w = 0, h = 0;
            // "1080x2400" splits at index 4 into 1080 and 2400; "1080x" fails on its empty height.
            // The npos test must come first, since npos + 1 wraps to 0 and the height would be
            // read from the whole text.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w <= 0 || h <= 0 || w > 8192 || h > 8192)
                return fail("--screen needs a size such as 1080x2400, not " + v);
            r.options.screenWidth = w;
            r.options.screenHeight = h;
        } else if (a == "--screenshot") {
            if (!value(r.options.screenshotFile) || r.options.screenshotFile.empty())
                return fail("--screenshot needs a file");
        } else {
            return fail("unknown flag: " + a);
        }
    }
    return r;
}

std::string CommandLine::Usage(const std::string& program) {
    return "usage: " + program +
           " [flags]\n"
           "  --headless          no window or sound; fixed 1/60-s frames\n"
           "  --frames N          stop after N frames\n"
           "  --seed N            seed of the random source (repeatable runs)\n"
           "  --input FILE        play an input script (touch, move, release, key events)\n"
           "  --data-dir DIR      packaged resources (default: the installed data folder)\n"
           "  --save-dir DIR      where the player's progress is kept\n"
           "  --screen WxH        the portrait screen size, window or headless (default 1080x1920)\n"
           "  --screenshot FILE   write a PNG of the last frame (with --frames)\n"
           "  --version           print the version\n"
           "  --help              print this help\n";
}

}  // namespace platform
