/*
 * Turns an event into one JSON line and appends it to a file under a single lock. Write builds the
 * line before it takes the lock, then rotates a file that would grow too large, drops a torn tail
 * once per log object, and appends. The paths are worked out on each call, so a log with an empty
 * folder follows the persistent data path. An exception in the locked part becomes a warning, and
 * further ones stay quiet until an append succeeds.
 */
#include "platform/java/appsflyer/AnalyticsEventLog.h"

#include "engine/core/Debug.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/Utf8.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>

namespace Platform {

namespace {

// The fraction is the millisecond count since the epoch modulo 1000, so a count ending in 125
// prints as .125. gmtime_r fills a caller's buffer, which matters because Write calls this before
// taking its lock.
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

// Called with mutex_ held. The rename replaces an older rotated file, and the error_code forms
// report failure without throwing, so Write still goes on to append.
void AnalyticsEventLog::Rotate() {
    std::error_code error;
    std::filesystem::rename(Path(), RotatedPath(), error);
    if (error) {
        // A log that cannot rotate starts over rather than growing without end.
        std::filesystem::remove(Path(), error);
    }
}

// Looks at the last byte first and leaves a file that ends in a newline alone. An empty or
// non-regular file counts as length 0 and is not read.
void AnalyticsEventLog::DropTornLine(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return; // no log yet (or one that the append will report)
    }
    struct stat info {};
    off_t end = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? info.st_size : 0;
    char last = '\n';
    if (end > 0 && ::pread(fd, &last, 1, end - 1) == 1 && last != '\n') {
        // Back to just after the last whole line, reading backwards in pieces.
        std::array<char, 4096> piece{};
        // Zero means no newline found yet, since a found one gives at least 1. For 5000 bytes with
        // the last newline at offset 4500, the first piece starts at 904, i is 3597 and keep
        // becomes 4501, just past the newline. A file without a newline is cut to nothing.
        off_t keep = 0;
        while (end > 0 && keep == 0) {
            const off_t start = std::max<off_t>(0, end - static_cast<off_t>(piece.size()));
            const ssize_t got = ::pread(fd, piece.data(), static_cast<std::size_t>(end - start), start);
            if (got <= 0) {
                break;
            }
            for (ssize_t i = got; i > 0; --i) {
                if (piece[static_cast<std::size_t>(i - 1)] == '\n') {
                    keep = start + i;
                    break;
                }
            }
            end = start;
        }
        if (::ftruncate(fd, keep) == 0) {
            Engine::Debug::LogWarning(
                fmt::format("The analytics event log {} ended in a torn line, which was dropped", path));
        }
    }
    ::close(fd);
}

void AnalyticsEventLog::Write(const std::string& eventName, const std::optional<Entries>& parameters) {
    using Engine::Json::JsonValue;
    using Engine::Json::Utf8;
    JsonValue line = JsonValue::MakeObject();
    line.Set("time", UtcTimestamp());
    line.Set("event", Utf8::Repair(eventName));
    if (parameters) {
        // Set keeps a key's first place and gives it its last value.
        JsonValue map = JsonValue::MakeObject();
        for (const auto& [key, value] : *parameters) {
            map.Set(Utf8::Repair(key), Utf8::Repair(value));
        }
        line.Set("parameters", std::move(map));
    } else {
        line.Set("parameters", JsonValue());
    }
    const std::string text = Engine::Json::JsonWriter::Write(line) + "\n";

    const std::lock_guard lock(mutex_);
    try {
        const std::string path = Path();
        std::error_code sizeError;
        const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
        // With a limit of 100 and a file of 90, a 10-byte line still fits and an 11-byte line
        // rotates. An empty file is not rotated, so a line longer than the limit is still written;
        // a missing file sets sizeError and skips this.
        if (!sizeError && size > 0 && size + text.size() > maxBytes_) {
            Rotate();
        }
        if (!tailChecked_) {
            DropTornLine(path);
            tailChecked_ = true;
        }
        Engine::File::AppendAllText(path, text);
        reportedFailure_ = false;
    } catch (const std::exception& error) {
        if (!reportedFailure_) {
            reportedFailure_ = true;
            Engine::Debug::LogWarning(fmt::format("The analytics event log could not be written: {}", error.what()));
        }
    }
}

} // namespace Platform
