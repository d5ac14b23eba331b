#pragma once
// AndroidSettingUtils: the build-time operations that insert the Gradle lines of the build-settings records into
// the project's Gradle template files at their tags, with the small helpers the build tooling uses (splitting the
// records' tab-separated line lists, comparing string lists, finding files, reading a record's field by name).
// Build tooling only (tools/gradle_patch); nothing at run time calls them.
//
// PutTextByTag(tag, text, file) reads the whole template (the file joined to the content root,
// Engine::Paths::dataPath) and, when the tag occurs in it (an exact, ordinal search) and no run of its lines is
// the text (each line compared whole, without its surrounding white space), replaces every occurrence of the tag
// with the text, a line feed and the tag, so the tag stays for later insertions; the file is written whole. A line
// that is only a prefix or a part of an existing line (implementation 'a:b:1' beside implementation 'a:b:1.2') is
// therefore still inserted, and inserting the same text twice leaves one copy. What it did is its result. A
// missing template is Runtime::FileNotFoundError and nothing is written. A template that is a symbolic link is
// written at the link's final target, so the link stays a link.
//
// AddGradleElements inserts each element's trimmed text at the tag of its type (GradleBuldSettings::GetTagByType;
// a type without a tag is skipped there with its log line) in the template of its type
// (AndroidGradleUtilities::FilePathByTagType).
//
// Members are found by name through the reflection tables (runtime/Reflection.h), which describe fields only:
// HasProperty and GetProperty read a record's public fields. The tables hold no methods and no static members, so
// there is no lookup of methods or constants by name.
//
// Thread safety: any thread; concurrent patches of one template are not serialised (the last write wins whole).

#include "bridge/AndroidGradleElement.h"
#include "runtime/Reflection.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class AndroidSettingUtils final {
public:
    // What PutTextByTag did.
    enum class PutResult { Inserted, AlreadyPresent, TagMissing };

    AndroidSettingUtils() = delete;

    // The text split at tab characters (an empty text gives one empty piece).
    static std::vector<std::string> SplitString(std::string_view text);
    // Both none: true; one none: false; else equal lengths and equal strings pairwise (ordinal).
    static bool IsArraysEquals(const std::optional<std::vector<std::string>>& a,
                               const std::optional<std::vector<std::string>>& b);

    // Whether the record has a public field of that name.
    template <class R> static bool HasProperty(const R& record, std::string_view name);
    // The public field's value when the record has one of that name and type T.
    template <class T, class R> static std::optional<T> GetProperty(const R& record, std::string_view name);

    // What each element's insertion did, in order (TagMissing for a type without a tag).
    static std::vector<PutResult> AddGradleElements(const std::vector<AndroidGradleElement>& elements);
    static PutResult PutTextByTag(const std::string& tag, const std::string& text, const std::string& file);
    // Every file matching the mask (Engine::Wildcard) in each subdirectory of the directory at any depth, then in
    // the directory itself; subdirectories and files each in byte order of their names.
    static std::vector<std::string> GetAllFilesInDirectory(const std::string& directory, std::string_view mask);

    // The text without white space at either end.
    static std::string Trim(std::string_view text);
};

template <class R> bool AndroidSettingUtils::HasProperty(const R& /*record*/, std::string_view name) {
    const Runtime::FieldInfo* field = Runtime::FindField<R>(name);
    return field != nullptr && field->IsPublic();
}

template <class T, class R> std::optional<T> AndroidSettingUtils::GetProperty(const R& record, std::string_view name) {
    if (!HasProperty(record, name)) {
        return std::nullopt;
    }
    std::optional<T> value;
    Runtime::VisitField(record, name, [&value](const auto& /*field*/, const auto& ref) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(ref)>, T>) {
            value = ref;
        }
    });
    return value;
}
