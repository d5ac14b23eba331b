/*
 * Turns each log call into a LogEntry and hands it to the registered sinks in the order they were
 * added. The logging calls build the entry with MakeEntry and pass it to Debug::Write, which
 * copies the sink list under its mutex and writes after releasing it. Adding, removing, clearing
 * and resetting change that same list under the same mutex. The debug-build flag is a separate
 * atomic and does not filter what is written here.
 */
#include "engine/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/core/StderrLogSink.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

#ifdef NDEBUG
constexpr bool kDefaultDebugBuild = false;
#else
constexpr bool kDefaultDebugBuild = true;
#endif

std::atomic<bool> debugBuild{kDefaultDebugBuild};

struct SinkList {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks{std::make_shared<StderrLogSink>()};
};

SinkList& Sinks() {
    // Built on first use, so a log call made during another file's static initialisation already
    // finds the standard-error sink.
    static SinkList list;
    return list;
}

LogEntry MakeEntry(LogType type, std::string message, const Object* context) {
    LogEntry entry;
    entry.type = type;
    entry.message = std::move(message);
    if (context != nullptr) {
        entry.contextName = context->name();
        entry.contextId = context->GetInstanceID();
    }
    return entry;
}

} // namespace

void Debug::Write(const LogEntry& entry) {
    // The copied shared_ptrs keep each sink alive through its Write even if another thread removes
    // it meanwhile; a sink just removed can therefore still receive the entry in progress.
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        SinkList& list = Sinks();
        const std::lock_guard lock(list.mutex);
        sinks = list.sinks;
    }
    for (const auto& sink : sinks) {
        sink->Write(entry);
    }
}

void Debug::Log(std::string_view message, const Object* context) {
    Write(MakeEntry(LogType::Log, std::string(message), context));
}

void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(MakeEntry(LogType::Warning, std::string(message), context));
}

void Debug::LogError(std::string_view message, const Object* context) {
    Write(MakeEntry(LogType::Error, std::string(message), context));
}

void Debug::LogException(const std::exception& error, const Object* context) {
    Write(MakeEntry(LogType::Exception, Runtime::DescribeError(error), context));
}

void Debug::LogException(const std::exception_ptr& error, const Object* context) {
    Write(MakeEntry(LogType::Exception, Runtime::DescribeError(error), context));
}

void Debug::LogException(const std::exception_ptr& error, std::string_view contextName) {
    LogEntry entry = MakeEntry(LogType::Exception, Runtime::DescribeError(error), nullptr);
    // Set after MakeEntry, which takes a context only from an Object; contextId keeps LogEntry's
    // default.
    entry.contextName = std::string(contextName);
    Write(entry);
}

void Debug::AddSink(std::shared_ptr<LogSink> sink) {
    if (!sink) {
        return;
    }
    SinkList& list = Sinks();
    const std::lock_guard lock(list.mutex);
    list.sinks.push_back(std::move(sink));
}

void Debug::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    SinkList& list = Sinks();
    const std::lock_guard lock(list.mutex);
    list.sinks.erase(std::remove(list.sinks.begin(), list.sinks.end(), sink), list.sinks.end());
}

void Debug::ClearSinks() {
    SinkList& list = Sinks();
    const std::lock_guard lock(list.mutex);
    list.sinks.clear();
}

void Debug::ResetSinks() {
    SinkList& list = Sinks();
    // Clearing and adding share one lock, so no concurrent Write copies the empty list in between.
    const std::lock_guard lock(list.mutex);
    list.sinks.clear();
    list.sinks.push_back(std::make_shared<StderrLogSink>());
}

bool Debug::isDebugBuild() noexcept {
    return debugBuild.load(std::memory_order_relaxed);
}

void Debug::SetIsDebugBuild(bool value) noexcept {
    debugBuild.store(value, std::memory_order_relaxed);
}

ScopedLogSink::ScopedLogSink(std::shared_ptr<LogSink> sink) : sink_(std::move(sink)) {
    Debug::AddSink(sink_);
}

ScopedLogSink::~ScopedLogSink() {
    Debug::RemoveSink(sink_);
}

} // namespace Engine
