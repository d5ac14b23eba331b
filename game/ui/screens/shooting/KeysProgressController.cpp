/*
 * Shows the held keys as lit icons and carries each key won from a destroyed target into the row.
 * The destroy event leads to StartFlight, whose sequence ends by calling FlyToIcon, whose sequence
 * in turn ends in Arrive. A shared Flight object passes through these stages, while the key count
 * is never stored here but read again from the currency service whenever icons are lit or a
 * landing place is chosen. Awake has to run before the row is enabled, because lighting and
 * subscribing use the services it fetches.
 */
#include "game/ui/screens/shooting/KeysProgressController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/play/GameManager.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/ServicesHub.h"
#include "game/ui/screens/shooting/KeyContainer.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cstddef>

BRINDLE_COMPONENT(Brindle::Gui::KeysProgressController);

namespace Brindle::Gui {

using Services::Events::GameEvent;
using Services::Events::ShootGrindableHitInfo;

void KeysProgressController::Awake() {
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    currencyService = hub.CurrencyService();
    gameEventService = hub.GameEventService();
}

void KeysProgressController::OnEnable() {
    // Lighting on each enable picks up keys gained or spent while the row was not listening.
    LightIcons();
    subscriptions.Add(
        gameEventService->GetShootEvents().TargetDestroyed,
        GameEvent<const ShootGrindableHitInfo&>::Handler(this, &KeysProgressController::ShootEvents_OnTargetDestroyed));
}

void KeysProgressController::OnDisable() {
    // Only the subscription ends here. Flights already started keep their tweens, which are killed
    // in OnDestroy.
    subscriptions.Clear();
}

void KeysProgressController::OnDestroy() {
    subscriptions.Clear();
    Engine::Tweens::Kill(this, true);
}

void KeysProgressController::LightIcons() {
    const int keys = currencyService->GetKeys();
    for (std::size_t index = 0; index < uiKeys.size(); ++index) {
        // An empty slot is skipped but still uses up its index, so the other icons keep their
        // thresholds. With three icons and 2 keys, icons 0 and 1 are active and icon 2 is not.
        if (Engine::Transform* icon = uiKeys[index].Get()) {
            icon->gameObject()->SetActive(static_cast<int>(index) < keys);
        }
    }
}

Engine::Transform* KeysProgressController::CurrentIcon() const {
    // The size is cast to int so that both arguments of std::min have one type. With three icons,
    // 2 keys select index 1 and 5 keys select index 2. A count of 0 or less returns before the
    // subtraction could wrap around as an unsigned index.
    const int count = std::min(currencyService->GetKeys(), static_cast<int>(uiKeys.size()));
    return count <= 0 ? nullptr : uiKeys[static_cast<std::size_t>(count - 1)].Get();
}

void KeysProgressController::ShootEvents_OnTargetDestroyed(const ShootGrindableHitInfo& info) {
    const ShootingGallery::Targets::TargetDef* target = info.TargetDef.Get();
    // Targets without a key reward are normal and end here quietly; past this point a missing
    // container or key is a content error and throws.
    if (target == nullptr || target->KeysReward() <= 0) {
        return;
    }
    const KeyContainer* container = target->GetComponent<KeyContainer>();
    if (container == nullptr || container->Key() == nullptr) {
        throw Runtime::InvalidOperationError("A target that carries a key has no KeyContainer with its key.");
    }
    StartFlight(*container->Key(), container->KeyVfx());
}

void KeysProgressController::StartFlight(Engine::Transform& key, Engine::ParticleSystem* keyVfx) {
    // The flight's own objects, shared by its steps only.
    auto flight = std::make_shared<Flight>(
        Flight{Engine::Ref<Engine::Transform>(&key), Engine::Ref<Engine::ParticleSystem>(keyVfx)});
    // The callbacks hold this reference instead of a bare this, and look the row up when they run,
    // so a row that is gone by then is skipped.
    const Engine::Ref<KeysProgressController> self(this);
    Engine::Sequence intro = Engine::Tweens::CreateSequence();
    intro.SetId(this);
    intro.Append(Engine::Tweens::Move(&key, key.position() + Engine::Vector3(0.0F, 3.1F, 5.0F), IntroMoveDuration)
                     .SetEase(Engine::Ease::InCubic));
    // Join runs the turn alongside the move, whereas Append would start it after the move had
    // ended.
    intro.Join(Engine::Tweens::RotateLocal(&key, Engine::Quaternion::identity, IntroMoveDuration)
                   .SetEase(Engine::Ease::InCubic));
    intro.AppendCallback([flight] {
        if (Engine::ParticleSystem* vfx = flight->keyVfx.Get()) {
            vfx->Play();
        }
    });
    intro.Append(Engine::Tweens::Scale(&key, 0.5F, IntroTurnDuration).SetEase(Engine::Ease::InCubic));
    intro.Join(Engine::Tweens::RotateLocal(&key, Engine::Vector3(0.0F, 360.0F, 0.0F), IntroTurnDuration,
                                           Engine::RotateMode::FullTurn)
                   .SetEase(Engine::Ease::InCubic));
    // The second stage is built only now, 1.5 s into the flight, because its destination depends
    // on where the icon and both cameras are at that moment.
    intro.AppendCallback([self, flight] {
        if (KeysProgressController* row = self.Get()) {
            row->FlyToIcon(flight);
        }
    });
}

void KeysProgressController::FlyToIcon(const std::shared_ptr<Flight>& flight) {
    Engine::Transform* key = flight->key.Get();
    // With no object left to move, the last stage is skipped, but Arrive still runs so that the
    // icons get refreshed.
    if (key == nullptr) {
        Arrive(flight);
        return;
    }
    // The key's own position is the fallback: without an icon or either camera, the key shrinks
    // and turns where it is.
    Engine::Vector3 destination = key->position();
    const Game::GameManager* manager = Game::GameManager::InstanceIfExist();
    const Engine::Camera* guiCamera = manager != nullptr ? manager->GuiCamera() : nullptr;
    const Engine::Camera* gameCamera = manager != nullptr ? manager->GameCamera() : nullptr;
    if (const Engine::Transform* icon = CurrentIcon();
        icon != nullptr && guiCamera != nullptr && gameCamera != nullptr) {
        // The icon and the key are viewed by different cameras, so the icon's world position
        // cannot be used directly. Viewport coordinates are the common ground between the two.
        destination = gameCamera->ViewportToWorldPoint(guiCamera->WorldToViewportPoint(icon->position()));
    }
    const Engine::Ref<KeysProgressController> self(this);
    Engine::Sequence arrival = Engine::Tweens::CreateSequence();
    arrival.SetId(this);
    arrival.Append(Engine::Tweens::Scale(key, 0.0F, ArrivalDuration));
    arrival.Join(Engine::Tweens::RotateLocal(key, Engine::Vector3(0.0F, 180.0F, 0.0F), ArrivalDuration,
                                             Engine::RotateMode::FullTurn));
    arrival.Join(Engine::Tweens::Move(key, destination, ArrivalDuration));
    arrival.AppendCallback([self, flight] {
        if (KeysProgressController* row = self.Get()) {
            row->Arrive(flight);
        }
    });
}

void KeysProgressController::Arrive(const std::shared_ptr<Flight>& flight) {
    if (Engine::Transform* key = flight->key.Get()) {
        Engine::Object::Destroy(key->gameObject());
    }
    // Lighting comes before the bounce so that the icon about to bounce is already active.
    LightIcons();
    Engine::Transform* icon = CurrentIcon();
    if (icon == nullptr) {
        return;
    }
    const Engine::Vector3 rest = transform()->localScale();
    Engine::Tweens::Kill(icon);
    // Setting the scale before the new tween makes it start from the rest size and not from a
    // half-grown one.
    icon->SetLocalScale(rest);
    // Two Yoyo loops play the tween out and back, so each leg gets half the duration. With the
    // default values and a row scale of 1, the icon goes from 1 to 1.1 in 0.5 s and back in
    // another 0.5 s.
    Engine::Tweens::Scale(icon, rest * targetBounceScale, bounceDuration / 2.0F)
        .SetEase(bounceCurve)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetId(this);
}

} // namespace Brindle::Gui
