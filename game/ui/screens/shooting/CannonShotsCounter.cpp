/*
 * Polls a count every frame and rewrites a label when the count changes, with a short scale bump.
 * Awake settles the source, the resting scale and the random seed, then shows the first number
 * without animation. Both Awake and Update go through Show, which stores the amount that Update
 * compares against.
 */
#include "game/ui/screens/shooting/CannonShotsCounter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/play/modes/BossModeController.h"
#include "game/services/ServicesHub.h"
#include "game/ui/money/MoneyFormat.h"

#include <chrono>

BRINDLE_COMPONENT(Brindle::Gui::CannonShotsCounter);

namespace Brindle::Gui {

void CannonShotsCounter::Awake() {
    if (!countSource) {
        // The boss mode controller stands on the level's root only on boss levels.
        const auto* level =
            dynamic_cast<const Engine::Component*>(Gx::Services::ServicesHub::Instance().LevelService()->ActiveLevel());
        // The controller is looked up once, here, and kept as a handle; if it is gone later, the
        // source gives no count.
        const Engine::Ref<Modes::Boss::BossModeController> boss(
            level != nullptr ? level->GetComponent<Modes::Boss::BossModeController>() : nullptr);
        countSource = [boss]() -> std::optional<std::int32_t> {
            const Modes::Boss::BossModeController* controller = boss.Get();
            return controller != nullptr ? std::optional<std::int32_t>(controller->GetCountUnusedGrindables())
                                         : std::nullopt;
        };
    }
    const std::optional<std::int32_t> count = countSource ? countSource() : std::nullopt;
    if (!count) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    // Taken before the first Show, which writes this value back to the transform.
    initialLocalScale = transform()->localScale();
    random.seed(
        static_cast<std::mt19937::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    Show(*count, false);
}

void CannonShotsCounter::Update() {
    const std::optional<std::int32_t> count = countSource ? countSource() : std::nullopt;
    // A count that disappears later leaves the last number on the label.
    if (!count || *count == savedAmount) {
        return;
    }
    Show(*count, true);
    // The object is hidden at once, without waiting for the bump that Show has just started.
    if (*count == 0) {
        gameObject()->SetActive(false);
    }
}

void CannonShotsCounter::OnDestroy() {
    Engine::Tweens::Kill(this, false);
}

void CannonShotsCounter::Show(std::int32_t amount, bool animated) {
    Engine::Tweens::Kill(this, false);
    savedAmount = amount;
    Engine::Transform* node = transform();
    node->SetLocalScale(initialLocalScale);
    // The writer may run after Show has returned, so it holds copies of the label's handle and the
    // amount.
    const Engine::Ref<Engine::Text> label = amountLabel;
    const auto write = [label, amount] {
        if (Engine::Text* text = label.Get()) {
            text->text = Gx::Gui::MoneyFormat::GetString(amount);
        }
    };
    if (!animated) {
        write();
        return;
    }
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // k lies between 0.4 and 1 and scales both size and duration. For r = 0.5, k is 0.7: a resting
    // scale of 1 grows to 1.196 wide and 1.098 high in 0.126 s, then returns in 0.063 s.
    const float k = 0.4F + 0.6F * static_cast<float>(r);
    const Engine::Vector3 bumped(initialLocalScale.x + 0.28F * k, initialLocalScale.y + 0.14F * k, initialLocalScale.z);
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.SetId(this);
    sequence.Append(Engine::Tweens::Scale(node, bumped, 0.18F * k).SetEase(Engine::Ease::OutQuint));
    // Placed between the two tweens, so the old number stays on the label while the counter grows.
    sequence.AppendCallback(write);
    sequence.Append(Engine::Tweens::Scale(node, initialLocalScale, 0.09F * k).SetEase(Engine::Ease::InQuint));
}

} // namespace Brindle::Gui
