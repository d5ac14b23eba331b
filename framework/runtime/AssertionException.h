#pragma once
// AssertionException: the error a failed check of Assertions::Assert throws. Its message is the check's text;
// its stack trace (the call stack where it was made, without the assertion machinery's own frames) is worked
// out on first request and kept.
//
// Thread: an exception object may cross threads; StackTrace() may be called from any thread.

#include "runtime/Errors.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Assertions {

class AssertionException : public Runtime::Error {
public:
    explicit AssertionException(std::string message);

    std::string_view KindName() const noexcept override { return "AssertionException"; }

    // The call stack text, one frame per line, computed once.
    const std::string& StackTrace() const;
    // The return addresses recorded when the exception was made, innermost first.
    const std::vector<void*>& Frames() const noexcept { return frames_; }

private:
    std::vector<void*> frames_;
    mutable std::once_flag stackTraceOnce_;
    mutable std::string stackTrace_;
};

} // namespace Assertions
