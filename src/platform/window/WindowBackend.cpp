/*
 * Runs the game in an SDL window with sound. Open creates the window, renderer, painter and event
 * mapper and then tries audio, whose failure leaves the game silent but running. After that
 * PollEvents feeds input to the world, and Present paints a frame and queues the sound that goes
 * with it. Close undoes all of this and also cleans up when Open fails halfway.
 */
#include "platform/window/WindowBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/app/AppInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/ScreenState.h"
#include "platform/window/DrawListPainter.h"

namespace platform {

WindowBackend::WindowBackend() = default;
// Defined here because the header only forward-declares DrawListPainter, and unique_ptr needs the
// full type to delete it.
WindowBackend::~WindowBackend() = default;

bool WindowBackend::Open(World& world) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning("No window: SDL video did not start (", SDL_GetError(), ")");
        return false;
    }
    // The logical screen is the run's screen size (1080 x 1920 unless the run asks for another).
    auto& screen = world.Module<ScreenState>();
    logicalWidth_ = screen.width;
    logicalHeight_ = screen.height;

    // Nine sixteenths of most of the desktop's height.
    int h = 960;
    SDL_DisplayMode mode;
    // With a desktop 1080 high this gives h = 918, and w = 516 for a 1080 x 1920 screen. The 960
    // stays when the mode cannot be read.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) h = std::max(320, mode.h * 85 / 100);
    int w = h * logicalWidth_ / logicalHeight_;
    window_ = SDL_CreateWindow(AppInfo::kName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Warning("No window: ", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ && SoftwareGl()) {
        // A GL drawn by the CPU is slower at this than SDL's own software renderer.
        Log::Info("OpenGL runs in software here: drawing with SDL's software renderer");
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    // Reached both when no accelerated renderer could be made and when one was just discarded.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Warning("No window: cannot draw into it (", SDL_GetError(), ")");
        // Close copes with the members that are still null and shuts SDL down.
        Close(world);
        return false;
    }
    painter_ = std::make_unique<DrawListPainter>(renderer_, logicalWidth_, logicalHeight_, TextureFormat());
    // Mouse events come in window units, which on a high-DPI display differ from the renderer's
    // pixels. This size is therefore kept apart from the one ScreenArea reads.
    SDL_GetWindowSize(window_, &w, &h);
    events_.SetWindowSize(w, h, logicalWidth_, logicalHeight_);
    OpenAudio(world);
    return true;
}

void WindowBackend::OpenAudio(World& world) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: SDL audio did not start (", SDL_GetError(), ")");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    // Without a callback the device plays what QueueAudio pushes. The final 0 allows no deviation
    // from the requested format, so SDL converts where the hardware differs and the samples stay
    // mono floats.
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!audio_) {
        Log::Warning("No sound: ", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    world.Module<AudioMixer>().EnableOutput(true);
    // SDL opens audio devices paused; nothing would be heard without this.
    SDL_PauseAudioDevice(audio_, 0);
}

void WindowBackend::QueueAudio(World& world) {
    if (!audio_) return;
    world.Module<AudioMixer>().TakeOutput(samples_);
    // Beyond a quarter second queued the device has fallen behind: drop rather than lag.
    constexpr Uint32 kMaxQueued = AudioClip::kSampleRate / 4 * sizeof(float);
    // The limit is in bytes, like SDL's count. The samples have already been taken from the mixer
    // here, so a block that is over the limit is skipped.
    if (samples_.empty() || SDL_GetQueuedAudioSize(audio_) > kMaxQueued) return;
    SDL_QueueAudio(audio_, samples_.data(), static_cast<Uint32>(samples_.size() * sizeof(float)));
}

void WindowBackend::PollEvents(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) events_.Apply(e, world);
}

// Tells whether OpenGL is itself drawn by the CPU. It needs renderer_ to exist, and each answer it
// cannot obtain counts as no, which keeps the accelerated renderer.
bool WindowBackend::SoftwareGl() const {
    // A renderer the player or the system asked for by name is kept.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && *asked) return false;
    SDL_RendererInfo info{};
    // Comparing six characters also accepts "opengles" and "opengles2".
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program needs no link to a GL library.
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto* name = glGetString ? reinterpret_cast<const char*>(glGetString(kGlRenderer)) : nullptr;
    if (!name) return false;
    // Names under which Mesa's software rasterisers report themselves.
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (std::strstr(name, soft)) return true;
    }
    return false;
}

Uint32 WindowBackend::TextureFormat() const {
    // The window's own layout with alpha, so that copies onto it need no conversion.
    Uint32 f = window_ ? SDL_GetWindowPixelFormat(window_) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    switch (f) {
        case SDL_PIXELFORMAT_XBGR8888:
        case SDL_PIXELFORMAT_ABGR8888: return SDL_PIXELFORMAT_ABGR8888;
        case SDL_PIXELFORMAT_RGBX8888:
        case SDL_PIXELFORMAT_RGBA8888: return SDL_PIXELFORMAT_RGBA8888;
        case SDL_PIXELFORMAT_BGRX8888:
        case SDL_PIXELFORMAT_BGRA8888: return SDL_PIXELFORMAT_BGRA8888;
        default: return SDL_PIXELFORMAT_ARGB8888;
    }
}

// Fitted to the renderer's output pixels on every call, so it follows a resize by itself. The
// sides are at least 1, so a tiny window never gives an empty area.
SDL_Rect WindowBackend::ScreenArea() const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Letterbox box = Letterbox::Fit(ow, oh, logicalWidth_, logicalHeight_);
    return {static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
            std::max(1, static_cast<int>(std::lround(box.width))),
            std::max(1, static_cast<int>(std::lround(box.height)))};
}

void WindowBackend::Present(World& world) {
    if (!renderer_) return;
    // Painted straight at the size the window shows, bars around it.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The whole target is cleared each frame: Paint stays inside its area, and the bars would
    // otherwise keep old contents.
    SDL_RenderClear(renderer_);
    painter_->Paint(world, ScreenArea());
    SDL_RenderPresent(renderer_);
    QueueAudio(world);
}

void WindowBackend::Close(World& world) {
    if (audio_) {
        SDL_CloseAudioDevice(audio_);
        // Zero marks the device as gone, which makes QueueAudio return at once.
        audio_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (auto* mixer = world.FindModule<AudioMixer>()) mixer->EnableOutput(false);
    }
    // The painter's textures belong to the renderer, so it has to go first; the renderer in turn
    // goes before its window.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

}  // namespace platform
