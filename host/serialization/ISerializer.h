#pragma once
// ISerializer: the common base of the two serializer forms, IStreamSerializer (bytes) and IStringSerializer (text).
// A serializer may implement one form or both. Values are objects of a type registered with
// Serialization::SerializableTypes (the data sources register their model types themselves).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::Zellum::Storage {

class ISerializer : public virtual Runtime::Object {};
BRINDLE_TYPE(ISerializer, "Modules.Zellum.Storage", "ISerializer", Interface);

} // namespace Modules::Zellum::Storage
