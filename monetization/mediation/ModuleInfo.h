#pragma once
// ModuleInfo (QxMoPubSettings::ModuleInfo): one configured ad format of the mediation SDK, the format and its ad
// unit id. Entries are shared objects: the settings asset's list, the run-time list made from the remote keys and
// every MoPubSettings snapshot hold the same entries, so a changed moduleId is seen through all of them.
//
// Thread: the main thread.

#include "framework/runtime/abstraction/AdModule.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>

namespace Modules::MoPub {

class ModuleInfo {
public:
    General::Abstraction::AdModule module = General::Abstraction::AdModule::None;
    std::string moduleId;

    ModuleInfo() = default;
    ModuleInfo(General::Abstraction::AdModule adModule, std::string moduleIdentifier)
        : module(adModule), moduleId(std::move(moduleIdentifier)) {}

    BRINDLE_FIELDS(ModuleInfo, BRINDLE_FIELD(module), BRINDLE_FIELD(moduleId))
};
BRINDLE_TYPE(ModuleInfo, "Modules.MoPub", "ModuleInfo");

} // namespace Modules::MoPub
