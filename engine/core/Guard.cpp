/*
 * Keeps one rethrow switch and a pointer to the innermost Deferral. Both Report overloads log
 * first, then hand the error to Rethrow, which drops, stores or throws it.
 */
#include "engine/core/Guard.h"

namespace Engine {
namespace {

bool rethrowErrors = false;
Guard::Deferral* deferral = nullptr;

} // namespace

void Guard::Rethrow(const std::exception_ptr& error) {
    if (!rethrowErrors) {
        return;
    }
    if (deferral != nullptr) {
        // Report has already logged every later error, so keeping just the first loses none from
        // the log.
        if (!deferral->first_) {
            deferral->first_ = error;
        }
        return;
    }
    std::rethrow_exception(error);
}

bool Guard::rethrow() noexcept {
    return rethrowErrors;
}

void Guard::SetRethrow(bool value) noexcept {
    rethrowErrors = value;
}

void Guard::Report(const std::exception_ptr& error, const Object* context) {
    Debug::LogException(error, context);
    Rethrow(error);
}

void Guard::Report(const std::exception_ptr& error, std::string_view contextName) {
    Debug::LogException(error, contextName);
    Rethrow(error);
}

Guard::Deferral::Deferral() noexcept : previous_(deferral) {
    deferral = this;
}

Guard::Deferral::~Deferral() {
    deferral = previous_;
}

void Guard::Deferral::RethrowFirst() {
    if (first_) {
        // first_ is emptied before the throw, so a second call finds nothing to rethrow.
        std::exception_ptr error = first_;
        first_ = nullptr;
        std::rethrow_exception(error);
    }
}

} // namespace Engine
