/*
 * Turns key presses and assigned strings into stored text that obeys the content type and the
 * character limit. Typed characters go through Append and SetText into Set, which filters, stores
 * and shows the text before it raises the change event, so a listener already finds the new text
 * in the field. Focus is one flag: clicks and selection raise it, while Return, deselection and
 * disabling lower it through DeactivateInputField, where onEndEdit is raised. Update reads the
 * keys only while that flag is up.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"

#include <cctype>

namespace Engine {

BRINDLE_COMPONENT(InputField);

namespace {

bool IsContinuation(char byte) {
    // UTF-8 continuation bytes start with the bits 10: in "é" (0xC3 0xA9) the mask turns 0xA9 into
    // 0x80, but 0xC3 into 0xC0.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Characters, not bytes: a character of several UTF-8 bytes counts once.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (const char byte : text) {
        count += IsContinuation(byte) ? 0 : 1;
    }
    return count;
}

} // namespace

bool InputField::Accepts(const std::string& text, char character) const {
    if (characterLimit > 0 && CharacterCount(text) >= characterLimit) {
        return false;
    }
    // The cctype functions are undefined for negative values other than EOF, and a signed char is
    // negative for non-ASCII bytes.
    const auto byte = static_cast<unsigned char>(character);
    const bool digit = std::isdigit(byte) != 0;
    const bool letter = std::isalpha(byte) != 0;
    switch (contentType) {
    case ContentType::IntegerNumber:
        return digit || (character == '-' && text.empty());
    case ContentType::DecimalNumber:
        // Both rules look at the text before the character, so "-1.5.2" is kept as "-1.52".
        return digit || (character == '-' && text.empty()) || (character == '.' && text.find('.') == std::string::npos);
    case ContentType::Pin:
        return digit;
    case ContentType::Alphanumeric:
        return digit || letter;
    case ContentType::Name:
        return letter || character == ' ' || character == '\'';
    default:
        return character != '\0';
    }
}

void InputField::Set(const std::string& value, bool notify) {
    std::string kept;
    for (std::size_t at = 0; at < value.size();) {
        // One character: its lead byte and the continuation bytes after it, kept or dropped together.
        std::size_t end = at + 1;
        while (end < value.size() && IsContinuation(value[end])) {
            ++end;
        }
        // Tested against what was kept so far, so refused characters use up none of the limit: a
        // Pin with limit 2 turns "a1b2" into "12".
        if (Accepts(kept, value[at])) {
            kept.append(value, at, end - at);
        }
        at = end;
    }
    if (kept == text_) {
        // Unchanged text raises no event but is shown again, so a content type changed since then,
        // such as to Password, reaches the display.
        Show();
        return;
    }
    text_ = kept;
    Show();
    if (notify) {
        onValueChanged.Invoke(this, text_);
    }
}

void InputField::Append(char character) {
    if (Accepts(text_, character)) {
        SetText(text_ + character);
    }
}

void InputField::Show() {
    if (Text* shown = textComponent.Get()) {
        shown->text = contentType == ContentType::Password ? std::string(text_.size(), '*') : text_;
    }
    if (Text* hint = placeholder.Get()) {
        hint->SetEnabled(text_.empty());
    }
}

void InputField::ActivateInputField() {
    if (isActiveAndEnabled() && IsInteractable()) {
        focused_ = true;
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Lowered before the event, so a listener that deactivates the field again meets the early
    // return and onEndEdit is not raised twice.
    focused_ = false;
    onEndEdit.Invoke(this, text_);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) {
        return;
    }
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    for (int code = static_cast<int>(KeyCode::Alpha0); code <= static_cast<int>(KeyCode::Alpha9); ++code) {
        if (Input::GetKeyDown(static_cast<KeyCode>(code))) {
            Append(static_cast<char>('0' + code - static_cast<int>(KeyCode::Alpha0)));
        }
    }
    for (int code = static_cast<int>(KeyCode::A); code <= static_cast<int>(KeyCode::Z); ++code) {
        if (Input::GetKeyDown(static_cast<KeyCode>(code))) {
            const char base = shift ? 'A' : 'a';
            Append(static_cast<char>(base + code - static_cast<int>(KeyCode::A)));
        }
    }
    if (Input::GetKeyDown(KeyCode::Space)) {
        Append(' ');
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        // Steps back to the last character's lead byte: "aé" has 3 bytes, so end goes from 2 to 1
        // and "a" remains.
        std::size_t end = text_.size() - 1;
        while (end > 0 && IsContinuation(text_[end])) {
            --end;
        }
        SetText(text_.substr(0, end));
    }
    // Handled last, so characters typed in the same frame are part of the text that onEndEdit
    // reports.
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    }
}

} // namespace Engine
