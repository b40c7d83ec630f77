#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {
class Button;
class Image;
class Text;
class World;
}  // namespace platform

namespace scene {

// The colours the screens share: text, highlights and the go buttons.
inline constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kGold{1.0f, 0.85f, 0.3f};
inline constexpr platform::Color kGreen{0.25f, 0.7f, 0.35f};

// Where an element hangs in its parent: at the parent's top, middle or bottom centre, or
// filling it.
enum class Anchor { Top, Middle, Bottom, Fill };

// What a row makes: a bare panel, a picture (sprite or plain colour), a text from the
// language tables, a fixed or program-written label, or a button with a picture and a text.
enum class Kind { Panel, Picture, Text, Label, Button };

// One element of a screen, placed in the 1080 x 1920 reference: offsets from the anchor
// point and a size, in reference pixels.
struct Row {
    const char* name;
    const char* parent;  // "" for the screen itself
    Anchor anchor;
    float x, y, w, h;
    Kind kind;
    const char* content = "";  // text key, label text or sprite name
    platform::Color color = platform::Color::white();
    int fontSize = 48;
    bool active = true;
};

// The elements one table made, by name.
class Layout {
public:
    platform::GameObject& operator[](const std::string& name) const;
    platform::GameObject* Find(const std::string& name) const;
    platform::Text& TextOf(const std::string& name) const;
    platform::Image& ImageOf(const std::string& name) const;
    // Binds a row's button to a handler.
    void OnClick(const std::string& name, std::function<void()> handler) const;

    std::map<std::string, platform::GameObject*> elements;
};

// Lays the rows out under `screen` (filling its parent when it had no layout yet), in order,
// so later rows draw on top. A row whose name is
// already a child of its parent reuses that object, so a screen made elsewhere gets its layout.
Layout BuildLayout(platform::World& world, platform::GameObject& screen, std::initializer_list<Row> rows);

// An element centred on `at` from its parent's centre, of `size`, in reference pixels; for
// parts placed by code rather than by a table.
platform::GameObject& CentredRect(platform::World& world, const std::string& name, platform::GameObject& parent,
                                  platform::Vector2 at, platform::Vector2 size, bool active = true);
// The same with a picture (sprite or plain colour).
platform::Image& CentredPicture(platform::World& world, const std::string& name, platform::GameObject& parent,
                                platform::Vector2 at, platform::Vector2 size, const std::string& sprite,
                                platform::Color color = platform::Color::white(), bool active = true);

// The language table's text of `key`, or the key itself when the table has none.
std::string Localized(const std::string& key);

}  // namespace scene
