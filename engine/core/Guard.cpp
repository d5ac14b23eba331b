#include "engine/core/Guard.h"

namespace Engine {
namespace {

bool rethrowErrors = false;

} // namespace

bool Guard::rethrow() noexcept {
    return rethrowErrors;
}

void Guard::SetRethrow(bool value) noexcept {
    rethrowErrors = value;
}

void Guard::Report(const std::exception_ptr& error, const Object* context) {
    Debug::LogException(error, context);
    if (rethrowErrors) {
        std::rethrow_exception(error);
    }
}

void Guard::Report(const std::exception_ptr& error, std::string_view contextName) {
    Debug::LogException(error, contextName);
    if (rethrowErrors) {
        std::rethrow_exception(error);
    }
}

} // namespace Engine
