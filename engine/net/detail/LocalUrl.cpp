/*
 * Sorts a URL by its prefix into three answers: nullopt, a path to read, or an error text.
 * ResolveLocalUrl strips the schemes and hands the remainder to PlainFile or PackageEntry, which
 * fill exactly one of the two LocalUrl fields. A returned path is not checked here for existence.
 */
#include "engine/net/detail/LocalUrl.h"

#include "engine/files/Paths.h"
#include "engine/net/HeaderMap.h"

#include <fmt/format.h>

namespace Engine::Net::Detail {

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kJarScheme = "jar:";
constexpr std::string_view kPackageSeparator = "!/";
constexpr std::string_view kAssetsFolder = "assets/";

// Letter case aside, the comparison of header names is exactly the one a scheme needs.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) noexcept {
    return text.size() >= prefix.size() && HeaderNamesEqual(text.substr(0, prefix.size()), prefix);
}

bool HasParentSegment(std::string_view path) noexcept {
    std::size_t start = 0;
    // The bound includes path.size() so that the empty piece after a trailing slash is visited
    // too. "a/../b" is refused at its second piece, while "a..b" is a single piece and passes.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (path.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

LocalUrl PlainFile(std::string_view path) {
    if (path.empty()) {
        return {{}, "The URL names no file."};
    }
    return {std::string(path), {}};
}

LocalUrl PackageEntry(std::string_view entry) {
    // The folder name is matched with its letter case, unlike the schemes, and "assets/" alone is
    // refused because it names no file.
    if (!entry.starts_with(kAssetsFolder) || entry.size() == kAssetsFolder.size()) {
        return {{}, fmt::format("The package holds no file '{}'.", entry)};
    }
    const std::string_view rest = entry.substr(kAssetsFolder.size());
    if (HasParentSegment(rest)) {
        return {{}, fmt::format("The package entry '{}' leaves the package's assets.", entry)};
    }
    return {fmt::format("{}/{}", Paths::streamingAssetsPath(), rest), {}};
}

} // namespace

std::optional<LocalUrl> ResolveLocalUrl(std::string_view url) {
    if (StartsWithIgnoringCase(url, kFileScheme)) {
        return PlainFile(url.substr(kFileScheme.size()));
    }
    if (!StartsWithIgnoringCase(url, kJarScheme)) {
        return std::nullopt;
    }
    const std::string_view inner = url.substr(kJarScheme.size());
    if (!StartsWithIgnoringCase(inner, kFileScheme)) {
        return LocalUrl{{}, "Unsupported protocol"};
    }
    const std::string_view location = inner.substr(kFileScheme.size());
    // The first "!/" splits the location: "p!/assets/a!/b" gives the entry "assets/a!/b".
    const std::size_t separator = location.find(kPackageSeparator);
    if (separator == std::string_view::npos) {
        return PlainFile(location);
    }
    return PackageEntry(location.substr(separator + kPackageSeparator.size()));
}

} // namespace Engine::Net::Detail
