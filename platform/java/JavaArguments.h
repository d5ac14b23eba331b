#pragma once
// JavaArguments: how a class of the simulated Java side reads the arguments of one of its static methods, as
// the JNI would match them against the method's parameters. A call with another number of arguments than the
// method has finds no such method (JavaException NoSuchMethodError); an argument of a kind the parameter does not
// take is an IllegalArgumentException naming the method and the argument's position.
//
// Thread safety: a view over the caller's argument list, used on the calling thread.

#include "platform/java/JavaValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Java {

class JavaArguments {
public:
    // Checks the count: NoSuchMethodError "<class>.<method> takes <n> arguments, not <m>".
    JavaArguments(std::string_view className, std::string_view method, const std::vector<JavaValue>& arguments,
                  std::size_t expected);

    std::optional<std::string> String(std::size_t index) const;
    bool Boolean(std::size_t index) const;
    std::int32_t Int(std::size_t index) const;
    std::int64_t Long(std::size_t index) const;
    std::optional<JavaStringArray> StringArray(std::size_t index) const;
    std::optional<JavaIntArray> IntArray(std::size_t index) const;
    // A proxy or null.
    JavaProxyRef Proxy(std::size_t index) const;

private:
    template <class T> T Read(std::size_t index, bool nullable) const;

    std::string_view className_;
    std::string_view method_;
    const std::vector<JavaValue>& arguments_;
};

} // namespace Platform::Java
