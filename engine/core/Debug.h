#pragma once
// The engine log: information, warning, error and exception lines, each with an optional context object,
// written to every registered sink (by default one that writes to standard error).
//
// Main types: Debug (the static entry points), LogSink and LogEntry (LogSink.h), StderrLogSink,
// CaptureLogSink (for tests) and FileLogSink.
//
// Threads: every operation may be called from any thread. A context object is read (its name and id) on the
// calling thread, so only the main thread passes one. Sinks are called outside the log's own lock, so a sink
// may log again without deadlocking.
//
// isDebugBuild() is the development-build flag; the framework's log stays silent when it is false. It
// defaults to true in builds without NDEBUG and false in optimised builds, and the application may set it.

#include "engine/core/LogSink.h"

#include <exception>
#include <memory>
#include <string_view>

namespace Engine {

class Object;

class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    // Writes "Kind: text" of the error (Runtime::DescribeError) as an Exception line.
    static void LogException(const std::exception& error, const Object* context = nullptr);
    static void LogException(const std::exception_ptr& error, const Object* context = nullptr);
    // The same with a plain context name (engine hooks, which are not objects).
    static void LogException(const std::exception_ptr& error, std::string_view contextName);

    // Hands an entry to every sink as it is.
    static void Write(const LogEntry& entry);

    // Adds a sink (a null sink is ignored; adding one twice writes twice). RemoveSink drops every
    // registration of that sink. ResetSinks restores the single standard-error sink.
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
    static void ResetSinks();

    static bool isDebugBuild() noexcept;
    static void SetIsDebugBuild(bool value) noexcept;
};

// Adds a sink for the lifetime of the scope, then removes it (tests capture the log this way).
class ScopedLogSink {
public:
    explicit ScopedLogSink(std::shared_ptr<LogSink> sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    std::shared_ptr<LogSink> sink_;
};

} // namespace Engine
