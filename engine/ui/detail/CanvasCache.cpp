#include "engine/ui/detail/CanvasCache.h"

#include "engine/core/Behaviour.h"
#include "engine/core/math/Mathf.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace Engine::Detail {

namespace {

// The behaviour whose enabled state the pass reads, when the component is one: the kit's own, and whatever takes
// part in the layout or hears size changes.
const Behaviour* Watched(const Component& component) {
    if (UiComponents::IsKit(component) || dynamic_cast<const ILayoutElement*>(&component) != nullptr ||
        dynamic_cast<const ILayoutController*>(&component) != nullptr ||
        dynamic_cast<const IRectSizeChangedHandler*>(&component) != nullptr) {
        return dynamic_cast<const Behaviour*>(&component);
    }
    return nullptr;
}

bool On(const Behaviour* behaviour) {
    return behaviour != nullptr && behaviour->isActiveAndEnabled();
}

const void* SpriteOf(const UiComponents& components) {
    // Of the pictures only an Image is a layout element (UiComponents).
    return components.graphicElement != nullptr ? static_cast<const Image*>(components.graphic)->sprite.get() : nullptr;
}

} // namespace

void CanvasCache::Begin() {
    records_.clear();
    keys_.clear();
    children_.clear();
    components_.clear();
    texts_.clear();
    layoutRoots_.clear();
    touched_.clear();
    clips_ = false;
    unmatched_ = false;
}

void CanvasCache::Add(GameObject& object, const UiComponents& components, const CanvasWalkState& state) {
    Record record;
    record.object = &object;
    record.transform = object.transform();
    record.components = components;
    record.state = state;
    // The walk goes parents first: the parent is the nearest earlier record of the parent's Transform.
    const Transform* parent = record.transform->parent();
    for (int at = static_cast<int>(records_.size()) - 1; at >= 0; at = records_[static_cast<std::size_t>(at)].parent) {
        if (records_[static_cast<std::size_t>(at)].transform == parent) {
            record.parent = at;
            break;
        }
    }
    records_.push_back(record);
}

void CanvasCache::Finish(const std::vector<RectTransform*>& layoutRoots) {
    const std::size_t count = records_.size();
    keys_.assign(count, Keys());
    for (std::size_t index = 0; index < count; ++index) {
        records_[index].end = static_cast<int>(index) + 1;
    }
    for (std::size_t index = count; index-- > 0;) {
        if (const int parent = records_[index].parent; parent >= 0) {
            Record& above = records_[static_cast<std::size_t>(parent)];
            above.end = std::max(above.end, records_[index].end);
        }
    }
    for (std::size_t index = 0; index < count; ++index) {
        TakeStructure(index);
        Refresh(static_cast<int>(index));
        const UiComponents& components = records_[index].components;
        clips_ = clips_ || On(components.rectMask) || On(components.mask);
    }
    // Both lists go parents first, children in order: the layout's roots are found among the records in one pass.
    std::size_t next = 0;
    for (std::size_t index = 0; index < count && next < layoutRoots.size(); ++index) {
        if (records_[index].components.rect == layoutRoots[next]) {
            layoutRoots_.push_back(static_cast<int>(index));
            ++next;
        }
    }
    unmatched_ = next != layoutRoots.size();
    touched_.assign(count, 0);
}

void CanvasCache::TakeStructure(std::size_t index) {
    const Record& record = records_[index];
    Keys& keys = keys_[index];
    const Transform* node = record.transform;
    keys.firstChild = static_cast<std::uint32_t>(children_.size());
    keys.childCount = static_cast<std::uint32_t>(node->childCount());
    for (int child = 0; child < node->childCount(); ++child) {
        const Transform* each = node->GetChild(child);
        children_.push_back({each, each->gameObject()->activeSelf()});
    }
    keys.firstComponent = static_cast<std::uint32_t>(components_.size());
    record.object->ForEachComponent([this](const Component& component) {
        const Behaviour* behaviour = Watched(component);
        components_.push_back({&component, behaviour, On(behaviour)});
    });
    keys.componentCount = static_cast<std::uint32_t>(components_.size()) - keys.firstComponent;
    keys.layer = record.object->layer();
    if (const Canvas* canvas = record.components.canvas) {
        keys.renderMode = static_cast<int>(canvas->renderMode);
        keys.worldCamera = canvas->worldCamera.Get();
        keys.planeDistance = canvas->planeDistance;
        keys.sortingLayer = canvas->sortingLayerID;
        keys.sortingOrder = canvas->sortingOrder;
        keys.overrideSorting = canvas->overrideSorting;
        keys.enableSequence = canvas->enableSequence();
    }
    if (const CanvasGroup* group = record.components.group) {
        keys.groupAlpha = group->alpha;
        keys.interactable = group->interactable;
        keys.blocksRaycasts = group->blocksRaycasts;
        keys.ignoreParentGroups = group->ignoreParentGroups;
    }
    if (const Mask* mask = record.components.mask) {
        keys.showMaskGraphic = mask->showMaskGraphic;
    }
}

void CanvasCache::TakeSoft(std::size_t index) {
    const Record& record = records_[index];
    Keys& keys = keys_[index];
    const Transform* node = record.transform;
    keys.localPosition = node->localPosition();
    keys.localRotation = node->localRotation();
    keys.localScale = node->localScale();
    if (const RectTransform* rect = record.components.rect) {
        keys.anchorMin = rect->anchorMin();
        keys.anchorMax = rect->anchorMax();
        keys.pivot = rect->pivot();
        keys.sizeDelta = rect->sizeDelta();
        keys.anchoredPosition = rect->anchoredPosition();
        keys.drivenByCanvas = rect->drivenByCanvas();
    }
    const UiComponents& components = record.components;
    keys.elementVersion = components.layoutElement != nullptr ? components.layoutElement->version() : 0;
    keys.groupVersion = components.layoutGroup != nullptr ? components.layoutGroup->version() : 0;
    keys.fitterVersion = components.fitter != nullptr ? components.fitter->version() : 0;
    keys.sprite = SpriteOf(components);
    if (const Text* text = components.text) {
        if (keys.text < 0) {
            keys.text = static_cast<int>(texts_.size());
            texts_.push_back(TextKeyOf(*text));
        } else {
            texts_[static_cast<std::size_t>(keys.text)] = TextKeyOf(*text);
        }
    }
}

CanvasCache::TextKey CanvasCache::TextKeyOf(const Text& text) {
    return {text.text,
            text.font.get(),
            text.fontSize,
            text.lineSpacing,
            static_cast<int>(text.alignment),
            static_cast<int>(text.horizontalOverflow),
            static_cast<int>(text.verticalOverflow),
            text.resizeTextForBestFit,
            text.resizeTextMinSize,
            text.resizeTextMaxSize};
}

void CanvasCache::Refresh(int index) {
    const auto at = static_cast<std::size_t>(index);
    TakeSoft(at);
    Record& record = records_[at];
    const Keys& keys = keys_[at];
    // The root's space is the root's local space: its own pose does not count.
    record.toRoot = record.parent < 0 ? Matrix4x4::identity
                                      : records_[static_cast<std::size_t>(record.parent)].toRoot *
                                            Matrix4x4::TRS(keys.localPosition, keys.localRotation, keys.localScale);
    record.flat = false;
    if (const RectTransform* rect = record.components.rect) {
        record.local = rect->rect();
        // Flat: the element's x and y axes lie in the root's plane, so its plane is the root's at one depth.
        record.flat = record.toRoot(2, 0) == 0.0F && record.toRoot(2, 1) == 0.0F;
        record.depth = record.toRoot(2, 3);
        Vector3 corners[4];
        rect->GetLocalCorners(corners);
        Vector2 low(Mathf::Infinity, Mathf::Infinity);
        Vector2 high(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
        for (const Vector3& corner : corners) {
            const Vector3 point = record.toRoot.MultiplyPoint3x4(corner);
            low = Vector2::Min(low, Vector2(point.x, point.y));
            high = Vector2::Max(high, Vector2(point.x, point.y));
        }
        record.box = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    }
}

bool CanvasCache::SameStructure(const Record& record, const Keys& keys) const {
    const Transform* node = record.transform;
    if (node->childCount() != static_cast<int>(keys.childCount)) {
        return false;
    }
    for (std::uint32_t child = 0; child < keys.childCount; ++child) {
        const Transform* each = node->GetChild(static_cast<int>(child));
        const ChildKey& key = children_[keys.firstChild + child];
        if (each != key.transform || each->gameObject()->activeSelf() != key.active) {
            return false;
        }
    }
    std::uint32_t seen = 0;
    bool same = true;
    record.object->ForEachComponent([&](const Component& component) {
        if (!same) {
            return;
        }
        if (seen >= keys.componentCount) {
            same = false;
            return;
        }
        const ComponentKey& key = components_[keys.firstComponent + seen];
        same = key.component == &component && (key.behaviour == nullptr || On(key.behaviour) == key.enabled);
        ++seen;
    });
    if (!same || seen != keys.componentCount || record.object->layer() != keys.layer) {
        return false;
    }
    // The component list is unchanged, so the kit components found at the walk are alive.
    if (const Canvas* canvas = record.components.canvas) {
        if (keys.renderMode != static_cast<int>(canvas->renderMode) || keys.worldCamera != canvas->worldCamera.Get() ||
            keys.planeDistance != canvas->planeDistance || keys.sortingLayer != canvas->sortingLayerID ||
            keys.sortingOrder != canvas->sortingOrder || keys.overrideSorting != canvas->overrideSorting ||
            keys.enableSequence != canvas->enableSequence()) {
            return false;
        }
    }
    if (const CanvasGroup* group = record.components.group) {
        if (keys.groupAlpha != group->alpha || keys.interactable != group->interactable ||
            keys.blocksRaycasts != group->blocksRaycasts || keys.ignoreParentGroups != group->ignoreParentGroups) {
            return false;
        }
    }
    const Mask* mask = record.components.mask;
    return mask == nullptr || keys.showMaskGraphic == mask->showMaskGraphic;
}

bool CanvasCache::SameSoft(std::size_t index, const Record& record, const Keys& keys) const {
    const Transform* node = record.transform;
    if (index != 0 && (!ExactlyEqual(keys.localPosition, node->localPosition()) ||
                       !ExactlyEqual(keys.localRotation, node->localRotation()) ||
                       !ExactlyEqual(keys.localScale, node->localScale()))) {
        return false;
    }
    const UiComponents& components = record.components;
    if (const RectTransform* rect = components.rect) {
        if (!ExactlyEqual(keys.anchorMin, rect->anchorMin()) || !ExactlyEqual(keys.anchorMax, rect->anchorMax()) ||
            !ExactlyEqual(keys.pivot, rect->pivot()) || !ExactlyEqual(keys.sizeDelta, rect->sizeDelta()) ||
            !ExactlyEqual(keys.anchoredPosition, rect->anchoredPosition()) ||
            keys.drivenByCanvas != rect->drivenByCanvas()) {
            return false;
        }
    }
    if ((components.layoutElement != nullptr && keys.elementVersion != components.layoutElement->version()) ||
        (components.layoutGroup != nullptr && keys.groupVersion != components.layoutGroup->version()) ||
        (components.fitter != nullptr && keys.fitterVersion != components.fitter->version()) ||
        keys.sprite != SpriteOf(components)) {
        return false;
    }
    if (const Text* text = components.text) {
        const TextKey& key = texts_[static_cast<std::size_t>(keys.text)];
        if (key.text != text->text || key.font != text->font.get() ||
            key.alignment != static_cast<int>(text->alignment) ||
            key.horizontalOverflow != static_cast<int>(text->horizontalOverflow) ||
            key.verticalOverflow != static_cast<int>(text->verticalOverflow) || key.fontSize != text->fontSize ||
            key.lineSpacing != text->lineSpacing || key.bestFit != text->resizeTextForBestFit ||
            key.minSize != text->resizeTextMinSize || key.maxSize != text->resizeTextMaxSize) {
            return false;
        }
    }
    return true;
}

CanvasChange CanvasCache::Check(const Canvas& root, std::vector<int>& soft) const {
    soft.clear();
    if (records_.empty() || unmatched_ || records_.front().object != root.gameObject()) {
        return CanvasChange::Structure;
    }
    for (std::size_t index = 0; index < records_.size(); ++index) {
        const Record& record = records_[index];
        const Keys& keys = keys_[index];
        if (!SameStructure(record, keys)) {
            soft.clear();
            return CanvasChange::Structure;
        }
        if (!SameSoft(index, record, keys)) {
            soft.push_back(static_cast<int>(index));
        }
    }
    return soft.empty() ? CanvasChange::None : CanvasChange::Soft;
}

bool CanvasCache::IsCurrent(const Canvas& root) const {
    if (records_.empty() || unmatched_ || records_.front().object != root.gameObject()) {
        return false;
    }
    for (std::size_t index = 0; index < records_.size(); ++index) {
        if (!SameStructure(records_[index], keys_[index]) || !SameSoft(index, records_[index], keys_[index])) {
            return false;
        }
    }
    return true;
}

void CanvasCache::ClearTouched() {
    std::fill(touched_.begin(), touched_.end(), 0);
}

void CanvasCache::TouchSubtree(int index) {
    const auto begin = static_cast<std::size_t>(index);
    const auto end = static_cast<std::size_t>(records_[begin].end);
    std::fill(touched_.begin() + static_cast<std::ptrdiff_t>(begin),
              touched_.begin() + static_cast<std::ptrdiff_t>(end), 1);
}

bool CanvasCache::AnyTouchedIn(int index) const {
    const auto begin = static_cast<std::size_t>(index);
    const auto end = static_cast<std::size_t>(records_[begin].end);
    return std::any_of(touched_.begin() + static_cast<std::ptrdiff_t>(begin),
                       touched_.begin() + static_cast<std::ptrdiff_t>(end), [](char each) { return each != 0; });
}

} // namespace Engine::Detail
