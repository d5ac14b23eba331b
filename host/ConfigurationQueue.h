#pragma once
// ConfigurationQueue<T>: collects configuration steps for an object of type T and later applies them to one such
// object, one after another in the order they were added, waiting for each asynchronous step before the next.
//
//     ConfigurationQueue<HostBuilder> queue;
//     queue.Add([](HostBuilder& builder) { builder.UseLayer(...); });                   // a plain step
//     queue.Add([](HostBuilder& builder) -> Runtime::Task<void> { co_await ...; });      // an asynchronous step
//     co_await queue.Process(builder);
//
// A step is a function of T& giving a Runtime::Task<void> (an empty task handle counts as done), or a function of
// T& giving nothing. Every step of one Process receives the caller's object itself (never a copy), so what the
// steps configure is there in the caller's object once Process has ended; that object must outlive the Process.
//
// Process takes the first step out of the queue, calls it and waits for its task (a task that has already ended is
// not waited for), and so on until the queue is empty; then its task completes. Steps are consumed: a step runs
// once, in the first Process that reaches it, and a step added while Process runs (by a step, say) runs in that
// same Process after the steps queued before it. An error of a step, thrown or carried by its task, ends Process
// at once with that error: the failing step is out of the queue, the steps after it stay for the next Process.
//
// Thread safety: none, no locks; one thread at a time. Waiting for a step resumes on the dispatch context that was
// current where Process began (the main thread). The queue must outlive every Process it runs.

#include "runtime/Errors.h"
#include "runtime/Task.h"

#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

namespace Modules::Zellum {

template <class T> class ConfigurationQueue {
public:
    using Step = std::function<Runtime::Task<void>(T&)>;
    using Action = std::function<void(T&)>;

    // Appends an asynchronous step; ArgumentNullError("step") for none.
    void Add(Step step) {
        if (!step) {
            throw Runtime::ArgumentNullError("step");
        }
        queue_.push_back(std::move(step));
    }

    // Appends a step that calls `action` and gives a completed task; ArgumentNullError("action") for none.
    void Add(Action action) {
        if (!action) {
            throw Runtime::ArgumentNullError("action");
        }
        queue_.push_back([action = std::move(action)](T& config) {
            action(config);
            return Runtime::Task<void>::CompletedTask();
        });
    }

    // Any other callable of T&: a step when it gives a task, an action when it gives nothing.
    template <class F>
    requires std::is_invocable_v<F&, T&> &&
        (!std::is_same_v<std::decay_t<F>, Step>)&&(!std::is_same_v<std::decay_t<F>, Action>)void Add(F&& function) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, T&>>) {
            Add(Action(std::forward<F>(function)));
        } else {
            Add(Step(std::forward<F>(function)));
        }
    }

    // The number of steps waiting.
    int Count() const noexcept { return static_cast<int>(queue_.size()); }

    // Applies the queued steps to `config` itself, in order; `config` must outlive the returned task.
    Runtime::Task<void> Process(T& config) {
        while (!queue_.empty()) {
            Runtime::Task<void> task;
            {
                // The step is let go before its task is awaited: a step holding what completes its own task
                // would otherwise keep this coroutine waiting forever once that is dropped.
                const Step step = std::move(queue_.front());
                queue_.pop_front();
                task = step(config);
            }
            if (task) {
                co_await task;
            }
        }
    }

private:
    std::deque<Step> queue_;
};

} // namespace Modules::Zellum
