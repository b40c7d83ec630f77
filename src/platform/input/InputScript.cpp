/*
 * Turns script text into a list of events sorted by time and replays it into the InputSystem's
 * queue. Loading replaces the list and rewinds the cursor next_; each BeginFrame then queues the
 * events that have come due and moves the cursor past them. The order of -200 runs this ahead of
 * modules with the default order, so that events are queued early in the frame.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace platform {

std::vector<InputScript::Event> InputScript::Parse(const std::string& text,
                                                   const std::string& sourceName) {
    std::vector<Event> events;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        // The classic locale reads "0.50" with a point whatever the program's global locale is.
        ls.imbue(std::locale::classic());
        Event e;
        std::string verb;
        if (!(ls >> e.time)) {
            std::string rest;
            // Tells text without a time, which is worth a warning, from blank and comment-only
            // lines, which are skipped silently.
            if (std::istringstream(line) >> rest)
                Log::Warning("Input script ", sourceName, ":", lineNo, ": no time, line skipped");
            continue;
        }
        if (!(ls >> verb)) {
            Log::Warning("Input script ", sourceName, ":", lineNo, ": no event, line skipped");
            continue;
        }
        bool ok = true;
        if (verb == "touch" || verb == "move") {
            e.verb = verb == "touch" ? Verb::Touch : Verb::Move;
            ok = static_cast<bool>(ls >> e.position.x >> e.position.y);
            int finger;
            // The finger is optional; without it the event keeps finger 0.
            if (ok && ls >> finger) e.finger = finger;
        } else if (verb == "release") {
            e.verb = Verb::Release;
            int finger;
            if (ls >> finger) e.finger = finger;
        } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
            e.verb = verb == "key" ? Verb::Key : (verb == "keydown" ? Verb::KeyDown : Verb::KeyUp);
            std::string name;
            // A missing name and an unknown one both end as nullopt and are reported as a bad
            // event.
            auto key = (ls >> name) ? ParseKeyCode(name) : std::nullopt;
            ok = key.has_value();
            if (ok) e.key = *key;
        } else if (verb == "quit") {
            e.verb = Verb::Quit;
        } else {
            ok = false;
        }
        if (!ok || e.time < 0.0) {
            Log::Warning("Input script ", sourceName, ":", lineNo, ": bad event '", line,
                         "', line skipped");
            continue;
        }
        events.push_back(e);
    }
    // BeginFrame stops at the first event not yet due, so the list must be sorted. Stability keeps
    // file order at equal times: a touch and a release both at 1.0 stay in that order.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return events;
}

bool InputScript::LoadFile(const std::string& path) {
    std::error_code ec;
    // A path that does not exist passes this test and is reported by the failed open below. If the
    // size cannot be read, file_size returns the largest value, so the file is refused.
    if (std::filesystem::exists(path, ec) &&
        (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kMaxFileBytes)) {
        Log::Error("Input script ", path, " is not a regular file of at most ", kMaxFileBytes, " bytes");
        return false;
    }
    std::ifstream f(path);
    if (!f) {
        Log::Error("Input script not readable: ", path);
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    SetEvents(Parse(ss.str(), path));
    return true;
}

void InputScript::SetEvents(std::vector<Event> events) {
    events_ = std::move(events);
    // Events whose time has already passed all play in the next BeginFrame.
    next_ = 0;
}

void InputScript::BeginFrame() {
    InputSystem& input = world().Module<InputSystem>();
    // Queued ahead of this frame's events, so a key that is due again is released before its next
    // press.
    for (KeyCode k : releaseNextFrame_) input.QueueKeyUp(k);
    releaseNextFrame_.clear();
    // The small margin absorbs rounding in summed frame times: at 0.4999999999 an event for 0.5 is
    // already due.
    const double now = world().clock().unscaledTime() + 1e-9;
    // A long frame can queue several events at once; the InputSystem spreads those that clash over
    // later frames.
    while (next_ < events_.size() && events_[next_].time <= now) {
        const Event& e = events_[next_++];
        switch (e.verb) {
            case Verb::Touch: input.QueueTouchDown(e.finger, e.position); break;
            case Verb::Move: input.QueueTouchMove(e.finger, e.position); break;
            case Verb::Release: input.QueueTouchUp(e.finger); break;
            case Verb::Key:
                input.QueueKeyDown(e.key);
                // The release waits for the next BeginFrame, so the press lasts at least a frame.
                releaseNextFrame_.push_back(e.key);
                break;
            case Verb::KeyDown: input.QueueKeyDown(e.key); break;
            case Verb::KeyUp: input.QueueKeyUp(e.key); break;
            case Verb::Quit: world().RequestQuit(0); break;
        }
    }
}

}  // namespace platform
