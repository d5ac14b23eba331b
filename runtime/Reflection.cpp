/*
 * Fails table construction when one inheritance level repeats a field name.
 */
#include "runtime/Reflection.h"

namespace Runtime::Detail {

// A derived field hiding a base field has another level, so it never gets here.
void ThrowDuplicateField(const TypeInfo& record, std::string_view name) {
    throw InvalidOperationError("The record " + record.FullName() + " lists the field '" + std::string(name) +
                                "' twice.");
}

} // namespace Runtime::Detail
