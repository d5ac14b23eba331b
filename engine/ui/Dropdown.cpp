/*
 * Keeps the chosen index within the options, mirrors it into the caption, and builds the pop-up
 * list afresh on each opening. Every value change goes through Set, which refreshes the caption
 * before it raises the event. Show puts a blocker and a copy of `list` under the root canvas and
 * remembers both; Hide destroys them, and a row, the blocker and OnDisable all end there.
 */
#include "engine/ui/Dropdown.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

BRINDLE_COMPONENT(Dropdown);

void Dropdown::ClearOptions() {
    options_.clear();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& text : options) {
        options_.push_back({text, nullptr});
    }
}

void Dropdown::Set(int value, bool notify) {
    // The size is cast to int before the subtraction, so an empty list gives the range -1 .. -1
    // rather than an unsigned wrap. With three options, 7 becomes 2 and -5 becomes -1.
    const int kept = std::clamp(value, -1, static_cast<int>(options_.size()) - 1);
    if (kept == value_) {
        // The options may have changed under an unchanged index, so the caption is written again
        // even though nothing is raised.
        RefreshShownValue();
        return;
    }
    value_ = kept;
    RefreshShownValue();
    if (notify && value_ >= 0) {
        onValueChanged.Invoke(this, value_);
    }
}

void Dropdown::RefreshShownValue() {
    // ClearOptions leaves value_ alone, so it can point past the end here; such an index shows as
    // no choice.
    const bool chosen = value_ >= 0 && value_ < static_cast<int>(options_.size());
    if (Text* caption = captionText.Get()) {
        caption->text = chosen ? options_[static_cast<std::size_t>(value_)].text : std::string();
    }
    if (Image* picture = captionImage.Get()) {
        picture->SetSprite(chosen ? options_[static_cast<std::size_t>(value_)].image : nullptr);
        // An Image without a sprite draws a plain rectangle, so it is disabled instead.
        picture->SetEnabled(picture->sprite() != nullptr);
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list and blocker hang under the root canvas, not under this object, so they have to be
    // removed explicitly.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& /*eventData*/) {
    if (isActiveAndEnabled() && IsInteractable()) {
        Show();
    }
}

void Dropdown::Show() {
    RectTransform* source = list.Get();
    Canvas* owner = GetComponentInParent<Canvas>();
    if (shown_ || source == nullptr || owner == nullptr) {
        return;
    }
    Canvas* root = owner->rootCanvas();
    // The blocker first, so that the list stands above it.
    GameObject* blocker = GameObject::Create("Blocker");
    blocker->SetLayer(gameObject()->layer());
    blocker->transform()->SetParent(root->transform(), false);
    auto* blockerRect = blocker->AddComponent<RectTransform>();
    blockerRect->SetAnchorMin(Vector2::zero);
    blockerRect->SetAnchorMax(Vector2::one);
    blockerRect->SetSizeDelta(Vector2::zero);
    // Raycast ignores colour, so a fully clear image still takes the clicks that the button needs.
    blocker->AddComponent<Image>()->SetColor(Color::clear);
    blocker->AddComponent<Button>()->onClick.AddListener(Runtime::Delegate<void()>(this, &Dropdown::Hide));
    blocker_ = blocker;

    GameObject* copy = Instantiate(source->gameObject(), source->transform()->parent(), false);
    copy->SetName("Dropdown List");
    copy->transform()->SetParent(root->transform(), true);
    shown_ = copy;
    Toggle* item = copy->GetComponentInChildren<Toggle>(true);
    if (item != nullptr) {
        Transform* items = item->transform()->parent();
        for (std::size_t index = 0; index < options_.size(); ++index) {
            GameObject* row = Instantiate(item->gameObject(), items, false);
            row->SetName("Item " + std::to_string(index) + ": " + options_[index].text);
            row->SetActive(true);
            if (Text* label = row->GetComponentInChildren<Text>(true)) {
                label->text = options_[index].text;
            }
            auto* toggle = row->GetComponent<Toggle>();
            toggle->SetIsOnWithoutNotify(static_cast<int>(index) == value_);
            const int chosen = static_cast<int>(index);
            toggle->onValueChanged.AddListener([this, chosen](bool on) {
                if (on) {
                    // Listeners of onValueChanged run here, while the list is still open. A row
                    // switched off skips this and just closes the list.
                    SetValue(chosen);
                }
                Hide();
            });
        }
        // The item served as the pattern for the rows and must not appear as an extra one.
        item->gameObject()->SetActive(false);
    }
    copy->SetActive(true);
}

void Dropdown::Hide() {
    if (GameObject* copy = shown_.Get()) {
        Object::Destroy(copy);
    }
    if (GameObject* blocker = blocker_.Get()) {
        Object::Destroy(blocker);
    }
    shown_ = nullptr;
    blocker_ = nullptr;
}

} // namespace Engine
