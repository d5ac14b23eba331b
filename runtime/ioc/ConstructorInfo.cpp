/*
 * Renders a constructor's signature from its recorded type identities, without calling it.
 */
#include "runtime/ioc/ConstructorInfo.h"

#include "runtime/ioc/TypeNameFormatter.h"

namespace IocCore {

std::string ConstructorInfo::ToString() const {
    std::string text = TypeNameFormatter::GetTypeDisplayName(*declaringType_, false);
    text += '(';
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        // Full names here, unlike the class's short one, tell same-named parameter types apart.
        text += TypeNameFormatter::GetTypeDisplayName(*parameters_[i].Type);
    }
    text += ')';
    return text;
}

} // namespace IocCore
