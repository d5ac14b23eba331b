#pragma once
// Assert: the framework's assertions (namespace Modules::Zellum::Assertions). Each raises an AssertionException
// with the caller's message, or with its default message when the caller gives none:
//
//   IsTrue(condition, message)           condition is false   "Assertion exception.\nExpected: 'true'\nBut was:
//   'false'" IsNull(object, message)              object is not none   "Assertion exception.\nExpected: 'null'\nBut
//   was: '{0}'"
//                                                             ({0} the object's text form, ToString)
//   IsNotNull(object, message)           object is none       "Assertion exception.\nExpected: 'not null'\nBut was:
//   'null'" AreEquals(actual, expected, message) they differ          "Assertion exception.\nExpected: '{0}'\nBut was:
//   '{1}'"
//                                                             ({0} the expected, {1} the actual value)
//   Throw(message)                       always               "Assertion exception was thrown explicitly."
//
// They are active in builds that enable the framework's assertions: with BRINDLE_ZELLUM_ASSERTIONS defined to 1,
// or, when it is not defined, in builds without NDEBUG (the development builds). Elsewhere they do nothing (their
// arguments are still evaluated, as C++ functions' are). Assert::kEnabled tells which.
//
// Thread safety: stateless; any thread.

#include "host/assertions/AssertionException.h"
#include "runtime/Object.h"

#include <memory>
#include <optional>
#include <string>

#if !defined(BRINDLE_ZELLUM_ASSERTIONS)
#if defined(NDEBUG)
#define BRINDLE_ZELLUM_ASSERTIONS 0
#else
#define BRINDLE_ZELLUM_ASSERTIONS 1
#endif
#endif

namespace Modules::Zellum::Assertions {

class Assert {
public:
    Assert() = delete;

    static constexpr bool kEnabled = BRINDLE_ZELLUM_ASSERTIONS != 0;

    using Message = std::optional<std::string>;

    static void IsTrue(bool condition, const Message& message = std::nullopt);
    static void IsNull(const Runtime::Object* object, const Message& message = std::nullopt);
    static void IsNull(const std::shared_ptr<Runtime::Object>& object, const Message& message = std::nullopt) {
        IsNull(object.get(), message);
    }
    static void IsNotNull(const Runtime::Object* object, const Message& message = std::nullopt);
    static void IsNotNull(const std::shared_ptr<Runtime::Object>& object, const Message& message = std::nullopt) {
        IsNotNull(object.get(), message);
    }
    static void AreEquals(int actual, int expected, const Message& message = std::nullopt);
    static void Throw(const Message& message = std::nullopt);
};

} // namespace Modules::Zellum::Assertions
