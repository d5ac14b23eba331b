#pragma once
// ConstructorTable: the public constructors of implementation types (ConstructorInfo.h), by type identity.
//
// A type's list is recorded the first time C++ code registers it through a typed path (ServiceDescriptor<T>,
// the Add...Service<TImplementation, TAbstraction> forms, the fluent SetImplementationType<T>() and
// CreateService<T>). A type that is only ever registered by its type identity (ServiceDescriptor<> with a
// TypeInfo, SetImplementationType(type)) must be recorded once with Register<T>() before it is resolved; until
// then the container sees no public constructor for it.
//
// Thread safety: any thread. Lists are never removed, so references to them stay valid.

#include "runtime/TypeInfo.h"
#include "runtime/ioc/ConstructorInfo.h"

#include <vector>

namespace IocCore {

class ConstructorTable {
public:
    ConstructorTable() = delete;

    // Records T's constructors (once) and returns them.
    template <class T> static const std::vector<ConstructorInfo>& Register() {
        static const std::vector<ConstructorInfo>& list = Store(Runtime::TypeOf<T>(), ConstructorInfo::ListOf<T>());
        return list;
    }

    // The recorded constructors of `type`, or nullptr when none were recorded.
    static const std::vector<ConstructorInfo>* Find(const Runtime::TypeInfo& type);

private:
    // Keeps the first list recorded for `type` and returns it.
    static const std::vector<ConstructorInfo>& Store(const Runtime::TypeInfo& type, std::vector<ConstructorInfo> list);
};

} // namespace IocCore
