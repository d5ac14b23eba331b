#pragma once
// ICrossPromo: the cross-promotion interstitial module of an ad provider (no provider of this game has one).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class ICrossPromo : public virtual Runtime::Object {
public:
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;
};
BRINDLE_TYPE(ICrossPromo, "Modules.Advertising", "ICrossPromo", Interface);

} // namespace Modules::Advertising
