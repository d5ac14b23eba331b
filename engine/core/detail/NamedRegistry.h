#pragma once
// The storage shared by the component and data asset registries: entries that live as long as the program,
// found by full name, by a short name that only one entry has, or by C++ type.
//
// Thread: registration during static initialisation or on the main thread; lookups on the main thread.

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine::Detail {

template <class Entry> class NamedRegistry {
public:
    // Stores a copy of the entry, or returns the entry already stored for its C++ type.
    const Entry& Add(const Entry& entry) {
        const auto existing = byCppType_.find(entry.cppType());
        if (existing != byCppType_.end()) {
            return *existing->second;
        }
        entries_.push_back(std::make_unique<Entry>(entry));
        const Entry* added = entries_.back().get();
        byFullName_.emplace(added->fullName(), added);
        byShortName_.emplace(added->shortName(), added);
        byCppType_.emplace(added->cppType(), added);
        return *added;
    }

    const Entry* Find(std::string_view name) const {
        const auto full = byFullName_.find(name);
        if (full != byFullName_.end()) {
            return full->second;
        }
        const auto [first, last] = byShortName_.equal_range(name);
        return first != last && std::next(first) == last ? first->second : nullptr;
    }

    const Entry* Find(std::type_index type) const {
        const auto found = byCppType_.find(type);
        return found != byCppType_.end() ? found->second : nullptr;
    }

    std::vector<std::string> Candidates(std::string_view shortName) const {
        std::vector<std::string> names;
        const auto [first, last] = byShortName_.equal_range(shortName);
        for (auto it = first; it != last; ++it) {
            names.push_back(it->second->fullName());
        }
        return names;
    }

private:
    std::vector<std::unique_ptr<Entry>> entries_;
    std::map<std::string, const Entry*, std::less<>> byFullName_;
    std::multimap<std::string, const Entry*, std::less<>> byShortName_;
    std::map<std::type_index, const Entry*> byCppType_;
};

} // namespace Engine::Detail
