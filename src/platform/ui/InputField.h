#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"
#include "platform/ui/Text.h"

namespace platform {

// A line of text the player types: a tap starts editing, Return or Escape or a tap
// elsewhere ends it, and the end-edit listeners hear the text.
class InputField final : public Behaviour<InputField, Selectable>, public PointerClickHandler {
public:
    InputField() = default;
    InputField(const InputField& o)
        : Behaviour(o), textComponent(o.textComponent), placeholder(o.placeholder),
          characterLimit(o.characterLimit), text_(o.text_) {}

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // 0: no limit
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEvent& e) override;
    void OnCreate() override { UpdateLabel(); }
    void OnFrame() override;
    void OnDeactivate() override;
    void VisitRefs(RefVisitor& v) override;

private:
    void Set(std::string text, bool notify);
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
