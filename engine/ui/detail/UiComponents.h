#pragma once
// UiComponents: the UI's components of one object, found in one pass over its component list. The lookups by type
// (GetComponent) test every component with a dynamic cast; the UI's walks look for several types on every element
// every frame, so they sort the components once by their exact type instead (the kit's component classes are
// final, and Graphic's are the three pictures). Only the first component of each kind counts.
//
// Internal to the UI module. Thread: the main thread only.

#include "engine/core/GameObject.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class CanvasRenderer;
class ContentSizeFitter;
class Graphic;
class Behaviour;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class LayoutElement;
class LayoutGroup;
class Mask;
class ParticleSystem;
class RectMask2D;
class RectTransform;
class Text;
class UiParticles;
} // namespace Engine

namespace Engine::Detail {

struct UiComponents {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    CanvasRenderer* renderer = nullptr;
    // The first enabled raycast-or-draw picture: an Image, RawImage or ColorPicker.
    Graphic* graphic = nullptr;
    // The same picture as a layout element, when it is one (an Image).
    const ILayoutElement* graphicElement = nullptr;
    Text* text = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    UiParticles* particles = nullptr;
    ParticleSystem* particleSystem = nullptr;
    LayoutElement* layoutElement = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;

    static UiComponents Of(const GameObject& object);
    // The object's RectTransform alone, found by its exact type.
    static RectTransform* RectOf(const GameObject& object);
    // Whether the component is of one of the kit's types that Of sorts.
    static bool IsKit(const Component& component);

    // The component as each of the layout's interfaces, beside itself as a behaviour (nullptr when it is none):
    // by exact type for the kit's types and the Transform, by a cast for any other.
    struct LayoutParts {
        ILayoutElement* element = nullptr;
        ILayoutController* controller = nullptr;
        const ILayoutIgnorer* ignorer = nullptr;
        const Behaviour* behaviour = nullptr;
    };
    static LayoutParts LayoutPartsOf(Component& component);
};

} // namespace Engine::Detail
