/*
 * Sorts the components of one object into typed slots by comparing exact type identities, so the
 * UI's walks need one pass over the component list per object. A single table of type pointers,
 * built on first use, serves every function here. Of fills the slots and RectOf does the same for
 * the RectTransform alone, while LayoutPartsOf turns one component into the layout interfaces it
 * implements. Kit types get static casts, which are right only because the type was matched first;
 * other types fall back to dynamic casts in LayoutPartsOf. A type added to the table also needs a
 * branch in Of, an entry in IsKit and a decision in LayoutPartsOf.
 */
#include "engine/ui/detail/UiComponents.h"

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

#include <type_traits>

namespace Engine::Detail {

namespace {

// The kit's component types, looked up once: the walks sort every component of every element by them.
struct Kinds {
    // Comparing these addresses is the whole type test, so a class derived from a listed one would
    // match none of them.
    const Runtime::TypeInfo* rect = &Runtime::TypeOf<RectTransform>();
    const Runtime::TypeInfo* image = &Runtime::TypeOf<Image>();
    const Runtime::TypeInfo* rawImage = &Runtime::TypeOf<RawImage>();
    const Runtime::TypeInfo* colorPicker = &Runtime::TypeOf<ColorPicker>();
    const Runtime::TypeInfo* renderer = &Runtime::TypeOf<CanvasRenderer>();
    const Runtime::TypeInfo* text = &Runtime::TypeOf<Text>();
    const Runtime::TypeInfo* canvas = &Runtime::TypeOf<Canvas>();
    const Runtime::TypeInfo* group = &Runtime::TypeOf<CanvasGroup>();
    const Runtime::TypeInfo* mask = &Runtime::TypeOf<Mask>();
    const Runtime::TypeInfo* rectMask = &Runtime::TypeOf<RectMask2D>();
    const Runtime::TypeInfo* particles = &Runtime::TypeOf<UiParticles>();
    const Runtime::TypeInfo* particleSystem = &Runtime::TypeOf<ParticleSystem>();
    const Runtime::TypeInfo* layoutElement = &Runtime::TypeOf<LayoutElement>();
    const Runtime::TypeInfo* vertical = &Runtime::TypeOf<VerticalLayoutGroup>();
    const Runtime::TypeInfo* horizontal = &Runtime::TypeOf<HorizontalLayoutGroup>();
    const Runtime::TypeInfo* grid = &Runtime::TypeOf<GridLayoutGroup>();
    const Runtime::TypeInfo* fitter = &Runtime::TypeOf<ContentSizeFitter>();
};

// A function-local static is built on the first call rather than at program start, so the type
// lookups do not depend on the order in which other globals are initialised.
const Kinds& TheKinds() {
    static const Kinds kinds;
    return kinds;
}

// The cast is unchecked: the caller must already have matched the component's type to the slot's
// class. A filled slot stays as it is, which makes the first component of a kind win.
template <class T> void Keep(T*& slot, Component* component) {
    if (slot == nullptr) {
        slot = static_cast<T*>(component);
    }
}

// A layout group by its exact class: the conversion to the base needs no search of the class hierarchy.
template <class Exact> void Keep(LayoutGroup*& slot, Exact* group) {
    if (slot == nullptr) {
        slot = group;
    }
}

} // namespace

// Components are visited in list order and each lands in at most one slot; types outside the table
// are passed over. Apart from the pictures, a component is kept whether or not it is enabled, so
// callers test isActiveAndEnabled themselves.
UiComponents UiComponents::Of(const GameObject& object) {
    UiComponents found;
    const Kinds& kinds = TheKinds();
    object.ForEachComponent([&found, &kinds](Component& each) {
        Component* component = &each;
        const Runtime::TypeInfo* type = &component->GetType();
        if (type == kinds.rect) {
            Keep(found.rect, component);
        } else if (type == kinds.image) {
            auto* image = static_cast<Image*>(component);
            // Pictures share one slot and must be enabled to take it. With a disabled Image
            // followed by an enabled RawImage, the RawImage becomes the graphic and graphicElement
            // stays null.
            if (found.graphic == nullptr && image->isActiveAndEnabled()) {
                found.graphic = image;
                found.graphicElement = image;
            }
        } else if (type == kinds.rawImage || type == kinds.colorPicker) {
            // Pictures that are no layout elements.
            static_assert(!std::is_base_of_v<ILayoutElement, RawImage> &&
                          !std::is_base_of_v<ILayoutElement, ColorPicker>);
            // Each cast goes down to the exact class first and then up to Graphic, because the two
            // classes are reached from Component by different static casts.
            auto* graphic = type == kinds.rawImage ? static_cast<Graphic*>(static_cast<RawImage*>(component))
                                                   : static_cast<Graphic*>(static_cast<ColorPicker*>(component));
            if (found.graphic == nullptr && graphic->isActiveAndEnabled()) {
                found.graphic = graphic;
            }
        } else if (type == kinds.renderer) {
            Keep(found.renderer, component);
        } else if (type == kinds.text) {
            Keep(found.text, component);
        } else if (type == kinds.canvas) {
            Keep(found.canvas, component);
        } else if (type == kinds.group) {
            Keep(found.group, component);
        } else if (type == kinds.mask) {
            Keep(found.mask, component);
        } else if (type == kinds.rectMask) {
            Keep(found.rectMask, component);
        } else if (type == kinds.particles) {
            Keep(found.particles, component);
        } else if (type == kinds.particleSystem) {
            Keep(found.particleSystem, component);
        } else if (type == kinds.layoutElement) {
            Keep(found.layoutElement, component);
        } else if (type == kinds.vertical) {
            // The cast to the exact class also picks the overload of Keep that takes the group's
            // own type. The three kinds of group share one slot, so the first in the list wins
            // whatever its kind.
            Keep(found.layoutGroup, static_cast<VerticalLayoutGroup*>(component));
        } else if (type == kinds.horizontal) {
            Keep(found.layoutGroup, static_cast<HorizontalLayoutGroup*>(component));
        } else if (type == kinds.grid) {
            Keep(found.layoutGroup, static_cast<GridLayoutGroup*>(component));
        } else if (type == kinds.fitter) {
            Keep(found.fitter, component);
        }
    });
    return found;
}

// Tests against the same table that Of uses. LayoutPartsOf relies on it to skip casts for kit
// types, so a type missing from this list would be searched by dynamic_cast there.
bool UiComponents::IsKit(const Component& component) {
    const Kinds& kinds = TheKinds();
    const Runtime::TypeInfo* type = &component.GetType();
    for (const Runtime::TypeInfo* kind :
         {kinds.rect, kinds.image, kinds.rawImage, kinds.colorPicker, kinds.renderer, kinds.text, kinds.canvas,
          kinds.group, kinds.mask, kinds.rectMask, kinds.particles, kinds.particleSystem, kinds.layoutElement,
          kinds.vertical, kinds.horizontal, kinds.grid, kinds.fitter}) {
        if (type == kind) {
            return true;
        }
    }
    return false;
}

// The kit's types that LayoutPartsOf takes as no part of the layout.
template <class... Types> constexpr bool NoLayoutParts() {
    // True only if each type in the pack derives from none of the three layout interfaces.
    return (... && (!std::is_base_of_v<ILayoutElement, Types> && !std::is_base_of_v<ILayoutController, Types> &&
                    !std::is_base_of_v<ILayoutIgnorer, Types>));
}
// LayoutPartsOf returns empty parts for these types without looking at them. If one of them gains
// a layout interface, the build stops here instead of the layout silently ignoring it.
static_assert(NoLayoutParts<RectTransform, RawImage, ColorPicker, CanvasRenderer, Text, Canvas, CanvasGroup, Mask,
                            RectMask2D, UiParticles, ParticleSystem>());

// Each branch fills just the interfaces its type has; a ContentSizeFitter, for example, is a
// controller but no element. Kit types without a branch leave all four pointers null.
UiComponents::LayoutParts UiComponents::LayoutPartsOf(Component& component) {
    const Kinds& kinds = TheKinds();
    const Runtime::TypeInfo* type = &component.GetType();
    LayoutParts parts;
    if (type == kinds.image) {
        auto* image = static_cast<Image*>(&component);
        parts.element = image;
        parts.behaviour = image;
    } else if (type == kinds.layoutElement) {
        auto* element = static_cast<LayoutElement*>(&component);
        parts.element = element;
        parts.ignorer = element;
        parts.behaviour = element;
    } else if (type == kinds.vertical || type == kinds.horizontal || type == kinds.grid) {
        LayoutGroup* group =
            type == kinds.vertical     ? static_cast<LayoutGroup*>(static_cast<VerticalLayoutGroup*>(&component))
            : type == kinds.horizontal ? static_cast<LayoutGroup*>(static_cast<HorizontalLayoutGroup*>(&component))
                                       : static_cast<LayoutGroup*>(static_cast<GridLayoutGroup*>(&component));
        parts.element = group;
        parts.controller = group;
        parts.behaviour = group;
    } else if (type == kinds.fitter) {
        auto* fitter = static_cast<ContentSizeFitter*>(&component);
        parts.controller = fitter;
        parts.behaviour = fitter;
    } else if (type != &Runtime::TypeOf<Transform>() && !IsKit(component)) {
        // Reached only by types outside the kit, where each interface has to be searched for
        // separately. A failed cast gives nullptr, the same answer as for an interface the
        // component does not have.
        parts.element = dynamic_cast<ILayoutElement*>(&component);
        parts.controller = dynamic_cast<ILayoutController*>(&component);
        parts.ignorer = dynamic_cast<const ILayoutIgnorer*>(&component);
        parts.behaviour = dynamic_cast<const Behaviour*>(&component);
    }
    return parts;
}

// Keeps the first match, like Of, so both give the same RectTransform for an object. The visit
// still runs to the end of the list after a match.
RectTransform* UiComponents::RectOf(const GameObject& object) {
    const Runtime::TypeInfo* rect = TheKinds().rect;
    RectTransform* found = nullptr;
    object.ForEachComponent([&found, rect](Component& each) {
        if (found == nullptr && &each.GetType() == rect) {
            found = static_cast<RectTransform*>(&each);
        }
    });
    return found;
}

} // namespace Engine::Detail
