/*
 * Formats each entry before taking the lock, then writes it in a single call, so concurrent
 * entries do not mix.
 */
#include "engine/core/StderrLogSink.h"

#include <cstdio>

namespace Engine {

void StderrLogSink::Write(const LogEntry& entry) {
    const std::string line = FormatLogLine(entry) + "\n";
    const std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace Engine
