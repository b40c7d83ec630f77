#include "platform/render/Gui.h"

#include <string>

#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/render/DrawList.h"

namespace platform {

namespace {
constexpr int kOverlayLayer = 1 << 20;  // above every sorting layer of the scene
}

void Gui::Label(const Rect& area, std::string_view text, int fontSize, const Color& color, TextAlign align) {
    DrawItem item;
    item.kind = DrawKind::Text;
    item.space = DrawSpace::Screen;
    item.sortingLayer = kOverlayLayer;
    item.runs.push_back({std::string(text), color});
    item.fontSize = static_cast<float>(fontSize);
    item.align = align;
    item.color = Color(0, 0, 0, 0);  // the text's box is not painted
    item.size = Vector2(area.width, area.height);
    // Screen items have their origin at the bottom-left.
    item.center = Vector2(area.x + area.width * 0.5f, static_cast<float>(Screen::height()) - (area.y + area.height * 0.5f));
    World::Current().Module<DrawList>().AddOnTop(std::move(item));
}

}  // namespace platform
