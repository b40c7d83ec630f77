/*
 * Keeps a chosen index in step with its caption and builds the option list on demand. Show creates
 * a blocker and a list as children of the outermost canvas, and Hide destroys both; the list
 * reference alone decides whether the drop-down counts as shown. Picking an entry closes the list
 * and goes through SetValue, so it clamps and notifies as a call from code does.
 */
#include "platform/ui/Dropdown.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Dropdown::VisitRefs(RefVisitor& v) {
    Selectable::VisitRefs(v);
    v(captionText);
    v(captionImage);
}

void Dropdown::SetValue(int v) { Set(v, true); }

void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

// Clamps before comparing: with three options, 7 becomes 2, and is no change if 2 is already
// chosen. The upper bound comes first so that an empty list, whose last index is -1, still ends at
// 0.
void Dropdown::Set(int v, bool notify) {
    int last = static_cast<int>(options.size()) - 1;
    if (v > last) v = last;
    if (v < 0) v = 0;
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

// Appends and leaves the value alone, yet the caption can change, as when the first option arrives
// for value 0.
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Resets without notifying, even when another entry was chosen.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* shown =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
    if (captionText) captionText->SetText(shown ? shown->text : std::string());
    if (captionImage) {
        captionImage->sprite = shown ? shown->image : std::string();
        // With no sprite to show, the image is disabled.
        captionImage->SetEnabled(shown && !shown->image.empty());
    }
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (isShown()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (isShown() || !isActiveAndEnabled()) return;
    Canvas* canvas = nullptr;
    // Walks on to the top without stopping at the first canvas, since only a root canvas will do.
    for (Transform* t = &transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) canvas = c;
    }
    if (!canvas) return;
    World& w = world();
    Transform& root = canvas->transform();
    // The listeners below hold this reference and test it, because they belong to other objects
    // and may run after the drop-down is gone.
    Ref<Dropdown> self(this);

    // Behind the list: a tap anywhere else closes it.
    GameObject& blocker = w.CreateObject("Blocker", &root);
    RectTransform::Of(blocker).Stretch();
    blocker.AddComponent<Image>().SetColor(Color::clear());
    blocker.AddComponent<Button>().onClick.AddListener([self] { if (self) self->Hide(); });
    blocker_ = &blocker;

    // The list hangs below the drop-down, in canvas units.
    Rect below = RectTransform::Of(gameObject()).worldRect();
    float scale = canvas->scaleFactor();
    // The world rectangle is in pixels, so 300 pixels at scale 2 make a list 150 units wide.
    float width = below.width / scale, height = itemHeight * static_cast<float>(options.size());
    Vector3 top = root.InverseTransformPoint({below.center().x, below.yMin(), 0});
    // Created after the blocker, so as the later sibling it draws above it and is hit first.
    GameObject& list = w.CreateObject("Dropdown List", &root);
    RectTransform& lr = RectTransform::Of(list);
    lr.SetPivot({0.5f, 1.0f});
    lr.SetSizeDelta({width, height});
    list.transform().SetLocalPosition({top.x, top.y, 0});
    list.AddComponent<Image>("DropdownList");
    list_ = &list;

    for (size_t i = 0; i < options.size(); ++i) {
        GameObject& item = w.CreateObject("Item " + std::to_string(i) + ": " + options[i].text, &list.transform());
        RectTransform& ir = RectTransform::Of(item);
        ir.SetAnchors({0, 1}, {1, 1});
        ir.SetPivot({0.5f, 1.0f});
        ir.SetSizeDelta({0, itemHeight});
        // Entries stack downwards from the top edge: at a height of 80, entry 2 sits at -160.
        ir.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        item.AddComponent<Image>(i == static_cast<size_t>(value_) ? "DropdownItemOn" : "DropdownItem");
        int index = static_cast<int>(i);
        item.AddComponent<Button>().onClick.AddListener([self, index] {
            if (!self) return;
            // Closed before the value is set, so value listeners find the list already hidden.
            self->Hide();
            self->SetValue(index);
        });
        GameObject& label = w.CreateObject("Item Label", &item.transform());
        RectTransform::Of(label).Stretch();
        Text& text = label.AddComponent<Text>(options[i].text);
        text.SetAlignment(TextAlign::MiddleCenter);
        text.SetFontSize(captionText ? captionText->fontSize() : 28);
        if (captionText) text.SetColor(captionText->color());
    }
}

void Dropdown::Hide() {
    if (list_) world().Destroy(*list_);
    if (blocker_) world().Destroy(*blocker_);
    // Cleared at once, so that isShown turns false here and a second Hide does nothing.
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnDeactivate() {
    Selectable::OnDeactivate();
    // The list and blocker hang under the canvas, not under this object, so they would stay on
    // screen if not removed here.
    Hide();
}

}  // namespace platform
