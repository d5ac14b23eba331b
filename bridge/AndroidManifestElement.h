#pragma once
// The build-settings records of the native modules: what an Android build needs from each of them, manifest
// entries with placeholders for keys and lines for the Gradle templates at fixed tags. Build tooling reads them
// (the template patching); at run time the settings assets that carry an AndroidBuildSettings block only load it.
//
// This header: AndroidManifestParent (under which manifest element an entry goes) and AndroidManifestElement (one
// entry: its text with placeholders {0}, {1} ... and the text formatted with the module's keys).
//
// SetValues(values) formats the entry with the values. It writes back into the caller's list, in place, every value
// made of digits only as its character escapes (ConvertToUnicode, "123" → \u0031\u0032\u0033), so the manifest
// never reads a key as a number; a caller that formats a second entry with the same list gets the escaped text
// there too. An empty list logs "Values is null" and changes nothing. A format whose placeholder has no value
// fails with Runtime::FormatError.
//
// Thread safety: plain records, one thread at a time.

#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <vector>

enum class AndroidManifestParent { Manifest = 0, Application = 1, MainActivity = 2 };
BRINDLE_ENUM(AndroidManifestParent, "", "AndroidManifestParent", Manifest, Application, MainActivity);

class AndroidManifestElement {
public:
    static constexpr const char* UNICODE_FORMAT = "\\u{0:X4}";

    AndroidManifestElement() = default;
    AndroidManifestElement(AndroidManifestParent parent, std::string contentFormat);

    // content when it is set, else contentFormat.
    const std::string& Content() const noexcept { return content.empty() ? contentFormat : content; }
    void SetValues(std::vector<std::string>& values);

    // Every character is '0' to '9' (true for an empty text).
    static bool IsDigitsOnly(const std::string& str);
    // Each non-zero byte of the text's UTF-16 little-endian form as "\u" and four upper-case hexadecimal digits.
    static std::string ConvertToUnicode(const std::string& value);

    AndroidManifestParent parent = AndroidManifestParent::Manifest;
    std::string contentFormat;
    std::string content;

    BRINDLE_FIELDS(AndroidManifestElement, BRINDLE_FIELD(parent), BRINDLE_FIELD(contentFormat), BRINDLE_FIELD(content))
};
BRINDLE_TYPE(AndroidManifestElement, "", "AndroidManifestElement", ValueType);
