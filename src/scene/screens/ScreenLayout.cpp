/*
 * Turns tables of rows into screen elements and hands them back by name for wiring. BuildLayout
 * walks the rows in order, finds or creates each object, places it, then gives it the components
 * of its kind. The returned Layout holds plain pointers and owns nothing. Because objects and
 * components are reused when present, a table can be laid over a screen that already exists.
 * CentredRect and CentredPicture work without a table and create a new object on each call.
 */
#include "scene/screens/ScreenLayout.h"

#include "foundation/LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace scene {

namespace {

// Looks at direct children only and returns the first match, so equal names under different
// parents don't collide here.
GameObject* ChildNamed(GameObject& parent, const std::string& name) {
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        GameObject& child = parent.transform().GetChild(i)->gameObject();
        if (child.name() == name) return &child;
    }
    return nullptr;
}

// With the pivot at the centre, x and y lead from the anchor point to the element's middle. A Top
// row with y -100 and height 120 therefore spans 40 to 160 pixels below the parent's top edge.
void Place(RectTransform& r, const Row& row) {
    switch (row.anchor) {
        case Anchor::Top: r.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f}); break;
        case Anchor::Middle: r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}); break;
        case Anchor::Bottom: r.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f}); break;
        // Fill takes its size from the parent, so the row's x, y, w and h are ignored.
        case Anchor::Fill:
            r.Stretch();
            return;
    }
    r.SetPivot({0.5f, 0.5f});
    r.SetSizeDelta({row.w, row.h});
    r.SetAnchoredPosition({row.x, row.y});
}

Text& Style(GameObject& o, const std::string& text, const Row& row) {
    Text* t = o.GetComponent<Text>();
    if (!t) t = &o.AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(row.fontSize);
    t->SetAlignment(TextAlign::MiddleCenter);
    // Best fit lets a long translation shrink to size 12, while the row's font size stays the
    // upper limit.
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(12);
    t->SetResizeTextMaxSize(row.fontSize);
    t->SetColor(row.color);
    // Text on top of a button must not take the touch meant for the button.
    t->raycastTarget = false;
    if (!o.GetComponent<Outline>()) o.AddComponent<Outline>();
    return *t;
}

}  // namespace

std::string Localized(const std::string& key) {
    LocalizationManager* texts = LocalizationManager::instance;
    // Before the language manager exists, the key itself serves as the text.
    if (!texts) return key;
    // A word the tables lack (a switch's "On") shows as written rather than as the miss text.
    std::string text = texts->GetLocalizedValue(key);
    // The miss is recognised by its exact wording, which must stay equal to what the manager
    // returns.
    return text == "Localized text not found" ? key : text;
}

GameObject* Layout::Find(const std::string& name) const {
    auto it = elements.find(name);
    return it == elements.end() ? nullptr : it->second;
}

// For names the caller relies on: a missing one is logged and stops the program, where Find
// returns null.
GameObject& Layout::operator[](const std::string& name) const {
    GameObject* o = Find(name);
    if (!o) {
        Log::Error("Screen layout: no element \"", name, "\"");
        std::abort();
    }
    return *o;
}

// Needs a Text or Label row. A Button row keeps its text on a Caption child, which is not listed
// in the elements.
Text& Layout::TextOf(const std::string& name) const { return *(*this)[name].GetComponent<Text>(); }

Image& Layout::ImageOf(const std::string& name) const { return *(*this)[name].GetComponent<Image>(); }

void Layout::OnClick(const std::string& name, std::function<void()> handler) const {
    GameObject& o = (*this)[name];
    Button* b = o.GetComponent<Button>();
    if (!b) b = &o.AddComponent<Button>();
    b->onClick.AddListener(std::move(handler));
}

Layout BuildLayout(World& world, GameObject& screen, std::initializer_list<Row> rows) {
    Layout made;
    // The empty name stands for the screen, so rows with an empty parent attach directly to it.
    made.elements[""] = &screen;
    // A screen made bare fills its parent; a canvas or an element laid out before keeps its place.
    if (!screen.GetComponent<Canvas>() && !screen.GetComponent<RectTransform>()) RectTransform::Of(screen).Stretch();
    for (const Row& row : rows) {
        // Only rows already handled can be found, so a parent must come before its children in the
        // table. Otherwise the row is logged and hung on the screen itself.
        GameObject* parent = made.Find(row.parent);
        if (!parent) {
            Log::Error("Screen layout: \"", row.name, "\" names the missing parent \"", row.parent, "\"");
            parent = &screen;
        }
        GameObject* o = ChildNamed(*parent, row.name);
        if (!o) o = &world.CreateObject(row.name, &parent->transform());
        // Applies to reused objects too, so laying out a screen again resets their visibility to
        // the table's.
        o->SetActive(row.active);
        Place(RectTransform::Of(*o), row);
        switch (row.kind) {
            case Kind::Panel: break;
            case Kind::Picture: {
                Image* image = o->GetComponent<Image>();
                if (!image) image = &o->AddComponent<Image>();
                image->sprite = row.content;
                image->SetColor(row.color);
                break;
            }
            case Kind::Text: Style(*o, Localized(row.content), row); break;
            case Kind::Label: Style(*o, row.content, row); break;
            case Kind::Button: {
                Image* image = o->GetComponent<Image>();
                if (!image) image = &o->AddComponent<Image>();
                image->sprite = "button";
                image->SetColor(row.color);
                if (!o->GetComponent<Button>()) o->AddComponent<Button>();
                // An empty content makes a button without a caption, leaving room for separate
                // icon and label rows.
                if (*row.content) {
                    GameObject* caption = ChildNamed(*o, "Caption");
                    if (!caption) caption = &world.CreateObject("Caption", &o->transform());
                    RectTransform::Of(*caption).Stretch();
                    // The caption keeps the row's font size but not its colour, which has already
                    // gone to the button's picture.
                    Row text = row;
                    text.color = Color::white();
                    Style(*caption, Localized(row.content), text);
                }
                break;
            }
        }
        // Names are shared by the whole table: if two rows use the same one, lookups give the
        // later element.
        made.elements[row.name] = o;
    }
    return made;
}

GameObject& CentredRect(World& world, const std::string& name, GameObject& parent, Vector2 at, Vector2 size,
                        bool active) {
    GameObject& o = world.CreateObject(name, &parent.transform());
    o.SetActive(active);
    RectTransform& r = RectTransform::Of(o);
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetPivot({0.5f, 0.5f});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return o;
}

Image& CentredPicture(World& world, const std::string& name, GameObject& parent, Vector2 at, Vector2 size,
                      const std::string& sprite, Color color, bool active) {
    Image& image = CentredRect(world, name, parent, at, size, active).AddComponent<Image>();
    image.sprite = sprite;
    image.SetColor(color);
    return image;
}

}  // namespace scene
