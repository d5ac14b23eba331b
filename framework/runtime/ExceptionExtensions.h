#pragma once
// ExceptionExtensions: helpers on errors.
//
// Thread: any thread.

#include <exception>
#include <string>

class ExceptionExtensions {
public:
    // The error's call stack without the frames that are hidden from debugging (those of the assertion
    // machinery, namespace Assertions), each frame's text followed by a line feed, joined without separators.
    // Only errors that recorded their call stack (Assertions::AssertionException) have frames; for every other
    // error the text is empty.
    static std::string GetStackTraceWithoutHiddenMethods(const std::exception& error);
};
