/*
 * Lets callers fill in a request in one chained expression. The templates accept a shared pointer
 * to any request type and return the same pointer type, so a chain on a download request keeps its
 * own members in reach. Headers and query parameters share one field map type, and the key-based
 * helpers go through the private Set and Get, which check the key before they touch the map.
 */
#pragma once
// HttpRequestExtensions: header and query-parameter helpers on a request; each returns the request it was
// given so that calls chain. A missing key is an ArgumentNullError ("key"); a missing value changes nothing.

#include "monetization/http/IHttpRequest.h"
#include "runtime/Errors.h"

#include <memory>
#include <optional>
#include <string>

namespace Http {

class HttpRequestExtensions {
public:
    template <class R>
    static std::shared_ptr<R> SetHeader(std::shared_ptr<R> request, const std::optional<std::string>& key,
                                        const std::optional<std::string>& value) {
        Set(request->Headers(), key, value);
        return request;
    }
    template <class R>
    static std::optional<std::string> GetHeader(const std::shared_ptr<R>& request,
                                                const std::optional<std::string>& key) {
        return Get(request->Headers(), key);
    }
    template <class R>
    static std::shared_ptr<R> SetParameter(std::shared_ptr<R> request, const std::optional<std::string>& key,
                                           const std::optional<std::string>& value) {
        Set(request->Parameters(), key, value);
        return request;
    }
    // The number is sent as decimal text, so 5 becomes "5"; with no way to say "no value", this
    // overload writes the parameter whenever the key is given.
    template <class R>
    static std::shared_ptr<R> SetParameter(std::shared_ptr<R> request, const std::optional<std::string>& key,
                                           int value) {
        Set(request->Parameters(), key, std::to_string(value));
        return request;
    }
    template <class R>
    static std::optional<std::string> GetParameter(const std::shared_ptr<R>& request,
                                                   const std::optional<std::string>& key) {
        return Get(request->Parameters(), key);
    }
    // Copies the client's default "Authorization" header into the request when it is set and not empty.
    template <class R> static std::shared_ptr<R> UseAuthorizationHeader(std::shared_ptr<R> request) {
        // Endpoint-relative requests already copied the default headers when they were made, so
        // this matters for other addresses, or when the client's credential was set after the
        // request was made. The lookup happens now; a later change on the client is not followed.
        const std::string* value = request->HttpClient().Headers().Find("Authorization");
        if (value != nullptr && !value->empty()) {
            request->Headers().Insert("Authorization", *value);
        }
        return request;
    }

private:
    static void Set(HttpFieldMap& map, const std::optional<std::string>& key, const std::optional<std::string>& value) {
        // The key is checked first, so a missing key throws even when the value is missing too.
        if (!key) {
            throw Runtime::ArgumentNullError("key");
        }
        // A missing value does not remove one set earlier, while an empty string counts as a value
        // and is inserted.
        if (value) {
            map.Insert(*key, *value);
        }
    }
    static std::optional<std::string> Get(HttpFieldMap& map, const std::optional<std::string>& key) {
        if (!key) {
            throw Runtime::ArgumentNullError("key");
        }
        const std::string* value = map.Find(*key);
        return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
    }
};

} // namespace Http
