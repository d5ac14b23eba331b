/*
 * Keeps a money label in step with the balance by polling it. Update hands each change to
 * TakeOver, which either flies coins first or goes straight to Count, and Count builds the one
 * sequence that moves the number and bumps the scale. `savedAmount` is the balance already taken
 * over, not the number on screen, and `pendingCount` remembers a count that still waits for its
 * coins. The tween sequence carries this object as its id, which is how it is found and killed.
 */
#include "game/ui/money/AutomaticMoneyCounter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/services/ServicesHub.h"
#include "game/ui/money/MoneyFormat.h"

#include <chrono>

BRINDLE_COMPONENT(Gx::Gui::AutomaticMoneyCounter);

namespace Gx::Gui {

void AutomaticMoneyCounter::Awake() {
    currencyService = Gx::Services::ServicesHub::Instance().CurrencyService();
    // Not animated, so Count, which needs the scale and the generator set up below, is not
    // reached.
    TakeOver(currencyService->GetMoney(), false);
    initialLocalScale = transform()->localScale();
    random.seed(
        static_cast<std::mt19937::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void AutomaticMoneyCounter::Update() {
    if (pendingCount) {
        const CoinsFlightController* flight = flightController.Get();
        // The normal end of a flight clears `pendingCount` through Count, so this branch does not
        // run the same count twice.
        if (flight == nullptr || !flight->IsAnimating()) {
            const auto [from, to] = *pendingCount;
            Count(from, to);
        }
    }
    const std::int32_t money = currencyService->GetMoney();
    if (money != savedAmount) {
        TakeOver(money, true);
    }
}

void AutomaticMoneyCounter::OnDestroy() {
    Engine::Tweens::Kill(this, false);
}

bool AutomaticMoneyCounter::IsAnimating() const {
    if (Engine::Tweens::IsTweening(this) || pendingCount) {
        return true;
    }
    const CoinsFlightController* flight = flightController.Get();
    return flight != nullptr && flight->IsAnimating();
}

void AutomaticMoneyCounter::Show(std::int32_t amount) {
    if (Engine::Text* label = moneyLabel.Get()) {
        label->text = MoneyFormat::GetString(amount);
    }
}

void AutomaticMoneyCounter::TakeOver(std::int32_t amount, bool animated) {
    Engine::Tweens::Kill(this, false);
    // A new count starts from the last balance taken over, not from the number shown: if 100 to
    // 200 is interrupted at 150 by a balance of 250, the label goes on from 200 to 250.
    const std::int32_t old = savedAmount;
    if (!animated) {
        Show(amount);
    } else if (CoinsFlightController* flight = flightController.Get();
               old < amount && flight != nullptr && flyAnimationRoot) {
        // Set before the flight is started, because ProcessCoinsAnimation calls back at once when
        // it has nothing to fly. Count then clears it; set afterwards, it would make Update count
        // a second time.
        pendingCount = std::pair{old, amount};
        const Engine::Ref<AutomaticMoneyCounter> self(this);
        flight->ProcessCoinsAnimation(flyAnimationRoot.Get(), [self, old, amount] {
            // The counter may have gone while the coins flew.
            if (AutomaticMoneyCounter* counter = self.Get()) {
                counter->Count(old, amount);
            }
        });
    } else {
        Count(old, amount);
    }
    // Taken now and not at the end of the count; otherwise Update would see the same difference in
    // the next frame and start over.
    savedAmount = amount;
}

void AutomaticMoneyCounter::Count(std::int32_t from, std::int32_t to) {
    pendingCount.reset();
    Engine::Tweens::Kill(this, false);
    // Shared by the getter and the setter, which both outlive this call.
    auto current = std::make_shared<int>(from);
    const Engine::Ref<AutomaticMoneyCounter> self(this);
    Engine::Tween value = Engine::Tweens::To([current] { return *current; },
                                             [current, self](int shown) {
                                                 *current = shown;
                                                 if (AutomaticMoneyCounter* counter = self.Get()) {
                                                     counter->Show(shown);
                                                 }
                                             },
                                             to, 1.0F)
                              .SetEase(Engine::Ease::Linear);
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // With r = 0.5, k is 0.7: the scale grows by 0.196 in x and 0.098 in y over 0.126 s and
    // returns in 0.063 s.
    const float k = 0.4F + 0.6F * static_cast<float>(r);
    Engine::Transform* node = transform();
    // A killed count may have left the scale in mid-bump; starting from the initial one keeps
    // bumps from adding up.
    node->SetLocalScale(initialLocalScale);
    const Engine::Vector3 bumped(initialLocalScale.x + 0.28F * k, initialLocalScale.y + 0.14F * k, initialLocalScale.z);
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.SetId(this);
    sequence.Append(Engine::Tweens::Scale(node, bumped, 0.18F * k).SetEase(Engine::Ease::OutQuint));
    sequence.Append(Engine::Tweens::Scale(node, initialLocalScale, 0.09F * k).SetEase(Engine::Ease::InQuint));
    // Runs alongside the bump. The bump takes at most 0.27 s, so this 1 s tween sets the
    // sequence's length, and the callback appended after it fires when the number has arrived.
    sequence.Insert(0.0F, value);
    sequence.AppendCallback([self] {
        if (AutomaticMoneyCounter* counter = self.Get()) {
            counter->animationFinished.Invoke(*counter);
        }
    });
}

} // namespace Gx::Gui
