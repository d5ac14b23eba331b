#pragma once
// Dropdown: a choice among options, shown in captionText (and captionImage), chosen from a list that a click opens.
//
// Options are cleared with ClearOptions and added with AddOptions; the value is an option's index, or -1 for no
// choice (the caption shows nothing). SetValue keeps the index inside -1 .. options - 1 and, when it changes,
// shows it and raises onValueChanged with it; a change to -1 raises nothing, as it chooses nothing, so listeners
// only ever hear indices of options. SetValueWithoutNotify raises nothing. Adding or clearing options leaves the
// value as it is (kept inside the range at the next SetValue); RefreshShownValue shows it again.
//
// The list: a click on an interactable dropdown opens a copy of `list` (an inactive element of the dropdown holding
// one Toggle with a Text below it, the item) with one item per option, the chosen one on, above the rest of the
// canvas, with a screen-wide blocker behind it; choosing an item sets the value and closes the list, a click on the
// blocker closes it. Without a `list` nothing opens.
//
// Content fields: Selectable's, "captionText", "captionImage", "list", "options" (text, image), "value".
//
// Thread: the main thread only.

#include "engine/assets/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Image;
class RectTransform;
class Text;

struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;

    BRINDLE_FIELDS(OptionData, BRINDLE_FIELD(text), BRINDLE_FIELD(image))
};
BRINDLE_TYPE(OptionData, "Engine.UI", "OptionData", ValueType);

class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    BRINDLE_OBJECT(Dropdown)

    Dropdown() = default;

    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<RectTransform> list;
    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const noexcept { return options_; }
    void ClearOptions();
    // Appends options showing these texts, in order.
    void AddOptions(const std::vector<std::string>& options);

    int value() const noexcept { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    bool isExpanded() const { return static_cast<bool>(shown_); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    std::vector<OptionData> options_;
    int value_ = -1;
    Ref<GameObject> shown_;
    Ref<GameObject> blocker_;

    BRINDLE_DERIVED_FIELDS(Dropdown, Selectable, BRINDLE_FIELD(captionText), BRINDLE_FIELD(captionImage),
                           BRINDLE_FIELD(list), BRINDLE_STORED_FIELD("options", options_),
                           BRINDLE_STORED_FIELD("value", value_))
};
BRINDLE_TYPE(Dropdown, "Engine.UI", "Dropdown", Bases<Selectable>);

} // namespace Engine
