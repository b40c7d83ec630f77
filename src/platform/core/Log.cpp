/*
 * Filters lines by level, then prints, captures or keeps them for watchers, as the sink's settings
 * ask. The static facade sends each line to the installed sink, or to a shared fallback when none
 * is installed.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

namespace {
// Built on first use, so logging works before any sink is installed.
LogSink& FallbackSink() {
    static LogSink sink;
    return sink;
}
// Not owned: whoever installs a sink must replace it before that sink is destroyed.
LogSink* g_sink = nullptr;
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

void LogSink::Write(LogLevel level, std::string text) {
    if (level < minLevel) return;
    std::lock_guard lock(mutex_);
    if (echo) {
        std::fprintf(stderr, "%s: %s\n", ToString(level), text.c_str());
        std::fflush(stderr);
    }
    if (watchers_ > 0) {
        // Copies the text, because the capture step below still needs it.
        LogLine line{level, text};
        if (recent_.size() < kRecentLines) recent_.push_back(std::move(line));
        else recent_[recentWritten_ % kRecentLines] = std::move(line);
        ++recentWritten_;
    }
    if (capture) lines_.push_back({level, std::move(text)});
}

bool LogSink::Wants(LogLevel level) const {
    if (level < minLevel) return false;
    if (echo || capture) return true;
    std::lock_guard lock(mutex_);
    return watchers_ > 0;
}

void LogSink::Watch(bool on) {
    std::lock_guard lock(mutex_);
    watchers_ += on ? 1 : -1;
    // Watchers are counted: when one of two leaves, the count is 1 and the lines stay. A surplus
    // Watch(false) is brought back to 0.
    if (watchers_ > 0) return;
    watchers_ = 0;
    recent_.clear();
}

uint64_t LogSink::Recent(std::vector<LogLine>& out) const {
    std::lock_guard lock(mutex_);
    out.clear();
    const size_t n = recent_.size();
    const size_t first = n < kRecentLines ? 0 : recentWritten_ % kRecentLines;
    for (size_t i = 0; i < n; ++i) out.push_back(recent_[(first + i) % n]);
    return recentWritten_;
}

uint64_t LogSink::recentCount() const {
    std::lock_guard lock(mutex_);
    return recentWritten_;
}

std::vector<LogLine> LogSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Drops the captured lines only; those kept for watchers stay.
void LogSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void Log::Write(LogLevel level, std::string text) { sink().Write(level, std::move(text)); }

// A line no one would see is not even formatted: battle code logs as it plays.
bool Log::Enabled(LogLevel level) { return sink().Wants(level); }

LogSink* Log::SetSink(LogSink* s) {
    LogSink* old = g_sink;
    g_sink = s;
    return old;
}

LogSink& Log::sink() { return g_sink ? *g_sink : FallbackSink(); }

}  // namespace platform
