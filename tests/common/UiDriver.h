#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/TestWorld.h"
#include "platform/render/DrawItem.h"

namespace platform {
class Text;
}

namespace testing_support {

// Builds small UI trees and works them like a player: taps, drags, and reads what is on
// screen from the last drawn frame.
class UiDriver {
public:
    explicit UiDriver(TestWorld& world) : w_(world) {}

    // A root canvas scaled from a 1080 x 1920 reference, matching `match` (0 width, 1 height).
    platform::GameObject& Canvas(std::string name = "Canvas", int sortingOrder = 0, float match = 0.0f);
    // An element of `size` at `position` from the parent's centre.
    platform::GameObject& Element(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                  platform::Vector2 position = {});
    // A plain button with an image; `clicks` counts its taps.
    platform::GameObject& Button(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                 platform::Vector2 position, int* clicks);
    // A full-screen transparent image that catches touches.
    platform::GameObject& Blocker(platform::GameObject& parent);
    platform::Text& Label(platform::GameObject& parent, std::string text, platform::Vector2 size);

    void SetScreen(int width, int height);
    // The centre of an element on screen, in pixels.
    platform::Vector2 CenterOf(platform::GameObject& element);

    // A finger down and up again, a frame each.
    void Tap(platform::Vector2 point);
    void Tap(platform::GameObject& element) { Tap(CenterOf(element)); }
    // Taps the centre of the first drawn text containing `text`; false when none is shown.
    bool TapText(std::string_view text);
    // A finger pressed at `from`, moved to `to` in even steps, one frame each, and lifted.
    void Drag(platform::Vector2 from, platform::Vector2 to, int steps = 6);

    // Draws a frame and reads it.
    const std::vector<platform::DrawItem>& DrawnItems();
    const platform::DrawItem* FindText(std::string_view text);
    // Whether the element drew anything in the last frame.
    bool IsDrawn(const platform::GameObject& element);

private:
    TestWorld& w_;
};

}  // namespace testing_support
