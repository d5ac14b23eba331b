/*
 * Drives each control in two ways, through its setters and through scripted input, and compares
 * the events its listeners hear. Input calls such as Tap() and Press() queue up steps that are
 * played as frames pass, so a result is read after RunScript() or a loop of frames. Setters show
 * their effect at once, except that the scroll view holds its event back for the frame. Positions
 * given to ScreenPoint() are measured from the centre of the canvas. The event lists are compared
 * whole, which also catches events that should not have come.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/text/Text.h"

namespace Engine::Testing {
namespace {

class ControlsTest : public UiTest {
protected:
    // Overriding SetUp() hides the base's version, so it has to be called here by hand. The event
    // system is made for all tests, as most of them send taps.
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }

    // GoogleTest makes a new fixture object for each test, so this starts as null and SetUp()
    // fills it.
    Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, AToggleGroupKeepsOneToggleOn) {
    auto* group = Make("Group", canvas->gameObject())->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    Lines heard;
    for (int index = 0; index < 3; ++index) {
        // The boxes are 100 wide with centres at -150, 0 and 150, so they do not overlap and a tap
        // reaches one of them.
        Image* box = MakeImage("Toggle" + std::to_string(index), canvas, {-150.0F + 150.0F * index, 0}, {100, 100});
        auto* toggle = box->gameObject()->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(index == 1);
        // The listener is added before the toggle joins the group, so an event raised by joining
        // would show up in the list below. The index is copied, which lets each toggle report its
        // own number.
        toggle->onValueChanged.AddListener(
            [&heard, index](bool on) { heard.push_back(std::to_string(index) + (on ? " on" : " off")); });
        // Joining at run time, as the radio buttons do.
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    EXPECT_TRUE(toggles[1]->isOn());
    // A click on the third turns it on and the second off.
    input->Tap(ScreenPoint({150, 0}));
    RunScript();
    // The toggle that loses its place reports first, then the new one, so a listener does not hear
    // of two being on.
    EXPECT_EQ(heard, (Lines{"1 off", "2 on"}));
    EXPECT_FALSE(toggles[1]->isOn());
    // A click on the toggle that is on leaves it on: the group does not allow switching off.
    heard.clear();
    input->Tap(ScreenPoint({150, 0}));
    RunScript();
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(heard.empty());
    group->allowSwitchOff = true;
    // With switching off allowed, the last toggle that is on can go off and the group is left with
    // none.
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, ASliderKeepsItsValueInItsRangeAndRaisesOnlyRealChanges) {
    RectTransform* area = MakeImage("Slider", canvas, {0, 0}, {200, 20})->rectTransform();
    // The slider shows its value by writing this rectangle's right anchor; with both x anchors at
    // 0 it starts without width.
    RectTransform* fill = MakeRect("Fill", area, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    auto* slider = area->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&heard](float value) { heard.push_back(value); });
    slider->SetMinValue(12);
    slider->SetMaxValue(25);
    // Setting the range can itself move the value into it, so what was heard up to here is
    // dropped.
    heard.clear();
    // Held to the minimum of 12, which is the value already, so no event is raised.
    slider->SetValue(1);
    EXPECT_FLOAT_EQ(slider->value(), 12.0F);
    EXPECT_TRUE(heard.empty());
    slider->SetValue(18.5F);
    // (18.5 - 12) / (25 - 12) = 0.5.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5F);
    // Switching to whole numbers rounds the present value, 18.5 to 19, and that counts as a change
    // with an event. The 19.2 set next rounds to 19 again and stays silent.
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 19.0F);
    slider->SetValue(19.2F);
    EXPECT_EQ(heard, (std::vector<float>{18.5F, 19.0F}));
    // A press at three quarters of the slider.
    input->Tap(ScreenPoint({50, 0}));
    RunScript();
    // x = 50 is three quarters along a slider reaching from -100 to 100: 12 + 0.75 * 13 = 21.75,
    // rounded to 22. The normalized value is that of the rounded 22, not 0.75.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0F + (22.0F - 12.0F) / 13.0F);
}

TEST_F(ControlsTest, AScrollViewsNormalizedPositionAndItsChangedEvent) {
    RectTransform* view = MakeRect("View", canvas, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {300, 200});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    // Anchor and pivot sit at the left edge, so a normalized 0 is x = 0. The content is 900 - 300
    // = 600 wider than the view, so 1 is x = -600.
    RectTransform* content = MakeRect("Content", view, {0, 0.5F}, {0, 0.5F}, {0, 0}, {900, 200}, {0, 0.5F});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    int raised = 0;
    float last = -1.0F;
    scroll->onValueChanged.AddListener([&](Vector2 position) {
        ++raised;
        last = position.x;
    });
    Frame();
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0F);
    // Drops the events of the first frame, in which the layout settles.
    raised = 0;
    scroll->SetHorizontalNormalizedPosition(0.5F);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -300.0F);
    // The setter does not hold the value to 0..1: 1.25 * 600 = 750, which is 150 past the end.
    scroll->SetHorizontalNormalizedPosition(1.25F);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -750.0F);
    Frame();
    // One event for the frame, after the settles of the frame; the elastic pulls the overscroll back.
    EXPECT_EQ(raised, 1);
    EXPECT_LT(last, 1.25F);
    for (int frame = 0; frame < 120; ++frame) {
        // Gives the elastic enough frames to bring the content back from -750 to its end at -600.
        Frame();
    }
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0F, 1e-3);
    // A drag to the left moves the content by the pointer's travel after the drag began (four steps of 30 units
    // past the first, which crossed the threshold); the fling glides on from the release frame.
    scroll->SetHorizontalNormalizedPosition(0.0F);
    const Vector2 start = ScreenPoint({100, 0});
    input->Press(start).Drag(start - Vector2(150, 0), 5).Wait().Release();
    // Stepped by hand so that the position is read right after the last scripted frame, before the
    // glide has gone further.
    while (input->framesPending() > 0) {
        Frame();
    }
    const float released = content->anchoredPosition().x;
    // The drag alone accounts for 4 * 30 = 120 units, so anything beyond 121 shows that the glide
    // began in the release frame; the limit of 150 keeps it from being a jump.
    EXPECT_LT(released, -121.0F);
    EXPECT_GT(released, -150.0F);
    Frame();
    Frame();
    EXPECT_LT(content->anchoredPosition().x, released);
}

TEST_F(ControlsTest, ADropdownClearsAddsAndRaisesOnlyForOptions) {
    Image* box = MakeImage("Dropdown", canvas, {0, 0}, {200, 40});
    Text* caption = Make("Caption", box->gameObject())->AddComponent<Text>();
    auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
    dropdown->captionText = caption;
    std::vector<int> heard;
    dropdown->onValueChanged.AddListener([&heard](int value) { heard.push_back(value); });
    // Adding options raises no event, although the dropdown now has something to show; the first
    // entry heard is the 2 set next.
    dropdown->AddOptions({"Camera A", "Camera B", "Camera C"});
    dropdown->SetValue(2);
    EXPECT_EQ(caption->text, "Camera C");
    dropdown->SetValue(2);
    // Options set again: the value goes to -1 silently, then to the first option with an event.
    dropdown->SetValue(-1);
    EXPECT_EQ(caption->text, "");
    dropdown->ClearOptions();
    dropdown->AddOptions({"Main", "Gui"});
    // 7 is past the end of two options and is held to the last index, 1. That differs from -1, so
    // an event is raised.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
    // Updates the caption like SetValue() but leaves the listeners out.
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(caption->text, "Main");
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(ControlsTest, ADropdownListOpensOnAClickAndAnItemChooses) {
    Image* box = MakeImage("Dropdown", canvas, {0, 200}, {200, 40});
    auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
    // Anchored along the bottom edge of the box with its pivot at the top, so its 300 units reach
    // downwards from there.
    RectTransform* list = MakeRect("List", box, {0, 0}, {1, 0}, {0, 0}, {0, 300}, {0.5F, 1});
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The one item serves as the pattern for all options: three of them appear in the open list.
    Image* item = MakeImage("Item", list, {0, 0}, {200, 40});
    item->gameObject()->AddComponent<Toggle>();
    Make("Label", item->gameObject())->AddComponent<Text>();
    list->gameObject()->SetActive(false);
    dropdown->list = list;
    dropdown->AddOptions({"One", "Two", "Three"});
    int chosen = -1;
    dropdown->onValueChanged.AddListener([&chosen](int value) { chosen = value; });
    input->Tap(ScreenPoint({0, 200}));
    RunScript();
    // Stops the test here if the list did not open, as the next tap would then hit nothing that
    // can be chosen.
    ASSERT_TRUE(dropdown->isExpanded());
    // The list hangs below the box: three items of 100 units each in its 300.
    input->Tap(ScreenPoint({0, 180 - 150}));
    RunScript();
    // The box ends at y = 200 - 20 = 180, and the second item covers 80 to -20 with its middle at
    // 30, the point tapped. Choosing it also closes the list.
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(ControlsTest, AnInputFieldKeepsToItsContentTypeAndEndsEditingOnReturn) {
    struct Case {
        ContentType type;
        int limit;
        const char* set;
        const char* kept;
    };
    // A limit of 0 means no limit. An integer keeps a minus sign only at the front, and a decimal
    // only its first point. The last case shows that the limit counts characters, not bytes: three
    // characters are kept although the first two take three bytes each. Its literals are split
    // because a, b and c are hex digits and would otherwise be read as part of the escape before
    // them.
    const Case cases[] = {
        {ContentType::Standard, 0, "Top 1", "Top 1"},
        {ContentType::IntegerNumber, 0, "-12a3-", "-123"},
        {ContentType::DecimalNumber, 0, "1.5.2", "1.52"},
        {ContentType::Pin, 0, "12-34", "1234"},
        {ContentType::Alphanumeric, 0, "a-b c", "abc"},
        {ContentType::Standard, 3,
         "\xe4\xb8\xad\xe6\x96\x87"
         "abc",
         "\xe4\xb8\xad\xe6\x96\x87"
         "a"},
    };
    Image* box = MakeImage("Field", canvas, {0, 0}, {200, 40});
    auto* field = box->gameObject()->AddComponent<InputField>();
    Text* shown = Make("Text", box->gameObject())->AddComponent<Text>();
    Text* hint = Make("Placeholder", box->gameObject())->AddComponent<Text>();
    field->textComponent = shown;
    field->placeholder = hint;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // Emptied between cases so that the placeholder has to come back each time before it is
        // hidden again.
        field->SetText("");
        EXPECT_TRUE(hint->enabled());
        field->SetText(c.set);
        EXPECT_EQ(field->text(), c.kept);
        EXPECT_EQ(shown->text, c.kept);
        EXPECT_FALSE(hint->enabled());
    }
    // Typed at run time: an integer field drops letters; Return ends the editing once.
    field->contentType = ContentType::IntegerNumber;
    field->characterLimit = 0;
    field->SetText("");
    Lines ended;
    field->onEndEdit.AddListener([&ended](const std::string& text) { ended.push_back(text); });
    input->Tap(ScreenPoint({0, 0}));
    RunScript();
    EXPECT_TRUE(field->isFocused());
    // The waits put each key into a frame of its own, so the order in which they arrive is
    // certain.
    input->KeyPress(KeyCode::Alpha1)
        .Wait()
        .KeyPress(KeyCode::A)
        .Wait()
        .KeyPress(KeyCode::Alpha2)
        .Wait()
        .KeyPress(KeyCode::Return);
    RunScript();
    EXPECT_EQ(ended, (Lines{"12"}));
    EXPECT_FALSE(field->isFocused());
    // A press elsewhere ends the editing too.
    input->Tap(ScreenPoint({0, 0})).Wait().Tap(ScreenPoint({0, 300}));
    RunScript();
    // The text did not change in the second round, yet the event came: it tells that editing
    // ended, not that the value differs.
    EXPECT_EQ(ended, (Lines{"12", "12"}));
}

TEST_F(ControlsTest, AColourPickerMovesSilentlyAndRaisesOnDemandOrWhenPicked) {
    RectTransform* square = MakeRect("Picker", canvas, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {200, 200});
    auto* picker = square->gameObject()->AddComponent<ColorPicker>();
    std::vector<Color> heard;
    picker->onValueChanged.AddListener([&heard](Color color) { heard.push_back(color); });
    picker->SetColor(Color(1.0F, 0.0F, 0.0F, 1.0F));
    picker->SetAlpha(0.5F);
    EXPECT_TRUE(heard.empty());
    picker->SendChangedEvent();
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0], Color(1.0F, 0.0F, 0.0F, 0.5F));
    // A press at the middle of the left edge: no saturation, half brightness, alpha kept.
    input->Tap(ScreenPoint({-100, 0}));
    RunScript();
    ASSERT_EQ(heard.size(), 2U);
    // With no saturation the red set before no longer counts, and red and green both equal the
    // brightness of 0.5.
    EXPECT_NEAR(heard[1].r, 0.5F, 1e-3);
    EXPECT_NEAR(heard[1].g, 0.5F, 1e-3);
    EXPECT_NEAR(heard[1].a, 0.5F, 1e-3);
}

} // namespace
} // namespace Engine::Testing
