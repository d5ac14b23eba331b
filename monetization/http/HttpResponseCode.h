#pragma once
// HttpResponseCode: the status codes the HTTP layer's callers test.

namespace Http {

struct HttpResponseCode {
    static constexpr int Ok = 200;
    static constexpr int NotModified = 304;
    static constexpr int BadRequest = 400;
};

} // namespace Http
