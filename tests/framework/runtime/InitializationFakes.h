/*
 * Provides a scripted sub-service and a recording ServicesInitializer that write into one Journal,
 * so a test can read the order of calls, list changes and status reports as plain lines.
 * FakeSubService writes down the calls it receives and sends its statuses to the subscribed
 * handlers, from within Initialize or later through Report. RecordingInitializer notes its hooks
 * and the final report and remembers whether one came from another thread. Both keep a reference
 * to the Journal, which must outlive them.
 */
#pragma once
// Scriptable sub-services and a recording initializer, for the services initializer's tests.

#include "framework/runtime/IInitializable.h"
#include "framework/runtime/ServicesInitializer.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace InitializationTests {

using Modules::General::InitializationQueue::InitializationStatus;
using Modules::General::ServicesInitialization::IInitializable;
using Modules::General::ServicesInitialization::NotifyCollectionChangedAction;
using Modules::General::ServicesInitialization::NotifyCollectionChangedEventArgs;
using Modules::General::ServicesInitialization::ServicesInitializer;

// A journal that several threads may write.
class Journal {
public:
    void Write(std::string line) {
        const std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    // Hands over the lines and empties the journal under one lock, so a line written at the same
    // time lands in this result or in the next, never in both and never nowhere.
    std::vector<std::string> Take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A sub-service that writes its calls into a journal ("name.Initialize") and, inside Initialize, reports the
// statuses it was given (none: it reports later, through Report) or throws.
class FakeSubService final : public IInitializable {
public:
    BRINDLE_OBJECT(FakeSubService)

    FakeSubService(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    // Sent in this order by Initialize. More than one entry makes the service report repeatedly
    // for a single call.
    std::vector<InitializationStatus> reportsInInitialize;
    bool async = false;
    bool throwInInitialize = false;
    bool throwInPreInitialize = false;
    // Atomic because Initialize may run on a worker while the test reads the value. A
    // default-constructed id belongs to no thread and so means "not called yet".
    std::atomic<std::thread::id> initializeThread{};
    std::atomic<std::thread::id> preInitializeThread{};
    std::atomic<int> initializeCalls{0};

    void Report(InitializationStatus status) { reports_.Invoke(*this, status); }
    // Lets a test see whether handlers are still attached after the initializer is done with the
    // service.
    std::size_t Subscribers() const { return reports_.Count(); }
    const std::string& Name() const noexcept { return name_; }

    void AddOnServiceInitialized(ServiceInitializedHandler handler) override { reports_.Add(std::move(handler)); }
    void RemoveOnServiceInitialized(const ServiceInitializedHandler& handler) override { reports_.Remove(handler); }
    bool IsAsyncInitializationEnabled() const override { return async; }
    // The thread and the journal line are recorded before the throw, so a failing call still
    // leaves its trace.
    void PreInitialize() override {
        preInitializeThread = std::this_thread::get_id();
        journal_.Write(name_ + ".PreInitialize");
        if (throwInPreInitialize) {
            throw Runtime::InvalidOperationError("no preparation");
        }
    }
    void SetUserConsent(bool isConsentAvailable) override {
        journal_.Write(name_ + ".SetUserConsent(" + (isConsentAvailable ? "true" : "false") + ")");
    }
    void Initialize() override {
        initializeThread = std::this_thread::get_id();
        ++initializeCalls;
        journal_.Write(name_ + ".Initialize");
        // Throwing comes before the reports: with throwInInitialize set, reportsInInitialize is
        // not sent at all. The call itself has already been counted and written down.
        if (throwInInitialize) {
            throw Runtime::InvalidOperationError("boom");
        }
        for (const InitializationStatus status : reportsInInitialize) {
            Report(status);
        }
    }

private:
    std::string name_;
    Journal& journal_;
    Runtime::ConcurrentEvent<IInitializable&, InitializationStatus> reports_;
};
BRINDLE_TYPE(FakeSubService, "InitializationTests", "FakeSubService", Bases<IInitializable>);

// Gives "?" for another kind of service and also for a null pointer, since dynamic_cast of null
// yields null.
inline std::string NameOf(const std::shared_ptr<IInitializable>& service) {
    const auto* fake = dynamic_cast<const FakeSubService*>(service.get());
    return fake != nullptr ? fake->Name() : "?";
}

// Writes its hooks and its OnInitialized reports into a journal, with whether each ran on the main thread.
class RecordingInitializer final : public ServicesInitializer {
public:
    BRINDLE_OBJECT(RecordingInitializer)

    explicit RecordingInitializer(Journal& journal) : journal_(journal) {
        // Attached in the constructor, so the final report is noted without any set-up by the
        // test. The handler captures this.
        AddOnInitialized(InitializedHandler(
            [this](InitializationStatus status) { Note("OnInitialized(" + Runtime::EnumName(status) + ")"); }));
    }

    // Taken when the object is constructed, so it must be created on the thread that the test
    // regards as the main one.
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> reportedOffMainThread{false};
    // Runs inside the collection callback, after the Add line is written, so a test can act in the
    // middle of an addition. Left empty, it is skipped.
    std::function<void()> onAdd;

    using ServicesInitializer::AvailableServices;

protected:
    void BeforeInitializationCallback(InitializationStatus status) override {
        Note("Before(" + Runtime::EnumName(status) + ")");
    }
    void AfterInitializationCallback(InitializationStatus status) override {
        Note("After(" + Runtime::EnumName(status) + ")");
    }
    void AvailableServices_OnCollectionChanged(const ServiceList& sender,
                                               const NotifyCollectionChangedEventArgs& change) override {
        // Any action other than Add is handled as a removal and reads OldItems. Only the first
        // item of a change is written. "Add(a at 1 of 2)" means that a went to index 1 and the
        // list held two services at that moment.
        if (change.Action == NotifyCollectionChangedAction::Add) {
            journal_.Write("Add(" + NameOf(change.NewItems.at(0)) + " at " + std::to_string(change.NewStartingIndex) +
                           " of " + std::to_string(sender.size()) + ")");
            if (onAdd) {
                onAdd();
            }
        } else {
            journal_.Write("Remove(" + NameOf(change.OldItems.at(0)) + " at " +
                           std::to_string(change.OldStartingIndex) + ")");
        }
    }

private:
    // Only the status hooks and the OnInitialized report pass through here. The Add and Remove
    // lines go straight to the journal and do not affect the flag, which stays set once raised.
    void Note(const std::string& line) {
        if (std::this_thread::get_id() != mainThread) {
            reportedOffMainThread = true;
        }
        journal_.Write(line);
    }

    Journal& journal_;
};
BRINDLE_TYPE(RecordingInitializer, "InitializationTests", "RecordingInitializer", Bases<ServicesInitializer>);

} // namespace InitializationTests
