#pragma once

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"
#include "platform/ui/Text.h"

namespace platform {

struct DropdownOption {
    std::string text;
    std::string image;  // sprite name, may be empty
};

// A choice among options: its caption shows the chosen one; a tap opens the list over
// the canvas, behind which a full-screen blocker closes it; picking an entry sets the
// value. Setting the value it already has is no change and calls no listener.
class Dropdown final : public Behaviour<Dropdown, Selectable>, public PointerClickHandler {
public:
    Dropdown() = default;
    Dropdown(const Dropdown& o)
        : Behaviour(o), options(o.options), captionText(o.captionText), captionImage(o.captionImage),
          itemHeight(o.itemHeight), value_(o.value_) {}

    std::vector<DropdownOption> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    float itemHeight = 80.0f;
    Signal<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    bool isShown() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    // The list's entries while it is shown, for tests and drivers.
    GameObject* listObject() const { return list_.get(); }

    void OnPointerClick(PointerEvent& e) override;
    void OnCreate() override { RefreshShownValue(); }
    void OnDeactivate() override;
    void VisitRefs(RefVisitor& v) override;

private:
    void Set(int v, bool notify);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace platform
