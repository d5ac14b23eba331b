#pragma once
// The UI kit: canvases of rectangles drawn over (or in) the scene, their layout, and the pointer events that
// reach them.
//
// Main types:
//   Canvas, CanvasScaler     a tree's root: how it meets the screen (camera, overlay, world space) and its scale
//   RectTransform            an element's rectangle: anchors, pivot, offsets, size, corners
//   CanvasGroup              alpha, interactable and blocks-raycasts for everything below an element
//   Graphic, Image, RawImage the pictures; Text (engine/text) draws through the same CanvasRenderer
//   CanvasRenderer           an element's part of its camera's drawing (batched with the render pass)
//   Mask, RectMask2D         cut what is below an element to its rectangle
//   Selectable, Button, Toggle, ToggleGroup, Slider, Dropdown, InputField, ScrollRect, ColorPicker   the controls
//   UiEvent                  a control's listener list (onClick, onValueChanged, ...)
//   layout/                  HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement,
//                            ContentSizeFitter, LayoutRebuilder, LayoutUtility
//   events/                  EventSystem, PointerEventData, the handler interfaces, EventTrigger, GraphicRaycaster
//   UiParticles              a particle system drawn among a canvas's elements
//
// The frame: the current EventSystem delivers the pointer events in its Update; the UI pass of the render phase
// (before the cameras draw, after the late tweens) places the canvases, rebuilds the layouts that changed and
// gives every element its place in the drawing (detail/UiSystem.h). Headless, everything but the drawing runs, so
// the same trees lay out and take events in tests. The kit runs on unscaled time: it works while game time is
// stopped. Components that tweens animate implement IPropertyTarget: "color", "alpha" and "fillAmount" of an
// Image, "color" and "alpha" of a RawImage, "alpha" of a CanvasGroup.
//
// A header that only names the kit's types (a pointer, a reference, a handle) includes UiFwd.h instead.
//
// Thread: the main thread only, for everything here.

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
