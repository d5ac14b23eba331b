#pragma once
// InputField: a line of text the player edits, shown in textComponent, with placeholder shown while it is empty.
//
// Editing: a click on an interactable field (or its selection) focuses it; while focused, the keys pressed in each
// frame type into it (letters, with Shift for capitals, digits, space; Backspace deletes the last character),
// Return ends the editing, and so does losing the selection (a press elsewhere). Ending raises onEndEdit with the
// text.
//
// SetText, and every typed character, keep to contentType and characterLimit (0: no limit; characters, not bytes):
// IntegerNumber and Pin take digits (IntegerNumber also a leading '-'), DecimalNumber digits, a leading '-' and one
// '.', Alphanumeric letters and digits, Name letters, blanks and apostrophes; Standard, Autocorrected, EmailAddress,
// Password and Custom take everything (Password shows a '*' for each character). Characters a content type refuses are
// dropped. A change of the text raises onValueChanged with it (SetTextWithoutNotify raises nothing). Setting the
// content type at run time keeps the text as it is; later input follows the new type.
//
// Content fields: Selectable's, "textComponent", "placeholder", "text", "contentType" ("Standard",
// "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name", "EmailAddress", "Password", "Pin",
// "Custom"), "characterLimit".
//
// Thread: the main thread only.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Engine {

class Text;

enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
};
BRINDLE_ENUM(ContentType, "Engine.UI", "ContentType", Standard, Autocorrected, IntegerNumber, DecimalNumber,
             Alphanumeric, Name, EmailAddress, Password, Pin, Custom);

class InputField final : public Selectable, public IPointerClickHandler {
public:
    BRINDLE_OBJECT(InputField)

    InputField() = default;

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const noexcept { return text_; }
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    // Types one character at the end as the keyboard does (kept to the content type and the limit).
    void Append(char character);

    bool isFocused() const noexcept { return focused_; }
    void ActivateInputField();
    // Ends the editing (raising onEndEdit) when focused.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(const std::string& value, bool notify);
    // Whether the character may stand at the end of `text`.
    bool Accepts(const std::string& text, char character) const;
    void Show();

    std::string text_;
    bool focused_ = false;

    BRINDLE_DERIVED_FIELDS(InputField, Selectable, BRINDLE_FIELD(textComponent), BRINDLE_FIELD(placeholder),
                           BRINDLE_STORED_FIELD("text", text_), BRINDLE_FIELD(contentType),
                           BRINDLE_FIELD(characterLimit))
};
BRINDLE_TYPE(InputField, "Engine.UI", "InputField", Bases<Selectable>);

} // namespace Engine
