/*
 * Builds the log text for a caught error; the exception_ptr overload rethrows to recover the type,
 * hands a std::exception to the other overload, and catches everything else itself.
 */
#include "runtime/Errors.h"

namespace Runtime {

std::string DescribeError(const std::exception& error) {
    std::string kind = "std::exception";
    if (const auto* own = dynamic_cast<const Error*>(&error)) {
        kind = own->KindName();
    }
    return kind + ": " + error.what();
}

std::string DescribeError(const std::exception_ptr& error) {
    if (!error) {
        return "no error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return DescribeError(e);
    } catch (...) {
        return "unknown error";
    }
}

} // namespace Runtime
