#pragma once
// NoInternetPopup: the pop-up that says a rewarded video could not be had without a connection. It only writes
// its type (NoInternet) when it wakes; its template carries the message and the close buttons (PopupBase).
//
// Thread: the main thread only.

#include "game/services/screens/PopupBase.h"

namespace Brindle::Gui {

class NoInternetPopup final : public Gx::Gui::PopupBase {
public:
    BRINDLE_OBJECT(NoInternetPopup)

protected:
    void Awake() override;

    BRINDLE_DERIVED_FIELDS(NoInternetPopup, Gx::Gui::PopupBase)
};
BRINDLE_TYPE(NoInternetPopup, "Brindle.Gui", "NoInternetPopup", Bases<Gx::Gui::PopupBase>);

} // namespace Brindle::Gui
