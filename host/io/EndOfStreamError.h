#pragma once
// EndOfStreamError: a stream ended where more bytes were needed (an input error, so an IoError).

#include "runtime/Errors.h"

#include <string>
#include <string_view>
#include <utility>

namespace Modules::Zellum::Io {

class EndOfStreamError : public Runtime::IoError {
public:
    explicit EndOfStreamError(std::string message = "Unable to read beyond the end of the stream.")
        : Runtime::IoError(std::move(message)) {}
    std::string_view KindName() const noexcept override { return "EndOfStreamError"; }
};

} // namespace Modules::Zellum::Io
