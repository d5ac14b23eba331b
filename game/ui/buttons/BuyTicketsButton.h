#pragma once
// BuyTicketsButton (namespace Gx::Gui): a price button. AddListener and RemoveListener reach the pay button's
// click; SetCounter writes the price text to every label of `counterLabels`; SetVisual(true) shows the active
// look and hides the inactive one, false the other way round.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "runtime/Delegate.h"
#include "runtime/Reflection.h"

#include <string>
#include <vector>

namespace Gx::Gui {

class BuyTicketsButton final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BuyTicketsButton)
    using ClickCallback = Runtime::Delegate<void()>;

    void AddListener(ClickCallback callback);
    void RemoveListener(const ClickCallback& callback);
    void SetCounter(const std::string& count);
    void SetVisual(bool isActive);

    Engine::Ref<Engine::Button> payButton;
    std::vector<Engine::Ref<Engine::Text>> counterLabels;
    Engine::Ref<Engine::GameObject> activeVisual;
    Engine::Ref<Engine::GameObject> inactiveVisual;

    BRINDLE_FIELDS(BuyTicketsButton, BRINDLE_FIELD(payButton), BRINDLE_FIELD(counterLabels),
                   BRINDLE_FIELD(activeVisual), BRINDLE_FIELD(inactiveVisual))
};
BRINDLE_TYPE(BuyTicketsButton, "Gx.Gui", "BuyTicketsButton", Bases<Engine::Behaviour>);

} // namespace Gx::Gui
