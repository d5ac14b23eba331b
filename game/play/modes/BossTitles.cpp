/*
 * Looks up a boss's title in one fixed table keyed by target type, and raises an error for a type
 * outside that table instead of returning an empty title.
 */
#include "game/play/modes/BossTitles.h"

#include "runtime/Errors.h"

namespace Brindle::Modes::Boss {

using ShootingGallery::Targets::TargetType;

const std::map<TargetType, std::string>& BossTitles::Titles() {
    // The function-local static is built once, at the first call, so the returned references stay
    // valid while the program runs.
    static const std::map<TargetType, std::string> titles{
        {TargetType::Boss_Phone, "Phone"}, {TargetType::Boss_Diamond, "Diamond"}, {TargetType::Boss_Safe, "Safe"}};
    return titles;
}

const std::string& BossTitles::Get(TargetType targetType) {
    const auto found = Titles().find(targetType);
    if (found == Titles().end()) {
        throw Runtime::KeyNotFoundError("The given key '" + std::to_string(static_cast<int>(targetType)) +
                                        "' was not present in the dictionary.");
    }
    return found->second;
}

} // namespace Brindle::Modes::Boss
