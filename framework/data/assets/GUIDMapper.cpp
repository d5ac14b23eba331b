/*
 * Fills a static map from a JSON file in one attempt and answers id lookups from it. The load hook
 * and the first lookup both lead to Parse, and the shared flag isParse lets whichever comes first
 * do the work. ReadText hides whether the file is reached by URL or by plain path.
 */
#include "framework/data/assets/GUIDMapper.h"

#include "engine/core/LoadHooks.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "engine/net/DownloadHandler.h"
#include "framework/data/assets/PathUtils.h"
#include "framework/data/assets/detail/StreamingFetch.h"
#include "framework/data/vantry/Json.h"
#include "framework/runtime/CustomDebug.h"
#include "runtime/NumberText.h"

#include <chrono>
#include <optional>

namespace {

const Engine::LoadHook runtimeInitializeHook("GUIDMapper.RuntimeInitialize", &GUIDMapper::RuntimeInitialize);

// The file's text, or nothing when it cannot be read.
std::optional<std::string> ReadText(const std::string& path) {
    if (path.find(PathUtils::WWW_FILE_PREFIX) != std::string::npos) {
        const auto request = FrameworkData::Detail::StreamingFetch::Send(path);
        FrameworkData::Detail::StreamingFetch::Wait(request);
        std::optional<std::string> text;
        if (request->error().empty()) {
            text = request->downloadHandler().text();
        }
        request->Dispose();
        return text;
    }
    if (!Engine::File::Exists(path)) {
        return std::nullopt;
    }
    // The file can vanish or become unreadable after the Exists check, so an IoError counts as no
    // text as well.
    try {
        return Engine::File::ReadAllText(path);
    } catch (const Runtime::IoError&) {
        return std::nullopt;
    }
}

} // namespace

void GUIDMapper::RuntimeInitialize() {
    if (!isParse) {
        Parse();
    }
}

void GUIDMapper::Parse() {
    if (isParse) {
        return;
    }
    const std::string path = PathUtils::AppendPathComponent(Engine::Paths::streamingAssetsPath(), "guids");
    const auto started = std::chrono::steady_clock::now();
    const std::optional<std::string> text = ReadText(path);
    // Set before either failure return, so a failed read still counts as the one attempt, and
    // later lookups miss in the empty map without reading again.
    isParse = true;
    if (!text.has_value()) {
        CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
        return;
    }
    auto parsed = Vantry::Json::Deserialize<std::map<std::string, std::string>>(*text);
    if (!parsed.has_value()) {
        CustomDebug::LogError("GUIDMapper.Error can't parse file : " + path);
        return;
    }
    guidMap = std::move(*parsed);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    CustomDebug::Log("GUIDMapper.Parse by : " + Runtime::ToString(elapsed.count() * 1000.0, "F10") +
                     " milliseconds for " + Runtime::ToString(static_cast<std::int64_t>(guidMap.size())));
}

std::string GUIDMapper::GUIDToAssetPath(std::string_view guid) {
    if (!isParse) {
        Parse();
    }
    const auto found = guidMap.find(std::string(guid));
    if (found == guidMap.end()) {
        CustomDebug::Log("GUIDMapper.Log can't find path for Guid : " + std::string(guid));
        return "";
    }
    return found->second;
}

void GUIDMapper::Reset() {
    guidMap.clear();
    isParse = false;
}
