#pragma once
// Queued services scripted by a table, for the start-up queue's tests. The queue makes its services from their
// types' parameterless constructors, so each slot is a type of its own, Scripted<N>, which reads what to do
// from the script of slot N when it is made.

#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/InitializationStatus.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace QueueTests {

using Modules::General::InitializationQueue::InitializationStatus;
using Modules::General::InitializationQueue::IRegisterable;

enum class Outcome { Complete, Error, Later, Throw };

struct Script {
    std::string name;
    int order = 0;
    Outcome outcome = Outcome::Complete;
    InitializationStatus status = InitializationStatus::None;
};

// What the scripted services write and what they keep for later reports.
struct Stage {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::array<Script, 8> scripts;
    std::array<IRegisterable::CompleteCallback, 8> completes;
    std::array<IRegisterable::ErrorCallback, 8> errors;
    std::array<IRegisterable*, 8> services{};
    std::array<std::thread::id, 8> registerThreads{};
    std::shared_ptr<Foundation::Ioc::IServiceContainer> lastContainer;

    void Write(std::string line) {
        const std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
    }
    std::vector<std::string> Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }
    void Clear() {
        const std::lock_guard lock(mutex);
        lines.clear();
        scripts = {};
        completes = {};
        errors = {};
        services = {};
        registerThreads = {};
        lastContainer.reset();
    }
};

inline Stage& TheStage() {
    static Stage stage;
    return stage;
}

template <int N> class Scripted final : public IRegisterable {
public:
    BRINDLE_OBJECT(Scripted)

    Scripted() : script_(TheStage().scripts.at(N)) {
        if (script_.outcome == Outcome::Throw && script_.order == -1000) {
            throw Runtime::InvalidOperationError("cannot be made");
        }
        TheStage().Write(script_.name + ".made");
    }

    int Order() const override { return script_.order; }
    int ServiceId() const override { return N; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                  ErrorCallback onErrorCallback) override {
        Stage& stage = TheStage();
        stage.Write(script_.name + ".Register");
        stage.lastContainer = std::move(container);
        stage.services.at(N) = this;
        stage.registerThreads.at(N) = std::this_thread::get_id();
        switch (script_.outcome) {
        case Outcome::Complete:
            onCompleteCallback();
            break;
        case Outcome::Error:
            onErrorCallback(*this, script_.status);
            break;
        case Outcome::Later:
            stage.completes.at(N) = std::move(onCompleteCallback);
            stage.errors.at(N) = std::move(onErrorCallback);
            break;
        case Outcome::Throw:
            throw Runtime::InvalidOperationError("no registration");
        }
    }

    const std::string& Name() const noexcept { return script_.name; }

private:
    Script script_;
};

// A service that keeps its callbacks, to answer later, as the composite services do.
class KeepsItsCallbacks final : public IRegisterable, public std::enable_shared_from_this<KeepsItsCallbacks> {
public:
    BRINDLE_OBJECT(KeepsItsCallbacks)

    static inline std::weak_ptr<KeepsItsCallbacks> last;

    int Order() const override { return 0; }
    int ServiceId() const override { return 0; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> /*container*/,
                  CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) override {
        last = weak_from_this();
        complete_ = std::move(onCompleteCallback);
        error_ = std::move(onErrorCallback);
    }

private:
    CompleteCallback complete_;
    ErrorCallback error_;
};

// A type the queue can make that is no queued service.
class NotRegisterable final : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(NotRegisterable)
    NotRegisterable() { TheStage().Write("NotRegisterable.made"); }
};

} // namespace QueueTests
