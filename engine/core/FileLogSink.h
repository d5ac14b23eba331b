#pragma once
// A log sink that appends each entry as one line to a file and flushes it, so a crash loses no line.

#include "engine/core/LogSink.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace Engine {

class FileLogSink final : public LogSink {
public:
    // Opens the file for appending, creating it when missing. Throws Runtime::IoError when it cannot.
    explicit FileLogSink(const std::filesystem::path& path);
    ~FileLogSink() override;

    void Write(const LogEntry& entry) override;

private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
};

} // namespace Engine
