#pragma once

#include <cstdint>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* ToString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// Where a world's log lines go: standard error and, in tests, a capture buffer.
// Safe to write from any thread (SDK callbacks may log).
class LogSink {
public:
    LogLevel minLevel = LogLevel::Info;
    bool echo = true;      // print to standard error
    bool capture = false;  // keep the lines for inspection

    void Write(LogLevel level, std::string text);
    // Whether a line of `level` would go anywhere: printed, kept or watched.
    bool Wants(LogLevel level) const;
    std::vector<LogLine> Lines() const;
    void Clear();

    // The last lines, kept only while someone watches (an on-screen log viewer).
    static constexpr size_t kRecentLines = 24;
    void Watch(bool on);
    // Copies the recent lines, oldest first, into `out`; returns how many lines were ever kept,
    // so a watcher can tell whether anything changed.
    uint64_t Recent(std::vector<LogLine>& out) const;
    uint64_t recentCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int watchers_ = 0;
    std::vector<LogLine> recent_;  // a ring of kRecentLines
    uint64_t recentWritten_ = 0;
};

// The log facade: writes to the current world's sink, or to standard error without a world.
class Log {
public:
    template <class... Args>
    static void Debug(const Args&... args) { Emit(LogLevel::Debug, args...); }
    template <class... Args>
    static void Info(const Args&... args) { Emit(LogLevel::Info, args...); }
    template <class... Args>
    static void Warning(const Args&... args) { Emit(LogLevel::Warning, args...); }
    template <class... Args>
    static void Error(const Args&... args) { Emit(LogLevel::Error, args...); }

    static void Write(LogLevel level, std::string text);
    static bool Enabled(LogLevel level);

    // The sink that receives lines; the world installs its own while it is current.
    static LogSink* SetSink(LogSink* sink);
    static LogSink& sink();

private:
    template <class... Args>
    static void Emit(LogLevel level, const Args&... args) {
        if (!Enabled(level)) return;
        std::ostringstream os;
        (os << ... << args);
        Write(level, os.str());
    }
};

}  // namespace platform
