/*
 * Runs one world from start to finish. Services come first, then the backend, the input script and
 * the first scene; a failure in one of the first three returns 1 before a scene is loaded. Frames
 * then repeat poll, step and present until a quit, a signal or the frame limit. The screenshot is
 * written before AppQuit and Close.
 */
#include "platform/app/App.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "platform/app/AppServices.h"
#include "platform/app/BackendFactory.h"
#include "platform/device/ScreenState.h"
#include "platform/input/InputScript.h"
#include "platform/render/DrawList.h"

namespace platform {

namespace {
// A signal handler may do very little portably, so it just sets this flag, and the loop tests it
// between frames.
volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) { g_interrupted = 1; }
}  // namespace

App::App(AppOptions options, SceneBuilder builder, std::string firstScene)
    : options_(std::move(options)), builder_(std::move(builder)), firstScene_(std::move(firstScene)) {}

int App::Run() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    WorldOptions wo;
    // Tests whether a seed was given, not its value, so a seed of 0 is used as it stands.
    wo.seed = options_.seed ? *options_.seed : std::random_device{}();
    World world(wo);
    if (!AppServices::Start(world, options_)) return 1;

    if (options_.screenWidth > 0 && options_.screenHeight > 0) {
        auto& screen = world.Module<ScreenState>();
        screen.width = options_.screenWidth;
        screen.height = options_.screenHeight;
    }
    std::unique_ptr<AppBackend> backend = BackendFactory::Open(options_, world);
    if (!backend) return 1;
    // Frames no one sees and no picture taken of them need no items drawn.
    if (!backend->shows() && options_.screenshotFile.empty()) world.Module<DrawList>().SetWatched(false);

    if (!options_.inputFile.empty() && !world.Module<InputScript>().LoadFile(options_.inputFile))
        return 1;

    world.SetSceneBuilder(builder_);
    world.LoadScene(firstScene_);

    using clock = std::chrono::steady_clock;
    // Read after LoadScene returns, so the time spent in that call is not part of the first dt.
    auto last = clock::now();
    long long frame = 0;
    while (!world.quitRequested() && !g_interrupted &&
           (options_.frames < 0 || frame < options_.frames)) {
        backend->PollEvents(world);
        // A quit found while polling ends the run before this frame is stepped, shown or counted.
        if (world.quitRequested()) break;
        clock::time_point start = clock::now();
        if (backend->realTime()) {
            double dt = std::chrono::duration<double>(start - last).count();
            last = start;
            world.Step(dt);
        } else {
            world.Step();
        }
        backend->Present(world);
        ++frame;
        if (backend->realTime()) {
            // A frame's period counts from its start, painting included; a slow frame is not
            // followed by a full wait.
            int fps = world.clock().targetFrameRate > 0 ? world.clock().targetFrameRate : 60;
            // At 60 fps the deadline is about 16.7 ms after start; if the frame took 20 ms it has
            // already passed and the call returns at once.
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps)));
        }
    }
    bool pictureWritten = BackendFactory::WriteScreenshot(options_, world);
    world.AppQuit();
    backend->Close(world);
    // A failed screenshot overrides the world's own exit code.
    return pictureWritten ? world.exitCode() : 1;
}

}  // namespace platform
