/*
 * Finds the layout roots below a canvas and rebuilds those that are marked or whose signature
 * differs from the stored one. RebuildCanvasLayouts collects the roots and hands them to
 * RebuildIfChanged, which hashes what Sign reads and, if needed, runs Calculate and Control for
 * the horizontal axis and then the vertical. One static State keeps marks, signatures and the
 * rebuild count between calls. BeginPass zeroes the count before the canvases are processed;
 * EndPass must follow the last of them, as it clears the marks and drops entries of dead elements
 * and unlisted canvases.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiComponents.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

namespace {

// A layout root's signature at its last check, and the root canvas it was found under.
struct Signed {
    std::uint64_t signature = 0;
    // Compared as an address and not dereferenced here, so an entry may outlast its canvas until
    // EndPass drops it.
    const Canvas* canvas = nullptr;
};

struct State {
    std::unordered_set<Ref<RectTransform>> marked;
    // Keyed by Ref, not by raw pointer, so that EndPass can tell when an element is gone.
    std::unordered_map<Ref<RectTransform>, Signed> signatures;
    int lastRebuilds = 0;
};

State& TheState() {
    static State state;
    return state;
}

// The kit's layout components on the object, found by exact type (UiComponents.h): the walks that find the layout
// roots and sign them run over every element every frame.
bool On(const Behaviour* behaviour) {
    return behaviour != nullptr && behaviour->isActiveAndEnabled();
}

bool HasGroup(const Detail::UiComponents& components) {
    return On(components.layoutGroup);
}

bool HasController(const Detail::UiComponents& components) {
    return On(components.layoutGroup) || On(components.fitter);
}

bool HasElement(const Detail::UiComponents& components) {
    // The graphic counts by its presence, even when disabled; Calculate checks the enabled state
    // of each part before calling it.
    return On(components.layoutGroup) || On(components.layoutElement) || components.graphicElement != nullptr;
}

bool HasGroup(const GameObject& object) {
    return HasGroup(Detail::UiComponents::Of(object));
}

bool HasController(const GameObject& object) {
    return HasController(Detail::UiComponents::Of(object));
}

template <class Visit> void ForEachChildRect(const RectTransform& rect, Visit visit) {
    const Transform* node = rect.transform();
    for (int index = 0; index < node->childCount(); ++index) {
        const Transform* child = node->GetChild(index);
        if (!child->gameObject()->activeInHierarchy()) {
            continue;
        }
        if (RectTransform* childRect = Detail::UiComponents::RectOf(*child->gameObject())) {
            visit(*childRect);
        }
    }
}

// Works depth first, so a group reads figures its children have already updated. The descent stops
// at an object without a layout element, and whatever lies below it is not calculated from here.
void Calculate(RectTransform& rect, int axis) {
    const GameObject& object = *rect.gameObject();
    if (!HasElement(Detail::UiComponents::Of(object))) {
        return;
    }
    ForEachChildRect(rect, [axis](RectTransform& child) { Calculate(child, axis); });
    // The parts are collected first, so no layout code runs inside the component walk.
    std::vector<Detail::UiComponents::LayoutParts> parts;
    object.ForEachComponent([&parts](Component& component) {
        if (const Detail::UiComponents::LayoutParts found = Detail::UiComponents::LayoutPartsOf(component);
            found.element != nullptr) {
            parts.push_back(found);
        }
    });
    for (const Detail::UiComponents::LayoutParts& part : parts) {
        if (ILayoutElement* element = part.element; part.behaviour == nullptr || part.behaviour->isActiveAndEnabled()) {
            if (axis == 0) {
                element->CalculateLayoutInputHorizontal();
            } else {
                element->CalculateLayoutInputVertical();
            }
        }
    }
}

void Control(RectTransform& rect, int axis) {
    const GameObject& object = *rect.gameObject();
    // Ends the descent at an element with no enabled group or fitter. Controllers further down are
    // reached through roots of their own, which FindRoots lists.
    if (!HasController(object)) {
        return;
    }
    std::vector<Detail::UiComponents::LayoutParts> controllers;
    object.ForEachComponent([&controllers](Component& component) {
        if (const Detail::UiComponents::LayoutParts found = Detail::UiComponents::LayoutPartsOf(component);
            found.controller != nullptr) {
            controllers.push_back(found);
        }
    });
    // Fitters size their own element before the groups place children in it.
    for (const bool groups : {false, true}) {
        for (const Detail::UiComponents::LayoutParts& part : controllers) {
            ILayoutController* controller = part.controller;
            if (controller->isLayoutGroup() == groups &&
                (part.behaviour == nullptr || part.behaviour->isActiveAndEnabled())) {
                if (axis == 0) {
                    controller->SetLayoutHorizontal();
                } else {
                    controller->SetLayoutVertical();
                }
            }
        }
    }
    // Comes after this element's own controllers, because the children's groups divide the sizes
    // just set here.
    ForEachChildRect(rect, [axis](RectTransform& child) { Control(child, axis); });
}

// The order matters: widths are final before heights are calculated, so a height may depend on its
// width. The horizontal calculation also fills the child lists that the groups reuse for the
// vertical axis.
void Rebuild(RectTransform& rect) {
    Calculate(rect, 0);
    Control(rect, 0);
    Calculate(rect, 1);
    Control(rect, 1);
}

class Signature {
public:
    // Mixes the running hash into each step, so the order of values counts and swapping two
    // siblings changes the result.
    void Add(std::uint64_t value) noexcept { hash_ ^= value + 0x9e3779b97f4a7c15ULL + (hash_ << 6U) + (hash_ >> 2U); }
    void Add(float value) noexcept {
        std::uint32_t bits = 0;
        // Hashes the exact bits, so the smallest change shows and a NaN with unchanged bits
        // doesn't force a rebuild every time.
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<std::uint64_t>(bits));
    }
    void Add(const Vector2& value) noexcept {
        Add(value.x);
        Add(value.y);
    }
    void Add(const void* pointer) noexcept {
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
    }
    std::uint64_t value() const noexcept { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Any property that affects layout must be added here, or a change to it goes unnoticed until
// something else changes or the root is marked.
void Sign(const RectTransform& rect, Signature& signature) {
    const GameObject& object = *rect.gameObject();
    signature.Add(&object);
    signature.Add(rect.anchorMin());
    signature.Add(rect.anchorMax());
    signature.Add(rect.pivot());
    signature.Add(rect.sizeDelta());
    signature.Add(rect.anchoredPosition());
    const auto flag = [](const Behaviour* behaviour) -> std::uint64_t {
        return behaviour != nullptr && behaviour->isActiveAndEnabled() ? 1U : 0U;
    };
    const Detail::UiComponents components = Detail::UiComponents::Of(object);
    if (const LayoutElement* element = components.layoutElement) {
        // Doubling leaves the lowest bit free for the enabled flag: version 3 gives 7 when enabled
        // and 6 when disabled, so switching the component shows without a new version.
        signature.Add(static_cast<std::uint64_t>(element->version()) * 2U + flag(element));
    }
    if (const LayoutGroup* group = components.layoutGroup) {
        signature.Add(static_cast<std::uint64_t>(group->version()) * 2U + flag(group));
    }
    if (const ContentSizeFitter* fitter = components.fitter) {
        signature.Add(static_cast<std::uint64_t>(fitter->version()) * 2U + flag(fitter));
    }
    // Of the pictures only an Image is a layout element (UiComponents).
    if (components.graphicElement != nullptr) {
        signature.Add(static_cast<const Image*>(components.graphic)->sprite().get());
    }
    // Added even when null, so gaining, losing or replacing the graphic alters the signature.
    signature.Add(components.graphic);
    if (const Text* text = components.text) {
        signature.Add(static_cast<std::uint64_t>(std::hash<std::string>{}(text->text)));
        signature.Add(text->font.get());
        signature.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(text->fontSize)));
        signature.Add(text->lineSpacing);
        // Packs three switches into separate bits: an enabled, wrapping text without best fit
        // gives 5.
        signature.Add(flag(text) | (text->resizeTextForBestFit ? 2U : 0U) |
                      (text->horizontalOverflow == HorizontalWrapMode::Wrap ? 4U : 0U));
    }
    // Below such an element neither Calculate nor Control descends, so its children can't affect
    // this root's layout.
    if (!HasElement(components) && !HasController(components)) {
        return;
    }
    std::uint64_t children = 0;
    ForEachChildRect(rect, [&](const RectTransform& child) {
        ++children;
        Sign(child, signature);
    });
    // The count marks where a child list ends, which tells two siblings from a child and a
    // grandchild.
    signature.Add(children);
}

std::uint64_t SignatureOf(const RectTransform& root) {
    Signature signature;
    // The groups divide the root's actual rect size, so it is signed along with the fields that
    // Sign reads.
    signature.Add(root.rect().size());
    Sign(root, signature);
    return signature.value();
}

// The topmost element of the chain of layout groups above rect.
RectTransform* LayoutRootOf(RectTransform* rect) {
    RectTransform* at = rect;
    // Stops at the first parent without an enabled group, even if another group sits higher up. An
    // element with no group directly above it is its own root.
    for (RectTransform* parent = at->parentRect(); parent != nullptr && HasGroup(*parent->gameObject());
         parent = at->parentRect()) {
        at = parent;
    }
    return at;
}

void FindRoots(RectTransform& rect, std::vector<RectTransform*>& roots) {
    const GameObject& object = *rect.gameObject();
    if (HasController(object)) {
        const RectTransform* parent = rect.parentRect();
        // An element whose parent has an enabled group is handled by that group's root and would
        // otherwise be rebuilt twice.
        if (parent == nullptr || !HasGroup(*parent->gameObject())) {
            roots.push_back(&rect);
        }
    }
    // Descends through every active child, with or without controllers, and lists outer roots
    // before inner ones.
    ForEachChildRect(rect, [&roots](RectTransform& child) { FindRoots(child, roots); });
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect != nullptr) {
        // The mark goes on the root because passes check roots, not single elements. Marking
        // several elements of one layout leaves a single entry.
        TheState().marked.insert(Ref<RectTransform>(LayoutRootOf(rect)));
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect == nullptr) {
        return;
    }
    Rebuild(*rect);
    // Refreshes the stored signature so that the next pass doesn't repeat this work for an
    // unmarked root. An element without an entry gets none, as its canvas isn't known here.
    if (auto found = TheState().signatures.find(Ref<RectTransform>(rect)); found != TheState().signatures.end()) {
        found->second.signature = SignatureOf(*rect);
    }
}

void LayoutRebuilder::BeginPass() noexcept {
    TheState().lastRebuilds = 0;
}

bool LayoutRebuilder::RebuildIfChanged(RectTransform& root, const Canvas& canvas) {
    State& state = TheState();
    const Ref<RectTransform> key(&root);
    std::uint64_t signature = SignatureOf(root);
    const auto previous = state.signatures.find(key);
    const bool marked = state.marked.count(key) != 0;
    // A root with no stored signature counts as changed, so it is laid out the first time it is
    // seen.
    const bool rebuild = marked || previous == state.signatures.end() || previous->second.signature != signature;
    if (rebuild) {
        Rebuild(root);
        ++state.lastRebuilds;
        // Rebuilding alters the sizes and positions that Sign reads. Storing the earlier signature
        // would make the root look changed again at the next pass.
        signature = SignatureOf(root);
    }
    state.signatures[key] = Signed{signature, &canvas};
    return rebuild;
}

std::vector<RectTransform*> LayoutRebuilder::RebuildCanvasLayouts(const Canvas& canvas) {
    State& state = TheState();
    std::vector<RectTransform*> roots;
    if (auto* rect = canvas.GetComponent<RectTransform>()) {
        FindRoots(*rect, roots);
    }
    // The roots found now replace those found under the canvas before (an element may have stopped being one).
    std::unordered_map<Ref<RectTransform>, Signed> kept;
    // Sets aside this canvas's entries. Those of roots found again are put back below, and the
    // rest vanish with the local map.
    for (auto it = state.signatures.begin(); it != state.signatures.end();) {
        if (it->second.canvas == &canvas) {
            kept.insert(*it);
            it = state.signatures.erase(it);
        } else {
            ++it;
        }
    }
    for (RectTransform* root : roots) {
        const Ref<RectTransform> key(root);
        if (auto found = kept.find(key); found != kept.end()) {
            // Must happen before RebuildIfChanged, which would otherwise take the root for a new
            // one and rebuild it on every pass.
            state.signatures.insert(*found);
        }
        // Signing takes place root by root, so an inner root is checked after the outer ones have
        // set its size.
        RebuildIfChanged(*root, canvas);
    }
    return roots;
}

bool LayoutRebuilder::anyMarked() noexcept {
    return !TheState().marked.empty();
}

void LayoutRebuilder::EndPass(const std::vector<Canvas*>& canvases) {
    State& state = TheState();
    for (auto it = state.signatures.begin(); it != state.signatures.end();) {
        const bool gone = it->first.Get() == nullptr ||
                          std::find(canvases.begin(), canvases.end(), it->second.canvas) == canvases.end();
        // Continues from the iterator that erase returns, since the erased one is no longer valid.
        it = gone ? state.signatures.erase(it) : std::next(it);
    }
    // Drops all marks, including those on elements that no canvas listed as a root in this pass.
    state.marked.clear();
}

int LayoutRebuilder::lastRebuildCount() noexcept {
    // Counts the rebuilds done by RebuildIfChanged since BeginPass; forced ones are not included.
    return TheState().lastRebuilds;
}

} // namespace Engine
