#pragma once
// AssertionException: the error the framework's assertions raise (Assert.h), with the caller's message or the
// assertion's default one.

#include "runtime/Errors.h"

#include <string>
#include <string_view>

namespace Modules::Zellum::Assertions {

class AssertionException : public Runtime::Error {
public:
    explicit AssertionException(std::string message) : Runtime::Error(std::move(message)) {}
    std::string_view KindName() const noexcept override { return "AssertionException"; }
};

} // namespace Modules::Zellum::Assertions
