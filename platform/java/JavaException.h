#pragma once
// JavaException: the error a native call into the simulated Java side gives when it fails: a missing class,
// method or field, a method called with arguments of kinds it does not take, a result of another kind than the
// call asked for, or an exception the Java code itself threw (a plug-in class told to fail by a test). Its text
// is the Java exception as Java writes it, "<exception class>: <message>".
//
// Thread safety: immutable once made.

#include "runtime/Errors.h"

#include <string>
#include <string_view>

namespace Platform::Java {

class JavaException : public Runtime::Error {
public:
    // The Java exception classes the simulated side throws.
    static constexpr std::string_view ClassNotFound = "java.lang.ClassNotFoundException";
    static constexpr std::string_view NoSuchMethod = "java.lang.NoSuchMethodError";
    static constexpr std::string_view NoSuchField = "java.lang.NoSuchFieldError";
    static constexpr std::string_view IllegalArgument = "java.lang.IllegalArgumentException";
    static constexpr std::string_view Runtime = "java.lang.RuntimeException";

    JavaException(std::string_view exceptionClass, std::string_view message);

    // The Java class of the exception ("java.lang.NoSuchMethodError").
    const std::string& ExceptionClass() const noexcept { return exceptionClass_; }
    std::string_view KindName() const noexcept override { return "JavaException"; }

private:
    std::string exceptionClass_;
};

} // namespace Platform::Java
