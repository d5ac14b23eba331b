#include "framework/runtime/AssertionException.h"

#include "framework/runtime/ExceptionExtensions.h"

#include <execinfo.h>

#include <array>

namespace Assertions {

namespace {

// Deep enough for any call chain of the game; deeper frames are of the engine's loop and the C runtime.
constexpr int kMaxFrames = 64;

} // namespace

AssertionException::AssertionException(std::string message) : Runtime::Error(std::move(message)) {
    // Only the addresses are taken here: turning them into text is slow and most assertions never print it.
    std::array<void*, kMaxFrames> frames{};
    const int count = backtrace(frames.data(), kMaxFrames);
    frames_.assign(frames.begin(), frames.begin() + (count > 0 ? count : 0));
}

const std::string& AssertionException::StackTrace() const {
    std::call_once(stackTraceOnce_,
                   [this] { stackTrace_ = ExceptionExtensions::GetStackTraceWithoutHiddenMethods(*this); });
    return stackTrace_;
}

} // namespace Assertions
