#pragma once
// A log sink that keeps every entry in memory, for tests that check what was logged.

#include "engine/core/LogSink.h"

#include <mutex>
#include <string_view>
#include <vector>

namespace Engine {

class CaptureLogSink final : public LogSink {
public:
    void Write(const LogEntry& entry) override;

    // A copy of the entries so far, in the order they were written.
    std::vector<LogEntry> Entries() const;
    // The messages of the entries of one type, in order.
    std::vector<std::string> Messages(LogType type) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

} // namespace Engine
