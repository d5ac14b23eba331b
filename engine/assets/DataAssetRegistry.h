#pragma once
// DataAssetRegistry: the data asset types (ScriptableObject.h) that files can name, by full or short type name,
// with what it takes to create one and read its fields.
//
// A type registers with BRINDLE_DATA_ASSET(Type) at namespace scope in the type's .cpp file (registering again
// changes nothing), or DataAssetRegistry::Register<Type>(). It needs BRINDLE_OBJECT, a registered type identity
// (BRINDLE_TYPE), a field table and a default constructor. As with components, the registration instantiates
// the content readers and this header brings the JSON reader with it: include it from .cpp files only (the
// macro refuses to compile in a header). The note on static libraries in ComponentRegistry.h applies here too.
//
// Thread: registration during static initialisation or on the main thread; lookups on the main thread.

#include "engine/assets/ContentReader.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/detail/ContentCodec.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

class DataAssetType {
public:
    using CreateFunction = std::shared_ptr<ScriptableObject> (*)();
    using ReadFunction = void (*)(ScriptableObject& target, const nlohmann::json& fields, ContentReader& reader);

    DataAssetType(const Runtime::TypeInfo& type, std::type_index cppType, CreateFunction create, ReadFunction read);

    const Runtime::TypeInfo& type() const noexcept { return *type_; }
    std::type_index cppType() const noexcept { return cppType_; }
    const std::string& fullName() const noexcept { return fullName_; }
    const std::string& shortName() const noexcept { return shortName_; }

    // A new instance with the code's defaults.
    std::shared_ptr<ScriptableObject> Create() const { return create_(); }
    // Reads field values into an instance of this type; Runtime::FormatError through the reader.
    void ReadFields(ScriptableObject& target, const nlohmann::json& fields, ContentReader& reader) const {
        read_(target, fields, reader);
    }

private:
    const Runtime::TypeInfo* type_;
    std::type_index cppType_;
    std::string fullName_;
    std::string shortName_;
    CreateFunction create_;
    ReadFunction read_;
};

class DataAssetRegistry {
public:
    template <class T> static const DataAssetType& Register() {
        static_assert(std::is_base_of_v<ScriptableObject, T>, "BRINDLE_DATA_ASSET registers ScriptableObject types");
        static_assert(Runtime::Detail::HasFieldTable<T>,
                      "a data asset declares its stored fields: BRINDLE_FIELDS(Type, ...)");
        static const DataAssetType& registered = Add(DataAssetType(
            Runtime::TypeOf<T>(), std::type_index(typeid(T)),
            []() -> std::shared_ptr<ScriptableObject> { return std::make_shared<T>(); },
            [](ScriptableObject& target, const nlohmann::json& fields, ContentReader& reader) {
                Content::ReadRecord(fields, dynamic_cast<T&>(target), reader);
            }));
        return registered;
    }

    // A full name first, else the one registered type with that short name; nullptr when there is none or the
    // short name is ambiguous.
    static const DataAssetType* Find(std::string_view name);
    static const DataAssetType* Find(const std::type_info& type);
    static std::vector<std::string> Candidates(std::string_view shortName);

private:
    static const DataAssetType& Add(const DataAssetType& type);
};

} // namespace Engine

#define BRINDLE_DETAIL_DATA_ASSET_CONCAT2(a, b) a##b
#define BRINDLE_DETAIL_DATA_ASSET_CONCAT(a, b) BRINDLE_DETAIL_DATA_ASSET_CONCAT2(a, b)

// Registers a data asset type so that files can name it; at namespace scope in the type's .cpp file.
#define BRINDLE_DATA_ASSET(Type)                                                                                       \
    static_assert(__INCLUDE_LEVEL__ == 0, "BRINDLE_DATA_ASSET belongs in a .cpp file, not in a header "                \
                                          "(engine/assets/DataAssetRegistry.h)");                                      \
    [[maybe_unused]] static const ::Engine::DataAssetType& BRINDLE_DETAIL_DATA_ASSET_CONCAT(                           \
        brindleDataAsset_, __COUNTER__) = ::Engine::DataAssetRegistry::Register<Type>()
