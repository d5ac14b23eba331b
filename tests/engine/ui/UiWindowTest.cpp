// A screen of the UI drawn into a real (hidden) window: an image, a button with a label and a scroll view whose
// content is cut to its viewport; a scripted tap on the button clicks it once.

#include "tests/engine/render/WindowFixture.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/text/Text.h"
#include "engine/ui/Ui.h"

namespace Engine::Testing {
namespace {

using UiWindowTest = WindowTest;

RectTransform* Element(const std::string& name, Component* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* Picture(const std::string& name, Component* parent, Vector2 position, Vector2 size, const Color& color) {
    Image* image = Element(name, parent, position, size)->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

TEST_F(UiWindowTest, AScreenWithAnImageAButtonAndAScrollViewDrawsAndTheButtonClicksOnce) {
    Input::RegisterHooks(*loop);
    auto input = std::make_shared<ScriptedInputSource>();
    Input::SetSource(input);
    Make("EventSystem")->AddComponent<EventSystem>();
    Camera* camera = MakeCamera("GuiCamera", Color(0, 0, 0, 1));
    camera->SetOrthographic(true);
    GameObject* root = Make("GuiRoot");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 1.0F;
    root->AddComponent<GraphicRaycaster>();
    // Canvas units are the window's pixels; (0, 0) is the middle of the window.
    Picture("Background", canvas, {0, 0}, {kWidth, kHeight}, Color(0, 0, 1, 1));
    Image* button = Picture("Button", canvas, {0, 80}, {120, 50}, Color(1, 0, 0, 1));
    auto* control = button->gameObject()->AddComponent<Button>();
    control->transition = SelectableTransition::None;
    Text* label = Element("Label", button, {0, 0}, {120, 50})->gameObject()->AddComponent<Text>();
    label->gameObject()->AddComponent<CanvasRenderer>();
    label->text = "OK";
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color(1, 1, 1, 1);
    Image* view = Picture("View", canvas, {0, -60}, {100, 100}, Color(0, 0, 0, 1));
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = Element("Content", view, {0, 0}, {300, 60});
    Picture("Strip", content, {0, 0}, {300, 60}, Color(0, 1, 0, 1));
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    int clicks = 0;
    control->onClick.AddListener([&clicks] { ++clicks; });

    Frame();
    Draw();
    const float middleX = kWidth / 2.0F;
    const float middleY = kHeight / 2.0F;
    EXPECT_TRUE(Near(At(10, 10), Color(0, 0, 1, 1)));
    // The button's red beside its label, the label's white in its middle.
    EXPECT_TRUE(Near(At(middleX - 50, middleY + 80), Color(1, 0, 0, 1)));
    int white = 0;
    for (int dy = -12; dy <= 12; ++dy) {
        for (int dx = -30; dx <= 30; ++dx) {
            const Color pixel = At(middleX + static_cast<float>(dx), middleY + 80 + static_cast<float>(dy));
            white += pixel.g > 0.8F && pixel.b > 0.8F ? 1 : 0;
        }
    }
    EXPECT_GT(white, 20);
    // The strip shows inside the viewport and is cut at its edges: the viewport's black shows around it.
    EXPECT_TRUE(Near(At(middleX, middleY - 60), Color(0, 1, 0, 1)));
    EXPECT_TRUE(Near(At(middleX + 45, middleY - 60), Color(0, 1, 0, 1)));
    EXPECT_TRUE(Near(At(middleX + 70, middleY - 60), Color(0, 0, 1, 1)));
    EXPECT_TRUE(Near(At(middleX, middleY - 100), Color(0, 0, 0, 1)));

    input->Tap(Vector2(middleX - 40, middleY + 80));
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    EXPECT_EQ(clicks, 1);
    Input::Reset();
}

} // namespace
} // namespace Engine::Testing
