#pragma once
// JsonConverter: how one type is written to and read from JSON when the default form does not fit (the host's
// colour converter, for instance). A converter joins a serializer through JsonSettings::converters and then
// handles every value of its type, wherever it appears: a field, an element, a map value, the root.
//
// JsonConverterOf<T> is the typed base most converters derive from: it answers for exactly T and hands the
// value over typed. A converter's Read reports bad input by throwing; the serializer turns any Runtime::Error
// it throws into a Runtime::FormatError that names the member ("palette.tint: ..."), so a converter needs no
// path of its own.
//
// Thread safety: converters are shared by serializers and called from any thread: they must not change.

#include "engine/json/JsonValue.h"
#include "runtime/TypeInfo.h"

namespace Engine::Json {

class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual bool CanConvert(const Runtime::TypeInfo& type) const = 0;
    // `value` points at an object of a type CanConvert accepted.
    virtual JsonValue WriteJson(const void* value, const Runtime::TypeInfo& type) const = 0;
    // Fills the object `value` points at (it holds the current or a default value) from the JSON.
    virtual void ReadJson(const JsonValue& json, void* value, const Runtime::TypeInfo& type) const = 0;

protected:
    JsonConverter() = default;
    JsonConverter(const JsonConverter&) = default;
    JsonConverter& operator=(const JsonConverter&) = default;
};

template <class T> class JsonConverterOf : public JsonConverter {
public:
    bool CanConvert(const Runtime::TypeInfo& type) const final { return &type == &Runtime::TypeOf<T>(); }
    JsonValue WriteJson(const void* value, const Runtime::TypeInfo& /*type*/) const final {
        return Write(*static_cast<const T*>(value));
    }
    void ReadJson(const JsonValue& json, void* value, const Runtime::TypeInfo& /*type*/) const final {
        T& target = *static_cast<T*>(value);
        target = Read(json, target);
    }

    virtual JsonValue Write(const T& value) const = 0;
    // The value read; `existing` is what the target holds now.
    virtual T Read(const JsonValue& json, const T& existing) const = 0;
};

} // namespace Engine::Json
