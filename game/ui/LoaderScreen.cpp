/*
 * Shows a loading picture scaled to cover the screen, then fades it out and announces that it is
 * gone. Hide reaches FinishHide either at once or when the fade completes, and destruction stops
 * the fade and releases the texture.
 */
#include "game/ui/LoaderScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScenarioProbe.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/data/textures/TextureManager.h"

#include <algorithm>

BRINDLE_COMPONENT(LoaderScreen);

void LoaderScreen::Show() {
    Engine::RawImage* image = loaderImage.Get();
    if (image == nullptr) {
        return;
    }
    image->gameObject()->SetActive(true);
    // Restores the full alpha that an earlier fade took to 0.
    image->SetColor(Engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
    Engine::ScenarioProbe::ReportShown(Engine::ScenarioProbe::Shown::Screen, "Loader");
    const auto& texture = image->texture();
    // Also keeps zero sizes out of the divisions below.
    if (texture == nullptr || texture->width() <= 0 || texture->height() <= 0) {
        return;
    }
    const auto width = static_cast<float>(texture->width());
    const auto height = static_cast<float>(texture->height());
    if (Engine::LayoutElement* layout = layoutElement.Get()) {
        layout->SetPreferredWidth(width);
        layout->SetPreferredHeight(height);
    }
    if (Engine::CanvasScaler* scaler = canvasScaler.Get()) {
        // The larger ratio covers both axes: a 1000x500 picture on a 1500x1000 screen gives
        // max(1.5, 2) = 2, so it is drawn 2000x1000 and overflows sideways.
        scaler->SetScaleFactor(std::max(static_cast<float>(Engine::Screen::width()) / width,
                                        static_cast<float>(Engine::Screen::height()) / height));
    }
}

void LoaderScreen::Hide() {
    Engine::RawImage* image = loaderImage.Get();
    // Written as a negation so that a NaN duration also skips the fade.
    if (image == nullptr || !(fadeDuration > 0.0F)) {
        FinishHide();
        return;
    }
    // The id lets OnDestroy kill this fade, whose callback captures this.
    Engine::Tweens::Fade(image, 0.0F, fadeDuration).SetEase(fadeCurve).SetId(this).OnComplete([this] { FinishHide(); });
}

void LoaderScreen::FinishHide() {
    if (Engine::RawImage* image = loaderImage.Get()) {
        image->gameObject()->SetActive(false);
    }
    // Raised even without a picture, so listeners still hear that the loader is done.
    onLoaderHide.Invoke();
}

void LoaderScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    if (Engine::RawImage* image = loaderImage.Get()) {
        // Unloaded through a copy, which the unload empties; then the picture lets go of the texture too.
        std::shared_ptr<Engine::Texture2D> texture = image->texture();
        TextureManager::UnloadTexture(texture);
        image->SetTexture(nullptr);
    }
}
