#pragma once
// AnalyticsEventLog: the event log a developer reads on this machine. The attribution SDK's stand-in writes
// one JSON line per event it is given:
//
//     {"time":"2026-03-10T12:00:00.125Z","event":"level_start","parameters":{"level_number":"3",...}}
//
// "parameters" holds the entries in the order they were given (a key given twice keeps its last value), {} for
// an empty set and null for an event without parameters. Texts that are not valid UTF-8 are written with the
// replacement character, so one bad text cannot lose the line.
//
// The file is "<persistent data folder>/analytics.jsonl" by default. Before a line would take the file past
// MaxBytes (10 MB), the file becomes "analytics.1.jsonl" (replacing the one before) and a new one is begun,
// so the log keeps between 10 and 20 MB of the latest events. A line is appended whole or not at all (a write
// cut short by a full disk is taken back); a failure to write is logged once (until a write succeeds again) and
// never reaches the sender. A log that ends in a torn line (a process killed while it wrote) has that line
// dropped, with a warning, before the first line of this log object is added, so every line starts fresh.
//
// Thread: any thread; one lock orders the lines.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

class AnalyticsEventLog {
public:
    static constexpr std::uintmax_t MaxBytes = 10U * 1024U * 1024U;
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* RotatedFileName = "analytics.1.jsonl";

    using Entries = std::vector<std::pair<std::string, std::string>>;

    // A log in `folder` (the persistent data folder when empty) that rotates at `maxBytes`.
    explicit AnalyticsEventLog(std::string folder = {}, std::uintmax_t maxBytes = MaxBytes);

    // The process-wide log in the persistent data folder.
    static AnalyticsEventLog& Shared();

    // Appends one line; `parameters` none: an event without parameters.
    void Write(const std::string& eventName, const std::optional<Entries>& parameters);

    std::string Path() const;
    std::string RotatedPath() const;

private:
    void Rotate();
    // Cuts the file back to its last whole line (see the header).
    static void DropTornLine(const std::string& path);

    mutable std::mutex mutex_;
    std::string folder_;
    std::uintmax_t maxBytes_;
    bool reportedFailure_ = false;
    bool tailChecked_ = false;
};

} // namespace Platform
