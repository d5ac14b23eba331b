#pragma once
// IStringSerializer: a serializer of values to and from text.

#include "host/serialization/ISerializer.h"

#include <memory>
#include <string>

namespace Modules::Zellum::Storage {

class IStringSerializer : public virtual ISerializer {
public:
    virtual std::string Serialize(const Runtime::Object& value) = 0;
    virtual std::shared_ptr<Runtime::Object> Deserialize(const std::string& text, const Runtime::TypeInfo& type) = 0;
};
BRINDLE_TYPE(IStringSerializer, "Modules.Zellum.Storage", "IStringSerializer", Interface, Bases<ISerializer>);

} // namespace Modules::Zellum::Storage
