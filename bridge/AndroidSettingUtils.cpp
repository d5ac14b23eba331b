/*
 * Patches Gradle templates by inserting text in front of tags that stay in the file.
 * AddGradleElements resolves each element's tag and template path and hands them to PutTextByTag,
 * which reads the file, looks for the tag, checks through ContainsLines whether the text is
 * already there, and only then writes. Each insertion reads the file again, so it sees what
 * earlier ones wrote. The remaining helpers split, compare and trim text and collect files, and
 * keep no state.
 */
#include "bridge/AndroidSettingUtils.h"

#include "bridge/AndroidGradleUtilities.h"
#include "bridge/GradleBuldSettings.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "framework/data/assets/PathUtils.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// Trimming also removes the carriage return, so a template with CRLF line ends still matches text
// with plain line feeds. Text ending in a line feed gives a last empty line.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(
            AndroidSettingUtils::Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// Whether some run of the content's lines is the text's lines, each compared whole without surrounding white space.
bool ContainsLines(std::string_view content, std::string_view text) {
    // The needle always has at least one line. Empty text becomes one empty line, so it counts as
    // present when the content has a blank line or ends in a line feed.
    const std::vector<std::string> haystack = Lines(content);
    const std::vector<std::string> needle = Lines(text);
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

void CollectFiles(const std::filesystem::path& directory, std::string_view mask, std::vector<std::string>& files) {
    std::vector<std::filesystem::path> subdirectories;
    // With the error code, a directory that cannot be opened gives an empty iteration here instead
    // of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        std::error_code kind;
        // Linked directories are not entered, so a link that points back to a parent cannot cause
        // endless recursion.
        if (entry.is_directory(kind) && !entry.is_symlink(kind)) {
            subdirectories.push_back(entry.path());
        }
    }
    // The iterator's order is unspecified; sorting makes the result repeatable.
    std::sort(subdirectories.begin(), subdirectories.end());
    for (const auto& subdirectory : subdirectories) {
        CollectFiles(subdirectory, mask, files);
    }
    const std::vector<std::string> own = Engine::Directory::GetFiles(directory.string(), mask);
    files.insert(files.end(), own.begin(), own.end());
}

} // namespace

// Empty pieces are kept: "a", tab, tab, "b" gives "a", "", "b", and a trailing tab adds a last
// empty piece.
std::vector<std::string> AndroidSettingUtils::SplitString(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(AndroidGradleUtilities::GradleSeparator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

bool AndroidSettingUtils::IsArraysEquals(const std::optional<std::vector<std::string>>& a,
                                         const std::optional<std::vector<std::string>>& b) {
    if (!a.has_value() || !b.has_value()) {
        // An absent list differs from a present but empty one.
        return a.has_value() == b.has_value();
    }
    return *a == *b;
}

std::string AndroidSettingUtils::Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Text of white space alone must leave here, because substr would throw for a start of npos.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

std::vector<AndroidSettingUtils::PutResult>
AndroidSettingUtils::AddGradleElements(const std::vector<AndroidGradleElement>& elements) {
    std::vector<PutResult> results;
    for (const AndroidGradleElement& element : elements) {
        const std::string tag = GradleBuldSettings::GetTagByType(element.type);
        // The path is looked up only when a tag was found, since FilePathByTagType throws for a
        // type outside its table. Elements sharing a tag end up in list order, because each goes
        // directly before the tag: A, then B, then the tag.
        results.push_back(tag.empty() ? PutResult::TagMissing
                                      : PutTextByTag(tag, Trim(element.additionalText),
                                                     AndroidGradleUtilities::FilePathByTagType(element.type)));
    }
    return results;
}

AndroidSettingUtils::PutResult AndroidSettingUtils::PutTextByTag(const std::string& tag, const std::string& text,
                                                                 const std::string& file) {
    const std::string path = PathUtils::AppendPathComponent(Engine::Paths::dataPath(), file);
    const std::string content = Engine::File::ReadAllText(path);
    // An empty tag would match at every position without moving start forward, so the replacement
    // loop would never end.
    if (tag.empty() || content.find(tag) == std::string::npos) {
        return PutResult::TagMissing;
    }
    // The whole file is searched, so the text counts as present wherever it stands, not only
    // beside the tag.
    if (ContainsLines(content, text)) {
        return PutResult::AlreadyPresent;
    }
    const std::string replacement = text + "\n" + tag;
    std::string patched;
    std::size_t start = 0;
    // The search runs over the unchanged content, so a tag inside the inserted text is not
    // expanded again. With tag "#T" and text "L", the lines a, #T, b become a, L, #T, b.
    for (std::size_t at = content.find(tag); at != std::string::npos; at = content.find(tag, start)) {
        patched.append(content, start, at - start);
        patched += replacement;
        start = at + tag.size();
    }
    patched.append(content, start, std::string::npos);
    // A template that is a symbolic link is patched at its target: the whole-file write renames a new file into
    // place, which would otherwise turn the link into a regular file and leave the shared template unpatched.
    std::error_code error;
    std::string target = path;
    if (std::filesystem::is_symlink(path, error)) {
        target = std::filesystem::canonical(path, error).string();
        // An unresolved link throws before the write, so the template stays unchanged.
        if (error) {
            throw Runtime::IoError("Cannot resolve the link '" + path + "': " + error.message());
        }
    }
    Engine::File::WriteAllText(target, patched);
    return PutResult::Inserted;
}

std::vector<std::string> AndroidSettingUtils::GetAllFilesInDirectory(const std::string& directory,
                                                                     std::string_view mask) {
    std::vector<std::string> files;
    CollectFiles(directory, mask, files);
    return files;
}
