/*
 * Joins exception class and message into one error text and also keeps the class separately.
 */
#include "platform/java/JavaException.h"

namespace Platform::Java {

JavaException::JavaException(std::string_view exceptionClass, std::string_view message)
    : Runtime::Error(std::string(exceptionClass) + ": " + std::string(message)), exceptionClass_(exceptionClass) {}

} // namespace Platform::Java
