#pragma once
// What the engine log hands to its sinks: one entry per logged line, and the sink interface.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The kind of a log line, from most to least severe (Exception is an error with its kind and text).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log" or "Exception".
std::string_view LogTypeName(LogType type) noexcept;

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    // The name and instance id of the context object, when the caller gave one (empty and 0 otherwise). For
    // errors from engine hooks the context name is the hook's name and the id is 0.
    std::string contextName;
    std::int32_t contextId = 0;
};

// Receives every entry the engine log writes. Write may be called from any thread, also from several at
// once: a sink guards its own state.
class LogSink {
public:
    LogSink() = default;
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    virtual ~LogSink() = default;

    virtual void Write(const LogEntry& entry) = 0;
};

// "[Warning] text" and, with a context, " (context: Name)": the line form every text sink writes.
std::string FormatLogLine(const LogEntry& entry);

} // namespace Engine
