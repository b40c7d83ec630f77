#pragma once

namespace platform {

// The screen in pixels: the window's logical screen, or 1080 x 1920 headless.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    static float dpi();
    // Set by the backend that shows the world (tests set it to try other shapes).
    static void SetSize(int width, int height);
};

}  // namespace platform
