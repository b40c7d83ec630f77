#pragma once

namespace platform {

class World;

// What shows a world to a person: a window and speakers, or nothing.
class AppBackend {
public:
    virtual ~AppBackend() = default;
    // False when the backend cannot start (no display, say).
    virtual bool Open(World& /*world*/) { return true; }
    // Feeds the world's input, focus and quit requests before a frame.
    virtual void PollEvents(World& /*world*/) {}
    // Shows the frame just stepped.
    virtual void Present(World& /*world*/) {}
    virtual void Close(World& /*world*/) {}
    // True when frames follow the wall clock; false for fixed 1/60-s frames.
    virtual bool realTime() const { return false; }
    // True when someone sees the frames drawn.
    virtual bool shows() const { return false; }
};

// No window, no sound: tests and headless runs.
class NullBackend : public AppBackend {};

}  // namespace platform
