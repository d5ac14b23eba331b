#pragma once
// Forward declarations of the UI kit's types (Ui.h has the kit itself), for headers that only name them: a pointer
// or reference, a handle (Ref<Button>), a parameter or a return type. A header that reads a member, derives from a
// type or declares a field of it for content (a reflected field needs the type's definition) includes the type's
// own header instead. The enumerations are declared opaque (their underlying type is int, as defined).
//
// Thread: none (declarations only).

namespace Engine {

// The elements and their pictures.
class Canvas;
class CanvasGroup;
class CanvasRenderer;
class CanvasScaler;
class Graphic;
class Image;
class Mask;
class RawImage;
class RectMask2D;
class RectTransform;
class IRectSizeChangedHandler;
class UiParticles;

// The controls.
class Button;
class ColorPicker;
class Dropdown;
class InputField;
class ScrollRect;
class Selectable;
class Slider;
class Toggle;
class ToggleGroup;
struct ColorBlock;
struct OptionData;
template <typename... Args> class UiEvent;

// The events.
class EventSystem;
class EventTrigger;
class GraphicRaycaster;
class PointerEventData;
struct RaycastResult;
class IEventSystemHandler;
class IPointerEnterHandler;
class IPointerExitHandler;
class IPointerDownHandler;
class IPointerUpHandler;
class IPointerClickHandler;
class IInitializePotentialDragHandler;
class IBeginDragHandler;
class IDragHandler;
class IEndDragHandler;
class IDropHandler;
class ISelectHandler;
class IDeselectHandler;

// The layout.
class ContentSizeFitter;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class LayoutElement;
class LayoutGroup;
class LayoutRebuilder;
class LayoutUtility;
class VerticalLayoutGroup;
struct RectOffset;

// The enumerations.
enum class RenderMode;
enum class ScaleMode;
enum class ScreenMatchMode;
enum class ImageType;
enum class FillMethod;
enum class ContentType;
enum class MovementType;
enum class SelectableTransition;
enum class SliderDirection;
enum class EventTriggerType;
enum class FitMode;
enum class GridCorner;
enum class GridAxis;
enum class GridConstraint;

} // namespace Engine
