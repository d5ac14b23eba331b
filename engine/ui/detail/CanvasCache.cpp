/*
 * Turns a walked canvas tree into flat arrays and later tells, by comparing them with the live
 * tree, what has changed. Begin, one Add per element and Finish build the arrays. Check sorts
 * differences into structure and soft, while IsCurrent only tells whether there are any. After a
 * soft change the caller marks subtrees with TouchSubtree and calls Refresh, which also renews the
 * kept soft values, so the next comparison starts from the new ones.
 */
#include "engine/ui/detail/CanvasCache.h"

#include "engine/core/Behaviour.h"
#include "engine/core/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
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

// The behaviour whose enabled state the pass reads, when the component is one: the kit's own (but the renderers,
// which the pass gives their part whether enabled or not) and whatever takes part in the layout.
const Behaviour* WatchedBehaviour(const Component& component) {
    // Types are compared by address, so only these two exact types are left out, before the
    // broader tests below could take them in.
    const Runtime::TypeInfo* type = &component.GetType();
    if (type == &Runtime::TypeOf<CanvasRenderer>() || type == &Runtime::TypeOf<ParticleSystem>()) {
        return nullptr;
    }
    // A component outside the kit still counts when it implements a layout interface. The cast
    // below gives null for one that is not a Behaviour, which has no enabled state to watch.
    if (UiComponents::IsKit(component) || dynamic_cast<const ILayoutElement*>(&component) != nullptr ||
        dynamic_cast<const ILayoutController*>(&component) != nullptr) {
        return dynamic_cast<const Behaviour*>(&component);
    }
    return nullptr;
}

bool On(const Behaviour* behaviour) {
    return behaviour != nullptr && behaviour->isActiveAndEnabled();
}

} // namespace

// Empties everything taken from the previous walk. The keys hold indices into the other arrays, so
// all of them must be cleared together.
void CanvasCache::Begin() {
    records_.clear();
    targets_.clear();
    keys_.clear();
    children_.clear();
    components_.clear();
    watched_.clear();
    extras_.clear();
    settings_.clear();
    layoutRoots_.clear();
    confirmed_ = 0;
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
    // Climbs from the last record along parent indices instead of scanning all records. With root
    // 0, A 1 under it and B 2 under A, adding a second child of the root tries 2, then 1, then
    // matches 0. The root itself finds no records and keeps parent -1.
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
    // Children come after their parents, so going backwards each record's end is final before it
    // is passed up. For root 0, A 1, B 2 under A and C 3 under the root, the ends become 4, 3, 3
    // and 4.
    for (std::size_t index = count; index-- > 0;) {
        if (const int parent = records_[index].parent; parent >= 0) {
            Record& above = records_[static_cast<std::size_t>(parent)];
            above.end = std::max(above.end, records_[index].end);
        }
    }
    for (std::size_t index = 0; index < count; ++index) {
        Record& record = records_[index];
        if (record.components.rect != nullptr && record.components.graphic != nullptr && record.state.blocksRaycasts) {
            record.target = static_cast<int>(targets_.size());
            targets_.push_back({Rect(), 0.0F, false, static_cast<int>(index)});
        }
        // The order matters: Refresh reads the transform, rectangle, image and extra index that
        // TakeStructure stores, and the parent's matrix, which this forward loop has already
        // computed.
        TakeStructure(index);
        Refresh(static_cast<int>(index));
        const UiComponents& components = records_[index].components;
        clips_ = clips_ || On(components.rectMask) || On(components.mask);
    }
    // Both lists go parents first, children in order: the layout's roots are found among the records in one pass.
    std::size_t next = 0;
    // A root that no remaining record matches holds next where it is, short of the list's size.
    // With roots A and X, and X not walked, next ends at 1 of 2 and unmatched_ is set.
    for (std::size_t index = 0; index < count && next < layoutRoots.size(); ++index) {
        if (records_[index].components.rect == layoutRoots[next]) {
            layoutRoots_.push_back(static_cast<int>(index));
            ++next;
        }
    }
    unmatched_ = next != layoutRoots.size();
    touched_.assign(count, 0);
}

// Stores what makes up the element's structure. Children, components and watched behaviours are
// appended to shared arrays, and the keys keep only the first index and the count: with 5 children
// already stored, an element with 3 gets firstChild 5 and owns entries 5 to 7.
void CanvasCache::TakeStructure(std::size_t index) {
    const Record& record = records_[index];
    Keys& keys = keys_[index];
    const Transform* node = record.transform;
    const UiComponents& components = record.components;
    keys.transform = node;
    keys.object = record.object;
    keys.objectId = record.object->GetInstanceID();
    keys.rect = components.rect;
    keys.image = components.graphicElement != nullptr ? static_cast<const Image*>(components.graphic) : nullptr;
    keys.firstChild = static_cast<std::uint32_t>(children_.size());
    keys.childCount = static_cast<std::uint32_t>(node->childCount());
    for (int child = 0; child < node->childCount(); ++child) {
        const Transform* each = node->GetChild(child);
        children_.push_back({each, each->gameObject()->activeSelf()});
    }
    keys.firstComponent = static_cast<std::uint32_t>(components_.size());
    keys.firstWatched = static_cast<std::uint32_t>(watched_.size());
    record.object->ForEachComponent([this](Component& component) {
        // Each component is kept, watched or not, so that adding, removing or reordering one
        // counts as a structural change.
        components_.emplace_back(&component);
        if (const Behaviour* behaviour = WatchedBehaviour(component)) {
            watched_.push_back({behaviour, On(behaviour)});
        }
    });
    keys.componentCount = static_cast<std::uint32_t>(components_.size()) - keys.firstComponent;
    keys.watchedCount = static_cast<std::uint32_t>(watched_.size()) - keys.firstWatched;
    keys.layer = record.object->layer();
    if (components.canvas == nullptr && components.group == nullptr && components.mask == nullptr &&
        components.layoutElement == nullptr && components.layoutGroup == nullptr && components.fitter == nullptr &&
        components.text == nullptr) {
        return;
    }
    keys.extra = static_cast<int>(extras_.size());
    Extra& extra = extras_.emplace_back();
    extra.canvas = components.canvas;
    extra.group = components.group;
    extra.mask = components.mask;
    extra.element = components.layoutElement;
    extra.layoutGroup = components.layoutGroup;
    extra.fitter = components.fitter;
    extra.text = components.text;
    // Elements with only layout components are left out: their changes show in the tree version,
    // which Confirmed compares first.
    if (extra.canvas != nullptr || extra.group != nullptr || extra.mask != nullptr || extra.text != nullptr) {
        settings_.push_back(keys.extra);
    }
    if (const Canvas* canvas = extra.canvas) {
        extra.renderMode = static_cast<int>(canvas->renderMode);
        extra.worldCamera = canvas->worldCamera.Get();
        extra.planeDistance = canvas->planeDistance;
        extra.sortingLayer = canvas->sortingLayerID;
        extra.sortingOrder = canvas->sortingOrder;
        extra.overrideSorting = canvas->overrideSorting;
        extra.enableSequence = canvas->enableSequence();
    }
    if (const CanvasGroup* group = extra.group) {
        extra.groupAlpha = group->alpha;
        extra.interactable = group->interactable;
        extra.blocksRaycasts = group->blocksRaycasts;
        extra.ignoreParentGroups = group->ignoreParentGroups;
    }
    if (const Mask* mask = extra.mask) {
        extra.showMaskGraphic = mask->showMaskGraphic;
    }
}

// Takes the values whose change leaves the structure standing. Expects TakeStructure to have
// filled the element's pointers and extra index, and overwrites the old values, so it can run
// again on each Refresh.
void CanvasCache::TakeSoft(std::size_t index) {
    Keys& keys = keys_[index];
    const Transform* node = keys.transform;
    keys.localPosition = node->localPosition();
    keys.localRotation = node->localRotation();
    keys.localScale = node->localScale();
    if (const RectTransform* rect = keys.rect) {
        keys.anchorMin = rect->anchorMin();
        keys.anchorMax = rect->anchorMax();
        keys.pivot = rect->pivot();
        keys.sizeDelta = rect->sizeDelta();
        keys.anchoredPosition = rect->anchoredPosition();
        keys.drivenByCanvas = rect->drivenByCanvas();
    }
    keys.sprite = keys.image != nullptr ? keys.image->sprite().get() : nullptr;
    if (keys.extra < 0) {
        return;
    }
    Extra& extra = extras_[static_cast<std::size_t>(keys.extra)];
    extra.elementVersion = extra.element != nullptr ? extra.element->version() : 0;
    extra.groupVersion = extra.layoutGroup != nullptr ? extra.layoutGroup->version() : 0;
    extra.fitterVersion = extra.fitter != nullptr ? extra.fitter->version() : 0;
    if (extra.text != nullptr) {
        TakeText(*extra.text, extra.textKey);
    }
}

void CanvasCache::TakeText(const Text& text, TextKey& key) {
    key.text = text.text;
    key.font = text.font.get();
    key.fontSize = text.fontSize;
    key.lineSpacing = text.lineSpacing;
    key.alignment = static_cast<int>(text.alignment);
    key.horizontalOverflow = static_cast<int>(text.horizontalOverflow);
    key.verticalOverflow = static_cast<int>(text.verticalOverflow);
    key.bestFit = text.resizeTextForBestFit;
    key.minSize = text.resizeTextMinSize;
    key.maxSize = text.resizeTextMaxSize;
}

// Parents must be refreshed first, since the matrix is built on the parent's stored toRoot. A
// moved parent therefore needs its whole subtree refreshed, in ascending index order.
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
        // Element (2, 3) is the matrix's z translation, the depth of the element's origin in the
        // root's space; for a flat element it holds for the whole rectangle.
        record.depth = record.toRoot(2, 3);
        Vector3 corners[4];
        rect->GetLocalCorners(corners);
        // Starting from reversed infinities lets the first corner set both bounds. Taking all four
        // corners keeps the box right under rotation: a 20 by 10 rectangle centred at (100, 50)
        // gives (90, 45) to (110, 55), and turned by 90 degrees in the plane (95, 40) to (105,
        // 60).
        Vector2 low(Mathf::Infinity, Mathf::Infinity);
        Vector2 high(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
        for (const Vector3& corner : corners) {
            const Vector3 point = record.toRoot.MultiplyPoint3x4(corner);
            low = Vector2::Min(low, Vector2(point.x, point.y));
            high = Vector2::Max(high, Vector2(point.x, point.y));
        }
        record.box = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    }
    if (record.target >= 0) {
        Target& target = targets_[static_cast<std::size_t>(record.target)];
        target.box = record.box;
        target.depth = record.depth;
        target.flat = record.flat;
    }
}

// Precondition: the element's parent was already checked, or the element is the root and was
// matched by the caller. The tests must stay in this order, since the later ones follow pointers
// that the earlier ones prove alive.
bool CanvasCache::SameStructure(const Keys& keys) const {
    // The transform is in its parent's live child list (or is the root's): its object is alive.
    const Transform* node = keys.transform;
    if (node->gameObject() != keys.object || keys.object->GetInstanceID() != keys.objectId ||
        node->childCount() != static_cast<int>(keys.childCount)) {
        return false;
    }
    for (std::uint32_t child = 0; child < keys.childCount; ++child) {
        // The live child is compared by address before its object is read; the kept pointer is not
        // followed, as its transform may be gone.
        const Transform* each = node->GetChild(static_cast<int>(child));
        const ChildKey& key = children_[keys.firstChild + child];
        if (each != key.transform || each->gameObject()->activeSelf() != key.active) {
            return false;
        }
    }
    std::uint32_t seen = 0;
    bool same = true;
    const Ref<Component>* expected = components_.data() + keys.firstComponent;
    // The callback returns nothing, so same holds on to the first mismatch while seen keeps
    // counting. The bound on seen guards the read when components were added; the count test
    // afterwards catches removals, such as 2 seen of 3 kept.
    keys.object->ForEachComponent([&](const Component& component) {
        same = same && seen < keys.componentCount && expected[seen].Get() == &component;
        ++seen;
    });
    if (!same || seen != keys.componentCount || keys.object->layer() != keys.layer) {
        return false;
    }
    // The component list is unchanged, so the components kept for the element are alive.
    for (std::uint32_t at = keys.firstWatched; at < keys.firstWatched + keys.watchedCount; ++at) {
        if (watched_[at].behaviour->isActiveAndEnabled() != watched_[at].enabled) {
            return false;
        }
    }
    return keys.extra < 0 || SameSettings(extras_[static_cast<std::size_t>(keys.extra)]);
}

bool CanvasCache::SameSettings(const Extra& extra) {
    if (const Canvas* canvas = extra.canvas) {
        if (extra.renderMode != static_cast<int>(canvas->renderMode) ||
            extra.worldCamera != canvas->worldCamera.Get() || extra.planeDistance != canvas->planeDistance ||
            extra.sortingLayer != canvas->sortingLayerID || extra.sortingOrder != canvas->sortingOrder ||
            extra.overrideSorting != canvas->overrideSorting || extra.enableSequence != canvas->enableSequence()) {
            return false;
        }
    }
    if (const CanvasGroup* group = extra.group) {
        if (extra.groupAlpha != group->alpha || extra.interactable != group->interactable ||
            extra.blocksRaycasts != group->blocksRaycasts || extra.ignoreParentGroups != group->ignoreParentGroups) {
            return false;
        }
    }
    return extra.mask == nullptr || extra.showMaskGraphic == extra.mask->showMaskGraphic;
}

// Must cover the same fields as TakeText: a field taken there but not compared here would let its
// change go unnoticed.
bool CanvasCache::SameText(const Text& text, const TextKey& key) {
    return key.text == text.text && key.font == text.font.get() && key.fontSize == text.fontSize &&
           key.lineSpacing == text.lineSpacing && key.alignment == static_cast<int>(text.alignment) &&
           key.horizontalOverflow == static_cast<int>(text.horizontalOverflow) &&
           key.verticalOverflow == static_cast<int>(text.verticalOverflow) &&
           key.bestFit == text.resizeTextForBestFit && key.minSize == text.resizeTextMinSize &&
           key.maxSize == text.resizeTextMaxSize;
}

bool CanvasCache::SameSoft(std::size_t index, const Keys& keys) const {
    const Transform* node = keys.transform;
    // The root's own pose does not count: the records' places are in its space.
    if (index != 0 && (!ExactlyEqual(keys.localPosition, node->localPosition()) ||
                       !ExactlyEqual(keys.localRotation, node->localRotation()) ||
                       !ExactlyEqual(keys.localScale, node->localScale()))) {
        return false;
    }
    // The rectangle is compared for the root too, because its size and pivot shape its own local
    // rectangle even in its own space.
    if (const RectTransform* rect = keys.rect) {
        if (!ExactlyEqual(keys.anchorMin, rect->anchorMin()) || !ExactlyEqual(keys.anchorMax, rect->anchorMax()) ||
            !ExactlyEqual(keys.pivot, rect->pivot()) || !ExactlyEqual(keys.sizeDelta, rect->sizeDelta()) ||
            !ExactlyEqual(keys.anchoredPosition, rect->anchoredPosition()) ||
            keys.drivenByCanvas != rect->drivenByCanvas()) {
            return false;
        }
    }
    if (keys.image != nullptr && keys.sprite != keys.image->sprite().get()) {
        return false;
    }
    if (keys.extra < 0) {
        return true;
    }
    const Extra& extra = extras_[static_cast<std::size_t>(keys.extra)];
    return (extra.element == nullptr || extra.elementVersion == extra.element->version()) &&
           (extra.layoutGroup == nullptr || extra.groupVersion == extra.layoutGroup->version()) &&
           (extra.fitter == nullptr || extra.fitterVersion == extra.fitter->version()) &&
           (extra.text == nullptr || SameText(*extra.text, extra.textKey));
}

// A shortcut around the full comparison. The version test must come first, because it is what
// allows the pointers in extras_ to be followed. False means only that a full comparison is
// needed, not that something changed.
bool CanvasCache::Confirmed(const Canvas& root) const {
    if (confirmed_ == 0 || confirmed_ != root.transform()->treeVersion()) {
        return false;
    }
    // The tree is as confirmed: every component kept for it is alive.
    return std::all_of(settings_.begin(), settings_.end(), [this](int index) {
        const Extra& extra = extras_[static_cast<std::size_t>(index)];
        return SameSettings(extra) && (extra.text == nullptr || SameText(*extra.text, extra.textKey));
    });
}

CanvasChange CanvasCache::Check(const Canvas& root, std::vector<int>& soft) const {
    soft.clear();
    if (keys_.empty() || unmatched_ || keys_.front().object != root.gameObject() ||
        keys_.front().transform != root.transform()) {
        return CanvasChange::Structure;
    }
    // The loop goes on after a soft change, because a later structural one overrides it. Soft
    // changes in records 3 and 7 give soft = {3, 7}; if record 9 has also lost a component, soft
    // is emptied and the result is Structure.
    for (std::size_t index = 0; index < keys_.size(); ++index) {
        const Keys& keys = keys_[index];
        if (!SameStructure(keys)) {
            soft.clear();
            return CanvasChange::Structure;
        }
        if (!SameSoft(index, keys)) {
            soft.push_back(static_cast<int>(index));
        }
    }
    return soft.empty() ? CanvasChange::None : CanvasChange::Soft;
}

// Unlike Check, tries the confirmed shortcut first, then stops at the first difference of either
// kind and builds no list.
bool CanvasCache::IsCurrent(const Canvas& root) const {
    if (Confirmed(root)) {
        return true;
    }
    if (keys_.empty() || unmatched_ || keys_.front().object != root.gameObject() ||
        keys_.front().transform != root.transform()) {
        return false;
    }
    // SameStructure must run before SameSoft, which follows the kept component pointers without
    // testing that they are alive.
    for (std::size_t index = 0; index < keys_.size(); ++index) {
        if (!SameStructure(keys_[index]) || !SameSoft(index, keys_[index])) {
            return false;
        }
    }
    return true;
}

void CanvasCache::ClearTouched() {
    // Soft changes are being brought up to date: the next check compares everything again.
    confirmed_ = 0;
    std::fill(touched_.begin(), touched_.end(), 0);
}

// A subtree is the unbroken range from index up to its end, so marking it is one fill: an element
// with index 1 and end 3 marks records 1 and 2. Finish must have run, as it sets the ends and
// sizes the flags.
void CanvasCache::TouchSubtree(int index) {
    const auto begin = static_cast<std::size_t>(index);
    const auto end = static_cast<std::size_t>(records_[begin].end);
    std::fill(touched_.begin() + static_cast<std::ptrdiff_t>(begin),
              touched_.begin() + static_cast<std::ptrdiff_t>(end), 1);
}

// Covers the element itself as well as its descendants, over the same half-open range as
// TouchSubtree.
bool CanvasCache::AnyTouchedIn(int index) const {
    const auto begin = static_cast<std::size_t>(index);
    const auto end = static_cast<std::size_t>(records_[begin].end);
    return std::any_of(touched_.begin() + static_cast<std::ptrdiff_t>(begin),
                       touched_.begin() + static_cast<std::ptrdiff_t>(end), [](char each) { return each != 0; });
}

} // namespace Engine::Detail
