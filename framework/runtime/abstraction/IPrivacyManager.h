#pragma once
// IPrivacyManager: the player's privacy choices. Nothing in this game implements it, so the service locator
// never finds one and every sub-service is started with the player's consent.

#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::General::Abstraction {

class IPrivacyManager : public virtual Runtime::Object {
public:
    using TermsAndPolicyCallback = Runtime::Delegate<void(bool, const std::string&)>;

    virtual bool IsPrivacyButtonAvailable() const = 0;
    virtual bool WasPersonalDataDeleted() const = 0;
    virtual void SetWasPersonalDataDeleted(bool value) = 0;
    virtual void GetTermsAndPolicyURI(TermsAndPolicyCallback callback) = 0;
};
BRINDLE_TYPE(IPrivacyManager, "Modules.General.Abstraction", "IPrivacyManager", Interface);

} // namespace Modules::General::Abstraction
