/*
 * Reads and writes the header map that the client hands out by reference, so a change reaches the
 * endpoint-relative requests made afterwards and not those already made.
 */
#pragma once
// HttpClientExtensions: the client's default headers.

#include "monetization/http/IHttpClient.h"

#include <optional>
#include <string>

namespace Http {

class HttpClientExtensions {
public:
    static std::optional<std::string> GetHeader(IHttpClient& client, const std::string& key) {
        const std::string* value = client.Headers().Find(key);
        // The value is copied out, so the result outlives later changes to the map; a stored empty
        // string comes back as an empty string, not as nullopt.
        return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
    }
    static void SetHeader(IHttpClient& client, const std::string& key, const std::string& value) {
        client.Headers().Insert(key, value);
    }
    // `token` is the already encoded credential.
    static void SetBasicAuthorizationToken(IHttpClient& client, const std::string& token) {
        client.Headers().Insert("Authorization", "Basic " + token);
    }
};

} // namespace Http
