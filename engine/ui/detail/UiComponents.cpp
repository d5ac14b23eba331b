#include "engine/ui/detail/UiComponents.h"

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
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace Engine::Detail {

namespace {

template <class T> bool Is(const Runtime::TypeInfo& type) {
    return &type == &Runtime::TypeOf<T>();
}

template <class T> void Keep(T*& slot, Component* component) {
    if (slot == nullptr) {
        slot = static_cast<T*>(component);
    }
}

} // namespace

UiComponents UiComponents::Of(const GameObject& object) {
    UiComponents found;
    for (Component* component : object.GetComponents<Component>()) {
        const Runtime::TypeInfo& type = component->GetType();
        if (Is<RectTransform>(type)) {
            Keep(found.rect, component);
        } else if (Is<Image>(type) || Is<RawImage>(type) || Is<ColorPicker>(type)) {
            auto* graphic = dynamic_cast<Graphic*>(component);
            if (found.graphic == nullptr && graphic->isActiveAndEnabled()) {
                found.graphic = graphic;
            }
        } else if (Is<CanvasRenderer>(type)) {
            Keep(found.renderer, component);
        } else if (Is<Text>(type)) {
            Keep(found.text, component);
        } else if (Is<Canvas>(type)) {
            Keep(found.canvas, component);
        } else if (Is<CanvasGroup>(type)) {
            Keep(found.group, component);
        } else if (Is<Mask>(type)) {
            Keep(found.mask, component);
        } else if (Is<RectMask2D>(type)) {
            Keep(found.rectMask, component);
        } else if (Is<UiParticles>(type)) {
            Keep(found.particles, component);
        } else if (Is<ParticleSystem>(type)) {
            Keep(found.particleSystem, component);
        } else if (Is<LayoutElement>(type)) {
            Keep(found.layoutElement, component);
        } else if (Is<VerticalLayoutGroup>(type) || Is<HorizontalLayoutGroup>(type) || Is<GridLayoutGroup>(type)) {
            if (found.layoutGroup == nullptr) {
                found.layoutGroup = dynamic_cast<LayoutGroup*>(component);
            }
        } else if (Is<ContentSizeFitter>(type)) {
            Keep(found.fitter, component);
        }
    }
    return found;
}

} // namespace Engine::Detail
