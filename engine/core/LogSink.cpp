/*
 * Turns a log entry into one line of text, with the bracketed word from LogTypeName and the
 * context only when it has a name.
 */
#include "engine/core/LogSink.h"

namespace Engine {

std::string_view LogTypeName(LogType type) noexcept {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Log";
}

std::string FormatLogLine(const LogEntry& entry) {
    std::string line = "[";
    line += LogTypeName(entry.type);
    line += "] ";
    line += entry.message;
    if (!entry.contextName.empty()) {
        line += " (context: ";
        line += entry.contextName;
        line += ")";
    }
    return line;
}

} // namespace Engine
