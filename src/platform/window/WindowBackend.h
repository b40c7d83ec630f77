#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/app/AppBackend.h"
#include "platform/window/EventMapper.h"

namespace platform {

class DrawListPainter;

// A portrait window showing the logical screen letterboxed, with the mouse as finger 0 and
// sound through the default audio device. Frames follow the wall clock.
class WindowBackend : public AppBackend {
public:
    WindowBackend();
    ~WindowBackend() override;

    bool Open(World& world) override;
    void PollEvents(World& world) override;
    void Present(World& world) override;
    void Close(World& world) override;
    bool realTime() const override { return true; }
    bool shows() const override { return true; }
    // Where the logical screen sits in the window's pixels.
    SDL_Rect ScreenArea() const;
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }

private:
    void OpenAudio(World& world);
    void QueueAudio(World& world);
    Uint32 TextureFormat() const;
    bool SoftwareGl() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_AudioDeviceID audio_ = 0;
    std::unique_ptr<DrawListPainter> painter_;
    EventMapper events_;
    std::vector<float> samples_;
    int logicalWidth_ = 1080;
    int logicalHeight_ = 1920;
};

}  // namespace platform
