/*
 * Builds canvases and elements in a test world and plays on them through queued touches. Taps and
 * drags step the world themselves, as a queued touch has no effect before the next frame. Reading
 * the screen also steps one frame, so that the draw list reflects the current state; a test that
 * counts frames must include those reads.
 */
#include "common/UiDriver.h"

#include "platform/device/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace testing_support {

using namespace platform;

GameObject& UiDriver::Canvas(std::string name, int sortingOrder, float match) {
    GameObject& g = w_.Create(std::move(name));
    RectTransform::Of(g);
    auto& scaler = g.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = match;
    // The platform prefix is needed because inside this class the plain name means the method, not
    // the component.
    g.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
    g.GetComponent<platform::Canvas>()->UpdateLayout();
    return g;
}

GameObject& UiDriver::Element(std::string name, GameObject& parent, Vector2 size, Vector2 position) {
    GameObject& g = w_.Create(std::move(name), &parent.transform());
    RectTransform& r = RectTransform::Of(g);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return g;
}

GameObject& UiDriver::Button(std::string name, GameObject& parent, Vector2 size, Vector2 position, int* clicks) {
    GameObject& g = Element(std::move(name), parent, size, position);
    g.AddComponent<Image>("Button");
    auto& b = g.AddComponent<platform::Button>();
    // The listener keeps the pointer itself, so the caller's counter must outlive the button. Null
    // leaves the button without a counter.
    if (clicks) b.onClick.AddListener([clicks] { ++*clicks; });
    return g;
}

GameObject& UiDriver::Blocker(GameObject& parent) {
    GameObject& g = w_.Create("Blocker", &parent.transform());
    RectTransform::Of(g).Stretch();
    // The image is invisible yet still there to be hit, which is what stops a touch from reaching
    // elements beneath it.
    g.AddComponent<Image>().SetColor(Color::clear());
    return g;
}

Text& UiDriver::Label(GameObject& parent, std::string text, Vector2 size) {
    GameObject& g = Element("Label", parent, size);
    return g.AddComponent<Text>(std::move(text));
}

void UiDriver::SetScreen(int width, int height) { Screen::SetSize(width, height); }

Vector2 UiDriver::CenterOf(GameObject& element) {
    // Layout follows the screen at the next frame; bring it up to date first.
    for (Transform* t = &element.transform(); t; t = t->parent()) {
        // Climbs through all the parents, so an element deep in the tree still reaches its root
        // canvas; nested canvases are passed over.
        if (auto* c = t->gameObject().GetComponent<platform::Canvas>(); c && c->isRootCanvas()) c->UpdateLayout();
    }
    return RectTransform::Of(element).worldRect().center();
}

void UiDriver::Tap(Vector2 point) {
    w_.TouchDown(point);
    w_.Step();
    w_.TouchUp();
    w_.Step();
}

bool UiDriver::TapText(std::string_view text) {
    const DrawItem* item = FindText(text);
    if (!item) return false;
    // The centre is passed by value, so the tap's own frames may rebuild the draw list without
    // moving the point.
    Tap(item->center);
    return true;
}

void UiDriver::Drag(Vector2 from, Vector2 to, int steps) {
    w_.TouchDown(from);
    w_.Step();
    for (int i = 1; i <= steps; ++i) {
        // Starts at step 1 because the press already covers the start. Six steps over 60 pixels
        // move to 10, 20 and so on up to 60, taking eight frames with press and lift.
        w_.TouchMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        w_.Step();
    }
    w_.TouchUp();
    w_.Step();
}

const std::vector<DrawItem>& UiDriver::DrawnItems() {
    w_.Step();
    return w_->Module<DrawList>().items();
}

const DrawItem* UiDriver::FindText(std::string_view text) {
    for (const auto& item : DrawnItems()) {
        // Returns a pointer into the draw list, so use it before stepping the world again.
        if (item.kind == DrawKind::Text && item.text().find(text) != std::string::npos) return &item;
    }
    return nullptr;
}

bool UiDriver::IsDrawn(const GameObject& element) {
    for (const auto& item : DrawnItems()) {
        if (item.source.get() == &element) return true;
    }
    return false;
}

}  // namespace testing_support
