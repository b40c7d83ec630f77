/*
 * Edits a line of text from key presses while the field holds the event system's selection. Typing
 * and both setters go through Set, which applies the character limit, ignores unchanged text,
 * refreshes the label and placeholder, and then notifies if asked. Focus is kept in focused_ and
 * in EventSystem::selected: activation sets both, and OnFrame ends the edit once the selection has
 * moved on.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"

namespace platform {

void InputField::VisitRefs(RefVisitor& v) {
    Selectable::VisitRefs(v);
    v(textComponent);
    v(placeholder);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
    if (characterLimit > 0) {
        // Counts characters, not bytes, and never cuts one in half.
        int count = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // Continuation bytes (10xxxxxx) are not counted. With a limit of 2, "aéb" reaches
            // count 3 at byte 3, and resize(3) keeps "aé" whole.
            if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
            if (++count > characterLimit) {
                text.resize(i);
                break;
            }
        }
    }
    // OnFrame calls SetText on each frame of editing, so this test keeps onValueChanged silent
    // when nothing was typed.
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    world().Module<EventSystem>().selected = &gameObject();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that deactivates the field again returns at the
    // test above and does not fire onEndEdit twice.
    focused_ = false;
    auto& events = world().Module<EventSystem>();
    // If another object already took the selection, it keeps it.
    if (events.selected.get() == &gameObject()) events.selected = nullptr;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEvent&) { ActivateInputField(); }

void InputField::OnDeactivate() {
    Selectable::OnDeactivate();
    // Hiding the field in mid-edit ends the edit, and onEndEdit still reports the text.
    DeactivateInputField();
}

void InputField::OnFrame() {
    if (!focused_) return;
    // A tap elsewhere took the selection.
    if (world().Module<EventSystem>().selected.get() != &gameObject()) {
        DeactivateInputField();
        return;
    }
    auto* input = world().FindModule<InputSystem>();
    if (!input) return;
    // Both keys keep the text as it stands; other keys pressed in the same frame are not added.
    if (input->GetKeyDown(KeyCode::Return) || input->GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    std::string typed = text_;
    bool shift = input->GetKey(KeyCode::LeftShift) || input->GetKey(KeyCode::RightShift);
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k) {
        if (input->GetKeyDown(static_cast<KeyCode>(k)))
            typed += static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(KeyCode::A)));
    }
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k) {
        if (input->GetKeyDown(static_cast<KeyCode>(k)))
            typed += static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0)));
    }
    if (input->GetKeyDown(KeyCode::Space)) typed += ' ';
    if (input->GetKeyDown(KeyCode::Backspace) && !typed.empty()) {
        // Removes a whole UTF-8 character.
        size_t i = typed.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(typed[i]) & 0xC0) == 0x80) --i;
        typed.resize(i);
    }
    SetText(std::move(typed));
}

}  // namespace platform
