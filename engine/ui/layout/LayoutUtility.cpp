/*
 * Settles the size an element reports to layout by a contest between its components. The size
 * getters gather the object's components into a UiComponents, and LayoutProperty asks the enabled
 * ones for one property at a time and keeps the winner. Nothing is kept between calls, so an
 * answer reflects the components as they are at that moment. Vertical answers can depend on the
 * width already set, so a layout has to finish the horizontal axis before it asks for heights.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiComponents.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace Engine {

namespace {

enum class Property { MinWidth, PreferredWidth, FlexibleWidth, MinHeight, PreferredHeight, FlexibleHeight };

float Read(const ILayoutElement& element, Property property) {
    switch (property) {
    case Property::MinWidth:
        return element.minWidth();
    case Property::PreferredWidth:
        return element.preferredWidth();
    case Property::FlexibleWidth:
        return element.flexibleWidth();
    case Property::MinHeight:
        return element.minHeight();
    case Property::PreferredHeight:
        return element.preferredHeight();
    case Property::FlexibleHeight:
        return element.flexibleHeight();
    }
    // A negative result means "no opinion": LayoutProperty skips it, and so lets a component of
    // lower priority decide.
    return -1.0F;
}

float TextValue(const Text& text, const RectTransform& rect, Property property) {
    switch (property) {
    case Property::PreferredWidth:
        return text.preferredWidth();
    case Property::PreferredHeight:
        // The height is measured at the rect's current width, so a width set later makes this
        // answer stale.
        return text.preferredHeight(rect.rect().width);
    case Property::MinWidth:
    case Property::MinHeight:
        return 0.0F;
    case Property::FlexibleWidth:
    case Property::FlexibleHeight:
        break;
    }
    return -1.0F;
}

float LayoutProperty(const RectTransform& rect, const Detail::UiComponents& components, Property property,
                     float fallback) {
    int bestPriority = INT_MIN;
    float best = fallback;
    const auto consider = [&](float value, int priority) {
        // Written as a negated comparison so that NaN is dropped along with negative values;
        // "value < 0" would let NaN through.
        if (!(value >= 0.0F)) {
            return;
        }
        // A skipped value never raises bestPriority. With 50 at priority 1 and 80 at priority 0
        // the result is 50; with both at priority 0 it is 80; if the first gives -1, the 80 wins
        // at its lower priority.
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    };
    // Each candidate beside itself as a behaviour, so that no cast has to search the class hierarchy.
    const std::pair<const ILayoutElement*, const Behaviour*> elements[] = {
        {components.layoutElement, components.layoutElement},
        {components.layoutGroup, components.layoutGroup},
        {components.graphicElement, components.graphic}};
    for (const auto& [element, behaviour] : elements) {
        // The element pointer is the one tested for null, so each pair must carry a behaviour
        // whenever it carries an element.
        if (element != nullptr && behaviour->isActiveAndEnabled()) {
            consider(Read(*element, property), element->layoutPriority());
        }
    }
    if (const Text* text = components.text; text != nullptr && text->isActiveAndEnabled()) {
        consider(TextValue(*text, rect, property), 0);
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, Detail::UiComponents::Of(*rect.gameObject()),
                          axis == 0 ? Property::MinWidth : Property::MinHeight, 0.0F);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float min = 0.0F;
    float preferred = 0.0F;
    float flexible = 0.0F;
    GetSizes(rect, axis, min, preferred, flexible);
    return preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, Detail::UiComponents::Of(*rect.gameObject()),
                          axis == 0 ? Property::FlexibleWidth : Property::FlexibleHeight, 0.0F);
}

void LayoutUtility::GetSizes(const RectTransform& rect, int axis, float& min, float& preferred, float& flexible) {
    const Detail::UiComponents components = Detail::UiComponents::Of(*rect.gameObject());
    min = LayoutProperty(rect, components, axis == 0 ? Property::MinWidth : Property::MinHeight, 0.0F);
    // The minimum has to be known first, since it is the floor here: minimum 120 and preferred 80
    // give 120.
    preferred = std::max(
        min, LayoutProperty(rect, components, axis == 0 ? Property::PreferredWidth : Property::PreferredHeight, 0.0F));
    flexible = LayoutProperty(rect, components, axis == 0 ? Property::FlexibleWidth : Property::FlexibleHeight, 0.0F);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    bool ignores = false;
    rect.gameObject()->ForEachComponent([&ignores](Component& component) {
        const Detail::UiComponents::LayoutParts parts = Detail::UiComponents::LayoutPartsOf(component);
        // An ignorer that is not a behaviour has no enabled state, so it always counts. One
        // consenting ignorer is enough, and a later one that declines does not undo it.
        if (parts.ignorer != nullptr && (parts.behaviour == nullptr || parts.behaviour->isActiveAndEnabled()) &&
            parts.ignorer->ignoreLayout()) {
            ignores = true;
        }
    });
    return ignores;
}

} // namespace Engine
