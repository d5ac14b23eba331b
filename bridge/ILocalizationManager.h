#pragma once
// ILocalizationManager: what the system pop-ups ask of a localization manager: the localized text of a source
// text, or the source itself. Nothing in the system implements it.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>

class ILocalizationManager : public virtual Runtime::Object {
public:
    virtual std::string LocalizedStringOrSource(const std::string& source) = 0;
};
BRINDLE_TYPE(ILocalizationManager, "", "ILocalizationManager", Interface);
