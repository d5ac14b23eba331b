#pragma once
// The UI tests' fixture: a running Loop on a 540 x 960 screen with scripted input, and helpers that build canvases,
// elements and an event system; EventProbe writes every pointer event it hears into the journal
// ("Label.Down", "Label.Click", ...).

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Ui.h"
#include "engine/ui/detail/UiSystem.h"
#include "tests/engine/core/EngineFixture.h"

#include <cmath>
#include <memory>
#include <string>

namespace Engine::Testing {

class EventProbe : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    BRINDLE_OBJECT(EventProbe)

    static inline std::string nextLabel;
    EventProbe() : label(nextLabel.empty() ? gameObject()->name() : nextLabel) { nextLabel.clear(); }

    std::string label;
    // Off: the probe takes no drags (its object is then no drag handler).
    bool takesDrags = true;
    PointerEventData last;

    bool HandlesEvent(EventTriggerType kind) const override {
        const bool drag =
            kind == EventTriggerType::BeginDrag || kind == EventTriggerType::Drag || kind == EventTriggerType::EndDrag;
        return takesDrags || !drag;
    }
    void OnPointerEnter(PointerEventData& data) override { Note("Enter", data); }
    void OnPointerExit(PointerEventData& data) override { Note("Exit", data); }
    void OnPointerDown(PointerEventData& data) override { Note("Down", data); }
    void OnPointerUp(PointerEventData& data) override { Note("Up", data); }
    void OnPointerClick(PointerEventData& data) override { Note("Click", data); }
    void OnBeginDrag(PointerEventData& data) override { Note("BeginDrag", data); }
    void OnDrag(PointerEventData& data) override { Note("Drag", data); }
    void OnEndDrag(PointerEventData& data) override { Note("EndDrag", data); }

private:
    void Note(const char* event, const PointerEventData& data) {
        last = data;
        if (Recorder::journal != nullptr) {
            Recorder::journal->lines.push_back(label + "." + event);
        }
    }
};

// Rectangles equal within a small tolerance.
inline ::testing::AssertionResult RectNear(const Rect& actual, const Rect& expected, float tolerance = 0.02F) {
    if (std::fabs(actual.x - expected.x) < tolerance && std::fabs(actual.y - expected.y) < tolerance &&
        std::fabs(actual.width - expected.width) < tolerance &&
        std::fabs(actual.height - expected.height) < tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

class UiTest : public EngineTest {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(kWidth, kHeight);
        Input::RegisterHooks(*loop);
        input = std::make_shared<ScriptedInputSource>();
        Input::SetSource(input);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
        Screen::Reset();
    }

    // An overlay canvas (screen pixels) that takes pointer events.
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* object = Make(name);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        object->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    // An element under parent with the given anchors (both at `anchor` when max is omitted), pivot, place and size.
    static RectTransform* MakeRect(const std::string& name, Component* parent, Vector2 anchorMin, Vector2 anchorMax,
                                   Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot = Vector2(0.5F, 0.5F)) {
        GameObject* object = Make(name, parent != nullptr ? parent->gameObject() : nullptr);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    // A centred element of the given size at a place, with an Image.
    static Image* MakeImage(const std::string& name, Component* parent, Vector2 position, Vector2 size) {
        RectTransform* rect = MakeRect(name, parent, Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), position, size);
        return rect->gameObject()->AddComponent<Image>();
    }

    // The canvas's point at the centre of the screen is (0, 0): screen point of a canvas position for an overlay.
    static Vector2 ScreenPoint(Vector2 canvasPoint) { return canvasPoint + Vector2(kWidth / 2.0F, kHeight / 2.0F); }

    static EventSystem* MakeEventSystem() { return Make("EventSystem")->AddComponent<EventSystem>(); }

    static EventProbe* AddProbe(Component* on, const std::string& label) {
        EventProbe::nextLabel = label;
        return on->gameObject()->AddComponent<EventProbe>();
    }

    // Runs frames until the scripted input has been delivered, and one more.
    void RunScript() {
        while (input->framesPending() > 0) {
            Frame();
        }
        Frame();
    }

    std::shared_ptr<ScriptedInputSource> input;
};

} // namespace Engine::Testing
