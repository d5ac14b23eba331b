#pragma once
// PathUtils: the framework's path texts: joining, extensions, the "file://" and "jar:" prefixes of web-request
// URLs for local files, shell quoting, separator clean-up, and finding a file or directory below the content root
// by a pattern of trailing path parts.
//
// The platform directory separator is '/'; PATH_SEPARATORS ('/' and '\') are what ValidatePathSeparators splits at.
// Nothing here but FindPathByPattern touches the file system.
//
// RemovePathExtension takes the extension off the last path part only: a '.' in a folder name is never an
// extension ("Assets/v1.2/theme" stays as it is), and a last part without an extension leaves the path unchanged
// (a leading '.', as in ".profile", and a trailing one are no extension either).
//
// Thread: any thread.

#include <string>
#include <string_view>

class PathUtils {
public:
    static constexpr const char* CSV_EXTENSION = "csv";
    static constexpr const char* PNG_EXTENSION = "png";
    static constexpr const char* CAF_EXTENSION = "caf";
    static constexpr char CHAR_DOT = '.';
    static constexpr const char* WWW_FILE_PREFIX = "file://";
    static constexpr const char* WWW_JAR_PREFIX = "jar:";
    static constexpr const char* FORMAT_PATH_ADDITION = "{0}{1}";
    static constexpr const char* FORMAT_PATH_EXTENSION = "{0}.{1}";
    static constexpr const char* FORMAT_PATH_BASHSHELL = "\"{0}\"";
    static constexpr std::string_view PATH_SEPARATORS = "/\\";

    enum class PathPatternType { File = 1, Directory = 2 };

    // The engine's streaming-assets directory.
    static std::string GetDataRoot();
    // The file in the streaming-assets directory, with the extension appended when one is given.
    static std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extension = {});
    static std::string GetStreamingAssetsCsv(std::string_view fileName);
    static std::string GetStreamingAssetsPng(std::string_view fileName);
    static std::string GetStreamingAssetsCaf(std::string_view fileName);

    // An empty base gives the component, an empty component the base, a component starting with '/' replaces the
    // base; else base, one '/' (left out when the base ends with one) and component.
    static std::string AppendPathComponent(std::string_view path, std::string_view component);
    // "{0}.{1}" of path and extension.
    static std::string AppendPathExtension(std::string_view path, std::string_view extension);
    // "file://" in front, unless it occurs anywhere in the path already.
    static std::string AppendWwwFilePrefix(std::string_view path);
    // "jar:" in front, unless it occurs anywhere in the path already. The engine's web requests read
    // "jar:file://<path>" as the plain file <path> on the desktop, so the prefixed form works everywhere.
    static std::string AppendWwwJarPrefix(std::string_view path);

    // For a path of 2 characters or more, the text before the last '/' searched backwards from the second-to-last
    // character, when it stands at an index above 0; otherwise "" ("a/b/" gives "a", "/a" and "abc" give "").
    static std::string RemoveLastPathComponent(std::string_view path);
    // The path without the extension of its last part (see the header).
    static std::string RemovePathExtension(std::string_view path);

    // The text between two double quotes, nothing escaped.
    static std::string ShellString(std::string_view text);
    // Split at '/' and '\' with empty pieces dropped, joined with '/'.
    static std::string ValidatePathSeparators(std::string_view path);

    // The full path of the one file or directory below the content root (Engine::Paths::dataPath) whose trailing
    // path parts are the pattern's: its last part a file-name pattern ('*', '?'), the parts before it exact folder
    // names. "" for an empty pattern and when nothing matches; a second match is logged as a warning and the first
    // (in byte order of the paths) is kept.
    static std::string FindPathByPattern(std::string_view pattern, PathPatternType type);
    // True for an empty pattern; else the directory's name is the pattern's last part, its parent's the part
    // before, and so on up to the first part (exact and case-sensitive).
    static bool IsDirectoryInDirectoriesPattern(std::string_view directory, std::string_view pattern);
};
