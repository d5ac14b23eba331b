/*
 * Splits and joins paths purely by character positions. Two helpers find where the file name
 * starts and where its extension's dot is, and the functions that handle names and extensions cut
 * at those positions, so they agree on the boundaries.
 */
#include "engine/files/Path.h"

namespace Engine {

namespace {

// Position where the file name starts (just after the last separator).
std::size_t FileNameStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Position of the extension's dot within the path, or npos. A dot that ends the name is not an extension.
std::size_t ExtensionDot(std::string_view path) {
    const std::size_t start = FileNameStart(path);
    // The search covers the whole path, so a dot in a directory must be ruled out: in "a.b/c" the
    // dot is at 1 but the name starts at 4.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot < start) {
        return std::string_view::npos;
    }
    return dot;
}

} // namespace

std::string Path::CombineTwo(std::string_view first, std::string_view second) {
    if (second.empty()) {
        return std::string(first);
    }
    if (first.empty() || second.front() == '/') {
        return std::string(second);
    }
    std::string result(first);
    if (result.back() != '/') {
        result.push_back('/');
    }
    result.append(second);
    return result;
}

std::string Path::GetFileName(std::string_view path) {
    return std::string(path.substr(FileNameStart(path)));
}

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
    const std::size_t start = FileNameStart(path);
    const std::size_t dot = ExtensionDot(path);
    return std::string(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
}

std::string Path::GetExtension(std::string_view path) {
    const std::size_t dot = ExtensionDot(path);
    // The helper also returns a dot that ends the name; here "name." gives an empty extension,
    // while ChangeExtension cuts at that dot, so adding "txt" gives "name.txt" with one dot.
    if (dot == std::string_view::npos || dot + 1 == path.size()) {
        return {};
    }
    return std::string(path.substr(dot));
}

std::string Path::GetDirectoryName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    if (path.find_first_not_of('/') == std::string_view::npos) {
        // The root has no parent.
        return {};
    }
    std::string_view directory = path.substr(0, slash);
    // Repeated separators are dropped too: "a//b" is cut to "a/" and then to "a". For "//c"
    // nothing remains, which means the parent is the root.
    while (!directory.empty() && directory.back() == '/') {
        directory.remove_suffix(1);
    }
    return directory.empty() ? std::string("/") : std::string(directory);
}

std::string Path::ChangeExtension(std::string_view path, std::string_view extension) {
    const std::size_t dot = ExtensionDot(path);
    // Without an extension the position is npos, so the whole path is kept and the new extension
    // is appended.
    std::string result(path.substr(0, dot));
    if (extension.empty()) {
        return result;
    }
    if (extension.front() != '.') {
        result.push_back('.');
    }
    result.append(extension);
    return result;
}

} // namespace Engine
