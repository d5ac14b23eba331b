#pragma once
// JavaClass: a class of the simulated Java side, found by its dotted name ("org.zellum.foundation.storage.
// StorageService") and answering static method calls with an ordered argument array and a typed result. The
// in-house plug-in's classes are C++ objects deriving from it, registered once under their Java names (Register,
// usually from a static object in their own .cpp file), and scriptable from tests through their own members.
//
// ForName gives the class's handle, made once and never released, or fails as a failed native lookup does, with
// JavaError "java.lang.ClassNotFoundException: <name>". CallStatic runs a static method; a method the class does
// not have, or not with these arguments, fails with JavaError "java.lang.NoSuchMethodError: <class>.<method>(<n>
// arguments)"; an error the method raises reaches the caller as it was, as a Java exception reaches native code.
//
// Thread safety: Register and ForName may be called from any thread (one lock guards the registry). A class's
// methods run on the calling thread, so a class that keeps state guards it itself.

#include "platform/java/JavaValue.h"
#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Java {

// The failure of a call into the Java side: a missing class or method, or an exception of the Java code.
class JavaError : public Runtime::Error {
public:
    using Runtime::Error::Error;
    std::string_view KindName() const noexcept override { return "JavaError"; }
};

class JavaClass : public virtual Runtime::Object {
public:
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;
    ~JavaClass() override = default;

    const std::string& Name() const noexcept { return name_; }

    // Runs the static method `method`; its result (null for a void method).
    JavaValue CallStatic(std::string_view method, const std::vector<JavaValue>& arguments);

    // Registers `javaClass` under its name; ArgumentError("javaClass") when the name is taken or no class is given.
    static void Register(std::shared_ptr<JavaClass> javaClass);
    // The class registered under `name`; JavaError when there is none.
    static std::shared_ptr<JavaClass> ForName(std::string_view name);
    // The one instance of the class C (default-constructible), made and registered on first use.
    template <class C> static C& RegisteredInstance() {
        static const std::shared_ptr<C> instance = [] {
            auto made = std::make_shared<C>();
            Register(made);
            return made;
        }();
        return *instance;
    }

protected:
    // ArgumentError("name") for an empty name.
    explicit JavaClass(std::string name);

    // Runs the static method; ThrowNoSuchMethod for one the class does not have.
    virtual JavaValue InvokeStatic(std::string_view method, const std::vector<JavaValue>& arguments) = 0;

    [[noreturn]] void ThrowNoSuchMethod(std::string_view method, const std::vector<JavaValue>& arguments) const;

private:
    std::string name_;
};
BRINDLE_TYPE(JavaClass, "Platform.Java", "JavaClass", Abstract);

} // namespace Platform::Java
