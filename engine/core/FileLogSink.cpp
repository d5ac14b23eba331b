/*
 * Appends formatted entries to a file that stays open from construction to destruction.
 */
#include "engine/core/FileLogSink.h"

#include "runtime/Errors.h"

namespace Engine {

FileLogSink::FileLogSink(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "ab")) {
    if (file_ == nullptr) {
        throw Runtime::IoError("Cannot open the log file '" + path.string() + "'.");
    }
}

FileLogSink::~FileLogSink() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void FileLogSink::Write(const LogEntry& entry) {
    const std::string line = FormatLogLine(entry) + "\n";
    // Held over both write and flush, so lines from different threads do not mix; formatting is
    // already done by then.
    const std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

} // namespace Engine
