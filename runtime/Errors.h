#pragma once
// The error kinds the game's code throws and catches, one class per kind of failure.
//
// Every error derives from Runtime::Error; what() is exactly the text the thrower wrote, with nothing
// added, so messages can be compared verbatim. Errors about an argument carry the argument's name, and
// ObjectDisposedError the disposed object's name, separately from the text. KindName() names the kind
// for logs ("InvalidOperationError: text").
//
// Thread safety: error objects are immutable after construction and may cross threads (std::exception_ptr).

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {

class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }
    // The kind's class name, for logs.
    virtual std::string_view KindName() const noexcept { return "Error"; }

private:
    std::string message_;
};

#define BRINDLE_RUNTIME_ERROR_KIND(Name, Base)                                                                         \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        std::string_view KindName() const noexcept override { return #Name; }                                          \
    }

BRINDLE_RUNTIME_ERROR_KIND(InvalidOperationError, Error);
BRINDLE_RUNTIME_ERROR_KIND(InvalidCastError, Error);
BRINDLE_RUNTIME_ERROR_KIND(KeyNotFoundError, Error);
BRINDLE_RUNTIME_ERROR_KIND(FormatError, Error);
// An arithmetic result or a parsed number does not fit its type.
BRINDLE_RUNTIME_ERROR_KIND(OverflowError, Error);
BRINDLE_RUNTIME_ERROR_KIND(NotSupportedError, Error);
BRINDLE_RUNTIME_ERROR_KIND(NotImplementedError, Error);
BRINDLE_RUNTIME_ERROR_KIND(OperationCanceledError, Error);
BRINDLE_RUNTIME_ERROR_KIND(IoError, Error);
BRINDLE_RUNTIME_ERROR_KIND(FileNotFoundError, IoError);

// An argument was invalid. ParamName() is the argument's name (may be empty).
class ArgumentError : public Error {
public:
    explicit ArgumentError(std::string message, std::string paramName = {})
        : Error(std::move(message)), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const noexcept { return paramName_; }
    std::string_view KindName() const noexcept override { return "ArgumentError"; }

private:
    std::string paramName_;
};

// A required argument was missing (null). The message defaults to the usual text.
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string paramName, std::string message = "Value cannot be null.")
        : ArgumentError(std::move(message), std::move(paramName)) {}
    std::string_view KindName() const noexcept override { return "ArgumentNullError"; }
};

// An argument was outside its allowed range.
class ArgumentOutOfRangeError : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(std::string paramName,
                                     std::string message = "Specified argument was out of the range of valid values.")
        : ArgumentError(std::move(message), std::move(paramName)) {}
    std::string_view KindName() const noexcept override { return "ArgumentOutOfRangeError"; }
};

// An operation on an object that was already disposed. ObjectName() names the object.
class ObjectDisposedError : public InvalidOperationError {
public:
    explicit ObjectDisposedError(std::string objectName, std::string message = "Cannot access a disposed object.")
        : InvalidOperationError(std::move(message)), objectName_(std::move(objectName)) {}
    const std::string& ObjectName() const noexcept { return objectName_; }
    std::string_view KindName() const noexcept override { return "ObjectDisposedError"; }

private:
    std::string objectName_;
};

// Several errors at once, kept in the order they happened.
class AggregateError : public Error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> errors,
                            std::string message = "One or more errors occurred.")
        : Error(std::move(message)), errors_(std::move(errors)) {}
    const std::vector<std::exception_ptr>& InnerErrors() const noexcept { return errors_; }
    std::string_view KindName() const noexcept override { return "AggregateError"; }

private:
    std::vector<std::exception_ptr> errors_;
};

#undef BRINDLE_RUNTIME_ERROR_KIND

// "Kind: text" for any exception: the kind of a Runtime::Error, "std::exception" for others.
std::string DescribeError(const std::exception& error);
std::string DescribeError(const std::exception_ptr& error);

} // namespace Runtime
