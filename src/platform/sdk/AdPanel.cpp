/*
 * Runs and draws a full-screen ad made of a countdown, touch handling and a few draw items. Show
 * resets the state and registers the panel with the DrawList, which asks for its items through
 * EmitDrawItems; Hide takes it out again. Update moves the timers and turns time and touches into
 * a single event, but it doesn't hide the panel on Closed: the owner has to call Hide.
 */
#include "platform/sdk/AdPanel.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawList.h"

namespace platform {

namespace {

DrawItem Quad(std::string sprite, Vector2 center, Vector2 size, Color color, int order) {
    DrawItem item;
    item.kind = DrawKind::Sprite;
    item.space = DrawSpace::Screen;
    item.sortingLayer = AdPanel::kSortingLayer;
    item.order = order;
    item.sprite = std::move(sprite);
    item.center = center;
    item.size = size;
    item.color = color;
    return item;
}

DrawItem Label(std::string text, Vector2 center, float fontSize, int order) {
    // The text box is 90% of the screen width and one and a half times the font size high, so a
    // size of 40 gets a height of 60.
    DrawItem item = Quad("", center, {static_cast<float>(Screen::width()) * 0.9f, fontSize * 1.5f},
                         Color::white(), order);
    item.kind = DrawKind::Text;
    item.runs.push_back({std::move(text), Color::white()});
    item.fontSize = fontSize;
    return item;
}

}  // namespace

AdPanel::AdPanel(World& world) : world_(world) {}

AdPanel::~AdPanel() {
    if (registered_) {
        // FindModule may return null, so the draw list is not assumed to exist when the panel is
        // destroyed.
        if (auto* list = world_.FindModule<DrawList>()) list->Unregister(*this);
    }
}

void AdPanel::Show(std::string title, std::string detail, double seconds, std::optional<double> autoClose) {
    title_ = std::move(title);
    detail_ = std::move(detail);
    remaining_ = seconds;
    autoClose_ = autoClose;
    countdownEnded_ = false;
    visible_ = true;
    // Showing again while visible restarts the ad but must not register it a second time.
    if (!registered_) {
        world_.Module<DrawList>().Register(*this);
        registered_ = true;
    }
}

void AdPanel::Hide() {
    visible_ = false;
    if (registered_) {
        world_.Module<DrawList>().Unregister(*this);
        registered_ = false;
    }
}

Rect AdPanel::CloseButton() {
    const float side = 140.0f;
    // On a 1080 by 1920 screen this gives x 900 and y 1740, leaving 40 pixels to each edge.
    return Rect(static_cast<float>(Screen::width()) - side - 40.0f,
                static_cast<float>(Screen::height()) - side - 40.0f, side, side);
}

AdPanel::Event AdPanel::Update(double realSeconds) {
    if (!visible_) return Event::None;
    remaining_ = std::max(0.0, remaining_ - realSeconds);
    if (autoClose_) {
        *autoClose_ -= realSeconds;
        // The tolerance absorbs rounding in the summed frame times: ten steps of 0.1 taken from
        // 1.0 leave a tiny positive rest, not zero. This check precedes the touches, so an
        // automatic close wins over a tap in the same frame.
        if (*autoClose_ <= 1e-9) return Event::Closed;
    }
    for (const Touch& t : world_.Module<InputSystem>().touches()) {
        if (t.phase != TouchPhase::Began) continue;
        // The first touch that began this frame decides alone: on the button it closes, anywhere
        // else it counts as a click on the ad.
        return CloseButton().Contains(t.position) ? Event::Closed : Event::Clicked;
    }
    // Reported once per Show. If a tap is reported in the frame the countdown runs out, the flag
    // stays unset and this event follows in a later frame.
    if (remaining_ <= 0.0 && !countdownEnded_) {
        countdownEnded_ = true;
        return Event::CountdownEnded;
    }
    return Event::None;
}

void AdPanel::EmitDrawItems(DrawList& list) {
    if (!visible_) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    list.Add(Quad("ad_panel", {w / 2, h / 2}, {w, h}, Color(0.08f, 0.08f, 0.12f, 0.96f), 0));
    list.Add(Label("Advertisement", {w / 2, h * 0.70f}, 72.0f, 1));
    list.Add(Label(title_, {w / 2, h * 0.58f}, 56.0f, 1));
    if (!detail_.empty()) list.Add(Label(detail_, {w / 2, h * 0.52f}, 40.0f, 1));
    // Rounding up keeps the number above zero while time is left: 4.2 shows 5 and 0.3 shows 1.
    const std::string status = remaining_ > 0.0
        ? "Ends in " + std::to_string(static_cast<int>(std::ceil(remaining_)))
        : "Finished - tap X to close";
    list.Add(Label(status, {w / 2, h * 0.40f}, 48.0f, 1));
    const Rect close = CloseButton();
    const Vector2 c{close.x + close.width / 2, close.y + close.height / 2};
    list.Add(Quad("ad_close_button", c, {close.width, close.height}, Color(0.85f, 0.2f, 0.2f, 1.0f), 2));
    DrawItem x = Label("X", c, 80.0f, 3);
    // Label made the box nearly as wide as the screen; the X gets the button's own size instead.
    x.size = {close.width, close.height};
    list.Add(x);
}

}  // namespace platform
