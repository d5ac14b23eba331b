#pragma once
// The root of the objects whose run-time type the system names (services, records, components).
//
// Runtime::Object gives every such object GetType(), the unique TypeInfo of the class it was created as, and
// ToString(), which by default is that type's full name. Every concrete class says which type it is with
// BRINDLE_OBJECT(Class) in the public part of its body; GetType() is pure here, so a class that derives from Object
// directly and forgets it cannot be instantiated. A class deriving from another concrete class must declare it as
// well, or it reports its base's type.
//
// Interfaces that derive from Object should do so virtually (`class IFoo : public virtual Runtime::Object`), so that
// a class implementing several of them has a single Object.
//
// Thread safety: GetType() may be called from any thread.

#include "runtime/TypeInfo.h"

#include <string>

namespace Runtime {

class Object {
public:
    virtual ~Object() = default;

    // The type of the most derived class that declares BRINDLE_OBJECT.
    virtual const TypeInfo& GetType() const = 0;
    virtual std::string ToString() const;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object(Object&&) = default;
    Object& operator=(const Object&) = default;
    Object& operator=(Object&&) = default;
};

} // namespace Runtime

#define BRINDLE_OBJECT(Type)                                                                                           \
    const ::Runtime::TypeInfo& GetType() const override {                                                              \
        return ::Runtime::TypeOf<Type>();                                                                              \
    }
