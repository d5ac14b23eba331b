#pragma once
// QxSystemSharingManager: the hook for the system's share sheet, which this build does not have: each form of
// Share (an image by path, an engine texture, or raw pixels with their size) shares nothing.
//
// Thread safety: any thread.

#include "engine/assets/Texture2D.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QxSystemSharingManager final {
public:
    QxSystemSharingManager() = delete;

    static void Share(const std::string& /*text*/, const std::string& /*imagePath*/, const std::string& /*url*/) {}
    static void Share(const std::string& /*text*/, const std::shared_ptr<Engine::Texture2D>& /*imageTexture*/,
                      const std::string& /*url*/) {}
    static void Share(const std::string& /*text*/, const std::vector<std::uint8_t>& /*imageBytes*/, int /*widthImage*/,
                      int /*heightImage*/, const std::string& /*url*/) {}
};
BRINDLE_TYPE(QxSystemSharingManager, "", "QxSystemSharingManager");
