#pragma once
// The presentation room: screens and pop-ups, in-level displays, the lobby and the game's sounds. So far it holds
// the start-up loader picture (here), the fade panel and the animation-event relay (screens/), the pop-ups with the
// settings button (popups/), the money display (money/: MoneyFormat, AutomaticMoneyCounter, CoinsFlightController),
// the sound player (sound/: SoundManager, AudioSourceWrapper, SoundConfig), the game's sound keys and the button and
// pop-up cues (sound/AudioKeys.h, sound/ButtonSound.h, sound/PopupSound.h), and the room's content needs
// (UiContentNeeds.h). The screens' and pop-ups' bases and the screen service stand in the game services
// (game/services/screens/).
//
// LoaderScreen: the full-screen picture the game shows while it starts (the game manager's loader).
// - Show(): activates the picture, opaque white, sized to its texture in pixels (the layout element's preferred
//   size), and sets the loader canvas's scale factor to max(screen width / texture width, screen height / texture
//   height), so that the picture covers the whole screen. It is reported to the scenario probe as the screen
//   "Loader" (engine/core/ScenarioProbe.h).
// - Hide(): fades the picture's alpha to 0 over fadeDuration seconds with fadeCurve as the ease (at once when the
//   duration is 0 or less), then deactivates it and raises OnLoaderHide.
// - When destroyed, it stops its fade and releases the picture's texture (TextureManager::UnloadTexture).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/play/ILoaderScreen.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"

class LoaderScreen final : public Engine::Behaviour, public Brindle::Game::ILoaderScreen {
public:
    BRINDLE_OBJECT(LoaderScreen)

    void Show() override;
    void Hide() override;

    Runtime::Event<>& OnLoaderHide() { return onLoaderHide; }

    Engine::Ref<Engine::RawImage> loaderImage;
    float fadeDuration = 0.0F;
    Engine::AnimationCurve fadeCurve = Engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    Engine::Ref<Engine::LayoutElement> layoutElement;
    Engine::Ref<Engine::CanvasScaler> canvasScaler;

protected:
    void OnDestroy() override;

private:
    void FinishHide();

    Runtime::Event<> onLoaderHide;

    BRINDLE_FIELDS(LoaderScreen, BRINDLE_FIELD(loaderImage), BRINDLE_FIELD(fadeDuration), BRINDLE_FIELD(fadeCurve),
                   BRINDLE_FIELD(layoutElement), BRINDLE_FIELD(canvasScaler))
};
BRINDLE_TYPE(LoaderScreen, "", "LoaderScreen", Bases<Engine::Behaviour>);
