/*
 * Plays a timed intro card when the first grind of a boss level starts. Awake takes the services
 * and hides the card, and OnEnable and OnDisable tie the event handler to the enabled state. The
 * handler fills the card from the active level's data, resets it to its starting look and then
 * builds one tween sequence that shows, holds and hides it. The card serves as the id of that
 * sequence, which is how a new intro or OnDestroy finds and kills it.
 */
#include "game/ui/screens/grinding/BossIntroPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/play/modes/BossTitles.h"
#include "game/services/IBossLevelData.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::Gui::BossIntroPanel);

namespace Brindle::Gui {

namespace {

// The active level's boss record, or nullptr when there is no active level or it is no boss level.
std::shared_ptr<const Data::Boss::IBossLevelData> ActiveBossLevelData(Level::ILevelService& levelService) {
    const Level::ILevelController* level = levelService.ActiveLevel();
    if (level == nullptr || level->GetLevelInfo() == nullptr) {
        return nullptr;
    }
    // The cast tells boss levels apart: level data of another kind gives nullptr, and so does a
    // level without data.
    return std::dynamic_pointer_cast<const Data::Boss::IBossLevelData>(level->GetLevelInfo()->LevelData());
}

void SetScale(Engine::Component* component, float scale) {
    if (component != nullptr) {
        component->transform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
    }
}

} // namespace

void BossIntroPanel::Awake() {
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    levelService = hub.LevelService();
    assetServices = hub.AssetServices();
    gameEventService = hub.GameEventService();
    if (Engine::CanvasGroup* card = canvasGroup.Get()) {
        card->gameObject()->SetActive(false);
    }
}

void BossIntroPanel::OnEnable() {
    gameEventService->GetBossEvents().FirstGrindStarted.Add({this, &BossIntroPanel::BossEvents_OnFirstGrindStarted},
                                                            this);
}

void BossIntroPanel::OnDisable() {
    gameEventService->GetBossEvents().FirstGrindStarted.Remove({this, &BossIntroPanel::BossEvents_OnFirstGrindStarted});
}

void BossIntroPanel::OnDestroy() {
    if (Engine::CanvasGroup* card = canvasGroup.Get()) {
        Engine::Tweens::Kill(card);
    }
}

void BossIntroPanel::BossEvents_OnFirstGrindStarted() {
    Engine::CanvasGroup* card = canvasGroup.Get();
    const auto bossData = ActiveBossLevelData(*levelService);
    if (card == nullptr || bossData == nullptr) {
        return;
    }
    const auto bossType = bossData->GetBossTargetType();
    if (Engine::Text* title = titleLabel.Get()) {
        title->text = Modes::Boss::BossTitles::Get(bossType);
    }
    if (Engine::Image* image = bossImage.Get()) {
        image->SetSprite(assetServices->Boss()->LoadIntroIcon(bossType));
        image->SetNativeSize();
    }

    // An intro still running is stopped before the reset below, or its tweens would go on changing
    // the same alpha and scales.
    Engine::Tweens::Kill(card);
    card->gameObject()->SetActive(true);
    card->alpha = 0.0F;
    // The zero scales keep these parts unseen while the card fades in, until their own step of the
    // sequence.
    SetScale(alertSignAnchor.Get(), 0.0F);
    SetScale(alertTextAnchor.Get(), 0.0F);
    SetScale(bossImage.Get(), 0.0F);
    if (Engine::ParticleSystem* particles = backParticleSystem.Get()) {
        particles->Play();
    }

    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.SetId(card);
    sequence.Append(Engine::Tweens::Fade(card, 1.0F, FadeDuration));
    // Becomes true once a tween has opened the shared pop step. The first one must be appended, to
    // start after the fade, and the later ones joined, to start with it. If the sign is missing,
    // the alert text opens the step instead.
    bool joined = false;
    const auto together = [&sequence, &joined](const Engine::Tween& tween) {
        if (joined) {
            sequence.Join(tween);
        } else {
            sequence.Append(tween);
            joined = true;
        }
    };
    for (Engine::RectTransform* anchor : {alertSignAnchor.Get(), alertTextAnchor.Get()}) {
        if (anchor != nullptr) {
            together(Engine::Tweens::Scale(anchor->transform(), 1.0F, PopDuration).SetEase(Engine::Ease::OutBack));
        }
    }
    if (Engine::Text* title = titleLabel.Get()) {
        together(Engine::Tweens::MoveLocal(title->transform(), Engine::Vector3(0.0F, 0.0F, 0.0F), PopDuration)
                     .SetEase(Engine::Ease::OutBack));
    }
    // With sign, text and title all missing, an empty interval fills the step, so the picture
    // still starts at 0.4 s.
    if (!joined) {
        sequence.AppendInterval(PopDuration);
    }
    if (Engine::Image* image = bossImage.Get()) {
        // The callbacks hold a Ref and look the object up when they run, so one destroyed in the
        // meantime is skipped.
        const Engine::Ref<Engine::Image> handle(image);
        // The picture stays at zero until its turn, then jumps to 0.2 and grows from there.
        sequence.AppendCallback([handle] { SetScale(handle.Get(), ImageStartScale); });
        sequence.Append(Engine::Tweens::Scale(image->transform(), 1.0F, PopDuration).SetEase(Engine::Ease::OutBack));
    } else {
        // Keeps the timing the same without a picture: the hold runs from 0.6 s to 2.6 s either
        // way.
        sequence.AppendInterval(PopDuration);
    }
    sequence.AppendInterval(HoldDuration);
    const Engine::Ref<Engine::ParticleSystem> particles = backParticleSystem;
    sequence.AppendCallback([particles] {
        if (Engine::ParticleSystem* live = particles.Get()) {
            live->Stop();
        }
    });
    sequence.Append(Engine::Tweens::Fade(card, 0.0F, FadeDuration));
    const Engine::Ref<Engine::CanvasGroup> handle(card);
    sequence.AppendCallback([handle] {
        if (Engine::CanvasGroup* live = handle.Get()) {
            live->gameObject()->SetActive(false);
        }
    });
}

} // namespace Brindle::Gui
