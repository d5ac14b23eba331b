#pragma once
// GUIDMapper: the asset-id map, from asset ids to project paths ("Assets/Sounds/Resources/Music/theme.ogg"), read
// once from the file "guids" of the streaming assets: by the load hook before the first scene loads, or by the
// first lookup when that comes earlier. There is no second read, also after a failure: a missing or unreadable
// file logs "GUIDMapper.Error can't find file : <path>" and leaves the map empty, and a text that is not a JSON
// object of texts logs "GUIDMapper.Error can't parse file : <path>" and does the same. A successful read logs
// how long it took and how many entries it found.
//
// Thread: the main thread only.

#include <map>
#include <string>
#include <string_view>

class GUIDMapper {
public:
    // The load hook: reads the file unless a read was attempted.
    static void RuntimeInitialize();
    // Reads the file (see the header); nothing when a read was attempted.
    static void Parse();
    // The mapped path, or "" (logging "GUIDMapper.Log can't find path for Guid : <id>") for an id that is not in
    // the map. Reads the file first when no read was attempted.
    static std::string GUIDToAssetPath(std::string_view guid);

    // Whether a read was attempted.
    static bool IsParsed() noexcept { return isParse; }
    // Forgets the map and the attempt, so that the next use reads again (tests, a new engine run).
    static void Reset();

private:
    static inline std::map<std::string, std::string> guidMap;
    static inline bool isParse = false;
};
