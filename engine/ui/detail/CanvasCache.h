#pragma once
// CanvasCache: what the UI pass found in one root canvas's tree at its last walk, element by element in walk
// order, with the values each element's part of the pass was made from, so that the next pass (and the pointer
// test) tells by comparing, without looking anything up, whether
//   - nothing changed (the pass keeps all it found; the pointer test uses the kept elements),
//   - only soft inputs changed: poses, rectangles, layout components' versions, an image's sprite or a text's
//     layout settings (the pass rebuilds the layouts those touch and brings the changed elements and their
//     subtrees up to date),
//   - or the make-up of the tree changed: its objects, their order and activity, their components and whether
//     the kit's are enabled, their layers, the settings of canvases, canvas groups and masks (the tree is walked
//     again).
// Each record also keeps what the pass computed for the element: the walk state, the local rectangle, the
// matrix to the root's space and, for an element that lies flat in the root's plane, its rectangle's box in that
// plane, which lets the pointer test pass over elements far from the point without a matrix inverse.
//
// Confirmed trees. A check that finds nothing changed confirms the tree at the root's tree version (Transform.h),
// taken before it: while the version stays, every change the check looks for but the kit's public settings is
// known not to have happened (poses, rectangles, layout components and sprites report theirs to the tree; the
// hierarchy, activity, components and layers stamp it in the core), so a later check (and the pointer test) only
// compares the few settings of canvases, canvas groups, masks and texts. A walk or a soft change drops the
// confirmation: the next check compares everything once more, so what the pass itself wrote is confirmed too.
//
// Records are checked in walk order, and an element's pointers are followed only after its parent's child list,
// its object's instance id and its own component list (held by handles) were found unchanged, so a destroyed
// object or component is never touched, nor another made at its address taken for it.
//
// Internal to the UI module. Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/detail/CanvasWalk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Behaviour;
class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class Font;
class Image;
class LayoutElement;
class LayoutGroup;
class Mask;
class Text;
} // namespace Engine

namespace Engine::Detail {

enum class CanvasChange { None = 0, Soft = 1, Structure = 2 };

class CanvasCache {
public:
    struct Record {
        GameObject* object = nullptr;
        Transform* transform = nullptr;
        UiComponents components;
        CanvasWalkState state;
        int parent = -1;
        // One past the last record of the element's subtree.
        int end = 0;
        // The element's place in the pass's computations.
        Rect local;
        Matrix4x4 toRoot = Matrix4x4::identity;
        bool flat = false;
        float depth = 0.0F;
        Rect box;
        // The record's place among the pointer's targets (-1: not one).
        int target = -1;
    };
    // An element the pointer may hit (a picture whose groups let rays through), with the record's box, kept
    // together so that the pointer test passes over far elements without reading their records.
    struct Target {
        Rect box;
        float depth = 0.0F;
        bool flat = false;
        int record = 0;
    };

    // The last walk found nothing (a new canvas): the next check says Structure.
    bool empty() const noexcept { return records_.empty(); }
    const std::vector<Record>& records() const noexcept { return records_; }
    // The pointer's targets in walk order.
    const std::vector<Target>& targets() const noexcept { return targets_; }
    // Whether a mask or a rectangle mask cuts anything in the tree.
    bool clips() const noexcept { return clips_; }
    // The layout roots the layout found in the tree, as record indices.
    const std::vector<int>& layoutRoots() const noexcept { return layoutRoots_; }

    // A new walk: Add each visited element in walk order, then Finish with the layout roots found before it.
    void Begin();
    void Add(GameObject& object, const UiComponents& components, const CanvasWalkState& state);
    void Finish(const std::vector<RectTransform*>& layoutRoots);

    // Compares the tree with the records; the soft changes' record indices go to soft (ascending) unless the
    // tree's make-up changed.
    CanvasChange Check(const Canvas& root, std::vector<int>& soft) const;
    // Nothing changed since the last pass.
    bool IsCurrent(const Canvas& root) const;
    // After a check found nothing changed: the tree stands as kept at the given version of the root's tree.
    void Confirm(std::uint64_t treeVersion) noexcept { confirmed_ = treeVersion; }
    // The tree was confirmed, its root's tree version is still the confirmed one and no setting changed.
    bool Confirmed(const Canvas& root) const;

    // Soft changes: marks the subtrees of the given records (and later of the rebuilt layouts') as touched.
    void ClearTouched();
    void TouchSubtree(int index);
    bool AnyTouchedIn(int index) const;
    bool touched(int index) const noexcept { return touched_[static_cast<std::size_t>(index)] != 0; }
    // Takes the record's soft inputs and computed place again, after its element was brought up to date
    // (parents before children).
    void Refresh(int index);

private:
    struct ChildKey {
        const Transform* transform;
        bool active;
    };
    // A behaviour whose enabled state the pass reads: the kit's own, and whatever takes part in the layout.
    struct Watched {
        const Behaviour* behaviour;
        bool enabled;
    };
    struct TextKey {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0;
        float lineSpacing = 0.0F;
        int alignment = 0;
        int horizontalOverflow = 0;
        int verticalOverflow = 0;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
    };
    // What few elements have: the settings of a canvas, canvas group or mask (structure), the layout components'
    // versions and a text's layout settings (soft).
    struct Extra {
        const Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const Mask* mask = nullptr;
        const LayoutElement* element = nullptr;
        const LayoutGroup* layoutGroup = nullptr;
        const ContentSizeFitter* fitter = nullptr;
        const Text* text = nullptr;
        int renderMode = 0;
        const void* worldCamera = nullptr;
        float planeDistance = 0.0F;
        int sortingLayer = 0;
        int sortingOrder = 0;
        bool overrideSorting = false;
        std::uint64_t enableSequence = 0;
        float groupAlpha = 1.0F;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool ignoreParentGroups = false;
        bool showMaskGraphic = true;
        std::uint32_t elementVersion = 0;
        std::uint32_t groupVersion = 0;
        std::uint32_t fitterVersion = 0;
        TextKey textKey;
    };
    // What the check compares for every element, kept together.
    struct Keys {
        const Transform* transform = nullptr;
        const GameObject* object = nullptr;
        // The object's instance id: another object made at its address has another.
        std::int32_t objectId = 0;
        const RectTransform* rect = nullptr;
        // The picture that is a layout element (an Image) and its sprite.
        const Image* image = nullptr;
        const void* sprite = nullptr;
        std::uint32_t firstChild = 0;
        std::uint32_t childCount = 0;
        std::uint32_t firstComponent = 0;
        std::uint32_t componentCount = 0;
        std::uint32_t firstWatched = 0;
        std::uint32_t watchedCount = 0;
        int extra = -1;
        int layer = 0;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 sizeDelta;
        Vector2 anchoredPosition;
        bool drivenByCanvas = false;
    };

    bool SameStructure(const Keys& keys) const;
    // The public settings of a canvas, canvas group or mask (structure), and a text's layout settings (soft).
    static bool SameSettings(const Extra& extra);
    static bool SameText(const Text& text, const TextKey& key);
    bool SameSoft(std::size_t index, const Keys& keys) const;
    void TakeStructure(std::size_t index);
    void TakeSoft(std::size_t index);
    static void TakeText(const Text& text, TextKey& key);

    std::vector<Record> records_;
    std::vector<Target> targets_;
    std::vector<Keys> keys_;
    std::vector<ChildKey> children_;
    // Handles, so that a component destroyed and another made at its address never pass for it.
    std::vector<Ref<Component>> components_;
    std::vector<Watched> watched_;
    std::vector<Extra> extras_;
    // The extras with public settings (a canvas, canvas group, mask or text).
    std::vector<int> settings_;
    std::vector<int> layoutRoots_;
    std::vector<char> touched_;
    bool clips_ = false;
    // The layout found a root the walk did not visit: every check says Structure.
    bool unmatched_ = false;
    std::uint64_t confirmed_ = 0;
};

} // namespace Engine::Detail
