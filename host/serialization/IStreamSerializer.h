#pragma once
// IStreamSerializer: a serializer of values to and from byte streams.

#include "host/io/Stream.h"
#include "host/serialization/ISerializer.h"

#include <memory>

namespace Modules::Zellum::Storage {

class IStreamSerializer : public virtual ISerializer {
public:
    // Writes `value` into the writable `stream`.
    virtual void Serialize(Io::Stream& stream, const Runtime::Object& value) = 0;
    // Reads a value of `type` from the readable `stream`.
    virtual std::shared_ptr<Runtime::Object> Deserialize(Io::Stream& stream, const Runtime::TypeInfo& type) = 0;
};
BRINDLE_TYPE(IStreamSerializer, "Modules.Zellum.Storage", "IStreamSerializer", Interface, Bases<ISerializer>);

} // namespace Modules::Zellum::Storage
