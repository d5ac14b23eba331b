#include "platform/java/appsflyer/AnalyticsEventLog.h"

#include "engine/core/Debug.h"
#include "engine/files/Paths.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

namespace Platform {

namespace {

std::string UtcTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

} // namespace

AnalyticsEventLog::AnalyticsEventLog(std::string folder, std::uintmax_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {}

AnalyticsEventLog& AnalyticsEventLog::Shared() {
    static AnalyticsEventLog log;
    return log;
}

std::string AnalyticsEventLog::Path() const {
    return (folder_.empty() ? Engine::Paths::persistentDataPath() : folder_) + "/" + FileName;
}

std::string AnalyticsEventLog::RotatedPath() const {
    return (folder_.empty() ? Engine::Paths::persistentDataPath() : folder_) + "/" + RotatedFileName;
}

void AnalyticsEventLog::Rotate() {
    std::error_code error;
    std::filesystem::rename(Path(), RotatedPath(), error);
    if (error) {
        // A log that cannot rotate starts over rather than growing without end.
        std::filesystem::remove(Path(), error);
    }
}

void AnalyticsEventLog::Write(const std::string& eventName, const std::optional<Entries>& parameters) {
    nlohmann::ordered_json line;
    line["time"] = UtcTimestamp();
    line["event"] = eventName;
    if (parameters) {
        nlohmann::ordered_json map = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *parameters) {
            map[key] = value;
        }
        line["parameters"] = std::move(map);
    } else {
        line["parameters"] = nullptr;
    }
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    const std::lock_guard lock(mutex_);
    try {
        const std::string path = Path();
        std::error_code sizeError;
        const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
        if (!sizeError && size > 0 && size + text.size() > maxBytes_) {
            Rotate();
        }
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            throw std::runtime_error("the file could not be written");
        }
        reportedFailure_ = false;
    } catch (const std::exception& error) {
        if (!reportedFailure_) {
            reportedFailure_ = true;
            Engine::Debug::LogWarning(fmt::format("The analytics event log could not be written: {}", error.what()));
        }
    }
}

} // namespace Platform
