#pragma once
// BaseExtension: every value of a registered enum in value order, and version texts ("1.2", "1.2.3.4") read into
// a Version record.
//
// Thread: any thread (pure functions).

#include "runtime/EnumInfo.h"

#include <string_view>
#include <type_traits>
#include <vector>

// A version of two to four numbers; the parts a text leaves out are -1.
struct Version {
    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;

    friend bool operator==(const Version&, const Version&) = default;
};

class BaseExtension {
public:
    // Every value of the enum (registered with BRINDLE_ENUM), ascending by value read as an unsigned number.
    template <class T> static std::vector<T> GetEnumValues() {
        std::vector<T> values;
        for (const Runtime::EnumInfo::Entry& entry : Runtime::EnumInfoOf<T>().SortedByValue()) {
            values.push_back(static_cast<T>(static_cast<std::underlying_type_t<T>>(entry.value)));
        }
        return values;
    }

    // Two to four dot-separated non-negative numbers (major, minor, build, revision). Another number of parts
    // is Runtime::ArgumentError ("input"), a part that is not a 32-bit number Runtime::FormatError, a negative
    // one Runtime::ArgumentOutOfRangeError ("version").
    static Version ToVersion(std::string_view text);
};
