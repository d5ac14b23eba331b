/*
 * Appends entries to one vector under a mutex; the readers copy out under the same lock, so what
 * they return stays valid while other threads go on writing or clear the sink.
 */
#include "engine/core/CaptureLogSink.h"

namespace Engine {

void CaptureLogSink::Write(const LogEntry& entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> CaptureLogSink::Entries() const {
    const std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> CaptureLogSink::Messages(LogType type) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const LogEntry& entry : entries_) {
        if (entry.type == type) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

void CaptureLogSink::Clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace Engine
