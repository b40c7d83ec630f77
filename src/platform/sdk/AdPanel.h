#pragma once

#include <optional>
#include <string>

#include "platform/math/Rect.h"
#include "platform/render/Drawable.h"

namespace platform {

class World;

// What a desktop ad looks like: a full-screen panel with a title, a countdown and a close
// button, drawn in screen pixels over everything. Taps come from the world's touches.
class AdPanel : public Drawable {
public:
    enum class Event { None, CountdownEnded, Clicked, Closed };

    explicit AdPanel(World& world);
    ~AdPanel() override;
    AdPanel(const AdPanel&) = delete;
    AdPanel& operator=(const AdPanel&) = delete;

    // `seconds` of countdown; with `autoClose` the panel closes itself after that long
    // (scripted runs), otherwise it waits for the close button.
    void Show(std::string title, std::string detail, double seconds, std::optional<double> autoClose);
    void Hide();
    bool visible() const { return visible_; }
    double remaining() const { return remaining_; }

    // Once per frame on real time, after input was read. Reports at most one event.
    Event Update(double realSeconds);

    void EmitDrawItems(DrawList& list) override;

    static Rect CloseButton();
    static constexpr int kSortingLayer = 30000;  // over every UI canvas

private:
    World& world_;
    bool visible_ = false;
    bool registered_ = false;
    bool countdownEnded_ = false;
    std::string title_, detail_;
    double remaining_ = 0.0;
    std::optional<double> autoClose_;
};

}  // namespace platform
