#include "framework/runtime/ExceptionExtensions.h"

#include "framework/runtime/AssertionException.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include <fmt/format.h>

namespace {

// The frames of the assertion machinery itself: a reader wants the trace to begin where the check failed.
constexpr std::string_view kHiddenNamespace = "Assertions::";

std::string Demangle(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                                &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

} // namespace

std::string ExceptionExtensions::GetStackTraceWithoutHiddenMethods(const std::exception& error) {
    const auto* assertion = dynamic_cast<const Assertions::AssertionException*>(&error);
    if (assertion == nullptr) {
        return {};
    }
    std::string trace;
    for (void* frame : assertion->Frames()) {
        Dl_info info{};
        std::string method;
        if (dladdr(frame, &info) != 0 && info.dli_sname != nullptr) {
            method = Demangle(info.dli_sname);
        }
        // A frame whose function has no exported name cannot be told apart, so it is kept.
        if (method.compare(0, kHiddenNamespace.size(), kHiddenNamespace) == 0) {
            continue;
        }
        const std::string module = info.dli_fname != nullptr ? std::string(info.dli_fname) : std::string("?");
        trace += fmt::format("   at {} [{}]\n", method.empty() ? module : method, frame);
    }
    return trace;
}
