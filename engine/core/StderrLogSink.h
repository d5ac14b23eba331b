#pragma once
// A log sink that writes each entry as one line to standard error ("[Warning] text (context: Name)").

#include "engine/core/LogSink.h"

#include <mutex>

namespace Engine {

class StderrLogSink final : public LogSink {
public:
    void Write(const LogEntry& entry) override;

private:
    std::mutex mutex_;
};

} // namespace Engine
